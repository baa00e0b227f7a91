/*
 * Checks how the unit system is chosen, from a country name or the running locale, and how values
 * are converted and shown in it. Metric is the system the values are kept in, so its conversions
 * must return their input unchanged, while US customary ones apply a factor or an offset. The
 * locale test depends on the environment the program is started with; the others need no setup.
 */
#include "core/units.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// Letter case and a trailing blank count, and whatever does not match, the empty name included,
// gives metric.
TEST(UnitSystemTest, OnlyTheExactCountryNameSelectsUsCustomaryUnits) {
  EXPECT_EQ(UnitSystemForCountry(QStringLiteral("United States")), UnitSystem::UsCustomary);
  for (const char* other : {"United Kingdom", "Canada", "united states", "United States ", "", "Default"})
    EXPECT_EQ(UnitSystemForCountry(QString::fromLatin1(other)), UnitSystem::Metric) << other;
}

// The program runs once under a British and once under an American locale; EXPECTED_UNITS names
// the unit system that locale must give.
TEST(UnitSystemTest, TheUnitSystemOfTheLocaleFollowsItsCountry) {
  const QByteArray expected = qgetenv("EXPECTED_UNITS");
  if (expected.isEmpty()) GTEST_SKIP() << "EXPECTED_UNITS is not set for this run";
  // A misspelled value would otherwise be taken for UsCustomary by the comparison below.
  ASSERT_TRUE(expected == "Metric" || expected == "UsCustomary") << expected.constData();
  const bool metric = expected == "Metric";

  EXPECT_EQ(UnitSystemOfLocale(), metric ? UnitSystem::Metric : UnitSystem::UsCustomary);
}

TEST(ConversionTest, FahrenheitToCelsiusRoundsToNearest) {
  // Negative results show rounding apart from cutting off: 0 F is -17.78 C and must give -18, not
  // -17.
  const std::pair<int, int> cases[] = {{32, 0},    {212, 100}, {33, 1},  {0, -18},
                                       {-60, -51}, {41, 5},    {104, 40}};
  for (const auto& [f, c] : cases) EXPECT_EQ(ToCelsius(f, UnitSystem::UsCustomary), c) << f;
  EXPECT_EQ(ToCelsius(-60, UnitSystem::Metric), -60);
  // Subtracting 32 from the smallest int would overflow, so metric values must pass through
  // without arithmetic.
  EXPECT_EQ(ToCelsius(std::numeric_limits<int>::min(), UnitSystem::Metric), std::numeric_limits<int>::min());
}

TEST(ConversionTest, FlowLengthAndPressure) {
  EXPECT_DOUBLE_EQ(ToMetricFlow(10, UnitSystem::UsCustomary), 37.854);
  EXPECT_DOUBLE_EQ(ToMetricFlow(10, UnitSystem::Metric), 10);
  EXPECT_DOUBLE_EQ(ToDisplayLength(25.4, UnitSystem::UsCustomary), 1.0);
  EXPECT_DOUBLE_EQ(ToDisplayLength(25.4, UnitSystem::Metric), 25.4);
  EXPECT_DOUBLE_EQ(ToDisplayPressure(1.0, UnitSystem::UsCustomary), 14.503683);
  EXPECT_DOUBLE_EQ(ToDisplayPressure(1.0, UnitSystem::Metric), 1.0);
  // There and back may differ in the last bits, hence a tolerance instead of equality.
  for (double p : {0.5, 1.0, 4.0, 10.0})
    EXPECT_NEAR(ToMetricPressure(ToDisplayPressure(p, UnitSystem::UsCustomary), UnitSystem::UsCustomary), p,
                1e-12);
  EXPECT_DOUBLE_EQ(PressureStep(UnitSystem::Metric), 0.1);
  EXPECT_DOUBLE_EQ(PressureStep(UnitSystem::UsCustomary), 0.5);
}

TEST(ConversionTest, PressureTextInBothUnitsAndSeparators) {
  EXPECT_EQ(PressureText(1, UnitSystem::Metric, u'.'), QStringLiteral("1.0 bar"));
  EXPECT_EQ(PressureText(1, UnitSystem::UsCustomary, u'.'), QStringLiteral("14.5 psi"));
  EXPECT_EQ(PressureText(10, UnitSystem::Metric, u'.'), QStringLiteral("10.0 bar"));
  EXPECT_EQ(PressureText(10, UnitSystem::UsCustomary, u'.'), QStringLiteral("145.0 psi"));
  // 0.5 bar is 7.2518 psi, which rounds up to 7.3, written with the separator given.
  EXPECT_EQ(PressureText(0.5, UnitSystem::UsCustomary, u','), QStringLiteral("7,3 psi"));
}
