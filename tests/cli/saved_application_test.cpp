// tarnwick-size --open and --save: a sized application saved and opened again is the same
// application, options given override the file's values, and a file that cannot be taken is
// refused with nothing written.

#include "size_command.h"

#include "../support/file_bytes.h"
#include "engine/application_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

  // A new flow: as if the options had been typed with that flow.
  QStringList changed = options;
  // The value follows its option: --flow stands at index 8, so element 9 changes from 120 to 150.
  changed[changed.indexOf("--flow") + 1] = "150";
  EXPECT_EQ(Size({"--open", file, "--flow", "150"}).Out, Size(changed).Out);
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
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QTemporaryDir dir;
    const QString file = dir.filePath("in.brennmoor");
    // A folder under the file's name exists but cannot be read as a file.
    if (c.Content.isEmpty())
      ASSERT_TRUE(QDir(dir.path()).mkdir("in.brennmoor"));
    else
      Put(file, c.Content);
    const QString saved = dir.filePath("out.brennmoor");
    const CommandRun run = Size({"--open", file, "--save", saved});
    EXPECT_EQ(run.Status, 2);
    // The message gives the file's name without its directory, so the random temporary path does
    // not enter the comparison.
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

}  // namespace
