/*
 * Lays out the size comparison as plain text for a reader at a terminal. The report takes its
 * tables as cells of text, and one helper measures each table and then pads it into columns. A
 * second part follows only when no size is recommended: either the table of changes that would
 * fit, or a sentence saying that there are none.
 */
#include "cli/compare_report.h"

#include "core/engine/size_comparison.h"
#include "core/enquiry/sizing_run.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A table in columns as wide as their widest cell, two blanks apart; text left, numbers right.
QString Aligned(const TextTable& table) {
  // Both lists are as long as the header, which therefore fixes the number of columns; the bounds
  // in the loops below ignore the cells of a longer row and let a shorter one pass.
  QVector<qsizetype> widths(table.Header.size(), 0);
  QVector<bool> numeric(table.Header.size(), true);
  const auto measure = [&](const QStringList& cells) {
    for (qsizetype i = 0; i < cells.size() && i < widths.size(); ++i)
      widths[i] = std::max(widths[i], cells[i].size());
  };
  measure(table.Header);
  // The whole table is measured before a line is made, as a late row may widen a column or turn it
  // into text.
  for (const QStringList& row : table.Rows) {
    measure(row);
    for (qsizetype i = 0; i < row.size() && i < numeric.size(); ++i) {
      bool number = false;
      row[i].toDouble(&number);
      numeric[i] = numeric[i] && (number || row[i].isEmpty());
    }
  }
  const auto line = [&](const QStringList& cells) {
    QString text;
    for (qsizetype i = 0; i < cells.size() && i < widths.size(); ++i) {
      if (i > 0) text += QStringLiteral("  ");
      const bool last = i + 1 == cells.size();
      // A text cell that ends its row is not padded, since nothing follows it. A right-aligned
      // empty cell still leaves blanks, which the loop below cuts off.
      text += numeric[i] ? cells[i].rightJustified(widths[i])
              : last     ? cells[i]
                         : cells[i].leftJustified(widths[i]);
    }
    while (text.endsWith(u' ')) text.chop(1);
    return text + u'\n';
  };
  QString text = line(table.Header);
  for (const QStringList& row : table.Rows) text += line(row);
  return text;
}

}  // namespace

QString CompareReport(const SizeResult& result) {
  const SizeComparison& comparison = result.Comparison;
  QString text = u'\n' + QCoreApplication::translate("SizeReport", "Sizes compared") + u'\n';
  text += Aligned(SizeTable(comparison, Separator));
  // A recommended size of 0 stands for no suitable size.
  if (comparison.Recommended == 0) {
    text += u'\n';
    if (comparison.Alternatives.isEmpty()) {
      text += QCoreApplication::translate("SizeReport",
                                          "No change of media, limits, cold temperature or flow "
                                          "makes a size suitable.") +
              u'\n';
    } else {
      text += QCoreApplication::translate("SizeReport", "What would fit") + u'\n';
      text += Aligned(AlternativeTable(comparison, Separator));
    }
  }
  return text;
}
