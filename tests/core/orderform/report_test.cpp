// The order form pages of both series: the rows of text and their positions, the pressure-drop
// lines against the maker's recommendation, the clearance line, the dimension labels and the
// pictures.

#include "core/orderform/report.h"

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"
#include "core/number_format.h"
#include "core/orderform/report_builder.h"

#include "brennmoor_version.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the global
// namespace, beside QString; inside the unnamed namespace below it would not be found and failures
// would not show the text in quotes.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

// Passed to BuildReport as text, so the date note can be compared on whatever day the tests run.
const QString Date = QStringLiteral("14/03/2024");

// A metric application chosen from an oil, with the suggested size taken and no indicator.
template <typename Record>
Record OilModeRecord() {
  // A template because both record types share these field names. The limits equal the
  // high-pressure bases of 4.0 and 1.0 bar, so those lines read "(recommended maximum)"; the drops
  // are 47% and 42% of them, too low for a percentage to be printed.
  Record record;
  // The three sizes act separately: TestSize chooses dimensions and clearance, ChosenSize the part
  // numbers, and a RecommendedSize that differs from ChosenSize adds the "Filter Size" line. Size
  // 3 reads 045 in the part number.
  record.TestSize = 3;
  record.ChosenSize = 3;
  record.RecommendedSize = 3;
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.OilMode = true;
  record.OilName = "Tellus 46";
  record.OilGrade = 46;
  record.ColdTemp = 20;
  record.HotTemp = 60;
  record.ColdViscosity = 180;
  record.HotViscosity = 21;
  record.FlowRate = 120;
  record.MediaText = "Glass Fibre 10 micron";
  record.SealText = "Nitrile (NBR)";
  record.ConnectionText = "BSP";
  record.IndicatorText = "No Indicator";
  record.ColdLimit = 4.0;
  record.HotLimit = 1.0;
  record.StartUpDrop = 1.87;
  record.OperatingDrop = 0.42;
  record.CompanyName = QStringLiteral("Fenmoor Hydraulics Ltd");
  record.ApplicationDesc = QStringLiteral("Injection moulding press");
  record.OrderReference = QStringLiteral("PO 4471");
  return record;
}

THPFilter HighPressureRecord() {
  THPFilter record = OilModeRecord<THPFilter>();
  record.ValveText = "No Valve";
  return record;
}

TRLFilter ReturnLineRecord() {
  TRLFilter record = OilModeRecord<TRLFilter>();
  record.FeatureText = "None";
  // Within the return-line recommendation, so that the drop lines read as on the high-pressure
  // form with its own bases.
  record.ColdLimit = 1.0;
  record.HotLimit = 0.5;
  // 25% and 22% of the limits above, below the 95% from which a percentage is printed. The
  // inherited start-up drop of 1.87 bar would be 187% of 1.0 and lengthen its line.
  record.StartUpDrop = 0.25;
  record.OperatingDrop = 0.11;
  return record;
}

// Style is written as a plain letter rather than through the Style constants, so a changed
// constant shows up as a failure. Row is a row number, which ExpectItems turns into a Y through
// ReportRowY.
struct ExpectedItem {
  int X;
  int Row;
  char Style;
  const char* Text;
};

void ExpectItems(const OrderReport& report, const std::vector<ExpectedItem>& expected) {
  // Guards the indexing below. A failed ASSERT leaves this helper but not the test that called it,
  // so the caller's later checks still run.
  ASSERT_EQ(report.Items.Count, static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ReportItem& item = report.Items.Items[i];
    const ExpectedItem& e = expected[i];
    SCOPED_TRACE(testing::Message() << "item " << i + 1 << " " << e.Text);
    EXPECT_TRUE(item.Used);
    EXPECT_EQ(item.X, e.X);
    EXPECT_EQ(item.Y, ReportRowY(e.Row)) << "row " << e.Row;
    EXPECT_EQ(item.Style, e.Style);
    EXPECT_EQ(item.ItemText, QString::fromLatin1(e.Text));
  }
  // The slots behind the last item must be marked unused up to the end of the array.
  for (int i = report.Items.Count; i < ReportCapacity; ++i) EXPECT_FALSE(report.Items.Items[i].Used) << i;
}

// The slot of the nth label item with this text (0 = first), or -1.
int LabelSlot(const OrderReport& report, const QString& label, int nth = 0) {
  // nth is counted down on matching labels alone, because && evaluates nth-- last. With nth = 1
  // the first match compares 1 and leaves 0, and the second match is returned. The style check
  // keeps a value with the same text from being counted.
  for (int i = 0; i < report.Items.Count; ++i) {
    const ReportItem& item = report.Items.Items[i];
    if (item.Style == StyleLabel && item.ItemText == label && nth-- == 0) return i;
  }
  return -1;
}

// The row of the nth label item with this text, or 0 when there is none.
int RowOf(const OrderReport& report, const QString& label, int nth = 0) {
  // Undoes ReportRowY by trying the rows 1 to 90. The result 0 means no such label, which lets a
  // table use 0 for an absent line; -1 means that the label exists but its Y is on none of those
  // rows.
  const int slot = LabelSlot(report, label, nth);
  if (slot < 0) return 0;
  const int y = report.Items.Items[slot].Y;
  for (int row = 1; row <= 90; ++row)
    if (ReportRowY(row) == y) return row;
  return -1;
}

// The value written beside the nth label with this text; it must sit on the label's row.
QString ValueOf(const OrderReport& report, const QString& label, int nth = 0) {
  // Takes the slot after the label, so it relies on the builder adding each value directly after
  // its label. A heading without a value, such as "Filter Options", would fail the style check. A
  // missing label gives a text that names it, so the caller's comparison fails readably.
  const int slot = LabelSlot(report, label, nth);
  if (slot < 0 || slot + 1 >= report.Items.Count) return QStringLiteral("<no label ") + label + u'>';
  const ReportItem& value = report.Items.Items[slot + 1];
  // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros need a function that returns
  // void.
  EXPECT_EQ(value.Style, StyleValue);
  EXPECT_EQ(value.X, ColumnValue);
  EXPECT_EQ(value.Y, report.Items.Items[slot].Y);
  return value.ItemText;
}

// The clearance line: the first note.
QString ClearanceLine(const OrderReport& report) {
  // Goes by slot order: the clearance is added before the other five notes. Without any note the
  // result is empty.
  for (int i = 0; i < report.Items.Count; ++i)
    if (report.Items.Items[i].Style == StyleNote) return report.Items.Items[i].ItemText;
  return {};
}

TEST(ReportRowTest, RowsStartAt300ThenEvery53From400) {
  // From row 2 on, Y is 400 + 53 * (row - 2): row 47 gives 400 + 45 * 53 = 2785. The gap between
  // rows 1 and 2 is 100 instead, to set off the heading.
  EXPECT_EQ(ReportRowY(1), 300);
  EXPECT_EQ(ReportRowY(2), 400);
  EXPECT_EQ(ReportRowY(3), 453);
  EXPECT_EQ(ReportRowY(47), 2785);
  EXPECT_EQ(ReportRowY(54), 3156);
}

TEST(HighPressureReportTest, OilModeWithTheSuggestedSizeGives47ItemsInPlace) {
  const OrderReport report = BuildReport(HighPressureRecord(), UnitSystem::Metric, u'.', Date);
  // The list fixes the order of the slots as well as their places, and ValueOf depends on that
  // order. Rows left out, such as 5, 8 and 10, are blank on the page. The last text is joined from
  // the version macro, so a new version needs no change here.
  ExpectItems(report,
              {
                  {700, 1, 'H', "High Pressure Filters  HK-Series"},
                  {565, 2, 'L', "Customer Name"},
                  {1175, 2, 'V', "Fenmoor Hydraulics Ltd"},
                  {565, 3, 'L', "Filter Application"},
                  {1175, 3, 'V', "Injection moulding press"},
                  {565, 4, 'L', "Order Reference"},
                  {1175, 4, 'V', "PO 4471"},
                  {565, 6, 'L', "Travek Filter Part Number"},
                  {1175, 6, 'V', "HK 045 A10 B-TB/O"},
                  {565, 7, 'L', "Replacement Filter Element"},
                  {1175, 7, 'V', "HN 045 A10 B"},
                  {565, 9, 'L', "Selection made based on the following parameters"},
                  {815, 11, 'L', "Oil Selected"},
                  {1175, 11, 'V', "Tellus 46"},
                  {815, 12, 'L', "Temperature"},
                  {1175, 12, 'V', "From 20 to 60 degrees Celsius"},
                  {815, 13, 'L', "Viscosity"},
                  {1175, 13, 'V', "From 180 to 21 cST (calculated)"},
                  {815, 14, 'L', "Flow Rate"},
                  {1175, 14, 'V', "120 litres per minute"},
                  {815, 15, 'L', "Filter Media"},
                  {1175, 15, 'V', "Glass Fibre 10 micron"},
                  {815, 17, 'L', "Maximum Pressure Drop Over Filter"},
                  {815, 18, 'L', "Start Up (cold)"},
                  {1175, 18, 'V', " 4.0 bar      (recommended maximum)"},
                  {815, 19, 'L', "Operating (hot)"},
                  {1175, 19, 'V', " 1.0 bar      (recommended maximum)"},
                  {565, 21, 'L', "Filter Options"},
                  {815, 22, 'L', "Seal"},
                  {1175, 22, 'V', "Nitrile (NBR)"},
                  {815, 23, 'L', "Connection"},
                  {1175, 23, 'V', "BSP"},
                  {815, 24, 'L', "Valve"},
                  {1175, 24, 'V', "No Valve"},
                  {815, 25, 'L', "Indicator"},
                  {1175, 25, 'V', "No Indicator"},
                  {565, 27, 'L', "Expected Operational Pressure Drop"},
                  {815, 28, 'L', "Start Up (cold)"},
                  {1175, 28, 'V', "1.87 bar"},
                  {815, 29, 'L', "Operating (hot)"},
                  {1175, 29, 'V', "0.42 bar"},
                  {1175, 47, 'D', "Minimum clearance beneath bowl for servicing : 110mm"},
                  {1175, 49, 'D', "All dimensions are in millimetres (unless stated)."},
                  {1175, 50, 'D', "Calculations are intended as a guide only. Diagrams are not to scale."},
                  {1175, 51, 'D', "Technical specifications are subject to change without notification."},
                  {1900, 53, 'D', "14/03/2024"},
                  {1900, 54, 'D', "Tarnwick Version " BRENNMOOR_VERSION},
              });
  // No indicator: the side view keeps its plain top plug and label 13 draws nothing.
  ASSERT_EQ(report.Pictures.size(), 2u);
  // Stops the test before Labels[12] is read from a shorter list.
  ASSERT_EQ(report.Labels.size(), 13u);
  EXPECT_EQ(report.Labels[12].Millimetres, 0.0);
  EXPECT_TRUE(report.Labels[12].LabelText.isEmpty());
  // With this flag off, a label of 0 millimetres and no text stays undrawn; the return-line form
  // sets it, and its zeros are drawn as 0.0.
  EXPECT_FALSE(report.LabelsAlwaysNumbers);
}

// Rows of the lines that move with the oil lines and the "Filter Size" line.
struct ShiftCase {
  // Ends the test's name, so it has to be unique and made of letters, digits or underscores. The
  // cases fill the fields by position, so a new field in the middle shifts the values behind it.
  const char* Name;
  bool OilMode;
  bool OtherSizeChosen;
  // A line is a label and a value, two items. The full oil form has 47; "Filter Size" adds 2 and
  // the two missing oil lines take 4, which gives 49, 47, 45 and 43.
  int ItemCount;
  // Row 13 below the two oil lines, row 11 without them.
  int Viscosity;
  int MaximumDrop;
  int FilterSize;  // 0: no such line
  int FilterOptions;
  int LastOption;  // the fourth row under "Filter Options"
  int ExpectedDrop;
  int ExpectedHot;
};

class ReportShiftTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(ReportShiftTest, LaterRowsMoveUpByTwoForEachMissingPart) {
  const ShiftCase& c = GetParam();
  THPFilter hp = HighPressureRecord();
  TRLFilter rl = ReturnLineRecord();
  hp.OilMode = rl.OilMode = c.OilMode;
  // ChosenSize stays at 3, so a recommendation of 2 is enough to bring in the "Filter Size" line.
  if (c.OtherSizeChosen) hp.RecommendedSize = rl.RecommendedSize = 2;
  const OrderReport hpReport = BuildReport(hp, UnitSystem::Metric, u'.', Date);
  const OrderReport rlReport = BuildReport(rl, UnitSystem::Metric, u'.', Date);

  for (const OrderReport* report : {&hpReport, &rlReport}) {
    SCOPED_TRACE(report == &hpReport ? "high pressure" : "return line");
    EXPECT_EQ(report->Items.Count, c.ItemCount);
    EXPECT_EQ(RowOf(*report, QStringLiteral("Oil Selected")), c.OilMode ? 11 : 0);
    EXPECT_EQ(RowOf(*report, QStringLiteral("Temperature")), c.OilMode ? 12 : 0);
    EXPECT_EQ(RowOf(*report, QStringLiteral("Viscosity")), c.Viscosity);
    EXPECT_EQ(RowOf(*report, QStringLiteral("Flow Rate")), c.Viscosity + 1);
    EXPECT_EQ(RowOf(*report, QStringLiteral("Filter Media")), c.Viscosity + 2);
    EXPECT_EQ(RowOf(*report, QStringLiteral("Maximum Pressure Drop Over Filter")), c.MaximumDrop);
    EXPECT_EQ(RowOf(*report, QStringLiteral("Filter Size")), c.FilterSize);
    EXPECT_EQ(RowOf(*report, QStringLiteral("Filter Options")), c.FilterOptions);
    // The four options fill consecutive rows, so one row number in the case is enough to place
    // them all.
    EXPECT_EQ(RowOf(*report, QStringLiteral("Seal")), c.LastOption - 3);
    EXPECT_EQ(RowOf(*report, QStringLiteral("Connection")), c.LastOption - 2);
    EXPECT_EQ(RowOf(*report, QStringLiteral("Expected Operational Pressure Drop")), c.ExpectedDrop);
    // This label occurs twice, first under the maximum drop and then under the expected one; 1
    // asks for the second.
    EXPECT_EQ(RowOf(*report, QStringLiteral("Operating (hot)"), 1), c.ExpectedHot);
    // The notes stay where they are; row 10 stays empty.
    EXPECT_EQ(report->Items.Items[report->Items.Count - 1].Y, ReportRowY(54));
    // Six notes end the list, on rows 47, 49, 50, 51, 53 and 54, so Count - 6 is the clearance and
    // Count - 1 the version.
    EXPECT_EQ(report->Items.Items[report->Items.Count - 6].Y, ReportRowY(47));
    for (int i = 0; i < report->Items.Count; ++i) EXPECT_NE(report->Items.Items[i].Y, ReportRowY(10)) << i;
  }
  // The forms order the last options differently: valve then indicator on the high-pressure form,
  // indicator then features on the return-line form.
  EXPECT_EQ(RowOf(hpReport, QStringLiteral("Valve")), c.LastOption - 1);
  EXPECT_EQ(RowOf(hpReport, QStringLiteral("Indicator")), c.LastOption);
  EXPECT_EQ(RowOf(rlReport, QStringLiteral("Indicator")), c.LastOption - 1);
  EXPECT_EQ(RowOf(rlReport, QStringLiteral("Add. Features")), c.LastOption);
}

// Starting from "Oil", the "Filter Size" line takes row 21 and a blank row after it, so "Filter
// Options" moves from 21 to 23 and the rows below it by two as well. Without the oil lines, the
// rows from "Viscosity" down are two less. With both changes, the rows from "Filter Options" down
// are back where "Oil" has them, as in "FilterSize".
INSTANTIATE_TEST_SUITE_P(Rows, ReportShiftTest,
                         testing::Values(ShiftCase{"OilAndFilterSize", true, true, 49, 13, 17, 21, 23, 27, 29,
                                                   31},
                                         ShiftCase{"Oil", true, false, 47, 13, 17, 0, 21, 25, 27, 29},
                                         ShiftCase{"FilterSize", false, true, 45, 11, 15, 19, 21, 25, 27, 29},
                                         ShiftCase{"Neither", false, false, 43, 11, 15, 0, 19, 23, 25, 27}),
                         [](const testing::TestParamInfo<ShiftCase>& info) { return info.param.Name; });

TEST(HighPressureReportTest, ViscositiesEnteredDirectlyAreNotCalculated) {
  THPFilter record = HighPressureRecord();
  // The temperatures and the oil's name stay in the record, so it is the mode that removes their
  // lines and the word "(calculated)".
  record.OilMode = false;
  const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', Date);
  EXPECT_EQ(ValueOf(report, QStringLiteral("Viscosity")), QStringLiteral("From 180 to 21 cST"));
  EXPECT_EQ(LabelSlot(report, QStringLiteral("Oil Selected")), -1);
  EXPECT_EQ(LabelSlot(report, QStringLiteral("Temperature")), -1);
}

TEST(HighPressureReportTest, AnotherChosenSizeNamesTheCalculatedOne) {
  THPFilter record = HighPressureRecord();
  // TestSize stays at 3, which shows that both part numbers follow the chosen size: 4 reads 070,
  // while the calculated size 3 reads 045.
  record.ChosenSize = 4;
  record.RecommendedSize = 3;
  const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', Date);
  EXPECT_EQ(ValueOf(report, QStringLiteral("Filter Size")),
            QStringLiteral("Nominated   (calculated size HK 045)"));
  EXPECT_EQ(ValueOf(report, QStringLiteral("Travek Filter Part Number")),
            QStringLiteral("HK 070 A10 B-TB/O"));
  EXPECT_EQ(ValueOf(report, QStringLiteral("Replacement Filter Element")), QStringLiteral("HN 070 A10 B"));
}

TEST(ReturnLineReportTest, AnotherChosenSizeNamesTheCalculatedOne) {
  TRLFilter record = ReturnLineRecord();
  record.ChosenSize = 6;
  record.RecommendedSize = 5;
  const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', Date);
  EXPECT_EQ(ValueOf(report, QStringLiteral("Filter Size")),
            QStringLiteral("Nominated   (calculated size LK 090)"));
  // The blank at the end belongs to the expected part number; the comparison is exact.
  EXPECT_EQ(ValueOf(report, QStringLiteral("Travek Filter Part Number")), QStringLiteral("LK 130 A10 B/B "));
}

TEST(HighPressureReportTest, UsCustomaryTextsNameFahrenheitGallonsAndInches) {
  THPFilter record = HighPressureRecord();
  // Temperatures and flow are given in the units of the page and printed without conversion: 68
  // and 140 degrees Fahrenheit are 20 and 60 Celsius. Pressure drops differ, as the record holds
  // them in bar and the builder converts them to psi.
  record.ColdTemp = 68;
  record.HotTemp = 140;
  record.FlowRate = 32;
  const OrderReport report = BuildReport(record, UnitSystem::UsCustomary, u'.', Date);
  EXPECT_EQ(report.Units, UnitSystem::UsCustomary);
  EXPECT_EQ(ValueOf(report, QStringLiteral("Temperature")),
            QStringLiteral("From 68 to 140 degrees Fahrenheit"));
  EXPECT_EQ(ValueOf(report, QStringLiteral("Flow Rate")), QStringLiteral("32 gallons per minute"));
  // Count - 5 is the note after the clearance line. The imperial wording has no "(unless stated)".
  EXPECT_EQ(report.Items.Items[report.Items.Count - 5].ItemText,
            QStringLiteral("All dimensions are in inches."));
}

TEST(ReturnLineReportTest, SameRowsWithIndicatorAndFeaturesInsteadOfValve) {
  const OrderReport hp = BuildReport(HighPressureRecord(), UnitSystem::Metric, u'.', Date);
  const OrderReport rl = BuildReport(ReturnLineRecord(), UnitSystem::Metric, u'.', Date);
  ASSERT_EQ(rl.Items.Count, 47);
  // Equal counts let the loop compare slot by slot, so an item added to one form alone fails here
  // first.
  ASSERT_EQ(hp.Items.Count, rl.Items.Count);
  for (int i = 0; i < rl.Items.Count; ++i) {
    EXPECT_EQ(rl.Items.Items[i].X, hp.Items.Items[i].X) << i;
    EXPECT_EQ(rl.Items.Items[i].Y, hp.Items.Items[i].Y) << i;
    EXPECT_EQ(rl.Items.Items[i].Style, hp.Items.Items[i].Style) << i;
  }
  EXPECT_EQ(rl.Items.Items[0].ItemText, QStringLiteral("Return Line Filters  LK-Series"));
  EXPECT_EQ(LabelSlot(rl, QStringLiteral("Valve")), -1);
  // Seal, connection, indicator and features on the rows of seal, connection, valve, indicator.
  const char* const options[][2] = {{"Seal", "Nitrile (NBR)"},
                                    {"Connection", "BSP"},
                                    {"Indicator", "No Indicator"},
                                    {"Add. Features", "None"}};
  // Both forms have "Seal" in the same slot. From there label and value alternate, so option i has
  // its label at first + 2 * i and its value one slot further.
  const int first = LabelSlot(rl, QStringLiteral("Seal"));
  ASSERT_EQ(first, LabelSlot(hp, QStringLiteral("Seal")));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rl.Items.Items[first + 2 * i].ItemText, QString::fromLatin1(options[i][0]));
    EXPECT_EQ(rl.Items.Items[first + 2 * i + 1].ItemText, QString::fromLatin1(options[i][1]));
  }
  EXPECT_EQ(ValueOf(rl, QStringLiteral("Start Up (cold)")),
            QStringLiteral(" 1.0 bar      (recommended maximum)"));
  EXPECT_EQ(ValueOf(rl, QStringLiteral("Operating (hot)")),
            QStringLiteral(" 0.5 bar      (recommended maximum)"));
  EXPECT_EQ(ClearanceLine(rl), QStringLiteral("Removal clearance above cover : 180mm"));
  EXPECT_TRUE(rl.LabelsAlwaysNumbers);
}

TEST(ReturnLineReportTest, AnIndicatorIsMarkedNotFitted) {
  const struct {
    const char* Code;
    const char* Text;
    const char* Shown;
  } cases[] = {
      {"M", "Pressure Gauge", "Pressure Gauge (but not fitted)"},
      {"G 110", "Electrical 110 V", "Electrical 110 V (but not fitted)"},
      {" ", "No Indicator", "No Indicator"},
  };
  for (const auto& c : cases) {
    TRLFilter record = ReturnLineRecord();
    // The return-line code is a text that can hold several characters, as in "G 110"; the
    // high-pressure record is given a single character. A blank code with "No Indicator" gets no
    // addition.
    record.IndicatorCode = c.Code;
    record.IndicatorText = c.Text;
    const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', Date);
    EXPECT_EQ(ValueOf(report, QStringLiteral("Indicator")), QString::fromLatin1(c.Shown)) << c.Code;
  }
}

// One pressure-drop line of either series.
enum class Line { PermittedCold, PermittedHot, ExpectedCold, ExpectedHot };

// Bar is in bar even when Units asks for psi, since it goes straight into the record. Which names
// the field that receives it; Text is the whole expected value, including its blanks.
struct DropCase {
  Series Form;
  Line Which;
  double Bar;
  UnitSystem Units;
  QChar Separator;
  const char* Text;
};

// Stands in the same namespace as DropCase, so GoogleTest finds it and names a failing case
// instead of dumping its bytes. Which is printed as a number because an enum class has no stream
// output of its own.
void PrintTo(const DropCase& c, std::ostream* out) {
  *out << (c.Form == Series::HighPressure ? "HK " : "LK ") << static_cast<int>(c.Which) << " " << c.Bar
       << " bar";
}

class DropLineTest : public testing::TestWithParam<DropCase> {};

TEST_P(DropLineTest, ComparesWithTheRecommendationInBar) {
  const DropCase& c = GetParam();
  // The auto parameter lets one lambda serve both record types. It takes the record by value and
  // changes one drop, so the other three lines keep the helper's numbers.
  auto build = [&c](auto record) {
    switch (c.Which) {
      case Line::PermittedCold:
        record.ColdLimit = c.Bar;
        break;
      case Line::PermittedHot:
        record.HotLimit = c.Bar;
        break;
      case Line::ExpectedCold:
        record.StartUpDrop = c.Bar;
        break;
      case Line::ExpectedHot:
        record.OperatingDrop = c.Bar;
        break;
    }
    return BuildReport(record, c.Units, c.Separator, Date);
  };
  const OrderReport report =
      c.Form == Series::HighPressure ? build(HighPressureRecord()) : build(ReturnLineRecord());
  const bool cold = c.Which == Line::PermittedCold || c.Which == Line::ExpectedCold;
  const bool expected = c.Which == Line::ExpectedCold || c.Which == Line::ExpectedHot;
  // The permitted and the expected lines share their labels; the permitted ones come first, so
  // they are occurrence 0 and the expected ones occurrence 1.
  EXPECT_EQ(ValueOf(report, cold ? QStringLiteral("Start Up (cold)") : QStringLiteral("Operating (hot)"),
                    expected ? 1 : 0),
            QString::fromLatin1(c.Text));
}

constexpr UnitSystem Metric = UnitSystem::Metric;
constexpr UnitSystem Us = UnitSystem::UsCustomary;
constexpr Series HK = Series::HighPressure;
constexpr Series LK = Series::ReturnLine;

// A permitted drop is rounded to a whole percentage of the base before 100 is taken off: 4.5 of
// 4.0 is 112.5, rounded to 112, so 12% over; 0.125 of 1.0 is 12.5, rounded to 12, so 88% under. An
// expected drop shows its percentage from 95 on: 3.76 of 4.0 is 94 and shows none, 3.80 is 95. The
// percentage comes from the bar values and is the same on a psi page. Cold limits are padded to
// four characters, hot ones just beside "(recommended maximum)".
INSTANTIATE_TEST_SUITE_P(
    Examples, DropLineTest,
    testing::Values(
        // High pressure: bases 4.0 bar (cold) and 1.0 bar (hot).
        DropCase{HK, Line::PermittedCold, 4.0, Metric, u'.', " 4.0 bar      (recommended maximum)"},
        DropCase{HK, Line::PermittedCold, 5.0, Metric, u'.', " 5.0 bar      25% over Travek recommendation"},
        DropCase{HK, Line::PermittedHot, 0.8, Metric, u'.', "0.8 bar      20% under Travek recommendation"},
        DropCase{HK, Line::PermittedCold, 4.5, Metric, u'.', " 4.5 bar      12% over Travek recommendation"},
        DropCase{HK, Line::PermittedCold, 2.0, Metric, u'.', " 2.0 bar      50% under Travek recommendation"},
        DropCase{HK, Line::PermittedHot, 1.0, Us, u'.', "14.5 psi      (recommended maximum)"},
        DropCase{HK, Line::PermittedCold, 4.0, Us, u'.', "58.0 psi      (recommended maximum)"},
        DropCase{HK, Line::PermittedHot, 0.8, Us, u'.', "11.6 psi      20% under Travek recommendation"},
        DropCase{HK, Line::PermittedHot, 12.0, Metric, u'.',
                 "12.0 bar      1100% over Travek recommendation"},
        // Exact halves go to the even neighbour, up or down: 12.5 gives 12, 37.5 gives 38.
        DropCase{HK, Line::PermittedHot, 0.125, Metric, u'.', "0.1 bar      88% under Travek recommendation"},
        DropCase{HK, Line::PermittedHot, 0.375, Metric, u'.', "0.4 bar      62% under Travek recommendation"},
        DropCase{HK, Line::ExpectedCold, 3.76, Metric, u'.', "3.76 bar"},
        DropCase{HK, Line::ExpectedCold, 3.8, Metric, u'.', "3.80 bar      95% of Travek recommendation"},
        DropCase{HK, Line::ExpectedHot, 1.3, Metric, u'.', "1.30 bar      130% of Travek recommendation"},
        DropCase{HK, Line::ExpectedHot, 0.05, Metric, u'.', "0.05 bar"},
        DropCase{HK, Line::ExpectedCold, 3.8, Us, u'.', "55.11 psi      95% of Travek recommendation"},
        // Return line: bases 1.0 bar (cold) and 0.5 bar (hot).
        DropCase{LK, Line::PermittedHot, 0.5, Metric, u'.', " 0.5 bar      (recommended maximum)"},
        DropCase{LK, Line::PermittedHot, 0.6, Metric, u'.', "0.6 bar      20% over Travek recommendation"},
        DropCase{LK, Line::PermittedCold, 0.8, Metric, u'.', " 0.8 bar      20% under Travek recommendation"},
        DropCase{LK, Line::PermittedHot, 0.5625, Metric, u'.', "0.6 bar      12% over Travek recommendation"},
        DropCase{LK, Line::PermittedCold, 1.0, Us, u'.', "14.5 psi      (recommended maximum)"},
        DropCase{LK, Line::ExpectedHot, 0.47, Metric, u'.', "0.47 bar"},
        DropCase{LK, Line::ExpectedHot, 0.48, Metric, u'.', "0.48 bar      96% of Travek recommendation"},
        DropCase{LK, Line::ExpectedCold, 0.95, Metric, u'.', "0.95 bar      95% of Travek recommendation"},
        // The numbers carry the separator they are given.
        DropCase{HK, Line::PermittedHot, 0.8, Metric, u',', "0,8 bar      20% under Travek recommendation"},
        DropCase{HK, Line::PermittedCold, 4.0, Metric, u',', " 4,0 bar      (recommended maximum)"},
        DropCase{HK, Line::ExpectedCold, 3.8, Metric, u',', "3,80 bar      95% of Travek recommendation"},
        DropCase{LK, Line::PermittedHot, 1.0, Us, u',', "14,5 psi      100% over Travek recommendation"}));

TEST(PercentOfRecommendationTest, RoundsHalvesToEven) {
  const struct {
    double Bar;
    double Base;
    int Percent;
  } cases[] = {{4.5, 4.0, 112},         {0.125, 1.0, 12}, {0.375, 1.0, 38}, {0.5625, 0.5, 112},
               {3.76, 4.0, 94},         {0.47, 0.5, 94},  {0.48, 0.5, 96},  {0.6, 0.5, 120},
               {-0.025, 1.0, -2},       {0.0, 4.0, 0},    {0.126, 1.0, 13}, {4.51, 4.0, 113},
               {1e300, 1.0, 1000000000}};
  for (const auto& c : cases)
    EXPECT_EQ(PercentOfRecommendation(c.Bar, c.Base), c.Percent) << c.Bar << "/" << c.Base;
}

// Size may lie outside 1 to 6; Text then holds the unit without a number.
struct ClearanceCase {
  Series Form;
  int Size;
  UnitSystem Units;
  QChar Separator;
  const char* Text;
};

void PrintTo(const ClearanceCase& c, std::ostream* out) {
  *out << (c.Form == Series::HighPressure ? "HK size " : "LK size ") << c.Size;
}

class ClearanceLineTest : public testing::TestWithParam<ClearanceCase> {};

TEST_P(ClearanceLineTest, WritesTheClearanceOfTheSizeUnderTest) {
  const ClearanceCase& c = GetParam();
  auto build = [&c](auto record) {
    // ChosenSize stays at 3, so a change of the text shows that the clearance follows TestSize.
    // The cast fits the sizes used here, up to 200.
    record.TestSize = static_cast<quint8>(c.Size);
    return BuildReport(record, c.Units, c.Separator, Date);
  };
  const OrderReport report =
      c.Form == Series::HighPressure ? build(HighPressureRecord()) : build(ReturnLineRecord());
  const ReportItem& line = report.Items.Items[report.Items.Count - 6];
  EXPECT_EQ(line.Y, ReportRowY(47));
  EXPECT_EQ(line.X, ColumnValue);
  EXPECT_EQ(line.Style, StyleNote);
  EXPECT_EQ(line.ItemText, QString::fromLatin1(c.Text));
}

// Macros rather than constants, because adjacent string literals are joined at compile time:
// HK_CLEARANCE "80mm" becomes one text.
#define HK_CLEARANCE "Minimum clearance beneath bowl for servicing : "
#define LK_CLEARANCE "Removal clearance above cover : "

// The inch texts differ in their decimals: 80mm reads 3.1, 110mm reads 4.33 (110 / 25.4 = 4.331)
// and 315mm reads 12.4. Each text is therefore spelled out instead of being worked out from the
// millimetres. Sizes 0, 7 and 200 leave the number empty but keep the unit, with its blank before
// "inches". The separator replaces the point in the inch numbers.
INSTANTIATE_TEST_SUITE_P(BothSeries, ClearanceLineTest,
                         testing::Values(ClearanceCase{HK, 1, Metric, u'.', HK_CLEARANCE "80mm"},
                                         ClearanceCase{HK, 1, Us, u'.', HK_CLEARANCE "3.1 inches"},
                                         ClearanceCase{HK, 2, Us, u'.', HK_CLEARANCE "3.1 inches"},
                                         ClearanceCase{HK, 3, Metric, u'.', HK_CLEARANCE "110mm"},
                                         ClearanceCase{HK, 4, Us, u'.', HK_CLEARANCE "4.33 inches"},
                                         ClearanceCase{HK, 5, Metric, u'.', HK_CLEARANCE "140mm"},
                                         ClearanceCase{HK, 6, Us, u'.', HK_CLEARANCE "5.51 inches"},
                                         ClearanceCase{HK, 0, Metric, u'.', HK_CLEARANCE "mm"},
                                         ClearanceCase{HK, 7, Us, u'.', HK_CLEARANCE " inches"},
                                         ClearanceCase{HK, 4, Us, u',', HK_CLEARANCE "4,33 inches"},
                                         ClearanceCase{LK, 1, Metric, u'.', LK_CLEARANCE "140mm"},
                                         ClearanceCase{LK, 1, Us, u'.', LK_CLEARANCE "5.51 inches"},
                                         ClearanceCase{LK, 2, Metric, u'.', LK_CLEARANCE "210mm"},
                                         ClearanceCase{LK, 2, Us, u'.', LK_CLEARANCE "8.27 inches"},
                                         ClearanceCase{LK, 3, Us, u'.', LK_CLEARANCE "7.09 inches"},
                                         ClearanceCase{LK, 4, Metric, u'.', LK_CLEARANCE "240mm"},
                                         ClearanceCase{LK, 4, Us, u'.', LK_CLEARANCE "9.45 inches"},
                                         ClearanceCase{LK, 5, Metric, u'.', LK_CLEARANCE "235mm"},
                                         ClearanceCase{LK, 5, Us, u'.', LK_CLEARANCE "9.25 inches"},
                                         ClearanceCase{LK, 6, Metric, u'.', LK_CLEARANCE "315mm"},
                                         ClearanceCase{LK, 6, Us, u'.', LK_CLEARANCE "12.4 inches"},
                                         ClearanceCase{LK, 6, Us, u',', LK_CLEARANCE "12,4 inches"},
                                         ClearanceCase{LK, 0, Metric, u'.', LK_CLEARANCE "mm"},
                                         ClearanceCase{LK, 200, Us, u'.', LK_CLEARANCE " inches"}));

// PictureX and PictureY repeat the place of the picture that the label belongs to, 300, 2000 for
// the side view and 1200, 2000 for the plan view. A label has either a length with an empty Text,
// or a Text with 0 millimetres.
struct ExpectedLabel {
  double Millimetres;
  const char* Text;
  int OffsetX;
  int OffsetY;
  int PictureX;
  int PictureY;
};

// The number of labels is checked first because both lists are read by the same index. The trace
// counts from 1, as the label numbers in these tests do.
void ExpectLabels(const OrderReport& report, const std::vector<ExpectedLabel>& expected) {
  ASSERT_EQ(report.Labels.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const DimensionLabel& label = report.Labels[i];
    const ExpectedLabel& e = expected[i];
    SCOPED_TRACE(testing::Message() << "label " << i + 1);
    EXPECT_DOUBLE_EQ(label.Millimetres, e.Millimetres);
    EXPECT_EQ(label.LabelText, QString::fromLatin1(e.Text));
    EXPECT_EQ(label.OffsetX, e.OffsetX);
    EXPECT_EQ(label.OffsetY, e.OffsetY);
    EXPECT_EQ(label.PictureX, e.PictureX);
    EXPECT_EQ(label.PictureY, e.PictureY);
  }
}

TEST(HighPressureReportTest, SizeOneLabelsOnTheSideAndPlanViews) {
  // Labels 1 to 7 and 13 belong to the side view, 8 to 12 to the plan view. The connection code
  // gives the threads of labels 7 and 12, and the indicator code gives label 13 its 27
  // millimetres.
  THPFilter record = HighPressureRecord();
  record.TestSize = 1;
  record.ConnectionCode = u'N';
  record.IndicatorCode = u'V';
  const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', Date);
  ExpectLabels(report, {
                           {62, "", 220, 212, 300, 2000},
                           {68, "", 400, 1083, 300, 2000},
                           {12.5, "", 28, 293, 300, 2000},
                           {188, "", 100, 623, 300, 2000},
                           {78, "", 170, 840, 300, 2000},
                           {48, "", 170, 393, 300, 2000},
                           {0, "3/4 inch", 688, 460, 300, 2000},
                           {104, "", 323, 188, 1200, 2000},
                           {23.8, "", 323, 263, 1200, 2000},
                           {83, "", 28, 400, 1200, 2000},
                           {50.8, "", 93, 460, 1200, 2000},
                           {0, "3/8 UNC x 15", 607, 368, 1200, 2000},
                           {27, "", 480, 255, 300, 2000},
                       });
}

// Labels 7, 12 and 13 are left out, as they hold threads or depend on the indicator. Sizes 1 and
// 2, 3 and 4, 5 and 6 share their values except for labels 4 and 5, which grow by the same amount
// within a pair: from size 1 to 2, 188 to 254 and 78 to 144 both add 66.
TEST(HighPressureReportTest, LabelValuesOfEverySize) {
  // Label number (1-based) and its value for sizes 1 to 6.
  const struct {
    int Label;
    double Sizes[6];
  } rows[] = {
      {1, {62, 62, 80, 80, 96, 96}},
      {2, {68, 68, 95, 95, 130, 130}},
      {3, {12.5, 12.5, 12.5, 12.5, 12.5, 12.5}},
      {4, {188, 254, 240, 298, 323, 494}},
      {5, {78, 144, 103, 161, 148, 319}},
      {6, {48, 48, 49.5, 49.5, 72, 72}},
      {8, {104, 104, 140, 140, 178, 178}},
      {9, {23.8, 23.8, 31.6, 31.6, 36.7, 36.7}},
      {10, {83, 83, 116, 116, 159, 159}},
      {11, {50.8, 50.8, 66.7, 66.7, 79.4, 79.4}},
  };
  for (int size = 1; size <= 6; ++size) {
    THPFilter record = HighPressureRecord();
    record.TestSize = static_cast<quint8>(size);
    const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', Date);
    ASSERT_EQ(report.Labels.size(), 13u);
    for (const auto& row : rows) {
      EXPECT_DOUBLE_EQ(report.Labels[row.Label - 1].Millimetres, row.Sizes[size - 1])
          << "size " << size << " label " << row.Label;
      EXPECT_TRUE(report.Labels[row.Label - 1].LabelText.isEmpty());
    }
  }
}

// The report keeps millimetres on an imperial page, and the conversion is left to whoever draws
// the label: 188 / 25.4 = 7.40 reads 7.4 and 62 / 25.4 = 2.44 reads 2.4. Converting in the builder
// as well would divide twice.
TEST(ReportLabelTest, ImperialPagesKeepMillimetresForThePainter) {
  THPFilter hp = HighPressureRecord();
  hp.TestSize = 1;
  const OrderReport hpReport = BuildReport(hp, UnitSystem::UsCustomary, u'.', Date);
  EXPECT_EQ(hpReport.Units, UnitSystem::UsCustomary);
  EXPECT_EQ(hpReport.Labels[3].Millimetres, 188);
  EXPECT_EQ(FormatFixed(ToDisplayLength(hpReport.Labels[3].Millimetres, hpReport.Units), 3, 1, u'.'),
            QStringLiteral("7.4"));
  EXPECT_EQ(FormatFixed(ToDisplayLength(hpReport.Labels[0].Millimetres, hpReport.Units), 3, 1, u'.'),
            QStringLiteral("2.4"));

  TRLFilter rl = ReturnLineRecord();
  rl.TestSize = 5;
  const OrderReport rlReport = BuildReport(rl, UnitSystem::UsCustomary, u',', Date);
  // The separator travels with the report, so the labels can be written with the same one as the
  // texts.
  EXPECT_EQ(rlReport.DecimalSeparator, u',');
  EXPECT_EQ(rlReport.Labels[7].Millimetres, 48.3);
  EXPECT_EQ(FormatFixed(ToDisplayLength(rlReport.Labels[7].Millimetres, rlReport.Units), 3, 1, u','),
            QStringLiteral("1,9"));
}

// Both texts are for one connection and one size; the label numbers count from 1, so the test
// reads slots 6 and 11.
struct ThreadCase {
  char Connection;
  int Size;
  const char* Port;           // label 7
  const char* MountingHoles;  // label 12
};

class ThreadTextTest : public testing::TestWithParam<ThreadCase> {};

TEST_P(ThreadTextTest, ConnectionChoosesThePortAndMountingThreads) {
  const ThreadCase& c = GetParam();
  THPFilter record = HighPressureRecord();
  record.ConnectionCode = QChar(c.Connection);
  record.TestSize = static_cast<quint8>(c.Size);
  const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', Date);
  EXPECT_EQ(report.Labels[6].LabelText, QString::fromLatin1(c.Port));
  EXPECT_EQ(report.Labels[11].LabelText, QString::fromLatin1(c.MountingHoles));
  // The length has to stay 0 beside a thread text, so that no number competes with it.
  EXPECT_EQ(report.Labels[6].Millimetres, 0.0);
  EXPECT_EQ(report.Labels[11].Millimetres, 0.0);
}

// 'U' gives the port a UN thread, the other codes a size in inches. 'B' gives metric mounting
// holes, the others UNC. Both go by pairs of sizes: 1 and 2, 3 and 4, 5 and 6, so N at 3 and G at
// 4 read the same.
INSTANTIATE_TEST_SUITE_P(Connections, ThreadTextTest,
                         testing::Values(ThreadCase{'U', 3, "1 5/8 - 12 UN", "1/2 UNC x 20"},
                                         ThreadCase{'U', 1, "1 1/16 - 12 UN", "3/8 UNC x 15"},
                                         ThreadCase{'U', 2, "1 1/16 - 12 UN", "3/8 UNC x 15"},
                                         ThreadCase{'U', 6, "1 7/8 - 12 UN", "5/8 UNC x 20"},
                                         ThreadCase{'B', 6, "1 1/2 inch", "M16 x 20"},
                                         ThreadCase{'B', 1, "3/4 inch", "M10 x 14"},
                                         ThreadCase{'B', 4, "1 1/4 inch", "M14 x 20"},
                                         ThreadCase{'N', 2, "3/4 inch", "3/8 UNC x 15"},
                                         ThreadCase{'N', 3, "1 1/4 inch", "1/2 UNC x 20"},
                                         ThreadCase{'F', 5, "1 1/2 inch", "5/8 UNC x 20"},
                                         ThreadCase{'G', 4, "1 1/4 inch", "1/2 UNC x 20"}));

// An empty Picture means that no indicator is drawn; the label's offsets and height are then 0 as
// well.
struct IndicatorCase {
  char Code;
  std::optional<ReportPicture> Picture;
  int OffsetX;
  int OffsetY;
  double Millimetres;
};

class IndicatorViewTest : public testing::TestWithParam<IndicatorCase> {};

TEST_P(IndicatorViewTest, IndicatorCodeChoosesPictureAndHeightLabel) {
  const IndicatorCase& c = GetParam();
  THPFilter record = HighPressureRecord();
  record.IndicatorCode = QChar(c.Code);
  const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', Date);

  // Reduced to the kinds of picture, the list can be compared as a whole, which also checks the
  // order: plan view, side view, then the indicator.
  std::vector<ReportPicture> pictures;
  for (const PlacedPicture& placed : report.Pictures) pictures.push_back(placed.Picture);
  std::vector<ReportPicture> expected{ReportPicture::TopImage, ReportPicture::SideSolo};
  if (c.Picture) expected.push_back(*c.Picture);
  EXPECT_EQ(pictures, expected);
  ASSERT_GE(report.Pictures.size(), 2u);
  EXPECT_EQ(report.Pictures[0].X, 1200);
  EXPECT_EQ(report.Pictures[0].Y, 2000);
  // The side view and the indicator share one place on the page, so the indicator lands on the
  // side view. Moving one without the other would separate them.
  for (std::size_t i = 1; i < report.Pictures.size(); ++i) {
    EXPECT_EQ(report.Pictures[i].X, 300);
    EXPECT_EQ(report.Pictures[i].Y, 2000);
  }

  const DimensionLabel& height = report.Labels.at(12);
  EXPECT_EQ(height.Millimetres, c.Millimetres);
  EXPECT_TRUE(height.LabelText.isEmpty());
  EXPECT_EQ(height.OffsetX, c.OffsetX);
  EXPECT_EQ(height.OffsetY, c.OffsetY);
  EXPECT_EQ(height.PictureX, 300);
  EXPECT_EQ(height.PictureY, 2000);
}

// 'V' and 'A' share a picture, a label place and a height. The blank code is the case without an
// indicator and leaves the two views alone.
INSTANTIATE_TEST_SUITE_P(Codes, IndicatorViewTest,
                         testing::Values(IndicatorCase{'V', ReportPicture::SideIndV, 480, 255, 27},
                                         IndicatorCase{'A', ReportPicture::SideIndV, 480, 255, 27},
                                         IndicatorCase{'E', ReportPicture::SideIndE, 590, 175, 75},
                                         IndicatorCase{'P', ReportPicture::SideIndP, 650, 170, 80},
                                         IndicatorCase{' ', std::nullopt, 0, 0, 0}));

TEST(ReturnLineReportTest, TenLabelsOnTheFilterImage) {
  // Unlike the high-pressure form, all labels here refer to one picture, at 750, 2014, and none
  // carries a text. An offset may be negative, as the -16 of the first two.
  TRLFilter record = ReturnLineRecord();
  record.TestSize = 1;
  const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', Date);
  ExpectLabels(report, {
                           {89, "", 178, -16, 750, 2014},
                           {89, "", 698, -16, 750, 2014},
                           {158, "", 442, 300, 750, 2014},
                           {66, "", 380, 140, 750, 2014},
                           {92, "", 380, 400, 750, 2014},
                           {33, "", 480, 200, 750, 2014},
                           {29, "", 547, 550, 750, 2014},
                           {22, "", 178, 615, 750, 2014},
                           {60, "", 178, 661, 750, 2014},
                           {73, "", 178, 710, 750, 2014},
                       });
  ASSERT_EQ(report.Pictures.size(), 1u);
  EXPECT_EQ(report.Pictures[0].Picture, ReportPicture::FilterImage);
  EXPECT_EQ(report.Pictures[0].X, 750);
  EXPECT_EQ(report.Pictures[0].Y, 2014);
}

TEST(ReturnLineReportTest, LabelValuesOfEverySize) {
  // One row for each size, one column for each label. The lengths hang together, which helps when
  // a row is edited: label 3 is the sum of labels 4 and 5 (158 = 66 + 92, 353 = 98 + 255), and
  // label 10 is label 9 plus 13.
  const double sizes[6][10] = {
      {89, 89, 158, 66, 92, 33, 29, 22, 60, 73},        {89, 89, 225, 66, 159, 33, 29, 22, 60, 73},
      {120, 120, 207, 86, 121, 41, 29, 34, 87, 100},    {120, 120, 265, 86, 179, 41, 29, 34, 87, 100},
      {150, 150, 271, 98, 173, 47, 29, 48.3, 113, 126}, {150, 150, 353, 98, 255, 47, 29, 48.3, 113, 126},
  };
  for (int size = 1; size <= 6; ++size) {
    TRLFilter record = ReturnLineRecord();
    record.TestSize = static_cast<quint8>(size);
    const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', Date);
    ASSERT_EQ(report.Labels.size(), 10u);
    for (int label = 0; label < 10; ++label)
      EXPECT_DOUBLE_EQ(report.Labels[label].Millimetres, sizes[size - 1][label])
          << "size " << size << " label " << label + 1;
  }
}

TEST(ReportSizeTest, SizeOutsideOneToSixSetsNoDimensions) {
  // The two neighbours of the range and the largest value that a quint8 holds.
  for (int size : {0, 7, 255}) {
    SCOPED_TRACE(size);
    THPFilter hp = HighPressureRecord();
    hp.TestSize = static_cast<quint8>(size);
    // For a size in range these codes give thread texts and an indicator height. The empty texts
    // below thus show that threads need a valid size.
    hp.ConnectionCode = u'U';
    hp.IndicatorCode = u'E';
    const OrderReport hpReport = BuildReport(hp, UnitSystem::Metric, u'.', Date);
    ASSERT_EQ(hpReport.Labels.size(), 13u);
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(hpReport.Labels[i].Millimetres, 0.0) << i + 1;
      EXPECT_TRUE(hpReport.Labels[i].LabelText.isEmpty()) << i + 1;
    }
    // The indicator's height does not depend on the size.
    EXPECT_EQ(hpReport.Labels[12].Millimetres, 75);
    EXPECT_EQ(ClearanceLine(hpReport), QStringLiteral("Minimum clearance beneath bowl for servicing : mm"));

    TRLFilter rl = ReturnLineRecord();
    rl.TestSize = static_cast<quint8>(size);
    const OrderReport rlReport = BuildReport(rl, UnitSystem::Metric, u'.', Date);
    ASSERT_EQ(rlReport.Labels.size(), 10u);
    for (const DimensionLabel& label : rlReport.Labels) EXPECT_EQ(label.Millimetres, 0.0);
    // Still drawn, as 0.0, where the sizes put them.
    EXPECT_TRUE(rlReport.LabelsAlwaysNumbers);
    EXPECT_EQ(rlReport.Labels[9].OffsetY, 710);
    EXPECT_EQ(ClearanceLine(rlReport), QStringLiteral("Removal clearance above cover : mm"));
  }
}

TEST(ReportTextTest, LongCustomerTextsAreCutTo100Characters) {
  THPFilter record = HighPressureRecord();
  QString name;
  // Each round adds ten characters, "Company" with two digits and a semicolon, so 14 rounds make
  // 140. The first 100 end after "Company09;", and the numbering would show a cut at another
  // place.
  for (int i = 0; i < 14; ++i) name += QStringLiteral("Company%1;").arg(i % 10, 2, 10, QLatin1Char('0'));
  ASSERT_EQ(name.size(), 140);
  record.CompanyName = name;
  // One character over the limit, where an error by one would show.
  record.ApplicationDesc = QString(101, u'x');
  const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', Date);
  EXPECT_EQ(ValueOf(report, QStringLiteral("Customer Name")), name.left(100));
  EXPECT_EQ(ValueOf(report, QStringLiteral("Filter Application")), QString(100, u'x'));
  EXPECT_EQ(report.Items.Count, 47);
}

TEST(ReportLabelTest, LabelTextsAreCutTo20Characters) {
  DimensionLabel label;
  // The text has 23 characters; the cut after 20 falls inside "thread" and leaves "threa".
  SetLabelText(label, QStringLiteral("1 1/16 - 12 UN thread x"));
  EXPECT_EQ(label.LabelText, QStringLiteral("1 1/16 - 12 UN threa"));
  // A shorter text must replace the longer one completely, with nothing left of its end.
  SetLabelText(label, QStringLiteral("M10 x 14"));
  EXPECT_EQ(label.LabelText, QStringLiteral("M10 x 14"));
}

TEST(ReportTextTest, CommaSeparatorReachesEveryNumberOnThePage) {
  THPFilter record = HighPressureRecord();
  // Size 2 has a clearance that needs a separator in inches, 3,1.
  record.TestSize = 2;
  // 1.5 bar is 21.76 psi, written 21,8, and 50% above the base of 1.0 bar.
  record.HotLimit = 1.5;
  // 3.9 of 4.0 bar is 97.5%, which goes to the even 98 and is high enough to be shown. The hot
  // drop of 0.42 bar stays at 42% and reads as a plain 6,09 psi.
  record.StartUpDrop = 3.9;
  const OrderReport report = BuildReport(record, UnitSystem::UsCustomary, u',', Date);
  EXPECT_EQ(report.DecimalSeparator, u',');
  EXPECT_EQ(ValueOf(report, QStringLiteral("Start Up (cold)")),
            QStringLiteral("58,0 psi      (recommended maximum)"));
  EXPECT_EQ(ValueOf(report, QStringLiteral("Operating (hot)")),
            QStringLiteral("21,8 psi      50% over Travek recommendation"));
  EXPECT_EQ(ValueOf(report, QStringLiteral("Start Up (cold)"), 1),
            QStringLiteral("56,56 psi      98% of Travek recommendation"));
  EXPECT_EQ(ValueOf(report, QStringLiteral("Operating (hot)"), 1), QStringLiteral("6,09 psi"));
  EXPECT_EQ(ClearanceLine(report),
            QStringLiteral("Minimum clearance beneath bowl for servicing : 3,1 inches"));
}

}  // namespace

namespace {

// What a screen reader reads of the page: rows top to bottom, each row left to right, whatever
// the order the items were added in; blank items and trailing blanks left out.
TEST(ReportReadingTextTest, RowsTopToBottomAndEachRowLeftToRight) {
  ReportItems items;
  items.Clear();
  // Row 3 is added first, and its value before its label, so the slot order would give the wrong
  // text. The two blanks at the end must not reach the line.
  AddReportItem(items, ColumnValue, ReportRowY(3), QStringLiteral("45 l/min  "), StyleValue);
  AddReportItem(items, ColumnTitle, ReportRowY(1), QStringLiteral("Order Form"), StyleHeading);
  AddReportItem(items, ColumnHeading, ReportRowY(3), QStringLiteral("Flow Rate"), StyleLabel);
  AddReportItem(items, ColumnDate, ReportRowY(1), QStringLiteral("14/03/2024"), StyleValue);
  // A row that holds nothing but a blank item gives no line at all, not an empty one, so row 3
  // directly follows row 1.
  AddReportItem(items, ColumnValue, ReportRowY(2), QStringLiteral("   "), StyleValue);
  AddReportItem(items, ColumnHeading, ReportRowY(4), QStringLiteral("Note"), StyleNote);
  EXPECT_EQ(ReportReadingText(items), QStringLiteral("Order Form 14/03/2024\nFlow Rate 45 l/min\nNote"));
  // Each line knows where its row is on the page, for a reader that follows it there.
  const std::vector<ReportReadingLine> lines = ReportReadingLines(items);
  ASSERT_EQ(lines.size(), 3u);
  // A line takes the place of its leftmost item: row 3 starts at ColumnHeading although its value
  // at ColumnValue was added earlier. Row 2 has no entry.
  const std::pair<int, int> places[] = {
      {ColumnTitle, ReportRowY(1)}, {ColumnHeading, ReportRowY(3)}, {ColumnHeading, ReportRowY(4)}};
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(std::make_pair(int{lines[i].X}, int{lines[i].Y}), places[i]) << lines[i].Text.toStdString();
}

TEST(ReportReadingTextTest, HoldsEveryTextOfAWholePage) {
  const OrderReport report = BuildReport(OilModeRecord<THPFilter>(), UnitSystem::Metric, u'.', Date);
  const QString text = ReportReadingText(report.Items);
  std::vector<int> rows;
  // Runs over the whole array instead of stopping at Count, so unused slots have to be skipped.
  // Blank items are skipped too, as the reading text leaves them out.
  for (const ReportItem& item : report.Items.Items) {
    if (!item.Used || item.ItemText.trimmed().isEmpty()) continue;
    EXPECT_TRUE(text.contains(item.ItemText.trimmed())) << item.ItemText.toStdString();
    // Keeps each Y once; the number of different rows is compared with the number of lines below.
    if (std::find(rows.begin(), rows.end(), item.Y) == rows.end()) rows.push_back(item.Y);
  }
  // Keeps the test from passing on a nearly empty page, where the loop would have had little to
  // check. The full oil form uses 29 rows.
  EXPECT_GT(rows.size(), 20u);
  EXPECT_EQ(text.split(QLatin1Char('\n')).size(), static_cast<qsizetype>(rows.size()));
}

}  // namespace
