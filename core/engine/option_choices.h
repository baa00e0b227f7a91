#pragma once
// What a choice in an option dialog writes: from the items chosen (by their positions in the
// catalogue's tables) to the record's codes and the source text of the window's field. The
// dialogs' OK and the command line's builder both call these, so that a rule lives here alone.

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"

#include <QList>
#include <QString>

// --- High-pressure indicator ----------------------------------------------------------------------
struct HPIndicatorChoice {
  int Type = 0;      // position in HPIndicatorTypes(), 0 "No Indicator"
  int Voltage = -1;  // position in HPVoltages(), -1 none
  bool Thermostop = false;
};

struct HPIndicatorCodes {
  QChar IndicatorCode = u' ';
  bool HasThermostop = false;
  QString VoltageCode;  // three characters: the voltage's code or blanks
  // The field's text: the type, then the voltage of the type that takes one, then " with
  // Thermostop" for a fitted indicator.
  QString Text;
  // The field is assigned in steps, each a change the window sees: the first FieldSteps[i]
  // characters of Text, in order (the type, then with the voltage, then with the thermostop).
  QList<qsizetype> FieldSteps;

  void WriteTo(THPFilter& record) const;
  friend bool operator==(const HPIndicatorCodes&, const HPIndicatorCodes&) = default;
};

// Appended to the text of a fitted indicator with a thermostop.
inline const QString ThermostopSuffix = QStringLiteral(" with Thermostop");

// Whether the type at this position takes a voltage (only "Electrical/Visual" does).
[[nodiscard]] bool HPIndicatorTakesVoltage(int type);
// A type outside the table counts as "No Indicator"; a voltage counts only for the type that
// takes one, the thermostop only with an indicator.
[[nodiscard]] HPIndicatorCodes ChooseHPIndicator(const HPIndicatorChoice& choice);
// The choice a record's codes stand for, as the indicator dialog opens on it: a code outside the
// tables counts as none (no indicator, no voltage); the thermostop as the record keeps it.
[[nodiscard]] HPIndicatorChoice HPIndicatorChoiceOf(const THPFilter& record);

// --- Return-line indicator ------------------------------------------------------------------------
struct RLIndicatorChoice {
  int Type = 0;       // position in RLIndicatorTypes(), 0 "No Indicator"
  int Position = -1;  // position in RLPositions(), -1 none
};

struct RLIndicatorCodes {
  QString IndicatorCode = QStringLiteral(" ");
  QChar IndicatorPos = u' ';
  // The type, then " - Position 1", " - Filter Cover" or " - Position 2" for a fitted indicator.
  QString Text;
  QList<qsizetype> FieldSteps;  // as for the high-pressure indicator: the type, then with the position

  void WriteTo(TRLFilter& record) const;
  friend bool operator==(const RLIndicatorCodes&, const RLIndicatorCodes&) = default;
};

// Whether the type at this position needs a mounting position (every fitted indicator does).
[[nodiscard]] bool RLIndicatorNeedsPosition(int type);
// A type outside the table counts as "No Indicator"; a position counts only for a fitted one.
[[nodiscard]] RLIndicatorCodes ChooseRLIndicator(const RLIndicatorChoice& choice);
// The choice a record's codes stand for: no position without an indicator.
[[nodiscard]] RLIndicatorChoice RLIndicatorChoiceOf(const TRLFilter& record);

// --- Return-line additional features --------------------------------------------------------------
struct RLFeatureChoice {
  int LeakageItem = 0;  // position in LeakageOilItems(): 0 "Not Required", then the positions
  bool ThreadedOutlet = false;
};

struct RLFeatureCodes {
  QChar LeakageOil = u' ';  // 'L' with a leakage-oil connection
  QChar LeakagePos = u' ';
  QChar ThreadedOutlet = u' ';  // 'G' with a threaded outlet
  QString Text;                 // FeatureDisplayText

  void WriteTo(TRLFilter& record) const;
  friend bool operator==(const RLFeatureCodes&, const RLFeatureCodes&) = default;
};

// A leakage item outside the list counts as "Not Required".
[[nodiscard]] RLFeatureCodes ChooseRLFeatures(const RLFeatureChoice& choice);
// The choice a record's codes stand for.
[[nodiscard]] RLFeatureChoice RLFeatureChoiceOf(const TRLFilter& record);

// --- Return-line connection -----------------------------------------------------------------------
// The record's two-character connection code for the connection combo's item (-1 or outside the
// list: none), with the standard size; the connection-size question, once a size is found, puts
// ConnectionSizeCharacter of its answer in place of the size (TRLFilter::SetConnectionSize).
[[nodiscard]] QString RLConnectionCode(int connectionItem);
// The connection combo's item of a record's connection letter; -1 for none.
[[nodiscard]] int RLConnectionItemOf(const TRLFilter& record);
// The connection-size dialog's item of a size character; the standard size (0) for any other.
[[nodiscard]] int ConnectionSizeItemFor(QChar sizeCharacter);

// --- Oil -----------------------------------------------------------------------------------------
struct OilChoice {
  QString Text;      // the oil field's text
  qint32 Grade = 0;  // the ISO grade the viscosities are read for
  friend bool operator==(const OilChoice&, const OilChoice&) = default;
};

// An entry of the oil lists, as the oil dialog's OK takes it.
[[nodiscard]] OilChoice ChooseOilEntry(const QString& entry);
// An ISO grade given as a number: the text the ISO list writes for it ("ISO  46").
[[nodiscard]] OilChoice ChooseIsoGrade(qint32 grade);
