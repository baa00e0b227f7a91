// How long the pressure-drop chart of the calculations dialog takes to build: the dialog builds it
// afresh on every change of the tab.

#include "core/engine/drop_chart.h"

#include <benchmark/benchmark.h>

namespace {

template <typename Record>
void BM_BuildDropChart(benchmark::State& state) {
  Record record;
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.FlowRate = 120;
  record.HotViscosity = 32;
  record.ColdViscosity = 400;
  record.HotLimit = 1.0;
  record.ColdLimit = 4.0;
  for (auto _ : state) {
    DropChart chart = BuildDropChart(record, 3, UnitSystem::Metric, u'.');
    benchmark::DoNotOptimize(chart);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_BuildDropChart<THPFilter>)->Name("BuildDropChart/HighPressure")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildDropChart<TRLFilter>)->Name("BuildDropChart/ReturnLine")->Unit(benchmark::kMicrosecond);

}  // namespace
