#pragma once
// How the rows of an enquiry list become positions of a project, the same for the project
// window's import and the batch's --save: the names the list's own columns keep, the one of them
// that names the positions, and each row's position with its name and its own cells.

#include "core/engine/project.h"
#include "core/enquiry/batch_layout.h"
#include "core/enquiry/saved_application.h"
#include "core/spreadsheet/sheet.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// Whether an own column's cells name the positions, as a user may call such a column ("Name",
// "Pos.", "Bezeichnung", ...).
[[nodiscard]] bool NamesPositions(const QString& column);

class ListPositions {
 public:
  // `layout`: the list's header as read; `project`: the project the positions go to (their names
  // are not its positions'); `columnLetters`: a workbook's unnamed column is named by its letter.
  ListPositions(const BatchLayout& layout, const Project& project, bool columnLetters);

  // Each own column by a name of its own, in the list's order: an unnamed one by its place, a
  // repeated one numbered ("note (2)").
  [[nodiscard]] const QStringList& OwnNames() const { return ownNames_; }

  // The name of a row of sheet row `sheetRow` (its header is row 1) with the cells `own` of the
  // own columns and the order details' application text `application`: the name column's cell,
  // else the application text, else "Row N", each cut to the longest name and given once in the
  // project and among the rows named so far ("Pump (2)").
  [[nodiscard]] QString NameOf(long long sheetRow, const QVector<SheetCell>& own, const QString& application);

  // The index among `own` of the first cell longer than a position keeps (MaxOwnText), or -1: such a
  // row cannot become a position.
  [[nodiscard]] static qsizetype TooLongOwnCell(const QVector<SheetCell>& own);

  // The row's position: named as NameOf does, keeping its own cells under the own columns' names.
  [[nodiscard]] ProjectPosition PositionOf(long long sheetRow, const QVector<SheetCell>& own,
                                           const SavedApplication& saved);

 private:
  QStringList ownNames_;
  int nameColumn_ = -1;  // the index among the own columns of the one that names positions, or -1
  QSet<QString> taken_;  // the names of the project's positions and those given so far
};
