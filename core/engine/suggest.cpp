// The suggest action without its window: the checks stop at the first failing step, the search
// tries the sizes from the smallest, and the caller's dialogue shows the messages and answers the
// questions between the steps.

#include "core/engine/suggest.h"

#include "core/conditions/oil.h"
#include "core/engine/calc_view.h"
#include "core/number_format.h"
#include "core/text_language.h"

namespace {

// Decides whether an application can be sized, finds the smallest suitable size and carries the
// choice through to an order. Suggest hands over to Run, which has Searched check the fields, copy
// the inputs and checked values into a copy of the record, and search it; Run then puts its
// questions to the dialogue and lets Settle finish. The order matters: the copy takes its numbers
// from the SuggestCheck, and the search reads them from the record. What differs between the
// series sits in this struct, the options functions and overloads chosen by record type.
struct SeriesRules {
  qint32 MinViscosity;         // checked in viscosity mode
  qint32 TemperatureFieldMin;  // what an unreadable temperature field reads as
};

// Shared by both series, unlike the lower bound. The figure is also written out in the warning
// text, so the two have to change together.
constexpr qint32 MaxViscosity = 3000;

// The checks' messages are made only when a check fails, so an accepted application translates
// nothing.
constexpr const char* Context = "SuggestChecks";

Message Warning(const QString& text) {
  return Message{MessageKind::Warning, text};
}

// One run of the checks: collects the messages and stops reading at the first malformed number.
class Checker {
 public:
  Checker(const SuggestInputs& inputs, const SeriesRules& rules, UnitSystem units, FieldRewrites rewrites,
          TextLanguage language)
      : inputs_(inputs), rules_(rules), units_(units), rewrites_(rewrites), language_(language) {}

  // Handed out for writing because the last step, the options check, lies outside the class: its
  // caller sets Passed there.
  [[nodiscard]] SuggestCheck& Result() { return check_; }

  // Reads a whole number the checks need; a malformed text ends the action with an error box.
  std::optional<qint32> ReadInteger(const QString& text) {
    // Unlike the range and order checks, which give warnings, a malformed number is reported as an
    // error.
    const std::optional<int> value = ParseInteger(text);
    if (!value) check_.Messages.append(Message{MessageKind::Error, InvalidIntegerMessage(text, language_)});
    return value;
  }

  void Warn(const QString& text) { check_.Messages.append(Warning(text)); }
  // Takes a source text and translates it; the QString overload takes a finished text, for
  // messages with a number filled in.
  void Warn(const char* source) { Warn(Text(source)); }
  [[nodiscard]] QString Text(const char* source) const { return LanguageText(language_, Context, source); }

  // A text the checks write into a field, after the messages shown so far.
  void Write(SuggestField field, const QString& text) {
    // Returns before the check's own field texts are touched, so with Skipped neither the list nor
    // those texts change.
    if (rewrites_ == FieldRewrites::Skipped) return;
    // The message count fixes where the write falls among the messages: a field filled before any
    // message gets 0, one written after two warnings gets 2. A caller can replay both in sequence.
    check_.Writes.append(FieldWrite{field, text, static_cast<int>(check_.Messages.size())});
    switch (field) {
      case SuggestField::HotTemp:
        check_.HotTempText = text;
        break;
      case SuggestField::ColdTemp:
        check_.ColdTempText = text;
        break;
      case SuggestField::HotViscosity:
        check_.HotViscosityText = text;
        break;
      case SuggestField::ColdViscosity:
        check_.ColdViscosityText = text;
        break;
    }
  }

  void WriteNumber(SuggestField field, qint32 value) {
    // Asks for Listed itself, while Write turns away only Skipped: plain number write-backs need
    // the stricter mode, the "0" for an empty field does not.
    if (rewrites_ == FieldRewrites::Listed) Write(field, QString::number(value));
  }

  // Oil mode: oil name, temperatures, then the viscosities of the oil at both temperatures.
  bool CheckOil(qint32 oilGrade) {
    // The comparison goes by character order, so an empty text and a single space both count as no
    // oil, while a name beginning with a letter passes.
    if (!(inputs_.OilText > QStringLiteral(" "))) {
      Warn(QT_TRANSLATE_NOOP("SuggestChecks", "Oil has not been specified"));
      return false;
    }
    // Equal temperatures pass, since only a hot value below the cold one is out of order: 40 and
    // 40 are accepted, 40 and 41 are not.
    const std::optional<HotAndCold> temperatures = CheckPair(
        inputs_.HotTempText, inputs_.ColdTempText, SuggestField::HotTemp, SuggestField::ColdTemp,
        [this](qint32 t) { return CheckTemperature(t); }, [](qint32 hot, qint32 cold) { return hot < cold; },
        QT_TRANSLATE_NOOP("SuggestChecks", "Cold Temperature must be less than Hot"));
    if (!temperatures) return false;

    check_.HotTemp = temperatures->Hot;
    check_.ColdTemp = temperatures->Cold;
    // Worked out from the checked temperatures in the user's unit. The viscosity range is applied
    // to typed values only, not to these.
    check_.HotViscosity = Viscosity(oilGrade, temperatures->Hot, units_);
    check_.ColdViscosity = Viscosity(oilGrade, temperatures->Cold, units_);
    WriteNumber(SuggestField::HotViscosity, check_.HotViscosity);
    WriteNumber(SuggestField::ColdViscosity, check_.ColdViscosity);
    return true;
  }

  // Viscosity mode: both viscosities within the series' range, the cold one not below the hot one.
  bool CheckViscosities() {
    // The order test is the reverse of the temperature one, because oil gets thinner as it warms:
    // the hot viscosity is the smaller number.
    const std::optional<HotAndCold> viscosities = CheckPair(
        inputs_.HotViscosityText, inputs_.ColdViscosityText, SuggestField::HotViscosity,
        SuggestField::ColdViscosity, [this](qint32 v) { return CheckViscosity(v); },
        [](qint32 hot, qint32 cold) { return cold < hot; },
        QT_TRANSLATE_NOOP("SuggestChecks", "Hot Viscosity must be less than Cold"));
    if (!viscosities) return false;

    check_.HotViscosity = viscosities->Hot;
    check_.ColdViscosity = viscosities->Cold;
    // The temperature fields are not checked in this mode; they are taken as spin fields read them.
    check_.HotTemp = ParseInteger(inputs_.HotTempText).value_or(rules_.TemperatureFieldMin);
    check_.ColdTemp = ParseInteger(inputs_.ColdTempText).value_or(rules_.TemperatureFieldMin);
    return true;
  }

  // Tests run from empty to unreadable, zero, negative and too large, and the first that fails
  // ends the check with a single message.
  bool CheckFlow() {
    if (inputs_.FlowText.isEmpty()) {
      Warn(QT_TRANSLATE_NOOP("SuggestChecks", "Flow Rate has not been entered."));
      return false;
    }
    const std::optional<qint32> flow = ReadInteger(inputs_.FlowText);
    if (!flow) return false;
    // Stored before the range tests, so a check that fails on the flow still carries the number
    // that was read.
    check_.FlowRate = *flow;
    if (*flow == 0) {
      Warn(QT_TRANSLATE_NOOP("SuggestChecks", "Flow Rate has not been entered."));
      return false;
    }
    // A negative flow gets past the field's own range when it is read before the field loses the
    // focus (Enter) or pasted; it means no forward flow, which no size can be chosen for.
    if (*flow < 0) {
      Warn(QT_TRANSLATE_NOOP("SuggestChecks", "Flow Rate must be greater than zero."));
      return false;
    }
    // The cap sits slightly above the round figure so that rounding cannot reject it: 600 l/min
    // gives 0.6 and passes, 601 gives 0.601 and fails. In US units, 160 passes and 161 does not.
    const double thousands = *flow / 1000.0;
    if (units_ == UnitSystem::Metric && thousands > 0.6001) {
      Warn(QT_TRANSLATE_NOOP("SuggestChecks", "Flow Rate must not exceed 600 litres per minute."));
      return false;
    }
    if (units_ == UnitSystem::UsCustomary && thousands > 0.1601) {
      Warn(QT_TRANSLATE_NOOP("SuggestChecks", "Flow Rate must not exceed 160 gallons per minute."));
      return false;
    }
    return true;
  }

  // Goes by the record's code, where 0 stands for no choice, and not by the media field's text.
  bool CheckMedia(quint8 mediaCode) {
    if (mediaCode == 0) {
      Warn(QT_TRANSLATE_NOOP("SuggestChecks", "Filter Media has not been specified"));
      return false;
    }
    return true;
  }

  // The checks common to both series; the options check follows in the caller.
  bool CheckConditionsFlowAndMedia(const TSelectionRecord& record) {
    const bool conditions = inputs_.OilMode ? CheckOil(record.OilGrade) : CheckViscosities();
    // Short-circuiting keeps to one failing step: with bad conditions, neither the flow nor the
    // media is looked at.
    return conditions && CheckFlow() && CheckMedia(record.MediaCode);
  }

 private:
  struct HotAndCold {
    qint32 Hot;
    qint32 Cold;
  };

  // A hot/cold pair of fields: an empty field becomes "0"; a malformed text stops the action; both
  // values are range-checked, always both, and compared only when both are in range; both are
  // written back as plain decimal texts whether or not the checks passed. nullopt on any message.
  template <typename InRange, typename OutOfOrder>
  std::optional<HotAndCold> CheckPair(const QString& hotField, const QString& coldField, SuggestField hotBack,
                                      SuggestField coldBack, InRange inRange, OutOfOrder outOfOrder,
                                      const char* orderMessage) {
    // Local copies, because the inputs are read-only here and an empty field needs a replacement
    // text.
    QString hotText = hotField;
    QString coldText = coldField;
    // The assignment happens while the argument is evaluated, so the local text becomes "0" even
    // when Write drops the rewrite. As a temperature 0 is in range; as a viscosity it then fails
    // the series' minimum.
    if (hotText.isEmpty()) Write(hotBack, hotText = QStringLiteral("0"));
    if (coldText.isEmpty()) Write(coldBack, coldText = QStringLiteral("0"));
    const std::optional<qint32> hot = ReadInteger(hotText);
    if (!hot) return std::nullopt;
    const std::optional<qint32> cold = ReadInteger(coldText);
    if (!cold) return std::nullopt;

    // Counting messages from here catches range and order failures alike. Metric 250 and -80 give
    // two warnings and no order message, so the count grows by two and no pair is returned.
    const qsizetype before = check_.Messages.size();
    // Both results are stored first; calling the checks inside the condition would skip the cold
    // one, and its warning, whenever the hot one fails.
    const bool hotInRange = inRange(*hot);
    const bool coldInRange = inRange(*cold);
    if (hotInRange && coldInRange && outOfOrder(*hot, *cold)) Warn(orderMessage);
    WriteNumber(hotBack, *hot);
    WriteNumber(coldBack, *cold);
    if (check_.Messages.size() != before) return std::nullopt;
    return HotAndCold{*hot, *cold};
  }

  // Both ends are allowed: -50 to 200 in metric units, -60 to 400 in US units. The bounds are
  // repeated in the message texts.
  bool CheckTemperature(qint32 t) {
    const bool metric = units_ == UnitSystem::Metric;
    if (t > (metric ? 200 : 400)) {
      Warn(metric ? QT_TRANSLATE_NOOP("SuggestChecks", "Temperature must not exceed 200 C")
                  : QT_TRANSLATE_NOOP("SuggestChecks", "Temperature must not exceed 400 F"));
      return false;
    }
    if (t < (metric ? -50 : -60)) {
      // "Temparature" is the message's exact text, misspelt as users and documents know it.
      Warn(metric ? QT_TRANSLATE_NOOP("SuggestChecks", "Temparature must be at least -50 C")
                  : QT_TRANSLATE_NOOP("SuggestChecks", "Temparature must be at least -60 F"));
      return false;
    }
    return true;
  }

  // The limits themselves pass. A viscosity of 20 is accepted for the high-pressure series, whose
  // minimum is 1, and refused for the other, whose minimum is 30.
  bool CheckViscosity(qint32 v) {
    if (v > MaxViscosity) {
      Warn(QT_TRANSLATE_NOOP("SuggestChecks", "Viscosity must not exceed 3000 cSt"));
      return false;
    }
    if (v < rules_.MinViscosity) {
      // The minimum is filled in after translation, so one translated sentence serves both series.
      Warn(Text(QT_TRANSLATE_NOOP("SuggestChecks", "Viscosity must be at least %1 cSt"))
               .arg(rules_.MinViscosity));
      return false;
    }
    return true;
  }

  // Only a reference is kept, so the inputs must outlive the checker; the check itself is copied
  // out on return.
  const SuggestInputs& inputs_;
  const SeriesRules rules_;
  const UnitSystem units_;
  const FieldRewrites rewrites_;
  const TextLanguage language_;
  SuggestCheck check_;
};

// In viscosity mode an unreadable temperature field is therefore taken as -60 here and as -50 for
// the other series, in either unit system.
constexpr SeriesRules HPRules{1, -60};
constexpr SeriesRules RLRules{30, -50};

// Returns the first problem as an untranslated source text, which Warn looks up, or null when the
// options are complete. A space is the code for "not chosen".
const char* HPOptionsProblem(const THPFilter& record) {
  if (record.SealCode == u' ') return QT_TRANSLATE_NOOP("SuggestChecks", "Seal has not been specified");
  if (record.ConnectionCode == u' ')
    return QT_TRANSLATE_NOOP("SuggestChecks", "Connection has not been specified");
  if (record.ValveCode == u' ') return QT_TRANSLATE_NOOP("SuggestChecks", "Valve has not been specified");
  return nullptr;
}

const char* RLOptionsProblem(const TRLFilter& record) {
  if (record.SealCode == u' ')
    return QT_TRANSLATE_NOOP("SuggestChecks", "O-Ring Seal has not been specified");
  if (record.ConnectionLetter() == u' ')
    return QT_TRANSLATE_NOOP("SuggestChecks", "Connection has not been specified");
  const bool indicatorFitted = record.IndicatorCode.text() != QStringLiteral(" ");
  // The two clash only when an indicator is fitted, a leakage oil connection is chosen and both
  // have the same position; equal positions alone are no problem.
  if (indicatorFitted && record.LeakageOil == u'L' && record.LeakagePos == record.IndicatorPos)
    return QT_TRANSLATE_NOOP("SuggestChecks",
                             "Indicator and Leakage Oil Connection cannot be installed in the same Position");
  return nullptr;
}

// Numbers come from the check and texts from the inputs. In oil mode the viscosities exist only in
// the check, having been worked out from the oil.
void CopyCommonInputs(const SuggestInputs& inputs, const SuggestCheck& check, TSelectionRecord& record) {
  record.OilMode = inputs.OilMode;
  record.OilName = inputs.OilText;
  record.HotTemp = check.HotTemp;
  record.ColdTemp = check.ColdTemp;
  record.HotViscosity = check.HotViscosity;
  record.ColdViscosity = check.ColdViscosity;
  record.FlowRate = check.FlowRate;
  record.MediaText = inputs.MediaText;
  record.SealText = inputs.SealText;
  record.ConnectionText = inputs.ConnectionText;
}

template <typename Record>
int Search(Record& record, UnitSystem units) {
  record.TestSize = 0;
  record.ChosenSize = 0;
  record.RecommendedSize = 0;
  // TestSize is both the size on trial and the sign that one was found. If 1 and 2 fail, each
  // resets it to 0; 3 passes, stays there and ends the loop. When every size fails it is 0, which
  // is then returned as "no filter".
  for (int size = 1; size <= SizeCount && record.TestSize == 0; ++size) {
    record.TestSize = static_cast<quint8>(size);
    if (!ComputeDrops(record, units).Suitable()) record.TestSize = 0;
  }
  record.RecommendedSize = record.TestSize;
  record.ChosenSize = record.TestSize;
  return record.ChosenSize;
}

}  // namespace

SuggestCheck CheckSuggestInputs(const SuggestInputs& inputs, const THPFilter& record, UnitSystem units,
                                FieldRewrites rewrites, TextLanguage language) {
  Checker checker(inputs, HPRules, units, rewrites, language);
  if (checker.CheckConditionsFlowAndMedia(record)) {
    // The options come last, so their message appears only once conditions, flow and media are in
    // order. Passed is set on this one path alone.
    if (const char* problem = HPOptionsProblem(record))
      checker.Warn(problem);
    else
      checker.Result().Passed = true;
  }
  return checker.Result();
}

// The same sequence under the other series' rules: a higher minimum viscosity, and a position
// clash where the high-pressure options have a valve.
SuggestCheck CheckSuggestInputs(const SuggestInputs& inputs, const TRLFilter& record, UnitSystem units,
                                FieldRewrites rewrites, TextLanguage language) {
  Checker checker(inputs, RLRules, units, rewrites, language);
  if (checker.CheckConditionsFlowAndMedia(record)) {
    if (const char* problem = RLOptionsProblem(record))
      checker.Warn(problem);
    else
      checker.Result().Passed = true;
  }
  return checker.Result();
}

// Expects a check that passed. The limits are copied along with the inputs because the verdicts of
// the search are measured against them.
void CopySuggestInputs(const SuggestInputs& inputs, const SuggestCheck& check, THPFilter& record) {
  CopyCommonInputs(inputs, check, record);
  record.ValveText = inputs.ValveText;
  record.IndicatorText = inputs.IndicatorText;
  record.ColdLimit = inputs.Limits.ColdLimit;
  record.HotLimit = inputs.Limits.HotLimit;
}

void CopySuggestInputs(const SuggestInputs& inputs, const SuggestCheck& check, TRLFilter& record) {
  CopyCommonInputs(inputs, check, record);
  record.IndicatorText = inputs.IndicatorText;
  record.FeatureText = inputs.FeatureText;
  record.ColdLimit = inputs.Limits.ColdLimit;
  record.HotLimit = inputs.Limits.HotLimit;
}

// Gives callers one overload per record type, while the search template stays private to this
// file.
int SearchSize(THPFilter& record, UnitSystem units) {
  return Search(record, units);
}

int SearchSize(TRLFilter& record, UnitSystem units) {
  return Search(record, units);
}

QString NoFilterMessage(TextLanguage language) {
  return LanguageText(language, Context,
                      QT_TRANSLATE_NOOP("SuggestChecks", "No filter is suitable to these conditions."));
}

bool NeedsConnectionSize(const TRLFilter& record) {
  // The codes are compared as two characters, so the trailing space belongs to the flange's code.
  return record.ConnectionCode.text() != QStringLiteral("F ");
}

// Expects a chosen size: with a flange and size 0 it would answer with the warning. Run leaves
// before this point when no size was found.
std::optional<Message> FlangeRuleMessage(const TRLFilter& record, TextLanguage language) {
  if (NeedsConnectionSize(record) || record.ChosenSize == 5 || record.ChosenSize == 6) return std::nullopt;
  return Warning(LanguageText(
      language, Context,
      QT_TRANSLATE_NOOP("SuggestChecks",
                        "SAE-Flange Connection is only available for LK 090 and LK 130 filters")));
}

QString SuggestOutcome::PartNumber() const {
  // Without a chosen size there is nothing to number, so the text is empty.
  if (Record().ChosenSize == 0) return QString();
  return std::visit([](const auto& record) { return record.PartNumber(); }, Sized);
}

QString SuggestOutcome::ElementNumber() const {
  if (Record().ChosenSize == 0) return QString();
  return std::visit([](const auto& record) { return record.ElementNumber(); }, Sized);
}

namespace {

// What differs between the series after the size search.
// A high-pressure order is allowed as soon as a size is chosen.
void PrepareSearch(THPFilter&) {}
// A connection size chosen for an earlier search belongs to that search's filter size.
void PrepareSearch(TRLFilter& record) {
  record.SetConnectionSize(u' ');
}

bool OrderableOnceFound(const THPFilter&) {
  return true;
}
// Finding a size is not enough here: the connection size or the flange rule is still to be
// settled, so ordering stays barred until Settle.
bool OrderableOnceFound(const TRLFilter&) {
  return false;
}

void Settle(THPFilter&, SuggestOutcome& outcome, SuggestDialogue&, TextLanguage) {
  outcome.OrderAllowed = true;
  outcome.End = SuggestEnd::Settled;
}

// The connection size the caller chooses, or the SAE-flange rule.
void Settle(TRLFilter& record, SuggestOutcome& outcome, SuggestDialogue& dialogue, TextLanguage language) {
  // Starts as not allowed, so each early return below leaves the order barred.
  outcome.OrderAllowed = false;
  if (NeedsConnectionSize(record)) {
    // Depends on the chosen size and the connection letter, which is why this runs after any
    // override of the size.
    outcome.ConnectionSizesOffered = ConnectionSizes(record.ChosenSize, record.ConnectionLetter());
    if (!outcome.ConnectionSizesOffered) {
      outcome.End = SuggestEnd::NoConnectionSizes;
      return;
    }
    const std::optional<int> item = dialogue.ChooseConnectionSize(outcome, *outcome.ConnectionSizesOffered);
    // Asked straight after the dialogue returns and before the answer is used: an answer to a run
    // that is no longer current must not reach the record.
    if (!dialogue.StillCurrent()) {
      outcome.End = SuggestEnd::Abandoned;
      return;
    }
    if (!item) {
      outcome.End = SuggestEnd::Unsettled;
      return;
    }
    // Noted before the range test, so a refused outcome still shows which item was asked for.
    outcome.ConnectionSizeItem = *item;
    // Items are numbered from 0: with three on offer, 0 to 2 are accepted and 3 is refused.
    if (*item < 0 || *item >= outcome.ConnectionSizesOffered->Items.size()) {
      outcome.End = SuggestEnd::ConnectionSizeRefused;
      return;
    }
    record.SetConnectionSize(ConnectionSizeCharacter(*item));
    outcome.OrderAllowed = true;
  } else if ((outcome.Refusal = FlangeRuleMessage(record, language))) {
    outcome.OrderAllowed = false;
  } else {
    outcome.OrderAllowed = true;
  }
  // Settled means that no question is left, not that an order is allowed: a refused flange also
  // ends here, with Refusal set and OrderAllowed false.
  outcome.End = SuggestEnd::Settled;
}

// An empty result means the checks failed; a search that found nothing returns a record whose
// ChosenSize is 0. The choices are copied after the checks, so the application's own record is
// never changed.
template <typename Record>
std::optional<Record> Searched(const FilterApplication& application, const Record& choices,
                               SuggestCheck& check, FieldRewrites rewrites, TextLanguage language) {
  check = CheckSuggestInputs(application.Fields, choices, application.Units, rewrites, language);
  if (!check.Passed) return std::nullopt;
  Record record = choices;
  CopySuggestInputs(application.Fields, check, record);
  PrepareSearch(record);
  SearchSize(record, application.Units);
  return record;
}

template <typename Record>
SuggestOutcome Run(const FilterApplication& application, const Record& choices, SuggestDialogue& dialogue,
                   FieldRewrites rewrites, TextLanguage language) {
  const UnitSystem units = application.Units;
  SuggestOutcome outcome;
  std::optional<Record> searched = Searched(application, choices, outcome.Check, rewrites, language);
  dialogue.Checked(outcome.Check);
  if (!searched) {
    // With failed checks the outcome holds the choices as they came in, and the dialogue has
    // already been given the messages.
    outcome.Sized = choices;
    return outcome;
  }

  Record& record = *searched;
  // A provisional answer for the dialogue to show; Settle decides it afresh.
  outcome.OrderAllowed = record.ChosenSize != 0 && OrderableOnceFound(record);
  outcome.End = record.ChosenSize != 0 ? SuggestEnd::Settled : SuggestEnd::NoFilter;
  // Sized holds a copy, so it has to be assigned again after each later change to the record.
  outcome.Sized = record;
  dialogue.Searched(outcome);

  // Asked even when the search found nothing. No answer, or the size already chosen, leaves the
  // result of the search as it is.
  const std::optional<int> asked = dialogue.ChooseSize(outcome);
  if (!dialogue.StillCurrent()) {
    outcome.End = SuggestEnd::Abandoned;
    return outcome;
  }
  if (asked && *asked != record.ChosenSize) {
    // "Override": offered only for a suitable size other than the recommended one.
    Record probe = record;
    probe.TestSize = static_cast<quint8>(*asked);
    outcome.AskedDrops = ComputeDrops(probe, units);
    if (*asked < 1 || *asked > SizeCount || !OverrideOffered(outcome.AskedDrops, probe)) {
      // A refused override ends the run with the probe as its record, so the outcome shows the
      // size that was asked for and its drops.
      outcome.End = SuggestEnd::OverrideRefused;
      outcome.OrderAllowed = false;
      outcome.Sized = probe;
      return outcome;
    }
    // Only the chosen size moves; RecommendedSize keeps what the search found, so the two differ
    // after an override.
    probe.ChosenSize = probe.TestSize;
    record = probe;
    outcome.Sized = record;
    dialogue.Overridden(outcome);
  }
  // Settling looks up connection sizes for a chosen size, so the run has to stop here when there
  // is none.
  if (record.ChosenSize == 0) {
    outcome.End = SuggestEnd::NoFilter;
    return outcome;
  }

  Settle(record, outcome, dialogue, language);
  // Copied back before the dialogue is told, so that it sees the connection size Settle has just
  // put in.
  outcome.Sized = record;
  if (outcome.End == SuggestEnd::Settled) dialogue.Settled(outcome);
  return outcome;
}

}  // namespace

// Checks and search without any dialogue, for callers such as the size comparison that need the
// sized record alone.
std::optional<THPFilter> SearchedRecord(const FilterApplication& application, const THPFilter& choices,
                                        SuggestCheck& check, FieldRewrites rewrites, TextLanguage language) {
  return Searched(application, choices, check, rewrites, language);
}

std::optional<TRLFilter> SearchedRecord(const FilterApplication& application, const TRLFilter& choices,
                                        SuggestCheck& check, FieldRewrites rewrites, TextLanguage language) {
  return Searched(application, choices, check, rewrites, language);
}

SuggestOutcome Suggest(const FilterApplication& application, SuggestDialogue& dialogue,
                       FieldRewrites rewrites, TextLanguage language) {
  // The visited type selects the matching overloads for checking, preparing and settling, so Run
  // itself needs no test for the series.
  return std::visit(
      [&](const auto& choices) { return Run(application, choices, dialogue, rewrites, language); },
      application.Choices);
}
