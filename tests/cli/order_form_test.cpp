// tarnwick-size --order-form: the built program writes the order form as a one-page PDF, read
// back with the poppler tools; applications that may not be ordered get none.

#include "tests/cli/tool_path.h"
#include "tests/support/tool_run.h"

#include "brennmoor_version.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the command-line sizing program as a child process and judges it by its exit status, its
// two output streams and the PDF files it leaves behind. The page tests ask for `--json` in the
// same call, so the expected part numbers and pressure drops come from the very run that painted
// the page, and then look for them in the text extracted from the PDF. The failure tests check
// status, message and that no file appeared. The batch tests feed CSV on standard input and
// compare the result rows with the files in the order-form folder. Each test works in a temporary
// folder of its own.
ToolRun RunTool(const QString& program, const QStringList& arguments,
                const QString& locale = QStringLiteral("C"), const QByteArray& input = {}) {
  ToolCall call;
  // The locale is an input of these tests, not mere hygiene: the page test under en_GB expects bar
  // and litres, the one under en_US expects psi, gallons and letter paper. Passing it for each run
  // keeps the results independent of the machine's own setting.
  call.Environment = LocaleEnvironment(locale);
  call.Input = input;
  return RunProgram(program, arguments, call);
}

// Shorthand for the program under test. RunTool is called directly where another executable is
// meant: pdfinfo, or the copy of the tool that stands apart from its module.
ToolRun Size(const QStringList& arguments, const QString& locale = QStringLiteral("C"),
             const QByteArray& input = {}) {
  return RunTool(ToolPath(), arguments, locale, input);
}

// Checks that the texts stand in the page text in this order (runs of blanks count as one).
void ExpectInOrder(const QString& page, const QStringList& texts) {
  // Page and expected texts are both simplified, so the double blank in "High Pressure Filters
  // HK-Series" and line breaks in the extracted text make no difference. The reported offsets
  // count in this flowing text, while the failure message prints the page as extracted.
  const QString flowing = page.simplified();
  qsizetype at = 0;
  for (const QString& text : texts) {
    // The search starts where the previous match left off, which is what lets a label be listed
    // twice: the second "Start Up (cold)" has to stand after the recommended limits and cannot be
    // satisfied by the first.
    const qsizetype found = flowing.indexOf(text.simplified(), at);
    // The assertion ends this helper at the first missing text, since later offsets would mean
    // nothing. It does not end the calling test, which goes on with its next check.
    ASSERT_GE(found, 0) << "'" << text.toStdString() << "' after offset " << at << " of:\n"
                        << page.toStdString();
    // Going on from one past the start of the match, not its end, is enough to keep the same
    // occurrence from being found again. A match at offset 120 lets the next search begin at 121,
    // so neighbouring texts may overlap.
    at = found + 1;
  }
}

// Brings a JSON number to the two decimals expected on the page, so 0.5 becomes "0.50".
// QString::number writes a decimal point whatever the locale.
QString Fixed2(double value) {
  return QString::number(value, 'f', 2);
}

// GoogleTest builds a new fixture for each test, so file names such as hk.pdf can recur without
// clashing. The folder and what is in it are removed when the fixture is destroyed.
class OrderForm : public ::testing::Test {
 protected:
  // Only joins the name to the folder and creates nothing. A name with a folder part, such as
  // "missing-folder/hk.pdf", therefore points to a place that does not exist.
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
};

// Covers a form with every customer field filled, viscosities given directly and a size chosen by
// the user. Size 3 is nominated although the calculation arrives at HK 014, so the page has to
// show both facts. The order reference goes in as "po-4471b" and is expected in capitals.
TEST_F(OrderForm, HighPressureMetricPage) {
  const QString pdf = Path("hk.pdf");
  const ToolRun run = Size({QStringLiteral("--series"),
                            QStringLiteral("HK"),
                            QStringLiteral("--flow"),
                            QStringLiteral("45"),
                            QStringLiteral("--media"),
                            QStringLiteral("A"),
                            QStringLiteral("--micron"),
                            QStringLiteral("10"),
                            QStringLiteral("--hot-viscosity"),
                            QStringLiteral("30"),
                            QStringLiteral("--cold-viscosity"),
                            QStringLiteral("300"),
                            QStringLiteral("--indicator"),
                            QStringLiteral("V"),
                            QStringLiteral("--size"),
                            QStringLiteral("3"),
                            QStringLiteral("--company"),
                            QStringLiteral("Fenmoor Hydraulics Ltd"),
                            QStringLiteral("--application"),
                            QStringLiteral("Injection press"),
                            QStringLiteral("--order-ref"),
                            QStringLiteral("po-4471b"),
                            QStringLiteral("--json"),
                            QStringLiteral("--order-form"),
                            pdf},
                           QStringLiteral("en_GB.UTF-8"));
  // Stops the test here on failure, because everything below reads the JSON and the PDF of this
  // run.
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  // Needs the Liberation fonts on the machine: without them the tool puts a notice on standard
  // error, as MissingPageFontsAreToldOnceOnStandardError shows.
  EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
  const QJsonObject result = QJsonDocument::fromJson(run.Out.toUtf8()).object();
  ASSERT_EQ(PdfPageCount(pdf), 1);

  const QString page = PdfText(pdf);
  // The locale is named explicitly to match the one given to the tool; the test process may itself
  // run under another, with another short date format.
  const QString today = QLocale(QStringLiteral("en_GB")).toString(QDate::currentDate(), QLocale::ShortFormat);
  // The list follows the page from top to bottom, so moving a section on the form means moving its
  // texts here. Viscosity reads from cold to hot, 300 to 30, the reverse of the order of the
  // options above. The pressure limits of 4.0 and 1.0 bar are not passed in, so they are what the
  // tool fills in itself.
  ExpectInOrder(
      page, {
                QStringLiteral("High Pressure Filters  HK-Series"),
                QStringLiteral("Customer Name"),
                QStringLiteral("Fenmoor Hydraulics Ltd"),
                QStringLiteral("Filter Application"),
                QStringLiteral("Injection press"),
                QStringLiteral("Order Reference"),
                QStringLiteral("PO-4471B"),
                QStringLiteral("Travek Filter Part Number"),
                result.value(QStringLiteral("part_number")).toString(),
                QStringLiteral("Replacement Filter Element"),
                result.value(QStringLiteral("element_number")).toString(),
                QStringLiteral("Selection made based on the following parameters"),
                QStringLiteral("Viscosity"),
                QStringLiteral("From 300 to 30 cST"),
                QStringLiteral("Flow Rate"),
                QStringLiteral("45 litres per minute"),
                QStringLiteral("Filter Media"),
                QStringLiteral("Maximum Pressure Drop Over Filter"),
                QStringLiteral("Start Up (cold)"),
                QStringLiteral("4.0 bar      (recommended maximum)"),
                QStringLiteral("Operating (hot)"),
                QStringLiteral("1.0 bar      (recommended maximum)"),
                QStringLiteral("Filter Size"),
                QStringLiteral("Nominated   (calculated size HK 014)"),
                QStringLiteral("Filter Options"),
                QStringLiteral("Seal"),
                QStringLiteral("Connection"),
                QStringLiteral("Valve"),
                QStringLiteral("Indicator"),
                QStringLiteral("Expected Operational Pressure Drop"),
                QStringLiteral("Start Up (cold)"),
                Fixed2(result.value(QStringLiteral("start_up_drop")).toDouble()) + QStringLiteral(" bar"),
                QStringLiteral("Operating (hot)"),
                Fixed2(result.value(QStringLiteral("operating_drop")).toDouble()) + QStringLiteral(" bar"),
                QStringLiteral("Minimum clearance beneath bowl for servicing : 110mm"),
                QStringLiteral("All dimensions are in millimetres (unless stated)."),
                QStringLiteral("Calculations are intended as a guide only. Diagrams are not to scale."),
                QStringLiteral("Technical specifications are subject to change without notification."),
                today,
                QStringLiteral("Tarnwick Version " BRENNMOOR_VERSION),
            });
  // The dimension labels of size 3 with the visual indicator; BSP gives the metric mounting thread.
  for (const char* label : {"80.0", "95.0", "12.5", "240.0", "103.0", "49.5", "1 1/4 inch", "140.0", "31.6",
                            "116.0", "66.7", "M14 x 20", "27.0"})
    EXPECT_TRUE(page.contains(QString::fromLatin1(label))) << label;
}

// The counterpart in US units: the flow is in gallons, the temperatures in Fahrenheit, and the
// viscosity is calculated from the named oil instead of being given. No application is passed, yet
// its label is still expected on the page.
TEST_F(OrderForm, ReturnLineUsCustomaryPage) {
  const QString pdf = Path("lk.pdf");
  const ToolRun run = Size({QStringLiteral("--series"),
                            QStringLiteral("LK"),
                            QStringLiteral("--oil"),
                            QStringLiteral("Shell Tellus T 46"),
                            QStringLiteral("--hot-temp"),
                            QStringLiteral("120"),
                            QStringLiteral("--cold-temp"),
                            QStringLiteral("32"),
                            QStringLiteral("--flow"),
                            QStringLiteral("30"),
                            QStringLiteral("--media"),
                            QStringLiteral("D"),
                            QStringLiteral("--micron"),
                            QStringLiteral("10"),
                            QStringLiteral("--indicator"),
                            QStringLiteral("M"),
                            QStringLiteral("--indicator-pos"),
                            QStringLiteral("1"),
                            QStringLiteral("--size"),
                            QStringLiteral("4"),
                            QStringLiteral("--company"),
                            QStringLiteral("Fenmoor"),
                            QStringLiteral("--order-ref"),
                            QStringLiteral("ab-12"),
                            QStringLiteral("--json"),
                            QStringLiteral("--order-form"),
                            pdf},
                           QStringLiteral("en_US.UTF-8"));
  // Standard output is added to the failure message as well as standard error, so the tool's JSON
  // answer can be seen when the run fails.
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString() << run.Out.toStdString();
  const QJsonObject result = QJsonDocument::fromJson(run.Out.toUtf8()).object();
  // Checked before the page, since a run that fell back to metric units would make each of the
  // unit texts below fail without showing the cause.
  ASSERT_EQ(result.value(QStringLiteral("units")).toString(), QStringLiteral("us"));
  ASSERT_EQ(PdfPageCount(pdf), 1);
  // US letter is 8.5 by 11 inches, at 72 points to the inch 612 by 792. The size is read with
  // pdfinfo because the extracted text does not tell it.
  EXPECT_TRUE(
      RunTool(QStringLiteral("pdfinfo"), {pdf}).Out.contains(QStringLiteral("612 x 792 pts (letter)")));

  const QString page = PdfText(pdf);
  const QString today = QLocale(QStringLiteral("en_US")).toString(QDate::currentDate(), QLocale::ShortFormat);
  // Limits and lengths are metric values converted and rounded: 14.5 psi is 1.0 bar, 7.3 psi is
  // 0.5 bar, and 9.45 inches is 240 mm. The dimension labels further down have one decimal, so 86
  // mm and 87 mm both come out as 3.4; nine measurements need only eight labels.
  ExpectInOrder(
      page, {
                QStringLiteral("Return Line Filters  LK-Series"),
                QStringLiteral("Customer Name"),
                QStringLiteral("Fenmoor"),
                QStringLiteral("Filter Application"),
                QStringLiteral("Order Reference"),
                QStringLiteral("AB-12"),
                QStringLiteral("Travek Filter Part Number"),
                result.value(QStringLiteral("part_number")).toString(),
                QStringLiteral("Replacement Filter Element"),
                result.value(QStringLiteral("element_number")).toString(),
                QStringLiteral("Selection made based on the following parameters"),
                QStringLiteral("Oil Selected"),
                QStringLiteral("Shell Tellus T  46"),
                QStringLiteral("Temperature"),
                QStringLiteral("From 32 to 120 degrees Fahrenheit"),
                QStringLiteral("Viscosity"),
                QStringLiteral("(calculated)"),
                QStringLiteral("Flow Rate"),
                QStringLiteral("30 gallons per minute"),
                QStringLiteral("Filter Media"),
                QStringLiteral("Maximum Pressure Drop Over Filter"),
                QStringLiteral("Start Up (cold)"),
                QStringLiteral("14.5 psi      (recommended maximum)"),
                QStringLiteral("Operating (hot)"),
                QStringLiteral("7.3 psi      (recommended maximum)"),
                QStringLiteral("Filter Options"),
                QStringLiteral("Seal"),
                QStringLiteral("Connection"),
                QStringLiteral("Indicator"),
                QStringLiteral("(but not fitted)"),
                QStringLiteral("Add. Features"),
                QStringLiteral("Expected Operational Pressure Drop"),
                QStringLiteral("Start Up (cold)"),
                Fixed2(result.value(QStringLiteral("start_up_drop")).toDouble()) + QStringLiteral(" psi"),
                QStringLiteral("Operating (hot)"),
                Fixed2(result.value(QStringLiteral("operating_drop")).toDouble()) + QStringLiteral(" psi"),
                QStringLiteral("Removal clearance above cover : 9.45 inches"),
                QStringLiteral("All dimensions are in inches."),
                QStringLiteral("Calculations are intended as a guide only. Diagrams are not to scale."),
                QStringLiteral("Technical specifications are subject to change without notification."),
                today,
                QStringLiteral("Tarnwick Version " BRENNMOOR_VERSION),
            });
  // Size 4 in inches: 120, 86, 265, 179, 41, 29, 34, 87 and 100 mm.
  for (const char* label : {"4.7", "3.4", "10.4", "7.0", "1.6", "1.1", "1.3", "3.9"})
    EXPECT_TRUE(page.contains(QString::fromLatin1(label))) << label;
  // The high-pressure page lists a valve among its options, the return-line page must not. The
  // search is case-sensitive and covers the whole page, so the word may not turn up in any other
  // text of this form either.
  EXPECT_FALSE(page.contains(QStringLiteral("Valve")));
}

// Separates the two ways of getting no form: status 2 when the input itself is rejected, status 1
// when the input is accepted but no filter can be offered or the combination is refused.
TEST_F(OrderForm, OnlyAnApplicationThatMayBeOrderedGetsOne) {
  // Leaves out `--flow` on purpose. On its own the list is the rejected case; with a flow of 590
  // added it becomes the one for which no filter is found.
  const QStringList hk = {QStringLiteral("--series"),         QStringLiteral("HK"),
                          QStringLiteral("--media"),          QStringLiteral("A"),
                          QStringLiteral("--micron"),         QStringLiteral("10"),
                          QStringLiteral("--hot-viscosity"),  QStringLiteral("30"),
                          QStringLiteral("--cold-viscosity"), QStringLiteral("300")};
  const struct {
    const char* Name;
    QStringList Arguments;
    int Status;
  } cases[] = {
      {"rejected", hk, 2},  // no flow: the checks reject it
      {"no-filter", hk + QStringList{QStringLiteral("--flow"), QStringLiteral("590")}, 1},
      // The SAE flange on return-line sizes 1 to 4 is refused.
      {"refused",
       {QStringLiteral("--series"), QStringLiteral("LK"), QStringLiteral("--flow"), QStringLiteral("30"),
        QStringLiteral("--media"), QStringLiteral("D"), QStringLiteral("--micron"), QStringLiteral("10"),
        QStringLiteral("--connection"), QStringLiteral("F")},
       1},
  };
  for (const auto& c : cases) {
    // Names the case in each failure message, as the checks below are the same lines for all
    // three.
    SCOPED_TRACE(c.Name);
    // The case name also makes the file name, so a form written by mistake in one case cannot be
    // taken for that of another.
    const QString pdf = Path(c.Name) + QStringLiteral(".pdf");
    const ToolRun run = Size(c.Arguments + QStringList{QStringLiteral("--order-form"), pdf});
    EXPECT_EQ(run.Status, c.Status) << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

// The tool does not create the missing folder; it ends with status 2 and names the path just as it
// was given.
TEST_F(OrderForm, AFileThatCannotBeWrittenFailsTheCommand) {
  const QString pdf = Path("missing-folder/hk.pdf");
  const ToolRun run =
      Size({QStringLiteral("--series"), QStringLiteral("HK"), QStringLiteral("--flow"), QStringLiteral("45"),
            QStringLiteral("--media"), QStringLiteral("A"), QStringLiteral("--micron"), QStringLiteral("10"),
            QStringLiteral("--order-form"), pdf});
  EXPECT_EQ(run.Status, 2);
  EXPECT_TRUE(run.Err.contains(QStringLiteral("--order-form '%1': cannot write").arg(pdf)))
      << run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(OrderForm, WithoutItsModuleTheProgramSaysSoAndWritesNothing) {
  // The program copied away from its render module: plain sizing works, an order form fails.
  const QString program = Path("tarnwick-size");
  // QFile::copy carries the permissions over, so the copy can be executed.
  ASSERT_TRUE(QFile::copy(ToolPath(), program));
  const QStringList application = {
      QStringLiteral("--series"), QStringLiteral("HK"), QStringLiteral("--flow"),   QStringLiteral("45"),
      QStringLiteral("--media"),  QStringLiteral("A"),  QStringLiteral("--micron"), QStringLiteral("10")};
  // Shows that the copy runs and that these arguments can be sized, which leaves the missing
  // module as the reason for the failure below.
  EXPECT_EQ(RunTool(program, application).Status, 0);
  const QString pdf = Path("hk.pdf");
  const ToolRun run = RunTool(program, application + QStringList{QStringLiteral("--order-form"), pdf});
  EXPECT_EQ(run.Status, 2);
  // Only the beginning is compared, because the reason after the colon comes from the system and
  // may differ between machines.
  EXPECT_TRUE(run.Err.startsWith(QStringLiteral("--order-form: cannot load tarnwick-size-render: ")))
      << run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

// On a system without the Liberation faces (here: a font configuration with DejaVu alone) the
// tool still writes the pages and says once, on standard error, that their labels may be cut.
TEST_F(OrderForm, MissingPageFontsAreToldOnceOnStandardError) {
  const QString config = Path("fonts.conf");
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The cache folder lies inside the test's own folder, so this configuration neither uses nor
  // alters the user's font cache.
  file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                            "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                            "<cachedir>%1</cachedir></fontconfig>\n")
                 .arg(Path("font-cache"))
                 .toUtf8());
  // Closing writes out what QFile still holds in its buffer; the tool has to find the
  // configuration complete when it starts.
  file.close();
  // The cells hold bare file names, which the tool resolves against the folder given with
  // `--order-form-dir`.
  const QByteArray csv = QStringLiteral(
                             "series,flow,media,micron,order-form\n"
                             "HK,45,A,10,%1\n"
                             "LK,30,D,10,%2\n")
                             .arg(QStringLiteral("first.pdf"), QStringLiteral("second.pdf"))
                             .toUtf8();
  // "-" makes the batch read its CSV from standard input. The list is used for both runs, with
  // `--overwrite` added to the second.
  const QStringList batch = {QStringLiteral("--batch"), QStringLiteral("-"),
                             QStringLiteral("--order-form-dir"), dir.path()};
  const QString told = QStringLiteral(
      "tarnwick-size: The order form is laid out for the fonts Liberation Sans and Liberation Serif, which "
      "this system lacks (Debian package fonts-liberation2)");

  // Set in the test's own process for this one run and unset right after it, before any check. The
  // second run has to see the normal fonts, and so do the tests that follow in the same process.
  qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
  const ToolRun run = Size(batch, QStringLiteral("C"), csv);
  qunsetenv("FONTCONFIG_FILE");
  // Missing fonts are a notice and no failure: the status stays 0 and both pages are written.
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.startsWith(told)) << run.Err.toStdString();
  // Two forms are painted but the word may occur once, so the notice belongs to the run, not to
  // each form.
  EXPECT_EQ(run.Err.count(QStringLiteral("lacks")), 1) << run.Err.toStdString();
  EXPECT_EQ(PdfPageCount(Path("first.pdf")), 1);
  EXPECT_EQ(PdfPageCount(Path("second.pdf")), 1);

  // With the fonts in place nothing is said.
  const ToolRun usual = Size(batch + QStringList{QStringLiteral("--overwrite")}, QStringLiteral("C"), csv);
  // This run needs `--overwrite` because the two PDFs from the first run are still there; without
  // it both rows would be refused and the status would be 2.
  EXPECT_EQ(usual.Status, 0);
  EXPECT_TRUE(usual.Err.isEmpty()) << usual.Err.toStdString();
}

TEST_F(OrderForm, BatchRowsNameTheirOrderForms) {
  // Each row stands for one outcome: rows 1 and 2 get a form, row 3 has an empty cell and asks for
  // none, row 4 lacks its flow and is rejected, row 5 names a folder that does not exist.
  const QByteArray csv = QStringLiteral(
                             "series,flow,media,micron,company,order-ref,order-form\n"
                             "HK,45,A,10,First Ltd,r-1,%1\n"
                             "LK,30,D,10,Second Ltd,r-2,%2\n"
                             "HK,45,A,10,No Form Ltd,r-3,\n"
                             "HK,,A,10,Rejected Ltd,r-4,%3\n"
                             "HK,45,A,10,Unwritable Ltd,r-5,%4\n")
                             .arg(QStringLiteral("first.pdf"), QStringLiteral("second.pdf"),
                                  QStringLiteral("rejected.pdf"), QStringLiteral("missing-folder/fifth.pdf"))
                             .toUtf8();
  const ToolRun run =
      Size({QStringLiteral("--batch"), QStringLiteral("-"), QStringLiteral("--order-form-dir"), dir.path()},
           QStringLiteral("C"), csv);
  // One row that fails is enough for status 2, although rows 1 to 3 are ok.
  EXPECT_EQ(run.Status, 2);
  const QStringList rows = run.Out.trimmed().split(u'\n');
  // One header and five results. The index of a row in the list is thus also its number in the
  // first column, and the assertion protects the indexing below.
  ASSERT_EQ(rows.size(), 6) << run.Out.toStdString();
  EXPECT_TRUE(rows[1].startsWith(QStringLiteral("1,ok,"))) << rows[1].toStdString();
  EXPECT_TRUE(rows[2].startsWith(QStringLiteral("2,ok,"))) << rows[2].toStdString();
  EXPECT_TRUE(rows[3].startsWith(QStringLiteral("3,ok,"))) << rows[3].toStdString();
  EXPECT_TRUE(rows[4].startsWith(QStringLiteral("4,rejected,"))) << rows[4].toStdString();
  // A form that cannot be written leaves the row's sizing as it is; its status says so.
  EXPECT_TRUE(rows[5].startsWith(QStringLiteral("5,form-not-written,HK 014 A10 B-TB/O,HN 014 A10 B,1,1,")))
      << rows[5].toStdString();
  // The message repeats the cell as the CSV has it, without the order-form folder in front.
  EXPECT_TRUE(rows[5].contains(QStringLiteral("order-form 'missing-folder/fifth.pdf': cannot write: ")))
      << rows[5].toStdString();

  // Run again without --overwrite: the forms there stay, and every row keeps its sizing.
  QFile first(Path("first.pdf"));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  // Kept in memory to be compared after the second run, which must leave the file untouched byte
  // for byte.
  const QByteArray firstBytes = first.readAll();
  const ToolRun again =
      Size({QStringLiteral("--batch"), QStringLiteral("-"), QStringLiteral("--order-form-dir"), dir.path()},
           QStringLiteral("C"), csv);
  EXPECT_EQ(again.Status, 2);
  const QStringList rowsAgain = again.Out.trimmed().split(u'\n');
  ASSERT_EQ(rowsAgain.size(), 6) << again.Out.toStdString();
  for (const int row : {1, 2}) {
    SCOPED_TRACE(row);
    // Takes fields 2 to 9, counted from 0, and so skips the row number and the status, which is
    // the part that changes from "ok" to "form-not-written". In row 5 above, field 2 is "HK 014
    // A10 B-TB/O".
    const QString sized = rows[row].section(u',', 2, 9);
    EXPECT_EQ(rowsAgain[row].section(u',', 0, 1), QStringLiteral("%1,form-not-written").arg(row));
    EXPECT_EQ(rowsAgain[row].section(u',', 2, 9), sized) << "the sizing result stays";
    EXPECT_TRUE(
        rowsAgain[row].contains(QStringLiteral("cannot write: the file exists (--overwrite replaces it)")))
        << rowsAgain[row].toStdString();
  }
  // Row 3 asks for no form, so the existing files do not concern it and the whole line has to be
  // the same in both runs.
  EXPECT_EQ(rowsAgain[3], rows[3]);
  QFile firstAgain(Path("first.pdf"));
  ASSERT_TRUE(firstAgain.open(QIODevice::ReadOnly));
  EXPECT_EQ(firstAgain.readAll(), firstBytes);

  // Only now are the pages read, after the second run, so these checks also show that the refused
  // rewrite left both PDFs whole.
  ASSERT_EQ(PdfPageCount(Path("first.pdf")), 1);
  ASSERT_EQ(PdfPageCount(Path("second.pdf")), 1);
  // Ties each file to its own row: series, company and reference have to come from the same CSV
  // line, with "r-1" in capitals.
  ExpectInOrder(PdfText(Path("first.pdf")), {QStringLiteral("High Pressure Filters  HK-Series"),
                                             QStringLiteral("First Ltd"), QStringLiteral("R-1")});
  ExpectInOrder(PdfText(Path("second.pdf")), {QStringLiteral("Return Line Filters  LK-Series"),
                                              QStringLiteral("Second Ltd"), QStringLiteral("R-2")});
  EXPECT_FALSE(QFile::exists(Path("rejected.pdf")));
  // Counting the files also catches what no other check names, such as a form for row 5 under
  // another name. The two are first.pdf and second.pdf.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "row 3 names no form";
}

// Order forms are painted by the reading thread: a batch asked for threads still writes each.
TEST_F(OrderForm, BatchInThreadsStillWritesTheOrderForms) {
  const QByteArray csv = QStringLiteral(
                             "series,flow,media,micron,order-ref,order-form\n"
                             "HK,45,A,10,t-1,%1\n"
                             "LK,30,D,10,t-2,%2\n")
                             .arg(QStringLiteral("t1.pdf"), QStringLiteral("t2.pdf"))
                             .toUtf8();
  // The same kind of batch with two jobs. Status 0 means that both rows, forms included, went
  // through.
  const ToolRun run = Size({QStringLiteral("--batch"), QStringLiteral("-"), QStringLiteral("--jobs"),
                            QStringLiteral("2"), QStringLiteral("--order-form-dir"), dir.path()},
                           QStringLiteral("C"), csv);
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_EQ(PdfPageCount(Path("t1.pdf")), 1);
  EXPECT_EQ(PdfPageCount(Path("t2.pdf")), 1);
  // The reference "t-2" stands in the second row only, so finding it in capitals in t2.pdf shows
  // that the forms were not mixed up between rows.
  EXPECT_TRUE(PdfText(Path("t2.pdf")).contains(QStringLiteral("T-2")));
}

}  // namespace
