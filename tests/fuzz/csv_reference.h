#pragma once
// A plain reading of CSV, written for the fuzz targets to hold the batch's reader against: byte by
// byte, with no buffers. A quote opens a quoted field only as the field's first character, where
// a doubled quote stands for one and a single one closes it; any text behind the closing quote up
// to the next separator (a comma, or the semicolon given) belongs to the field as written. Records end at CR
// LF, LF or a lone CR outside quotes; a quoted field still open at the end of the input ends the last record.
// A UTF-8 byte order mark at the start is skipped, and so are its first two bytes alone. A record of more
// than 256 fields has none (the reader does not split it), and so has a record of more bytes than the limit
// given (its line end not counted), whatever its fields hold: it is one record all the same.

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

// The separator of a CSV by its first line: ';' when the line has semicolons and no comma outside
// quotes (a quote opens or closes quoting wherever it stands), ',' otherwise.
inline char ReferenceSeparator(const std::string& bytes) {
  std::size_t commas = 0, semicolons = 0;
  bool quoted = false;
  for (const char c : bytes) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    commas += c == ',';
    semicolons += c == ';';
  }
  return semicolons > 0 && commas == 0 ? ';' : ',';
}

struct ReferenceRecord {
  std::vector<std::string> Fields;
  bool Unterminated = false;
  int TextAfterQuote = -1;     // the first field with text behind its closing quote
  bool TooManyFields = false;  // more than 256 fields: handed out without them
  bool TooLong = false;        // more bytes than the limit: handed out without fields

  bool operator==(const ReferenceRecord&) const = default;
};

inline std::vector<ReferenceRecord> ReferenceRecords(
    const std::string& bytes, std::size_t recordLimit = std::numeric_limits<std::size_t>::max(),
    char separator = ',') {
  std::vector<ReferenceRecord> records;
  std::size_t i = 0;
  if (bytes.compare(0, 2, "\xEF\xBB") == 0) i = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 2;
  while (i < bytes.size()) {
    ReferenceRecord record;
    const std::size_t start = i;
    std::size_t length = 0;  // the record's bytes without its line end
    std::string field;
    bool quoted = false;
    bool fieldStart = true;
    bool afterQuote = false;  // behind the closing quote of this field
    for (;; ++i) {
      if (i == bytes.size()) {
        length = i - start;
        record.Unterminated = quoted;
        record.Fields.push_back(field);
        break;
      }
      const char c = bytes[i];
      const bool followed = i + 1 < bytes.size();
      const bool atStart = fieldStart;
      fieldStart = false;
      if (quoted) {
        if (c == '"' && followed && bytes[i + 1] == '"') {
          field += '"';
          ++i;
        } else if (c == '"') {
          quoted = false;
          afterQuote = true;
        } else {
          field += c;
        }
      } else if (c == '\n' || c == '\r') {
        length = i - start;
        i += (c == '\r' && followed && bytes[i + 1] == '\n') ? 2 : 1;
        record.Fields.push_back(field);
        break;
      } else if (c == separator) {
        record.Fields.push_back(field);
        field.clear();
        fieldStart = true;
        afterQuote = false;
      } else if (c == '"' && atStart) {
        quoted = true;
      } else {
        if (afterQuote && record.TextAfterQuote < 0)
          record.TextAfterQuote = static_cast<int>(record.Fields.size());
        field += c;
      }
    }
    if (length > recordLimit) {
      record = ReferenceRecord{};
      record.TooLong = true;
    } else if (record.Fields.size() > 256) {
      record.Fields.clear();
      record.TextAfterQuote = -1;
      record.TooManyFields = true;
    }
    records.push_back(record);
  }
  return records;
}
