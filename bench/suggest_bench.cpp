// One "Suggest Filter" action of each series as the windows run it: the input checks (oil, two
// viscosities from the oil and temperatures, flow, media, options), the copy of the inputs into
// the record and the search for the smallest suitable size. The baseline is the size search
// alone on the same record: what the checks and the viscosities add to the pressure-drop model.

#include "conditions/pressure_limits.h"
#include "engine/suggest.h"
#include "size_request.h"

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
  if (BuildRequest(options, UnitSystem::Metric, request)) return {};  // refused: the checks fail
  request.Inputs.Limits = StandardLimits(request.TheSeries);          // as the limit dialog holds them
  return request;
}

template <typename Record>
Record& RecordOf(Request& request);
template <>
THPFilter& RecordOf<THPFilter>(Request& request) {
  return request.HP;
}
template <>
TRLFilter& RecordOf<TRLFilter>(Request& request) {
  return request.RL;
}

template <typename Record>
constexpr const char* SeriesOf() {
  return std::is_same_v<Record, THPFilter> ? "HK" : "LK";
}

template <typename Record>
void BM_SuggestAction(benchmark::State& state) {
  Request request = SuggestRequest(SeriesOf<Record>());
  const Record start = RecordOf<Record>(request);
  int size = 0;
  for (auto _ : state) {
    Record record = start;
    const SuggestCheck check = CheckSuggestInputs(request.Inputs, record, UnitSystem::Metric);
    if (!check.Passed) {
      state.SkipWithError("the checks refused the application");
      break;
    }
    CopySuggestInputs(request.Inputs, check, record);
    size = SearchSize(record, UnitSystem::Metric);
    benchmark::DoNotOptimize(size);
    benchmark::DoNotOptimize(record);
  }
  if (size == 0) state.SkipWithError("no suitable size: the search did not stop early as meant");
  state.counters["size"] = size;
}

// The same record after the checks, searched alone.
template <typename Record>
void BM_SearchAfterChecks(benchmark::State& state) {
  Request request = SuggestRequest(SeriesOf<Record>());
  Record checked = RecordOf<Record>(request);
  const SuggestCheck check = CheckSuggestInputs(request.Inputs, checked, UnitSystem::Metric);
  CopySuggestInputs(request.Inputs, check, checked);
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
