#pragma once
// "Suggest Filter": the input checks in their fixed order, the copy of the inputs into the
// record, the search for the smallest suitable size, and what follows from it (override,
// return-line connection size and SAE-flange rule), run by Suggest() over an application. The
// points where a user is asked are steps of a SuggestDialogue: the selection windows answer them
// with their dialogs, the command-line tool with its options.

#include "core/engine/filter_application.h"
#include "core/engine/hp_filter.h"
#include "core/engine/message.h"
#include "core/engine/option_catalog.h"
#include "core/engine/pressure_drop.h"
#include "core/engine/rl_filter.h"
#include "core/text_language.h"
#include "core/units.h"

#include <QVector>

#include <optional>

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
  // Values read by the checks (complete when Passed; the flow as soon as it has been read).
  qint32 HotTemp = 0, ColdTemp = 0, HotViscosity = 0, ColdViscosity = 0, FlowRate = 0;
};

// Whether the checks list their rewrites of the fields: a caller without fields (the
// command-line tool) skips them, and the checks of an accepted application then allocate nothing.
enum class FieldRewrites { Listed, Skipped };

// The input checks in their fixed order: oil or viscosities, flow, media, the series' options.
// Reads the option codes and the oil grade of the record.
[[nodiscard]] SuggestCheck CheckSuggestInputs(const SuggestInputs& inputs, const THPFilter& record,
                                              UnitSystem units,
                                              FieldRewrites rewrites = FieldRewrites::Listed,
                                              TextLanguage language = TextLanguage::Translated);
[[nodiscard]] SuggestCheck CheckSuggestInputs(const SuggestInputs& inputs, const TRLFilter& record,
                                              UnitSystem units,
                                              FieldRewrites rewrites = FieldRewrites::Listed,
                                              TextLanguage language = TextLanguage::Translated);

// After the checks: conditions, display texts and limits into the record.
void CopySuggestInputs(const SuggestInputs& inputs, const SuggestCheck& check, THPFilter& record);
void CopySuggestInputs(const SuggestInputs& inputs, const SuggestCheck& check, TRLFilter& record);

// The size search: sizes 1 to 6, the first suitable one wins. Sets TestSize, ChosenSize and
// RecommendedSize; the record's drops are those of the last size evaluated. Returns ChosenSize.
int SearchSize(THPFilter& record, UnitSystem units);
int SearchSize(TRLFilter& record, UnitSystem units);

// The checks, the copy and the size search, none of the questions after them: the application's
// record (`choices`, the application's own) sized as a suggestion sizes it, or nullopt when the
// checks refuse the inputs; `check` receives the checks' result either way. A suggestion, the size
// comparison and each alternative it tries start here.
[[nodiscard]] std::optional<THPFilter> SearchedRecord(const FilterApplication& application,
                                                      const THPFilter& choices, SuggestCheck& check,
                                                      FieldRewrites rewrites = FieldRewrites::Skipped,
                                                      TextLanguage language = TextLanguage::Source);
[[nodiscard]] std::optional<TRLFilter> SearchedRecord(const FilterApplication& application,
                                                      const TRLFilter& choices, SuggestCheck& check,
                                                      FieldRewrites rewrites = FieldRewrites::Skipped,
                                                      TextLanguage language = TextLanguage::Source);

// "No filter is suitable to these conditions."
[[nodiscard]] QString NoFilterMessage(TextLanguage language = TextLanguage::Translated);

// Settling a return-line order: the connection-size dialog is asked unless the connection is "F ".
[[nodiscard]] bool NeedsConnectionSize(const TRLFilter& record);
// SAE flange: the order is allowed on sizes 5 and 6 only; the refusal message otherwise.
[[nodiscard]] std::optional<Message> FlangeRuleMessage(const TRLFilter& record,
                                                       TextLanguage language = TextLanguage::Translated);

// How a suggestion ended.
enum class SuggestEnd {
  ChecksFailed,           // a check refused the inputs: Check.Messages say why
  NoFilter,               // no size is suitable
  OverrideRefused,        // the size the caller chose instead cannot be taken
  NoConnectionSizes,      // the connection offers no sizes for the chosen filter size
  ConnectionSizeRefused,  // the connection size the caller chose is not offered
  Unsettled,              // the caller chose no connection size
  Abandoned,              // the application changed while the caller was asked
  Settled,                // a size is chosen; OrderAllowed says whether it may be ordered
};

// A suggestion as it stands after each step, and at its end.
struct SuggestOutcome {
  SuggestEnd End = SuggestEnd::ChecksFailed;
  SuggestCheck Check;
  // The application's record with the conditions copied in, sized: TestSize, ChosenSize and
  // RecommendedSize set, the drops those of the chosen size (of the size asked for, when
  // OverrideRefused). Before the checks pass, the application's record as it was.
  SeriesRecord Sized;
  bool OrderAllowed = false;
  std::optional<Message> Refusal;  // the SAE-flange rule's message
  // OverrideRefused: the model's result for the size asked for.
  DropResult AskedDrops;
  // ConnectionSizeRefused or Settled with a connection size: the sizes offered, and the one chosen.
  std::optional<ConnectionSizeChoice> ConnectionSizesOffered;
  int ConnectionSizeItem = -1;

  [[nodiscard]] const TSelectionRecord& Record() const {
    return std::visit([](const auto& record) -> const TSelectionRecord& { return record; }, Sized);
  }
  // The part number of the chosen size; empty when no size is chosen.
  [[nodiscard]] QString PartNumber() const;
  // The element number of the chosen size; empty when no size is chosen.
  [[nodiscard]] QString ElementNumber() const;
};

// The steps of a suggestion where its caller is told what happened or asked, in the order the
// selection window shows them.
class SuggestDialogue {
 public:
  virtual ~SuggestDialogue() = default;
  // The checks' messages and field rewrites, whether they passed or not.
  virtual void Checked(const SuggestCheck& check) { Q_UNUSED(check) }
  // The size search is done; OrderAllowed says whether the size found may be ordered as it is.
  virtual void Searched(const SuggestOutcome& outcome) { Q_UNUSED(outcome) }
  // The calculations dialog: a size to take instead of the one chosen, or nullopt to keep it.
  virtual std::optional<int> ChooseSize(const SuggestOutcome& outcome) {
    Q_UNUSED(outcome)
    return std::nullopt;
  }
  // The size chosen in ChooseSize was taken.
  virtual void Overridden(const SuggestOutcome& outcome) { Q_UNUSED(outcome) }
  // The return-line connection size: an index into `offered.Items`, or nullopt for none.
  virtual std::optional<int> ChooseConnectionSize(const SuggestOutcome& outcome,
                                                  const ConnectionSizeChoice& offered) = 0;
  // A size is chosen and settled (End is Settled).
  virtual void Settled(const SuggestOutcome& outcome) { Q_UNUSED(outcome) }
  // Whether the application is still the one being suggested for: a window whose inputs change
  // while a dialog of the suggestion is open says no, and the suggestion goes no further.
  [[nodiscard]] virtual bool StillCurrent() const { return true; }
};

// "Suggest Filter" for an application: the checks, the copy, the search, the caller's override,
// and for the return line the connection size or the SAE-flange rule.
SuggestOutcome Suggest(const FilterApplication& application, SuggestDialogue& dialogue,
                       FieldRewrites rewrites = FieldRewrites::Listed,
                       TextLanguage language = TextLanguage::Translated);
