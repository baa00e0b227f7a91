// The high-pressure order form: the shared rows with the HK texts, the side view with its
// indicator and the plan view of the filter head, with 13 dimension labels.

#include "core/engine/hp_filter.h"
#include "core/engine/option_catalog.h"
#include "core/orderform/report_builder.h"

#include <QCoreApplication>

#include <array>
#include <optional>

namespace {

constexpr int SideViewX = 300;
constexpr int SideViewY = 2000;
constexpr int PlanViewX = 1200;
constexpr int PlanViewY = 2000;

constexpr int SizeCount = 6;
constexpr int SizeLabelCount = 12;
constexpr int IndicatorLabel = 12;  // label 13

// One label of sizes 1 to 6: a number in millimetres, or a fixed text where Texts is set.
struct SizeLabel {
  bool OnPlanView;
  int OffsetX;
  int OffsetY;
  std::array<double, SizeCount> Millimetres;
  std::array<const char*, SizeCount> Texts;
};

constexpr std::array<const char*, SizeCount> NoTexts{};
// Thread designations, marked for the translation: German writes "Zoll" for "inch".
constexpr std::array<const char*, SizeCount> PortThreads{
    QT_TRANSLATE_NOOP("OrderForm", "3/4 inch"),   QT_TRANSLATE_NOOP("OrderForm", "3/4 inch"),
    QT_TRANSLATE_NOOP("OrderForm", "1 1/4 inch"), QT_TRANSLATE_NOOP("OrderForm", "1 1/4 inch"),
    QT_TRANSLATE_NOOP("OrderForm", "1 1/2 inch"), QT_TRANSLATE_NOOP("OrderForm", "1 1/2 inch")};
constexpr std::array<const char*, SizeCount> MountingThreads{
    QT_TRANSLATE_NOOP("OrderForm", "3/8 UNC x 15"), QT_TRANSLATE_NOOP("OrderForm", "3/8 UNC x 15"),
    QT_TRANSLATE_NOOP("OrderForm", "1/2 UNC x 20"), QT_TRANSLATE_NOOP("OrderForm", "1/2 UNC x 20"),
    QT_TRANSLATE_NOOP("OrderForm", "5/8 UNC x 20"), QT_TRANSLATE_NOOP("OrderForm", "5/8 UNC x 20")};

// Labels 1 to 7 on the side view, 8 to 12 on the plan view.
constexpr std::array<SizeLabel, SizeLabelCount> SizeLabels{{
    {false, 220, 212, {62, 62, 80, 80, 96, 96}, NoTexts},             // head top face width
    {false, 400, 1083, {68, 68, 95, 95, 130, 130}, NoTexts},          // bowl diameter
    {false, 28, 293, {12.5, 12.5, 12.5, 12.5, 12.5, 12.5}, NoTexts},  // top plug height
    {false, 100, 623, {188, 254, 240, 298, 323, 494}, NoTexts},       // overall height
    {false, 170, 840, {78, 144, 103, 161, 148, 319}, NoTexts},        // bowl length
    {false, 170, 393, {48, 48, 49.5, 49.5, 72, 72}, NoTexts},         // top face to port centre
    {false, 688, 460, {}, PortThreads},                               // port thread
    {true, 323, 188, {104, 104, 140, 140, 178, 178}, NoTexts},        // head width
    {true, 323, 263, {23.8, 23.8, 31.6, 31.6, 36.7, 36.7}, NoTexts},  // mounting holes across
    // The head depth sits 60 units above the hole spacing beside it, so that the two numbers
    // never read as one.
    {true, 28, 400, {83, 83, 116, 116, 159, 159}, NoTexts},          // head depth
    {true, 93, 460, {50.8, 50.8, 66.7, 66.7, 79.4, 79.4}, NoTexts},  // mounting holes along
    {true, 607, 368, {}, MountingThreads},                           // mounting hole thread
}};

constexpr int PortLabel = 6;             // label 7
constexpr int MountingThreadLabel = 11;  // label 12

// The port thread of an SAE O-ring connection and the mounting thread of a BSP one, sizes 1 to 6.
constexpr std::array<const char*, SizeCount> SaePortThreads{
    "1 1/16 - 12 UN", "1 1/16 - 12 UN", "1 5/8 - 12 UN", "1 5/8 - 12 UN", "1 7/8 - 12 UN", "1 7/8 - 12 UN"};
constexpr std::array<const char*, SizeCount> BspMountingThreads{"M10 x 14", "M10 x 14", "M14 x 20",
                                                                "M14 x 20", "M16 x 20", "M16 x 20"};

// Minimum clearance beneath the bowl, with the significant digits it is written with.
struct Clearance {
  double Millimetres;
  int Digits;
};
constexpr std::array<Clearance, SizeCount> Clearances{
    {{80, 2}, {80, 2}, {110, 3}, {110, 3}, {140, 3}, {140, 3}}};

// The indicator drawn over the top of the side view and its height label.
struct IndicatorView {
  std::optional<ReportPicture> Picture;
  int OffsetX = 0;
  int OffsetY = 0;
  double Millimetres = 0;
};

IndicatorView IndicatorFor(QChar code) {
  switch (code.unicode()) {
    case u'V':
    case u'A':
      return {ReportPicture::SideIndV, 480, 255, 27};
    case u'E':
      return {ReportPicture::SideIndE, 590, 175, 75};
    case u'P':
      return {ReportPicture::SideIndP, 650, 170, 80};
    default:
      return {};
  }
}

bool IsSize(int size) {
  return size >= 1 && size <= SizeCount;
}

std::vector<DimensionLabel> HighPressureLabels(const THPFilter& filter) {
  std::vector<DimensionLabel> labels;
  labels.reserve(SizeLabelCount + 1);
  for (const SizeLabel& data : SizeLabels) {
    labels.push_back(data.OnPlanView ? EmptyLabel(PlanViewX, PlanViewY, data.OffsetX, data.OffsetY)
                                     : EmptyLabel(SideViewX, SideViewY, data.OffsetX, data.OffsetY));
  }
  const IndicatorView indicator = IndicatorFor(filter.IndicatorCode);
  labels.push_back(EmptyLabel(SideViewX, SideViewY, indicator.OffsetX, indicator.OffsetY));
  labels[IndicatorLabel].Millimetres = indicator.Millimetres;

  if (!IsSize(filter.TestSize)) return labels;
  const int size = filter.TestSize - 1;
  for (int i = 0; i < SizeLabelCount; ++i) {
    const SizeLabel& data = SizeLabels[i];
    if (data.Texts[size] != nullptr)
      SetLabelText(labels[i], QCoreApplication::translate("OrderForm", data.Texts[size]));
    else
      labels[i].Millimetres = data.Millimetres[size];
  }
  if (filter.ConnectionCode == u'U')
    SetLabelText(labels[PortLabel], QString::fromLatin1(SaePortThreads[size]));
  if (filter.ConnectionCode == u'B')
    SetLabelText(labels[MountingThreadLabel], QString::fromLatin1(BspMountingThreads[size]));
  return labels;
}

}  // namespace

OrderReport BuildReport(const THPFilter& filter, UnitSystem units, QChar decimalSeparator,
                        const QString& date) {
  OrderReport report;
  report.Units = units;
  report.DecimalSeparator = decimalSeparator;
  report.LabelsAlwaysNumbers = false;
  report.Labels = HighPressureLabels(filter);

  ReportSeriesText series;
  series.Title = QCoreApplication::translate("OrderForm", "High Pressure Filters  HK-Series");
  if (filter.ChosenSize != filter.RecommendedSize)
    series.FilterSize = QCoreApplication::translate("OrderForm", "Nominated   (calculated size HK %1)")
                            .arg(THPFilter::SizeText(filter.RecommendedSize));
  series.Options = {
      {{QCoreApplication::translate("OrderForm", "Seal"), OptionDisplayText(filter.SealText)},
       {QCoreApplication::translate("OrderForm", "Connection"), OptionDisplayText(filter.ConnectionText)},
       {QCoreApplication::translate("OrderForm", "Valve"), OptionDisplayText(filter.ValveText)},
       {QCoreApplication::translate("OrderForm", "Indicator"), OptionDisplayText(filter.IndicatorText)}}};
  series.Recommendation = HighPressureRecommendation;
  series.ClearanceCaption =
      QCoreApplication::translate("OrderForm", "Minimum clearance beneath bowl for servicing : ");
  if (IsSize(filter.TestSize)) {
    const Clearance& clearance = Clearances[filter.TestSize - 1];
    series.ClearanceMillimetres = clearance.Millimetres;
    series.ClearanceDigits = clearance.Digits;
  }
  AddReportText(report, filter, series, filter.PartNumber(), filter.ElementNumber(), date);

  report.Pictures = {{ReportPicture::TopImage, PlanViewX, PlanViewY},
                     {ReportPicture::SideSolo, SideViewX, SideViewY}};
  if (const std::optional<ReportPicture> indicator = IndicatorFor(filter.IndicatorCode).Picture)
    report.Pictures.push_back({*indicator, SideViewX, SideViewY});
  return report;
}
