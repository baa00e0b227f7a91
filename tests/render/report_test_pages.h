#pragma once
// A hand-built page with what a high-pressure order form holds: title, labels and values in
// their columns, notes, the side view with an indicator, the plan view and dimension labels.

#include "orderform/report.h"

inline OrderReport SampleHighPressurePage(UnitSystem units = UnitSystem::Metric) {
  OrderReport report;
  report.Units = units;
  ReportItems& items = report.Items;
  AddReportItem(items, ColumnTitle, ReportRowY(1), QStringLiteral("High Pressure Filters  HK-Series"),
                StyleHeading);
  const auto row = [&](int n, int column, const char* label, const char* value) {
    AddReportItem(items, column, ReportRowY(n), QString::fromLatin1(label), StyleLabel);
    if (value) AddReportItem(items, ColumnValue, ReportRowY(n), QString::fromLatin1(value), StyleValue);
  };
  row(2, ColumnHeading, "Customer Name", "Brennmoor Hydraulics Ltd");
  row(3, ColumnHeading, "Filter Application", "Press line");
  row(4, ColumnHeading, "Order Reference", "PO-4711");
  row(6, ColumnHeading, "Travek Filter Part Number", "HK014A10BBO");
  row(7, ColumnHeading, "Replacement Filter Element", "HK014A10B");
  row(9, ColumnHeading, "Selection made based on the following parameters", nullptr);
  row(11, ColumnIndented, "Viscosity", "From 300 to 30 cST");
  row(12, ColumnIndented, "Flow Rate", "45 litres per minute");
  row(13, ColumnIndented, "Filter Media", "A - Glass fibre 10 micron");
  row(15, ColumnIndented, "Maximum Pressure Drop Over Filter", nullptr);
  row(16, ColumnIndented, "Start Up (cold)", " 4.0 bar      (recommended maximum)");
  row(17, ColumnIndented, "Operating (hot)", " 1.0 bar      (recommended maximum)");
  row(19, ColumnHeading, "Filter Options", nullptr);
  row(20, ColumnIndented, "Seal", "NBR");
  row(21, ColumnIndented, "Connection", "BSP");
  row(22, ColumnIndented, "Valve", "No Valve");
  row(23, ColumnIndented, "Indicator", "Visual");
  row(25, ColumnHeading, "Expected Operational Pressure Drop", nullptr);
  row(26, ColumnIndented, "Start Up (cold)", "1.23 bar");
  row(27, ColumnIndented, "Operating (hot)", "0.45 bar");
  const auto note = [&](int n, int column, const char* text) {
    AddReportItem(items, column, ReportRowY(n), QString::fromLatin1(text), StyleNote);
  };
  note(47, ColumnValue, "Minimum clearance beneath bowl for servicing : 80mm");
  note(49, ColumnValue, "All dimensions are in millimetres (unless stated).");
  note(50, ColumnValue, "Calculations are intended as a guide only. Diagrams are not to scale.");
  note(51, ColumnValue, "Technical specifications are subject to change without notification.");
  note(53, ColumnDate, "15/12/2026");
  note(54, ColumnDate, "Tarnwick Version 4.0");

  report.Pictures = {{ReportPicture::TopImage, 1200, 2000},
                     {ReportPicture::SideSolo, 300, 2000},
                     {ReportPicture::SideIndV, 300, 2000}};
  const auto label = [&](double mm, const char* text, int x, int y, int px, int py) {
    DimensionLabel l;
    l.Millimetres = mm;
    l.LabelText = QString::fromLatin1(text);
    l.OffsetX = x;
    l.OffsetY = y;
    l.PictureX = px;
    l.PictureY = py;
    report.Labels.push_back(l);
  };
  label(62, "", 220, 212, 300, 2000);
  label(68, "", 400, 1083, 300, 2000);
  label(12.5, "", 28, 293, 300, 2000);
  label(188, "", 100, 623, 300, 2000);
  label(78, "", 170, 840, 300, 2000);
  label(48, "", 170, 393, 300, 2000);
  label(0, "3/4 inch", 688, 460, 300, 2000);
  label(104, "", 323, 188, 1200, 2000);
  label(23.8, "", 323, 263, 1200, 2000);
  label(83, "", 28, 460, 1200, 2000);
  label(50.8, "", 93, 460, 1200, 2000);
  label(0, "3/8 UNC x 15", 607, 368, 1200, 2000);
  label(27, "", 480, 255, 300, 2000);
  return report;
}
