// Drives the built tarnwick-size program: exit status, standard output and error.

#include "tests/cli/tool_path.h"
#include "tests/support/tool_run.h"
#include "tests/support/workbook_cells.h"

#include "brennmoor_version.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The tool in `locale` (LC_ALL and LANG).
ToolCall InLocale(const QString& locale) {
  ToolCall call;
  // LC_ALL takes precedence over LANG and the separate LC_ variables, so the locale of the machine
  // that runs the tests cannot change the units the tool starts with. Both are set to the same
  // name, so no contradiction is left between them.
  call.Environment.insert(QStringLiteral("LC_ALL"), locale);
  call.Environment.insert(QStringLiteral("LANG"), locale);
  return call;
}

// For tests that talk to the tool while it runs: the input channel stays open until the caller
// closes it, whereas RunTool hands over the whole input at once. The caller owns `process`; the
// returned pointer is the address of that same object, so it must not be deleted.
QProcess* StartTool(QProcess& process, const QStringList& arguments, const QString& locale) {
  StartProgram(process, ToolPath(), arguments, InLocale(locale));
  return &process;
}

// One complete run with the whole input given beforehand. The default locale "C" matters to the
// results: without --units the tool then works in metric units, so a bare "--flow 45" in these
// tests means 45 litres per minute.
ToolRun RunTool(const QStringList& arguments, const QByteArray& input = {},
                const QString& locale = QStringLiteral("C")) {
  ToolCall call = InLocale(locale);
  call.Input = input;
  return RunProgram(ToolPath(), arguments, call);
}

// A missing key or a value that is no array gives an empty list, because toArray() then returns an
// empty array. A comparison with the expected messages therefore fails with a readable difference
// instead of stopping the program.
QStringList Strings(const QJsonValue& value) {
  QStringList texts;
  for (const QJsonValue& v : value.toArray()) texts << v.toString();
  return texts;
}

// One CSV record per line is enough for the output of the tool (it quotes no line ends here).
QList<QStringList> ParseCsv(const QString& text, QChar separator = u',') {
  // A state machine over single characters: `field` collects the current text, `fields` the
  // current record, and `quoted` tells whether separators and line ends are plain text. A record
  // is stored only at a line feed, so a last line without one is dropped and the row counts in the
  // tests also check that the output ends its last line.
  QList<QStringList> records;
  QStringList fields;
  QString field;
  bool quoted = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      // A doubled quote must be tested before the closing quote, since both begin with the same
      // character: "1""0" gives 1"0. The extra ++i skips the second quote, which would otherwise
      // end the quoted part.
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"') {
      // A quote outside a quoted part opens one wherever it stands in the field, and it is not
      // added to the text. Badly placed quotes are thus not noticed here; tests that care about
      // the quoting look at the raw output.
      quoted = true;
    } else if (c == separator) {
      fields << field;
      field.clear();
    } else if (c == u'\n') {
      // The last field of a line has no separator after it, so the line end must store it before
      // the record. An empty line gives a record with one empty field.
      fields << field;
      records << fields;
      fields.clear();
      field.clear();
    } else if (c != u'\r') {
      // A carriage return outside quotes is dropped, so CRLF and LF output parse alike. Inside
      // quotes the branch above keeps it as text.
      field += c;
    }
  }
  return records;
}

// Shared by several tests, which add options with +; that builds a new list and leaves this one as
// it is. Options already here cannot be overridden by adding them again, because the tool rejects
// an option given twice.
const QStringList WorkedExample = {"--series",         "HK",  "--units", "metric", "--hot-viscosity", "30",
                                   "--cold-viscosity", "300", "--flow",  "45",     "--media",         "A",
                                   "--micron",         "10"};

TEST(SizeCommand, WorkedHighPressureExampleAsJson) {
  const ToolRun run = RunTool(WorkedExample + QStringList{"--json"});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  const QJsonObject json = run.Json();

  // The full set of keys: a missing key fails the comparison and so does an additional one, so a
  // key added to the JSON of the tool must be added here too.
  const QStringList expectedKeys = {
      "series",        "units",       "pressure_unit",  "mode",           "oil",
      "grade",         "hot_temp",    "cold_temp",      "hot_viscosity",  "cold_viscosity",
      "flow",          "hot_limit",   "cold_limit",     "sizes",          "recommended_size",
      "chosen_size",   "part_number", "element_number", "operating_drop", "start_up_drop",
      "order_allowed", "messages",    "alternatives"};
  QStringList keys = json.keys();
  QStringList sortedExpected = expectedKeys;
  // Both lists are sorted, so the comparison is about which keys exist and the grouping above can
  // follow the subject matter.
  keys.sort();
  sortedExpected.sort();
  EXPECT_EQ(keys, sortedExpected);

  EXPECT_EQ(json["series"].toString(), "HK");
  EXPECT_EQ(json["units"].toString(), "metric");
  EXPECT_EQ(json["pressure_unit"].toString(), "bar");
  EXPECT_EQ(json["mode"].toString(), "viscosity");
  // The key must be there with an explicit null: a key that is absent reads as undefined, for
  // which isNull() is false.
  EXPECT_TRUE(json["oil"].isNull());
  // toInt() gives 0 for a number that is not whole, so these comparisons also require that
  // viscosities and flow come out as whole numbers.
  EXPECT_EQ(json["hot_viscosity"].toInt(), 30);
  EXPECT_EQ(json["cold_viscosity"].toInt(), 300);
  EXPECT_EQ(json["flow"].toInt(), 45);
  EXPECT_DOUBLE_EQ(json["hot_limit"].toDouble(), 1.0);
  EXPECT_DOUBLE_EQ(json["cold_limit"].toDouble(), 4.0);
  EXPECT_EQ(json["part_number"].toString(), "HK 014 A10 B-TB/O");
  EXPECT_EQ(json["element_number"].toString(), "HN 014 A10 B");
  EXPECT_EQ(json["recommended_size"].toInt(), 1);
  EXPECT_EQ(json["chosen_size"].toInt(), 1);
  // The tolerance of 1e-12 shows that the JSON carries the unrounded drops. The readable report
  // and the batch round the same values to four decimals, 0.5147 and 3.7547.
  EXPECT_NEAR(json["operating_drop"].toDouble(), 0.5146875, 1e-12);
  EXPECT_NEAR(json["start_up_drop"].toDouble(), 3.7546875, 1e-12);
  EXPECT_TRUE(json["order_allowed"].toBool());
  EXPECT_TRUE(json["messages"].toArray().isEmpty());

  const QJsonArray sizes = json["sizes"].toArray();
  // An assertion that ends the test, because the loop and the lines after it index the six
  // entries.
  ASSERT_EQ(sizes.size(), 6);
  const QStringList codes = {"014", "030", "045", "070", "090", "160"};
  for (int i = 0; i < 6; ++i) {
    const QJsonObject size = sizes[i].toObject();
    // Sizes are numbered from 1 while the array starts at 0, so size 1 is sizes[0]. The value 0
    // stays free for "no size", as NoSuitableSize expects.
    EXPECT_EQ(size["size"].toInt(), i + 1);
    EXPECT_EQ(size["code"].toString(), codes[i]);
    // toBool() reads a missing key as false, which would look like a passed verdict; the keys must
    // therefore be proved to exist before the loop below relies on them.
    EXPECT_TRUE(size.contains("flow_too_high") && size.contains("operating_too_high") &&
                size.contains("start_up_too_high"));
    ASSERT_EQ(size["table"].toArray().size(), 3);
    // Every failing verdict by its key's name, none for a suitable size.
    QStringList reasons;
    // The order of the names matters, as the lists are compared element by element: flow first,
    // then operating drop, then start-up drop.
    for (const char* key : {"flow_too_high", "operating_too_high", "start_up_too_high"})
      if (size[QLatin1String(key)].toBool()) reasons << QLatin1String(key);
    QStringList listed;
    for (const QJsonValue& reason : size["reasons"].toArray()) listed << reason.toString();
    EXPECT_EQ(listed, reasons);
  }
  // HK 014: 0.5147 of the 1.0 bar hot limit and 3.7547 of the 4.0 bar cold limit; 60 l/min nominal.
  const QJsonObject first = sizes[0].toObject();
  // A margin is the unused share of the limit: 1 - 0.5146875 = 0.4853125 hot, and (4 - 3.7546875)
  // / 4 = 0.061328125 cold.
  EXPECT_NEAR(first["operating_margin"].toDouble(), 1 - 0.5146875, 1e-12);
  EXPECT_NEAR(first["start_up_margin"].toDouble(), (4 - 3.7546875) / 4, 1e-12);
  EXPECT_DOUBLE_EQ(first["nominal_flow"].toDouble(), 60);
  EXPECT_TRUE(json["alternatives"].toArray().isEmpty()) << "a size fits";
  // The rows are the base case at 30 cSt, the hot case and the cold case. The columns are
  // viscosity, its factor against 30 cSt, element drop, housing drop and their sum. The first two
  // rows agree because the hot viscosity equals the base one; in the third, the factor 300/30 = 10
  // multiplies the element drop but not the housing drop.
  const double expected[3][5] = {{30, 1, 0.36, 0.1546875, 0.5146875},
                                 {30, 1, 0.36, 0.1546875, 0.5146875},
                                 {300, 10, 3.6, 0.1546875, 3.7546875}};
  const QJsonArray table = sizes[0].toObject()["table"].toArray();
  for (int row = 0; row < 3; ++row) {
    const QJsonArray values = table[row].toArray();
    // Checked row by row before the columns are read; a short row would otherwise be indexed past
    // its end.
    ASSERT_EQ(values.size(), 5);
    for (int column = 0; column < 5; ++column)
      EXPECT_NEAR(values[column].toDouble(), expected[row][column], 1e-12) << row << "," << column;
  }
}

// The same case as the JSON test, read as text. The expected pieces include the blanks between the
// columns, so a changed caption width or number format fails here even when the numbers are right.
TEST(SizeCommand, WorkedExampleAsReadableReport) {
  const ToolRun run = RunTool(WorkedExample);
  ASSERT_EQ(run.Status, 0);
  EXPECT_TRUE(run.Out.contains("Part number   HK 014 A10 B-TB/O"));
  EXPECT_TRUE(run.Out.contains("Element       HN 014 A10 B"));
  EXPECT_TRUE(run.Out.contains("operating 0.5147 bar, start-up 3.7547 bar"));
  EXPECT_TRUE(run.Out.contains("HK 014      0.5147      3.7547  suitable, recommended, chosen"));
}

TEST(SizeCommand, PressuresComeInPsiInUsCustomaryUnits) {
  // 10 gal/min = 37.854 l/min: size 1, element drop 0.037854 x 8 bar.
  const ToolRun run = RunTool(
      {"--series", "HK", "--units", "us", "--flow", "10", "--media", "A", "--micron", "10", "--json"});
  // No viscosity is given here, and the operating drop equals the total of the 30 cSt base row, so
  // the factor 1 applies and the check needs only flow and conversion.
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  const QJsonObject json = run.Json();
  EXPECT_EQ(json["pressure_unit"].toString(), "psi");
  // The default limits are the metric ones converted, not round psi figures: 1.0 bar is 14.503683
  // psi and 4.0 bar is 58.014732 psi.
  EXPECT_NEAR(json["hot_limit"].toDouble(), 14.503683, 1e-9);
  EXPECT_NEAR(json["cold_limit"].toDouble(), 4 * 14.503683, 1e-9);
  // The flow in m3/min: 10 gal/min x 3.7854 l = 37.854 l/min = 0.037854. The calculation stays in
  // metric units and the resulting bar values are turned into psi at the end.
  const double q = 0.010 * 3.7854;
  // The housing drop grows with the square of the flow, related to the 60 l/min nominal flow of
  // size 1, here written as 0.06 m3/min: 0.6309 squared x 0.275 = about 0.1095 bar.
  const double housing = (q / 0.06) * 0.275 * (q / 0.06);
  const QJsonArray base = json["sizes"].toArray()[0].toObject()["table"].toArray()[0].toArray();
  EXPECT_NEAR(base[0].toDouble(), 30, 1e-12);
  EXPECT_NEAR(base[1].toDouble(), 1, 1e-12);
  EXPECT_NEAR(base[2].toDouble(), q * 8 * 14.503683, 1e-9);
  EXPECT_NEAR(base[3].toDouble(), housing * 14.503683, 1e-9);
  // Element and housing together are about 0.3028 + 0.1095 = 0.4123 bar, or roughly 5.98 psi.
  EXPECT_NEAR(json["operating_drop"].toDouble(), (q * 8 + housing) * 14.503683, 1e-9);
}

TEST(SizeCommand, UnitsDefaultToTheRegionalSetting) {
  // No --units, so only the locale of the three runs can make the difference. A flow of 10 lies
  // within the accepted range in both systems, which keeps the flow check from interfering.
  const QStringList arguments = {"--series", "HK",       "--flow", "10",    "--media",
                                 "A",        "--micron", "10",     "--json"};
  EXPECT_EQ(RunTool(arguments, {}, "en_US.UTF-8").Json()["units"].toString(), "us");
  EXPECT_EQ(RunTool(arguments, {}, "en_GB.UTF-8").Json()["units"].toString(), "metric");
  EXPECT_EQ(RunTool(arguments, {}, "C").Json()["units"].toString(), "metric");
}

TEST(SizeCommand, OilModeFindsTheListEntryAndComputesViscosities) {
  // The name is typed in lower case with its blanks in other places than in the list. It must
  // still be found, and the output must show the list's own spelling, including its double blank.
  const ToolRun oil =
      RunTool({"--series", "HK", "--oil", "shell  tellus t 46", "--hot-temp", "40", "--cold-temp", "40",
               "--flow", "45", "--media", "A", "--micron", "10", "--json"});
  ASSERT_EQ(oil.Status, 0) << oil.Err.toStdString();
  EXPECT_EQ(oil.Json()["mode"].toString(), "oil");
  EXPECT_EQ(oil.Json()["oil"].toString(), "Shell Tellus T  46");
  EXPECT_EQ(oil.Json()["grade"].toInt(), 46);
  // The viscosity is calculated for the given temperature and comes to 45 at 40 degrees, not to
  // the 46 of the grade; a tool that just copied the grade would fail here.
  EXPECT_EQ(oil.Json()["hot_viscosity"].toInt(), 45);
  EXPECT_EQ(oil.Json()["hot_temp"].toInt(), 40);

  const ToolRun mobil =
      RunTool({"--series", "HK", "--oil", "Mobil DTE 15M", "--hot-temp", "40", "--cold-temp", "40", "--flow",
               "45", "--media", "A", "--micron", "10", "--json"});
  // For this entry grade and viscosity lie far apart, 48 against 68, which tells the two fields
  // apart more clearly than the oil above.
  EXPECT_EQ(mobil.Json()["grade"].toInt(), 48);
  EXPECT_EQ(mobil.Json()["hot_viscosity"].toInt(), 68);

  const ToolRun grade = RunTool({"--series", "LK", "--grade", "46", "--hot-temp", "40", "--cold-temp", "40",
                                 "--flow", "45", "--media", "A", "--micron", "10", "--json"});
  ASSERT_EQ(grade.Status, 0) << grade.Err.toStdString();
  // --grade picks an entry of the same list, shown under its list name with two blanks, and leads
  // to the same 45 cSt as the named oil of that grade.
  EXPECT_EQ(grade.Json()["oil"].toString(), "ISO  46");
  EXPECT_EQ(grade.Json()["hot_viscosity"].toInt(), 45);
}

TEST(SizeCommand, ReturnLineExamples) {
  // The part number is built from the choices in turn: size 045, media D with 10 micron, seal E,
  // then after the slash connection B with connection size 1. The element number stops at the
  // seal.
  const ToolRun bsp = RunTool({"--series", "LK", "--flow", "150", "--media", "D", "--micron", "10", "--seal",
                               "E", "--connection", "B", "--connection-size", "1", "--json"});
  ASSERT_EQ(bsp.Status, 0) << bsp.Err.toStdString();
  EXPECT_EQ(bsp.Json()["part_number"].toString(), "LK 045 D10 E/B1");
  EXPECT_EQ(bsp.Json()["element_number"].toString(), "LN 045 D10 E");

  const ToolRun standard =
      RunTool({"--series", "LK", "--flow", "150", "--media", "D", "--micron", "10", "--seal", "E", "--json"});
  // Without --connection-size a blank holds the place of the missing digit, and the JSON keeps it
  // even at the end of the text. The batch prints such a number without the trailing blank.
  EXPECT_EQ(standard.Json()["part_number"].toString(), "LK 045 D10 E/B ");

  const ToolRun flange = RunTool({"--series",          "LK",    "--flow",          "400", "--media",      "S",
                                  "--micron",          "100",   "--seal",          "V",   "--connection", "F",
                                  "--indicator",       "G 110", "--indicator-pos", "1",   "--leakage",    "2",
                                  "--threaded-outlet", "--json"});
  ASSERT_EQ(flange.Status, 0) << flange.Err.toStdString();
  // After "V/F" comes the blank for the connection size, then a separating blank. The indicator "G
  // 110" and its position 1 run together as "G 1101"; "L2" is the leakage connection at position 2
  // and the last "G" the threaded outlet.
  EXPECT_EQ(flange.Json()["part_number"].toString(), "LK 130 S100 V/F  G 1101 L2 G");
  EXPECT_EQ(flange.Json()["element_number"].toString(), "LN 130 S100 V");
  // The flange is accepted because 400 l/min leads to LK 130; SaeFlangeOnASmallSizeIsRefused shows
  // the same connection on a small size.
  EXPECT_TRUE(flange.Json()["order_allowed"].toBool());
}

TEST(SizeCommand, HighPressureIndicatorWithVoltageAndThermostop) {
  // 80 l/min exceeds the 60 l/min nominal flow of size 1, so size 2 (HK 030) results. Indicator P,
  // thermostop T and voltage 024 are added in this order behind the "HK 030 A10 B-TB/O" of the
  // plain filter.
  const ToolRun run = RunTool({"--series", "HK", "--flow", "80", "--media", "A", "--micron", "10",
                               "--indicator", "P", "--voltage", "024", "--thermostop", "--json"});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Json()["part_number"].toString(), "HK 030 A10 B-TB/OPT024");
}

// The report's option lines: what each choice of an option dialog makes the field show.
TEST(SizeCommand, OptionChoicesGiveTheFieldTexts) {
  // Two base requests that fit a filter without further options, so that a case which does not end
  // with status 0 points at the options added to it.
  const QStringList hp{"--series", "HK", "--flow", "45", "--media", "A", "--micron", "10"};
  const QStringList lk{"--series", "LK", "--flow", "150", "--media", "D", "--micron", "10"};
  const struct {
    // Value is the whole rest of the line after the caption, so text added behind the expected
    // words fails as well.
    QStringList Arguments;
    const char* Caption;
    const char* Value;
  } cases[] = {
      {hp, "Indicator", "No Indicator"},
      {hp + QStringList{"--indicator", "V", "--thermostop"}, "Indicator", "Visual Indicator with Thermostop"},
      {hp + QStringList{"--indicator", "P", "--voltage", "220"}, "Indicator",
       "Electrical/Visual 220/240 V AC"},
      {hp + QStringList{"--indicator", "P", "--voltage", "110", "--thermostop"}, "Indicator",
       "Electrical/Visual 110 V AC with Thermostop"},
      {lk + QStringList{"--indicator", "M", "--indicator-pos", "cover"}, "Indicator",
       "Pressure Gauge - Filter Cover"},
      {lk + QStringList{"--indicator", "G 42", "--indicator-pos", "2"}, "Indicator",
       "Limit Switch 42V - Position 2"},
      {lk, "Add. features", "None"},
      {lk + QStringList{"--leakage", "1", "--threaded-outlet"}, "Add. features",
       "Threaded & Lkge Oil Connect (Pos 1)"},
      {lk + QStringList{"--leakage", "cover"}, "Add. features", "Leakage Oil Connection (Filter Cover)"},
      {QStringList{"--series", "LK", "--grade", "68", "--hot-temp", "40", "--cold-temp", "40", "--flow",
                   "150", "--media", "D", "--micron", "10"},
       "Oil", "ISO  68 (ISO grade 68), hot 40 \u00b0C, cold 40 \u00b0C"},
  };
  for (const auto& c : cases) {
    // The oil line contains degree signs, so this test names a UTF-8 locale; en_GB gives metric
    // units just as "C" does, which keeps the flows valid in litres.
    const ToolRun run = RunTool(c.Arguments, {}, QStringLiteral("en_GB.UTF-8"));
    ASSERT_EQ(run.Status, 0) << c.Arguments.join(u' ').toStdString() << "\n" << run.Err.toStdString();
    // Captions fill 14 columns in the report: "Indicator" is followed by five blanks and "Add.
    // features" by one. Matching the padded text also keeps a longer caption with the same
    // beginning from being taken.
    const QString caption = QString::fromLatin1(c.Caption).leftJustified(14);
    QString value;
    // If several lines began with the caption the last would count; if none does, `value` stays
    // empty and fails, as no expected text is empty.
    for (const QString& line : run.Out.split(u'\n'))
      if (line.startsWith(caption)) value = line.mid(caption.size());
    EXPECT_EQ(value.toStdString(), std::string(c.Value)) << c.Arguments.join(u' ').toStdString();
  }
}

TEST(SizeCommand, SaeFlangeOnASmallSizeIsRefused) {
  // 50 l/min leads to LK 014, for which the flange is not available. The sizing itself succeeds,
  // so the full result comes out with its part number, but with order_allowed false and status 1;
  // status 2 is kept for input that is rejected.
  const ToolRun run = RunTool(
      {"--series", "LK", "--flow", "50", "--media", "D", "--micron", "10", "--connection", "F", "--json"});
  EXPECT_EQ(run.Status, 1);
  const QJsonObject json = run.Json();
  EXPECT_EQ(json["part_number"].toString(), "LK 014 D10 B/F ");
  EXPECT_FALSE(json["order_allowed"].toBool());
  EXPECT_EQ(Strings(json["messages"]),
            QStringList{"SAE-Flange Connection is only available for LK 090 and LK 130 filters"});

  const ToolRun text =
      RunTool({"--series", "LK", "--flow", "50", "--media", "D", "--micron", "10", "--connection", "F"});
  // In the readable form the refusal is part of the report on standard output, unlike rejected
  // input, whose messages go to standard error.
  EXPECT_EQ(text.Status, 1);
  EXPECT_TRUE(text.Out.contains("SAE-Flange Connection is only available for LK 090 and LK 130 filters"));
}

TEST(SizeCommand, NoSuitableSize) {
  // 600 l/min is the highest flow the checks accept, so this request is valid input that merely
  // has no solution; hence status 1 and not 2.
  const ToolRun run = RunTool({"--series", "HK", "--flow", "600", "--media", "C", "--micron", "3", "--json"});
  EXPECT_EQ(run.Status, 1);
  const QJsonObject json = run.Json();
  // Size 0 and an empty part number stand for "none". The drop is null rather than 0, since 0
  // would read as a filter without any pressure drop.
  EXPECT_EQ(json["chosen_size"].toInt(), 0);
  EXPECT_EQ(json["recommended_size"].toInt(), 0);
  EXPECT_EQ(json["part_number"].toString(), "");
  EXPECT_TRUE(json["operating_drop"].isNull());
  EXPECT_FALSE(json["order_allowed"].toBool());
  EXPECT_EQ(Strings(json["messages"]), QStringList{"No filter is suitable to these conditions."});
  // The table of sizes is still delivered, so a user can see why nothing fits: even size 6, at
  // index 5, exceeds the operating limit.
  EXPECT_TRUE(json["sizes"].toArray()[5].toObject()["operating_too_high"].toBool());
}

TEST(SizeCommand, OverrideOnlyWhereTheCalculationsDialogAllowsIt) {
  const ToolRun larger = RunTool(WorkedExample + QStringList{"--size", "2", "--json"});
  ASSERT_EQ(larger.Status, 0) << larger.Err.toStdString();
  EXPECT_EQ(larger.Json()["recommended_size"].toInt(), 1);
  EXPECT_EQ(larger.Json()["chosen_size"].toInt(), 2);
  // An accepted override changes the part number to that of size 2, while recommended_size goes on
  // showing 1.
  EXPECT_EQ(larger.Json()["part_number"].toString(), "HK 030 A10 B-TB/O");
  const QJsonArray size2 = larger.Json()["sizes"].toArray()[1].toObject()["table"].toArray();
  // The drops in the result must belong to the chosen size, not to the recommended one: row 1 of
  // its table is the hot case, row 2 the cold case, and column 4 the total.
  EXPECT_DOUBLE_EQ(larger.Json()["operating_drop"].toDouble(), size2[1].toArray()[4].toDouble());
  EXPECT_DOUBLE_EQ(larger.Json()["start_up_drop"].toDouble(), size2[2].toArray()[4].toDouble());

  const ToolRun recommended = RunTool(WorkedExample + QStringList{"--size", "1", "--json"});
  // Asking for the size that is recommended anyway is accepted and changes nothing.
  EXPECT_EQ(recommended.Status, 0);
  EXPECT_EQ(recommended.Json()["chosen_size"].toInt(), 1);

  // 80 l/min is above the nominal flow of size 1.
  const ToolRun unsuitable =
      RunTool({"--series", "HK", "--flow", "80", "--media", "A", "--micron", "10", "--size", "1", "--json"});
  // An override to an unsuitable size counts as rejected input with status 2, and the JSON then
  // carries errors. The message starts with the option and gives the same reason as the failed
  // verdict, here the flow.
  EXPECT_EQ(unsuitable.Status, 2);
  const QStringList errors = Strings(unsuitable.Json()["errors"]);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith("--size 1")) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains("Required flow exceeds nominal flow of filter"));

  // With no suitable size at all, "Override" is never offered.
  const ToolRun none =
      RunTool({"--series", "HK", "--flow", "600", "--media", "A", "--micron", "10", "--size", "6", "--json"});
  // Without --size, a request that no filter can meet ends with status 1 as in NoSuitableSize;
  // asking for a particular size in that situation makes it rejected input with status 2.
  EXPECT_EQ(none.Status, 2);
  const QStringList noneErrors = Strings(none.Json()["errors"]);
  ASSERT_EQ(noneErrors.size(), 1);
  EXPECT_TRUE(noneErrors[0].startsWith("--size 6: HK 160 cannot be taken: This Filter Size is UNSUITABLE"))
      << noneErrors[0].toStdString();

  // The return line asks the connection size of the overriding size.
  const ToolRun rl = RunTool({"--series", "LK", "--flow", "150", "--media", "D", "--micron", "10", "--size",
                              "5", "--connection-size", "2", "--json"});
  // 150 l/min alone would give LK 045, for which the next test sees --connection-size 2 refused.
  // Size 5 is LK 090, which offers it, so the option must be checked after the override has been
  // applied.
  ASSERT_EQ(rl.Status, 0) << rl.Out.toStdString();
  EXPECT_EQ(rl.Json()["part_number"].toString(), "LK 090 D10 B/B2");
}

TEST(SizeCommand, ConnectionSizeMustBeOfferedForTheChosenSize) {
  // LK 045 with BSP offers two sizes only.
  const ToolRun run = RunTool(
      {"--series", "LK", "--flow", "150", "--media", "D", "--micron", "10", "--connection-size", "2"});
  // ReturnLineExamples shows connection size 1 accepted for the same filter, so what fails here is
  // the choice for this size and not the option. The message also names an offered thread, from
  // which the user can pick.
  EXPECT_EQ(run.Status, 2);
  EXPECT_TRUE(run.Err.contains("--connection-size 2")) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains("G 1 1/4"));
}

// One rejected request: Name labels a failure, and Errors is the complete list in order, so an
// additional message fails the case as well as a missing one. PressureLimitMessages uses the same
// type.
struct CheckCase {
  const char* Name;
  QStringList Arguments;
  QStringList Errors;
};

// Every message of the suggest checks, as the window shows them and in its order.
TEST(SizeCommand, SuggestCheckMessagesComeOutExactlyAndInOrder) {
  // Complete media choices for both series, so that a case reaches the check it is about; cases on
  // missing media leave these lists out.
  const QStringList hkMedia = {"--series", "HK", "--media", "A", "--micron", "10"};
  const QStringList lkMedia = {"--series", "LK", "--media", "A", "--micron", "10"};
  const QStringList oil = {"--grade", "46"};
  // The checks run in groups, and a group that fails hides the later ones. An empty oil with flow
  // 0 reports the oil alone, missing flow hides missing media, and an empty seal hides the empty
  // valve. Within a group both values can be reported, as with 250 and 300 degrees. The comparison
  // of hot and cold comes after the ranges: -51 hot against -50 cold gives the range message
  // alone. The range limits themselves are accepted, as -50 shows.
  const QList<CheckCase> cases = {
      {"empty oil", hkMedia + QStringList{"--oil", "", "--flow", "0"}, {"Oil has not been specified"}},
      {"blank oil", hkMedia + QStringList{"--oil", " ", "--flow", "45"}, {"Oil has not been specified"}},
      {"both too hot",
       hkMedia + oil + QStringList{"--hot-temp", "250", "--cold-temp", "300", "--flow", "45"},
       {"Temperature must not exceed 200 C", "Temperature must not exceed 200 C"}},
      {"too cold",
       hkMedia + oil + QStringList{"--hot-temp", "-51", "--cold-temp", "-50", "--flow", "45"},
       {"Temparature must be at least -50 C"}},
      {"too hot F",
       hkMedia + oil + QStringList{"--units", "us", "--hot-temp", "401", "--flow", "45"},
       {"Temperature must not exceed 400 F"}},
      {"too cold F",
       hkMedia + oil + QStringList{"--units", "us", "--cold-temp", "-61", "--flow", "45"},
       {"Temparature must be at least -60 F"}},
      {"cold above hot",
       hkMedia + oil + QStringList{"--hot-temp", "20", "--cold-temp", "40", "--flow", "45"},
       {"Cold Temperature must be less than Hot"}},
      {"temperature not a number",
       hkMedia + oil + QStringList{"--hot-temp", "abc", "--flow", "45"},
       {"'abc' is not a valid integer value"}},
      {"viscosity too high",
       hkMedia + QStringList{"--hot-viscosity", "3001", "--cold-viscosity", "3001", "--flow", "45"},
       {"Viscosity must not exceed 3000 cSt", "Viscosity must not exceed 3000 cSt"}},
      {"HK viscosity too low",
       hkMedia + QStringList{"--hot-viscosity", "0", "--flow", "45"},
       {"Viscosity must be at least 1 cSt"}},
      {"LK viscosity too low",
       lkMedia + QStringList{"--hot-viscosity", "20", "--flow", "45"},
       {"Viscosity must be at least 30 cSt"}},
      {"hot above cold",
       hkMedia + QStringList{"--hot-viscosity", "300", "--cold-viscosity", "30", "--flow", "45"},
       {"Hot Viscosity must be less than Cold"}},
      {"viscosity not a number",
       hkMedia + QStringList{"--cold-viscosity", "3x", "--flow", "45"},
       {"'3x' is not a valid integer value"}},
      {"no flow", hkMedia, {"Flow Rate has not been entered."}},
      {"flow 0", hkMedia + QStringList{"--flow", "0"}, {"Flow Rate has not been entered."}},
      {"flow 601",
       hkMedia + QStringList{"--flow", "601"},
       {"Flow Rate must not exceed 600 litres per minute."}},
      {"flow 161 gal",
       hkMedia + QStringList{"--units", "us", "--flow", "161"},
       {"Flow Rate must not exceed 160 gallons per minute."}},
      {"flow not a number", hkMedia + QStringList{"--flow", "12a"}, {"'12a' is not a valid integer value"}},
      {"negative flow", hkMedia + QStringList{"--flow", "-45"}, {"Flow Rate must be greater than zero."}},
      {"negative flow, no media",
       {"--series", "LK", "--units", "us", "--flow", "-600"},
       {"Flow Rate must be greater than zero."}},
      {"no media", {"--series", "HK", "--flow", "45"}, {"Filter Media has not been specified"}},
      {"no media, no flow", {"--series", "HK"}, {"Flow Rate has not been entered."}},
      {"no seal",
       hkMedia + QStringList{"--flow", "45", "--seal", "", "--valve", ""},
       {"Seal has not been specified"}},
      {"no connection",
       hkMedia + QStringList{"--flow", "45", "--connection", ""},
       {"Connection has not been specified"}},
      {"no valve", hkMedia + QStringList{"--flow", "45", "--valve", " "}, {"Valve has not been specified"}},
      {"no O-ring seal",
       lkMedia + QStringList{"--flow", "45", "--seal", ""},
       {"O-Ring Seal has not been specified"}},
      {"no LK connection",
       lkMedia + QStringList{"--flow", "45", "--connection", ""},
       {"Connection has not been specified"}},
      {"same position",
       lkMedia + QStringList{"--flow", "45", "--indicator", "M", "--indicator-pos", "1", "--leakage", "1"},
       {"Indicator and Leakage Oil Connection cannot be installed in the same Position"}},
  };
  for (const CheckCase& c : cases) {
    // Each case runs twice, because the same messages take two ways out: as JSON on standard
    // output and as plain lines on standard error.
    const ToolRun json = RunTool(c.Arguments + QStringList{"--json"});
    EXPECT_EQ(json.Status, 2) << c.Name;
    // "errors" must be the sole key, so a program reading the JSON can tell a rejected request
    // from a result by its keys.
    EXPECT_EQ(json.Json().keys(), QStringList{"errors"}) << c.Name;
    EXPECT_EQ(Strings(json.Json()["errors"]), c.Errors) << c.Name << ": " << json.Out.toStdString();
    const ToolRun text = RunTool(c.Arguments);
    EXPECT_EQ(text.Status, 2) << c.Name;
    // Compared as a whole: one message per line, a line end after the last, and no program name in
    // front, unlike the usage errors.
    EXPECT_EQ(text.Err, c.Errors.join(u'\n') + u'\n') << c.Name;
  }
}

TEST(SizeCommand, PassingEdgesOfTheChecks) {
  const QStringList base = {"--series", "LK", "--media", "A", "--micron", "10"};
  // Equal temperatures, the largest metric flow, and a leakage-oil connection without indicator.
  EXPECT_NE(
      RunTool(base + QStringList{"--grade", "46", "--hot-temp", "40", "--cold-temp", "40", "--flow", "45"})
          .Status,
      2);
  // 600 is the largest flow allowed; the case "flow 601" above is the first whole number beyond
  // it.
  EXPECT_NE(RunTool(base + QStringList{"--flow", "600"}).Status, 2);
  EXPECT_EQ(RunTool(base + QStringList{"--flow", "45", "--leakage", "cover"}).Status, 0);
  // Indicator and leakage connection clash only in the same position: 1 and 2 pass here, while 1
  // and 1 are rejected by the case "same position" above.
  EXPECT_EQ(RunTool(base +
                    QStringList{"--flow", "45", "--indicator", "M", "--indicator-pos", "1", "--leakage", "2"})
                .Status,
            0);
}

TEST(SizeCommand, PressureLimitMessages) {
  // Both lists already contain --json, so the cases must not add it again. Limits may follow
  // because neither list sets one.
  const QStringList hk = {"--series", "HK", "--flow", "45", "--media", "A", "--micron", "10", "--json"};
  const QStringList lk = {"--series", "LK", "--flow", "45", "--media", "A", "--micron", "10", "--json"};
  // Zero and empty text both count as not entered, while a negative number has its own message.
  // The ceiling is 10 bar, shown as 145.0 when the units are psi. The two series word the
  // comparison of hot and cold differently: HK ends it with a full stop and LK does not, and the
  // test holds both texts.
  const QList<CheckCase> rejected = {
      {"hot 0", hk + QStringList{"--hot-limit", "0"}, {"\"HOT\" Pressure Drop has not been entered."}},
      {"hot empty", hk + QStringList{"--hot-limit", ""}, {"\"HOT\" Pressure Drop has not been entered."}},
      {"hot 12", hk + QStringList{"--hot-limit", "12"}, {"\"HOT\" Pressure Drop must not exceed 10.0 bar."}},
      {"hot 150 psi",
       hk + QStringList{"--units", "us", "--hot-limit", "150"},
       {"\"HOT\" Pressure Drop must not exceed 145.0 psi."}},
      {"hot negative",
       hk + QStringList{"--hot-limit", "-1"},
       {"\"HOT\" Pressure Drop must be greater than zero."}},
      {"cold 0", hk + QStringList{"--cold-limit", "0"}, {"\"COLD\" Pressure Drop has not been entered."}},
      {"cold negative psi",
       lk + QStringList{"--units", "us", "--cold-limit", "-14.5"},
       {"\"COLD\" Pressure Drop must be greater than zero."}},
      {"cold 11",
       hk + QStringList{"--hot-limit", "1", "--cold-limit", "11"},
       {"\"COLD\" Pressure Drop must not exceed 10.0 bar."}},
      {"HK hot above cold",
       hk + QStringList{"--hot-limit", "2", "--cold-limit", "1.5"},
       {"\"HOT\" Pressure Drop must be less than \"COLD\"."}},
      {"LK hot above cold",
       lk + QStringList{"--hot-limit", "2", "--cold-limit", "1.5"},
       {"\"HOT\" Pressure Drop must be less than \"COLD\""}},
  };
  for (const CheckCase& c : rejected) {
    const ToolRun run = RunTool(c.Arguments);
    EXPECT_EQ(run.Status, 2) << c.Name;
    EXPECT_EQ(Strings(run.Json()["errors"]), c.Errors) << c.Name << ": " << run.Out.toStdString();
  }
  // For a malformed number the test fixes the count of messages and that the typed text appears in
  // it, not the wording.
  const ToolRun malformed = RunTool(hk + QStringList{"--hot-limit", "1.2.3"});
  EXPECT_EQ(malformed.Status, 2);
  ASSERT_EQ(Strings(malformed.Json()["errors"]).size(), 1);
  EXPECT_TRUE(Strings(malformed.Json()["errors"])[0].contains("1.2.3"));

  // Limits above the recommendation are accepted with advisories, hot first.
  const ToolRun advised = RunTool(hk + QStringList{"--hot-limit", "1.5", "--cold-limit", "6"});
  EXPECT_EQ(advised.Status, 0);
  EXPECT_EQ(Strings(advised.Json()["messages"]),
            (QStringList{"\"HOT\" Pressure Drop exceeds TRAVEK recommendation of 1.0 bar.",
                         "\"COLD\" Pressure Drop exceeds TRAVEK recommendation of 4.0 bar."}));
  EXPECT_DOUBLE_EQ(advised.Json()["hot_limit"].toDouble(), 1.5);
  EXPECT_DOUBLE_EQ(advised.Json()["cold_limit"].toDouble(), 6.0);

  // Only the hot limit: the cold one stands as the dialog shows it (2 is below 4.0).
  const ToolRun hotOnly = RunTool(hk + QStringList{"--hot-limit", "2"});
  // A hot limit given alone is compared with the default cold limit: 2 is below 4.0 and passes.
  // The cold limit must neither follow the hot one nor cause a remark of its own.
  EXPECT_EQ(hotOnly.Status, 0);
  EXPECT_EQ(Strings(hotOnly.Json()["messages"]),
            QStringList{"\"HOT\" Pressure Drop exceeds TRAVEK recommendation of 1.0 bar."});
  EXPECT_DOUBLE_EQ(hotOnly.Json()["cold_limit"].toDouble(), 4.0);

  // Typing exactly the recommended values is not silent: the result carries a message that the
  // limits are back at their standard levels.
  const ToolRun standard = RunTool(hk + QStringList{"--hot-limit", "1.0", "--cold-limit", "4.0"});
  EXPECT_EQ(Strings(standard.Json()["messages"]),
            QStringList{"Pressure limits reset to standard levels (as recommended by TRAVEK)"});

  // A tighter limit changes the search: 0.5 bar hot rules out size 1 of the worked example.
  const ToolRun tight = RunTool(WorkedExample + QStringList{"--hot-limit", "0.5", "--json"});
  // Size 1 needs 0.5146875 bar, just over the 0.5 bar allowed, so the search moves on to size 2.
  EXPECT_EQ(tight.Json()["recommended_size"].toInt(), 2);
}

// Unlike CheckCase this does not hold the full text: a usage message may be reworded freely as
// long as it still names the option to correct.
struct UsageCase {
  const char* Name;
  QStringList Arguments;
  const char* Named;  // the option the message must name
};

TEST(SizeCommand, UsageErrorsNameTheOption) {
  // Valid, complete requests, so that the one thing added in a case is what goes wrong. The case
  // "given twice" depends on --flow being in this list already.
  const QStringList hk = {"--series", "HK", "--flow", "45", "--media", "A", "--micron", "10"};
  const QStringList lk = {"--series", "LK", "--flow", "45", "--media", "A", "--micron", "10"};
  // Several cases turn on the series: an option that is valid for one must be refused for the
  // other rather than ignored, such as --valve and --thermostop on LK or --leakage on HK. Others
  // need a partner: P needs a voltage, an LK indicator needs a position, media and micron need
  // each other. Values just outside a range stand for the range, such as size 7 of six sizes.
  const QList<UsageCase> cases = {
      {"no arguments", {}, "--series"},
      {"no series", {"--flow", "45"}, "--series"},
      {"bad series", {"--series", "XK"}, "--series"},
      {"bad units", hk + QStringList{"--units", "imperial"}, "--units"},
      {"unknown option", hk + QStringList{"--colour", "red"}, "--colour"},
      {"missing value", hk + QStringList{"--seal"}, "--seal"},
      {"given twice", hk + QStringList{"--flow", "50"}, "--flow"},
      {"stray argument", hk + QStringList{"HK"}, "HK"},
      {"oil and grade", hk + QStringList{"--oil", "ISO 46", "--grade", "46"}, "--oil"},
      {"unknown oil", hk + QStringList{"--oil", "Olive oil"}, "--oil"},
      {"bad grade", hk + QStringList{"--grade", "x"}, "--grade"},
      {"temperature without oil", hk + QStringList{"--hot-temp", "40"}, "--hot-temp"},
      {"viscosity with oil", hk + QStringList{"--grade", "46", "--cold-viscosity", "40"}, "--cold-viscosity"},
      {"unknown media", {"--series", "HK", "--media", "S", "--micron", "40"}, "--media"},
      {"unknown micron", {"--series", "HK", "--media", "A", "--micron", "100"}, "--micron"},
      {"combination not offered", {"--series", "HK", "--media", "A", "--micron", "25"}, "--micron"},
      {"LK combination not offered", {"--series", "LK", "--media", "D", "--micron", "3"}, "--micron"},
      {"media alone", {"--series", "HK", "--media", "A"}, "--micron"},
      {"micron alone", {"--series", "HK", "--micron", "10"}, "--media"},
      {"bad seal", hk + QStringList{"--seal", "X"}, "--seal"},
      {"G connection on LK", lk + QStringList{"--connection", "G"}, "--connection"},
      {"valve on LK", lk + QStringList{"--valve", "B"}, "--valve"},
      {"bad HK indicator", hk + QStringList{"--indicator", "M"}, "--indicator"},
      {"P without voltage", hk + QStringList{"--indicator", "P"}, "--voltage"},
      {"voltage without P", hk + QStringList{"--indicator", "V", "--voltage", "024"}, "--voltage"},
      {"bad voltage", hk + QStringList{"--indicator", "P", "--voltage", "12"}, "--voltage"},
      {"thermostop without indicator", hk + QStringList{"--thermostop"}, "--thermostop"},
      {"thermostop on LK", lk + QStringList{"--thermostop"}, "--thermostop"},
      {"LK indicator without position", lk + QStringList{"--indicator", "G 42"}, "--indicator-pos"},
      {"position without indicator", lk + QStringList{"--indicator-pos", "1"}, "--indicator-pos"},
      {"bad position", lk + QStringList{"--indicator", "M", "--indicator-pos", "3"}, "--indicator-pos"},
      {"leakage on HK", hk + QStringList{"--leakage", "1"}, "--leakage"},
      {"threaded outlet on HK", hk + QStringList{"--threaded-outlet"}, "--threaded-outlet"},
      {"connection size on HK", hk + QStringList{"--connection-size", "1"}, "--connection-size"},
      {"connection size with flange", lk + QStringList{"--connection", "F", "--connection-size", "1"},
       "--connection-size"},
      {"connection size 3", lk + QStringList{"--connection-size", "3"}, "--connection-size"},
      {"size 7", hk + QStringList{"--size", "7"}, "--size"},
      {"json with batch", {"--batch", "-", "--json"}, "--json"},
      {"options with batch", {"--batch", "-", "--series", "HK"}, "--series"},
      {"jobs without batch", hk + QStringList{"--jobs", "2"}, "--jobs"},
      {"no jobs", {"--batch", "-", "--jobs", "0"}, "--jobs"},
      {"too many jobs", {"--batch", "-", "--jobs", "65"}, "--jobs"},
      {"jobs not a number", {"--batch", "-", "--jobs", "two"}, "--jobs"},
      {"jobs twice", {"--batch", "-", "--jobs", "2", "--jobs", "2"}, "--jobs"},
  };
  for (const UsageCase& c : cases) {
    const ToolRun run = RunTool(c.Arguments);
    EXPECT_EQ(run.Status, 2) << c.Name;
    // A search for part of the text, since the messages also carry the program name and an
    // explanation.
    EXPECT_TRUE(run.Err.contains(QLatin1String(c.Named))) << c.Name << ": " << run.Err.toStdString();
    // Nothing may reach standard output in the plain form, so a script that captures it does not
    // take an error for a report.
    EXPECT_TRUE(run.Out.isEmpty()) << c.Name;
  }
  // With --json the usage error moves to standard output as an "errors" list, in the same form as
  // the messages of the checks, so a caller needs to parse a single format.
  const ToolRun json = RunTool(hk + QStringList{"--indicator", "P", "--json"});
  EXPECT_EQ(json.Status, 2);
  const QStringList errors = Strings(json.Json()["errors"]);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("--voltage"));
}

TEST(SizeCommand, HelpAndVersion) {
  // Help that is asked for is a normal result: status 0 and text on standard output, in contrast
  // to the usage errors above.
  const ToolRun help = RunTool({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_TRUE(help.Out.startsWith("Usage: tarnwick-size --series HK|LK"));
  EXPECT_TRUE(help.Out.contains("Exit status"));
  const ToolRun version = RunTool({"--version"});
  EXPECT_EQ(version.Status, 0);
  // The macro must be a string literal, as it is joined with its neighbours at compile time. The
  // test thus follows the version header without an edit at each release.
  EXPECT_EQ(version.Out, "tarnwick-size " BRENNMOOR_VERSION "\n");
}

// The tests below use fixed positions in these twelve columns: 1 status, 2 part number, 4 and 5
// the sizes, 6 and 7 the viscosities, 8 and 9 the drops, 10 the message. Columns of the user's own
// are put in after "row" and shift the others by their number.
const QString BatchHeader =
    "row,status,part_number,element_number,recommended_size,chosen_size,hot_viscosity,"
    "cold_viscosity,operating_drop,start_up_drop,message,alternative";

TEST(SizeCommand, BatchWithQuotedFieldsAndABadRowInTheMiddle) {
  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  // Seven input rows with CRLF line ends, mixing good, rejected and refused ones, so that a bad
  // row can be seen not to disturb those after it. Empty fields stand for options not given.
  file.write(
      "series,oil,hot-temp,cold-temp,hot-viscosity,cold-viscosity,flow,media,micron,connection,indicator,"
      "indicator-pos,thermostop,threaded-outlet,hot-limit\r\n"
      "HK,\"Shell Tellus T  46\",40,40,,,45,A,10,,,,,,\r\n"
      "HK,,,,30,300,45,Z,10,,,,,,\r\n"
      "LK,,,,,,150,D,10,B,\"G 110\",cover,0,yes,\r\n"
      "\"H\"\"K\",,,,,,45,A,10,,,,,,\r\n"
      "HK,,,,,,45,A,10,,,,,,12\r\n"
      "LK,,,,,,50,D,10,F,,,,,\r\n"
      "HK,,,,30,300,\"45\",A,10,,,,,,\r\n");
  // Closing writes the buffered text to disk before the tool opens the file by name; the file
  // itself remains until `file` is destroyed.
  file.close();
  const ToolRun run = RunTool({"--batch", file.fileName()});
  // Row 6 is refused, which alone would give 1, but the rejected rows raise the status of the
  // batch to 2.
  EXPECT_EQ(run.Status, 2) << run.Err.toStdString();
  const QList<QStringList> rows = ParseCsv(run.Out);
  ASSERT_EQ(rows.size(), 8) << run.Out.toStdString();
  EXPECT_EQ(rows[0].join(u','), BatchHeader);
  // Rejected rows have the full twelve columns too, which makes the fixed positions below valid
  // for each row.
  for (const QStringList& row : rows) ASSERT_EQ(row.size(), 12) << row.join(u'|').toStdString();

  EXPECT_EQ(rows[1][0], "1");
  EXPECT_EQ(rows[1][1], "ok");
  EXPECT_EQ(rows[1][2], "HK 014 A10 B-TB/O");
  EXPECT_EQ(rows[1][6], "45");  // Shell Tellus T 46 at 40 degrees

  EXPECT_EQ(rows[2][1], "rejected");
  // The message counts rows as a spreadsheet does, with the header as row 1, so input row 2 is
  // sheet row 3. The column "row" counts the input rows alone.
  EXPECT_TRUE(rows[2][10].startsWith("sheet row 3: column 'media'")) << rows[2][10].toStdString();
  EXPECT_EQ(rows[2][2], "");

  EXPECT_EQ(rows[3][1], "ok");
  // The position "cover" adds no digit behind "G 110", and the last G is the threaded outlet. The
  // thermostop field holds 0, which counts as not given; the option itself would be refused on LK.
  EXPECT_EQ(rows[3][2], "LK 045 D10 B/B  G 110 G");
  EXPECT_EQ(rows[3][3], "LN 045 D10 B");

  EXPECT_EQ(rows[4][1], "rejected");
  // The input "H""K" must be read as H"K before it is looked up, and the message must show it that
  // way.
  EXPECT_TRUE(rows[4][10].contains("H\"K")) << rows[4][10].toStdString();

  EXPECT_EQ(rows[5][1], "rejected");
  EXPECT_EQ(rows[5][10], "sheet row 6: \"HOT\" Pressure Drop must not exceed 10.0 bar.");

  EXPECT_EQ(rows[6][1], "refused");
  EXPECT_EQ(rows[6][2], "LK 014 D10 B/F");  // as printed: no trailing blank
  EXPECT_EQ(rows[6][10], "SAE-Flange Connection is only available for LK 090 and LK 130 filters");

  EXPECT_EQ(rows[7][0], "7");
  EXPECT_EQ(rows[7][1], "ok");
  EXPECT_EQ(rows[7][4], "1");
  EXPECT_EQ(rows[7][5], "1");
  EXPECT_EQ(rows[7][7], "300");
  EXPECT_EQ(rows[7][8], "0.5147");  // 0.5146875 bar, as the calculations dialog shows it
  EXPECT_EQ(rows[7][9], "3.7547");
  // Quotes in output fields are doubled inside a quoted field.
  EXPECT_TRUE(run.Out.contains("\"sheet row 6: \"\"HOT\"\" Pressure Drop must not exceed 10.0 bar.\""));
}

TEST(SizeCommand, BatchStatusesAndRowShapes) {
  const QByteArray header = "series,flow,media,micron\n";
  const ToolRun ok = RunTool({"--batch", "-"}, header + "HK,45,A,10\nLK,45,A,10\n");
  // Status 0 needs every row to be ok. The three records counted next are the header and two
  // results.
  EXPECT_EQ(ok.Status, 0);
  EXPECT_EQ(ParseCsv(ok.Out).size(), 3);

  const ToolRun noFilter = RunTool({"--batch", "-"}, header + "HK,45,A,10\nHK,600,C,3\n");
  // A row without a suitable filter gives status 1, as the single request does. Its chosen size is
  // 0, and its drops are empty where the JSON has null.
  EXPECT_EQ(noFilter.Status, 1);
  const QList<QStringList> rows = ParseCsv(noFilter.Out);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[2][1], "no-filter");
  EXPECT_EQ(rows[2][5], "0");
  EXPECT_EQ(rows[2][8], "");
  EXPECT_EQ(rows[2][10], "No filter is suitable to these conditions.");

  // A short row and a bad boolean are rejected; the rows after them are still sized.
  const ToolRun shapes = RunTool({"--batch", "-"},
                                 "series,flow,media,micron,threaded-outlet\n"
                                 "LK,45,A\n"
                                 "LK,45,A,10,maybe\n"
                                 "LK,45,A,10,false\n");
  // The first row lacks two fields and is rejected rather than filled up with blanks. "maybe" is
  // no boolean, while "false" is accepted and means that the option is not set.
  const QList<QStringList> shapeRows = ParseCsv(shapes.Out);
  ASSERT_EQ(shapeRows.size(), 4);
  EXPECT_EQ(shapeRows[1][1], "rejected");
  EXPECT_EQ(shapeRows[2][1], "rejected");
  EXPECT_TRUE(shapeRows[2][10].contains("column 'threaded-outlet'")) << shapeRows[2][10].toStdString();
  EXPECT_EQ(shapeRows[3][1], "ok");
  EXPECT_EQ(shapes.Status, 2);

  // A quoted field that never closes takes the rest of the input and rejects that row.
  const ToolRun open = RunTool({"--batch", "-"}, header + "HK,45,A,10\nHK,\"45,A,10\n");
  const QList<QStringList> openRows = ParseCsv(open.Out);
  ASSERT_EQ(openRows.size(), 3);
  EXPECT_EQ(openRows[2][1], "rejected");
}

TEST(SizeCommand, BatchThatCannotBeReadStopsWithStatus2) {
  // Without a readable batch there is nothing to report on, so not even a header goes to standard
  // output, and the message names the path.
  const ToolRun missing = RunTool({"--batch", "/nonexistent/batch.csv"});
  EXPECT_EQ(missing.Status, 2);
  EXPECT_TRUE(missing.Out.isEmpty());
  EXPECT_TRUE(missing.Err.contains("/nonexistent/batch.csv"));

  // Input without a header line cannot be sized at all, which differs from a batch whose header is
  // followed by no rows.
  const ToolRun empty = RunTool({"--batch", "-"}, "");
  EXPECT_EQ(empty.Status, 2);
  EXPECT_TRUE(empty.Out.isEmpty());

  // Two columns for one option would leave open which value counts, so the whole batch is refused
  // and no row is tried.
  const ToolRun twice = RunTool({"--batch", "-"}, "series,flow,flow\n");
  EXPECT_EQ(twice.Status, 2);
  EXPECT_TRUE(twice.Err.contains("flow"));
}

// The output row of an input row is written before the next input row exists.
// Rows go out as soon as the input waits, with one thread or several.
class BatchStreaming : public ::testing::TestWithParam<int> {};

TEST_P(BatchStreaming, RowsGoOutWhileTheInputWaits) {
  QProcess process;
  StartTool(process, {"--batch", "-", "--jobs", QString::number(GetParam())}, QStringLiteral("C"));
  // The input is left open after one row. A tool that waited for the end of the input, or for a
  // fuller block of rows, would show no result at this point.
  process.write("series,flow,media,micron\nHK,45,A,10\n");
  QByteArray seen;
  // Output may come in pieces, so it is collected until the header and the first result are there.
  // At most 100 waits of 200 ms bound the loop to about 20 seconds if the tool stays silent.
  for (int i = 0; i < 100 && seen.count('\n') < 2; ++i) {
    process.waitForReadyRead(200);
    seen += process.readAllStandardOutput();
  }
  // Exactly two lines: fewer means that the row was held back, more would be output for a row not
  // yet sent.
  ASSERT_EQ(seen.count('\n'), 2) << seen.toStdString();
  EXPECT_TRUE(seen.contains("1,ok,HK 014 A10 B-TB/O"));
  process.write("HK,80,A,10\n");
  // The end of input comes only now, after the second row; the tool must take it as the normal end
  // of the batch and exit with 0.
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(10000));
  // Output that arrived while the process was ending is still buffered in QProcess and must be
  // read before it is searched.
  seen += process.readAllStandardOutput();
  EXPECT_TRUE(seen.contains("2,ok,HK 030 A10 B-TB/O"));
  EXPECT_EQ(process.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Jobs, BatchStreaming, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // GoogleTest allows letters, digits and underscores in these names. The
                           // names become jobs_1 and jobs_2, which tell the number of threads
                           // where the default would give the index of the value.
                           return "jobs_" + std::to_string(info.param);
                         });

// Many rows: more output than a pipe holds.
QByteArray ManyRows(int count) {
  // The flows run from 10 to 109 l/min and then start again, so neighbouring rows differ and
  // mixed-up output would show. The tests expect status 0, so each row must remain one that can be
  // sized.
  QByteArray csv = "series,flow,media,micron\n";
  for (int i = 0; i < count; ++i) csv += "HK," + QByteArray::number(10 + i % 100) + ",A,10\n";
  return csv;
}

QByteArray ReadDataFile(const char* name) {
  QFile file(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name));
  // The ASSERT macros need a function returning void, so this one can only record the failure and
  // go on. It then returns an empty array, which is why callers check the content before they use
  // it.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// A few hundred varied rows (made by data/make_batch_golden.py): every column, quoting, blank,
// short and long rows, both line ends, both unit systems, rejections of every kind, and
// pressure drops of many magnitudes. The output must stay the same byte for byte.
TEST(SizeCommand, BatchOutputMatchesTheGoldenFile) {
  const QByteArray expected = ReadDataFile("batch_golden_output.csv");
  ASSERT_FALSE(expected.isEmpty());
  const ToolRun fromFile = RunTool({"--batch", QStringLiteral(TEST_DATA_DIR "/batch_golden_input.csv")});
  // The input contains rejected rows, so 2 is the status of a correct run here.
  EXPECT_EQ(fromFile.Status, 2);
  // The raw bytes are compared, not the decoded text, so differences in line ends or encoding
  // count as well.
  EXPECT_EQ(fromFile.OutBytes.toStdString(), expected.toStdString());
  // Rejected rows are reported in the message column alone; standard error stays empty for them.
  EXPECT_TRUE(fromFile.Err.isEmpty()) << fromFile.Err.toStdString();

  // The same rows through standard input must give the same bytes: the source of the input must
  // not show in the output.
  const ToolRun fromInput = RunTool({"--batch", "-"}, ReadDataFile("batch_golden_input.csv"));
  EXPECT_EQ(fromInput.Status, 2);
  EXPECT_EQ(fromInput.OutBytes.toStdString(), expected.toStdString());

  for (const char* jobs : {"2", "5"}) {
    const ToolRun threaded =
        RunTool({"--batch", "-", "--jobs", jobs}, ReadDataFile("batch_golden_input.csv"));
    EXPECT_EQ(threaded.Status, 2) << jobs;
    EXPECT_EQ(threaded.OutBytes.toStdString(), expected.toStdString()) << jobs;
  }
}

// A spreadsheet's own columns go through to the results, right after the row number, as they
// came (quoted where they must be); each is named once on standard error, so that a misspelt
// option is still noticed, whatever the number of threads.
TEST(SizeCommand, BatchPassesTheUsersOwnColumnsThrough) {
  QByteArray csv = "enquiry,series,flow,Kunde,media,micron,mircon\n";
  // The running number makes each row distinct, so lost or swapped rows can be seen in the output.
  // The customer's name has a comma and a non-ASCII letter, which tests quoting and encoding
  // together, and "mircon" stands for a misspelt option.
  for (int i = 1; i <= 3000; ++i)
    csv += "E-" + QByteArray::number(i) + ",HK,45,\"M\xc3\xbcller, GmbH\",A,10,5\n";
  for (const char* jobs : {"1", "3"}) {
    SCOPED_TRACE(jobs);
    const ToolRun run = RunTool({"--batch", "-", "--jobs", jobs}, csv);
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    const QList<QStringList> rows = ParseCsv(run.Out);
    ASSERT_EQ(rows.size(), 3001);
    // The user's columns keep their own order although options stand between them in the input.
    // section(u',', 1) drops "row" from the usual header, since it must come before them.
    EXPECT_EQ(rows[0].join(u','), QStringLiteral("row,enquiry,Kunde,mircon,") + BatchHeader.section(u',', 1));
    // The three added columns move the status to position 4 and the part number to position 5.
    EXPECT_EQ(rows[1].mid(0, 6),
              (QStringList{"1", "E-1", QStringLiteral("M\u00fcller, GmbH"), "5", "ok", "HK 014 A10 B-TB/O"}));
    EXPECT_EQ(rows[3000][1], "E-3000");
    EXPECT_TRUE(run.Out.contains(QStringLiteral("\"M\u00fcller, GmbH\""))) << "quoted as it must be";
    // The count must be exactly 1 over 3000 rows: the remark belongs to the header, not to a row
    // or a thread.
    for (const char* name : {"enquiry", "Kunde", "mircon"})
      EXPECT_EQ(
          run.Err.count(QStringLiteral("column '%1' is not an option of the sizing; it is passed through")
                            .arg(QLatin1String(name))),
          1)
          << run.Err.toStdString();
  }
  // A known option twice is still refused; the series column is still needed.
  EXPECT_EQ(RunTool({"--batch", "-"}, "series,flow,flow\n").Status, 2);
  const ToolRun noSeries = RunTool({"--batch", "-"}, "enquiry,flow\nE-1,45\n");
  // Without a series no row could be sized, so this is an error of the whole batch and not a
  // rejection of each row.
  EXPECT_EQ(noSeries.Status, 2);
  EXPECT_TRUE(noSeries.Err.contains("no series column")) << noSeries.Err.toStdString();
}

// A semicolon CSV with decimal commas, as a spreadsheet with a decimal comma saves it, sizes as
// the comma CSV does: the conventions come from the header, are said once, and the results follow
// them. A rejected row names its row in the sheet and its column, never an option.
TEST(SizeCommand, SemicolonCsvWithDecimalCommasGivesTheResultsOfTheCommaCsv) {
  // The rows cover what the conventions touch: limits with decimals, both series, both unit
  // systems, a blank line, a limit that is too high and a missing flow.
  const QByteArray comma =
      "enquiry,series,units,flow,media,micron,hot-viscosity,cold-viscosity,hot-limit,cold-limit\n"
      "A-1,HK,metric,45,A,10,30,300,1.5,4.5\n"
      "A-2,LK,metric,150,D,10,46,460,0.8,\n"
      "A-3,HK,us,12,A,10,30,300,20.5,60\n"
      "\n"
      "A-4,HK,metric,45,A,10,30,300,12.5,\n"
      "A-5,HK,metric,,A,10,30,300,,\n";
  QByteArray semicolon = comma;
  // The order matters: the separators become semicolons first, and only then do the points become
  // commas. The other way round the new decimal commas would be turned into semicolons too.
  semicolon.replace(',', ';').replace("1.5", "1,5").replace("4.5", "4,5").replace("0.8", "0,8");
  semicolon.replace("20.5", "20,5").replace("12.5", "12,5");
  // The comma form is the reference, so the semicolon form is held to equal results and not to a
  // second set of expected values.
  const ToolRun a = RunTool({"--batch", "-"}, comma);
  for (const char* jobs : {"1", "2"}) {
    SCOPED_TRACE(jobs);
    const ToolRun b = RunTool({"--batch", "-", "--jobs", jobs}, semicolon);
    EXPECT_EQ(b.Status, a.Status);
    EXPECT_TRUE(b.Err.contains(QStringLiteral("fields separated by semicolons"))) << b.Err.toStdString();
    // Said once for the file, with one thread or with two, and not at all for the comma form.
    EXPECT_EQ(b.Err.count(QStringLiteral("semicolons")), 1);
    EXPECT_FALSE(a.Err.contains(QStringLiteral("semicolons"))) << a.Err.toStdString();
    const QList<QStringList> rowsA = ParseCsv(a.Out);
    QList<QStringList> rowsB = ParseCsv(b.Out, u';');
    ASSERT_EQ(rowsB.size(), rowsA.size()) << b.Out.toStdString();
    // The drops with a decimal comma are the drops with a point.
    const qsizetype drop = rowsA[0].indexOf(QStringLiteral("operating_drop"));
    ASSERT_GT(drop, 0);
    for (QStringList& row : rowsB)
      for (const qsizetype column : {drop, drop + 1}) row[column].replace(u',', u'.');
    // Only the two drop columns were converted back, so all other text must agree as it stands,
    // including the "10.0" with a point in the message.
    EXPECT_EQ(rowsB, rowsA);
  }
  const QList<QStringList> rows = ParseCsv(a.Out);
  // A header and five results: the blank line gives no row of its own.
  ASSERT_EQ(rows.size(), 6) << a.Out.toStdString();
  EXPECT_EQ(rows[0].first(2), (QStringList{"row", "enquiry"}));
  EXPECT_EQ(rows[0].last(), "units");  // the input mixes units: each row says its own
  EXPECT_EQ(rows[1].last(), "metric");
  EXPECT_EQ(rows[3].last(), "us");
  EXPECT_EQ(rows[1][3], "HK 014 A10 B-TB/O");
  EXPECT_EQ(rows[1][9], "0.5147");  // rounded as the calculations dialog shows it
  EXPECT_EQ(rows[3][2], "ok");
  EXPECT_EQ(rows[4][2], "rejected");
  EXPECT_EQ(rows[4][11], "sheet row 6: \"HOT\" Pressure Drop must not exceed 10.0 bar.");
  EXPECT_EQ(rows[5][11], "sheet row 7: Flow Rate has not been entered.");
  // Reading decimal commas does not make the flow a decimal number: it must still be whole, and
  // the message repeats the value as it was typed.
  const ToolRun integer = RunTool({"--batch", "-"}, "series;flow;media;micron\nHK;45,5;A;10\n");
  EXPECT_EQ(ParseCsv(integer.Out, u';')[1][10],
            "sheet row 2: column 'flow': '45,5' is not a valid integer value");
  const ToolRun option = RunTool({"--batch", "-"}, "series,flow,media,micron\nHK,45,A,11\n");
  EXPECT_TRUE(ParseCsv(option.Out)[1][10].startsWith("sheet row 2: column 'micron' '11'"))
      << option.Out.toStdString();
}

// --results writes the table to a file instead of standard output: as CSV byte for byte what the
// output would be, or as a workbook whose numbers are numbers (a decimal comma read as such).
TEST(SizeCommand, BatchResultsGoToACsvOrAWorkbook) {
  QTemporaryDir dir;
  // With units mixed in one file, the drops of rows 1 and 2 are in different units. The third row
  // lacks its flow, so the results also include a rejected row.
  const QByteArray csv =
      "enquiry;series;units;flow;media;micron;hot-limit\n"
      "A-1;HK;metric;45;A;10;1,5\n"
      "A-2;HK;us;12;A;10;20,5\n"
      "A-3;HK;metric;;A;10;\n";
  // The run to standard output is the reference for both files, for the bytes as well as for the
  // status.
  const ToolRun plain = RunTool({"--batch", "-"}, csv);
  const QString table = dir.filePath(QStringLiteral("results.csv"));
  const ToolRun toCsv = RunTool({"--batch", "-", "--results", table}, csv);
  EXPECT_EQ(toCsv.Status, plain.Status);
  EXPECT_TRUE(toCsv.Out.isEmpty()) << toCsv.Out.toStdString();
  QFile written(table);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), plain.OutBytes);

  // The ending in capitals checks that the format is recognised whatever the case of the letters.
  const QString book = dir.filePath(QStringLiteral("results.XLSX"));
  const ToolRun toBook = RunTool({"--batch", "-", "--jobs", "2", "--results", book}, csv);
  EXPECT_EQ(toBook.Status, plain.Status) << toBook.Err.toStdString();
  EXPECT_TRUE(toBook.Out.isEmpty());
  const QStringList cells = WorkbookCells(book);
  // One text per sheet row, with the cells parted by bars and marked s: for text or n: for a
  // number. That mark is what shows that the numbers are stored as numbers.
  ASSERT_EQ(cells.size(), 4) << cells.join(u'\n').toStdString();
  EXPECT_TRUE(cells[0].startsWith(QStringLiteral("s:row|s:enquiry|s:status|s:part_number|")))
      << cells[0].toStdString();
  EXPECT_TRUE(cells[0].endsWith(QStringLiteral("|s:message|s:alternative|s:units")))
      << cells[0].toStdString();
  // Both drops are 0.5147 because no viscosity was given and hot and cold are then 30 cSt each.
  // The number is stored rounded, as in the CSV.
  EXPECT_TRUE(cells[1].startsWith(
      QStringLiteral("n:1|s:A-1|s:ok|s:HK 014 A10 B-TB/O|s:HN 014 A10 B|n:1|n:1|n:30|n:30|"
                     "n:0.5147|n:0.5147|")))
      << cells[1].toStdString();
  EXPECT_TRUE(cells[1].endsWith(QStringLiteral("|s:metric"))) << cells[1].toStdString();
  // 12 gal/min is 45.4248 l/min: 0.3634 bar in the element plus 0.1576 bar in the housing is
  // 0.5210 bar, or 7.5567 psi.
  EXPECT_TRUE(cells[2].contains(QStringLiteral("|n:7.5567|"))) << cells[2].toStdString();
  EXPECT_TRUE(cells[2].endsWith(QStringLiteral("|s:us"))) << cells[2].toStdString();
  // The eight empty cells from part number to start-up drop must really be empty, neither 0 nor
  // empty text, so that formulas over these columns are not misled.
  EXPECT_TRUE(cells[3].startsWith(
      QStringLiteral("n:3|s:A-3|s:rejected|||||||||s:sheet row 4: Flow Rate has not been entered.")))
      << cells[3].toStdString();

  const ToolRun badName =
      RunTool({"--batch", "-", "--results", dir.filePath(QStringLiteral("results.ods"))}, csv);
  // The format follows from the ending of the name, so an unknown ending is refused rather than
  // written in some default format.
  EXPECT_EQ(badName.Status, 2);
  EXPECT_TRUE(badName.Err.contains(QStringLiteral("the file name must end in .csv or .xlsx")))
      << badName.Err.toStdString();
  const ToolRun notBatch = RunTool({"--series", "HK", "--results", table});
  EXPECT_EQ(notBatch.Status, 2);
  EXPECT_TRUE(notBatch.Err.contains(QStringLiteral("--results: only a batch has a results table")));
  const ToolRun cannot =
      RunTool({"--batch", "-", "--results", dir.filePath(QStringLiteral("no/such/folder.csv"))}, csv);
  // A results file that cannot be created counts as a bad request with status 2; standard output
  // that fails during writing gives 3 instead.
  EXPECT_EQ(cannot.Status, 2);
  EXPECT_TRUE(cannot.Err.contains(QStringLiteral("cannot write"))) << cannot.Err.toStdString();
}

// Several threads size runs of rows side by side; the output must be that of one thread, in input
// order, over many runs (the golden rows repeated, with blank lines between the copies).
TEST(SizeCommand, BatchInSeveralThreadsWritesWhatOneThreadWrites) {
  const QByteArray golden = ReadDataFile("batch_golden_input.csv");
  // indexOf returns -1 when there is no line end, which makes headerEnd 0. The assertion after it
  // therefore catches an empty or unreadable file too.
  const qsizetype headerEnd = golden.indexOf('\n') + 1;
  ASSERT_GT(headerEnd, 0);
  QByteArray csv = golden.left(headerEnd);
  const QByteArray rows = golden.mid(headerEnd);
  // Without a final line end the last row of one copy would take the added one as its own, and the
  // blank line between the copies would be lost.
  ASSERT_TRUE(rows.endsWith('\n'));
  for (int copy = 0; copy < 40; ++copy) csv += rows + "\n";
  const ToolRun one = RunTool({"--batch", "-", "--jobs", "1"}, csv);
  EXPECT_EQ(one.Status, 2);
  // Guards the test itself: if the golden file shrank, the rows could fit into a few runs and the
  // order between threads would no longer be put to the test.
  EXPECT_GT(one.OutBytes.count('\n'), 10000) << "too few rows to fill many runs";
  for (const char* jobs : {"2", "3", "8"}) {
    const ToolRun threaded = RunTool({"--batch", "-", "--jobs", jobs}, csv);
    EXPECT_EQ(threaded.Status, one.Status) << jobs;
    // Compared with == and not with EXPECT_EQ, which would print both outputs in full when they
    // differ.
    EXPECT_TRUE(threaded.OutBytes == one.OutBytes) << jobs << " threads write other output";
  }
  // Every row ok: the exit status is that of the rows, not of the runs.
  const ToolRun ok = RunTool({"--batch", "-", "--jobs", "2"}, ManyRows(5000));
  // 2 is the status of the golden rows above; here each row is good, so the threads must also
  // agree on 0. The output then has 5000 results and the header.
  EXPECT_EQ(ok.Status, 0) << ok.Err.toStdString();
  EXPECT_EQ(ok.OutBytes.count('\n'), 5001);
}

// The exit status is the worst of all rows, not of the last row or the last run of rows: one
// refused (or rejected) row among thousands of good ones, far from either end and inside a run,
// decides it with one thread or several.
TEST(SizeCommand, OneBadRowAmongThousandsDecidesTheBatchStatus) {
  // Row is the input line without its line end; State and Status are what the row and the whole
  // batch must show.
  struct BadRow {
    const char* Name;
    QByteArray Row;
    const char* State;
    int Status;
  };
  // The first row is valid but asks for a flange on LK 014, which is refused with 1. The second
  // names a media code that is not offered, which is rejected with 2.
  const BadRow cases[] = {
      {"refused", "LK,50,D,10,F", "refused", 1},
      {"rejected", "LK,50,Z,10,", "rejected", 2},
  };
  constexpr int Rows = 5000;
  constexpr int Bad = 1500;  // in the middle of the second run of rows a thread takes
  for (const BadRow& c : cases) {
    QByteArray csv = "series,flow,media,micron,connection\n";
    // Counting starts at 1, so i is also the number in the "row" column and the index of the
    // result, as the header takes index 0. The good rows use flows from 10 to 109 l/min.
    for (int i = 1; i <= Rows; ++i)
      csv += i == Bad ? c.Row + '\n' : "LK," + QByteArray::number(10 + i % 100) + ",D,10,\n";
    for (const char* jobs : {"1", "2"}) {
      const ToolRun run = RunTool({"--batch", "-", "--jobs", jobs}, csv);
      EXPECT_EQ(run.Status, c.Status) << c.Name << ", jobs " << jobs << ": " << run.Err.toStdString();
      const QList<QStringList> rows = ParseCsv(run.Out);
      ASSERT_EQ(rows.size(), Rows + 1) << c.Name << ", jobs " << jobs;
      EXPECT_EQ(rows[Bad][0], QString::number(Bad)) << c.Name;
      EXPECT_EQ(rows[Bad][1], c.State) << c.Name << ", jobs " << jobs;
      // The row just before the bad one and the very last row must be ok, so the status cannot
      // come from them or from a fault that spreads.
      EXPECT_EQ(rows[Bad - 1][1], "ok") << c.Name;
      EXPECT_EQ(rows[Rows][1], "ok") << c.Name;
    }
  }
}

// Message is the text after "sheet row 2: ", which the test puts in front, as the row under test
// is the first one after the header.
struct QuoteCase {
  const char* Name;
  QByteArray Row;
  const char* Message;  // of a rejected row; nullptr for a row that is sized
};

// RFC 4180 allows nothing between a closing quote and the next comma or line end: such a row is
// rejected, not read as the text run together ("12"5 was read as 125).
TEST(SizeCommand, BatchRejectsTextAfterAClosingQuote) {
  // The last two cases are the counterpart: quoting that is correct must not be refused. In "1""0"
  // the doubled quote is part of the value, so the message is about the micron 1"0 and not about
  // the quoting. A field beyond the header has no column name and is given by its number.
  const QList<QuoteCase> cases = {
      {"digits after a quoted number", "HK,\"12\"5,A,10,",
       "column 'flow': a quoted field has text after its closing quote"},
      {"letters after a quoted word", "HK,45,A,10,\"met\"ric",
       "column 'units': a quoted field has text after its closing quote"},
      {"a blank after the quote", "HK,\"45\" ,A,10,",
       "column 'flow': a quoted field has text after its closing quote"},
      {"text after an empty quoted field", "HK,45,A,\"\"10,",
       "column 'micron': a quoted field has text after its closing quote"},
      {"in a field beyond the header", "HK,45,A,10,,\"x\"y",
       "field 6: a quoted field has text after its closing quote"},
      {"quoted fields that end at a comma", "\"HK\",\"45\",\"A\",\"1\"\"0\",\"\"", "column 'micron' '1\"0'"},
      {"plain quoted fields", "\"HK\",\"45\",\"A\",\"10\",\"metric\"", nullptr},
  };
  for (const QuoteCase& c : cases) {
    // A good row follows the one under test. If the reader lost its place after the bad quote,
    // that second row would be missing or rejected.
    const ToolRun run =
        RunTool({"--batch", "-"}, "series,flow,media,micron,units\n" + c.Row + "\nHK,45,A,10,\n");
    const QList<QStringList> rows = ParseCsv(run.Out);
    ASSERT_EQ(rows.size(), 3) << c.Name << ": " << run.Out.toStdString();
    EXPECT_EQ(rows[1][1], c.Message ? "rejected" : "ok") << c.Name;
    if (c.Message) {
      EXPECT_TRUE(rows[1][10].startsWith(QStringLiteral("sheet row 2: ") + QString::fromUtf8(c.Message)))
          << c.Name << ": " << rows[1][10].toStdString();
    }
    EXPECT_EQ(rows[2][1], "ok") << c.Name << ": the next row is read as before";
  }

  // The same fault in the header stops the batch, because without reliable column names no row can
  // be read.
  const ToolRun header = RunTool({"--batch", "-"}, "series,\"flow\"x,media,micron\nHK,45,A,10\n");
  EXPECT_EQ(header.Status, 2);
  EXPECT_TRUE(header.Out.isEmpty());
  EXPECT_TRUE(header.Err.contains("header: column 2: a quoted name has text after its closing quote"))
      << header.Err.toStdString();
}

// Control characters of the input come back escaped, in the batch's message column and on
// standard error alike, so that no input can drive a terminal or cut a text at a NUL.
TEST(SizeCommand, ControlCharactersOfTheInputAreShownEscaped) {
  // The split literals and long escapes are needed. In \0005 the octal escape takes three digits
  // and leaves the 5 as text. "\xc2\x9b" ends its literal before "1m" because a hexadecimal escape
  // would go on and take the 1 as well.
  static const char input[] =
      "series,flow,media,micron\n"
      "HK,45,\"\x1b[31mA\x7f\",10\n"
      "HK,4\0005,A,10\n"
      "HK,45,\"A\tB\r\nC\",10\n"
      "HK,45,\xc2\x9b"
      "1m,10\n";
  // The length is given explicitly because the data contains a NUL, at which a plain C string
  // would end; the -1 leaves out the terminating zero of the array.
  const ToolRun batch = RunTool({"--batch", "-"}, QByteArray(input, sizeof input - 1));
  const QList<QStringList> rows = ParseCsv(batch.Out);
  // Four input rows and the header: the line break within quotes in the third row does not start a
  // new one, and the row after it is sheet row 5.
  ASSERT_EQ(rows.size(), 5) << batch.Out.toStdString();
  EXPECT_TRUE(rows[1][10].startsWith(R"(sheet row 2: column 'media' '\x1b[31mA\x7f': the HK series offers)"))
      << rows[1][10].toStdString();
  // The raw literal shows what the user sees: the NUL as backslash and 0, followed by the typed 5.
  EXPECT_EQ(rows[2][10], R"(sheet row 3: column 'flow': '4\05' is not a valid integer value)");
  EXPECT_TRUE(rows[3][10].startsWith(R"(sheet row 4: column 'media' 'A\tB\r\nC')"))
      << rows[3][10].toStdString();
  EXPECT_TRUE(rows[4][10].startsWith(R"(sheet row 5: column 'media' '\u009b1m')"))
      << rows[4][10].toStdString();
  // The message could be escaped correctly while another column let the byte through, so the whole
  // output is searched. Line feeds are not in this list, as the output needs them itself.
  for (const char control : {'\x1b', '\0', '\x7f', '\t'}) EXPECT_FALSE(batch.OutBytes.contains(control));
  EXPECT_FALSE(batch.OutBytes.contains("\xc2\x9b"));

  const ToolRun text =
      RunTool({"--series", "HK", "--flow", QString::fromUtf8("4\x1b[2J5"), "--media", "A", "--micron", "10"});
  // The same rule on the path of single requests, where the text comes from the command line and
  // the message goes to standard error.
  EXPECT_EQ(text.Status, 2);
  EXPECT_EQ(text.Err, R"('4\x1b[2J5' is not a valid integer value)"
                      "\n");

  // A usage error takes a third path to the user and must escape the value too; \x07 ends before
  // the K, which is no hexadecimal digit.
  const ToolRun usage = RunTool({"--series", QString::fromUtf8("H\x07K")});
  EXPECT_EQ(usage.Status, 2);
  EXPECT_TRUE(usage.Err.startsWith(R"(tarnwick-size: --series 'H\x07K': use HK or LK)"))
      << usage.Err.toStdString();

  // The name of an unknown column is repeated in the remark on standard error, so it has to be
  // escaped as well. It holds a semicolon, yet the header is still split at its comma.
  const ToolRun header = RunTool({"--batch", "-"}, "series,\x1b]0;title\x07\nHK\n");
  EXPECT_EQ(header.Status, 2);
  EXPECT_TRUE(header.Err.contains(R"(column '\x1b]0;title\x07' is not an option of the sizing)"))
      << header.Err.toStdString();
  EXPECT_FALSE(header.Err.contains(QChar(0x1b)));
}

// The tool run by /bin/sh, for what QProcess cannot set up: an output to /dev/full, a closed
// standard output, a pipe whose reader is gone. $TOOL is the program.
ToolRun RunShell(const QString& script, const QByteArray& input = {}) {
  // The path goes in as a variable, so the scripts can write "$TOOL" and need no quoting of their
  // own for blanks in it. LC_ALL=C keeps the system's error texts in English, which the tests
  // compare.
  ToolCall call;
  call.Environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  call.Environment.insert(QStringLiteral("TOOL"), ToolPath());
  call.Input = input;
  return RunProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, call);
}

// Script runs under /bin/sh and must make the output fail; Reason is the text of the system error
// that belongs to that way of failing.
struct WriteFailureCase {
  const char* Name;
  const char* Script;
  const char* Reason;  // what standard error must say of the cause
};

// Output that cannot be written is a failure of its own, never reported as success.
TEST(SizeCommand, OutputThatCannotBeWrittenEndsWithStatus3) {
  // With exec the tool replaces the shell, so the exit status seen is its own. In the piped cases
  // the shell ends with 0 and the status is written to standard error instead. There the ignored
  // SIGPIPE is inherited by the tool, so its write fails with an error and does not kill it.
  const QList<WriteFailureCase> cases = {
      {"report to a full disk", R"(exec "$TOOL" --series HK --flow 45 --media A --micron 10 > /dev/full)",
       "No space left on device"},
      {"JSON to a full disk",
       R"(exec "$TOOL" --series HK --flow 45 --media A --micron 10 --json > /dev/full)",
       "No space left on device"},
      {"JSON errors to a full disk", R"(exec "$TOOL" --series HK --flow 0 --json > /dev/full)",
       "No space left on device"},
      {"help to a full disk", R"(exec "$TOOL" --help > /dev/full)", "No space left on device"},
      {"batch to a full disk", R"(exec "$TOOL" --batch - > /dev/full)", "No space left on device"},
      {"batch in threads to a full disk", R"(exec "$TOOL" --batch - --jobs 2 > /dev/full)",
       "No space left on device"},
      {"report to a closed output", R"(exec "$TOOL" --series HK --flow 45 --media A --micron 10 >&-)",
       "Bad file descriptor"},
      {"batch to a closed output", R"(exec "$TOOL" --batch - >&-)", "Bad file descriptor"},
      // The reader exits at once; the tool's status comes through standard error.
      {"batch to a reader gone, SIGPIPE ignored",
       R"(trap '' PIPE; { "$TOOL" --batch -; echo "status $?" >&2; } | true; exit 0)", "Broken pipe"},
      {"batch in threads to a reader gone",
       R"(trap '' PIPE; { "$TOOL" --batch - --jobs 3; echo "status $?" >&2; } | true; exit 0)",
       "Broken pipe"},
  };
  for (const WriteFailureCase& c : cases) {
    // Every script gets the 3000 rows, though only the batches read them. They make enough output
    // that a batch still has something to write after the reader has gone.
    const ToolRun run = RunShell(QString::fromUtf8(c.Script), ManyRows(3000));
    // Tells the two kinds of script apart by their text: with a pipe the status is looked for in
    // standard error, otherwise it is the exit status of the run.
    const bool piped = QByteArray(c.Script).contains("| true");
    EXPECT_EQ(piped ? run.Err.contains("status 3\n") : run.Status == 3, true)
        << c.Name << ": " << run.Status << " " << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("tarnwick-size: cannot write the output: ") + c.Reason))
        << c.Name << ": " << run.Err.toStdString();
    // One message for the whole run, even when several threads have results left to write.
    EXPECT_EQ(run.Err.count(QStringLiteral("cannot write")), 1) << c.Name;
  }
  // Written in full, the same commands succeed.
  EXPECT_EQ(RunShell(R"(exec "$TOOL" --help > /dev/null)").Status, 0);
  EXPECT_EQ(RunShell(R"(exec "$TOOL" --batch - > /dev/null)", ManyRows(3000)).Status, 0);
}

// A batch stops at its first failed write: it does not wait for input it could not report on.
class BatchWriteFailure : public ::testing::TestWithParam<int> {};

TEST_P(BatchWriteFailure, StopsAtTheFirstFailedWrite) {
  // This test works with QProcess directly because RunShell hands over its input in one piece,
  // while here the input must stay open.
  EnsureCoreApplication();
  QProcess process;
  // Starts from the environment of the test program and sets two variables in it, so that whatever
  // else the shell and the tool need is kept.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  environment.insert(QStringLiteral("TOOL"), ToolPath());
  process.setProcessEnvironment(environment);
  // exec again makes the exit code below that of the tool, and the process that is waited for is
  // then the tool itself and no shell in front of it.
  process.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral(R"(exec "$TOOL" --batch - --jobs %1 > /dev/full)").arg(GetParam())});
  ASSERT_TRUE(process.waitForStarted(10000));
  process.write("series,flow,media,micron\nHK,45,A,10\n");  // and the input stays open
  // The input is not closed, so a tool that goes on reading would wait for more rows and run into
  // the 10 seconds. Ending in time proves that the failed write itself stopped it.
  ASSERT_TRUE(process.waitForFinished(10000)) << "the batch went on reading after its output failed";
  // Status 3 although the one row is good: the failed output decides, not the result of the
  // sizing.
  EXPECT_EQ(process.exitCode(), 3);
  EXPECT_TRUE(process.readAllStandardError().contains("cannot write the output"));
}

INSTANTIATE_TEST_SUITE_P(Jobs, BatchWriteFailure, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // The names show the thread count, as for BatchStreaming. Both counts
                           // are needed, since a reader and a writer on different threads must
                           // tell each other about the failure.
                           return "jobs_" + std::to_string(info.param);
                         });

}  // namespace
