/*
 * Checks the data behind the pressure drop chart: curves per size, nominal flow marks, limit
 * lines, axes, captions and the points of the application. The parameterised tests take
 * ComputeDrops as the reference, run it at single flows and compare its results, converted to the
 * display unit, with what BuildDropChart returns. Series and unit systems go through the same test
 * bodies because each Application carries its model and its builder as functions. Separate tests
 * then fix worked numbers, texts and unusual records, and the last ones cover RoundAxis and the
 * choice of a chart file format.
 */
#include "core/engine/drop_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

namespace {

// Drops in bar of one size at one whole flow: operating, start-up.
using Model = std::function<std::pair<double, double>(int size, int flow)>;
using Builder = std::function<DropChart(int shownSize)>;

// Wraps the calculation for one record as a function of size and flow, which hides the record type
// from the tests. The flow is taken in the user's unit, as ComputeDrops receives the unit system;
// the results are in bar.
template <class Record>
Model ModelOf(const Record& record, UnitSystem units) {
  // The record is captured by value because the function is kept in the test parameters and
  // outlives the argument. Each call changes its own copy, so calls do not influence each other.
  return [record, units](int size, int flow) {
    Record probe = record;
    probe.TestSize = static_cast<quint8>(size);
    probe.FlowRate = flow;
    const DropResult result = ComputeDrops(probe, units);
    return std::pair{result.Table[OperatingRow][AssemblyColumn], result.Table[StartUpRow][AssemblyColumn]};
  };
}

// Counterpart of ModelOf for the chart itself: everything but the shown size is fixed, so a test
// can rebuild the chart for another tab with one argument.
template <class Record>
Builder BuilderOf(const Record& record, UnitSystem units, QChar separator = u'.') {
  return [record, units, separator](int shownSize) {
    return BuildDropChart(record, shownSize, units, separator);
  };
}

// High pressure, media A, 10 micron, 30 / 300 cSt, limits 1.0 / 4.0 bar.
THPFilter HighPressure(int flow) {
  // MediaCode 1 and MicronCode 3 are positions counted from 1 in the option lists: the third
  // rating is 10 micron.
  THPFilter record;
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.FlowRate = flow;
  record.HotViscosity = 30;
  record.ColdViscosity = 300;
  record.HotLimit = 1.0;
  record.ColdLimit = 4.0;
  return record;
}

// Return line, media B, 25 micron, 30 / 600 cSt, limits 0.5 / 1.0 bar.
TRLFilter ReturnLine(int flow) {
  // Media 2 is B in this series too, and the fifth rating is 25 micron. The cold viscosity is 20
  // times the hot one here, against 10 times in the high pressure record.
  TRLFilter record;
  record.MediaCode = 2;
  record.MicronCode = 5;
  record.FlowRate = flow;
  record.HotViscosity = 30;
  record.ColdViscosity = 600;
  record.HotLimit = 0.5;
  record.ColdLimit = 1.0;
  return record;
}

// One parameter of the suite. The limits are in bar whatever the units, while the flow is in the
// user's unit, l/min or gal/min.
struct Application {
  const char* name;
  Series series;
  UnitSystem units;
  double hotLimitBar, coldLimitBar;
  int flow;
  int shownSize;
  Model model;
  Builder build;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Application& a, std::ostream* os) {
  *os << a.name;
}

// Factor from bar to psi, written out here so that the expected values do not pass through the
// conversion under test. 1.0 bar becomes 14.503683 psi.
double Display(double bar, UnitSystem units) {
  return units == UnitSystem::Metric ? bar : bar * 14.503683;
}

// The size's nominal flow in the user's unit, worked out from the catalogue in m3/min.
double NominalShown(Series series, int size, UnitSystem units) {
  // 0.06 m3/min is 60 l/min, which divided by 3.7854 litres per gallon gives about 15.85 gal/min.
  // US nominal flows are thus usually not whole numbers, which the tests below have to allow for.
  const double litres = NominalFlow(series, size) * 1000.0;
  return units == UnitSystem::Metric ? litres : litres / 3.7854;
}

class DropChartOfApplication : public ::testing::TestWithParam<Application> {};

// Compares five points of each curve with the model. Point 0 is left to the next test, where it
// must be the origin.
TEST_P(DropChartOfApplication, SampledPointsEqualTheModelAtTheirFlow) {
  const Application& a = GetParam();
  const DropChart chart = a.build(a.shownSize);
  for (const SizeCurves& curves : chart.Sizes) {
    for (const auto& [curve, row] : {std::pair{&curves.Operating, 0}, std::pair{&curves.StartUp, 1}}) {
      const QVector<ChartPoint>& points = curve->Points;
      // Stops the test on a short curve, since the indexes below are used without a check. With
      // more than 20 points, last is at least 20 and the five indexes 1, 5, 10, 15 and 20 are
      // distinct.
      ASSERT_GT(points.size(), 20) << curves.Caption.toStdString();
      const qsizetype last = points.size() - 1;
      for (const qsizetype i : {qsizetype{1}, last / 4, last / 2, 3 * last / 4, last}) {
        const ChartPoint& point = points[i];
        // The cast to int below would silently cut off a fraction and compare the drop with that
        // of another flow.
        ASSERT_EQ(point.Flow, std::round(point.Flow)) << "a flow the record can hold";
        const auto [operating, startUp] = a.model(curves.Size, static_cast<int>(point.Flow));
        // Equality within a few units in the last place means that the curve points are calculated
        // at their flow and not interpolated.
        EXPECT_DOUBLE_EQ(point.Drop, Display(row == 0 ? operating : startUp, a.units))
            << curves.Caption.toStdString() << (row == 0 ? " operating" : " start-up") << " at "
            << point.Flow;
      }
    }
  }
}

// The sizes share one flow range up to the largest nominal flow, not one range each, so a small
// size is also drawn far beyond its own nominal flow.
TEST_P(DropChartOfApplication, CurvesRunFromNoFlowToTheLargestNominalFlow) {
  const Application& a = GetParam();
  const DropChart chart = a.build(a.shownSize);
  const double largest = NominalShown(a.series, SizeCount, a.units);
  for (const SizeCurves& curves : chart.Sizes) {
    for (const DropCurve* curve : {&curves.Operating, &curves.StartUp}) {
      EXPECT_EQ(curve->Points.front().Flow, 0);
      EXPECT_EQ(curve->Points.front().Drop, 0);
      // Ends at the next whole flow. The small allowance keeps a whole value that came out a
      // trifle high, such as 660.0000000001, from being rounded up to 661.
      EXPECT_EQ(curve->Points.back().Flow, std::ceil(largest - 1e-9)) << curves.Caption.toStdString();
      // Strictly rising flows also rule out a double point where the application's flow falls on a
      // regular sample.
      for (qsizetype i = 1; i < curve->Points.size(); ++i)
        ASSERT_GT(curve->Points[i].Flow, curve->Points[i - 1].Flow);
      // Every size is drawn at the same flows, the application's among them.
      EXPECT_EQ(curve->Points.size(), chart.Sizes[0].Operating.Points.size());
      EXPECT_TRUE(std::any_of(curve->Points.begin(), curve->Points.end(),
                              [&](const ChartPoint& p) { return p.Flow == a.flow; }));
    }
  }
  EXPECT_GE(chart.FlowAxis.Maximum, std::ceil(largest));
}

TEST_P(DropChartOfApplication, NominalFlowIsMarkedOnEachCurve) {
  const Application& a = GetParam();
  const DropChart chart = a.build(a.shownSize);
  for (const SizeCurves& curves : chart.Sizes) {
    const double nominal = NominalShown(a.series, curves.Size, a.units);
    // The allowance of 1e-9 makes both roundings meet on a whole flow despite floating-point
    // error: 60 gives 60 and 60, 15.85 gives 15 and 16.
    const int below = static_cast<int>(std::floor(nominal + 1e-9));
    const int above = static_cast<int>(std::ceil(nominal - 1e-9));
    const auto [operatingBelow, startUpBelow] = a.model(curves.Size, below);
    const auto [operatingAbove, startUpAbove] = a.model(curves.Size, above);
    EXPECT_NEAR(curves.Operating.Nominal.Flow, nominal, 1e-9);
    EXPECT_NEAR(curves.StartUp.Nominal.Flow, nominal, 1e-9);
    if (below == above) {
      // Metric nominal flows are whole litres: the mark is the model's own value there.
      EXPECT_DOUBLE_EQ(curves.Operating.Nominal.Drop, Display(operatingBelow, a.units));
      EXPECT_DOUBLE_EQ(curves.StartUp.Nominal.Drop, Display(startUpBelow, a.units));
    } else {
      // The record holds whole flows only, so the model has no value at 15.85 gal/min. The mark
      // must then lie strictly between the drops at the neighbouring whole flows, which works
      // because the drops rise with the flow.
      EXPECT_GT(curves.Operating.Nominal.Drop, Display(operatingBelow, a.units));
      EXPECT_LT(curves.Operating.Nominal.Drop, Display(operatingAbove, a.units));
      EXPECT_GT(curves.StartUp.Nominal.Drop, Display(startUpBelow, a.units));
      EXPECT_LT(curves.StartUp.Nominal.Drop, Display(startUpAbove, a.units));
    }
  }
}

TEST_P(DropChartOfApplication, LimitLinesStandAtTheRecordsLimitsInTheDisplayUnit) {
  const Application& a = GetParam();
  const DropChart chart = a.build(a.shownSize);
  // The record keeps its limits in bar for both unit systems, so in psi a limit of 4.0 has to
  // appear as 58.014732.
  EXPECT_DOUBLE_EQ(chart.HotLimit, Display(a.hotLimitBar, a.units));
  EXPECT_DOUBLE_EQ(chart.ColdLimit, Display(a.coldLimitBar, a.units));
  // Both inside the drop axis, with room above the higher one.
  EXPECT_GT(chart.DropAxis.Maximum, chart.ColdLimit * 1.2);
  // The ticks span the whole axis: the first is 0 and the last is the maximum itself.
  EXPECT_EQ(chart.DropAxis.Ticks.front(), 0);
  EXPECT_DOUBLE_EQ(chart.DropAxis.Ticks.back(), chart.DropAxis.Maximum);
}

TEST_P(DropChartOfApplication, PointsOfTheShownSizeLieOnItsCurvesAtTheApplicationsFlow) {
  const Application& a = GetParam();
  // Goes through the six sizes and leaves the shownSize of the case aside, so the points are
  // checked for each tab.
  for (int shown = 1; shown <= SizeCount; ++shown) {
    const DropChart chart = a.build(shown);
    EXPECT_EQ(chart.ShownSize, shown);
    // The points mean something only while HasPoints is set, so the test ends here if it is not.
    ASSERT_TRUE(chart.HasPoints);
    const auto [operating, startUp] = a.model(shown, a.flow);
    EXPECT_EQ(chart.Flow, a.flow);
    EXPECT_EQ(chart.OperatingPoint.Flow, a.flow);
    EXPECT_DOUBLE_EQ(chart.OperatingPoint.Drop, Display(operating, a.units));
    EXPECT_DOUBLE_EQ(chart.StartUpPoint.Drop, Display(startUp, a.units));
  }
}

TEST_P(DropChartOfApplication, OnlyTheEmphasisAndThePointsFollowTheShownSize) {
  const Application& a = GetParam();
  const DropChart first = a.build(1);
  for (int shown = 2; shown <= SizeCount; ++shown) {
    const DropChart chart = a.build(shown);
    // Exact equality is right here: the same record has to go through the same arithmetic,
    // whichever size is shown. An axis scaled to the shown size would make the curves jump when
    // the tab changes.
    EXPECT_EQ(chart.DropAxis.Maximum, first.DropAxis.Maximum) << "the axes stay put from tab to tab";
    EXPECT_EQ(chart.FlowAxis.Maximum, first.FlowAxis.Maximum);
    for (int size = 0; size < SizeCount; ++size)
      EXPECT_EQ(chart.Sizes[size].StartUp.Points.back().Drop, first.Sizes[size].StartUp.Points.back().Drop);
  }
}

// The flow of a case must equal the one in the record given to BuilderOf, since the expected
// points are worked out from the case. The flow in the record given to ModelOf does not matter;
// each call replaces it. The US flow of 12 gal/min is about 45.4 l/min, close to the metric case.
INSTANTIATE_TEST_SUITE_P(
    Applications, DropChartOfApplication,
    ::testing::Values(Application{"HighPressureMetric", Series::HighPressure, UnitSystem::Metric, 1.0, 4.0,
                                  45, 1, ModelOf(HighPressure(45), UnitSystem::Metric),
                                  BuilderOf(HighPressure(45), UnitSystem::Metric)},
                      Application{"HighPressureUs", Series::HighPressure, UnitSystem::UsCustomary, 1.0, 4.0,
                                  12, 1, ModelOf(HighPressure(12), UnitSystem::UsCustomary),
                                  BuilderOf(HighPressure(12), UnitSystem::UsCustomary)},
                      Application{"ReturnLineMetric", Series::ReturnLine, UnitSystem::Metric, 0.5, 1.0, 200,
                                  5, ModelOf(ReturnLine(200), UnitSystem::Metric),
                                  BuilderOf(ReturnLine(200), UnitSystem::Metric)},
                      Application{"ReturnLineUs", Series::ReturnLine, UnitSystem::UsCustomary, 0.5, 1.0, 50,
                                  5, ModelOf(ReturnLine(50), UnitSystem::UsCustomary),
                                  BuilderOf(ReturnLine(50), UnitSystem::UsCustomary)}),
    [](const ::testing::TestParamInfo<Application>& info) { return info.param.name; });

// Exact comparison works because sampled flows are whole numbers. Without a match the test is
// marked as failed but goes on with a default point.
ChartPoint PointAt(const DropCurve& curve, double flow) {
  for (const ChartPoint& point : curve.Points)
    if (point.Flow == flow) return point;
  ADD_FAILURE() << "no point at " << flow;
  return {};
}

TEST(DropChart, ShowsTheWorkedExampleWithItsTexts) {
  const DropChart chart = BuildDropChart(HighPressure(45), 1, UnitSystem::Metric, u'.');
  // Size 1 at 45 l/min: 0.5146875 bar operating, 3.7546875 bar at start-up (worked by hand).
  EXPECT_DOUBLE_EQ(PointAt(chart.Sizes[0].Operating, 45).Drop, 0.5146875);
  // Only the element part grows with viscosity: 0.36 x 10 + 0.1546875 = 3.7546875.
  EXPECT_DOUBLE_EQ(PointAt(chart.Sizes[0].StartUp, 45).Drop, 3.7546875);
  EXPECT_DOUBLE_EQ(chart.OperatingPoint.Drop, 0.5146875);
  EXPECT_DOUBLE_EQ(chart.StartUpPoint.Drop, 3.7546875);
  // At its nominal flow of 60 l/min: housing 0.275, element 0.06 x 8 = 0.48, ten times at start-up.
  EXPECT_DOUBLE_EQ(chart.Sizes[0].Operating.Nominal.Drop, 0.755);
  // Start-up at nominal flow is 4.8 + 0.275 = 5.075. The housing part goes with the square of the
  // flow, which links these figures to those at 45 l/min: 0.275 x (45 / 60)^2 = 0.1546875.
  EXPECT_DOUBLE_EQ(chart.Sizes[0].StartUp.Nominal.Drop, 5.075);

  const QStringList captions{"HK 014", "HK 030", "HK 045", "HK 070", "HK 090", "HK 160"};
  for (int size = 0; size < SizeCount; ++size) {
    // Size counts from 1 while the array counts from 0.
    EXPECT_EQ(chart.Sizes[size].Size, size + 1);
    EXPECT_EQ(chart.Sizes[size].Caption, captions[size]);
  }
  // Limits are written with one decimal and the drops of the points with four, as in the memo of
  // the calculations view.
  EXPECT_EQ(chart.HotLimitCaption, "Hot limit 1.0 bar");
  EXPECT_EQ(chart.ColdLimitCaption, "Cold limit 4.0 bar");
  EXPECT_EQ(chart.FlowCaption, "Flow 45 l/min");
  EXPECT_EQ(chart.OperatingCaption, "Operating viscosity 30 cSt");
  EXPECT_EQ(chart.StartUpCaption, "Start-up viscosity 300 cSt");
  EXPECT_EQ(chart.OperatingPointCaption, "Operating drop 0.5147 bar");
  EXPECT_EQ(chart.StartUpPointCaption, "Start-up drop 3.7547 bar");
  EXPECT_EQ(chart.FlowAxis.Title, "Flow (l/min)");
  EXPECT_EQ(chart.DropAxis.Title, "Pressure drop (bar)");
  EXPECT_EQ(chart.FlowAxis.TickLabels, (QStringList{"0", "100", "200", "300", "400", "500", "600", "700"}));
  EXPECT_EQ(chart.DropAxis.TickLabels, (QStringList{"0", "1", "2", "3", "4", "5", "6"}));
}

TEST(DropChart, UsCustomaryUnitsShowPsiAndGallons) {
  THPFilter record = HighPressure(12);
  record.ColdLimit = 3.0;
  const DropChart chart = BuildDropChart(record, 1, UnitSystem::UsCustomary, u'.');
  // 12 gal/min on size 1 read 7.5567 and 54.9922 psi in the calculations grid.
  EXPECT_NEAR(chart.OperatingPoint.Drop, 7.5567, 5e-5);
  // Worked in bar: 12 gal/min are 45.4248 l/min, so the element takes 0.3634 and the housing
  // 0.1576, together 0.5210 bar or 7.5567 psi. At start-up 3.6340 + 0.1576 = 3.7916 bar, or
  // 54.9922 psi. The tolerance is half a unit of the fourth decimal.
  EXPECT_NEAR(chart.StartUpPoint.Drop, 54.9922, 5e-5);
  EXPECT_EQ(chart.HotLimitCaption, "Hot limit 14.5 psi");
  EXPECT_EQ(chart.ColdLimitCaption, "Cold limit 43.5 psi");
  EXPECT_EQ(chart.FlowCaption, "Flow 12 gal/min");
  EXPECT_EQ(chart.OperatingPointCaption, "Operating drop 7.5567 psi");
  EXPECT_EQ(chart.FlowAxis.Title, "Flow (gal/min)");
  EXPECT_EQ(chart.DropAxis.Title, "Pressure drop (psi)");
  // 660 l/min is 174.36 gal/min: the curves reach 175, the axis ends there.
  EXPECT_EQ(chart.Sizes[5].Operating.Points.back().Flow, 175);
  EXPECT_EQ(chart.FlowAxis.Maximum, 175);
  // The mark keeps its fractional flow of about 15.85 gal/min and is not moved to a sampled whole
  // flow.
  EXPECT_NEAR(chart.Sizes[0].Operating.Nominal.Flow, 60 / 3.7854, 1e-9);
}

TEST(DropChart, TextsUseTheDecimalSeparatorGiven) {
  const DropChart chart = BuildDropChart(ReturnLine(200), 5, UnitSystem::Metric, u',');
  EXPECT_EQ(chart.HotLimitCaption, "Hot limit 0,5 bar");
  EXPECT_EQ(chart.ColdLimitCaption, "Cold limit 1,0 bar");
  EXPECT_EQ(chart.OperatingPointCaption, "Operating drop 0,1030 bar");
  // The step of 0.25 needs two decimals, and the other labels, zero included, take the same
  // number.
  EXPECT_EQ(chart.DropAxis.TickLabels, (QStringList{"0,00", "0,25", "0,50", "0,75", "1,00", "1,25", "1,50"}));
}

TEST(DropChart, NoShownSizeMeansNoEmphasisAndNoPoints) {
  // Just below, just above and well outside the valid sizes 1 to 6. Each is reported back as
  // ShownSize 0, not as given.
  for (const int shown : {0, 7, -1}) {
    const DropChart chart = BuildDropChart(HighPressure(45), shown, UnitSystem::Metric, u'.');
    EXPECT_EQ(chart.ShownSize, 0) << shown;
    EXPECT_FALSE(chart.HasPoints) << shown;
    // The curves are drawn all the same; only the emphasis and the points depend on a shown size.
    EXPECT_EQ(chart.Sizes[5].Operating.Points.size(), chart.Sizes[0].Operating.Points.size());
  }
}

// The largest nominal flow of the series is 660 l/min, so without widening the application's
// points would lie to the right of the curves.
TEST(DropChart, AFlowBeyondTheLargestNominalFlowWidensTheChartToIt) {
  const DropChart chart = BuildDropChart(HighPressure(800), 6, UnitSystem::Metric, u'.');
  EXPECT_EQ(chart.Sizes[5].Operating.Points.back().Flow, 800);
  EXPECT_GE(chart.FlowAxis.Maximum, 800);
  EXPECT_DOUBLE_EQ(chart.OperatingPoint.Drop, PointAt(chart.Sizes[5].Operating, 800).Drop);
}

// The points are worked out at flow 0, so the minus sign does not reach the drops.
TEST(DropChart, ANegativeFlowIsNoFlow) {
  const DropChart chart = BuildDropChart(HighPressure(-5), 1, UnitSystem::Metric, u'.');
  EXPECT_EQ(chart.Flow, 0);
  EXPECT_EQ(chart.OperatingPoint.Drop, 0);
  EXPECT_EQ(chart.StartUpPoint.Drop, 0);
  EXPECT_EQ(chart.FlowCaption, "Flow -5 l/min") << "the caption repeats the record";
}

TEST(DropChart, WithoutLimitsTheDropAxisFollowsTheNominalDrops) {
  THPFilter record = HighPressure(45);
  record.HotLimit = 0;
  record.ColdLimit = 0;
  const DropChart chart = BuildDropChart(record, 1, UnitSystem::Metric, u'.');
  double highest = 0;
  // Takes the operating marks of the six sizes, as a limit of 0 gives the axis nothing to go by.
  for (const SizeCurves& curves : chart.Sizes) highest = std::max(highest, curves.Operating.Nominal.Drop);
  EXPECT_GE(chart.DropAxis.Maximum, highest);
  // The lower bound keeps the operating marks inside the chart. The upper bound keeps the axis
  // from growing so long that the operating curves would lie flat at the bottom.
  EXPECT_LT(chart.DropAxis.Maximum, 2 * highest);
}

// Extent is the largest value the axis has to hold; maximum is the round number where it ends. The
// labels also serve as the expected tick values.
struct AxisCase {
  double extent;
  double maximum;
  QStringList labels;
};

void PrintTo(const AxisCase& a, std::ostream* os) {
  *os << "extent " << a.extent;
}

class RoundAxisCases : public ::testing::TestWithParam<AxisCase> {};

TEST_P(RoundAxisCases, EndsAtARoundNumberInRoundSteps) {
  const AxisCase& c = GetParam();
  const ChartAxis axis = RoundAxis(c.extent, QStringLiteral("Title"), u'.');
  EXPECT_EQ(axis.Title, "Title");
  EXPECT_DOUBLE_EQ(axis.Maximum, c.maximum);
  EXPECT_EQ(axis.TickLabels, c.labels);
  // Has to hold before the loop, which indexes both lists together.
  ASSERT_EQ(axis.Ticks.size(), c.labels.size());
  // Compares exactly, so a tick must be the double nearest to its label. Adding up or multiplying
  // steps can miss that: 3 * 0.05 gives 0.15000000000000002, not 0.15.
  for (qsizetype i = 0; i < axis.Ticks.size(); ++i) EXPECT_EQ(axis.Ticks[i], c.labels[i].toDouble());
}

// Steps are 1, 2, 2.5 or 5 times a power of ten, and the axis ends at the first multiple that
// holds the extent: 133 in steps of 20 ends at 140. An extent already on a step, such as 175 or 6,
// gets no extra step. Extent 0 still yields a usable axis from 0 to 1. Labels carry just the
// decimals the step needs.
INSTANTIATE_TEST_SUITE_P(
    Extents, RoundAxisCases,
    ::testing::Values(AxisCase{660, 700, {"0", "100", "200", "300", "400", "500", "600", "700"}},
                      AxisCase{175, 175, {"0", "25", "50", "75", "100", "125", "150", "175"}},
                      AxisCase{133, 140, {"0", "20", "40", "60", "80", "100", "120", "140"}},
                      AxisCase{6, 6, {"0", "1", "2", "3", "4", "5", "6"}},
                      AxisCase{87.0, 100, {"0", "20", "40", "60", "80", "100"}},
                      AxisCase{1.5, 1.5, {"0.00", "0.25", "0.50", "0.75", "1.00", "1.25", "1.50"}},
                      AxisCase{0.33, 0.35, {"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35"}},
                      AxisCase{0, 1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}}));

// A bare svg is a name without an extension and gives no format, just like an extension that is
// not supported.
TEST(ChartFileFormat, NamedByTheExtensionInAnyCase) {
  EXPECT_EQ(ChartFileFormatOf(QStringLiteral("a.svg")), ChartFileFormat::Svg);
  EXPECT_EQ(ChartFileFormatOf(QStringLiteral("a.Png")), ChartFileFormat::Png);
  EXPECT_EQ(ChartFileFormatOf(QStringLiteral("a.pdf")), std::nullopt);
  EXPECT_EQ(ChartFileFormatOf(QStringLiteral("svg")), std::nullopt);
}

}  // namespace
