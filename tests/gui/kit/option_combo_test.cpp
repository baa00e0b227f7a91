/*
 * Checks when an editable option box ties its text to an item of its list. Typing only changes the
 * text, in upper case, and drops the selection; the lookup waits until the focus really leaves the
 * box, and that leaving reports one change whether or not an item matches. Picking from the list
 * or with the Down key selects and reports at once, while selecting from code reports nothing.
 * Most tests type first and attach the signal spy afterwards, so that only the step under test is
 * counted. The last tests repeat the reading and lookup with translated items, where the shown
 * text and the text read back differ.
 */
#include "gui/kit/option_combo.h"

#include "tests/support/marking_translator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A seal box and a connection box with a field to move the focus to, in a dialog whose default
// button shows where Enter goes.
class OptionComboTest : public ::testing::Test {
 protected:
  // Each test starts with item 0 selected in both boxes, the dialog active and the focus in the
  // seal box. The wait matters because focus moves only take effect in an active window. It is
  // checked with EXPECT because gtest's ASSERT macros return from the function, which a
  // constructor does not allow.
  OptionComboTest() {
    auto* layout = new QVBoxLayout(&window);
    seal->addItems({"NBR", "EPDM", "FPM"});
    connection->addItems(
        {"BSP", "NPT", "SAE O-Ring thread", "SAE flange (3000 psi)", "SAE flange (6000 psi)"});
    layout->addWidget(seal);
    layout->addWidget(connection);
    layout->addWidget(other);
    layout->addWidget(defaultButton);
    defaultButton->setDefault(true);
    seal->SelectItem(0);
    connection->SelectItem(0);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    seal->setFocus(Qt::TabFocusReason);
  }

  // Replaces the box's text by typing, as a user does after selecting all of it.
  static void TypeOver(TOptionCombo* box, const QString& text) {
    // The box given need not be the one with the focus. Moving the focus to the connection box
    // leaves the seal box, which makes that one look up its text and report.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }
  // The focus reason counts: Tab is one of the reasons the box takes as leaving. The focus moves
  // within the call, so results can be checked right after it.
  void Leave() { other->setFocus(Qt::TabFocusReason); }

  // The window stands first because the initialisers below take its address as parent. As parent
  // it also deletes the widgets, so the plain pointers need no cleanup.
  QDialog window;
  TOptionCombo* const seal = new TOptionCombo(&window);
  TOptionCombo* const connection = new TOptionCombo(&window);
  QLineEdit* const other = new QLineEdit(&window);
  QPushButton* const defaultButton = new QPushButton(QStringLiteral("Suggest"), &window);
};

TEST_F(OptionComboTest, TypingShowsUpperCaseAndLeavesNoItemSelected) {
  QSignalSpy changes(seal, &TOptionCombo::Changed);
  TypeOver(seal, QStringLiteral("epdm"));
  EXPECT_EQ(seal->Text(), "EPDM");
  EXPECT_EQ(seal->SelectedIndex(), -1);
  EXPECT_EQ(changes.count(), 5);  // the backspace and each of the four letters
}

TEST_F(OptionComboTest, TypingTheSelectedItemsTextStillLeavesNoItemSelected) {
  // The typed text ends up equal to item 0, which was selected before, yet the index is -1: a
  // match counts only once the box is left.
  TypeOver(seal, QStringLiteral("nbr"));
  EXPECT_EQ(seal->Text(), "NBR");
  EXPECT_EQ(seal->SelectedIndex(), -1);
}

TEST_F(OptionComboTest, OnlyLowerCaseLettersAreChanged) {
  // Covers a digit, punctuation and a letter that is already upper case, all of which must come
  // through as typed.
  TypeOver(seal, QStringLiteral("a-1(B)z"));
  EXPECT_EQ(seal->Text(), "A-1(B)Z");
}

TEST_F(OptionComboTest, LeavingSelectsTheMatchingItem) {
  TypeOver(seal, QStringLiteral("epdm"));
  QSignalSpy changes(seal, &TOptionCombo::Changed);
  Leave();
  EXPECT_EQ(seal->SelectedIndex(), 1);
  EXPECT_EQ(seal->Text(), "EPDM");
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(OptionComboTest, LeavingShowsTheItemTextAsListed) {
  TypeOver(connection, QStringLiteral("sae o-ring thread"));
  EXPECT_EQ(connection->Text(), "SAE O-RING THREAD");
  Leave();
  // The lookup ignores case: "SAE O-RING THREAD" finds the item at index 2, and the item's own
  // spelling then replaces the typed one.
  EXPECT_EQ(connection->SelectedIndex(), 2);
  EXPECT_EQ(connection->Text(), "SAE O-Ring thread");
}

TEST_F(OptionComboTest, TextMatchingNoItemLeavesNoItemSelected) {
  TypeOver(seal, QStringLiteral("xyz"));
  QSignalSpy changes(seal, &TOptionCombo::Changed);
  Leave();
  EXPECT_EQ(seal->SelectedIndex(), -1);
  EXPECT_EQ(seal->Text(), "XYZ");
  // A failed lookup is reported like a successful one, so a listener also learns of text that is
  // no item.
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(OptionComboTest, LeavingWithoutAChangeStillReportsOne) {
  QSignalSpy changes(seal, &TOptionCombo::Changed);
  Leave();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(seal->SelectedIndex(), 0);
  EXPECT_EQ(seal->Text(), "NBR");
}

TEST_F(OptionComboTest, SelectingFromCodeReportsNothing) {
  QSignalSpy changes(seal, &TOptionCombo::Changed);
  seal->SelectItem(2);
  EXPECT_EQ(seal->SelectedIndex(), 2);
  EXPECT_EQ(seal->Text(), "FPM");
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(OptionComboTest, SelectingFromCodeAfterTypingShowsTheItem) {
  TypeOver(seal, QStringLiteral("fp"));
  seal->SelectItem(2);
  EXPECT_EQ(seal->SelectedIndex(), 2);
  EXPECT_EQ(seal->Text(), "FPM");
}

TEST_F(OptionComboTest, PickingFromTheListReportsOneChange) {
  QSignalSpy changes(seal, &TOptionCombo::Changed);
  seal->showPopup();
  QAbstractItemView* list = seal->view();
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(changes.count(), 0) << "opening the list does not leave the box";

  // The rectangle is in the coordinates of the list's viewport, so the click must go to the
  // viewport and not to the list widget.
  const QRect fpm = list->visualRect(seal->model()->index(2, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, fpm.center());

  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(seal->SelectedIndex(), 2);
  EXPECT_EQ(seal->Text(), "FPM");
  EXPECT_TRUE(seal->hasFocus());
}

TEST_F(OptionComboTest, PickingAfterTypingSelectsThePickedItem) {
  TypeOver(seal, QStringLiteral("ep"));
  QSignalSpy changes(seal, &TOptionCombo::Changed);
  seal->showPopup();
  QAbstractItemView* list = seal->view();
  ASSERT_TRUE(list->isVisible());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(seal->model()->index(1, 0)).center());
  // The one change is the pick. Opening the list over the unfinished "EP" adds none, although the
  // focus goes to the popup.
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(seal->SelectedIndex(), 1);
  EXPECT_EQ(seal->Text(), "EPDM");
}

TEST_F(OptionComboTest, DownKeyWithTheListClosedPicksTheNextItem) {
  QSignalSpy changes(seal, &TOptionCombo::Changed);
  QTest::keyClick(seal, Qt::Key_Down);
  EXPECT_EQ(seal->SelectedIndex(), 1);
  EXPECT_EQ(seal->Text(), "EPDM");
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(OptionComboTest, EnterGoesToTheDefaultButtonAndSelectsNothing) {
  TypeOver(seal, QStringLiteral("fpm"));
  QSignalSpy changes(seal, &TOptionCombo::Changed);
  QSignalSpy clicks(defaultButton, &QPushButton::clicked);
  // Return passes through to the dialog without counting as leaving, so the button's handler runs
  // while the box still has the typed text and no selected item.
  QTest::keyClick(seal, Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(seal->SelectedIndex(), -1);
}

TEST_F(OptionComboTest, TypedTextIsNeverCompleted) {
  // "sae" begins three of the five items, so a completer would have something to offer here. The
  // unchanged count of 5 shows that typing adds no item either.
  TypeOver(connection, QStringLiteral("sae"));
  EXPECT_EQ(connection->Text(), "SAE");
  EXPECT_EQ(connection->count(), 5);
}

struct FocusOutCase {
  const char* name;
  Qt::FocusReason reason;
  // True when this reason must trigger the lookup and its one report; false when the focus is only
  // away for a while.
  bool leavesTheBox;
};

void PrintTo(const FocusOutCase& c, std::ostream* os) {
  *os << c.name;
}

class OptionComboFocusOutTest : public OptionComboTest, public ::testing::WithParamInterface<FocusOutCase> {};

TEST_P(OptionComboFocusOutTest, OnlyLeavingTheBoxLooksTheTextUpAndReportsIt) {
  TypeOver(seal, QStringLiteral("epdm"));
  QSignalSpy changes(seal, &TOptionCombo::Changed);
  // The event is sent by hand so that the reason can be chosen freely. sendEvent delivers it
  // before returning, so no waiting is needed.
  QFocusEvent focusOut(QEvent::FocusOut, GetParam().reason);
  QApplication::sendEvent(seal, &focusOut);
  EXPECT_EQ(changes.count(), GetParam().leavesTheBox ? 1 : 0);
  // With Tab or Mouse "EPDM" is looked up and gives index 1; with the other reasons the index
  // stays at the -1 that typing left. The text is the same in both cases.
  EXPECT_EQ(seal->SelectedIndex(), GetParam().leavesTheBox ? 1 : -1);
  EXPECT_EQ(seal->Text(), "EPDM");
}

INSTANTIATE_TEST_SUITE_P(Reasons, OptionComboFocusOutTest,
                         ::testing::Values(FocusOutCase{"Popup", Qt::PopupFocusReason, false},
                                           FocusOutCase{"AnotherWindow", Qt::ActiveWindowFocusReason, false},
                                           FocusOutCase{"MenuBar", Qt::MenuBarFocusReason, false},
                                           FocusOutCase{"Tab", Qt::TabFocusReason, true},
                                           FocusOutCase{"Mouse", Qt::MouseFocusReason, true}),
                         [](const ::testing::TestParamInfo<FocusOutCase>& info) {
                           // gtest takes only letters, digits and underscores in these names, and
                           // each must be unique, hence "AnotherWindow" in one word.
                           return std::string(info.param.name);
                         });

TEST_F(OptionComboTest, SwitchingToAnotherWindowAndBackReportsNothing) {
  TypeOver(seal, QStringLiteral("epdm"));
  QSignalSpy changes(seal, &TOptionCombo::Changed);
  // The same rule as the AnotherWindow case above, this time with a real change of window in both
  // directions.
  QWidget another;
  another.show();
  another.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&another));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(seal->hasFocus());
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(seal->SelectedIndex(), -1);
}

// Option items under a translation: the box shows each item translated and reads back the source
// text of the item standing in it, so that what the window saves does not depend on the language.
class TranslatedOptionComboTest : public ::testing::Test {
 protected:
  TranslatedOptionComboTest() {
    auto* layout = new QVBoxLayout(&window);
    for (const char* text : {"NBR", "EPDM", "FPM"}) seal->AddOption(QString::fromLatin1(text));
    layout->addWidget(seal);
    layout->addWidget(other);
    seal->SelectItem(0);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    seal->setFocus(Qt::TabFocusReason);
  }

  // Members are built in this order and before the constructor's body runs, and destroyed in
  // reverse, so the translation outlasts the dialog and its boxes.
  MarkedTranslation marked;  // before the items are added
  QDialog window;
  TOptionCombo* const seal = new TOptionCombo(&window);
  QLineEdit* const other = new QLineEdit(&window);
};

TEST_F(TranslatedOptionComboTest, ShowsTheTranslationAndReadsBackTheSource) {
  EXPECT_EQ(seal->currentText(), MarkingTranslator::Mark(QStringLiteral("NBR")));
  EXPECT_EQ(seal->Text(), "NBR");
  QTest::keyClick(seal, Qt::Key_Down);
  EXPECT_EQ(seal->currentText(), MarkingTranslator::Mark(QStringLiteral("EPDM")));
  EXPECT_EQ(seal->Text(), "EPDM");
}

TEST_F(TranslatedOptionComboTest, TypedTranslationBecomesTheItemOnLeaving) {
  // No Backspace here: the first typed character replaces the selected text.
  QTest::keyClick(seal, Qt::Key_A, Qt::ControlModifier);
  // Key by key with its text: the marks are no keys of the test's keyboard.
  for (const QChar c : MarkingTranslator::Mark(QStringLiteral("fpm")))
    QTest::sendKeyEvent(QTest::Click, seal, Qt::Key_unknown, QString(c), Qt::NoModifier);
  // No item is selected while typing, so the text comes back with its marks; only after leaving
  // does it become the plain source text "FPM".
  EXPECT_EQ(seal->Text(), MarkingTranslator::Mark(QStringLiteral("FPM"))) << "typed, as typed";
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(seal->SelectedIndex(), 2);
  EXPECT_EQ(seal->Text(), "FPM");
}

TEST_F(TranslatedOptionComboTest, TextThatIsNoItemIsReadAsItStands) {
  QTest::keyClick(seal, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(seal, QStringLiteral("viton"));
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(seal->SelectedIndex(), -1);
  EXPECT_EQ(seal->Text(), "VITON");

  // A text set by code over a selected item (a saved application's own text) is read as set.
  seal->SelectItem(1);
  // Item 1 reads "EPDM", so going by the selected item alone would lose the added " 70".
  seal->setEditText(QStringLiteral("EPDM 70"));
  EXPECT_EQ(seal->Text(), "EPDM 70");
}

}  // namespace
