/*
 * Checks three things: the viscosity of an oil grade at a temperature, the reading of a grade out
 * of an oil's name, and the lists of names with their lookup. Viscosities are compared first with
 * fixed readings and then with a second calculation of the chart kept in this file, which is
 * itself checked against those readings. The lists feed the other two parts: their entries are
 * parsed into grades, and these grades are looked up at the coldest temperatures. Results outside
 * the 32-bit range are expected to stop at its top, and negative ones at zero.
 */
#include "core/conditions/oil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <string>

namespace {

// Serves both as the highest possible input and as the answer expected when a viscosity does not
// fit.
constexpr qint32 Largest = std::numeric_limits<qint32>::max();

struct ViscosityCase {
  const char* name;
  qint32 grade;
  qint32 temperature;
  UnitSystem units;
  qint32 expected;
};

class ViscosityTable : public ::testing::TestWithParam<ViscosityCase> {};

// The temperature is in the unit of the case's unit system, Celsius or Fahrenheit, while the
// expected viscosity is on the same scale for both: 104 F is 40 C, and grade 46 gives 45 either
// way.
TEST_P(ViscosityTable, GivesChartValue) {
  const ViscosityCase& c = GetParam();
  EXPECT_EQ(Viscosity(c.grade, c.temperature, c.units), c.expected);
}

// Besides plain readings these cover the edges. A grade between two rows moves up, so 48 reads the
// row of 68, and a grade below the table, such as 5, reads the row of 7. Great heat brings the
// formula towards 2 * 1 - 2.5 = -0.5, which has to come out as 0. The chart's square root has no
// real value below about -103.3 C, so -104 and the lowest integer must read the coldest point
// instead.
INSTANTIATE_TEST_SUITE_P(
    Chart, ViscosityTable,
    ::testing::Values(ViscosityCase{"Grade46At40C", 46, 40, UnitSystem::Metric, 45},
                      ViscosityCase{"Grade46At100C", 46, 100, UnitSystem::Metric, 7},
                      ViscosityCase{"Grade32At40C", 32, 40, UnitSystem::Metric, 32},
                      ViscosityCase{"Grade68At40C", 68, 40, UnitSystem::Metric, 68},
                      ViscosityCase{"Grade320At0C", 320, 0, UnitSystem::Metric, 9493},
                      ViscosityCase{"Grade46At104F", 46, 104, UnitSystem::UsCustomary, 45},
                      ViscosityCase{"GradeBelowTableUsesFirstRow", 5, 40, UnitSystem::Metric, 7},
                      ViscosityCase{"Grade48UsesRowOf68", 48, 40, UnitSystem::Metric, 68},
                      ViscosityCase{"VeryHotOilIsNotNegative", 7, 400, UnitSystem::Metric, 0},
                      ViscosityCase{"HottestIntegerIsZero", 7, Largest, UnitSystem::Metric, 0},
                      ViscosityCase{"HottestIntegerFahrenheitIsZero", 1500, Largest, UnitSystem::UsCustomary,
                                    0},
                      ViscosityCase{"Grade320AtMinus55CExceedsRange", 320, -55, UnitSystem::Metric, Largest},
                      ViscosityCase{"Grade220AtMinus56CExceedsRange", 220, -56, UnitSystem::Metric, Largest},
                      ViscosityCase{"BelowChartReadsLowestPoint", 7, -104, UnitSystem::Metric, Largest},
                      ViscosityCase{"ColdestIntegerReadsLowestPoint", 7, std::numeric_limits<qint32>::min(),
                                    UnitSystem::Metric, Largest},
                      ViscosityCase{"ColdestIntegerFahrenheit", 22, std::numeric_limits<qint32>::min(),
                                    UnitSystem::UsCustomary, Largest}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins the exact degree at which each grade leaves the range. Grade 320 still fits at -54 and is
// at the limit at -55 in the table above; grade 220 changes between -55 and -56, and grade 150
// between -59 and -60.
TEST(Viscosity, FitsThe32BitRangeJustAboveTheOverflow) {
  EXPECT_LT(Viscosity(320, -54, UnitSystem::Metric), Largest);
  // A lower bound as well, so that a value which had wrapped round or dropped to zero would not
  // pass as one that fits.
  EXPECT_GT(Viscosity(320, -54, UnitSystem::Metric), 1'000'000);
  EXPECT_LT(Viscosity(220, -55, UnitSystem::Metric), Largest);
  EXPECT_LT(Viscosity(150, -59, UnitSystem::Metric), Largest);
  EXPECT_EQ(Viscosity(150, -60, UnitSystem::Metric), Largest);
}

// The highest listed grade is 320, which leaves the range at -55 C. The two temperatures used
// here, -50 C and -60 F (about -51.1 C), stay above that, so a listed oil never shows the
// saturated value there. A new list entry with a higher grade could break this.
TEST(Viscosity, EveryListedGradeFitsDownToTheLowestAcceptedTemperature) {
  for (OilBrand brand : AllOilBrands)
    for (const QString& entry : OilList(brand)) {
      EXPECT_LT(Viscosity(GradeOfEntry(entry), -50, UnitSystem::Metric), Largest) << entry.toStdString();
      EXPECT_LT(Viscosity(GradeOfEntry(entry), -60, UnitSystem::UsCustomary), Largest) << entry.toStdString();
    }
}

// 47 is only one above 46 but still reads 68: the rule is the next row up, not the nearest one.
// The last check makes sure that a grade with its own row keeps it.
TEST(Viscosity, GradeBetweenRowsTakesTheNextHigherRow) {
  for (qint32 t : {-20, 0, 40, 80}) {
    EXPECT_EQ(Viscosity(47, t, UnitSystem::Metric), Viscosity(68, t, UnitSystem::Metric)) << t;
    EXPECT_EQ(Viscosity(33, t, UnitSystem::Metric), Viscosity(46, t, UnitSystem::Metric)) << t;
    EXPECT_NE(Viscosity(32, t, UnitSystem::Metric), Viscosity(46, t, UnitSystem::Metric)) << t;
  }
}

TEST(Viscosity, GradeAboveTheTableUsesTheLastRow) {
  for (qint32 t : {-20, 0, 40, 100}) {
    EXPECT_EQ(Viscosity(2000, t, UnitSystem::Metric), Viscosity(1500, t, UnitSystem::Metric)) << t;
    EXPECT_EQ(Viscosity(Largest, t, UnitSystem::Metric), Viscosity(1500, t, UnitSystem::Metric)) << t;
    // Without this the two checks above would also pass if the last rows gave the same value.
    EXPECT_NE(Viscosity(1500, t, UnitSystem::Metric), Viscosity(1000, t, UnitSystem::Metric)) << t;
  }
}

// Equal neighbours are allowed for two reasons: rounding to whole numbers makes hot readings
// coincide, and grade 1500 is still at the upper limit at -50, equal to the starting value of the
// comparison.
TEST(Viscosity, FallsAsTheOilWarms) {
  for (const GradeLine& line : GradeLineTable) {
    qint32 previous = Largest;
    for (qint32 t = -50; t <= 150; t += 10) {
      const qint32 v = Viscosity(line.Grade, t, UnitSystem::Metric);
      EXPECT_LE(v, previous) << line.Grade << " at " << t;
      previous = v;
    }
  }
}

struct GradeCase {
  const char* entry;
  qint32 grade;
};

class GradeOfEntryTable : public ::testing::TestWithParam<GradeCase> {};

// The entry is printed on failure because the cases have no names of their own.
TEST_P(GradeOfEntryTable, ReadsTheGrade) {
  EXPECT_EQ(GradeOfEntry(QString::fromUtf8(GetParam().entry)), GetParam().grade) << GetParam().entry;
}

// In some names the number is a code and not the grade, so 13M stands for 32 and VSH 3000 for 68;
// the same number under another brand is read as it is. Digits end at the first other character,
// so "1x5" gives 1. A leading tab gives 0 although digits follow, and a number too long for 32
// bits gives the largest value instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Entries, GradeOfEntryTable,
    ::testing::Values(
        GradeCase{"ISO  22", 22}, GradeCase{"ISO 320", 320}, GradeCase{"Ampol Tecomma Special 100", 100},
        GradeCase{"BP Bartran  68 ", 68}, GradeCase{"BP HZ  46", 46}, GradeCase{"Shell Tellus T  46", 46},
        GradeCase{"Castrol Hyspin VSH 3000", 68}, GradeCase{"Castrol Hyspin AWH 220", 220},
        GradeCase{"Mobil DTE 13M", 32}, GradeCase{"Mobil DTE 24", 32}, GradeCase{"Mobil DTE 15M", 48},
        GradeCase{"Mobil DTE 25", 48}, GradeCase{"Mobil DTE 16M", 68}, GradeCase{"Mobil DTE 26", 68},
        GradeCase{"Mobil DTE 18M", 100}, GradeCase{"Mobil DTE 27", 100}, GradeCase{"Mobil DTE 19", 150},
        // the mappings belong to their brands only
        GradeCase{"Shell 3000", 3000}, GradeCase{"Shell 15", 15}, GradeCase{"Mobil 3000", 3000},
        GradeCase{"Mobil DTE 46", 46},
        // texts outside the lists: no digits give 0, never an exception
        GradeCase{"", 0}, GradeCase{" ", 0}, GradeCase{"   ", 0}, GradeCase{"Mobil", 0},
        GradeCase{"Castrol", 0}, GradeCase{"\tISO 46", 0}, GradeCase{"Oil 12a", 12}, GradeCase{"Oil 1x5", 1},
        GradeCase{"99999999999999999999", Largest}));

// With 49 letters in front, the 4 is character 50 and the 6 is character 51, so only the 4 is
// read. With 48 letters both digits fall inside the limit.
TEST(GradeOfEntry, LooksOnlyAtTheFirstFiftyCharacters) {
  const QString padded = QString(49, u'X') + QStringLiteral("46");
  EXPECT_EQ(GradeOfEntry(padded), 4);
  EXPECT_EQ(GradeOfEntry(QString(48, u'X') + QStringLiteral("46")), 46);
}

// One brand is left out of the loop because its numbers are codes, and one further entry is
// skipped for the same reason.
TEST(GradeOfEntry, EveryListEntryButTheSpecialOnesEndsInItsGrade) {
  for (OilBrand brand : {OilBrand::ISO, OilBrand::Ampol, OilBrand::BP, OilBrand::Castrol, OilBrand::Shell})
    for (const QString& entry : OilList(brand)) {
      if (entry == QStringLiteral("Castrol Hyspin VSH 3000")) continue;
      // simplified() joins runs of blanks and drops the one at the end. Without it the entry "BP
      // Bartran  68 " would have an empty last word, which converts to 0.
      const QString lastWord = entry.simplified().section(u' ', -1);
      EXPECT_EQ(GradeOfEntry(entry), lastWord.toInt()) << entry.toStdString();
    }
}

// The comparison is strict, so it also rules out entries that differ only in case. The double
// blank before two-digit grades is what keeps the order numeric: a blank sorts before a digit, so
// "  68" comes before " 100".
TEST(OilLists, HoldTheExactTextsInAlphabeticalOrder) {
  // A brand added to AllOilBrands but not here makes at() throw, which fails the test.
  const std::map<OilBrand, qsizetype> sizes{{OilBrand::ISO, 8},   {OilBrand::Ampol, 13},
                                            {OilBrand::BP, 12},   {OilBrand::Castrol, 22},
                                            {OilBrand::Mobil, 9}, {OilBrand::Shell, 11}};
  for (OilBrand brand : AllOilBrands) {
    const QStringList& list = OilList(brand);
    EXPECT_EQ(list.size(), sizes.at(brand));
    for (qsizetype i = 1; i < list.size(); ++i)
      EXPECT_LT(list[i - 1].compare(list[i], Qt::CaseInsensitive), 0) << list[i].toStdString();
  }
  // Spot checks on entries with uneven blanks, here one at the end. The texts must not be tidied,
  // since the lists hold them in exactly this form.
  EXPECT_EQ(OilList(OilBrand::BP)[3], QStringLiteral("BP Bartran  68 "));
  EXPECT_EQ(OilList(OilBrand::Shell)[8], QStringLiteral("Shell Tellus T  46"));
  EXPECT_EQ(OilList(OilBrand::Castrol).back(), QStringLiteral("Castrol Hyspin VSH 3000"));
  EXPECT_EQ(OilList(OilBrand::Ampol)[8], QStringLiteral("Ampol Tecomma Special  22"));
}

// Ties the lists to the letter lookup: the first character of an entry is enough to find its brand
// again, so two brands cannot share an initial.
TEST(OilLists, EveryEntryStartsWithTheLetterOfItsBrand) {
  for (OilBrand brand : AllOilBrands)
    for (const QString& entry : OilList(brand))
      EXPECT_EQ(BrandForLetter(entry.front()), brand) << entry.toStdString();
}

// Small letters are refused, so a caller that wants to accept them has to convert them first.
TEST(BrandForLetter, KnowsOnlyTheSixCapitalLetters) {
  EXPECT_EQ(BrandForLetter(u'I'), OilBrand::ISO);
  EXPECT_EQ(BrandForLetter(u'M'), OilBrand::Mobil);
  EXPECT_EQ(BrandForLetter(u'i'), std::nullopt);
  EXPECT_EQ(BrandForLetter(u's'), std::nullopt);
  EXPECT_EQ(BrandForLetter(u'T'), std::nullopt);
  EXPECT_EQ(BrandForLetter(u' '), std::nullopt);
}

// The answer is the listed text with its own blanks, not the text that was typed. The number of
// blanks does not matter, but a missing one does: "ShellTellus 46" finds nothing, and neither does
// a text of blanks alone.
TEST(FindOilEntry, MatchesIgnoringCaseAndRunsOfBlanks) {
  EXPECT_EQ(FindOilEntry(QStringLiteral("shell tellus t 46")), QStringLiteral("Shell Tellus T  46"));
  EXPECT_EQ(FindOilEntry(QStringLiteral("bp bartran 68")), QStringLiteral("BP Bartran  68 "));
  EXPECT_EQ(FindOilEntry(QStringLiteral("  ISO    46 ")), QStringLiteral("ISO  46"));
  EXPECT_EQ(FindOilEntry(QStringLiteral("MOBIL DTE 15M")), QStringLiteral("Mobil DTE 15M"));
  EXPECT_EQ(FindOilEntry(QStringLiteral("Shell Tellus 47")), std::nullopt);
  EXPECT_EQ(FindOilEntry(QStringLiteral("ShellTellus 46")), std::nullopt);
  EXPECT_EQ(FindOilEntry(QStringLiteral("   ")), std::nullopt);
}

// The viscosity chart written out here on its own: one straight line per grade, w = slope * u +
// intercept, over a temperature axis u that is 0 at -20 degrees Celsius.
struct ChartLine {
  qint32 grade;
  // Negative in each row: u grows with the temperature, so w and with it the viscosity fall.
  double slope;
  qint32 intercept;
};

// Sorted by rising grade and in the order of GradeLineTable, because the two are compared index by
// index below.
constexpr ChartLine ChartLines[] = {
    {7, -0.76385, 108},   {10, -0.77739, 120},   {15, -0.7935, 135},    {22, -0.78243, 146},
    {32, -0.77678, 155},  {46, -0.77026, 163},   {68, -0.75699, 171},   {100, -0.74039, 178},
    {150, -0.70216, 181}, {220, -0.70253, 188},  {320, -0.68269, 192},  {460, -0.67149, 197},
    {680, -0.66294, 201}, {1000, -0.65093, 205}, {1500, -0.64601, 210},
};

// Works from the floor and the remaining fraction, so it does not depend on the rounding mode of
// the processor. A tie goes to the even neighbour: 2.5 has the floor 2, which is even and stays,
// while 3.5 has the floor 3 and moves to 4.
long double RoundHalfToEven(long double v) {
  const long double below = std::floor(v);
  const long double fraction = v - below;
  if (fraction < 0.5L) return below;
  if (fraction > 0.5L) return below + 1;
  return std::fmod(below, 2.0L) == 0 ? below : below + 1;
}

// Grade 46 at 40 C gives u = 93.45, w = 91.02 and v = 44.88, which rounds to 45. There is no
// clamping here: the caller must keep the temperature above about -103.3 C and the result within
// 32 bits, since the cast of a larger value is undefined.
qint32 ChartViscosity(const ChartLine& line, int celsius) {
  // At -20 C the root is exactly 600 and u is 0; colder temperatures make u negative.
  const double u = (std::sqrt(360000.0 + 4320.0 * (celsius + 20.0)) - 600.0) / 2.0;
  const double w = line.slope * u + line.intercept;
  const long double v = 2.0L * std::exp(std::exp(static_cast<long double>(w) / 79.0L)) - 2.5L;
  return static_cast<qint32>(RoundHalfToEven(v));
}

// The grade must be one of the rows. For another grade the search returns the end of the array,
// which must not be dereferenced.
const ChartLine& ChartLineOf(qint32 grade) {
  return *std::find_if(std::begin(ChartLines), std::end(ChartLines),
                       [grade](const ChartLine& line) { return line.grade == grade; });
}

// Checks the second calculation against the same five fixed readings as the first table, so that a
// later mismatch points at the function under test and not at this copy.
TEST(ChartFormula, ReproducesThePublishedReadings) {
  EXPECT_EQ(ChartViscosity(ChartLineOf(46), 40), 45);
  EXPECT_EQ(ChartViscosity(ChartLineOf(46), 100), 7);
  EXPECT_EQ(ChartViscosity(ChartLineOf(32), 40), 32);
  EXPECT_EQ(ChartViscosity(ChartLineOf(68), 40), 68);
  EXPECT_EQ(ChartViscosity(ChartLineOf(320), 0), 9493);
  EXPECT_EQ(RoundHalfToEven(2.5L), 2);
  EXPECT_EQ(RoundHalfToEven(3.5L), 4);
  EXPECT_EQ(RoundHalfToEven(3.49L), 3);
}

class GradeLineRow : public ::testing::TestWithParam<ChartLine> {};

// At these two temperatures the results of the listed grades lie well within the range, so
// ChartViscosity can be used without a clamp.
TEST_P(GradeLineRow, GivesTheChartViscosityAt40And0Celsius) {
  const ChartLine& line = GetParam();
  EXPECT_EQ(Viscosity(line.grade, 40, UnitSystem::Metric), ChartViscosity(line, 40));
  EXPECT_EQ(Viscosity(line.grade, 0, UnitSystem::Metric), ChartViscosity(line, 0));
}

// The grade makes a unique test name because no grade occurs twice in the rows.
INSTANTIATE_TEST_SUITE_P(Chart, GradeLineRow, ::testing::ValuesIn(ChartLines),
                         [](const auto& info) { return "Grade" + std::to_string(info.param.grade); });

// Every grade line at every whole degree from -100 to 460 Celsius, asked twice: the answers are
// kept once worked out, and the kept ones must be the chart's as well.
TEST(ViscosityChart, KeptValuesAreTheChartValues) {
  // The bounds keep the square root real: at -100 C the root is 120 and u is -240, and at 460 C
  // the root is 1560 and u is 480.
  for (const ChartLine& line : ChartLines)
    for (int celsius = -100; celsius <= 460; ++celsius) {
      // Worked out here again instead of calling ChartViscosity, because many of these values do
      // not fit in 32 bits and have to be limited before the cast.
      const double u = (std::sqrt(360000.0 + 4320.0 * (celsius + 20.0)) - 600.0) / 2.0;
      const long double v =
          2.0L * std::exp(std::exp(static_cast<long double>(line.slope * u + line.intercept) / 79.0L)) - 2.5L;
      const long double rounded = RoundHalfToEven(v);
      // The upper limit is tested first, so the cast only sees values that fit. At the hot end the
      // formula sinks below zero, which counts as 0.
      const qint32 expected = v >= Largest ? Largest : rounded <= 0 ? 0 : static_cast<qint32>(rounded);
      // The second request is the one that reads a kept value. The assertion stops at the first
      // mismatch, since the loops make 16,830 comparisons.
      for (int ask = 0; ask < 2; ++ask)
        ASSERT_EQ(Viscosity(line.grade, celsius, UnitSystem::Metric), expected)
            << line.grade << " at " << celsius;
    }
}

TEST(GradeLineTable, HoldsTheChartLines) {
  // Stops the test on a different size, because the loop uses one index for both tables.
  ASSERT_EQ(GradeLineTable.size(), std::size(ChartLines));
  for (std::size_t i = 0; i < GradeLineTable.size(); ++i) {
    EXPECT_EQ(GradeLineTable[i].Grade, ChartLines[i].grade) << i;
    // Exact comparison of doubles is right here: both sides are meant to be the same written
    // constants, with no arithmetic in between.
    EXPECT_EQ(GradeLineTable[i].Slope, ChartLines[i].slope) << i;
    EXPECT_EQ(GradeLineTable[i].Intercept, ChartLines[i].intercept) << i;
  }
}

struct OilListCase {
  const char* name;
  OilBrand brand;
  QStringList entries;
};

class OilListContents : public ::testing::TestWithParam<OilListCase> {};

// Compares whole lists, so a changed blank, a moved entry or an extra one fails, which the spot
// checks further up could miss.
TEST_P(OilListContents, HoldsExactlyTheseEntriesInOrder) {
  EXPECT_EQ(OilList(GetParam().brand), GetParam().entries);
}

// The blanks are part of the data: two before a two-digit grade, one before a three-digit grade,
// and one more at the end of "BP Bartran  68 ". Entries with a further letter or word, such as
// "Shell Tellus T  46", follow the plain ones because digits sort before letters.
INSTANTIATE_TEST_SUITE_P(
    Lists, OilListContents,
    ::testing::Values(
        OilListCase{"ISO",
                    OilBrand::ISO,
                    {"ISO  22", "ISO  32", "ISO  46", "ISO  68", "ISO 100", "ISO 150", "ISO 220", "ISO 320"}},
        OilListCase{"Ampol",
                    OilBrand::Ampol,
                    {"Ampol Tecomma  22", "Ampol Tecomma  32", "Ampol Tecomma  46", "Ampol Tecomma  68",
                     "Ampol Tecomma 100", "Ampol Tecomma 150", "Ampol Tecomma 220", "Ampol Tecomma 320",
                     "Ampol Tecomma Special  22", "Ampol Tecomma Special  32", "Ampol Tecomma Special  46",
                     "Ampol Tecomma Special  68", "Ampol Tecomma Special 100"}},
        OilListCase{"BP",
                    OilBrand::BP,
                    {"BP Bartran  22", "BP Bartran  32", "BP Bartran  46", "BP Bartran  68 ",
                     "BP Bartran 100", "BP Bartran 150", "BP Bartran 220", "BP Bartran 320", "BP HZ  32",
                     "BP HZ  46", "BP HZ  68", "BP HZ 100"}},
        OilListCase{"Castrol",
                    OilBrand::Castrol,
                    {"Castrol Hyspin AWH  22", "Castrol Hyspin AWH  32", "Castrol Hyspin AWH  46",
                     "Castrol Hyspin AWH  68", "Castrol Hyspin AWH 100", "Castrol Hyspin AWH 150",
                     "Castrol Hyspin AWH 220", "Castrol Hyspin AWS  22", "Castrol Hyspin AWS  32",
                     "Castrol Hyspin AWS  46", "Castrol Hyspin AWS  68", "Castrol Hyspin AWS 100",
                     "Castrol Hyspin AWS 150", "Castrol Hyspin AWS 220", "Castrol Hyspin VG  22",
                     "Castrol Hyspin VG  32",  "Castrol Hyspin VG  46",  "Castrol Hyspin VG  68",
                     "Castrol Hyspin VG 100",  "Castrol Hyspin VG 150",  "Castrol Hyspin VG 220",
                     "Castrol Hyspin VSH 3000"}},
        OilListCase{"Mobil",
                    OilBrand::Mobil,
                    {"Mobil DTE 13M", "Mobil DTE 15M", "Mobil DTE 16M", "Mobil DTE 18M", "Mobil DTE 19",
                     "Mobil DTE 24", "Mobil DTE 25", "Mobil DTE 26", "Mobil DTE 27"}},
        OilListCase{"Shell",
                    OilBrand::Shell,
                    {"Shell Tellus  22", "Shell Tellus  32", "Shell Tellus  46", "Shell Tellus  68",
                     "Shell Tellus 100", "Shell Tellus 150", "Shell Tellus 220", "Shell Tellus 320",
                     "Shell Tellus T  46", "Shell Tellus T  68", "Shell Tellus T 100"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
