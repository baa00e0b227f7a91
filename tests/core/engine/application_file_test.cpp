// The saved application file: what is written is read back as the same application, the same
// application always gives the same bytes, and every file that cannot be taken is refused by name.

#include "core/engine/application_file.h"

#include "core/engine/suggest.h"

#include "tests/core/engine/application_cases.h"
#include "tests/support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs once for each entry of Cases, with the entry as its parameter.
class ApplicationFileRoundTrip : public testing::TestWithParam<ApplicationCase> {};

TEST_P(ApplicationFileRoundTrip, GivesTheSameApplicationOutcomeAndBytes) {
  const FilterApplication application = GetParam().Make();
  StandardAnswers answers;
  // Suggested from the unsized application, which stays unchanged for the comparisons below.
  const SuggestOutcome suggestion = Suggest(application, answers, FieldRewrites::Skipped);
  // What the window holds after a suggestion: its record sized.
  FilterApplication sized = application;
  sized.Choices = suggestion.Sized;
  const SavedOutcome outcome = OutcomeOf(suggestion.Sized);

  // The outcome is handed over beside the application, not worked out by the writer, so a caller
  // can also save an empty or an older one.
  const QByteArray bytes = ApplicationFileBytes(sized, outcome);
  const ApplicationRead read = ReadApplicationBytes(bytes, QStringLiteral("a.brennmoor"));
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  // Compared with the inputs of the unsized application, though the sized one was written: what
  // sizing adds must not come back as input.
  EXPECT_TRUE(read.Saved->Application == InputsOf(application));
  EXPECT_EQ(read.Saved->Outcome, outcome);
  // Writing what was read gives the same bytes, so opening and saving without a change leaves a
  // file identical.
  EXPECT_EQ(ApplicationFileBytes(read.Saved->Application, read.Saved->Outcome), bytes);
  EXPECT_EQ(ApplicationFileBytes(application, outcome), bytes) << "the sizing fields are not saved";

  // Suggested again, the file gives the same part number.
  const SuggestOutcome again = Suggest(read.Saved->Application, answers, FieldRewrites::Skipped);
  EXPECT_EQ(again.PartNumber(), suggestion.PartNumber());
  EXPECT_EQ(OutcomeOf(again.Sized), outcome);
}

// GoogleTest needs test names that are unique and made of letters, digits or underscores, so the
// Name of each case must keep to that.
INSTANTIATE_TEST_SUITE_P(Applications, ApplicationFileRoundTrip, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ApplicationCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST(ApplicationFile, IsReadableJsonWithNumbersWhereTheFieldsHoldNumbers) {
  const FilterApplication application = Cases[0].Make();
  // An empty outcome is enough here, since only the inputs are looked at and no suggestion has to
  // run.
  const QJsonObject file =
      QJsonDocument::fromJson(ApplicationFileBytes(application, SavedOutcome{})).object();
  EXPECT_EQ(file.value("format").toString(), "brennmoor-application");
  EXPECT_EQ(file.value("version").toInt(), 1);
  EXPECT_EQ(file.value("series").toString(), "HK");
  EXPECT_EQ(file.value("units").toString(), "metric");
  const QJsonObject conditions = file.value("conditions").toObject();
  // Qt reports every JSON number as a double. This would fail if the flow were saved as the text
  // "45".
  EXPECT_TRUE(conditions.value("flow").isDouble());
  EXPECT_EQ(conditions.value("flow").toInt(), 45);
  // Code and text are stored side by side and neither is derived from the other: this case has
  // code V with the text NBR.
  EXPECT_EQ(file.value("seal").toObject().value("code").toString(), "V");
  EXPECT_EQ(file.value("seal").toObject().value("text").toString(), "NBR");
  // Media is saved by its letter and its real micron value. The record holds 1 and 3, the file "A"
  // and 10.
  EXPECT_EQ(file.value("media").toObject().value("code").toString(), "A");
  EXPECT_EQ(file.value("media").toObject().value("micron").toInt(), 10);
}

// Covers the path through the disk with a return line application; the other tests of reading and
// writing mostly work on bytes in memory.
TEST(ApplicationFile, IsWrittenAndReadThroughTheFileSystem) {
  QTemporaryDir dir;
  const QString path = dir.filePath("pump.brennmoor");
  const FilterApplication application = Cases[2].Make();
  ASSERT_TRUE(WriteApplicationFile(path, application, SavedOutcome{}).Ok());
  EXPECT_EQ(ReadAll(path), ApplicationFileBytes(application, SavedOutcome{}));
  const ApplicationRead read = ReadApplicationFile(path);
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  EXPECT_TRUE(read.Saved->Application == InputsOf(application));
}

// One defect and the message it must cause. Change edits the parsed JSON of a valid file in place.
struct RefusalCase {
  const char* Name;
  std::function<void(QJsonObject&)> Change;
  const char* Problem;  // after "The file "x.brennmoor" cannot be opened: "
};

void Set(QJsonObject& file, const QString& object, const QString& key, const QJsonValue& value) {
  // value() returns a copy, so the changed inner object has to be inserted again. If the object is
  // missing, it is created with just this key.
  QJsonObject inner = file.value(object).toObject();
  inner.insert(key, value);
  file.insert(object, inner);
}

// Each entry breaks one thing in a file that is otherwise valid, so the expected message can only
// come from that check. Version 1 is a single application, 2 a project and 3 is newer than the
// reader knows. A rise in the format version therefore changes the first version case and its
// text. Ranges include their ends: 401 is just above the highest temperature of 400.
const RefusalCase Refusals[] = {
    {"OtherFormat", [](QJsonObject& f) { f.insert("format", "something-else"); },
     "it is no Brennmoor application"},
    {"NewerVersion", [](QJsonObject& f) { f.insert("version", 3); },
     "it was saved in format version 3 by a newer Brennmoor; this one reads versions up to 2"},
    {"AProject", [](QJsonObject& f) { f.insert("version", 2); },
     "it is a project of several positions (format version 2); open it as a project"},
    {"VersionNotANumber", [](QJsonObject& f) { f.insert("version", "1"); },
     "its format version is not a whole number from 1"},
    {"UnknownSeries", [](QJsonObject& f) { f.insert("series", "XK"); }, "\"series\" is not \"HK\" or \"LK\""},
    {"UnknownUnits", [](QJsonObject& f) { f.insert("units", "imperial"); },
     "\"units\" is not \"metric\" or \"us\""},
    {"FlowOutOfRange", [](QJsonObject& f) { Set(f, "conditions", "flow", 5000); },
     "\"flow\" is 5000, outside 0 to 600"},
    {"TemperatureOutOfRange", [](QJsonObject& f) { Set(f, "conditions", "hotTemperature", 401); },
     "\"hotTemperature\" is 401, outside -60 to 400"},
    {"FractionalViscosity", [](QJsonObject& f) { Set(f, "conditions", "hotViscosity", 30.5); },
     "\"hotViscosity\" is missing or not a whole number"},
    {"UnknownSealCode", [](QJsonObject& f) { Set(f, "seal", "code", "X"); },
     "the seal code \"X\" is unknown"},
    {"UnknownMedia", [](QJsonObject& f) { Set(f, "media", "code", "Z"); }, "the media code \"Z\" is unknown"},
    {"MicronNotOffered", [](QJsonObject& f) { Set(f, "media", "micron", 7); }, "7 micron is not offered"},
    {"UnknownVoltage", [](QJsonObject& f) { Set(f, "indicator", "voltage", "999"); },
     "the voltage code \"999\" is unknown"},
    {"LimitAboveTen", [](QJsonObject& f) { Set(f, "pressureLimits", "hot", 12.5); },
     "\"hot\" is 12.5, outside 0 to 10"},
    {"MissingOrder", [](QJsonObject& f) { f.remove("order"); }, "\"order\" is missing or not an object"},
    {"ThermostopNotABoolean", [](QJsonObject& f) { Set(f, "indicator", "thermostop", "yes"); },
     "\"thermostop\" is missing or not true or false"},
};

class ApplicationFileRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ApplicationFileRefusal, NamesTheFileAndWhatIsWrong) {
  // Starts from the first case, a high pressure application in oil mode, so a change to that case
  // affects every refusal.
  QJsonObject file = QJsonDocument::fromJson(ApplicationFileBytes(Cases[0].Make(), SavedOutcome{})).object();
  GetParam().Change(file);
  const ApplicationRead read =
      ReadApplicationBytes(QJsonDocument(file).toJson(), QStringLiteral("x.brennmoor"));
  EXPECT_FALSE(read.Ok());
  // The full text must match, including the closing full stop, which the table leaves out.
  EXPECT_EQ(read.Problem, QStringLiteral("The file \"x.brennmoor\" cannot be opened: %1.")
                              .arg(QString::fromUtf8(GetParam().Problem)));
}

INSTANTIATE_TEST_SUITE_P(Files, ApplicationFileRefusal, testing::ValuesIn(Refusals),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                           return std::string(info.param.Name);
                         });

// Goes through the refusals in order: missing, not a regular file, too large, cut off, and JSON of
// the wrong kind.
TEST(ApplicationFile, RefusesWhatIsNoFileOrTooLargeBeforeReadingIt) {
  QTemporaryDir dir;
  const auto problem = [](const QString& path) { return ReadApplicationFile(path).Problem.toStdString(); };
  EXPECT_EQ(problem(dir.filePath("none.brennmoor")),
            "The file \"none.brennmoor\" cannot be opened: it does not exist.");
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.brennmoor"));
  EXPECT_EQ(problem(dir.filePath("folder.brennmoor")),
            "The file \"folder.brennmoor\" cannot be opened: it is not a regular file.");
  QFile big(dir.filePath("big.brennmoor"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // One byte above the limit. Resizing extends the file without having to write its contents.
  ASSERT_TRUE(big.resize(ApplicationFileMaxBytes + 1));
  big.close();
  EXPECT_EQ(problem(big.fileName()), "The file \"big.brennmoor\" cannot be opened: it is larger than 1 MiB.");
  // The first 48 characters are exactly the expected text. The rest is checked more loosely below,
  // so the test does not depend on the full wording for broken JSON.
  EXPECT_EQ(ReadApplicationBytes("{ \"format\": ", "cut.brennmoor").Problem.left(48),
            "The file \"cut.brennmoor\" cannot be opened: it is");
  EXPECT_TRUE(ReadApplicationBytes("{ \"format\": ", "cut.brennmoor").Problem.contains("it is not JSON"));
  // This is valid JSON, but a list and not an object, so it gets the message for a foreign file
  // and not the one for broken JSON.
  EXPECT_EQ(ReadApplicationBytes("[1, 2]", "list.brennmoor").Problem,
            "The file \"list.brennmoor\" cannot be opened: it is no Brennmoor application.");
}

TEST(ApplicationFile, ConvertsTemperaturesAndFlowBetweenUnitSystems) {
  FilterApplication us = Base(Series::HighPressure, UnitSystem::UsCustomary, true);
  // 104 °F is (104 - 32) x 5 / 9 = 40 °C, and -4 °F is -20 °C, so both convert without rounding.
  us.Fields.HotTempText = "104";
  us.Fields.ColdTempText = "-4";
  us.Fields.FlowText = "40";
  const FilterApplication metric = ConvertedTo(us, UnitSystem::Metric);
  EXPECT_EQ(metric.Units, UnitSystem::Metric);
  EXPECT_EQ(metric.Fields.HotTempText, "40");
  EXPECT_EQ(metric.Fields.ColdTempText, "-20");
  EXPECT_EQ(metric.Fields.FlowText, "151");  // 40 x 3.7854 = 151.4
  EXPECT_EQ(metric.Fields.Limits, us.Fields.Limits) << "limits are kept in bar";
  EXPECT_EQ(metric.Fields.HotViscosityText, us.Fields.HotViscosityText);

  // The way back starts from the rounded 151, not from 151.4, and still reaches 40. Results are
  // whole numbers, so other values need not survive a round trip.
  const FilterApplication back = ConvertedTo(metric, UnitSystem::UsCustomary);
  EXPECT_EQ(back.Fields.HotTempText, "104");
  EXPECT_EQ(back.Fields.ColdTempText, "-4");
  EXPECT_EQ(back.Fields.FlowText, "40");  // 151 / 3.7854 = 39.9
  // Converting to the units already in use changes nothing, so callers need not check first.
  EXPECT_TRUE(ConvertedTo(us, UnitSystem::UsCustomary) == us);

  us.Fields.FlowText = "4.5";
  EXPECT_EQ(ConvertedTo(us, UnitSystem::Metric).Fields.FlowText, "4.5") << "a text that is no number stays";
}

// JSON allows neither leading zeros nor a plus sign, so such a text has to be read as a number
// before it is written. Saving and converting must read it alike, or the file and the window would
// disagree.
TEST(ApplicationFile, ATextThatReadsAsANumberIsSavedAndConvertedAsThatNumber) {
  // As the checks read them: leading blanks, zeros and a sign belong to the number.
  const struct {
    const char* Typed;
    int Saved;
    // Rounded to the nearest whole number: 180 x 3.7854 = 681.4 gives 681, and 100 x 3.7854 =
    // 378.5 gives 379.
    const char* Metric;  // converted from gal/min
  } cases[] = {{"0180", 180, "681"}, {"0100", 100, "379"}, {" 45", 45, "170"}, {"+045", 45, "170"}};
  for (const auto& c : cases) {
    FilterApplication us = Base(Series::HighPressure, UnitSystem::UsCustomary, false);
    us.Fields.FlowText = c.Typed;
    const QJsonObject file = QJsonDocument::fromJson(ApplicationFileBytes(us, SavedOutcome{})).object();
    const QJsonValue flow = file.value("conditions").toObject().value("flow");
    EXPECT_TRUE(flow.isDouble()) << c.Typed;
    EXPECT_EQ(flow.toInt(), c.Saved) << c.Typed;
    EXPECT_EQ(ConvertedTo(us, UnitSystem::Metric).Fields.FlowText, c.Metric) << c.Typed;
  }
}

TEST(ApplicationFile, KeepsTheDropsAsShownAndNamesTheProgramThatSavedIt) {
  SavedOutcome outcome;
  // Filled in by hand and not by a suggestion, so the drops can have digits that rounding must
  // remove.
  outcome.ChosenSize = 2;
  outcome.PartNumber = "HK 022 A10 B-B/O";
  outcome.OperatingDrop = 0.14500000000000002;
  outcome.StartUpDrop = 0.94612345;
  const QByteArray bytes = ApplicationFileBytes(Cases[0].Make(), outcome);
  const QJsonObject file = QJsonDocument::fromJson(bytes).object();
  // Drops are rounded to four decimals: 0.14500000000000002 becomes 0.145 and 0.94612345 becomes
  // 0.9461. The comparison is exact, so leftover digits would fail it.
  EXPECT_EQ(file.value("outcome").toObject().value("operatingDrop").toDouble(), 0.145);
  EXPECT_EQ(file.value("outcome").toObject().value("startUpDrop").toDouble(), 0.9461);
  // Only the start is checked, so the test does not depend on what follows the program's name.
  EXPECT_TRUE(file.value("savedBy").toString().startsWith("Brennmoor "));
  // Looks at the written text itself, which must show the short form and no trailing digits.
  EXPECT_TRUE(bytes.contains("\"operatingDrop\": 0.145,")) << bytes.toStdString();
}

}  // namespace
