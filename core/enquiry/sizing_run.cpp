#include "core/enquiry/sizing_run.h"

#include "core/conditions/pressure_limits.h"
#include "core/engine/calc_view.h"
#include "core/engine/message.h"
#include "core/engine/option_catalog.h"
#include "core/engine/suggest.h"

#include <QVector>

#include <optional>

namespace {

constexpr const char* Context = "SizingRun";

QStringList TextsOf(const QVector<Message>& messages) {
  QStringList texts;
  for (const Message& message : messages) texts << message.Text;
  return texts;
}

// The options' answers to the questions a suggestion asks, and a saved application's.
class OptionAnswers : public SuggestDialogue {
 public:
  OptionAnswers(const Request& request, bool keepSize) : request_(request), keepSize_(keepSize) {}
  std::optional<int> ChooseSize(const SuggestOutcome& outcome) override {
    if (request_.OverrideSize != 0) return request_.OverrideSize;
    if (keepSize_ && request_.KeptSize != 0 && request_.KeptSize != outcome.Record().ChosenSize)
      return request_.KeptSize;
    return std::nullopt;
  }
  std::optional<int> ChooseConnectionSize(const SuggestOutcome& outcome,
                                          const ConnectionSizeChoice&) override {
    const std::optional<Request::SavedConnectionSize>& saved = request_.SavedConnection;
    if (!saved) return request_.ConnectionSizeItem;
    if (saved->FilterSize == outcome.Record().ChosenSize) return saved->Item;
    standardInstead_ = saved->Item != 0;
    return 0;
  }
  // The saved connection size belonged to another filter size, and the standard one was taken.
  [[nodiscard]] bool StandardInstead() const { return standardInstead_; }

 private:
  const Request& request_;
  const bool keepSize_;
  bool standardInstead_ = false;
};

// What is said when a saved connection size does not fit the filter size chosen now.
QString StandardConnectionNote(const SuggestOutcome& outcome, const Request& request, TextLanguage language) {
  const int saved = request.SavedConnection->FilterSize;
  return LanguageText(language, Context,
                      QT_TRANSLATE_NOOP("SizingRun",
                                        "The connection size saved was chosen for LK %1; LK %2 takes its "
                                        "standard connection size %3."))
      .arg(saved >= 1 && saved <= SizeCount ? TRLFilter::SizeText(saved) : QStringLiteral("?"),
           TRLFilter::SizeText(outcome.Record().ChosenSize), outcome.ConnectionSizesOffered->Items.value(0));
}

// The pressure-limit dialog's OK with the given texts, starting from the limits held; a text not
// given stands as the dialog shows the limit in force. The limits in force, or nullopt when the dialog stays
// open.
std::optional<PressureLimits> LimitsOf(const Request& request, SizeResult& result, TextLanguage language) {
  const Series series = request.TheSeries();
  const UnitSystem units = request.Application.Units;
  const PressureLimits held = request.Limits.value_or(StandardLimits(series));
  if (!request.HotLimitText && !request.ColdLimitText) return held;
  const QString hot =
      request.HotLimitText ? *request.HotLimitText : LimitFieldText(held.HotLimit, units, Separator);
  const QString cold =
      request.ColdLimitText ? *request.ColdLimitText : LimitFieldText(held.ColdLimit, units, Separator);
  const LimitsCheck check = CheckLimits(series, hot, cold, held, units, Separator, language);
  if (check.Outcome == LimitsOutcome::StayOpen) {
    Reject(result, TextsOf(check.Messages));
    return std::nullopt;
  }
  result.Messages << TextsOf(check.Messages);
  return check.Limits;
}

// What the reports show of a suggestion beyond the record it sized.
void Report(const SuggestOutcome& outcome, UnitSystem units, SizeResult& result, SizeDetail detail) {
  result.OrderAllowed = outcome.OrderAllowed;
  if (outcome.ConnectionSizesOffered && outcome.End == SuggestEnd::Settled)
    result.ConnectionSizeText = outcome.ConnectionSizesOffered->Items[outcome.ConnectionSizeItem];
  if (detail == SizeDetail::Row) return;
  std::visit(
      [&](const auto& record) {
        for (int size = 1; size <= SizeCount; ++size) {
          auto probe = record;
          probe.TestSize = static_cast<quint8>(size);
          result.Sizes.append(ComputeDrops(probe, units));
        }
      },
      outcome.Sized);
}

// The refusal of a --size the calculations dialog would not take.
QString OverrideRefusal(const Request& request, const SuggestOutcome& outcome, TextLanguage language) {
  const Series series = request.TheSeries();
  const CalcView view = BuildCalcView(series, outcome.AskedDrops, outcome.Record(), request.Application.Units,
                                      Separator, language);
  return LanguageText(language, Context,
                      QT_TRANSLATE_NOOP("SizingRun", "--size %1: %2 %3 cannot be taken: %4"))
      .arg(request.OverrideSize)
      .arg(SeriesPrefix(series), SizeCode(series, request.OverrideSize),
           view.MemoLines.join(QLatin1String(": ")));
}

// The refusal of a --connection-size the connection-size dialog does not offer.
QString ConnectionSizeRefusal(const Request& request, const SuggestOutcome& outcome, TextLanguage language) {
  const std::optional<ConnectionSizeChoice>& choice = outcome.ConnectionSizesOffered;
  QStringList offered;
  if (choice)
    for (int i = 0; i < choice->Items.size(); ++i)
      offered << QStringLiteral("%1 %2").arg(i).arg(choice->Items[i]);
  return LanguageText(language, Context,
                      QT_TRANSLATE_NOOP("SizingRun", "--connection-size %1: LK %2 with %3 offers %4"))
      .arg(request.ConnectionSizeItem)
      .arg(TRLFilter::SizeText(outcome.Record().ChosenSize), choice ? choice->Caption : QString(),
           offered.join(QLatin1String(", ")));
}

}  // namespace

CodeText SizeResult::PartNumber() const {
  CodeText text;
  std::visit(
      [&](const auto& record) {
        if (record.ChosenSize != 0) record.ComposePartNumber(text);
      },
      Sized);
  return text;
}

CodeText SizeResult::ElementNumber() const {
  CodeText text;
  std::visit(
      [&](const auto& record) {
        if (record.ChosenSize != 0) record.ComposeElementNumber(text);
      },
      Sized);
  return text;
}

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

namespace {

// `result` as a fresh one but for its record, which is left for Size to overwrite: a row that is
// not rejected gets its suggestion's record, a rejected one is cleared whole. A record is large,
// and a batch sizes a row in the time it takes to make one fresh. (A member added to SizeResult
// is reset here too.)
void ClearAllButRecord(SizeResult& result) {
  result.State = Status::Rejected;
  result.Errors.clear();
  result.Messages.clear();
  result.Sizes.clear();
  result.OrderAllowed = false;
  result.ConnectionSizeText.clear();
  result.Comparison = SizeComparison();
}

}  // namespace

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

void Size(const Request& request, SizeResult& result, SizeDetail detail) {
  // A batch row's messages go into the CSV, which programs read back: source texts there.
  const TextLanguage language = detail == SizeDetail::Row ? TextLanguage::Source : TextLanguage::Translated;
  ClearAllButRecord(result);
  const std::optional<PressureLimits> limits = LimitsOf(request, result, language);
  if (!limits) return;
  FilterApplication application = request.Application;
  application.Fields.Limits = *limits;

  OptionAnswers kept(request, true);
  SuggestOutcome outcome = Suggest(application, kept, FieldRewrites::Skipped, language);
  OptionAnswers found(request, false);
  // A kept size that is no longer suitable gives way to the size found, as in the window.
  const bool keptRefused = outcome.End == SuggestEnd::OverrideRefused && request.OverrideSize == 0;
  if (keptRefused) outcome = Suggest(application, found, FieldRewrites::Skipped, language);
  const OptionAnswers& answers = keptRefused ? found : kept;
  switch (outcome.End) {
    case SuggestEnd::ChecksFailed:
      return Reject(result, TextsOf(outcome.Check.Messages));
    case SuggestEnd::OverrideRefused:
      return Reject(result, OverrideRefusal(request, outcome, language));
    case SuggestEnd::NoConnectionSizes:
    case SuggestEnd::ConnectionSizeRefused:
      return Reject(result, ConnectionSizeRefusal(request, outcome, language));
    case SuggestEnd::NoFilter:
      result.Messages << NoFilterMessage(language);
      result.State = Status::NoFilter;
      break;
    case SuggestEnd::Settled:
      if (answers.StandardInstead()) result.Messages << StandardConnectionNote(outcome, request, language);
      if (outcome.Refusal) result.Messages << outcome.Refusal->Text;
      result.State = outcome.OrderAllowed ? Status::Ok : Status::Refused;
      break;
    case SuggestEnd::Unsettled:
    case SuggestEnd::Abandoned:  // the options answer every question and never change
      return Reject(result, LanguageText(language, Context,
                                         QT_TRANSLATE_NOOP("SizingRun", "the application was not settled")));
  }
  Report(outcome, application.Units, result, detail);
  result.Sized = std::move(outcome.Sized);
  if (detail == SizeDetail::Report)
    result.Comparison = CompareSizes(application, language);
  else if (result.State == Status::NoFilter)
    result.Comparison.Alternatives = FindAlternatives(application, result.Sized, AlternativeSearch::First);
}
