/*
 * Takes one request through the steps a user would take in the dialogs: pressure limits, input
 * check, search, an optional override of the size, and the settling of the order. One template
 * does this for both series, with overloads where their records differ. The steps write into the
 * request's own record, which therefore holds the sized application afterwards, and the result is
 * copied from it. A step that refuses empties the result and leaves only its errors; a search
 * without a suitable size, or an order that is not allowed, still gives a filled result.
 */
#include "sizing_run.h"

#include "conditions/pressure_limits.h"
#include "engine/calc_view.h"
#include "engine/message.h"
#include "engine/option_catalog.h"
#include "engine/suggest.h"

#include <QVector>

#include <optional>

namespace {

QStringList TextsOf(const QVector<Message>& messages) {
  QStringList texts;
  for (const Message& message : messages) texts << message.Text;
  return texts;
}

// Settling the order after a search: the high-pressure order is allowed as soon as a size is
// chosen.
std::optional<QString> SettleOrder(THPFilter&, const Request&, SizeResult& result) {
  result.OrderAllowed = true;
  return std::nullopt;
}

// Settling the return-line order: the connection-size dialog's choice, or the SAE-flange rule.
// Returns an error text when the requested connection size is not offered.
std::optional<QString> SettleOrder(TRLFilter& record, const Request& request, SizeResult& result) {
  if (NeedsConnectionSize(record)) {
    const std::optional<ConnectionSizeChoice> choice =
        ConnectionSizes(record.ChosenSize, record.ConnectionLetter());
    // The item counts from 0 and is tested before it is used as an index: with three sizes
    // offered, item 2 is the last taken and item 3 gives the error.
    if (!choice || request.ConnectionSizeItem >= choice->Items.size()) {
      QStringList offered;
      if (choice)
        for (int i = 0; i < choice->Items.size(); ++i)
          offered << QStringLiteral("%1 %2").arg(i).arg(choice->Items[i]);
      // The three texts go into one arg() call, so a percent sign within one of them is not taken
      // for a place marker.
      return QStringLiteral("--connection-size %1: LK %2 with %3 offers %4")
          .arg(request.ConnectionSizeItem)
          .arg(TRLFilter::SizeText(record.ChosenSize), choice ? choice->Caption : QString(),
               offered.join(QLatin1String(", ")));
    }
    record.SetConnectionSize(ConnectionSizeCharacter(request.ConnectionSizeItem));
    result.ConnectionSizeText = choice->Items[request.ConnectionSizeItem];
    result.OrderAllowed = true;
  } else if (const std::optional<Message> refusal = FlangeRuleMessage(record)) {
    // Said as a message and not returned as an error, so the run goes on and the result keeps its
    // size and figures.
    result.Messages << refusal->Text;
    result.OrderAllowed = false;
  } else {
    result.OrderAllowed = true;
  }
  return std::nullopt;
}

void CopySeriesTexts(const THPFilter& record, SizeResult& result) {
  result.ValveText = record.ValveText;
}
void CopySeriesTexts(const TRLFilter& record, SizeResult& result) {
  result.FeatureText = record.FeatureText;
}

// The steps build on each other through `record`, so their order matters. Every early return goes
// through Reject(), which also drops the messages gathered up to then.
template <class Record>
void RunSizing(Request& request, Record& record, SizeResult& result, SizeDetail detail) {
  const Series series = request.TheSeries;
  const UnitSystem units = request.Units;

  // The pressure-limit dialog's OK with the given texts; a text not given stands as the dialog
  // shows the limit in force.
  PressureLimits limits = StandardLimits(series);
  if (request.HotLimitText || request.ColdLimitText) {
    const QString hot =
        request.HotLimitText ? *request.HotLimitText : LimitFieldText(limits.HotLimit, units, Separator);
    const QString cold =
        request.ColdLimitText ? *request.ColdLimitText : LimitFieldText(limits.ColdLimit, units, Separator);
    const LimitsCheck check = CheckLimits(series, hot, cold, limits, units, Separator);
    // Any other outcome goes on: its messages are reported with the result, and the limits it
    // gives replace the standard ones.
    if (check.Outcome == LimitsOutcome::StayOpen) return Reject(result, TextsOf(check.Messages));
    result.Messages << TextsOf(check.Messages);
    limits = check.Limits;
  }
  // Written even when no limit was asked for, so that limits of an earlier run do not stay in a
  // request used again.
  request.Inputs.Limits = limits;

  const SuggestCheck check = CheckSuggestInputs(request.Inputs, record, units, FieldRewrites::Skipped);
  if (!check.Passed) return Reject(result, TextsOf(check.Messages));
  // The search is given only the record and the units, so the checked inputs must be in the record
  // before it starts.
  CopySuggestInputs(request.Inputs, check, record);
  SearchSize(record, units);

  if (request.OverrideSize != 0 && request.OverrideSize != record.ChosenSize) {
    // The calculations dialog on the tab of that size; "Override" only where it is enabled,
    // which is never the case when no size is suitable.
    const SizeSnapshot before = TakeSizeSnapshot(record);
    record.TestSize = static_cast<quint8>(request.OverrideSize);
    const DropResult shown = ComputeDrops(record, units);
    const CalcView view = BuildCalcView(series, shown, record, units, Separator);
    if (!view.OverrideEnabled) {
      // Undoes the trial of the other size before the refusal, since the record outlives this call
      // in the request.
      RestoreSizeSnapshot(record, before);
      return Reject(result, QStringLiteral("--size %1: %2 %3 cannot be taken: %4")
                                .arg(request.OverrideSize)
                                .arg(SeriesPrefix(series), SizeCode(series, request.OverrideSize),
                                     view.MemoLines.join(QLatin1String(": "))));
    }
    AcceptOverride(record, units);
  }
  // Size 0 means that nothing suits. The order is then not settled, so SettleOrder() can count on
  // a chosen size.
  if (record.ChosenSize == 0) {
    result.Messages << NoFilterMessage();
    result.State = Status::NoFilter;
  } else {
    if (const std::optional<QString> error = SettleOrder(record, request, result))
      return Reject(result, *error);
    result.State = result.OrderAllowed ? Status::Ok : Status::Refused;
  }

  // Reached by every run that was not rejected, also one without a suitable size; the part numbers
  // and drops below need a chosen size.
  result.TheSeries = series;
  result.Units = units;
  result.OilMode = record.OilMode;
  result.Grade = record.OilGrade;
  result.HotTemp = record.HotTemp;
  result.ColdTemp = record.ColdTemp;
  result.HotViscosity = record.HotViscosity;
  result.ColdViscosity = record.ColdViscosity;
  result.FlowRate = record.FlowRate;
  result.HotLimit = record.HotLimit;
  result.ColdLimit = record.ColdLimit;
  result.Recommended = record.RecommendedSize;
  result.Chosen = record.ChosenSize;
  if (record.ChosenSize != 0) {
    record.ComposePartNumber(result.PartNumber);
    record.ComposeElementNumber(result.ElementNumber);
    result.OperatingDrop = record.OperatingDrop;
    result.StartUpDrop = record.StartUpDrop;
  }
  // A row ends here and is spared the work below, which calculates the drops once more for every
  // size.
  if (detail == SizeDetail::Row) return;

  result.Oil = record.OilName;
  for (int size = 1; size <= SizeCount; ++size) {
    // Each size is tried on a copy, so the record keeps its own TestSize and the drops of the
    // chosen size.
    Record probe = record;
    probe.TestSize = static_cast<quint8>(size);
    result.Sizes.append(ComputeDrops(probe, units));
  }
  result.MediaText = record.MediaText;
  result.SealText = record.SealText;
  result.ConnectionText = record.ConnectionText;
  result.IndicatorText = record.IndicatorText;
  CopySeriesTexts(record, result);
}

}  // namespace

SizeResult Rejection(const QStringList& errors) {
  SizeResult result;
  result.State = Status::Rejected;
  result.Errors = errors;
  return result;
}

// Makes a used result like new. The two lists are taken out first and put back last, because the
// assignment between would replace them.
void Clear(SizeResult& result) {
  QStringList errors = std::move(result.Errors);
  QStringList messages = std::move(result.Messages);
  errors.clear();
  messages.clear();
  // Default-initialized, not value-initialized: that would first fill the whole result with
  // zeros. Moved in: Qt copies text members out of line, but moves them in place.
  SizeResult fresh;
  result = std::move(fresh);
  result.Errors = std::move(errors);
  result.Messages = std::move(messages);
}

// `errors` must not be the result's own list: Clear() empties that before it is read here.
void Reject(SizeResult& result, const QStringList& errors) {
  Clear(result);
  result.State = Status::Rejected;
  result.Errors << errors;
}

void Reject(SizeResult& result, const QString& error) {
  Clear(result);
  result.State = Status::Rejected;
  result.Errors << error;
}

// Clears first, so one result can serve many requests in turn without keeping anything of the one
// before.
void Size(Request& request, SizeResult& result, SizeDetail detail) {
  Clear(result);
  if (request.TheSeries == Series::HighPressure)
    RunSizing(request, request.HP, result, detail);
  else
    RunSizing(request, request.RL, result, detail);
}
