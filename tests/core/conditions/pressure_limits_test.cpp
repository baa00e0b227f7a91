/*
 * Checks the handling of the two pressure drop limits, hot and cold, from the single key press to
 * the finished dialog. Limits are held in bar but shown and typed in the user's unit and with the
 * user's decimal separator, so most checks go through text. Formatting, stepping and key filtering
 * work on one field at a time, while CheckLimits takes both texts and the limits held so far and
 * returns an outcome, the messages to show and the limits to keep. The tables compare these three
 * results together, because a refused entry can still change the limits.
 */
#include "core/conditions/pressure_limits.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Short names that keep the long case tables below readable.
constexpr UnitSystem Metric = UnitSystem::Metric;
constexpr UnitSystem Us = UnitSystem::UsCustomary;
constexpr Series HP = Series::HighPressure;
constexpr Series RL = Series::ReturnLine;

// An empty field and a zero both lead to this text, so it is shared by several cases.
const QString HotMissing = QStringLiteral("\"HOT\" Pressure Drop has not been entered.");
const QString ColdMissing = QStringLiteral("\"COLD\" Pressure Drop has not been entered.");
const QString ResetText =
    QStringLiteral("Pressure limits reset to standard levels (as recommended by TRAVEK)");

// These three differ only in the kind, which is compared along with the text: a refusal is a
// warning, a remark on an accepted value is information, and text that is no number is an error.
Message Warning(const QString& text) {
  return {MessageKind::Warning, text};
}
Message Info(const QString& text) {
  return {MessageKind::Information, text};
}
Message Error(const QString& text) {
  return {MessageKind::Error, text};
}

}  // namespace

// Lets the test library print a message as its kind number and text when a comparison fails. It
// stands between the two unnamed namespaces because the library finds it by the namespace of
// Message; inside one of them it would not be found.
void PrintTo(const Message& message, std::ostream* out) {
  *out << static_cast<int>(message.Kind) << ":" << message.Text.toStdString();
}

namespace {

// Exact comparison works because these values, in bar, have an exact binary form. The reset cases
// further down rely on the same thing.
TEST(StandardLimits, AreTheMakersValues) {
  EXPECT_EQ(StandardLimits(HP).HotLimit, 1.0);
  EXPECT_EQ(StandardLimits(HP).ColdLimit, 4.0);
  EXPECT_EQ(StandardLimits(RL).HotLimit, 0.5);
  EXPECT_EQ(StandardLimits(RL).ColdLimit, 1.0);
  EXPECT_EQ(LimitsResetMessage(), ResetText);
}

// The field shows a rounded value, so text and limit do not always agree: half a bar appears as
// 7.3 psi, and typing 7.3 back gives slightly more than 0.5 bar. The zero after the separator is
// kept, as in 58.0.
TEST(LimitFieldText, ShowsOneDecimalInTheUsersUnit) {
  EXPECT_EQ(LimitFieldText(1.0, Metric, u'.'), QStringLiteral("1.0"));
  EXPECT_EQ(LimitFieldText(4.0, Metric, u'.'), QStringLiteral("4.0"));
  EXPECT_EQ(LimitFieldText(0.5, Metric, u'.'), QStringLiteral("0.5"));
  EXPECT_EQ(LimitFieldText(1.0, Us, u'.'), QStringLiteral("14.5"));
  EXPECT_EQ(LimitFieldText(4.0, Us, u'.'), QStringLiteral("58.0"));
  EXPECT_EQ(LimitFieldText(0.5, Us, u'.'), QStringLiteral("7.3"));
  EXPECT_EQ(LimitFieldText(10.0, Us, u'.'), QStringLiteral("145.0"));
  EXPECT_EQ(LimitFieldText(1.0, Metric, u','), QStringLiteral("1,0"));
}

struct StepCase {
  const char* name;
  const char* text;
  bool up;
  UnitSystem units;
  QChar separator;
  // Empty when the text is not a number; then there is nothing to step from and the function
  // returns no text.
  std::optional<const char*> expected;
};

class SteppedLimitTextTable : public ::testing::TestWithParam<StepCase> {};

// Steps from the text in the field and not from a stored limit, so text that was typed but not yet
// checked counts too.
TEST_P(SteppedLimitTextTable, StepsWithinTheBounds) {
  const StepCase& c = GetParam();
  const std::optional<QString> stepped =
      SteppedLimitText(QString::fromUtf8(c.text), c.up, c.units, c.separator);
  // Has to stop the test on a difference, because the result is dereferenced below whenever a text
  // is expected.
  ASSERT_EQ(stepped.has_value(), c.expected.has_value());
  if (c.expected) {
    EXPECT_EQ(*stepped, QString::fromUtf8(*c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SteppedLimitTextTable,
    ::testing::Values(StepCase{"UpFromOneMetric", "1.0", true, Metric, u'.', "1.1"},
                      StepCase{"UpFrom14_5Us", "14.5", true, Us, u'.', "15.0"},
                      StepCase{"DownMetric", "4.0", false, Metric, u'.', "3.9"},
                      StepCase{"DownUs", "58.0", false, Us, u'.', "57.5"},
                      StepCase{"UpAtTopMetricStays", "10.0", true, Metric, u'.', "10.0"},
                      StepCase{"UpNearTopMetricStopsAtTop", "9.95", true, Metric, u'.', "10.0"},
                      StepCase{"UpAtTopUsStays", "145.0", true, Us, u'.', "145.0"},
                      StepCase{"UpNearTopUsStopsAtTop", "144.8", true, Us, u'.', "145.0"},
                      StepCase{"DownFromTopUs", "145.0", false, Us, u'.', "144.5"},
                      StepCase{"DownAtZeroStays", "0.0", false, Metric, u'.', "0.0"},
                      StepCase{"DownNearZeroStopsAtZero", "0.3", false, Us, u'.', "0.0"},
                      StepCase{"AboveTopComesDownToTop", "50", true, Metric, u'.', "10.0"},
                      StepCase{"CommaSeparator", "1,0", true, Metric, u',', "1,1"},
                      StepCase{"EmptyIsNotANumber", "", true, Metric, u'.', std::nullopt},
                      StepCase{"TwoSeparators", "1.2.3", true, Metric, u'.', std::nullopt},
                      StepCase{"LoneSeparator", ".", false, Metric, u'.', std::nullopt},
                      StepCase{"Letters", "abc", true, Metric, u'.', std::nullopt},
                      StepCase{"OverflowingExponent", "1e999", true, Metric, u'.', std::nullopt},
                      StepCase{"WrongSeparator", "1.5", true, Metric, u',', std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The second argument is the number of characters already in the field. A digit at length 7
// becomes the eighth and is accepted; at length 8 the field is full.
TEST(LimitKeyAccepted, AcceptsDigitsSeparatorAndControlKeysUpToEightCharacters) {
  for (QChar digit : QStringLiteral("0123456789")) {
    EXPECT_TRUE(LimitKeyAccepted(digit, 0, u'.'));
    EXPECT_TRUE(LimitKeyAccepted(digit, 7, u'.'));
    EXPECT_FALSE(LimitKeyAccepted(digit, 8, u'.'));
  }
  // The separator takes up a place like a digit and follows the same length limit.
  EXPECT_TRUE(LimitKeyAccepted(u'.', 7, u'.'));
  EXPECT_FALSE(LimitKeyAccepted(u'.', 8, u'.'));
  EXPECT_TRUE(LimitKeyAccepted(u',', 3, u','));
  // Only the separator passed in is accepted; the other one is refused even if the field has room.
  EXPECT_FALSE(LimitKeyAccepted(u',', 3, u'.'));
  EXPECT_FALSE(LimitKeyAccepted(u'.', 3, u','));
  // The minus sign and the exponent letter cannot be typed, and 0x7f is refused although it is not
  // a printable character. Such text can still arrive by pasting, which is why CheckLimits has
  // cases for it.
  for (QChar refused : QStringLiteral("a -+eE\x7f"))
    EXPECT_FALSE(LimitKeyAccepted(refused, 0, u'.')) << int(refused.unicode());
  // Enter is the exception among the control characters: it is refused even in an empty field.
  EXPECT_FALSE(LimitKeyAccepted(u'\r', 0, u'.'));
  // Backspace, Ctrl+V and the other control keys pass at any length.
  EXPECT_TRUE(LimitKeyAccepted(u'\b', 20, u'.'));
  // Control codes arrive as characters below the blank: 0x16 is Ctrl+V and 0x1b is Escape. They
  // are not subject to the length limit, as otherwise a full field could not be corrected.
  EXPECT_TRUE(LimitKeyAccepted(QChar(0x16), 20, u'.'));
  EXPECT_TRUE(LimitKeyAccepted(QChar(0x1b), 20, u'.'));
}

struct CheckCase {
  const char* name;
  Series series;
  UnitSystem units;
  QChar separator;
  // Both texts are in the unit and with the separator of the case, just as they would stand in the
  // fields.
  const char* hot;
  const char* cold;
  // All goes with the reset to the standard limits, Ok with accepted custom ones, and StayOpen
  // with an entry that has to be corrected.
  LimitsOutcome outcome;
  // The order counts: the remark on the hot limit comes before the one on the cold limit.
  QVector<Message> messages;
  // In bar whatever the unit of the case, so psi entries are written as a division by PsiPerBar.
  PressureLimits limits;
};

// The limits in force before the check. They differ from the standard limits of both series, so a
// result of 3.0 or 7.0 shows that the old value was kept.
const PressureLimits Held{3.0, 7.0};

class CheckLimitsTable : public ::testing::TestWithParam<CheckCase> {};

// Looks at the limits for refused entries as well, because a value is stored as soon as it has
// been converted, before it is judged.
TEST_P(CheckLimitsTable, ShowsTheMessagesInOrderAndStoresWhatWasConverted) {
  const CheckCase& c = GetParam();
  // Held goes in as the current limits, so a field that is never reached or cannot be converted
  // keeps its value from there.
  const LimitsCheck check =
      CheckLimits(c.series, QString::fromUtf8(c.hot), QString::fromUtf8(c.cold), Held, c.units, c.separator);
  EXPECT_EQ(check.Outcome, c.outcome);
  // A failure prints the messages through PrintTo above.
  EXPECT_EQ(check.Messages, c.messages);
  // Allows for the last bits of rounding, since psi entries go through a division.
  EXPECT_DOUBLE_EQ(check.Limits.HotLimit, c.limits.HotLimit);
  EXPECT_DOUBLE_EQ(check.Limits.ColdLimit, c.limits.ColdLimit);
}

// The hot field is converted and judged before the cold one is touched: 12 bar is refused but
// stored, giving 12.0 and the old 7.0. An empty field stores nothing, while a zero is stored and
// gets the same message. A single blank is not empty but an invalid number. Hot may equal cold,
// and 10.0 bar itself is allowed. Remarks on the recommendation wait until nothing is refused, so
// 2 over 1.5 gives only the warning. A reset needs both values to match exactly, which 14.5 and
// 58.0 psi do not.
INSTANTIATE_TEST_SUITE_P(
    Checks, CheckLimitsTable,
    ::testing::Values(
        CheckCase{"StandardMetricIsReset",
                  HP,
                  Metric,
                  u'.',
                  "1.0",
                  "4.0",
                  LimitsOutcome::All,
                  {Info(ResetText)},
                  {1.0, 4.0}},
        CheckCase{"StandardMetricReturnLineIsReset",
                  RL,
                  Metric,
                  u'.',
                  "0.5",
                  "1.0",
                  LimitsOutcome::All,
                  {Info(ResetText)},
                  {0.5, 1.0}},
        CheckCase{"StandardShownInPsiIsNoLongerExact",
                  HP,
                  Us,
                  u'.',
                  "14.5",
                  "58.0",
                  LimitsOutcome::Ok,
                  {},
                  {14.5 / PsiPerBar, 58.0 / PsiPerBar}},
        CheckCase{"ReturnLineHotInPsiIsAboveRecommendation",
                  RL,
                  Us,
                  u'.',
                  "7.3",
                  "14.5",
                  LimitsOutcome::Ok,
                  {Info("\"HOT\" Pressure Drop exceeds TRAVEK recommendation of 7.3 psi.")},
                  {7.3 / PsiPerBar, 14.5 / PsiPerBar}},
        CheckCase{
            "HotEmpty", HP, Metric, u'.', "", "4.0", LimitsOutcome::StayOpen, {Warning(HotMissing)}, Held},
        CheckCase{"HotZero",
                  HP,
                  Metric,
                  u'.',
                  "0",
                  "4.0",
                  LimitsOutcome::StayOpen,
                  {Warning(HotMissing)},
                  {0.0, 7.0}},
        CheckCase{"HotNegative",
                  HP,
                  Metric,
                  u'.',
                  "-1",
                  "4.0",
                  LimitsOutcome::StayOpen,
                  {Warning("\"HOT\" Pressure Drop must be greater than zero.")},
                  {-1.0, 7.0}},
        CheckCase{"HotMinusZeroIsNotEntered",
                  RL,
                  Metric,
                  u'.',
                  "-0.0",
                  "1.0",
                  LimitsOutcome::StayOpen,
                  {Warning(HotMissing)},
                  {0.0, 7.0}},
        CheckCase{"ColdNegativeInPsi",
                  RL,
                  Us,
                  u'.',
                  "7.3",
                  "-14.5",
                  LimitsOutcome::StayOpen,
                  {Warning("\"COLD\" Pressure Drop must be greater than zero.")},
                  {7.3 / PsiPerBar, -14.5 / PsiPerBar}},
        CheckCase{"HotAboveBoundMetric",
                  HP,
                  Metric,
                  u'.',
                  "12",
                  "4.0",
                  LimitsOutcome::StayOpen,
                  {Warning("\"HOT\" Pressure Drop must not exceed 10.0 bar.")},
                  {12.0, 7.0}},
        CheckCase{"HotAboveBoundUs",
                  HP,
                  Us,
                  u'.',
                  "150",
                  "58.0",
                  LimitsOutcome::StayOpen,
                  {Warning("\"HOT\" Pressure Drop must not exceed 145.0 psi.")},
                  {150 / PsiPerBar, 7.0}},
        CheckCase{"ColdEmpty",
                  HP,
                  Metric,
                  u'.',
                  "2",
                  "",
                  LimitsOutcome::StayOpen,
                  {Warning(ColdMissing)},
                  {2.0, 7.0}},
        CheckCase{"ColdZero",
                  RL,
                  Metric,
                  u'.',
                  "0.4",
                  "0.0",
                  LimitsOutcome::StayOpen,
                  {Warning(ColdMissing)},
                  {0.4, 0.0}},
        CheckCase{"ColdAboveBound",
                  RL,
                  Metric,
                  u'.',
                  "0.4",
                  "10.5",
                  LimitsOutcome::StayOpen,
                  {Warning("\"COLD\" Pressure Drop must not exceed 10.0 bar.")},
                  {0.4, 10.5}},
        CheckCase{"HotAboveColdHighPressure",
                  HP,
                  Metric,
                  u'.',
                  "2",
                  "1.5",
                  LimitsOutcome::StayOpen,
                  {Warning("\"HOT\" Pressure Drop must be less than \"COLD\".")},
                  {2.0, 1.5}},
        CheckCase{"HotAboveColdReturnLineHasNoFullStop",
                  RL,
                  Metric,
                  u'.',
                  "2",
                  "1.5",
                  LimitsOutcome::StayOpen,
                  {Warning("\"HOT\" Pressure Drop must be less than \"COLD\"")},
                  {2.0, 1.5}},
        CheckCase{"EqualLimitsPass",
                  HP,
                  Metric,
                  u'.',
                  "2",
                  "2",
                  LimitsOutcome::Ok,
                  {Info("\"HOT\" Pressure Drop exceeds TRAVEK recommendation of 1.0 bar.")},
                  {2.0, 2.0}},
        CheckCase{"BothAboveRecommendationHotFirst",
                  HP,
                  Metric,
                  u'.',
                  "1.5",
                  "6",
                  LimitsOutcome::Ok,
                  {Info("\"HOT\" Pressure Drop exceeds TRAVEK recommendation of 1.0 bar."),
                   Info("\"COLD\" Pressure Drop exceeds TRAVEK recommendation of 4.0 bar.")},
                  {1.5, 6.0}},
        CheckCase{"ReturnLineBothAboveRecommendation",
                  RL,
                  Metric,
                  u'.',
                  "0.8",
                  "3",
                  LimitsOutcome::Ok,
                  {Info("\"HOT\" Pressure Drop exceeds TRAVEK recommendation of 0.5 bar."),
                   Info("\"COLD\" Pressure Drop exceeds TRAVEK recommendation of 1.0 bar.")},
                  {0.8, 3.0}},
        CheckCase{"UpperBoundItselfIsAccepted",
                  HP,
                  Metric,
                  u'.',
                  "10",
                  "10.0",
                  LimitsOutcome::Ok,
                  {Info("\"HOT\" Pressure Drop exceeds TRAVEK recommendation of 1.0 bar."),
                   Info("\"COLD\" Pressure Drop exceeds TRAVEK recommendation of 4.0 bar.")},
                  {10.0, 10.0}},
        CheckCase{"StandardInPsiWhenUs",
                  HP,
                  Us,
                  u'.',
                  "20",
                  "60",
                  LimitsOutcome::Ok,
                  {Info("\"HOT\" Pressure Drop exceeds TRAVEK recommendation of 14.5 psi."),
                   Info("\"COLD\" Pressure Drop exceeds TRAVEK recommendation of 58.0 psi.")},
                  {20 / PsiPerBar, 60 / PsiPerBar}},
        CheckCase{"CustomBelowStandard", HP, Metric, u'.', "0.8", "3.5", LimitsOutcome::Ok, {}, {0.8, 3.5}},
        CheckCase{"CommaSeparator",
                  HP,
                  Metric,
                  u',',
                  "1,5",
                  "6,0",
                  LimitsOutcome::Ok,
                  {Info("\"HOT\" Pressure Drop exceeds TRAVEK recommendation of 1,0 bar."),
                   Info("\"COLD\" Pressure Drop exceeds TRAVEK recommendation of 4,0 bar.")},
                  {1.5, 6.0}},
        CheckCase{"HotTwoSeparators",
                  HP,
                  Metric,
                  u'.',
                  "1.2.3",
                  "4.0",
                  LimitsOutcome::StayOpen,
                  {Error("'1.2.3' is not a valid floating point value")},
                  Held},
        CheckCase{"HotLoneSeparator",
                  HP,
                  Metric,
                  u'.',
                  ".",
                  "4.0",
                  LimitsOutcome::StayOpen,
                  {Error("'.' is not a valid floating point value")},
                  Held},
        CheckCase{"HotBlank",
                  HP,
                  Metric,
                  u'.',
                  " ",
                  "4.0",
                  LimitsOutcome::StayOpen,
                  {Error("' ' is not a valid floating point value")},
                  Held},
        CheckCase{"ColdPastedLettersKeepsConvertedHot",
                  HP,
                  Metric,
                  u'.',
                  "2",
                  "abc",
                  LimitsOutcome::StayOpen,
                  {Error("'abc' is not a valid floating point value")},
                  {2.0, 7.0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
