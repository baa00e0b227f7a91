// The files tarnwick-size writes: whole or not at all, never reported falsely, only regular files
// replaced, and a batch's order forms kept inside their folder.

#include "tests/cli/tool_path.h"
#include "tests/support/file_bytes.h"
#include "tests/support/small_file_system.h"
#include "tests/support/tool_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iostream>
#include <random>
#include <thread>
#include <tuple>

extern char** environ;

namespace {

// The tool's run here: in the C locale, picking its platform itself; its standard output into
// `outputFile` and its working folder `workingFolder` where given.
ToolCall InC(const QString& outputFile = QString(), const QString& workingFolder = QString()) {
  ToolCall call;
  call.Environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  call.Environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  call.OutputFile = outputFile;
  call.WorkingFolder = workingFolder;
  return call;
}

ToolRun Size(const QStringList& arguments, const QString& outputFile = QString()) {
  return RunProgram(ToolPath(), arguments, InC(outputFile));
}

// A complete selection that the tool accepts with status 0, so a failure in a test comes from the
// output option added after it. The batch tests put the same four values in their CSV rows.
const QStringList Orderable = {
    QStringLiteral("--series"), QStringLiteral("HK"), QStringLiteral("--flow"),   QStringLiteral("45"),
    QStringLiteral("--media"),  QStringLiteral("A"),  QStringLiteral("--micron"), QStringLiteral("10")};

// Hidden shows dot files and System shows FIFOs, devices and broken links, so a temporary file
// left by the tool appears in the list whatever its name. Sorting by name lets tests compare with
// a literal list.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

// lstat looks at the link itself, so a link reports S_IFLNK and a target replaced by a regular
// file is seen as changed. The result is 0 when the path does not exist.
mode_t KindOf(const QString& path) {
  struct stat status {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Each test gets its own temporary folder, removed with its contents afterwards, so a test can
// compare the whole listing without seeing files of another test.
class OutputFiles : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

// --order-form and --chart replace a regular file or write a new one; a folder, a FIFO, a device
// or a link to nothing is left as it was, with status 2 and the reason. A link the user names is
// written through.
TEST_F(OutputFiles, OnlyRegularFilesAreReplaced) {
  ASSERT_TRUE(QDir().mkdir(Path(QStringLiteral("folder"))));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path(QStringLiteral("fifo"))).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(Path(QStringLiteral("nowhere")), Path(QStringLiteral("dangling"))));
  const bool haveDevice = ::mknod(QFile::encodeName(Path(QStringLiteral("device"))).constData(),
                                  S_IFCHR | 0666, makedev(1, 3)) == 0;
  struct Case {
    QString name;
    QString reason;
  };
  QList<Case> cases{{QStringLiteral("folder"), QStringLiteral("it is a folder")},
                    {QStringLiteral("fifo"), QStringLiteral("it is a FIFO")},
                    {QStringLiteral("dangling"), QStringLiteral("it is a symbolic link to nothing")}};
  if (haveDevice) cases.append({QStringLiteral("device"), QStringLiteral("it is a device")});
  for (const char* option : {"--order-form", "--chart"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(option) + " " + c.name.toStdString());
      // The expected kind is taken from the object without the suffix; for the chart the target is
      // a second object of the same kind, so the comparison after the run holds for both options.
      const mode_t kind = KindOf(Path(c.name));
      // The chart needs a name ending in .svg: the cases get a link of that name.
      QString target = Path(c.name);
      if (QLatin1String(option) == QLatin1String("--chart")) {
        target = Path(c.name + QStringLiteral(".svg"));
        // exists() follows links and says false for the dangling one, so isSymLink() is needed to
        // see that the name is taken.
        if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink()) {
          if (c.name == QStringLiteral("folder"))
            ASSERT_TRUE(QDir().mkdir(target));
          else if (c.name == QStringLiteral("fifo"))
            ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
          else if (c.name == QStringLiteral("device"))
            ASSERT_EQ(::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
          else
            ASSERT_TRUE(QFile::link(Path(QStringLiteral("nowhere")), target));
        }
      }
      const ToolRun run = Size(Orderable + QStringList{QString::fromLatin1(option), target});
      EXPECT_EQ(run.Status, 2);
      EXPECT_TRUE(run.Err.contains(
          QStringLiteral("%1 '%2': cannot write: %3").arg(QLatin1String(option), target, c.reason)))
          << run.Err.toStdString();
      EXPECT_EQ(KindOf(target), kind);
      EXPECT_TRUE(run.Out.isEmpty()) << "no report after a failed file";
    }
  }
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("nowhere"))));

  // A link to a regular file, named by the user, is written through and stays a link.
  Put(Path(QStringLiteral("real.pdf")), "old");
  ASSERT_TRUE(QFile::link(Path(QStringLiteral("real.pdf")), Path(QStringLiteral("link.pdf"))));
  const ToolRun run =
      Size(Orderable + QStringList{QStringLiteral("--order-form"), Path(QStringLiteral("link.pdf"))});
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_TRUE(ReadAll(Path(QStringLiteral("real.pdf"))).startsWith("%PDF"));
  // A rename onto the link's own name would turn it into a regular file, so the new PDF must have
  // gone to the path the link points to.
  EXPECT_EQ(KindOf(Path(QStringLiteral("link.pdf"))), mode_t(S_IFLNK));
  if (!haveDevice) GTEST_SKIP() << "mknod needs root; the device cases were left out";
}

// A name that is not UTF-8 is refused, not written under a name with a replacement character.
// Runs tarnwick-size with arguments as the system's bytes (names that are not UTF-8 among them) in
// `folder`; standard output and standard error go to files there, read back and removed.
ToolRun SizeWithBytes(const QList<QByteArray>& arguments, const QString& folder) {
  QList<QByteArray> texts{QFile::encodeName(ToolPath())};
  texts << arguments;
  std::vector<char*> argv;
  for (QByteArray& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  const QByteArray where = QFile::encodeName(folder);
  const QByteArray out = where + "/.stdout", err = where + "/.stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, where.constData());
  ToolRun run;
  pid_t pid = -1;
  if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.Status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.Out = QString::fromUtf8(ReadAll(QFile::decodeName(out)));
  run.Err = QString::fromUtf8(ReadAll(QFile::decodeName(err)));
  ::unlink(out.constData());
  ::unlink(err.constData());
  return run;
}

// The bytes of a file in `folder` by the system's bytes of its name; "<none>" when there is none.
QByteArray BytesOf(const QString& folder, const QByteArray& name) {
  const int fd = ::open((QFile::encodeName(folder) + '/' + name).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "<none>";
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return "<unreadable>";
  return file.readAll();
}

void PutBytes(const QString& folder, const QByteArray& name, const QByteArray& bytes) {
  const int fd = ::open((QFile::encodeName(folder) + '/' + name).constData(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << name.toHex().toStdString();
  ASSERT_EQ(::write(fd, bytes.constData(), std::size_t(bytes.size())), bytes.size());
  ::close(fd);
}

// Names given on the command line are the files of their very bytes, valid UTF-8 or not: the
// batch's input and --open read the file named (not one whose name has a '?' or U+FFFD in its
// place), the outputs are written under the bytes given, and the input is known as the file
// opened, so that no order-form cell replaces it under another of its names.
TEST_F(OutputFiles, NamesThatAreNotUtf8AreTheFilesOfTheirBytes) {
  const QByteArray batch = "series,flow,media,micron\nHK,45,A,10\n";
  PutBytes(dir.path(), "caf\xe9.csv", batch);
  PutBytes(dir.path(), "caf?.csv", "not,a,batch\n");
  PutBytes(dir.path(), "caf\xef\xbf\xbd.csv", "not,a,batch\n");
  const ToolRun read = SizeWithBytes({"--batch", "caf\xe9.csv"}, dir.path());
  EXPECT_EQ(read.Status, 0) << read.Err.toStdString();
  EXPECT_TRUE(read.Out.contains(QStringLiteral("\n1,ok,"))) << read.Out.toStdString();

  QList<QByteArray> outputs{"--series", "HK", "--flow", "45", "--media", "A", "--micron", "10"};
  outputs << "--order-form"
          << "form\xe9.pdf"
          << "--chart"
          << "chart\xe9.svg"
          << "--save"
          << "app\xe9.brennmoor";
  const ToolRun wrote = SizeWithBytes(outputs, dir.path());
  EXPECT_EQ(wrote.Status, 0) << wrote.Err.toStdString();
  EXPECT_TRUE(BytesOf(dir.path(), "form\xe9.pdf").startsWith("%PDF"));
  EXPECT_TRUE(BytesOf(dir.path(), "chart\xe9.svg").startsWith("<?xml"));
  const QByteArray saved = BytesOf(dir.path(), "app\xe9.brennmoor");
  EXPECT_TRUE(saved.contains("brennmoor-application")) << saved.left(100).toStdString();

  const ToolRun opened = SizeWithBytes({"--open", "app\xe9.brennmoor", "--json"}, dir.path());
  EXPECT_EQ(opened.Status, 0) << opened.Err.toStdString() << opened.Out.toStdString();
  EXPECT_TRUE(opened.Out.contains(QStringLiteral("\"part_number\""))) << opened.Out.toStdString();

  // A name that is not there is named in the refusal with its byte as it is.
  const ToolRun missing = SizeWithBytes({"--batch", "gone\xe9.csv"}, dir.path());
  EXPECT_EQ(missing.Status, 2);
  EXPECT_TRUE(missing.Err.contains(QStringLiteral("cannot read gone\\xe9.csv: No such file or directory")))
      << missing.Err.toStdString();

  // The input under a second name (a hard link) is the input all the same.
  PutBytes(dir.path(), "in\xe9.csv", "series,flow,media,micron,order-form\nHK,45,A,10,alias.csv\n");
  ASSERT_EQ(::link((QFile::encodeName(dir.path()) + "/in\xe9.csv").constData(),
                   (QFile::encodeName(dir.path()) + "/alias.csv").constData()),
            0);
  const ToolRun kept = SizeWithBytes({"--batch", "in\xe9.csv", "--overwrite"}, dir.path());
  EXPECT_EQ(kept.Status, 2) << kept.Err.toStdString();
  EXPECT_TRUE(kept.Out.contains(QStringLiteral("cannot write: it is the input file")))
      << kept.Out.toStdString();
  EXPECT_TRUE(BytesOf(dir.path(), "alias.csv").startsWith("series,")) << "the input's other name stays";
  for (const char* name : {"caf\xe9.csv", "form\xe9.pdf", "chart\xe9.svg", "app\xe9.brennmoor", "in\xe9.csv"})
    ::unlink((QFile::encodeName(dir.path()) + '/' + name).constData());
}

// An empty output name is refused with status 2 and the reason, whether the application may be
// ordered or not: none of them is passed over without a word.
TEST_F(OutputFiles, AnEmptyOutputNameIsRefused) {
  const QStringList noFilter =
      QStringLiteral("--series HK --flow 300 --media A --micron 3 --hot-viscosity 300 --cold-viscosity 3000")
          .split(u' ');
  for (const char* option : {"--order-form", "--save"})
    for (const QStringList& application : {Orderable, noFilter}) {
      SCOPED_TRACE(std::string(option) + " " + application.join(u' ').toStdString());
      const ToolRun run =
          RunProgram(ToolPath(), application + QStringList{QString::fromLatin1(option), QString()},
                     InC(QString(), dir.path()));
      EXPECT_EQ(run.Status, 2) << run.Out.toStdString();
      EXPECT_EQ(run.Err, QStringLiteral("tarnwick-size: %1 '': cannot write: the file name is empty\n")
                             .arg(QLatin1String(option)));
      EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
      EXPECT_TRUE(Entries(dir.path()).isEmpty());
    }
}

// A reader that goes away before the report is written (`tarnwick-size ... | true`, with the
// shell's default SIGPIPE) makes the command end with status 3, and the files it had made ready
// are removed, not left behind under their temporary names.
TEST_F(OutputFiles, AReaderGoneAwayEndsWithStatusThreeAndLeavesNothing) {
  QList<QByteArray> texts{QFile::encodeName(ToolPath()),
                          "--series",
                          "HK",
                          "--flow",
                          "45",
                          "--media",
                          "A",
                          "--micron",
                          "10",
                          "--order-form",
                          "form.pdf",
                          "--chart",
                          "chart.svg",
                          "--save",
                          "app.brennmoor"};
  std::vector<char*> argv;
  for (QByteArray& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  for (const bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "a batch" : "one application");
    if (batch) {
      QByteArray csv = "series,flow,media,micron\n";
      for (int i = 0; i < 20000; ++i) csv += "HK,45,A,10\n";
      Put(Path(QStringLiteral("in.csv")), csv);
      argv = {texts[0].data(), const_cast<char*>("--batch"), const_cast<char*>("in.csv"), nullptr};
    }
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    ::close(pipe[0]);  // the reader is gone before the first write
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const QByteArray where = QFile::encodeName(dir.path());
    posix_spawn_file_actions_addchdir_np(&actions, where.constData());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);  // as a shell leaves it
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipe[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(Entries(dir.path()), batch ? QStringList{QStringLiteral("in.csv")} : QStringList());
  }
}

// A folder that cannot be synced after the rename leaves the new file in place, durability not
// known: the command says so on standard error and keeps its status, a batch row stays ok with
// the warning in its message. Never a failed write: the file is there.
TEST_F(OutputFiles, AFolderSyncFailureIsAWarningNotAFailedWrite) {
  const auto run = [this](const QStringList& arguments) {
    ToolCall call;
    call.Environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    call.Environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAIL_FOLDER_SYNC));
    call.Environment.insert(
        QStringLiteral("ASAN_OPTIONS"),
        call.Environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    call.WorkingFolder = dir.path();
    return RunProgram(ToolPath(), arguments, call);
  };
  const QString warning = QStringLiteral(
      "the file is in place, but its folder could not be synced (Input/output error): whether "
      "it survives a system crash is not known");
  const ToolRun single =
      run(Orderable + QStringList{QStringLiteral("--save"), QStringLiteral("app.brennmoor"),
                                  QStringLiteral("--order-form"), QStringLiteral("form.pdf")});
  EXPECT_EQ(single.Status, 0) << single.Err.toStdString();
  EXPECT_TRUE(single.Err.contains(QStringLiteral("tarnwick-size: --save 'app.brennmoor': ") + warning))
      << single.Err.toStdString();
  EXPECT_TRUE(single.Err.contains(QStringLiteral("tarnwick-size: --order-form 'form.pdf': ") + warning))
      << single.Err.toStdString();
  EXPECT_FALSE(single.Err.contains(QStringLiteral("cannot write"))) << single.Err.toStdString();
  EXPECT_TRUE(ReadAll(Path(QStringLiteral("app.brennmoor"))).contains("brennmoor-application"));
  EXPECT_TRUE(ReadAll(Path(QStringLiteral("form.pdf"))).startsWith("%PDF"));

  Put(Path(QStringLiteral("in.csv")), "series,flow,media,micron,order-form\nHK,45,A,10,row.pdf\n");
  const ToolRun batch = run({QStringLiteral("--batch"), QStringLiteral("in.csv")});
  EXPECT_EQ(batch.Status, 0) << batch.Err.toStdString();
  EXPECT_TRUE(batch.Out.contains(QStringLiteral("\n1,ok,"))) << batch.Out.toStdString();
  EXPECT_TRUE(batch.Out.contains(QStringLiteral("order-form 'row.pdf': ") + warning))
      << batch.Out.toStdString();
  EXPECT_TRUE(ReadAll(Path(QStringLiteral("row.pdf"))).startsWith("%PDF"));
}

// The order form goes in place only with the chart and after the report: a chart that cannot be
// written, or a standard output that cannot, leaves the old order form as it was.
TEST_F(OutputFiles, NoOrderFormWhenAnythingElseFails) {
  const QString keep = Path(QStringLiteral("keep.pdf"));
  Put(keep, "the user's old order form");

  // The folder 'missing' does not exist, so the chart fails while the order form alone could be
  // written. The old form surviving shows that the new one is not put in place before the chart's
  // failure is known.
  ToolRun run = Size(Orderable + QStringList{QStringLiteral("--order-form"), keep, QStringLiteral("--chart"),
                                             Path(QStringLiteral("missing/x.svg"))});
  EXPECT_EQ(run.Status, 2);
  EXPECT_TRUE(run.Err.contains(
      QStringLiteral("--chart '%1': cannot write: cannot create a file in its folder: %2")
          .arg(Path(QStringLiteral("missing/x.svg")), QString::fromLocal8Bit(std::strerror(ENOENT)))))
      << run.Err.toStdString();
  EXPECT_EQ(ReadAll(keep), "the user's old order form");

  if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
    // /dev/full accepts the open and fails writes with no space, so the report is what fails here.
    // Status 3 tells this apart from the 2 for a file that cannot be written.
    run = Size(Orderable + QStringList{QStringLiteral("--order-form"), keep}, QStringLiteral("/dev/full"));
    EXPECT_EQ(run.Status, 3) << run.Err.toStdString();
    EXPECT_EQ(ReadAll(keep), "the user's old order form");
  }
  EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("keep.pdf")});

  // Both written when both can be.
  run = Size(Orderable + QStringList{QStringLiteral("--order-form"), keep, QStringLiteral("--chart"),
                                     Path(QStringLiteral("chart.svg"))});
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_TRUE(ReadAll(keep).startsWith("%PDF"));
  EXPECT_TRUE(ReadAll(Path(QStringLiteral("chart.svg"))).contains("<svg"));
}

// A full disk, at sizes around the file's size so that the last block's failure is covered: the
// command reports the system's "no space" with status 2 and the old file stays byte for byte; or
// the file fits and is written whole.
TEST_F(OutputFiles, AFullDiskFailsTheCommandAndKeepsTheOldFile) {
  // The sizes of the two files, written where there is room.
  ToolRun run = Size(Orderable + QStringList{QStringLiteral("--order-form"), Path(QStringLiteral("a.pdf")),
                                             QStringLiteral("--chart"), Path(QStringLiteral("a.svg"))});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  const QByteArray pdf = ReadAll(Path(QStringLiteral("a.pdf")));
  const QByteArray svg = ReadAll(Path(QStringLiteral("a.svg")));
  constexpr qsizetype page = 4096;
  // Rounds up to whole pages: 4096 bytes take 1 page, 4097 take (4097 + 4095) / 4096 = 2.
  const auto pages = [](qsizetype bytes) { return (bytes + page - 1) / page; };
  const QByteArray old(page, 'o');

  for (const auto& [option, name, size] :
       {std::tuple{"--order-form", "f.pdf", pdf.size()}, std::tuple{"--chart", "f.svg", svg.size()}}) {
    // The old file's one page stays occupied while the new file is written beside it. For a new
    // file of 5 pages the loop tries disks of 4, 5, 6 and 7: 4 and 5 must fail, though 5 would
    // hold the new file alone, and 6 and 7 must succeed because 1 + 5 <= 6.
    for (qsizetype diskPages = pages(size) - 1; diskPages <= pages(size) + 2; ++diskPages) {
      SCOPED_TRACE(std::string(option) + " on " + std::to_string(diskPages) + " pages");
      const SmallFileSystem disk(int(diskPages * page / 1024));
      if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
      const QString target = disk.FilePath(QString::fromLatin1(name));
      Put(target, old);
      run = Size(Orderable + QStringList{QString::fromLatin1(option), target});
      if (pages(old.size()) + pages(size) <= diskPages) {
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_EQ(ReadAll(target).size(), size);
      } else {
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Err.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << run.Err.toStdString();
        EXPECT_EQ(ReadAll(target), old);
      }
      // After success and failure alike the target is the sole entry, so a partly written
      // temporary file has been removed.
      EXPECT_EQ(Entries(disk.Path()), QStringList{QString::fromLatin1(name)});
    }
  }
}

// The tool killed at random moments while it writes the order form and the chart: each file is
// the old one or a whole new one, and what the killed runs left behind does not survive the next
// run once it is old enough to be taken for a leftover.
TEST_F(OutputFiles, AKilledRunLeavesTheOldOrTheWholeNewFiles) {
  constexpr int Kills = 40;
  const QString pdf = Path(QStringLiteral("form.pdf"));
  const QString svg = Path(QStringLiteral("chart.svg"));
  const QStringList arguments =
      Orderable + QStringList{QStringLiteral("--order-form"), pdf, QStringLiteral("--chart"), svg};
  QElapsedTimer timer;
  timer.start();
  ASSERT_EQ(Size(arguments).Status, 0);
  const qint64 runMicroseconds = timer.nsecsElapsed() / 1000;

  const unsigned randomStart = std::random_device{}();
  SCOPED_TRACE(::testing::Message() << "random numbers started from " << randomStart);
  std::mt19937 random(randomStart);
  int whole = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    Put(pdf, "old form");
    Put(svg, "old chart");
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(ToolPath(), arguments);
    ASSERT_TRUE(process.waitForStarted(10000));
    std::this_thread::sleep_for(std::chrono::microseconds(
        std::uniform_int_distribution<qint64>(runMicroseconds / 2, runMicroseconds * 3 / 2)(random)));
    process.kill();
    ASSERT_TRUE(process.waitForFinished(10000));
    const QByteArray form = ReadAll(pdf);
    const QByteArray chart = ReadAll(svg);
    EXPECT_TRUE(form == "old form" || (form.startsWith("%PDF") && form.trimmed().endsWith("%%EOF")))
        << "kill " << kill << ": " << form.size() << " bytes";
    EXPECT_TRUE(chart == "old chart" || (chart.startsWith("<?xml") && chart.trimmed().endsWith("</svg>")))
        << "kill " << kill << ": " << chart.size() << " bytes";
    whole += form != "old form";
  }
  std::cout << "[          ] " << Kills << " kills: " << whole << " left the new order form\n";

  for (const QString& name : Entries(dir.path())) {
    const QByteArray native = QFile::encodeName(Path(name));
    const utimbuf old{std::time(nullptr) - 120, std::time(nullptr) - 120};
    ASSERT_EQ(::utime(native.constData(), &old), 0);
  }
  ASSERT_EQ(Size(arguments).Status, 0);
  EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("chart.svg"), QStringLiteral("form.pdf")}));
}

// A batch's order-form cells: only names inside the order-form folder that lead through no link
// and name no file the batch must keep are written; an existing file only with --overwrite.
TEST_F(OutputFiles, BatchOrderFormCellsStayInTheirFolder) {
  for (const bool overwrite : {false, true}) {
    SCOPED_TRACE(overwrite ? "--overwrite" : "without --overwrite");
    QTemporaryDir root;
    const QString out = root.filePath(QStringLiteral("out"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(out + QStringLiteral("/sub")));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    Put(out + QStringLiteral("/existing.pdf"), "old");
    Put(elsewhere + QStringLiteral("/target.pdf"), "target");
    ASSERT_TRUE(QFile::link(elsewhere, out + QStringLiteral("/linkdir")));
    ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("/target.pdf"), out + QStringLiteral("/link.pdf")));
    // The program runs from the output folder, so its own files are there too.
    const QString program = out + QStringLiteral("/tarnwick-size");
    const QString module = QFileInfo(ToolPath()).dir().filePath(QStringLiteral("tarnwick-size-render.so"));
    ASSERT_TRUE(QFile::copy(ToolPath(), program));
    ASSERT_TRUE(QFile::copy(module, out + QStringLiteral("/tarnwick-size-render.so")));
    const QByteArray programBytes = ReadAll(program);
    const QString desktop = out + QStringLiteral("/Tarnwick");
    Put(desktop, "the desktop program");
    ASSERT_TRUE(QFile::setPermissions(desktop, QFile::permissions(desktop) | QFile::ExeOwner));

    struct Cell {
      QString name;
      QString refusal;  // empty: written
    };
    const QList<Cell> cells{
        {elsewhere + QStringLiteral("/absolute.pdf"), QStringLiteral("an absolute name")},
        {QStringLiteral("../escape.pdf"), QStringLiteral("'.' and '..' are not allowed")},
        {QStringLiteral("sub/../up.pdf"), QStringLiteral("'.' and '..' are not allowed")},
        {QStringLiteral("linkdir/through.pdf"), QStringLiteral("the name leads through a symbolic link")},
        {QStringLiteral("link.pdf"), QStringLiteral("it is a symbolic link")},
        {QStringLiteral("input.csv"), QStringLiteral("it is the input file")},
        {QStringLiteral("tarnwick-size"), QStringLiteral("it is one of the program's own files")},
        {QStringLiteral("tarnwick-size-render.so"), QStringLiteral("it is one of the program's own files")},
        // The program's folder keeps its programs' and settings files' names, there or not.
        {QStringLiteral("Tarnwick"), QStringLiteral("it is one of the program's own files")},
        {QStringLiteral("Tarnwick.INI"), QStringLiteral("it is one of the program's own files")},
        {QStringLiteral("tarnwick.ini"), QStringLiteral("it is one of the program's own files")},
        {QStringLiteral("tarnwick-size.INI"), QStringLiteral("it is one of the program's own files")},
        {QStringLiteral("setup"), QStringLiteral("it is one of the program's own files")},
        {QStringLiteral("sub/Tarnwick"), QString()},
        {QStringLiteral("tab\there.pdf"), QStringLiteral("the name holds a control character")},
        {QStringLiteral("line\nfeed.pdf"), QStringLiteral("the name holds a control character")},
        {QStringLiteral("esc\x1b[2J.pdf"), QStringLiteral("the name holds a control character")},
        {QStringLiteral("c1\u009b.pdf"), QStringLiteral("the name holds a control character")},
        {QStringLiteral("invoice\u202Efdp.exe"),
         QStringLiteral("the name holds a bidirectional control character")},
        {QStringLiteral("isolate\u2066.pdf"),
         QStringLiteral("the name holds a bidirectional control character")},
        {QStringLiteral("existing.pdf"),
         overwrite ? QString() : QStringLiteral("the file exists (--overwrite replaces it)")},
        {QStringLiteral("valid.pdf"), QString()},
        {QStringLiteral("sub/nested.pdf"), QString()},
        {QStringLiteral("valid.pdf"), QStringLiteral("an earlier row names the same file")},
        {QStringLiteral("sub//nested.pdf"), QStringLiteral("an earlier row names the same file")},
    };
    QByteArray csv = "series,flow,media,micron,order-form\n";
    for (const Cell& cell : cells) csv += "HK,45,A,10,\"" + cell.name.toUtf8() + "\"\n";
    const QString input = out + QStringLiteral("/input.csv");
    Put(input, csv);

    QStringList arguments{QStringLiteral("--batch"), input, QStringLiteral("--order-form-dir"), out};
    if (overwrite) arguments << QStringLiteral("--overwrite");
    const ToolRun run = RunProgram(program, arguments, InC());
    EXPECT_EQ(run.Status, 2) << run.Err.toStdString();
    const QStringList rows = run.Out.trimmed().split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), cells.size() + 1) << run.Out.toStdString();
    for (qsizetype i = 0; i < cells.size(); ++i) {
      SCOPED_TRACE(cells[i].name.toStdString());
      const QString& row = rows[i + 1];
      if (cells[i].refusal.isEmpty()) {
        EXPECT_TRUE(row.startsWith(QStringLiteral("%1,ok,").arg(i + 1))) << row.toStdString();
      } else {
        EXPECT_TRUE(row.startsWith(QStringLiteral("%1,form-not-written,HK 014 A10 B-TB/O,").arg(i + 1)))
            << row.toStdString();
        EXPECT_TRUE(row.contains(QStringLiteral(": cannot write: ") + cells[i].refusal)) << row.toStdString();
      }
    }
    EXPECT_TRUE(ReadAll(out + QStringLiteral("/valid.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(ReadAll(out + QStringLiteral("/sub/nested.pdf")).startsWith("%PDF"));
    EXPECT_EQ(ReadAll(out + QStringLiteral("/existing.pdf")).startsWith("%PDF"), overwrite);
    EXPECT_EQ(ReadAll(input), csv);
    EXPECT_EQ(ReadAll(program), programBytes);
    EXPECT_EQ(ReadAll(desktop), "the desktop program");
    EXPECT_TRUE(ReadAll(out + QStringLiteral("/sub/Tarnwick")).startsWith("%PDF"));
    EXPECT_EQ(Entries(elsewhere), QStringList{QStringLiteral("target.pdf")});
    EXPECT_EQ(ReadAll(elsewhere + QStringLiteral("/target.pdf")), "target");
    EXPECT_EQ(Entries(root.path()), (QStringList{QStringLiteral("elsewhere"), QStringLiteral("out")}));
    EXPECT_EQ(Entries(out),
              (QStringList{QStringLiteral("Tarnwick"), QStringLiteral("existing.pdf"),
                           QStringLiteral("input.csv"), QStringLiteral("link.pdf"), QStringLiteral("linkdir"),
                           QStringLiteral("sub"), QStringLiteral("tarnwick-size"),
                           QStringLiteral("tarnwick-size-render.so"), QStringLiteral("valid.pdf")}));
  }
}

// The user's own settings file of the desktop program ($XDG_CONFIG_HOME/Travek/Tarnwick.INI) is
// kept as the one beside the program is: by its name in that folder, there or not, and by its
// identity under any other name.
TEST_F(OutputFiles, BatchOrderFormCellsKeepOffTheUsersSettingsFile) {
  const QString config = Path(QStringLiteral("config"));
  const QString travek = config + QStringLiteral("/Travek");
  ASSERT_TRUE(QDir().mkpath(travek));
  Put(Path(QStringLiteral("in.csv")),
      "series,flow,media,micron,order-form\nHK,45,A,10,Tarnwick.INI\nHK,45,A,10,tarnwick.ini\n"
      "HK,45,A,10,other.pdf\n");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
  const ToolRun run = RunProgram(
      QStringLiteral(TARNWICK_SIZE),
      {QStringLiteral("--batch"), Path(QStringLiteral("in.csv")), QStringLiteral("--order-form-dir"), travek},
      InC());
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(run.Status, 2) << run.Err.toStdString();
  const QStringList rows = run.Out.trimmed().split(QStringLiteral("\r\n"));
  ASSERT_EQ(rows.size(), 4) << run.Out.toStdString();
  for (const int row : {1, 2}) {
    EXPECT_TRUE(rows[row].startsWith(QStringLiteral("%1,form-not-written,").arg(row)))
        << rows[row].toStdString();
    EXPECT_TRUE(rows[row].contains(QStringLiteral("cannot write: it is one of the program's own files")))
        << rows[row].toStdString();
  }
  EXPECT_TRUE(rows[3].startsWith(QStringLiteral("3,ok,"))) << rows[3].toStdString();
  EXPECT_EQ(Entries(travek), QStringList{QStringLiteral("other.pdf")});
}

TEST_F(OutputFiles, BatchOrderFormsGoToTheCurrentFolderByDefault) {
  const QByteArray csv = "series,flow,media,micron,order-form\nHK,45,A,10,here.pdf\n";
  Put(Path(QStringLiteral("input.csv")), csv);
  const ToolRun run = RunProgram(ToolPath(), {QStringLiteral("--batch"), QStringLiteral("input.csv")},
                                 InC(QString(), dir.path()));
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString() << run.Out.toStdString();
  EXPECT_TRUE(ReadAll(Path(QStringLiteral("here.pdf"))).startsWith("%PDF"));
}

}  // namespace
