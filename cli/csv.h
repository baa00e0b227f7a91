#pragma once
// CSV (RFC 4180): fields separated by commas, records by line ends; a field in double quotes may
// hold commas, line ends and doubled quotes.

#include <QStringList>

#include <iosfwd>
#include <string>

class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}

  // The next record; false at the end of the input. `unterminated` tells a quoted field that ran
  // to the end of the input.
  bool Next(QStringList& fields, bool& unterminated);

 private:
  static constexpr int Eof = std::char_traits<char>::eof();
  std::istream& in_;
  bool first_ = true;
};

// One record, ended by CR LF and flushed, so that each row comes out at once.
void WriteCsvRow(std::ostream& out, const QStringList& cells);
