/*
 * Writes a batch's results table to a file, as CSV byte for byte or as a workbook made by parsing
 * that same CSV text again and placing each cell in a sheet. The ending of the path alone chooses
 * the format. The workbook is built completely in memory first, so a problem there is returned
 * before the target path is touched.
 */
#include "cli/results_file.h"

#include "core/enquiry/csv_reader.h"
#include "core/spreadsheet/workbook_writer.h"

#include "cli/batch_output.h"

#include <QByteArray>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool IsWorkbook(const QString& path) {
  return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}

// A number of the table (its decimal sign a point or a comma), or false.
bool ReadNumber(std::string_view text, char decimal, double& value) {
  // std::from_chars takes only a point, whatever the locale, so a decimal comma is swapped in a
  // copy: "12,5" is read as "12.5".
  std::string plain(text);
  if (decimal == ',')
    for (char& c : plain)
      if (c == ',') c = '.';
  const char* const end = plain.data() + plain.size();
  const auto [stop, error] = std::from_chars(plain.data(), end, value);
  // The whole cell must be the number: "12 bar" stops early and stays a text.
  return !plain.empty() && error == std::errc() && stop == end;
}

// The table as a workbook: the numbers of its number columns as numbers, the rest as texts.
QString WorkbookBytes(const std::string& table, QByteArray& bytes) {
  WorkbookWriter writer(QStringLiteral("Results"));
  std::istringstream in(table);
  CsvReader reader(in);
  // The separator also decides how numbers are read below: a semicolon goes with decimal commas.
  const char separator = reader.DetectSeparator();
  CsvRecord record;
  std::vector<bool> numbers;  // by column
  int row = 0;
  bool written = true;
  while (written && reader.Next(record) == CsvReader::Outcome::Record) {
    for (std::size_t column = 0; written && column < record.Fields.size(); ++column) {
      const std::string_view cell = record.Fields[column];
      // The header row settles which columns hold numbers; a cell beyond the header's width is
      // written as text.
      if (row == 0) numbers.push_back(IsBatchNumberColumn(cell));
      const int at = static_cast<int>(column);
      double value = 0;
      if (row > 0 && column < numbers.size() && numbers[column] &&
          ReadNumber(cell, separator == ';' ? ',' : '.', value))
        written = writer.Number(row, at, value);
      else
        written = writer.Text(row, at, cell);
    }
    ++row;
  }
  QString problem;
  if (!writer.Finish(bytes, problem)) return problem;
  return {};
}

}  // namespace

bool ResultsFileNameAccepted(const QString& path) {
  return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) || IsWorkbook(path);
}

FileWriteResult WriteResultsFile(const QString& path, const std::string& table) {
  if (!IsWorkbook(path))
    return WriteFileWhole(path, QByteArrayView(table.data(), static_cast<qsizetype>(table.size())));
  QByteArray bytes;
  if (const QString problem = WorkbookBytes(table, bytes); !problem.isEmpty())
    return FileWriteResult{problem, 0, {}};
  return WriteFileWhole(path, bytes);
}
