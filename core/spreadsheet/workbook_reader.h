#pragma once
// Reading the first sheet of an XLSX workbook into values (spreadsheet/sheet.h): the zip archive
// opened with libzip, the package's relationships followed to the workbook, its first sheet and
// its shared strings, each read with QXmlStreamReader. Cells are placed by their references, so a
// gap stays a gap; a cell holds a text (shared or inline), a number or a truth value, a formula
// its last result. Everything read is bounded (the file, each part once unpacked, rows, columns,
// cells, shared strings, a text's length), so that a small file cannot make the reader take
// memory without end; a file beyond a bound, or one that is no workbook, is refused with a
// message naming it and what is wrong.

#include "core/spreadsheet/sheet.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The bounds of one read; a test may make them small.
struct WorkbookLimits {
  qint64 FileBytes = qint64(32) << 20;
  qint64 PartBytes = qint64(32) << 20;  // one part of the archive, once unpacked
  qint64 Entries = 10000;               // files in the archive
  int Rows = 100000;
  int Columns = 256;       // "A" to "IV"
  qint64 Cells = 1000000;  // cell places the rows take, the gaps between cells counted
  qint64 SharedStrings = 1000000;
  int TextCharacters = 32767;  // of one cell, as spreadsheets allow
};

struct WorkbookRead {
  std::optional<SheetTable> Sheet;  // the first sheet
  QString SheetName;
  QString Problem;  // "The file "NAME" cannot be opened: ...": set when Sheet is empty
  [[nodiscard]] bool Ok() const { return Sheet.has_value(); }
};

// Reads a workbook's bytes; `name` names the file in the messages.
[[nodiscard]] WorkbookRead ReadWorkbookBytes(const QByteArray& bytes, const QString& name,
                                             const WorkbookLimits& limits = {});
// Reads the file at `path` (a file larger than the limit is refused before it is read).
[[nodiscard]] WorkbookRead ReadWorkbookFile(const QString& path, const WorkbookLimits& limits = {});
