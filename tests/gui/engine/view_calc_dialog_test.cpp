/*
 * Checks the calculations dialog through its widgets: a test hands a record to Tviewcalc or
 * TRLViewCalc, picks a size by tab, and compares the grid, the verdict text, the override button
 * and ShownRecord with figures worked by hand. Tab index n stands for size n + 1. The dialog
 * calculates on a copy of the record, so later changes reach it through SetRecord followed by a
 * new tab selection. Limits and drops are held in bar and converted for display. Modal runs go
 * through Dialogs().Exec, which takes its outcome from an answer queued beforehand on the
 * fixture's fake.
 */
#include "gui/engine/view_calc_dialog.h"

#include "gui/kit/dialogs.h"

#include "tests/support/fake_dialogs.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Codes as the record stores them, not quantities: micron code 3 stands for 10 micron.
constexpr int MediaA = 1;
constexpr int Micron10 = 3;

// Size 1 (014), media A, 10 micron, 45 l/min, 30 / 300 cSt, limits 1.0 / 4.0 bar: every size is
// suitable and size 1 is the recommended one.
THPFilter WorkedRecord() {
  // Size 1 works out as 0.045 x 8 = 0.36 bar for the element plus (0.045 / 0.06)^2 x 0.275 =
  // 0.1547 bar for the housing, 0.5147 bar in operation. At 300 cSt the element drop is ten times
  // higher, 3.6 bar, which makes 3.7547 bar, still under the 4.0 limit. TestSize stays 0, and a
  // test relies on that to see that the dialog does not write to the caller's record.
  THPFilter record;
  record.MediaCode = MediaA;
  record.MicronCode = Micron10;
  record.FlowRate = 45;
  record.HotViscosity = 30;
  record.ColdViscosity = 300;
  record.HotLimit = 1.0;
  record.ColdLimit = 4.0;
  record.RecommendedSize = 1;
  record.ChosenSize = 1;
  return record;
}

// The same with a cold viscosity of 400 cSt: size 1 fails at start-up (4.9547 bar), size 2 is
// the recommended size.
THPFilter ColdStartRecord() {
  // The element drop grows with viscosity and the housing drop does not: 0.36 x 400 / 30 = 4.8
  // bar, plus 0.1547, is over the 4.0 bar limit. The recommendation has to be changed by hand
  // along with the viscosity, as the dialog takes it from the record.
  THPFilter record = WorkedRecord();
  record.ColdViscosity = 400;
  record.RecommendedSize = 2;
  record.ChosenSize = 2;
  return record;
}

// The helpers find widgets by object name and use the result at once, so the names here must match
// those the dialogs give their widgets.
class ViewCalcTest : public ::testing::Test {
 protected:
  // Row 0 and column 0 hold the captions, so the figures start at row 1, column 1. Comparing the
  // displayed text covers rounding and unit as well as the value.
  [[nodiscard]] static QString Cell(const QDialog& dialog, int row, int column) {
    return dialog.findChild<QTableWidget*>(QStringLiteral("StringGrid1"))->item(row, column)->text();
  }
  [[nodiscard]] static QString Memo(const QDialog& dialog) {
    return dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
  }
  [[nodiscard]] static QPushButton* Button(const QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  [[nodiscard]] static QTabBar* Tabs(const QDialog& dialog) {
    return dialog.findChild<QTabBar*>(QStringLiteral("TabSet1"));
  }

  // Created before the test body runs and destroyed after it, so it outlives the dialogs the tests
  // make on the stack.
  FakeDialogs fake;
};

TEST_F(ViewCalcTest, HasItsCaptionsAndControls) {
  THPFilter record = WorkedRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  EXPECT_EQ(dialog.windowTitle(), "Calculations");
  EXPECT_EQ(Button(dialog, "OverrideBtn")->text(), "&Override");
  EXPECT_EQ(Button(dialog, "BitBtn1")->text(), "&Close");
  // Tab must not stop at Close, yet the button can still be given the focus from code, as the
  // Enter test does.
  EXPECT_FALSE(Button(dialog, "BitBtn1")->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->isReadOnly());

  const QStringList expectedTabs{"HK 014", "HK 030", "HK 045", "HK 070", "HK 090", "HK 160"};
  QTabBar* tabs = Tabs(dialog);
  ASSERT_EQ(tabs->count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tabs->tabText(i), expectedTabs[i]);

  auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
  ASSERT_EQ(grid->columnCount(), 4);
  ASSERT_EQ(grid->rowCount(), 6);
  // Both lists begin with an empty text because they share the corner cell.
  const QStringList columnCaptions{"", "Base-line", "Operating", "Start Up"};
  const QStringList rowCaptions{
      "", "Viscosity cSt", "Multiplier", "   p(element)", "+ p(housing)", "= p(assembly)"};
  for (int column = 0; column < 4; ++column) {
    EXPECT_EQ(Cell(dialog, 0, column), columnCaptions[column]);
    EXPECT_EQ(grid->columnWidth(column), 99);
  }
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(Cell(dialog, row, 0), rowCaptions[row]);
    EXPECT_EQ(grid->rowHeight(row), 20);
  }
  EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(grid->item(3, 2)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(grid->item(3, 2)->flags() & Qt::ItemIsSelectable);
}

// With a desktop font larger than the classic one the captions are still read whole: a column
// widens to its widest caption and the rows grow with the font; the grid takes what they add up to.
TEST_F(ViewCalcTest, CaptionsInALargeFontAreNotCut) {
  const THPFilter record = WorkedRecord();
  for (const int pixels : {11, 16, 22}) {
    SCOPED_TRACE(pixels);
    // A new dialog for each size, with the font set before it is shown, so no width measured for
    // the previous font is carried over.
    Tviewcalc dialog(record, UnitSystem::Metric);
    QFont font = dialog.font();
    font.setPixelSize(pixels);
    dialog.setFont(font);
    dialog.show();
    auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    ASSERT_NE(grid, nullptr);
    // Measured with the font the grid itself ends up with, which need not be the one set on the
    // dialog.
    const QFontMetrics metrics(grid->font());
    int width = 0;
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 6; ++row) {
        const QString text = grid->item(row, column)->text();
        // The column has to be more than 2 pixels wider than the text, which leaves a small margin
        // around the caption.
        EXPECT_GT(grid->columnWidth(column), metrics.horizontalAdvance(text) + 2) << text.toStdString();
      }
      EXPECT_GE(grid->columnWidth(column), 99);
      width += grid->columnWidth(column);
    }
    for (int row = 0; row < 6; ++row) {
      EXPECT_GE(grid->rowHeight(row), metrics.height());
      EXPECT_GE(grid->rowHeight(row), 20);
    }
    // With the scroll bars off nothing else takes up width: four columns at the least width of 99
    // give 396 pixels, plus the frame on the left and on the right.
    EXPECT_EQ(grid->width(), width + 2 * grid->frameWidth());
  }
}

TEST_F(ViewCalcTest, NoTabSelectsTheFirstAndShowsItsCalculation) {
  THPFilter record = WorkedRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  // Index -1 selects no tab. Going through it makes the next index a new selection, so the size is
  // calculated even when that tab was current before.
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(0);

  EXPECT_EQ(dialog.TabIndex(), 0);
  EXPECT_EQ(Tabs(dialog)->currentIndex(), 0);
  EXPECT_EQ(dialog.ShownRecord().TestSize, 1);
  EXPECT_EQ(dialog.ShownRecord().ChosenSize, 1);
  // The sums before rounding: 0.36 + 0.1546875 in operation and 3.6 + 0.1546875 at start-up.
  EXPECT_DOUBLE_EQ(dialog.ShownRecord().OperatingDrop, 0.5146875);
  EXPECT_DOUBLE_EQ(dialog.ShownRecord().StartUpDrop, 3.7546875);
  EXPECT_EQ(record.TestSize, 0) << "the dialog works on its own copy";

  // The columns are base-line, operating and start-up. The multiplier is the viscosity over the 30
  // cSt of the base-line, 300 / 30 = 10, and applies to the element row alone. The housing drop is
  // printed once, in the base-line column, but is part of the sum in all three.
  const QString expected[5][3] = {{"30", "30", "300"},
                                  {"1.0000", "1.0000", "10.0000"},
                                  {"0.3600", "0.3600", "3.6000"},
                                  {"0.1547", "", ""},
                                  {"0.5147", "0.5147", "3.7547"}};
  for (int row = 1; row <= 5; ++row)
    for (int column = 1; column <= 3; ++column)
      EXPECT_EQ(Cell(dialog, row, column), expected[row - 1][column - 1]) << row << "," << column;
  EXPECT_EQ(Memo(dialog), "HK014 is the recommended filter size for the specified conditions");
  EXPECT_FALSE(Button(dialog, "OverrideBtn")->isEnabled());
}

TEST_F(ViewCalcTest, NoTabAgainRunsTheFirstTabAfresh) {
  THPFilter record = WorkedRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(0);
  // A new record is handed over; showing tab 0 again must recompute it.
  record.FlowRate = 300;
  // A size that does not belong to tab 0, so finding 1 afterwards proves that the tab decides and
  // not the record handed over.
  record.TestSize = 4;
  dialog.SetRecord(record);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(0);
  EXPECT_EQ(dialog.ShownRecord().TestSize, 1);
  // The flow reason stands alone, though the drops would be over their limits too: by the same
  // formula the element takes 0.3 x 8 = 2.4 bar against a limit of 1.0. The record still
  // recommends size 1, and the failed check takes precedence over that.
  EXPECT_EQ(Memo(dialog), "This Filter Size is UNSUITABLE\nRequired flow exceeds nominal flow of filter");
}

TEST_F(ViewCalcTest, SwitchingTabsEvaluatesThatSize) {
  THPFilter record = WorkedRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(2);
  EXPECT_EQ(dialog.ShownRecord().TestSize, 3);
  EXPECT_EQ(Tabs(dialog)->currentIndex(), 2);

  // Size 3 (045), A 10 micron: e0 = 0.045 x 1.3889 = 0.0625005; h = (0.045 / 0.16) x 0.266666667 x
  // (0.045 / 0.16) = 0.0791015625 x 0.266666667 = 0.02109375003; multipliers 1 and 10.
  EXPECT_NEAR(dialog.ShownRecord().OperatingDrop, 0.08359425003, 1e-10);
  EXPECT_NEAR(dialog.ShownRecord().StartUpDrop, 0.64609875003, 1e-10);
  const QString expected[5][3] = {{"30", "30", "300"},
                                  {"1.0000", "1.0000", "10.0000"},
                                  {"0.0625", "0.0625", "0.6250"},
                                  {"0.0211", "", ""},
                                  {"0.0836", "0.0836", "0.6461"}};
  for (int row = 1; row <= 5; ++row)
    for (int column = 1; column <= 3; ++column)
      EXPECT_EQ(Cell(dialog, row, column), expected[row - 1][column - 1]) << row << "," << column;
  EXPECT_EQ(dialog.ShownRecord().ChosenSize, 1) << "the chosen size stays with the part number";
}

TEST_F(ViewCalcTest, ClickingATabEvaluatesThatSize) {
  THPFilter record = WorkedRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(0);
  // Shown first so that the tabs are laid out and tabRect gives the real place of tab 4. The click
  // then goes through the tab bar's own signals instead of SetTabIndex.
  dialog.show();
  QTabBar* tabs = Tabs(dialog);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
  EXPECT_EQ(dialog.TabIndex(), 4);
  EXPECT_EQ(dialog.ShownRecord().TestSize, 5);
  EXPECT_EQ(Memo(dialog),
            "This filter size is suitable, however, HK014 is the recommended filter size for the specified "
            "conditions");
}

TEST_F(ViewCalcTest, ClickingBesideTheTabsChangesNothing) {
  THPFilter record = WorkedRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(2);
  dialog.show();
  QTabBar* tabs = Tabs(dialog);
  // With a small font the tabs end before the row does; a click there reports no tab (-1).
  tabs->setFont(QFont(tabs->font().family(), 6));
  tabs->adjustSize();
  const QPoint beside(tabs->tabRect(tabs->count() - 1).right() + 4, tabs->height() / 2);
  // Where the bar ends with its last tab there is no free spot to click, so the signal is sent by
  // hand. Either way the dialog is told -1 and must keep size 3.
  if (tabs->rect().contains(beside))
    QTest::mouseClick(tabs, Qt::LeftButton, {}, beside);
  else
    emit tabs->tabBarClicked(-1);
  EXPECT_EQ(dialog.TabIndex(), 2);
  EXPECT_EQ(dialog.ShownRecord().TestSize, 3);
}

TEST_F(ViewCalcTest, OverrideIsOfferedOnlyForAnotherSuitableSize) {
  THPFilter record = ColdStartRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  QPushButton* overrideButton = Button(dialog, "OverrideBtn");
  dialog.SetTabIndex(-1);

  // The enabled case stands between the two disabled ones, so the last check proves that the
  // button is switched off again and was not merely left off.
  dialog.SetTabIndex(1);
  EXPECT_FALSE(overrideButton->isEnabled()) << "recommended size";
  EXPECT_EQ(Memo(dialog), "HK030 is the recommended filter size for the specified conditions");

  dialog.SetTabIndex(3);
  EXPECT_TRUE(overrideButton->isEnabled()) << "another suitable size";

  dialog.SetTabIndex(0);
  EXPECT_FALSE(overrideButton->isEnabled()) << "unsuitable size";
  EXPECT_EQ(Memo(dialog),
            "This Filter Size is UNSUITABLE\nStart-Up Pressure Drop (4.9547) exceeds limit (4.0)");
}

TEST_F(ViewCalcTest, NamesBothDropsAfterTheFirstReason) {
  THPFilter record = WorkedRecord();
  record.HotLimit = 0.4;   // operating 0.5147 is above it
  record.ColdLimit = 3.0;  // start-up 3.7547 is above it
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(0);
  // Size 1 is the recommended size in this record, and yet the verdict lists what speaks against
  // it. Drops are printed with four decimals and limits with one.
  EXPECT_EQ(Memo(dialog),
            "This Filter Size is UNSUITABLE\nOperating Pressure Drop (0.5147) exceeds limit (0.4)\n"
            "Start-Up Pressure Drop (3.7547) exceeds limit (3.0)");
  EXPECT_FALSE(Button(dialog, "OverrideBtn")->isEnabled());
}

TEST_F(ViewCalcTest, ShowsPressuresInTheUsersUnit) {
  THPFilter record = WorkedRecord();
  record.FlowRate = 12;  // US gallons per minute: q = 0.012 x 3.7854 = 0.0454248
  // Still in bar, although the flow is in gallons: 3.0 x 14.503683 gives the 43.5 psi of the
  // verdict. Start-up is above it with 3.7916 bar, while operation at 0.5210 bar stays below 1.0
  // and is not mentioned.
  record.ColdLimit = 3.0;
  Tviewcalc dialog(record, UnitSystem::UsCustomary);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(0);
  // Size 1, A 10 micron, in bar: e0 = 0.0454248 x 8 = 0.3633984; h = (0.0454248 / 0.06)^2 x 0.275
  // = 0.15762178; start-up element 3.633984, assembly 3.79160578. Shown in psi (x 14.503683):
  const QString expected[5][3] = {{"30", "30", "300"},
                                  {"1.0000", "1.0000", "10.0000"},
                                  {"5.2706", "5.2706", "52.7062"},
                                  {"2.2861", "", ""},
                                  {"7.5567", "7.5567", "54.9922"}};
  for (int row = 1; row <= 5; ++row)
    for (int column = 1; column <= 3; ++column)
      EXPECT_EQ(Cell(dialog, row, column), expected[row - 1][column - 1]) << row << "," << column;
  // The start-up drop is above the 3.0 bar limit: both stand in psi in the verdict.
  EXPECT_EQ(Memo(dialog),
            "This Filter Size is UNSUITABLE\nStart-Up Pressure Drop (54.9922) exceeds limit (43.5)");

  // The callback runs inside Exec with the dialog as its argument, and its return value becomes
  // the result of Exec.
  fake.QueueAnswer([](QDialog* shown) {
    EXPECT_EQ(shown->findChild<QLabel*>(QStringLiteral("PressureUnitsLabel"))->text(),
              "Pressure shown in psi");
    return static_cast<int>(ResultCancel);
  });
  Dialogs().Exec(&dialog);
  // An empty queue proves that the callback ran, and with it the check of the label.
  EXPECT_TRUE(fake.answers.empty());
}

TEST_F(ViewCalcTest, LabelNamesBarInMetric) {
  THPFilter record = WorkedRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.show();
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("PressureUnitsLabel"))->text(), "Pressure shown in bar");
}

TEST_F(ViewCalcTest, OverrideAcceptsAndCloseCancels) {
  THPFilter record = WorkedRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.SetTabIndex(-1);
  // Size 3 is suitable and not the recommended one, so Override is enabled and its click takes
  // effect.
  dialog.SetTabIndex(2);

  fake.QueueAnswer(ClickButton(QStringLiteral("OverrideBtn")));
  EXPECT_EQ(Dialogs().Exec(&dialog), ResultOk);
  fake.QueueAnswer(ClickButton(QStringLiteral("BitBtn1")));
  EXPECT_EQ(Dialogs().Exec(&dialog), ResultCancel);
  fake.QueueAnswer([](QDialog* shown) {
    // The run before this one ended in cancel. Starting from a code that is neither ok nor cancel
    // shows that closing by the title bar sets the result itself.
    shown->setResult(-1);
    shown->close();  // the title bar's close
    return shown->result();
  });
  EXPECT_EQ(Dialogs().Exec(&dialog), ResultCancel);
  EXPECT_EQ(fake.dialogTitles, (QStringList{"Calculations", "Calculations", "Calculations"}));
}

// Enter presses the focused button as Space does; elsewhere in the dialog Enter neither overrides
// nor closes.
TEST_F(ViewCalcTest, EnterPressesTheFocusedButtonOnly) {
  THPFilter record = ColdStartRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(2);  // a larger suitable size: "Override" is offered
  for (const char* name : {"OverrideBtn", "BitBtn1"}) {
    bool stayedOpen = false;
    // stayedOpen is captured by reference: the callback sets it while Exec runs, and it is read
    // after Exec has returned.
    fake.QueueAnswer([&stayedOpen, name](QDialog* shown) {
      shown->activateWindow();
      // Keyboard focus belongs to the active window; without this wait the focus check further
      // down could fail for reasons outside the dialog.
      EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
      // The dialog is used for both buttons, so the result of the first run is wiped before the
      // keys are sent.
      shown->setResult(-1);
      auto* grid = shown->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
      grid->setFocus(Qt::TabFocusReason);
      QTest::keyClick(grid, Qt::Key_Return);
      // Had Enter in the grid pressed a button, the dialog would be hidden by now.
      stayedOpen = shown->isVisible();
      QPushButton* button = Button(*static_cast<QDialog*>(shown), name);
      button->setFocus(Qt::TabFocusReason);
      EXPECT_EQ(shown->focusWidget(), button);
      QTest::keyClick(button, Qt::Key_Return);
      return shown->result();
    });
    // The name is turned into a std::string because comparing two char pointers would compare
    // addresses.
    EXPECT_EQ(Dialogs().Exec(&dialog), std::string(name) == "OverrideBtn" ? ResultOk : ResultCancel) << name;
    EXPECT_TRUE(stayedOpen) << name;
  }
}

// What a screen reader reads: the grid's columns by their captions, the tab with the size's
// verdict, the chart's suitable sizes and the shown size's drops.
TEST_F(ViewCalcTest, ScreenReaderHearsCaptionsVerdictsAndTheChartInWords) {
  THPFilter record = ColdStartRecord();  // size 1 fails at start-up, size 2 recommended
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(1);
  auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
  EXPECT_TRUE(grid->focusPolicy() & Qt::TabFocus);
  QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
  ASSERT_NE(table, nullptr);
  const QStringList columnCaptions{"Base-line", "Operating", "Start Up"};
  // Column 0 is left out: it holds the row captions and has an empty caption itself.
  for (int column = 1; column < 4; ++column)
    EXPECT_EQ(table->columnDescription(column), columnCaptions[column - 1]);
  EXPECT_EQ(table->rowDescription(5), "= p(assembly)");

  QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(Tabs(dialog));
  ASSERT_NE(tabs, nullptr);
  const struct {
    int tab;
    const char* announced;
  } cases[] = {{1, "HK 030, recommended"}, {0, "HK 014, unsuitable"}, {3, "HK 070, suitable"}};
  // Tab 5 is in none of the cases and serves as the tab that is not shown; tab 4 takes its place
  // should a case for tab 5 be added.
  for (const auto& c : cases) {
    dialog.SetTabIndex(c.tab);
    EXPECT_EQ(tabs->child(c.tab)->text(QAccessible::Name), c.announced);
    EXPECT_EQ(grid->accessibleDescription(), c.announced);
    // The other tabs keep their captions.
    EXPECT_EQ(tabs->child(c.tab == 5 ? 4 : 5)->text(QAccessible::Name),
              Tabs(dialog)->tabText(c.tab == 5 ? 4 : 5));
  }

  // The loop ends on tab 3, so the recommended size is brought back before the chart's description
  // is read.
  dialog.SetTabIndex(1);
  const QString chart =
      QAccessible::queryAccessibleInterface(dialog.findChild<QWidget*>(QStringLiteral("DropChart")))
          ->text(QAccessible::Description);
  // HK 014 has to be missing from the list, since it fails at start-up.
  EXPECT_TRUE(chart.contains("Suitable: HK 030, HK 045, HK 070, HK 090, HK 160.")) << chart.toStdString();
  EXPECT_TRUE(chart.contains("Shown: HK 030, operating drop ")) << chart.toStdString();
  EXPECT_TRUE(chart.contains(", start-up drop ")) << chart.toStdString();
  EXPECT_TRUE(chart.contains("Hot limit 1.0 bar, cold limit 4.0 bar, flow 45 l/min.")) << chart.toStdString();
}

TEST_F(ViewCalcTest, ReturnLineDialogUsesItsSeries) {
  TRLFilter record;
  record.MediaCode = 1;   // A
  record.MicronCode = 3;  // 10 micron
  record.FlowRate = 45;
  record.HotViscosity = 30;
  record.ColdViscosity = 300;
  record.HotLimit = 1.0;
  record.ColdLimit = 4.0;
  // Size 6 is recommended here although size 1 passes too, as the last verdict shows: the dialog
  // repeats the record's recommendation and does not look for the smallest suitable size.
  record.RecommendedSize = 6;
  TRLViewCalc dialog(record, UnitSystem::Metric);
  EXPECT_EQ(Tabs(dialog)->tabText(5), "LK 130");

  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(5);
  EXPECT_EQ(dialog.ShownRecord().TestSize, 6);
  EXPECT_EQ(Memo(dialog), "LK130 is the recommended filter size for the specified conditions");
  dialog.SetTabIndex(0);
  // The housing figure 0.13875 lies halfway between two values of four decimals, so that cell is
  // compared by its first three decimals, which hold for 0.1387 and 0.1388 alike.
  EXPECT_EQ(Cell(dialog, 3, 1), "0.2025");  // element: 0.045 x 4.5
  // Linear housing drop 0.185 x 0.045 / 0.06 = 0.13875 (the high-pressure formula would give 0.1041).
  EXPECT_TRUE(Cell(dialog, 4, 1).startsWith(QStringLiteral("0.138"))) << Cell(dialog, 4, 1).toStdString();
  EXPECT_EQ(Memo(dialog),
            "This filter size is suitable, however, LK130 is the recommended filter size for the specified "
            "conditions");
}

}  // namespace
