// How long one model run and one full size search take, for both series.

#include "core/engine/pressure_drop.h"
#include "core/engine/suggest.h"

#include <benchmark/benchmark.h>

namespace {

// A demanding application: no size passes, so the search runs all six sizes.
template <typename Record>
Record WholeSearchRecord() {
  Record record;
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.FlowRate = 450;
  record.HotViscosity = 46;
  record.ColdViscosity = 3000;
  // Both limits are set very low against a thick cold oil and a high flow, so that the search has
  // no size to stop at.
  record.HotLimit = 0.1;
  record.ColdLimit = 0.2;
  return record;
}

template <typename Record>
void BM_ComputeDropsOneSize(benchmark::State& state) {
  Record record = WholeSearchRecord<Record>();
  // WholeSearchRecord leaves the size unset, so the single model run is given one here; the search
  // benchmark below sets none.
  record.TestSize = 3;
  for (auto _ : state) {
    DropResult result = ComputeDrops(record, UnitSystem::Metric);
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
}

template <typename Record>
void BM_SearchAllSizes(benchmark::State& state) {
  // One record serves every iteration, so its state after the loop is that of the last search.
  Record record = WholeSearchRecord<Record>();
  for (auto _ : state) {
    int size = SearchSize(record, UnitSystem::Metric);
    benchmark::DoNotOptimize(size);
    benchmark::ClobberMemory();
  }
  // Guards the meaning of the figure: if a change to the model let a size pass, the search could
  // end early and look faster, so the run is reported as an error instead.
  if (record.ChosenSize != 0) state.SkipWithError("the search found a size; it did not evaluate all six");
}

BENCHMARK(BM_ComputeDropsOneSize<THPFilter>)->Name("ComputeDrops/HighPressure/OneSize");
BENCHMARK(BM_ComputeDropsOneSize<TRLFilter>)->Name("ComputeDrops/ReturnLine/OneSize");
BENCHMARK(BM_SearchAllSizes<THPFilter>)->Name("SearchSize/HighPressure/SixSizes");
BENCHMARK(BM_SearchAllSizes<TRLFilter>)->Name("SearchSize/ReturnLine/SixSizes");

}  // namespace
