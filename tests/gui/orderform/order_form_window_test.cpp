// The order form windows of both series: size, menu, scroll bar and resize rules, the page built
// on activation and not on paint, scrolling, printing through the real print path into a PDF, and
// saving as PDF.

#include "gui/orderform/order_form_window.h"

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"

#include "render/report_canvas.h"

#include "tests/support/fake_dialogs.h"
#include "tests/support/sample_application.h"

#include "brennmoor_version.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One window of either series with its record.
struct Twin {
  // Doubles as the test name's suffix for each series, so it must hold nothing but letters, digits
  // or underscores.
  const char* name;
  // Takes both records so that the two series share one signature; each maker uses its own record
  // and ignores the other. The window keeps reading that record afterwards, so the caller must
  // keep it alive as long as the window.
  std::function<std::unique_ptr<TOrderFormWindow>(THPFilter&, TRLFilter&)> make;
  // The two values differ by the same 5 pixels as the outer heights: 482 - 46 = 436 for high
  // pressure and 477 - 46 = 431 for return line.
  int firstClientHeight;  // the window's 477 or 482 pixels less the classic frame, caption and menu
  QString title;
};

// GoogleTest finds this overload through the type's namespace and uses it when it reports a
// parameter; without it a failure would show the raw bytes of the struct.
void PrintTo(const Twin& twin, std::ostream* os) {
  *os << twin.name;
}

const Twin HighPressure{
    "HighPressure",
    [](THPFilter& hp, TRLFilter&) { return std::make_unique<THPCalc>(hp, UnitSystem::UsCustomary); }, 436,
    "High Pressure Filters  HK-Series"};
const Twin ReturnLine{
    "ReturnLine",
    [](THPFilter&, TRLFilter& rl) { return std::make_unique<TRLCalc>(rl, UnitSystem::UsCustomary); }, 431,
    "Return Line Filters  LK-Series"};

// Shows a fresh window for each test and runs the test once per series. Tests that change record
// data set the field in both records, because they do not know which one the window reads.
class OrderFormWindowTest : public ::testing::TestWithParam<Twin> {
 protected:
  // A failed assertion here skips the test body, so the tests may rely on a window that exists and
  // is exposed.
  void SetUp() override {
    FillSampleApplication(hp);
    FillSampleApplication(rl);
    hp.ValveText = "No Valve";
    rl.FeatureText = "None";
    // The window is made after the records are filled, so the page built when it is activated
    // already holds the sample data.
    window = GetParam().make(hp, rl);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // Looked up by object name on each call. The window owns the bar; the result is null if no child
  // has that name.
  [[nodiscard]] QScrollBar* ScrollBar() const { return window->findChild<QScrollBar*>("ScrollBar1"); }
  // Grabbing renders the paint area with its children, so the scroll bar is in the picture too.
  [[nodiscard]] QImage Grab() const { return window->PaintArea()->grab().toImage(); }
  // Reads the company name from the page model rather than from pixels: the first used item in the
  // value column of the row at ReportRowY(2). Empty when the page has no such item.
  [[nodiscard]] QString CompanyOnPage() const {
    for (const ReportItem& item : window->Report().Items.Items)
      if (item.Used && item.Y == ReportRowY(2) && item.X == ColumnValue) return item.ItemText;
    return {};
  }
  // Sizes the paint area rather than the window. What the window has beyond the paint area, such
  // as the menu bar, is measured and added back. The events are processed at once so that the
  // resize rules have run when this returns; those rules may still shorten the window.
  void SetClientSize(int width, int height) {
    const QSize frame = window->size() - window->PaintArea()->size();
    window->resize(QSize(width, height) + frame);
    QCoreApplication::processEvents();
  }

  // The records and the fake dialogs are declared before the window, so they are destroyed after
  // it. Keep this order: the window refers to its record.
  THPFilter hp;
  TRLFilter rl;
  FakeDialogs fake;
  std::unique_ptr<TOrderFormWindow> window;
};

TEST_P(OrderFormWindowTest, OpensAtTheClassicSizeWithCaptionAndFileMenu) {
  EXPECT_EQ(window->windowTitle(), "Order Form");
  EXPECT_EQ(window->PaintArea()->size(), QSize(485, GetParam().firstClientHeight));
  auto* menuBar = window->findChild<QMenuBar*>();
  ASSERT_NE(menuBar, nullptr);
  ASSERT_EQ(menuBar->actions().size(), 1);
  EXPECT_EQ(menuBar->actions()[0]->text(), "&File");
  QStringList items;
  // Separators are skipped, so the list compares the items and their order, not their grouping.
  for (QAction* action : menuBar->actions()[0]->menu()->actions())
    if (!action->isSeparator()) items << action->text();
  EXPECT_EQ(items, QStringList({"&Print...", "Save as P&DF...", "&Close"}));
  EXPECT_EQ(window->findChild<QAction*>("Print1")->shortcut(), QKeySequence::Print);
  EXPECT_EQ(window->findChild<QAction*>("Close1")->shortcut(), QKeySequence("Ctrl+W"));
}

TEST_P(OrderFormWindowTest, ScrollBarSitsAtTheRightEdgeWithItsRangeAndSteps) {
  QScrollBar* bar = ScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->geometry(), QRect(485 - 16, 0, 16, GetParam().firstClientHeight));
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(bar->singleStep(), 1);
  EXPECT_EQ(bar->pageStep(), 20);
  EXPECT_EQ(bar->value(), 0);
}

TEST_P(OrderFormWindowTest, ScalesThePageToTheClientWidth) {
  // Gives both series the same height, since the return line window opens at 431 and would have
  // other offsets.
  SetClientSize(485, 436);
  EXPECT_NEAR(window->CoordScale(), 0.2021, 0.0001);
  // The font scale follows the outer width, frame included, measured against eight inches at the
  // screen's logical resolution.
  EXPECT_DOUBLE_EQ(window->FontScale(), window->frameGeometry().width() / (8.0 * window->logicalDpiX()));
  EXPECT_EQ(window->ScrollOffset(), 0);
  ScrollBar()->setValue(100);
  // The full travel is (485 - 16) * 1.38 - 436 = 211.22 pixels, cut to 211. Position 50 gives half
  // of that, 105.61, cut to 105.
  EXPECT_EQ(window->ScrollOffset(), 211);
  ScrollBar()->setValue(50);
  EXPECT_EQ(window->ScrollOffset(), 105);
}

// The outer width that sets the page's font scale counts the frame only where it holds the
// window: a window manager's frame not yet fitted to a new window gives the window's own width,
// never a width of a few pixels (1-pixel text) or none.
TEST(OrderFormOuterWidth, CountsTheFrameOnlyWhereItHoldsTheWindow) {
  const struct {
    const char* what;
    QRect frame, window;
    int outer;
  } cases[] = {
      {"classic frame", {100, 80, 493, 482}, {104, 99, 485, 455}, 493},
      {"thin frame", {387, 225, 487, 480}, {388, 245, 485, 455}, 487},
      {"no frame", {0, 0, 485, 455}, {0, 0, 485, 455}, 485},
      {"frame not yet placed", {0, 0, 60, 40}, {388, 245, 485, 455}, 485},
      {"frame narrower than the window", {388, 225, 80, 480}, {388, 245, 485, 455}, 485},
      {"empty frame", {}, {388, 245, 485, 455}, 485},
  };
  for (const auto& c : cases) EXPECT_EQ(TOrderFormWindow::OuterWidth(c.frame, c.window), c.outer) << c.what;
}

TEST_P(OrderFormWindowTest, AWindowAsTallAsThePageTakesThePageHeightAndHidesTheScrollBar) {
  // Scrolled away from the top first, so that the value 0 below shows a reset and not just the
  // initial state.
  ScrollBar()->setValue(40);
  // 600 is more than the page needs at a width of 300, so the window is expected to shrink to 441.
  // The 400 further down is less than 441 and stays.
  SetClientSize(300, 600);
  EXPECT_EQ(window->PaintArea()->size(), QSize(300, 441));
  EXPECT_FALSE(ScrollBar()->isVisible());
  EXPECT_EQ(ScrollBar()->value(), 0);
  // A shorter window keeps its height and shows the scroll bar again.
  SetClientSize(300, 400);
  EXPECT_EQ(window->PaintArea()->size(), QSize(300, 400));
  EXPECT_TRUE(ScrollBar()->isVisible());
  EXPECT_EQ(ScrollBar()->geometry(), QRect(284, 0, 16, 400));
}

TEST_P(OrderFormWindowTest, BuildsThePageOnActivationAndNotOnPaint) {
  EXPECT_EQ(CompanyOnPage(), "Fenmoor Hydraulics");
  // Changed in the record behind the window's back; the page must show it after the activation
  // event and not before.
  hp.CompanyName = "Later Name";
  rl.CompanyName = "Later Name";
  (void)Grab();
  window->PaintArea()->repaint();
  EXPECT_EQ(CompanyOnPage(), "Fenmoor Hydraulics") << "a paint must not rebuild the page";
  QEvent activate(QEvent::WindowActivate);
  // Sent directly, so the handler has finished before the next line and the test does not depend
  // on the window manager.
  QCoreApplication::sendEvent(window.get(), &activate);
  EXPECT_EQ(CompanyOnPage(), "Later Name");
}

TEST_P(OrderFormWindowTest, ScrollingMovesEveryPixelOfThePageByTheOffset) {
  SetClientSize(485, 436);
  const QImage top = Grab();
  ScrollBar()->setValue(100);
  const QImage scrolled = Grab();
  ASSERT_EQ(top.size(), scrolled.size());
  // The offset at position 100 for a 485 x 436 client area, as checked in
  // ScalesThePageToTheClientWidth.
  const int offset = 211;
  const qreal ratio = top.devicePixelRatio();
  // Offsets are in logical pixels and the images in device pixels; the comparison by row holds
  // just when the two are equal.
  ASSERT_EQ(ratio, 1.0);
  int inked = 0;
  // Row y of the scrolled picture must equal row y + 211 of the unscrolled one, which leaves 436 -
  // 211 = 225 rows to compare. The rightmost 16 columns are left out because the scroll bar stays
  // in place while its handle moves.
  for (int y = 0; y + offset < top.height(); ++y) {
    for (int x = 0; x < 485 - 16; ++x) {
      ASSERT_EQ(scrolled.pixel(x, y), top.pixel(x, y + offset)) << "at " << x << ", " << y;
      inked += qGray(top.pixel(x, y + offset)) < 128;
    }
  }
  // Guards against a blank page, on which every comparison above would pass.
  EXPECT_GT(inked, 1000) << "the compared part of the page holds text and drawing";
}

TEST_P(OrderFormWindowTest, PageKeysAndTheWheelScrollThePage) {
  QScrollBar* bar = ScrollBar();
  // The keys are handled by the scroll bar itself: a page step of 20, a single step of 1, and the
  // two ends of the range.
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), 20);
  QTest::keyClick(bar, Qt::Key_Down);
  EXPECT_EQ(bar->value(), 21);
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(bar->value(), 100);
  QTest::keyClick(bar, Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);

  // One notch of the wheel moves the page by about three text rows (3 x 53 report units), within
  // one scroll position; a notch back returns it to the top.
  const QPoint centre = window->PaintArea()->rect().center();
  // The angle is in Qt's unit of an eighth of a degree, so 120 is one notch of a common wheel;
  // negative turns towards the user and scrolls down. The pixel delta is left empty, so the angle
  // is what the window has to go by.
  const auto turn = [&](int eighths) {
    QWheelEvent wheel(centre, window->PaintArea()->mapToGlobal(centre), QPoint(), QPoint(0, eighths),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window->PaintArea(), &wheel);
  };
  // 159 report units at a scale of about 0.2021 are some 32 pixels.
  const double threeRows = 3 * 53 * window->CoordScale();
  // Pixels moved by one scroll position: at the high-pressure height 211.22 / 100, about 2.1. The
  // bar takes whole positions, so an offset can miss the exact distance by about that much; the
  // extra 1 in the checks allows for rounding to pixels.
  const double perPosition =
      ((window->PaintArea()->width() - 16) * 1.38 - window->PaintArea()->height()) / 100.0;
  turn(-120);
  EXPECT_NEAR(window->ScrollOffset(), threeRows, perPosition + 1) << bar->value();
  // About 32 / 2.1 = 15 positions are expected; the bound rules out a plain single step per notch.
  EXPECT_GE(bar->value(), 10);
  turn(-120);
  EXPECT_NEAR(window->ScrollOffset(), 2 * threeRows, perPosition + 1) << bar->value();
  turn(120);
  turn(120);
  EXPECT_EQ(bar->value(), 0);
  // A fine-grained wheel: eight eighths of a notch each, together one notch.
  for (int i = 0; i < 15; ++i) turn(-8);
  // Fifteen turns of 8 add up to 120. Each is worth only about one position, so a window that
  // dropped small turns would stay at the top.
  EXPECT_NEAR(window->ScrollOffset(), threeRows, perPosition + 1) << bar->value();
}

TEST_P(OrderFormWindowTest, CloseEndsTheWindow) {
  window->findChild<QAction*>("Close1")->trigger();
  EXPECT_FALSE(window->isVisible());
}

// The tests run with CUPS_SERVER on a socket where no server listens (tests/gui/CMakeLists.txt):
// Qt's print dialog would offer only "Print to File" and write print.pdf into the current folder.
// Print says why it cannot print instead, before any dialog; nothing is written. (The dialog with
// a real queue, and Cancel in it, are in order_form_cups_print_test.cpp.)
TEST_P(OrderFormWindowTest, WithoutAPrintServerPrintSaysSoAndWritesNoFile) {
  QTemporaryDir folder;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  fake.QueueAnswer(AnswerWith(ResultOk));
  window->findChild<QAction*>("Print1")->trigger();
  EXPECT_EQ(fake.TakeUnusedAnswers(), 1) << "no print dialog";
  EXPECT_TRUE(fake.dialogTitles.isEmpty());
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error);
  EXPECT_EQ(fake.messages[0].Text, "The order form cannot be printed: no print server can be reached (" +
                                       qEnvironmentVariable("CUPS_SERVER") +
                                       "). \"Save as PDF...\" keeps it as a file.");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->findChild<QAction*>("Print1")->isEnabled());
  QDir::setCurrent(previous);
}

// The text of a PDF, by poppler's pdftotext, or its page count and title by pdfinfo.
QString PdfText(const QString& path) {
  // Empty when the tool does not start or does not finish within 30 seconds, so the callers'
  // checks for expected text then fail.
  QProcess process;
  process.start("pdftotext", {"-layout", path, "-"});
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfInfo(const QString& path) {
  QProcess process;
  process.start("pdfinfo", {path});
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_P(OrderFormWindowTest, PrintsOnePortraitPageTitledTravekFiltersThroughThePrinter) {
  QTemporaryDir folder;
  const QString first = folder.filePath("first.pdf");
  const QString second = folder.filePath("second.pdf");
  // Each pass uses a new printer, so the second page cannot profit from settings the first print
  // left on it.
  for (const QString& path : {first, second}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Landscape);  // the print turns it to portrait
    EXPECT_TRUE(window->PrintReport(printer));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_TRUE(fake.messages.isEmpty());
  const QString info = PdfInfo(first);
  // The line end in the pattern keeps counts such as 10 or 12 from matching.
  EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Title: +TRAVEK Filters\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page size: +[0-9.]+ x [0-9.]+ pts"))) << info.toStdString();
  const QRegularExpressionMatch size = QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+)").match(info);
  // If the pattern did not match, both captures are empty and convert to 0; 0 < 0 is false, so the
  // check fails then too.
  EXPECT_LT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "portrait";

  const QString text = PdfText(first);
  // Both sides are simplified because pdftotext's layout mode pads with blanks and the series
  // titles hold a double blank.
  for (const QString& expected : {GetParam().title, QString("Fenmoor Hydraulics"), QString("PO-4711"),
                                  QString("Tarnwick Version " BRENNMOOR_VERSION)})
    EXPECT_TRUE(text.simplified().contains(expected.simplified())) << expected.toStdString();
  EXPECT_EQ(PdfText(second), text) << "printing twice gives the same page (on the same day)";
}

TEST_P(OrderFormWindowTest, APrinterFailureIsReportedAndTheWindowStaysOpen) {
  QTemporaryDir folder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The folder in the path does not exist, so the output file cannot be created and the print
  // fails.
  printer.setOutputFileName(folder.filePath("no such folder/page.pdf"));
  EXPECT_FALSE(window->PrintReport(printer));
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error);
  EXPECT_TRUE(fake.messages[0].Text.startsWith("The order form could not be printed"));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(window->isVisible());
}

TEST_P(OrderFormWindowTest, SavesThePageAsAOnePagePdf) {
  QTemporaryDir folder;
  const QString path = folder.filePath("order.pdf");
  // Runs while the save dialog is up. It uses EXPECT with an explicit return because an ASSERT
  // cannot leave a function that returns a value; the casts give both returns the one type the
  // lambda needs.
  fake.QueueAnswer([&](QDialog* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    EXPECT_NE(files, nullptr);
    if (!files) return static_cast<int>(ResultCancel);
    // The name offered comes from the sample's order reference, PO-4711. With no file selected,
    // value(0) gives an empty string and the check fails instead of crashing.
    EXPECT_TRUE(files->selectedFiles().value(0).endsWith("/PO-4711.pdf"))
        << files->selectedFiles().value(0).toStdString();
    files->selectFile(path);
    return static_cast<int>(ResultOk);
  });
  window->findChild<QAction*>("SavePdf1")->trigger();
  EXPECT_TRUE(fake.messages.isEmpty());
  const QString info = PdfInfo(path);
  EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
  EXPECT_TRUE(PdfText(path).contains("Fenmoor Hydraulics"));
}

// A company name longer than the page takes: the page model keeps its first 100 characters, as
// for the command line, and the line ends with an ellipsis inside the page.
TEST_P(OrderFormWindowTest, ALongCompanyNameEndsWithAnEllipsisOnThePage) {
  QString company;
  // Each round adds 21 characters, so seven rounds give 147, cut to 140. The running numbers make
  // it visible where the text was cut.
  for (int i = 0; company.size() < 140; ++i) company += QStringLiteral("Fenmoor Hydraulics %1 ").arg(i);
  company.truncate(140);
  hp.CompanyName = company;
  rl.CompanyName = company;
  window->activateWindow();
  QTemporaryDir folder;
  const QString path = folder.filePath("order.pdf");
  ASSERT_TRUE(window->SaveReportPdf(path));
  // The model's limit of 100 characters and the ellipsis are separate cuts: the model holds no
  // ellipsis, which is added when the line is drawn.
  EXPECT_EQ(CompanyOnPage(), company.left(100));
  QString line;
  for (const QString& candidate : PdfText(path).split(u'\n'))
    if (candidate.contains("Customer Name")) line = candidate.trimmed();
  // The start of the name must survive, so the line is shortened at its end and not replaced.
  EXPECT_TRUE(line.contains("Fenmoor Hydraulics 0 Fenmoor Hydraulics 1")) << line.toStdString();
  EXPECT_TRUE(line.endsWith(QChar(0x2026))) << line.toStdString();

  // In the window the line ends before the scroll bar, where its ellipsis can be seen.
  ASSERT_TRUE(ScrollBar()->isVisible());
  // Painted into a separate image rather than grabbed: a grab would include the scroll bar, which
  // hides what the page draws beneath it.
  QImage view(window->PaintArea()->size(), QImage::Format_RGB32);
  view.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter painter(&view);
    window->PaintBox1Paint(painter);
  }
  // The band from this row to the next holds just the company line. The window is not scrolled, so
  // no offset is subtracted.
  const int top = static_cast<int>(ReportRowY(2) * window->CoordScale());
  const int bottom = static_cast<int>(ReportRowY(3) * window->CoordScale());
  const int barLeft = view.width() - TOrderFormWindow::ScrollBarWidth;
  // Dark pixels are counted in the 40 columns left of the bar and in the columns under it. The
  // first count must be above 0, which shows that the text runs up to the bar; the second must be
  // 0, which shows that it stops there.
  int inkBefore = 0;
  int inkUnder = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = barLeft - 40; x < view.width(); ++x)
      (x < barLeft ? inkBefore : inkUnder) += qGray(view.pixel(x, y)) < 160;
  EXPECT_GT(inkBefore, 0);
  EXPECT_EQ(inkUnder, 0);
}

// At any window width the long line ends at the page's text area, as on paper: its ink stops at
// ReportTextRight and fills most of the room, and the last character kept is the one the PDF keeps.
TEST_P(OrderFormWindowTest, ALongCompanyNameEndsAtTheTextAreaAtEveryWidth) {
  QString company;
  while (company.size() < 200) company += QStringLiteral("Fenmoor Hydraulics and Pneumatics Engineering ");
  hp.CompanyName = company.left(200);
  rl.CompanyName = company.left(200);
  window->activateWindow();
  QTemporaryDir folder;
  ASSERT_TRUE(window->SaveReportPdf(folder.filePath("order.pdf")));
  QString pdfLine;
  for (const QString& candidate : PdfText(folder.filePath("order.pdf")).split(u'\n'))
    if (candidate.contains("Customer Name")) pdfLine = candidate.simplified();
  ASSERT_TRUE(pdfLine.endsWith(QChar(0x2026))) << pdfLine.toStdString();

  for (const int width : {485, 800, 1200}) {
    SCOPED_TRACE(width);
    SetClientSize(width, 436);
    QImage view(window->PaintArea()->size(), QImage::Format_RGB32);
    view.fill(Qt::white);
    {
      QPainter painter(&view);
      window->PaintBox1Paint(painter);
    }
    const double s = window->CoordScale();
    const int top = static_cast<int>(ReportRowY(2) * s);
    const int bottom = static_cast<int>(ReportRowY(3) * s);
    int inkRight = -1;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < view.width(); ++x)
        if (qGray(view.pixel(x, y)) < 160) inkRight = std::max(inkRight, x);
    const int edge = static_cast<int>(ReportTextRight * s);
    EXPECT_LE(inkRight, edge + 1);
    // The window's fonts are whole points (6 for 6.42 at the classic width): the same characters
    // may take up to an eighth less of the room than on paper.
    EXPECT_GT(inkRight, edge - static_cast<int>((ReportTextRight - ColumnValue) * s / 8))
        << "the line uses its room";
    // The cells the window paints hold the same cut as the PDF's line.
    const QString shown = ReportShownText(CompanyOnPage(), ReportPageUnitFont(StyleValue), ColumnValue);
    EXPECT_TRUE(pdfLine.endsWith(shown.simplified())) << shown.toStdString();
  }
}

TEST_P(OrderFormWindowTest, ASaveThatCannotBeWrittenIsReported) {
  QTemporaryDir folder;
  // The folder "missing" is not created, so the file cannot be opened for writing.
  EXPECT_FALSE(window->SaveReportPdf(folder.filePath("missing/order.pdf")));
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The last argument names each run after its series instead of by index, as in
// Series/OrderFormWindowTest.CloseEndsTheWindow/HighPressure.
INSTANTIATE_TEST_SUITE_P(Series, OrderFormWindowTest, ::testing::Values(HighPressure, ReturnLine),
                         [](const auto& info) { return std::string(info.param.name); });

// One order reference and the file name expected to be offered for it.
struct PdfNameCase {
  const char* name;
  QString reference;
  QString suggested;
};

class SuggestedPdfNameTest : public ::testing::TestWithParam<PdfNameCase> {};

// The window is built but not shown, as the name depends on the record alone.
TEST_P(SuggestedPdfNameTest, FollowsTheOrderReference) {
  THPFilter record;
  record.OrderReference = GetParam().reference;
  const THPCalc window(record, UnitSystem::UsCustomary);
  EXPECT_EQ(window.SuggestedPdfName(), GetParam().suggested);
}

// An empty or blank reference falls back to "Order Form". Each character unfit for a file name
// becomes its own dash, and runs are not merged: in the last case the colon gives one dash and the
// six characters after the 1 give six.
INSTANTIATE_TEST_SUITE_P(References, SuggestedPdfNameTest,
                         ::testing::Values(PdfNameCase{"Plain", "PO-4711", "PO-4711.pdf"},
                                           PdfNameCase{"Empty", "", "Order Form.pdf"},
                                           PdfNameCase{"Blanks", "   ", "Order Form.pdf"},
                                           PdfNameCase{"Slashes", "A/B\\C", "A-B-C.pdf"},
                                           PdfNameCase{"Reserved", "Q:1*?\"<>|", "Q-1------.pdf"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
