// The rules the random runs check must catch what they are there to catch: each case breaks one
// thing on a window with a suggestion and expects the rules to name it.

#include "tests/gui/program/monkey_rules.h"

#include "tests/support/dialog_test_helpers.h"
#include "tests/support/window_fixture.h"

#include <QSignalBlocker>

#include <functional>

namespace {

// Media A with 10 micron through the media dialog, viscosities 30 and 300, flow 45: size 1.
// On the return line the connection-size dialog then takes `connectionSize`.
template <class Window>
void Suggest(Window& w, FakeDialogs::Answer connectionSize = nullptr) {
  // The answer is queued before the click, because the dialog opens and is answered inside
  // click(). Queued afterwards, it would be left for a later dialog.
  w.fake.QueueAnswer(ChooseMedia(0, 3));
  w.Button("FilterOptionBtn")->click();
  // Queued only after the media dialog has had its answer, so that the two cannot be mixed up.
  // With the default null answer nothing is queued here.
  if (connectionSize) w.fake.QueueAnswer(std::move(connectionSize));
  w.UseViscosities("30", "300");
  w.Spin("EFlowRate")->SetText("45");
  w.Suggest();
}

// One way to spoil a window that keeps the rules. Name becomes the end of the test's name, so it
// has to be unique and made of letters and digits.
struct HPCase {
  const char* Name;
  std::function<void(HPWindow&)> Break;
  const char* Expected;  // part of the rule's text
};

class HPRules : public ::testing::TestWithParam<HPCase> {};

// The counterpart of the cases below: if the rules complained about a sound window, finding their
// text after a break would prove nothing.
TEST(MonkeyRules, HoldOnAFreshWindowAndAfterASuggestion) {
  HPWindow hp{UnitSystem::Metric};
  EXPECT_EQ(BrokenRule(hp.record, hp.form.get()), QString());
  Suggest(hp);
  // The cases start from this same suggestion, so a change of this part number also changes what
  // they break.
  ASSERT_EQ(hp.FilterText(), "HK 014 A10 B-TB/O");
  ASSERT_TRUE(hp.OrderEnabled());
  EXPECT_EQ(BrokenRule(hp.record, hp.form.get()), QString());
  EXPECT_EQ(BrokenOrderRule(hp.record, UnitSystem::Metric), QString());

  RLWindow rl{UnitSystem::Metric};
  EXPECT_EQ(BrokenRule(rl.record, rl.form.get()), QString());
  Suggest(rl, ChooseConnectionSizeItem(1));
  ASSERT_TRUE(rl.OrderEnabled());
  EXPECT_EQ(BrokenRule(rl.record, rl.form.get()), QString());
}

// The order button is asserted before the break, so that a case cannot pass on a window that had
// no suggestion to spoil.
TEST_P(HPRules, NameWhatIsBroken) {
  HPWindow w{UnitSystem::Metric};
  Suggest(w);
  ASSERT_TRUE(w.OrderEnabled());
  GetParam().Break(w);
  const QString broken = BrokenRule(w.record, w.form.get());
  EXPECT_TRUE(broken.contains(QString::fromLatin1(GetParam().Expected))) << broken.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HPRules,
    ::testing::Values(
        HPCase{"FilterEmptyWithASize", [](HPWindow& w) { w.Edit("Filter")->clear(); }, "Filter shows"},
        HPCase{"SizeGoneFilterLeft", [](HPWindow& w) { w.record.ChosenSize = 0; }, "Filter shows"},
        HPCase{"FilterOfAnotherSize", [](HPWindow& w) { w.Edit("Filter")->setText("HK 030 A10 B-TB/O"); },
               "part number is"},
        HPCase{"TestSizeOfAnotherTab", [](HPWindow& w) { w.record.TestSize = 2; }, "TestSize 2"},
        HPCase{"DropsOfAnotherSize", [](HPWindow& w) { w.record.StartUpDrop += 0.001; }, "drops"},
        HPCase{"UnsuitableChosenSize",
               [](HPWindow& w) {
                 // Size 1 at a flow above its nominal flow, with the drops the model gives it.
                 w.record.FlowRate = 600;
                 // The record already has 600. Blocking the editor's signals lets the field show
                 // the same number without the window reacting to an edit.
                 const QSignalBlocker quiet(w.Spin("EFlowRate")->Editor());
                 w.Spin("EFlowRate")->Editor()->setText("600");
                 // With the drops recomputed for 600 they agree with the record again, which
                 // leaves the unsuitable size as the thing to report.
                 ComputeDrops(w.record, UnitSystem::Metric);
               },
               "not suitable"},
        HPCase{"MicronNotOfferedForTheMedia", [](HPWindow& w) { w.record.MicronCode = 6; },
               "media 1 with micron 6"},
        HPCase{"UnknownValve", [](HPWindow& w) { w.record.ValveCode = u'X'; }, "ValveCode"},
        HPCase{"VoltageWithoutElectricalIndicator", [](HPWindow& w) { w.record.VoltageCode = "024"; },
               "VoltageCode"},
        HPCase{"ThermostopWithoutIndicator", [](HPWindow& w) { w.record.HasThermostop = true; },
               "thermostop"},
        HPCase{"SealBoxDisagrees", [](HPWindow& w) { w.record.SealCode = u'E'; }, "SealCode"},
        HPCase{"MediaFieldDisagrees", [](HPWindow& w) { w.Edit("FilterMaterialEdit")->setText("Paper (D)"); },
               "media field"},
        HPCase{"BothLimitMarks",
               [](HPWindow& w) {
                 w.Action("CustomPressureLimits")->setChecked(true);
                 w.Action("StandardPressureLimits")->setChecked(true);
               },
               "both checked"},
        HPCase{"GradeNoOilHas", [](HPWindow& w) { w.record.OilGrade = 47; }, "OilGrade 47"},
        HPCase{"FlowChangedWithoutClearing",
               [](HPWindow& w) {
                 // The field goes from 45 to 46 with its signals blocked, so the window hears of
                 // no change and the suggestion for 45 stays.
                 const QSignalBlocker quiet(w.Spin("EFlowRate")->Editor());
                 w.Spin("EFlowRate")->Editor()->setText("46");
               },
               "outlived a change of its inputs: flow rate"},
        HPCase{"ViscosityModeLeftWithoutClearing",
               [](HPWindow& w) {
                 // The mode button changes in silence too, so the window does not follow it and
                 // the shown panel no longer fits the checked mode.
                 const QSignalBlocker quiet(w.Find<QRadioButton>("RadioButton1"));
                 w.Find<QRadioButton>("RadioButton1")->setChecked(true);
               },
               "the shown panel"}),
    [](const ::testing::TestParamInfo<HPCase>& info) { return std::string(info.param.Name); });

// Goes from a valid "B1" to "B2" by hand, past the dialog that would normally limit the choice.
TEST(MonkeyRules, ReturnLineConnectionSizeOnlyOneTheDialogOffers) {
  RLWindow w{UnitSystem::Metric};
  Suggest(w, ChooseConnectionSizeItem(1));
  ASSERT_EQ(w.record.ChosenSize, 3);
  ASSERT_EQ(w.record.ConnectionCode.text(), QStringLiteral("B1"));
  EXPECT_EQ(BrokenRule(w.record, w.form.get()), QString());

  // LK 045 with BSP offers two sizes: a third one is no answer of the dialog.
  w.record.ConnectionCode = "B2";
  // The part number field is brought in line with the changed record. Otherwise the mismatch
  // between the two would be there to report as well.
  w.Edit("Filter")->setText(w.record.PartNumber());
  EXPECT_TRUE(BrokenRule(w.record, w.form.get()).contains("ConnectionCode \"B2\" with ChosenSize 3"))
      << BrokenRule(w.record, w.form.get()).toStdString();
}

// Needs no suggestion: the fields are compared with the record even on a fresh window.
TEST(MonkeyRules, ReturnLineFieldsShowTheRecordsCodes) {
  RLWindow w{UnitSystem::Metric};
  w.record.LeakagePos = u'2';
  EXPECT_TRUE(BrokenRule(w.record, w.form.get()).contains("leakage-oil position"));
  // With the position alone the complaint was about the position. Once LeakageOil is set as well,
  // that pair is accepted and the features field, still showing the old state, is named instead.
  w.record.LeakageOil = u'L';
  EXPECT_TRUE(BrokenRule(w.record, w.form.get()).contains("features field"));
  // Writing the matching text by hand ends the complaint, which shows that the field's text is
  // what was compared.
  w.Edit("FeatureEdit")->setText(QStringLiteral("Leakage Oil Connection (Position 2)"));
  EXPECT_EQ(BrokenRule(w.record, w.form.get()), QString());
  w.record.IndicatorCode = "M";
  EXPECT_TRUE(BrokenRule(w.record, w.form.get()).contains("indicator field"));
}

}  // namespace
