// The program's hidden long-lived windows (the selection windows and their dialogs) build their
// controls when first shown: before that they have none, and once shown they are the windows
// built at creation, control for control.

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

namespace {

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

  program.MainForm()->findChild<QPushButton*>(QStringLiteral("HighPressureBtn"))->click();
  ASSERT_TRUE(program.HighPressureForm()->isVisible());
  auto* seal = program.HighPressureForm()->findChild<TOptionCombo*>(QStringLiteral("SealCombo"));
  ASSERT_NE(seal, nullptr);
  EXPECT_EQ(seal->Text(), QStringLiteral("NBR"));
  EXPECT_EQ(program.HighPressureForm()->findChild<QLabel*>(QStringLiteral("TemperatureLabel"))->text(),
            QStringLiteral("\u00B0C"));
  EXPECT_EQ(program.ReturnLineForm()->findChild<QLineEdit*>(QStringLiteral("Filter")), nullptr);
}

template <typename Form, typename Record>
void ExpectSameAsBuiltAtCreation() {
  const UnitSystem units = UnitSystem::Metric;
  Record record;
  SeriesDialogs dialogs;
  Form atCreation(record, units, dialogs);
  Form onFirstShow(record, units, dialogs, nullptr, WidgetBuild::OnFirstShow);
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

TEST(FirstShowBuild, TheProgramsDialogsBuildWhenFirstShown) {
  FakeDialogs fake;
  TProgram program;
  for (QDialog* dialog :
       std::initializer_list<QDialog*>{program.PressureOptions(), program.RLPressureOptions(),
                                       program.ViewCalc(), program.RLViewCalc(), program.SelectOil()}) {
    EXPECT_TRUE(ControlNames(dialog).isEmpty()) << dialog->metaObject()->className();
    EXPECT_FALSE(dialog->windowTitle().isEmpty()) << dialog->metaObject()->className();
  }
  program.SelectOil()->show();
  EXPECT_EQ(program.SelectOil()->findChild<QListWidget*>(QStringLiteral("OilList"))->count(),
            OilList(OilBrand::ISO).size());
  EXPECT_TRUE(ControlNames(program.ViewCalc()).isEmpty());
}

// What a dialog holds before it is built is shown once it is: the limits "Standard" set, the
// size a calculation asked for.
TEST(FirstShowBuild, WhatWasSetBeforeTheFirstShowingIsShown) {
  FakeDialogs fake;
  TPressureOptions limits(UnitSystem::Metric, nullptr, WidgetBuild::OnFirstShow);
  limits.TravekDefaultClick();
  EXPECT_EQ(fake.messages.size(), 1);
  limits.show();
  TPressureOptions builtAtCreation(UnitSystem::Metric);
  EXPECT_EQ(limits.findChild<QLineEdit*>(QStringLiteral("HPHotPressure"))->text(),
            builtAtCreation.findChild<QLineEdit*>(QStringLiteral("HPHotPressure"))->text());
  EXPECT_FALSE(limits.findChild<QLineEdit*>(QStringLiteral("HPHotPressure"))->text().isEmpty());

  THPFilter record;
  Tviewcalc calc(record, UnitSystem::Metric, nullptr, WidgetBuild::OnFirstShow);
  calc.SetTabIndex(2);
  EXPECT_EQ(calc.TabIndex(), 2);
  EXPECT_EQ(calc.ShownSize(), 3);
  ASSERT_NE(calc.findChild<QTabBar*>(QStringLiteral("TabSet1")), nullptr);
  EXPECT_EQ(calc.findChild<QTabBar*>(QStringLiteral("TabSet1"))->currentIndex(), 2);
}

template <typename Dialog, typename... Args>
void ExpectDialogSameAsBuiltAtCreation(Args&... args) {
  Dialog atCreation(args..., nullptr);
  Dialog onFirstShow(args..., nullptr, WidgetBuild::OnFirstShow);
  atCreation.show();
  onFirstShow.show();
  EXPECT_EQ(ControlNames(&onFirstShow), ControlNames(&atCreation)) << Dialog::staticMetaObject.className();
  EXPECT_EQ(onFirstShow.size(), atCreation.size()) << Dialog::staticMetaObject.className();
  const QList<QLineEdit*> shownFields = onFirstShow.template findChildren<QLineEdit*>();
  const QList<QLineEdit*> builtFields = atCreation.template findChildren<QLineEdit*>();
  ASSERT_EQ(shownFields.size(), builtFields.size());
  for (qsizetype i = 0; i < shownFields.size(); ++i)
    EXPECT_EQ(shownFields[i]->text(), builtFields[i]->text());
}

TEST(FirstShowBuild, ADialogBuiltWhenFirstShownIsTheDialogBuiltAtCreation) {
  FakeDialogs fake;
  THPFilter hp;
  TRLFilter rl;
  UnitSystem units = UnitSystem::Metric;
  ExpectDialogSameAsBuiltAtCreation<TPressureOptions>(units);
  ExpectDialogSameAsBuiltAtCreation<TRLPressureOptions>(units);
  ExpectDialogSameAsBuiltAtCreation<Tviewcalc>(hp, units);
  ExpectDialogSameAsBuiltAtCreation<TRLViewCalc>(rl, units);
  ExpectDialogSameAsBuiltAtCreation<TSelectOil>();
}

}  // namespace
