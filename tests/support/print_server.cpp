/*
 * Runs ipptool against the queue's printer address and turns its CSV output into PrintJob values,
 * and drives a print dialog to the queue. FinishedJobs does one query, splitting the header and
 * the rows with the same CsvFields so that columns can be found by name. WaitForFinishedJobs
 * repeats that query until enough jobs have ended. PrintOnQueue is the sending side, run as a
 * scripted answer of FakeDialogs.
 */
#include "tests/support/print_server.h"

#include "tests/support/tool_run.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QPrintDialog>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

bool PrintServer::IsSet() const {
  return !qEnvironmentVariableIsEmpty("CUPS_SERVER") && !queue.isEmpty() && !printerUri.isEmpty() &&
         !pdfFolder.isEmpty();
}

namespace {

// Splits one line of ipptool's CSV output; a field holding a comma or a quote is quoted.
QStringList CsvFields(const QString& line) {
  // Starts with one empty field, so an empty line still gives one field; 7,"a,b" gives 7 and a,b.
  QStringList fields{QString()};
  bool quoted = false;
  for (int i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    // Inside quotes a doubled quote stands for one quote character: "say ""hi""" gives say "hi".
    // This test must come before the plain quote test, which would end the quoted part.
    if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
      fields.last() += c;
      ++i;
    } else if (c == u'"') {
      quoted = !quoted;
    } else if (c == u',' && !quoted) {
      fields << QString();
    } else {
      fields.last() += c;
    }
  }
  return fields;
}

}  // namespace

bool FinishedJobs(const PrintServer& server, QList<PrintJob>& jobs, QString& error) {
  const ToolRun result = RunProgram(QStringLiteral("ipptool"), {QStringLiteral("-c"), server.printerUri,
                                                                QStringLiteral("get-completed-jobs.test")});
  if (result.Status != 0) {
    error = result.Out + result.Err;
    return false;
  }
  // Cleared after the tool has succeeded, so a failed run leaves the caller's list as it was.
  jobs.clear();
  const QStringList lines = result.Out.split(u'\n', Qt::SkipEmptyParts);
  if (lines.isEmpty()) return true;
  const QStringList header = CsvFields(lines.first());
  const qsizetype id = header.indexOf(QStringLiteral("job-id"));
  const qsizetype state = header.indexOf(QStringLiteral("job-state"));
  const qsizetype name = header.indexOf(QStringLiteral("job-name"));
  if (id < 0 || state < 0 || name < 0) {
    error = QStringLiteral("unexpected ipptool output:\n") + result.Out;
    return false;
  }
  for (const QString& line : lines.mid(1)) {
    const QStringList fields = CsvFields(line);
    // A row with another number of fields than the header is skipped, which also keeps the three
    // indexes in range.
    if (fields.size() != header.size()) continue;
    jobs << PrintJob{fields[id].toInt(), fields[state].toStdString(), fields[name].toStdString()};
  }
  return true;
}

// Queries at least once, since the deadline is tested after a query. A failed query ends the wait
// early, so the list may hold fewer than `count` jobs; `error` tells why.
QList<PrintJob> WaitForFinishedJobs(const PrintServer& server, qsizetype count, int seconds, QString& error) {
  const QDeadlineTimer deadline(seconds * 1000);
  QList<PrintJob> jobs;
  while (FinishedJobs(server, jobs, error) && jobs.size() < count && !deadline.hasExpired())
    QTest::qWait(250);
  return jobs;
}

FakeDialogs::Answer PrintOnQueue(const QString& queue) {
  return [queue](QDialog* dialog) {
    auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
    EXPECT_NE(printDialog, nullptr) << "a print dialog";
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    EXPECT_NE(printers, nullptr) << "the print dialog's printer list";
    if (!printDialog || !printers) return static_cast<int>(ResultCancel);
    // findText gives -1 for a queue the list lacks; that clears the selection and the name check
    // below fails.
    printers->setCurrentIndex(printers->findText(queue));
    EXPECT_EQ(printers->currentText().toStdString(), queue.toStdString());
    printDialog->accept();
    return printDialog->result();
  };
}
