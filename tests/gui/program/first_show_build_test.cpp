// The program's hidden selection windows and calculations dialogs build their controls when first
// shown: before that they have none, once shown they are the windows built at creation, control
// for control, and their public entry points work before the first showing. The other dialogs
// are built at creation. Controls read before they are built end the program with a message.

#include "conditions/pressure_options.h"
#include "conditions/select_oil.h"
#include "engine/calculations_dialog.h"
#include "highpressure/high_pressure_form.h"
#include "returnline/return_line_form.h"
#include "program/application.h"
#include "program/main_form.h"
#include "kit/option_combo.h"
#include "support/fake_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace {

// Lists the named descendants at every depth as "class name", leaving out unnamed objects and
// those named qt_..., the prefix Qt uses for its internals. Sorting makes two lists comparable
// whatever the order of creation, and duplicates stay in, so a control built twice shows up as a
// difference.
QStringList ControlNames(const QWidget* window) {
  QStringList names;
  for (const QObject* child : window->findChildren<QObject*>())
    if (!child->objectName().isEmpty() && !child->objectName().startsWith(QStringLiteral("qt_")))
      names << QString::fromLatin1(child->metaObject()->className()) + u' ' + child->objectName();
  names.sort();
  return names;
}

TEST(FirstShowBuild, TheProgramsSelectionWindowsBuildWhenFirstShown) {
  FakeDialogs fake;
  TProgram program;
  EXPECT_EQ(program.HighPressureForm()->findChild<QLineEdit*>(QStringLiteral("Filter")), nullptr);
  EXPECT_EQ(program.ReturnLineForm()->findChild<QLineEdit*>(QStringLiteral("Filter")), nullptr);
  EXPECT_EQ(program.HighPressureForm()->windowTitle(), QStringLiteral("High Pressure Filters"));

  // The click goes through the start window's own button, so the build is tested along the path a
  // user takes.
  program.MainForm()->findChild<QPushButton*>(QStringLiteral("HighPressureBtn"))->click();
  ASSERT_TRUE(program.HighPressureForm()->isVisible());
  auto* seal = program.HighPressureForm()->findChild<TOptionCombo*>(QStringLiteral("SealCombo"));
  ASSERT_NE(seal, nullptr);
  EXPECT_EQ(seal->Text(), QStringLiteral("NBR"));
  EXPECT_EQ(program.HighPressureForm()->findChild<QLabel*>(QStringLiteral("TemperatureLabel"))->text(),
            QStringLiteral("\u00B0C"));
  // Showing one selection window must leave the other unbuilt.
  EXPECT_EQ(program.ReturnLineForm()->findChild<QLineEdit*>(QStringLiteral("Filter")), nullptr);
}

// Both windows get the same record, units and dialogs, so a difference can come only from when
// their controls are built.
template <typename Form, typename Record>
void ExpectSameAsBuiltAtCreation() {
  const UnitSystem units = UnitSystem::Metric;
  Record record;
  SeriesDialogs dialogs;
  Form atCreation(record, units, dialogs);
  Form onFirstShow(record, units, dialogs, nullptr, WidgetBuild::OnFirstShow);
  // Both must be shown before the comparison: the second has no controls until then, and its size
  // is to be compared with them in place.
  atCreation.show();
  onFirstShow.show();
  EXPECT_EQ(ControlNames(&onFirstShow), ControlNames(&atCreation));
  EXPECT_EQ(onFirstShow.size(), atCreation.size());
  for (const char* name : {"TemperatureLabel", "FlowRateLabel"})
    EXPECT_EQ(onFirstShow.template findChild<QLabel*>(QString::fromLatin1(name))->text(),
              atCreation.template findChild<QLabel*>(QString::fromLatin1(name))->text());
}

TEST(FirstShowBuild, AWindowBuiltWhenFirstShownIsTheWindowBuiltAtCreation) {
  ExpectSameAsBuiltAtCreation<THighPressureForm, THPFilter>();
  ExpectSameAsBuiltAtCreation<TReturnLineForm, TRLFilter>();
}

TEST(FirstShowBuild, TheProgramsCalculationsDialogsBuildWhenFirstShownTheOthersAtOnce) {
  FakeDialogs fake;
  TProgram program;
  const struct {
    QDialog* Dialog;
    bool BuiltAtStart;
  } cases[] = {{program.PressureOptions(), true},
               {program.RLPressureOptions(), true},
               {program.SelectOil(), true},
               {program.ViewCalc(), false},
               {program.RLViewCalc(), false}};
  for (const auto& c : cases) {
    // The flag is negated because the left side asks for emptiness: ViewCalc has BuiltAtStart
    // false, so its list must be empty; SelectOil has true, so its list must not be.
    EXPECT_EQ(ControlNames(c.Dialog).isEmpty(), !c.BuiltAtStart) << c.Dialog->metaObject()->className();
    // The title is expected even of dialogs without controls, so it cannot depend on the build.
    EXPECT_FALSE(c.Dialog->windowTitle().isEmpty()) << c.Dialog->metaObject()->className();
  }
  EXPECT_EQ(program.SelectOil()->findChild<QListWidget*>(QStringLiteral("OilList"))->count(),
            OilList(OilBrand::ISO).size());
  EXPECT_FALSE(
      program.PressureOptions()->findChild<QLineEdit*>(QStringLiteral("HPHotPressure"))->text().isEmpty());
  program.ViewCalc()->show();
  EXPECT_NE(program.ViewCalc()->findChild<QTabBar*>(QStringLiteral("TabSet1")), nullptr);
  // RLViewCalc was not shown, so building ViewCalc must not have built it too.
  EXPECT_TRUE(ControlNames(program.RLViewCalc()).isEmpty());
}

// What a dialog holds before it is built is shown once it is: the size a calculation asked for.
TEST(FirstShowBuild, ATabSetBeforeTheFirstShowingIsShown) {
  THPFilter record;
  Tviewcalc calc(record, UnitSystem::Metric, nullptr, WidgetBuild::OnFirstShow);
  calc.SetTabIndex(2);
  EXPECT_EQ(calc.TabIndex(), 2);
  // The tab index counts from 0 and the size from 1, so index 2 gives size 3.
  EXPECT_EQ(calc.ShownSize(), 3);
  // The dialog is not shown in this test, so the tab bar must exist as a result of the calls
  // above.
  ASSERT_NE(calc.findChild<QTabBar*>(QStringLiteral("TabSet1")), nullptr);
  EXPECT_EQ(calc.findChild<QTabBar*>(QStringLiteral("TabSet1"))->currentIndex(), 2);
}

// Each public entry point of a selection window that reads or writes its controls, called on a
// window that was never shown, builds it first and acts as on a window built at creation.
TEST(FirstShowBuild, ASelectionWindowsEntryPointsWorkBeforeTheFirstShowing) {
  FakeDialogs fake;
  const UnitSystem units = UnitSystem::Metric;
  SeriesDialogs dialogs;
  THPFilter builtRecord;
  // Never shown either; it supplies the reference application here and the reference control list
  // at the end of each case.
  const THighPressureForm built(builtRecord, units, dialogs);
  const FilterApplication atCreation = built.ReadApplication();

  const struct {
    const char* Name;
    std::function<void(THighPressureForm&)> Call;
  } cases[] = {
      {"ReadApplication",
       [&](THighPressureForm& form) { EXPECT_TRUE(form.ReadApplication() == atCreation); }},
      {"FilterMaterialEditChange", [](THighPressureForm& form) { form.FilterMaterialEditChange(); }},
      {"TarnwickBtnClick", [](THighPressureForm& form) { form.TarnwickBtnClick(); }},
      {"ShowApplication", [&](THighPressureForm& form) { form.ShowApplication(atCreation); }},
      {"SaveApplicationAs", [](THighPressureForm& form) { EXPECT_FALSE(form.SaveApplicationAs()); }},
      {"MayDiscardApplication", [](THighPressureForm& form) { EXPECT_TRUE(form.MayDiscardApplication()); }},
  };
  // Each case starts from a fresh record and an unbuilt window, so controls built by one call
  // cannot hide that another fails to build them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    THPFilter record;
    THighPressureForm form(record, units, dialogs, nullptr, WidgetBuild::OnFirstShow);
    c.Call(form);
    // Building the controls must not bring the window up.
    EXPECT_FALSE(form.isVisible());
    // Only MayDiscardApplication may leave the window unbuilt: for it the comparison is false and
    // Filter must be missing, for the other names it is true and Filter must exist. The
    // string_view makes this a comparison of text, not of pointers.
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Filter")) != nullptr,
              std::string_view(c.Name) != "MayDiscardApplication");
    // After an entry point has built the controls, showing must not build them again, as a second
    // set would lengthen the list.
    form.show();
    EXPECT_EQ(ControlNames(&form), ControlNames(&built));
  }
}

// A window whose code reads its controls before they are built.
class EarlyReader : public THighPressureForm {
 public:
  using THighPressureForm::THighPressureForm;
  // The read goes straight to Ui() without building first, unlike the public entry points tested
  // above. The cast discards the unused text.
  void ReadPartNumber() const { (void)Ui().Filter->text(); }
};

TEST(FirstShowBuildDeathTest, ReadingControlsBeforeTheyAreBuiltEndsTheProgramWithAMessage) {
  // In this style the child process runs the test anew from its start instead of continuing from a
  // fork, which suits a program that may have threads running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  THPFilter record;
  SeriesDialogs dialogs;
  EarlyReader early(record, UnitSystem::Metric, dialogs, nullptr, WidgetBuild::OnFirstShow);
  // The read ends only the child process, whose error output must match the message; the test
  // itself goes on.
  EXPECT_DEATH(early.ReadPartNumber(), "THighPressureForm: controls used before they were built");
  // The same read succeeds on a window built at creation, so the message depends on the missing
  // controls and not on the read.
  EarlyReader built(record, UnitSystem::Metric, dialogs);
  built.ReadPartNumber();
  EXPECT_NE(built.findChild<QLineEdit*>(QStringLiteral("Filter")), nullptr);
}

// Dialog must be named by the caller, while Args are deduced. Taking them by reference gives both
// dialogs the same record; the null parent is spelled out because the build mode comes after it.
template <typename Dialog, typename... Args>
void ExpectDialogSameAsBuiltAtCreation(Args&... args) {
  Dialog atCreation(args..., nullptr);
  Dialog onFirstShow(args..., nullptr, WidgetBuild::OnFirstShow);
  atCreation.show();
  onFirstShow.show();
  EXPECT_EQ(ControlNames(&onFirstShow), ControlNames(&atCreation)) << Dialog::staticMetaObject.className();
  EXPECT_EQ(onFirstShow.size(), atCreation.size()) << Dialog::staticMetaObject.className();
}

TEST(FirstShowBuild, ADialogBuiltWhenFirstShownIsTheDialogBuiltAtCreation) {
  FakeDialogs fake;
  THPFilter hp;
  TRLFilter rl;
  UnitSystem units = UnitSystem::Metric;
  ExpectDialogSameAsBuiltAtCreation<Tviewcalc>(hp, units);
  ExpectDialogSameAsBuiltAtCreation<TRLViewCalc>(rl, units);
}

}  // namespace
