#pragma once
// What the print system (CUPS) says about a print queue and the jobs handed to it. Qt's print
// support hands a page to the queue and says nothing when the queue refuses it or the job fails
// later: these questions let the order form window tell the user instead.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

// Why no printer can be used at all: no print server can be reached, or it has no printer. Empty
// when the print system offers at least one printer. (Qt's print dialog then offers only "Print to
// File".)
[[nodiscard]] QString PrintSystemUnavailable();

// Why `queue` cannot take a job now: it does not exist, is stopped, or does not accept jobs
// (with the queue's own message and reasons where the print system gives them). Empty when it can.
[[nodiscard]] QString PrintQueueRefusal(const QString& queue);

// The highest job number the print system knows on `queue`, finished jobs included; 0 for none.
[[nodiscard]] int LastPrintJob(const QString& queue);

// Watches the first job after `previousJob` on `queue` titled `title`, asking the print system
// every 100 milliseconds from the event loop (the window stays responsive), for at most `waitMs`
// milliseconds after Start. Finished comes once: with why the job failed (it never appeared, or it
// was stopped, cancelled or aborted), or empty when it completed or is still pending or printing
// when the time is up.
class TPrintJobWatch : public QObject {
  Q_OBJECT
 public:
  TPrintJobWatch(const QString& queue, int previousJob, const QString& title, int waitMs,
                 QObject* parent = nullptr);
  void Start();
  [[nodiscard]] bool IsWatching() const { return timer.isActive(); }

 signals:
  void Finished(const QString& failure);

 private:
  void Check();

  const QString queue;
  const int previousJob;
  const QString title;
  const int waitMs;
  QTimer timer;
  QElapsedTimer started;
  bool seen = false;
};
