/*
 * Puts the last field of a CSV line in quotes, in place, when its content would otherwise break
 * the row.
 */
#include "core/csv_field.h"

#include <algorithm>
#include <array>

void QuoteCsvField(std::string& line, std::size_t start, std::string& scratch, char separator) {
  static constexpr auto special = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {'"', '\r', '\n'}) table[c] = true;
    return table;
  }();
  const auto end = line.end();
  const auto first = line.begin() + static_cast<std::ptrdiff_t>(start);
  if (std::none_of(first, end,
                   [separator](char c) { return c == separator || special[static_cast<unsigned char>(c)]; }))
    return;
  // Quotes around the field, and each quote in it doubled.
  scratch.assign(first, end);
  const auto quotes = static_cast<std::size_t>(std::count(scratch.begin(), scratch.end(), '"'));
  // The field grows by its quotes and the outer pair: a"b goes from 3 to 6 characters. The loop
  // reads from the copy in scratch, since the line is overwritten.
  line.resize(start + scratch.size() + quotes + 2);
  char* out = line.data() + start;
  *out++ = '"';
  for (const char c : scratch) {
    *out++ = c;
    if (c == '"') *out++ = '"';
  }
  *out = '"';
}
