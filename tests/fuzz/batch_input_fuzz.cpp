// The batch of tarnwick-size: any bytes as the CSV file of "--batch -", through the CSV reader,
// the header and row checks, the sizing of each row and the CSV output. So that records over the
// reader's limit come up in inputs of a fuzzer's size, each byte 0x01 of the input stands for half
// the limit of 'x' and each 0x02 for as many line feeds (two in a quoted cell make a record too
// long to read, with line ends hidden in it).
//
// The input is also split into records by the plain reading of csv_reference.h. Properties:
// - the exit status is 0, 1 or 2; without any output the status is 2 and standard error says why;
// - the output starts with the column line, and every output row has as many cells, row numbers
//   1, 2, 3 ... in order, and one of the four statuses;
// - there is one output row for each input record after the header, blank lines not counted
//   when the header has more than one column;
// - the exit status is the worst of the rows: 0 when all are ok, 2 when one is rejected, else 1;
// - with --jobs 3 the command writes the same bytes and ends with the same status.
// Left out: inputs with an order-form column, which would write PDF files.

#include "fuzz_support.h"
#include "csv_reference.h"

#include "csv.h"
#include "size_command.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using Record = std::vector<std::string>;

std::vector<Record> SplitRecords(const std::string& bytes, std::size_t recordLimit) {
  std::vector<Record> records;
  for (ReferenceRecord& record : ReferenceRecords(bytes, recordLimit))
    records.push_back(std::move(record.Fields));
  return records;
}

std::string Expanded(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t Half = MaxCsvRecordBytes / 2 + 1;
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\x01' || c == '\x02')
      text.append(Half, c == '\x01' ? 'x' : '\n');
    else
      text += c;
  }
  return text;
}

QString ColumnName(const std::string& cell) {
  return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())).trimmed().toLower();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = Expanded(data, size);
  const std::vector<Record> records = SplitRecords(input, MaxCsvRecordBytes);
  if (!records.empty())
    for (const std::string& cell : records.front())
      if (ColumnName(cell) == u"order-form") return 0;

  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunSizeCommand({QStringLiteral("--batch"), QStringLiteral("-")}, in, out, err);

  std::istringstream inAgain(input);
  std::ostringstream outThreaded, errThreaded;
  const int statusThreaded = RunSizeCommand(
      {QStringLiteral("--batch"), QStringLiteral("-"), QStringLiteral("--jobs"), QStringLiteral("3")},
      inAgain, outThreaded, errThreaded);
  Require(statusThreaded == status && outThreaded.str() == out.str() && errThreaded.str() == err.str(),
          "three threads write what one writes, byte for byte",
          QStringLiteral("status %1 and %2").arg(status).arg(statusThreaded));
  Require(status == ExitSuitable || status == ExitNoFilter || status == ExitRejected,
          "the exit status is 0, 1 or 2", QString::number(status));
  if (out.str().empty()) {
    Require(status == ExitRejected && !err.str().empty(), "a batch without output fails and says why");
    return 0;
  }

  const std::vector<Record> rows = SplitRecords(out.str(), std::string::npos);
  Require(!rows.empty() && ColumnName(rows.front().front()) == u"row",
          "the output starts with the column line");
  const std::size_t columns = rows.front().size();
  int worst = ExitSuitable;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const Record& row = rows[r];
    Require(row.size() == columns, "every output row has a cell for each column", QString::number(r));
    Require(row[0] == std::to_string(r), "rows are numbered in order", QString::number(r));
    const std::string& state = row[1];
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
