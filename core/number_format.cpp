#include "core/number_format.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// A finite double as decimal digits: value = 0.d1d2d3... x 10^Exponent.
struct Decimal {
  bool Negative = false;
  // No leading and no trailing zeros; none for zero. At most the 17 significant digits read.
  std::array<char, 17> Digits{};
  int Count = 0;
  int Exponent = 0;
  [[nodiscard]] char At(int index) const { return index >= 0 && index < Count ? Digits[index] : '0'; }
};

Decimal ToDecimal(double value, int significantDigits) {
  Decimal d;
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
    if (*p >= '0' && *p <= '9' && d.Count < static_cast<int>(d.Digits.size())) d.Digits[d.Count++] = *p;
  int exponent = 0;
  if (p + 1 < end) std::from_chars(p[1] == '+' ? p + 2 : p + 1, end, exponent);
  d.Exponent = exponent + 1;
  while (d.Count > 0 && d.Digits[d.Count - 1] == '0') --d.Count;
  return d;
}

// Keeps `keep` significant digits, rounding half away from zero on the decimal digits.
void RoundTo(Decimal& d, int keep) {
  if (d.Count <= keep) return;
  if (keep < 0) {
    d.Count = 0;
    return;
  }
  const bool up = d.Digits[keep] >= '5';
  d.Count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.Digits[i] == '9') {
      d.Digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.Digits[i];
    } else {
      d.Digits[0] = '1';  // all nines: 99.96 becomes 100
      d.Count = 1;
      ++d.Exponent;
    }
  }
  while (d.Count > 0 && d.Digits[d.Count - 1] == '0') --d.Count;
  if (d.Count == 0) d.Exponent = 0;
}

// A number's text is composed in ASCII with a full stop, and the decimal separator is put in when
// it is made a QString.
using Ascii = QVarLengthArray<char, 64>;

void Fixed(const Decimal& d, int decimals, Ascii& text) {
  if (d.Negative && d.Count > 0) text.append('-');
  if (d.Exponent <= 0) {
    text.append('0');
  } else {
    for (int i = 0; i < d.Exponent; ++i) text.append(d.At(i));
  }
  if (decimals > 0) {
    text.append('.');
    for (int i = 0; i < decimals; ++i) text.append(d.At(d.Exponent + i));
  }
}

void Scientific(const Decimal& d, Ascii& text) {
  if (d.Negative) text.append('-');
  text.append(d.At(0));
  if (d.Count > 1) {
    text.append('.');
    text.append(d.Digits.data() + 1, d.Count - 1);
  }
  text.append('E');
  char exponent[16];
  text.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, d.Exponent - 1).ptr - exponent);
}

void NonFinite(double value, Ascii& text) {
  const std::string_view name = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
  text.append(name.data(), static_cast<qsizetype>(name.size()));
}

// The fixed text of a value below 10^(precision - digits), rounded at the last decimal straight
// from the double, without the 17-digit expansion. It is the same as that expansion's rounding
// except within a hair of a tie (a 5 after the last decimal), where the expansion may turn a
// value just below the tie into the tie itself: there it gives up (false) and the expansion
// decides.
bool FixedFromDouble(double value, int precision, int digits, Ascii& text) {
  constexpr std::array<double, 16> Tens{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (digits < 0 || digits > 9 || precision < digits || precision > 15) return false;
  const double magnitude = std::fabs(value);
  // Below the bound with a margin, so that the expansion has no more digits before the separator.
  if (!(magnitude < Tens[static_cast<std::size_t>(precision - digits)] * (1 - 1e-9))) return false;
  const double scaled = magnitude * Tens[static_cast<std::size_t>(digits)];  // below 10^15: exact
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) <= 1e-9 * (scaled + 1)) return false;
  const auto units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  // Rounded up to more digits than the precision holds (999.7 with none): the expansion decides.
  if (units >= static_cast<std::uint64_t>(Tens[static_cast<std::size_t>(precision)])) return false;
  if (value < 0 && units > 0) text.append('-');
  const auto ten = static_cast<std::uint64_t>(Tens[static_cast<std::size_t>(digits)]);
  char number[24];
  text.append(number, std::to_chars(number, number + sizeof number, units / ten).ptr - number);
  if (digits > 0) {
    text.append('.');
    std::uint64_t rest = units % ten;
    char decimals[9];
    for (int i = digits - 1; i >= 0; --i, rest /= 10) decimals[i] = static_cast<char>('0' + rest % 10);
    text.append(decimals, digits);
  }
  return true;
}

void FixedText(double value, int precision, int digits, Ascii& text) {
  if (!std::isfinite(value)) return NonFinite(value, text);
  if (FixedFromDouble(value, precision, digits, text)) return;
  Decimal d = ToDecimal(value, 17);
  RoundTo(d, std::min(precision, d.Exponent + digits));
  if (d.Exponent > precision) return Scientific(d, text);
  Fixed(d, digits, text);
}

QString TextOf(const Ascii& text, QChar separator) {
  QString result(text.size(), Qt::Uninitialized);
  QChar* out = result.data();
  for (const char c : text) *out++ = c == '.' ? separator : QChar(QLatin1Char(c));
  return result;
}

}  // namespace

QChar SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QChar(u'.') : point.at(0);
}

QString FormatGeneral(double value, QChar decimalSeparator) {
  Ascii text;
  const Decimal d = ToDecimal(value, 15);
  if (!std::isfinite(value))
    NonFinite(value, text);
  else if (d.Count == 0)
    text.append('0');
  else if (d.Exponent > 15 || d.Exponent < -4)
    Scientific(d, text);
  else
    Fixed(d, std::max(0, d.Count - d.Exponent), text);
  return TextOf(text, decimalSeparator);
}

QString FormatGeneral(double value, int precision, QChar decimalSeparator) {
  Ascii text;
  precision = std::clamp(precision, 1, 17);
  Decimal d = ToDecimal(value, 17);
  RoundTo(d, precision);
  if (!std::isfinite(value))
    NonFinite(value, text);
  else if (d.Count == 0)
    text.append('0');
  else if (d.Exponent > precision || d.Exponent < -4)
    Scientific(d, text);
  else
    Fixed(d, std::max(0, d.Count - d.Exponent), text);
  return TextOf(text, decimalSeparator);
}

QString FormatFixed(double value, int precision, int digits, QChar decimalSeparator) {
  Ascii text;
  FixedText(value, precision, digits, text);
  return TextOf(text, decimalSeparator);
}

QString FormatPrintf(double value, int width, int decimals, QChar decimalSeparator) {
  Ascii text;
  if (!std::isfinite(value)) {
    NonFinite(value, text);
  } else {
    Decimal d = ToDecimal(value, 17);
    RoundTo(d, d.Exponent + decimals);
    Fixed(d, decimals, text);
  }
  return TextOf(text, decimalSeparator).rightJustified(width, u' ');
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
