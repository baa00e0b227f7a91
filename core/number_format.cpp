/*
 * Turns doubles into text and text back into numbers. The formatters first handle NaN and the
 * infinities, then pass through a Decimal: ToDecimal splits the value into digits and an exponent,
 * RoundTo shortens them where a precision or a number of decimals is asked for, and Fixed or
 * Scientific writes the result. The choice between those two is made on the exponent left after
 * rounding, since a carry can raise it. The readers check the text character by character and
 * refuse it unless it fits as a whole. Nothing is shared between calls.
 */
#include "number_format.h"

#include <QLocale>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// A finite double as decimal digits: value = 0.d1d2d3... x 10^Exponent.
struct Decimal {
  bool Negative = false;
  std::string Digits;  // no leading zeros; empty for zero
  // Where the decimal point falls, counted from the front of Digits: 145.5 is "1455" with 3, and
  // 0.05 is "5" with -1.
  int Exponent = 0;
};

Decimal ToDecimal(double value, int significantDigits) {
  Decimal d;
  // Zero leaves here with no digits and no sign, so -0.0 is written like 0.
  if (value == 0 || !std::isfinite(value)) return d;
  // As printf's "%.*e" writes it (to_chars follows printf), without printf's cost.
  char buffer[64];
  const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                        significantDigits - 1)
                              .ptr;
  const char* p = buffer;
  if (*p == '-') {
    d.Negative = true;
    ++p;
  }
  for (; p < end && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.Digits.push_back(*p);
  int exponent = 0;
  // from_chars does not accept a leading plus, so the one in "e+02" is stepped over; a minus is
  // left for it to read.
  if (p + 1 < end) std::from_chars(p[1] == '+' ? p + 2 : p + 1, end, exponent);
  // The buffer has one digit before the point, Decimal has none: 1.455e+02 becomes 0.1455 x 10^3.
  d.Exponent = exponent + 1;
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  return d;
}

// Keeps `keep` significant digits, rounding half away from zero on the decimal digits.
void RoundTo(Decimal& d, int keep) {
  if (static_cast<int>(d.Digits.size()) <= keep) return;
  // The first digit lies more than one place below the last one kept, so nothing can round up:
  // 0.009 to one decimal has exponent -2, keep -1, and becomes zero.
  if (keep < 0) {
    d.Digits.clear();
    return;
  }
  // With keep 0 the first digit alone decides: 0.06 to one decimal is "6" with exponent -1, and
  // the carry below makes it "1" with exponent 0, which is 0.1.
  const bool up = d.Digits[keep] >= '5';
  d.Digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.Digits[i] == '9') {
      d.Digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.Digits[i];
    } else {
      d.Digits.assign(1, '1');  // all nines: 99.96 becomes 100
      ++d.Exponent;
    }
  }
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  if (d.Digits.empty()) d.Exponent = 0;
}

// Positions before or after the stored digits read as zero, which supplies both the padding and
// the zeros after the point.
char DigitAt(const Decimal& d, int index) {
  return (index >= 0 && index < static_cast<int>(d.Digits.size())) ? d.Digits[index] : '0';
}

QString Fixed(const Decimal& d, int decimals, QChar separator) {
  // Composed in place and made a QString once: limit and pressure texts are written often.
  QVarLengthArray<QChar, 64> text;
  // A negative value whose digits were all rounded away loses its sign: -0.04 to one decimal gives
  // "0.0".
  if (d.Negative && !d.Digits.empty()) text.append(u'-');
  if (d.Exponent <= 0) {
    text.append(u'0');
  } else {
    for (int i = 0; i < d.Exponent; ++i) text.append(QLatin1Char(DigitAt(d, i)));
  }
  if (decimals > 0) {
    text.append(separator);
    // For a small value the index starts below zero: 0.05 reads positions -1 and 0, giving "05".
    for (int i = 0; i < decimals; ++i) text.append(QLatin1Char(DigitAt(d, d.Exponent + i)));
  }
  return QString(text.constData(), text.size());
}

QString Scientific(const Decimal& d, QChar separator) {
  QString text;
  if (d.Negative) text += u'-';
  text += QLatin1Char(DigitAt(d, 0));
  if (d.Digits.size() > 1) {
    text += separator;
    text += QString::fromLatin1(d.Digits.data() + 1, static_cast<int>(d.Digits.size()) - 1);
  }
  text += u'E';
  text += QString::number(d.Exponent - 1);
  return text;
}

QString NonFinite(double value) {
  // NaN has to be tested first, as it compares false with 0 and would come out as INF.
  if (std::isnan(value)) return QStringLiteral("NAN");
  return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace

QChar SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QChar(u'.') : point.at(0);
}

QString FormatGeneral(double value, QChar decimalSeparator) {
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal d = ToDecimal(value, 15);
  if (d.Digits.empty()) return QStringLiteral("0");
  // 1E14 has exponent 15 and is still written out, 1E15 is not; 0.00001 has exponent -4 and stays
  // fixed, while 0.000009 becomes "9E-6".
  if (d.Exponent > 15 || d.Exponent < -4) return Scientific(d, decimalSeparator);
  const int decimals = std::max(0, static_cast<int>(d.Digits.size()) - d.Exponent);
  return Fixed(d, decimals, decimalSeparator);
}

QString FormatGeneral(double value, int precision, QChar decimalSeparator) {
  if (!std::isfinite(value)) return NonFinite(value);
  precision = std::clamp(precision, 1, 17);
  // Seventeen digits tell any two doubles apart, so rounding sees 2.675 as 2.6749999999999998 and
  // three digits give 2.67.
  Decimal d = ToDecimal(value, 17);
  RoundTo(d, precision);
  if (d.Digits.empty()) return QStringLiteral("0");
  if (d.Exponent > precision || d.Exponent < -4) return Scientific(d, decimalSeparator);
  const int decimals = std::max(0, static_cast<int>(d.Digits.size()) - d.Exponent);
  return Fixed(d, decimals, decimalSeparator);
}

QString FormatFixed(double value, int precision, int digits, QChar decimalSeparator) {
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal d = ToDecimal(value, 17);
  // Both limits are applied in one rounding. In two steps 0.0449 with 2/2 would go to 0.045 and
  // then 0.05; here it keeps one digit and gives 0.04.
  RoundTo(d, std::min(precision, d.Exponent + digits));
  // Tested after rounding: 9999.6 with 4/1 carries to exponent 5 and is written "1E4".
  if (d.Exponent > precision) return Scientific(d, decimalSeparator);
  return Fixed(d, digits, decimalSeparator);
}

QString FormatPrintf(double value, int width, int decimals, QChar decimalSeparator) {
  QString text;
  if (!std::isfinite(value)) {
    text = NonFinite(value);
  } else {
    Decimal d = ToDecimal(value, 17);
    RoundTo(d, d.Exponent + decimals);
    text = Fixed(d, decimals, decimalSeparator);
  }
  // A text already longer than the width is kept whole.
  return text.rightJustified(width, u' ');
}

bool ReadInteger(const QString& text, int& result) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  if (i >= n) return false;
  qint64 value = 0;
  for (; i < n; ++i) {
    const QChar c = text[i];
    if (c < u'0' || c > u'9') return false;
    value = value * 10 + (c.unicode() - u'0');
    // Checked at each digit so that a long text cannot overflow the 64-bit value. The extra one
    // lets 2147483648 through for a minus sign; without the sign the range check below refuses it.
    if (value > static_cast<qint64>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
  result = static_cast<int>(value);
  return true;
}

std::optional<double> ParseDecimal(const QString& text, QChar decimalSeparator) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  const qsizetype n = t.size();
  std::string plain;
  if (i < n && (t[i] == u'+' || t[i] == u'-')) plain.push_back(t[i++] == u'-' ? '-' : '+');
  int mantissaDigits = 0;
  // isDigit also accepts digits of other scripts, so the limit of 128 keeps the copy to ASCII.
  for (; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i, ++mantissaDigits)
    plain.push_back(char(t[i].unicode()));
  if (i < n && t[i] == decimalSeparator) {
    plain.push_back('.');
    for (++i; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i, ++mantissaDigits)
      plain.push_back(char(t[i].unicode()));
  }
  // Digits on one side of the separator are enough: ",5" and "5," pass with a comma, a lone ","
  // does not.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < n && (t[i] == u'e' || t[i] == u'E')) {
    plain.push_back('e');
    ++i;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) plain.push_back(char(t[i++].unicode()));
    int exponentDigits = 0;
    for (; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i, ++exponentDigits)
      plain.push_back(char(t[i].unicode()));
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  // from_chars, unlike strtod, ignores the C locale's separator.
  const char* first = plain.c_str();
  if (*first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, plain.c_str() + plain.size(), value);
  // A number too large for a double, such as 1E999, is refused rather than returned as infinity.
  if (error != std::errc() || end != plain.c_str() + plain.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

QString InvalidIntegerMessage(const QString& text, TextLanguage language) {
  return LanguageText(language, "NumberFormat",
                      QT_TRANSLATE_NOOP("NumberFormat", "'%1' is not a valid integer value"))
      .arg(text);
}

QString InvalidDecimalMessage(const QString& text, TextLanguage language) {
  return LanguageText(language, "NumberFormat",
                      QT_TRANSLATE_NOOP("NumberFormat", "'%1' is not a valid floating point value"))
      .arg(text);
}
