#pragma once
// The options a user can choose in each series, as the windows and dialogs offer them:
// item texts, the codes they write into the record, and which micron ratings each media allows.
// Shared by the dialogs and the command-line tool so that both offer exactly the same.

#include "core/engine/selection_record.h"

#include <QString>
#include <QStringList>

#include <optional>

// The texts of the tables below, and the field texts composed from them, are the source (English)
// texts: records, saved applications and the order details keep them as they are. What shows them
// to a person (the windows' boxes, fields and dialogs, the order form page, the report) passes
// them through OptionDisplayText, which looks the whole text up under the context "OptionCatalog"
// (the field texts listed at the end are every text a field can hold, so a translation can cover
// them all).
[[nodiscard]] QString OptionDisplayText(const QString& text);
[[nodiscard]] QStringList OptionDisplayTexts(const QStringList& texts);

// --- Combo boxes of the selection windows -------------------------------------------------
struct ComboItem {
  QString Text;
  QChar Code;
};
// "NBR" B, "EPDM" E, "FPM" V (both series).
[[nodiscard]] const QVector<ComboItem>& SealItems();
// High pressure: "BSP" B ... "SAE flange (6000 psi)" G; return line: "BSP" B, "NPT" N,
// "SAE O-Ring thread" U, "SAE flange" F.
[[nodiscard]] const QVector<ComboItem>& ConnectionItems(Series series);
// High pressure only: "None (standard)" O, "Bypass" B, "Reverse Flow" R, "Non Return" N, "Multi-Function" M.
[[nodiscard]] const QVector<ComboItem>& ValveItems();
// The code of the item at `index`; a blank for no item (-1) or an index outside the list.
[[nodiscard]] QChar ComboCode(const QVector<ComboItem>& items, int index);

// --- Media dialog ----------------------------------------------------------------------------
// Media item texts with their "&" marks, position + 1 = MediaCode.
[[nodiscard]] const QStringList& MediaItems(Series series);
// Micron button captions ("&3 micron" ...), position + 1 = MicronCode.
[[nodiscard]] const QStringList& MicronItems(Series series);
// Suffix appended to the window's media text for a MicronCode ("  10 micron", " 100 micron").
[[nodiscard]] QString MicronSuffix(Series series, int micronCode);
// Whether the micron rating is offered for the media (mediaCode 0: every rating is).
[[nodiscard]] bool MicronAvailable(Series series, int mediaCode, int micronCode);
// The window's media text for a confirmed choice: item text without its first "&", then the suffix.
[[nodiscard]] QString MediaDisplayText(Series series, int mediaCode, int micronCode);
// Item text without its first "&".
[[nodiscard]] QString WithoutFirstAmpersand(const QString& text);

// --- High-pressure indicator dialog ------------------------------------------------------------
struct HPIndicatorType {
  QString Text;  // "No Indicator", "Visual Indicator", ...
  QChar Code;    // blank, V, A, E, P
};
[[nodiscard]] const QVector<HPIndicatorType>& HPIndicatorTypes();
struct HPVoltage {
  QString Text;  // "24 V DC", "110 V AC", "220/240 V AC"
  QString Code;  // "024", "110", "220"
};
[[nodiscard]] const QVector<HPVoltage>& HPVoltages();

// --- Return-line indicator, features, connection size ------------------------------------------
struct RLIndicatorType {
  QString Text;  // "No Indicator", "Pressure Gauge", "Limit Switch 42V", ...
  QString Code;  // " ", "M", "G 42", "G 110", "G 220"
};
[[nodiscard]] const QVector<RLIndicatorType>& RLIndicatorTypes();
struct RLPosition {
  QString Text;    // "Position 1", "Filter Cover", "Position 2"
  QChar Code;      // '1', blank, '2'
  QString Suffix;  // " - Position 1", " - Filter Cover", " - Position 2"
};
[[nodiscard]] const QVector<RLPosition>& RLPositions();
// Leakage-oil items of the features dialog: "Not Required", "Position 1", "Filter Cover", "Position 2".
[[nodiscard]] const QStringList& LeakageOilItems();
// The features text of the window for a leakage-oil item (0..3) with or without threaded outlet
// (engine/option_choices.h gives it with the codes of the choice).
[[nodiscard]] QString FeatureDisplayText(int leakageItem, bool threadedOutlet);

struct ConnectionSizeChoice {
  QString Caption;    // "BSP", "NPT", "SAE O-ring thread"
  int Columns = 1;    // 3, 2, 2
  QStringList Items;  // first item: the standard size of the filter size
};
// The connection sizes offered for a filter size (1..6) and connection letter B, N or U;
// nullopt for any other letter or size.
[[nodiscard]] std::optional<ConnectionSizeChoice> ConnectionSizes(int filterSize, QChar connectionLetter);
// Size character for the chosen item: 0 blank, 1 '1', 2 '2'.
[[nodiscard]] QChar ConnectionSizeCharacter(int itemIndex);

// --- Texts of the windows' read-only option fields ----------------------------------------------
// Every text the option dialogs can write into a field of the selection window, so that the
// window can make the field wide enough for the longest of them.
// The media field: each media with each micron rating it allows (the field starts empty).
[[nodiscard]] QStringList MediaFieldTexts(Series series);
// The indicator field: the text of every choice the indicator dialog of the series offers
// (engine/option_choices.h).
[[nodiscard]] QStringList IndicatorFieldTexts(Series series);
// The additional-features field of the return line: the texts of the eight choices.
[[nodiscard]] QStringList FeatureFieldTexts();
