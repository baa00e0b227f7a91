#pragma once
// tarnwick-size with a project: --open PROJECT sizes every position again and writes the batch's
// CSV, one row for each position in the project's order; --save writes the positions with their
// new outcomes and the save's revision; --order-form writes one PDF of the summary pages and the
// order form of each position that may be ordered. A batch's --save keeps its sized rows as a
// project (ProjectOfRows).

#include "core/engine/project.h"
#include "core/enquiry/batch_layout.h"
#include "core/enquiry/size_request.h"
#include "core/enquiry/sizing_run.h"
#include "core/units.h"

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

// A batch row sized and kept (not rejected): its application and outcome, its own cells.
struct SizedRow {
  long long SheetRow = 0;  // the record's row in the spreadsheet, the header's being 1
  SavedApplication Saved;
  QVector<SheetCell> Own;  // the cells of the user's own columns, in the list's order
};

// A batch's rows kept for --save, with the header's layout.
struct SavedRows {
  BatchLayout Layout;
  QVector<SizedRow> Rows;
};

// The rows as a project, named and keeping their own cells as the project window's import does
// (enquiry/list_positions.h); the customer's details those every row gives alike. The revision
// continues `before` (the file saved over, or an empty project).
[[nodiscard]] Project ProjectOfRows(const SavedRows& rows, const Project& before, const QDateTime& now);
