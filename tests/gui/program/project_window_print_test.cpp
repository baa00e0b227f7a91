// The project window's Print on a printer that fails: the error box names where it printed, the
// window stays as it was and Print stays enabled. (Print without a print server is in
// project_window_test.cpp; on a real queue in project_window_cups_print_test.cpp.)

#include "gui/highpressure/high_pressure_form.h"
#include "gui/program/program.h"
#include "gui/program/project_window.h"

#include "tests/support/fake_dialogs.h"
#include "tests/support/series_applications.h"

#include <QAction>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProjectWindowPrintTest, APrinterFailureIsReportedAndNothingChanges) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  FakeDialogs fake;
  TProgram program(folder.filePath("settings.ini"));
  TProjectWindow* window = program.ProjectWindow();
  program.HighPressureForm()->ShowApplication(HighPressureApplication(UnitSystem::Metric));
  window->findChild<QPushButton*>("AddHighPressure")->click();
  ASSERT_EQ(window->CurrentProject().Positions.size(), 1);
  const Project before = window->CurrentProject();

  const QString path = folder.filePath("no such folder/project.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  EXPECT_FALSE(window->PrintTo(printer));
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error);
  EXPECT_TRUE(fake.messages[0].Text.startsWith("The project could not be printed on \"" + path + "\""))
      << fake.messages[0].Text.toStdString();
  EXPECT_TRUE(window->CurrentProject() == before);
  EXPECT_TRUE(window->findChild<QAction*>("ProjectPrint")->isEnabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
