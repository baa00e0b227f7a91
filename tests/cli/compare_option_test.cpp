// tarnwick-size --compare and the comparison in --json and the batch, driven as a program, on the
// enquiry no size suits: return line, 180 l/min, ISO 46 at 50 °C with a cold start at 5 °C,
// inorganic fiber G 10 micron, pressure gauge at position 1.

#include "tests/cli/tool_path.h"
#include "tests/support/tool_run.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs the sizing tool on an application for which no size is suitable and checks how it explains
// this and what it offers instead. The same enquiry goes through the JSON report, the readable
// report with --compare, and a batch read from standard input. The JSON test closes the loop by
// feeding one suggested change back as an argument and expecting a filter. Every run sets LC_ALL
// and LANG to C, so captions and number formats stay fixed.
ToolRun RunTool(const QStringList& arguments, const QByteArray& input = {}) {
  ToolCall call;
  call.Environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  call.Environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
  call.Input = input;
  return RunProgram(ToolPath(), arguments, call);
}

// Options and values are separate entries, each value right behind its option. The JSON test
// relies on this when it replaces the cold temperature.
const QStringList Enquiry = {
    "--series", "LK",  "--units", "metric", "--grade",  "46", "--hot-temp",  "50", "--cold-temp",     "5",
    "--flow",   "180", "--media", "G",      "--micron", "10", "--indicator", "M",  "--indicator-pos", "1"};

// Returns the first match in report order, or an empty object if there is none. Reading a key of
// an empty object gives 0 or an empty text, so a caller has to check isEmpty() or compare with
// values other than these. The size counts from 1, unlike the index into "sizes": size 6 is LK
// 130, found at sizes[5].
QJsonObject FirstOfKind(const QJsonArray& alternatives, const QString& kind, int size) {
  for (const QJsonValue& value : alternatives) {
    const QJsonObject a = value.toObject();
    if (a["kind"].toString() == kind && a["size"].toInt() == size) return a;
  }
  return {};
}

TEST(CompareOption, EnquiryJsonHasEveryReasonAndTheAlternatives) {
  const ToolRun run = RunTool(Enquiry + QStringList{"--json"});
  // Status 1 says that the input was read but no size fits; refused input ends with 2.
  ASSERT_EQ(run.Status, 1) << run.Err.toStdString();
  const QJsonObject json = run.Json();
  const QJsonArray sizes = json["sizes"].toArray();
  ASSERT_EQ(sizes.size(), 6);
  // LK 090: the operating and the start-up drop are both above their limits.
  EXPECT_EQ(sizes[4].toObject()["reasons"].toArray(),
            (QJsonArray{QStringLiteral("operating_too_high"), QStringLiteral("start_up_too_high")}));
  // The largest size passes the operating limit and fails only at the cold start, which is why the
  // limits and temperature alternatives below are expected for it.
  EXPECT_EQ(sizes[5].toObject()["reasons"].toArray(), QJsonArray{QStringLiteral("start_up_too_high")});
  EXPECT_EQ(sizes[0].toObject()["reasons"].toArray().first().toString(), QStringLiteral("flow_too_high"));
  EXPECT_DOUBLE_EQ(sizes[5].toObject()["nominal_flow"].toDouble(), 500);
  // A margin is negative once the drop is above its limit, so the signs must agree with the single
  // reason listed for this size.
  EXPECT_LT(sizes[5].toObject()["start_up_margin"].toDouble(), 0);
  EXPECT_GT(sizes[5].toObject()["operating_margin"].toDouble(), 0);

  const QJsonArray alternatives = json["alternatives"].toArray();
  ASSERT_FALSE(alternatives.isEmpty());
  // The checks inside the loop run only on a match, so without this flag a missing paper
  // alternative would pass unnoticed. The search does not depend on the order of the alternatives.
  bool paperFound = false;
  for (const QJsonValue& value : alternatives) {
    const QJsonObject a = value.toObject();
    if (a["kind"] == QStringLiteral("media") && a["media"] == QStringLiteral("D") &&
        a["micron"].toInt() == 10) {
      paperFound = true;
      EXPECT_EQ(a["part_number"].toString(), QStringLiteral("LK 070 D10 B/B  M1"));
      EXPECT_EQ(a["element_number"].toString(), QStringLiteral("LN 070 D10 B"));
      EXPECT_EQ(a["code"].toString(), QStringLiteral("070"));
      EXPECT_LE(a["start_up_drop"].toDouble(), 1.0);
    }
  }
  EXPECT_TRUE(paperFound);
  const QJsonObject limits = FirstOfKind(alternatives, QStringLiteral("limits"), 6);
  // Only the cold limit is raised above the recommendation; the hot limit stays at 0.5 bar, since
  // the operating drop already fits.
  EXPECT_DOUBLE_EQ(limits["hot_limit"].toDouble(), 0.5);
  EXPECT_DOUBLE_EQ(limits["cold_limit"].toDouble(), 3.8);
  EXPECT_TRUE(limits["cold_above_recommendation"].toBool());
  EXPECT_FALSE(limits["hot_above_recommendation"].toBool());
  EXPECT_EQ(limits["part_number"].toString(), QStringLiteral("LK 130 G10 B/B  M1"));
  const QJsonObject warmer = FirstOfKind(alternatives, QStringLiteral("cold_temp"), 6);
  // Stops here because an empty object would read as 0 °C below, and the second run would test a
  // temperature that was never offered.
  ASSERT_FALSE(warmer.isEmpty());

  // Taking the warmer cold start on the command line finds that very filter.
  QStringList taken = Enquiry;
  // Replaces the entry behind the option in a copy, leaving Enquiry as it is for the other tests.
  // toInt() gives 0 for a fraction, so this relies on the offer being in whole degrees.
  taken[taken.indexOf(QStringLiteral("--cold-temp")) + 1] = QString::number(warmer["cold_temp"].toInt());
  const ToolRun again = RunTool(taken + QStringList{"--json"});
  EXPECT_EQ(again.Status, 0) << again.Err.toStdString();
  EXPECT_EQ(again.Json()["part_number"].toString(), QStringLiteral("LK 130 G10 B/B  M1"));
  EXPECT_TRUE(again.Json()["alternatives"].toArray().isEmpty());
}

TEST(CompareOption, CompareAddsTheTableToTheReport) {
  // A second run without --compare supplies the expected beginning of the report, so its wording
  // need not be repeated here.
  const ToolRun plain = RunTool(Enquiry);
  const ToolRun run = RunTool(Enquiry + QStringList{"--compare"});
  ASSERT_EQ(run.Status, 1) << run.Err.toStdString();
  // The readable report stays as it is; the comparison follows it.
  ASSERT_TRUE(run.Out.startsWith(plain.Out));
  // Only the added part is split, so the lines found below cannot come from the plain report.
  const QStringList lines = run.Out.mid(plain.Out.size()).split(u'\n');
  const qsizetype header = lines.indexOf(QStringLiteral("Sizes compared"));
  // indexOf gives -1 if no line matches exactly, and the fixed offsets below would then point at
  // the wrong lines. After the heading come the captions at +1, the six sizes at +2 to +7, an
  // empty line at +8 and the next heading at +9.
  ASSERT_GE(header, 0) << run.Out.toStdString();
  EXPECT_TRUE(
      lines[header + 1].startsWith(QStringLiteral("Size    Operating drop (bar)  Hot limit (bar)  "
                                                  "Operating margin (%)")));
  // One row per size, margins in percent.
  EXPECT_TRUE(lines[header + 7].startsWith(QStringLiteral("LK 130")));
  // The spaces on both sides keep the number from matching inside a longer one such as 128.2.
  EXPECT_TRUE(lines[header + 7].contains(QStringLiteral("  28.2  ")));
  EXPECT_TRUE(lines[header + 7].contains(QStringLiteral("  -273.5  ")));
  EXPECT_TRUE(
      lines[header + 5].endsWith(QStringLiteral("operating drop above limit; start-up drop above limit")));
  EXPECT_EQ(lines[header + 8], QString());
  EXPECT_EQ(lines[header + 9], QStringLiteral("What would fit"));
  EXPECT_TRUE(run.Out.contains(
      QStringLiteral("Filter media Paper (D)  10 micron            LK 070  LK 070 D10 B/B  M1")));
  EXPECT_TRUE(run.Out.contains(QStringLiteral("Pressure limits hot 0.5 bar, cold 3.8 bar    LK 130")));

  // A size that fits: the table, the recommended size named, no alternatives.
  const ToolRun fits =
      RunTool({"--series", "HK", "--hot-viscosity", "30", "--cold-viscosity", "300", "--flow", "45",
               "--media", "A", "--micron", "10", "--units", "metric", "--compare"});
  EXPECT_EQ(fits.Status, 0);
  // The line break at the end pins the element number as the last thing in the row, with no reason
  // behind it.
  EXPECT_TRUE(fits.Out.contains(QStringLiteral("recommended  HK 014 A10 B-TB/O  HN 014 A10 B\n")))
      << fits.Out.toStdString();
  EXPECT_FALSE(fits.Out.contains(QStringLiteral("What would fit")));
}

TEST(CompareOption, RefusedWithJsonAndBatch) {
  const ToolRun json = RunTool(Enquiry + QStringList{"--json", "--compare"});
  EXPECT_EQ(json.Status, 2);
  // With --json the refusal is expected on standard output, whereas the batch below reports it on
  // standard error.
  EXPECT_TRUE(json.Out.contains(QStringLiteral("--compare"))) << json.Out.toStdString();
  const ToolRun batch = RunTool({"--batch", "-", "--compare"}, "series,flow\nHK,45\n");
  EXPECT_EQ(batch.Status, 2);
  EXPECT_TRUE(batch.Err.contains(QStringLiteral("--compare: a batch writes CSV"))) << batch.Err.toStdString();
  // The option is a plain switch, so a value attached to it is refused rather than ignored.
  const ToolRun attached = RunTool(Enquiry + QStringList{"--compare=yes"});
  EXPECT_EQ(attached.Status, 2);
}

TEST(CompareOption, BatchNamesTheBestAlternativeOfARowWithoutFilter) {
  const ToolRun run = RunTool({"--batch", "-"},
                              "series,grade,hot-temp,cold-temp,flow,media,micron,indicator,indicator-pos\n"
                              "LK,46,50,5,180,G,10,M,1\n"
                              "LK,46,50,5,180,D,10,M,1\n");
  // One row without a filter is enough for status 1, even though the second row is sized.
  EXPECT_EQ(run.Status, 1) << run.Err.toStdString();
  // The rows end in CR LF. Splitting at both characters keeps a stray CR from spoiling the
  // endsWith checks.
  const QStringList lines = run.Out.split(QStringLiteral("\r\n"));
  ASSERT_GE(lines.size(), 3);
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(",message,alternative")));
  // Data rows are numbered from 1, without counting the header line.
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1,no-filter,")));
  EXPECT_TRUE(
      lines[1].endsWith(QStringLiteral(",No filter is suitable to these conditions.,Filter media Stainless "
                                       "mesh (B)  25 micron: LK 070 B25 B/B  M1")))
      << lines[1].toStdString();
  // A row that fits keeps its columns; its alternative cell stays empty.
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2,ok,LK 070 D10 B/B  M1,")));
  // Two commas at the end mean that message and alternative, the last two columns, are both
  // present and empty.
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral(",,")));
}

}  // namespace
