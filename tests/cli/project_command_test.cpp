// tarnwick-size with projects: a batch's sized rows saved as a project, the project opened and
// sized again as the batch sizes its rows, each save a revision, and one PDF of the summary and
// the order forms, each order form page the same text as the single page of that position.

#include "core/engine/project_file.h"
#include "core/enquiry/enquiry_import.h"

#include "tests/cli/tool_path.h"
#include "tests/support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One string makes a failed comparison show both lists whole. An empty list gives "", which stands
// for no changed positions in the revision test.
std::string Joined(const QStringList& texts) {
  return texts.join(QStringLiteral(" | ")).toStdString();
}

// The locale is fixed so that the machine's own settings can't alter the texts compared, and a
// hanging program is given two minutes.
ToolRun RunTool(const QString& program, const QStringList& arguments) {
  ToolCall call;
  call.Environment = LocaleEnvironment("en_GB.UTF-8");
  call.TimeoutMs = 120000;
  return RunProgram(program, arguments, call);
}

ToolRun Size(const QStringList& arguments) {
  return RunTool(ToolPath(), arguments);
}

// One enquiry: its batch columns' cells, given on the command line as the same options.
struct Enquiry {
  // Holds one cell for each of the thirteen columns, "" where nothing is given. OptionsOf indexes
  // it up to Columns.size(), so a shorter list would be read past its end.
  QStringList Cells;  // in the order of Columns
};
// Each name serves twice: as a heading in Csv and, with "--" before it, as an option in OptionsOf.
// A name has to be valid in both places, and a change of order means reordering the cells of every
// enquiry.
const QStringList Columns = {"series",  "units",       "grade",    "hot-temp",  "cold-temp",
                             "flow",    "media",       "micron",   "indicator", "indicator-pos",
                             "company", "application", "order-ref"};

// An empty cell gives no option at all, not an option with an empty value: the first enquiry
// yields "--series HK --units metric" and so on, but no "--indicator".
QStringList OptionsOf(const Enquiry& enquiry) {
  QStringList options;
  for (int i = 0; i < Columns.size(); ++i)
    if (!enquiry.Cells[i].isEmpty()) options << "--" + Columns[i] << enquiry.Cells[i];
  return options;
}

// Both series and both unit systems; a rejected row, a row no size suits, a row without an
// application text and two of the same application text.
const QVector<Enquiry> Enquiries = {
    {{"HK", "metric", "46", "50", "0", "45", "A", "10", "", "", "Rask AB", "Press 4 pressure", "Q-1"}},
    {{"LK", "metric", "46", "50", "5", "120", "D", "10", "M", "1", "Rask AB", "Press 4 return", "Q-1"}},
    {{"LK", "us", "46", "120", "40", "30", "D", "10", "", "", "Rask AB", "Cooler", "Q-1"}},
    {{"HK", "metric", "46", "50", "0", "45000", "A", "10", "", "", "Rask AB", "Broken", "Q-1"}},
    {{"LK", "metric", "46", "50", "5", "600", "G", "10", "", "", "Rask AB", "Too much", "Q-1"}},
    {{"HK", "us", "32", "100", "40", "12", "A", "5", "", "", "Rask AB", "", "Q-1"}},
    {{"HK", "metric", "46", "50", "0", "60", "A", "10", "", "", "Rask AB", "Cooler", "Q-1"}},
};

// Cells are joined without quoting, so an enquiry's cell must hold no comma, quote or line break.
QByteArray Csv(const QVector<Enquiry>& enquiries) {
  QByteArray csv = Columns.join(',').toUtf8() + '\n';
  for (const Enquiry& enquiry : enquiries) csv += enquiry.Cells.join(',').toUtf8() + '\n';
  return csv;
}

// The output's rows without their row numbers.
QStringList RowsWithoutNumbers(const QString& out) {
  // The output ends its last row with a line break; skipping empty parts keeps that from counting
  // as a row. There must be at least a header, since the next step removes it.
  QStringList rows = out.split('\n', Qt::SkipEmptyParts);
  rows.removeFirst();  // the header
  // Cuts up to the first comma but keeps it: "7,ok,HK" becomes ",ok,HK". The numbers differ
  // between a batch and its project once a rejected row is left out.
  for (QString& row : rows) row = row.mid(row.indexOf(','));
  return rows;
}

QString PageSize(const QString& pdf, int page) {
  // The same first and last page limits pdfinfo to one page, for which it prints a line such as
  // "Page 4 size: 612 x 792 pts (letter)". The pattern captures the name in the brackets, and the
  // result is empty if none is found.
  const ToolRun info = RunTool("pdfinfo", {"-f", QString::number(page), "-l", QString::number(page), pdf});
  return QRegularExpression("Page +\\d+ size: +[^(]*\\((\\w+)\\)").match(info.Out).captured(1);
}

// GoogleTest builds a new fixture for each test, so each has its own folder, removed at its end,
// and tests can reuse file names such as quote.brennmoor.
class ProjectCommand : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  // Each call overwrites the same enquiry.csv. The file is closed when the function returns, so
  // its content is complete before the tool starts. An ASSERT can't be used here because the
  // function returns a value.
  QString WriteCsv(const QVector<Enquiry>& enquiries) {
    QFile file(Path("enquiry.csv"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Csv(enquiries));
    return file.fileName();
  }
  QTemporaryDir dir;
};

TEST_F(ProjectCommand, ABatchSavesItsSizedRowsAndOpeningSizesThemAgainAsTheBatchDid) {
  const QString project = Path("quote.brennmoor");
  const ToolRun batch = Size({"--batch", WriteCsv(Enquiries), "--save", project});
  // The batch has both a rejected row and a row without a suitable size; the rejected one gives 2,
  // which outranks the 1 for the other.
  EXPECT_EQ(batch.Status, 2) << "the rejected row decides the status" << batch.Err.toStdString();

  const ProjectRead read = ReadProjectFile(project);
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString() << batch.Err.toStdString();
  EXPECT_EQ(read.Version, 2);
  QStringList names;
  for (const ProjectPosition& position : read.Read->Positions) names << position.Name;
  // "Row 7" is the sixth enquiry, which has no application text: the header counts as sheet row 1.
  // The second "Cooler" gets a number because names are unique within a project.
  EXPECT_EQ(Joined(names), "Press 4 pressure | Press 4 return | Cooler | Too much | Row 7 | Cooler (2)")
      << "the rejected row is left out";
  EXPECT_EQ(read.Read->Customer, (OrderInfo{"Rask AB", "", "Q-1"})) << "the details every row shares";
  EXPECT_EQ(read.Read->Positions[2].Application.Units, UnitSystem::UsCustomary);
  ASSERT_EQ(read.Read->Revisions.size(), 1);
  // Nothing was saved before the first revision, so it names every position as changed.
  EXPECT_EQ(Joined(read.Read->Revisions[0].Changed), Joined(names));

  // Opened, every position is sized again: the batch's rows of the rows kept, in their order.
  const ToolRun opened = Size({"--open", project});
  EXPECT_EQ(opened.Status, 1) << "no rejected row now, one no-filter row" << opened.Err.toStdString();
  QStringList expected = RowsWithoutNumbers(batch.Out);
  // Index 3 is "Broken", the flow of 45000. The six rows left stand in the order of the saved
  // positions.
  expected.removeAt(3);  // the rejected row
  EXPECT_EQ(Joined(RowsWithoutNumbers(opened.Out)), Joined(expected));
  EXPECT_EQ(opened.Out.section('\n', 0, 0), batch.Out.section('\n', 0, 0)) << "the batch's header";
  // Section 0 is the header, so section n is the nth row. The numbers now count positions: the
  // batch's seventh row comes back as 6.
  EXPECT_TRUE(opened.Out.section('\n', 1, 1).startsWith("1,ok,HK ")) << opened.Out.toStdString();
  EXPECT_TRUE(opened.Out.section('\n', 6, 6).startsWith("6,ok,HK ")) << opened.Out.toStdString();
}

// --results takes the table off standard output; --save keeps the same rows as without it.
TEST_F(ProjectCommand, ABatchWithAResultsFileSavesTheSameProject) {
  const QString csv = WriteCsv(Enquiries);
  const ToolRun plain = Size({"--batch", csv, "--save", Path("plain.brennmoor")});
  const QString results = Path("results.csv");
  const ToolRun withResults = Size({"--batch", csv, "--results", results, "--save", Path("quote.brennmoor")});
  EXPECT_EQ(withResults.Status, plain.Status) << withResults.Err.toStdString();
  EXPECT_TRUE(withResults.Out.isEmpty()) << withResults.Out.toStdString();
  QFile table(results);
  ASSERT_TRUE(table.open(QIODevice::ReadOnly));
  // The file must hold exactly what the plain run printed, header and row numbers included.
  EXPECT_EQ(QString::fromUtf8(table.readAll()), plain.Out);

  const ProjectRead kept = ReadProjectFile(Path("quote.brennmoor"));
  const ProjectRead expected = ReadProjectFile(Path("plain.brennmoor"));
  ASSERT_TRUE(kept.Ok()) << kept.Problem.toStdString();
  ASSERT_TRUE(expected.Ok()) << expected.Problem.toStdString();
  EXPECT_EQ(kept.Read->Positions, expected.Read->Positions);
  EXPECT_EQ(kept.Read->Customer, expected.Read->Customer);
  // Opened, a project is no batch: it has no results table.
  const ToolRun opened = Size({"--open", Path("quote.brennmoor"), "--results", Path("again.csv")});
  // The option is refused before any table is made, as the missing file below shows.
  EXPECT_EQ(opened.Status, 2);
  EXPECT_TRUE(opened.Err.contains("--results: only a batch has a results table")) << opened.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("again.csv")));
}

// A list saved by the batch and the same list imported in the project window give the same
// positions: named by the name column, else the application text, else the sheet row (blank lines
// counted), each name once, with the same own cells.
TEST_F(ProjectCommand, ABatchSavesAListAsTheWindowImportsIt) {
  // "Pos." and "enquiry" are no columns of the tool, so their cells travel with the position as
  // its own. The rows cover a name given, missing and repeated, a blank line and a flow that is
  // refused.
  const QByteArray list =
      "Pos.,series,units,flow,media,micron,application,enquiry\n"
      "P-1,HK,metric,45,A,10,Press 4,E-1\n"
      ",LK,metric,120,D,10,Press 4 return,E-2\n"
      "\n"
      "P-3,HK,metric,45000,A,10,Broken,E-3\n"
      ",HK,metric,40,A,10,,E-4\n"
      "P-1,LK,us,30,D,10,Cooler,\n";
  QFile file(Path("list.csv"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(list);
  // Closing flushes the buffered bytes to disk; the tool is another process and would otherwise
  // find an incomplete list.
  file.close();
  const ToolRun batch = Size({"--batch", file.fileName(), "--save", Path("list.brennmoor")});
  EXPECT_EQ(batch.Status, 2) << "the refused row" << batch.Err.toStdString();
  const ProjectRead saved = ReadProjectFile(Path("list.brennmoor"));
  ASSERT_TRUE(saved.Ok()) << saved.Problem.toStdString() << batch.Err.toStdString();

  // Imports the same bytes directly, into an empty project, so that no names already there affect
  // the numbering.
  const EnquiryImport imported = ImportEnquiryCsv(list, "list.csv", Project{}, UnitSystem::Metric);
  ASSERT_TRUE(imported.Ok()) << imported.Problem.toStdString();
  ASSERT_EQ(imported.Refused.size(), 1) << imported.Refused.join('\n').toStdString();
  // The header is row 1 and the blank line row 4, which makes "Broken" row 5.
  EXPECT_TRUE(imported.Refused.first().startsWith("sheet row 5")) << imported.Refused.first().toStdString();

  QStringList batchNames, importNames;
  for (const ProjectPosition& position : saved.Read->Positions) batchNames << position.Name;
  for (const ProjectPosition& position : imported.Positions) importNames << position.Name;
  // The second row takes its application text, the one with neither name nor application its sheet
  // row 6, and the repeated P-1 a number.
  EXPECT_EQ(Joined(batchNames), "P-1 | Press 4 return | Row 6 | P-1 (2)");
  EXPECT_EQ(Joined(importNames), Joined(batchNames));
  // The loop below indexes both lists, so unequal lengths must end the test here.
  ASSERT_EQ(saved.Read->Positions.size(), imported.Positions.size());
  for (int i = 0; i < imported.Positions.size(); ++i) {
    EXPECT_EQ(saved.Read->Positions[i].Own, imported.Positions[i].Own) << "position " << i;
    EXPECT_EQ(saved.Read->Positions[i].Application.TheSeries(),
              imported.Positions[i].Application.TheSeries());
  }
  // An empty own cell is kept as empty text and not dropped, even though the position's name came
  // from elsewhere.
  EXPECT_EQ(saved.Read->Positions[1].Own,
            (QVector<OwnCell>{{"Pos.", SheetCell::OfText("")}, {"enquiry", SheetCell::OfText("E-2")}}));
  // Only the position's name becomes "P-1 (2)"; the cell keeps what the list said.
  EXPECT_EQ(saved.Read->Positions[3].Own,
            (QVector<OwnCell>{{"Pos.", SheetCell::OfText("P-1")}, {"enquiry", SheetCell::OfText("")}}));
}

TEST_F(ProjectCommand, EachSaveAddsARevisionNamingThePositionsWhoseOutcomeChanged) {
  const QString project = Path("quote.brennmoor");
  // The first three enquiries all find a size, so the status is 0 and later statuses show only
  // what the later runs do.
  ASSERT_EQ(Size({"--batch", WriteCsv(Enquiries.mid(0, 3)), "--save", project}).Status, 0);
  // Opens and saves the same file, so the revision is added to those already in it.
  const ToolRun same = Size({"--open", project, "--save", project});
  ASSERT_EQ(same.Status, 0) << same.Err.toStdString();
  // A lower flow changes the outcome of the positions it gives a smaller size.
  const ToolRun lower = Size({"--open", project, "--flow", "10", "--save", project});
  ASSERT_EQ(lower.Status, 0) << lower.Err.toStdString();
  const ProjectRead read = ReadProjectFile(project);
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  // The first batch and the two runs above each leave one revision, even the run that changed
  // nothing.
  ASSERT_EQ(read.Read->Revisions.size(), 3);
  EXPECT_EQ(read.Read->Revisions[1].Number, 2);
  EXPECT_EQ(Joined(read.Read->Revisions[1].Changed), "") << "sized again alike";
  EXPECT_EQ(Joined(read.Read->Revisions[2].Changed), "Press 4 pressure | Press 4 return | Cooler")
      << "each a smaller size at the lower flow";
  // The flow given on the command line is saved with the position, not just used for that run.
  EXPECT_EQ(read.Read->Positions[0].Application.Fields.FlowText.toStdString(), "10");
}

TEST_F(ProjectCommand, TheOrderFormIsASummaryAndEachOrderablePositionsOwnPage) {
  const QString project = Path("quote.brennmoor");
  Size({"--batch", WriteCsv(Enquiries), "--save", project});
  const QString pdf = Path("quote.pdf");
  const ToolRun run = Size({"--open", project, "--order-form", pdf});
  // The 1 comes from "Too much", which has no size; the PDF is written all the same.
  ASSERT_EQ(run.Status, 1) << run.Err.toStdString();
  // One summary page, then the five positions that may be ordered ("Too much" has no size, the
  // rejected row is no position).
  ASSERT_EQ(PdfPageCount(pdf), 6);
  // Runs of spaces and line breaks become single spaces, so the texts below match across table
  // cells whatever the layout's gaps.
  const QString summary = PdfText(pdf, 1).simplified();
  // The last text of a row tells where its order form is: the first position's is on page 2, right
  // after the summary, and "Too much" has none.
  for (const char* text : {"Project Summary", "Customer Name Rask AB", "Order Reference Q-1", "Revision 1",
                           "1 Press 4 pressure HK 030 A10 B-TB/O HN 030 A10 B page 2",
                           "4 Too much no suitable size none", "6 Cooler (2)"})
    EXPECT_TRUE(summary.contains(QString::fromUtf8(text))) << text << "\n" << summary.toStdString();

  // Each order form page is the page the position's own --order-form prints.
  int page = 2;
  // These are indexes into Enquiries, not positions: 3 is the rejected row and 4 the one without a
  // size. The other five fall on pages 2 to 6 in this order.
  for (int row : {0, 1, 2, 5, 6}) {
    const QString single = Path(QStringLiteral("single-%1.pdf").arg(row));
    // Sizes the same enquiry from the command line alone, without the project, so the two pages
    // come from separate runs.
    const ToolRun alone = Size(OptionsOf(Enquiries[row]) << "--order-form" << single);
    ASSERT_EQ(alone.Status, 0) << alone.Err.toStdString();
    ASSERT_EQ(PdfPageCount(single), 1);
    EXPECT_EQ(PdfText(pdf, page).toStdString(), PdfText(single, 1).toStdString()) << "row " << row + 1;
    EXPECT_EQ(PageSize(pdf, page), PageSize(single, 1)) << "row " << row + 1;
    ++page;
  }
  // Page 4 belongs to index 2, the first US enquiry. Fixed names are checked too, since the
  // comparison above would also hold if both sizes were read as empty.
  EXPECT_EQ(PageSize(pdf, 4), "letter") << "the position in US units";
  EXPECT_EQ(PageSize(pdf, 2), "A4");
}

TEST_F(ProjectCommand, ManyPositionsTakeSeveralSummaryPages) {
  const QString project = Path("many.brennmoor");
  // Seventeen copies of one enquiry share an application text, so the names run from "Press 4
  // pressure" to "Press 4 pressure (17)".
  ASSERT_EQ(Size({"--batch", WriteCsv(QVector<Enquiry>(17, Enquiries[0])), "--save", project}).Status, 0);
  const QString pdf = Path("many.pdf");
  ASSERT_EQ(Size({"--open", project, "--order-form", pdf}).Status, 0);
  // Two summary pages come first, which puts the form of position n on page n + 2: the seventeenth
  // is on page 19, as its summary row says.
  EXPECT_EQ(PdfPageCount(pdf), 2 + 17);
  EXPECT_TRUE(PdfText(pdf, 1).simplified().contains("Summary Page 1 of 2"));
  EXPECT_TRUE(PdfText(pdf, 2).simplified().contains(
      "17 Press 4 pressure (17) HK 030 A10 B-TB/O HN 030 A10 B page 19"))
      << PdfText(pdf, 2).toStdString();
}

TEST_F(ProjectCommand, WhatAProjectCannotDoIsRefusedAndNothingIsWritten) {
  const QString project = Path("quote.brennmoor");
  ASSERT_EQ(Size({"--batch", WriteCsv(Enquiries.mid(0, 2)), "--save", project}).Status, 0);
  // Keeps the project's bytes as first saved, to compare after each refusal. The file is closed
  // again when the lambda returns, before the tool opens it.
  const QByteArray saved = [&] {
    QFile file(project);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  // Error is a part of the expected message, not the whole of it, and also labels a failed check.
  struct Refusal {
    QStringList Arguments;
    const char* Error;
  };
  // Where --save comes with an order form that can't be written, the project must stay unchanged
  // too, so the failure has to stop the save. The batch cases read the enquiry.csv that WriteCsv
  // left above.
  const Refusal refusals[] = {
      {{"--open", project, "--json"}, "--json: a project is sized as a batch, into CSV"},
      {{"--open", project, "--chart", Path("c.svg")}, "--chart: a project is sized as a batch, into CSV"},
      {{"--batch", Path("enquiry.csv"), "--open", project}, "--open: a batch reads CSV"},
      {{"--open", project, "--save", project, "--order-form", Path("no/such/folder/x.pdf")}, "--order-form"},
      {{"--open", project, "--save", "-"}, "--save -: standard output holds the CSV, not the saved project"},
      {{"--batch", Path("enquiry.csv"), "--save", "-"}, "--save -: standard output holds the CSV"},
  };
  for (const Refusal& refusal : refusals) {
    const ToolRun run = Size(refusal.Arguments);
    EXPECT_EQ(run.Status, 2) << refusal.Error;
    EXPECT_TRUE(run.Err.contains(QString::fromUtf8(refusal.Error))) << run.Err.toStdString();
    // A refused run prints no rows, so nobody can take a partial table for a result.
    EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
    QFile file(project);
    // Read again after every run, so a changed project is reported with the refusal that caused
    // it.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved) << refusal.Error;
  }
  EXPECT_FALSE(QFile::exists(Path("c.svg")));
  // A write-protected project is kept as it is.
  ASSERT_TRUE(QFile::setPermissions(project, QFile::ReadOwner));
  // The project can still be opened and sized; only the save fails, and then the rows aren't
  // printed either.
  const ToolRun kept = Size({"--open", project, "--save", project});
  EXPECT_EQ(kept.Status, 2);
  EXPECT_TRUE(kept.Err.contains("the file is write-protected")) << kept.Err.toStdString();
  EXPECT_TRUE(kept.Out.isEmpty()) << kept.Out.toStdString();
  // A batch whose every row is rejected saves nothing.
  const ToolRun none = Size({"--batch", WriteCsv({Enquiries[3]}), "--save", Path("none.brennmoor")});
  EXPECT_EQ(none.Status, 2);
  EXPECT_TRUE(none.Err.contains("no row was sized; nothing is saved")) << none.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("none.brennmoor")));
}

}  // namespace
