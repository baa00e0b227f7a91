// The batch of tarnwick-size: any bytes as the CSV file of "--batch -", through the CSV reader,
// the header and row checks, the sizing of each row and the CSV output. So that records over the
// reader's limit come up in inputs of a fuzzer's size, the batch runs with the longest record at
// 128 bytes (its own is 1 MiB): records over it, with line ends hidden in quoted cells, are
// common.
//
// The input is also split into records by the plain reading of csv_reference.h, with the
// separator its first line gives (a semicolon CSV is read and written with semicolons). Properties:
// - the exit status is 0, 1 or 2; without any output the status is 2 and standard error says why;
// - the output starts with the column line (the user's own columns, those that name no option,
//   right after the row number), and every output row has as many cells, row numbers 1, 2, 3 ...
//   in order, and one of the four statuses;
// - there is one output row for each input record after the header, blank lines not counted
//   when the header has more than one column;
// - the exit status is the worst of the rows: 0 when all are ok, 2 when one is rejected, else 1;
// - with --jobs 3 the command writes the same bytes and ends with the same status.
// Left out: inputs with an order-form column, which would write PDF files.

#include "core/enquiry/csv_reader.h"
#include "core/enquiry/size_request.h"
#include "core/units.h"

#include "cli/command_output.h"
#include "cli/size_batch.h"
#include "cli/size_command.h"

#include "tests/fuzz/csv_reference.h"
#include "tests/fuzz/fuzz_support.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using Record = std::vector<std::string>;

std::vector<Record> SplitRecords(const std::string& bytes, std::size_t recordLimit, char separator) {
  std::vector<Record> records;
  for (ReferenceRecord& record : ReferenceRecords(bytes, recordLimit, separator))
    records.push_back(std::move(record.Fields));
  return records;
}

constexpr std::size_t RecordLimit = 128;

// The batch of `input` on `jobs` threads; its output and standard error.
int RunBatchOf(const std::string& input, int jobs, std::string& out, std::string& err) {
  std::istringstream in(input);
  std::ostringstream written, said;
  CommandOutput output(written);
  BatchFiles files;
  files.Limits = CsvLimits{RecordLimit, MaxCsvSkippedBytes};
  const int status = RunBatch(QStringLiteral("-"), in, output, said, UnitSystemOfLocale(), jobs, files);
  output.Flush();
  out = written.str();
  err = said.str();
  return status;
}

QString ColumnName(const std::string& cell) {
  return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())).trimmed().toLower();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const char separator = ReferenceSeparator(input);
  const std::vector<Record> records = SplitRecords(input, RecordLimit, separator);
  if (!records.empty())
    for (const std::string& cell : records.front())
      if (ColumnName(cell) == u"order-form") return 0;

  std::string out, err, outThreaded, errThreaded;
  const int status = RunBatchOf(input, 1, out, err);
  const int statusThreaded = RunBatchOf(input, 3, outThreaded, errThreaded);
  Require(statusThreaded == status && outThreaded == out && errThreaded == err,
          "three threads write what one writes, byte for byte",
          QStringLiteral("status %1 and %2").arg(status).arg(statusThreaded));
  Require(status == ExitSuitable || status == ExitNoFilter || status == ExitRejected,
          "the exit status is 0, 1 or 2", QString::number(status));
  if (out.empty()) {
    Require(status == ExitRejected && !err.empty(), "a batch without output fails and says why");
    return 0;
  }

  const std::vector<Record> rows = SplitRecords(out, std::string::npos, separator);
  Require(!rows.empty() && ColumnName(rows.front().front()) == u"row",
          "the output starts with the column line");
  const std::size_t columns = rows.front().size();
  // The user's own columns (those of the header that name no option) come right after the row.
  std::size_t own = 0;
  for (const std::string& cell : records.front()) own += FindOption(ColumnName(cell)) == nullptr;
  Require(columns > 1 + own && rows.front()[1 + own] == "status", "the own columns come before the status",
          QString::number(own));
  int worst = ExitSuitable;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const Record& row = rows[r];
    Require(row.size() == columns, "every output row has a cell for each column", QString::number(r));
    Require(row[0] == std::to_string(r), "rows are numbered in order", QString::number(r));
    const std::string& state = row[1 + own];
    Require(state == "ok" || state == "no-filter" || state == "refused" || state == "rejected",
            "a row's status is ok, no-filter, refused or rejected", QString::fromStdString(state));
    if (state == "rejected")
      worst = ExitRejected;
    else if (state != "ok" && worst == ExitSuitable)
      worst = ExitNoFilter;
  }
  Require(status == worst, "the exit status is the worst of the rows",
          QStringLiteral("status %1, rows give %2").arg(status).arg(worst));

  const std::size_t headerColumns = records.front().size();
  std::size_t expected = 0;
  for (std::size_t r = 1; r < records.size(); ++r)
    if (!(records[r].size() == 1 && records[r][0].empty() && headerColumns > 1)) ++expected;
  Require(rows.size() - 1 == expected, "one output row for each input record",
          QStringLiteral("%1 rows for %2 records").arg(rows.size() - 1).arg(expected));
  return 0;
}
