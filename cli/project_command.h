#pragma once
// tarnwick-size with a project: --open PROJECT sizes every position again and writes the batch's
// CSV, one row for each position in the project's order; --save writes the positions with their
// new outcomes and the save's revision; --order-form writes one PDF of the summary pages and the
// order form of each position that may be ordered. A batch's --save keeps its sized rows as a
// project (ProjectOfRows).

#include "engine/project.h"
#include "enquiry/size_request.h"
#include "enquiry/sizing_run.h"
#include "units.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>
#include <string>

// What a run over a project made: the output rows, and the files asked for, in memory.
struct ProjectRun {
  int Status = 0;                  // the highest of the rows' exit statuses
  Project Sized;                   // the positions with their new outcomes (a rejected one as it was)
  QStringList Kept;                // the positions kept as they were because they were rejected
  QByteArray SavedBytes;           // with a save: the project with its new revision
  QByteArray OrderFormPdf;         // with an order form: the summary and the order forms
  std::optional<QString> Problem;  // the PDF could not be made
};

// Sizes every position of `project` with the options `given` as edits of each position (as --open
// of one application does), appending the batch's header and rows to `out`. `save`: make the
// project's file with a revision dated `now`; `orderForm`: make the PDF.
[[nodiscard]] ProjectRun RunProject(const Project& project, const OptionValues& given,
                                    UnitSystem defaultUnits, bool save, bool orderForm, const QDateTime& now,
                                    std::string& out);

// A batch row sized and kept (not rejected): its request and result.
struct SizedRow {
  long long Number = 0;
  SavedApplication Saved;
  QString ApplicationText;  // the row's order details "application", which names the position
};

// The rows as a project: each a position named by its application text ("Cooler (2)" when an
// earlier position has that name), or "Row N" when it has none or a longer one than a name takes; the
// customer's details those every row gives alike. The revision continues `before` (the file saved over, or an
// empty project).
[[nodiscard]] Project ProjectOfRows(const QVector<SizedRow>& rows, const Project& before,
                                    const QDateTime& now);
