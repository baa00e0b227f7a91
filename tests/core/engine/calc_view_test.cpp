/*
 * Checks how a computed drop table and a selection record become the texts of the calculations
 * view: the grid of cells, the memo, the further reasons and the override state. The tests start
 * from one worked example in bar, change single values and compare the finished strings, so
 * rounding, unit conversion and decimal separator are covered together. The verdict flags come
 * from the DropResult, while the sizes, limits and drops quoted in the memo come from the record.
 * A test that changes a verdict therefore has to set both. The last test fixes the captions that
 * go with the grid.
 */
#include "core/engine/calc_view.h"

#include <gtest/gtest.h>

namespace {

// High pressure, size 1 (014), media A, 10 micron, 45 l/min, 30 / 300 cSt, limits 1.0 / 4.0 bar.
DropResult WorkedExample() {
  // Assembly is element plus housing: 0.36 + 0.1546875 = 0.5146875. At start-up the multiplier 300
  // / 30 = 10 raises the element part to 3.6 and leaves the housing part alone, which gives
  // 3.7546875.
  DropResult result;
  result.Table[BaseLineRow] = {30, 1, 0.36, 0.1546875, 0.5146875};
  result.Table[OperatingRow] = {30, 1, 0.36, 0.1546875, 0.5146875};
  result.Table[StartUpRow] = {300, 10, 3.6, 0.1546875, 3.7546875};
  return result;
}

// Limits and drops are in bar, and the drops repeat the assembly column of WorkedExample. The
// tested size is also the recommended one, so without further changes the memo is the single
// recommendation line.
TSelectionRecord WorkedRecord() {
  TSelectionRecord record;
  record.TestSize = 1;
  record.RecommendedSize = 1;
  record.HotLimit = 1.0;
  record.ColdLimit = 4.0;
  record.OperatingDrop = 0.5146875;
  record.StartUpDrop = 3.7546875;
  return record;
}

// Cells row by row (viscosity, multiplier, element, housing, assembly), columns base-line,
// operating, start-up.
using Grid = std::array<std::array<QString, 3>, 5>;

// The cells are the same physical values in each case; only units and separator change what is
// expected.
struct GridCase {
  const char* name;
  UnitSystem units;
  QChar separator;
  Grid cells;
};

// The fixture holds no state; it only ties the parameter type to the test.
class CalcViewGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(CalcViewGrid, ShowsTheWorkedExample) {
  const GridCase& c = GetParam();
  const CalcView view =
      BuildCalcView(Series::HighPressure, WorkedExample(), WorkedRecord(), c.units, c.separator);
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(view.Cells[row][column], c.cells[row][column]) << "row " << row << ", column " << column;
  // The memo writes the size without a blank, HK014, whereas the tab captions write HK 014.
  EXPECT_EQ(view.MemoLines, QStringList{"HK014 is the recommended filter size for the specified conditions"});
  // There is nothing to override while the tested size is the recommended one.
  EXPECT_FALSE(view.OverrideEnabled);
}

// The housing drop is shown in the base-line column only, although the table holds it in each row.
// Cells are converted and rounded from the full values, so a column need not add up as printed:
// 5.2213 + 2.2435 would be 7.4648, but 5.22132588 + 2.24353846 = 7.46486434 shows as 7.4649.
INSTANTIATE_TEST_SUITE_P(
    Units, CalcViewGrid,
    ::testing::Values(
        GridCase{"MetricFullStop", UnitSystem::Metric, u'.',
                 Grid{{{"30", "30", "300"},
                       {"1.0000", "1.0000", "10.0000"},
                       {"0.3600", "0.3600", "3.6000"},
                       {"0.1547", "", ""},
                       {"0.5147", "0.5147", "3.7547"}}}},
        GridCase{"MetricComma", UnitSystem::Metric, u',',
                 Grid{{{"30", "30", "300"},
                       {"1,0000", "1,0000", "10,0000"},
                       {"0,3600", "0,3600", "3,6000"},
                       {"0,1547", "", ""},
                       {"0,5147", "0,5147", "3,7547"}}}},
        // Drops in psi: 0.36 bar = 5.22132588 psi; viscosities and multipliers are not pressures.
        GridCase{"UsCustomary", UnitSystem::UsCustomary, u'.',
                 Grid{{{"30", "30", "300"},
                       {"1.0000", "1.0000", "10.0000"},
                       {"5.2213", "5.2213", "52.2133"},
                       {"2.2435", "", ""},
                       {"7.4649", "7.4649", "54.4568"}}}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// Blank cells depend on the value, not on the row or column: the start-up viscosity 45 and its
// multiplier 45 / 30 = 1.5 stay visible beside empty drops.
TEST(CalcView, LeavesExactZeroCellsEmpty) {
  DropResult result;  // no flow: every drop 0, which fails both pressure verdicts
  result.Table[BaseLineRow] = {30, 1, 0, 0, 0};
  result.Table[OperatingRow] = {0, 0, 0, 0, 0};
  result.Table[StartUpRow] = {45, 1.5, 0, 0, 0};
  result.OperatingTooHigh = true;
  result.StartUpTooHigh = true;
  // The record is cleared along with the table because the memo quotes the drops of the record.
  TSelectionRecord record = WorkedRecord();
  record.OperatingDrop = 0;
  record.StartUpDrop = 0;

  const CalcView view = BuildCalcView(Series::HighPressure, result, record, UnitSystem::Metric, u'.');

  EXPECT_EQ(view.Cells[0][0], "30");
  EXPECT_EQ(view.Cells[1][0], "1.0000");
  EXPECT_EQ(view.Cells[0][1], "");
  EXPECT_EQ(view.Cells[1][1], "");
  EXPECT_EQ(view.Cells[0][2], "45");
  EXPECT_EQ(view.Cells[1][2], "1.5000");
  for (int row = 2; row < 5; ++row)
    for (int column = 0; column < 3; ++column) EXPECT_EQ(view.Cells[row][column], "") << row << "," << column;
  // The memo prints a zero drop as 0.0000 where the grid leaves it empty. The flag alone decides
  // the verdict; the view does not compare 0 with the limit again. Of the two failing drops only
  // the operating one is in the memo.
  EXPECT_EQ(view.MemoLines, (QStringList{"This Filter Size is UNSUITABLE",
                                         "Operating Pressure Drop (0.0000) exceeds limit (1.0)"}));
}

TEST(CalcView, ShowsAMultiplierOfOneThirdWithFourDecimals) {
  DropResult result = WorkedExample();
  // Only the operating row is changed, and 46 / 30 = 1.5333... has no finite decimal form, so the
  // cell has to be rounded to four places.
  result.Table[OperatingRow][ViscosityColumn] = 46;
  result.Table[OperatingRow][MultiplierColumn] = 46.0 / 30.0;
  const CalcView view = BuildCalcView(Series::HighPressure, result, WorkedRecord(), UnitSystem::Metric, u'.');
  EXPECT_EQ(view.Cells[0][1], "46");
  EXPECT_EQ(view.Cells[1][1], "1.5333");
}

// The three flags are the verdicts handed to the view, and the drops are the figures it quotes.
// They are set independently, so each case must keep them consistent itself.
struct VerdictCase {
  const char* name;
  Series series;
  UnitSystem units;
  bool flowTooHigh, operatingTooHigh, startUpTooHigh;
  int testSize, recommendedSize;
  double operatingDrop, startUpDrop;
  QStringList memo;
  bool overrideEnabled;
  QStringList further{};  // the failing verdicts after the first
};

class CalcViewVerdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(CalcViewVerdict, WritesTheMemoAndOverrideState) {
  const VerdictCase& c = GetParam();
  // The table stays that of the worked example in each case. The memo must follow the record's
  // drops below, for instance 1.5147 where the table holds 0.5146875.
  DropResult result = WorkedExample();
  result.FlowTooHigh = c.flowTooHigh;
  result.OperatingTooHigh = c.operatingTooHigh;
  result.StartUpTooHigh = c.startUpTooHigh;
  TSelectionRecord record = WorkedRecord();
  // The record keeps sizes in one byte, hence the casts from the int fields of the case.
  record.TestSize = static_cast<quint8>(c.testSize);
  record.RecommendedSize = static_cast<quint8>(c.recommendedSize);
  record.OperatingDrop = c.operatingDrop;
  record.StartUpDrop = c.startUpDrop;

  const CalcView view = BuildCalcView(c.series, result, record, c.units, u'.');

  EXPECT_EQ(view.MemoLines, c.memo);
  EXPECT_EQ(view.FurtherReasons, c.further);
  EXPECT_EQ(view.OverrideEnabled, c.overrideEnabled);
}

// First memo line of a refused size; the deciding reason follows as the second line.
const QString Unsuitable = QStringLiteral("This Filter Size is UNSUITABLE");

// Order of precedence: flow, operating drop, start-up drop. A flow verdict stands alone, with no
// further reasons, while a failing operating drop leaves the start-up drop to FurtherReasons.
// Override is enabled only for a size that is suitable but not the recommended one, so a refused
// size does not get it even when it is the recommended one. The same size number can name
// different filters: 6 is LK130 in the return line series and HK 160 in the other.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, CalcViewVerdict,
    ::testing::Values(
        VerdictCase{"RecommendedSize",
                    Series::HighPressure,
                    UnitSystem::Metric,
                    false,
                    false,
                    false,
                    2,
                    2,
                    0.5,
                    3.0,
                    {"HK030 is the recommended filter size for the specified conditions"},
                    false},
        VerdictCase{
            "LargerSuitableSize",
            Series::HighPressure,
            UnitSystem::Metric,
            false,
            false,
            false,
            3,
            1,
            0.5,
            3.0,
            {"This filter size is suitable, however, HK014 is the recommended filter size for the specified "
             "conditions"},
            true},
        VerdictCase{"ReturnLineRecommended",
                    Series::ReturnLine,
                    UnitSystem::Metric,
                    false,
                    false,
                    false,
                    6,
                    6,
                    0.5,
                    3.0,
                    {"LK130 is the recommended filter size for the specified conditions"},
                    false},
        VerdictCase{
            "ReturnLineOtherSuitable",
            Series::ReturnLine,
            UnitSystem::Metric,
            false,
            false,
            false,
            6,
            2,
            0.5,
            3.0,
            {"This filter size is suitable, however, LK030 is the recommended filter size for the specified "
             "conditions"},
            true},
        // The flow verdict comes first, even when both drops exceed their limits too.
        VerdictCase{"FlowOnly",
                    Series::HighPressure,
                    UnitSystem::Metric,
                    true,
                    true,
                    true,
                    1,
                    2,
                    5.0,
                    50.0,
                    {Unsuitable, "Required flow exceeds nominal flow of filter"},
                    false},
        VerdictCase{"OperatingBeforeStartUp",
                    Series::HighPressure,
                    UnitSystem::Metric,
                    false,
                    true,
                    true,
                    1,
                    2,
                    1.5146875,
                    12.0,
                    {Unsuitable, "Operating Pressure Drop (1.5147) exceeds limit (1.0)"},
                    false,
                    // The start-up drop is named too, after the first reason.
                    {"Start-Up Pressure Drop (12.0000) exceeds limit (4.0)"}},
        // 4.2 bar = 60.9154686 psi; the 4.0 bar limit reads 58.0.
        VerdictCase{"StartUpOnlyInPsi",
                    Series::HighPressure,
                    UnitSystem::UsCustomary,
                    false,
                    false,
                    true,
                    1,
                    2,
                    0.5,
                    4.2,
                    {Unsuitable, "Start-Up Pressure Drop (60.9155) exceeds limit (58.0)"},
                    false},
        VerdictCase{"UnsuitableRecommendedSizeStillRefused",
                    Series::ReturnLine,
                    UnitSystem::Metric,
                    false,
                    false,
                    true,
                    1,
                    1,
                    0.5,
                    4.5,
                    {Unsuitable, "Start-Up Pressure Drop (4.5000) exceeds limit (4.0)"},
                    false}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

// The caption order has to match the row and column order of the grid cells.
TEST(CalcView, Captions) {
  EXPECT_EQ(CalcColumnCaptions(), (QStringList{"Base-line", "Operating", "Start Up"}));
  // The signs and the leading blanks make the last three rows read as an addition.
  EXPECT_EQ(CalcRowCaptions(),
            (QStringList{"Viscosity cSt", "Multiplier", "   p(element)", "+ p(housing)", "= p(assembly)"}));
  EXPECT_EQ(CalcTabCaptions(Series::HighPressure),
            (QStringList{"HK 014", "HK 030", "HK 045", "HK 070", "HK 090", "HK 160"}));
  // The two series differ in the prefix and in the last size, 130 instead of 160.
  EXPECT_EQ(CalcTabCaptions(Series::ReturnLine),
            (QStringList{"LK 014", "LK 030", "LK 045", "LK 070", "LK 090", "LK 130"}));
  // The row captions name no pressure unit, so this line is what tells bar from psi.
  EXPECT_EQ(PressureUnitsLine(UnitSystem::Metric), "Pressure shown in bar");
  EXPECT_EQ(PressureUnitsLine(UnitSystem::UsCustomary), "Pressure shown in psi");
}

}  // namespace
