/*
 * Checks how numbers become text and text becomes numbers, against exact expected results. Tables
 * of literal cases pin down rounding, padding, the switch to exponent form and the decimal
 * separator. For fixed decimals a second, independent calculation built on printf digits is
 * compared with the formatter over listed and generated values. The loops use EXPECT rather than
 * ASSERT, so a bad row does not hide the rows after it, and the streamed input tells which row
 * failed.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct FixedCase {
  double value;
  int precision;
  int digits;
  const char* expected;
};

}  // namespace

TEST(NumberFormatTest, FixedRoundsToSignificantDigitsThenPadsDecimals) {
  // Both limits apply: 1234.56789 at 7 significant digits is 1234.568, then padded to four
  // decimals as 1234.5680. 99999.9 at 5 digits rounds to 100000, whose six integer digits do not
  // fit, so exponent form takes over. A negative value that rounds to zero loses its sign.
  const FixedCase cases[] = {
      {1, 7, 4, "1.0000"},
      {46.0 / 30, 7, 4, "1.5333"},
      {10, 7, 4, "10.0000"},
      {0.5146875, 7, 4, "0.5147"},
      {3.7546875, 7, 4, "3.7547"},
      {0.36 * 14.503683, 7, 4, "5.2213"},
      {0.1546875, 7, 4, "0.1547"},
      {1234.56789, 7, 4, "1234.5680"},
      {145.03683, 4, 1, "145.0"},
      {14.503683, 4, 1, "14.5"},
      {0.5 * 14.503683, 4, 1, "7.3"},
      {58.014732, 4, 1, "58.0"},
      {0, 4, 1, "0.0"},
      {9.99999, 4, 1, "10.0"},
      {-0.25, 7, 4, "-0.2500"},
      {-0.00001, 4, 1, "0.0"},
      {0.05, 4, 1, "0.1"},
      {99999.9, 5, 1, "1E5"},
  };
  for (const FixedCase& c : cases)
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits, u'.'), QString::fromLatin1(c.expected))
        << c.value << " " << c.precision << "/" << c.digits;
}

// The fixed text as its definition reads: the value's 17 significant digits (as printf writes
// them), rounded half up at the last decimal. Only for values that keep every decimal.
static std::string FixedByDefinition(double value, int digits) {
  char expansion[64];
  // One digit before the point and 16 after it give the 17 digits. The sign is left out here so
  // that digit positions do not shift.
  std::snprintf(expansion, sizeof expansion, "%.16e", std::fabs(value));
  std::string mantissa;
  for (const char* p = expansion; *p != 'e'; ++p)
    if (*p != '.') mantissa += *p;
  const int exponent = std::atoi(std::strchr(expansion, 'e') + 1);
  // Digits of the value times 10^digits, then the first digit dropped, rounding.
  const int wholeDigits = exponent + 1 + digits;
  // For 0.1 + 0.2 and 4 decimals the exponent is -1, so wholeDigits is 4, whole is "3000" and the
  // next digit is 0: the text becomes 0.3000.
  std::string whole = wholeDigits > 0 ? mantissa.substr(0, static_cast<std::size_t>(wholeDigits)) : "";
  whole.resize(static_cast<std::size_t>(std::max(wholeDigits, 0)), '0');
  // With wholeDigits 0 the leading digit itself decides the rounding, as for 0.00005 at 4
  // decimals. Below 0 the value is under a tenth of the last decimal, so it counts as 0 and cannot
  // round up.
  const char next =
      wholeDigits >= 0 && wholeDigits < 17 ? mantissa[static_cast<std::size_t>(wholeDigits)] : '0';
  unsigned long long units = whole.empty() ? 0 : std::stoull(whole);
  if (next >= '5') ++units;
  unsigned long long ten = 1;
  for (int i = 0; i < digits; ++i) ten *= 10;
  std::string text = value < 0 && units > 0 ? "-" : "";
  text += std::to_string(units / ten);
  if (digits > 0) {
    const std::string rest = std::to_string(units % ten);
    // The remainder has lost its leading zeros: 10001 units at 4 decimals leave "1", which must
    // become "0001".
    text += '.' + std::string(static_cast<std::size_t>(digits) - rest.size(), '0') + rest;
  }
  return text;
}

// Drops and limits near a tie at the last decimal, the values a product of two decimals gives,
// and a spread of plain values: the text follows the 17-digit expansion in every one.
TEST(NumberFormatTest, FixedFollowsTheSeventeenDigitExpansion) {
  std::vector<double> values = {0.12345,   2.00005,          -0.00005,          -0.00004, 0.00005,
                                999.99996, 0.36 * 14.503683, 1.00005,           0.99995,  12.34565,
                                0.1 + 0.2, 1e-300,           5e-5 * (1 - 1e-16)};
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> spread(0, 999);
  for (int i = 0; i < 20000; ++i) {
    const double value = spread(random);
    values.push_back(value);
    values.push_back(std::round(value * 1e4) / 1e4 + 0.00005);  // about a tie
    values.push_back(std::round(value * 10) / 10 * 1.05);       // decimals times decimals
  }
  for (const double value : values) {
    if (std::fabs(value) >= 999.9) continue;  // rounded to fewer decimals there
    // 7 digits with 4 decimals and 4 digits with 1 decimal both leave room for three integer
    // digits. Below 999.9 the decimals alone therefore decide the rounding, which is what
    // FixedByDefinition assumes.
    EXPECT_EQ(FormatFixed(value, 7, 4, u'.').toStdString(), FixedByDefinition(value, 4)) << value;
    EXPECT_EQ(FormatFixed(value, 4, 1, u'.').toStdString(), FixedByDefinition(value, 1)) << value;
  }
}

// A value that rounds up to more digits than the precision holds keeps the text it had: the
// short way round the expansion must not take it.
TEST(NumberFormatTest, FixedRoundedPastItsPrecisionKeepsItsText) {
  // 999.7 at 3 digits rounds to 1000, one integer digit too many, and turns into 1E3. 999.96 at 4
  // digits also becomes 1000, but that fits and stays plain.
  const struct {
    double value;
    int precision;
    int digits;
    const char* expected;
  } cases[] = {
      {999.7, 3, 0, "1E3"},   {-999.7, 3, 0, "-1E3"},         {999.96, 4, 1, "1000.0"},
      {99.96, 3, 1, "100.0"}, {999.99996, 7, 4, "1000.0000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits, u'.').toStdString(), c.expected)
        << c.value << " " << c.precision << " " << c.digits;
}

TEST(NumberFormatTest, GeneralIsTheShortestText) {
  const std::pair<double, const char*> cases[] = {
      {30, "30"},         {300, "300"},
      {0.5, "0.5"},       {0, "0"},
      {-12, "-12"},       {1.0 / 3, "0.333333333333333"},
      {1e20, "1E20"},     {0.000001, "1E-6"},
      {0.0001, "0.0001"}, {123456789012345.0, "123456789012345"},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(FormatGeneral(value, u'.'), QString::fromLatin1(expected)) << value;
}

TEST(NumberFormatTest, GeneralKeepsAtMostTheGivenSignificantDigits) {
  // Exponent form starts when the rounded integer part outgrows the precision: 99.96 gives 100 at
  // 3 digits, while 999.6 gives 1E3. On the small side 0.0000123 is still plain and 1.23E-6 is
  // not.
  const struct {
    double value;
    int precision;
    const char* expected;
  } cases[] = {
      {80, 2, "80"},
      {80 / 25.4, 2, "3.1"},
      {110 / 25.4, 3, "4.33"},
      {315 / 25.4, 3, "12.4"},
      {0.5, 3, "0.5"},
      {99.96, 3, "100"},
      {12.5, 2, "13"},
      {-3.14159, 3, "-3.14"},
      {0, 3, "0"},
      {1234, 3, "1.23E3"},
      {999.6, 3, "1E3"},
      {0.00012345, 3, "0.000123"},
      {0.000012345, 3, "0.0000123"},
      {0.0000012345, 3, "1.23E-6"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatGeneral(c.value, c.precision, u'.'), QString::fromLatin1(c.expected))
        << c.value << " " << c.precision;
  EXPECT_EQ(FormatGeneral(110 / 25.4, 3, u','), QStringLiteral("4,33"));
}

TEST(NumberFormatTest, PrintfStylePadsToWidth) {
  // The second argument is a minimum width, not a precision: "1.0" gets one leading space to reach
  // 4, and "123.5" is longer and is not cut.
  EXPECT_EQ(FormatPrintf(1, 4, 1, u'.'), QStringLiteral(" 1.0"));
  EXPECT_EQ(FormatPrintf(12.34, 4, 1, u'.'), QStringLiteral("12.3"));
  EXPECT_EQ(FormatPrintf(123.45, 4, 1, u'.'), QStringLiteral("123.5"));
  EXPECT_EQ(FormatPrintf(1.23456, 0, 4, u'.'), QStringLiteral("1.2346"));
  EXPECT_EQ(FormatPrintf(4.0 * 14.503683, 0, 1, u'.'), QStringLiteral("58.0"));
  EXPECT_EQ(FormatPrintf(12345678.5, 0, 1, u'.'), QStringLiteral("12345678.5"));
}

TEST(NumberFormatTest, TheDecimalSeparatorIsTheGivenOne) {
  EXPECT_EQ(FormatFixed(1, 7, 4, u','), QStringLiteral("1,0000"));
  EXPECT_EQ(FormatGeneral(0.5, u','), QStringLiteral("0,5"));
  EXPECT_EQ(FormatPrintf(1, 4, 1, u','), QStringLiteral(" 1,0"));
}

TEST(NumberFormatTest, ParseIntegerAcceptsOnlyWholeNumbers) {
  // Leading blanks and a sign are accepted, a trailing blank is not. The int limits themselves
  // parse, and one above the maximum gives no value instead of wrapping.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"0", 0},
      {"007", 7},
      {"-50", -50},
      {"+5", 5},
      {"  12", 12},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"12a", std::nullopt},
      {"1.5", std::nullopt},
      {"12 ", std::nullopt},
      {"+", std::nullopt},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(ParseInteger(QString::fromLatin1(text)), expected) << text;
}

TEST(NumberFormatTest, ParseDecimalUsesTheGivenSeparator) {
  // Digits may be missing on one side of the separator but not on both. A comma is rejected when
  // the separator is a point, not skipped as digit grouping.
  EXPECT_EQ(ParseDecimal(QStringLiteral("1.5"), u'.'), 1.5);
  EXPECT_EQ(ParseDecimal(QStringLiteral("1,5"), u','), 1.5);
  EXPECT_EQ(ParseDecimal(QStringLiteral("14"), u'.'), 14.0);
  EXPECT_EQ(ParseDecimal(QStringLiteral(".5"), u'.'), 0.5);
  EXPECT_EQ(ParseDecimal(QStringLiteral("2."), u'.'), 2.0);
  EXPECT_EQ(ParseDecimal(QStringLiteral("1e1"), u'.'), 10.0);
  for (const char* bad : {"1,5", "1.2.3", ".", "", "abc", "1e", "--1", "1 5"})
    EXPECT_EQ(ParseDecimal(QString::fromLatin1(bad), u'.'), std::nullopt) << bad;
}

TEST(NumberFormatTest, ConversionMessagesNameTheText) {
  EXPECT_EQ(InvalidIntegerMessage(QStringLiteral("12a")),
            QStringLiteral("'12a' is not a valid integer value"));
  EXPECT_EQ(InvalidDecimalMessage(QStringLiteral("1.2.3")),
            QStringLiteral("'1.2.3' is not a valid floating point value"));
}
