// The program makes the start window at start and every other long-lived window the first time it
// is asked for, then keeps it: a selection window with the dialogs it uses. A window made on
// request is the window made directly, control for control, and a window never shown works.

#include "core/engine/application_file.h"

#include "gui/conditions/pressure_options.h"
#include "gui/conditions/select_oil.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/highpressure/high_pressure_form.h"
#include "gui/kit/option_combo.h"
#include "gui/program/main_form.h"
#include "gui/program/program.h"
#include "gui/returnline/return_line_form.h"

#include "tests/support/fake_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList ControlNames(const QWidget* window) {
  QStringList names;
  for (const QObject* child : window->findChildren<QObject*>())
    if (!child->objectName().isEmpty() && !child->objectName().startsWith(QStringLiteral("qt_")))
      names << QString::fromLatin1(child->metaObject()->className()) + u' ' + child->objectName();
  names.sort();
  return names;
}

// The class names of the program's windows that exist, sorted.
QStringList MadeWindows() {
  QStringList names;
  for (const QWidget* window : QApplication::topLevelWidgets())
    for (const char* name : {"TMainForm", "THighPressureForm", "TReturnLineForm", "TPressureOptions",
                             "TRLPressureOptions", "Tviewcalc", "TRLViewCalc", "TSelectOil"})
      if (window->metaObject()->className() == QByteArray(name)) names << QString::fromLatin1(name);
  names.sort();
  return names;
}

TEST(WindowsOnRequest, OnlyTheStartWindowIsMadeAtStart) {
  FakeDialogs fake;
  TProgram program;
  EXPECT_EQ(MadeWindows(), QStringList{"TMainForm"});
  EXPECT_TRUE(program.MainForm()->isVisible());
}

TEST(WindowsOnRequest, ASeriesButtonMakesItsWindowWithItsDialogsOnce) {
  FakeDialogs fake;
  TProgram program;
  auto* const button = program.MainForm()->findChild<QPushButton*>(QStringLiteral("HighPressureBtn"));
  button->click();
  EXPECT_EQ(MadeWindows(),
            (QStringList{"THighPressureForm", "TMainForm", "TPressureOptions", "TSelectOil", "Tviewcalc"}));
  THighPressureForm* const form = program.HighPressureForm();
  ASSERT_TRUE(form->isVisible());
  auto* seal = form->findChild<TOptionCombo*>(QStringLiteral("SealCombo"));
  ASSERT_NE(seal, nullptr);
  EXPECT_EQ(seal->Text(), QStringLiteral("NBR"));
  EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("TemperatureLabel"))->text(), QStringLiteral("\u00B0C"));

  form->hide();
  button->click();
  EXPECT_EQ(program.HighPressureForm(), form);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(MadeWindows().count(QStringLiteral("THighPressureForm")), 1);

  // The other series shares the oil dialog.
  program.MainForm()->findChild<QPushButton*>(QStringLiteral("ReturnLineBtn"))->click();
  EXPECT_EQ(MadeWindows(),
            (QStringList{"THighPressureForm", "TMainForm", "TPressureOptions", "TRLPressureOptions",
                         "TRLViewCalc", "TReturnLineForm", "TSelectOil", "Tviewcalc"}));
  EXPECT_TRUE(program.ReturnLineForm()->isVisible());
}

template <typename Form, typename Record>
void ExpectSameAsMadeDirectly(Form* asked) {
  Record record;
  SeriesDialogs dialogs;
  Form direct(record, UnitSystem::Metric, dialogs);
  direct.show();
  asked->show();
  EXPECT_EQ(ControlNames(asked), ControlNames(&direct));
  EXPECT_EQ(asked->size(), direct.size());
}

TEST(WindowsOnRequest, AWindowMadeOnRequestIsTheWindowMadeDirectly) {
  FakeDialogs fake;
  if (UnitSystemOfLocale() != UnitSystem::Metric) GTEST_SKIP() << "compared with a metric window";
  TProgram program;
  ExpectSameAsMadeDirectly<THighPressureForm, THPFilter>(program.HighPressureForm());
  ExpectSameAsMadeDirectly<TReturnLineForm, TRLFilter>(program.ReturnLineForm());
  for (QDialog* dialog :
       std::initializer_list<QDialog*>{program.PressureOptions(), program.RLPressureOptions(),
                                       program.SelectOil(), program.ViewCalc(), program.RLViewCalc()}) {
    EXPECT_FALSE(ControlNames(dialog).isEmpty()) << dialog->metaObject()->className();
    EXPECT_FALSE(dialog->windowTitle().isEmpty()) << dialog->metaObject()->className();
  }
}

// A file of the return line opened at start makes the return-line window and shows it there.
TEST(WindowsOnRequest, AFileOfTheOtherSeriesMakesTheWindowOfItsSeries) {
  FakeDialogs fake;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  FilterApplication application;
  application.Units = UnitSystemOfLocale();
  application.Choices = TRLFilter{};
  application.Fields.FlowText = QStringLiteral("150");
  const QString path = folder.filePath(QStringLiteral("return.brennmoor"));
  ASSERT_TRUE(WriteApplicationFile(path, application, OutcomeOf(application.Choices)).Ok());

  TProgram program(folder.filePath(QStringLiteral("settings.ini")));
  EXPECT_TRUE(program.OpenAtStart(path));
  EXPECT_TRUE(MadeWindows().contains(QStringLiteral("TReturnLineForm")));
  EXPECT_TRUE(program.ReturnLineForm()->isVisible());
  EXPECT_EQ(program.ReturnLineForm()->ReadApplication().Fields.FlowText, QStringLiteral("150"));
  EXPECT_EQ(program.ReturnLineForm()->FilePath(), path);
}

// Ending the program asks only the windows that were made: none is made to be asked.
TEST(WindowsOnRequest, ClosingTheStartWindowMakesNoWindow) {
  FakeDialogs fake;
  TProgram program;
  EXPECT_TRUE(program.MainForm()->close());
  EXPECT_EQ(MadeWindows(), QStringList{"TMainForm"});
}

// What a dialog is given before it is first shown is shown once it is: the size a calculation
// asked for.
TEST(WindowsOnRequest, ATabSetBeforeTheFirstShowingIsShown) {
  THPFilter record;
  Tviewcalc calc(record, UnitSystem::Metric, nullptr);
  calc.SetTabIndex(2);
  EXPECT_EQ(calc.TabIndex(), 2);
  EXPECT_EQ(calc.ShownSize(), 3);
  ASSERT_NE(calc.findChild<QTabBar*>(QStringLiteral("TabSet1")), nullptr);
  EXPECT_EQ(calc.findChild<QTabBar*>(QStringLiteral("TabSet1"))->currentIndex(), 2);
}

// Each public entry point of a selection window that reads or writes its controls, called on a
// window that was never shown, acts as on a shown one.
TEST(WindowsOnRequest, ASelectionWindowsEntryPointsWorkBeforeTheFirstShowing) {
  FakeDialogs fake;
  const UnitSystem units = UnitSystem::Metric;
  TPressureOptions limits(units);
  const SeriesDialogs dialogs{&limits, nullptr, nullptr};
  THPFilter builtRecord;
  THighPressureForm built(builtRecord, units, dialogs);
  built.show();
  const FilterApplication shown = built.ReadApplication();

  const struct {
    const char* Name;
    std::function<void(THighPressureForm&)> Call;
  } cases[] = {
      {"ReadApplication", [&](THighPressureForm& form) { EXPECT_TRUE(form.ReadApplication() == shown); }},
      {"FilterMaterialEditChange", [](THighPressureForm& form) { form.FilterMaterialEditChange(); }},
      {"TarnwickBtnClick", [](THighPressureForm& form) { form.TarnwickBtnClick(); }},
      {"ShowApplication", [&](THighPressureForm& form) { form.ShowApplication(shown); }},
      {"SaveApplicationAs", [](THighPressureForm& form) { EXPECT_FALSE(form.SaveApplicationAs()); }},
      {"MayDiscardApplication", [](THighPressureForm& form) { EXPECT_TRUE(form.MayDiscardApplication()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    THPFilter record;
    THighPressureForm form(record, units, dialogs);
    c.Call(form);
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_EQ(ControlNames(&form), ControlNames(&built));
  }
}

}  // namespace
