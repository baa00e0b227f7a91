// The desktop entry of the installed program: its escaping, where it goes, and whole installations
// into folders with awkward names whose entries are checked by the format's validator, by a reader
// written after the format's rules (desktop_exec.py) and, where GLib's gio is present, launched.

#include "installer/desktop_entry.h"

#include "installer/install_steps.h"

#include "tests/installer/install_fixture.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Sets an environment variable for the length of a test, restoring the earlier state after.
class ScopedEnvironment {
 public:
  // The old state is read in the initialiser list, before the body overwrites it.
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), hadValue_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    // qgetenv gives an empty value both for an unset variable and for one set to nothing;
    // hadValue_ keeps the two apart, so an unset variable is removed again rather than left empty.
    if (hadValue_) {
      qputenv(name_, previous_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  // The pointer is kept, not the characters, so the name must outlive the object; a string literal
  // does.
  const char* name_;
  bool hadValue_;
  QByteArray previous_;
};

// Two layers of escaping add up. Inside the quotes a " becomes \", and storing that as a string
// value doubles the backslash, giving \\". A single backslash thus ends up as four. A percent sign
// is doubled and also brings in the sh form, while "=" alone changes nothing.
TEST(DesktopExecValue, QuotesThePathAndEscapesWhatQuotesStorageAndFieldCodesNeed) {
  // Expected values as they stand in the file.
  const struct {
    const char* Program;
    const char* Expected;
  } cases[] = {
      {"/opt/Travek/Brennmoor/Tarnwick", R"("/opt/Travek/Brennmoor/Tarnwick")"},
      {"/home/ann/my programs/Tarnwick", R"("/home/ann/my programs/Tarnwick")"},
      {R"(/home/ann/"q" 'a'/Tarnwick)", R"("/home/ann/\\"q\\" 'a'/Tarnwick")"},
      {"/home/ann/$HOME `id`/Tarnwick", R"("/home/ann/\\$HOME \\`id\\`/Tarnwick")"},
      {R"(/home/ann/back\slash/Tarnwick)", R"("/home/ann/back\\\\slash/Tarnwick")"},
      {"/home/ann/tab\there/Tarnwick", R"("/home/ann/tab\there/Tarnwick")"},
      {"/home/ann/100% %f/Tarnwick", R"(sh -c "exec \\"\\$0\\"" "/home/ann/100%% %%f/Tarnwick")"},
      {"/home/ann/a=b%c/Tarnwick", R"(sh -c "exec \\"\\$0\\"" "/home/ann/a=b%%c/Tarnwick")"},
      {"/home/ann/a=b/Tarnwick", R"("/home/ann/a=b/Tarnwick")"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopExecValue(QString::fromUtf8(c.Program)), QString::fromUtf8(c.Expected)) << c.Program;
  }
}

TEST(DesktopStringValue, EscapesBackslashNewlineTabAndReturn) {
  // Quotes, dollar and percent signs pass unchanged: they have a meaning in an Exec value but not
  // in a plain string value.
  EXPECT_EQ(DesktopStringValue(QStringLiteral("/a b/\"q\"/$x/%y/")), QStringLiteral("/a b/\"q\"/$x/%y/"));
  EXPECT_EQ(DesktopStringValue(QStringLiteral("a\\b\nc\td\re")), QStringLiteral("a\\\\b\\nc\\td\\re"));
}

TEST(UserApplicationsFolder, FollowsAnAbsoluteXdgDataHomeAndFallsBackToTheHomeFolder) {
  // Fixes the home folder for all three cases, so the fallback path is known on every machine.
  const ScopedEnvironment home("HOME", "/home/ann");
  {
    const ScopedEnvironment dataHome("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(UserApplicationsFolder(), QStringLiteral("/srv/data/applications"));
  }
  {
    // A relative value is treated like an empty one: both lead to the fallback under HOME.
    const ScopedEnvironment relative("XDG_DATA_HOME", "data");
    EXPECT_EQ(UserApplicationsFolder(), QStringLiteral("/home/ann/.local/share/applications"));
  }
  {
    const ScopedEnvironment empty("XDG_DATA_HOME", "");
    EXPECT_EQ(UserApplicationsFolder(), QStringLiteral("/home/ann/.local/share/applications"));
  }
}

TEST(DesktopEntryShortcuts, WritesTheEntryIntoItsSubfolderAndReplacesAnOlderOne) {
  InstallFolders folders;
  DesktopEntryShortcuts shortcuts(folders.ApplicationsFolder());
  shortcuts.CreateStartMenuShortcut(QStringLiteral("Travek"), QStringLiteral("Brennmoor"),
                                    QStringLiteral("/opt/old place/Tarnwick"));
  // Same folder and name as before but another program, so the second call has to overwrite the
  // first entry.
  shortcuts.CreateStartMenuShortcut(QStringLiteral("Travek"), QStringLiteral("Brennmoor"),
                                    QStringLiteral("/opt/Travek/Brennmoor/Tarnwick"));
  // The exact list also shows that no second or temporary file is left beside the entry.
  EXPECT_EQ(InstallFolders::Entries(folders.ApplicationsFolder() + QStringLiteral("/Travek")),
            QStringList{QStringLiteral("Brennmoor.desktop")});
  // Compared in full, so the order of the keys counts as well. Path is the program's folder with
  // its closing slash.
  EXPECT_EQ(InstallFolders::ReadFile(folders.DesktopEntry()),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Version=1.4\n"
            "Name=Brennmoor\n"
            "Exec=\"/opt/Travek/Brennmoor/Tarnwick\"\n"
            "Path=/opt/Travek/Brennmoor/\n"
            "Icon=brennmoor\n"
            "Terminal=false\n"
            "Categories=Office;Engineering;\n"
            "StartupWMClass=Travek Brennmoor\n");
}

struct ProcessResult {
  // Stays -1 when the process did not start, ran out of time or crashed, so a check for 0 fails in
  // each of these cases.
  int ExitCode = -1;
  QByteArray Output;
};

ProcessResult RunProcess(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  // Both streams land in Output, so a complaint is seen wherever the tool prints it.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return {};
  // After a crash exitCode() has no meaning, hence the look at exitStatus() first.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll()};
}

// Each folder name gets a fixture of its own, and with it its own InstallFolders.
class AwkwardFolderTest : public ::testing::TestWithParam<const char*> {
 protected:
  InstallFolders folders;
};

// Installs into the awkward folder, then checks the entry in three independent ways: the validator
// accepts it, the script's reader gets the expected arguments from it, and a real launch reports
// the right program and working folder.
TEST_P(AwkwardFolderTest, TheDesktopEntryIsValidAndStartsExactlyTheCopiedProgram) {
  const QString folder = folders.Root() + u'/' + QString::fromUtf8(GetParam());
  DesktopEntryShortcuts shortcuts(folders.ApplicationsFolder());
  const InstallOutcome outcome = InstallProgram(folders.InstallerFolder(), folder, shortcuts);
  ASSERT_EQ(outcome.Result, InstallResult::Installed) << outcome.Message.toStdString();
  const QString program = folder + QStringLiteral("/Tarnwick");
  ASSERT_EQ(outcome.InstalledFile, program);

  const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate (desktop-file-utils) is needed";
  const ProcessResult validation = RunProcess(validator, {folders.DesktopEntry()});
  EXPECT_EQ(validation.ExitCode, 0) << validation.Output.toStdString();
  // The output must be empty too, since a mere warning can leave the exit code at 0.
  EXPECT_TRUE(validation.Output.isEmpty()) << validation.Output.toStdString();

  const ProcessResult reading = RunProcess(QStringLiteral(PYTHON3_EXECUTABLE),
                                           {QStringLiteral(DESKTOP_EXEC_SCRIPT), folders.DesktopEntry()});
  ASSERT_EQ(reading.ExitCode, 0) << reading.Output.toStdString();
  const QJsonObject entry = QJsonDocument::fromJson(reading.Output).object();
  QStringList argv;
  // Arguments are compared as a list, so a path split at a blank shows up as extra items.
  for (const QJsonValue& argument : entry.value(QStringLiteral("argv")).toArray())
    argv << argument.toString();
  // A path with "%" goes through sh; see DesktopExecValue.
  const QStringList expected =
      program.contains(u'%')
          ? QStringList{QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral(R"(exec "$0")"), program}
          : QStringList{program};
  EXPECT_EQ(argv, expected);
  EXPECT_EQ(entry.value(QStringLiteral("path")).toString(), folder + u'/');

  const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
  // Without gio the test ends here as passed, on the strength of the checks above.
  if (gio.isEmpty()) {
    std::cout << "gio (libglib2.0-bin) not found: the entry was not launched\n";
    return;
  }
  const QString marker = folders.Root() + QStringLiteral("/launched");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Set for the launched process alone, through a copy of the environment; this process keeps its
  // own.
  environment.insert(QStringLiteral("BRENNMOOR_LAUNCH_MARKER"), marker);
  const ProcessResult launch =
      RunProcess(gio, {QStringLiteral("launch"), folders.DesktopEntry()}, environment);
  ASSERT_EQ(launch.ExitCode, 0) << launch.Output.toStdString();
  // gio returns once the program is started; the program writes its marker soon after.
  // (A folder name may itself hold a line break: the marker is complete once it is as long as
  // the expected text.)
  const QByteArray expectedMarker = (program + u'\n' + folder + u'\n').toUtf8();
  // Up to ten seconds, looking every 20 ms, so a quick start doesn't wait for the whole time.
  const QDeadlineTimer deadline(10000);
  QByteArray launched;
  while (!deadline.hasExpired()) {
    launched = InstallFolders::ReadFile(marker);
    if (launched.size() >= expectedMarker.size() && launched.endsWith('\n')) break;
    QThread::msleep(20);
  }
  // Reached after a timeout as well: a missing or half-written marker fails here, with its content
  // in the message.
  EXPECT_EQ(QString::fromUtf8(launched), QString::fromUtf8(expectedMarker));
}

// Raw literals keep their backslashes as characters, while the plain "line\nbreak" holds a real
// line break. The names with a percent sign take the sh form, and "plain/deeper folder" needs two
// levels of folders to be made.
INSTANTIATE_TEST_SUITE_P(Folders, AwkwardFolderTest,
                         ::testing::Values(R"(blanks "double" 'single' $HOME `id` back\slash)",
                                           R"(100% off %f $(id) \\ "q")", "plain/deeper folder",
                                           "  two  blanks ", R"("quoted")", "'single'", "$HOME $", "`id`",
                                           ";&|<>~*?#()", R"(back\slash \\ \)", "100%", "%%", "%f %u %%f",
                                           "key=value", "a=b%c", "line\nbreak", "=%"));

}  // namespace
