/*
 * Builds a reproducible CSV of filter applications for the benchmarks. One generator with a fixed
 * seed drives the rows, so adding, removing or reordering a draw changes the values drawn after
 * it. Each row picks its series first, and that choice sets the ranges, tables and options for
 * most of the later cells. The 22 cells are then joined by commas; none of the texts used holds a
 * comma or a quote, so nothing is escaped.
 */
#include "bench/batch_csv.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// A fixed linear congruential generator, so that the input is the same everywhere.
class Draw {
 public:
  // Yields 0 to n - 1; n must not be zero, as it is the divisor.
  unsigned Below(unsigned n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The low bits of a generator modulo 2^64 repeat quickly, so the low 33 are dropped; the 31
    // left fit an unsigned.
    return static_cast<unsigned>(state_ >> 33) % n;
  }
  bool Chance(unsigned percent) { return Below(100) < percent; }
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    // The reference points into `items`: with a temporary array it lasts only to the end of the
    // caller's statement, so the text must be copied into a cell there.
    return items[Below(N)];
  }

 private:
  std::uint64_t state_ = 20240917;
};

// Media and micron are drawn as a pair, so a row gets only combinations listed for its series.
struct MediaChoice {
  const char* Media;
  const char* Micron;
};

constexpr std::array<MediaChoice, 10> HPMedia{{{"A", "10"},
                                               {"A", "3"},
                                               {"B", "25"},
                                               {"C", "5"},
                                               {"D", "10"},
                                               {"D", "20"},
                                               {"E", "10"},
                                               {"F", "20"},
                                               {"G", "5"},
                                               {"H", "3"}}};
constexpr std::array<MediaChoice, 10> RLMedia{{{"A", "10"},
                                               {"A", "20"},
                                               {"B", "40"},
                                               {"B", "100"},
                                               {"D", "10"},
                                               {"E", "5"},
                                               {"G", "20"},
                                               {"N", "10"},
                                               {"S", "60"},
                                               {"D", "20"}}};
constexpr std::array<std::string_view, 8> Oils{
    "Shell Tellus T 46",     "ISO 46", "Mobil DTE 25",     "BP Bartran 68",
    "Castrol Hyspin AWH 32", "ISO 68", "Shell Tellus 100", "Ampol Tecomma 32"};
constexpr std::array<std::string_view, 5> Grades{"22", "32", "46", "68", "100"};

void Number(std::string& out, unsigned value) {
  out += std::to_string(value);
}

}  // namespace

std::string BatchCsv(int rows) {
  std::string csv =
      "series,units,oil,grade,hot-temp,cold-temp,hot-viscosity,cold-viscosity,flow,media,micron,seal,"
      "connection,valve,indicator,voltage,indicator-pos,leakage,threaded-outlet,connection-size,hot-limit,"
      "cold-limit\n";
  // Each call starts from the same seed, so a smaller batch is the beginning of a larger one.
  Draw draw;
  std::vector<std::string> cells(22);
  for (int row = 0; row < rows; ++row) {
    // Many cells are filled only by chance; without this they would keep the previous row's text.
    for (std::string& cell : cells) cell.clear();
    const bool hk = draw.Chance(50);
    cells[0] = hk ? "HK" : "LK";
    if (draw.Chance(10)) cells[1] = "metric";
    // Of the 20 values, 0 to 6 give viscosities, 7 to 13 an oil and 14 to 19 a grade: 35, 35 and
    // 30 percent.
    const unsigned mode = draw.Below(20);
    if (mode < 7) {  // viscosities
      const unsigned hot = (hk ? 15 : 30) + draw.Below(90);
      Number(cells[6], hot);
      Number(cells[7], hot + draw.Below(600));
    } else {  // an oil or a grade, with its temperatures
      if (mode < 14)
        cells[2] = draw.Pick(Oils);
      else
        cells[3] = draw.Pick(Grades);
      const unsigned hot = 30 + draw.Below(50);
      Number(cells[4], hot);
      // Cold stays below hot, and since hot is at least 30 the bound is never zero.
      Number(cells[5], draw.Below(hot));
    }
    Number(cells[8], 5 + draw.Below(hk ? 250 : 400));
    const MediaChoice& media = hk ? draw.Pick(HPMedia) : draw.Pick(RLMedia);
    cells[9] = media.Media;
    cells[10] = media.Micron;
    if (draw.Chance(25)) cells[11] = draw.Pick(std::array<const char*, 3>{"B", "E", "V"});
    if (hk) {
      if (draw.Chance(20)) cells[12] = draw.Pick(std::array<const char*, 5>{"B", "N", "U", "F", "G"});
      if (draw.Chance(15)) cells[13] = draw.Pick(std::array<const char*, 4>{"B", "R", "N", "M"});
      if (draw.Chance(20)) {
        cells[14] = draw.Pick(std::array<const char*, 4>{"V", "A", "E", "P"});
        if (cells[14] == "P") cells[15] = draw.Pick(std::array<const char*, 3>{"024", "110", "220"});
      }
    } else {
      if (draw.Chance(20)) cells[12] = draw.Pick(std::array<const char*, 4>{"B", "N", "U", "F"});
      if (draw.Chance(20)) {
        cells[14] = draw.Pick(std::array<const char*, 4>{"M", "G 42", "G 110", "G 220"});
        cells[16] = draw.Pick(std::array<const char*, 3>{"1", "cover", "2"});
      }
      if (draw.Chance(10)) cells[17] = draw.Pick(std::array<const char*, 3>{"1", "cover", "2"});
      if (draw.Chance(10)) cells[18] = "1";
      // For connection F the test stops early and takes no draw, which also shifts the draws that
      // follow.
      if (cells[12] != "F" && draw.Chance(15)) cells[19] = draw.Pick(std::array<const char*, 2>{"0", "1"});
    }
    if (draw.Chance(10)) {
      char limit[16];
      // Gives 0.5 to 1.4 for HK and 0.3 to 1.2 for LK; the cold limit below starts at 2.0 or 1.3,
      // so it is above the hot one.
      std::snprintf(limit, sizeof limit, "%.1f", (hk ? 0.5 : 0.3) + draw.Below(10) / 10.0);
      cells[20] = limit;
      std::snprintf(limit, sizeof limit, "%.1f", (hk ? 2.0 : 1.3) + draw.Below(40) / 10.0);
      cells[21] = limit;
    }
    // Comes last so that it overwrites a valid flow or media. The right side of an assignment is
    // evaluated first, so the text is drawn before the column.
    if (draw.Chance(2)) cells[draw.Chance(50) ? 8 : 9] = draw.Chance(50) ? "4O" : "Z";  // mistyped
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) csv += ',';
      csv += cells[i];
    }
    csv += '\n';
  }
  return csv;
}
