// How an enquiry list's rows are named as positions, the same for the window's import and the
// batch's --save: the name column's cell, else the application text, else the sheet row; each
// name once in the project and the list, and no longer than a name may be.

#include "core/enquiry/list_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how ListPositions names rows and builds positions from them. LayoutOf runs the column
// names through ReadHeader, so the tests use a layout made from a header and not one filled in by
// hand; NameOf and PositionOf then get a row's own cells in the order of OwnNames. A ListPositions
// remembers the names it has given, so the rows of one case depend on their order.
BatchLayout LayoutOf(const std::vector<std::string>& names) {
  CsvRecord header;
  for (const std::string& name : names) header.Fields.emplace_back(name);
  BatchLayout layout;
  EXPECT_TRUE(ReadHeader(header, layout).isEmpty());
  return layout;
}

struct Named {
  long long SheetRow;
  // Goes into the first own column, whichever that is: under the header series, note, flow it
  // lands in "note", which names nothing, and the application text wins.
  QString Cell;         // the name column's cell
  QString Application;  // the order details' application text
  QString Expected;
};

struct NamingCase {
  const char* Case;
  std::vector<std::string> Header;
  QVector<Named> Rows;  // named one after another by one ListPositions
};

const QString Long = QString(120, 'x');
// In the table the first long row takes this name. The second is cut to the same text, finds it
// taken and loses one more character; a number added at the end would pass the limit. Both strings
// stand before Cases because globals in one file are initialized in the order they are written.
const QString Longest = QString(MaxPositionName, 'x');

// The project the positions go to has a position "Pump".
const NamingCase Cases[] = {
    {"the name column's cell, trimmed", {"series", "Pos.", "flow"}, {{2, "  P-10 ", "Cooler", "P-10"}}},
    {"an empty name cell: the application text",
     {"series", "name", "flow"},
     {{2, " ", " Cooler ", "Cooler"}}},
    {"no name column: the application text",
     {"series", "note", "flow"},
     {{2, "ignored", "Cooler", "Cooler"}}},
    {"neither: the sheet row", {"series", "name", "flow"}, {{7, "", "  ", "Row 7"}}},
    {"a name the project has, or one given before, is numbered",
     {"series", "Bezeichnung", "flow"},
     {{2, "Pump", "", "Pump (2)"},
      {3, "", "Pump", "Pump (3)"},
      {4, "Row 5", "", "Row 5"},
      {5, "", "", "Row 5 (2)"}}},
    {"too long: cut to the longest name; taken, cut shorter until a free name fits",
     {"series", "tag", "flow"},
     {{2, "", Long, Longest}, {3, Long, "", QString(MaxPositionName - 1, 'x')}}},
    {"the first of two name columns names", {"item", "series", "name"}, {{2, "first", "", "first"}}},
};

TEST(ListPositions, ARowIsNamedByItsNameCellElseItsApplicationElseItsSheetRowEachNameOnce) {
  Project project;
  project.Positions << ProjectPosition{"Pump", {}, {}, {}};
  for (const NamingCase& c : Cases) {
    const BatchLayout layout = LayoutOf(c.Header);
    // Made anew for each case, so "Cooler" can be given in several cases without a number. Within
    // a case it is shared: a row whose cell says "Row 5" takes that name, and the nameless sheet
    // row 5 after it becomes "Row 5 (2)".
    ListPositions positions(layout, project, false);
    for (const Named& row : c.Rows) {
      QVector<SheetCell> own;
      // Later own columns get "second". With the header item, series, name both own columns could
      // name the row, and the expected "first" shows that the leftmost does.
      for (const QString& column : positions.OwnNames())
        own << SheetCell::OfText(column == positions.OwnNames().first() ? row.Cell
                                                                        : QStringLiteral("second"));
      EXPECT_EQ(positions.NameOf(row.SheetRow, own, row.Application).toStdString(),
                row.Expected.toStdString())
          << c.Case << ", sheet row " << row.SheetRow;
    }
  }
}

TEST(ListPositions, APositionKeepsItsOwnCellsUnderTheOwnColumnsNames) {
  const BatchLayout layout = LayoutOf({"note", "series", "", "flow", "note", "Name"});
  ListPositions positions(layout, Project{}, false);
  EXPECT_EQ(positions.OwnNames(), (QStringList{"note", "column 3", "note (2)", "Name"}));
  SavedApplication saved;
  saved.Application.Common().ApplicationDesc = QStringLiteral("Cooler");
  // One cell for each own column, in their order; series and flow have no place here, so the
  // number 4 belongs to the second "note".
  const QVector<SheetCell> own{SheetCell::OfText("A"), SheetCell::OfText(""), SheetCell::OfNumber(4),
                               SheetCell::OfText("P-1")};
  const ProjectPosition position = positions.PositionOf(9, own, saved);
  EXPECT_EQ(position.Name, "P-1") << "the name column before the application text";
  EXPECT_EQ(position.Application, saved.Application);
  // The empty cell is kept, not dropped, and the number stays a number.
  EXPECT_EQ(position.Own, (QVector<OwnCell>{{"note", SheetCell::OfText("A")},
                                            {"column 3", SheetCell::OfText("")},
                                            {"note (2)", SheetCell::OfNumber(4)},
                                            {"Name", SheetCell::OfText("P-1")}}));

  // The result is the index of a cell over the limit, or -1 if there is none. Below, one character
  // over MaxOwnText in the second cell gives 1, while exactly MaxOwnText characters still pass.
  EXPECT_EQ(ListPositions::TooLongOwnCell(own), -1);
  const QVector<SheetCell> tooLong{SheetCell::OfText("A"), SheetCell::OfText(QString(MaxOwnText + 1, 'y'))};
  EXPECT_EQ(ListPositions::TooLongOwnCell(tooLong), 1);
  EXPECT_EQ(ListPositions::TooLongOwnCell({SheetCell::OfText(QString(MaxOwnText, 'y'))}), -1);
}

}  // namespace
