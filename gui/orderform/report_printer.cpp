#include "gui/orderform/report_printer.h"

#include "render/report_pdf.h"

#include "gui/kit/dialogs.h"
#include "gui/orderform/print_queue.h"

#include <QAction>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QWidget>

TReportPrinter::TReportPrinter(QWidget* owner, QAction* printAction, ReportPrintTexts errorTexts,
                               Painting painting)
    : QObject(owner),
      window(owner),
      print(printAction),
      texts(std::move(errorTexts)),
      paint(std::move(painting)) {}

void TReportPrinter::AskAndPrint() {
  if (watch) return;
  // Without a printer Qt's dialog offers only "Print to File" and would write a file where the
  // user asked for paper: said before any dialog, with the way to a file that stays.
  const QString unavailable = PrintSystemUnavailable();
  if (!unavailable.isEmpty()) {
    ShowError(window, texts.Unavailable.arg(unavailable));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, window);
  if (Dialogs().Exec(&dialog) != ResultOk) return;
  Print(printer);
}

bool TReportPrinter::Print(QPrinter& printer) {
  if (watch) return false;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
  const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  const auto fail = [&](const QString& why) {
    restoreCursor.dismiss();
    QGuiApplication::restoreOverrideCursor();
    ShowError(window, why.isEmpty() ? texts.Failed.arg(where) : texts.FailedBecause.arg(where, why));
    return false;
  };
  // A print queue is asked first whether it takes jobs, and its job is watched for a short while
  // after: Qt hands the pages over without telling when the queue refuses them or the job fails.
  const bool toQueue = printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
  int previousJob = 0;
  if (toQueue) {
    const QString refusal = PrintQueueRefusal(printer.printerName());
    if (!refusal.isEmpty()) return fail(refusal);
    previousJob = LastPrintJob(printer.printerName());
  }

  printer.setDocName(ReportDocumentTitle);
  QString error;
  if (!paint(printer, &error) || printer.printerState() == QPrinter::Error) return fail(error);
  if (toQueue) {
    watch = new TPrintJobWatch(printer.printerName(), previousJob, ReportDocumentTitle, JobWatchMs, this);
    print->setEnabled(false);
    connect(watch, &TPrintJobWatch::Finished, this,
            [this, where](const QString& failure) { Watched(where, failure); });
    watch->Start();
  }
  return true;
}

void TReportPrinter::Watched(const QString& where, const QString& failure) {
  watch->deleteLater();
  watch = nullptr;
  print->setEnabled(true);
  if (!failure.isEmpty()) ShowError(window, texts.FailedBecause.arg(where, failure));
  emit WatchEnded();
}
