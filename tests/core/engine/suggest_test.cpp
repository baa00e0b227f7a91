/*
 * Tests the parts of the size suggestion one by one: checking the input texts, copying the checked
 * values into a selection record, searching for the smallest size that suits, and the rules for
 * return-line connections. CheckSuggestInputs leaves the record alone and returns messages,
 * numbers and field rewrites; CopySuggestInputs then carries texts and numbers into the record,
 * and SearchSize works from that record. The order matters, since a search before the copy would
 * run on the record's defaults. Table-driven cases spoil a set of inputs that passes, one aspect
 * at a time, and the worked examples run the three calls in sequence.
 */
#include "core/engine/suggest.h"

#include "core/conditions/oil.h"
#include "core/number_format.h"

#include "tests/core/engine/suggest_inputs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds an expected list in which each message has the kind Warning. Malformed numbers are
// reported as Error and need a list of their own.
QVector<Message> Warnings(std::initializer_list<const char*> texts) {
  QVector<Message> messages;
  for (const char* text : texts) messages.append(Message{MessageKind::Warning, QString::fromLatin1(text)});
  return messages;
}

// Reduces messages to their texts, so that a failed comparison can show the wording and not just
// unequal objects.
QStringList Texts(const QVector<Message>& messages) {
  QStringList texts;
  for (const Message& m : messages) texts.append(m.Text);
  return texts;
}

// One row of the check table. The three functions edit passing inputs or a passing record; an
// empty one leaves its subject as it is.
struct CheckCase {
  const char* Name;
  Series Kind;
  UnitSystem Units;
  std::function<void(SuggestInputs&)> Inputs;
  // Applied only when Kind is HighPressure, just as the function below is applied only for the
  // return line. An edit put in the wrong column would be silently ignored.
  std::function<void(THPFilter&)> HP;
  std::function<void(TRLFilter&)> RL;
  QVector<Message> Expected;  // empty: the checks pass
};

class SuggestCheckTest : public testing::TestWithParam<CheckCase> {};

// Runs one row: start from inputs and a record that pass, apply the row's edits, check, and
// compare. The two branches exist because each series has a record type of its own.
TEST_P(SuggestCheckTest, ShowsTheExpectedMessages) {
  const CheckCase& c = GetParam();
  SuggestInputs inputs = ViscosityInputs();
  // Calling an empty std::function throws, so the edits are tested for content before use.
  if (c.Inputs) c.Inputs(inputs);
  SuggestCheck check;
  if (c.Kind == Series::HighPressure) {
    auto record = WithMedia<THPFilter>();
    if (c.HP) c.HP(record);
    check = CheckSuggestInputs(inputs, record, c.Units);
  } else {
    auto record = WithMedia<TRLFilter>();
    if (c.RL) c.RL(record);
    check = CheckSuggestInputs(inputs, record, c.Units);
  }
  // The texts are compared first for a readable failure; the next comparison adds the message
  // kind. Both are non-fatal, so both are reported.
  EXPECT_EQ(Texts(check.Messages), Texts(c.Expected));
  EXPECT_EQ(check.Messages, c.Expected);
  // Passed has to agree with the messages in both directions: no messages means passed, and one
  // message is enough to fail.
  EXPECT_EQ(check.Passed, c.Expected.isEmpty());
}

// These constants fill the Kind column. They are separate from the members of the same names in
// CheckCase, which hold record edits.
constexpr Series HP = Series::HighPressure;
constexpr Series RL = Series::ReturnLine;
constexpr UnitSystem Metric = UnitSystem::Metric;
constexpr UnitSystem US = UnitSystem::UsCustomary;

// Makes an edit that switches to oil mode. It replaces the whole input set, so it would undo
// changes made before it. The lambda captures bare pointers and runs much later, so the arguments
// must outlive it, as string literals do.
auto Oil(const char* oil, const char* hot, const char* cold) {
  return [=](SuggestInputs& in) {
    in = OilInputs(hot, cold);
    // Has to follow the assignment above, which puts "ISO  46" into the oil text.
    in.OilText = QString::fromLatin1(oil);
  };
}

// Leaves the inputs in viscosity mode, where these two texts are range-checked. In oil mode they
// would be replaced by the oil's own viscosities.
auto Viscosities(const char* hot, const char* cold) {
  return [=](SuggestInputs& in) {
    in.HotViscosityText = QString::fromLatin1(hot);
    in.ColdViscosityText = QString::fromLatin1(cold);
  };
}

// Takes text and not a number, so that cases can pass an empty field, "4.5" or a signed value.
// "-0" reads as zero and counts as no flow entered, while "-5" is told that the flow must be
// greater than zero.
auto Flow(const char* flow) {
  return [=](SuggestInputs& in) { in.FlowText = QString::fromLatin1(flow); };
}

// The rows pin the order of the checks: oil name, temperatures or viscosities, flow, media, then
// options, with a failing stage hiding the later ones. Within the temperature stage both values
// can be reported, but hot and cold are compared only if both are in range: 20 and 300 C gives the
// 200 C message alone. Equal values pass, and so do the bounds themselves. A tab before "46"
// counts as no oil because a tab sorts below a blank.
INSTANTIATE_TEST_SUITE_P(
    Suggest, SuggestCheckTest,
    testing::Values(
        CheckCase{"EmptyOilOnlyOneMessage",
                  HP,
                  Metric,
                  Oil("", "250", "300"),
                  {},
                  {},
                  Warnings({"Oil has not been specified"})},
        CheckCase{
            "BlankOil", RL, Metric, Oil(" ", "40", "0"), {}, {}, Warnings({"Oil has not been specified"})},
        CheckCase{"OilSortingBeforeBlank",
                  HP,
                  Metric,
                  Oil("\t46", "40", "0"),
                  {},
                  {},
                  Warnings({"Oil has not been specified"})},
        CheckCase{"TwoTemperaturesTooHighNoComparison",
                  HP,
                  Metric,
                  Oil("ISO  46", "250", "300"),
                  {},
                  {},
                  Warnings({"Temperature must not exceed 200 C", "Temperature must not exceed 200 C"})},
        CheckCase{"TwoTemperaturesTooLowMetric",
                  RL,
                  Metric,
                  Oil("ISO  46", "-51", "-60"),
                  {},
                  {},
                  Warnings({"Temparature must be at least -50 C", "Temparature must be at least -50 C"})},
        CheckCase{"HotTooHighColdTooLowUS",
                  HP,
                  US,
                  Oil("ISO  46", "401", "-61"),
                  {},
                  {},
                  Warnings({"Temperature must not exceed 400 F", "Temparature must be at least -60 F"})},
        CheckCase{"UsRangeAcceptsWhatMetricRefuses", HP, US, Oil("ISO  46", "400", "-60"), {}, {}, {}},
        CheckCase{"ColdAboveHot",
                  HP,
                  Metric,
                  Oil("ISO  46", "20", "40"),
                  {},
                  {},
                  Warnings({"Cold Temperature must be less than Hot"})},
        CheckCase{"OneOutOfRangeNoComparison",
                  HP,
                  Metric,
                  Oil("ISO  46", "-55", "40"),
                  {},
                  {},
                  Warnings({"Temparature must be at least -50 C"})},
        CheckCase{"HotInRangeColdTooHighBelowColdOnlyRangeMessage",
                  HP,
                  Metric,
                  Oil("ISO  46", "20", "300"),
                  {},
                  {},
                  Warnings({"Temperature must not exceed 200 C"})},
        CheckCase{"ReturnLineHotInRangeColdJustTooHighOnlyRangeMessage",
                  RL,
                  Metric,
                  Oil("ISO  46", "200", "201"),
                  {},
                  {},
                  Warnings({"Temperature must not exceed 200 C"})},
        CheckCase{
            "MetricTopBoundAcceptedOnHighPressure", HP, Metric, Oil("ISO  46", "200", "200"), {}, {}, {}},
        CheckCase{
            "MetricBothBoundsAcceptedOnReturnLine", RL, Metric, Oil("ISO  46", "200", "-50"), {}, {}, {}},
        CheckCase{"HotJustAboveMetricTopOnHighPressure",
                  HP,
                  Metric,
                  Oil("ISO  46", "201", "0"),
                  {},
                  {},
                  Warnings({"Temperature must not exceed 200 C"})},
        CheckCase{"HotJustAboveMetricTopOnReturnLine",
                  RL,
                  Metric,
                  Oil("ISO  46", "201", "-50"),
                  {},
                  {},
                  Warnings({"Temperature must not exceed 200 C"})},
        CheckCase{"EqualTemperaturesPass", HP, Metric, Oil("ISO  46", "40", "40"), {}, {}, {}},
        CheckCase{"EmptyTemperaturesReadAsZero", RL, Metric, Oil("ISO  46", "", ""), {}, {}, {}},
        CheckCase{"ViscosityTwentyPassesOnHighPressure", HP, Metric, Viscosities("20", "300"), {}, {}, {}},
        CheckCase{"ViscosityTwentyFailsOnReturnLine",
                  RL,
                  Metric,
                  Viscosities("20", "300"),
                  {},
                  {},
                  Warnings({"Viscosity must be at least 30 cSt"})},
        CheckCase{"BothViscositiesOutOfRange",
                  HP,
                  Metric,
                  Viscosities("3001", "0"),
                  {},
                  {},
                  Warnings({"Viscosity must not exceed 3000 cSt", "Viscosity must be at least 1 cSt"})},
        CheckCase{"EmptyViscositiesReadAsZero",
                  RL,
                  US,
                  Viscosities("", ""),
                  {},
                  {},
                  Warnings({"Viscosity must be at least 30 cSt", "Viscosity must be at least 30 cSt"})},
        CheckCase{"HotViscosityAboveCold",
                  HP,
                  Metric,
                  Viscosities("300", "30"),
                  {},
                  {},
                  Warnings({"Hot Viscosity must be less than Cold"})},
        CheckCase{"EqualViscositiesPass", RL, Metric, Viscosities("3000", "3000"), {}, {}, {}},
        CheckCase{"Flow600Metric", HP, Metric, Flow("600"), {}, {}, {}},
        CheckCase{"Flow601Metric",
                  HP,
                  Metric,
                  Flow("601"),
                  {},
                  {},
                  Warnings({"Flow Rate must not exceed 600 litres per minute."})},
        CheckCase{"Flow160US", RL, US, Flow("160"), {}, {}, {}},
        CheckCase{"Flow161US",
                  RL,
                  US,
                  Flow("161"),
                  {},
                  {},
                  Warnings({"Flow Rate must not exceed 160 gallons per minute."})},
        CheckCase{"Flow161Metric", RL, Metric, Flow("161"), {}, {}, {}},
        CheckCase{"FlowZero", HP, Metric, Flow("0"), {}, {}, Warnings({"Flow Rate has not been entered."})},
        CheckCase{"FlowEmpty", RL, Metric, Flow(""), {}, {}, Warnings({"Flow Rate has not been entered."})},
        CheckCase{"NoMediaNoFlowOnlyFlowMessage",
                  HP,
                  Metric,
                  Flow(""),
                  [](THPFilter& r) { r.MediaCode = 0; },
                  {},
                  Warnings({"Flow Rate has not been entered."})},
        CheckCase{"NoMedia",
                  RL,
                  Metric,
                  {},
                  {},
                  [](TRLFilter& r) { r.MediaCode = 0; },
                  Warnings({"Filter Media has not been specified"})},
        CheckCase{"NoMediaBeforeOptions",
                  HP,
                  Metric,
                  {},
                  [](THPFilter& r) {
                    // Media and seal are both missing, yet only the media is reported, so the
                    // options are not looked at until a media is chosen.
                    r.MediaCode = 0;
                    r.SealCode = u' ';
                  },
                  {},
                  Warnings({"Filter Media has not been specified"})},
        CheckCase{"BlankSealAndValveOnlySeal",
                  HP,
                  Metric,
                  {},
                  [](THPFilter& r) {
                    // Two options are blank and one message is expected: the option checks stop at
                    // the first gap, and the seal comes before the valve.
                    r.SealCode = u' ';
                    r.ValveCode = u' ';
                  },
                  {},
                  Warnings({"Seal has not been specified"})},
        CheckCase{"BlankConnectionAndValve",
                  HP,
                  Metric,
                  {},
                  [](THPFilter& r) {
                    // With the seal in place the connection is next in line, and it hides the
                    // blank valve.
                    r.ConnectionCode = u' ';
                    r.ValveCode = u' ';
                  },
                  {},
                  Warnings({"Connection has not been specified"})},
        CheckCase{"BlankValve",
                  HP,
                  Metric,
                  {},
                  [](THPFilter& r) { r.ValveCode = u' '; },
                  {},
                  Warnings({"Valve has not been specified"})},
        CheckCase{"ReturnLineBlankSeal",
                  RL,
                  Metric,
                  {},
                  {},
                  [](TRLFilter& r) { r.SealCode = u' '; },
                  Warnings({"O-Ring Seal has not been specified"})},
        CheckCase{"ReturnLineNoConnection",
                  RL,
                  Metric,
                  {},
                  {},
                  [](TRLFilter& r) { r.ConnectionCode = "  "; },
                  Warnings({"Connection has not been specified"})},
        CheckCase{"LeakageOnCoverWithoutIndicator",
                  RL,
                  Metric,
                  {},
                  {},
                  [](TRLFilter& r) { r.LeakageOil = u'L'; },
                  {}},
        CheckCase{
            "IndicatorAndLeakageAtPositionOne",
            RL,
            Metric,
            {},
            {},
            [](TRLFilter& r) {
              // The clash needs four things at once: an indicator, a leakage oil connection, and
              // the same position for each. Here both sit at position 1.
              r.IndicatorCode = "G 110";
              r.IndicatorPos = u'1';
              r.LeakageOil = u'L';
              r.LeakagePos = u'1';
            },
            Warnings({"Indicator and Leakage Oil Connection cannot be installed in the same Position"})},
        CheckCase{
            "IndicatorAndLeakageBothOnCover",
            RL,
            Metric,
            {},
            {},
            [](TRLFilter& r) {
              // Neither position is set, so both keep the record's default. Those defaults are
              // equal, which is enough for a clash once both parts are fitted.
              r.IndicatorCode = "M";
              r.LeakageOil = u'L';
            },
            Warnings({"Indicator and Leakage Oil Connection cannot be installed in the same Position"})},
        CheckCase{"IndicatorAndLeakageApart",
                  RL,
                  Metric,
                  {},
                  {},
                  [](TRLFilter& r) {
                    // Both parts are fitted, but at positions 2 and 1, so nothing is reported.
                    r.IndicatorCode = "M";
                    r.IndicatorPos = u'2';
                    r.LeakageOil = u'L';
                    r.LeakagePos = u'1';
                  },
                  {}},
        CheckCase{"SamePositionWithoutLeakageOil",
                  RL,
                  Metric,
                  {},
                  {},
                  [](TRLFilter& r) {
                    // The positions are equal, but no leakage oil connection is selected, so its
                    // position does not count.
                    r.IndicatorCode = "G 42";
                    r.IndicatorPos = u'2';
                    r.LeakagePos = u'2';
                  },
                  {}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.Name); });

// A negative flow (read from the field before it applies its range, or pasted) is refused by
// the flow check, before the media and options are looked at.
INSTANTIATE_TEST_SUITE_P(
    NegativeFlow, SuggestCheckTest,
    testing::Values(
        CheckCase{
            "Metric", HP, Metric, Flow("-5"), {}, {}, Warnings({"Flow Rate must be greater than zero."})},
        CheckCase{"BeyondTheUsBound",
                  RL,
                  US,
                  Flow("-600"),
                  {},
                  {},
                  Warnings({"Flow Rate must be greater than zero."})},
        CheckCase{"BeforeMediaAndOptions",
                  HP,
                  Metric,
                  Flow("-45"),
                  [](THPFilter& r) {
                    // Media and seal are spoiled as well, to show that the negative flow is
                    // reported in their place and not beside them.
                    r.MediaCode = 0;
                    r.SealCode = u' ';
                  },
                  {},
                  Warnings({"Flow Rate must be greater than zero."})},
        CheckCase{"MinusZeroIsNoFlow",
                  RL,
                  Metric,
                  Flow("-0"),
                  {},
                  {},
                  Warnings({"Flow Rate has not been entered."})}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.Name); });

// One input that is not a whole number, with the text that the error message must quote.
struct MalformedCase {
  const char* Name;
  std::function<void(SuggestInputs&)> Inputs;
  // The offending text exactly as typed, since the message is built from it.
  const char* BadText;
};

class MalformedNumberTest : public testing::TestWithParam<MalformedCase> {};

// A malformed number ends the checks at once with a single message of kind Error, unlike range
// failures, which are warnings and can come in pairs.
TEST_P(MalformedNumberTest, StopsWithOneErrorMessage) {
  const MalformedCase& c = GetParam();
  SuggestInputs inputs = ViscosityInputs();
  // Called without a test for content, so each row must supply an edit.
  c.Inputs(inputs);
  auto record = WithMedia<THPFilter>();
  record.SealCode = u' ';  // would be reported if the checks went on
  const SuggestCheck check = CheckSuggestInputs(inputs, record, UnitSystem::Metric);
  EXPECT_FALSE(check.Passed);
  const QVector<Message> expected{
      Message{MessageKind::Error, InvalidIntegerMessage(QString::fromLatin1(c.BadText))}};
  EXPECT_EQ(check.Messages, expected);
  // The flow keeps its zero: either the checks stopped before it or its own text could not be
  // read.
  EXPECT_EQ(check.FlowRate, 0);
}

// Both texts of a pair are read before either is judged. That is why hot "500" with cold "-" gives
// only the error for "-", with no message about 500 being too high. A blank inside a number, as in
// "3 0", and a decimal point, as in "4.5", are malformed too.
INSTANTIATE_TEST_SUITE_P(
    Suggest, MalformedNumberTest,
    testing::Values(MalformedCase{"HotTemperature", Oil("ISO  46", "12a", "500"), "12a"},
                    MalformedCase{"ColdTemperatureAfterHotOutOfRange", Oil("ISO  46", "500", "-"), "-"},
                    MalformedCase{"HotViscosity", Viscosities("x", "3001"), "x"},
                    MalformedCase{"ColdViscosity", Viscosities("30", "3 0"), "3 0"},
                    MalformedCase{"Flow", Flow("4.5"), "4.5"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.Name); });

// A plain TEST does not use the parameterised class of the same name. The table rows run under the
// name Suggest/SuggestCheckTest, so a filter for SuggestCheckTest.* picks up these tests but not
// the rows.
TEST(SuggestCheckTest, WritesTemperaturesBackAsPlainDecimals) {
  auto record = WithMedia<THPFilter>();
  SuggestCheck check = CheckSuggestInputs(OilInputs("007", ""), record, UnitSystem::Metric);
  EXPECT_TRUE(check.Passed);
  EXPECT_EQ(check.HotTempText, QStringLiteral("7"));
  EXPECT_EQ(check.ColdTempText, QStringLiteral("0"));

  // Leading zeros and a plus sign are accepted and dropped. Both values are too high, yet they are
  // still written back in plain form.
  check = CheckSuggestInputs(OilInputs("0250", "+300"), record, UnitSystem::Metric);
  EXPECT_FALSE(check.Passed);
  EXPECT_EQ(check.HotTempText, QStringLiteral("250"));
  EXPECT_EQ(check.ColdTempText, QStringLiteral("300"));
  // An unset optional means that the field is not to be touched. The checks failed at the
  // temperatures, so no viscosities were looked up for the oil.
  EXPECT_EQ(check.HotViscosityText, std::nullopt);
  EXPECT_EQ(check.ColdViscosityText, std::nullopt);
}

// The hot field is filled in before the cold text is parsed, so its "0" survives the error. The
// malformed field is left unset and the user's text is not overwritten.
TEST(SuggestCheckTest, EmptyFieldIsSetToZeroEvenWhenTheOtherIsMalformed) {
  auto record = WithMedia<THPFilter>();
  const SuggestCheck check = CheckSuggestInputs(OilInputs("", "abc"), record, UnitSystem::Metric);
  EXPECT_EQ(check.HotTempText, QStringLiteral("0"));
  EXPECT_EQ(check.ColdTempText, std::nullopt);
}

TEST(SuggestCheckTest, FieldRewritesStandBetweenTheMessagesAsTheChecksMakeThem) {
  auto record = WithMedia<THPFilter>();
  // An empty field becomes "0" before the range messages; the plain decimals follow them.
  SuggestCheck check = CheckSuggestInputs(OilInputs("", "300"), record, UnitSystem::Metric);
  EXPECT_EQ(check.Messages, Warnings({"Temperature must not exceed 200 C"}));
  // The last number of a write counts the messages that come before it. The empty hot field is set
  // to "0" before any message (0); the cold 300 then raises one, and both plain decimals follow it
  // (1). The hot field is therefore written twice.
  EXPECT_EQ(check.Writes, QVector<FieldWrite>({{SuggestField::HotTemp, "0", 0},
                                               {SuggestField::HotTemp, "0", 1},
                                               {SuggestField::ColdTemp, "300", 1}}));

  // The oil's viscosities stand in their fields before the flow check speaks.
  SuggestInputs inputs = OilInputs("040", "0");
  // Clearing the flow makes the run fail after the oil lookup, so the viscosity writes and a later
  // message can be seen together.
  inputs.FlowText.clear();
  check = CheckSuggestInputs(inputs, record, UnitSystem::Metric);
  EXPECT_EQ(check.Messages, Warnings({"Flow Rate has not been entered."}));
  // Each write has the count 0, because the flow message comes after them. "040" is not empty, so
  // the hot field is written just once, as "40". Grade 46 gives 45 cSt at 40 C and 564 cSt at 0 C.
  EXPECT_EQ(check.Writes, QVector<FieldWrite>({{SuggestField::HotTemp, "40", 0},
                                               {SuggestField::ColdTemp, "0", 0},
                                               {SuggestField::HotViscosity, "45", 0},
                                               {SuggestField::ColdViscosity, "564", 0}}));
}

TEST(SuggestCheckTest, WritesViscositiesBackInViscosityMode) {
  auto record = WithMedia<TRLFilter>();
  SuggestInputs inputs = ViscosityInputs();
  inputs.HotViscosityText = QStringLiteral("0040");
  // A null string reads as zero, like an empty one. Zero is below the return line's 30 cSt, so the
  // check fails, but both fields are still rewritten.
  inputs.ColdViscosityText = QString();
  const SuggestCheck check = CheckSuggestInputs(inputs, record, UnitSystem::Metric);
  EXPECT_FALSE(check.Passed);
  EXPECT_EQ(check.HotViscosityText, QStringLiteral("40"));
  EXPECT_EQ(check.ColdViscosityText, QStringLiteral("0"));
  // In viscosity mode the temperature fields are left as they are.
  EXPECT_EQ(check.HotTempText, std::nullopt);
  EXPECT_EQ(check.ColdTempText, std::nullopt);
}

TEST(SuggestCheckTest, OilModeTakesViscositiesFromTheOilGradeUnchecked) {
  auto record = WithMedia<THPFilter>();
  // The grade comes from the record and not from the oil text, which still says "ISO  46" here.
  // The text only has to be filled in.
  record.OilGrade = 320;
  // 9493 cSt is far above the 3000 cSt of viscosity mode; the oil's viscosities are not range-checked.
  const SuggestCheck check = CheckSuggestInputs(OilInputs("40", "0"), record, UnitSystem::Metric);
  EXPECT_TRUE(check.Passed);
  EXPECT_EQ(check.HotViscosity, Viscosity(320, 40, UnitSystem::Metric));
  EXPECT_EQ(check.ColdViscosity, 9493);
  EXPECT_EQ(check.ColdViscosityText, QStringLiteral("9493"));
  // The result is held in the check alone. The record changes only when CopySuggestInputs is
  // called.
  EXPECT_EQ(record.HotViscosity, 0);
}

// 104 F is (104 - 32) * 5 / 9 = 40 C and 32 F is 0 C, so grade 46 must give the same viscosities
// as in metric units.
TEST(SuggestCheckTest, OilModeConvertsFahrenheit) {
  auto record = WithMedia<TRLFilter>();
  const SuggestCheck check = CheckSuggestInputs(OilInputs("104", "32"), record, UnitSystem::UsCustomary);
  EXPECT_TRUE(check.Passed);
  EXPECT_EQ(check.HotViscosity, 45);
  // The temperature itself stays in the unit it was entered in; the conversion serves the
  // viscosity lookup only.
  EXPECT_EQ(check.HotTemp, 104);
  EXPECT_EQ(check.ColdViscosity, Viscosity(46, 0, UnitSystem::Metric));
}

TEST(SuggestCheckTest, FlowRateIsTakenAsSoonAsReadAndTheRecordIsLeftAlone) {
  auto record = WithMedia<THPFilter>();
  // A blank valve fails the option checks, which come after the flow. It lets the second run below
  // fail with a flow that is in range.
  record.ValveCode = u' ';
  const THPFilter before = record;
  SuggestInputs inputs = ViscosityInputs();
  inputs.FlowText = QStringLiteral("601");
  SuggestCheck check = CheckSuggestInputs(inputs, record, UnitSystem::Metric);
  EXPECT_FALSE(check.Passed);
  // 601 is above the limit of 600, but the number read is kept. A caller must look at Passed
  // before using it.
  EXPECT_EQ(check.FlowRate, 601);

  inputs.FlowText = QStringLiteral("120");
  check = CheckSuggestInputs(inputs, record, UnitSystem::Metric);
  EXPECT_FALSE(check.Passed);
  // This run fails at the valve, so the flow of 120 has already been read and accepted.
  EXPECT_EQ(check.FlowRate, 120);

  // A failure before the flow check reads no flow.
  inputs.FlowText = QStringLiteral("50");
  // 5000 cSt is above the limit of 3000, so the checks end at the viscosities. The flow of 50 is
  // never read, and the viscosity is not handed on either.
  inputs.HotViscosityText = QStringLiteral("5000");
  check = CheckSuggestInputs(inputs, record, UnitSystem::Metric);
  EXPECT_FALSE(check.Passed);
  EXPECT_EQ(check.FlowRate, 0);
  EXPECT_EQ(check.HotViscosity, 0);
  // Compares the whole record after three failed runs, so a stray write to it by the checks would
  // show.
  EXPECT_EQ(record, before);
}

// Temperatures do not decide anything in viscosity mode, so unreadable text is no error there.
// "abc" falls back to a value that depends on the series, -60 for high pressure and -50 for the
// return line, while a readable "-7" is kept.
TEST(SuggestCheckTest, ViscosityModeReadsTemperaturesAsSpinFields) {
  SuggestInputs inputs = ViscosityInputs();
  inputs.HotTempText = QStringLiteral("abc");
  inputs.ColdTempText = QStringLiteral("-7");
  auto hp = WithMedia<THPFilter>();
  auto rl = WithMedia<TRLFilter>();
  const SuggestCheck hpCheck = CheckSuggestInputs(inputs, hp, UnitSystem::Metric);
  const SuggestCheck rlCheck = CheckSuggestInputs(inputs, rl, UnitSystem::Metric);
  ASSERT_TRUE(hpCheck.Passed);
  ASSERT_TRUE(rlCheck.Passed);
  EXPECT_EQ(hpCheck.HotTemp, -60);
  EXPECT_EQ(rlCheck.HotTemp, -50);
  EXPECT_EQ(hpCheck.ColdTemp, -7);
}

// The five inputs of the HP worked example: 30 / 300 cSt, 45 l/min, A 10 micron, B / B / O.
SuggestInputs WorkedExampleInputs() {
  SuggestInputs inputs = ViscosityInputs();
  // Set although the inputs are in viscosity mode: the oil name is copied into the record in
  // either mode, and the oil mode test can switch over without filling it in.
  inputs.OilText = QStringLiteral("ISO  46");
  inputs.MediaText = QStringLiteral("Stainless Fiber 10 micron");
  inputs.SealText = QStringLiteral("NBR");
  inputs.ConnectionText = QStringLiteral("BSP");
  inputs.ValveText = QStringLiteral("None (standard)");
  inputs.IndicatorText = QStringLiteral("No Indicator");
  inputs.FeatureText = QStringLiteral("None");
  // The highest drops allowed, hot first and then cold, in bar. The return-line test replaces
  // them.
  inputs.Limits = PressureLimits{1.0, 4.0};
  return inputs;
}

TEST(SuggestWorkedExampleTest, HighPressureViscosityModeGivesSizeOne) {
  auto record = WithMedia<THPFilter>();
  const SuggestInputs inputs = WorkedExampleInputs();
  const SuggestCheck check = CheckSuggestInputs(inputs, record, UnitSystem::Metric);
  // Stops the test here if the checks fail, because copying and searching are meant for checked
  // values.
  ASSERT_TRUE(check.Passed);
  EXPECT_TRUE(check.Messages.isEmpty());

  // Must come between the check and the search. It moves the numbers from the check and the texts
  // and limits from the inputs into the record, which is what SearchSize reads.
  CopySuggestInputs(inputs, check, record);
  EXPECT_FALSE(record.OilMode);
  EXPECT_EQ(record.OilName.text(), QStringLiteral("ISO  46"));
  EXPECT_EQ(record.HotViscosity, 30);
  EXPECT_EQ(record.ColdViscosity, 300);
  EXPECT_EQ(record.FlowRate, 45);
  EXPECT_EQ(record.HotLimit, 1.0);
  EXPECT_EQ(record.ColdLimit, 4.0);
  EXPECT_EQ(record.ValveText.text(), QStringLiteral("None (standard)"));
  EXPECT_EQ(record.IndicatorText.text(), QStringLiteral("No Indicator"));

  // SearchSize returns the size and also stores it in the record, as tested, chosen and
  // recommended size alike.
  EXPECT_EQ(SearchSize(record, UnitSystem::Metric), 1);
  EXPECT_EQ(record.TestSize, 1);
  EXPECT_EQ(record.ChosenSize, 1);
  EXPECT_EQ(record.RecommendedSize, 1);
  // Of 0.5146875 bar, 0.1546875 does not depend on viscosity and 0.36 does. At 300 cSt the second
  // part is ten times as large, so start-up gives 0.1546875 + 3.6 = 3.7546875 bar. Both stay below
  // the limits of 1.0 and 4.0, so size 1 is enough.
  EXPECT_DOUBLE_EQ(record.OperatingDrop, 0.5146875);
  EXPECT_DOUBLE_EQ(record.StartUpDrop, 3.7546875);
  EXPECT_EQ(record.PartNumber(), QStringLiteral("HK 014 A10 B-TB/O"));
  EXPECT_EQ(record.ElementNumber(), QStringLiteral("HN 014 A10 B"));
}

TEST(SuggestWorkedExampleTest, HighPressureOilModeGrade46) {
  auto record = WithMedia<THPFilter>();
  SuggestInputs inputs = WorkedExampleInputs();
  inputs.OilMode = true;
  inputs.HotTempText = QStringLiteral("40");
  inputs.ColdTempText = QStringLiteral("0");
  inputs.HotViscosityText = QStringLiteral("30");  // replaced by the oil's viscosities
  const SuggestCheck check = CheckSuggestInputs(inputs, record, UnitSystem::Metric);
  ASSERT_TRUE(check.Passed);
  // The typed 30 gives way to the grade's 45 cSt at 40 C, and the cold field gets 564 cSt for 0 C.
  EXPECT_EQ(check.HotViscosityText, QStringLiteral("45"));
  EXPECT_EQ(check.ColdViscosityText, QStringLiteral("564"));

  CopySuggestInputs(inputs, check, record);
  EXPECT_TRUE(record.OilMode);
  EXPECT_EQ(record.HotTemp, 40);
  EXPECT_EQ(record.ColdTemp, 0);
  EXPECT_EQ(record.HotViscosity, 45);
  EXPECT_EQ(record.ColdViscosity, 564);

  // Size 1 fails at start-up (6.92 bar above 4.0); size 2 passes with 0.32 and 2.27 bar.
  EXPECT_EQ(SearchSize(record, UnitSystem::Metric), 2);
  // Size 2 has a viscosity part of 0.1125 bar at 30 cSt. At 45 cSt that is 0.16875 and at 564 cSt
  // 2.115; adding the fixed 0.1546875 gives the two expected drops.
  EXPECT_NEAR(record.OperatingDrop, 0.3234375, 1e-12);
  EXPECT_NEAR(record.StartUpDrop, 2.2696875, 1e-12);
  EXPECT_EQ(record.PartNumber(), QStringLiteral("HK 030 A10 B-TB/O"));
}

TEST(SuggestWorkedExampleTest, ReturnLineSameInputsGivesSizeThree) {
  auto record = WithMedia<TRLFilter>();
  SuggestInputs inputs = WorkedExampleInputs();
  // Tighter than the high-pressure limits, so the same conditions need size 3 on this record.
  inputs.Limits = PressureLimits{0.5, 1.0};
  const SuggestCheck check = CheckSuggestInputs(inputs, record, UnitSystem::Metric);
  ASSERT_TRUE(check.Passed);
  CopySuggestInputs(inputs, check, record);
  EXPECT_EQ(record.FeatureText.text(), QStringLiteral("None"));
  EXPECT_EQ(SearchSize(record, UnitSystem::Metric), 3);
  EXPECT_EQ(record.PartNumber(), QStringLiteral("LK 045 A10 B/B "));
  // A BSP connection is incomplete without a size. The part number above ends in a blank, and
  // setting the size replaces that blank with "1".
  EXPECT_TRUE(NeedsConnectionSize(record));
  record.SetConnectionSize(u'1');
  EXPECT_EQ(record.PartNumber(), QStringLiteral("LK 045 A10 B/B1"));
}

TEST(SuggestCopyTest, CutsTextsToTheRecordsFieldLengths) {
  SuggestInputs inputs = WorkedExampleInputs();
  // Each text is longer than its field, by as little as one character, so a limit that is off by
  // one would show.
  inputs.OilText = QString(55, u'o');
  inputs.MediaText = QString(51, u'm');
  inputs.SealText = QString(21, u's');
  inputs.ConnectionText = QString(31, u'c');
  inputs.ValveText = QString(21, u'v');
  inputs.IndicatorText = QString(70, u'i');
  inputs.FeatureText = QString(61, u'f');
  // Filled in by hand, because the copy depends only on what the check holds. The numbers differ
  // from the texts in the inputs, which shows that the copy takes them from the check and does not
  // read the texts again.
  SuggestCheck check;
  check.Passed = true;
  check.HotTemp = 80;
  check.ColdTemp = -10;
  check.HotViscosity = 20;
  check.ColdViscosity = 900;
  check.FlowRate = 75;

  THPFilter hp;
  CopySuggestInputs(inputs, check, hp);
  // The first 50 of 55 characters are kept; an overlong text is cut, not refused.
  EXPECT_EQ(hp.OilName.text(), QString(50, u'o'));
  EXPECT_EQ(hp.MediaText.text(), QString(50, u'm'));
  EXPECT_EQ(hp.SealText.text(), QString(20, u's'));
  EXPECT_EQ(hp.ConnectionText.text(), QString(30, u'c'));
  EXPECT_EQ(hp.ValveText.text(), QString(20, u'v'));
  EXPECT_EQ(hp.IndicatorText.text(), QString(60, u'i'));
  EXPECT_EQ(hp.HotTemp, 80);
  EXPECT_EQ(hp.ColdTemp, -10);
  EXPECT_EQ(hp.HotViscosity, 20);
  EXPECT_EQ(hp.ColdViscosity, 900);
  EXPECT_EQ(hp.FlowRate, 75);

  TRLFilter rl;
  CopySuggestInputs(inputs, check, rl);
  // The return-line record has a feature text besides the indicator text, and both hold 60
  // characters.
  EXPECT_EQ(rl.IndicatorText.text(), QString(60, u'i'));
  EXPECT_EQ(rl.FeatureText.text(), QString(60, u'f'));
  // The limits are taken from the inputs, where the worked example sets them to 1.0 and 4.0; the
  // check does not carry them.
  EXPECT_EQ(rl.HotLimit, 1.0);
  EXPECT_EQ(rl.ColdLimit, 4.0);
}

// HP E 3 micron at 50 l/min, 30 cSt both, hot limit 1.65 bar: the operating drops of sizes 1 to 4
// are 3.274, 1.628, 1.687 and 0.724 bar, so sizes 2 and 4 pass and 1 and 3 do not.
THPFilter AlternatingRecord() {
  THPFilter record;
  record.MediaCode = 5;
  record.MicronCode = 1;
  record.FlowRate = 50;
  record.HotViscosity = 30;
  record.ColdViscosity = 30;
  // Lies between the 1.628 bar of size 2 and the 1.687 bar of size 3, which is what makes the
  // results alternate.
  record.HotLimit = 1.65;
  // High enough never to decide anything here. With equal viscosities the start-up drop is the
  // same as the operating drop.
  record.ColdLimit = 10;
  return record;
}

TEST(SuggestSearchTest, FirstPassingSizeWinsAndLaterSizesAreNotEvaluated) {
  THPFilter probe = AlternatingRecord();
  for (int size = 1; size <= 4; ++size) {
    // ComputeDrops evaluates the size in TestSize, so it has to be set before each call.
    probe.TestSize = static_cast<quint8>(size);
    EXPECT_EQ(ComputeDrops(probe, UnitSystem::Metric).Suitable(), size % 2 == 0) << size;
  }

  THPFilter record = AlternatingRecord();
  // Leftovers from an earlier search, which the new one must replace and not take as a starting
  // point.
  record.ChosenSize = 6;
  record.RecommendedSize = 6;
  EXPECT_EQ(SearchSize(record, UnitSystem::Metric), 2);
  EXPECT_EQ(record.TestSize, 2);
  EXPECT_EQ(record.ChosenSize, 2);
  EXPECT_EQ(record.RecommendedSize, 2);
  EXPECT_EQ(THPFilter::SizeText(record.ChosenSize), QStringLiteral("030"));
  // The drops left in the record are size 2's: no later size has been run.
  EXPECT_DOUBLE_EQ(record.OperatingDrop, (0.05 / 0.12) * 1.1 * (0.05 / 0.12) + 0.05 * 28.75);
  EXPECT_DOUBLE_EQ(record.StartUpDrop, record.OperatingDrop);
}

TEST(SuggestSearchTest, NoSuitableSizeLeavesSizeSixDrops) {
  THPFilter record;
  record.MediaCode = 1;
  record.MicronCode = 3;
  // Above the 600 that the input checks accept; the record is filled directly, so they do not
  // apply. Size 6 would have drops of about 2.95 and 5.20 bar, below both limits of 10, so the
  // flow is what rules it out.
  record.FlowRate = 700;
  record.HotViscosity = 30;
  record.ColdViscosity = 300;
  record.HotLimit = 10;
  record.ColdLimit = 10;
  // An earlier choice must not survive a search that finds nothing.
  record.ChosenSize = 3;
  EXPECT_EQ(SearchSize(record, UnitSystem::Metric), 0);
  // Size 6 was the last one tried, as its drops below show, but TestSize is put back to 0. After a
  // failed search the drops therefore belong to a size the record no longer names.
  EXPECT_EQ(record.TestSize, 0);
  EXPECT_EQ(record.ChosenSize, 0);
  EXPECT_EQ(record.RecommendedSize, 0);
  const double h = (0.7 / 0.66) * 2.4 * (0.7 / 0.66);
  EXPECT_DOUBLE_EQ(record.OperatingDrop, h + 0.7 * 0.3571);
  EXPECT_DOUBLE_EQ(record.StartUpDrop, h + 10 * 0.7 * 0.3571);
  EXPECT_EQ(NoFilterMessage(), QStringLiteral("No filter is suitable to these conditions."));
}

// One connection code on one chosen size, with the two independent verdicts expected for it:
// whether a connection size must be asked for, and whether the flange rule refuses it.
struct ConnectionCase {
  const char* Name;
  const char* Connection;
  int ChosenSize;
  bool NeedsSize;
  bool Refused;
};

class ConnectionRuleTest : public testing::TestWithParam<ConnectionCase> {};

// Both rules look at a record set up by hand with no search before them, so the connection code
// and the chosen size are enough to decide.
TEST_P(ConnectionRuleTest, AsksForSizeOrAppliesTheFlangeRule) {
  const ConnectionCase& c = GetParam();
  TRLFilter record;
  record.ConnectionCode = c.Connection;
  record.ChosenSize = static_cast<quint8>(c.ChosenSize);
  EXPECT_EQ(NeedsConnectionSize(record), c.NeedsSize);
  const std::optional<Message> message = FlangeRuleMessage(record);
  if (c.Refused) {
    // The message is dereferenced next, so the test has to stop here if there is none.
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(
        *message,
        (Message{MessageKind::Warning,
                 QStringLiteral("SAE-Flange Connection is only available for LK 090 and LK 130 filters")}));
  } else {
    EXPECT_FALSE(message.has_value());
  }
}

// A flange is refused on sizes 3 and 4 and accepted on 5 and 6, and it never asks for a connection
// size. The threaded codes do ask, even "N1", which already carries one: an earlier size does not
// answer the question for a new search.
INSTANTIATE_TEST_SUITE_P(Suggest, ConnectionRuleTest,
                         testing::Values(ConnectionCase{"FlangeOnSize3", "F ", 3, false, true},
                                         ConnectionCase{"FlangeOnSize4", "F ", 4, false, true},
                                         ConnectionCase{"FlangeOnSize5", "F ", 5, false, false},
                                         ConnectionCase{"FlangeOnSize6", "F ", 6, false, false},
                                         ConnectionCase{"BspAsksForSize", "B ", 3, true, false},
                                         ConnectionCase{"NptWithSizeAsksAgain", "N1", 2, true, false},
                                         ConnectionCase{"OringThread", "U ", 6, true, false}),
                         [](const testing::TestParamInfo<ConnectionCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique within the suite.
                           return std::string(info.param.Name);
                         });

}  // namespace

// Without field rewrites the checks say and read the same; only the rewrites are left out.
TEST(SuggestCheckTest, SkippedRewritesChangeNeitherMessagesNorValues) {
  // Covers a pass and a range failure in oil mode, an unreadable number, and a pass in viscosity
  // mode. Each of them produces at least one rewrite when rewrites are listed.
  const std::pair<const char*, SuggestInputs> cases[] = {
      {"oil passes", OilInputs("007", "")},
      {"oil out of range", OilInputs("0250", "+300")},
      {"malformed", OilInputs("", "abc")},
      {"viscosity passes", ViscosityInputs()},
  };
  for (const auto& [name, inputs] : cases) {
    // A record for each run, so that neither call could influence the other through it.
    auto listedRecord = WithMedia<TRLFilter>();
    auto skippedRecord = WithMedia<TRLFilter>();
    const SuggestCheck listed = CheckSuggestInputs(inputs, listedRecord, UnitSystem::Metric);
    const SuggestCheck skipped =
        CheckSuggestInputs(inputs, skippedRecord, UnitSystem::Metric, FieldRewrites::Skipped);
    // Guards the comparison: if the ordinary run listed no rewrites, the empty list of the other
    // run would prove nothing. Even "30", already in plain form, is written back.
    EXPECT_FALSE(listed.Writes.isEmpty()) << name;
    EXPECT_TRUE(skipped.Writes.isEmpty()) << name;
    // The optionals have to be unset as well as the list empty, since the same rewrites are
    // reported in both places.
    EXPECT_FALSE(skipped.HotTempText || skipped.ColdTempText || skipped.HotViscosityText ||
                 skipped.ColdViscosityText)
        << name;
    EXPECT_EQ(skipped.Passed, listed.Passed) << name;
    EXPECT_EQ(skipped.Messages, listed.Messages) << name;
    // Compares the five numbers in one go. For the failing cases this also covers the values that
    // stay at zero because their stage was not reached.
    EXPECT_EQ(std::tuple(skipped.HotTemp, skipped.ColdTemp, skipped.HotViscosity, skipped.ColdViscosity,
                         skipped.FlowRate),
              std::tuple(listed.HotTemp, listed.ColdTemp, listed.HotViscosity, listed.ColdViscosity,
                         listed.FlowRate))
        << name;
  }
}
