// The project window's "Import Enquiry List...": a comma CSV and a semicolon CSV with decimal
// commas give the same positions; a workbook (made here with the core's writer) gives its rows as
// positions with the user's own columns beside the results, a refused row named by its sheet row
// and its column; the own columns are saved with the project and exported beside the results; a
// file that is no list is refused and nothing changes. Metric units (British locale).

#include "core/engine/project_file.h"
#include "core/spreadsheet/workbook_reader.h"
#include "core/spreadsheet/workbook_writer.h"

#include "gui/program/program.h"
#include "gui/program/project_window.h"

#include "tests/support/fake_dialogs.h"
#include "tests/support/file_bytes.h"
#include "tests/support/workbook_cells.h"

#include <QAction>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test drives the window as a user would, by action, by path and through the table, then
// looks in three places: the positions of CurrentProject, the cells of the table, and the messages
// that the fake dialogs record instead of showing. Folder, settings and program are new for each
// test, so nothing imported by one test is seen by the next.
class ProjectImportTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps googletest from running the test body, so the tests use window and
  // table without checking them for null.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    program = std::make_unique<TProgram>(Path("settings.ini"));
    window = program->ProjectWindow();
    table = window->findChild<QTableWidget*>("Positions");
    ASSERT_NE(table, nullptr);
  }
  // The program goes while the fake dialogs and the folder still exist. Window and table were
  // obtained from it and must not be used afterwards.
  void TearDown() override { program.reset(); }

  [[nodiscard]] QString Path(const QString& name) const { return folder.filePath(name); }
  // Read from the table at each call and not kept, because an import or a new project changes
  // which columns there are.
  [[nodiscard]] QStringList Header() const {
    QStringList names;
    for (int column = 0; column < table->columnCount(); ++column)
      names << table->horizontalHeaderItem(column)->text();
    return names;
  }
  [[nodiscard]] QString Cell(int row, const QString& column) const {
    const int at = static_cast<int>(Header().indexOf(column));
    return at >= 0 && table->item(row, at) ? table->item(row, at)->text() : QString("<none>");
  }
  // The one message of the import, taken.
  [[nodiscard]] QString Said() {
    // EXPECT and not ASSERT, as a function that returns a value cannot use ASSERT. With no message
    // the text is empty and the caller's own checks fail too. The list is cleared so that the next
    // call counts only what came after.
    EXPECT_EQ(fake.messages.size(), 1);
    const QString text = fake.messages.isEmpty() ? QString() : fake.messages.last().Text;
    fake.messages.clear();
    return text;
  }

  // Members are destroyed in reverse order, so the folder outlives the program whose settings file
  // lies in it.
  QTemporaryDir folder;
  FakeDialogs fake;
  std::unique_ptr<TProgram> program;
  TProjectWindow* window = nullptr;
  QTableWidget* table = nullptr;
};

TEST_F(ProjectImportTest, ACommaAndASemicolonListWithDecimalCommasGiveTheSamePositions) {
  // Only the hot-limit of the first row needs a decimal mark, and the enquiry "A-2, urgent" holds
  // the separator itself, so it is quoted here and can stand bare in the semicolon file. The empty
  // line must count neither as a position nor as a refused row: 2 imported, 0 not imported.
  Put(Path("comma.csv"),
      "position,enquiry,series,units,flow,media,micron,hot-limit,company,order-ref\n"
      "Press 4,A-1,HK,metric,45,A,10,1.5,Rask AB,Q-1\n"
      "\n"
      "Tank return,\"A-2, urgent\",LK,us,8,A,10,,Rask AB,Q-2\n");
  Put(Path("semicolon.csv"),
      "position;enquiry;series;units;flow;media;micron;hot-limit;company;order-ref\n"
      "Press 4;A-1;HK;metric;45;A;10;1,5;Rask AB;Q-1\n"
      "\n"
      "Tank return;A-2, urgent;LK;us;8;A;10;;Rask AB;Q-2\n");
  // The answer to the file dialog has to be queued before the action is triggered. The second list
  // is imported by its path, without a dialog.
  fake.fileNames.push_back(Path("comma.csv"));
  window->findChild<QAction*>("ImportEnquiryList")->trigger();
  const QString comma = Said();
  EXPECT_TRUE(
      comma.startsWith("The enquiry list \"comma.csv\" is read with its fields separated by commas and "
                       "numbers with a decimal point"))
      << comma.toStdString();
  EXPECT_TRUE(comma.contains("Positions imported: 2. Rows not imported: 0.")) << comma.toStdString();
  EXPECT_TRUE(comma.contains("Columns of your own, kept beside the results: position, enquiry."))
      << comma.toStdString();
  EXPECT_EQ(fake.messages.size(), 0);
  // A copy, because the project is emptied before the second import and the two results are
  // compared at the end.
  const QVector<ProjectPosition> fromComma = window->CurrentProject().Positions;
  ASSERT_EQ(fromComma.size(), 2);
  EXPECT_EQ(fromComma[0].Name.toStdString(), "Press 4") << "named by its position column";
  EXPECT_EQ(fromComma[1].Name.toStdString(), "Tank return");
  EXPECT_EQ(fromComma[1].Application.Units, UnitSystem::UsCustomary);
  EXPECT_EQ(fromComma[0].Application.Fields.Limits.HotLimit, 1.5);
  EXPECT_EQ(Cell(1, "enquiry").toStdString(), "A-2, urgent");
  EXPECT_EQ(Cell(0, "Status").toStdString(), "ok");
  EXPECT_FALSE(Cell(0, "Part Number").isEmpty());
  // The details every row gives alike are the customer's.
  EXPECT_EQ(window->CurrentProject().Customer, (OrderInfo{"Rask AB", "", ""}));
  // The order references differ by row (Q-1 and Q-2), so each stays with its position, while "Rask
  // AB", the same in both rows, became the customer's name.
  EXPECT_EQ(fromComma[1].Application.Common().OrderReference.toStdString(), "Q-2");

  // The import left the project modified, so NewProject asks about the changes and needs this
  // answer waiting.
  fake.unsavedAnswers.push_back(UnsavedAnswer::Discard);
  ASSERT_TRUE(window->NewProject());
  ASSERT_TRUE(window->ImportEnquiryList(Path("semicolon.csv")));
  const QString semicolon = Said();
  EXPECT_TRUE(
      semicolon.startsWith("The enquiry list \"semicolon.csv\" is read with its fields separated by "
                           "semicolons and numbers with a decimal comma"))
      << semicolon.toStdString();
  // Compares whole positions, own cells included, so "1,5" must have become the same number as
  // "1.5" and the quotes must have gone from the comma file's text.
  EXPECT_TRUE(window->CurrentProject().Positions == fromComma);
}

// A workbook of an enquiry: its own columns (one of them names the positions, one holds numbers),
// a metric and a US row, and rows the sizing refuses.
QByteArray EnquiryWorkbook(const QString& path) {
  SheetTable sheet;
  // The two helpers keep text and number cells apart, which matters below: "45,5" is a text in the
  // flow column, whereas the other flows are numbers.
  const auto t = [](const char* text) { return SheetCell::OfText(QString::fromUtf8(text)); };
  const auto n = [](double value) { return SheetCell::OfNumber(value); };
  // Sheet rows count from 1 with the header as the first, so "Typo" is row 3, the empty row is 4,
  // "Odd micron" is 5 and the last is 7. The messages and the name "Row 7" depend on this order.
  // The last row has no Item and ends before its quantity.
  sheet.Rows = {
      {t("Item"), t("enquiry"), t("series"), t("units"), t("flow"), t("media"), t("micron"), t("quantity")},
      {t("Press 4"), t("E-1"), t("HK"), t("metric"), n(45), t("A"), n(10), n(4)},
      {t("Typo"), t("E-2"), t("HK"), t("metric"), t("45,5"), t("A"), n(10), n(1)},
      {},
      {t("Odd micron"), t("E-3"), t("HK"), t("metric"), n(45), t("A"), n(11), n(1)},
      {t("Tank"), t("E-4"), t("LK"), t("us"), n(8), t("A"), n(10), n(2.5)},
      {SheetCell{}, t("E-5"), t("LK"), t("metric"), n(30), t("A"), n(10)},
  };
  EXPECT_TRUE(WriteWorkbookFile(path, "Enquiry", sheet).Ok());
  return ReadAll(path);
}

TEST_F(ProjectImportTest, AWorkbookGivesPositionsWithTheOwnColumnsAndNamesARefusedRowsPlace) {
  EnquiryWorkbook(Path("enquiry.xlsx"));
  ASSERT_TRUE(window->ImportEnquiryList(Path("enquiry.xlsx")));
  // Looked at before Said(), which clears the list and returns only the text.
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Warning) << "rows were refused";
  const QString said = Said();
  EXPECT_TRUE(said.startsWith("The enquiry list \"enquiry.xlsx\" is read from its first sheet, \"Enquiry\"."))
      << said.toStdString();
  EXPECT_TRUE(said.contains("Positions imported: 3. Rows not imported: 2.")) << said.toStdString();
  const QStringList lines = said.split(u'\n');
  ASSERT_GE(lines.size(), 2);
  // Refused rows come last in the message, one line each in sheet order. The letter is the
  // column's place in the sheet: Item is A, so flow, the fifth, is E and micron, the seventh, is
  // G.
  EXPECT_EQ(lines[lines.size() - 2].toStdString(),
            "sheet row 3: column 'flow' (E): '45,5' is not a valid integer value");
  EXPECT_TRUE(lines.last().startsWith("sheet row 5: column 'micron' (G) '11': the HK series offers"))
      << lines.last().toStdString();

  const Project& project = window->CurrentProject();
  ASSERT_EQ(project.Positions.size(), 3);
  EXPECT_EQ(project.Positions[0].Name.toStdString(), "Press 4");
  EXPECT_EQ(project.Positions[1].Name.toStdString(), "Tank");
  EXPECT_EQ(project.Positions[2].Name.toStdString(), "Row 7") << "no name in its name column";
  EXPECT_EQ(project.Positions[1].Application.Units, UnitSystem::UsCustomary);
  // Own cells are the columns the import does not use as input, in the order of the sheet and with
  // their type kept: quantity stays a number. Item is among them although it also gave the name.
  EXPECT_TRUE(project.Positions[0].Own == (QVector<OwnCell>{{"Item", SheetCell::OfText("Press 4")},
                                                            {"enquiry", SheetCell::OfText("E-1")},
                                                            {"quantity", SheetCell::OfNumber(4)}}));
  // The first seven titles are skipped, so the list begins at Status, the last of the results.
  EXPECT_EQ(Header().mid(7), (QStringList{"Status", "Item", "enquiry", "quantity"})) << "after the results";
  EXPECT_EQ(Cell(1, "quantity").toStdString(), "2.5");
  EXPECT_EQ(Cell(1, "Flow").toStdString(), "8 gal/min");
  EXPECT_TRUE(Cell(1, "Drops (operating / start-up)").endsWith(" psi"));
  EXPECT_EQ(Cell(2, "quantity").toStdString(), "") << "an empty cell";
  EXPECT_TRUE(window->IsModified());

  // Imported again, the names stay each once.
  ASSERT_TRUE(window->ImportEnquiryList(Path("enquiry.xlsx")));
  fake.messages.clear();
  // Positions 0 to 2 are from the first import and 3 to 5 from the second, in the same order. The
  // later ones take the suffix.
  EXPECT_EQ(window->CurrentProject().Positions[3].Name.toStdString(), "Press 4 (2)");
  EXPECT_EQ(window->CurrentProject().Positions[5].Name.toStdString(), "Row 7 (2)");
}

TEST_F(ProjectImportTest, OwnColumnsAreSavedWithTheProjectAndExportedBesideTheResults) {
  EnquiryWorkbook(Path("enquiry.xlsx"));
  ASSERT_TRUE(window->ImportEnquiryList(Path("enquiry.xlsx")));
  fake.messages.clear();
  // Copied before NewProject empties the window, to compare with what comes back from the file. No
  // answer is queued for NewProject, as the project has just been saved.
  const Project imported = window->CurrentProject();
  ASSERT_TRUE(window->SaveProjectTo(Path("quote.brennmoor")));
  ASSERT_TRUE(window->NewProject());
  EXPECT_EQ(Header().indexOf("enquiry"), -1) << "no own columns in an empty project";
  ASSERT_TRUE(window->OpenProjectFile(Path("quote.brennmoor")));
  ASSERT_EQ(window->CurrentProject().Positions.size(), imported.Positions.size());
  for (int i = 0; i < imported.Positions.size(); ++i)
    EXPECT_TRUE(window->CurrentProject().Positions[i].Own == imported.Positions[i].Own) << i;
  EXPECT_EQ(Cell(0, "enquiry").toStdString(), "E-1");

  window->SizeAllAgain();
  ASSERT_TRUE(window->ExportCsv(Path("results.csv")));
  const QList<QByteArray> csv = ReadAll(Path("results.csv")).split('\n');
  // In the export the own columns follow the position's name and precede the results, unlike in
  // the window's table, where they come after Status.
  EXPECT_EQ(csv[0].toStdString(),
            "position,Item,enquiry,quantity,series,units,flow,media,part_number,element_number,"
            "operating_drop,start_up_drop,status");
  // "Press 4" stands twice: first as the name of the position, then as the user's own Item cell.
  EXPECT_TRUE(csv[1].startsWith("Press 4,Press 4,E-1,4,HK,metric,45,")) << csv[1].toStdString();
  EXPECT_TRUE(csv[2].startsWith("Tank,Tank,E-4,2.5,LK,us,8,")) << csv[2].toStdString();

  ASSERT_TRUE(window->ExportXlsx(Path("results.xlsx")));
  const WorkbookRead book = ReadWorkbookFile(Path("results.xlsx"));
  ASSERT_TRUE(book.Ok()) << book.Problem.toStdString();
  // The header and three positions. Row 2 is therefore "Tank", with quantity in column 3 and flow
  // in column 6, counted from 0.
  ASSERT_EQ(book.Sheet->Rows.size(), 4);
  EXPECT_EQ(book.Sheet->Rows[0][2], SheetCell::OfText("enquiry"));
  EXPECT_EQ(book.Sheet->Rows[2][3], SheetCell::OfNumber(2.5)) << "a number of the list stays one";
  EXPECT_EQ(book.Sheet->Rows[2][6], SheetCell::OfNumber(8));
  const QStringList cells = WorkbookCells(Path("results.xlsx"));
  ASSERT_EQ(cells.size(), 4);
  EXPECT_TRUE(cells[1].startsWith("s:Press 4|s:Press 4|s:E-1|n:4|s:HK|s:metric|n:45|"))
      << cells[1].toStdString();
  // The empty Item and quantity leave their places between the bars, so the columns after them do
  // not shift. The position's name is still "Row 7", though its Item is empty.
  EXPECT_TRUE(cells[3].startsWith("s:Row 7||s:E-5||s:LK|s:metric|n:30|")) << cells[3].toStdString();
}

TEST_F(ProjectImportTest, AFileThatIsNoListIsRefusedAndNothingChanges) {
  // CSV text under a workbook's name: the file is refused for its content, not read as a list by
  // another route.
  Put(Path("broken.xlsx"), "position,series\nA,HK\n");
  EXPECT_FALSE(window->ImportEnquiryList(Path("broken.xlsx")));
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error);
  EXPECT_EQ(fake.messages[0].Text.toStdString(),
            "The file \"broken.xlsx\" cannot be opened: it is not an XLSX workbook (Not a zip archive).");
  Put(Path("noseries.csv"), "position,flow\nA,45\n");
  // Without this the message of the first refusal would be counted with the second.
  fake.messages.clear();
  EXPECT_FALSE(window->ImportEnquiryList(Path("noseries.csv")));
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Text.toStdString(),
            "The enquiry list \"noseries.csv\" cannot be read: its header: no series column.");
  EXPECT_TRUE(window->CurrentProject().Positions.isEmpty());
  EXPECT_FALSE(window->IsModified());
}

}  // namespace
