/*
 * Drives the high-pressure filter window the way a user does and checks what comes out. HPWindow
 * bundles the form, the record it works on and a fake that records messages and answers dialogs.
 * Inputs are set through the widgets or directly in the record, Suggest runs the checks and the
 * size search, and the result appears in the filter text, the order button and the record. Later
 * input events can clear that result again. Answers have to be queued before the click that opens
 * a dialog, because the click returns after the dialog has ended.
 */
#include "core/engine/option_catalog.h"

#include "gui/kit/maker_logo.h"
#include "gui/orderform/order_form_window.h"

#include "tests/support/window_fixture.h"

#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>

namespace {

// For tests that need one metric window. The parameterised tests build their own HPWindow, since
// the unit system is fixed when the window is made.
class HighPressureFormTest : public ::testing::Test {
 protected:
  HPWindow w{UnitSystem::Metric};

  // Media "Stainless fiber (A)" with 10 micron, chosen in the media dialog.
  void ChooseStainlessFiber10() {
    w.fake.QueueAnswer(ChooseMedia(0, 3));
    w.Button("FilterOptionBtn")->click();
  }
  // The worked example: 30/300 cSt, 45 l/min, A10, suggested as size 1.
  void SuggestWorkedExample() {
    // The media comes first because opening its dialog clears a suggestion, even when the dialog
    // is cancelled. Suggest has to be the last step, or the text it produces would be gone again.
    ChooseStainlessFiber10();
    w.UseViscosities("30", "300");
    w.Spin("EFlowRate")->SetText("45");
    w.Suggest();
  }
  // Clearing has to reach both the screen and the record. Size 0 means that no size is tested or
  // chosen; a size left in the record would outlive the filter text it belongs to.
  void ExpectCleared() const {
    EXPECT_EQ(w.FilterText(), "");
    EXPECT_FALSE(w.OrderEnabled());
    EXPECT_EQ(w.record.TestSize, 0);
    EXPECT_EQ(w.record.ChosenSize, 0);
  }
};

TEST_F(HighPressureFormTest, FreshWindowShowsTheStartingChoices) {
  EXPECT_EQ(w.form->windowTitle(), "High Pressure Filters");
  EXPECT_EQ(w.Combo("SealCombo")->Text(), "NBR");
  EXPECT_EQ(w.Combo("ConnectCombo")->Text(), "BSP");
  EXPECT_EQ(w.Combo("ValveCombo")->Text(), "None (standard)");
  // A test that steps down four times from BSP to the last connection depends on this count.
  EXPECT_EQ(w.Combo("ConnectCombo")->count(), 5);
  EXPECT_EQ(w.Edit("IndicatorEdit")->text(), "No Indicator");
  EXPECT_EQ(w.Edit("FilterMaterialEdit")->text(), "");
  EXPECT_EQ(w.FilterText(), "");
  EXPECT_FALSE(w.OrderEnabled());
  // The codes have to agree with the three texts checked above, although nobody has touched a box
  // yet: the window writes its starting choices into the record.
  EXPECT_EQ(w.record.SealCode, u'B');
  EXPECT_EQ(w.record.ConnectionCode, u'B');
  EXPECT_EQ(w.record.ValveCode, u'O');

  EXPECT_TRUE(w.template Find<QRadioButton>("RadioButton1")->isChecked());
  EXPECT_TRUE(w.Find("Panel1")->isVisible());
  EXPECT_FALSE(w.Find("Panel2")->isVisible());
  EXPECT_EQ(w.Spin("HotTempEdit")->Text(), "0");
  EXPECT_EQ(w.Spin("EHotViscosity")->Text(), "30");
  EXPECT_EQ(w.Spin("EColdViscosity")->Text(), "30");
  EXPECT_EQ(w.Spin("EFlowRate")->Text(), "0");
  // The fields take the same range in both unit systems. In metric it is wider than what the
  // checks accept: 250 can be entered, and Suggest then refuses it with the 200 C message.
  for (const char* name : {"HotTempEdit", "ColdTempEdit"}) {
    EXPECT_EQ(w.Spin(name)->Minimum(), -60);
    EXPECT_EQ(w.Spin(name)->Maximum(), 400);
  }
  EXPECT_EQ(w.Spin("EFlowRate")->Maximum(), 600);
  // This bounds what a user enters. A viscosity calculated from an oil may be higher and is still
  // shown in full, as the test with cold oil checks.
  EXPECT_EQ(w.Spin("EColdViscosity")->Maximum(), 3000);

  EXPECT_TRUE(w.Action("StandardPressureLimits")->isChecked());
  EXPECT_FALSE(w.Action("CustomPressureLimits")->isChecked());
  EXPECT_FALSE(w.Action("ViewCalculations1")->isChecked());
  EXPECT_EQ(w.Action("Exit1")->text(), "E&xit");
  EXPECT_NE(w.form->findChild<TMakerLogo*>("Image1"), nullptr);
  EXPECT_EQ(w.template Find<QLabel>("Label15")->text(), QStringLiteral("\u00AE"));
  // Equal smallest and largest sizes mean that the user cannot resize the window.
  EXPECT_EQ(w.form->minimumSize(), w.form->maximumSize());
}

TEST_F(HighPressureFormTest, ReadOnlyFieldsAreSkippedByTab) {
  for (const char* name : {"FilterMaterialEdit", "IndicatorEdit", "Filter"}) {
    EXPECT_TRUE(w.Edit(name)->isReadOnly()) << name;
    EXPECT_FALSE(w.Edit(name)->focusPolicy() & Qt::TabFocus) << name;
  }
}

TEST_F(HighPressureFormTest, LabelsAreBuddiesOfTheirFields) {
  // Collects the pairs of the whole window first and then looks for the listed ones, so a further
  // label with a buddy does not break the test.
  QStringList buddies;
  for (QLabel* label : w.form->findChildren<QLabel*>())
    if (label->buddy()) buddies << label->text() + "=" + label->buddy()->objectName();
  for (const char* pair : {"Oil Type=OilEdit", "Cold=ColdTempEdit", "Flow Rate=EFlowRate",
                           "Filter Media=FilterMaterialEdit", "Seal=SealCombo", "Connection=ConnectCombo",
                           "Valve=ValveCombo", "Indicator=IndicatorEdit", "Filter=Filter"})
    EXPECT_TRUE(buddies.contains(pair)) << pair;
}

TEST_F(HighPressureFormTest, TabVisitsTheControlsInOrder) {
  w.template Find<QRadioButton>("RadioButton1")->setFocus(Qt::TabFocusReason);
  QStringList visited;
  // Twelve stops and one more step, which shows that the order wraps back to the first.
  for (int i = 0; i < 13; ++i) {
    QWidget* focused = QApplication::focusWidget();
    // Spin fields and combos pass the focus to an editor inside them. The parent carries the
    // object name, so it is reported instead of the editor.
    if (auto* spin = qobject_cast<TSpinField*>(focused->parentWidget())) focused = spin;
    if (auto* combo = qobject_cast<TOptionCombo*>(focused->parentWidget())) focused = combo;
    visited << focused->objectName();
    // Sent to the widget that really has the focus, as the variable may point to its parent by
    // now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // OrderBtn is disabled, so the tab order wraps round to the first radio button.
  // Tab enters the radio buttons at the checked one only.
  EXPECT_EQ(visited.join(' '),
            QStringList({"RadioButton1", "OilEdit", "SelectOilBtn", "HotTempEdit", "ColdTempEdit",
                         "EFlowRate", "FilterOptionBtn", "SealCombo", "ConnectCombo", "ValveCombo",
                         "IndicatorOptionBtn", "TarnwickBtn", "RadioButton1"})
                .join(' '));
}

TEST_F(HighPressureFormTest, ViscosityPanelReplacesTheOilPanel) {
  // The two panels exclude each other: at any moment either the oil fields or the viscosity fields
  // are visible. Going there and back checks both directions.
  w.template Find<QRadioButton>("RadioButton2")->click();
  EXPECT_FALSE(w.Find("Panel1")->isVisible());
  EXPECT_TRUE(w.Find("Panel2")->isVisible());
  w.template Find<QRadioButton>("RadioButton1")->click();
  EXPECT_TRUE(w.Find("Panel1")->isVisible());
  EXPECT_FALSE(w.Find("Panel2")->isVisible());
}

struct UnitCase {
  bool metric;
  const char* temperatureUnit;
  const char* flowUnit;
  const char* flowAfterOneStep;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. It gives a failing case a readable name instead of raw bytes.
void PrintTo(const UnitCase& c, std::ostream* os) {
  *os << (c.metric ? "metric" : "imperial");
}

class HighPressureUnitsTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(HighPressureUnitsTest, UnitLabelsAndFlowStepFollowTheUnitSystem) {
  HPWindow w(UnitsOf(GetParam().metric));
  EXPECT_EQ(w.template Find<QLabel>("TemperatureLabel")->text(),
            QString::fromUtf8(GetParam().temperatureUnit));
  EXPECT_EQ(w.template Find<QLabel>("FlowRateLabel")->text(), GetParam().flowUnit);
  QLineEdit* flow = w.Spin("EFlowRate")->Editor();
  flow->setFocus();
  // The field starts at 0, so one step up shows the step size itself: 10 in l/min and 1 in
  // gal/min.
  QTest::keyClick(flow, Qt::Key_Up);
  EXPECT_EQ(w.Spin("EFlowRate")->Text(), GetParam().flowAfterOneStep);
  EXPECT_EQ(w.Spin("HotTempEdit")->Maximum(), 400);
}

INSTANTIATE_TEST_SUITE_P(BothSystems, HighPressureUnitsTest,
                         ::testing::Values(UnitCase{true, "°C", "l/min", "10"},
                                           UnitCase{false, "°F", "gal/min", "1"}),
                         [](const auto& info) { return info.param.metric ? "Metric" : "UsCustomary"; });

// What is typed, what the box shows after it is left, and the code the record then holds. The last
// two differ from the typed text in case or, for an unknown text, in meaning.
struct TypedCombo {
  const char* combo;
  const char* typed;
  const char* shown;
  char code;
};

void PrintTo(const TypedCombo& c, std::ostream* os) {
  *os << c.combo << " " << c.typed;
}

class HighPressureComboTest : public ::testing::TestWithParam<TypedCombo> {};

TEST_P(HighPressureComboTest, TypedTextTakesEffectWhenLeavingTheBox) {
  HPWindow w(UnitSystem::Metric);
  const TypedCombo& c = GetParam();
  TOptionCombo* combo = w.Combo(c.combo);
  combo->setFocus(Qt::TabFocusReason);
  // Selects the text of the box so that the typed text replaces it instead of being added to it.
  QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(combo, c.typed);
  // While the box has the focus it shows capitals, whatever the option's spelling. Leaving it
  // swaps in the option's own text, such as SAE O-Ring thread for SAE O-RING THREAD.
  EXPECT_EQ(combo->Text(), QString::fromLatin1(c.typed).toUpper());
  w.Edit("OilEdit")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(combo->Text(), c.shown);
  // Picks the record field that belongs to the box. The names are compared as QString, since
  // comparing char pointers would compare addresses.
  const QChar code = QString(c.combo) == "SealCombo"      ? w.record.SealCode
                     : QString(c.combo) == "ConnectCombo" ? w.record.ConnectionCode
                                                          : w.record.ValveCode;
  EXPECT_EQ(code, QChar(c.code));
}

// The last case matches no option: the capitals stay in the box and the code becomes a blank,
// which Suggest later reports as a missing seal.
INSTANTIATE_TEST_SUITE_P(Combos, HighPressureComboTest,
                         ::testing::Values(TypedCombo{"SealCombo", "epdm", "EPDM", 'E'},
                                           TypedCombo{"ConnectCombo", "sae o-ring thread",
                                                      "SAE O-Ring thread", 'U'},
                                           TypedCombo{"ValveCombo", "reverse flow", "Reverse Flow", 'R'},
                                           TypedCombo{"SealCombo", "xyz", "XYZ", ' '}));

TEST_F(HighPressureFormTest, UnknownSealIsReportedBySuggest) {
  TOptionCombo* seal = w.Combo("SealCombo");
  seal->setFocus(Qt::TabFocusReason);
  QTest::keyClick(seal, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(seal, "xyz");
  w.Edit("OilEdit")->setFocus(Qt::TabFocusReason);
  // The media is put straight into the record, without the dialog, so that the seal is the one
  // thing left to complain about.
  w.record.MediaCode = 1;
  w.record.MicronCode = 3;
  w.UseViscosities("30", "300");
  w.Spin("EFlowRate")->SetText("45");
  w.Suggest();
  EXPECT_EQ(w.fake.Texts(), QStringList{"Seal has not been specified"});
  EXPECT_EQ(w.FilterText(), "");
}

TEST_F(HighPressureFormTest, PickingAConnectionWritesItsCodeAndClears) {
  SuggestWorkedExample();
  // Without a suggestion on screen the cleared state at the end would prove nothing.
  ASSERT_TRUE(w.OrderEnabled());
  TOptionCombo* connection = w.Combo("ConnectCombo");
  connection->setFocus(Qt::TabFocusReason);
  // Four steps down from the starting BSP reach the last of the five connections.
  for (int i = 0; i < 4; ++i) QTest::keyClick(connection, Qt::Key_Down);
  EXPECT_EQ(connection->Text(), "SAE flange (6000 psi)");
  EXPECT_EQ(w.record.ConnectionCode, u'G');
  ExpectCleared();
}

TEST_F(HighPressureFormTest, SuggestsTheWorkedExampleInViscosityMode) {
  SuggestWorkedExample();
  EXPECT_EQ(w.Edit("FilterMaterialEdit")->text(), "Stainless fiber (A)  10 micron");
  // The texts are joined into the failure output, so an unexpected message can be read there.
  EXPECT_TRUE(w.fake.Texts().isEmpty()) << w.fake.Texts().join("|").toStdString();
  EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
  EXPECT_TRUE(w.OrderEnabled());
  EXPECT_EQ(w.record.ChosenSize, 1);
  EXPECT_EQ(w.record.HotViscosity, 30);
  EXPECT_EQ(w.record.ColdViscosity, 300);
  EXPECT_EQ(w.record.MediaText, QString("Stainless fiber (A)  10 micron"));
  EXPECT_EQ(w.record.ValveText, QString("None (standard)"));
  // No limits were set by the test. These are the standard ones, which the window fills into the
  // record in bar.
  EXPECT_DOUBLE_EQ(w.record.HotLimit, 1.0);
  EXPECT_DOUBLE_EQ(w.record.ColdLimit, 4.0);
}

TEST_F(HighPressureFormTest, LongOptionTextsShowTheirBeginningAndTheWholeTextAsTooltip) {
  SuggestWorkedExample();
  QLineEdit* media = w.Edit("FilterMaterialEdit");
  // A line edit scrolls to keep its cursor in view, so position 0 is what keeps the beginning of a
  // long text visible.
  EXPECT_EQ(media->cursorPosition(), 0);
  EXPECT_EQ(media->toolTip(), "Stainless fiber (A)  10 micron");
  EXPECT_EQ(w.Edit("Filter")->cursorPosition(), 0);
  EXPECT_EQ(w.Edit("Filter")->toolTip(), "HK 014 A10 B-TB/O");
}

class HighPressureEnterTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HighPressureEnterTest, EnterPressesSuggestFilterAndKeepsTheFocus) {
  HPWindow w(UnitSystem::Metric);
  w.fake.QueueAnswer(ChooseMedia(0, 3));
  w.Button("FilterOptionBtn")->click();
  w.UseViscosities("30", "300");
  w.TypeInto("EFlowRate", "45");
  QWidget* target = w.Find(GetParam());
  // A spin field's keys arrive at its inner editor, so the key press and the focus check are aimed
  // at that.
  if (auto* spin = qobject_cast<TSpinField*>(target)) target = spin->Editor();
  target->setFocus(Qt::TabFocusReason);
  QTest::keyClick(target, Qt::Key_Return);
  EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
  QWidget* focused = QApplication::focusWidget();
  // A combo may hold the focus in a child widget, which counts as having kept it.
  EXPECT_TRUE(focused == target || target->isAncestorOf(focused));
}

INSTANTIATE_TEST_SUITE_P(Fields, HighPressureEnterTest,
                         ::testing::Values("EFlowRate", "EColdViscosity", "ConnectCombo", "RadioButton2"),
                         [](const auto& info) { return std::string(info.param); });

// No answer is queued, so the dialog is merely recorded by its title. The message list matters as
// well: with no oil entered a suggestion would have produced a warning, so an empty list proves
// that Enter did not run one too.
TEST_F(HighPressureFormTest, EnterOnAFocusedButtonPressesThatButton) {
  w.Button("FilterOptionBtn")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.Button("FilterOptionBtn"), Qt::Key_Return);
  EXPECT_EQ(w.fake.dialogTitles, QStringList{"Filter Options"});
  EXPECT_TRUE(w.fake.Texts().isEmpty());
}

TEST_F(HighPressureFormTest, OilModeTakesTheOilFromTheOilDialog) {
  ChooseStainlessFiber10();
  // The name has two spaces because the list entries are padded to line up; ISO 100 has one. The
  // text must match to the letter for the entry to be found.
  w.fake.QueueAnswer(ChooseOil("ISOBtn", "ISO  46"));
  w.Button("SelectOilBtn")->click();
  EXPECT_EQ(w.Edit("OilEdit")->text(), "ISO  46");
  EXPECT_EQ(w.record.OilGrade, 46);
  w.Spin("HotTempEdit")->SetText("40");
  w.Spin("ColdTempEdit")->SetText("0");
  w.Spin("EFlowRate")->SetText("45");
  w.Suggest();
  EXPECT_TRUE(w.fake.Texts().isEmpty()) << w.fake.Texts().join("|").toStdString();
  // The viscosities are worked out from the oil grade at 40 and 0 degrees and land in the fields
  // that belong to the other mode.
  EXPECT_EQ(w.Spin("EHotViscosity")->Text(), "45");
  EXPECT_EQ(w.Spin("EColdViscosity")->Text(), "564");
  // At 564 cSt size 1 is over the 4.0 bar start-up limit, which it exceeds at 400 cSt already with
  // this media and flow, so the next size is suggested.
  EXPECT_EQ(w.FilterText(), "HK 030 A10 B-TB/O");
  EXPECT_TRUE(w.OrderEnabled());
  EXPECT_TRUE(w.record.OilMode);
  EXPECT_EQ(w.record.OilName, QString("ISO  46"));
}

TEST_F(HighPressureFormTest, ViscositiesOfColdOilAreWrittenBackInFull) {
  ChooseStainlessFiber10();
  w.fake.QueueAnswer(ChooseOil("ISOBtn", "ISO 100"));
  w.Button("SelectOilBtn")->click();
  w.Spin("HotTempEdit")->SetText("40");
  w.Spin("ColdTempEdit")->SetText("-30");
  w.Spin("EFlowRate")->SetText("45");
  w.Suggest();
  // Far above the field's maximum of 3000. Cutting the value down when it is written back would
  // make cold oil look thin and let unsuitable sizes pass.
  EXPECT_EQ(w.record.ColdViscosity, 166180);
  EXPECT_EQ(w.Spin("EColdViscosity")->Text(), "166180");
}

TEST_F(HighPressureFormTest, OilViscositiesStandInTheFieldsBeforeTheFlowMessage) {
  ChooseStainlessFiber10();
  w.fake.QueueAnswer(ChooseOil("ISOBtn", "ISO  46"));
  w.Button("SelectOilBtn")->click();
  w.Spin("HotTempEdit")->SetText("40");
  w.Spin("ColdTempEdit")->SetText("0");
  // An empty flow stops the run at the flow check, which comes after the oil has been turned into
  // viscosities.
  w.Spin("EFlowRate")->SetText("");
  QStringList seenWithTheMessage;
  // Runs at the moment a message is shown, so it records what the user sees behind the message and
  // not the state after Suggest has finished.
  w.fake.onMessage = [&](const Message&) {
    seenWithTheMessage << w.Spin("EHotViscosity")->Text() << w.Spin("EColdViscosity")->Text();
  };
  w.Suggest();
  EXPECT_EQ(w.fake.Texts(), QStringList{"Flow Rate has not been entered."});
  EXPECT_EQ(seenWithTheMessage, QStringList({"45", "564"}));
}

TEST_F(HighPressureFormTest, ATemperatureStandsAsTypedWhileItsMessageShows) {
  ChooseStainlessFiber10();
  w.fake.QueueAnswer(ChooseOil("ISOBtn", "ISO  46"));
  w.Button("SelectOilBtn")->click();
  // The leading zero tells the two states apart: 0250 is the text as typed, 250 is the number
  // written back once the message is closed.
  w.Spin("HotTempEdit")->SetText("0250");
  w.Spin("ColdTempEdit")->SetText("40");
  w.Spin("EFlowRate")->SetText("45");
  QStringList hotWithTheMessage;
  // The capture by reference is sound because the list lives until the end of the test, after
  // Suggest has returned.
  w.fake.onMessage = [&](const Message&) { hotWithTheMessage << w.Spin("HotTempEdit")->Text(); };
  w.Suggest();
  EXPECT_EQ(w.fake.Texts(), QStringList{"Temperature must not exceed 200 C"});
  EXPECT_EQ(hotWithTheMessage, QStringList{"0250"});
  EXPECT_EQ(w.Spin("HotTempEdit")->Text(), "250");
}

TEST_F(HighPressureFormTest, AFailedCheckLeavesTheSuggestionOnScreen) {
  ChooseStainlessFiber10();
  w.fake.QueueAnswer(ChooseOil("ISOBtn", "ISO  46"));
  w.Button("SelectOilBtn")->click();
  w.Spin("HotTempEdit")->SetText("40");
  w.Spin("ColdTempEdit")->SetText("0");
  w.Spin("EFlowRate")->SetText("45");
  w.Suggest();
  ASSERT_EQ(w.FilterText(), "HK 030 A10 B-TB/O");
  QLineEdit* oil = w.Edit("OilEdit");
  oil->setFocus(Qt::TabFocusReason);
  // Emptied by keyboard, as a user would. Editing the oil's name does not clear a suggestion, so
  // the old one is still there when the next Suggest runs.
  QTest::keyClick(oil, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(oil, Qt::Key_Backspace);
  ASSERT_EQ(oil->text(), "");
  // Drops what was recorded so far, so that the list below holds the messages of the second run
  // alone.
  w.fake.Clear();
  w.Suggest();
  EXPECT_EQ(w.fake.Texts(), QStringList{"Oil has not been specified"});
  // A run that stops at a check leaves the earlier result usable: the filter text and the order
  // button stay as they were.
  EXPECT_EQ(w.FilterText(), "HK 030 A10 B-TB/O");
  EXPECT_TRUE(w.OrderEnabled());
}

TEST_F(HighPressureFormTest, CancelledOilDialogChangesNothing) {
  SuggestWorkedExample();
  w.Edit("OilEdit")->setText("Shell Tellus 46");
  w.fake.QueueAnswer(AnswerWith(ResultCancel));
  w.Button("SelectOilBtn")->click();
  EXPECT_EQ(w.Edit("OilEdit")->text(), "Shell Tellus 46");
  // Still 0 because the worked example is based on viscosities and no oil has been picked. The
  // text set above is free text and carries no grade.
  EXPECT_EQ(w.record.OilGrade, 0);
  EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
}

// One row for each way a field reaches the suggest checks (the oil, the temperatures with two
// messages in order, the flow, the media, the viscosities, the window's unit system); every
// message of the checks, with its limits, is a row of core's tables (tests/core/engine/suggest_test.cpp).
struct MessageCase {
  const char* name;
  bool metric;
  bool oilMode;
  const char* oil;
  // Temperatures when oilMode is set, viscosities otherwise; the test routes both values to the
  // matching fields.
  const char* hot;
  const char* cold;
  const char* flow;
  // When true, media A with 10 micron is put into the record directly, which keeps the dialog out
  // of these cases.
  bool media;
  // The messages in the order they appear, with nothing before, between or after them.
  QStringList expected;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.name;
}

class HighPressureMessagesTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(HighPressureMessagesTest, ShowsTheChecksMessagesInOrder) {
  const MessageCase& c = GetParam();
  HPWindow w(UnitsOf(c.metric));
  if (c.media) {
    w.record.MediaCode = 1;
    w.record.MicronCode = 3;
  }
  if (c.oilMode) {
    w.Edit("OilEdit")->setText(c.oil);
    // Set in the empty oil case as well, so that case shows that the check goes by the text in the
    // field and not by the grade.
    w.record.OilGrade = 46;
    w.Spin("HotTempEdit")->SetText(c.hot);
    w.Spin("ColdTempEdit")->SetText(c.cold);
  } else {
    w.UseViscosities(c.hot, c.cold);
  }
  w.Spin("EFlowRate")->SetText(c.flow);
  // The focus starts in the flow field so that the last check can prove that the messages leave it
  // there.
  w.Spin("EFlowRate")->Editor()->setFocus(Qt::TabFocusReason);
  w.Suggest();
  EXPECT_EQ(w.fake.Texts(), c.expected);
  for (const Message& message : w.fake.messages) EXPECT_EQ(message.Kind, MessageKind::Warning);
  EXPECT_EQ(w.FilterText(), "");
  EXPECT_FALSE(w.OrderEnabled());
  EXPECT_EQ(QApplication::focusWidget(), w.Spin("EFlowRate")->Editor());
}

// The cases also fix where a run stops. EmptyOil has temperatures of 250 and 300, no flow and no
// media, yet the oil alone is reported. Both temperatures are judged before the run stops, so they
// can give two messages. FlowNotEntered has no media either, which puts the flow check ahead of
// the media check.
INSTANTIATE_TEST_SUITE_P(
    Checks, HighPressureMessagesTest,
    ::testing::Values(
        MessageCase{"EmptyOil", true, true, "", "250", "300", "0", false, {"Oil has not been specified"}},
        MessageCase{"BothTemperaturesTooHigh",
                    true,
                    true,
                    "ISO  46",
                    "250",
                    "300",
                    "45",
                    true,
                    {"Temperature must not exceed 200 C", "Temperature must not exceed 200 C"}},
        MessageCase{"FlowNotEntered",
                    true,
                    true,
                    "ISO  46",
                    "40",
                    "40",
                    "0",
                    false,
                    {"Flow Rate has not been entered."}},
        MessageCase{"TemperatureTooHighImperial",
                    false,
                    true,
                    "ISO  46",
                    "401",
                    "-61",
                    "45",
                    true,
                    {"Temperature must not exceed 400 F", "Temparature must be at least -60 F"}},
        MessageCase{
            "NoMedia", true, false, "", "30", "300", "45", false, {"Filter Media has not been specified"}},
        MessageCase{"HotViscosityAboveCold",
                    true,
                    false,
                    "",
                    "300",
                    "30",
                    "45",
                    true,
                    {"Hot Viscosity must be less than Cold"}}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

TEST_F(HighPressureFormTest, ChecksWriteTheTemperaturesBackAsPlainNumbers) {
  w.Edit("OilEdit")->setText("ISO  46");
  w.record.OilGrade = 46;
  // A leading zero and an empty field become 40 and 0. This happens although the run is then
  // refused for the flow, which is 0 in a fresh window.
  w.Spin("HotTempEdit")->SetText("040");
  w.Spin("ColdTempEdit")->SetText("");
  w.Suggest();
  EXPECT_EQ(w.Spin("HotTempEdit")->Text(), "40");
  EXPECT_EQ(w.Spin("ColdTempEdit")->Text(), "0");
  EXPECT_EQ(w.fake.Texts(), QStringList{"Flow Rate has not been entered."});
}

TEST_F(HighPressureFormTest, MalformedFlowShowsTheConversionError) {
  w.UseViscosities("30", "300");
  // A lone minus sign cannot be converted to a number, so the run ends with an error and not with
  // one of the warnings of the checks.
  w.Spin("EFlowRate")->SetText("-");
  w.Suggest();
  // Has to stop the test on failure, because the next line reads the first element.
  ASSERT_EQ(w.fake.messages.size(), 1);
  EXPECT_EQ(w.fake.messages[0].Kind, MessageKind::Error);
  EXPECT_EQ(w.FilterText(), "");
}

struct NegativeFlowCase {
  const char* name;
  bool metric;
  // Whether the flow is pasted instead of typed; text can reach a field on either path, and both
  // must end at the same check.
  bool paste;
};

void PrintTo(const NegativeFlowCase& c, std::ostream* os) {
  *os << c.name;
}

const auto NegativeFlowCases = ::testing::Values(
    NegativeFlowCase{"TypedMetric", true, false}, NegativeFlowCase{"PastedMetric", true, true},
    NegativeFlowCase{"TypedUsCustomary", false, false}, NegativeFlowCase{"PastedUsCustomary", false, true});

class HighPressureNegativeFlowTest : public ::testing::TestWithParam<NegativeFlowCase> {};

// The field's range is applied only when it loses the focus: Enter reads the negative flow as it
// stands, and the flow check refuses it by name.
TEST_P(HighPressureNegativeFlowTest, IsRefusedByTheFlowCheck) {
  HPWindow w(UnitsOf(GetParam().metric));
  w.record.MediaCode = 1;
  w.record.MicronCode = 3;
  w.UseViscosities("30", "300");
  // Enter keeps the focus in the field, so the range has not been applied when the flow is read
  // and -45 gets as far as the check.
  w.EnterFlowAndPressEnter("-45", GetParam().paste);
  EXPECT_EQ(w.fake.messages,
            QVector<Message>({{MessageKind::Warning, "Flow Rate must be greater than zero."}}));
  EXPECT_EQ(w.Spin("EFlowRate")->Text(), "-45");
  EXPECT_EQ(QApplication::focusWidget(), w.Spin("EFlowRate")->Editor());
  EXPECT_EQ(w.record.FlowRate, 0) << "a refused application leaves the record as it was";
  EXPECT_EQ(w.record.ChosenSize, 0);
  EXPECT_EQ(w.FilterText(), "");
  EXPECT_FALSE(w.OrderEnabled());
}

INSTANTIATE_TEST_SUITE_P(TypedOrPasted, HighPressureNegativeFlowTest, NegativeFlowCases,
                         [](const ::testing::TestParamInfo<NegativeFlowCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(HighPressureFormTest, NoSuitableFilterIsAnInformation) {
  ChooseStainlessFiber10();
  w.UseViscosities("30", "300");
  // The largest flow the field accepts, so the value passes the checks and it is the size search
  // that finds nothing.
  w.Spin("EFlowRate")->SetText("600");
  w.Suggest();
  ASSERT_EQ(w.fake.messages.size(), 1);
  // An information and not a warning: the inputs are valid, there is just no size for them.
  EXPECT_EQ(w.fake.messages[0],
            (Message{MessageKind::Information, "No filter is suitable to these conditions."}));
  EXPECT_EQ(w.FilterText(), "");
  EXPECT_FALSE(w.OrderEnabled());
  EXPECT_EQ(w.record.ChosenSize, 0);
}

TEST_F(HighPressureFormTest, NoSuitableFilterWithCalculationsOpensTheLastTab) {
  ChooseStainlessFiber10();
  w.UseViscosities("30", "300");
  w.Spin("EFlowRate")->SetText("600");
  // With this option on, the calculations dialog takes the place of the message, so the user can
  // see why the sizes fail.
  w.Action("ViewCalculations1")->trigger();
  // Neither a tab nor the -1 for no tab, so a callback that did not run cannot be mistaken for a
  // result.
  int openedOn = -2;
  w.fake.QueueAnswer(ViewTabThenClick(5, "BitBtn1", &openedOn));
  w.Suggest();
  EXPECT_TRUE(w.fake.Texts().isEmpty());
  // Tab 5 is size 6, the last of the six sizes.
  EXPECT_EQ(openedOn, 5);
  EXPECT_EQ(w.FilterText(), "");
  EXPECT_FALSE(w.OrderEnabled());
}

TEST_F(HighPressureFormTest, OverrideTakesALargerSuitableSize) {
  w.Action("ViewCalculations1")->trigger();
  int openedOn = -2;
  w.fake.QueueAnswer(ChooseMedia(0, 3));
  w.Button("FilterOptionBtn")->click();
  // Looks at tab 1, which is size 2, and presses Override there. openedOn receives the tab the
  // dialog showed before that.
  w.fake.QueueAnswer(ViewTabThenClick(1, "OverrideBtn", &openedOn));
  w.UseViscosities("30", "300");
  w.Spin("EFlowRate")->SetText("45");
  w.Suggest();
  // Tab 0 is the recommended size 1, on which the dialog opens.
  EXPECT_EQ(openedOn, 0);
  EXPECT_EQ(w.FilterText(), "HK 030 A10 B-TB/O");
  EXPECT_TRUE(w.OrderEnabled());
  EXPECT_EQ(w.record.ChosenSize, 2);
  EXPECT_EQ(w.record.TestSize, 2);
  // The recommendation stays as it was; Override moves the chosen and the tested size and the
  // filter text.
  EXPECT_EQ(w.record.RecommendedSize, 1);
}

TEST_F(HighPressureFormTest, CloseOfTheCalculationsReturnsTheRecordToTheChosenSize) {
  ChooseStainlessFiber10();
  w.UseViscosities("30", "300");
  w.Spin("EFlowRate")->SetText("45");
  w.Action("ViewCalculations1")->trigger();
  double operating = -1, startUp = -1;
  // Reads the record as the dialog opens and then hands over to the ready-made answer, which goes
  // to tab 3 and closes. The drops seen here are those of the chosen size.
  w.fake.QueueAnswer([&](QDialog* dialog) {
    operating = w.record.OperatingDrop;  // the dialog opened on the chosen size
    startUp = w.record.StartUpDrop;
    return ViewTabThenClick(3, "BitBtn1")(dialog);
  });
  w.Suggest();
  // Size 4 was on display last, yet the record has to be back at size 1 with its drops. Otherwise
  // the order would carry the figures of a size the user merely looked at.
  EXPECT_EQ(w.record.TestSize, 1);
  EXPECT_EQ(w.record.ChosenSize, 1);
  EXPECT_DOUBLE_EQ(w.record.OperatingDrop, operating);
  EXPECT_DOUBLE_EQ(w.record.StartUpDrop, startUp);
  EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
}

TEST_F(HighPressureFormTest, ViewCalculationsTogglesOnEveryClick) {
  QAction* view = w.Action("ViewCalculations1");
  view->trigger();
  EXPECT_TRUE(view->isChecked());
  view->trigger();
  EXPECT_FALSE(view->isChecked());
}

// Each change with a suggestion on screen, and whether it clears it.
struct ClearCase {
  const char* name;
  // The change is a function on the window, so a case may type, press buttons or queue a dialog
  // answer of its own.
  std::function<void(HPWindow&)> change;
  bool clears;
};

void PrintTo(const ClearCase& c, std::ostream* os) {
  *os << c.name;
}

class HighPressureClearingTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(HighPressureClearingTest, ClearsTheSuggestionExactlyWhenTheInputsChange) {
  HPWindow w(UnitSystem::Metric);
  w.fake.QueueAnswer(ChooseMedia(0, 3));
  w.Button("FilterOptionBtn")->click();
  w.UseViscosities("30", "300");
  w.Spin("EFlowRate")->SetText("45");
  w.Suggest();
  // Stops here if there is no suggestion, since the cases that clear would pass without one.
  ASSERT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
  GetParam().change(w);
  if (GetParam().clears) {
    EXPECT_EQ(w.FilterText(), "");
    EXPECT_FALSE(w.OrderEnabled());
    EXPECT_EQ(w.record.ChosenSize, 0);
    EXPECT_EQ(w.record.TestSize, 0);
  } else {
    EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
    EXPECT_TRUE(w.OrderEnabled());
    EXPECT_EQ(w.record.ChosenSize, 1);
  }
}

// Some events clear the result though no value changes: clicking the radio button, leaving the
// valve box, or cancelling the media dialog. Others go by the value: setting the flow to its own
// text or confirming the same indicator keeps the result. Looking at calculations, typing in the
// oil's name and a cancelled order form leave it alone.
INSTANTIATE_TEST_SUITE_P(
    Changes, HighPressureClearingTest,
    ::testing::Values(
        ClearCase{"ColdTemperature", [](HPWindow& w) { w.TypeInto("ColdTempEdit", "5"); }, true},
        ClearCase{"HotTemperature", [](HPWindow& w) { w.Spin("HotTempEdit")->StepUp(); }, true},
        ClearCase{"HotViscosity", [](HPWindow& w) { w.TypeInto("EHotViscosity", "31"); }, true},
        ClearCase{"ColdViscosityArrow", [](HPWindow& w) { w.Spin("EColdViscosity")->StepDown(); }, true},
        ClearCase{"Flow", [](HPWindow& w) { w.TypeInto("EFlowRate", "50"); }, true},
        ClearCase{"FlowSetToItsOwnText", [](HPWindow& w) { w.Spin("EFlowRate")->SetText("45"); }, false},
        ClearCase{"TypingTheOilName", [](HPWindow& w) { QTest::keyClicks(w.Edit("OilEdit"), "x"); }, false},
        ClearCase{"RadioButton", [](HPWindow& w) { w.template Find<QRadioButton>("RadioButton1")->click(); },
                  true},
        ClearCase{"EnteringAndLeavingTheValveBox",
                  [](HPWindow& w) {
                    // Passing through the box is enough, because leaving it applies its text again
                    // whether or not it was edited.
                    w.Combo("ValveCombo")->setFocus(Qt::TabFocusReason);
                    w.Edit("OilEdit")->setFocus(Qt::TabFocusReason);
                  },
                  true},
        ClearCase{"MediaDialogCancelled",
                  [](HPWindow& w) {
                    w.fake.QueueAnswer(AnswerWith(ResultCancel));
                    w.Button("FilterOptionBtn")->click();
                  },
                  true},
        ClearCase{"IndicatorDialogOkWithTheSameText",
                  [](HPWindow& w) {
                    // Type 0 is No Indicator, the text the field starts with, so confirming it
                    // changes nothing.
                    w.fake.QueueAnswer(ChooseIndicatorType(0));
                    w.Button("IndicatorOptionBtn")->click();
                  },
                  false},
        ClearCase{"IndicatorDialogCancelled",
                  [](HPWindow& w) {
                    w.fake.QueueAnswer(AnswerWith(ResultCancel));
                    w.Button("IndicatorOptionBtn")->click();
                  },
                  false},
        ClearCase{"IndicatorDialogNewType",
                  [](HPWindow& w) {
                    // Type 1 gives another text than the starting one, so the filter on screen no
                    // longer fits the inputs.
                    w.fake.QueueAnswer(ChooseIndicatorType(1));
                    w.Button("IndicatorOptionBtn")->click();
                    EXPECT_EQ(w.Edit("IndicatorEdit")->text(), "Visual Indicator");
                  },
                  true},
        ClearCase{"OilDialogOk",
                  [](HPWindow& w) {
                    w.fake.QueueAnswer(ChooseOil("ISOBtn", "ISO  68"));
                    w.Button("SelectOilBtn")->click();
                  },
                  true},
        ClearCase{"ViewCalculations", [](HPWindow& w) { w.Action("ViewCalculations1")->trigger(); }, false},
        ClearCase{"OrderFormCancelled",
                  [](HPWindow& w) {
                    w.fake.QueueAnswer(AnswerWith(ResultCancel));
                    w.Button("OrderBtn")->click();
                  },
                  false}),
    [](const ::testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

TEST_F(HighPressureFormTest, ClickingOrderFromAComboClearsFirstAndShowsNoDialog) {
  SuggestWorkedExample();
  ASSERT_TRUE(w.OrderEnabled());
  // The seal box must have the focus when Order is clicked. The click takes the focus away,
  // leaving the box clears the suggestion, and the button is disabled before the click can take
  // effect.
  w.Combo("SealCombo")->setFocus(Qt::TabFocusReason);
  w.fake.Clear();
  // Queued in order to be left over: if the dialog opened after all, it would use this answer up
  // and the count below would be 0.
  w.fake.QueueAnswer(AnswerWith(ResultOk));
  // A simulated mouse press moves the focus as a real one does. Calling click() on the button
  // would skip that step and miss the case.
  QTest::mouseClick(w.Button("OrderBtn"), Qt::LeftButton);
  EXPECT_TRUE(w.fake.dialogTitles.isEmpty());
  EXPECT_EQ(w.fake.TakeUnusedAnswers(), 1) << "the order details dialog must not open";
  ExpectCleared();
}

TEST_F(HighPressureFormTest, OrderDetailsGoIntoTheRecordOnOk) {
  SuggestWorkedExample();
  // Order opens two dialogs in a row. This answer serves the order details, the next one the order
  // form, and they are used in the order in which they were queued.
  w.fake.QueueAnswer([](QDialog* dialog) {
    dialog->findChild<QLineEdit*>("ECompanyName")->setText("Acme Hydraulics");
    dialog->findChild<QLineEdit*>("EApplicationDesc")->setText("Press line");
    dialog->findChild<QLineEdit*>("EOrderRef")->setText("PO-17");
    dialog->done(ResultOk);  // as OK does, without writing the order details file
    return static_cast<int>(ResultOk);
  });
  QString companyOnThePage;
  w.fake.QueueAnswer([&](QDialog* dialog) {
    auto* orderForm = qobject_cast<THPCalc*>(dialog);
    EXPECT_NE(orderForm, nullptr) << "the high-pressure order form follows the order details";
    // Without this exit a wrong dialog type would crash on the next line instead of reporting the
    // failure above.
    if (!orderForm) return static_cast<int>(ResultCancel);
    orderForm->show();
    // Looks for the used item at the value column of row 2, where the company name is printed. If
    // there is none, the text stays empty and the comparison below fails.
    for (const ReportItem& item : orderForm->Report().Items.Items)
      if (item.Used && item.Y == ReportRowY(2) && item.X == ColumnValue) companyOnThePage = item.ItemText;
    return static_cast<int>(ResultCancel);
  });
  w.Button("OrderBtn")->click();
  // The last two titles, because the media dialog of the worked example was recorded before them.
  EXPECT_EQ(w.fake.dialogTitles.mid(w.fake.dialogTitles.size() - 2),
            QStringList({"Create Order Form", "Order Form"}));
  EXPECT_EQ(companyOnThePage, "Acme Hydraulics");
  EXPECT_EQ(w.record.CompanyName, "Acme Hydraulics");
  EXPECT_EQ(w.record.ApplicationDesc, "Press line");
  EXPECT_EQ(w.record.OrderReference, "PO-17");
  EXPECT_TRUE(w.OrderEnabled());
  EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
}

TEST_F(HighPressureFormTest, CancelledOrderDetailsLeaveTheRecord) {
  SuggestWorkedExample();
  // Put in directly so that a cancelled dialog has something to overwrite by mistake.
  w.record.CompanyName = "Before";
  w.fake.QueueAnswer(AnswerWith(ResultCancel));
  w.Button("OrderBtn")->click();
  EXPECT_EQ(w.fake.dialogTitles.size(), 2);  // the media dialog, then the order details
  EXPECT_EQ(w.record.CompanyName, "Before");
  EXPECT_TRUE(w.OrderEnabled());
}

struct LimitsCase {
  const char* name;
  // The code with which the limits dialog ends. Of the three tried here, ok alone leaves custom
  // limits checked.
  int result;
  bool customChecked;
};

void PrintTo(const LimitsCase& c, std::ostream* os) {
  *os << c.name;
}

class HighPressureCustomLimitsTest : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(HighPressureCustomLimitsTest, CustomIsCheckedOnlyOnOk) {
  HPWindow w(UnitSystem::Metric);
  // Set by hand, as no suggestion is made here. Both must be 0 at the end, also after a cancel, so
  // choosing the menu entry clears the sizes whatever the answer.
  w.record.ChosenSize = 3;
  w.record.TestSize = 3;
  w.fake.QueueAnswer(AnswerWith(GetParam().result));
  w.Action("CustomPressureLimits")->trigger();
  EXPECT_EQ(w.fake.dialogTitles.size(), 1);
  EXPECT_EQ(w.Action("CustomPressureLimits")->isChecked(), GetParam().customChecked);
  // The two menu entries exclude each other, so one of them is checked after any of the three
  // answers.
  EXPECT_EQ(w.Action("StandardPressureLimits")->isChecked(), !GetParam().customChecked);
  EXPECT_EQ(w.record.ChosenSize, 0);
  EXPECT_EQ(w.record.TestSize, 0);
}

INSTANTIATE_TEST_SUITE_P(Results, HighPressureCustomLimitsTest,
                         ::testing::Values(LimitsCase{"Ok", ResultOk, true},
                                           LimitsCase{"All", ResultAll, false},
                                           LimitsCase{"Cancel", ResultCancel, false}),
                         [](const ::testing::TestParamInfo<LimitsCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(HighPressureFormTest, StandardLimitsShowTheResetMessageEvenWhenAlreadyStandard) {
  SuggestWorkedExample();
  // The entry is checked already, and triggering it still resets the limits, shows the message and
  // clears the suggestion.
  w.Action("StandardPressureLimits")->trigger();
  EXPECT_EQ(w.fake.messages,
            QVector<Message>({{MessageKind::Information,
                               "Pressure limits reset to standard levels (as recommended by TRAVEK)"}}));
  EXPECT_TRUE(w.Action("StandardPressureLimits")->isChecked());
  EXPECT_FALSE(w.Action("CustomPressureLimits")->isChecked());
  ExpectCleared();

  w.fake.QueueAnswer(AnswerWith(ResultOk));
  w.Action("CustomPressureLimits")->trigger();
  ASSERT_TRUE(w.Action("CustomPressureLimits")->isChecked());
  w.Action("StandardPressureLimits")->trigger();
  EXPECT_TRUE(w.Action("StandardPressureLimits")->isChecked());
  EXPECT_FALSE(w.Action("CustomPressureLimits")->isChecked());
  // One message for each reset; the custom limits dialog in between adds none.
  EXPECT_EQ(w.fake.messages.size(), 2);
}

// Runs an action once, when the watched window is hidden.
class OnHide : public QObject {
 public:
  OnHide(QWidget* window, std::function<void()> action) : action(std::move(action)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The action is emptied before it is called, so a second hide, even one caused by the action
    // itself, finds nothing to run. Returning false lets the event go on to the window.
    if (event->type() == QEvent::Hide && action) std::exchange(action, nullptr)();
    return false;
  }

 private:
  std::function<void()> action;
};

TEST_F(HighPressureFormTest, DestroyingTheWindowReachesNoHandlerOfItsFields) {
  TOptionCombo* valve = w.Combo("ValveCombo");
  valve->setFocus(Qt::TabFocusReason);
  // Left in the box unapplied. If the box reported a leave during destruction, the unknown text
  // would replace the valve code.
  QTest::keyClicks(valve, "xy");
  w.TypeInto("EFlowRate", "999");  // left standing out of range while the field has the focus
  QLineEdit* flow = w.Spin("EFlowRate")->Editor();
  ASSERT_TRUE(flow->hasFocus());
  // Set after the typing, which would have cleared them. A handler reached during destruction
  // would give itself away by turning the sizes into 0 or the code into a blank.
  w.record.TestSize = 4;
  w.record.ChosenSize = 4;
  w.record.ValveCode = u'R';
  // A visible window is hidden only once its own part is destroyed; the field with the focus
  // loses it then. Fields that report a real leave at that moment must reach nothing either.
  OnHide leaveTheFields(w.form.get(), [&] {
    // The pointers are still good here, because the child widgets are deleted after the window has
    // been hidden.
    for (QWidget* field : std::initializer_list<QWidget*>{flow, valve}) {
      QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(field, &focusOut);
    }
  });
  // Destroys the form alone. The record belongs to HPWindow and can be read afterwards.
  w.form.reset();
  EXPECT_EQ(w.record.TestSize, 4);
  EXPECT_EQ(w.record.ChosenSize, 4);
  EXPECT_EQ(w.record.ValveCode, u'R');
}

TEST_F(HighPressureFormTest, CloseHidesAndKeepsTheInputs) {
  SuggestWorkedExample();
  // Close hides the window without destroying it, so the same form can be shown again below with
  // its inputs and its suggestion.
  w.Action("Close1")->trigger();
  EXPECT_FALSE(w.form->isVisible());
  w.form->show();
  EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
  EXPECT_TRUE(w.OrderEnabled());
  EXPECT_EQ(w.Spin("EFlowRate")->Text(), "45");
}

}  // namespace
