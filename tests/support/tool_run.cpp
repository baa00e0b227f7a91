/*
 * Runs external programs through QProcess and gathers their output and exit code in a ToolRun.
 * RunProgram is StartProgram followed by FinishProgram; a test that must act while the program
 * runs calls the two itself, in that order. The PDF readers go through Poppler, which adds a fixed
 * locale and a check of the exit code.
 */
#include "tests/support/tool_run.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

QJsonObject ToolRun::Json() const {
  // Output that is not a JSON object gives an empty object, not an error.
  return QJsonDocument::fromJson(Out.toUtf8()).object();
}

QProcessEnvironment LocaleEnvironment(const QString& locale) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), locale);
  environment.insert(QStringLiteral("LANG"), locale);
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  return environment;
}

void EnsureCoreApplication() {
  if (QCoreApplication::instance()) return;
  // QCoreApplication keeps references to argc and argv, so they are static like the application
  // itself.
  static int argc = 1;
  static char name[] = "tarnwick_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

void StartProgram(QProcess& process, const QString& program, const QStringList& arguments,
                  const ToolCall& call) {
  EnsureCoreApplication();
  // Environment, output file and folder take effect at start, so they are set before it.
  process.setProcessEnvironment(call.Environment);
  // With an output file nothing arrives through the pipe, and Out and OutBytes stay empty.
  if (!call.OutputFile.isEmpty()) process.setStandardOutputFile(call.OutputFile);
  if (!call.WorkingFolder.isEmpty()) process.setWorkingDirectory(call.WorkingFolder);
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForStarted(10000))
      << program.toStdString() << ": " << process.errorString().toStdString();
}

ToolRun FinishProgram(QProcess& process, const QByteArray& input, int timeoutMs) {
  process.write(input);
  // Closing takes effect once the pending input is written; without it a program reading to the
  // end of its input would wait until the timeout.
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(timeoutMs)) << process.program().toStdString();
  ToolRun run;
  run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  // Reading drains the buffer, so Out is decoded from these bytes instead of a second read.
  run.OutBytes = process.readAllStandardOutput();
  run.Out = QString::fromUtf8(run.OutBytes);
  run.Err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

ToolRun RunProgram(const QString& program, const QStringList& arguments, const ToolCall& call) {
  QProcess process;
  StartProgram(process, program, arguments, call);
  return FinishProgram(process, call.Input, call.TimeoutMs);
}

namespace {

ToolRun Poppler(const QString& tool, const QStringList& arguments) {
  ToolCall call;
  call.Environment = LocaleEnvironment(QStringLiteral("C.UTF-8"));
  const ToolRun run = RunProgram(tool, arguments, call);
  EXPECT_EQ(run.Status, 0) << tool.toStdString() << " " << arguments.join(u' ').toStdString() << ": "
                           << run.Err.toStdString();
  return run;
}

}  // namespace

int PdfPageCount(const QString& pdf) {
  // The multiline option lets ^ match at the start of a line inside the output. "Pages:   3" gives
  // 3; without a match the captured text is empty and the result 0.
  return QRegularExpression(QStringLiteral("^Pages:\\s*(\\d+)"), QRegularExpression::MultilineOption)
      .match(Poppler(QStringLiteral("pdfinfo"), {pdf}).Out)
      .captured(1)
      .toInt();
}

QString PdfText(const QString& pdf, int page) {
  QStringList arguments{QStringLiteral("-layout")};
  // Page 2 gives -f 2 -l 2, a range of one page; the final "-" sends the text to standard output.
  if (page > 0)
    arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
              << QString::number(page);
  return Poppler(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-")).Out;
}
