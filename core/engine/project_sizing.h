#pragma once
// A project's positions sized again without a window, and the results table the project window
// shows and exports: one row for each position (name, series, flow, media, part number, element
// number, drops, status), the same texts on screen and in the CSV file.

#include "engine/project.h"
#include "text_language.h"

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
// The results as a CSV file: a header of plain column names, then one line for each position, its
// texts in the source language and with a full stop, whatever the translation.
[[nodiscard]] QByteArray ResultsCsv(const Project& project, const QVector<PositionSizing>& sizings);
