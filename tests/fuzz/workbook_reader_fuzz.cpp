// The workbook reader: any bytes as the parts of an XLSX archive. The input is the first sheet's
// part; a line "--- NAME" starts another part of that name (xl/sharedStrings.xml, xl/workbook.xml,
// _rels/.rels, ...; any byte of it that is not printable ASCII becomes "_"), which replaces the
// usual one. The archive is made with libzip.
//
// Properties:
// - the reader does not crash, and a refusal names the file and says why;
// - an accepted sheet keeps within the bounds: rows, columns, cells, each text's length; no row
//   ends in an empty cell;
// - the sheet written with the workbook writer reads back as the same cells (numbers to the 16
//   digits a workbook keeps).

#include "core/spreadsheet/workbook_reader.h"
#include "core/spreadsheet/workbook_writer.h"

#include "tests/fuzz/fuzz_support.h"
#include "tests/support/zip_parts.h"

#include <cmath>

namespace {

const QString RefusalStart = QStringLiteral("The file \"fuzz.xlsx\" cannot be opened: ");

// Small bounds, so that an input reaches them.
WorkbookLimits Limits() {
  WorkbookLimits limits;
  limits.PartBytes = 1 << 20;
  limits.Rows = 2000;
  limits.Columns = 40;
  limits.Cells = 20000;
  limits.SharedStrings = 1000;
  limits.TextCharacters = 500;
  return limits;
}

ZipParts PartsOf(const QByteArray& input) {
  ZipParts parts = WorkbookParts({});
  const QByteArray marker = "\n--- ";
  qsizetype start = 0;
  QString name = QStringLiteral("xl/worksheets/sheet1.xml");
  for (;;) {
    const qsizetype next = input.indexOf(marker, start);
    parts = WithPart(parts, name, input.mid(start, next < 0 ? -1 : next - start));
    if (next < 0) break;
    const qsizetype lineEnd = input.indexOf('\n', next + marker.size());
    if (lineEnd < 0) break;
    // A name of printable ASCII, which every archive can hold.
    QByteArray bytes = input.mid(next + marker.size(), lineEnd - next - marker.size());
    for (char& c : bytes)
      if (c < 0x21 || c > 0x7e) c = '_';
    name = bytes.isEmpty() ? QStringLiteral("_") : QString::fromLatin1(bytes);
    start = lineEnd + 1;
  }
  return parts;
}

bool SameCell(const SheetCell& a, const SheetCell& b) {
  if (a.Type != b.Type || a.Text != b.Text) return false;
  return a.Number == b.Number || std::abs(a.Number - b.Number) <= 1e-15 * std::abs(a.Number);
}

void CheckBounds(const SheetTable& sheet, const WorkbookLimits& limits) {
  Require(sheet.Rows.size() <= limits.Rows, "no more rows than the bound");
  qint64 places = 0;
  for (const SheetRow& row : sheet.Rows) {
    Require(row.size() <= limits.Columns, "no more columns than the bound");
    Require(row.isEmpty() || !row.last().IsEmpty(), "a row ends in a cell that is not empty");
    places += row.size();
    for (const SheetCell& cell : row) {
      Require(cell.Text.size() <= limits.TextCharacters, "no text longer than the bound", cell.Text);
      Require(cell.Type == SheetCell::Kind::Text || cell.Text.isEmpty(), "only a text cell has a text");
      Require(std::isfinite(cell.Number), "numbers are finite");
    }
  }
  Require(places <= limits.Cells, "no more cells than the bound");
  Require(sheet.Rows.isEmpty() || !sheet.Rows.last().isEmpty(), "the last row is not empty");
}

void CheckWrittenAgain(const SheetTable& sheet, const WorkbookLimits& limits) {
  WorkbookWriter writer(QStringLiteral("Again"));
  for (int row = 0; row < sheet.Rows.size(); ++row)
    Require(writer.Row(row, sheet.Rows[row]), "a cell read is written");
  QByteArray bytes;
  QString problem;
  Require(writer.Finish(bytes, problem), "the sheet read is written", problem);
  const WorkbookRead again = ReadWorkbookBytes(bytes, QStringLiteral("again.xlsx"), limits);
  Require(again.Ok(), "the written sheet is read", again.Problem);
  Require(again.Sheet->Rows.size() == sheet.Rows.size(), "the same rows come back");
  for (int row = 0; row < sheet.Rows.size(); ++row) {
    Require(again.Sheet->Rows[row].size() == sheet.Rows[row].size(), "rows come back as long");
    for (int column = 0; column < sheet.Rows[row].size(); ++column)
      Require(SameCell(again.Sheet->Rows[row][column], sheet.Rows[row][column]), "a cell comes back",
              Shown(sheet.Rows[row][column].Text) + QStringLiteral(" / ") +
                  Shown(again.Sheet->Rows[row][column].Text));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QByteArray archive = ZipOf(PartsOf(input));
  Require(!archive.isEmpty(), "the harness makes an archive");
  const WorkbookLimits limits = Limits();
  const WorkbookRead read = ReadWorkbookBytes(archive, QStringLiteral("fuzz.xlsx"), limits);
  if (!read.Ok()) {
    Require(read.Problem.startsWith(RefusalStart) && read.Problem.size() > RefusalStart.size() + 1,
            "a refusal names the file and says why", read.Problem);
    return 0;
  }
  Require(read.Problem.isEmpty(), "an accepted workbook has no problem", read.Problem);
  CheckBounds(*read.Sheet, limits);
  CheckWrittenAgain(*read.Sheet, limits);
  return 0;
}
