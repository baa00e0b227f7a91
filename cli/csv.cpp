/*
 * Reads and writes CSV records over standard streams. The reader goes byte by byte, with one byte
 * of look-ahead and a flag for being inside quotes, and keeps between calls only whether the input
 * has begun. The writer builds a whole record, quoting the cells that need it, before it sends it
 * out.
 */
#include "csv.h"

#include <QByteArray>
#include <QString>

#include <istream>
#include <ostream>

namespace {

std::string CsvField(const QString& text) {
  QByteArray bytes = text.toUtf8();
  if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r')) {
    // The quotes inside are doubled before the outer pair is added, or the outer pair would be
    // doubled too. A cell 1" comes out as "1""".
    bytes.replace("\"", "\"\"");
    bytes = '"' + bytes + '"';
  }
  return bytes.toStdString();
}

}  // namespace

bool CsvReader::Next(QStringList& fields, bool& unterminated) {
  fields.clear();
  unterminated = false;
  int c = in_.get();
  // Only the very start of the input can hold a byte order mark. Left in, it would become part of
  // the first field, and a first column name would not match.
  if (first_) {
    first_ = false;
    if (c == 0xEF && in_.peek() == 0xBB) {  // a UTF-8 byte order mark
      in_.get();
      if (in_.peek() == 0xBF) in_.get();
      c = in_.get();
    }
  }
  // Input that ends right after a line end gives no extra empty record. An empty line, however, is
  // a record of one empty field.
  if (c == Eof) return false;
  // Bytes are gathered raw and decoded as UTF-8 only when the field is complete, so a character of
  // several bytes is never decoded in pieces.
  std::string field;
  bool quoted = false;
  for (;; c = in_.get()) {
    if (quoted) {
      // The fields read so far are still delivered, with the flag set, so the caller must look at
      // the flag as well as at the result.
      if (c == Eof) {
        unterminated = true;
        fields << QString::fromStdString(field);
        return true;
      }
      if (c == '"') {
        // Two quotes in a row stand for one, and a single one ends the quoting: "1""" is read as
        // 1".
        if (in_.peek() == '"') {
          in_.get();
          field += '"';
        } else {
          quoted = false;
        }
      } else {
        field += static_cast<char>(c);
      }
      continue;
    }
    if (c == Eof || c == '\n' || c == '\r') {
      // CR LF counts as one line end; otherwise the LF would start an empty record of its own.
      if (c == '\r' && in_.peek() == '\n') in_.get();
      fields << QString::fromStdString(field);
      return true;
    }
    if (c == ',') {
      fields << QString::fromStdString(field);
      // A quote opens quoting only while the field is empty; in 5"x it is an ordinary character.
      field.clear();
    } else if (c == '"' && field.empty()) {
      quoted = true;
    } else {
      field += static_cast<char>(c);
    }
  }
}

void WriteCsvRow(std::ostream& out, const QStringList& cells) {
  std::string line;
  for (int i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(cells[i]);
  }
  line += "\r\n";
  out << line;
  out.flush();
}
