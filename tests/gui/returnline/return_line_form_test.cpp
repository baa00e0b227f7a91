/*
 * Plays a user at the return-line selection window and checks what reaches the record, the filter
 * text, the order button and the message and dialog lists. Most tests set the media codes in the
 * record, enter viscosities and flow through the controls, then ask for a suggestion. Dialogs are
 * answered by the window's fake, so an answer has to be queued before the step that opens its
 * dialog. A suggestion may end in a refusal message, a question for the connection size, or a part
 * number that can be ordered, and later changes to the inputs may clear it again.
 */
#include "gui/orderform/order_form_window.h"

#include "tests/support/window_fixture.h"

#include <QLabel>
#include <QTest>

namespace {

// Compared as a whole with the warning text, so a change of wording in the window has to be
// repeated here.
constexpr char FlangeMessage[] = "SAE-Flange Connection is only available for LK 090 and LK 130 filters";

class ReturnLineFormTest : public ::testing::Test {
 protected:
  RLWindow w{UnitSystem::Metric};

  // Stainless mesh (B) 40 micron at 30 cSt: 150 l/min gives size 3 (045), 300 l/min size 5 (090).
  void PrepareMesh40(const QString& flow) {
    // Media and rating go straight into the record, without the media dialog. Codes 2 and 6 are
    // what shows up as "B40" in the part numbers expected below.
    w.record.MediaCode = 2;
    w.record.MicronCode = 6;
    w.UseViscosities("30", "30");
    w.Spin("EFlowRate")->SetText(flow);
  }
  // Counts Down presses from the entry now selected, which is BSP in a fresh window: one press
  // reaches NPT ("N "), three reach the flange ("F ").
  void PickConnection(int downPresses) {
    TOptionCombo* connection = w.Combo("ConnectCombo");
    connection->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < downPresses; ++i) QTest::keyClick(connection, Qt::Key_Down);
  }
  // BSP at size 1 with the second connection size: a suggestion with "B1".
  void SuggestWithSecondConnectionSize() {
    // The record code is the connection letter followed by a size character, blank until a size
    // other than the first is chosen. Item 1 of the size list turns "B " into "B1".
    PrepareMesh40("50");
    w.fake.QueueAnswer(ChooseConnectionSizeItem(1));
    w.Suggest();
    ASSERT_EQ(w.record.ConnectionCode, QString("B1"));
  }
};

// The expected values are the baseline other tests build on: BSP as the first connection, no order
// possible, and option texts that are read-only yet can still be reached with Tab.
TEST_F(ReturnLineFormTest, FreshWindowShowsTheStartingChoices) {
  EXPECT_EQ(w.form->windowTitle(), "Return Line Filters");
  EXPECT_EQ(w.Combo("SealCombo")->Text(), "NBR");
  EXPECT_EQ(w.Combo("ConnectCombo")->Text(), "BSP");
  EXPECT_EQ(w.Combo("ConnectCombo")->count(), 4);
  EXPECT_EQ(w.Edit("IndicatorEdit")->text(), "No Indicator");
  EXPECT_EQ(w.Edit("FeatureEdit")->text(), "None");
  EXPECT_EQ(w.form->findChild<QWidget*>("ValveCombo"), nullptr);
  EXPECT_EQ(w.record.SealCode, u'B');
  EXPECT_EQ(w.record.ConnectionCode, QString("B "));
  EXPECT_EQ(w.Action("Exit1")->text(), "Exit");
  EXPECT_EQ(w.template Find<QLabel>("Label1")->text(), QStringLiteral("\u00AE"));
  EXPECT_FALSE(w.OrderEnabled());
  for (const char* name : {"FilterMaterialEdit", "IndicatorEdit", "FeatureEdit", "Filter"}) {
    EXPECT_TRUE(w.Edit(name)->isReadOnly()) << name;
    EXPECT_TRUE(w.Edit(name)->focusPolicy() & Qt::TabFocus) << name;
  }
  // The caption is found by its text and its buddy together, because the buddy link is what sends
  // the caption's shortcut key to the seal box.
  bool sealCaption = false;
  for (QLabel* label : w.form->findChildren<QLabel*>())
    if (label->text() == "O-Ring Seal" && label->buddy() == w.Combo("SealCombo")) sealCaption = true;
  EXPECT_TRUE(sealCaption);
}

TEST_F(ReturnLineFormTest, TabVisitsTheControlsInOrder) {
  w.UseViscosities("30", "30");
  w.template Find<QRadioButton>("RadioButton2")->setFocus(Qt::TabFocusReason);
  QStringList visited;
  // There are fifteen stops, so the sixteenth step has to be back at the radio button, which
  // proves that the Tab order closes into a ring.
  for (int i = 0; i < 16; ++i) {
    QWidget* focused = QApplication::focusWidget();
    // Focus inside a spin field or combo may lie in an inner editor whose parent is the named
    // control, so the parent's name is recorded instead.
    if (auto* spin = qobject_cast<TSpinField*>(focused->parentWidget())) focused = spin;
    if (auto* combo = qobject_cast<TOptionCombo*>(focused->parentWidget())) focused = combo;
    visited << focused->objectName();
    // The key goes to the widget that really has the focus, not to the parent substituted above
    // for the name.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // Tab enters the radio buttons at the checked one only.
  EXPECT_EQ(
      visited.join(' '),
      QStringList({"RadioButton2", "EHotViscosity", "EColdViscosity", "EFlowRate", "FilterMaterialEdit",
                   "FilterOptionBtn", "SealCombo", "ConnectCombo", "IndicatorEdit", "IndicatorOptionBtn",
                   "FeatureEdit", "FeatureOptionBtn", "Filter", "Element", "TarnwickBtn", "RadioButton2"})
          .join(' '));
}

class ReturnLineTemperatureTest : public ::testing::TestWithParam<bool> {};

// The typed 250 stays as it is while the field has the focus and becomes 200 once the focus moves
// to the oil field. The limits of -50 and 200 are expected in both unit systems.
TEST_P(ReturnLineTemperatureTest, TemperatureIsPulledIntoRangeOnLeaving) {
  RLWindow w(UnitsOf(GetParam()));
  for (const char* name : {"HotTempEdit", "ColdTempEdit"}) {
    w.TypeInto(name, "250");
    EXPECT_EQ(w.Spin(name)->Text(), "250");
    w.Edit("OilEdit")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.Spin(name)->Text(), "200") << name;
    EXPECT_EQ(w.Spin(name)->Minimum(), -50);
  }
}

INSTANTIATE_TEST_SUITE_P(BothSystems, ReturnLineTemperatureTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Metric" : "UsCustomary"; });

// A flow of 150 gives size 3, an LK 045, which the flange does not fit. The warning replaces the
// connection size question, and the size and filter text stay visible while ordering is blocked.
TEST_F(ReturnLineFormTest, FlangeIsRefusedOnSizeThree) {
  PickConnection(3);
  // Stops the test here if the key presses did not reach the flange, since the later checks would
  // then be about another connection.
  ASSERT_EQ(w.record.ConnectionCode, QString("F "));
  PrepareMesh40("150");
  w.Suggest();
  EXPECT_EQ(w.fake.messages, QVector<Message>({{MessageKind::Warning, FlangeMessage}}));
  EXPECT_TRUE(w.fake.dialogTitles.isEmpty());
  EXPECT_EQ(w.record.ChosenSize, 3);
  EXPECT_TRUE(w.FilterText().startsWith("LK 045 B40")) << w.FilterText().toStdString();
  EXPECT_FALSE(w.OrderEnabled());
}

// A flow of 300 gives size 5, an LK 090, which takes the flange. The flange has no connection
// sizes to choose from, so an order is possible without any dialog having opened.
TEST_F(ReturnLineFormTest, FlangeIsAllowedOnSizeFive) {
  PickConnection(3);
  PrepareMesh40("300");
  w.Suggest();
  EXPECT_TRUE(w.fake.messages.isEmpty());
  EXPECT_TRUE(w.fake.dialogTitles.isEmpty());
  EXPECT_EQ(w.record.ChosenSize, 5);
  EXPECT_EQ(w.FilterText(), w.record.PartNumber());
  EXPECT_TRUE(w.FilterText().startsWith("LK 090 B40")) << w.FilterText().toStdString();
  EXPECT_TRUE(w.OrderEnabled());
}

TEST_F(ReturnLineFormTest, OrderDetailsThenTheReturnLineOrderFormOfTheRecord) {
  PickConnection(3);
  PrepareMesh40("300");
  w.Suggest();
  ASSERT_TRUE(w.OrderEnabled());
  // The answers are used in the order they were queued: this one fills in and confirms the order
  // details, the next one receives the order form.
  w.fake.QueueAnswer([](QDialog* dialog) {
    dialog->findChild<QLineEdit*>("ECompanyName")->setText("Fenmoor Hydraulics");
    dialog->done(ResultOk);
    return static_cast<int>(ResultOk);
  });
  // Declared outside the answer so that the value read from the form can be compared after the
  // click has returned. It stays empty if no report item matches.
  QString partNumberOnThePage;
  w.fake.QueueAnswer([&](QDialog* dialog) {
    auto* orderForm = qobject_cast<TRLCalc*>(dialog);
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
    // and the next line leaves before the null pointer is used.
    EXPECT_NE(orderForm, nullptr) << "the return-line order form follows the order details";
    if (!orderForm) return static_cast<int>(ResultCancel);
    orderForm->show();
    // The part number is located by its place on the page, the value column of row 6, so moving
    // that row in the report breaks this test.
    for (const ReportItem& item : orderForm->Report().Items.Items)
      if (item.Used && item.Y == ReportRowY(6) && item.X == ColumnValue) partNumberOnThePage = item.ItemText;
    return static_cast<int>(ResultCancel);
  });
  w.Button("OrderBtn")->click();
  EXPECT_EQ(w.fake.dialogTitles, QStringList({"Create Order Form", "Order Form"}));
  EXPECT_EQ(w.record.CompanyName, "Fenmoor Hydraulics");
  EXPECT_EQ(partNumberOnThePage, w.record.PartNumber());
}

// Only the first dialog gets an answer. Cancelling it has to end the order there, with no second
// title recorded.
TEST_F(ReturnLineFormTest, CancelledOrderDetailsShowNoOrderForm) {
  PickConnection(3);
  PrepareMesh40("300");
  w.Suggest();
  w.fake.QueueAnswer(AnswerWith(ResultCancel));
  w.Button("OrderBtn")->click();
  EXPECT_EQ(w.fake.dialogTitles, QStringList({"Create Order Form"}));
}

// The chosen item appears twice: as the second character of the record's code and as "/B1" in the
// filter text.
TEST_F(ReturnLineFormTest, ConnectionSizeChoiceGoesIntoThePartNumber) {
  PrepareMesh40("150");
  w.fake.QueueAnswer(ChooseConnectionSizeItem(1));
  w.Suggest();
  EXPECT_EQ(w.fake.dialogTitles, QStringList{"Choose Connection Size"});
  EXPECT_TRUE(w.fake.messages.isEmpty());
  EXPECT_EQ(w.record.ConnectionCode, QString("B1"));
  EXPECT_TRUE(w.FilterText().startsWith("LK 045 B40")) << w.FilterText().toStdString();
  EXPECT_TRUE(w.FilterText().contains("/B1")) << w.FilterText().toStdString();
  EXPECT_TRUE(w.OrderEnabled());
}

// Starts from a finished suggestion with "B1", so the cancel has something to undo: the size
// character goes back to blank and the order is withdrawn.
TEST_F(ReturnLineFormTest, CancelledConnectionSizeLeavesNoOrder) {
  SuggestWithSecondConnectionSize();
  ASSERT_TRUE(w.OrderEnabled());
  w.fake.QueueAnswer(AnswerWith(ResultCancel));
  w.Suggest();  // the same inputs again: the size is asked again
  // One title comes from the setup and one from the repeated suggestion, so the earlier answer was
  // not silently used again.
  EXPECT_EQ(w.fake.dialogTitles.size(), 2);
  EXPECT_EQ(w.record.ConnectionCode, QString("B "));
  EXPECT_FALSE(w.FilterText().contains("/B1")) << w.FilterText().toStdString();
  EXPECT_FALSE(w.OrderEnabled());
}

// The size character belongs to the old connection type. After the change from BSP to NPT the code
// has to be "N " and not "N1", and the suggestion made for BSP is gone.
TEST_F(ReturnLineFormTest, NptAfterAConnectionSizeResetsTheSizeAndClears) {
  SuggestWithSecondConnectionSize();
  PickConnection(1);
  EXPECT_EQ(w.Combo("ConnectCombo")->Text(), "NPT");
  EXPECT_EQ(w.record.ConnectionCode, QString("N "));
  EXPECT_EQ(w.FilterText(), "");
  EXPECT_FALSE(w.OrderEnabled());
}

// With the calculations switched on, a suggestion opens their dialog first. Tab 4 counts from zero
// and stands for size 5, so overriding there replaces the recommended size 3.
TEST_F(ReturnLineFormTest, OverrideAsksTheConnectionSizeForTheOverriddenSize) {
  PrepareMesh40("150");
  w.Action("ViewCalculations1")->trigger();
  w.fake.QueueAnswer(ViewTabThenClick(4, "OverrideBtn"));
  // Checked while the size dialog is open: the override must already be in the record, because the
  // list of sizes depends on the filter size. Item 2 is there for size 5, while size 3 offers only
  // two BSP sizes.
  w.fake.QueueAnswer([&](QDialog* dialog) {
    EXPECT_EQ(w.record.ChosenSize, 5);
    return ChooseConnectionSizeItem(2)(dialog);
  });
  w.Suggest();
  // The override changes the chosen size only. The recommendation stays at 3 while the part number
  // is that of size 5, an LK 090.
  EXPECT_EQ(w.record.RecommendedSize, 3);
  EXPECT_EQ(w.record.ConnectionCode, QString("B2"));
  EXPECT_TRUE(w.FilterText().startsWith("LK 090 B40")) << w.FilterText().toStdString();
  EXPECT_TRUE(w.FilterText().contains("/B2")) << w.FilterText().toStdString();
  EXPECT_TRUE(w.OrderEnabled());
}

// Both parts are put at position 1 directly in the record, since each is chosen in a dialog of its
// own. The clash is found on suggesting, before a connection size is asked.
TEST_F(ReturnLineFormTest, IndicatorAndLeakageOilInOnePositionAreRefused) {
  PrepareMesh40("150");
  w.record.IndicatorCode = "M";
  w.record.IndicatorPos = u'1';
  w.record.LeakageOil = u'L';
  w.record.LeakagePos = u'1';
  w.Suggest();
  EXPECT_EQ(w.fake.Texts(),
            QStringList{"Indicator and Leakage Oil Connection cannot be installed in the same Position"});
  EXPECT_TRUE(w.fake.dialogTitles.isEmpty());
  EXPECT_EQ(w.FilterText(), "");
}

// The first value of the pair selects metric units, the second pasting instead of typing.
class ReturnLineNegativeFlowTest : public ::testing::TestWithParam<std::pair<bool, bool>> {};

// Metric or US customary, typed or pasted: Enter reads the negative flow before the field applies
// its range, and the flow check refuses it; no connection size is asked.
TEST_P(ReturnLineNegativeFlowTest, IsRefusedByTheFlowCheck) {
  const auto [metric, paste] = GetParam();
  RLWindow w(UnitsOf(metric));
  w.record.MediaCode = 2;
  w.record.MicronCode = 6;
  w.UseViscosities("30", "30");
  w.EnterFlowAndPressEnter("-150", paste);
  EXPECT_EQ(w.fake.messages,
            QVector<Message>({{MessageKind::Warning, "Flow Rate must be greater than zero."}}));
  EXPECT_TRUE(w.fake.dialogTitles.isEmpty());
  // The text is still -150, which shows that the refusal came before the field could pull the
  // value into its range. Size 0 in the record means that none was chosen.
  EXPECT_EQ(w.Spin("EFlowRate")->Text(), "-150");
  EXPECT_EQ(w.record.ChosenSize, 0);
  EXPECT_EQ(w.FilterText(), "");
  EXPECT_FALSE(w.OrderEnabled());
}

INSTANTIATE_TEST_SUITE_P(UnitsAndEntry, ReturnLineNegativeFlowTest,
                         ::testing::Values(std::pair{true, false}, std::pair{true, true},
                                           std::pair{false, false}, std::pair{false, true}),
                         [](const ::testing::TestParamInfo<std::pair<bool, bool>>& info) {
                           // The std::string is needed for the joining, as two plain character
                           // pointers cannot be added. The pair true, false gives the name
                           // "TypedMetric".
                           return std::string(info.param.second ? "Pasted" : "Typed") +
                                  (info.param.first ? "Metric" : "UsCustomary");
                         });

// The 20 has to be set after the preparation, which writes 30 into both viscosities. The limit
// itself is accepted, as the other tests suggest with exactly 30.
TEST_F(ReturnLineFormTest, ViscosityBelowThirtyIsRefused) {
  PrepareMesh40("150");
  w.Spin("EHotViscosity")->SetText("20");
  w.Suggest();
  EXPECT_EQ(w.fake.Texts(), QStringList{"Viscosity must be at least 30 cSt"});
}

TEST_F(ReturnLineFormTest, BlankSealIsNamedOringSeal) {
  TOptionCombo* seal = w.Combo("SealCombo");
  seal->setFocus(Qt::TabFocusReason);
  // Selecting everything first makes "abc" replace the old seal name. The text matches no seal, so
  // once the focus has left the box the record holds a blank code, which the suggestion then
  // refuses.
  QTest::keyClick(seal, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(seal, "abc");
  w.Edit("OilEdit")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.record.SealCode, u' ');
  PrepareMesh40("150");
  w.Suggest();
  EXPECT_EQ(w.fake.Texts(), QStringList{"O-Ring Seal has not been specified"});
}

// One change made to a window that holds a finished suggestion with a connection size, and whether
// that change has to clear both.
struct RLClearCase {
  const char* name;
  std::function<void(RLWindow&)> change;
  bool clears;
};

// GoogleTest finds this by argument lookup and prints the case name in its messages. Without it
// the struct would be printed as raw bytes.
void PrintTo(const RLClearCase& c, std::ostream* os) {
  *os << c.name;
}

class ReturnLineClearingTest : public ::testing::TestWithParam<RLClearCase> {};

// Each case first builds the same state, an orderable suggestion with "B1", and asserts it, so
// that a cleared result can only come from the change itself.
TEST_P(ReturnLineClearingTest, ClearsTheSuggestionAndTheConnectionSize) {
  RLWindow w(UnitSystem::Metric);
  w.record.MediaCode = 2;
  w.record.MicronCode = 6;
  w.UseViscosities("30", "30");
  w.Spin("EFlowRate")->SetText("150");
  w.fake.QueueAnswer(ChooseConnectionSizeItem(1));
  w.Suggest();
  ASSERT_TRUE(w.OrderEnabled());
  ASSERT_EQ(w.record.ConnectionCode, QString("B1"));
  GetParam().change(w);
  // Clearing is one step for all four values: filter text, order button, chosen size and size
  // character. A change that does not clear must leave the order and "B1" in place.
  if (GetParam().clears) {
    EXPECT_EQ(w.FilterText(), "");
    EXPECT_FALSE(w.OrderEnabled());
    EXPECT_EQ(w.record.ChosenSize, 0);
    EXPECT_EQ(w.record.ConnectionCode, QString("B "));
  } else {
    EXPECT_TRUE(w.OrderEnabled());
    EXPECT_EQ(w.record.ConnectionCode, QString("B1"));
  }
}

// The inputs of the calculation clear the suggestion. Typing an oil name and switching the
// calculations on do not.
INSTANTIATE_TEST_SUITE_P(
    Changes, ReturnLineClearingTest,
    ::testing::Values(
        RLClearCase{"Flow", [](RLWindow& w) { w.TypeInto("EFlowRate", "140"); }, true},
        RLClearCase{"ColdViscosity", [](RLWindow& w) { w.Spin("EColdViscosity")->StepUp(); }, true},
        RLClearCase{"HotTemperature", [](RLWindow& w) { w.Spin("HotTempEdit")->SetText("60"); }, true},
        RLClearCase{"MediaDialogCancelled",
                    [](RLWindow& w) {
                      // Opening the dialog is enough to clear, even if it is cancelled and no
                      // choice changes. The indicator and feature dialogs behave alike.
                      w.fake.QueueAnswer(AnswerWith(ResultCancel));
                      w.Button("FilterOptionBtn")->click();
                    },
                    true},
        RLClearCase{"IndicatorDialogCancelled",
                    [](RLWindow& w) {
                      w.fake.QueueAnswer(AnswerWith(ResultCancel));
                      w.Button("IndicatorOptionBtn")->click();
                    },
                    true},
        RLClearCase{"FeatureDialogCancelled",
                    [](RLWindow& w) {
                      w.fake.QueueAnswer(AnswerWith(ResultCancel));
                      w.Button("FeatureOptionBtn")->click();
                    },
                    true},
        RLClearCase{"EnteringAndLeavingTheSealBox",
                    [](RLWindow& w) {
                      // Nothing is typed or picked here: passing through the seal box with the
                      // focus already clears the suggestion.
                      w.Combo("SealCombo")->setFocus(Qt::TabFocusReason);
                      w.Edit("OilEdit")->setFocus(Qt::TabFocusReason);
                    },
                    true},
        RLClearCase{"TypingTheOilName", [](RLWindow& w) { QTest::keyClicks(w.Edit("OilEdit"), "x"); }, false},
        RLClearCase{"ViewCalculations", [](RLWindow& w) { w.Action("ViewCalculations1")->trigger(); },
                    false}),
    [](const ::testing::TestParamInfo<RLClearCase>& info) { return std::string(info.param.name); });

}  // namespace
