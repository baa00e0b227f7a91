#pragma once
// Number texts as the program shows and reads them. Every function takes the decimal separator
// explicitly; windows pass SystemDecimalSeparator(), tests pass a fixed one.

#include "core/text_language.h"

#include <QString>

#include <optional>

// The desktop's decimal separator ("," for de_DE).
[[nodiscard]] QChar SystemDecimalSeparator();

// General format: the shortest text that reads back as the value, at most 15 significant
// digits, no trailing zeros (30 gives "30", 0.5 gives "0.5"); exponent form for very large or
// very small values.
[[nodiscard]] QString FormatGeneral(double value, QChar decimalSeparator);
// General format with at most `precision` significant digits: the value rounded to them, trailing
// zeros dropped (3.1496 with 2 gives "3.1", 80 with 2 gives "80"); exponent form when the value
// has more than `precision` digits before the separator or is below 0.00001.
[[nodiscard]] QString FormatGeneral(double value, int precision, QChar decimalSeparator);

// Fixed format with `digits` decimals after the value has been rounded to at most `precision`
// significant digits (1 with 7/4 gives "1.0000"; 145.03683 with 4/1 gives "145.0"). A value
// with more than `precision` digits before the separator is written in exponent form.
[[nodiscard]] QString FormatFixed(double value, int precision, int digits, QChar decimalSeparator);

// printf style "%W.Df": `decimals` decimals, padded on the left with blanks to at least `width`
// characters ("%4.1f" of 1 gives " 1.0"; "%.4f" is width 0).
[[nodiscard]] QString FormatPrintf(double value, int width, int decimals, QChar decimalSeparator);

// Reads a whole number: optional leading blanks, an optional sign, then decimal digits only, the
// value within the 32-bit range. Trailing blanks, a decimal separator, hexadecimal or an empty
// text are refused.
// ParseInteger works through ReadInteger inline (false: not a whole number, `value` unchanged):
// a std::optional returned from a call is put together in memory and read back at once, which
// stalls, and the batch reads several numbers for every row.
[[nodiscard]] bool ReadInteger(const QString& text, int& value);
[[nodiscard]] inline std::optional<int> ParseInteger(const QString& text) {
  int value = 0;
  if (!ReadInteger(text, value)) return std::nullopt;
  return value;
}
// Reads a decimal number with the given separator (optional sign, digits, one separator,
// optional exponent). Anything else, including two separators or a lone separator: nullopt.
[[nodiscard]] std::optional<double> ParseDecimal(const QString& text, QChar decimalSeparator);

// The conversion error texts shown in an error box: "'12a' is not a valid integer value",
// "'1,2,3' is not a valid floating point value".
[[nodiscard]] QString InvalidIntegerMessage(const QString& text,
                                            TextLanguage language = TextLanguage::Translated);
[[nodiscard]] QString InvalidDecimalMessage(const QString& text,
                                            TextLanguage language = TextLanguage::Translated);
