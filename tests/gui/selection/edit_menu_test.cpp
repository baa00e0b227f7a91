/*
 * Drives the Edit menu and the pressure limit items of the selection windows through their actions
 * and checks the fields, the clipboard and the suggested part number afterwards. Most tests share
 * a fixture that holds a metric high-pressure window and records each text that reaches the
 * clipboard, so that a command which copies twice can be told from one that copies once. Menu
 * states are worked out when a menu opens, so a test opens the menu before it reads whether an
 * item is enabled or what its tooltip says.
 */
#include "tests/support/window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class EditMenuTest : public ::testing::Test {
 protected:
  EditMenuTest() {
    // Cleared before the signal is connected, so that the clearing itself is not recorded. With
    // the form as context object the connection ends when the form is destroyed.
    QGuiApplication::clipboard()->clear();
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, w.form.get(),
                     [this] { clipboardTexts << QGuiApplication::clipboard()->text(); });
  }

  // Opens the Edit menu as the user does (which computes its states) and closes it again.
  void OpenEditMenu() {
    auto* menu = w.template Find<QMenu>("Edit1");
    // popup() returns at once, unlike exec(), so the menu can be hidden on the next line; showing
    // it is enough to bring the items up to date.
    menu->popup(w.form->mapToGlobal(QPoint(0, 0)));
    menu->hide();
  }
  void SelectAll(const char* field) { w.Edit(field)->selectAll(); }
  // Leaves the window with a standing part number, which later steps must keep or withdraw. The
  // ASSERT ends only this helper, not the test that called it.
  void SuggestSomething() {
    w.record.MediaCode = 1;
    w.record.MicronCode = 3;
    w.UseViscosities("30", "300");
    w.Spin("EFlowRate")->SetText("45");
    w.Suggest();
    ASSERT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
  }

  HPWindow w{UnitSystem::Metric};
  // Holds texts a test itself puts on the clipboard too, so the tests that compare this list set
  // none of their own.
  QStringList clipboardTexts;
};

TEST_F(EditMenuTest, CutAndCopyAreEnabledOnlyWithASelection) {
  w.Edit("OilEdit")->setText("ISO  46");
  OpenEditMenu();
  EXPECT_FALSE(w.Action("Cut1")->isEnabled());
  EXPECT_FALSE(w.Action("Copy1")->isEnabled());
  // Paste is disabled because the fixture emptied the clipboard; it does not depend on the
  // selection.
  EXPECT_FALSE(w.Action("Paste1")->isEnabled());

  SelectAll("OilEdit");
  QGuiApplication::clipboard()->setText("45");
  OpenEditMenu();
  EXPECT_TRUE(w.Action("Cut1")->isEnabled());
  EXPECT_TRUE(w.Action("Copy1")->isEnabled());
  EXPECT_TRUE(w.Action("Paste1")->isEnabled());
}

// The part number field takes no focus by Tab: "Copy Part Number" copies it whatever has the
// focus, whole, and only once there is one.
TEST_F(EditMenuTest, CopyPartNumberCopiesTheSuggestedPartNumber) {
  OpenEditMenu();
  EXPECT_FALSE(w.Action("CopyPartNumber1")->isEnabled());
  SuggestSomething();
  // The focus is put elsewhere on purpose: the command must neither copy from the flow field nor
  // change it.
  w.Spin("EFlowRate")->Editor()->setFocus(Qt::TabFocusReason);
  OpenEditMenu();
  ASSERT_TRUE(w.Action("CopyPartNumber1")->isEnabled());
  w.Action("CopyPartNumber1")->trigger();
  EXPECT_EQ(clipboardTexts, QStringList({"HK 014 A10 B-TB/O"}));
  EXPECT_EQ(w.Spin("EFlowRate")->Text(), "45");
  EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
}

// After custom limits, "Custom Pressure Limits" closed with Cancel checks "Standard Pressure
// Limits" while the custom limits stay in force: the items' tooltips say which limits those are.
TEST_F(EditMenuTest, LimitItemsTellTheLimitsInForce) {
  auto* options = w.template Find<QMenu>("Options1");
  EXPECT_TRUE(options->toolTipsVisible());
  // Opening the menu refreshes the tooltips, so this is repeated after the limits change.
  options->popup(w.form->mapToGlobal(QPoint(0, 0)));
  options->hide();
  EXPECT_EQ(w.Action("StandardPressureLimits")->toolTip(), "Limits in force: hot 1.0 bar, cold 4.0 bar");

  // The first answer sets 2.5 and 6 and confirms them; the second, below, cancels. "6" comes back
  // as "6.0" because the tooltips show one decimal.
  w.fake.QueueAnswer([](QDialog* dialog) {
    dialog->findChild<QLineEdit*>("HPHotPressure")->setText("2.5");
    dialog->findChild<QLineEdit*>("HPColdPressure")->setText("6");
    return ClickButton("OKBtn")(dialog);
  });
  w.Action("CustomPressureLimits")->trigger();
  w.fake.QueueAnswer(AnswerWith(ResultCancel));
  w.Action("CustomPressureLimits")->trigger();
  ASSERT_TRUE(w.Action("StandardPressureLimits")->isChecked());
  options->popup(w.form->mapToGlobal(QPoint(0, 0)));
  options->hide();
  EXPECT_EQ(w.Action("StandardPressureLimits")->toolTip(), "Limits in force: hot 2.5 bar, cold 6.0 bar");
  EXPECT_EQ(w.Action("CustomPressureLimits")->toolTip(), "Limits in force: hot 2.5 bar, cold 6.0 bar");
}

TEST_F(EditMenuTest, CopyWithTwoSelectionsLeavesTheOilText) {
  w.Edit("FilterMaterialEdit")->setText("Stainless fiber (A)  10 micron");
  w.Edit("OilEdit")->setText("ISO  46");
  SelectAll("FilterMaterialEdit");
  SelectAll("OilEdit");
  w.Action("Copy1")->trigger();
  // Copy takes the fields one after the other, media first, so both texts pass through the
  // clipboard and the oil text is the one that remains.
  EXPECT_EQ(clipboardTexts, QStringList({"Stainless fiber (A)  10 micron", "ISO  46"}));
  EXPECT_EQ(w.Edit("OilEdit")->text(), "ISO  46");
}

TEST_F(EditMenuTest, SelectionsOutlastTheFocus) {
  // Selected by the user one after the other: each field keeps its selection when the next
  // one takes the focus, and Copy then takes both.
  w.Edit("FilterMaterialEdit")->setText("Stainless fiber (A)  10 micron");
  w.Edit("OilEdit")->setText("ISO  46");
  for (const char* field : {"FilterMaterialEdit", "OilEdit"}) {
    // Real clicks and keys are used here because setting a selection from code would not move the
    // focus from field to field.
    QTest::mouseClick(w.Edit(field), Qt::LeftButton);
    ASSERT_TRUE(w.Edit(field)->hasFocus()) << field;
    QTest::keyClick(w.Edit(field), Qt::Key_A, Qt::ControlModifier);
  }
  w.Spin("EFlowRate")->Editor()->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(w.Edit("FilterMaterialEdit")->selectedText(), "Stainless fiber (A)  10 micron");
  EXPECT_EQ(w.Edit("OilEdit")->selectedText(), "ISO  46");
  OpenEditMenu();
  EXPECT_TRUE(w.Action("Copy1")->isEnabled());
  w.Action("Copy1")->trigger();
  EXPECT_EQ(clipboardTexts, QStringList({"Stainless fiber (A)  10 micron", "ISO  46"}));
}

TEST_F(EditMenuTest, CutCopiesTheReadOnlyMediaAndCutsTheOil) {
  SuggestSomething();
  w.Edit("FilterMaterialEdit")->setText("Stainless fiber (A)  10 micron");
  // Suggested again after the media text was set, so that a part number is standing when Cut runs.
  w.Suggest();
  w.Edit("OilEdit")->setText("ISO  46");
  SelectAll("FilterMaterialEdit");
  SelectAll("OilEdit");
  w.Action("Cut1")->trigger();
  EXPECT_EQ(clipboardTexts, QStringList({"Stainless fiber (A)  10 micron", "ISO  46"}));
  // A read-only field gives up a copy but keeps its text, while the oil field is emptied; neither
  // withdraws the part number.
  EXPECT_EQ(w.Edit("FilterMaterialEdit")->text(), "Stainless fiber (A)  10 micron");
  EXPECT_EQ(w.Edit("OilEdit")->text(), "");
  EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
}

TEST_F(EditMenuTest, PasteGoesIntoTheFocusedSpinFieldAndClears) {
  SuggestSomething();
  QGuiApplication::clipboard()->setText("50");
  QLineEdit* flow = w.Spin("EFlowRate")->Editor();
  flow->setFocus(Qt::TabFocusReason);
  // With the whole text selected, the paste replaces 45 by 50 instead of adding to it.
  flow->selectAll();
  // The menu opens and closes around the command; the flow field stays the target.
  auto* menu = w.template Find<QMenu>("Edit1");
  menu->popup(w.form->mapToGlobal(QPoint(0, 0)));
  w.Action("Paste1")->trigger();
  menu->hide();
  EXPECT_EQ(w.Spin("EFlowRate")->Text(), "50");
  // A pasted flow counts as a changed input like a typed one: the part number goes, and ordering
  // is disabled with it.
  EXPECT_EQ(w.FilterText(), "");
  EXPECT_FALSE(w.OrderEnabled());
}

TEST_F(EditMenuTest, PasteAfterTheMenuBarTookTheFocusGoesIntoTheFieldBeforeIt) {
  SuggestSomething();
  QGuiApplication::clipboard()->setText("0");
  QLineEdit* flow = w.Spin("EFlowRate")->Editor();
  flow->setFocus(Qt::TabFocusReason);
  // Puts the cursor at the end without selecting, so pasting "0" after "45" gives "450". That
  // result shows both the right field and the kept cursor position.
  flow->end(false);
  // The keyboard opens the menus through the menu bar, which takes the focus for a while.
  auto* menuBar = w.form->findChild<QMenuBar*>();
  ASSERT_NE(menuBar, nullptr);
  menuBar->setFocus(Qt::MenuBarFocusReason);
  // Without this check the test could pass with the focus still in the flow field, proving nothing
  // about the menu bar.
  ASSERT_EQ(QApplication::focusWidget(), menuBar);
  w.Action("Paste1")->trigger();
  EXPECT_EQ(w.Spin("EFlowRate")->Text(), "450");
  EXPECT_EQ(w.FilterText(), "");
}

TEST_F(EditMenuTest, PasteIntoTheOilFieldKeepsTheSuggestion) {
  SuggestSomething();
  QGuiApplication::clipboard()->setText("Mobil DTE 25");
  w.Edit("OilEdit")->setFocus(Qt::TabFocusReason);
  w.Action("Paste1")->trigger();
  EXPECT_EQ(w.Edit("OilEdit")->text(), "Mobil DTE 25");
  // The oil text is only a name, so unlike a new flow it leaves the suggestion standing.
  EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
}

TEST_F(EditMenuTest, PasteDoesNothingOnAButtonOrAReadOnlyField) {
  QGuiApplication::clipboard()->setText("77");
  // The list type is spelled out because the three pointers have different types, from which none
  // could be deduced.
  for (QWidget* target : std::initializer_list<QWidget*>{
           w.Button("TarnwickBtn"), w.Edit("FilterMaterialEdit"), w.Combo("SealCombo")}) {
    target->setFocus(Qt::TabFocusReason);
    w.Action("Paste1")->trigger();
  }
  EXPECT_EQ(w.Edit("FilterMaterialEdit")->text(), "");
  // The remaining fields are checked as well, since the text must not land in a field that lacks
  // the focus.
  EXPECT_EQ(w.Edit("OilEdit")->text(), "");
  EXPECT_EQ(w.Combo("SealCombo")->Text(), "NBR");
  for (const char* spin : {"HotTempEdit", "ColdTempEdit", "EFlowRate"}) EXPECT_EQ(w.Spin(spin)->Text(), "0");
}

// Stands outside the fixture, which holds a high-pressure window, and so clears the clipboard
// itself. "None" is the feature text of a new window.
TEST(ReturnLineEditMenu, CopyTakesTheFeatureText) {
  RLWindow w(UnitSystem::Metric);
  QGuiApplication::clipboard()->clear();
  w.Edit("FeatureEdit")->selectAll();
  w.Action("Copy1")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "None");
}

}  // namespace
