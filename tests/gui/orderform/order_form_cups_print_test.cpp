// Printing the high-pressure order form through a real CUPS print queue. cups_print_test.sh
// starts a private print server with a cups-pdf queue and runs this program against it; the page
// goes through the program's own print path (a native-format QPrinter on the queue and
// THPCalc::PrintReport), twice, and the test then waits for the server to finish both jobs and
// checks the jobs' titles and the PDFs cups-pdf wrote for them.

#include "core/engine/hp_filter.h"

#include "gui/orderform/order_form_window.h"
#include "gui/orderform/print_queue.h"

#include "tests/support/fake_dialogs.h"
#include "tests/support/print_server.h"
#include "tests/support/sample_application.h"
#include "tests/support/tool_run.h"

#include <QAction>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(OrderFormCupsPrintTest, PrintsTwoIdenticalOnePageJobsTitledTravekFiltersOnAPrintQueue) {
  const PrintServer server;
  if (!server.IsSet()) GTEST_SKIP() << "runs only under cups_print_test.sh, which provides the print server";

  const QPrinterInfo queue = QPrinterInfo::printerInfo(server.queue);
  ASSERT_FALSE(queue.isNull()) << "Qt's print support does not see the queue " << server.queue.toStdString()
                               << "; it sees: "
                               << QPrinterInfo::availablePrinterNames().join(", ").toStdString();

  THPFilter record;
  FillSampleApplication(record);
  record.ValveText = "No Valve";
  FakeDialogs fake;
  THPCalc window(record, UnitSystem::UsCustomary);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QAction* print = window.findChild<QAction*>("Print1");
  ASSERT_NE(print, nullptr);
  for (int round = 0; round < 2; ++round) {
    QPrinter printer(queue, QPrinter::HighResolution);
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    ASSERT_EQ(printer.printerName(), server.queue);
    printer.setPageOrientation(QPageLayout::Landscape);  // the print turns it to portrait
    EXPECT_TRUE(window.PrintReport(printer));
    // The job is watched from the event loop: Print waits, and a Close asked for meanwhile
    // waits too; the window keeps painting.
    EXPECT_TRUE(window.IsWatchingPrintJob());
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(window.PrintReport(printer)) << "a second print during the watch";
    QTRY_VERIFY_WITH_TIMEOUT(!window.IsWatchingPrintJob(), 10000);
    EXPECT_TRUE(print->isEnabled());
    EXPECT_TRUE(window.isVisible());
  }
  EXPECT_TRUE(fake.messages.isEmpty()) << fake.Texts().join("\n").toStdString();

  // Close during a watch closes the window once the watch is over.
  {
    QPrinter printer(queue, QPrinter::HighResolution);
    EXPECT_TRUE(window.PrintReport(printer));
    ASSERT_TRUE(window.IsWatchingPrintJob());
    window.findChild<QAction*>("Close1")->trigger();
    EXPECT_TRUE(window.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
    EXPECT_FALSE(window.IsWatchingPrintJob());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.Texts().join("\n").toStdString();
  }

  QString error;
  QList<PrintJob> jobs = WaitForFinishedJobs(server, 3, 60, error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_EQ(jobs.size(), 3)
      << "the queue did not finish three jobs within 60 s; not finished:\n"
      << RunProgram("ipptool", {"-c", server.printerUri, "get-jobs.test"}).Out.toStdString();
  std::sort(jobs.begin(), jobs.end(), [](const PrintJob& a, const PrintJob& b) { return a.id < b.id; });
  QStringList expectedPdfs;
  for (const PrintJob& job : jobs) {
    EXPECT_EQ(job.state, "completed") << "job " << job.id;
    EXPECT_EQ(job.name, "TRAVEK Filters") << "job " << job.id;
    // cups-pdf names each file after the job's title and number.
    expectedPdfs << QString("job_%1-TRAVEK_Filters.pdf").arg(job.id);
  }

  const QDir folder(server.pdfFolder);
  const QStringList pdfs = folder.entryList({"*.pdf"}, QDir::Files, QDir::Name);
  ASSERT_EQ(pdfs.join(", ").toStdString(), expectedPdfs.join(", ").toStdString());

  QStringList texts;
  for (const QString& pdf : pdfs) {
    const QString path = folder.filePath(pdf);
    const ToolRun info = RunProgram("pdfinfo", {path});
    EXPECT_TRUE(info.Out.contains(QRegularExpression("Pages: +1\n"))) << pdf.toStdString() << "\n"
                                                                      << info.Out.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+)").match(info.Out);
    ASSERT_TRUE(size.hasMatch()) << info.Out.toStdString();
    EXPECT_LT(size.captured(1).toDouble(), size.captured(2).toDouble())
        << pdf.toStdString() << " is not portrait";
    texts << PdfText(path);
    for (const char* expected : {"High Pressure Filters HK-Series", "Fenmoor Hydraulics", "PO-4711"})
      EXPECT_TRUE(texts.last().simplified().contains(expected))
          << expected << " not in " << pdf.toStdString();
  }
  // The page carries the date of printing: both prints are made within the same test, on one day.
  EXPECT_EQ(texts[0].toStdString(), texts[1].toStdString());
}

// A queue that refuses jobs (cupsreject) or is stopped (cupsdisable) gives the error box, no
// success and no job; accepting again, the queue prints one page. Runs after the test above, on
// the same queue, and counts only what it adds.
TEST(OrderFormCupsPrintTest, ARefusingOrStoppedQueueGivesTheErrorBoxAndNoJob) {
  const PrintServer server;
  if (!server.IsSet()) GTEST_SKIP() << "runs only under cups_print_test.sh, which provides the print server";
  const QPrinterInfo queue = QPrinterInfo::printerInfo(server.queue);
  ASSERT_FALSE(queue.isNull());

  THPFilter record;
  FillSampleApplication(record);
  record.ValveText = "No Valve";
  FakeDialogs fake;
  THPCalc window(record, UnitSystem::UsCustomary);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QString error;
  QList<PrintJob> before;
  ASSERT_TRUE(FinishedJobs(server, before, error)) << error.toStdString();
  const QDir folder(server.pdfFolder);
  const qsizetype pdfsBefore = folder.entryList({"*.pdf"}, QDir::Files).size();

  struct Refusal {
    const char* off;
    const char* on;
    const char* says;
  };
  // Each with the queue's own reason, which the message repeats.
  for (const Refusal refusal : {Refusal{"cupsreject", "cupsaccept", "does not accept jobs: Out of paper"},
                                Refusal{"cupsdisable", "cupsenable", "is stopped: Paper jam in tray 2"}}) {
    SCOPED_TRACE(refusal.off);
    const QString reason = QString::fromUtf8(refusal.says).section(": ", 1);
    const ToolRun off = RunProgram(refusal.off, {"-r", reason, server.queue});
    ASSERT_EQ(off.Status, 0) << off.Err.toStdString();
    fake.messages.clear();
    QPrinter printer(queue, QPrinter::HighResolution);
    EXPECT_FALSE(window.PrintReport(printer));
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error);
    EXPECT_TRUE(fake.messages[0].Text.startsWith("The order form could not be printed on \"" + server.queue))
        << fake.messages[0].Text.toStdString();
    EXPECT_TRUE(fake.messages[0].Text.contains(refusal.says)) << fake.messages[0].Text.toStdString();
    EXPECT_TRUE(window.isVisible());
    const ToolRun on = RunProgram(refusal.on, {server.queue});
    ASSERT_EQ(on.Status, 0) << on.Err.toStdString();
  }
  // A queue that is gone is named as such, and an accepting one has nothing to say.
  EXPECT_TRUE(PrintQueueRefusal(server.queue + "-removed").contains("does not exist"));
  EXPECT_EQ(PrintQueueRefusal(server.queue), QString());
  // No job was handed over: nothing is pending on the queue.
  EXPECT_EQ(RunProgram("lpstat", {"-o", server.queue}).Out.trimmed().toStdString(), "");

  fake.messages.clear();
  QPrinter printer(queue, QPrinter::HighResolution);
  EXPECT_TRUE(window.PrintReport(printer));
  EXPECT_TRUE(fake.messages.isEmpty()) << fake.Texts().join("\n").toStdString();
  const QList<PrintJob> jobs = WaitForFinishedJobs(server, before.size() + 1, 60, error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_EQ(jobs.size(), before.size() + 1);
  const QStringList pdfs = folder.entryList({"*.pdf"}, QDir::Files, QDir::Time);
  ASSERT_EQ(pdfs.size(), pdfsBefore + 1);
  const ToolRun info = RunProgram("pdfinfo", {folder.filePath(pdfs.first())});
  EXPECT_TRUE(info.Out.contains(QRegularExpression("Pages: +1\n"))) << info.Out.toStdString();
}

}  // namespace

namespace {

// The print dialog on a real queue: Cancel prints nothing and says nothing.
TEST(OrderFormCupsPrintTest, CancelInThePrintDialogPrintsNothing) {
  const PrintServer server;
  if (!server.IsSet()) GTEST_SKIP() << "runs only under cups_print_test.sh, which provides the print server";
  THPFilter record;
  FillSampleApplication(record);
  FakeDialogs fake;
  THPCalc window(record, UnitSystem::Metric);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const int lastJob = LastPrintJob(server.queue);
  fake.QueueAnswer(AnswerWith(ResultCancel));
  window.findChild<QAction*>("Print1")->trigger();
  EXPECT_EQ(fake.dialogTitles.size(), 1);
  EXPECT_TRUE(fake.messages.isEmpty()) << fake.Texts().join("\n").toStdString();
  EXPECT_FALSE(window.IsWatchingPrintJob());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(LastPrintJob(server.queue), lastJob);
  EXPECT_EQ(PrintSystemUnavailable(), QString());
}

// Print, answered in the print dialog with the queue: the page goes to that queue and its job is
// watched with Print disabled. Counts only what it adds to the queue.
TEST(OrderFormCupsPrintTest, OkInThePrintDialogPrintsOnTheChosenQueue) {
  const PrintServer server;
  if (!server.IsSet()) GTEST_SKIP() << "runs only under cups_print_test.sh, which provides the print server";
  THPFilter record;
  FillSampleApplication(record);
  FakeDialogs fake;
  THPCalc window(record, UnitSystem::Metric);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const int lastJob = LastPrintJob(server.queue);
  QString error;
  QList<PrintJob> before;
  ASSERT_TRUE(FinishedJobs(server, before, error)) << error.toStdString();
  fake.QueueAnswer(PrintOnQueue(server.queue));
  QAction* print = window.findChild<QAction*>("Print1");
  print->trigger();
  EXPECT_EQ(fake.dialogTitles.size(), 1);
  EXPECT_TRUE(window.IsWatchingPrintJob());
  EXPECT_FALSE(print->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(!window.IsWatchingPrintJob(), 10000);
  EXPECT_TRUE(print->isEnabled());
  EXPECT_TRUE(fake.messages.isEmpty()) << fake.Texts().join("\n").toStdString();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_GT(LastPrintJob(server.queue), lastJob);

  const QList<PrintJob> jobs = WaitForFinishedJobs(server, before.size() + 1, 60, error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  const auto job = std::find_if(jobs.begin(), jobs.end(), [&](const PrintJob& j) { return j.id > lastJob; });
  ASSERT_NE(job, jobs.end());
  EXPECT_EQ(job->state, "completed");
  const QString pdf = QDir(server.pdfFolder).filePath(QString("job_%1-TRAVEK_Filters.pdf").arg(job->id));
  ASSERT_EQ(PdfPageCount(pdf), 1);
  EXPECT_TRUE(PdfText(pdf).simplified().contains("PO-4711"));
}

}  // namespace
