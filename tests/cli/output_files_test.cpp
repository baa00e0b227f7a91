// The files tarnwick-size writes: whole or not at all, never reported falsely, only regular files
// replaced, and a batch's order forms kept inside their folder.

#include "tool_path.h"
#include "../support/small_file_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <iostream>
#include <random>
#include <thread>
#include <tuple>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <utime.h>

namespace {

struct ToolRun {
  int Status = -1;
  QString Out;
  QString Err;
};

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "output_files_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

// Runs a program; `outputFile` takes its standard output when given.
ToolRun RunProgram(const QString& program, const QStringList& arguments,
                   const QString& outputFile = QString(), const QString& workingFolder = QString()) {
  EnsureApplication();
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
  if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForStarted(10000));
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(60000));
  ToolRun run;
  run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.Out = QString::fromUtf8(process.readAllStandardOutput());
  run.Err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

ToolRun Size(const QStringList& arguments, const QString& outputFile = QString()) {
  return RunProgram(ToolPath(), arguments, outputFile);
}

const QStringList Orderable = {
    QStringLiteral("--series"), QStringLiteral("HK"), QStringLiteral("--flow"),   QStringLiteral("45"),
    QStringLiteral("--media"),  QStringLiteral("A"),  QStringLiteral("--micron"), QStringLiteral("10")};

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

mode_t KindOf(const QString& path) {
  struct stat status {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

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
      const mode_t kind = KindOf(Path(c.name));
      // The chart needs a name ending in .svg: the cases get a link of that name.
      QString target = Path(c.name);
      if (QLatin1String(option) == QLatin1String("--chart")) {
        target = Path(c.name + QStringLiteral(".svg"));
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
  EXPECT_EQ(KindOf(Path(QStringLiteral("link.pdf"))), mode_t(S_IFLNK));
  if (!haveDevice) GTEST_SKIP() << "mknod needs root; the device cases were left out";
}

// A name that is not UTF-8 is refused, not written under a name with a replacement character.
TEST_F(OutputFiles, ANameThatIsNotUtf8IsRefused) {
  const QString script = QStringLiteral("exec \"$0\" \"$@\" --order-form \"$(printf 'bad\\377.pdf')\"");
  const ToolRun run =
      RunProgram(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), script, ToolPath()} + Orderable,
                 QString(), dir.path());
  EXPECT_EQ(run.Status, 2);
  EXPECT_TRUE(run.Err.contains(QStringLiteral("cannot write: the file name is not valid UTF-8")))
      << run.Err.toStdString();
  EXPECT_TRUE(Entries(dir.path()).isEmpty()) << Entries(dir.path()).join(u' ').toStdString();
}

// The order form goes in place only with the chart and after the report: a chart that cannot be
// written, or a standard output that cannot, leaves the old order form as it was.
TEST_F(OutputFiles, NoOrderFormWhenAnythingElseFails) {
  const QString keep = Path(QStringLiteral("keep.pdf"));
  Put(keep, "the user's old order form");

  ToolRun run = Size(Orderable + QStringList{QStringLiteral("--order-form"), keep, QStringLiteral("--chart"),
                                             Path(QStringLiteral("missing/x.svg"))});
  EXPECT_EQ(run.Status, 2);
  EXPECT_TRUE(run.Err.contains(
      QStringLiteral("--chart '%1': cannot write: cannot create a file in its folder: %2")
          .arg(Path(QStringLiteral("missing/x.svg")), QString::fromLocal8Bit(std::strerror(ENOENT)))))
      << run.Err.toStdString();
  EXPECT_EQ(ReadAll(keep), "the user's old order form");

  if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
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
  const auto pages = [](qsizetype bytes) { return (bytes + page - 1) / page; };
  const QByteArray old(page, 'o');

  for (const auto& [option, name, size] :
       {std::tuple{"--order-form", "f.pdf", pdf.size()}, std::tuple{"--chart", "f.svg", svg.size()}}) {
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
    const ToolRun run = RunProgram(program, arguments);
    EXPECT_EQ(run.Status, 2) << run.Err.toStdString();
    const QStringList rows = run.Out.trimmed().split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), cells.size() + 1) << run.Out.toStdString();
    for (qsizetype i = 0; i < cells.size(); ++i) {
      SCOPED_TRACE(cells[i].name.toStdString());
      const QString& row = rows[i + 1];
      if (cells[i].refusal.isEmpty()) {
        EXPECT_TRUE(row.startsWith(QStringLiteral("%1,ok,").arg(i + 1))) << row.toStdString();
      } else {
        EXPECT_TRUE(row.startsWith(QStringLiteral("%1,rejected,").arg(i + 1))) << row.toStdString();
        EXPECT_TRUE(row.contains(QStringLiteral(": cannot write: ") + cells[i].refusal)) << row.toStdString();
      }
    }
    EXPECT_TRUE(ReadAll(out + QStringLiteral("/valid.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(ReadAll(out + QStringLiteral("/sub/nested.pdf")).startsWith("%PDF"));
    EXPECT_EQ(ReadAll(out + QStringLiteral("/existing.pdf")).startsWith("%PDF"), overwrite);
    EXPECT_EQ(ReadAll(input), csv);
    EXPECT_EQ(ReadAll(program), programBytes);
    EXPECT_EQ(Entries(elsewhere), QStringList{QStringLiteral("target.pdf")});
    EXPECT_EQ(ReadAll(elsewhere + QStringLiteral("/target.pdf")), "target");
    EXPECT_EQ(Entries(root.path()), (QStringList{QStringLiteral("elsewhere"), QStringLiteral("out")}));
    EXPECT_EQ(
        Entries(out),
        (QStringList{QStringLiteral("existing.pdf"), QStringLiteral("input.csv"), QStringLiteral("link.pdf"),
                     QStringLiteral("linkdir"), QStringLiteral("sub"), QStringLiteral("tarnwick-size"),
                     QStringLiteral("tarnwick-size-render.so"), QStringLiteral("valid.pdf")}));
  }
}

TEST_F(OutputFiles, BatchOrderFormsGoToTheCurrentFolderByDefault) {
  const QByteArray csv = "series,flow,media,micron,order-form\nHK,45,A,10,here.pdf\n";
  Put(Path(QStringLiteral("input.csv")), csv);
  const ToolRun run =
      RunProgram(ToolPath(), {QStringLiteral("--batch"), QStringLiteral("input.csv")}, QString(), dir.path());
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString() << run.Out.toStdString();
  EXPECT_TRUE(ReadAll(Path(QStringLiteral("here.pdf"))).startsWith("%PDF"));
}

}  // namespace
