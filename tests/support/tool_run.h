#pragma once
// Running a program from a test, as the command-line tests run tarnwick-size and the poppler
// tools: what it wrote and how it ended, in one value. Each test program gives the environment
// its runs need.

#include <QByteArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QProcess;

struct ToolRun {
  int Status = -1;                         // the exit code; -1 when the program crashed
  QString Out;                             // standard output, UTF-8
  QString Err;                             // standard error, UTF-8
  QByteArray OutBytes;                     // standard output as written
  [[nodiscard]] QJsonObject Json() const;  // standard output as a JSON object
};

// How a program is run.
struct ToolCall {
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  QByteArray Input;       // written to its standard input, which is then closed
  QString OutputFile;     // takes its standard output where given
  QString WorkingFolder;  // the test's own where empty
  int TimeoutMs = 60000;  // how long it may run
};

// The test's environment with LC_ALL and LANG set to `locale`, without QT_QPA_PLATFORM (the tool
// picks its platform itself).
[[nodiscard]] QProcessEnvironment LocaleEnvironment(const QString& locale);

// A QCoreApplication, which QProcess wants, made once where the test program has none.
void EnsureCoreApplication();

// Starts `program` as `call` says (its input not yet written); not starting fails the test.
void StartProgram(QProcess& process, const QString& program, const QStringList& arguments,
                  const ToolCall& call = {});
// Writes `input`, closes the standard input, waits for the end and collects what was written;
// not ending within `timeoutMs` fails the test.
[[nodiscard]] ToolRun FinishProgram(QProcess& process, const QByteArray& input = {}, int timeoutMs = 60000);
// Both.
[[nodiscard]] ToolRun RunProgram(const QString& program, const QStringList& arguments,
                                 const ToolCall& call = {});

// A PDF read back with the poppler tools: its number of pages (pdfinfo), and the text of one page
// (1 is the first) or, with 0, of all (pdftotext -layout). A tool that fails fails the test.
[[nodiscard]] int PdfPageCount(const QString& pdf);
[[nodiscard]] QString PdfText(const QString& pdf, int page = 0);
