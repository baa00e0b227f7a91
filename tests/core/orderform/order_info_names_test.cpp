// Folder names that are not UTF-8: the program's own folder, HOME and XDG_CONFIG_HOME lead to the
// folders they name, byte for byte. The writer helper is copied into such a folder and run from
// another current folder; its order details must land beside it or in the user's folder, never
// under a mangled name and never in the current folder.

#include "core/file_writer.h"

#include "tests/core/orderform/order_info_writer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

QByteArray ReadBytes(const QByteArray& path) {
  QByteArray bytes;
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[65536];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
  ::close(fd);
  return bytes;
}

bool Exists(const QByteArray& path) {
  struct stat status {};
  return ::lstat(path.constData(), &status) == 0;
}

// The names in a folder, "." and ".." left out.
int EntryCount(const QByteArray& folder) {
  int count = 0;
  if (DIR* listing = ::opendir(folder.constData())) {
    while (const dirent* entry = ::readdir(listing))
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) ++count;
    ::closedir(listing);
  }
  return count;
}

// Removes a folder and everything in it by the bytes of the names (QTemporaryDir goes by text,
// and a name that is not UTF-8 is lost on the way).
void RemoveTree(const QByteArray& folder) {
  ::nftw(
      folder.constData(), [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
      FTW_DEPTH | FTW_PHYS);
}

// A copy of the writer helper at `program`, runnable.
void CopyHelper(const QByteArray& program) {
  const QByteArray bytes = ReadBytes(ORDER_INFO_WRITER);
  ASSERT_FALSE(bytes.isEmpty());
  const int fd = ::open(program.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
  ASSERT_EQ(::close(fd), 0);
}

// Runs `program --running` in `currentFolder` with HOME and XDG_CONFIG_HOME as given (an empty
// value unsets it); its exit status, or -1.
int RunWriter(const QByteArray& program, const QByteArray& currentFolder, const QByteArray& home,
              const QByteArray& configHome) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(currentFolder.constData()) != 0) ::_exit(120);
    home.isEmpty() ? ::unsetenv("HOME") : ::setenv("HOME", home.constData(), 1);
    configHome.isEmpty() ? ::unsetenv("XDG_CONFIG_HOME")
                         : ::setenv("XDG_CONFIG_HOME", configHome.constData(), 1);
    ::execl(program.constData(), program.constData(), "--running", static_cast<char*>(nullptr));
    ::_exit(121);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

struct FolderCase {
  const char* name;
  bool othersProgramFolder;  // the program's folder belongs to another user: the user's file is used
  QByteArray home;           // below the test's folder; empty: HOME unset
  QByteArray configHome;     // below the test's folder; empty: XDG_CONFIG_HOME unset
  QByteArray expected;       // where the file lands, below the test's folder; "program" for beside it
};

class NonUtf8FolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(NonUtf8FolderTest, TheOrderDetailsLandInTheNamedFolder) {
  const FolderCase& c = GetParam();
  if (c.othersProgramFolder && ::geteuid() != 0)
    GTEST_SKIP() << "only root can give a folder to another user";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray root = FileNameBytes(dir.path()) + '/';
  const QByteArray programFolder = root +
                                   "Fl\xfc"
                                   "ssigkeit";  // Latin-1, not UTF-8
  const QByteArray current = root + "current";
  ASSERT_EQ(::mkdir(programFolder.constData(), 0755), 0);
  ASSERT_EQ(::mkdir(current.constData(), 0755), 0);
  const QByteArray program = programFolder + "/order_info_writer";
  CopyHelper(program);
  if (c.othersProgramFolder) {
    ASSERT_EQ(::chown(programFolder.constData(), 65534, 65534), 0);
  }

  const QByteArray home = c.home.isEmpty() ? QByteArray() : root + c.home;
  const QByteArray configHome = c.configHome.isEmpty() ? QByteArray() : root + c.configHome;
  if (!home.isEmpty()) {
    ASSERT_EQ(::mkdir(home.constData(), 0755), 0);
  }
  ASSERT_EQ(RunWriter(program, current, home, configHome), 0);

  const QByteArray expected =
      c.expected == "program" ? programFolder + "/order_info_writer.INI" : root + c.expected;
  const QByteArray text = ReadBytes(expected);
  EXPECT_TRUE(text.contains("Company Name=" + WriterFirst.CompanyName.toUtf8())) << expected.toStdString();
  EXPECT_EQ(EntryCount(current), 0) << "nothing in the current folder";
  EXPECT_FALSE(Exists(current + "/.INI"));
  // Beside the program only the program (and the file when it belongs there).
  EXPECT_EQ(EntryCount(programFolder), c.expected == "program" ? 2 : 1);
  // No folder under a mangled name: the test's folder holds only what the case made.
  const int made = 2 + (home.isEmpty() ? 0 : 1) + (configHome.isEmpty() ? 0 : 1);
  EXPECT_EQ(EntryCount(root.chopped(1)), made);
  RemoveTree(root.chopped(1));
}

INSTANTIATE_TEST_SUITE_P(
    Names, NonUtf8FolderTest,
    ::testing::Values(FolderCase{"ProgramFolder", false, "home", {}, "program"},
                      FolderCase{"ProgramFolderWithoutHome", false, {}, {}, "program"},
                      FolderCase{"Home", true, "h\xe9me", {}, "h\xe9me/.config/Travek/order_info_writer.INI"},
                      FolderCase{"ConfigHome", true, "home", "conf\xff",
                                 "conf\xff/Travek/order_info_writer.INI"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// A program whose file the system does not tell has no file beside it: never ".INI" in the
// current folder.
TEST(OrderInfoPlaces, AnUnknownProgramFileHasNoFileBesideIt) {
  const OrderInfoPlaces places = OrderInfoPlacesFor(QString(), QStringLiteral("/home/ann/.config/Travek"));
  EXPECT_TRUE(places.BesideProgram.isEmpty());
  EXPECT_EQ(places.UserFile, "/home/ann/.config/Travek/Tarnwick.INI");
  EXPECT_EQ(OrderInfoFile(places).FileName(), places.UserFile);
  TIniFile nowhere = OrderInfoFile(OrderInfoPlacesFor(QString(), QString()));
  EXPECT_TRUE(nowhere.FileName().isEmpty());
  EXPECT_FALSE(WriteOrderInfo(nowhere, WriterFirst));
  EXPECT_FALSE(QFile::exists(QStringLiteral(".INI")));
}

// A name with bytes that are not UTF-8 shows each such byte as the replacement character.
TEST(FileNameForDisplay, ShowsLoneBytesAsReplacementCharacters) {
  const QString name = FileNameFromBytes("/srv/Fl\xfcssig/Tarnwick.INI");
  EXPECT_EQ(FileNameForDisplay(name), QStringLiteral("/srv/Fl\uFFFDssig/Tarnwick.INI"));
  EXPECT_EQ(FileNameForDisplay(QStringLiteral("/srv/Fl\u00FCssig")), QStringLiteral("/srv/Fl\u00FCssig"));
}

}  // namespace
