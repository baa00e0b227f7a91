#pragma once
// The private CUPS print server that tests/gui/orderform/cups_print_test.sh starts for the
// printing tests, and what its queue reports of the jobs handed to it.

#include "tests/support/fake_dialogs.h"

#include <QList>
#include <QString>

#include <string>

struct PrintServer {
  QString queue = qEnvironmentVariable("TEST_CUPS_QUEUE");
  QString printerUri = qEnvironmentVariable("TEST_CUPS_PRINTER_URI");
  QString pdfFolder = qEnvironmentVariable("TEST_CUPS_PDF_FOLDER");

  // Whether the test runs under the script (CUPS_SERVER itself is read by libcups).
  [[nodiscard]] bool IsSet() const;
};

// One job as the server reports it.
struct PrintJob {
  int id = 0;
  std::string state;  // "completed", "aborted", "canceled", ...
  std::string name;   // the job title
};

// The queue's finished jobs (completed, aborted or canceled), by the stock IPP test file
// get-completed-jobs.test. False with the tool's output in `error` when the server did not answer.
bool FinishedJobs(const PrintServer& server, QList<PrintJob>& jobs, QString& error);

// Waits, at most `seconds`, until the queue has finished `count` jobs.
QList<PrintJob> WaitForFinishedJobs(const PrintServer& server, qsizetype count, int seconds, QString& error);

// The answer of a print dialog that chooses `queue` in the dialog's own printer list and presses
// its Print button (the dialog then sets up the printer); a dialog without that list fails the
// test and is cancelled.
FakeDialogs::Answer PrintOnQueue(const QString& queue);
