#include "core/engine/drop_chart.h"

#include "core/engine/calc_view.h"
#include "core/number_format.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

QString Tr(const char* source) {
  return QCoreApplication::translate("DropChart", source);
}

// At most this many steps between the whole flows sampled along a curve; the nominal flows and the
// application's flow are sampled besides.
constexpr int MaxSegments = 200;
// The drop axis reaches half as far again as the higher limit: both limit lines stand inside the
// chart with room to see a size fail them. It depends on the limits only, so that it stays put
// while the user goes through the tabs; a point above it is marked on the chart's top edge.
constexpr double LimitHeadroom = 1.5;

QString DropText(double bar, UnitSystem units, QChar separator) {
  return CalcDropText(bar, units, separator) + QLatin1Char(' ') + PressureUnit(units);
}

// A value within rounding of a whole number is that whole number (60 l/min, not 60.000000000000007).
double SnapToWhole(double value) {
  const double whole = std::round(value);
  return std::abs(value - whole) < 1e-9 ? whole : value;
}

// The size's nominal flow in the user's unit: the flow at which the model's flow verdict turns.
double NominalFlowShown(Series series, int size, UnitSystem units) {
  return SnapToWhole(NominalFlow(series, size) * 1000.0 / ToMetricFlow(1.0, units));
}

// Whole flows from 0 to `end` in even steps, plus the whole flows on either side of each extra flow.
QVector<int> SampleFlows(int end, const QVector<double>& extras) {
  const int step = std::max(1, (end + MaxSegments - 1) / MaxSegments);
  std::set<int> flows;
  for (int flow = 0; flow < end; flow += step) flows.insert(flow);
  flows.insert(end);
  for (const double extra : extras) {
    flows.insert(static_cast<int>(std::floor(extra)));
    flows.insert(static_cast<int>(std::ceil(extra)));
  }
  return QVector<int>(flows.begin(), flows.end());
}

// The point of a curve at `flow`: a sampled point, or on the straight piece between the two whole
// flows around it, just as the curve is drawn.
ChartPoint PointOnCurve(const QVector<ChartPoint>& points, double flow) {
  const auto after = std::lower_bound(points.begin(), points.end(), flow,
                                      [](const ChartPoint& p, double f) { return p.Flow < f; });
  if (after == points.end()) return points.isEmpty() ? ChartPoint{flow, 0} : points.back();
  if (after->Flow == flow || after == points.begin()) return *after;
  const ChartPoint& before = *(after - 1);
  const double share = (flow - before.Flow) / (after->Flow - before.Flow);
  return {flow, before.Drop + share * (after->Drop - before.Drop)};
}

template <class Record>
DropChart Build(const Record& record, Series series, int shownSize, UnitSystem units, QChar separator) {
  DropChart chart;
  chart.ShownSize = shownSize >= 1 && shownSize <= SizeCount ? shownSize : 0;
  const QString flowUnit = FlowUnit(units);
  const QString pressureUnit = PressureUnit(units);

  QVector<double> nominalFlows;
  for (int size = 1; size <= SizeCount; ++size) nominalFlows << NominalFlowShown(series, size, units);
  chart.Flow = std::max(0, record.FlowRate);
  const double flowEnd = std::max(*std::max_element(nominalFlows.begin(), nominalFlows.end()), chart.Flow);
  QVector<double> extras = nominalFlows;
  extras << chart.Flow;
  const QVector<int> flows = SampleFlows(static_cast<int>(std::ceil(flowEnd)), extras);

  const QStringList captions = CalcTabCaptions(series);
  for (int size = 1; size <= SizeCount; ++size) {
    SizeCurves& curves = chart.Sizes[size - 1];
    curves.Size = size;
    curves.Caption = captions.at(size - 1);
    Record probe = record;
    probe.TestSize = static_cast<quint8>(size);
    for (const int flow : flows) {
      probe.FlowRate = flow;
      const DropResult result = ComputeDrops(probe, units);
      curves.Operating.Points << ChartPoint{
          static_cast<double>(flow), ToDisplayPressure(result.Table[OperatingRow][AssemblyColumn], units)};
      curves.StartUp.Points << ChartPoint{static_cast<double>(flow),
                                          ToDisplayPressure(result.Table[StartUpRow][AssemblyColumn], units)};
    }
    curves.Operating.Nominal = PointOnCurve(curves.Operating.Points, nominalFlows[size - 1]);
    curves.StartUp.Nominal = PointOnCurve(curves.StartUp.Points, nominalFlows[size - 1]);
    probe.FlowRate = record.FlowRate;
    chart.Suitable[size - 1] = ComputeDrops(probe, units).Suitable();
  }

  chart.HotLimit = ToDisplayPressure(record.HotLimit, units);
  chart.ColdLimit = ToDisplayPressure(record.ColdLimit, units);
  chart.HotLimitCaption =
      Tr(QT_TRANSLATE_NOOP("DropChart", "Hot limit %1")).arg(PressureText(record.HotLimit, units, separator));
  chart.ColdLimitCaption = Tr(QT_TRANSLATE_NOOP("DropChart", "Cold limit %1"))
                               .arg(PressureText(record.ColdLimit, units, separator));
  chart.FlowCaption = Tr(QT_TRANSLATE_NOOP("DropChart", "Flow %1 %2")).arg(record.FlowRate).arg(flowUnit);
  chart.OperatingCaption =
      Tr(QT_TRANSLATE_NOOP("DropChart", "Operating viscosity %1 cSt")).arg(record.HotViscosity);
  chart.StartUpCaption =
      Tr(QT_TRANSLATE_NOOP("DropChart", "Start-up viscosity %1 cSt")).arg(record.ColdViscosity);
  chart.NominalCaption = Tr(QT_TRANSLATE_NOOP("DropChart", "Nominal flow"));
  chart.Title = Tr(QT_TRANSLATE_NOOP("DropChart", "Assembly pressure drop"));

  const double limitTop = std::max(chart.HotLimit, chart.ColdLimit);
  double dropExtent = LimitHeadroom * limitTop;
  if (chart.ShownSize != 0) {
    Record probe = record;
    probe.TestSize = static_cast<quint8>(chart.ShownSize);
    const DropResult result = ComputeDrops(probe, units);
    const double operating = result.Table[OperatingRow][AssemblyColumn];
    const double startUp = result.Table[StartUpRow][AssemblyColumn];
    chart.HasPoints = true;
    chart.OperatingPoint = {chart.Flow, ToDisplayPressure(operating, units)};
    chart.StartUpPoint = {chart.Flow, ToDisplayPressure(startUp, units)};
    chart.OperatingPointCaption =
        Tr(QT_TRANSLATE_NOOP("DropChart", "Operating drop %1")).arg(DropText(operating, units, separator));
    chart.StartUpPointCaption =
        Tr(QT_TRANSLATE_NOOP("DropChart", "Start-up drop %1")).arg(DropText(startUp, units, separator));
  }
  if (!(dropExtent > 0)) {
    // No limits to go by: the operating drops at the nominal flows.
    for (const SizeCurves& curves : chart.Sizes)
      dropExtent = std::max(dropExtent, curves.Operating.Nominal.Drop);
  }

  chart.FlowAxis =
      RoundAxis(std::ceil(flowEnd), Tr(QT_TRANSLATE_NOOP("DropChart", "Flow (%1)")).arg(flowUnit), separator);
  chart.DropAxis = RoundAxis(
      dropExtent, Tr(QT_TRANSLATE_NOOP("DropChart", "Pressure drop (%1)")).arg(pressureUnit), separator);
  return chart;
}

}  // namespace

QString DescribeDropChart(const DropChart& chart) {
  QStringList suitable;
  for (const SizeCurves& curves : chart.Sizes)
    if (chart.Suitable[curves.Size - 1]) suitable << curves.Caption;
  QStringList sentences{chart.Title};
  // The captions are lowered where they stand inside a sentence.
  sentences << (suitable.isEmpty() ? Tr(QT_TRANSLATE_NOOP("DropChart", "No size is suitable"))
                                   : Tr(QT_TRANSLATE_NOOP("DropChart", "Suitable: %1"))
                                         .arg(suitable.join(Tr(QT_TRANSLATE_NOOP("DropChart", ", ")))));
  if (chart.ShownSize != 0 && chart.HasPoints)
    sentences << Tr(QT_TRANSLATE_NOOP("DropChart", "Shown: %1, %2, %3"))
                     .arg(chart.Sizes[chart.ShownSize - 1].Caption, chart.OperatingPointCaption.toLower(),
                          chart.StartUpPointCaption.toLower());
  sentences << Tr(QT_TRANSLATE_NOOP("DropChart", "%1, %2, %3"))
                   .arg(chart.HotLimitCaption, chart.ColdLimitCaption.toLower(), chart.FlowCaption.toLower());
  return Tr(QT_TRANSLATE_NOOP("DropChart", "%1."))
      .arg(sentences.join(Tr(QT_TRANSLATE_NOOP("DropChart", ". "))));
}

DropChart BuildDropChart(const THPFilter& record, int shownSize, UnitSystem units, QChar decimalSeparator) {
  return Build(record, Series::HighPressure, shownSize, units, decimalSeparator);
}

DropChart BuildDropChart(const TRLFilter& record, int shownSize, UnitSystem units, QChar decimalSeparator) {
  return Build(record, Series::ReturnLine, shownSize, units, decimalSeparator);
}

ChartAxis RoundAxis(double extent, const QString& title, QChar decimalSeparator) {
  if (!(extent > 0) || !std::isfinite(extent)) extent = 1;
  ChartAxis axis;
  axis.Title = title;

  // A step is Mantissa x 10^Power; negative powers divide by a power of ten so that steps and ticks
  // such as 0.25 are exact.
  struct Step {
    double Mantissa = 1;
    int Power = 0;
    [[nodiscard]] double Scaled(double factor) const {
      return Power >= 0 ? factor * Mantissa * std::pow(10.0, Power)
                        : factor * Mantissa / std::pow(10.0, -Power);
    }
  };
  Step best;
  int bestCount = 0;
  double bestMaximum = std::numeric_limits<double>::infinity();
  const int top = static_cast<int>(std::floor(std::log10(extent)));
  for (int power = top - 2; power <= top + 1; ++power) {
    for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
      const Step step{mantissa, power};
      const int count = static_cast<int>(std::ceil(extent / step.Scaled(1) - 1e-9));
      if (count < 4 || count > 8) continue;
      const double maximum = step.Scaled(count);
      // The least room above the extent; between equals, steps of 1, 2 or 5 before 2.5, then the
      // fewer ticks (100 in steps of 20 rather than 25).
      const bool quarter = mantissa == 2.5;
      const bool bestQuarter = best.Mantissa == 2.5;
      const bool lower = maximum < bestMaximum * (1 - 1e-12);
      const bool equal = !lower && maximum <= bestMaximum * (1 + 1e-12);
      if (lower || (equal && (quarter < bestQuarter || (quarter == bestQuarter && count < bestCount)))) {
        best = step;
        bestCount = count;
        bestMaximum = maximum;
      }
    }
  }
  const int decimals = std::max(0, -best.Power + (best.Mantissa == 2.5 ? 1 : 0));
  for (int i = 0; i <= bestCount; ++i) {
    const double tick = best.Scaled(i);
    axis.Ticks << tick;
    axis.TickLabels << FormatPrintf(tick, 0, decimals, decimalSeparator);
  }
  axis.Maximum = bestMaximum;
  return axis;
}

std::optional<ChartFileFormat> ChartFileFormatOf(const QString& path) {
  if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return ChartFileFormat::Svg;
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return ChartFileFormat::Png;
  return std::nullopt;
}
