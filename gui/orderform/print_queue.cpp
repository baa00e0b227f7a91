/*
 * Asks CUPS about its printers, a queue and the queue's jobs, and turns the answers into
 * translated reasons that are empty when there is nothing to report. The plain functions ask once
 * and return, while the watch repeats its question on a timer until its job has ended or its time
 * is up. LastPrintJob has to be called before a job is handed over, since the watch takes only
 * higher job numbers for new ones.
 */
#include "gui/orderform/print_queue.h"

#include <QCoreApplication>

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
  // A copy would free the same job array a second time.
  JobList(const JobList&) = delete;
  JobList& operator=(const JobList&) = delete;

  [[nodiscard]] const cups_job_t* begin() const { return jobs; }
  // cupsGetJobs2 gives -1 when it fails; the range is then empty and a loop over it sees no job.
  [[nodiscard]] const cups_job_t* end() const { return jobs + std::max(0, count); }

 private:
  // Has to stand before count: members are initialized in this order, and the call that sets count
  // also fills jobs. The other way round, nullptr would overwrite the array.
  cups_job_t* jobs = nullptr;
  int count;
};

QString Option(const cups_dest_t& dest, const char* name) {
  return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

// The queue's own message ("Out of paper", the reason given to cupsreject or cupsdisable), which
// the destination list leaves out: asked of the print server with Get-Printer-Attributes.
QString StateMessage(const cups_dest_t& dest) {
  const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
  if (!uri) return {};
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-state-message");
  // cupsDoRequest frees the request itself, so only the response needs an owner here.
  const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"),
                                                              &ippDelete);
  if (!response) return {};
  ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
  return message ? QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed() : QString();
}

// The printer's message and state reasons worth showing ("none" leaves nothing), as the print
// system words them.
QString Reasons(const cups_dest_t& dest) {
  QString reasons = Option(dest, "printer-state-reasons");
  if (reasons == QStringLiteral("none")) reasons.clear();
  const QString message = StateMessage(dest);
  // Message "Out of paper" with reasons "media-empty" gives "Out of paper (media-empty)"; either
  // one alone stands without brackets.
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

QString PrintSystemUnavailable() {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  cupsFreeDests(count, dests);
  if (count > 0) return {};
  // No server: the connection failed (service unavailable), or the server is not running.
  if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || cupsLastError() == IPP_STATUS_ERROR_INTERNAL)
    return PrintQueueText::tr("no print server can be reached (%1)").arg(QString::fromUtf8(cupsServer()));
  return PrintQueueText::tr("the print system has no printer");
}

// The stopped state is looked at first, so a queue that is stopped and also rejects jobs is
// reported as stopped. An option the destination lacks reads as an empty string and counts as no
// refusal.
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

TPrintJobWatch::TPrintJobWatch(const QString& watched, int previous, const QString& jobTitle, int waitFor,
                               QObject* parent)
    : QObject(parent), queue(watched), previousJob(previous), title(jobTitle), waitMs(waitFor) {
  timer.setInterval(100);
  connect(&timer, &QTimer::timeout, this, &TPrintJobWatch::Check);
}

// The first check runs at once, not after the first 100 ms, so Finished can be emitted before
// Start returns: connect to it beforehand.
void TPrintJobWatch::Start() {
  started.start();
  seen = false;
  timer.start();
  Check();
}

void TPrintJobWatch::Check() {
  if (!timer.isActive()) return;
  int id = 0;
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  for (const cups_job_t& job : JobList(queue)) {
    if (job.id <= previousJob || QString::fromUtf8(job.title) != title) continue;
    // The lowest matching number wins, whatever the order of the list: with previousJob 41 and
    // jobs 44, 43 and 42, where only 42 has another title, job 43 is watched.
    if (id == 0 || job.id < id) {
      id = job.id;
      state = job.state;
    }
  }
  QString failure;
  bool done = false;
  if (id != 0) {
    // Kept from check to check: a job that was found once and then left the list ends without a
    // failure when the time is up.
    seen = true;
    switch (state) {
      case IPP_JSTATE_STOPPED:
        failure = PrintQueueText::tr("print job %1 was stopped").arg(id);
        break;
      case IPP_JSTATE_CANCELED:
        failure = PrintQueueText::tr("print job %1 was cancelled").arg(id);
        break;
      case IPP_JSTATE_ABORTED:
        failure = PrintQueueText::tr("print job %1 was aborted").arg(id);
        break;
      default:
        break;
    }
    done = !failure.isEmpty() || state == IPP_JSTATE_COMPLETED;
  }
  if (!done && started.elapsed() >= waitMs) {
    done = true;
    if (!seen) failure = PrintQueueText::tr("the print system took no job");
  }
  if (!done) return;
  // Stopped before the signal, so that IsWatching is already false in the receiver and no further
  // check runs while it shows an error box.
  timer.stop();
  emit Finished(failure);
}
