/*
 * Builds a one-sheet XLSX workbook in a temporary folder through libxlsxwriter and hands it out as
 * bytes. The constructor opens the book, Text, Number, Cell and Row fill it, and Finish closes it
 * and reads the file back. The first failure stays in the shared State, turns every later write
 * away and is what Finish reports, so a caller may ignore the results in between. Cells must all
 * be written before Finish, because closing frees the book and its sheet.
 */
#include "core/spreadsheet/workbook_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cctype>
#include <cmath>
#include <string>

namespace {

struct Tr {
  Q_DECLARE_TR_FUNCTIONS(Workbook)
};

// libxlsxwriter writes a control character as "_xHHHH_", as spreadsheets do, but a text that
// holds such a sequence itself as it is, which a reader would take for the character: its
// underscore is written as "_x005F_".
std::string Escaped(std::string_view utf8) {
  // A lower bound only: each escaped underscore adds six bytes. "_x0041_" becomes "_x005F_x0041_",
  // and since the loop goes on with the "x", a closing underscore that opens another sequence is
  // escaped as well.
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // The cast matters: isxdigit is undefined for a negative char, which bytes of UTF-8 beyond
    // ASCII may be.
    const auto hex = [&](std::size_t at) { return std::isxdigit(static_cast<unsigned char>(utf8[at])) != 0; };
    // The length test stands before the look-ups, so none of them reads past the end; a sequence
    // cut short at the end of the text is copied as it is.
    if (utf8[i] == '_' && i + 6 < utf8.size() && utf8[i + 1] == 'x' && hex(i + 2) && hex(i + 3) &&
        hex(i + 4) && hex(i + 5) && utf8[i + 6] == '_')
      text += "_x005F_";
    else
      text += utf8[i];
  }
  return text;
}

}  // namespace

struct WorkbookWriter::State {
  // libxlsxwriter writes to a file of its own: a private folder, read back and removed.
  QTemporaryDir Folder;
  QByteArray Path;
  lxw_workbook* Book = nullptr;
  lxw_worksheet* Sheet = nullptr;
  // The first failure, never cleared; empty means that all went well so far.
  QString Problem;
  bool Finished = false;

  // Guards each write: false after an earlier failure or for a place outside the sheet. It must
  // run before the casts to libxlsxwriter's unsigned row and column types, which would turn a
  // negative or too large index into another cell's. Counting from 0, the last row allowed is
  // LXW_ROW_MAX - 1.
  bool Place(int row, int column) {
    if (!Problem.isEmpty()) return false;
    if (row < 0 || static_cast<unsigned long>(row) >= LXW_ROW_MAX)
      Problem = Tr::tr("more rows than a worksheet holds (%1)").arg(LXW_ROW_MAX);
    else if (column < 0 || column >= LXW_COL_MAX)
      Problem = Tr::tr("more columns than a worksheet holds (%1)").arg(LXW_COL_MAX);
    return Problem.isEmpty();
  }
  // Keeps an earlier problem over a new one, and returns false while one is set even if this call
  // went well.
  bool Done(lxw_error error) {
    if (error != LXW_NO_ERROR && Problem.isEmpty()) Problem = QString::fromLatin1(lxw_strerror(error));
    return Problem.isEmpty();
  }
};

WorkbookWriter::WorkbookWriter(const QString& sheetName) : state_(std::make_unique<State>()) {
  State& s = *state_;
  if (!s.Folder.isValid()) {
    s.Problem = s.Folder.errorString();
    // Book and Sheet stay null here, but no write reaches them, since Place refuses as soon as
    // Problem is set.
    return;
  }
  s.Path = QFile::encodeName(s.Folder.filePath(QStringLiteral("workbook.xlsx")));
  s.Book = workbook_new(s.Path.constData());
  if (!s.Book) {
    s.Problem = Tr::tr("the workbook cannot be made");
    return;
  }
  s.Sheet = workbook_add_worksheet(s.Book, sheetName.toUtf8().constData());
  if (!s.Sheet) s.Problem = Tr::tr("the sheet \"%1\" cannot be made").arg(sheetName);
}

WorkbookWriter::~WorkbookWriter() {
  // An unfinished workbook is closed too: libxlsxwriter frees it only there.
  if (state_->Book && !state_->Finished) workbook_close(state_->Book);
}

bool WorkbookWriter::Text(int row, int column, std::string_view utf8) {
  State& s = *state_;
  if (!s.Place(row, column)) return false;
  // Comes after Place, so that even an empty text outside the sheet counts as a failure.
  if (utf8.empty()) return true;
  const std::string text = Escaped(utf8);
  return s.Done(worksheet_write_string(s.Sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                       text.c_str(), nullptr));
}

bool WorkbookWriter::Number(int row, int column, double value) {
  State& s = *state_;
  if (!s.Place(row, column)) return false;
  if (!std::isfinite(value)) {
    // An infinity or a NaN spoils the whole workbook, not just its cell, since the problem stays.
    s.Problem = Tr::tr("a number that is not finite cannot be written");
    return false;
  }
  return s.Done(worksheet_write_number(s.Sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                       value, nullptr));
}

bool WorkbookWriter::Cell(int row, int column, const SheetCell& cell) {
  State& s = *state_;
  switch (cell.Type) {
    case SheetCell::Kind::Empty:
      return s.Place(row, column);
    case SheetCell::Kind::Text:
      return Text(row, column, cell.Text.toStdString());
    case SheetCell::Kind::Number:
      return Number(row, column, cell.Number);
    case SheetCell::Kind::Boolean:
      if (!s.Place(row, column)) return false;
      // A truth value travels in the cell's Number: 0 is false, anything else true.
      return s.Done(worksheet_write_boolean(s.Sheet, static_cast<lxw_row_t>(row),
                                            static_cast<lxw_col_t>(column), cell.Number != 0, nullptr));
  }
  return false;
}

bool WorkbookWriter::Row(int row, const SheetRow& cells) {
  for (int column = 0; column < cells.size(); ++column)
    if (!Cell(row, column, cells.at(column))) return false;
  return true;
}

bool WorkbookWriter::Finish(QByteArray& bytes, QString& problem) {
  State& s = *state_;
  if (s.Finished) {
    problem = Tr::tr("the workbook was finished already");
    return false;
  }
  // Set before closing, so that the destructor does not close the freed book a second time.
  s.Finished = true;
  // Closed even after a failure, as that frees the book; Done then keeps the earlier problem.
  if (s.Book) s.Done(workbook_close(s.Book));
  if (s.Problem.isEmpty()) {
    QFile file(QFile::decodeName(s.Path));
    if (file.open(QIODevice::ReadOnly))
      bytes = file.readAll();
    else
      s.Problem = file.errorString();
  }
  problem = s.Problem;
  return problem.isEmpty();
}

FileWriteResult WriteWorkbookFile(const QString& path, const QString& sheetName, const SheetTable& table) {
  // A failed row only ends the loop, as Finish gives its reason. Nothing is written at the path
  // unless the workbook was made in full.
  WorkbookWriter writer(sheetName);
  for (int row = 0; row < table.Rows.size(); ++row)
    if (!writer.Row(row, table.Rows.at(row))) break;
  QByteArray bytes;
  FileWriteResult refused;
  if (!writer.Finish(bytes, refused.Reason)) return refused;
  return WriteFileWhole(path, bytes);
}
