// Every window and dialog of both series as a screen-reader and keyboard user meets it: each
// control the user can reach has a name to be read out, no two push buttons of one window share a
// name, and every push button is pressed by Enter when it has the focus. The walk presses every
// button of a window; a dialog a button opens is walked in turn.

#include "gui/engine/view_calc_dialog.h"
#include "gui/orderform/order_form_window.h"
#include "gui/program/main_form.h"

#include "tests/support/sample_application.h"
#include "tests/support/window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <string>

namespace {

QString Describe(const QWidget* widget) {
  return QStringLiteral("%1 \"%2\"")
      .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

// The controls a user can reach in the window: shown, and able to take the focus by Tab or click.
QList<QWidget*> ReachableControls(QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->window() != window || !widget->isVisibleTo(window)) continue;
    if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy()) continue;
    controls << widget;
  }
  return controls;
}

QList<QPushButton*> PushButtons(QWidget* window) {
  QList<QPushButton*> buttons;
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->window() == window && button->isVisibleTo(window)) buttons << button;
  return buttons;
}

void CheckNames(QWidget* window, const QString& where) {
  SCOPED_TRACE(where.toStdString());
  const QList<QWidget*> controls = ReachableControls(window);
  EXPECT_FALSE(controls.isEmpty());
  for (QWidget* control : controls)
    EXPECT_FALSE(AccessibleName(control).trimmed().isEmpty()) << Describe(control).toStdString();
  // The parts a reader walks through by their role are named too: panes, documents, texts, tables.
  QAccessibleInterface* const top = QAccessible::queryAccessibleInterface(window);
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->role() == QAccessible::Window || top->role() == QAccessible::Dialog)
      << "a window reads as a frame or a dialog, not as role " << top->role();
  QList<QAccessibleInterface*> open{top};
  while (!open.isEmpty()) {
    QAccessibleInterface* const face = open.takeLast();
    if (face->state().invisible) continue;
    for (int i = 0; i < face->childCount(); ++i)
      if (QAccessibleInterface* child = face->child(i)) open << child;
    switch (face->role()) {
      case QAccessible::LayeredPane:
      case QAccessible::Document:
      case QAccessible::EditableText:
      case QAccessible::Table:
      case QAccessible::Chart:
        EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
            << "unnamed role " << face->role() << " "
            << (face->object() ? Describe(qobject_cast<QWidget*>(face->object())).toStdString()
                               : std::string());
        break;
      default:
        break;
    }
  }
  QSet<QString> seen;
  for (QPushButton* button : PushButtons(window)) {
    const QString name = AccessibleName(button);
    EXPECT_FALSE(seen.contains(name)) << "two push buttons named \"" << name.toStdString() << "\"";
    seen.insert(name);
  }
}

// Gives the button the focus and presses Enter; true when the button was clicked.
bool PressesOnEnter(QPushButton* button) {
  QWidget* const window = button->window();
  if (!window->isVisible()) window->show();
  window->activateWindow();
  button->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(window->focusWidget(), button) << Describe(button).toStdString();
  QSignalSpy clicked(button, &QAbstractButton::clicked);
  QTest::keyClick(button, Qt::Key_Return);
  return clicked.count() == 1;
}

// Walks a dialog the window opened: names, then every enabled button pressed by Enter, the dialog
// shown again after a button closed it. Returns `result`.
FakeDialogs::Answer WalkDialog(QStringList& walked, int result = ResultCancel) {
  return [&walked, result](QDialog* dialog) {
    const QString where =
        dialog->windowTitle() + QStringLiteral(" (") + dialog->objectName() + QLatin1Char(')');
    walked << dialog->windowTitle();
    CheckNames(dialog, where);
    for (QPushButton* button : PushButtons(dialog)) {
      if (!button->isEnabled()) continue;
      EXPECT_TRUE(PressesOnEnter(button)) << where.toStdString() << ": " << Describe(button).toStdString();
      if (!dialog->isVisible()) dialog->show();
    }
    dialog->done(result);
    return result;
  };
}

// Walks a window: names, then every enabled button pressed by Enter (a dialog it opens is walked
// too; the next one it opens, if any, as well).
void WalkWindow(QWidget* window, FakeDialogs& fake, QStringList& walked) {
  CheckNames(window, window->windowTitle());
  for (QPushButton* button : PushButtons(window)) {
    if (!button->isEnabled()) continue;
    fake.QueueAnswer(WalkDialog(walked));
    fake.QueueAnswer(WalkDialog(walked));
    EXPECT_TRUE(PressesOnEnter(button))
        << window->windowTitle().toStdString() << ": " << Describe(button).toStdString();
    (void)fake.TakeUnusedAnswers();
    if (!window->isVisible()) window->show();
  }
}

// The order details walked with a company name and confirmed, then the order form window walked;
// its paint area reads out the page's text.
void WalkOrderForm(QPushButton* orderButton, FakeDialogs& fake, QStringList& walked,
                   const QString& partNumber) {
  ASSERT_TRUE(orderButton->isEnabled());
  fake.QueueAnswer([&walked](QDialog* dialog) {
    dialog->findChild<QLineEdit*>(QStringLiteral("ECompanyName"))
        ->setText(QStringLiteral("Fenmoor Hydraulics"));
    return WalkDialog(walked, ResultOk)(dialog);
  });
  QString pageText;
  fake.QueueAnswer([&walked, &pageText](QDialog* dialog) {
    auto* page = dialog->findChild<QWidget*>(QStringLiteral("PaintBox1"));
    EXPECT_NE(page, nullptr);
    QAccessibleTextInterface* text =
        page ? QAccessible::queryAccessibleInterface(page)->textInterface() : nullptr;
    EXPECT_NE(text, nullptr);
    if (text) pageText = text->text(0, text->characterCount());
    return WalkDialog(walked)(dialog);
  });
  orderButton->click();
  EXPECT_TRUE(pageText.contains(QStringLiteral("Fenmoor Hydraulics"))) << pageText.toStdString();
  EXPECT_TRUE(pageText.contains(partNumber.trimmed())) << pageText.toStdString();
}

std::string Joined(const QStringList& list) {
  return list.join(QStringLiteral(" | ")).toStdString();
}

TEST(Accessibility, StartWindow) {
  FakeDialogs fake;
  TMainForm form(UnitSystem::Metric);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QStringList walked;
  WalkWindow(&form, fake, walked);
  EXPECT_TRUE(walked.isEmpty());
}

TEST(Accessibility, HighPressureWindowAndItsDialogs) {
  HPWindow w(UnitSystem::Metric);
  QStringList walked;
  // Oil mode first (its "Change..." opens the oil dialog), then the viscosities of a suggestion.
  WalkWindow(w.form.get(), w.fake, walked);
  w.record.MediaCode = 1;
  w.record.MicronCode = 3;
  w.UseViscosities("30", "300");
  w.Spin("EFlowRate")->SetText("45");
  w.Action("ViewCalculations1")->setChecked(true);
  WalkWindow(w.form.get(), w.fake, walked);
  w.fake.QueueAnswer(WalkDialog(walked));
  w.Action("CustomPressureLimits")->trigger();

  // The order form of a fresh suggestion.
  w.Action("ViewCalculations1")->setChecked(false);
  w.Suggest();
  WalkOrderForm(w.Button("OrderBtn"), w.fake, walked, w.FilterText());
  EXPECT_EQ(Joined(walked), Joined({"Select Oil", "Filter Options", "Indicator Options", "Filter Options",
                                    "Indicator Options", "Calculations", "Create Order Form",
                                    "Pressure Limits", "Create Order Form", "Order Form"}));
}

TEST(Accessibility, ReturnLineWindowAndItsDialogs) {
  RLWindow w(UnitSystem::Metric);
  QStringList walked;
  WalkWindow(w.form.get(), w.fake, walked);
  // Stainless mesh 40 micron at 30 cSt and 150 l/min: size 3, whose connection size is asked.
  w.record.MediaCode = 2;
  w.record.MicronCode = 6;
  w.UseViscosities("30", "30");
  w.Spin("EFlowRate")->SetText("150");
  w.Action("ViewCalculations1")->setChecked(true);
  WalkWindow(w.form.get(), w.fake, walked);
  w.fake.QueueAnswer(WalkDialog(walked));
  w.Action("CustomPressureLimits")->trigger();

  // SAE flange at 300 l/min: size 5, ready to order without a further question.
  w.Action("ViewCalculations1")->setChecked(false);
  TOptionCombo* connection = w.Combo("ConnectCombo");
  connection->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 3; ++i) QTest::keyClick(connection, Qt::Key_Down);
  w.Spin("EFlowRate")->SetText("300");
  w.Suggest();
  WalkOrderForm(w.Button("OrderBtn"), w.fake, walked, w.FilterText());
  EXPECT_EQ(Joined(walked),
            Joined({"Select Oil", "Filter Options", "Contamination Indicator", "Additional Features",
                    "Filter Options", "Contamination Indicator", "Calculations", "Choose Connection Size",
                    "Additional Features", "Pressure Options", "Create Order Form", "Order Form"}));
}

// The order form page for a screen reader: a focusable read-only document reached by Tab from
// the scroll bar, whose text is the page's, one line for each row; its caret moves from line to
// line with Up and Down (or through the text interface) and the page scrolls to show that row.
TEST(Accessibility, OrderFormPageReadsLineByLine) {
  FakeDialogs fake;
  THPFilter record;
  FillSampleApplication(record);
  THPCalc window(record, UnitSystem::Metric);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QWidget* const page = window.PaintArea();
  auto* const bar = window.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(AccessibleName(bar), "Page position");
  EXPECT_EQ(QApplication::focusWidget(), bar);
  QTest::keyClick(bar, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), page);

  QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(page);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Document);
  EXPECT_EQ(face->text(QAccessible::Name), "Order form page");
  EXPECT_TRUE(face->state().focusable);
  EXPECT_TRUE(face->state().focused);
  EXPECT_TRUE(face->state().readOnly);
  QAccessibleTextInterface* const text = face->textInterface();
  ASSERT_NE(text, nullptr);
  const QStringList lines = ReportReadingText(window.Report().Items).split(QLatin1Char('\n'));
  ASSERT_GT(lines.size(), 20);
  EXPECT_EQ(text->text(0, text->characterCount()), lines.join(QLatin1Char('\n')));
  EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QStringLiteral("Fenmoor Hydraulics")));

  // Line by line: each line with its line feed, the last without one.
  int start = -1;
  int end = -1;
  int offset = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString expected = lines[i] + (i + 1 < lines.size() ? QStringLiteral("\n") : QString());
    EXPECT_EQ(text->textAtOffset(offset + 1, QAccessible::LineBoundary, &start, &end), expected) << i;
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(offset, offset + int(expected.size()))) << i;
    if (i > 0) {
      EXPECT_EQ(text->textBeforeOffset(offset, QAccessible::LineBoundary, &start, &end), lines[i - 1] + "\n");
    }
    offset += int(expected.size());
  }
  EXPECT_EQ(text->textAfterOffset(offset - 1, QAccessible::LineBoundary, &start, &end), QString());
  EXPECT_EQ(start, -1);

  // The caret: Down walks the lines and the page follows; End goes to the last line, Home back.
  const auto lineInSight = [&] {
    const QRect row = text->characterRect(text->cursorPosition());
    const QRect area(page->mapToGlobal(QPoint(0, 0)), page->size());
    return area.contains(row.topLeft()) && area.contains(row.bottomLeft());
  };
  EXPECT_EQ(text->cursorPosition(), 0);
  int lineStart = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QTest::keyClick(page, Qt::Key_Down);
    lineStart += int(lines[i - 1].size()) + 1;
    ASSERT_EQ(text->cursorPosition(), lineStart) << i;
    EXPECT_TRUE(lineInSight()) << "line " << i << " at scroll position " << bar->value();
  }
  EXPECT_GT(bar->value(), 50);
  QTest::keyClick(page, Qt::Key_Down);
  EXPECT_EQ(text->cursorPosition(), lineStart) << "Down stays on the last line";
  QTest::keyClick(page, Qt::Key_Home);
  EXPECT_EQ(text->cursorPosition(), 0);
  EXPECT_TRUE(lineInSight());
  QTest::keyClick(page, Qt::Key_End);
  EXPECT_EQ(text->cursorPosition(), lineStart);
  EXPECT_TRUE(lineInSight());
  // Page Up and Page Down still go to the scroll bar.
  const int before = bar->value();
  QTest::keyClick(page, Qt::Key_PageUp);
  EXPECT_EQ(bar->value(), std::max(0, before - 20));
  EXPECT_EQ(QApplication::focusWidget(), page);

  // A reader setting the caret moves it there too, and a point on a line's row finds that line.
  const int third = int(lines[0].size() + lines[1].size()) + 2;
  text->setCursorPosition(third);
  EXPECT_EQ(text->cursorPosition(), third);
  EXPECT_TRUE(lineInSight());
  const QRect row = text->characterRect(third);
  const int found = text->offsetAtPoint(row.center());
  EXPECT_GE(found, third);
  EXPECT_LE(found, third + int(lines[2].size()));

  // Where the focus is shows: a frame around the page, or around the scroll bar.
  const auto ringOn = [](QWidget* control) {
    auto* ring = control->findChild<QWidget*>(QStringLiteral("FocusRing"), Qt::FindDirectChildrenOnly);
    return ring && ring->isVisible();
  };
  EXPECT_TRUE(ringOn(page));
  EXPECT_FALSE(ringOn(bar));
  QTest::keyClick(page, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), bar);
  EXPECT_FALSE(ringOn(page));
  EXPECT_TRUE(ringOn(bar));
}

// The pressure-limit fields are spin buttons for a reader: their value is the limit in the
// user's unit, within 0 and the upper bound, stepped by the unit's step; the description names the
// unit.
TEST(Accessibility, PressureLimitFieldsAreSpinButtonsWithTheirUnit) {
  const struct {
    UnitSystem units;
    const char* description;
    double hot, maximum, step;
    double set;
    const char* shown;
  } cases[] = {
      {UnitSystem::Metric, "Hot limit, bar", 1.0, 10.0, 0.1, 2.5, "2.5"},
      {UnitSystem::UsCustomary, "Hot limit, psi", 14.5, 145.0, 0.5, 30.0, "30.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    TPressureOptions dialog(c.units);
    auto* hot = dialog.findChild<QLineEdit*>(QStringLiteral("HPHotPressure"));
    ASSERT_NE(hot, nullptr);
    QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(hot);
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    EXPECT_EQ(face->text(QAccessible::Name), "Hot");
    EXPECT_EQ(face->text(QAccessible::Description), c.description);
    QAccessibleValueInterface* const value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(value->currentValue().toDouble(), c.hot, 0.05);
    EXPECT_EQ(value->minimumValue().toDouble(), 0.0);
    EXPECT_NEAR(value->maximumValue().toDouble(), c.maximum, 0.1);
    EXPECT_EQ(value->minimumStepSize().toDouble(), c.step);
    value->setCurrentValue(c.set);
    EXPECT_EQ(hot->text(), c.shown);
    value->setCurrentValue(1000.0);
    EXPECT_NEAR(value->currentValue().toDouble(), c.maximum, 0.1) << "pulled to the upper bound";
  }
}

// What a screen reader says of the selection window's controls beyond their captions.
template <class Window>
void CheckSelectionWindowNames(Window& w, const QStringList& changeButtons, const QStringList& changeNames) {
  for (qsizetype i = 0; i < changeButtons.size(); ++i) {
    QPushButton* button = w.Button(changeButtons[i]);
    EXPECT_EQ(button->text(), "Change...");
    EXPECT_EQ(AccessibleName(button), changeNames[i]);
  }
  const std::pair<const char*, const char*> spins[] = {{"HotTempEdit", "Hot temperature, \u00B0C"},
                                                       {"ColdTempEdit", "Cold temperature, \u00B0C"},
                                                       {"EHotViscosity", "Hot viscosity, cSt"},
                                                       {"EColdViscosity", "Cold viscosity, cSt"},
                                                       {"EFlowRate", "Flow rate, l/min"}};
  for (const auto& [name, description] : spins) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w.Spin(name)->Editor());
    ASSERT_NE(face, nullptr) << name;
    EXPECT_EQ(face->role(), QAccessible::SpinBox) << name;
    EXPECT_EQ(face->text(QAccessible::Description), QString::fromUtf8(description)) << name;
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_NE(value, nullptr) << name;
    EXPECT_EQ(value->maximumValue().toInt(), w.Spin(name)->Maximum()) << name;
  }
  QAccessibleValueInterface* flow =
      QAccessible::queryAccessibleInterface(w.Spin("EFlowRate")->Editor())->valueInterface();
  flow->setCurrentValue(120);
  EXPECT_EQ(w.Spin("EFlowRate")->Text(), "120");
  EXPECT_EQ(flow->currentValue().toInt(), 120);
  // The text and the caret read as in any text field.
  QLineEdit* const editor = w.Spin("EFlowRate")->Editor();
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(editor)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), 3);
  EXPECT_EQ(text->text(0, 3), "120");
  editor->setCursorPosition(1);
  EXPECT_EQ(text->cursorPosition(), 1);
  text->setSelection(0, 1, 3);
  EXPECT_EQ(editor->selectedText(), "20");
  int start = -1;
  int end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 3));
  // Both radio buttons are labelled by "Specify".
  for (const char* radio : {"RadioButton1", "RadioButton2"}) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w.template Find<QRadioButton>(radio));
    QStringList labels;
    for (const auto& [other, relation] : face->relations(QAccessible::Label))
      labels << other->text(QAccessible::Name);
    EXPECT_EQ(labels, QStringList{"Specify"}) << radio;
  }
}

TEST(Accessibility, ChangeButtonsSpinFieldsAndRadioButtonsSayWhatTheyAre) {
  {
    HPWindow w(UnitSystem::Metric);
    CheckSelectionWindowNames(w, {"SelectOilBtn", "FilterOptionBtn", "IndicatorOptionBtn"},
                              {"Change oil type", "Change filter media", "Change indicator"});
  }
  RLWindow w(UnitSystem::Metric);
  CheckSelectionWindowNames(
      w, {"SelectOilBtn", "FilterOptionBtn", "IndicatorOptionBtn", "FeatureOptionBtn"},
      {"Change oil type", "Change filter media", "Change indicator", "Change additional features"});
}

// The keyboard route of the user documentation (docs/keyboard.md), key by key: from the start
// window to a printed order form without the mouse. Keys go to whatever has the focus.
QWidget* Focused() {
  QWidget* const focused = QApplication::focusWidget();
  EXPECT_NE(focused, nullptr);
  return focused;
}
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QWidget* focused = Focused()) QTest::keyClick(focused, key, modifiers);
  // An access key presses its button at the end of a short press animation.
  if (modifiers & Qt::AltModifier) QTest::qWait(250);
}
void Type(const QString& text) {
  if (QWidget* focused = Focused()) QTest::keyClicks(focused, text);
}
QString FocusName() {
  QWidget* const focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QStringLiteral("(none)");
}
// Brings the window to the front as the window manager does when it opens. (A dialog counts as
// active while its parent is, so the wait is for the application's active window.)
void Activate(QWidget* window) {
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
      << window->windowTitle().toStdString();
}

TEST(KeyboardRoute, FromTheStartWindowToAPrintedOrderForm) {
  HPWindow w(UnitSystem::Metric);
  w.form->hide();
  TMainForm start(UnitSystem::Metric);
  start.SetSeriesWindows(w.form.get(), nullptr);
  start.show();
  Activate(&start);

  // Start window: the focus is on the high-pressure button; Enter opens its window.
  EXPECT_EQ(FocusName(), "HighPressureBtn");
  Press(Qt::Key_Return);
  ASSERT_TRUE(w.form->isVisible());
  Activate(w.form.get());

  // "Oil" has the focus; Right checks "Viscosity"; Tab to the hot and cold viscosity and the flow.
  EXPECT_EQ(FocusName(), "RadioButton1");
  Press(Qt::Key_Right);
  EXPECT_EQ(FocusName(), "RadioButton2");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused()->parentWidget()->objectName(), "EHotViscosity");
  Type("30");
  Press(Qt::Key_Tab);
  Type("300");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused()->parentWidget()->objectName(), "EFlowRate");
  Press(Qt::Key_Backspace);
  Type("45");

  // Tab to the media's "Change...", Enter; in the dialog Space takes the media that has the focus,
  // Alt+1 the 10 micron rating, Enter is OK.
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), "FilterOptionBtn");
  w.fake.QueueAnswer([](QDialog* dialog) {
    Activate(dialog);
    Press(Qt::Key_Space);
    Press(Qt::Key_1, Qt::AltModifier);
    dialog->setResult(-1);
    Press(Qt::Key_Return);
    return dialog->result();
  });
  Press(Qt::Key_Return);
  Activate(w.form.get());
  EXPECT_EQ(w.Edit("FilterMaterialEdit")->text(), "Stainless fiber (A)  10 micron");

  // Shift+Tab back to the flow field; Enter there is "Suggest Filter".
  Press(Qt::Key_Backtab);
  EXPECT_EQ(Focused()->parentWidget()->objectName(), "EFlowRate");
  Press(Qt::Key_Return);
  EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");

  // "Create Order Form ..." follows "Suggest Filter", but Tab reaches it only through the combos,
  // and leaving a combo clears the suggestion. Shift+Tab goes the other way round: from the flow
  // field over the viscosities and "Viscosity" to the order button.
  QStringList backwards;
  for (int i = 0; i < 6 && FocusName() != "OrderBtn"; ++i) {
    Press(Qt::Key_Backtab);
    backwards << (qobject_cast<QLineEdit*>(Focused()) ? Focused()->parentWidget()->objectName()
                                                      : FocusName());
  }
  EXPECT_EQ(backwards, QStringList({"EColdViscosity", "EHotViscosity", "RadioButton2", "OrderBtn"}));
  EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");

  // Enter: the order details; type them, Tab between the fields, Enter is OK. Then the order form
  // window: Ctrl+P prints; with no print server (CUPS_SERVER on a socket nobody listens on, see
  // tests/gui/CMakeLists.txt) it says so, and Alt+F, D saves the page as a PDF instead.
  QTemporaryDir folder;
  const QString pdf = folder.filePath("order.pdf");
  w.fake.QueueAnswer([](QDialog* dialog) {
    Activate(dialog);
    Type("Fenmoor Hydraulics");
    Press(Qt::Key_Tab);
    Type("Press line 4");
    Press(Qt::Key_Tab);
    Type("PO-4711");
    dialog->setResult(-1);
    Press(Qt::Key_Return);
    return dialog->result();
  });
  w.fake.QueueAnswer([&pdf, &w](QDialog* orderForm) {
    Activate(orderForm);
    EXPECT_EQ(FocusName(), "ScrollBar1");
    const qsizetype messages = w.fake.messages.size();
    Press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(w.fake.messages.size(), messages + 1);
    EXPECT_TRUE(w.fake.messages.value(messages).Text.contains("no print server can be reached"))
        << w.fake.messages.value(messages).Text.toStdString();
    w.fake.QueueAnswer([&pdf](QDialog* save) {
      auto* files = qobject_cast<QFileDialog*>(save);
      EXPECT_NE(files, nullptr);
      if (!files) return static_cast<int>(ResultCancel);
      files->selectFile(pdf);
      return static_cast<int>(ResultOk);
    });
    Press(Qt::Key_F, Qt::AltModifier);
    // The File menu is open: D is its "Save as PDF..." item.
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_NE(menu, nullptr) << "Alt+F opened no menu";
    if (menu) QTest::keyClick(menu, Qt::Key_D);
    return static_cast<int>(ResultCancel);
  });
  Press(Qt::Key_Return);
  EXPECT_EQ(w.fake.dialogTitles,
            QStringList({"Filter Options", "Create Order Form", "Order Form", "Save Order Form as PDF"}));
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_GT(QFile(pdf).size(), 1000);
}

}  // namespace
