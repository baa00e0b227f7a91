// How long building one order form page takes, for both series.

#include "core/orderform/report.h"

#include "bench/full_page_record.h"

#include <benchmark/benchmark.h>

namespace {

THPFilter HighPressurePage() {
  THPFilter record = FullPageRecord<THPFilter>();
  // The shared record sets only what both series have; the codes and texts of one series are added
  // here.
  record.ConnectionCode = u'U';
  record.IndicatorCode = u'V';
  record.ValveText = "Bypass";
  return record;
}

TRLFilter ReturnLinePage() {
  TRLFilter record = FullPageRecord<TRLFilter>();
  record.IndicatorCode = "M";
  record.FeatureText = "Leakage oil connection";
  return record;
}

template <typename Record, Record (*MakeRecord)()>
void BM_BuildReport(benchmark::State& state) {
  // Made once outside the loop, so the time is that of BuildReport alone.
  const Record record = MakeRecord();
  // The argument registered as "imperial" picks the units: 0 is metric, 1 is US customary.
  const UnitSystem units = state.range(0) == 0 ? UnitSystem::Metric : UnitSystem::UsCustomary;
  const QString date = QStringLiteral("14/03/2024");
  for (auto _ : state) {
    OrderReport report = BuildReport(record, units, u'.', date);
    // Together with ClobberMemory this keeps the compiler from dropping a report that nothing
    // reads.
    benchmark::DoNotOptimize(report);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_BuildReport<THPFilter, HighPressurePage>)
    ->Name("BuildReport/HighPressure")
    ->ArgName("imperial")
    ->Arg(0)
    ->Arg(1);
BENCHMARK(BM_BuildReport<TRLFilter, ReturnLinePage>)
    ->Name("BuildReport/ReturnLine")
    ->ArgName("imperial")
    ->Arg(0)
    ->Arg(1);

}  // namespace
