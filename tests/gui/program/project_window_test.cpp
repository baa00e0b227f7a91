// The project window: positions taken from the selection windows, duplicated, renamed, moved and
// removed; a position opened in its series window and changed there, the change back in the
// project; the revision list after two saves; the results' CSV and workbook and the PDF of the
// summary and the order forms, each order form page the same text as the page the order form
// window saves for that position. Metric units (British locale).

#include "gui/program/project_window.h"

#include "core/engine/option_catalog.h"
#include "core/engine/project_file.h"
#include "core/engine/project_sizing.h"
#include "core/spreadsheet/workbook_reader.h"

#include "gui/highpressure/high_pressure_form.h"
#include "gui/kit/spin_field.h"
#include "gui/orderform/order_form_window.h"
#include "gui/program/main_form.h"
#include "gui/program/program.h"
#include "gui/returnline/return_line_form.h"
#include "gui/selection/selection_form.h"

#include "tests/support/fake_dialogs.h"
#include "tests/support/file_bytes.h"
#include "tests/support/series_applications.h"
#include "tests/support/workbook_cells.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The sample applications in metric units, for the customer "Rask AB".
FilterApplication HighPressure(const QString& flow, const QString& description) {
  // Starts from the shared sample and replaces only what the tests look at. The flow is a text, as
  // it is typed in the window. std::get throws if the sample's record is of another series.
  FilterApplication a = HighPressureApplication(UnitSystem::Metric);
  a.Fields.FlowText = flow;
  auto& record = std::get<THPFilter>(a.Choices);
  record.CompanyName = "Rask AB";
  record.ApplicationDesc = description;
  return a;
}

// Takes no flow, since the tests use the sample's own. The description becomes the name of the
// position when it is added, and an empty one leaves the naming to the project.
FilterApplication ReturnLine(const QString& description) {
  FilterApplication a = ReturnLineApplication(UnitSystem::Metric);
  auto& record = std::get<TRLFilter>(a.Choices);
  record.CompanyName = "Rask AB";
  record.ApplicationDesc = description;
  return a;
}

// Waits up to 60 seconds. A tool that cannot be started, takes too long or exits with an error
// fails the test at this place, but whatever it wrote is still returned, so callers must cope with
// an empty text.
QString ToolOutput(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Picks the number from the line "Pages: 3" of pdfinfo, wherever that line stands in the output.
// Without such a line the captured text is empty and the count is 0.
int PageCount(const QString& pdf) {
  return QRegularExpression("^Pages:\\s*(\\d+)", QRegularExpression::MultilineOption)
      .match(ToolOutput("pdfinfo", {pdf}))
      .captured(1)
      .toInt();
}

// Pages count from 1, and the same number as first and last page gives that page alone. "-layout"
// keeps the blanks between texts, so an exact comparison also notices texts that moved; callers
// that don't want this use simplified().
QString PageText(const QString& pdf, int page) {
  return ToolOutput("pdftotext",
                    {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

// A table as a workbook keeps it: a number without the text it is shown as, an empty text as no
// cell, no empty cell at the end of a row.
SheetTable AsWritten(SheetTable table) {
  // Works on its own copy of the table. Empty texts are turned into empty cells before the end of
  // the row is trimmed, since the trimming would otherwise stop at them: text, empty text, empty
  // cell becomes a single text cell.
  for (SheetRow& row : table.Rows) {
    for (SheetCell& cell : row) {
      if (cell.Type == SheetCell::Kind::Number) cell.Text.clear();
      if (cell.Type == SheetCell::Kind::Text && cell.Text.isEmpty()) cell = SheetCell{};
    }
    while (!row.isEmpty() && row.last().IsEmpty()) row.removeLast();
  }
  return table;
}

// Runs a whole program with its selection windows and its project window, all on fake dialogs.
// Tests show an application in a selection window, add it from there with the project window's
// buttons, and check the table against CurrentProject, so that both the view and the data behind
// it are covered.
class ProjectWindowTest : public ::testing::Test {
 protected:
  // The forms and the project window must come from the same program, as the tests follow changes
  // from one to the other.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    program = std::make_unique<TProgram>(Path("settings.ini"));
    hp = program->HighPressureForm();
    rl = program->ReturnLineForm();
    window = program->ProjectWindow();
    table = window->findChild<QTableWidget*>("Positions");
    ASSERT_NE(table, nullptr);
  }
  // Ends the program before the fake dialogs and the folder it works with. The raw pointers below
  // are not valid after this.
  void TearDown() override { program.reset(); }

  [[nodiscard]] QString Path(const QString& name) const { return folder.filePath(name); }
  // Finds the button by its object name. The ASSERT ends only this helper, so after a wrong name
  // the test goes on, already marked as failed.
  void Click(const char* name) {
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
  // The window shows `a`, sized, and its position is added from there.
  void AddShown(TSelectionForm* form, const FilterApplication& a) {
    // Shown first, then added: the button takes whatever the window holds at that moment. Any form
    // other than hp is treated as the return line's.
    form->ShowApplication(a);
    Click(form == hp ? "AddHighPressure" : "AddReturnLine");
  }
  // Columns by number: 0 name, 1 series, 2 flow, 3 media, 4 part number, 5 element number, 6
  // drops, 7 status.
  QString Cell(int row, int column) const {
    return table->item(row, column) ? table->item(row, column)->text() : QString("<none>");
  }
  // The names in the order of the rows, which lets one comparison check order, count and naming
  // together.
  QStringList Names() const {
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row) names << Cell(row, 0);
    return names;
  }

  // Declared before the program, and so destroyed after it, like the fake dialogs below.
  QTemporaryDir folder;
  FakeDialogs fake;
  std::unique_ptr<TProgram> program;
  TSelectionForm* hp = nullptr;
  TSelectionForm* rl = nullptr;
  TProjectWindow* window = nullptr;
  QTableWidget* table = nullptr;
};

TEST_F(ProjectWindowTest, TheStartWindowsFileMenuShowsIt) {
  auto* project = program->MainForm()->findChild<QAction*>("Project1");
  ASSERT_NE(project, nullptr);
  EXPECT_FALSE(window->isVisible());
  project->trigger();
  EXPECT_TRUE(window->isVisible());
}

TEST_F(ProjectWindowTest, PositionsComeFromTheWindowsAndAreDuplicatedRenamedMovedAndRemoved) {
  AddShown(hp, HighPressure("45", "Press 4 pressure"));
  AddShown(rl, ReturnLine(""));
  ASSERT_EQ(table->rowCount(), 2);
  EXPECT_EQ(Cell(0, 0).toStdString(), "Press 4 pressure");
  // The second position is named by its place in the project.
  EXPECT_EQ(Cell(1, 0).toStdString(), "Position 2") << "a window without an application text";
  EXPECT_EQ(Cell(0, 1).toStdString(), "HK");
  EXPECT_EQ(Cell(1, 1).toStdString(), "LK");
  EXPECT_EQ(Cell(0, 2).toStdString(), "45 l/min");
  EXPECT_EQ(Cell(0, 4), hp->findChild<QLineEdit*>("Filter")->text().trimmed()) << "the part number shown";
  EXPECT_TRUE(Cell(0, 6).endsWith(" bar")) << Cell(0, 6).toStdString();
  // A position just added shows the result it brought from its window. The status becomes "ok" or
  // "rejected: " with a reason only once the project sizes it.
  EXPECT_EQ(Cell(0, 7).toStdString(), "as saved");

  // The buttons act on the selected row. The copy is placed right below its original and not at
  // the end, with a number added to keep the names apart.
  table->selectRow(0);
  Click("Duplicate");
  EXPECT_EQ(Names(), (QStringList{"Press 4 pressure", "Press 4 pressure (2)", "Position 2"}));
  EXPECT_TRUE(window->CurrentProject().Positions[1].Application ==
              window->CurrentProject().Positions[0].Application);

  // Renamed in the table; another position's name is refused and the old one stays.
  table->item(1, 0)->setText("Spare");
  // Setting the item's text makes the table report a change just as typing in the cell does, so
  // this goes through the window's own renaming.
  EXPECT_EQ(window->CurrentProject().Positions[1].Name.toStdString(), "Spare");
  table->item(1, 0)->setText("Position 2");
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Text.toStdString(), "The project has a position \"Position 2\" already.");
  // The cell has to be set back as well, otherwise the table would show a name the project does
  // not have.
  EXPECT_EQ(Cell(1, 0).toStdString(), "Spare");

  // Selected once only: the selection moves along with the position, so the second click lifts
  // "Position 2" from row 1 to row 0, and the third, at the top, changes nothing.
  table->selectRow(2);
  Click("MoveUp");
  EXPECT_EQ(Names(), (QStringList{"Press 4 pressure", "Position 2", "Spare"}));
  Click("MoveUp");
  Click("MoveUp");  // at the top already
  EXPECT_EQ(Names(), (QStringList{"Position 2", "Press 4 pressure", "Spare"}));
  table->selectRow(1);
  Click("Remove");
  EXPECT_EQ(Names(), (QStringList{"Position 2", "Spare"}));
  EXPECT_TRUE(window->IsModified());
}

TEST_F(ProjectWindowTest, APositionOpenedInItsWindowAndChangedThereComesBack) {
  AddShown(hp, HighPressure("45", "Pump"));
  AddShown(hp, HighPressure("20", "Spare"));
  // Adding a position does not tie the window to it. Only "OpenInWindow" does, so the flow typed
  // next must leave the project alone.
  EXPECT_TRUE(window->OpenedIn(Series::HighPressure).isEmpty()) << "a window a position was added from";
  const QString before = Cell(0, 4);
  auto* flow = hp->findChild<TSpinField*>("EFlowRate");
  flow->SetText("99");  // the window shows "Spare", which was not opened from the project
  EXPECT_EQ(window->CurrentProject().Positions[1].Application.Fields.FlowText.toStdString(), "20");

  // A copy of the position, to show that opening alone alters nothing in it, not even its result.
  const ProjectPosition pump = window->CurrentProject().Positions[0];
  table->selectRow(0);
  Click("OpenInWindow");
  EXPECT_TRUE(hp->isVisible());
  EXPECT_EQ(window->OpenedIn(Series::HighPressure).toStdString(), "Pump");
  EXPECT_EQ(hp->ReadApplication().Fields.FlowText.toStdString(), "45");
  EXPECT_TRUE(window->CurrentProject().Positions[0] == pump) << "opened, not changed";

  // Typed in the window, and nothing pressed: the row shows the new flow, sized again.
  flow->SetText("150");
  // Each change in the tied window is written to the position at once, without a button, and the
  // position is sized again.
  EXPECT_EQ(window->CurrentProject().Positions[0].Application.Fields.FlowText.toStdString(), "150");
  EXPECT_EQ(Cell(0, 2).toStdString(), "150 l/min");
  EXPECT_EQ(Cell(0, 7).toStdString(), "ok");
  const QString changed = Cell(0, 4);
  ASSERT_NE(changed, before) << "a larger flow, a larger filter";
  EXPECT_TRUE(window->IsModified());
  EXPECT_TRUE(window->isWindowModified());
  // "Suggest Filter" in the window finds the size the project found.
  hp->TarnwickBtnClick();
  // Two ways to the same size: the project's own sizing after the change and the window's button
  // must agree, and pressing the button must not alter the row.
  EXPECT_EQ(hp->findChild<QLineEdit*>("Filter")->text().trimmed(), changed);
  EXPECT_EQ(Cell(0, 4), changed);
  EXPECT_EQ(window->CurrentProject().Positions[1].Application.Fields.FlowText.toStdString(), "20")
      << "the other position stays";

  // Renamed, it still takes the changes; once the window starts another application, no more.
  table->item(0, 0)->setText("Main pump");
  // The tie follows the position and not its name, so the renaming does not break it.
  flow->SetText("120");
  EXPECT_EQ(window->CurrentProject().Positions[0].Application.Fields.FlowText.toStdString(), "120");
  // The window holds changes, so NewApplication asks first. Once it goes ahead the tie is dropped,
  // and the 33 typed afterwards must not overwrite the 120.
  fake.unsavedAnswers.push_back(UnsavedAnswer::Discard);
  ASSERT_TRUE(hp->NewApplication());
  EXPECT_TRUE(window->OpenedIn(Series::HighPressure).isEmpty());
  flow->SetText("33");
  EXPECT_EQ(window->CurrentProject().Positions[0].Application.Fields.FlowText.toStdString(), "120");
  EXPECT_EQ(Cell(0, 2).toStdString(), "120 l/min");
}

TEST_F(ProjectWindowTest, EachSaveAddsARevisionToTheList) {
  AddShown(hp, HighPressure("45", "Pump"));
  AddShown(rl, ReturnLine("Return"));
  const QString path = Path("quote.brennmoor");
  // Queued for the first save only. The second save goes to the path already known and must not
  // ask.
  fake.fileNames.push_back(Path("quote"));  // the suffix is added
  ASSERT_TRUE(window->SaveProject());
  EXPECT_EQ(window->FilePath(), path);
  EXPECT_FALSE(window->IsModified());
  EXPECT_TRUE(window->windowTitle().startsWith("quote.brennmoor")) << window->windowTitle().toStdString();
  auto* revisions = window->findChild<QTableWidget*>("Revisions");
  ASSERT_EQ(revisions->rowCount(), 1);
  EXPECT_EQ(revisions->item(0, 0)->text().toStdString(), "1");
  // In the first revision every position is new, so both are named.
  EXPECT_EQ(revisions->item(0, 3)->text().toStdString(), "Pump, Return");

  // The pump changed in its window, then saved again: the second revision names it alone.
  table->selectRow(0);
  Click("OpenInWindow");
  // Changes the position through its window, which is what marks the project as modified again.
  hp->findChild<TSpinField*>("EFlowRate")->SetText("150");
  hp->TarnwickBtnClick();
  EXPECT_TRUE(window->IsModified());
  ASSERT_TRUE(window->SaveProject());
  EXPECT_TRUE(fake.fileNames.empty());
  ASSERT_EQ(revisions->rowCount(), 2);
  // Row 0 is now the second revision, and the first has moved down to row 1.
  EXPECT_EQ(revisions->item(0, 0)->text().toStdString(), "2") << "newest first";
  EXPECT_EQ(revisions->item(0, 3)->text().toStdString(), "Pump");

  // Reads the file without the window, so an error that saving and opening shared in the window
  // would still show here.
  const ProjectRead read = ReadProjectFile(path);
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  EXPECT_TRUE(*read.Read == window->CurrentProject());
  // Opened again in a fresh project, it shows the same.
  ASSERT_TRUE(window->NewProject());
  EXPECT_EQ(table->rowCount(), 0);
  ASSERT_TRUE(window->OpenProjectFile(path));
  EXPECT_EQ(Names(), (QStringList{"Pump", "Return"}));
  // The revisions are kept in the file: NewProject has emptied the window, and both are back after
  // opening.
  EXPECT_EQ(revisions->rowCount(), 2);
}

TEST_F(ProjectWindowTest, LosingChangesAsksAndAFileThatCannotBeTakenIsRefused) {
  AddShown(hp, HighPressure("45", "Pump"));
  // Cancel must stop NewProject before anything is removed: it returns false and the row is still
  // there.
  fake.unsavedAnswers.push_back(UnsavedAnswer::Cancel);
  EXPECT_FALSE(window->NewProject());
  EXPECT_EQ(table->rowCount(), 1);
  ASSERT_EQ(fake.unsavedQuestions.size(), 1);
  // Well-formed JSON with a format and a version but no customer, so the refusal comes from
  // checking the contents and can name what is lacking.
  Put(Path("broken.brennmoor"), "{\"format\":\"brennmoor-application\",\"version\":2}");
  EXPECT_FALSE(window->OpenProjectFile(Path("broken.brennmoor")));
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Text.toStdString(),
            "The file \"broken.brennmoor\" cannot be opened: \"customer\" is missing or not an object.");
  EXPECT_EQ(table->rowCount(), 1) << "nothing changed";
  // The refused file left the project modified as before, so the question comes again; this time
  // the changes are given up.
  fake.unsavedAnswers.push_back(UnsavedAnswer::Discard);
  EXPECT_TRUE(window->NewProject());
}

TEST_F(ProjectWindowTest, ExportsTheResultsAndOnePdfWhoseOrderFormsAreThoseTheWindowsPrint) {
  const FilterApplication pump = HighPressure("45", "Pump");
  const FilterApplication back = ReturnLine("Return");
  AddShown(hp, pump);
  // A flow the checks reject outright, unlike the 590 of the comparison test, which they accept
  // though no size suits. It stays in the project to show what a position without a result gives
  // in each export.
  AddShown(hp, HighPressure("900", "Too much"));  // the checks refuse it
  AddShown(rl, back);
  Click("SizeAll");
  EXPECT_EQ(Cell(0, 7).toStdString(), "ok");
  EXPECT_TRUE(Cell(1, 7).startsWith("rejected: ")) << Cell(1, 7).toStdString();
  EXPECT_EQ(Cell(2, 7).toStdString(), "ok");

  const QString csv = Path("results.csv");
  ASSERT_TRUE(window->ExportCsv(csv));
  // The file must hold exactly the bytes the core makes from the same positions and sizings.
  EXPECT_EQ(ReadAll(csv), ResultsCsv(window->CurrentProject(), window->Sizings()));
  EXPECT_TRUE(
      ReadAll(csv).startsWith("position,series,units,flow,media,part_number,element_number,"
                              "operating_drop,start_up_drop,status\nPump,HK,metric,45,"));

  // The workbook: the same table, its numbers numbers, read back by our reader and by another.
  fake.fileNames.push_back(Path("results"));  // the suffix is added
  ASSERT_TRUE(window->ExportXlsx());
  const WorkbookRead book = ReadWorkbookFile(Path("results.xlsx"));
  ASSERT_TRUE(book.Ok()) << book.Problem.toStdString();
  // The expected table is first brought to the form a workbook can hold, otherwise texts shown for
  // numbers and trailing empty cells would count as differences.
  EXPECT_TRUE(*book.Sheet == AsWritten(ResultsTable(window->CurrentProject(), window->Sizings())));
  const QStringList cells = WorkbookCells(Path("results.xlsx"));
  ASSERT_EQ(cells.size(), 4) << cells.join(u'\n').toStdString();
  // One cell of the window holds both drops, as "a / b bar". Without the unit it splits into two
  // parts, which the workbook keeps as two number cells.
  const QStringList drops = Cell(0, 6).remove(" bar").split(" / ");
  ASSERT_EQ(drops.size(), 2);
  EXPECT_EQ(cells[1].toStdString(), QStringLiteral("s:Pump|s:HK|s:metric|n:45|s:%1|s:%2|s:%3|n:%4|n:%5|s:ok")
                                        .arg(Cell(0, 3), Cell(0, 4), Cell(0, 5), drops[0], drops[1])
                                        .toStdString());
  EXPECT_TRUE(cells[2].startsWith("s:Too much|s:HK|s:metric|n:900|")) << cells[2].toStdString();
  // The two bars side by side are an empty cell before the status: a rejected position has no
  // drop, and none is written as 0.
  EXPECT_TRUE(cells[2].contains("||s:rejected: ")) << "no drops: " << cells[2].toStdString();
  // A folder that does not exist makes the writing fail after the name was chosen, and the message
  // names the file without its path.
  fake.fileNames.push_back(Path("no/such/folder/results.xlsx"));
  EXPECT_FALSE(window->ExportXlsx());
  ASSERT_FALSE(fake.messages.isEmpty());
  EXPECT_TRUE(fake.messages.last().Text.startsWith("The results cannot be written to \"results.xlsx\": "))
      << fake.messages.last().Text.toStdString();

  const QString pdf = Path("quote.pdf");
  fake.fileNames.push_back(Path("quote"));
  ASSERT_TRUE(window->ExportPdf());
  // Three positions but only two forms, as the rejected one has nothing to order. With the summary
  // that makes 3 pages.
  ASSERT_EQ(PageCount(pdf), 3) << "the summary, then the pump's and the return filter's forms";
  const QString summary = PageText(pdf, 1).simplified();
  EXPECT_TRUE(summary.contains("Project Summary")) << summary.toStdString();
  // The rejected position is still listed in the summary under its number, 2, though it has no
  // form.
  EXPECT_TRUE(summary.contains("2 Too much no suitable size none")) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("1 Pump %1").arg(Cell(0, 4)))) << summary.toStdString();

  // The order form window of each position, as its selection window sizes it, saves the same page.
  int page = 2;
  // Page 2 is the pump's form and page 3 the return filter's: the rejected position between them
  // takes no page, so the page number advances only with the forms.
  for (const auto& [form, application] : {std::pair{hp, pump}, std::pair{rl, back}}) {
    form->ShowApplication(application);
    // Read back after ShowApplication, because the order form needs the record with the size
    // chosen and not the bare input.
    const SeriesRecord sized = form->ReadApplication().Choices;
    std::unique_ptr<TOrderFormWindow> orderForm;
    // The type held by the record decides which order form window is built.
    if (const auto* record = std::get_if<THPFilter>(&sized))
      orderForm = std::make_unique<THPCalc>(*record, UnitSystem::Metric);
    else
      orderForm = std::make_unique<TRLCalc>(std::get<TRLFilter>(sized), UnitSystem::Metric);
    const QString single = Path(QStringLiteral("single-%1.pdf").arg(page));
    ASSERT_TRUE(orderForm->SaveReportPdf(single));
    // The blanks are compared too, since both pages are saved as PDF in the same way.
    EXPECT_EQ(PageText(pdf, page).toStdString(), PageText(single, 1).toStdString()) << "page " << page;
    ++page;
  }

  // Printed, the same pages (at the printer's resolution, so the blanks between texts differ).
  QPrinter printer(QPrinter::HighResolution);
  // Printing into a file lets the pages be read without a real printer.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Path("printed.pdf"));
  ASSERT_TRUE(window->PrintTo(printer));
  ASSERT_EQ(PageCount(Path("printed.pdf")), 3);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(PageText(Path("printed.pdf"), i).simplified().toStdString(),
              PageText(pdf, i).simplified().toStdString())
        << "page " << i;
}

TEST_F(ProjectWindowTest, ComparesTheSizesOfThePositionAndWhatWouldFit) {
  AddShown(rl, ReturnLine("Return"));
  AddShown(hp, HighPressure("590", "Too much"));  // accepted, but no size suits
  table->selectRow(1);
  // -1 stands for a dialog that never opened or a table not found in it, and so differs from a
  // table with 0 rows.
  int sizes = -1, alternatives = -1;
  // The answer is queued before the click, as it runs while the dialog is open. The tables can be
  // read only then, so their row counts are carried out by reference.
  fake.QueueAnswer([&](QDialog* dialog) {
    EXPECT_TRUE(dialog->windowTitle().endsWith("Too much")) << dialog->windowTitle().toStdString();
    auto* sizeTable = dialog->findChild<QTableWidget*>("SizeTable");
    auto* alternativeTable = dialog->findChild<QTableWidget*>("AlternativeTable");
    sizes = sizeTable ? sizeTable->rowCount() : -1;
    alternatives = alternativeTable ? alternativeTable->rowCount() : -1;
    return ResultOk;
  });
  Click("Compare");
  // All sizes are listed, also when none of them suits.
  EXPECT_EQ(sizes, 6);
  EXPECT_GT(alternatives, 0) << "no size suits, so the changes that would are listed";
  table->selectRow(0);
  fake.QueueAnswer([&](QDialog* dialog) {
    // With a size that suits, the table of alternatives is not merely empty but absent.
    EXPECT_EQ(dialog->findChild<QTableWidget*>("AlternativeTable"), nullptr) << "a size suits";
    return ResultOk;
  });
  Click("Compare");
}

TEST_F(ProjectWindowTest, WithoutAPrintServerPrintSaysSoBeforeAnyDialog) {
  AddShown(hp, HighPressure("45", "Pump"));
  // An answer for a print dialog that must not appear. Finding it unused afterwards proves that
  // the message came first.
  fake.QueueAnswer(AnswerWith(ResultOk));
  window->findChild<QAction*>("ProjectPrint")->trigger();
  EXPECT_EQ(fake.TakeUnusedAnswers(), 1) << "no print dialog";
  ASSERT_EQ(fake.messages.size(), 1);
  // The message quotes the server from CUPS_SERVER, so the test has to run with that variable
  // naming a server that cannot be reached.
  EXPECT_EQ(fake.messages[0].Text.toStdString(),
            ("The project cannot be printed: no print server can be reached (" +
             qEnvironmentVariable("CUPS_SERVER") + "). \"Export Order Forms as PDF...\" keeps it as a file.")
                .toStdString());
}

}  // namespace
