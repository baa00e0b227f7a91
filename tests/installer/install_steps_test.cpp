// The install steps without the window: the target file name, the default folders, the copy and
// its failures, and a whole installation into temporary folders.

#include "installer/install_steps.h"

#include "installer/start_menu_shortcut.h"

#include "tests/installer/install_fixture.h"
#include "tests/support/small_file_system.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cerrno>
#include <ctime>

namespace {

// Runs the install functions directly on temporary folders, from the path helpers through the copy
// of one file to a whole installation. The copy tests compare the returned result, the target's
// content and the folder's listing, where a left-over partial copy would show as an extra name.
// The installation tests pass a recorder instead of the real menu, so they can tell whether the
// shortcut step was reached. Failures are provoked with real system errors such as a file in place
// of a folder, an unreadable source or a full disk, so the expected numbers are errno values.
struct ShortcutRequest {
  QString Folder;
  QString Name;
  QString Target;
};

// InstallProgram takes its shortcuts by reference, so this recorder sees the exact arguments; an
// empty list shows that a failed installation stopped before the menu was touched.
class RecordingShortcuts : public StartMenuShortcuts {
 public:
  void CreateStartMenuShortcut(const QString& folder, const QString& name, const QString& target) override {
    Requests.push_back({folder, name, target});
  }
  std::vector<ShortcutRequest> Requests;
};

// Sets the process's file mode mask for the length of a test.
class ScopedUmask {
 public:
  // umask returns the mask it replaces, so one call both sets the new mask and saves the old one.
  // The mask belongs to the whole process, not to this object.
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  // Runs also when a failed ASSERT leaves the test early, so the mask cannot leak into later
  // tests.
  ~ScopedUmask() { ::umask(previous_); }

 private:
  mode_t previous_;
};

// The root folder is the edge case: "/" already ends in the separator, so the result is
// "/Tarnwick" and not "//Tarnwick".
TEST(TargetProgramFile, AppendsTheSeparatorOnlyWhenTheFolderLacksIt) {
  const struct {
    const char* Folder;
    const char* Expected;
  } cases[] = {
      {"/opt/Travek/Brennmoor", "/opt/Travek/Brennmoor/Tarnwick"},
      {"/opt/Travek/Brennmoor/", "/opt/Travek/Brennmoor/Tarnwick"},
      {"/home/ann/my programs", "/home/ann/my programs/Tarnwick"},
      {"/", "/Tarnwick"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TargetProgramFile(QString::fromUtf8(c.Folder)), QString::fromUtf8(c.Expected)) << c.Folder;
  }
}

// A home folder with or without its last "/" must give the same target, without a doubled
// separator. For root the home folder plays no part: "/root" still leads to /opt.
TEST(DefaultTargetFolder, IsTheUsersOwnFolderForAnOrdinaryUserAndOptForRoot) {
  EXPECT_EQ(DefaultTargetFolder(false, QStringLiteral("/home/ann")),
            QStringLiteral("/home/ann/.local/opt/Travek/Brennmoor/"));
  EXPECT_EQ(DefaultTargetFolder(false, QStringLiteral("/home/ann/")),
            QStringLiteral("/home/ann/.local/opt/Travek/Brennmoor/"));
  EXPECT_EQ(DefaultTargetFolder(true, QStringLiteral("/root")), QStringLiteral("/opt/Travek/Brennmoor/"));
}

// The members are initialised in the order of their declaration, and each path is built from
// members above it, so this order must stay: folders, then targetFolder, then target.
class CopyProgramFileTest : public ::testing::Test {
 protected:
  InstallFolders folders;
  const QString source = folders.InstallerFolder() + QStringLiteral("Tarnwick");
  const QString targetFolder = folders.Root() + QStringLiteral("/target/");
  const QString target = targetFolder + QStringLiteral("Tarnwick");

  // The folder is made here because ASSERT macros return from the function, which a constructor
  // does not allow; a failure here also keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(targetFolder)); }
};

TEST_F(CopyProgramFileTest, CopiesTheContentWithThePermissionBitsOfTheSource) {
  // A strict mask shows that the bits come from the source and not from the defaults of a new file.
  const ScopedUmask strict(0077);
  ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0755), 0);
  const CopyResult result = CopyProgramFile(source, target);
  EXPECT_TRUE(result.Succeeded()) << result.Error;
  EXPECT_EQ(InstallFolders::ReadFile(target), TestProgram);
  // A file merely created with 0755 under the mask 0077 would end up as 0700, so 0755 shows that
  // the mode was set explicitly.
  EXPECT_EQ(InstallFolders::Mode(target), 0755u);
  EXPECT_EQ(InstallFolders::Entries(targetFolder), QStringList{QStringLiteral("Tarnwick")});
}

// The older file has mode 0600, so the final 0755 shows that the mode follows the source and not
// the file being replaced.
TEST_F(CopyProgramFileTest, ReplacesAnExistingProgram) {
  InstallFolders::WriteFile(target, "an older program", 0600);
  const CopyResult result = CopyProgramFile(source, target);
  EXPECT_TRUE(result.Succeeded()) << result.Error;
  EXPECT_EQ(InstallFolders::ReadFile(target), TestProgram);
  EXPECT_EQ(InstallFolders::Mode(target), 0755u);
  EXPECT_EQ(InstallFolders::Entries(targetFolder), QStringList{QStringLiteral("Tarnwick")});
}

// Both paths name one file here, so a copy that emptied the target before reading the source would
// destroy the program.
TEST_F(CopyProgramFileTest, CopyingTheProgramOntoItselfKeepsItWhole) {
  const CopyResult result = CopyProgramFile(source, source);
  EXPECT_TRUE(result.Succeeded()) << result.Error;
  EXPECT_EQ(InstallFolders::ReadFile(source), TestProgram);
  EXPECT_EQ(InstallFolders::Entries(folders.InstallerFolder()), QStringList{QStringLiteral("Tarnwick")});
}

TEST_F(CopyProgramFileTest, ReportsProgressForEveryBlockOfALargeProgram) {
  InstallFolders::WriteFile(source, QByteArray(700 * 1024, 'x'), 0755);
  int calls = 0;
  const CopyResult result = CopyProgramFile(source, target, [&calls] { ++calls; });
  EXPECT_TRUE(result.Succeeded()) << result.Error;
  // With full reads, three calls for 700 KiB need a block of at least 233.4 KiB and less than 350
  // KiB, for example 256 + 256 + 188 KiB. A different block size can change this count.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(InstallFolders::ReadFile(target).size(), 700 * 1024);
}

TEST_F(CopyProgramFileTest, ARefusedStepIsRefusedWithTheSystemsErrorAndLeavesNoFileBehind) {
  // A folder below a regular file and a program name taken by a folder refuse even root.
  InstallFolders::WriteFile(folders.Root() + QStringLiteral("/plain"), "not a folder");
  const CopyResult belowFile =
      CopyProgramFile(source, folders.Root() + QStringLiteral("/plain/sub/Tarnwick"));
  EXPECT_EQ(belowFile.Failure, CopyFailure::Refused);
  EXPECT_EQ(belowFile.Error, ENOTDIR);

  // Puts a folder where the program file should go. It stays for the last case below.
  ASSERT_TRUE(QDir().mkpath(target));
  const CopyResult ontoFolder = CopyProgramFile(source, target);
  EXPECT_EQ(ontoFolder.Failure, CopyFailure::Refused);
  EXPECT_EQ(ontoFolder.Error, EISDIR);
  EXPECT_EQ(InstallFolders::Entries(targetFolder), QStringList{QStringLiteral("Tarnwick")});
  EXPECT_TRUE(QFileInfo(target).isDir());

  // The target is still a folder, so ENOENT instead of EISDIR shows that a missing source is
  // reported ahead of the trouble with the target.
  const CopyResult noSource = CopyProgramFile(folders.Root() + QStringLiteral("/missing"), target);
  EXPECT_EQ(noSource.Failure, CopyFailure::Refused);
  EXPECT_EQ(noSource.Error, ENOENT);
}

TEST_F(CopyProgramFileTest, AWriteProtectedFolderRefusesTheCopy) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into write-protected folders";
  // Mode 0555 still allows the folder to be entered and listed but no entry to be added, so making
  // a file in it fails with EACCES.
  ASSERT_EQ(::chmod(QFile::encodeName(targetFolder).constData(), 0555), 0);
  const CopyResult result = CopyProgramFile(source, target);
  ::chmod(QFile::encodeName(targetFolder).constData(), 0755);
  EXPECT_EQ(result.Failure, CopyFailure::Refused);
  EXPECT_EQ(result.Error, EACCES);
  EXPECT_TRUE(InstallFolders::Entries(targetFolder).isEmpty());
}

TEST_F(CopyProgramFileTest, AReadErrorIsAnInputOutputFailureThatKeepsTheOlderProgram) {
  // The memory file of the reading process opens as a regular file, and reading its first page
  // (never mapped) fails with EIO.
  const QString failingSource = folders.Root() + QStringLiteral("/failing");
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), failingSource));
  InstallFolders::WriteFile(target, "the older program", 0755);
  const CopyResult result = CopyProgramFile(failingSource, target);
  // Opening the source worked and reading it failed, which is what separates this result from
  // Refused.
  EXPECT_EQ(result.Failure, CopyFailure::InputOutput);
  EXPECT_EQ(result.Error, EIO);
  EXPECT_EQ(InstallFolders::ReadFile(target), "the older program");
  EXPECT_EQ(InstallFolders::Entries(targetFolder), QStringList{QStringLiteral("Tarnwick")});
}

// A killed installer leaves its hidden partial copy; the next copy to that folder removes copies of
// that pattern once they are a minute old, and nothing else.
TEST_F(CopyProgramFileTest, RemovesOldPartialCopiesOfKilledInstallsAndNothingElse) {
  // The times are set back after the write, because writing would set them to now. The age is in
  // seconds, so 120 is past the one-minute limit and 5 is not. A failed ASSERT in here leaves only
  // the lambda, not the test.
  const auto make = [this](const QString& name, time_t age) {
    InstallFolders::WriteFile(targetFolder + name, "partial", 0600);
    const QByteArray native = QFile::encodeName(targetFolder + name);
    const utimbuf times{::time(nullptr) - age, ::time(nullptr) - age};
    ASSERT_EQ(::utime(native.constData(), &times), 0);
  };
  make(QStringLiteral(".Tarnwick-aB3dE9"), 120);  // a killed copy: removed
  make(QStringLiteral(".Tarnwick-Fresh1"), 5);    // maybe another installer's copy under way
  // The ending has seven characters where the pattern has six, so age alone does not get a file
  // removed.
  make(QStringLiteral(".Tarnwick-toolong"), 120);
  // The leading dot is missing.
  make(QStringLiteral("Tarnwick-aB3dE9"), 120);
  // The hidden copy of another program name stays.
  make(QStringLiteral(".Other-aB3dE9"), 120);
  const CopyResult result = CopyProgramFile(source, target);
  EXPECT_TRUE(result.Succeeded()) << result.Error;
  // The listing is sorted by name and includes hidden files, so the expected names must be in this
  // order.
  EXPECT_EQ(InstallFolders::Entries(targetFolder),
            (QStringList{QStringLiteral(".Other-aB3dE9"), QStringLiteral(".Tarnwick-Fresh1"),
                         QStringLiteral(".Tarnwick-toolong"), QStringLiteral("Tarnwick"),
                         QStringLiteral("Tarnwick-aB3dE9")}));
}

// A full disk fails the copy as an input/output failure with ENOSPC and keeps the older program.
TEST_F(CopyProgramFileTest, AFullDiskKeepsTheOlderProgram) {
  const SmallFileSystem disk(32);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  const QString onDisk = disk.FilePath(QStringLiteral("Tarnwick"));
  InstallFolders::WriteFile(onDisk, "the older program", 0755);
  // The sizes lie close around the limit of 28 KiB: 28671 bytes must fit and 28673 must not. The
  // older program has to survive a failure, so it takes up space while the new copy is written.
  for (const int size : {24 * 1024, 28 * 1024 - 1, 28 * 1024 + 1, 40 * 1024}) {
    SCOPED_TRACE(size);
    InstallFolders::WriteFile(source, QByteArray(size, 'p'), 0755);
    const CopyResult result = CopyProgramFile(source, onDisk);
    if (size <= 28 * 1024) {
      EXPECT_TRUE(result.Succeeded()) << result.Error;
      // The copy has replaced the small older program with a large one; putting it back gives the
      // next size the same free space.
      InstallFolders::WriteFile(onDisk, "the older program", 0755);
    } else {
      EXPECT_EQ(result.Failure, CopyFailure::InputOutput);
      EXPECT_EQ(result.Error, ENOSPC);
      EXPECT_EQ(InstallFolders::ReadFile(onDisk), "the older program");
    }
    // A partial copy left by a failed round would also take space from the next one.
    EXPECT_EQ(InstallFolders::Entries(disk.Path() + u'/'), QStringList{QStringLiteral("Tarnwick")});
  }
}

// The test framework builds a new fixture for each test, so the list of requests starts empty.
class InstallProgramTest : public ::testing::Test {
 protected:
  InstallFolders folders;
  RecordingShortcuts shortcuts;
};

TEST_F(InstallProgramTest, CreatesTheFolderWithItsParentsCopiesTheProgramAndAddsTheShortcut) {
  const QString folder = folders.Root() + QStringLiteral("/opt/Travek/Brennmoor/");
  const InstallOutcome outcome = InstallProgram(folders.InstallerFolder(), folder, shortcuts);
  EXPECT_EQ(outcome.Result, InstallResult::Installed);
  EXPECT_TRUE(outcome.Message.isEmpty());
  EXPECT_EQ(outcome.InstalledFile, folder + QStringLiteral("Tarnwick"));
  EXPECT_EQ(InstallFolders::ReadFile(folder + QStringLiteral("Tarnwick")), TestProgram);
  // This must be an ASSERT, since the lines below read the first element, which an empty list does
  // not have.
  ASSERT_EQ(shortcuts.Requests.size(), 1u);
  EXPECT_EQ(shortcuts.Requests[0].Folder, "Travek");
  EXPECT_EQ(shortcuts.Requests[0].Name, "Brennmoor");
  EXPECT_EQ(shortcuts.Requests[0].Target, folder + QStringLiteral("Tarnwick"));
}

TEST_F(InstallProgramTest, AMissingSourceStopsBeforeTheTargetFolderIsMade) {
  const QString emptyFolder = folders.Root() + QStringLiteral("/empty/");
  ASSERT_TRUE(QDir().mkpath(emptyFolder + QStringLiteral("Tarnwick")));  // a folder is no program
  const QString folder = folders.Root() + QStringLiteral("/target");
  const InstallOutcome outcome = InstallProgram(emptyFolder, folder, shortcuts);
  EXPECT_EQ(outcome.Result, InstallResult::MissingSource);
  EXPECT_EQ(outcome.Message,
            QStringLiteral("Cannot locate source file ") + emptyFolder + QStringLiteral("Tarnwick."));
  // The source is checked before the target folder is made, so a failed start leaves no empty
  // folder behind.
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_TRUE(shortcuts.Requests.empty());
}

TEST_F(InstallProgramTest, ARefusedCopyNamesTheErrorNumberTheSourceAndTheTarget) {
  // Percent signs in the names must reach the message as they are.
  const QString blocker = folders.Root() + QStringLiteral("/100%1 %2");
  InstallFolders::WriteFile(blocker, "a file where a folder should be");
  const InstallOutcome outcome =
      InstallProgram(folders.InstallerFolder(), blocker + QStringLiteral("/sub"), shortcuts);
  EXPECT_EQ(outcome.Result, InstallResult::CopyRefused);
  // Error 20 is ENOTDIR on Linux, because the blocker is a regular file. The folder that cannot be
  // made has no result of its own here but shows up as a refused copy. Filling the text by
  // repeated arg calls could replace the %1 and %2 inside the folder name. The source is named in
  // lower case and the target is not, and the comparison is exact.
  EXPECT_EQ(outcome.Message, QStringLiteral("Error 20 when copying ") + folders.InstallerFolder() +
                                 QStringLiteral("tarnwick to ") + blocker + QStringLiteral("/sub/Tarnwick."));
  EXPECT_TRUE(shortcuts.Requests.empty());
}

TEST_F(InstallProgramTest, AReadErrorIsReportedAsAnInputOutputFailure) {
  const QString installer = folders.Root() + QStringLiteral("/broken/");
  ASSERT_TRUE(QDir().mkpath(installer));
  // The link passes the check for a missing source and fails only when it is read, which gives
  // EIO, number 5 on Linux.
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), installer + QStringLiteral("Tarnwick")));
  const QString folder = folders.Root() + QStringLiteral("/target/");
  const InstallOutcome outcome = InstallProgram(installer, folder, shortcuts);
  EXPECT_EQ(outcome.Result, InstallResult::CopyInputOutput);
  EXPECT_EQ(outcome.Message, QStringLiteral("Error 5 when copying ") + installer +
                                 QStringLiteral("tarnwick to ") + folder + QStringLiteral("Tarnwick."));
  // Entries also gives an empty list for a folder that does not exist, so this shows that no file
  // is left, not that the folder was made.
  EXPECT_TRUE(InstallFolders::Entries(folder).isEmpty());
  EXPECT_TRUE(shortcuts.Requests.empty());
}

}  // namespace
