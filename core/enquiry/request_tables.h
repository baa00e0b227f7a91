#pragma once
// The look-up tables a request is built from, made once and shared by every batch row: the media
// and micron codes of each series, the folded items of the option tables, and what each choice
// of the option dialogs writes.

#include "core/engine/option_catalog.h"
#include "core/engine/option_choices.h"
#include "core/enquiry/option_text.h"
#include "core/enquiry/size_request.h"
#include "core/kept_text.h"

#include <QString>
#include <QStringList>
#include <QVector>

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

// What each choice of the option dialogs writes (engine/option_choices.h), for every choice,
// made once with kept texts.
struct ChoiceTables {
  // By HPIndex(type, voltage, thermostop).
  QVector<HPIndicatorCodes> HPIndicator;
  // By RLIndex(type, position).
  QVector<RLIndicatorCodes> RLIndicator;
  // The return-line connection code with the standard size, by connection item + 1 (0: none).
  QVector<QString> RLConnectionCodes;
  // By leakage item * 2 + threaded outlet.
  QVector<RLFeatureCodes> Features;
  // By ISO grade.
  QVector<OilChoice> IsoGrades;

  // type: position in the types' table; voltage and position: 0 none, else 1 + position.
  static int HPIndex(int type, int voltage, bool thermostop) {
    return (type * (static_cast<int>(HPVoltages().size()) + 1) + voltage) * 2 + (thermostop ? 1 : 0);
  }
  static int RLIndex(int type, int position) {
    return type * (static_cast<int>(RLPositions().size()) + 1) + position;
  }
};

[[nodiscard]] const ChoiceTables& KeptChoices();

// The request as a fresh one: what the builder leaves unset keeps no value of an earlier
// application, and the texts let go of an earlier batch row's cells, so that their storage can be
// written again.
void ResetInputs(Request& request);
// The application as a fresh one of the series, as a window shows it before anything is chosen:
// viscosity mode with its default viscosities, no flow, no media, the first item of each combo,
// no indicator and no features; the record a fresh one.
void StartFresh(Request& request, Series series);
