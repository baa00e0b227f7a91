/*
 * Checks the pressure-drop calculation and the catalogue data under it. ComputeDrops takes a
 * filled record and a unit system, brings the flow to cubic metres per minute, and builds a table
 * with a base line, an operating and a start-up row; each row adds a housing drop and an element
 * drop scaled by viscosity. It also returns the flow and pressure verdicts and stores the
 * operating and start-up drops in the record. Worked examples and edge cases come first; then the
 * lookups of coefficients, nominal flows and housing drops are compared with the catalogue, where
 * unlisted entries must give 0.
 */
#include "core/engine/pressure_drop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Size 1, media A, 10 micron, 45 l/min, 30 / 300 cSt, limits 1.0 / 4.0 bar.
template <typename Record>
Record WorkedExample() {
  // Both record types name these fields alike, so one template fills either. No argument tells the
  // type, so callers must name it.
  Record record;
  record.TestSize = 1;
  record.MediaCode = 1;
  // An index, not a rating: MicronIndex below gives 3 for 10 micron, as MediaIndex gives 1 for
  // letter A in both series.
  record.MicronCode = 3;
  record.FlowRate = 45;
  record.HotViscosity = 30;
  record.ColdViscosity = 300;
  record.HotLimit = 1.0;
  record.ColdLimit = 4.0;
  return record;
}

TEST(PressureDropTest, HighPressureWorkedExample) {
  auto record = WorkedExample<THPFilter>();
  const DropResult result = ComputeDrops(record, UnitSystem::Metric);
  const DropTable& t = result.Table;

  EXPECT_DOUBLE_EQ(t[BaseLineRow][ViscosityColumn], 30);
  EXPECT_DOUBLE_EQ(t[BaseLineRow][MultiplierColumn], 1);
  // 45 l/min is 0.045 cubic metres per minute, three quarters of size 1's nominal 0.06. The
  // housing drop goes with the square, 0.75 * 0.75 * 0.275 = 0.1546875, and the element drop below
  // is flow times coefficient, 0.045 * 8 = 0.36.
  EXPECT_DOUBLE_EQ(t[BaseLineRow][HousingColumn], 0.1546875);
  EXPECT_DOUBLE_EQ(t[BaseLineRow][ElementColumn], 0.36);
  EXPECT_DOUBLE_EQ(t[BaseLineRow][AssemblyColumn], 0.5146875);

  EXPECT_DOUBLE_EQ(t[OperatingRow][ViscosityColumn], 30);
  EXPECT_DOUBLE_EQ(t[OperatingRow][MultiplierColumn], 1);
  EXPECT_DOUBLE_EQ(t[OperatingRow][ElementColumn], 0.36);
  EXPECT_DOUBLE_EQ(t[OperatingRow][HousingColumn], 0.1546875);
  EXPECT_DOUBLE_EQ(t[OperatingRow][AssemblyColumn], 0.5146875);

  EXPECT_DOUBLE_EQ(t[StartUpRow][ViscosityColumn], 300);
  // 300 cSt against the base line's 30 cSt gives 10. It scales the element drop alone, 0.36 * 10 =
  // 3.6; the housing drop stays as it was, so the sum is 3.7546875, under the limit of 4.0.
  EXPECT_DOUBLE_EQ(t[StartUpRow][MultiplierColumn], 10);
  EXPECT_DOUBLE_EQ(t[StartUpRow][ElementColumn], 3.6);
  EXPECT_DOUBLE_EQ(t[StartUpRow][HousingColumn], 0.1546875);
  EXPECT_DOUBLE_EQ(t[StartUpRow][AssemblyColumn], 3.7546875);

  EXPECT_FALSE(result.FlowTooHigh);
  EXPECT_FALSE(result.OperatingTooHigh);
  EXPECT_FALSE(result.StartUpTooHigh);
  EXPECT_TRUE(result.Suitable());
  // The drops reach the caller twice: in the table and in the record passed in, which ComputeDrops
  // changes.
  EXPECT_DOUBLE_EQ(record.OperatingDrop, 0.5146875);
  EXPECT_DOUBLE_EQ(record.StartUpDrop, 3.7546875);
}

TEST(PressureDropTest, HighPressureFlowAboveNominalIsTooHigh) {
  auto record = WorkedExample<THPFilter>();
  record.FlowRate = 300;
  const DropResult result = ComputeDrops(record, UnitSystem::Metric);
  EXPECT_TRUE(result.FlowTooHigh);
  EXPECT_FALSE(result.Suitable());
}

TEST(PressureDropTest, ReturnLineWorkedExample) {
  auto record = WorkedExample<TRLFilter>();
  const DropResult result = ComputeDrops(record, UnitSystem::Metric);
  const DropTable& t = result.Table;
  // On the return line the housing drop is linear in the flow: 0.75 * 0.185 = 0.13875. The
  // coefficient 4.5 gives 0.045 * 4.5 = 0.2025 for the element.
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

struct FlowCase {
  // Becomes the end of the test's name, so it has to be unique in its suite and hold letters,
  // digits or underscores only.
  const char* Name;
  Series Kind;
  int Size;
  // Litres per minute or US gallons per minute, depending on Units.
  int Flow;
  UnitSystem Units;
  bool TooHigh;
};

class NominalFlowTest : public testing::TestWithParam<FlowCase> {};

TEST_P(NominalFlowTest, FlowAtNominalPassesAndOneMoreFails) {
  const FlowCase& c = GetParam();
  // Takes the record by value and as auto, so one body can change and evaluate a copy of either
  // type.
  auto run = [&](auto record) {
    record.TestSize = static_cast<quint8>(c.Size);
    record.FlowRate = c.Flow;
    return ComputeDrops(record, c.Units).FlowTooHigh;
  };
  const bool tooHigh =
      c.Kind == Series::HighPressure ? run(WorkedExample<THPFilter>()) : run(WorkedExample<TRLFilter>());
  EXPECT_EQ(tooHigh, c.TooHigh);
}

// Each pair has one flow at or just under the nominal value and one just above. Flow equal to the
// nominal value passes, so the check has to be strictly greater, even after the conversion to
// cubic metres.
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
  // 10 US gal/min at 3.7854 litres each is 37.854 l/min, or 0.037854 cubic metres per minute. The
  // expected drops are about 0.3028 for the element and 0.1095 for the housing.
  const double q = 0.037854;
  EXPECT_DOUBLE_EQ(result.Table[BaseLineRow][ElementColumn], q * 8);
  EXPECT_DOUBLE_EQ(result.Table[BaseLineRow][HousingColumn], (q / 0.06) * 0.275 * (q / 0.06));
}

TEST(PressureDropTest, DropEqualToTheLimitPassesAndAboveFails) {
  auto record = WorkedExample<THPFilter>();
  // This first run serves only to get the exact drops from the record. Using them as limits makes
  // equality hold to the last bit, which rounded decimals would not ensure.
  ComputeDrops(record, UnitSystem::Metric);
  const double operating = record.OperatingDrop;
  const double startUp = record.StartUpDrop;

  record.HotLimit = operating;
  record.ColdLimit = startUp;
  DropResult result = ComputeDrops(record, UnitSystem::Metric);
  EXPECT_FALSE(result.OperatingTooHigh);
  EXPECT_FALSE(result.StartUpTooHigh);

  // The next double below the drop is the smallest possible step under it, so a tolerance in the
  // comparison would make this fail.
  record.HotLimit = std::nextafter(operating, 0.0);
  result = ComputeDrops(record, UnitSystem::Metric);
  EXPECT_TRUE(result.OperatingTooHigh);
  EXPECT_FALSE(result.StartUpTooHigh);

  // Put back so that the start-up limit is the only one undercut.
  record.HotLimit = operating;
  record.ColdLimit = std::nextafter(startUp, 0.0);
  result = ComputeDrops(record, UnitSystem::Metric);
  EXPECT_FALSE(result.OperatingTooHigh);
  EXPECT_TRUE(result.StartUpTooHigh);
}

class NoForwardFlowTest : public testing::TestWithParam<qint32> {};

// No flow fails both pressure verdicts. A negative flow (which the flow check refuses, but a record
// can hold) is evaluated as no flow: otherwise the high-pressure housing drop, which grows with the square of
// the flow, turned a reverse flow into a small positive drop and a "suitable" size.
TEST_P(NoForwardFlowTest, FailsBothPressureVerdictsWithAllDropsZero) {
  for (UnitSystem units : {UnitSystem::Metric, UnitSystem::UsCustomary}) {
    auto hp = WorkedExample<THPFilter>();
    auto rl = WorkedExample<TRLFilter>();
    hp.FlowRate = rl.FlowRate = GetParam();
    hp.TestSize = rl.TestSize = 2;
    // Drops of 0 lie well within a limit of 10, so a failed verdict can only come from the missing
    // flow.
    hp.HotLimit = hp.ColdLimit = rl.HotLimit = rl.ColdLimit = 10;
    for (const DropResult& result : {ComputeDrops(hp, units), ComputeDrops(rl, units)}) {
      // Size 2 is rated for 120 l/min on the high-pressure side and 110 on the return line. -600
      // has to pass here too, so the flow must not be compared by its magnitude.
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

INSTANTIATE_TEST_SUITE_P(ZeroAndNegative, NoForwardFlowTest, testing::Values(0, -45, -600),
                         [](const auto& info) {
                           // Test names cannot contain a minus sign: -45 becomes Minus45.
                           return info.param == 0 ? std::string("Zero")
                                                  : "Minus" + std::to_string(-info.param);
                         });

TEST(PressureDropTest, EqualViscositiesGiveThreeEqualRows) {
  auto record = WorkedExample<TRLFilter>();
  // Equal to the hot viscosity and the base line's 30 cSt, so the multiplier is 1 in each row and
  // the rows match in every column, viscosity included.
  record.ColdViscosity = 30;
  const DropTable t = ComputeDrops(record, UnitSystem::Metric).Table;
  EXPECT_EQ(t[OperatingRow], t[BaseLineRow]);
  EXPECT_EQ(t[StartUpRow], t[BaseLineRow]);
}

TEST(PressureDropTest, ColdViscosityBelowBaseLineLowersTheStartUpDrop) {
  auto record = WorkedExample<THPFilter>();
  // 15 / 30 = 0.5: the multiplier may fall below 1 and is not held there. The element part halves
  // from 0.36 to 0.18 and the housing part stays.
  record.ColdViscosity = 15;
  const DropTable t = ComputeDrops(record, UnitSystem::Metric).Table;
  EXPECT_DOUBLE_EQ(t[StartUpRow][MultiplierColumn], 0.5);
  EXPECT_DOUBLE_EQ(t[StartUpRow][AssemblyColumn], 0.1546875 + 0.18);
}

TEST(PressureDropTest, HousingDropGrowsWithSquareOfFlowOnHighPressureAndLinearlyOnReturnLine) {
  auto hp = WorkedExample<THPFilter>();
  auto rl = WorkedExample<TRLFilter>();
  // Size 3 has the nominal flow 0.16 cubic metres per minute in both series, so the same flows
  // serve both, including the nominal 160 l/min further down.
  hp.TestSize = rl.TestSize = 3;
  // The comma operator sets the flow before ComputeDrops reads it, in one initializer; the drop is
  // copied out as a double before the next change.
  const double hp40 =
      (hp.FlowRate = 40, ComputeDrops(hp, UnitSystem::Metric).Table[BaseLineRow][HousingColumn]);
  const double hp80 =
      (hp.FlowRate = 80, ComputeDrops(hp, UnitSystem::Metric).Table[BaseLineRow][HousingColumn]);
  const double rl40 =
      (rl.FlowRate = 40, ComputeDrops(rl, UnitSystem::Metric).Table[BaseLineRow][HousingColumn]);
  const double rl80 =
      (rl.FlowRate = 80, ComputeDrops(rl, UnitSystem::Metric).Table[BaseLineRow][HousingColumn]);
  EXPECT_DOUBLE_EQ(hp80, 4 * hp40);
  EXPECT_DOUBLE_EQ(rl80, 2 * rl40);
  // At nominal flow the housing drop is the catalogue's nominal housing drop.
  hp.FlowRate = 160;
  rl.FlowRate = 160;
  EXPECT_DOUBLE_EQ(ComputeDrops(hp, UnitSystem::Metric).Table[BaseLineRow][HousingColumn], 0.266666667);
  EXPECT_DOUBLE_EQ(ComputeDrops(rl, UnitSystem::Metric).Table[BaseLineRow][HousingColumn], 0.1333);
}

TEST(PressureDropTest, MediaWithoutCoefficientIsJudgedOnTheHousingAlone) {
  auto record = WorkedExample<TRLFilter>();
  record.MicronCode = 1;  // media A with 3 micron: no catalogue entry
  const DropResult result = ComputeDrops(record, UnitSystem::Metric);
  // The lookup gives 0 for an unlisted pair, which takes the element out of the sum: the 0.13875
  // of the housing is all that remains, at start-up too.
  EXPECT_EQ(result.Table[StartUpRow][ElementColumn], 0);
  EXPECT_DOUBLE_EQ(record.StartUpDrop, 0.13875);
  EXPECT_TRUE(result.Suitable());
}

TEST(PressureDropTest, WritesOnlyTheTwoDrops) {
  auto record = WorkedExample<THPFilter>();
  record.TestSize = 2;
  record.ChosenSize = 4;
  record.RecommendedSize = 3;
  // -1 is no drop this record can give, so finding it afterwards would show that a field was not
  // written.
  record.StartUpDrop = -1;
  record.OperatingDrop = -1;
  ComputeDrops(record, UnitSystem::Metric);
  // The three sizes differ so that a mix-up would show; TestSize is the one evaluated.
  EXPECT_EQ(record.TestSize, 2);
  EXPECT_EQ(record.ChosenSize, 4);
  EXPECT_EQ(record.RecommendedSize, 3);
  EXPECT_EQ(record.FlowRate, 45);
  EXPECT_EQ(record.HotLimit, 1.0);
  EXPECT_EQ(record.ColdLimit, 4.0);
  // With size 2 values: 0.375 * 0.375 * 1.1 + 0.1125 = 0.2671875. At start-up the element part
  // alone grows tenfold, to 1.125, for 1.2796875 in all.
  EXPECT_DOUBLE_EQ(record.OperatingDrop, (0.045 / 0.12) * 1.1 * (0.045 / 0.12) + 0.045 * 2.5);
  EXPECT_DOUBLE_EQ(record.StartUpDrop, (0.045 / 0.12) * 1.1 * (0.045 / 0.12) + 10 * 0.045 * 2.5);
}

TEST(PressureDropTest, SizeOutsideTheTablesIsUnsuitable) {
  for (int size : {0, 7, 255}) {
    auto hp = WorkedExample<THPFilter>();
    auto rl = WorkedExample<TRLFilter>();
    hp.TestSize = rl.TestSize = static_cast<quint8>(size);
    hp.HotLimit = hp.ColdLimit = rl.HotLimit = rl.ColdLimit = 10;
    for (const DropResult& result :
         {ComputeDrops(hp, UnitSystem::Metric), ComputeDrops(rl, UnitSystem::Metric)}) {
      EXPECT_FALSE(result.Suitable()) << size;
      // The lookup gives such sizes a nominal flow of 0, which the example's 45 l/min exceeds.
      EXPECT_TRUE(result.FlowTooHigh) << size;
      EXPECT_EQ(result.Table[OperatingRow][AssemblyColumn], 0) << size;
    }
    EXPECT_EQ(hp.StartUpDrop, 0);
    EXPECT_EQ(rl.OperatingDrop, 0);
  }
}

struct CoefficientCase {
  const char* Name;
  Series Kind;
  int Size;
  // Media and Micron are indices counted per series: letter D is 4 on the high-pressure side but 3
  // on the return line, which has no C.
  int Media;
  int Micron;
  double Value;
};

class CoefficientTest : public testing::TestWithParam<CoefficientCase> {};

TEST_P(CoefficientTest, HoldsTheCatalogueValue) {
  const CoefficientCase& c = GetParam();
  EXPECT_EQ(ElementCoefficient(c.Kind, c.Size, c.Media, c.Micron), c.Value);
}

constexpr Series HP = Series::HighPressure;
constexpr Series RL = Series::ReturnLine;

// Listed names read as series, size, media letter and micron rating. Micron index 8 is past the
// end for high pressure but means 100 micron on the return line, where 9 is the first one beyond.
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
  // In cubic metres per minute: 0.06 is the 60 l/min of the flow cases above. HousingDrop is the
  // drop at that flow.
  double Flow;
  double HousingDrop;
};

class NominalDataTest : public testing::TestWithParam<NominalCase> {};

TEST_P(NominalDataTest, HoldsTheCatalogueValue) {
  const NominalCase& c = GetParam();
  EXPECT_EQ(NominalFlow(c.Kind, c.Size), c.Flow);
  EXPECT_EQ(NominalHousingDrop(c.Kind, c.Size), c.HousingDrop);
}

INSTANTIATE_TEST_SUITE_P(
    PressureDrop, NominalDataTest,
    testing::Values(NominalCase{"HP014", HP, 1, 0.06, 0.275}, NominalCase{"HP030", HP, 2, 0.12, 1.1},
                    NominalCase{"HP045StoredNotTwoThirds", HP, 3, 0.16, 0.266666667},
                    NominalCase{"HP070", HP, 4, 0.24, 0.6}, NominalCase{"HP090", HP, 5, 0.33, 0.6},
                    NominalCase{"HP160", HP, 6, 0.66, 2.4}, NominalCase{"RL014", RL, 1, 0.06, 0.185},
                    NominalCase{"RL030", RL, 2, 0.11, 0.3392}, NominalCase{"RL045", RL, 3, 0.16, 0.1333},
                    NominalCase{"RL070", RL, 4, 0.24, 0.2}, NominalCase{"RL090", RL, 5, 0.33, 0.11},
                    NominalCase{"RL130", RL, 6, 0.5, 0.1667}, NominalCase{"SizeZero", HP, 0, 0, 0},
                    NominalCase{"SizeBeyond", RL, 7, 0, 0}),
    [](const testing::TestParamInfo<NominalCase>& info) { return std::string(info.param.Name); });

// The catalogue as it is printed: one row of six sizes per media letter and micron rating. The
// media and micron indices are the positions in the series' letter and micron tables.
struct CatalogueRowCase {
  Series Kind;
  char Media;
  int Micron;
  // Element 0 belongs to size 1, so the row test looks up size - 1.
  std::array<double, 6> BySize;
};

int MediaIndex(Series kind, char letter) {
  // The blank in front takes index 0, which makes A 1. The letter must come from the series' own
  // string: for one that is not in it, find returns npos, which is no usable index.
  const std::string letters = kind == Series::HighPressure ? " ABCDEFGH" : " ABDEGNS";
  return static_cast<int>(letters.find(letter));
}

int MicronIndex(int rating) {
  // Shared by both series, with 0 at index 0 for no rating; 25 gives 5. An unknown rating gives 9,
  // one past the last index, instead of an error.
  constexpr std::array<int, 9> ratings{0, 3, 5, 10, 20, 25, 40, 60, 100};
  return static_cast<int>(std::find(ratings.begin(), ratings.end(), rating) - ratings.begin());
}

// Serves twice: as the parameters of the row test and as the list of combinations that the last
// test leaves out, so a new row moves from one check to the other by itself. Each series, letter
// and rating may occur once, since RowName makes the test name from them. On the return line G
// repeats E, N repeats D and S repeats B.
const CatalogueRowCase CatalogueRows[] = {
    {HP, 'A', 3, {15.7407, 6.6667, 4.0313, 3.125, 2.1429, 1.0714}},
    {HP, 'A', 5, {12.1667, 5.5, 3.1667, 2.5833, 1.9643, 0.8929}},
    {HP, 'A', 10, {8, 2.5, 1.3889, 1.25, 1.0714, 0.3571}},
    {HP, 'A', 20, {3.8333, 0.8333, 0.5556, 0.4167, 0.3571, 0.0714}},
    {HP, 'B', 25, {1.3333, 0.7273, 0.5, 0.3333, 0.2424, 0.1212}},
    {HP, 'B', 40, {0.8333, 0.4545, 0.3125, 0.2083, 0.1515, 0.0758}},
    {HP, 'B', 60, {0.3333, 0.1818, 0.125, 0.0833, 0.0606, 0.0303}},
    {HP, 'C', 3, {57.8333, 21.6667, 15.5, 8.375, 8.9286, 3.9286}},
    {HP, 'C', 5, {41.6667, 18.4167, 13.3333, 6.6667, 6.0714, 2.8571}},
    {HP, 'C', 10, {23.3333, 11.3333, 5.5556, 3.75, 3.9286, 2.4286}},
    {HP, 'C', 20, {16.65, 4.5833, 2.1667, 2.5417, 1.8929, 0.7143}},
    {HP, 'D', 10, {7.3333, 4, 2.75, 1.8333, 1.3333, 0.6667}},
    {HP, 'D', 20, {1.6667, 0.9091, 0.625, 0.4167, 0.303, 0.1515}},
    {HP, 'E', 3, {61.6667, 28.75, 33.2222, 13.9583, 16.6786, 4.9643}},
    {HP, 'E', 5, {53.3333, 23.5, 15.7222, 11.9167, 9.2857, 3.2143}},
    {HP, 'E', 10, {23.3333, 11.3333, 9.5556, 5.4167, 5.8571, 1.6429}},
    {HP, 'E', 20, {13.3333, 6.0833, 3.7222, 3.3333, 2.2143, 0.8929}},
    {HP, 'F', 3, {65, 53.75, 36.6667, 18.75, 16.3214, 7.5714}},
    {HP, 'F', 5, {58.3333, 25.6667, 22.2222, 14.4583, 9.6429, 3.3929}},
    {HP, 'F', 10, {28.3333, 16.3333, 10.5556, 5.2083, 6.1786, 2.6429}},
    {HP, 'F', 20, {15, 6.9167, 8.8333, 3.125, 2.7857, 1.3929}},
    {HP, 'G', 3, {61, 29.0833, 20.1111, 12.4583, 8.0357, 3.2143}},
    {HP, 'G', 5, {46, 23.5833, 11.2778, 8.125, 5.5357, 2.3929}},
    {HP, 'G', 10, {28.1667, 11.75, 6.4444, 4.9583, 3.3929, 1.0714}},
    {HP, 'G', 20, {16.6667, 4.9167, 3.5, 2.125, 1.6071, 0.5}},
    {HP, 'H', 3, {80, 41.0833, 22.9444, 16.0833, 9.1071, 3.75}},
    {HP, 'H', 5, {52.3333, 24.0833, 14.6667, 9.75, 6.8929, 2.6786}},
    {HP, 'H', 10, {29.8333, 12.5833, 7.6111, 5.375, 3.4286, 1.5357}},
    {HP, 'H', 20, {17.3333, 7.0833, 4.7778, 3, 1.8214, 0.8571}},
    {RL, 'A', 10, {4.5, 2.3636, 1.5, 1.0833, 0.6364, 0.48}},
    {RL, 'A', 20, {3, 1.4545, 1, 0.6667, 0.3636, 0.28}},
    {RL, 'B', 25, {1, 0.5455, 0.375, 0.25, 0.1818, 0.12}},
    {RL, 'B', 40, {0.8333, 0.4545, 0.3125, 0.2083, 0.1515, 0.1}},
    {RL, 'B', 60, {0.6667, 0.3636, 0.25, 0.1667, 0.1212, 0.08}},
    {RL, 'B', 100, {0.5, 0.25, 0.1875, 0.125, 0.0909, 0.06}},
    {RL, 'D', 10, {1.5, 0.8182, 0.5625, 0.375, 0.2727, 0.18}},
    {RL, 'D', 20, {0.8333, 0.5455, 0.375, 0.25, 0.1818, 0.12}},
    {RL, 'E', 3, {47.8333, 19.1667, 18.3333, 12.2083, 7.3636, 5.38}},
    {RL, 'E', 5, {34.1667, 15.8333, 11.8889, 10.4583, 5.303, 2.9}},
    {RL, 'E', 10, {17.5, 9.0833, 5.4444, 3.8333, 2.7879, 1.66}},
    {RL, 'E', 20, {9.65, 4.4167, 2.2222, 2.2917, 1.3333, 0.88}},
    {RL, 'G', 3, {47.8333, 19.1667, 18.3333, 12.2083, 7.3636, 5.38}},
    {RL, 'G', 5, {34.1667, 15.8333, 11.8889, 10.4583, 5.303, 2.9}},
    {RL, 'G', 10, {17.5, 9.0833, 5.4444, 3.8333, 2.7879, 1.66}},
    {RL, 'G', 20, {9.65, 4.4167, 2.2222, 2.2917, 1.3333, 0.88}},
    {RL, 'N', 10, {1.5, 0.8182, 0.5625, 0.375, 0.2727, 0.18}},
    {RL, 'N', 20, {0.8333, 0.5455, 0.375, 0.25, 0.1818, 0.12}},
    {RL, 'S', 25, {1, 0.5455, 0.375, 0.25, 0.1818, 0.12}},
    {RL, 'S', 40, {0.8333, 0.4545, 0.3125, 0.2083, 0.1515, 0.1}},
    {RL, 'S', 60, {0.6667, 0.3636, 0.25, 0.1667, 0.1212, 0.08}},
    {RL, 'S', 100, {0.5, 0.25, 0.1875, 0.125, 0.0909, 0.06}},
};

std::string RowName(const CatalogueRowCase& c) {
  // Starting from a std::string makes the + append the letter; on a bare literal, adding a char
  // would move the pointer. High pressure, A and 10 give HPA10.
  return std::string(c.Kind == Series::HighPressure ? "HP" : "RL") + c.Media + std::to_string(c.Micron);
}

class CatalogueRowTest : public testing::TestWithParam<CatalogueRowCase> {};

TEST_P(CatalogueRowTest, HoldsTheCatalogueRowForEverySize) {
  const CatalogueRowCase& c = GetParam();
  const int media = MediaIndex(c.Kind, c.Media);
  const int micron = MicronIndex(c.Micron);
  for (int size = 1; size <= 6; ++size)
    EXPECT_EQ(ElementCoefficient(c.Kind, size, media, micron), c.BySize[size - 1]) << "size " << size;
  // Size 0 stands outside the row and must give 0 although media and micron are valid.
  EXPECT_EQ(ElementCoefficient(c.Kind, 0, media, micron), 0);
}

INSTANTIATE_TEST_SUITE_P(PressureDrop, CatalogueRowTest, testing::ValuesIn(CatalogueRows),
                         [](const testing::TestParamInfo<CatalogueRowCase>& info) {
                           return RowName(info.param);
                         });

// Combinations the catalogue does not list hold 0 for every size; among them the return line's
// A 3 and A 5 micron, which its media dialog offers.
INSTANTIATE_TEST_SUITE_P(Unlisted, CatalogueRowTest,
                         testing::Values(CatalogueRowCase{HP, 'B', 3, {}}, CatalogueRowCase{HP, 'D', 5, {}},
                                         CatalogueRowCase{HP, 'A', 25, {}}, CatalogueRowCase{RL, 'A', 3, {}},
                                         CatalogueRowCase{RL, 'A', 5, {}}, CatalogueRowCase{RL, 'D', 25, {}},
                                         CatalogueRowCase{RL, 'E', 100, {}}),
                         [](const testing::TestParamInfo<CatalogueRowCase>& info) {
                           // Empty braces fill BySize with six zeros, so the same test body
                           // expects 0 for each size. The Unlisted prefix keeps these names apart
                           // from the suite above.
                           return RowName(info.param);
                         });

TEST(CatalogueTest, EveryCombinationOutsideTheCatalogueRowsIsZero) {
  for (Series kind : {HP, RL}) {
    const std::string letters = kind == HP ? " ABCDEFGH" : " ABDEGNS";
    // Ratings stop at 60 for high pressure, as 100 occurs on the return line alone. With the
    // letters, whose leading blank is walked too, that makes 72 combinations per series; 29 are
    // listed for high pressure and 22 for the return line.
    const std::vector<int> ratings = kind == HP ? std::vector<int>{0, 3, 5, 10, 20, 25, 40, 60}
                                                : std::vector<int>{0, 3, 5, 10, 20, 25, 40, 60, 100};
    for (char letter : letters)
      for (int rating : ratings) {
        const bool listed = std::any_of(
            std::begin(CatalogueRows), std::end(CatalogueRows),
            [&](const auto& row) { return row.Kind == kind && row.Media == letter && row.Micron == rating; });
        if (listed) continue;
        for (int size = 0; size <= 6; ++size)
          EXPECT_EQ(ElementCoefficient(kind, size, MediaIndex(kind, letter), MicronIndex(rating)), 0)
              << (kind == HP ? "HP " : "RL ") << "'" << letter << "' " << rating << " size " << size;
      }
  }
}

}  // namespace
