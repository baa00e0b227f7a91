#pragma once
// An XLSX workbook of one sheet, written with Debian's libxlsxwriter: texts as texts, numbers as
// cells of numbers, so that a spreadsheet computes with them. The one workbook writer of the
// program: the batch's results table (tarnwick-size --results FILE.xlsx) and the project window's
// export. Files go through the checked writer (file_writer.h), whole or not at all.

#include "core/file_writer.h"
#include "core/spreadsheet/sheet.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string_view>

// Made cell by cell, in any order, then handed out as the file's bytes.
class WorkbookWriter {
 public:
  // `sheetName`: the name of its one sheet (at most 31 characters, no []:*?/\).
  explicit WorkbookWriter(const QString& sheetName);
  ~WorkbookWriter();
  WorkbookWriter(const WorkbookWriter&) = delete;
  WorkbookWriter& operator=(const WorkbookWriter&) = delete;

  // Each false once the workbook cannot be made (Finish says why); row and column from 0. An
  // empty text writes nothing, as does an empty cell.
  bool Text(int row, int column, std::string_view utf8);
  bool Number(int row, int column, double value);
  bool Cell(int row, int column, const SheetCell& cell);
  bool Row(int row, const SheetRow& cells);

  // The workbook's bytes; false with the problem in `problem` when it cannot be made. Once.
  [[nodiscard]] bool Finish(QByteArray& bytes, QString& problem);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The sheet as a workbook file at `path`, whole or not at all.
[[nodiscard]] FileWriteResult WriteWorkbookFile(const QString& path, const QString& sheetName,
                                                const SheetTable& table);
