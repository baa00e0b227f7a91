#include "results_file.h"

#include "batch_output.h"
#include "enquiry/csv_reader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <charconv>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Tr {
  Q_DECLARE_TR_FUNCTIONS(ResultsFile)
};

bool IsWorkbook(const QString& path) {
  return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}

// A number of the table (its decimal sign a point or a comma), or false.
bool ReadNumber(std::string_view text, char decimal, double& value) {
  std::string plain(text);
  if (decimal == ',')
    for (char& c : plain)
      if (c == ',') c = '.';
  const char* const end = plain.data() + plain.size();
  const auto [stop, error] = std::from_chars(plain.data(), end, value);
  return !plain.empty() && error == std::errc() && stop == end;
}

// The workbook of the table in `bytes`; why not otherwise.
QString WorkbookBytes(const std::string& table, QByteArray& bytes) {
  // libxlsxwriter writes to a file of its own: a private folder, read back and removed.
  QTemporaryDir folder;
  if (!folder.isValid()) return folder.errorString();
  const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("results.xlsx")));
  lxw_workbook* const workbook = workbook_new(path.constData());
  if (!workbook) return Tr::tr("the workbook cannot be made");
  lxw_worksheet* const sheet = workbook_add_worksheet(workbook, "Results");

  std::istringstream in(table);
  CsvReader reader(in);
  const char separator = reader.DetectSeparator();
  CsvRecord record;
  std::vector<bool> numbers;  // by column
  lxw_row_t row = 0;
  QString problem;
  while (problem.isEmpty() && reader.Next(record) == CsvReader::Outcome::Record) {
    if (row == LXW_ROW_MAX) {
      problem = Tr::tr("more rows than a worksheet holds (%1)").arg(LXW_ROW_MAX);
      break;
    }
    for (std::size_t column = 0; column < record.Fields.size() && column < LXW_COL_MAX; ++column) {
      const std::string_view cell = record.Fields[column];
      if (row == 0) numbers.push_back(IsBatchNumberColumn(cell));
      double value = 0;
      const auto at = static_cast<lxw_col_t>(column);
      lxw_error error = LXW_NO_ERROR;
      if (cell.empty()) continue;
      if (row > 0 && column < numbers.size() && numbers[column] &&
          ReadNumber(cell, separator == ';' ? ',' : '.', value))
        error = worksheet_write_number(sheet, row, at, value, nullptr);
      else
        error = worksheet_write_string(sheet, row, at, std::string(cell).c_str(), nullptr);
      if (error != LXW_NO_ERROR) {
        problem = QString::fromLatin1(lxw_strerror(error));
        break;
      }
    }
    ++row;
  }
  const lxw_error closed = workbook_close(workbook);
  if (!problem.isEmpty()) return problem;
  if (closed != LXW_NO_ERROR) return QString::fromLatin1(lxw_strerror(closed));
  QFile file(QFile::decodeName(path));
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  bytes = file.readAll();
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
