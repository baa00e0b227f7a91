// tarnwick-size --open and --save: a sized application saved and opened again is the same
// application, options given override the file's values, and a file that cannot be taken is
// refused with nothing written.

#include "core/engine/application_file.h"

#include "cli/size_command.h"

#include "tests/support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// Runs the size command inside the test process on string streams and checks that an application
// it saves can be opened again with the same result. Size() carries out one command and hands back
// its status and both texts; Line and WithoutLimitAdvice cut the readable report down to the part
// a test compares. The round-trip suite takes its option lists from SaveCases, and the tests of
// --open build on the first entry, so a change to that entry reaches them too. Files are written
// to temporary directories that vanish with their QTemporaryDir.
struct CommandRun {
  int Status = -1;
  std::string Out, Err;
};

// With no input given the command reads an empty stream and meets its end at once. Status is the
// return value of RunSizeCommand itself, as no process is started.
CommandRun Size(const QStringList& arguments, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  CommandRun run;
  run.Status = RunSizeCommand(arguments, in, out, err);
  run.Out = out.str();
  run.Err = err.str();
  return run;
}

// The report without its advisories of the pressure-limit dialog: they come with the dialog's OK,
// which a saved application's limits do not go through.
std::string WithoutLimitAdvice(const std::string& report) {
  std::istringstream lines(report);
  std::string kept;
  // getline drops each line end and the loop adds one back, so a report that ends in a line end
  // and has no advisory comes back unchanged.
  for (std::string line; std::getline(lines, line);)
    if (line.find("recommendation of") == std::string::npos) kept += line + '\n';
  return kept;
}

// The line of the readable report that starts with `caption`.
std::string Line(const std::string& report, const std::string& caption) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(caption, 0) == 0) return line;
  return {};
}

// Name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. Options holds no --save, as the test adds its own.
struct SaveCase {
  const char* Name;
  QStringList Options;
};

// Entry 0 is also used by index: it must size with status 0 and hold --flow followed by its value.
const SaveCase SaveCases[] = {
    {"ReturnLineOilWithConnectionSize",
     {"--series",  "LK",   "--grade",     "46", "--hot-temp", "50", "--cold-temp",       "0",
      "--flow",    "120",  "--media",     "D",  "--micron",   "10", "--connection-size", "1",
      "--company", "ACME", "--order-ref", "q-7"}},
    {"HighPressureViscositiesUsWithLimitsAndIndicator",
     {"--series",
      "HK",
      "--units",
      "us",
      "--hot-viscosity",
      "30",
      "--cold-viscosity",
      "300",
      "--flow",
      "12",
      "--media",
      "A",
      "--micron",
      "10",
      "--valve",
      "B",
      "--indicator",
      "P",
      "--voltage",
      "024",
      "--thermostop",
      "--hot-limit",
      "21.5",
      "--cold-limit",
      "50"}},
    {"ReturnLineFeatures",
     {"--series",
      "LK",
      "--hot-viscosity",
      "40",
      "--cold-viscosity",
      "800",
      "--flow",
      "60",
      "--media",
      "B",
      "--micron",
      "25",
      "--indicator",
      "G 42",
      "--indicator-pos",
      "1",
      "--leakage",
      "2",
      "--threaded-outlet",
      "--seal",
      "V"}},
    {"NoSuitableSizeIsSavedToo",
     {"--series", "HK", "--hot-viscosity", "30", "--cold-viscosity", "3000", "--flow", "600", "--media", "A",
      "--micron", "3"}},
};

class SavedApplication : public testing::TestWithParam<SaveCase> {};

TEST_P(SavedApplication, OpensAsTheSameApplicationAndSavesTheSameBytes) {
  QTemporaryDir dir;
  const QString first = dir.filePath("first.brennmoor");
  const QString second = dir.filePath("second.brennmoor");
  const CommandRun sized = Size(GetParam().Options + QStringList{"--save", first});
  // Status 1 passes because an application without a suitable size is saved as well; after status
  // 2 there would be no file to read.
  ASSERT_TRUE(sized.Status == 0 || sized.Status == 1) << sized.Err;
  const ApplicationRead read = ReadApplicationFile(first);
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();

  const CommandRun opened = Size({"--open", first, "--save", second});
  EXPECT_EQ(opened.Status, sized.Status) << opened.Err;
  EXPECT_EQ(opened.Out, WithoutLimitAdvice(sized.Out)) << "the same report";
  // Equal bytes mean that opening loses nothing that saving writes, and that a file holds nothing
  // that changes from one save to the next.
  EXPECT_EQ(ReadAll(second), ReadAll(first));

  // The outcome kept in the file is the report's.
  const std::string part = Line(sized.Out, "Part number");
  // The report prints the word none where the file keeps an empty part number.
  if (part == "Part number   none")
    EXPECT_TRUE(read.Saved->Outcome.PartNumber.isEmpty());
  else
    EXPECT_EQ("Part number   " + read.Saved->Outcome.PartNumber.toStdString(), part);
}

INSTANTIATE_TEST_SUITE_P(Applications, SavedApplication, testing::ValuesIn(SaveCases),
                         [](const testing::TestParamInfo<SaveCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST(OpenApplication, OptionsGivenReplaceTheFilesValues) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.brennmoor");
  const QStringList options = SaveCases[0].Options;
  ASSERT_EQ(Size(options + QStringList{"--save", file}).Status, 0);

  // A new flow: as if the options had been typed with that flow. The connection size saved for
  // LK 070 does not hold for the LK 090 this flow takes, which gets its standard one, and says so.
  QStringList changed = options;
  changed[changed.indexOf("--flow") + 1] = "150";
  changed.removeAt(changed.indexOf("--connection-size") + 1);
  changed.removeAll("--connection-size");
  const CommandRun newFlow = Size({"--open", file, "--flow", "150"});
  const std::string note =
      "Message       The connection size saved was chosen for LK 070; LK 090 takes its "
      "standard connection size G 2.\n";
  ASSERT_NE(newFlow.Out.find(note), std::string::npos) << newFlow.Out;
  std::string withoutNote = newFlow.Out;
  withoutNote.erase(withoutNote.find(note), note.size());
  EXPECT_EQ(withoutNote, Size(changed).Out);
  // Another oil replaces the grade; viscosities replace the oil and its temperatures.
  const CommandRun viscosities = Size({"--open", file, "--hot-viscosity", "30", "--cold-viscosity", "300"});
  EXPECT_EQ(viscosities.Status, 0) << viscosities.Err;
  EXPECT_EQ(Line(viscosities.Out, "Viscosity"), "Viscosity     hot 30 cSt, cold 300 cSt");
  // Media and micron go together.
  EXPECT_EQ(Line(Size({"--open", file, "--media", "A", "--micron", "3"}).Out, "Filter media").substr(0, 20),
            "Filter media  Stainl");
  // Standard input.
  EXPECT_EQ(Size({"--open", "-"}, ReadAll(file).toStdString()).Out, Size(options).Out);
}

TEST(OpenApplication, OtherUnitsConvertTheFilesNumbers) {
  QTemporaryDir dir;
  const QString file = dir.filePath("metric.brennmoor");
  ASSERT_EQ(Size(SaveCases[0].Options + QStringList{"--save", file}).Status, 0);
  const CommandRun us = Size({"--open", file, "--units", "us"});
  EXPECT_EQ(Line(us.Out, "Flow rate"), "Flow rate     32 gal/min");  // 120 / 3.7854 = 31.7
  EXPECT_EQ(Line(us.Out, "Oil").substr(0, 40), "Oil           ISO  46 (ISO grade 46), ho");
  // The saved 50 and 0 degrees Celsius: 50 x 1.8 + 32 = 122, and 0 gives 32.
  EXPECT_NE(us.Out.find("hot 122 °F, cold 32 °F"), std::string::npos) << us.Out;
}

struct RefusedCase {
  const char* Name;
  QByteArray Content;  // empty: a folder
  const char* Problem;
};

TEST(OpenApplication, AFileThatCannotBeTakenIsRefusedAndNothingIsWritten) {
  const RefusedCase cases[] = {
      {"NotJson", "not json", "it is not JSON"},
      {"OtherFormat", "{\"format\": \"other\"}", "it is no Brennmoor application"},
      {"Folder", {}, "it is not a regular file"},
      {"DuplicateKey", "{\"format\": \"brennmoor-application\", \"version\": 1, \"version\": 1}",
       "the key \"version\" is given twice in one object"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QTemporaryDir dir;
    const QString file = dir.filePath("in.brennmoor");
    if (c.Content.isEmpty())
      ASSERT_TRUE(QDir(dir.path()).mkdir("in.brennmoor"));
    else
      Put(file, c.Content);
    const QString saved = dir.filePath("out.brennmoor");
    const CommandRun run = Size({"--open", file, "--save", saved});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("--open: The file \"in.brennmoor\" cannot be opened: " + std::string(c.Problem)),
              std::string::npos)
        << run.Err;
    EXPECT_TRUE(run.Out.empty());
    EXPECT_FALSE(QFile::exists(saved));
  }
}

TEST(SaveApplication, RejectedInputSavesNothing) {
  QTemporaryDir dir;
  const QString saved = dir.filePath("out.brennmoor");
  // Rejected input has status 2 and leaves no file, unlike status 1, which still saves.
  EXPECT_EQ(Size({"--series", "HK", "--flow", "45", "--save", saved}).Status, 2);  // no media
  EXPECT_FALSE(QFile::exists(saved));
  EXPECT_EQ(Size({"--batch", "-", "--save", saved}).Status, 2);
  EXPECT_EQ(Size({"--open", saved, "--open", saved}).Status, 2);
}

// A file changed by hand or sized by another version: `edit` changes its JSON text.
QString EditedFile(const QTemporaryDir& dir, const QString& name, const QStringList& options,
                   const std::function<void(QJsonObject&)>& edit) {
  const QString path = dir.filePath(name);
  EXPECT_LE(Size(options + QStringList{"--save", path}).Status, 1);
  QJsonObject file = QJsonDocument::fromJson(ReadAll(path)).object();
  edit(file);
  Put(path, QJsonDocument(file).toJson());
  return path;
}

void SetOutcome(QJsonObject& file, const QString& key, const QJsonValue& value) {
  QJsonObject outcome = file.value("outcome").toObject();
  outcome.insert(key, value);
  file.insert("outcome", outcome);
}

QJsonObject Json(const CommandRun& run) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
}

const QStringList HighPressure{"--series", "HK", "--hot-viscosity", "30", "--cold-viscosity", "300",
                               "--flow",   "45", "--media",         "A",  "--micron",         "10"};

// Opened as saved, the file is sized as the window sizes it on opening: the size saved as chosen
// stays while it is suitable, and an outcome that differs from the saved one is named with both
// part numbers, in the readable report and in JSON, and saved again only with that said.
TEST(OpenApplication, KeepsTheSavedSizeAndNamesAChangedOutcome) {
  QTemporaryDir dir;
  const CommandRun overridden = Size(HighPressure + QStringList{"--size", "4", "--json"});
  ASSERT_EQ(overridden.Status, 0) << overridden.Err;
  const QString partNumber = Json(overridden).value("part_number").toString();
  const QString kept =
      EditedFile(dir, "kept.brennmoor", HighPressure + QStringList{"--size", "4"}, [](QJsonObject&) {});
  const struct {
    const char* Name;
    QString File;
    int Chosen;
    bool Said;  // the message names the saved and the new part number
  } cases[] = {
      {"OverrideKept", kept, 4, false},
      {"OtherPartNumberSaved",
       EditedFile(dir, "other.brennmoor", HighPressure + QStringList{"--size", "4"},
                  [](QJsonObject& f) { SetOutcome(f, "partNumber", "HK 160 A10 B-B/O"); }),
       4, true},
      {"SavedSizeNoLongerSuitable",
       EditedFile(dir, "small.brennmoor", HighPressure,
                  [](QJsonObject& f) {
                    QJsonObject conditions = f.value("conditions").toObject();
                    conditions.insert("flow", 300);
                    f.insert("conditions", conditions);
                  }),
       0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const CommandRun json = Size({"--open", c.File, "--json"});
    ASSERT_LE(json.Status, 1) << json.Err;
    const QJsonObject report = Json(json);
    const QJsonArray messages = report.value("messages").toArray();
    if (c.Chosen) {
      EXPECT_EQ(report.value("chosen_size").toInt(), c.Chosen);
    }
    if (!c.Said) {
      EXPECT_EQ(report.value("part_number").toString(), partNumber);
      EXPECT_TRUE(messages.isEmpty());
      continue;
    }
    const QString now = report.value("part_number").toString();
    const QString said = QStringLiteral(
                             "The part number has changed since the application was saved: it was "
                             "\"%1\", it is now \"%2\".")
                             .arg(ReadApplicationFile(c.File).Saved->Outcome.PartNumber, now);
    EXPECT_TRUE(messages.contains(said)) << QJsonDocument(messages).toJson().toStdString();
    const CommandRun text = Size({"--open", c.File, "--save", dir.filePath("again.brennmoor")});
    EXPECT_NE(text.Out.find(said.toStdString()), std::string::npos) << text.Out;
    const ApplicationRead again = ReadApplicationFile(dir.filePath("again.brennmoor"));
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.Saved->Outcome.PartNumber, now);
  }
  // Changed by an option, the application is sized afresh: --size as given, no saved size kept.
  EXPECT_EQ(Json(Size({"--open", kept, "--flow", "45", "--json"})).value("chosen_size").toInt(),
            Json(Size(HighPressure + QStringList{"--json"})).value("chosen_size").toInt());
}

// A saved connection size answers for its own filter size only; another size gets the standard one
// and is not refused for an option the user never typed.
TEST(OpenApplication, ASavedConnectionSizeHoldsForItsFilterSizeOnly) {
  QTemporaryDir dir;
  const QString file = dir.filePath("cs2.brennmoor");
  const QStringList options{"--series", "LK", "--grade", "46", "--hot-temp", "50", "--cold-temp",       "0",
                            "--flow",   "40", "--media", "D",  "--micron",   "10", "--connection-size", "2"};
  ASSERT_EQ(Size(options + QStringList{"--save", file}).Status, 0);
  const CommandRun same = Size({"--open", file});
  EXPECT_EQ(same.Out, Size(options).Out);
  // LK 070 offers no third connection size: the size saved for LK 030 is not carried there.
  const CommandRun other = Size({"--open", file, "--flow", "100", "--json"});
  ASSERT_EQ(other.Status, 0) << other.Err << other.Out;
  const QJsonObject report = Json(other);
  EXPECT_EQ(report.value("part_number").toString(), "LK 070 D10 B/B ");
  EXPECT_EQ(report.value("messages").toArray().first().toString(),
            "The connection size saved was chosen for LK 030; LK 070 takes its standard connection size G "
            "1 1/2.");
  // Given on the command line, it is the user's: the standard size asked for is taken, unsaid.
  QStringList fresh = options;
  fresh[fresh.indexOf("--flow") + 1] = "100";
  fresh.removeAt(fresh.indexOf("--connection-size") + 1);
  fresh.removeAll("--connection-size");
  EXPECT_EQ(Size({"--open", file, "--flow", "100", "--connection-size", "0"}).Out, Size(fresh).Out);
}

// One viscosity given replaces that viscosity only, whatever mode the file was saved in.
TEST(OpenApplication, OneViscosityGivenReplacesOnlyItself) {
  QTemporaryDir dir;
  const QString viscosities = dir.filePath("v.brennmoor");
  ASSERT_EQ(Size(HighPressure + QStringList{"--save", viscosities}).Status, 0);
  EXPECT_EQ(Line(Size({"--open", viscosities, "--hot-viscosity", "40"}).Out, "Viscosity"),
            "Viscosity     hot 40 cSt, cold 300 cSt");
  EXPECT_EQ(Line(Size({"--open", viscosities, "--cold-viscosity", "200"}).Out, "Viscosity"),
            "Viscosity     hot 30 cSt, cold 200 cSt");
  // From oil mode: the oil's viscosities stand in the file, and the one not given is kept.
  const QString oil = dir.filePath("oil.brennmoor");
  ASSERT_EQ(Size(SaveCases[0].Options + QStringList{"--save", oil}).Status, 0);
  const std::string oilViscosity = Line(Size(SaveCases[0].Options).Out, "Viscosity");
  const std::string cold = oilViscosity.substr(oilViscosity.find("cold"));
  EXPECT_EQ(Line(Size({"--open", oil, "--hot-viscosity", "30"}).Out, "Viscosity"),
            "Viscosity     hot 30 cSt, " + cold);
}

// The oil mode's viscosities are saved as the window's checks write them into its fields.
TEST(SaveApplication, OilModeSavesTheOilsViscosities) {
  QTemporaryDir dir;
  const QString oil = dir.filePath("oil.brennmoor");
  const CommandRun sized = Size(SaveCases[0].Options + QStringList{"--save", oil, "--json"});
  ASSERT_EQ(sized.Status, 0) << sized.Err;
  const QJsonObject conditions =
      QJsonDocument::fromJson(ReadAll(oil)).object().value("conditions").toObject();
  EXPECT_EQ(conditions.value("hotViscosity").toInt(), Json(sized).value("hot_viscosity").toInt());
  EXPECT_EQ(conditions.value("coldViscosity").toInt(), Json(sized).value("cold_viscosity").toInt());
  EXPECT_NE(conditions.value("coldViscosity").toInt(), 30);
}

// "--save -" writes the file to standard output in place of the report; a write-protected file is
// not replaced.
TEST(SaveApplication, ToStandardOutputAndNeverOverAWriteProtectedFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.brennmoor");
  ASSERT_EQ(Size(HighPressure + QStringList{"--save", file}).Status, 0);
  const CommandRun piped = Size(HighPressure + QStringList{"--save", "-"});
  EXPECT_EQ(piped.Status, 0);
  EXPECT_EQ(QByteArray::fromStdString(piped.Out), ReadAll(file));
  EXPECT_EQ(Size(HighPressure + QStringList{"--save", "-", "--json"}).Status, 2);

  ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
  const QByteArray before = ReadAll(file);
  QStringList sixty = HighPressure;
  sixty[sixty.indexOf("--flow") + 1] = "60";
  const CommandRun locked = Size(sixty + QStringList{"--save", file});
  EXPECT_EQ(locked.Status, 2);
  EXPECT_NE(locked.Err.find("cannot write: the file is write-protected"), std::string::npos) << locked.Err;
  EXPECT_TRUE(locked.Out.empty());
  EXPECT_EQ(ReadAll(file), before);
}

}  // namespace
