// Folder names that are not UTF-8: the installer's own folder, the target folder, HOME and
// XDG_DATA_HOME lead to the folders they name, byte for byte, or are refused with a message that
// names them; never a file found under a lost name, never a new folder of a mangled name.

#include "installer/native_names.h"

#include "installer/desktop_entry.h"
#include "installer/install_steps.h"
#include "installer/start_menu_shortcut.h"

#include "tests/installer/install_fixture.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class RecordingShortcuts : public StartMenuShortcuts {
 public:
  void CreateStartMenuShortcut(const QString&, const QString&, const QString& target) override {
    Targets.push_back(target);
  }
  std::vector<QString> Targets;
};

TEST(NativeNames, KeepTheBytesOfANameThatIsNotUtf8) {
  const struct {
    const char* Why;
    QByteArray Bytes;
    bool Text;
    const char16_t* Shown;
  } cases[] = {
      {"UTF-8", "/srv/M\xc3\xbchle", true, u"/srv/M\u00fchle"},
      {"Latin-1", "/srv/M\xfchle", false, u"/srv/M\ufffdhle"},
      {"cut-off sequence at the end", "/srv/a\xe2\x82", false, u"/srv/a\ufffd\ufffd"},
      {"overlong slash", "/srv/\xc0\xaf", false, u"/srv/\ufffd\ufffd"},
      {"encoded surrogate", "/srv/\xed\xb3\xa9", false, u"/srv/\ufffd\ufffd\ufffd"},
      {"four-byte character", "/srv/\xf0\x9f\x94\xa7", true, u"/srv/\U0001F527"},
  };
  for (const auto& c : cases) {
    const QString name = NameFromBytes(c.Bytes);
    EXPECT_EQ(NameBytes(name), c.Bytes) << c.Why;
    EXPECT_EQ(IsTextName(name), c.Text) << c.Why;
    EXPECT_EQ(ShownName(name), QString::fromUtf16(c.Shown)) << c.Why;
  }
}

class NonUtf8InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root.Path().isEmpty());
    for (const QByteArray& folder : {installer, current}) ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
  }
  // Runs the installation from `installerFolder` (bytes) into `targetFolder` (bytes), in the
  // current folder `current` where a decoy program waits.
  InstallOutcome Install(const QByteArray& installerFolder, const QByteArray& targetFolder) {
    EXPECT_TRUE(WriteBytes(current + "/Tarnwick", "decoy", 0755));
    char previous[4096];
    EXPECT_NE(::getcwd(previous, sizeof previous), nullptr);
    EXPECT_EQ(::chdir(current.constData()), 0);
    InstallOutcome outcome =
        InstallProgram(installerFolder.isNull() ? QString() : NameFromBytes(installerFolder),
                       NameFromBytes(targetFolder), shortcuts);
    EXPECT_EQ(::chdir(previous), 0);
    return outcome;
  }

  ByteFolder root;
  const QByteArray installer = root.Path() +
                               "/m\xe9"
                               "dia";  // Latin-1
  const QByteArray current = root.Path() + "/current";
  RecordingShortcuts shortcuts;
};

TEST_F(NonUtf8InstallTest, TheProgramInTheInstallersFolderIsTheOneInstalled) {
  ASSERT_TRUE(WriteBytes(installer + "/Tarnwick", TestProgram, 0755));
  const QByteArray target = root.Path() + "/target/";
  const InstallOutcome outcome = Install(installer + '/', target);
  ASSERT_EQ(outcome.Result, InstallResult::Installed) << outcome.Message.toStdString();
  EXPECT_EQ(ReadBytes(target + "Tarnwick"), TestProgram);
  ASSERT_EQ(shortcuts.Targets.size(), 1u);
  EXPECT_EQ(NameBytes(shortcuts.Targets[0]), target + "Tarnwick");
  EXPECT_EQ(ReadBytes(current + "/Tarnwick"), "decoy");
}

TEST_F(NonUtf8InstallTest, RefusalsNameTheFolderAndMakeNothing) {
  ASSERT_TRUE(WriteBytes(root.Path() + "/ok.txt", "", 0644));
  const struct {
    const char* Why;
    QByteArray InstallerFolder;  // null: the system did not tell it
    bool ProgramThere;
    QByteArray Target;
    InstallResult Result;
    QString Message;
  } cases[] = {
      {"installer folder without the program", installer + '/', false, root.Path() + "/target/",
       InstallResult::MissingSource,
       QStringLiteral("Cannot locate source file ") + QString::fromUtf8(root.Path()) +
           QStringLiteral("/m\uFFFDdia/Tarnwick.")},
      {"installer folder unknown", QByteArray(), false, root.Path() + "/target/",
       InstallResult::MissingSource, QStringLiteral("Cannot locate source file Tarnwick.")},
      {"target folder not UTF-8", installer + '/', true, root.Path() + "/Pr\xf6gramme/Brennmoor/",
       InstallResult::TargetRefused,
       QStringLiteral("The folder ") + QString::fromUtf8(root.Path()) +
           QStringLiteral(
               "/Pr\uFFFDgramme/Brennmoor/ cannot be used: its name is not valid UTF-8, which the menu "
               "entry needs. Choose another folder.")},
  };
  for (const auto& c : cases) {
    if (c.ProgramThere) {
      ASSERT_TRUE(WriteBytes(installer + "/Tarnwick", TestProgram, 0755));
    } else {
      ::unlink((installer + "/Tarnwick").constData());
    }
    const InstallOutcome outcome = Install(c.InstallerFolder, c.Target);
    EXPECT_EQ(outcome.Result, c.Result) << c.Why;
    EXPECT_EQ(outcome.Message, c.Message) << c.Why;
    EXPECT_TRUE(shortcuts.Targets.empty()) << c.Why;
    // Nothing made: no target folder, no folder of a mangled name beside it.
    EXPECT_EQ(Entries(root.Path()),
              (std::vector<QByteArray>{"current", installer.mid(root.Path().size() + 1), "ok.txt"}))
        << c.Why;
    EXPECT_EQ(Entries(current), std::vector<QByteArray>{"Tarnwick"}) << c.Why;
  }
}

// The desktop entry goes into the applications folder of a HOME that is not UTF-8, by its bytes.
TEST_F(NonUtf8InstallTest, TheMenuEntryGoesIntoTheHomeFolderItNames) {
  const QByteArray home = root.Path() + "/h\xe9me";
  ASSERT_EQ(::mkdir(home.constData(), 0755), 0);
  const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
  const bool hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  qputenv("HOME", home);
  qunsetenv("XDG_DATA_HOME");
  const QString applications = UserApplicationsFolder();
  qputenv("HOME", oldHome);
  if (hadData) qputenv("XDG_DATA_HOME", oldData);
  EXPECT_EQ(NameBytes(applications), home + "/.local/share/applications");

  DesktopEntryShortcuts entries(applications);
  entries.CreateStartMenuShortcut(StartMenuFolder, ShortcutName,
                                  QStringLiteral("/opt/Travek/Brennmoor/Tarnwick"));
  const QByteArray entry = ReadBytes(home + "/.local/share/applications/Travek/Brennmoor.desktop");
  EXPECT_TRUE(entry.contains("\nExec=\"/opt/Travek/Brennmoor/Tarnwick\"\n")) << entry.toStdString();
  EXPECT_EQ(Entries(root.Path()), (std::vector<QByteArray>{"current", home.mid(root.Path().size() + 1),
                                                           installer.mid(root.Path().size() + 1)}));
  EXPECT_EQ(Entries(home + "/.local/share/applications/Travek"),
            std::vector<QByteArray>{"Brennmoor.desktop"});
}

// The running installer's places, written by the copy of this test program that the next test
// starts from a folder whose name is not UTF-8 (a test of its own, skipped unless asked).
TEST(RunningPlacesProbe, WritesThePlaces) {
  const QByteArray out = qgetenv("INSTALLER_PLACES_PROBE");
  if (out.isEmpty()) GTEST_SKIP() << "started by RunningFromANonUtf8Folder only";
  const SetupPlaces places = CurrentSetupPlaces();
  ASSERT_TRUE(WriteBytes(
      out, NameBytes(places.InstallerFolder) + '\n' + NameBytes(places.TargetFolder) + '\n', 0644));
}

// Whether the ordinary user nobody can run a program here at all (in a root folder that only its
// owner may enter, as a chroot made in a private temporary folder, it cannot).
bool NobodyCanRunPrograms() {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(122);
    ::execl("/bin/true", "true", static_cast<char*>(nullptr));
    ::_exit(121);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(NonUtf8InstallTest, RunningFromANonUtf8FolderFindsThatFolderAndTheHomeItNames) {
  const QByteArray home = root.Path() + "/h\xe9me";
  ASSERT_EQ(::mkdir(home.constData(), 0755), 0);
  const QByteArray program = installer + "/installer_steps_test";
  ASSERT_TRUE(WriteBytes(program, ReadBytes("/proc/self/exe"), 0755));
  const QByteArray out = root.Path() + "/places";
  // Root's default target is /opt: the copy runs as an ordinary user (nobody), so that the home
  // folder counts.
  const bool asNobody = ::geteuid() == 0;
  if (asNobody && !NobodyCanRunPrograms()) GTEST_SKIP() << "the user nobody cannot run /bin/true here";
  if (asNobody) {
    ASSERT_EQ(::chmod(root.Path().constData(), 0755), 0);
    ASSERT_TRUE(WriteBytes(out, "", 0666));
    ASSERT_EQ(::chmod(out.constData(), 0666), 0);
  }
  const pid_t child = ::fork();
  if (child == 0) {
    if (asNobody && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(122);
    ::setenv("HOME", home.constData(), 1);
    ::setenv("INSTALLER_PLACES_PROBE", out.constData(), 1);
    ::execl(program.constData(), program.constData(), "--gtest_filter=RunningPlacesProbe.*",
            static_cast<char*>(nullptr));
    ::_exit(121);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the copy ended with wait status " << status << " (exit " << WEXITSTATUS(status) << ")";
  EXPECT_EQ(ReadBytes(out), installer + "/\n" + home + "/.local/opt/Travek/Brennmoor/\n");
}

}  // namespace
