/*
 * Queries CUPS on both sides of handing over a print job. The refusal check reads the queue's
 * options, while the two job functions scan its job list, fetched afresh for each look. The caller
 * takes the highest job number before printing and passes it back afterwards, so that older jobs
 * with the same title are not mistaken for the new one. No state is kept between calls.
 */
#include "orderform/print_queue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cups/cups.h>

#include <memory>

namespace {

// The texts go into the order form window's print error; they have a context of their own.
struct PrintQueueText {
  Q_DECLARE_TR_FUNCTIONS(PrintQueue)
};

struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

// The jobs of a queue, finished ones included, freed when it goes.
class JobList {
 public:
  explicit JobList(const QString& queue)
      : count(cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL)) {}
  ~JobList() {
    if (jobs) cupsFreeJobs(count, jobs);
  }
  JobList(const JobList&) = delete;
  JobList& operator=(const JobList&) = delete;

  [[nodiscard]] const cups_job_t* begin() const { return jobs; }
  // CUPS reports a failed query as a count of -1; clamping it to 0 makes that an empty range.
  [[nodiscard]] const cups_job_t* end() const { return jobs + std::max(0, count); }

 private:
  // Must stay declared before `count`: members are initialised in this order, and the call that
  // yields the count also fills this pointer, which a later nullptr would wipe out.
  cups_job_t* jobs = nullptr;
  int count;
};

// An option the queue does not have gives a null string, so it matches none of the values compared
// below and refuses nothing.
QString Option(const cups_dest_t& dest, const char* name) {
  return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

// The printer's state reasons worth showing ("none" leaves nothing), as the print system words them.
QString Reasons(const cups_dest_t& dest) {
  QString reasons = Option(dest, "printer-state-reasons");
  if (reasons == QStringLiteral("none")) reasons.clear();
  const QString message = Option(dest, "printer-state-message");
  // The message "Tray empty" with the reason "media-empty" gives "Tray empty (media-empty)".
  if (!message.isEmpty())
    reasons = reasons.isEmpty() ? message : message + QStringLiteral(" (") + reasons + u')';
  return reasons;
}

// `state` alone, or followed by the reasons when the print system gives any.
QString WithReasons(const QString& state, const QString& stateWithReasons, const cups_dest_t& dest) {
  const QString reasons = Reasons(dest);
  return reasons.isEmpty() ? state : stateWithReasons.arg(reasons);
}

}  // namespace

QString PrintQueueRefusal(const QString& queue) {
  const std::unique_ptr<cups_dest_t, DestFree> dest(
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr));
  if (!dest) return PrintQueueText::tr("the printer does not exist (any more)");
  // IPP printer-state 5 is "stopped".
  if (Option(*dest, "printer-state") == QStringLiteral("5"))
    return WithReasons(PrintQueueText::tr("the printer is stopped"),
                       PrintQueueText::tr("the printer is stopped: %1"), *dest);
  const QString accepting = Option(*dest, "printer-is-accepting-jobs");
  if (accepting == QStringLiteral("false") || accepting == QStringLiteral("0"))
    return WithReasons(PrintQueueText::tr("the printer does not accept jobs"),
                       PrintQueueText::tr("the printer does not accept jobs: %1"), *dest);
  return {};
}

int LastPrintJob(const QString& queue) {
  int last = 0;
  for (const cups_job_t& job : JobList(queue)) last = std::max(last, job.id);
  return last;
}

QString PrintJobFailure(const QString& queue, int previousJob, const QString& title, int waitMs) {
  const QDeadlineTimer deadline(waitMs);
  bool seen = false;
  for (;;) {
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    for (const cups_job_t& job : JobList(queue)) {
      if (job.id <= previousJob || QString::fromUtf8(job.title) != title) continue;
      // The lowest matching number wins, whatever the list's order: with previousJob 41 and
      // matching jobs 43 and 42, job 42 is followed.
      if (id == 0 || job.id < id) {
        id = job.id;
        state = job.state;
      }
    }
    if (id != 0) {
      seen = true;
      switch (state) {
        case IPP_JSTATE_STOPPED:
          return PrintQueueText::tr("print job %1 was stopped").arg(id);
        case IPP_JSTATE_CANCELED:
          return PrintQueueText::tr("print job %1 was cancelled").arg(id);
        case IPP_JSTATE_ABORTED:
          return PrintQueueText::tr("print job %1 was aborted").arg(id);
        case IPP_JSTATE_COMPLETED:
          return {};
        default:
          break;
      }
    }
    // Tested after the look at the queue, so even a wait of 0 looks once.
    if (deadline.hasExpired()) break;
    QCoreApplication::processEvents();
    QThread::msleep(100);
  }
  // A job seen at least once without a failed state counts as no failure.
  return seen ? QString() : PrintQueueText::tr("the print system took no job");
}
