#pragma once
// "Suggest Filter": the input checks in their fixed order, the copy of the inputs into the
// record, the search for the smallest suitable size, and what follows from it (override,
// return-line connection size and SAE-flange rule). Plain values in, messages and results out;
// the windows and the command-line tool show the messages and run the dialogs between the steps.

#include "conditions/pressure_limits.h"
#include "engine/hp_filter.h"
#include "engine/message.h"
#include "engine/pressure_drop.h"
#include "engine/rl_filter.h"
#include "units.h"

#include <QVector>
#include <optional>

// The window's fields as they stand when "Suggest Filter" is pressed.
struct SuggestInputs {
  bool OilMode = true;  // "Oil" checked; else the viscosities are entered
  QString OilText;
  QString HotTempText, ColdTempText;
  QString HotViscosityText, ColdViscosityText;
  QString FlowText;
  QString MediaText;
  QString SealText;
  QString ConnectionText;
  QString ValveText;    // high pressure
  QString FeatureText;  // return line
  QString IndicatorText;
  PressureLimits Limits;  // of the series' pressure-limit dialog, bar
};

// The fields whose texts the checks rewrite.
enum class SuggestField { HotTemp, ColdTemp, HotViscosity, ColdViscosity };

// One rewrite of a field, made after the first `AfterMessages` messages have been shown.
struct FieldWrite {
  SuggestField Field;
  QString Text;
  int AfterMessages = 0;
  friend bool operator==(const FieldWrite&, const FieldWrite&) = default;
};

// Result of the input checks (conditions, flow, media, options).
struct SuggestCheck {
  bool Passed = false;
  // Every message in the order shown; a malformed number ends the list with an Error message.
  QVector<Message> Messages;
  // Every rewrite of a field in the order the checks make it, interleaved with Messages.
  QVector<FieldWrite> Writes;
  // The last text written into each field; nullopt leaves a field as it is.
  std::optional<QString> HotTempText, ColdTempText, HotViscosityText, ColdViscosityText;
  // Values read by the checks (complete when Passed).
  qint32 HotTemp = 0, ColdTemp = 0, HotViscosity = 0, ColdViscosity = 0, FlowRate = 0;
};

// Whether the checks list their rewrites of the fields: a caller without fields (the
// command-line tool) skips them, and the checks of an accepted application then allocate nothing.
enum class FieldRewrites { Listed, Skipped };

// The input checks in their fixed order: oil or viscosities, flow, media, the series' options.
// Reads the option codes of the record; stores FlowRate as soon as the flow has
// been read (as the window does) and writes nothing else.
[[nodiscard]] SuggestCheck CheckSuggestInputs(const SuggestInputs& inputs, THPFilter& record,
                                              UnitSystem units,
                                              FieldRewrites rewrites = FieldRewrites::Listed);
[[nodiscard]] SuggestCheck CheckSuggestInputs(const SuggestInputs& inputs, TRLFilter& record,
                                              UnitSystem units,
                                              FieldRewrites rewrites = FieldRewrites::Listed);

// After the checks: conditions, display texts and limits into the record.
void CopySuggestInputs(const SuggestInputs& inputs, const SuggestCheck& check, THPFilter& record);
void CopySuggestInputs(const SuggestInputs& inputs, const SuggestCheck& check, TRLFilter& record);

// The size search: sizes 1 to 6, the first suitable one wins. Sets TestSize, ChosenSize and
// RecommendedSize; the record's drops are those of the last size evaluated. Returns ChosenSize.
int SearchSize(THPFilter& record, UnitSystem units);
int SearchSize(TRLFilter& record, UnitSystem units);

// "No filter is suitable to these conditions."
[[nodiscard]] QString NoFilterMessage();

// "Override" in the calculations dialog: the size on display becomes the chosen size and the
// record's drops are computed again for it.
void AcceptOverride(THPFilter& record, UnitSystem units);
void AcceptOverride(TRLFilter& record, UnitSystem units);

// "Close" in the calculations dialog: TestSize and the drops return to what they were before
// the dialog was shown, so that they belong to the chosen size again.
struct SizeSnapshot {
  quint8 TestSize = 0;
  double StartUpDrop = 0;
  double OperatingDrop = 0;
};
[[nodiscard]] SizeSnapshot TakeSizeSnapshot(const TSelectionRecord& record);
void RestoreSizeSnapshot(TSelectionRecord& record, const SizeSnapshot& snapshot);

// Settling a return-line order: the connection-size dialog is asked unless the connection is "F ".
[[nodiscard]] bool NeedsConnectionSize(const TRLFilter& record);
// SAE flange: the order is allowed on sizes 5 and 6 only; the refusal message otherwise.
[[nodiscard]] std::optional<Message> FlangeRuleMessage(const TRLFilter& record);
