/*
 * Drives a TSpinField with key, mouse, paste and focus events inside a shown dialog, and checks
 * the text, number, change signals and beeps that result. Keys go to the field's inner line edit,
 * while the outcome is read back through the field itself; refused keys show up as beeps counted
 * by the fake dialogs. The tests fix when the range is applied: not while typing or on SetText,
 * but on leaving the field, on stepping and on SetValue. Each test gets a fresh fixture, whose
 * window must be active before focus can move as the tests expect.
 */
#include "gui/kit/spin_field.h"

#include "core/number_format.h"

#include "tests/support/fake_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A temperature field (-50 to 200, step 10) and a second field to take the focus, in a dialog
// whose default button shows where Enter goes.
class SpinFieldTest : public ::testing::Test {
 protected:
  SpinFieldTest() {
    auto* layout = new QVBoxLayout(&window);
    field->SetRange(-50, 200);
    field->SetIncrement(10);
    field->SetText(QStringLiteral("0"));
    layout->addWidget(field);
    layout->addWidget(other);
    layout->addWidget(defaultButton);
    defaultButton->setDefault(true);
    window.show();
    window.activateWindow();
    // Widgets get the keyboard focus only in an active window, so the focus is set after this
    // wait. EXPECT is used because the ASSERT macros return from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
  }

  [[nodiscard]] QLineEdit* Editor() const { return field->Editor(); }
  void Type(const QString& text) { QTest::keyClicks(Editor(), text); }
  // The reason matters: a Tab focus change counts as leaving the field, while a popup or a window
  // switch does not.
  void LeaveField() { other->setFocus(Qt::TabFocusReason); }
  // Returns null when no button shows that arrow, so callers check the result before clicking.
  [[nodiscard]] QToolButton* Arrow(Qt::ArrowType arrow) const {
    for (auto* button : field->findChildren<QToolButton*>())
      if (button->arrowType() == arrow) return button;
    return nullptr;
  }

  FakeDialogs fake;
  // Declared before the widgets below, whose initializers take its address. It owns them as their
  // Qt parent and deletes them, so the fixture must not.
  QDialog window;
  TSpinField* const field = new TSpinField(&window);
  QLineEdit* const other = new QLineEdit(&window);
  QPushButton* const defaultButton = new QPushButton(QStringLiteral("Suggest"), &window);
};

TEST_F(SpinFieldTest, OutOfRangeValueStandsUntilTheFocusLeaves) {
  Editor()->clear();
  Type(QStringLiteral("250"));
  EXPECT_EQ(field->Text(), "250");
  // Value() reports the typed number as it is, even above the maximum of 200.
  EXPECT_EQ(field->Value(), 250);

  LeaveField();
  EXPECT_EQ(field->Text(), "200");
}

TEST_F(SpinFieldTest, FocusOutPullsToTheNearestBound) {
  Editor()->clear();
  Type(QStringLiteral("-99"));
  LeaveField();
  EXPECT_EQ(field->Text(), "-50");
}

TEST_F(SpinFieldTest, FocusOutLeavesInRangeAndNonNumericTextAlone) {
  Editor()->clear();
  Type(QStringLiteral("1.5"));
  LeaveField();
  EXPECT_EQ(field->Text(), "1.5");
  // "1.5" is no whole number, so Value() falls back to the minimum, yet the text is not replaced
  // by it.
  EXPECT_EQ(field->Value(), -50);

  // LeaveField() moved the focus away, so the field needs it back before it can lose it a second
  // time.
  field->setFocus();
  Editor()->clear();
  Type(QStringLiteral("120"));
  LeaveField();
  EXPECT_EQ(field->Text(), "120");
}

TEST_F(SpinFieldTest, RefusesOtherPrintableKeysWithABeep) {
  Editor()->clear();
  Type(QStringLiteral("1a2 x,"));
  EXPECT_EQ(field->Text(), "12");
  EXPECT_EQ(fake.beeps, 4);  // 'a', blank, 'x', and ',' which is not the separator here
}

TEST_F(SpinFieldTest, AcceptsDigitsSignsAndTheDecimalSeparator) {
  ASSERT_EQ(SystemDecimalSeparator(), u'.') << "the test runs under an English locale";
  Editor()->clear();
  // The filter judges single characters, not the whole text: this is no number, but each character
  // is allowed.
  Type(QStringLiteral("+-9.1"));
  EXPECT_EQ(field->Text(), "+-9.1");
  EXPECT_EQ(fake.beeps, 0);
}

TEST_F(SpinFieldTest, RefusesTheSixthCharacter) {
  Editor()->clear();
  Type(QStringLiteral("123456"));
  EXPECT_EQ(field->Text(), "12345");
  EXPECT_EQ(fake.beeps, 1);
  // Typing over a selection replaces it, so the limit leaves room for it.
  Editor()->setSelection(0, 1);
  // One of five characters is selected, so four remain and the new one fits without a beep.
  Type(QStringLiteral("9"));
  EXPECT_EQ(field->Text(), "92345");
}

TEST_F(SpinFieldTest, TextsSetByCodeAreNotCut) {
  // The suggest action writes computed viscosities back, which can have six digits and more.
  field->SetText(QStringLiteral("166180"));
  EXPECT_EQ(field->Text(), "166180");
}

TEST_F(SpinFieldTest, PastingKeepsToFiveCharacters) {
  Editor()->setText(QStringLiteral("12"));
  Editor()->end(false);
  // The caret is behind "12", which leaves room for three characters: "345" goes in and "67" is
  // dropped.
  field->PasteText(QStringLiteral("34567"));
  EXPECT_EQ(field->Text(), "12345");
  QGuiApplication::clipboard()->setText(QStringLiteral("777"));
  Editor()->setSelection(0, 2);
  // With two of the five characters selected, three remain, so only two of the three sevens fit in
  // front of "345".
  QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->Text(), "77345");
}

TEST_F(SpinFieldTest, LetsControlKeysThrough) {
  Editor()->clear();
  Type(QStringLiteral("123"));
  QTest::keyClick(Editor(), Qt::Key_Backspace);
  QTest::keyClick(Editor(), Qt::Key_Home);
  QTest::keyClick(Editor(), Qt::Key_Delete);
  // Backspace turns "123" into "12", then Home and Delete remove the "1".
  EXPECT_EQ(field->Text(), "2");
  QTest::keyClick(Editor(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Editor()->selectedText(), "2");
  EXPECT_EQ(fake.beeps, 0);
}

TEST_F(SpinFieldTest, EnterReachesTheDefaultButton) {
  QSignalSpy clicks(defaultButton, &QPushButton::clicked);
  QTest::keyClick(Editor(), Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(fake.beeps, 0);
  EXPECT_EQ(field->Text(), "0");
}

TEST_F(SpinFieldTest, UpAndDownKeysStepWithinTheRange) {
  field->SetText(QStringLiteral("185"));
  // The step is added to the value, not rounded to a multiple of ten: 185 gives 195. The next
  // would give 205 and stops at 200.
  QTest::keyClick(Editor(), Qt::Key_Up);
  EXPECT_EQ(field->Text(), "195");
  QTest::keyClick(Editor(), Qt::Key_Up);
  EXPECT_EQ(field->Text(), "200");
  QTest::keyClick(Editor(), Qt::Key_Up);
  EXPECT_EQ(field->Text(), "200");

  field->SetText(QStringLiteral("-45"));
  QTest::keyClick(Editor(), Qt::Key_Down);
  EXPECT_EQ(field->Text(), "-50");
}

TEST_F(SpinFieldTest, ArrowButtonsStepAndTakeNoFocus) {
  QToolButton* up = Arrow(Qt::UpArrow);
  QToolButton* down = Arrow(Qt::DownArrow);
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  EXPECT_FALSE(up->accessibleName().isEmpty());

  QTest::mouseClick(up, Qt::LeftButton);
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(field->Text(), "20");
  QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(field->Text(), "10");
  // Had a click taken the focus, the editor would have lost it for a mouse reason, which counts as
  // leaving the field.
  EXPECT_TRUE(Editor()->hasFocus());
}

TEST_F(SpinFieldTest, SteppingFromAnOutOfRangeValueStartsAtTheBound) {
  field->SetText(QStringLiteral("250"));
  // The value is pulled into the range before the step: 250 becomes 200, then 190. Stepping first
  // would give 240 and end at 200.
  field->StepDown();
  EXPECT_EQ(field->Text(), "190");
}

TEST_F(SpinFieldTest, SteppingFromTextThatIsNoNumberStartsAtTheMinimum) {
  field->SetText(QStringLiteral("abc"));
  // The text reads as the minimum, -50, and one step up gives -40.
  field->StepUp();
  EXPECT_EQ(field->Text(), "-40");
  field->SetText(QStringLiteral(""));
  field->StepDown();
  EXPECT_EQ(field->Text(), "-50");
}

TEST_F(SpinFieldTest, FlowFieldStepsByTen) {
  field->SetRange(0, 600);
  field->SetIncrement(10);
  field->SetText(QStringLiteral("595"));
  field->StepUp();
  EXPECT_EQ(field->Text(), "600");
  field->SetText(QStringLiteral("5"));
  field->StepDown();
  EXPECT_EQ(field->Text(), "0");
}

TEST_F(SpinFieldTest, ValueReadsNonNumbersAsTheMinimum) {
  // A leading blank or sign is accepted and 999 is not limited to the range. Text that is only
  // partly a number, such as "12a", gives the minimum, not 12, so a caller cannot tell it from a
  // real -50.
  const struct {
    const char* text;
    int value;
  } cases[] = {{"17", 17}, {" 17", 17}, {"+17", 17},  {"-17", -17}, {"999", 999},
               {"", -50},  {"-", -50},  {"1.5", -50}, {"12a", -50}, {"1 7", -50}};
  for (const auto& c : cases) {
    field->SetText(QString::fromLatin1(c.text));
    EXPECT_EQ(field->Value(), c.value) << c.text;
  }
}

TEST_F(SpinFieldTest, PasteBypassesTheKeyFilter) {
  Editor()->clear();
  // Pasted text is limited in length but not in its characters; the same 'x' typed as a key would
  // be refused with a beep.
  field->PasteText(QStringLiteral("4x"));
  EXPECT_EQ(field->Text(), "4x");
  EXPECT_EQ(fake.beeps, 0);
  EXPECT_EQ(field->Value(), -50);
}

TEST_F(SpinFieldTest, SetValueKeepsToTheRange) {
  field->SetValue(75);
  EXPECT_EQ(field->Text(), "75");
  field->SetValue(900);
  EXPECT_EQ(field->Text(), "200");
}

TEST_F(SpinFieldTest, TextChangedOnlyOnARealChange) {
  // The spy is connected after the fixture has set its "0", so that first change is not counted.
  QSignalSpy changes(field, &TSpinField::TextChanged);
  field->SetText(QStringLiteral("0"));
  EXPECT_EQ(changes.count(), 0);

  Type(QStringLiteral("5"));
  EXPECT_EQ(changes.count(), 1);
  Type(QStringLiteral("q"));  // refused
  EXPECT_EQ(changes.count(), 1);

  field->StepUp();
  EXPECT_EQ(changes.count(), 2);
  field->SetText(QStringLiteral("200"));
  EXPECT_EQ(changes.count(), 3);
  field->StepUp();  // already at the maximum
  EXPECT_EQ(changes.count(), 3);

  field->PasteText(QStringLiteral("1"));
  EXPECT_EQ(changes.count(), 4);
  // The signal carries the new text as its first argument, and it must match what the field holds.
  EXPECT_EQ(changes.last().at(0).toString(), field->Text());
}

struct FocusOutCase {
  const char* name;
  Qt::FocusReason reason;
  // True for the reasons that pull the value into the range, false for those after which the typed
  // text must stand.
  bool leavesTheField;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FocusOutCase; without it, failures would print the raw bytes of the case.
void PrintTo(const FocusOutCase& c, std::ostream* os) {
  *os << c.name;
}

// SpinFieldTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SpinFieldFocusOutTest : public SpinFieldTest, public ::testing::WithParamInterface<FocusOutCase> {};

TEST_P(SpinFieldFocusOutTest, OnlyLeavingTheFieldPullsTheValueIntoRange) {
  Editor()->clear();
  Type(QStringLiteral("250"));
  // The event is sent straight to the editor, so each reason can be tried without opening a menu
  // or popup; the real focus does not move.
  QFocusEvent focusOut(QEvent::FocusOut, GetParam().reason);
  QApplication::sendEvent(Editor(), &focusOut);
  EXPECT_EQ(field->Text(), GetParam().leavesTheField ? "200" : "250");
}

INSTANTIATE_TEST_SUITE_P(Reasons, SpinFieldFocusOutTest,
                         ::testing::Values(FocusOutCase{"Popup", Qt::PopupFocusReason, false},
                                           FocusOutCase{"AnotherWindow", Qt::ActiveWindowFocusReason, false},
                                           FocusOutCase{"MenuBar", Qt::MenuBarFocusReason, false},
                                           FocusOutCase{"Tab", Qt::TabFocusReason, true},
                                           FocusOutCase{"Backtab", Qt::BacktabFocusReason, true},
                                           FocusOutCase{"Mouse", Qt::MouseFocusReason, true}),
                         [](const ::testing::TestParamInfo<FocusOutCase>& info) {
                           // This becomes part of the test's name, so case names must be unique
                           // and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(SpinFieldTest, SwitchingToAnotherWindowAndBackKeepsTheValue) {
  Editor()->clear();
  Type(QStringLiteral("250"));
  // Unlike the hand-made events above, this activates a real second window and then checks that
  // focus and text are both kept on return.
  QWidget another;
  another.show();
  another.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&another));
  EXPECT_EQ(field->Text(), "250");
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(Editor()->hasFocus());
  EXPECT_EQ(field->Text(), "250");
}

}  // namespace
