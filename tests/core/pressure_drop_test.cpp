/*
 * Checks the pressure-drop calculation of both filter series against hand-worked numbers and
 * against single entries of its tables. A test fills a record with one common example, changes the
 * fields it is about and passes it to ComputeDrops. The call returns a table of drops and three
 * verdicts, and it also writes the operating and start-up drops into the record, so those two
 * fields mean something only after the call. In the table, the assembly drop of a row is its
 * housing drop plus its element drop, and viscosity scales only the element part. The
 * parameterized suites cover the edges of nominal flow, flow that does not run forward, and the
 * stored coefficients. No record is shared between tests.
 */
#include "engine/pressure_drop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Size 1, media A, 10 micron, 45 l/min, 30 / 300 cSt, limits 1.0 / 4.0 bar.
template <typename Record>
Record WorkedExample() {
  // The body uses field names that both record types have, so one template serves the
  // high-pressure and the return-line tests with identical input.
  Record record;
  record.TestSize = 1;
  record.MediaCode = 1;
  // Micron codes are positions in a list, not microns: code 3 is the 10 micron of the example.
  record.MicronCode = 3;
  record.FlowRate = 45;
  // Equal to the base line's viscosity of 30 cSt, so the operating row has multiplier 1 and
  // repeats the base line row. Start-up gets 300 / 30 = 10.
  record.HotViscosity = 30;
  record.ColdViscosity = 300;
  record.HotLimit = 1.0;
  record.ColdLimit = 4.0;
  return record;
}

// Flow enters the formulas in cubic metres per minute, so 45 l/min is 0.045. Nominal flow for size
// 1 is 0.06 and its nominal housing drop 0.275 bar.
TEST(PressureDropTest, HighPressureWorkedExample) {
  auto record = WorkedExample<THPFilter>();
  const DropResult result = ComputeDrops(record, UnitSystem::Metric);
  const DropTable& t = result.Table;

  EXPECT_DOUBLE_EQ(t[BaseLineRow][ViscosityColumn], 30);
  EXPECT_DOUBLE_EQ(t[BaseLineRow][MultiplierColumn], 1);
  // The housing drop goes with the square of the flow ratio: 0.045 / 0.06 = 0.75, and 0.75 * 0.75
  // * 0.275 = 0.1546875.
  EXPECT_DOUBLE_EQ(t[BaseLineRow][HousingColumn], 0.1546875);
  // The element drop is flow times coefficient: 0.045 * 8 = 0.36.
  EXPECT_DOUBLE_EQ(t[BaseLineRow][ElementColumn], 0.36);
  EXPECT_DOUBLE_EQ(t[BaseLineRow][AssemblyColumn], 0.5146875);

  EXPECT_DOUBLE_EQ(t[OperatingRow][ViscosityColumn], 30);
  EXPECT_DOUBLE_EQ(t[OperatingRow][MultiplierColumn], 1);
  EXPECT_DOUBLE_EQ(t[OperatingRow][ElementColumn], 0.36);
  EXPECT_DOUBLE_EQ(t[OperatingRow][HousingColumn], 0.1546875);
  EXPECT_DOUBLE_EQ(t[OperatingRow][AssemblyColumn], 0.5146875);

  EXPECT_DOUBLE_EQ(t[StartUpRow][ViscosityColumn], 300);
  EXPECT_DOUBLE_EQ(t[StartUpRow][MultiplierColumn], 10);
  EXPECT_DOUBLE_EQ(t[StartUpRow][ElementColumn], 3.6);
  // The housing drop keeps its base line value at ten times the viscosity. Multiplying it as well
  // would give 1.546875 here and push the assembly over the cold limit of 4.0.
  EXPECT_DOUBLE_EQ(t[StartUpRow][HousingColumn], 0.1546875);
  EXPECT_DOUBLE_EQ(t[StartUpRow][AssemblyColumn], 3.7546875);

  EXPECT_FALSE(result.FlowTooHigh);
  EXPECT_FALSE(result.OperatingTooHigh);
  EXPECT_FALSE(result.StartUpTooHigh);
  EXPECT_TRUE(result.Suitable());
  // The record receives the assembly drops of the operating and start-up rows, not the element
  // drops.
  EXPECT_DOUBLE_EQ(record.OperatingDrop, 0.5146875);
  EXPECT_DOUBLE_EQ(record.StartUpDrop, 3.7546875);
}

// 300 l/min is five times the nominal flow of size 1. The housing drop alone is then 25 * 0.275 =
// 6.875 bar, above both limits, so the size is unsuitable for its pressure as well as for its
// flow.
TEST(PressureDropTest, HighPressureFlowAboveNominalIsTooHigh) {
  auto record = WorkedExample<THPFilter>();
  record.FlowRate = 300;
  const DropResult result = ComputeDrops(record, UnitSystem::Metric);
  EXPECT_TRUE(result.FlowTooHigh);
  EXPECT_FALSE(result.Suitable());
}

// On the return line the housing drop is linear in the flow: 0.75 * 0.185 = 0.13875. The element
// coefficient is 4.5, so 0.045 * 4.5 = 0.2025, and ten times that at start-up.
TEST(PressureDropTest, ReturnLineWorkedExample) {
  auto record = WorkedExample<TRLFilter>();
  const DropResult result = ComputeDrops(record, UnitSystem::Metric);
  const DropTable& t = result.Table;
  EXPECT_DOUBLE_EQ(t[BaseLineRow][HousingColumn], 0.13875);
  EXPECT_DOUBLE_EQ(t[BaseLineRow][ElementColumn], 0.2025);
  EXPECT_DOUBLE_EQ(t[OperatingRow][AssemblyColumn], 0.34125);
  EXPECT_DOUBLE_EQ(t[StartUpRow][ElementColumn], 2.025);
  EXPECT_DOUBLE_EQ(t[StartUpRow][AssemblyColumn], 2.16375);
  EXPECT_DOUBLE_EQ(record.StartUpDrop, 2.16375);
  EXPECT_FALSE(result.FlowTooHigh);
  EXPECT_FALSE(result.OperatingTooHigh);
  EXPECT_FALSE(result.StartUpTooHigh);
}

// One flow at or just above a size's nominal flow. Units decides whether Flow is read as litres or
// as gallons per minute.
struct FlowCase {
  // Becomes part of the test's name, so it must be unique within the suite and hold nothing but
  // letters, digits and underscores.
  const char* Name;
  Series Kind;
  int Size;
  int Flow;
  UnitSystem Units;
  bool TooHigh;
};

class NominalFlowTest : public testing::TestWithParam<FlowCase> {};

TEST_P(NominalFlowTest, FlowAtNominalPassesAndOneMoreFails) {
  const FlowCase& c = GetParam();
  // A generic lambda, because the two series have unrelated record types. It takes the record by
  // value and changes its own copy.
  auto run = [&](auto record) {
    // TestSize is a narrow unsigned field, so the int of the case is converted explicitly.
    record.TestSize = static_cast<quint8>(c.Size);
    record.FlowRate = c.Flow;
    return ComputeDrops(record, c.Units).FlowTooHigh;
  };
  // Both branches yield a plain bool, which lets the conditional choose between two record types.
  const bool tooHigh =
      c.Kind == Series::HighPressure ? run(WorkedExample<THPFilter>()) : run(WorkedExample<TRLFilter>());
  EXPECT_EQ(tooHigh, c.TooHigh);
}

// The cases come in pairs around the limit, because the comparison must be strict: 60 l/min on
// size 1 equals the nominal flow and passes, 61 fails. Size 6 of the high-pressure series has its
// edge at 660 l/min, size 2 of the return line at 110.
INSTANTIATE_TEST_SUITE_P(
    PressureDrop, NominalFlowTest,
    testing::Values(
        FlowCase{"HPSize1At60", Series::HighPressure, 1, 60, UnitSystem::Metric, false},
        FlowCase{"HPSize1At61", Series::HighPressure, 1, 61, UnitSystem::Metric, true},
        FlowCase{"HPSize6At660", Series::HighPressure, 6, 660, UnitSystem::Metric, false},
        FlowCase{"HPSize6At661", Series::HighPressure, 6, 661, UnitSystem::Metric, true},
        FlowCase{"RLSize1At60", Series::ReturnLine, 1, 60, UnitSystem::Metric, false},
        FlowCase{"RLSize1At61", Series::ReturnLine, 1, 61, UnitSystem::Metric, true},
        FlowCase{"RLSize2At110", Series::ReturnLine, 2, 110, UnitSystem::Metric, false},
        FlowCase{"RLSize2At111", Series::ReturnLine, 2, 111, UnitSystem::Metric, true},
        // 15 gal/min is 56.8 l/min, 16 gal/min 60.6 l/min.
        FlowCase{"HPSize1At15Gallons", Series::HighPressure, 1, 15, UnitSystem::UsCustomary, false},
        FlowCase{"HPSize1At16Gallons", Series::HighPressure, 1, 16, UnitSystem::UsCustomary, true}),
    [](const testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.Name); });

TEST(PressureDropTest, UsFlowIsConvertedToLitres) {
  auto record = WorkedExample<THPFilter>();
  record.FlowRate = 10;
  const DropResult result = ComputeDrops(record, UnitSystem::UsCustomary);
  // 10 gal/min * 3.7854 = 37.854 l/min, which is 0.037854 cubic metres per minute.
  const double q = 0.037854;
  EXPECT_DOUBLE_EQ(result.Table[BaseLineRow][ElementColumn], q * 8);
  EXPECT_DOUBLE_EQ(result.Table[BaseLineRow][HousingColumn], (q / 0.06) * 0.275 * (q / 0.06));
}

// The limits do not influence the drops, so the drops of a first run can serve as limits for the
// next ones. That puts the limit on exactly the double that will be compared, which a typed
// decimal might miss by a rounding step.
TEST(PressureDropTest, DropEqualToTheLimitPassesAndAboveFails) {
  auto record = WorkedExample<THPFilter>();
  ComputeDrops(record, UnitSystem::Metric);
  // Copied out because each later ComputeDrops writes the record's drop fields again.
  const double operating = record.OperatingDrop;
  const double startUp = record.StartUpDrop;

  record.HotLimit = operating;
  record.ColdLimit = startUp;
  DropResult result = ComputeDrops(record, UnitSystem::Metric);
  EXPECT_FALSE(result.OperatingTooHigh);
  EXPECT_FALSE(result.StartUpTooHigh);

  // The largest double below the drop, so the drop exceeds its limit by the smallest possible
  // step. The cold limit stays at equality, which shows that the two verdicts are independent.
  record.HotLimit = std::nextafter(operating, 0.0);
  result = ComputeDrops(record, UnitSystem::Metric);
  EXPECT_TRUE(result.OperatingTooHigh);
  EXPECT_FALSE(result.StartUpTooHigh);

  record.HotLimit = operating;
  record.ColdLimit = std::nextafter(startUp, 0.0);
  result = ComputeDrops(record, UnitSystem::Metric);
  EXPECT_FALSE(result.OperatingTooHigh);
  EXPECT_TRUE(result.StartUpTooHigh);
}

// The parameter is the flow rate put into both records.
class NoForwardFlowTest : public testing::TestWithParam<qint32> {};

// No flow fails both pressure verdicts. A negative flow (which the flow check lets through) is
// evaluated as no flow: otherwise the high-pressure housing drop, which grows with the square of
// the flow, turned a reverse flow into a small positive drop and a "suitable" size.
TEST_P(NoForwardFlowTest, FailsBothPressureVerdictsWithAllDropsZero) {
  for (UnitSystem units : {UnitSystem::Metric, UnitSystem::UsCustomary}) {
    auto hp = WorkedExample<THPFilter>();
    auto rl = WorkedExample<TRLFilter>();
    hp.FlowRate = rl.FlowRate = GetParam();
    hp.TestSize = rl.TestSize = 2;
    // Far above a drop of zero, so a verdict of too high can come only from the missing flow and
    // not from the comparison with a limit.
    hp.HotLimit = hp.ColdLimit = rl.HotLimit = rl.ColdLimit = 10;
    // Both calls finish before the loop body first runs, and the list keeps their results alive
    // until the loop ends. The records hold their written drops by then too.
    for (const DropResult& result : {ComputeDrops(hp, units), ComputeDrops(rl, units)}) {
      EXPECT_FALSE(result.FlowTooHigh);
      EXPECT_TRUE(result.OperatingTooHigh);
      EXPECT_TRUE(result.StartUpTooHigh);
      for (const auto& row : result.Table) {
        EXPECT_EQ(row[ElementColumn], 0);
        EXPECT_EQ(row[HousingColumn], 0);
        EXPECT_EQ(row[AssemblyColumn], 0);
      }
    }
    EXPECT_EQ(hp.OperatingDrop, 0);
    EXPECT_EQ(rl.StartUpDrop, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(ZeroAndNegative, NoForwardFlowTest, testing::Values(0, -45, -600));

// With hot and cold both at the base line's 30 cSt each multiplier is 1, and the rows must match
// exactly, without a rounding tolerance.
TEST(PressureDropTest, EqualViscositiesGiveThreeEqualRows) {
  auto record = WorkedExample<TRLFilter>();
  record.ColdViscosity = 30;
  const DropTable t = ComputeDrops(record, UnitSystem::Metric).Table;
  EXPECT_EQ(t[OperatingRow], t[BaseLineRow]);
  EXPECT_EQ(t[StartUpRow], t[BaseLineRow]);
}

// The multiplier is not held at 1 or above: 15 / 30 = 0.5 halves the element drop from 0.36 to
// 0.18, while the housing drop stays.
TEST(PressureDropTest, ColdViscosityBelowBaseLineLowersTheStartUpDrop) {
  auto record = WorkedExample<THPFilter>();
  record.ColdViscosity = 15;
  const DropTable t = ComputeDrops(record, UnitSystem::Metric).Table;
  EXPECT_DOUBLE_EQ(t[StartUpRow][MultiplierColumn], 0.5);
  EXPECT_DOUBLE_EQ(t[StartUpRow][AssemblyColumn], 0.1546875 + 0.18);
}

TEST(PressureDropTest, HousingDropGrowsWithSquareOfFlowOnHighPressureAndLinearlyOnReturnLine) {
  auto hp = WorkedExample<THPFilter>();
  auto rl = WorkedExample<TRLFilter>();
  hp.TestSize = rl.TestSize = 3;
  // The comma operator sets the flow before ComputeDrops reads it, which lets each result be a
  // const.
  const double hp40 =
      (hp.FlowRate = 40, ComputeDrops(hp, UnitSystem::Metric).Table[BaseLineRow][HousingColumn]);
  const double hp80 =
      (hp.FlowRate = 80, ComputeDrops(hp, UnitSystem::Metric).Table[BaseLineRow][HousingColumn]);
  const double rl40 =
      (rl.FlowRate = 40, ComputeDrops(rl, UnitSystem::Metric).Table[BaseLineRow][HousingColumn]);
  const double rl80 =
      (rl.FlowRate = 80, ComputeDrops(rl, UnitSystem::Metric).Table[BaseLineRow][HousingColumn]);
  // Size 3 has a nominal flow of 160 l/min, so the flow ratios are 0.25 and 0.5. Squared they are
  // 0.0625 and 0.25, a factor of four; on the return line the factor stays two.
  EXPECT_DOUBLE_EQ(hp80, 4 * hp40);
  EXPECT_DOUBLE_EQ(rl80, 2 * rl40);
  // At nominal flow the housing drop is the catalogue's nominal housing drop.
  hp.FlowRate = 160;
  // At a flow ratio of exactly 1 the linear and the squared formula both return the stored nominal
  // drop unchanged.
  rl.FlowRate = 160;
  EXPECT_DOUBLE_EQ(ComputeDrops(hp, UnitSystem::Metric).Table[BaseLineRow][HousingColumn], 0.266666667);
  EXPECT_DOUBLE_EQ(ComputeDrops(rl, UnitSystem::Metric).Table[BaseLineRow][HousingColumn], 0.1333);
}

// A missing coefficient counts as 0, not as a failure: the element adds nothing, and the start-up
// drop is the housing's 0.75 * 0.185 = 0.13875 bar, below both limits.
TEST(PressureDropTest, MediaWithoutCoefficientIsJudgedOnTheHousingAlone) {
  auto record = WorkedExample<TRLFilter>();
  record.MicronCode = 1;  // media A with 3 micron: no catalogue entry
  const DropResult result = ComputeDrops(record, UnitSystem::Metric);
  EXPECT_EQ(result.Table[StartUpRow][ElementColumn], 0);
  EXPECT_DOUBLE_EQ(record.StartUpDrop, 0.13875);
  EXPECT_TRUE(result.Suitable());
}

TEST(PressureDropTest, WritesOnlyTheTwoDrops) {
  auto record = WorkedExample<THPFilter>();
  // The three sizes differ from one another, so a value copied from one field to another would be
  // noticed.
  record.TestSize = 2;
  record.ChosenSize = 4;
  record.RecommendedSize = 3;
  // A drop cannot be -1 for this input, so a field that was not written would show.
  record.StartUpDrop = -1;
  record.OperatingDrop = -1;
  ComputeDrops(record, UnitSystem::Metric);
  EXPECT_EQ(record.TestSize, 2);
  EXPECT_EQ(record.ChosenSize, 4);
  EXPECT_EQ(record.RecommendedSize, 3);
  EXPECT_EQ(record.FlowRate, 45);
  EXPECT_EQ(record.HotLimit, 1.0);
  EXPECT_EQ(record.ColdLimit, 4.0);
  // Size 2 has a nominal flow of 0.12, a nominal housing drop of 1.1 and a coefficient of 2.5:
  // 0.1546875 + 0.1125 = 0.2671875 bar. At start-up the element part is ten times as large, which
  // gives 1.2796875.
  EXPECT_DOUBLE_EQ(record.OperatingDrop, (0.045 / 0.12) * 1.1 * (0.045 / 0.12) + 0.045 * 2.5);
  EXPECT_DOUBLE_EQ(record.StartUpDrop, (0.045 / 0.12) * 1.1 * (0.045 / 0.12) + 10 * 0.045 * 2.5);
}

TEST(PressureDropTest, SizeOutsideTheTablesIsUnsuitable) {
  // The tables hold sizes 1 to 6. These values are the neighbours on either side and the largest
  // number that the field can hold.
  for (int size : {0, 7, 255}) {
    auto hp = WorkedExample<THPFilter>();
    auto rl = WorkedExample<TRLFilter>();
    hp.TestSize = rl.TestSize = static_cast<quint8>(size);
    hp.HotLimit = hp.ColdLimit = rl.HotLimit = rl.ColdLimit = 10;
    for (const DropResult& result :
         {ComputeDrops(hp, UnitSystem::Metric), ComputeDrops(rl, UnitSystem::Metric)}) {
      EXPECT_FALSE(result.Suitable()) << size;
      // This agrees with the nominal flow of 0 that NominalDataTest expects outside the tables:
      // the example's 45 l/min lies above it. The drops stay zero, so they alone would look
      // acceptable.
      EXPECT_TRUE(result.FlowTooHigh) << size;
      EXPECT_EQ(result.Table[OperatingRow][AssemblyColumn], 0) << size;
    }
    EXPECT_EQ(hp.StartUpDrop, 0);
    EXPECT_EQ(rl.OperatingDrop, 0);
  }
}

// One lookup in the coefficient tables. Size, Media and Micron are plain ints so that a case can
// also pass -1.
struct CoefficientCase {
  const char* Name;
  Series Kind;
  int Size;
  int Media;
  int Micron;
  double Value;
};

class CoefficientTest : public testing::TestWithParam<CoefficientCase> {};

TEST_P(CoefficientTest, HoldsTheCatalogueValue) {
  const CoefficientCase& c = GetParam();
  // Compared exactly, since the value is looked up and not computed.
  EXPECT_EQ(ElementCoefficient(c.Kind, c.Size, c.Media, c.Micron), c.Value);
}

constexpr Series HP = Series::HighPressure;
constexpr Series RL = Series::ReturnLine;

// Media codes are counted per series: code 3 is media C on high pressure but D on the return line.
// The micron codes run 3, 5, 10, 20, 25, 40, 60, 100, and the high-pressure tables end at code 7,
// the return line's at 8. Combinations without an entry and indices out of range both give 0.
INSTANTIATE_TEST_SUITE_P(
    PressureDrop, CoefficientTest,
    testing::Values(
        CoefficientCase{"HP014A3", HP, 1, 1, 1, 15.7407}, CoefficientCase{"HP160A20", HP, 6, 1, 4, 0.0714},
        CoefficientCase{"HP045B60", HP, 3, 2, 7, 0.125}, CoefficientCase{"HP090C3", HP, 5, 3, 1, 8.9286},
        CoefficientCase{"HP070D10", HP, 4, 4, 3, 1.8333}, CoefficientCase{"HP045E3", HP, 3, 5, 1, 33.2222},
        CoefficientCase{"HP030F3", HP, 2, 6, 1, 53.75}, CoefficientCase{"HP090G5", HP, 5, 7, 2, 5.5357},
        CoefficientCase{"HP160H20", HP, 6, 8, 4, 0.8571}, CoefficientCase{"HPUnlistedD3", HP, 1, 4, 1, 0},
        CoefficientCase{"HPUnlistedA25", HP, 2, 1, 5, 0}, CoefficientCase{"HPUnlistedE60", HP, 6, 5, 7, 0},
        CoefficientCase{"HPSizeZero", HP, 0, 1, 3, 0}, CoefficientCase{"HPMediaBeyond", HP, 1, 9, 3, 0},
        CoefficientCase{"HPMicronBeyond", HP, 1, 1, 8, 0}, CoefficientCase{"HPNegative", HP, -1, -1, -1, 0},
        CoefficientCase{"RL014A10", RL, 1, 1, 3, 4.5}, CoefficientCase{"RL130A20", RL, 6, 1, 4, 0.28},
        CoefficientCase{"RL030B25", RL, 2, 2, 5, 0.5455}, CoefficientCase{"RL070D20", RL, 4, 3, 4, 0.25},
        CoefficientCase{"RL045E3", RL, 3, 4, 1, 18.3333}, CoefficientCase{"RL070G20", RL, 4, 5, 4, 2.2917},
        CoefficientCase{"RL090G5", RL, 5, 5, 2, 5.303}, CoefficientCase{"RL030N10", RL, 2, 6, 3, 0.8182},
        CoefficientCase{"RL130S100", RL, 6, 7, 8, 0.06}, CoefficientCase{"RL045S40", RL, 3, 7, 6, 0.3125},
        CoefficientCase{"RLUnlistedA3", RL, 1, 1, 1, 0}, CoefficientCase{"RLUnlistedA5", RL, 1, 1, 2, 0},
        CoefficientCase{"RLUnlistedD3", RL, 1, 3, 1, 0}, CoefficientCase{"RLMediaBeyond", RL, 1, 8, 3, 0},
        CoefficientCase{"RLMicronBeyond", RL, 1, 1, 9, 0}),
    [](const testing::TestParamInfo<CoefficientCase>& info) { return std::string(info.param.Name); });

struct NominalCase {
  const char* Name;
  Series Kind;
  int Size;
  // In cubic metres per minute, so 0.06 is the 60 l/min at which NominalFlowTest finds the edge.
  double Flow;
  double HousingDrop;
};

class NominalDataTest : public testing::TestWithParam<NominalCase> {};

TEST_P(NominalDataTest, HoldsTheCatalogueValue) {
  const NominalCase& c = GetParam();
  // Sizes outside 1 to 6 give 0 for both values instead of reading past the table.
  EXPECT_EQ(NominalFlow(c.Kind, c.Size), c.Flow);
  EXPECT_EQ(NominalHousingDrop(c.Kind, c.Size), c.HousingDrop);
}

// The size 3 drop is the stored decimal 0.266666667. The comparison is exact, so replacing it by a
// computed 4.0 / 15 would fail.
INSTANTIATE_TEST_SUITE_P(
    PressureDrop, NominalDataTest,
    testing::Values(NominalCase{"HP014", HP, 1, 0.06, 0.275}, NominalCase{"HP030", HP, 2, 0.12, 1.1},
                    NominalCase{"HP045StoredNotTwoThirds", HP, 3, 0.16, 0.266666667},
                    NominalCase{"HP160", HP, 6, 0.66, 2.4}, NominalCase{"RL030", RL, 2, 0.11, 0.3392},
                    NominalCase{"RL045", RL, 3, 0.16, 0.1333}, NominalCase{"RL130", RL, 6, 0.5, 0.1667},
                    NominalCase{"SizeZero", HP, 0, 0, 0}, NominalCase{"SizeBeyond", RL, 7, 0, 0}),
    [](const testing::TestParamInfo<NominalCase>& info) { return std::string(info.param.Name); });

}  // namespace
