/*
 * Writes a cell as text and converts between column letters or cell references and indices counted
 * from 0, by way of a numbering without a zero digit in which A is 1 and Z is 26.
 */
#include "core/spreadsheet/sheet.h"

#include "core/number_format.h"

QString CellText(const SheetCell& cell, QChar separator) {
  switch (cell.Type) {
    case SheetCell::Kind::Number:
      return FormatGeneral(cell.Number, separator);
    case SheetCell::Kind::Boolean:
      return cell.Number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case SheetCell::Kind::Text:
    case SheetCell::Kind::Empty:
      break;
  }
  return cell.Text;
}

QString ColumnLetters(int column) {
  QString letters;
  // Column 26 starts as n = 27: 26 % 26 gives "A", then n = 26 / 26 = 1 puts a second "A" in
  // front.
  for (int n = column + 1; n > 0; n = (n - 1) / 26) letters.prepend(QChar(u'A' + (n - 1) % 26));
  return letters;
}

std::optional<CellPlace> ReadCellReference(QStringView reference) {
  // Both parts bounded, so that neither number can overflow: 7 letters, 10 digits.
  qsizetype i = 0;
  long long column = 0;
  // An eighth letter is read just so that the check below can refuse it.
  for (; i < reference.size() && i < 8; ++i) {
    const char16_t c = reference[i].unicode();
    if (c < u'A' || c > u'Z') break;
    column = column * 26 + (c - u'A' + 1);
  }
  if (i == 0 || i > 7) return std::nullopt;
  long long row = 0;
  const qsizetype digits = reference.size() - i;
  if (digits < 1 || digits > 10 || reference[i] == u'0') return std::nullopt;
  for (; i < reference.size(); ++i) {
    const char16_t c = reference[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    row = row * 10 + (c - u'0');
  }
  if (row > 0x7fffffff || column > 0x7fffffff) return std::nullopt;
  return CellPlace{static_cast<int>(row - 1), static_cast<int>(column - 1)};
}
