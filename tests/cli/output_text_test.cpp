// The batch's own number and text writers against what Qt writes.

#include "cli/output_text.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {

// AppendShortest adds to the end of its string, so starting from an empty one leaves this value's
// text alone to compare.
std::string Shortest(double value) {
  std::string text;
  AppendShortest(text, value);
  return text;
}

std::string QtShortest(double value) {
  // The special precision asks Qt for the fewest digits that read back as the same double; 'g'
  // lets it choose between plain and exponent form.
  return QString::number(value, 'g', QLocale::FloatingPointShortest).toStdString();
}

// Both forms and the choice between them: exponent only where it is shorter.
TEST(AppendShortest, WritesWhatQStringNumberWrites) {
  // Besides ordinary numbers, these hold the edges of the format: 5e-324 is the smallest
  // subnormal, 2.2250738585072014e-308 the smallest normal and 1.7976931348623157e308 the largest
  // finite double.
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           0.5,
                           3.7546875,
                           0.5146875,
                           100000.0,
                           123456.0,
                           1234567,
                           2.5e6,
                           1.23e7,
                           1e15,
                           1e16,
                           1e17,
                           1e21,
                           1e22,
                           1e-4,
                           4e-4,
                           1.2345e-4,
                           1e-5,
                           1.5e-5,
                           14.503683,
                           1e100,
                           1e-100,
                           5e-324,
                           1e-310,
                           1.7976931348623157e308,
                           2.2250738585072014e-308,
                           123456789012345680.0,
                           0.6354263699999999,
                           4.625e-23,
                           -7.25};
  for (const double value : values) EXPECT_EQ(Shortest(value), QtShortest(value)) << value;
  EXPECT_EQ(Shortest(std::numeric_limits<double>::infinity()),
            QtShortest(std::numeric_limits<double>::infinity()));
  EXPECT_EQ(Shortest(-std::numeric_limits<double>::infinity()),
            QtShortest(-std::numeric_limits<double>::infinity()));
  EXPECT_EQ(Shortest(std::nan("")), QtShortest(std::nan("")));

  // Every power of ten, with short and long mantissas, and doubles of any bit pattern.
  std::mt19937_64 random(20240917);
  // Exponents below -308 reach into the subnormals, where a double keeps fewer digits.
  for (int exponent = -320; exponent <= 308; ++exponent)
    for (int i = 0; i < 20; ++i) {
      const double mantissa = std::uniform_real_distribution<double>(1, 10)(random);
      // Rounds the second value to i % 17 decimals: at i = 2 the scale is 100, so a mantissa of
      // 3.14159 becomes 3.14.
      const double scale = std::pow(10.0, i % 17);
      // At exponent 308 a mantissa above about 1.797 overflows to infinity, which the check below
      // skips.
      for (const double value : {mantissa * std::pow(10.0, exponent),
                                 std::round(mantissa * scale) / scale * std::pow(10.0, exponent)})
        if (std::isfinite(value)) {
          // Stops at the first difference, where the list above reports each one; a systematic
          // error would otherwise fail thousands of times.
          ASSERT_EQ(Shortest(value), QtShortest(value)) << value;
        }
    }
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    double value;
    // Copying the bytes is the defined way to read the bits as a double. Patterns with all
    // exponent bits set are infinities or NaNs and are skipped.
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) {
      ASSERT_EQ(Shortest(value), QtShortest(value)) << value;
    }
  }
}

TEST(AppendDisplayText, WritesUtf8WithControlCharactersEscaped) {
  // The raw literals hold the backslashes as they are printed. "\xc2\xb0" stands apart from "C"
  // because a hex escape would take the C as another digit.
  const std::pair<QString, std::string> cases[] = {
      {QStringLiteral("HK 014 A10 B-TB/O"), "HK 014 A10 B-TB/O"},
      {QStringLiteral("\u00b0C, \u00d6l, \u20ac"),
       "\xc2\xb0"
       "C, \xc3\x96l, \xe2\x82\xac"},
      {QString::fromUtf8("\xf0\x9f\x98\x80"), "\xf0\x9f\x98\x80"},  // a pair of surrogates
      {QStringLiteral("a\u001b[31mb"), R"(a\x1b[31mb)"},
      {QString(QChar(0)) + QStringLiteral("x"), R"(\0x)"},
      {QStringLiteral("\t\n\r\u0007\u007f"), R"(\t\n\r\x07\x7f)"},
      {QStringLiteral("\u009b1m\u00a0"), "\\u009b1m\xc2\xa0"},
      {QString(QChar(0xD800)) + QStringLiteral("a"), "?a"},  // a lone surrogate, as toUtf8() writes it
  };
  for (const auto& [text, expected] : cases) {
    // The text already there must survive, which shows that the writer appends and doesn't
    // replace.
    std::string out = "<";
    AppendDisplayText(out, text);
    EXPECT_EQ(out, "<" + expected) << text.toStdString();
    EXPECT_EQ(DisplayText(text), expected);
  }
}

TEST(AppendInteger, WritesDecimals) {
  // One string takes all four numbers, so each call must also keep what the earlier ones wrote.
  std::string out;
  for (const long long value : {0LL, 7LL, -42LL, 2147483647LL}) {
    AppendInteger(out, value);
    out += ' ';
  }
  EXPECT_EQ(out, "0 7 -42 2147483647 ");
}

}  // namespace
