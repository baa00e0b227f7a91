// One "Suggest Filter" action of each series as the windows run it: the input checks (oil, two
// viscosities from the oil and temperatures, flow, media, options), the copy of the inputs into
// the record, the search for the smallest suitable size and the connection size. The baseline is the size
// search alone on the same record: what the checks and the viscosities add to the pressure-drop model.

#include "core/conditions/pressure_limits.h"
#include "core/engine/suggest.h"
#include "core/enquiry/size_request.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace {

// An application given as the command line gives it, made into the window inputs and the record
// as the dialogs set them: an oil at two temperatures, a flow that the third size suits.
Request SuggestRequest(const char* series) {
  const std::vector<std::pair<Option, QString>> given = {
      {Option::Series, QString::fromLatin1(series)},
      {Option::Units, QStringLiteral("metric")},
      {Option::Oil, QStringLiteral("Shell Tellus T 46")},
      {Option::HotTemp, QStringLiteral("50")},
      {Option::ColdTemp, QStringLiteral("0")},
      {Option::Flow, QStringLiteral("120")},
      {Option::Media, QStringLiteral("D")},
      {Option::Micron, QStringLiteral("10")},
  };
  static std::vector<QString> texts;  // the request points into them
  texts.clear();
  texts.reserve(given.size());
  OptionTexts options;
  for (const auto& [option, text] : given) {
    texts.push_back(text);
    options.Set(option, &texts.back());
  }
  Request request;
  if (BuildRequest(options, UnitSystem::Metric, request)) return {};        // refused: the checks fail
  request.Application.Fields.Limits = StandardLimits(request.TheSeries());  // as the limit dialog holds them
  return request;
}

// The dialogs' answers: no override, the standard connection size.
class StandardAnswers : public SuggestDialogue {
 public:
  std::optional<int> ChooseConnectionSize(const SuggestOutcome&, const ConnectionSizeChoice&) override {
    return 0;
  }
};

template <typename Record>
constexpr const char* SeriesOf() {
  return std::is_same_v<Record, THPFilter> ? "HK" : "LK";
}

template <typename Record>
void BM_SuggestAction(benchmark::State& state) {
  const Request request = SuggestRequest(SeriesOf<Record>());
  StandardAnswers answers;
  int size = 0;
  for (auto _ : state) {
    const SuggestOutcome outcome = Suggest(request.Application, answers);
    if (!outcome.Check.Passed) {
      state.SkipWithError("the checks refused the application");
      break;
    }
    size = outcome.Record().ChosenSize;
    benchmark::DoNotOptimize(size);
    benchmark::DoNotOptimize(outcome);
  }
  if (size == 0) state.SkipWithError("no suitable size: the search did not stop early as meant");
  state.counters["size"] = size;
}

// The same record after the checks, searched alone.
template <typename Record>
void BM_SearchAfterChecks(benchmark::State& state) {
  const Request request = SuggestRequest(SeriesOf<Record>());
  Record checked = std::get<Record>(request.Application.Choices);
  const SuggestCheck check = CheckSuggestInputs(request.Application.Fields, checked, UnitSystem::Metric);
  CopySuggestInputs(request.Application.Fields, check, checked);
  int size = 0;
  for (auto _ : state) {
    Record record = checked;
    size = SearchSize(record, UnitSystem::Metric);
    benchmark::DoNotOptimize(size);
    benchmark::DoNotOptimize(record);
  }
  if (!check.Passed || size == 0) state.SkipWithError("not the application meant");
  state.counters["size"] = size;
}

}  // namespace

BENCHMARK(BM_SuggestAction<THPFilter>)->Name("SuggestAction/HighPressure");
BENCHMARK(BM_SearchAfterChecks<THPFilter>)->Name("SuggestAction/HighPressure/SearchAlone");
BENCHMARK(BM_SuggestAction<TRLFilter>)->Name("SuggestAction/ReturnLine");
BENCHMARK(BM_SearchAfterChecks<TRLFilter>)->Name("SuggestAction/ReturnLine/SearchAlone");
