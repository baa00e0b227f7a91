/*
 * Gives painting tests complete OrderReport values by two routes. The hand-laid page fills items,
 * pictures and labels directly, so its texts and coordinates are fixed here and do not depend on
 * BuildReport. The built pages start from one record template, override what differs for their
 * series and leave the layout to BuildReport. Nothing is shared between calls: each returns a
 * fresh report that a test may change.
 */
#pragma once
// Pages for the painting tests: one built by hand with what a high-pressure order form holds
// (title, labels and values in their columns, notes, the side view with an indicator, the plan
// view and dimension labels), and pages that the series builders make from selection records.

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"
#include "core/orderform/report.h"

#include "brennmoor_version.h"

// The unit system is only stored in the report. The item texts stay as written, "1.23 bar" for
// instance, even for US units.
inline OrderReport SampleHighPressurePage(UnitSystem units = UnitSystem::Metric) {
  OrderReport report;
  report.Units = units;
  ReportItems& items = report.Items;
  // Keep the items in reading order, top to bottom and label before value: the PDF text test walks
  // them as stored and expects to meet their texts in that sequence.
  AddReportItem(items, ColumnTitle, ReportRowY(1), QStringLiteral("High Pressure Filters  HK-Series"),
                StyleHeading);
  // Adds a label and, on the same row, its value in the value column, whichever column the label
  // is in. A null value leaves the label alone on its row, as for the section headings. Both texts
  // are read as Latin-1.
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
  // The leading blank and the run of blanks are part of the item; the PDF text test collapses them
  // on both sides before comparing.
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
  // The macro must be a string literal, since it is joined to the text at compile time. The PDF
  // test builds its expected text the same way.
  note(54, ColumnDate, "Tarnwick Version " BRENNMOOR_VERSION);

  // The two side pictures share one origin, so the indicator lands on the side view. The plan view
  // starts 900 units further right.
  report.Pictures = {{ReportPicture::TopImage, 1200, 2000},
                     {ReportPicture::SideSolo, 300, 2000},
                     {ReportPicture::SideIndV, 300, 2000}};
  // The last two arguments repeat the origin of the picture the label belongs to: 300, 2000 for
  // the side view and 1200, 2000 for the plan view. Move a picture and its labels have to be
  // changed with it.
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
  // A label with its own text carries 0 millimetres; the others leave the text empty and give a
  // measure.
  label(0, "3/4 inch", 688, 460, 300, 2000);
  label(104, "", 323, 188, 1200, 2000);
  label(23.8, "", 323, 263, 1200, 2000);
  label(83, "", 28, 400, 1200, 2000);
  label(50.8, "", 93, 460, 1200, 2000);
  label(0, "3/8 UNC x 15", 607, 368, 1200, 2000);
  label(27, "", 480, 255, 300, 2000);
  return report;
}

// A sized application of either series, chosen from an oil, with the chosen size above the
// recommended one (so the "Filter Size" line is on the page).
template <typename Record>
Record SizedRecord(int size) {
  Record record;
  record.TestSize = static_cast<quint8>(size);
  record.ChosenSize = static_cast<quint8>(size);
  // Size 2 gives a recommended size of 1. The size must be at least 1, because 0 - 1 would wrap to
  // 255 in a quint8.
  record.RecommendedSize = static_cast<quint8>(size - 1);
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.OilMode = true;
  record.OilName = "Shell Tellus T  46";
  record.OilGrade = 46;
  // Temperatures and viscosities are set independently; nothing here works out 564 or 30 from the
  // oil.
  record.ColdTemp = 0;
  record.HotTemp = 50;
  record.ColdViscosity = 564;
  record.HotViscosity = 30;
  record.FlowRate = 120;
  record.MediaText = "Stainless fiber (A)  10 micron";
  record.SealText = "NBR";
  record.ConnectionText = "BSP";
  record.IndicatorText = "Visual Indicator";
  record.ColdLimit = 4.5;
  record.HotLimit = 0.8;
  // Both drops stay below their limits, 3.8 under 4.5 and 0.42 under 0.8. A caller that lowers the
  // limits has to lower the drops too if that is to hold.
  record.StartUpDrop = 3.8;
  record.OperatingDrop = 0.42;
  record.CompanyName = QStringLiteral("Fenmoor Hydraulics Ltd");
  record.ApplicationDesc = QStringLiteral("Injection moulding press");
  record.OrderReference = QStringLiteral("PO 4471");
  return record;
}

// Only the indicator code follows the argument; the indicator text stays "Visual Indicator" from
// the template.
inline OrderReport BuiltHighPressurePage(UnitSystem units, QChar indicator, int size = 2) {
  THPFilter record = SizedRecord<THPFilter>(size);
  record.ConnectionCode = u'B';
  record.IndicatorCode = indicator;
  record.ValveText = "None (standard)";
  // The fixed date and decimal point keep the page the same on any day and in any locale.
  return BuildReport(record, units, u'.', QStringLiteral("15/12/2026"));
}

inline OrderReport BuiltReturnLinePage(UnitSystem units, int size = 4) {
  TRLFilter record = SizedRecord<TRLFilter>(size);
  // These replace the template's values: its start-up drop of 3.8 would exceed the limit of 1.0
  // set here, while 0.95 stays just below it.
  record.ColdLimit = 1.0;
  record.HotLimit = 0.5;
  record.StartUpDrop = 0.95;
  record.OperatingDrop = 0.15;
  record.IndicatorCode = "M";
  record.IndicatorText = "Pressure Gauge - Position 1";
  record.FeatureText = "None";
  return BuildReport(record, units, u'.', QStringLiteral("15/12/2026"));
}
