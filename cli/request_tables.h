#pragma once
// The look-up tables a request is built from, made once and shared by every batch row: the media
// and micron codes of each series, the folded items of the option tables, and the texts the
// windows compose from their choices.

#include "engine/option_catalog.h"
#include "option_text.h"
#include "size_request.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A text made once and kept for the life of the program, held without a reference count.
[[nodiscard]] QString Kept(const QString& text);

// The media and micron tables of a series, with the window's media texts, made once.
struct MediaTable {
  QStringList Letters;       // by media code - 1
  QVector<int> Ratings;      // micron rating by micron code - 1
  QVector<QString> Display;  // MediaDisplayText by (media code - 1) * ratings + micron code - 1
};

[[nodiscard]] const MediaTable& MediaTableOf(Series series);
// The micron ratings offered for a media code (0: every rating), separated by blanks.
[[nodiscard]] QString RatingsText(const MediaTable& table, Series series, int mediaCode);

struct FoldedTables {
  FoldedTable Seals, HPConnections, RLConnections, Valves, HPIndicators, RLIndicators, Voltages, Positions;
};

[[nodiscard]] const FoldedTables& Folds();

// Texts the windows compose from their choices, made once.
struct CompositeTexts {
  // HP indicator text by type, voltage (0 none, 1 + index) and thermostop.
  QVector<QString> HPIndicator;
  // RL indicator text by type and position (0 none, 1 + index).
  QVector<QString> RLIndicator;
  // "B ", "N ", ... by connection item, and "  " for none.
  QVector<QString> RLConnectionCodes;
  QString NoRLConnectionCode = QStringLiteral("  ");
  // FeatureDisplayText by leakage item * 2 + threaded outlet.
  QVector<QString> Features;
  // The ISO list's texts of the grades ("ISO  46"), by grade.
  QVector<QString> IsoGrades;

  static int HPIndex(int type, int voltage, bool thermostop) {
    return (type * (static_cast<int>(HPVoltages().size()) + 1) + voltage) * 2 + (thermostop ? 1 : 0);
  }
  static int RLIndex(int type, int position) {
    return type * (static_cast<int>(RLPositions().size()) + 1) + position;
  }
};

[[nodiscard]] const CompositeTexts& Composites();

// The request as a fresh one, with the series' record as a fresh one: what the builder leaves
// unset keeps no value of an earlier application, and the texts let go of an earlier batch row's
// cells, so that their storage can be written again.
void ResetInputs(Request& request);
void ResetRecord(Request& request, Series series);
