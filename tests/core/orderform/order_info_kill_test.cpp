// A writer of the order details file killed at random moments leaves the file whole: the old or
// the new text, never a mix of both, never empty or cut short. The writers come from a helper
// program (order_info_writer) and write in a loop, alternating between two sets of texts; each
// round starts one, lets it run for a random time of up to a few writes, and kills it with SIGKILL.

#include "tests/core/orderform/order_info_writer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <random>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int Kills = 300;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// A settings file of some 60 kilobytes, so that one write takes long enough to be hit, with
// the order details at its end, where a cut-short file loses them.
QByteArray InstalledText() {
  QByteArray text = "; Travek settings\n[Notes]\n";
  for (int line = 0; line < 1000; ++line) {
    text += "Note " + QByteArray::number(line) + "=kept as it is by every write of the order details\n";
  }
  return text + "\n[Order Info]\nCompany Name=Installed\nApplication Desc=Demo\nOrder Reference=DEMO-0\n";
}

// A memory file system where there is one: a write there does not wait for the disk (QSaveFile
// syncs the file before renaming it), so hundreds of kills take a few seconds. A killed process
// leaves its written data in the page cache on any file system, so a kill tears a write the same
// way everywhere.
QString KillTestFolder() {
  const QFileInfo memory(QStringLiteral("/dev/shm"));
  return memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
}

// The writer helper, started once; it forks a new writer for every kill.
class WriterHelper {
 public:
  explicit WriterHelper(const QStringList& arguments) {
    std::vector<QByteArray> texts{QByteArray(ORDER_INFO_WRITER)};
    for (const QString& argument : arguments) texts.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    int commands[2];
    int answers[2];
    if (::pipe2(commands, O_CLOEXEC) != 0) return;
    if (::pipe2(answers, O_CLOEXEC) != 0) {
      ::close(commands[0]);
      ::close(commands[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    if (::posix_spawn(&helper, argv[0], &actions, nullptr, argv.data(), environ) != 0) helper = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(commands[0]);
    ::close(answers[1]);
    toHelper = ::fdopen(commands[1], "w");
    fromHelper = ::fdopen(answers[0], "r");
  }
  WriterHelper(const WriterHelper&) = delete;
  WriterHelper& operator=(const WriterHelper&) = delete;
  ~WriterHelper() {
    if (toHelper) std::fclose(toHelper);  // the end of its input ends the helper
    if (fromHelper) std::fclose(fromHelper);
    if (helper > 0) ::waitpid(helper, nullptr, 0);
  }

  [[nodiscard]] bool Started() const { return helper > 0 && toHelper && fromHelper; }

  // Starts a writer; its process id, or -1.
  pid_t StartWriter() {
    const QByteArray answer = Ask('w');
    return answer.isEmpty() ? -1 : static_cast<pid_t>(answer.toInt());
  }

  // Waits for the writer to end: "killed", or "failed" when it ended by itself.
  QByteArray WaitForWriter() { return Ask('e'); }

 private:
  QByteArray Ask(char command) {
    if (std::fputc(command, toHelper) == EOF || std::fflush(toHelper) != 0) return {};
    char line[32] = {};
    if (!std::fgets(line, sizeof line, fromHelper)) return {};
    return QByteArray(line).trimmed();
  }

  pid_t helper = -1;
  FILE* toHelper = nullptr;
  FILE* fromHelper = nullptr;
};

struct KillCase {
  const char* name;
  bool programFolderWritable;
};

void PrintTo(const KillCase& c, std::ostream* out) {
  *out << c.name;
}

class KilledWriterTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(KilledWriterTest, LeavesTheOldOrTheNewTextNeverAMixOrACut) {
  QTemporaryDir dir(KillTestFolder() + QStringLiteral("/order-info-kill-XXXXXX"));
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
  const QString beside = dir.filePath(QStringLiteral("bin/Tarnwick.INI"));
  const QString user = dir.filePath(QStringLiteral("config/Travek/Tarnwick.INI"));
  const QByteArray installed = InstalledText();
  WriteAll(beside, installed);

  // The texts a completed write leaves: the same writes, done here on a copy.
  const QString copy = dir.filePath(QStringLiteral("reference.INI"));
  WriteAll(copy, installed);
  ASSERT_TRUE(WriteOrderInfo(copy, WriterFirst));
  const QByteArray first = ReadAll(copy);
  ASSERT_TRUE(WriteOrderInfo(copy, WriterSecond));
  const QByteArray second = ReadAll(copy);
  ASSERT_NE(first, second);

  // How long a write takes: the quickest of a few, as other work on the machine only slows them.
  qint64 writeMicroseconds = std::numeric_limits<qint64>::max();
  for (int write = 0; write < 6; ++write) {
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(WriteOrderInfo(copy, write % 2 == 0 ? WriterFirst : WriterSecond));
    writeMicroseconds = std::min(writeMicroseconds, std::max<qint64>(timer.nsecsElapsed() / 1000, 50));
  }

  // A read-only program folder holding a writable file: the writes go to the user's file, which
  // starts from the installed text, and the installed file is never touched.
  QStringList arguments{beside, user};
  if (!GetParam().programFolderWritable) arguments << dir.filePath(QStringLiteral("bin"));
  const QString written = GetParam().programFolderWritable ? beside : user;

  const unsigned randomStart = std::random_device{}();
  SCOPED_TRACE(::testing::Message() << "random numbers started from " << randomStart);
  std::mt19937 random(randomStart);
  // A writer lives up to about four writes. On a busy machine the writers may be slower than the
  // timed writes: while too few kills find the second text, the longest life doubles.
  qint64 longestLife = 4 * writeMicroseconds;
  int secondInRound = 0;
  int foundFirst = 0;
  int foundSecond = 0;
  WriterHelper helper(arguments);
  ASSERT_TRUE(helper.Started());
  for (int kill = 0; kill < Kills; ++kill) {
    const pid_t writer = helper.StartWriter();
    ASSERT_GT(writer, 0) << "the writer did not start";
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<qint64>(0, longestLife)(random)));
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    ASSERT_EQ(helper.WaitForWriter(), "killed") << "kill " << kill << ": a write failed";

    const QByteArray found = ReadAll(written);
    const bool untouched = GetParam().programFolderWritable ? found == installed : !QFileInfo::exists(user);
    foundFirst += found == first;
    foundSecond += found == second;
    secondInRound += found == second;
    if (kill % 30 == 29) {
      if (secondInRound < 3 && longestLife < 200'000) longestLife *= 2;
      secondInRound = 0;
    }
    ASSERT_TRUE(untouched || found == first || found == second)
        << "kill " << kill << ": " << found.size() << " bytes, ending with " << found.right(80).toStdString();
    if (!GetParam().programFolderWritable) {
      ASSERT_EQ(ReadAll(beside), installed) << "kill " << kill << ": the installed file was changed";
    }
  }
  // Both texts were found, so the kills fell among completed writes and therefore within writes.
  EXPECT_GT(foundFirst, 0);
  EXPECT_GT(foundSecond, 0);

  // What killed writers left behind (a temporary file, a lock) does not survive the next write
  // once it is old enough to be taken for a leftover.
  const QString folder = QFileInfo(written).absolutePath();
  const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  for (const QString& name : QDir(folder).entryList(all)) {
    const QByteArray native = QFile::encodeName(QDir(folder).filePath(name));
    const utimbuf old{std::time(nullptr) - 120, std::time(nullptr) - 120};
    ASSERT_EQ(::utime(native.constData(), &old), 0);
  }
  TIniFile file(written);
  ASSERT_TRUE(WriteOrderInfo(file, WriterFirst));
  EXPECT_EQ(QDir(folder).entryList(all), QStringList{QStringLiteral("Tarnwick.INI")});
  std::cout << "[          ] " << Kills << " kills: first text " << foundFirst << ", second text "
            << foundSecond << ", before the first write " << Kills - foundFirst - foundSecond
            << "; a timed write took " << writeMicroseconds << " us, writers lived up to " << longestLife
            << " us\n";
}

INSTANTIATE_TEST_SUITE_P(Folders, KilledWriterTest,
                         ::testing::Values(KillCase{"WritableProgramFolder", true},
                                           KillCase{"ReadOnlyProgramFolderWithWritableFile", false}),
                         [](const ::testing::TestParamInfo<KillCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
