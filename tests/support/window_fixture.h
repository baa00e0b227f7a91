#pragma once
// A selection window of either series with its long-lived dialogs, shown and active, and the
// dialog seam replaced, plus the answers the window tests give to the dialogs it opens.

#include "gui/conditions/pressure_options.h"
#include "gui/conditions/select_oil.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/highpressure/high_pressure_form.h"
#include "gui/kit/option_combo.h"
#include "gui/kit/spin_field.h"
#include "gui/returnline/return_line_form.h"
#include "gui/selection/series_dialogs.h"

#include "tests/support/fake_dialogs.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The unit system of a test that runs in metric or in US units by a flag.
[[nodiscard]] inline UnitSystem UnitsOf(bool metric) {
  return metric ? UnitSystem::Metric : UnitSystem::UsCustomary;
}

// The window and its dialogs are made in `units`.
template <class Form, class Record, class Limits, class Calc>
class SelectionWindow {
 public:
  explicit SelectionWindow(UnitSystem units) {
    limits = std::make_unique<Limits>(units);
    calc = std::make_unique<Calc>(record, units);
    oil = std::make_unique<TSelectOil>();
    dialogs = SeriesDialogs{limits.get(), calc.get(), oil.get()};
    form = std::make_unique<Form>(record, units, dialogs);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  template <class T = QWidget>
  [[nodiscard]] T* Find(const QString& name) const {
    T* child = form->template findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  [[nodiscard]] QLineEdit* Edit(const QString& name) const { return Find<QLineEdit>(name); }
  [[nodiscard]] TSpinField* Spin(const QString& name) const { return Find<TSpinField>(name); }
  [[nodiscard]] TOptionCombo* Combo(const QString& name) const { return Find<TOptionCombo>(name); }
  [[nodiscard]] QPushButton* Button(const QString& name) const { return Find<QPushButton>(name); }
  [[nodiscard]] QAction* Action(const QString& name) const { return Find<QAction>(name); }
  [[nodiscard]] QString FilterText() const { return Edit("Filter")->text(); }
  [[nodiscard]] bool OrderEnabled() const { return Button("OrderBtn")->isEnabled(); }

  // Types into a spin field as a user does after selecting its text.
  void TypeInto(const QString& spinName, const QString& text) const {
    QLineEdit* editor = Spin(spinName)->Editor();
    editor->setFocus(Qt::TabFocusReason);
    editor->selectAll();
    QTest::keyClicks(editor, text);
  }
  // Puts `text` into the flow field over its old text, typed or pasted with the Edit menu, and
  // presses Enter while the field still has the focus (so that its range is not applied yet).
  void EnterFlowAndPressEnter(const QString& text, bool paste) const {
    QLineEdit* editor = Spin("EFlowRate")->Editor();
    editor->setFocus(Qt::TabFocusReason);
    editor->selectAll();
    if (paste) {
      QGuiApplication::clipboard()->setText(text);
      Action("Paste1")->trigger();
    } else {
      QTest::keyClicks(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Return);
  }
  void Suggest() const { Button("TarnwickBtn")->click(); }
  void UseViscosities(const QString& hot, const QString& cold) const {
    Find<QRadioButton>("RadioButton2")->click();
    Spin("EHotViscosity")->SetText(hot);
    Spin("EColdViscosity")->SetText(cold);
  }

  FakeDialogs fake;
  Record record;
  std::unique_ptr<Limits> limits;
  std::unique_ptr<Calc> calc;
  std::unique_ptr<TSelectOil> oil;
  SeriesDialogs dialogs;
  std::unique_ptr<Form> form;
};

using HPWindow = SelectionWindow<THighPressureForm, THPFilter, TPressureOptions, Tviewcalc>;
using RLWindow = SelectionWindow<TReturnLineForm, TRLFilter, TRLPressureOptions, TRLViewCalc>;

// Answers of the window's dialogs.
// Media dialog: the media item at `mediaIndex` (from 0) and the micron button `micronCode` (from 1), OK.
FakeDialogs::Answer ChooseMedia(int mediaIndex, int micronCode);
// Oil dialog: the entry with this text in the list it shows (after choosing the brand button), OK.
FakeDialogs::Answer ChooseOil(const QString& brandButton, const QString& entry);
// Indicator dialog: the type item at `typeIndex`, OK.
FakeDialogs::Answer ChooseIndicatorType(int typeIndex);
// Connection-size dialog: item `index` of its size list, OK.
FakeDialogs::Answer ChooseConnectionSizeItem(int index);
// Calculations dialog: the tab of `tabIndex`, then the button `buttonName`; `openedOn` receives
// the tab the dialog was showing when it opened.
FakeDialogs::Answer ViewTabThenClick(int tabIndex, const QString& buttonName, int* openedOn = nullptr);
