// An enquiry list read into positions: how positions are named, which rows are refused and how
// the refusal names the row (the header is sheet row 1, blank lines count), the lists that cannot
// be read at all, and the bound on the rows one import reads.

#include "core/enquiry/enquiry_import.h"

#include "core/spreadsheet/workbook_writer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Feeds small enquiry lists to the importers, as CSV bytes or as workbooks written to a temporary
// folder and read back, and checks the positions, own columns and messages that come out. The CSV
// tests go through Csv, which fixes the list's name, the metric units and, unless one is given, an
// empty project. Two kinds of failure are kept apart: a list that cannot be read sets Problem and
// gives no positions, while a bad row only adds a line to Refused and leaves the list Ok.
EnquiryImport Csv(const QByteArray& list, const Project& project = {}) {
  return ImportEnquiryCsv(list, "list.csv", project, UnitSystem::Metric);
}

QStringList Names(const EnquiryImport& import) {
  QStringList names;
  for (const ProjectPosition& position : import.Positions) names << position.Name;
  return names;
}

TEST(EnquiryImport, PositionsAreNamedByTheirNameColumnElseByTheirSheetRowEachNameOnce) {
  Project project;
  project.Positions << ProjectPosition{"Pump", {}, {}, {}};
  const EnquiryImport named =
      Csv("Name,series,flow,media,micron\n"
          "Pump,HK,45,A,10\n"
          "Pump,HK,40,A,10\n"
          ",HK,30,A,10\n"
          "  ,HK,30,A,10\n" +
              QByteArray(120, 'x') + ",HK,20,A,10\n",
          project);
  ASSERT_TRUE(named.Ok()) << named.Problem.toStdString();
  EXPECT_TRUE(named.Refused.isEmpty()) << named.Refused.join('\n').toStdString();
  // The project already holds "Pump", so the first list row becomes "Pump (2)" and the second
  // "Pump (3)". The next two name cells are empty or only spaces, so sheet rows 4 and 5 name those
  // positions. The last name is cut from 120 characters to 100.
  EXPECT_EQ(Names(named), (QStringList{"Pump (2)", "Pump (3)", "Row 4", "Row 5", QString(100, 'x')}));
  EXPECT_EQ(named.Own, QStringList{"Name"});
  // The own cell keeps the text as the list has it, "Pump", although the position itself was
  // renamed to "Pump (2)".
  EXPECT_EQ(named.Positions[0].Own, (QVector<OwnCell>{{"Name", SheetCell::OfText("Pump")}}));

  // Without a name column: the sheet rows, the header's being 1 and a blank line counted.
  const EnquiryImport rows = Csv("series,flow,media,micron,enquiry\nHK,45,A,10,E-1\n\nHK,40,A,10,E-2\n");
  // The blank line is sheet row 3: it gives no position but still takes a number, so the second
  // position is "Row 4" and can be found in the sheet under that number.
  EXPECT_EQ(Names(rows), (QStringList{"Row 2", "Row 4"}));
  EXPECT_EQ(rows.Positions[1].Own, (QVector<OwnCell>{{"enquiry", SheetCell::OfText("E-2")}}));
}

TEST(EnquiryImport, OwnColumnsWithoutANameOrWithTheSameNameAreKeptApart) {
  const EnquiryImport read = Csv("note,series,,flow,note,media,micron\nA,HK,B,45,C,A,10\n");
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  // Columns the importer knows, such as series and flow, are left out; the rest keep the header's
  // order. The empty header is the third column counted from 1, hence "column 3", and the second
  // "note" is numbered so that the two cells stay distinct.
  EXPECT_EQ(read.Own, (QStringList{"note", "column 3", "note (2)"}));
  ASSERT_EQ(read.Positions.size(), 1);
  EXPECT_EQ(read.Positions[0].Own, (QVector<OwnCell>{{"note", SheetCell::OfText("A")},
                                                     {"column 3", SheetCell::OfText("B")},
                                                     {"note (2)", SheetCell::OfText("C")}}));
}

struct RowRefusal {
  const char* Case;
  QByteArray Row;  // after the header "series,flow,media,micron,hot-limit" and one good row
  // The whole refusal, compared for equality, so a change in wording or punctuation fails the
  // test.
  const char* Says;
};

TEST(EnquiryImport, ARefusedRowIsNamedByItsSheetRowAndItsColumn) {
  const RowRefusal refusals[] = {
      {"fewer fields", "HK,45,A\n", "sheet row 3: the row has 3 fields, the header 5"},
      {"text after a quote", "HK,\"45\"x,A,10,\n",
       "sheet row 3: column 'flow': a quoted field has text after its closing quote"},
      {"an open quote", "HK,45,\"A,10,\n",
       "sheet row 3: a quoted field is not closed before the end of the input"},
      {"an unknown series", "XK,45,A,10,\n", "sheet row 3: column 'series' 'XK': use HK or LK"},
      {"a number that is none", "HK,4x,A,10,\n",
       "sheet row 3: column 'flow': '4x' is not a valid integer value"},
      {"a limit that is none", "HK,45,A,10,1.5.1\n",
       "sheet row 3: column 'hot-limit': '1.5.1' is not a valid floating point value"},
      {"no flow", "HK,,A,10,\n", "sheet row 3: Flow Rate has not been entered."},
  };
  for (const RowRefusal& refusal : refusals) {
    // The good row is sheet row 2, which makes the row under test sheet row 3. The good row's
    // closing comma supplies an empty hot-limit; without it the row would have four fields against
    // the header's five and be refused itself.
    const EnquiryImport read = Csv("series,flow,media,micron,hot-limit\nHK,45,A,10,\n" + refusal.Row);
    ASSERT_TRUE(read.Ok()) << refusal.Case;
    // The one position is the good row's: a refusal drops its own row and nothing before it.
    EXPECT_EQ(read.Positions.size(), 1) << refusal.Case;
    ASSERT_EQ(read.Refused.size(), 1) << refusal.Case;
    EXPECT_EQ(read.Refused[0].toStdString(), refusal.Says) << refusal.Case;
  }
}

TEST(EnquiryImport, AListThatCannotBeReadIsRefusedWhole) {
  const struct {
    const char* Case;
    // The UTF-16 entry gives its length of 8 because it holds zero bytes; built from the literal
    // alone it would end at the first zero, after three bytes.
    QByteArray Bytes;
    // Only the reason; the loop puts the list's name before it and the full stop after it.
    const char* Says;
  } lists[] = {
      {"empty", "", "it has no header line"},
      {"no series column", "flow,media\n45,A\n", "its header: no series column"},
      {"a column twice", "series,flow,flow\nHK,1,2\n", "its header: column 'flow' appears twice"},
      {"UTF-16", QByteArray("\xFF\xFEs\0e\0r\0", 8), "it is UTF-16; save it as UTF-8"},
  };
  for (const auto& list : lists) {
    const EnquiryImport read = Csv(list.Bytes);
    EXPECT_FALSE(read.Ok()) << list.Case;
    EXPECT_TRUE(read.Positions.isEmpty()) << list.Case;
    EXPECT_EQ(read.Problem.toStdString(),
              "The enquiry list \"list.csv\" cannot be read: " + std::string(list.Says) + ".")
        << list.Case;
  }
  QTemporaryDir folder;
  SheetTable noHeader;
  // The first row has no cells and the data follows in the second. The import must not move on to
  // "HK" as a header, but refuse the list and name the sheet.
  noHeader.Rows = {{}, {SheetCell::OfText("HK")}};
  ASSERT_TRUE(WriteWorkbookFile(folder.filePath("list.xlsx"), "Enquiry", noHeader).Ok());
  QFile book(folder.filePath("list.xlsx"));
  ASSERT_TRUE(book.open(QIODevice::ReadOnly));
  EXPECT_EQ(ImportEnquiryWorkbook(book.readAll(), "list.xlsx", {}, UnitSystem::Metric).Problem.toStdString(),
            "The enquiry list \"list.xlsx\" cannot be read: the first row of the sheet \"Enquiry\" holds no "
            "column names.");
}

TEST(EnquiryImport, AWorkbookRowWithACellRightOfTheHeaderIsRefused) {
  QTemporaryDir folder;
  SheetTable sheet;
  // The header fills columns A to D. The data row leaves E empty and puts "stray" in F; the
  // refusal names F2, so the empty cell before it is passed over.
  sheet.Rows = {{SheetCell::OfText("series"), SheetCell::OfText("flow"), SheetCell::OfText("media"),
                 SheetCell::OfText("micron")},
                {SheetCell::OfText("HK"), SheetCell::OfNumber(45), SheetCell::OfText("A"),
                 SheetCell::OfNumber(10), SheetCell{}, SheetCell::OfText("stray")}};
  ASSERT_TRUE(WriteWorkbookFile(folder.filePath("list.xlsx"), "Enquiry", sheet).Ok());
  QFile book(folder.filePath("list.xlsx"));
  ASSERT_TRUE(book.open(QIODevice::ReadOnly));
  const EnquiryImport read = ImportEnquiryWorkbook(book.readAll(), "list.xlsx", {}, UnitSystem::Metric);
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  EXPECT_TRUE(read.Positions.isEmpty());
  EXPECT_EQ(read.Refused, QStringList{"sheet row 2: cell F2 is right of the last column of the header (D)"});
}

TEST(EnquiryImport, OneImportReadsUpToItsBoundOfRowsAndSaysWhereItStopped) {
  QByteArray list = "series,flow,media,micron\n";
  for (int i = 0; i < MaxImportRows; ++i) list += "HK\n";  // refused quickly: one field of four
  // A good row just past the bound, on sheet row MaxImportRows + 2, since the header takes row 1.
  // Were it read, it would become a position and the check for none would fail.
  list += "HK,45,A,10\n";
  const EnquiryImport read = Csv(list);
  ASSERT_TRUE(read.Ok());
  EXPECT_TRUE(read.Positions.isEmpty());
  // One refusal for each short row, plus the closing line that says where reading stopped.
  ASSERT_EQ(read.Refused.size(), MaxImportRows + 1);
  EXPECT_EQ(read.Refused.last().toStdString(),
            QStringLiteral("sheet row %1 and after: a list is read up to %2 rows")
                .arg(MaxImportRows + 2)
                .arg(MaxImportRows)
                .toStdString());
}

}  // namespace
