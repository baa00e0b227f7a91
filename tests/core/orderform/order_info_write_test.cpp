// Writing the order details file where things go wrong: a full disk, something other than a file
// in its place, an encoding it cannot read, and two programs writing at once.

#include "core/orderform/order_info_file.h"

#include "tests/support/file_bytes.h"
#include "tests/support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace {

// A settings file of about `bytes` bytes whose other sections a write must keep.
QByteArray OtherSections(qsizetype bytes) {
  QByteArray text = "[Printer]\n";
  for (int line = 0; text.size() < bytes; ++line) text += "Line " + QByteArray::number(line) + "=kept\n";
  return text;
}

// A 16 KiB file system holding the file: every write needs room for the new file beside the old
// one, so at each size the write either succeeds whole or fails and
// says so, with the old file, other sections and all, unchanged.
TEST(OrderInfoFullDiskTest, AFailedWriteReportsFailureAndKeepsTheFile) {
  constexpr qsizetype page = 4096;
  const auto pages = [](qsizetype bytes) { return (bytes + page - 1) / page; };
  for (const qsizetype size : {qsizetype(100), page - 200, page, 2 * page - 300, 2 * page + 100, 3 * page}) {
    SCOPED_TRACE(size);
    const SmallFileSystem disk(16);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const QString path = disk.FilePath(QStringLiteral("Tarnwick.INI"));
    const QByteArray old = OtherSections(size);
    Put(path, old);
    const OrderInfo info{QStringLiteral("Acme"), QStringLiteral("Crane"), QStringLiteral("PO-1")};
    const qsizetype newSize = old.size() + 80;  // the section and its three keys
    const bool fits = pages(old.size()) + pages(newSize) <= 4;
    EXPECT_EQ(WriteOrderInfo(path, info), fits);
    if (fits) {
      EXPECT_TRUE(ReadAll(path).startsWith(old));
      EXPECT_EQ(ReadOrderInfo(path), info);
    } else {
      EXPECT_EQ(ReadAll(path), old);
    }
    EXPECT_EQ(QDir(disk.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Tarnwick.INI")});
  }
}

class OrderInfoPlaceKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("config")));
  }
  QTemporaryDir dir;
  const OrderInfoPlaces places{dir.filePath(QStringLiteral("bin/Tarnwick.INI")),
                               dir.filePath(QStringLiteral("config/Tarnwick.INI"))};
};

// Anything but a regular file (or a link to one) beside the program cannot be replaced, so the
// user's own file is used, and what is there stays.
TEST_F(OrderInfoPlaceKindTest, AFolderDeviceFifoOrDanglingLinkSendsTheWriteToTheUsersFile) {
  const QByteArray beside = QFile::encodeName(places.BesideProgram);
  struct Case {
    const char* name;
    std::function<bool()> make;
    mode_t kind;
  };
  const Case cases[] = {
      {"folder", [&] { return QDir().mkdir(places.BesideProgram); }, S_IFDIR},
      {"fifo", [&] { return ::mkfifo(beside.constData(), 0666) == 0; }, S_IFIFO},
      {"dangling link",
       [&] { return QFile::link(dir.filePath(QStringLiteral("gone")), places.BesideProgram); }, S_IFLNK},
      {"device", [&] { return ::mknod(beside.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; }, S_IFCHR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(places.UserFile);
    if (!c.make()) {
      EXPECT_STREQ(c.name, "device") << "only a device may need root";
      continue;
    }
    EXPECT_FALSE(CanReplaceFile(places.BesideProgram));
    TIniFile file = OrderInfoFile(places);
    EXPECT_EQ(file.FileName(), places.UserFile);
    const OrderInfo info{QStringLiteral("Acme"), QStringLiteral("Crane"), QStringLiteral("PO-1")};
    ASSERT_TRUE(WriteOrderInfo(file, info));
    EXPECT_EQ(ReadOrderInfo(places.UserFile), info);
    struct stat status {};
    ASSERT_EQ(::lstat(beside.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & S_IFMT, c.kind);
    if (c.kind == S_IFDIR)
      ASSERT_TRUE(QDir().rmdir(places.BesideProgram));
    else
      ASSERT_EQ(::unlink(beside.constData()), 0);
  }
}

// A file in an encoding the reader does not understand reads as empty and is never written over.
TEST(OrderInfoEncodingTest, Utf16WithoutMarkAndUtf32AreUnreadableAndLeftAlone) {
  const QString text =
      QStringLiteral("[Order Info]\r\nCompany Name=Hydraulik Nord\r\n[Other]\r\nKey=kept\r\n");
  QByteArray utf32le;
  QByteArray utf32be;
  for (const char32_t c : text.toUcs4()) {
    for (int k = 0; k < 4; ++k) {
      utf32le += char((c >> (8 * k)) & 0xFF);
      utf32be += char((c >> (8 * (3 - k))) & 0xFF);
    }
  }
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"UTF-16 LE without mark", QStringEncoder(QStringEncoder::Utf16LE)(text)},
      {"UTF-16 BE without mark", QStringEncoder(QStringEncoder::Utf16BE)(text)},
      {"UTF-32 LE with mark", QByteArray("\xFF\xFE\0\0", 4) + utf32le},
      {"UTF-32 BE with mark", QByteArray("\0\0\xFE\xFF", 4) + utf32be},
      {"UTF-32 LE without mark", utf32le},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Tarnwick.INI"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put(path, c.bytes);
    EXPECT_EQ(ReadOrderInfo(path), OrderInfo{});
    EXPECT_FALSE(WriteOrderInfo(path, OrderInfo{QStringLiteral("Acme"), QString(), QString()}));
    EXPECT_EQ(ReadAll(path), c.bytes);
  }
}

// Two programs write the file at once, each its own key, 1,000 times. Each first reads its key
// back: a write of the other that started from an older text would have put back an older value
// of it. With the lock around reading, changing and writing, none is ever lost, and the lock file
// is gone at the end. The lock is the file's, whatever name leads to it: two symbolic links to
// the file, or one through a link to its folder, lock it as its own name does.
TEST(OrderInfoTwoWritersTest, NoUpdateIsLost) {
  constexpr int Rounds = 1000;
  const QFileInfo memory(QStringLiteral("/dev/shm"));
  const struct {
    const char* name;
    QStringList links;     // made beside the file, each to the file or to the folder ("folder")
    const char* names[2];  // each writer's name of the file
  } cases[] = {
      {"one name", {}, {"Tarnwick.INI", "Tarnwick.INI"}},
      {"two links to the file",
       {QStringLiteral("first.INI"), QStringLiteral("second.INI")},
       {"first.INI", "second.INI"}},
      {"the file and a link to its folder",
       {QStringLiteral("folder")},
       {"Tarnwick.INI", "folder/Tarnwick.INI"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir((memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath()) +
                      QStringLiteral("/order-info-writers-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Tarnwick.INI"));
    Put(path, "[Order Info]\nCompany Name=Start\n");
    for (const QString& link : c.links)
      ASSERT_TRUE(QFile::link(link == u"folder" ? dir.path() : path, dir.filePath(link)));

    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
      writers[w] = ::fork();
      ASSERT_GE(writers[w], 0);
      if (writers[w] != 0) continue;
      const QString key = QStringLiteral("Writer %1").arg(w);
      int lost = 0;
      for (int round = 1; round <= Rounds; ++round) {
        TIniFile file(dir.filePath(QLatin1String(c.names[w])));
        const QString before = file.ReadString(QStringLiteral("Counts"), key, QStringLiteral("0"));
        if (before.toInt() != round - 1) ++lost;
        if (!file.WriteString(QStringLiteral("Counts"), key, QString::number(round))) ::_exit(100);
      }
      ::_exit(std::min(lost, 99));
    }
    for (const pid_t writer : writers) {
      int status = 0;
      ASSERT_EQ(::waitpid(writer, &status, 0), writer);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_NE(WEXITSTATUS(status), 100) << "a write failed";
      EXPECT_EQ(WEXITSTATUS(status), 0) << "updates lost";
    }
    const TIniFile file(path);
    EXPECT_EQ(file.ReadString(QStringLiteral("Counts"), QStringLiteral("Writer 0"), QString()),
              QString::number(Rounds));
    EXPECT_EQ(file.ReadString(QStringLiteral("Counts"), QStringLiteral("Writer 1"), QString()),
              QString::number(Rounds));
    EXPECT_EQ(file.ReadString(QStringLiteral("Order Info"), QStringLiteral("Company Name"), QString()),
              QStringLiteral("Start"));
    QStringList expected = c.links;
    expected << QStringLiteral("Tarnwick.INI");
    expected.sort();
    EXPECT_EQ(
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
        expected);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("first.INI"))).isSymLink() || c.links.isEmpty() ||
                c.links.front() == u"folder")
        << "the links stay links";
  }
}

}  // namespace
