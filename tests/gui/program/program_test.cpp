// Program start: the windows in their order, the dialogs the selection windows use, and the end
// of the program when the start window closes.

#include "gui/program/program.h"

#include "gui/conditions/pressure_options.h"
#include "gui/conditions/select_oil.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/highpressure/high_pressure_form.h"
#include "gui/program/main_form.h"
#include "gui/returnline/return_line_form.h"

#include "tests/support/fake_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

constexpr int TimedOut = 99;

// Runs the event loop until the program ends it, or gives up after a few seconds.
int RunEventLoop(const std::function<void()>& whileRunning) {
  QTimer::singleShot(0, whileRunning);
  QTimer::singleShot(5000, [] { QCoreApplication::exit(TimedOut); });
  return QApplication::exec();
}

void Click(QWidget* window, const char* name) {
  auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

TEST(Program, CreatesTheLongLivedWindowsAndShowsOnlyTheStartWindow) {
  FakeDialogs fake;
  TProgram program;
  EXPECT_EQ(QApplication::applicationName(), "Travek Brennmoor");
  EXPECT_EQ(QApplication::applicationDisplayName(), "Travek Brennmoor");
  EXPECT_EQ(program.MainForm()->windowTitle(), "Brennmoor");
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  ASSERT_NE(program.MainForm(), nullptr);
  ASSERT_NE(program.HighPressureForm(), nullptr);
  ASSERT_NE(program.ReturnLineForm(), nullptr);
  ASSERT_NE(program.PressureOptions(), nullptr);
  ASSERT_NE(program.RLPressureOptions(), nullptr);
  ASSERT_NE(program.ViewCalc(), nullptr);
  ASSERT_NE(program.RLViewCalc(), nullptr);
  ASSERT_NE(program.SelectOil(), nullptr);

  EXPECT_TRUE(program.MainForm()->isVisible());
  for (QWidget* window : std::initializer_list<QWidget*>{
           program.HighPressureForm(), program.ReturnLineForm(), program.PressureOptions(),
           program.RLPressureOptions(), program.ViewCalc(), program.RLViewCalc(), program.SelectOil()}) {
    EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
  }

  EXPECT_EQ(program.HPDialogs.Limits, program.PressureOptions());
  EXPECT_EQ(program.HPDialogs.Calc, program.ViewCalc());
  EXPECT_EQ(program.HPDialogs.Oil, program.SelectOil());
  EXPECT_EQ(program.RLDialogs.Limits, program.RLPressureOptions());
  EXPECT_EQ(program.RLDialogs.Calc, program.RLViewCalc());
  EXPECT_EQ(program.RLDialogs.Oil, program.SelectOil());
  EXPECT_TRUE(fake.messages.isEmpty());
}

// The program decides the unit system once from the locale it starts under (a British and an
// American one, EXPECTED_UNIT_SYSTEM) and every window it makes works in it.
TEST(Program, HandsTheUnitSystemOfItsLocaleToEveryWindow) {
  const QString expected = qEnvironmentVariable("EXPECTED_UNIT_SYSTEM");
  ASSERT_TRUE(expected == QLatin1String("Metric") || expected == QLatin1String("UsCustomary"))
      << expected.toStdString();
  const UnitSystem units = expected == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::UsCustomary;
  FakeDialogs fake;
  TProgram program;
  EXPECT_EQ(program.Units, units);
  EXPECT_EQ(program.HighPressureForm()->Units(), units);
  EXPECT_EQ(program.ReturnLineForm()->Units(), units);
  EXPECT_TRUE(program.MainForm()
                  ->findChild<QPushButton*>(QStringLiteral("HighPressureBtn"))
                  ->text()
                  .endsWith(units == UnitSystem::Metric ? QLatin1String(" bar") : QLatin1String(" psi")));
}

// The start window carries the icon itself (the application gets it once that window is shown);
// every window, shown or not yet, has the same icon in all its sizes.
TEST(Program, EveryWindowHasTheProgramsIcon) {
  FakeDialogs fake;
  TProgram program;
  const QIcon icon = QApplication::windowIcon();
  const QList<QSize> sizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
  EXPECT_EQ(icon.availableSizes(), sizes);
  ASSERT_NE(program.MainForm()->windowHandle(), nullptr);
  EXPECT_EQ(program.MainForm()->windowHandle()->icon().cacheKey(), icon.cacheKey());
  for (QWidget* window : std::initializer_list<QWidget*>{program.MainForm(), program.HighPressureForm(),
                                                         program.ReturnLineForm(), program.PressureOptions(),
                                                         program.RLPressureOptions(), program.ViewCalc(),
                                                         program.RLViewCalc(), program.SelectOil()}) {
    EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey()) << window->metaObject()->className();
  }
  Click(program.MainForm(), "HighPressureBtn");
  ASSERT_NE(program.HighPressureForm()->windowHandle(), nullptr);
  EXPECT_EQ(program.HighPressureForm()->windowHandle()->icon().cacheKey(), icon.cacheKey());
}

// The desktop ties the windows to the menu entry by the entry's StartupWMClass (X11: the window
// class, which Qt takes from the application name) and by the desktop file name (Wayland).
TEST(Program, TheWindowsNameTheDesktopEntryThatStartsThem) {
  FakeDialogs fake;
  TProgram program;
  const QString entryPath =
      QStringLiteral(PACKAGING_DIR "/%1.desktop.in").arg(QGuiApplication::desktopFileName());
  QFile entry(entryPath);
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << entryPath.toStdString();
  const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
  EXPECT_TRUE(lines.contains(QStringLiteral("StartupWMClass=") + QApplication::applicationName()))
      << lines.join(u'\n').toStdString();
}

TEST(Program, SeriesButtonsShowTheSelectionWindows) {
  FakeDialogs fake;
  TProgram program;
  Click(program.MainForm(), "HighPressureBtn");
  Click(program.MainForm(), "ReturnLineBtn");
  EXPECT_TRUE(program.HighPressureForm()->isVisible());
  EXPECT_TRUE(program.ReturnLineForm()->isVisible());
  EXPECT_TRUE(program.MainForm()->isVisible());
}

TEST(Program, ExitEndsTheProgramWhileSelectionWindowsAreOpen) {
  FakeDialogs fake;
  TProgram program;
  const int result = RunEventLoop([&] {
    Click(program.MainForm(), "HighPressureBtn");
    Click(program.MainForm(), "ReturnLineBtn");
    Click(program.MainForm(), "ExitBtn");
  });
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(program.MainForm()->isVisible());
}

TEST(Program, ExitOfASelectionWindowEndsItToo) {
  FakeDialogs fake;
  TProgram program;
  const int result = RunEventLoop([&] {
    Click(program.MainForm(), "HighPressureBtn");
    program.HighPressureForm()->findChild<QAction*>(QStringLiteral("Exit1"))->trigger();
  });
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(program.MainForm()->isVisible());
}

// The start window's Language menu: the choice is kept in the settings and takes effect at the
// next start, in place of the locale's language (English here); the unit system stays the
// locale's.
TEST(Program, TheLanguageChosenInTheStartWindowIsTheNextStartsLanguage) {
  FakeDialogs fake;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString settings = folder.filePath(QStringLiteral("Brennmoor.ini"));
  const UnitSystem localeUnits = UnitSystemOfLocale();
  {
    TProgram program(settings);
    EXPECT_EQ(program.Language(), ProgramLanguage::English);
    EXPECT_EQ(program.HighPressureForm()->windowTitle(), QStringLiteral("High Pressure Filters"));
    auto* english = program.MainForm()->findChild<QAction*>(QStringLiteral("Language_en"));
    auto* german = program.MainForm()->findChild<QAction*>(QStringLiteral("Language_de"));
    ASSERT_NE(english, nullptr);
    ASSERT_NE(german, nullptr);
    EXPECT_TRUE(english->isChecked());
    EXPECT_EQ(german->text(), QStringLiteral("Deutsch"));
    german->trigger();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0].Text,
              QStringLiteral("The language changes to Deutsch when Brennmoor is started next."));
    // The windows made at start keep their language.
    EXPECT_EQ(program.HighPressureForm()->windowTitle(), QStringLiteral("High Pressure Filters"));
  }
  EXPECT_EQ(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("Language")).toString(),
            QStringLiteral("de"));
  {
    TProgram program(settings);
    EXPECT_EQ(program.Language(), ProgramLanguage::German);
    EXPECT_EQ(program.Units, localeUnits);
    EXPECT_EQ(program.HighPressureForm()->windowTitle(), QStringLiteral("Hochdruckfilter"));
    EXPECT_TRUE(program.MainForm()->findChild<QAction*>(QStringLiteral("Language_de"))->isChecked());
    program.MainForm()->findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
  }
  TProgram program(settings);
  EXPECT_EQ(program.Language(), ProgramLanguage::English);
  EXPECT_EQ(program.MainForm()->findChild<QPushButton*>(QStringLiteral("ExitBtn"))->text(),
            QStringLiteral("E&xit"));
}

}  // namespace
