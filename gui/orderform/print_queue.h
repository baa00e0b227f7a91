#pragma once
// What the print system (CUPS) says about a print queue and the jobs handed to it. Qt's print
// support hands a page to the queue and says nothing when the queue refuses it or the job fails
// later: these questions let the order form window tell the user instead.

#include <QString>

// Why `queue` cannot take a job now: it does not exist, is stopped, or does not accept jobs
// (with the reasons the print system gives). Empty when it can.
[[nodiscard]] QString PrintQueueRefusal(const QString& queue);

// The highest job number the print system knows on `queue`, finished jobs included; 0 for none.
[[nodiscard]] int LastPrintJob(const QString& queue);

// Watches the first job after `previousJob` on `queue` titled `title` for at most `waitMs`
// milliseconds, handling pending window events meanwhile. Returns why it failed: it never appeared,
// or it was stopped, cancelled or aborted. Empty when it completed or is still pending or printing
// when the time is up.
[[nodiscard]] QString PrintJobFailure(const QString& queue, int previousJob, const QString& title,
                                      int waitMs);
