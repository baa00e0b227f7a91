#pragma once
// Printing a window's pages on paper, for the order form windows and the project window alike:
// the check for a printer before Qt's print dialog (which, without one, offers only "Print to
// File" and would write a file where the user asked for paper), the print dialog, the question to
// a print queue whether it takes jobs, the painting, and the watch of the job once the queue has
// it, with the window's Print action disabled meanwhile. Each window gives its texts and how its
// pages are painted; every failure comes in an error box over the window.

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QPrinter;
class QWidget;
class TPrintJobWatch;

// The window's own error texts.
struct ReportPrintTexts {
  QString Unavailable;    // before any dialog, no printer can be used; %1 is why
  QString Failed;         // printing on %1 (the printer or the file) failed, for no reason known
  QString FailedBecause;  // printing on %1 failed; %2 is why
};

class TReportPrinter : public QObject {
  Q_OBJECT
 public:
  // Paints the pages on a printer set up already (its document title set); false, with the
  // reason in `error` where one is known, when the printer cannot be painted on.
  using Painting = std::function<bool(QPrinter& printer, QString* error)>;

  // How long a job is watched after the queue has it, milliseconds.
  static constexpr int JobWatchMs = 3000;

  // `window` holds the printer and its error boxes; `print` is the window's Print action.
  TReportPrinter(QWidget* window, QAction* print, ReportPrintTexts texts, Painting paint);

  // The Print action: says why where no printer can be used, else the print dialog, then Print.
  void AskAndPrint();
  // Prints on `printer`. False, after an error box, when printing failed or a job is still
  // watched. On a print queue the job is then watched for a few seconds; a failure found then
  // comes in an error box of its own.
  bool Print(QPrinter& printer);
  // True while a print job handed to a queue is watched.
  [[nodiscard]] bool IsWatching() const { return watch != nullptr; }

 signals:
  // The watch of a job is over (after its error box, where the job failed).
  void WatchEnded();

 private:
  void Watched(const QString& where, const QString& failure);

  QWidget* const window;
  QAction* const print;
  const ReportPrintTexts texts;
  const Painting paint;
  TPrintJobWatch* watch = nullptr;  // the print job being watched, if any
};
