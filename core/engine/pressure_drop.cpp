// Both series' pressure-drop models. The catalogue tables are written as the catalogue lists them
// (one row of six sizes per media and micron rating) and turned into the size x media x micron
// arrays the model indexes at compile time; every combination not listed stays 0.

#include "core/engine/pressure_drop.h"

#include <algorithm>
#include <array>

namespace {

struct NominalData {
  double Flow;         // m3/min
  double HousingDrop;  // bar at nominal flow
};

// Index 0 holds zeros: a size outside 1..6 has neither nominal flow nor housing drop.
constexpr std::array<NominalData, SizeCount + 1> HPNominal{{
    {0, 0},
    {0.06, 0.275},
    {0.12, 1.1},
    {0.16, 0.266666667},
    {0.24, 0.6},
    {0.33, 0.6},
    {0.66, 2.4},
}};

constexpr std::array<NominalData, SizeCount + 1> RLNominal{{
    {0, 0},
    {0.06, 0.185},
    {0.11, 0.3392},
    {0.16, 0.1333},
    {0.24, 0.2},
    {0.33, 0.11},
    {0.5, 0.1667},
}};

struct CatalogueRow {
  int Media;   // index into the series' media letter table
  int Micron;  // index into the series' micron table
  std::array<double, SizeCount> BySize;
};

// High pressure: media 1 A .. 8 H; micron 1 (3) .. 7 (60).
enum HPMedia { HP_A = 1, HP_B, HP_C, HP_D, HP_E, HP_F, HP_G, HP_H };
enum HPMicron { HP_3 = 1, HP_5, HP_10, HP_20, HP_25, HP_40, HP_60 };

constexpr CatalogueRow HPCatalogue[] = {
    {HP_A, HP_3, {15.7407, 6.6667, 4.0313, 3.125, 2.1429, 1.0714}},
    {HP_A, HP_5, {12.1667, 5.5, 3.1667, 2.5833, 1.9643, 0.8929}},
    {HP_A, HP_10, {8, 2.5, 1.3889, 1.25, 1.0714, 0.3571}},
    {HP_A, HP_20, {3.8333, 0.8333, 0.5556, 0.4167, 0.3571, 0.0714}},
    {HP_B, HP_25, {1.3333, 0.7273, 0.5, 0.3333, 0.2424, 0.1212}},
    {HP_B, HP_40, {0.8333, 0.4545, 0.3125, 0.2083, 0.1515, 0.0758}},
    {HP_B, HP_60, {0.3333, 0.1818, 0.125, 0.0833, 0.0606, 0.0303}},
    {HP_C, HP_3, {57.8333, 21.6667, 15.5, 8.375, 8.9286, 3.9286}},
    {HP_C, HP_5, {41.6667, 18.4167, 13.3333, 6.6667, 6.0714, 2.8571}},
    {HP_C, HP_10, {23.3333, 11.3333, 5.5556, 3.75, 3.9286, 2.4286}},
    {HP_C, HP_20, {16.65, 4.5833, 2.1667, 2.5417, 1.8929, 0.7143}},
    {HP_D, HP_10, {7.3333, 4, 2.75, 1.8333, 1.3333, 0.6667}},
    {HP_D, HP_20, {1.6667, 0.9091, 0.625, 0.4167, 0.303, 0.1515}},
    {HP_E, HP_3, {61.6667, 28.75, 33.2222, 13.9583, 16.6786, 4.9643}},
    {HP_E, HP_5, {53.3333, 23.5, 15.7222, 11.9167, 9.2857, 3.2143}},
    {HP_E, HP_10, {23.3333, 11.3333, 9.5556, 5.4167, 5.8571, 1.6429}},
    {HP_E, HP_20, {13.3333, 6.0833, 3.7222, 3.3333, 2.2143, 0.8929}},
    {HP_F, HP_3, {65, 53.75, 36.6667, 18.75, 16.3214, 7.5714}},
    {HP_F, HP_5, {58.3333, 25.6667, 22.2222, 14.4583, 9.6429, 3.3929}},
    {HP_F, HP_10, {28.3333, 16.3333, 10.5556, 5.2083, 6.1786, 2.6429}},
    {HP_F, HP_20, {15, 6.9167, 8.8333, 3.125, 2.7857, 1.3929}},
    {HP_G, HP_3, {61, 29.0833, 20.1111, 12.4583, 8.0357, 3.2143}},
    {HP_G, HP_5, {46, 23.5833, 11.2778, 8.125, 5.5357, 2.3929}},
    {HP_G, HP_10, {28.1667, 11.75, 6.4444, 4.9583, 3.3929, 1.0714}},
    {HP_G, HP_20, {16.6667, 4.9167, 3.5, 2.125, 1.6071, 0.5}},
    {HP_H, HP_3, {80, 41.0833, 22.9444, 16.0833, 9.1071, 3.75}},
    {HP_H, HP_5, {52.3333, 24.0833, 14.6667, 9.75, 6.8929, 2.6786}},
    {HP_H, HP_10, {29.8333, 12.5833, 7.6111, 5.375, 3.4286, 1.5357}},
    {HP_H, HP_20, {17.3333, 7.0833, 4.7778, 3, 1.8214, 0.8571}},
};

// Return line: media 1 A, 2 B, 3 D, 4 E, 5 G, 6 N, 7 S; micron 1 (3) .. 8 (100).
// E and G, D and N, B and S are the same media under two letters and share their rows.
enum RLMedia { RL_A = 1, RL_B, RL_D, RL_E, RL_G, RL_N, RL_S };
enum RLMicron { RL_3 = 1, RL_5, RL_10, RL_20, RL_25, RL_40, RL_60, RL_100 };

constexpr std::array<double, SizeCount> RLMesh25{1, 0.5455, 0.375, 0.25, 0.1818, 0.12};
constexpr std::array<double, SizeCount> RLMesh40{0.8333, 0.4545, 0.3125, 0.2083, 0.1515, 0.1};
constexpr std::array<double, SizeCount> RLMesh60{0.6667, 0.3636, 0.25, 0.1667, 0.1212, 0.08};
constexpr std::array<double, SizeCount> RLMesh100{0.5, 0.25, 0.1875, 0.125, 0.0909, 0.06};
constexpr std::array<double, SizeCount> RLPaper10{1.5, 0.8182, 0.5625, 0.375, 0.2727, 0.18};
constexpr std::array<double, SizeCount> RLPaper20{0.8333, 0.5455, 0.375, 0.25, 0.1818, 0.12};
constexpr std::array<double, SizeCount> RLGlass3{47.8333, 19.1667, 18.3333, 12.2083, 7.3636, 5.38};
constexpr std::array<double, SizeCount> RLGlass5{34.1667, 15.8333, 11.8889, 10.4583, 5.303, 2.9};
constexpr std::array<double, SizeCount> RLGlass10{17.5, 9.0833, 5.4444, 3.8333, 2.7879, 1.66};
constexpr std::array<double, SizeCount> RLGlass20{9.65, 4.4167, 2.2222, 2.2917, 1.3333, 0.88};

constexpr CatalogueRow RLCatalogue[] = {
    {RL_A, RL_10, {4.5, 2.3636, 1.5, 1.0833, 0.6364, 0.48}},
    {RL_A, RL_20, {3, 1.4545, 1, 0.6667, 0.3636, 0.28}},
    {RL_B, RL_25, RLMesh25},
    {RL_B, RL_40, RLMesh40},
    {RL_B, RL_60, RLMesh60},
    {RL_B, RL_100, RLMesh100},
    {RL_D, RL_10, RLPaper10},
    {RL_D, RL_20, RLPaper20},
    {RL_E, RL_3, RLGlass3},
    {RL_E, RL_5, RLGlass5},
    {RL_E, RL_10, RLGlass10},
    {RL_E, RL_20, RLGlass20},
    {RL_G, RL_3, RLGlass3},
    {RL_G, RL_5, RLGlass5},
    {RL_G, RL_10, RLGlass10},
    {RL_G, RL_20, RLGlass20},
    {RL_N, RL_10, RLPaper10},
    {RL_N, RL_20, RLPaper20},
    {RL_S, RL_25, RLMesh25},
    {RL_S, RL_40, RLMesh40},
    {RL_S, RL_60, RLMesh60},
    {RL_S, RL_100, RLMesh100},
};

template <int Medias, int Microns>
using CoefficientTable = std::array<std::array<std::array<double, Microns>, Medias>, SizeCount + 1>;

template <int Medias, int Microns, std::size_t Rows>
constexpr CoefficientTable<Medias, Microns> BuildTable(const CatalogueRow (&rows)[Rows]) {
  CoefficientTable<Medias, Microns> table{};
  for (const CatalogueRow& row : rows)
    for (int size = 1; size <= SizeCount; ++size) table[size][row.Media][row.Micron] = row.BySize[size - 1];
  return table;
}

constexpr auto HPCoefficients = BuildTable<9, 8>(HPCatalogue);
constexpr auto RLCoefficients = BuildTable<8, 9>(RLCatalogue);

bool ValidSize(int size) {
  return size >= 1 && size <= SizeCount;
}

const NominalData& Nominal(Series series, int size) {
  const auto& table = series == Series::HighPressure ? HPNominal : RLNominal;
  return table[ValidSize(size) ? size : 0];
}

template <typename Table>
double Lookup(const Table& table, int size, int media, int micron) {
  if (!ValidSize(size) || media < 0 || media >= static_cast<int>(table[0].size()) || micron < 0 ||
      micron >= static_cast<int>(table[0][0].size()))
    return 0;
  return table[size][media][micron];
}

// Housing drop at flow q (m3/min). A size without nominal data has no housing to speak of: 0, so
// that the assembly drop stays a number and the size fails on its verdicts.
double HousingDrop(Series series, int size, double q) {
  if (!ValidSize(size)) return 0;
  const NominalData& nominal = Nominal(series, size);
  if (series == Series::HighPressure) return (q / nominal.Flow) * nominal.HousingDrop * (q / nominal.Flow);
  return nominal.HousingDrop * q / nominal.Flow;
}

template <typename Record>
DropResult Compute(Record& record, Series series, UnitSystem units) {
  const int size = record.TestSize;
  // The flow check refuses a negative flow; a record that holds one anyway is evaluated as no
  // flow, which no size suits.
  const double q = std::max(0.0, ToMetricFlow(record.FlowRate / 1000.0, units));

  DropResult result;
  result.FlowTooHigh = q > NominalFlow(series, size);

  const double h = HousingDrop(series, size, q);
  const double e0 = q * ElementCoefficient(series, size, record.MediaCode, record.MicronCode);

  auto& table = result.Table;
  table[BaseLineRow] = {30.0, 1.0, e0, h, h + e0};
  const auto fillRow = [&](DropRow row, qint32 viscosity) {
    const double multiplier = static_cast<double>(viscosity) / 30.0;
    const double element = multiplier * e0;
    table[row] = {static_cast<double>(viscosity), multiplier, element, h, h + element};
  };
  fillRow(OperatingRow, record.HotViscosity);
  fillRow(StartUpRow, record.ColdViscosity);

  record.OperatingDrop = table[OperatingRow][AssemblyColumn];
  record.StartUpDrop = table[StartUpRow][AssemblyColumn];

  result.OperatingTooHigh = !(record.OperatingDrop > 0) || record.OperatingDrop > record.HotLimit;
  result.StartUpTooHigh = !(record.StartUpDrop > 0) || record.StartUpDrop > record.ColdLimit;
  return result;
}

}  // namespace

DropResult ComputeDrops(THPFilter& record, UnitSystem units) {
  return Compute(record, Series::HighPressure, units);
}

DropResult ComputeDrops(TRLFilter& record, UnitSystem units) {
  return Compute(record, Series::ReturnLine, units);
}

double NominalFlow(Series series, int size) {
  return Nominal(series, size).Flow;
}

double NominalHousingDrop(Series series, int size) {
  return Nominal(series, size).HousingDrop;
}

double ElementCoefficient(Series series, int size, int mediaCode, int micronCode) {
  return series == Series::HighPressure ? Lookup(HPCoefficients, size, mediaCode, micronCode)
                                        : Lookup(RLCoefficients, size, mediaCode, micronCode);
}
