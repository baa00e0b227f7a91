// tarnwick-size --batch on hostile input: a record far longer than any row, input that never ends,
// many threads on long rows. Each ends as documented, in bounded memory (the peak resident size
// of the process, from wait4).

#include "tests/cli/tool_path.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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

// The work under way is bounded in bytes, not by the number of threads: 64 threads on rows near
// 1 MiB whose messages echo the whole cell stay within the bound as 64 threads on short rows do.
TEST(BoundedInput, ManyThreadsOnRowsNearAMebibyteStayWithinTheBound) {
  const std::string row = "HK," + std::string(1000000, '9') + ",A,10\n";
  QTemporaryDir dir;
  const std::string output = QFile::encodeName(dir.filePath(QStringLiteral("out.csv"))).toStdString();
  const Finished run = RunSize(
      {"--batch", "-", "--jobs", "64"},
      [&row](int fd) {
        Repeat(fd, "series,flow,media,micron\n", 1);
        Repeat(fd, row, 200);
      },
      output);
  EXPECT_EQ(run.Status, 2) << run.Err;
  QFile file(QString::fromStdString(output));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> rows = file.readAll().trimmed().split('\n');
  ASSERT_EQ(rows.size(), 201);
  EXPECT_TRUE(rows[200].startsWith("200,rejected,,,,,,,,,sheet row 201: column 'flow': '999"))
      << rows[200].left(100).toStdString();
  EXPECT_GT(rows[200].size(), 1000000) << "the message echoes the cell";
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

// A cell over the limit hides nothing: text behind a quoted line end in it belongs to its record,
// which is one rejected row, and the real row after it is sized. Before, the reader restarted at
// the next raw line end and sized the hidden text as a row of its own.
TEST(BoundedInput, AnOversizedQuotedCellIsOneRowWhateverItHolds) {
  const struct {
    const char* Name;
    std::string Cell;  // the oversized cell's text inside its quotes
  } cases[] = {
      {"a smuggled row", std::string((1 << 20) + 100, 'x') + "\nHK,45,A,10,smuggled,injected.pdf\n"},
      {"600,000 line breaks", std::string(600000, '\n') + std::string(600000, '\r')},
      {"a smuggled row behind doubled quotes",
       std::string(1 << 20, 'x') + "\"\"\nHK,45,A,10,x,injected.pdf\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::string output = folder + "/out.csv";
    const Finished run = RunSize(
        {"--batch", "-", "--order-form-dir", folder},
        [&c](int fd) {
          Repeat(fd, "series,flow,media,micron,application,order-form\nHK,45,A,10,\"", 1);
          Repeat(fd, c.Cell, 1);
          Repeat(fd, "\",first.pdf\nHK,45,A,10,real,real.pdf\n", 1);
        },
        output);
    EXPECT_EQ(run.Status, 2) << run.Err;
    QFile file(QString::fromStdString(output));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().trimmed().split('\n');
    ASSERT_EQ(rows.size(), 3) << "one output row per record";
    EXPECT_TRUE(rows[1].startsWith("1,rejected,")) << rows[1].left(200).toStdString();
    EXPECT_TRUE(rows[1].contains("the row is longer than 1 MiB")) << rows[1].left(200).toStdString();
    EXPECT_TRUE(rows[2].startsWith("2,ok,")) << rows[2].left(200).toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("injected.pdf"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("first.pdf"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("real.pdf"))));
  }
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
    const std::string message =
        c.message ? c.message : "column '" + std::string(40, 'n') + "...' is not an option of the sizing";
    EXPECT_NE(run.Err.find(message), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find("zzz"), std::string::npos) << "the name is cut short";
  }
}

}  // namespace

namespace {

// Under a limit of the address space, starting 64 threads or allocating fails somewhere: the tool
// then runs on the threads it got (on the reading thread when it got none), or ends in the one way
// a failed allocation ends the batch wherever it happens: the rows before it written whole, then
// "out of memory" on standard error and status 2; never a crash, another message or a torn row.
// Far from the limit where the work just fits, every run of a limit ends alike. Limits too small
// to load the program at all are left out (the loader's own failure, status 127).
TEST(BoundedInput, AMemoryLimitEndsTheBatchOneWayEveryTime) {
  if (UnderAddressSanitizer || ToolUnderThreadSanitizer())
    GTEST_SKIP() << "a sanitizer cannot start under an address-space limit";
  QTemporaryDir dir;
  const std::string input = QFile::encodeName(dir.filePath(QStringLiteral("in.csv"))).toStdString();
  const std::string output = QFile::encodeName(dir.filePath(QStringLiteral("out.csv"))).toStdString();
  {
    std::string csv = "series,flow,media,micron,application\n";
    for (int i = 0; i < 3000; ++i)
      csv += "HK," + std::to_string(10 + i % 200) + ",A,10," + std::string(std::size_t(i % 50) * 100, 'y') +
             "\n";
    QFile file(QString::fromStdString(input));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(csv.data(), qint64(csv.size())), qint64(csv.size()));
  }
  const auto run = [&](int kibibytes, std::string& err) {
    const std::string script = kibibytes > 0
                                   ? "ulimit -v " + std::to_string(kibibytes) + "; exec \"$0\" \"$@\""
                                   : "exec \"$0\" \"$@\"";
    std::vector<std::string> texts{"/bin/sh", "-c",  script,   ToolPath().toStdString(),
                                   "--batch", input, "--jobs", "64"};
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    int errors[2];
    EXPECT_EQ(::pipe2(errors, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(errors[1]);
    err.clear();
    char buffer[4096];
    for (ssize_t got; (got = ::read(errors[0], buffer, sizeof buffer)) > 0;)
      err.append(buffer, std::size_t(got));
    ::close(errors[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
  };
  const auto written = [&output] {
    QFile file(QString::fromStdString(output));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  std::string err;
  ASSERT_EQ(run(0, err), 0) << err;
  const QByteArray whole = written();

  std::vector<std::vector<int>> outcomes;  // by limit that loads the program, the status of each run
  for (const int kibibytes : {60000, 70000, 80000, 100000, 150000, 200000, 300000, 500000}) {
    std::vector<int> statuses;
    for (int attempt = 0; attempt < 3; ++attempt) {
      SCOPED_TRACE(std::to_string(kibibytes) + " KiB, run " + std::to_string(attempt + 1));
      const int code = run(kibibytes, err);
      if (code == 127) break;  // the limit kept the program from loading
      statuses.push_back(code);
      const QByteArray out = written();
      if (code == 0) {
        EXPECT_EQ(out, whole) << "a whole run writes every row";
        EXPECT_EQ(err, "");
      } else {
        EXPECT_EQ(code, 2) << err;
        EXPECT_EQ(err, "tarnwick-size: out of memory\n");
        EXPECT_TRUE(whole.startsWith(out) && (out.isEmpty() || out.endsWith('\n')))
            << "the rows before the failure, each whole: " << out.size() << " bytes";
      }
    }
    if (!statuses.empty()) outcomes.push_back(statuses);
  }
  ASSERT_GE(outcomes.size(), 2u) << "too few limits loaded the program";
  EXPECT_EQ(outcomes.front(), std::vector<int>(outcomes.front().size(), 2))
      << "the smallest limit fails alike";
  EXPECT_EQ(outcomes.back(), std::vector<int>(outcomes.back().size(), 0)) << "the largest limit runs alike";
}

}  // namespace
