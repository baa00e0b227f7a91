// The program's selection windows build their controls when first shown: before that they have
// none, and once shown they are the windows built at creation, control for control.

#include "conditions/pressure_options.h"
#include "conditions/select_oil.h"
#include "engine/calculations_dialog.h"
#include "highpressure/high_pressure_form.h"
#include "returnline/return_line_form.h"
#include "shell/application.h"
#include "shell/main_form.h"
#include "shell/option_combo.h"
#include "support/fake_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Checks that a selection window gets its controls at the first show and then equals one built at
// creation. One test goes through TProgram and the main form's button; the other builds each form
// both ways and compares size, two label texts and the lists made here. A list holds class and
// object name, leaving out unnamed objects and those with the qt_ prefix that Qt gives its
// internal children.
QStringList ControlNames(const QWidget* window) {
  QStringList names;
  for (const QObject* child : window->findChildren<QObject*>())
    if (!child->objectName().isEmpty() && !child->objectName().startsWith(QStringLiteral("qt_")))
      names << QString::fromLatin1(child->metaObject()->className()) + u' ' + child->objectName();
  // Sorted, so that two windows that create the same controls in a different order still compare
  // equal.
  names.sort();
  return names;
}

TEST(FirstShowBuild, TheProgramsSelectionWindowsBuildWhenFirstShown) {
  FakeDialogs fake;
  TProgram program;
  EXPECT_EQ(program.HighPressureForm->findChild<QLineEdit*>(QStringLiteral("Filter")), nullptr);
  EXPECT_EQ(program.ReturnLineForm->findChild<QLineEdit*>(QStringLiteral("Filter")), nullptr);
  // The title is there before any control is, so it must not move into the deferred build.
  EXPECT_EQ(program.HighPressureForm->windowTitle(), QStringLiteral("High Pressure Filters"));

  program.MainForm->findChild<QPushButton*>(QStringLiteral("HighPressureBtn"))->click();
  ASSERT_TRUE(program.HighPressureForm->isVisible());
  auto* seal = program.HighPressureForm->findChild<TOptionCombo*>(QStringLiteral("SealCombo"));
  ASSERT_NE(seal, nullptr);
  EXPECT_EQ(seal->Text(), QStringLiteral("NBR"));
  EXPECT_EQ(program.HighPressureForm->findChild<QLabel*>(QStringLiteral("TemperatureLabel"))->text(),
            QStringLiteral("\u00B0C"));
  // Showing one window must leave the other unbuilt.
  EXPECT_EQ(program.ReturnLineForm->findChild<QLineEdit*>(QStringLiteral("Filter")), nullptr);
}

template <typename Form, typename Record>
void ExpectSameAsBuiltAtCreation() {
  // Set before either form is made, so both start from the same value; it is not put back
  // afterwards.
  IsMetric = true;
  Record record;
  SeriesDialogs dialogs;
  Form atCreation(record, dialogs);
  Form onFirstShow(record, dialogs, nullptr, WidgetBuild::OnFirstShow);
  atCreation.show();
  onFirstShow.show();
  // Compared only after both are shown, since the deferred form has no controls to list before
  // that.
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

}  // namespace
