// The selection window stays live while a dialog of "Suggest Filter" or "Create Order Form ..." is
// open: a spin arrow held down while Enter was pressed goes on stepping its field, and each step
// clears the suggestion. Whatever the dialog answers afterwards, no part number of a cleared
// suggestion comes back and no order form is made for it.

#include "tests/support/dialog_test_helpers.h"
#include "tests/support/window_fixture.h"

#include <QTabBar>

namespace {

// Media A with 10 micron, viscosities 30 and 300, flow 45: size 1 on high pressure, 3 on return line.
template <class Window>
void PrepareSuggestion(Window& w) {
  w.fake.QueueAnswer(ChooseMedia(0, 3));
  w.Button("FilterOptionBtn")->click();
  w.UseViscosities("30", "300");
  w.Spin("EFlowRate")->SetText("45");
}

// An answer that first lets the flow field step once, as its held arrow does, then answers.
template <class Window>
FakeDialogs::Answer FlowStepsThen(Window& w, FakeDialogs::Answer answer) {
  return [&w, answer](QDialog* dialog) {
    w.Spin("EFlowRate")->StepUp();
    return answer(dialog);
  };
}

template <class Window>
void ExpectNoSuggestion(const Window& w) {
  EXPECT_EQ(w.FilterText(), QString());
  EXPECT_FALSE(w.OrderEnabled());
  EXPECT_EQ(w.record.ChosenSize, 0);
}

TEST(SuggestionGuard, ConnectionSizeChosenAfterTheFlowChangedGivesNoPartNumber) {
  RLWindow w{UnitSystem::Metric};
  PrepareSuggestion(w);
  w.fake.QueueAnswer(FlowStepsThen(w, ChooseConnectionSizeItem(1)));
  w.Suggest();
  ExpectNoSuggestion(w);
  EXPECT_EQ(w.record.ConnectionCode.text(), QStringLiteral("B "));
  EXPECT_EQ(w.Spin("EFlowRate")->Text(), QStringLiteral("55"));
}

TEST(SuggestionGuard, OverrideAfterTheFlowChangedGivesNoPartNumber) {
  HPWindow w{UnitSystem::Metric};
  PrepareSuggestion(w);
  w.Action("ViewCalculations1")->trigger();
  // Size 2 is suitable too, so "Override" is enabled on its tab.
  w.fake.QueueAnswer(FlowStepsThen(w, ViewTabThenClick(1, "OverrideBtn")));
  w.Suggest();
  ExpectNoSuggestion(w);
}

TEST(SuggestionGuard, ReturnLineAsksNoConnectionSizeAfterTheCalculationsSawTheFlowChange) {
  RLWindow w{UnitSystem::Metric};
  PrepareSuggestion(w);
  w.Action("ViewCalculations1")->trigger();
  w.fake.QueueAnswer(FlowStepsThen(w, ViewTabThenClick(2, "BitBtn1")));
  w.Suggest();
  ExpectNoSuggestion(w);
  // The connection-size dialog was not asked.
  EXPECT_EQ(w.fake.dialogTitles, QStringList({"Filter Options", "Calculations"}));
}

TEST(SuggestionGuard, OrderDetailsConfirmedAfterTheFlowChangedMakeNoOrderForm) {
  HPWindow w{UnitSystem::Metric};
  PrepareSuggestion(w);
  w.Suggest();
  ASSERT_TRUE(w.OrderEnabled());
  w.fake.dialogTitles.clear();
  w.fake.QueueAnswer(FlowStepsThen(w, AnswerWith(ResultOk)));
  w.Button("OrderBtn")->click();
  ExpectNoSuggestion(w);
  EXPECT_EQ(w.fake.dialogTitles, QStringList({"Create Order Form"}));
  EXPECT_EQ(w.fake.unansweredDialogs, 0);
}

TEST(SuggestionGuard, WithoutAChangeTheDialogsAnswersStand) {
  RLWindow w{UnitSystem::Metric};
  PrepareSuggestion(w);
  w.Action("ViewCalculations1")->trigger();
  w.fake.QueueAnswer(ViewTabThenClick(3, "OverrideBtn"));
  w.fake.QueueAnswer(ChooseConnectionSizeItem(1));
  w.Suggest();
  EXPECT_EQ(w.FilterText(), QStringLiteral("LK 070 A10 B/B1"));
  EXPECT_TRUE(w.OrderEnabled());
  EXPECT_EQ(w.record.ChosenSize, 4);
}

}  // namespace
