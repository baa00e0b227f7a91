#pragma once
// One sheet of a spreadsheet as values: rows of cells, each empty, a text, a number or a truth
// value, placed where the sheet has them (row 0 is the sheet's row 1, column 0 its column A), so
// that a gap in the sheet stays a gap. The workbook reader gives one, the writer takes one.

#include <QString>
#include <QVector>

#include <optional>

struct SheetCell {
  enum class Kind : unsigned char { Empty, Text, Number, Boolean };
  Kind Type = Kind::Empty;
  QString Text;       // of a text
  double Number = 0;  // of a number; 1 or 0 for a truth value

  [[nodiscard]] static SheetCell OfText(QString text) { return {Kind::Text, std::move(text), 0}; }
  [[nodiscard]] static SheetCell OfNumber(double value) { return {Kind::Number, {}, value}; }
  [[nodiscard]] bool IsEmpty() const { return Type == Kind::Empty; }
  friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

using SheetRow = QVector<SheetCell>;

struct SheetTable {
  QVector<SheetRow> Rows;  // each as long as its last cell that is not empty
  friend bool operator==(const SheetTable&, const SheetTable&) = default;
};

// A cell as a text: a text as it is, a number as the windows write one (at most 15 significant
// digits, `separator` before the fraction), a truth value as "TRUE" or "FALSE", nothing empty.
[[nodiscard]] QString CellText(const SheetCell& cell, QChar separator);

// A column's letters: 0 is "A", 25 "Z", 26 "AA".
[[nodiscard]] QString ColumnLetters(int column);
// A cell reference such as "B12" as a row and a column counted from 0; nullopt for anything else.
struct CellPlace {
  int Row = 0;
  int Column = 0;
};
[[nodiscard]] std::optional<CellPlace> ReadCellReference(QStringView reference);
