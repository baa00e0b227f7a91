// Printing the project through a real CUPS print queue. cups_print_test.sh starts a private print
// server with a cups-pdf queue and runs this program against it. Print Order Forms, answered in
// the print dialog with the queue, prints the summary and the order form as one job, watched with
// Print disabled; a queue that refuses jobs gives the project's error box and no job.

#include "gui/highpressure/high_pressure_form.h"
#include "gui/orderform/print_queue.h"
#include "gui/program/program.h"
#include "gui/program/project_window.h"

#include "tests/support/fake_dialogs.h"
#include "tests/support/print_server.h"
#include "tests/support/series_applications.h"
#include "tests/support/tool_run.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ProjectWindowCupsPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server.IsSet())
      GTEST_SKIP() << "runs only under cups_print_test.sh, which provides the print server";
    ASSERT_TRUE(folder.isValid());
    ASSERT_FALSE(QPrinterInfo::printerInfo(server.queue).isNull());
    program = std::make_unique<TProgram>(folder.filePath("settings.ini"));
    window = program->ProjectWindow();
    program->HighPressureForm()->ShowApplication(HighPressureApplication(UnitSystem::Metric));
    window->findChild<QPushButton*>("AddHighPressure")->click();
    ASSERT_EQ(window->CurrentProject().Positions.size(), 1);
    print = window->findChild<QAction*>("ProjectPrint");
    ASSERT_NE(print, nullptr);
  }
  void TearDown() override { program.reset(); }

  PrintServer server;
  QTemporaryDir folder;
  FakeDialogs fake;
  std::unique_ptr<TProgram> program;
  TProjectWindow* window = nullptr;
  QAction* print = nullptr;
};

TEST_F(ProjectWindowCupsPrintTest, OkInThePrintDialogPrintsOneJobWatchedWithPrintDisabled) {
  const int lastJob = LastPrintJob(server.queue);
  QString error;
  QList<PrintJob> before;
  ASSERT_TRUE(FinishedJobs(server, before, error)) << error.toStdString();
  fake.QueueAnswer(PrintOnQueue(server.queue));
  print->trigger();
  ASSERT_EQ(fake.dialogTitles.size(), 1);
  EXPECT_TRUE(fake.messages.isEmpty()) << fake.Texts().join("\n").toStdString();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // The job is watched from the event loop: Print is disabled, a second print is refused.
  EXPECT_FALSE(print->isEnabled());
  QPrinter again(QPrinterInfo::printerInfo(server.queue), QPrinter::HighResolution);
  EXPECT_FALSE(window->PrintTo(again)) << "a second print during the watch";
  QTRY_VERIFY_WITH_TIMEOUT(print->isEnabled(), 10000);
  EXPECT_TRUE(fake.messages.isEmpty()) << fake.Texts().join("\n").toStdString();

  const QList<PrintJob> jobs = WaitForFinishedJobs(server, before.size() + 1, 60, error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  const auto job = std::find_if(jobs.begin(), jobs.end(), [&](const PrintJob& j) { return j.id > lastJob; });
  ASSERT_NE(job, jobs.end()) << "the queue finished no new job within 60 s";
  EXPECT_EQ(job->state, "completed");
  EXPECT_EQ(job->name, "TRAVEK Filters");
  EXPECT_EQ(std::count_if(jobs.begin(), jobs.end(), [&](const PrintJob& j) { return j.id > lastJob; }), 1)
      << "one job only";
  // The summary page and the position's order form, in that order.
  const QString pdf = QDir(server.pdfFolder).filePath(QString("job_%1-TRAVEK_Filters.pdf").arg(job->id));
  ASSERT_EQ(PdfPageCount(pdf), 2);
  EXPECT_FALSE(PdfText(pdf, 1).contains("High Pressure Filters HK-Series"));
  EXPECT_TRUE(PdfText(pdf, 2).simplified().contains("High Pressure Filters HK-Series"));
  EXPECT_TRUE(PdfText(pdf, 2).simplified().contains("Fenmoor Hydraulics"));
}

TEST_F(ProjectWindowCupsPrintTest, ARefusingQueueGivesTheProjectsErrorBoxAndNoJob) {
  const int lastJob = LastPrintJob(server.queue);
  const ToolRun off = RunProgram("cupsreject", {"-r", "Out of paper", server.queue});
  ASSERT_EQ(off.Status, 0) << off.Err.toStdString();
  QPrinter printer(QPrinterInfo::printerInfo(server.queue), QPrinter::HighResolution);
  EXPECT_FALSE(window->PrintTo(printer));
  const ToolRun on = RunProgram("cupsaccept", {server.queue});
  ASSERT_EQ(on.Status, 0) << on.Err.toStdString();

  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error);
  EXPECT_TRUE(
      fake.messages[0].Text.startsWith("The project could not be printed on \"" + server.queue + "\""))
      << fake.messages[0].Text.toStdString();
  EXPECT_TRUE(fake.messages[0].Text.contains("does not accept jobs: Out of paper"))
      << fake.messages[0].Text.toStdString();
  EXPECT_TRUE(print->isEnabled()) << "no job is watched";
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(LastPrintJob(server.queue), lastJob);
}

}  // namespace
