#include "core/engine/size_alternatives.h"

#include "core/engine/option_catalog.h"
#include "core/engine/size_comparison.h"

#include "tests/core/engine/suggest_inputs.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr Series HP = Series::HighPressure;
constexpr Series RL = Series::ReturnLine;
constexpr UnitSystem Metric = UnitSystem::Metric;
constexpr UnitSystem Us = UnitSystem::UsCustomary;
using Kind = AlternativeKind;

// An enquiry no size suits, and the first alternative the comparison finds for it.
struct FirstCase {
  const char* Name;
  Series TheSeries;
  UnitSystem Units;
  const char* Hot;  // oil mode: temperatures of ISO 46; else viscosities
  const char* Cold;
  bool Oil;
  const char* Flow;
  int Media, Micron;
  std::optional<PressureLimits> Limits;  // the standard limits when not given
  std::optional<Kind> First;             // no alternative at all when not given
  int FirstSize;
};

void PrintTo(const FirstCase& c, std::ostream* out) {
  *out << c.Name;
}

FilterApplication ApplicationOf(const FirstCase& c) {
  FilterApplication application;
  application.Units = c.Units;
  application.Fields = c.Oil ? OilInputs(c.Hot, c.Cold) : ViscosityInputs();
  if (!c.Oil) {
    application.Fields.HotViscosityText = QString::fromLatin1(c.Hot);
    application.Fields.ColdViscosityText = QString::fromLatin1(c.Cold);
  }
  application.Fields.FlowText = QString::fromLatin1(c.Flow);
  application.Fields.Limits = c.Limits.value_or(StandardLimits(c.TheSeries));
  application.Fields.MediaText = MediaDisplayText(c.TheSeries, c.Media, c.Micron);
  if (c.TheSeries == HP)
    application.Choices = WithMedia<THPFilter>();
  else
    application.Choices = WithMedia<TRLFilter>();
  application.Common().MediaCode = static_cast<quint8>(c.Media);
  application.Common().MicronCode = static_cast<quint8>(c.Micron);
  return application;
}

// The application's record as the suggestion's search leaves it.
SeriesRecord Searched(const FilterApplication& application) {
  return std::visit(
      [&](const auto& choices) -> SeriesRecord {
        SuggestCheck check;
        const auto record = SearchedRecord(application, choices, check);
        EXPECT_TRUE(record.has_value());
        return record ? SeriesRecord(*record) : application.Choices;
      },
      application.Choices);
}

void ExpectSame(const SizeAlternative& a, const SizeAlternative& b) {
  EXPECT_EQ(a.Kind, b.Kind);
  EXPECT_EQ(a.Size, b.Size);
  EXPECT_EQ(a.PartNumber, b.PartNumber);
  EXPECT_EQ(a.ElementNumber, b.ElementNumber);
  EXPECT_EQ(a.OperatingDrop, b.OperatingDrop);
  EXPECT_EQ(a.StartUpDrop, b.StartUpDrop);
  EXPECT_EQ(a.MediaCode, b.MediaCode);
  EXPECT_EQ(a.MicronCode, b.MicronCode);
  EXPECT_EQ(a.Limits, b.Limits);
  EXPECT_EQ(a.HotAboveRecommendation, b.HotAboveRecommendation);
  EXPECT_EQ(a.ColdAboveRecommendation, b.ColdAboveRecommendation);
  EXPECT_EQ(a.ColdTemp, b.ColdTemp);
  EXPECT_EQ(a.FlowRate, b.FlowRate);
  EXPECT_EQ(a.Application, b.Application);
}

class FirstAlternativeTest : public testing::TestWithParam<FirstCase> {};

// A batch row looks for the first alternative only: it is the first of the comparison's whole
// list, whichever kind comes first, in both series and both unit systems.
TEST_P(FirstAlternativeTest, IsTheFirstOfEveryAlternative) {
  const FirstCase& c = GetParam();
  const FilterApplication application = ApplicationOf(c);
  const SizeComparison comparison = CompareSizes(application);
  ASSERT_TRUE(comparison.Check.Passed);
  ASSERT_EQ(comparison.Recommended, 0);
  const QVector<SizeAlternative>& every = comparison.Alternatives;
  EXPECT_EQ(FindAlternatives(application, Searched(application)).size(), every.size());

  const QVector<SizeAlternative> first =
      FindAlternatives(application, Searched(application), AlternativeSearch::First);
  if (!c.First) {
    EXPECT_TRUE(every.isEmpty());
    EXPECT_TRUE(first.isEmpty());
    return;
  }
  ASSERT_FALSE(every.isEmpty());
  ASSERT_EQ(first.size(), 1);
  ExpectSame(first[0], every[0]);
  EXPECT_EQ(AlternativeSummary(first[0], c.Units, u'.', TextLanguage::Source),
            AlternativeSummary(every[0], c.Units, u'.', TextLanguage::Source));
  // The case is the one it is meant to be.
  EXPECT_EQ(first[0].Kind, *c.First);
  EXPECT_EQ(first[0].Size, c.FirstSize);
}

// Return line: media 2 is stainless mesh B, micron 8 is 100; G 10 micron is 5/3. High pressure:
// B 60 micron is 2/7, E 3 micron 5/1.
INSTANTIATE_TEST_SUITE_P(
    NoSizeSuits, FirstAlternativeTest,
    testing::Values(
        // Paper D 10 micron gives LK 070: another media at the smallest size that takes the flow.
        FirstCase{"ReturnLineMedia", RL, Metric, "50", "5", true, "180", 5, 3, std::nullopt, Kind::Media, 4},
        FirstCase{"HighPressureMedia", HP, Metric, "30", "300", false, "90", 5, 1, PressureLimits{0.3, 0.6},
                  Kind::Media, 3},
        FirstCase{"HighPressureUsMedia", HP, Us, "30", "300", false, "45", 5, 1, std::nullopt, Kind::Media,
                  4},
        // The best media already: limits within the recommendation, then above it.
        FirstCase{"HighPressureLimits", HP, Metric, "40", "-10", true, "180", 2, 7, PressureLimits{0.1, 0.2},
                  Kind::Limits, 4},
        FirstCase{"HighPressureUsLimitsAbove", HP, Us, "40", "-10", true, "20", 2, 7,
                  PressureLimits{0.1, 0.2}, Kind::Limits, 2},
        FirstCase{"ReturnLineUsLimitsAbove", RL, Us, "40", "-10", true, "45", 2, 8, PressureLimits{0.1, 0.2},
                  Kind::Limits, 4},
        // A warmer cold start comes before limits above the recommendation at the same size.
        FirstCase{"ReturnLineColdTemperature", RL, Metric, "40", "-10", true, "180", 2, 8,
                  PressureLimits{0.2, 0.4}, Kind::ColdTemperature, 4},
        FirstCase{"ReturnLineUsColdTemperature", RL, Us, "40", "-10", true, "20", 2, 8, std::nullopt,
                  Kind::ColdTemperature, 2},
        // Above every nominal flow: only lower flows, the smallest size's first, or the largest
        // size's when the smallest takes none.
        FirstCase{"ReturnLineFlow", RL, Metric, "30", "30", false, "550", 2, 5, std::nullopt, Kind::Flow, 1},
        FirstCase{"HighPressureFlowOfTheLargestSize", HP, Metric, "300", "300", false, "400", 5, 1,
                  PressureLimits{0.3, 0.6}, Kind::Flow, 6},
        // 3000 cSt: nothing the catalogue holds fits.
        FirstCase{"Nothing", RL, Metric, "3000", "3000", false, "180", 4, 1, std::nullopt, std::nullopt, 0}),
    [](const testing::TestParamInfo<FirstCase>& info) { return std::string(info.param.Name); });

}  // namespace
