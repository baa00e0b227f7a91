// The selection windows read one application from their controls, in the unit system they were
// made in, and show what the suggest sequence makes of it.

#include "core/engine/suggest.h"

#include "tests/support/window_fixture.h"

namespace {

// The answers the window's dialogs are given below: the connection size `item`, no override.
class Answers : public SuggestDialogue {
 public:
  explicit Answers(int item) : item_(item) {}
  std::optional<int> ChooseConnectionSize(const SuggestOutcome&, const ConnectionSizeChoice&) override {
    return item_;
  }

 private:
  int item_;
};

// Media A 10 micron, 30 / 300 cSt and a flow of 45 in the window's unit.
template <class Window>
void EnterTheApplication(Window& w) {
  w.fake.QueueAnswer(ChooseMedia(0, 3));
  w.Button("FilterOptionBtn")->click();
  w.UseViscosities("30", "300");
  w.Spin("EFlowRate")->SetText("45");
}

template <class Window>
void ExpectTheApplicationRead(const Window& w, const FilterApplication& application, UnitSystem units,
                              Series series) {
  EXPECT_EQ(application.Units, units);
  EXPECT_EQ(application.TheSeries(), series);
  EXPECT_FALSE(application.Fields.OilMode);
  EXPECT_EQ(application.Fields.HotViscosityText, "30");
  EXPECT_EQ(application.Fields.ColdViscosityText, "300");
  EXPECT_EQ(application.Fields.FlowText, "45");
  EXPECT_EQ(application.Fields.MediaText, w.Edit("FilterMaterialEdit")->text());
  EXPECT_EQ(application.Fields.Limits, w.limits->Limits());
  EXPECT_EQ(application.Common().MediaCode, 1);
  EXPECT_EQ(application.Common().MicronCode, 3);
}

class WindowApplicationTest : public ::testing::TestWithParam<bool> {};

TEST_P(WindowApplicationTest, HighPressureWindowShowsTheSequencesOutcomeInItsUnits) {
  const UnitSystem units = UnitsOf(GetParam());
  HPWindow w(units);
  EnterTheApplication(w);
  const FilterApplication application = w.form->ReadApplication();
  ExpectTheApplicationRead(w, application, units, Series::HighPressure);

  Answers answers(0);
  const SuggestOutcome expected = Suggest(application, answers);
  ASSERT_EQ(expected.End, SuggestEnd::Settled);
  w.Suggest();
  EXPECT_EQ(w.FilterText(), expected.PartNumber());
  EXPECT_TRUE(w.record == std::get<THPFilter>(expected.Sized));
  EXPECT_TRUE(w.OrderEnabled());
  // 45 gal/min is nearly four times 45 l/min: the flow is read in the window's unit.
  if (units == UnitSystem::Metric)
    EXPECT_EQ(w.FilterText(), "HK 014 A10 B-TB/O");
  else
    EXPECT_NE(w.FilterText(), "HK 014 A10 B-TB/O");
}

TEST_P(WindowApplicationTest, ReturnLineWindowShowsTheSequencesOutcomeInItsUnits) {
  const UnitSystem units = UnitsOf(GetParam());
  RLWindow w(units);
  EnterTheApplication(w);
  const FilterApplication application = w.form->ReadApplication();
  ExpectTheApplicationRead(w, application, units, Series::ReturnLine);

  Answers answers(1);
  const SuggestOutcome expected = Suggest(application, answers);
  ASSERT_EQ(expected.End, SuggestEnd::Settled);
  w.fake.QueueAnswer(ChooseConnectionSizeItem(1));
  w.Suggest();
  EXPECT_EQ(w.FilterText(), expected.PartNumber());
  EXPECT_TRUE(w.record == std::get<TRLFilter>(expected.Sized));
  EXPECT_EQ(w.OrderEnabled(), expected.OrderAllowed);
  EXPECT_EQ(w.record.ConnectionSize(), u'1');
}

INSTANTIATE_TEST_SUITE_P(BothSystems, WindowApplicationTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Metric") : std::string("UsCustomary");
                         });

}  // namespace
