#include "cli/output_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

void AppendInteger(std::string& out, long long value) {
  char digits[24];
  const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

void AppendShortest(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "nan";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-inf" : "inf";
    return;
  }
  if (value == 0) {  // also -0
    out += '0';
    return;
  }
  // The shortest digits that read back as the value, from the scientific form "-d.ddde-xx".
  char scientific[32];
  const char* const end =
      std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific).ptr;
  // The exponent has two digits, or three ("e-05", "e+308").
  const char* const e = end[-4] == 'e' ? end - 4 : end - 5;
  int exponent = 0;
  for (const char* p = e + 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
  if (e[1] == '-') exponent = -exponent;
  const bool negative = scientific[0] == '-';
  const char* const first = scientific + (negative ? 1 : 0);
  // The digits: the first, then those after the point.
  char digits[24];
  int count = 0;
  digits[count++] = *first;
  if (first + 1 < e)
    for (const char* p = first + 2; p < e; ++p) digits[count++] = *p;

  // The lengths of both forms: Qt takes the exponent form only when it is shorter.
  const int point = exponent + 1;  // digits before the decimal point
  const int decimalLength = point <= 0 ? 2 - point + count : point >= count ? point : count + 1;
  const int magnitude = std::abs(exponent);
  const int exponentLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);

  char text[48];
  char* p = text;
  if (negative) *p++ = '-';
  if (exponentLength < decimalLength) {
    // "d.ddde-xx" as to_chars wrote it: two exponent digits at least, as Qt writes them too.
    p = std::copy(first, end, p);
  } else if (point <= 0) {
    *p++ = '0';
    *p++ = '.';
    p = std::fill_n(p, -point, '0');
    p = std::copy(digits, digits + count, p);
  } else if (point >= count) {
    p = std::copy(digits, digits + count, p);
    p = std::fill_n(p, point - count, '0');
  } else {
    p = std::copy(digits, digits + point, p);
    *p++ = '.';
    p = std::copy(digits + point, digits + count, p);
  }
  out.append(text, static_cast<std::size_t>(p - text));
}

namespace {

// Writes the UTF-8 of a character at `p`; returns the end.
char* PutUtf8(char* p, char32_t c) {
  if (c < 0x80) {
    *p++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *p++ = static_cast<char>(0xC0 | (c >> 6));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *p++ = static_cast<char>(0xE0 | (c >> 12));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *p++ = static_cast<char>(0xF0 | (c >> 18));
    *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return p;
}

// A control character as an escape: \0, \t, \n, \r, \x1b for the other C0 controls and DEL,
// \u009b for the C1 controls.
char* PutEscape(char* p, char16_t c) {
  static constexpr char Hex[] = "0123456789abcdef";
  *p++ = '\\';
  switch (c) {
    case 0:
      *p++ = '0';
      return p;
    case u'\t':
      *p++ = 't';
      return p;
    case u'\n':
      *p++ = 'n';
      return p;
    case u'\r':
      *p++ = 'r';
      return p;
    default:
      break;
  }
  if (c < 0x80) {
    *p++ = 'x';
  } else {
    *p++ = 'u';
    *p++ = '0';
    *p++ = '0';
  }
  *p++ = Hex[(c >> 4) & 0xF];
  *p++ = Hex[c & 0xF];
  return p;
}

bool IsControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace

void AppendDisplayText(std::string& out, QStringView text) {
  const auto size = static_cast<std::size_t>(text.size());
  const std::size_t start = out.size();
  // Mostly printable ASCII: written as it is, until the first other character.
  out.resize(start + size);
  std::size_t i = 0;
  for (char* plain = out.data() + start; i < size; ++i) {
    const char16_t unit = text[static_cast<qsizetype>(i)].unicode();
    if (unit < 0x20 || unit >= 0x7F) break;
    plain[i] = static_cast<char>(unit);
  }
  if (i == size) return;

  out.resize(start + i + (size - i) * 6);  // no UTF-16 unit takes more than 6 bytes ("\u009b")
  char* p = out.data() + start + i;
  for (; i < size; ++i) {
    const char16_t unit = text[static_cast<qsizetype>(i)].unicode();
    if (IsControl(unit)) {
      p = PutEscape(p, unit);
    } else if (unit < 0x80) {
      *p++ = static_cast<char>(unit);
    } else if (QChar::isHighSurrogate(unit) && i + 1 < size &&
               QChar::isLowSurrogate(text[static_cast<qsizetype>(i + 1)].unicode())) {
      p = PutUtf8(p, QChar::surrogateToUcs4(unit, text[static_cast<qsizetype>(i + 1)].unicode()));
      ++i;
    } else if (unit >= 0xDC80 && unit <= 0xDCFF) {
      // A byte of a file name that is not UTF-8 (FileNameFromBytes): shown as the byte it is.
      static constexpr char Hex[] = "0123456789abcdef";
      *p++ = '\\';
      *p++ = 'x';
      *p++ = Hex[(unit >> 4) & 0xF];
      *p++ = Hex[unit & 0xF];
    } else if (QChar::isSurrogate(unit)) {
      *p++ = '?';  // a lone surrogate, as QString::toUtf8() writes it
    } else {
      p = PutUtf8(p, unit);
    }
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
}

std::string DisplayText(QStringView text) {
  std::string out;
  AppendDisplayText(out, text);
  return out;
}
