#pragma once
// The header line of a batch's CSV input: its column names, each the long name of an option or a
// column of the user's own (passed through to the results as it is), read into the layout of the
// batch; and names from the input as the batch's messages quote them.

#include "core/enquiry/csv_reader.h"
#include "core/enquiry/size_request.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct CsvRecord;

// What the header says about a batch: the option of each input column, the columns of the user's
// own, and the spreadsheet's conventions (which the results follow).
struct BatchLayout {
  QVector<Option> Columns;  // by input field; unused for a column of the user's own
  QVector<bool> Own;        // by input field: a column the sizing does not know, passed through
  QStringList Names;        // by input field: the name, lower case and trimmed
  QStringList OwnNames;     // the own columns' names as written (trimmed), in input order
  char Separator = ',';     // ';' for a spreadsheet with a decimal comma
  bool DecimalComma = false;
  bool UnitsColumn = false;  // the input has a units column: the results say each row's units
  std::size_t LongestRecord = MaxCsvRecordBytes;  // the reader's limit (csv_reader.h)

  // The separator the reader found; a semicolon is a spreadsheet's that writes a decimal comma.
  void TakeSeparator(char separator) {
    Separator = separator;
    DecimalComma = separator == ';';
  }
  [[nodiscard]] bool Has(Option option) const;
  // Whether the cell of input field `field` is read with a decimal comma: a number with a
  // fraction in a spreadsheet that writes one.
  [[nodiscard]] bool ReadsDecimalComma(qsizetype field) const {
    return DecimalComma && !Own[field] && InfoOf(Columns[field]).Decimal;
  }
  [[nodiscard]] QChar DecimalSeparator() const { return DecimalComma ? u',' : u'.'; }
};

// "UTF-16" or "UTF-32" when the header's bytes are of that encoding (by its byte order mark, or by
// the NUL bytes that text of it holds); null otherwise.
[[nodiscard]] const char* WideEncodingOf(const CsvRecord& header);

// The header's columns into `layout` (its Separator and DecimalComma as the reader found them);
// the problem otherwise.
[[nodiscard]] QString ReadHeader(const CsvRecord& header, BatchLayout& layout);

// A size in a message: "1 MiB" for whole mebibytes, "300 bytes" otherwise.
[[nodiscard]] QString SizeText(std::size_t bytes);

// A name from the input in a message: in quotes, cut after 40 characters.
[[nodiscard]] QString Quoted(const QString& text);
