// The return-line order form: the shared rows with the LK texts and one drawing of two views of
// the filter with ten dimension labels, every one of them written as a number.

#include "core/engine/option_catalog.h"
#include "core/engine/rl_filter.h"
#include "core/orderform/report_builder.h"

#include <QCoreApplication>

#include <array>

namespace {

// The drawing sits 14 units below the row of the drawings: the cover widths written above its top
// edge then keep a clear gap from the last text row above it.
constexpr int FilterImageX = 750;
constexpr int FilterImageY = 2014;

constexpr int SizeCount = 6;

struct SizeLabel {
  int OffsetX;
  int OffsetY;
  std::array<double, SizeCount> Millimetres;
};

// Labels 1 and 2 sit above the drawing's top edge.
constexpr std::array<SizeLabel, 10> SizeLabels{{
    {178, -16, {89, 89, 120, 120, 150, 150}},    // cover width, left view
    {698, -16, {89, 89, 120, 120, 150, 150}},    // cover width, right view
    {442, 300, {158, 225, 207, 265, 271, 353}},  // overall height
    {380, 140, {66, 66, 86, 86, 98, 98}},        // cover top to flange underside
    {380, 400, {92, 159, 121, 179, 173, 255}},   // flange underside to outlet end
    {480, 200, {33, 33, 41, 41, 47, 47}},        // port centre above the flange underside
    {547, 550, {29, 29, 29, 29, 29, 29}},        // outlet spigot length
    {178, 615, {22, 22, 34, 34, 48.3, 48.3}},    // outlet spigot diameter
    {178, 661, {60, 60, 87, 87, 113, 113}},      // bowl diameter
    {178, 710, {73, 73, 100, 100, 126, 126}},    // flange diameter
}};

// Removal clearance above the cover, written with three significant digits.
constexpr std::array<double, SizeCount> Clearances{140, 210, 180, 240, 235, 315};
constexpr int ClearanceDigits = 3;

bool IsSize(int size) {
  return size >= 1 && size <= SizeCount;
}

std::vector<DimensionLabel> ReturnLineLabels(int testSize) {
  std::vector<DimensionLabel> labels;
  labels.reserve(SizeLabels.size());
  for (const SizeLabel& data : SizeLabels) {
    DimensionLabel label = EmptyLabel(FilterImageX, FilterImageY, data.OffsetX, data.OffsetY);
    if (IsSize(testSize)) label.Millimetres = data.Millimetres[testSize - 1];
    labels.push_back(label);
  }
  return labels;
}

}  // namespace

OrderReport BuildReport(const TRLFilter& filter, UnitSystem units, QChar decimalSeparator,
                        const QString& date) {
  OrderReport report;
  report.Units = units;
  report.DecimalSeparator = decimalSeparator;
  report.LabelsAlwaysNumbers = true;
  report.Labels = ReturnLineLabels(filter.TestSize);

  ReportSeriesText series;
  series.Title = QCoreApplication::translate("OrderForm", "Return Line Filters  LK-Series");
  if (filter.ChosenSize != filter.RecommendedSize)
    series.FilterSize = QCoreApplication::translate("OrderForm", "Nominated   (calculated size LK %1)")
                            .arg(TRLFilter::SizeText(filter.RecommendedSize));
  // Any indicator other than none is marked as not fitted.
  QString indicator = OptionDisplayText(filter.IndicatorText);
  if (filter.IndicatorCode.text() != u" ")
    indicator += QCoreApplication::translate("OrderForm", " (but not fitted)");
  series.Options = {
      {{QCoreApplication::translate("OrderForm", "Seal"), OptionDisplayText(filter.SealText)},
       {QCoreApplication::translate("OrderForm", "Connection"), OptionDisplayText(filter.ConnectionText)},
       {QCoreApplication::translate("OrderForm", "Indicator"), indicator},
       {QCoreApplication::translate("OrderForm", "Add. Features"), OptionDisplayText(filter.FeatureText)}}};
  series.Recommendation = ReturnLineRecommendation;
  series.ClearanceCaption = QCoreApplication::translate("OrderForm", "Removal clearance above cover : ");
  if (IsSize(filter.TestSize)) series.ClearanceMillimetres = Clearances[filter.TestSize - 1];
  series.ClearanceDigits = ClearanceDigits;
  AddReportText(report, filter, series, filter.PartNumber(), filter.ElementNumber(), date);

  report.Pictures = {{ReportPicture::FilterImage, FilterImageX, FilterImageY}};
  return report;
}
