// tarnwick-size --batch on hostile input: a record far longer than any row, input that never ends,
// many threads on long rows. Each ends as documented, in bounded memory (the peak resident size
// of the process, from wait4).

#include "tool_path.h"
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr long PeakLimitKiB = 64 * 1024;

// AddressSanitizer reserves its shadow memory up front (which no `ulimit -v` leaves room for) and
// holds freed blocks in quarantine, so the memory bounds are those of the plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif
#else
constexpr bool UnderAddressSanitizer = false;
#endif

struct Finished {
  int Status = -1;   // the exit status, -1 when it did not exit
  long PeakKiB = 0;  // the peak resident size
  std::string Err;   // standard error
};

// Runs tarnwick-size with `arguments`; `feed` writes its standard input (a pipe) until it returns.
// Standard output goes to `output` (a file name), or nowhere.
Finished RunSize(const std::vector<std::string>& arguments, const std::function<void(int)>& feed = {},
                 const std::string& output = "/dev/null") {
  std::vector<std::string> texts{ToolPath().toStdString()};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  int input[2], errors[2];
  if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(errors, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  ::close(errors[1]);
  if (spawned != 0) return {};

  std::string err;
  std::thread reader([&err, fd = errors[0]] {
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) err.append(buffer, std::size_t(got));
  });
  const auto previous = std::signal(SIGPIPE, SIG_IGN);  // the tool may stop reading early
  if (feed) feed(input[1]);
  ::close(input[1]);
  Finished finished;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) finished.Status = WEXITSTATUS(status);
  std::signal(SIGPIPE, previous);
  reader.join();
  ::close(errors[0]);
  finished.PeakKiB = usage.ru_maxrss;
  finished.Err = err;
  return finished;
}

// Writes `bytes` again and again, `times` times (or until the reader is gone).
void Repeat(int fd, const std::string& bytes, long times) {
  for (long i = 0; i < times; ++i) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;
      done += std::size_t(written);
    }
  }
}

// A record of 100 MB is refused, skipped without being held, and the rows behind it are sized.
TEST(BoundedInput, AHundredMegabyteRecordIsRefusedAndTheRestGoesOn) {
  QTemporaryDir dir;
  const std::string output = QFile::encodeName(dir.filePath(QStringLiteral("out.csv"))).toStdString();
  const std::string commas(1 << 20, ',');
  const Finished run = RunSize(
      {"--batch", "-"},
      [&commas](int fd) {
        Repeat(fd, "series,flow,media,micron\nHK,45,A,10\n", 1);
        Repeat(fd, commas, 100);
        Repeat(fd, "\nHK,45,A,10\n", 1);
      },
      output);
  EXPECT_EQ(run.Status, 2) << run.Err;
  EXPECT_LT(run.PeakKiB, PeakLimitKiB);
  QFile file(QString::fromStdString(output));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> rows = file.readAll().trimmed().split('\n');
  ASSERT_EQ(rows.size(), 4);
  EXPECT_TRUE(rows[1].startsWith("1,ok,")) << rows[1].toStdString();
  EXPECT_TRUE(rows[2].startsWith("2,rejected,")) << rows[2].left(200).toStdString();
  EXPECT_TRUE(rows[2].contains("the row is longer than 1 MiB")) << rows[2].left(200).toStdString();
  EXPECT_TRUE(rows[3].startsWith("3,ok,")) << rows[3].toStdString();
}

TEST(BoundedInput, InputThatNeverEndsStopsTheBatchWithAMessage) {
  const std::string zeros(1 << 20, '\0');
  for (const bool header : {false, true}) {
    SCOPED_TRACE(header ? "after the header" : "in the header");
    const Finished run = RunSize({"--batch", "-"}, [&](int fd) {
      if (header) Repeat(fd, "series,flow\n", 1);
      Repeat(fd, zeros, 1 << 20);  // until the tool stops reading
    });
    EXPECT_EQ(run.Status, 2) << run.Err;
    EXPECT_NE(run.Err.find(header ? "row 1 does not end within 1 GiB" : "the header line does not end"),
              std::string::npos)
        << run.Err;
    EXPECT_LT(run.PeakKiB, PeakLimitKiB);
  }
  const Finished devZero = RunSize({"--batch", "/dev/zero"});
  EXPECT_EQ(devZero.Status, 2) << devZero.Err;
  EXPECT_LT(devZero.PeakKiB, PeakLimitKiB);
}

TEST(BoundedInput, ManyThreadsOnLongRowsStayWithinTheBound) {
  const std::string row = "HK,45,A,10," + std::string(8000, 'x') + "\n";
  const Finished run = RunSize({"--batch", "-", "--jobs", "64"}, [&row](int fd) {
    Repeat(fd, "series,flow,media,micron,application\n", 1);
    Repeat(fd, row, 20000);
  });
  EXPECT_LE(run.Status, 2) << run.Err;
  EXPECT_GE(run.Status, 0) << run.Err;
  if (UnderAddressSanitizer || ToolUnderThreadSanitizer())
    GTEST_SKIP() << "the threads' peak memory is measured in the plain build";
  EXPECT_LT(run.PeakKiB, PeakLimitKiB);
}

// A row too long or with too many fields is refused; reading goes on at the next line.
TEST(BoundedInput, AnOversizedRowIsRefusedAndTheNextIsSized) {
  QTemporaryDir dir;
  const std::string output = QFile::encodeName(dir.filePath(QStringLiteral("out.csv"))).toStdString();
  const Finished run = RunSize(
      {"--batch", "-"},
      [](int fd) {
        Repeat(fd, "series,flow,media,micron\nHK,45,A,10" + std::string(300, ',') + "\nHK,45,A,10\n", 1);
        Repeat(fd, "HK,45,A,\"" + std::string(3 << 20, 'x') + "\"\r\nHK,45,A,10\n", 1);
      },
      output);
  EXPECT_EQ(run.Status, 2) << run.Err;
  QFile file(QString::fromStdString(output));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> rows = file.readAll().trimmed().split('\n');
  ASSERT_EQ(rows.size(), 5);
  EXPECT_TRUE(rows[1].startsWith("1,rejected,")) << rows[1].toStdString();
  EXPECT_TRUE(rows[1].contains("the row has more than 256 fields")) << rows[1].toStdString();
  EXPECT_TRUE(rows[2].startsWith("2,ok,")) << rows[2].toStdString();
  EXPECT_TRUE(rows[3].startsWith("3,rejected,")) << rows[3].toStdString();
  EXPECT_TRUE(rows[3].contains("the row is longer than 1 MiB")) << rows[3].toStdString();
  EXPECT_TRUE(rows[4].startsWith("4,ok,")) << rows[4].toStdString();
}

}  // namespace

namespace {

// Input in another encoding is named, and a column name from the input is shown cut short.
TEST(BatchMessages, NameAWideEncodingAndQuoteColumnNamesShort) {
  const std::string text = "series,flow\nHK,45\n";
  std::string utf16le = "\xFF\xFE", utf16be, utf32le = std::string("\xFF\xFE\0\0", 4);
  for (const char c : text) {
    utf16le += std::string{c, '\0'};
    utf16be += std::string{'\0', c};
    utf32le += std::string{c, '\0', '\0', '\0'};
  }
  const struct {
    const char* name;
    std::string bytes;
    const char* message;  // null: the long column name
  } cases[] = {
      {"UTF-16 LE with mark", utf16le, "standard input is UTF-16; save it as UTF-8"},
      {"UTF-16 BE without mark", utf16be, "standard input is UTF-16; save it as UTF-8"},
      {"UTF-32 LE with mark", utf32le, "standard input is UTF-32; save it as UTF-8"},
      {"long column name", "series," + std::string(40, 'n') + std::string(1000, 'z') + "\nHK\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Finished run = RunSize({"--batch", "-"}, [&c](int fd) { Repeat(fd, c.bytes, 1); });
    EXPECT_EQ(run.Status, 2);
    const std::string message = c.message ? c.message : "unknown column '" + std::string(40, 'n') + "...'";
    EXPECT_NE(run.Err.find(message), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find("zzz"), std::string::npos) << "the name is cut short";
  }
}

}  // namespace

namespace {

// Under a limit of the address space, starting 64 threads or allocating fails somewhere: the tool
// then runs on the threads it got, or ends with status 2 and says why, and never aborts. Limits
// too small to load the program at all are left out (the loader's own failure, status 127).
TEST(BoundedInput, AMemoryLimitEndsWithStatusTwoNotAnAbort) {
  if (UnderAddressSanitizer || ToolUnderThreadSanitizer())
    GTEST_SKIP() << "a sanitizer cannot start under an address-space limit";
  int seen = 0;
  for (const int kibibytes : {60000, 80000, 100000, 150000, 200000, 300000}) {
    SCOPED_TRACE(kibibytes);
    const std::string script = "ulimit -v " + std::to_string(kibibytes) + "; exec \"$0\" --batch - --jobs 64";
    std::vector<std::string> texts{"/bin/sh", "-c", script, ToolPath().toStdString()};
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    int input[2], errors[2];
    ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(errors, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(errors[1]);
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    Repeat(input[1], "series,flow,media,micron\n", 1);
    Repeat(input[1], "HK,45,A,10\n", 5000);
    ::close(input[1]);
    std::string err;
    char buffer[4096];
    for (ssize_t got; (got = ::read(errors[0], buffer, sizeof buffer)) > 0;)
      err.append(buffer, std::size_t(got));
    ::close(errors[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    std::signal(SIGPIPE, previous);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ": " << err;
    const int code = WEXITSTATUS(status);
    if (code == 127) continue;  // the limit kept the program from loading
    ++seen;
    EXPECT_TRUE(code == 0 || code == 2) << code << ": " << err;
    if (code == 2) {
      EXPECT_EQ(err.rfind("tarnwick-size: ", 0), 0u) << err;
    }
    EXPECT_EQ(err.find("terminate called"), std::string::npos) << err;
  }
  EXPECT_GT(seen, 0) << "every limit was too small to load the program";
}

}  // namespace
