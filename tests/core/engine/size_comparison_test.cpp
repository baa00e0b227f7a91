#include "core/engine/size_comparison.h"

#include "core/conditions/oil.h"
#include "core/engine/option_catalog.h"

#include "tests/core/engine/suggest_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr Series HP = Series::HighPressure;
constexpr Series RL = Series::ReturnLine;
using F = SizeFailure;

// Return-line media codes: A 1, B 2, D 3, E 4, G 5, N 6, S 7; micron codes 3 1, 5 2, 10 3, 20 4, 25 5.
constexpr int RL_B = 2, RL_D = 3, RL_E = 4, RL_G = 5;
constexpr int Micron3 = 1, Micron10 = 3, Micron25 = 5;

FilterApplication Application(Series series, UnitSystem units, const SuggestInputs& fields, int media,
                              int micron) {
  FilterApplication application;
  application.Units = units;
  application.Fields = fields;
  application.Fields.Limits = StandardLimits(series);
  application.Fields.MediaText = MediaDisplayText(series, media, micron);
  if (series == HP)
    application.Choices = WithMedia<THPFilter>();
  else
    application.Choices = WithMedia<TRLFilter>();
  application.Common().MediaCode = static_cast<quint8>(media);
  application.Common().MicronCode = static_cast<quint8>(micron);
  return application;
}

// The enquiry: return line, 180 l/min, ISO 46 at 50 °C with a cold start at 5 °C, inorganic
// fiber G 10 micron, pressure gauge at position 1.
FilterApplication Enquiry() {
  SuggestInputs fields = OilInputs("50", "5");
  fields.FlowText = QStringLiteral("180");
  FilterApplication application = Application(RL, UnitSystem::Metric, fields, RL_G, Micron10);
  auto& record = std::get<TRLFilter>(application.Choices);
  record.IndicatorCode = "M";
  record.IndicatorPos = u'1';
  return application;
}

const SizeAlternative* FindAlternative(const SizeComparison& c, AlternativeKind kind, int size) {
  for (const SizeAlternative& a : c.Alternatives)
    if (a.Kind == kind && a.Size == size) return &a;
  return nullptr;
}

// Runs the suggestion's checks and search on an alternative's application: what the window does
// once the alternative is taken.
int SuggestedSize(const FilterApplication& application) {
  return std::visit(
      [&](const auto& choices) {
        auto record = choices;
        const SuggestCheck check =
            CheckSuggestInputs(application.Fields, choices, application.Units, FieldRewrites::Skipped);
        if (!check.Passed) return -1;
        CopySuggestInputs(application.Fields, check, record);
        return SearchSize(record, application.Units);
      },
      application.Choices);
}

TEST(SizeComparisonTest, EnquiryShowsEveryReasonAndTheMargins) {
  const SizeComparison c = CompareSizes(Enquiry());
  ASSERT_TRUE(c.Check.Passed);
  ASSERT_EQ(c.Sizes.size(), SizeCount);
  EXPECT_EQ(c.Recommended, 0);
  const QVector<QVector<F>> expected{
      {F::FlowAboveNominal, F::OperatingAboveLimit, F::StartUpAboveLimit},
      {F::FlowAboveNominal, F::OperatingAboveLimit, F::StartUpAboveLimit},
      {F::FlowAboveNominal, F::OperatingAboveLimit, F::StartUpAboveLimit},
      {F::OperatingAboveLimit, F::StartUpAboveLimit},
      {F::OperatingAboveLimit, F::StartUpAboveLimit},  // LK 090: both drops, not the first only
      {F::StartUpAboveLimit},
  };
  for (int i = 0; i < SizeCount; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(c.Sizes[i].Failures, expected[i]);
    EXPECT_TRUE(c.Sizes[i].PartNumber.isEmpty());
  }
  // LK 130: housing 0.1667 x 0.18 / 0.5, element 0.18 x 1.66 at 30 cSt and x 369/30 at start-up.
  const ComparedSize& lk130 = c.Sizes[5];
  const double housing = 0.1667 * 0.18 / 0.5;
  const double element = 0.18 * 1.66;
  EXPECT_NEAR(lk130.OperatingDrop, housing + element, 1e-12);
  EXPECT_NEAR(lk130.StartUpDrop, housing + element * 369 / 30, 1e-12);
  EXPECT_NEAR(lk130.OperatingMargin, (0.5 - (housing + element)) / 0.5, 1e-12);
  EXPECT_NEAR(lk130.StartUpMargin, (1.0 - (housing + element * 369 / 30)) / 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(lk130.NominalFlow, 500);
  EXPECT_DOUBLE_EQ(lk130.FlowShare, 0.36);
  EXPECT_DOUBLE_EQ(c.Sizes[0].FlowShare, 3.0);
}

TEST(SizeComparisonTest, EnquiryAlternativesFromTheCatalogue) {
  const FilterApplication enquiry = Enquiry();
  const SizeComparison c = CompareSizes(enquiry);
  ASSERT_FALSE(c.Alternatives.isEmpty());

  // Paper D 10 micron gives LK 070 at the standard limits.
  const auto paper = std::find_if(c.Alternatives.begin(), c.Alternatives.end(), [](const SizeAlternative& a) {
    return a.Kind == AlternativeKind::Media && a.MediaCode == RL_D && a.MicronCode == Micron10;
  });
  ASSERT_NE(paper, c.Alternatives.end());
  EXPECT_EQ(paper->Size, 4);
  EXPECT_EQ(paper->PartNumber, QStringLiteral("LK 070 D10 B/B  M1"));
  EXPECT_EQ(paper->ElementNumber, QStringLiteral("LN 070 D10 B"));
  EXPECT_EQ(paper->Application.Fields.MediaText, MediaDisplayText(RL, RL_D, Micron10));
  EXPECT_EQ(paper->Application.Fields.Limits, StandardLimits(RL));

  // The limits that admit LK 130 G10: the hot one stands, the cold one is its start-up drop
  // rounded up to the dialog's decimal, above the recommendation of 1.0 bar.
  const SizeAlternative* limits = FindAlternative(c, AlternativeKind::Limits, 6);
  ASSERT_NE(limits, nullptr);
  EXPECT_EQ(limits->PartNumber, QStringLiteral("LK 130 G10 B/B  M1"));
  EXPECT_DOUBLE_EQ(limits->Limits.HotLimit, 0.5);
  EXPECT_DOUBLE_EQ(limits->Limits.ColdLimit, 3.8);
  EXPECT_FALSE(limits->HotAboveRecommendation);
  EXPECT_TRUE(limits->ColdAboveRecommendation);
  EXPECT_EQ(AlternativeNote(*limits, RL, UnitSystem::Metric, u'.'),
            QStringLiteral("cold limit above the recommendation of 1.0 bar"));
  // LK 070 and LK 090 need a higher hot limit too; LK 014 to 045 take no 180 l/min at any limit.
  for (int size = 1; size <= 3; ++size) EXPECT_EQ(FindAlternative(c, AlternativeKind::Limits, size), nullptr);
  const SizeAlternative* lk090 = FindAlternative(c, AlternativeKind::Limits, 5);
  ASSERT_NE(lk090, nullptr);
  EXPECT_DOUBLE_EQ(lk090->Limits.HotLimit, 0.6);
  EXPECT_TRUE(lk090->HotAboveRecommendation);

  // The cold start at which LK 130 passes: the start-up drop is within 1.0 bar from that
  // temperature's viscosity on, not at the degree below.
  const SizeAlternative* warmer = FindAlternative(c, AlternativeKind::ColdTemperature, 6);
  ASSERT_NE(warmer, nullptr);
  const auto startUp = [&](qint32 cold) {
    return 0.1667 * 0.18 / 0.5 + 0.18 * 1.66 * Viscosity(46, cold, UnitSystem::Metric) / 30.0;
  };
  EXPECT_LE(startUp(warmer->ColdTemp), 1.0);
  EXPECT_GT(startUp(warmer->ColdTemp - 1), 1.0);
  EXPECT_EQ(warmer->Application.Fields.ColdTempText, QString::number(warmer->ColdTemp));
  // No warmer cold start helps LK 070 or LK 090: their operating drop is above the limit.
  EXPECT_EQ(FindAlternative(c, AlternativeKind::ColdTemperature, 4), nullptr);
  EXPECT_EQ(FindAlternative(c, AlternativeKind::ColdTemperature, 5), nullptr);

  // Every alternative is an application the suggestion finds its size for, changing one thing.
  for (const SizeAlternative& a : c.Alternatives) {
    SCOPED_TRACE(a.PartNumber.toStdString());
    EXPECT_EQ(SuggestedSize(a.Application), a.Size);
    FilterApplication unchanged = a.Application;
    unchanged.Fields.MediaText = enquiry.Fields.MediaText;
    unchanged.Common().MediaCode = enquiry.Common().MediaCode;
    unchanged.Common().MicronCode = enquiry.Common().MicronCode;
    unchanged.Fields.Limits = enquiry.Fields.Limits;
    unchanged.Fields.ColdTempText = enquiry.Fields.ColdTempText;
    unchanged.Fields.FlowText = enquiry.Fields.FlowText;
    EXPECT_EQ(unchanged, enquiry);
    // The same change made on the application as it stands later keeps what else it holds.
    FilterApplication later = enquiry;
    later.Common().CompanyName = QStringLiteral("Fenmoor Hydraulics");
    FilterApplication taken = WithChange(later, a);
    EXPECT_EQ(taken.Common().CompanyName, QStringLiteral("Fenmoor Hydraulics"));
    taken.Common().CompanyName = enquiry.Common().CompanyName;
    EXPECT_EQ(taken, a.Application);
  }

  // Smallest size first among the changes that keep the flow; the flows come last.
  int lastSize = 0;
  bool flows = false;
  for (const SizeAlternative& a : c.Alternatives) {
    if (a.Kind == AlternativeKind::Flow && !flows) {
      flows = true;
      lastSize = 0;
    }
    EXPECT_EQ(a.Kind == AlternativeKind::Flow, flows);
    EXPECT_GE(a.Size, lastSize);
    lastSize = a.Size;
  }
  EXPECT_EQ(c.Alternatives.first().Size, 4);
  EXPECT_EQ(c.Alternatives.first().Kind, AlternativeKind::Media);
  // The largest flow LK 014 takes: within both limits there, not one l/min more.
  const SizeAlternative* smallest = FindAlternative(c, AlternativeKind::Flow, 1);
  ASSERT_NE(smallest, nullptr);
  const auto lk014 = [](qint32 flow) {
    const double q = flow / 1000.0;
    return 0.185 * q / 0.06 + q * 17.5 * 369 / 30;
  };
  EXPECT_LE(lk014(smallest->FlowRate), 1.0);
  EXPECT_GT(lk014(smallest->FlowRate + 1), 1.0);
}

TEST(SizeComparisonTest, FlowAboveEveryNominalFlowLeavesOnlyLowerFlows) {
  SuggestInputs fields = ViscosityInputs();
  fields.HotViscosityText = QStringLiteral("30");
  fields.ColdViscosityText = QStringLiteral("30");
  fields.FlowText = QStringLiteral("550");
  const SizeComparison c = CompareSizes(Application(RL, UnitSystem::Metric, fields, RL_B, Micron25));
  ASSERT_TRUE(c.Check.Passed);
  for (const ComparedSize& size : c.Sizes) EXPECT_TRUE(size.Failures.contains(F::FlowAboveNominal));
  // Stainless mesh at 30 cSt: LK 014 takes its nominal 60 l/min, LK 130 its nominal 500.
  ASSERT_EQ(c.Alternatives.size(), 2);
  EXPECT_EQ(c.Alternatives[0].Kind, AlternativeKind::Flow);
  EXPECT_EQ(c.Alternatives[0].Size, 1);
  EXPECT_EQ(c.Alternatives[0].FlowRate, 60);
  EXPECT_EQ(c.Alternatives[1].Size, 6);
  EXPECT_EQ(c.Alternatives[1].FlowRate, 500);
  EXPECT_EQ(c.Alternatives[1].Application.Fields.FlowText, QStringLiteral("500"));
  EXPECT_EQ(AlternativeChangeText(c.Alternatives[1], UnitSystem::Metric, u'.'),
            QStringLiteral("Flow rate 500 l/min"));
}

TEST(SizeComparisonTest, NoAlternativeWhenNothingInTheCatalogueFits) {
  // 3000 cSt hot and cold: even the mesh of LK 130 and the lowest flow are above the hot limit,
  // and no limit the dialog takes admits a size at 180 l/min. Media A 3 and 5 micron have no
  // coefficients and are not proposed.
  SuggestInputs fields = ViscosityInputs();
  fields.HotViscosityText = QStringLiteral("3000");
  fields.ColdViscosityText = QStringLiteral("3000");
  fields.FlowText = QStringLiteral("180");
  const SizeComparison c = CompareSizes(Application(RL, UnitSystem::Metric, fields, RL_E, Micron3));
  ASSERT_TRUE(c.Check.Passed);
  EXPECT_EQ(c.Recommended, 0);
  EXPECT_TRUE(c.Alternatives.isEmpty());
  EXPECT_TRUE(AlternativeTable(c, u'.').Rows.isEmpty());
}

struct PassingCase {
  const char* Name;
  Series Kind;
  UnitSystem Units;
  int Media, Micron;
  int Recommended;
  QString PartNumber;  // of the recommended size
  QString ElementNumber;
  double NominalFlow;  // of the recommended size, user's unit
};

class SizeComparisonPassingTest : public testing::TestWithParam<PassingCase> {};

// Viscosity mode 30 / 300 cSt, 45 l/min or gal/min: sizes that pass carry their numbers and no
// reason; those that fail carry no numbers; no alternatives are looked for.
TEST_P(SizeComparisonPassingTest, SuitableSizesCarryTheirNumbers) {
  const PassingCase& p = GetParam();
  const SizeComparison c = CompareSizes(Application(p.Kind, p.Units, ViscosityInputs(), p.Media, p.Micron));
  ASSERT_TRUE(c.Check.Passed);
  EXPECT_EQ(c.Recommended, p.Recommended);
  EXPECT_TRUE(c.Alternatives.isEmpty());
  const ComparedSize& recommended = c.Sizes[p.Recommended - 1];
  EXPECT_TRUE(recommended.Recommended);
  EXPECT_TRUE(recommended.Suitable());
  EXPECT_EQ(recommended.PartNumber, p.PartNumber);
  EXPECT_EQ(recommended.ElementNumber, p.ElementNumber);
  EXPECT_NEAR(recommended.NominalFlow, p.NominalFlow, 1e-9);
  EXPECT_GE(recommended.OperatingMargin, 0);
  EXPECT_GE(recommended.StartUpMargin, 0);
  for (const ComparedSize& size : c.Sizes) {
    SCOPED_TRACE(size.Size);
    EXPECT_EQ(size.PartNumber.isEmpty(), !size.Suitable());
    EXPECT_EQ(size.Suitable(), size.Drops.Suitable());
    EXPECT_EQ(size.Failures.contains(F::FlowAboveNominal), size.Drops.FlowTooHigh);
    EXPECT_EQ(size.Failures.contains(F::OperatingAboveLimit), size.Drops.OperatingTooHigh);
    EXPECT_EQ(size.Failures.contains(F::StartUpAboveLimit), size.Drops.StartUpTooHigh);
    EXPECT_EQ(size.OperatingMargin < 0, size.Drops.OperatingTooHigh);
    EXPECT_EQ(size.StartUpMargin < 0, size.Drops.StartUpTooHigh);
    if (size.Size < p.Recommended) {
      EXPECT_FALSE(size.Suitable());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothSeries, SizeComparisonPassingTest,
    testing::Values(
        // HK 014 A10: the worked example of the model.
        PassingCase{"HighPressureMetric", HP, UnitSystem::Metric, 1, 3, 1,
                    QStringLiteral("HK 014 A10 B-TB/O"), QStringLiteral("HN 014 A10 B"), 60},
        // 45 gal/min = 170 l/min: HK 070 (nominal 240 l/min = 63.4 gal/min).
        PassingCase{"HighPressureUs", HP, UnitSystem::UsCustomary, 1, 3, 4,
                    QStringLiteral("HK 070 A10 B-TB/O"), QStringLiteral("HN 070 A10 B"), 240 / 3.7854},
        PassingCase{"ReturnLineMetric", RL, UnitSystem::Metric, RL_D, Micron10, 1,
                    QStringLiteral("LK 014 D10 B/B "), QStringLiteral("LN 014 D10 B"), 60},
        PassingCase{"ReturnLineUs", RL, UnitSystem::UsCustomary, RL_D, Micron10, 4,
                    QStringLiteral("LK 070 D10 B/B "), QStringLiteral("LN 070 D10 B"), 240 / 3.7854}),
    [](const testing::TestParamInfo<PassingCase>& info) { return std::string(info.param.Name); });

TEST(SizeComparisonTest, RefusedInputsGiveTheChecksMessagesAndNoSizes) {
  SuggestInputs fields = ViscosityInputs();
  fields.FlowText = QString();
  const SizeComparison c = CompareSizes(Application(HP, UnitSystem::Metric, fields, 1, 3));
  EXPECT_FALSE(c.Check.Passed);
  ASSERT_EQ(c.Check.Messages.size(), 1);
  EXPECT_EQ(c.Check.Messages[0].Text, QStringLiteral("Flow Rate has not been entered."));
  EXPECT_TRUE(c.Sizes.isEmpty());
  EXPECT_TRUE(SizeTable(c, u'.').Rows.isEmpty());
}

TEST(SizeComparisonTest, UsLimitsAreRoundedInPsi) {
  // The enquiry in US units (48 gal/min): the limits that admit a size are whole tenths of a psi.
  FilterApplication application = Enquiry();
  application.Units = UnitSystem::UsCustomary;
  application.Fields.HotTempText = QStringLiteral("122");
  application.Fields.ColdTempText = QStringLiteral("41");
  application.Fields.FlowText = QStringLiteral("48");
  const SizeComparison c = CompareSizes(application);
  ASSERT_TRUE(c.Check.Passed);
  const SizeAlternative* limits = FindAlternative(c, AlternativeKind::Limits, 6);
  ASSERT_NE(limits, nullptr);
  const double psi = ToDisplayPressure(limits->Limits.ColdLimit, UnitSystem::UsCustomary);
  EXPECT_NEAR(psi * 10, std::round(psi * 10), 1e-9);
  EXPECT_LE(limits->StartUpDrop, limits->Limits.ColdLimit);
  EXPECT_GT(limits->StartUpDrop, ToMetricPressure(psi - 0.1, UnitSystem::UsCustomary));
  EXPECT_TRUE(AlternativeChangeText(*limits, UnitSystem::UsCustomary, u'.').endsWith(QStringLiteral(" psi")));
}

TEST(SizeComparisonTest, TablesAsTextAndCsv) {
  const SizeComparison c = CompareSizes(Enquiry());
  const TextTable sizes = SizeTable(c, u',');
  ASSERT_EQ(sizes.Rows.size(), SizeCount);
  EXPECT_EQ(sizes.Header.size(), sizes.Rows[0].size());
  EXPECT_EQ(sizes.Header[1], QStringLiteral("Operating drop (bar)"));
  EXPECT_EQ(sizes.Header[7], QStringLiteral("Nominal flow (l/min)"));
  EXPECT_EQ(sizes.Rows[5],
            (QStringList{QStringLiteral("LK 130"), QStringLiteral("0,3588"), QStringLiteral("0,5"),
                         QStringLiteral("28,2"), QStringLiteral("3,7353"), QStringLiteral("1,0"),
                         QStringLiteral("-273,5"), QStringLiteral("500,0"), QStringLiteral("36,0"),
                         QStringLiteral("start-up drop above limit"), QString(), QString()}));
  EXPECT_EQ(sizes.Rows[4][9], QStringLiteral("operating drop above limit; start-up drop above limit"));

  const QString tabbed = TabSeparated(sizes);
  const QStringList lines = tabbed.split(u'\n');
  ASSERT_EQ(lines.size(), SizeCount + 2);  // header, six rows, the empty text behind the last line end
  EXPECT_TRUE(lines.last().isEmpty());
  EXPECT_EQ(lines[6].split(u'\t'), sizes.Rows[5]);

  // A cell with the comma separator is quoted; one without is not.
  const QByteArray csv = CsvBytes(sizes);
  EXPECT_TRUE(csv.startsWith("Size,Operating drop (bar),"));
  EXPECT_TRUE(
      csv.contains("\r\nLK 130,\"0,3588\",\"0,5\",\"28,2\",\"3,7353\",\"1,0\",\"-273,5\",\"500,0\","
                   "\"36,0\",start-up drop above limit,,\r\n"));
}

}  // namespace
