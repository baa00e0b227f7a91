// The checked writer: whole files or none, the old file kept on any failure, only regular files
// replaced, the system's own error text, and no leftovers.

#include "core/file_writer.h"

#include "tests/support/file_bytes.h"
#include "tests/support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

// Hidden is needed because the writer's temporary names begin with a dot, and System because
// FIFOs, sockets and broken links are not listed without it. Sorting by name lets the tests
// compare whole lists.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

// Asks the system for the expected wording, so the tests do not depend on its language or C
// library.
QString SystemText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// GoogleTest builds a new fixture for each test, so every test starts in an empty folder, which
// QTemporaryDir removes afterwards.
class FileWriterTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(FileWriterTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  const QString path = Path(QStringLiteral("form.pdf"));
  ASSERT_TRUE(WriteFileWhole(path, "first").Ok());
  EXPECT_EQ(ReadAll(path), "first");

  // A mode that a newly created file would not usually get, so finding it again shows that it was
  // taken over from the old file.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  const FileWriteResult second = WriteFileWhole(path, "second, longer");
  ASSERT_TRUE(second.Ok()) << second.Reason.toStdString();
  EXPECT_EQ(ReadAll(path), "second, longer");
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
  // The mask drops the file type bits of st_mode and keeps the permissions with the set-id and
  // sticky bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("form.pdf")});  // no temporary file left
}

TEST_F(FileWriterTest, AFailedWriteReportsTheSystemsTextAndLeavesNothing) {
  const FileWriteResult result = WriteFileWhole(Path(QStringLiteral("missing/form.pdf")), "text");
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.Error, ENOENT);
  EXPECT_EQ(result.Reason, QStringLiteral("cannot create a file in its folder: ") + SystemText(ENOENT));
  // The missing folder must not have been created on the way either.
  EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

// Everything that is not a regular file stays what it is; the reason names what it is.
TEST_F(FileWriterTest, OnlyARegularFileIsReplaced) {
  const QString folder = Path(QStringLiteral("folder"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString fifo = Path(QStringLiteral("fifo"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const QString socketPath = Path(QStringLiteral("socket"));
  const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketName = QFile::encodeName(socketPath);
  // sun_path is a short fixed array and strcpy does not check its length. Strictly less leaves
  // room for the final NUL; a long temporary path fails here and does not overrun the array.
  ASSERT_LT(std::size_t(socketName.size()), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketName.constData());
  // It is bind that creates the socket's entry in the folder; the socket need not listen.
  ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const QString device = Path(QStringLiteral("device"));
  // Making a device needs privileges, so the result is remembered instead of asserted and the
  // other kinds are tested in any case.
  const bool haveDevice = ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  const QString dangling = Path(QStringLiteral("dangling"));
  // "nowhere" is never created, so the link leads to nothing. The check near the end makes sure
  // that the write did not create it through the link.
  ASSERT_TRUE(QFile::link(Path(QStringLiteral("nowhere")), dangling));
  const QString linkToFifo = Path(QStringLiteral("link-to-fifo"));
  ASSERT_TRUE(QFile::link(fifo, linkToFifo));

  struct Case {
    QString path;
    QString reason;
    mode_t kind;  // what must still be there, seen without following a link
  };
  // For the link to the FIFO, reason and kind differ on purpose: the reason names what the link
  // leads to, while the entry that must survive is the link itself.
  QList<Case> cases{{folder, QStringLiteral("it is a folder"), S_IFDIR},
                    {fifo, QStringLiteral("it is a FIFO"), S_IFIFO},
                    {socketPath, QStringLiteral("it is a socket"), S_IFSOCK},
                    {dangling, QStringLiteral("it is a symbolic link to nothing"), S_IFLNK},
                    {linkToFifo, QStringLiteral("it is a FIFO"), S_IFLNK}};
  if (haveDevice) cases.append({device, QStringLiteral("it is a device"), S_IFCHR});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const FileWriteResult result = WriteFileWhole(c.path, "replacement");
    EXPECT_EQ(result.Reason, c.reason);
    struct stat status {};
    // lstat looks at the entry itself. With stat the dangling link would fail, and the link to the
    // FIFO would be reported as a FIFO.
    ASSERT_EQ(::lstat(QFile::encodeName(c.path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & S_IFMT, c.kind);
  }
  ::close(socketFd);
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("nowhere"))));
  // Skips only after all the other checks have run, so their failures still count.
  if (!haveDevice) GTEST_SKIP() << "mknod needs root; the device case was left out";
}

TEST_F(FileWriterTest, ALinkIsWrittenThroughOnlyWhenAllowed) {
  const QString target = Path(QStringLiteral("target.pdf"));
  const QString link = Path(QStringLiteral("link.pdf"));
  Put(target, "old");
  ASSERT_TRUE(QFile::link(target, link));

  // A refusal must leave the target alone as well, which the next line checks.
  EXPECT_EQ(WriteFileWhole(link, "new", FileWriteRules{.FollowLink = false}).Reason,
            QStringLiteral("it is a symbolic link"));
  EXPECT_EQ(ReadAll(target), "old");

  ASSERT_TRUE(WriteFileWhole(link, "new").Ok());
  EXPECT_EQ(ReadAll(target), "new");
  // Replacing the link by a regular file would also make the new contents readable under its name;
  // this tells the two outcomes apart.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(FileWriterTest, WithoutReplacingAnExistingFileIsRefused) {
  const QString path = Path(QStringLiteral("kept.pdf"));
  Put(path, "old");
  const FileWriteRules keep{.FollowLink = false, .ReplaceExisting = false};
  EXPECT_EQ(WriteFileWhole(path, "new", keep).Reason, QStringLiteral("the file exists"));
  EXPECT_EQ(ReadAll(path), "old");
  ASSERT_TRUE(WriteFileWhole(Path(QStringLiteral("fresh.pdf")), "new", keep).Ok());
  EXPECT_EQ(ReadAll(Path(QStringLiteral("fresh.pdf"))), "new");
  // The kept file and the fresh one: neither the refusal nor the write left a temporary file.
  EXPECT_EQ(Entries(dir.path()).size(), 2);
}

// A name from the command line is written under the very bytes it was given, valid UTF-8 or not;
// a name no file can have is refused.
TEST_F(FileWriterTest, ANameIsWrittenUnderItsOwnBytes) {
  const QByteArray folder = QFile::encodeName(dir.path());
  // Listed as the system's bytes: Qt's listing would show such names otherwise.
  const auto names = [&folder] {
    QList<QByteArray> found;
    DIR* const listing = ::opendir(folder.constData());
    // If the folder cannot be opened the loop does not run, and the empty list fails the
    // comparison.
    while (const dirent* entry = listing ? ::readdir(listing) : nullptr)
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        found << entry->d_name;
    if (listing) ::closedir(listing);
    // readdir promises no order, so the names are sorted by their bytes.
    std::sort(found.begin(), found.end());
    return found;
  };
  // Listed in byte order, capital G before b and c, to match the sorted names. The first literal
  // is split because a hex escape takes all hex digits that follow: without the break the "e"
  // would become part of \x9f.
  const QList<QByteArray> written{
      "Gr\xc3\xbc\xc3\x9f"
      "e \xe2\x82\xac.pdf",
      "bad\xff.pdf", "caf\xe9.pdf"};
  for (const QByteArray& name : written) {
    SCOPED_TRACE(name.toHex().toStdString());
    ASSERT_TRUE(WriteFileWhole(FileNameFromBytes(folder + '/' + name), "text").Ok());
  }
  EXPECT_EQ(names(), written);
  // A NUL would end the name early in a system call, and a lone surrogate has no UTF-8 form. Both
  // must be refused before anything is written, as the unchanged listing below confirms.
  for (const QString& name : {dir.path() + QChar(0) + QStringLiteral("x"), dir.path() + QChar(0xD800)}) {
    EXPECT_EQ(WriteFileWhole(name, "text").Reason,
              QStringLiteral("the file name holds a NUL or a broken character"));
  }
  EXPECT_EQ(names(), written);
  // Removed by their bytes, because a cleanup that goes through Qt's names might not reach the
  // invalid ones.
  for (const QByteArray& name : written) ::unlink((folder + '/' + name).constData());
}

TEST(FileNameFromBytesTest, KeepsEachInvalidByteApartAndGivesItBack) {
  struct Case {
    QByteArray bytes;
    bool validUtf8;
  };
  const Case cases[] = {{"plain.pdf", true},        {"\xc3\xa4.pdf", true},       {"\xff", false},
                        {"\xc0\xaf", false},        {"\xed\xa0\x80", false},      {"\xe2\x82", false},
                        {"\xf0\x9f\x98\x80", true}, {"a\xf5\x80\x80\x80", false}, {"caf\xe9.csv", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    const QString name = FileNameFromBytes(c.bytes);
    EXPECT_EQ(FileNameBytes(name), c.bytes);
    // For valid UTF-8 the name is the ordinary decoded one. For the others it must differ, because
    // QString::fromUtf8 puts the same replacement character for different bad bytes, and the way
    // back would be lost.
    EXPECT_EQ(name == QString::fromUtf8(c.bytes), c.validUtf8);
    EXPECT_FALSE(name.contains(QChar::ReplacementCharacter));
  }
  // An empty result is how FileNameBytes says that a name has no bytes.
  EXPECT_TRUE(FileNameBytes(QString(QChar(0xD800)) + u'a').isEmpty());
  EXPECT_TRUE(FileNameBytes(QStringLiteral("a") + QChar(0)).isEmpty());
}

TEST_F(FileWriterTest, OldLeftoversOfOurPatternAreRemovedAndNothingElse) {
  const auto make = [this](const QString& name, std::time_t age) {
    Put(Path(name), "leftover");
    const QByteArray native = QFile::encodeName(Path(name));
    // The age is set through the file times, so the test need not wait. The cases use 120 and 5
    // seconds and leave the exact limit between them open.
    const utimbuf times{std::time(nullptr) - age, std::time(nullptr) - age};
    ASSERT_EQ(::utime(native.constData(), &times), 0);
  };
  make(QStringLiteral(".form.pdf.writing-Ab3xYz"), 120);   // ours, old: removed
  make(QStringLiteral(".other.pdf.writing-Q1w2E3"), 120);  // ours for another file, old: removed
  make(QStringLiteral(".form.pdf.writing-Fresh1"), 5);     // ours, but maybe still being written
  make(QStringLiteral("form.pdf.Ab3xYz"), 120);            // someone else's pattern
  make(QStringLiteral(".form.pdf.writing-toolong"), 120);  // not our pattern
  // A folder stays even when its name fits the pattern.
  ASSERT_TRUE(QDir().mkdir(Path(QStringLiteral(".dir.writing-Ab3xYz"))));

  // Cleaning up happens as part of an ordinary write, and for the whole folder: the leftover of
  // other.pdf goes too.
  ASSERT_TRUE(WriteFileWhole(Path(QStringLiteral("form.pdf")), "new").Ok());
  EXPECT_EQ(Entries(dir.path()),
            (QStringList{QStringLiteral(".dir.writing-Ab3xYz"), QStringLiteral(".form.pdf.writing-Fresh1"),
                         QStringLiteral(".form.pdf.writing-toolong"), QStringLiteral("form.pdf"),
                         QStringLiteral("form.pdf.Ab3xYz")}));
}

// A 32 KiB file system holding an 8 KiB file: new contents of every size around the page
// boundaries, so that a failure in the last block written is covered as well as one in the
// first. A content that fits replaces the file; one that does not reports the system's "no
// space" and leaves the old file byte for byte as it was, and no temporary file behind.
TEST(FileWriterFullDiskTest, EitherTheWholeNewFileOrTheOldOneUnchanged) {
  const SmallFileSystem disk(32);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  const QString path = disk.FilePath(QStringLiteral("form.pdf"));
  // Two pages. The old file keeps them while the new one is being written, so both must fit on the
  // disk at once.
  const QByteArray old(8192, 'o');
  constexpr qsizetype page = 4096;
  for (const qsizetype size : {qsizetype(1), page - 1, page, page + 1, 5 * page, 6 * page - 1, 6 * page,
                               6 * page + 1, 7 * page, 8 * page, 16 * page}) {
    SCOPED_TRACE(size);
    // Written again for each size, since a round that fitted has replaced it.
    Put(path, old);
    const QByteArray content(size, 'n');
    // Sizes are rounded up to whole pages, of which the disk has 32 / 4 = 8. With 2 for the old
    // file, 6 * page needs 2 + 6 = 8 and fits; one byte more needs 2 + 7 = 9 and does not.
    const bool fits = (old.size() + page - 1) / page + (size + page - 1) / page <= 8;
    const FileWriteResult result = WriteFileWhole(path, content);
    if (fits) {
      EXPECT_TRUE(result.Ok()) << result.Reason.toStdString();
      EXPECT_EQ(ReadAll(path), content);
    } else {
      EXPECT_EQ(result.Error, ENOSPC);
      // Here the reason is the system's text alone, without the words that a missing folder puts
      // before it.
      EXPECT_EQ(result.Reason, SystemText(ENOSPC));
      EXPECT_EQ(ReadAll(path), old);
    }
    EXPECT_EQ(Entries(disk.Path()), QStringList{QStringLiteral("form.pdf")});
  }
}

}  // namespace
