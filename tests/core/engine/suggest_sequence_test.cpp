// The suggest sequence over an application: the order in which it tells and asks its caller, and
// how each answer ends it.

#include "core/engine/suggest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Viscosity mode, 30 / 300 cSt, 45 l/min, A 10 micron, with the series' standard options.
FilterApplication WorkedExample(Series series) {
  FilterApplication application;
  application.Units = UnitSystem::Metric;
  SuggestInputs& fields = application.Fields;
  fields.OilMode = false;
  fields.HotTempText = fields.ColdTempText = QStringLiteral("0");
  fields.HotViscosityText = QStringLiteral("30");
  fields.ColdViscosityText = QStringLiteral("300");
  fields.FlowText = QStringLiteral("45");
  fields.MediaText = QStringLiteral("Stainless Fiber 10 micron");
  fields.Limits = StandardLimits(series);
  if (series == Series::HighPressure)
    application.Choices = THPFilter();
  else
    application.Choices = TRLFilter();
  TSelectionRecord& record = application.Common();
  // Codes 1 and 3 come out as the A10 in the part numbers expected below.
  record.MediaCode = 1;
  record.MicronCode = 3;
  return application;
}

// Writes down every step it is told of or asked, and answers as it is set up to.
class Recorder : public SuggestDialogue {
 public:
  QStringList Steps;
  // Empty means the size found by the search stands; a number asks for that size in its place.
  std::optional<int> SizeAnswer;
  // Defaults to 0, so a test that sets nothing still gets through the connection size question. An
  // empty value is an answer withheld, which leaves the suggestion unsettled.
  std::optional<int> ConnectionSizeAnswer = 0;
  QString AbandonAfter;  // the step after which the application counts as changed
  ConnectionSizeChoice Offered;

  void Checked(const SuggestCheck&) override { Note(QStringLiteral("checked")); }
  void Searched(const SuggestOutcome& outcome) override {
    // Packs size and order flag into one step: "searched 1+" is size 1 with the order allowed,
    // "searched 0-" is no size and no order.
    Note(QStringLiteral("searched %1%2")
             .arg(outcome.Record().ChosenSize)
             .arg(outcome.OrderAllowed ? "+" : "-"));
  }
  std::optional<int> ChooseSize(const SuggestOutcome&) override {
    Note(QStringLiteral("size?"));
    return SizeAnswer;
  }
  void Overridden(const SuggestOutcome& outcome) override {
    Note(QStringLiteral("overridden %1").arg(outcome.Record().ChosenSize));
  }
  std::optional<int> ChooseConnectionSize(const SuggestOutcome&,
                                          const ConnectionSizeChoice& offered) override {
    // Keeps the offer so that a test can look at its caption after the run. It stays
    // default-constructed when the question is never put.
    Offered = offered;
    Note(QStringLiteral("connection size?"));
    return ConnectionSizeAnswer;
  }
  void Settled(const SuggestOutcome& outcome) override {
    Note(QStringLiteral("settled %1").arg(outcome.OrderAllowed ? "+" : "-"));
  }
  // Suggest has no other way to learn from the recorder that the application has changed, so the
  // abandon test depends on this being consulted after a question returns.
  [[nodiscard]] bool StillCurrent() const override { return !abandoned_; }

 private:
  void Note(const QString& step) {
    // The step is listed before it is compared, so the one that triggers the change is still the
    // last entry in Steps. The question being asked returns its answer all the same.
    Steps << step;
    if (step == AbandonAfter) abandoned_ = true;
  }
  // Once set it is not reset, which is why each run needs a Recorder of its own.
  bool abandoned_ = false;
};

TEST(SuggestSequence, HighPressureSettlesAtOnceAndLeavesTheApplicationAsItWas) {
  const FilterApplication application = WorkedExample(Series::HighPressure);
  // The copy is compared after the run to show that results such as the flow of 45 and size 1 go
  // into the outcome's record and not into the caller's application.
  const FilterApplication before = application;
  Recorder recorder;
  const SuggestOutcome outcome = Suggest(application, recorder);
  EXPECT_EQ(recorder.Steps, QStringList({"checked", "searched 1+", "size?", "settled +"}));
  EXPECT_EQ(outcome.End, SuggestEnd::Settled);
  EXPECT_TRUE(outcome.OrderAllowed);
  EXPECT_EQ(outcome.PartNumber(), QStringLiteral("HK 014 A10 B-TB/O"));
  EXPECT_EQ(outcome.Record().FlowRate, 45);
  EXPECT_EQ(application, before);
  EXPECT_EQ(application.Common().ChosenSize, 0);
}

// The application passed in is a temporary that is gone once Suggest returns, so the outcome has
// to own the record read below. ChosenSize and TestSize move to the asked size 3, while
// RecommendedSize keeps the 1 that the search found.
TEST(SuggestSequence, OverrideTakesTheAskedSizeAndKeepsTheRecommendation) {
  Recorder recorder;
  recorder.SizeAnswer = 3;
  const SuggestOutcome outcome = Suggest(WorkedExample(Series::HighPressure), recorder);
  EXPECT_EQ(recorder.Steps, QStringList({"checked", "searched 1+", "size?", "overridden 3", "settled +"}));
  const TSelectionRecord& record = outcome.Record();
  EXPECT_EQ(record.ChosenSize, 3);
  EXPECT_EQ(record.TestSize, 3);
  EXPECT_EQ(record.RecommendedSize, 1);
  EXPECT_EQ(outcome.PartNumber(), QStringLiteral("HK 045 A10 B-TB/O"));
  // The drops are the chosen size's.
  const double h = (0.045 / 0.16) * 0.266666667 * (0.045 / 0.16);
  // With h about 0.0211, the operating drop is 0.0211 + 0.0625 = 0.0836 bar. At start-up only the
  // second term grows, tenfold for 300 against 30 cSt, giving 0.0211 + 0.6250 = 0.6461 bar.
  EXPECT_DOUBLE_EQ(record.OperatingDrop, h + 0.045 * 1.3889);
  EXPECT_DOUBLE_EQ(record.StartUpDrop, h + 10 * 0.045 * 1.3889);
}

// Answering with the size already chosen must not count as an override, so no "overridden 1" step
// may appear.
TEST(SuggestSequence, TheChosenSizeAskedAgainChangesNothing) {
  Recorder recorder;
  recorder.SizeAnswer = 1;
  const SuggestOutcome outcome = Suggest(WorkedExample(Series::HighPressure), recorder);
  EXPECT_EQ(recorder.Steps, QStringList({"checked", "searched 1+", "size?", "settled +"}));
  EXPECT_EQ(outcome.Record().ChosenSize, 1);
}

TEST(SuggestSequence, AnUnsuitableSizeIsRefusedWithTheModelsResultForIt) {
  FilterApplication application = WorkedExample(Series::HighPressure);
  // 300 is still within the 600 that the checks accept, so the run reaches the size question
  // before size 1 is turned down.
  application.Fields.FlowText = QStringLiteral("300");  // beyond the nominal flow of the small sizes
  Recorder recorder;
  recorder.SizeAnswer = 1;
  const SuggestOutcome outcome = Suggest(application, recorder);
  // The lines below describe a refused size and mean nothing for another ending, hence the
  // assertion that stops the test.
  ASSERT_EQ(outcome.End, SuggestEnd::OverrideRefused);
  EXPECT_FALSE(outcome.OrderAllowed);
  EXPECT_TRUE(outcome.AskedDrops.FlowTooHigh);
  EXPECT_EQ(outcome.Record().TestSize, 1);
  EXPECT_FALSE(recorder.Steps.contains(QStringLiteral("settled +")));
}

// Checked is called even when the checks fail, so the caller can show the messages. After that
// nothing is searched or asked, and ChosenSize stays 0.
TEST(SuggestSequence, FailedChecksEndBeforeTheSearch) {
  FilterApplication application = WorkedExample(Series::ReturnLine);
  application.Fields.FlowText.clear();
  Recorder recorder;
  const SuggestOutcome outcome = Suggest(application, recorder);
  EXPECT_EQ(recorder.Steps, QStringList({"checked"}));
  EXPECT_EQ(outcome.End, SuggestEnd::ChecksFailed);
  EXPECT_EQ(outcome.Check.Messages.size(), 1);
  EXPECT_EQ(outcome.Record().ChosenSize, 0);
}

TEST(SuggestSequence, NoSuitableSizeEndsAfterTheCalculationsAreOffered) {
  FilterApplication application = WorkedExample(Series::HighPressure);
  // Flow 600 and cold viscosity 3000 are the highest values the checks let through. The run
  // therefore fails in the search and not before it.
  application.Fields.FlowText = QStringLiteral("600");
  application.Fields.ColdViscosityText = QStringLiteral("3000");
  Recorder recorder;
  const SuggestOutcome outcome = Suggest(application, recorder);
  // The size question is put even with size 0 found. Without an answer the sequence ends there,
  // with no "settled" step.
  EXPECT_EQ(recorder.Steps, QStringList({"checked", "searched 0-", "size?"}));
  EXPECT_EQ(outcome.End, SuggestEnd::NoFilter);
  EXPECT_TRUE(outcome.PartNumber().isEmpty());
}

// One return-line run: the connection code and the answer to the connection size question go in,
// the steps, ending and part number come out.
struct ReturnLineCase {
  const char* Name;
  const char* Connection;
  std::optional<int> Answer;
  // The full list in order, so a question too many or too few fails the case.
  QStringList Steps;
  SuggestEnd End;
  const char* PartNumber;
  bool Refused;  // the SAE-flange message
};

class SuggestReturnLine : public testing::TestWithParam<ReturnLineCase> {};

TEST_P(SuggestReturnLine, SettlesTheConnectionSizeOrTheFlangeRule) {
  const ReturnLineCase& c = GetParam();
  FilterApplication application = WorkedExample(Series::ReturnLine);
  auto& record = std::get<TRLFilter>(application.Choices);
  record.ConnectionCode = QString::fromLatin1(c.Connection);
  Recorder recorder;
  // Overwrites the recorder's default of 0, so an empty Answer in a row really means that no size
  // was given.
  recorder.ConnectionSizeAnswer = c.Answer;
  const SuggestOutcome outcome = Suggest(application, recorder);
  EXPECT_EQ(recorder.Steps, c.Steps);
  EXPECT_EQ(outcome.End, c.End);
  EXPECT_EQ(outcome.PartNumber(), QString::fromLatin1(c.PartNumber));
  EXPECT_EQ(outcome.Refusal.has_value(), c.Refused);
  // Settled alone does not allow an order: the flange row ends as Settled with a refusal and must
  // still have the order barred.
  EXPECT_EQ(outcome.OrderAllowed, c.End == SuggestEnd::Settled && !c.Refused);
  // Codes starting with F lead to no connection size question, so for them Offered holds nothing
  // to compare.
  if (QString::fromLatin1(c.Connection).startsWith(u'B')) {
    EXPECT_EQ(recorder.Offered.Caption, QStringLiteral("BSP"));
  }
}

// The steps shared by the rows that reach the connection size question. It stops short of
// "settled", which the rows that settle append themselves. The minus after size 3 shows that no
// order is allowed while that question is open.
const QStringList Asked{"checked", "searched 3-", "size?", "connection size?"};

INSTANTIATE_TEST_SUITE_P(
    Suggest, SuggestReturnLine,
    testing::Values(ReturnLineCase{"StandardSize", "B ", 0, Asked + QStringList{"settled +"},
                                   SuggestEnd::Settled, "LK 045 A10 B/B ", false},
                    ReturnLineCase{"SecondSize", "B ", 1, Asked + QStringList{"settled +"},
                                   SuggestEnd::Settled, "LK 045 A10 B/B1", false},
                    // A size chosen for an earlier search is not kept.
                    ReturnLineCase{"EarlierSizeLetGo", "B2", std::nullopt, Asked, SuggestEnd::Unsettled,
                                   "LK 045 A10 B/B ", false},
                    ReturnLineCase{"NotOffered", "B ", 7, Asked, SuggestEnd::ConnectionSizeRefused,
                                   "LK 045 A10 B/B ", false},
                    ReturnLineCase{"FlangeOnASmallSize",
                                   "F ",
                                   0,
                                   {"checked", "searched 3-", "size?", "settled -"},
                                   SuggestEnd::Settled,
                                   "LK 045 A10 B/F ",
                                   true}),
    [](const testing::TestParamInfo<ReturnLineCase>& info) { return std::string(info.param.Name); });

TEST(SuggestSequence, AChangeWhileAskedEndsTheSuggestion) {
  for (const QString& step : {QStringLiteral("size?"), QStringLiteral("connection size?")}) {
    Recorder recorder;
    // Asking for size 4 where the search finds 3 makes the first pass strict: a change during
    // "size?" must also suppress the "overridden 4" step. In the second pass the run has to get
    // beyond the override to reach the connection size question.
    recorder.SizeAnswer = 4;
    recorder.AbandonAfter = step;
    const SuggestOutcome outcome = Suggest(WorkedExample(Series::ReturnLine), recorder);
    EXPECT_EQ(outcome.End, SuggestEnd::Abandoned) << step.toStdString();
    EXPECT_EQ(recorder.Steps.last(), step);
  }
}

}  // namespace
