/*
 * Checks the catalogue codes that the high-pressure and return-line filter records compose from
 * their fields. The parameterized tests copy a row of plain values into a fresh record and compare
 * its part and element numbers with literal strings, in which every blank counts. Two more suites
 * call the static code tables directly, with index 0 for "none" and with indexes past the ends.
 * The remaining tests cover fresh records, the two-character connection code and the cutting of
 * long texts to the field length. Each test builds its own records, so they can run in any order.
 */
#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of record fields with the two numbers expected from them. The name becomes part of the
// GoogleTest test name, so it must be unique within the suite and hold only letters, digits and
// underscores.
struct HPCase {
  const char* Name;
  // Size, media and micron are indexes into the code tables, not the printed values: 2, 1, 3
  // prints as 030, A and 10, and 0 stands for none. The test narrows them to quint8, so a row has
  // to stay within 0 to 255.
  int ChosenSize;
  int Media;
  int Micron;
  char Seal;
  char Connection;
  char Valve;
  // A blank means no indicator, and then neither the thermostop nor the voltage appears in the
  // part number.
  char Indicator;
  bool Thermostop;
  // The length matters as well as the text: two and three blanks are different values and reach
  // the part number as they are when an indicator is set.
  const char* Voltage;
  const char* PartNumber;
  const char* ElementNumber;
};

class HPPartNumberTest : public testing::TestWithParam<HPCase> {};

// The part number runs size, media and micron, seal, "-T" with the connection, "/" with the valve,
// then indicator, "T" for a thermostop and voltage. Codes 6, 8, 7 with V, G, M, E, a thermostop
// and "110" give "HK 160 H60 V-TG/MET110". The element number has its own prefix and stops after
// the seal: "HN 160 H60 V".
TEST_P(HPPartNumberTest, ComposesPartAndElementNumber) {
  const HPCase& c = GetParam();
  THPFilter record;
  record.ChosenSize = static_cast<quint8>(c.ChosenSize);
  record.MediaCode = static_cast<quint8>(c.Media);
  record.MicronCode = static_cast<quint8>(c.Micron);
  record.SealCode = QChar(c.Seal);
  record.ConnectionCode = QChar(c.Connection);
  record.ValveCode = QChar(c.Valve);
  record.IndicatorCode = QChar(c.Indicator);
  record.HasThermostop = c.Thermostop;
  record.VoltageCode = c.Voltage;
  EXPECT_EQ(record.PartNumber(), QString::fromLatin1(c.PartNumber));
  EXPECT_EQ(record.ElementNumber(), QString::fromLatin1(c.ElementNumber));
}

// Unchosen codes keep their width as blanks, so the last row has nine blanks between "HK" and the
// seal: the prefix's one, three for size, a separator, one for media, two for micron and another
// separator.
INSTANTIATE_TEST_SUITE_P(
    Records, HPPartNumberTest,
    testing::Values(HPCase{"NoIndicator", 2, 1, 3, 'B', 'B', 'O', ' ', false, "  ", "HK 030 A10 B-TB/O",
                           "HN 030 A10 B"},
                    HPCase{"IndicatorThermostopVoltage", 2, 1, 3, 'B', 'B', 'O', 'P', true, "024",
                           "HK 030 A10 B-TB/OPT024", "HN 030 A10 B"},
                    HPCase{"IndicatorWithoutThermostop", 2, 1, 3, 'B', 'B', 'O', 'P', false, "220",
                           "HK 030 A10 B-TB/OP220", "HN 030 A10 B"},
                    HPCase{"IndicatorWithoutVoltageKeepsThreeBlanks", 2, 1, 3, 'B', 'B', 'O', 'V', false,
                           "   ", "HK 030 A10 B-TB/OV   ", "HN 030 A10 B"},
                    HPCase{"ThermostopIgnoredWithoutIndicator", 2, 1, 3, 'B', 'B', 'O', ' ', true, "024",
                           "HK 030 A10 B-TB/O", "HN 030 A10 B"},
                    HPCase{"LargestSizeLastCodes", 6, 8, 7, 'V', 'G', 'M', 'E', true, "110",
                           "HK 160 H60 V-TG/MET110", "HN 160 H60 V"},
                    HPCase{"NoSizeNoMediaNoMicron", 0, 0, 0, 'E', 'N', 'R', ' ', false, "  ",
                           "HK         E-TN/R", "HN         E"}),
    [](const testing::TestParamInfo<HPCase>& info) { return std::string(info.param.Name); });

TEST(HPFilterTest, FreshRecordPartNumberIsMadeOfBlanksAndDefaultCodes) {
  const THPFilter record;
  // "HK ", three blanks for no size, a blank, a blank media letter, two blanks for no micron, a blank.
  EXPECT_EQ(record.PartNumber(), QStringLiteral("HK ") + QString(8, u' ') + QStringLiteral("B-TB/O"));
  EXPECT_EQ(record.ElementNumber(), QStringLiteral("HN ") + QString(8, u' ') + QStringLiteral("B"));
}

// An indicator is needed to make the voltage visible at all. The default is two blanks although
// the field holds three characters, so the number ends one character shorter than with three
// blanks set explicitly.
TEST(HPFilterTest, FreshVoltageCodeIsTwoBlanks) {
  THPFilter record;
  record.IndicatorCode = u'A';
  EXPECT_TRUE(record.PartNumber().endsWith(QStringLiteral("/OA  ")));
}

// The two sizes differ on purpose: index 2 prints 030, while 5 would print 090 if the test size
// were used.
TEST(HPFilterTest, NumbersFollowChosenSizeNotTestSize) {
  THPFilter record;
  record.ChosenSize = 2;
  record.TestSize = 5;
  EXPECT_TRUE(record.PartNumber().startsWith(QStringLiteral("HK 030 ")));
  EXPECT_TRUE(record.ElementNumber().startsWith(QStringLiteral("HN 030 ")));
}

struct RLCase {
  const char* Name;
  int ChosenSize;
  int Media;
  int Micron;
  char Seal;
  // The connection letter followed by its size or a blank. The blank is part of the code and stays
  // in the part number, which is why "F " is followed by two blanks before the indicator.
  const char* Connection;
  // A single blank means no indicator. The position follows the code without a separator, so "G
  // 110" at position 1 reads "G 1101".
  const char* Indicator;
  char IndicatorPos;
  char Leakage;
  char LeakagePos;
  char Outlet;
  const char* PartNumber;
  const char* ElementNumber;
};

class RLPartNumberTest : public testing::TestWithParam<RLCase> {};

// Each optional part brings its own leading blank and is left out whole when not fitted: indicator
// with position, then leakage oil with position, then the threaded outlet. "F ", "G 110", 1, L, 2
// and G give "/F  G 1101 L2 G". A blank position adds nothing, so a gauge on the cover ends in "M"
// with no blank behind it.
TEST_P(RLPartNumberTest, ComposesPartAndElementNumber) {
  const RLCase& c = GetParam();
  TRLFilter record;
  record.ChosenSize = static_cast<quint8>(c.ChosenSize);
  record.MediaCode = static_cast<quint8>(c.Media);
  record.MicronCode = static_cast<quint8>(c.Micron);
  record.SealCode = QChar(c.Seal);
  record.ConnectionCode = c.Connection;
  record.IndicatorCode = c.Indicator;
  record.IndicatorPos = QChar(c.IndicatorPos);
  record.LeakageOil = QChar(c.Leakage);
  record.LeakagePos = QChar(c.LeakagePos);
  record.ThreadedOutlet = QChar(c.Outlet);
  EXPECT_EQ(record.PartNumber(), QString::fromLatin1(c.PartNumber));
  EXPECT_EQ(record.ElementNumber(), QString::fromLatin1(c.ElementNumber));
}

INSTANTIATE_TEST_SUITE_P(Records, RLPartNumberTest,
                         testing::Values(RLCase{"NoIndicatorNoFeatures", 3, 3, 3, 'E', "B1", " ", ' ', ' ',
                                                ' ', ' ', "LK 045 D10 E/B1", "LN 045 D10 E"},
                                         RLCase{"EverythingFitted", 6, 7, 8, 'V', "F ", "G 110", '1', 'L',
                                                '2', 'G', "LK 130 S100 V/F  G 1101 L2 G", "LN 130 S100 V"},
                                         RLCase{"GaugeAtPositionTwo", 3, 3, 3, 'E', "B1", "M", '2', ' ', ' ',
                                                ' ', "LK 045 D10 E/B1 M2", "LN 045 D10 E"},
                                         RLCase{"GaugeOnCover", 1, 1, 3, 'B', "N2", "M", ' ', ' ', ' ', ' ',
                                                "LK 014 A10 B/N2 M", "LN 014 A10 B"},
                                         RLCase{"LeakageOilOnCoverWithoutIndicator", 2, 2, 5, 'B', "U ", " ",
                                                ' ', 'L', ' ', ' ', "LK 030 B25 B/U  L", "LN 030 B25 B"},
                                         RLCase{"OutletOnly", 4, 5, 1, 'B', "B ", " ", ' ', ' ', ' ', 'G',
                                                "LK 070 G03 B/B  G", "LN 070 G03 B"}),
                         [](const testing::TestParamInfo<RLCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST(RLFilterTest, FreshRecordPartNumber) {
  const TRLFilter record;
  // The last blank belongs to the default connection code "B ", not to a missing indicator.
  EXPECT_EQ(record.PartNumber(), QStringLiteral("LK ") + QString(8, u' ') + QStringLiteral("B/B "));
  EXPECT_EQ(record.ElementNumber(), QStringLiteral("LN ") + QString(8, u' ') + QStringLiteral("B"));
}

TEST(RLFilterTest, ConnectionSizeKeepsTheLetter) {
  TRLFilter record;
  record.ConnectionCode = "N ";
  record.SetConnectionSize(u'2');
  EXPECT_EQ(record.ConnectionCode.text(), QStringLiteral("N2"));
  EXPECT_EQ(record.ConnectionLetter(), u'N');
  EXPECT_EQ(record.ConnectionSize(), u'2');
  // A blank removes the size, yet the code stays two characters long.
  record.SetConnectionSize(u' ');
  EXPECT_EQ(record.ConnectionCode.text(), QStringLiteral("N "));
}

// Both readers must cope with an empty code and return blanks. Setting the size then fills the
// letter's place with a blank, so the digit still lands second.
TEST(RLFilterTest, EmptyConnectionReadsAsBlanks) {
  TRLFilter record;
  record.ConnectionCode = "";
  EXPECT_EQ(record.ConnectionLetter(), u' ');
  EXPECT_EQ(record.ConnectionSize(), u' ');
  record.SetConnectionSize(u'1');
  EXPECT_EQ(record.ConnectionCode.text(), QStringLiteral(" 1"));
}

struct TableCase {
  const char* Name;
  // A plain function pointer can hold these table functions because they are static members; one
  // test body thus serves both series.
  QString (*Table)(int);
  int Index;
  const char* Text;
};

class CodeTableTest : public testing::TestWithParam<TableCase> {};

TEST_P(CodeTableTest, GivesTheCatalogueCode) {
  const TableCase& c = GetParam();
  EXPECT_EQ(c.Table(c.Index), QString::fromLatin1(c.Text));
}

// Index 0 gives blanks as wide as the column, whereas an index outside the table, negative or too
// large, gives an empty text. The media letters differ by series: index 3 is C for high pressure
// but D for return line.
INSTANTIATE_TEST_SUITE_P(Records, CodeTableTest,
                         testing::Values(TableCase{"HPSizeNone", &THPFilter::SizeText, 0, "   "},
                                         TableCase{"HPSizeFirst", &THPFilter::SizeText, 1, "014"},
                                         TableCase{"HPSizeFour", &THPFilter::SizeText, 4, "070"},
                                         TableCase{"HPSizeLast", &THPFilter::SizeText, 6, "160"},
                                         TableCase{"HPSizeBeyond", &THPFilter::SizeText, 7, ""},
                                         TableCase{"HPSizeNegative", &THPFilter::SizeText, -1, ""},
                                         TableCase{"HPMicronNone", &THPFilter::MicronText, 0, "  "},
                                         TableCase{"HPMicronFirst", &THPFilter::MicronText, 1, "03"},
                                         TableCase{"HPMicronLast", &THPFilter::MicronText, 7, "60"},
                                         TableCase{"HPMicronBeyond", &THPFilter::MicronText, 8, ""},
                                         TableCase{"HPMediaNone", &THPFilter::MediaLetter, 0, " "},
                                         TableCase{"HPMediaC", &THPFilter::MediaLetter, 3, "C"},
                                         TableCase{"HPMediaLast", &THPFilter::MediaLetter, 8, "H"},
                                         TableCase{"HPMediaBeyond", &THPFilter::MediaLetter, 9, ""},
                                         TableCase{"RLSizeNone", &TRLFilter::SizeText, 0, "   "},
                                         TableCase{"RLSizeLast", &TRLFilter::SizeText, 6, "130"},
                                         TableCase{"RLSizeBeyond", &TRLFilter::SizeText, 7, ""},
                                         TableCase{"RLMicronNone", &TRLFilter::MicronText, 0, "  "},
                                         TableCase{"RLMicronSixty", &TRLFilter::MicronText, 7, "60"},
                                         TableCase{"RLMicronLast", &TRLFilter::MicronText, 8, "100"},
                                         TableCase{"RLMicronBeyond", &TRLFilter::MicronText, 9, ""},
                                         TableCase{"RLMediaNone", &TRLFilter::MediaLetter, 0, " "},
                                         TableCase{"RLMediaThirdIsD", &TRLFilter::MediaLetter, 3, "D"},
                                         TableCase{"RLMediaSixthIsN", &TRLFilter::MediaLetter, 6, "N"},
                                         TableCase{"RLMediaLast", &TRLFilter::MediaLetter, 7, "S"},
                                         TableCase{"RLMediaBeyond", &TRLFilter::MediaLetter, 8, ""},
                                         TableCase{"RLMediaNegative", &TRLFilter::MediaLetter, -3, ""}),
                         [](const testing::TestParamInfo<TableCase>& info) {
                           return std::string(info.param.Name);
                         });

// The code tables index by index, both series side by side; "" past a table's end.
struct CodeRowCase {
  // Also forms the test name, so it must be unique and not negative: a minus sign is not allowed
  // there. Negative indexes are covered by the table cases above.
  int Index;
  const char* HPSize;
  const char* RLSize;
  const char* HPMicron;
  const char* RLMicron;
  const char* HPMedia;
  const char* RLMedia;
};

class CodeTableRowTest : public testing::TestWithParam<CodeRowCase> {};

// Comparing both series at one index shows where they part: size 6 is 160 against 130, media
// differ from index 3 on, and only the return line has a micron code 8.
TEST_P(CodeTableRowTest, GivesTheCodesOfTheIndex) {
  const CodeRowCase& c = GetParam();
  EXPECT_EQ(THPFilter::SizeText(c.Index), QString::fromLatin1(c.HPSize));
  EXPECT_EQ(TRLFilter::SizeText(c.Index), QString::fromLatin1(c.RLSize));
  EXPECT_EQ(THPFilter::MicronText(c.Index), QString::fromLatin1(c.HPMicron));
  EXPECT_EQ(TRLFilter::MicronText(c.Index), QString::fromLatin1(c.RLMicron));
  EXPECT_EQ(THPFilter::MediaLetter(c.Index), QString::fromLatin1(c.HPMedia));
  EXPECT_EQ(TRLFilter::MediaLetter(c.Index), QString::fromLatin1(c.RLMedia));
}

INSTANTIATE_TEST_SUITE_P(Records, CodeTableRowTest,
                         testing::Values(CodeRowCase{0, "   ", "   ", "  ", "  ", " ", " "},
                                         CodeRowCase{1, "014", "014", "03", "03", "A", "A"},
                                         CodeRowCase{2, "030", "030", "05", "05", "B", "B"},
                                         CodeRowCase{3, "045", "045", "10", "10", "C", "D"},
                                         CodeRowCase{4, "070", "070", "20", "20", "D", "E"},
                                         CodeRowCase{5, "090", "090", "25", "25", "E", "G"},
                                         CodeRowCase{6, "160", "130", "40", "40", "F", "N"},
                                         CodeRowCase{7, "", "", "60", "60", "G", "S"},
                                         CodeRowCase{8, "", "", "", "100", "H", ""},
                                         CodeRowCase{9, "", "", "", "", "", ""}),
                         [](const testing::TestParamInfo<CodeRowCase>& info) {
                           return "Index" + std::to_string(info.param.Index);
                         });

TEST(ShortTextTest, LongTextsAreCutToTheFieldLength) {
  THPFilter hp;
  TRLFilter rl;
  // The two letters show which end is lost: a correct cut at 60 keeps every x and no y.
  const QString seventy = QString(60, u'x') + QString(10, u'y');
  hp.IndicatorText = seventy;
  rl.FeatureText = seventy;
  EXPECT_EQ(hp.IndicatorText.text(), QString(60, u'x'));
  EXPECT_EQ(rl.FeatureText.text(), QString(60, u'x'));

  hp.VoltageCode = QStringLiteral("2200");
  EXPECT_EQ(hp.VoltageCode.text(), QStringLiteral("220"));
  rl.IndicatorCode = QStringLiteral("G 2200");
  EXPECT_EQ(rl.IndicatorCode.text(), QStringLiteral("G 220"));
  // The cut keeps the first two characters, so the digit in third place is dropped and the
  // trailing blank is not trimmed.
  rl.ConnectionCode = QStringLiteral("F 1");
  EXPECT_EQ(rl.ConnectionCode.text(), QStringLiteral("F "));
}

}  // namespace
