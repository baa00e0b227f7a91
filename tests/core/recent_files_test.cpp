// The recent files of the File menu, kept in a settings store handed in.

#include "core/recent_files.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test runs on a new fixture object, and so on its own folder and its own empty store;
// entries added in one test are not seen by the next.
class RecentFilesTest : public ::testing::Test {
 protected:
  [[nodiscard]] QString Path(const QString& name) const { return folder.filePath(name); }
  // Must stay declared before the store: members are built in this order, and the store's path
  // comes from the folder. They go in reverse, so the store writes its last changes while the
  // folder still exists.
  QTemporaryDir folder;
  QSettings store{folder.filePath("settings.ini"), QSettings::IniFormat};
};

TEST_F(RecentFilesTest, NewestFirstWithoutDuplicatesAndAtMostEight) {
  RecentFiles recent(store);
  EXPECT_TRUE(recent.List().isEmpty());
  // Ten files go into a list that keeps eight: a1 and a2 drop off the end, which leaves a10 down
  // to a3.
  for (int i = 1; i <= 10; ++i) recent.Add(Path(QStringLiteral("a%1.brennmoor").arg(i)));
  QStringList expected;
  for (int i = 10; i >= 3; --i) expected << Path(QStringLiteral("a%1.brennmoor").arg(i));
  EXPECT_EQ(recent.List(), expected);

  // Opening one again moves it to the top, once.
  recent.Add(Path("a5.brennmoor"));
  expected.removeAll(Path("a5.brennmoor"));
  expected.prepend(Path("a5.brennmoor"));
  EXPECT_EQ(recent.List(), expected);

  // Taken from the middle of a full list. Seven entries remain in their order, and a1 and a2,
  // dropped earlier, do not come back.
  recent.Remove(Path("a9.brennmoor"));
  expected.removeAll(Path("a9.brennmoor"));
  EXPECT_EQ(recent.List(), expected);
}

TEST_F(RecentFilesTest, KeepsAbsolutePathsInTheStoreForTheNextRun) {
  {
    RecentFiles recent(store);
    // A relative name is resolved against the process's current folder, so that has to be set
    // before Add is called.
    QDir::setCurrent(folder.path());
    recent.Add("relative.brennmoor");
  }
  QSettings again(Path("settings.ini"), QSettings::IniFormat);
  EXPECT_EQ(RecentFiles(again).List(),
            QStringList{QDir(folder.path()).absoluteFilePath("relative.brennmoor")});
  // QSettings objects on one file share their values in memory within a process, so reading the
  // list back does not by itself show that it reached the disk.
  EXPECT_TRUE(QFile::exists(Path("settings.ini")));
}

TEST(ProgramSettingsFileTest, LiesInTheUsersConfigurationFolder) {
  qputenv("XDG_CONFIG_HOME", "/tmp/config-home");
  EXPECT_EQ(ProgramSettingsFile(), "/tmp/config-home/Travek/Brennmoor.ini");
}

// A configuration folder whose name is not UTF-8 gives no file: QSettings would write into a new
// folder of a mangled name.
TEST(ProgramSettingsFileTest, IsNoneForAFolderNameThatIsNotUtf8) {
  const QByteArray home = qgetenv("HOME");
  // The byte E9 opens a three-byte UTF-8 sequence, and no continuation bytes follow it here. In
  // the last row the configuration folder is relative, which the XDG rules say to ignore, so the
  // home folder decides and a path is expected.
  const struct {
    const char* Why;
    QByteArray ConfigHome;
    QByteArray Home;
    bool File;
  } cases[] = {
      {"configuration folder", "/tmp/conf\xe9", "/tmp/home", false},
      {"home folder", "", "/tmp/h\xe9me", false},
      {"relative configuration folder, home is text", "conf\xe9", "/tmp/home", true},
  };
  for (const auto& c : cases) {
    qputenv("XDG_CONFIG_HOME", c.ConfigHome);
    qputenv("HOME", c.Home);
    EXPECT_EQ(!ProgramSettingsFile().isEmpty(), c.File) << c.Why;
  }
  // The environment belongs to the whole process, so the home folder is put back for the tests
  // that run later.
  qputenv("HOME", home);
  qputenv("XDG_CONFIG_HOME", "/tmp/config-home");
}

}  // namespace
