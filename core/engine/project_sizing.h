#pragma once
// A project's positions sized again without a window, and the results table the project window
// shows and exports: one row for each position (name, the user's own columns, series, flow, media,
// part number, element number, drops, status), made here once for the screen, the CSV file and
// the workbook.

#include "core/engine/project.h"
#include "core/file_writer.h"
#include "core/spreadsheet/sheet.h"
#include "core/text_language.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// How a position's last sizing ended.
enum class PositionState {
  AsSaved,   // not sized since the file was read: the saved outcome
  Sized,     // a size is chosen and may be ordered
  Refused,   // a size is chosen, but the order is refused (SAE flange on a small return-line size)
  NoFilter,  // no size is suitable
  Rejected,  // the checks refused the inputs
};

struct PositionSizing {
  PositionState State = PositionState::AsSaved;
  SavedOutcome Outcome;
  QStringList Messages;  // the checks' messages of a rejected position, the refusal of a refused one
  std::optional<SeriesRecord> Sized;  // the record as the suggestion left it, once a size is chosen
};

// "Suggest Filter" for a position as the window sizes a file it opens: the size saved as chosen
// is taken again while it is suitable, the saved connection size answers the connection-size
// question.
[[nodiscard]] PositionSizing SizePosition(const ProjectPosition& position,
                                          TextLanguage language = TextLanguage::Translated);

// Whether the position's order form may be printed.
[[nodiscard]] bool Orderable(const PositionSizing& sizing);

// One row of the results table, as texts.
struct ResultRow {
  QString Name, Series, Flow, Media, PartNumber, ElementNumber, Drops, Status;
};
// The rows of the positions with their sizings (`sizings` as long as the positions). Numbers are
// written as the windows show them, with `separator`; flows and drops in each position's units.
[[nodiscard]] QVector<ResultRow> ResultRows(const Project& project, const QVector<PositionSizing>& sizings,
                                            QChar separator,
                                            TextLanguage language = TextLanguage::Translated);
// The results as the exports write them: a header of plain column names (position, the own
// columns, series, units, flow, media, part_number, element_number, operating_drop,
// start_up_drop, status), then one row for each position, its texts in the source language,
// whatever the translation. Flows and drops are numbers in the position's units ("metric" or
// "us"), the drops rounded as the windows show them (a number cell's text is that shown with a
// full stop); a flow that is no number stays the text it is.
[[nodiscard]] SheetTable ResultsTable(const Project& project, const QVector<PositionSizing>& sizings);
// The table as a CSV file, with commas and full stops.
[[nodiscard]] QByteArray ResultsCsv(const Project& project, const QVector<PositionSizing>& sizings);
// The table as an XLSX workbook (spreadsheet/workbook_writer.h), numbers as numbers, written whole
// or not at all.
[[nodiscard]] FileWriteResult WriteResultsWorkbook(const QString& path, const Project& project,
                                                   const QVector<PositionSizing>& sizings);
