// How long building one order form page takes, for both series.

#include "engine/hp_filter.h"
#include "engine/rl_filter.h"
#include "orderform/report.h"

#include <benchmark/benchmark.h>

namespace {

// A full page: oil lines, the "Filter Size" line, an indicator and drops above 94%.
template <typename Record>
Record FullPageRecord() {
  Record record;
  record.TestSize = 4;
  record.ChosenSize = 4;
  record.RecommendedSize = 3;
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.OilMode = true;
  record.OilName = "Tellus 46";
  record.ColdTemp = 20;
  record.HotTemp = 60;
  record.ColdViscosity = 180;
  record.HotViscosity = 21;
  record.FlowRate = 120;
  record.MediaText = "Glass Fibre 10 micron";
  record.SealText = "Nitrile (NBR)";
  record.ConnectionText = "SAE O-Ring thread";
  record.IndicatorText = "Visual";
  record.ColdLimit = 4.5;
  record.HotLimit = 0.8;
  record.StartUpDrop = 3.8;
  record.OperatingDrop = 0.97;
  record.CompanyName = QStringLiteral("Fenmoor Hydraulics Ltd");
  record.ApplicationDesc = QStringLiteral("Injection moulding press");
  record.OrderReference = QStringLiteral("PO 4471");
  return record;
}

THPFilter HighPressurePage() {
  THPFilter record = FullPageRecord<THPFilter>();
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
  const Record record = MakeRecord();
  const UnitSystem units = state.range(0) == 0 ? UnitSystem::Metric : UnitSystem::UsCustomary;
  const QString date = QStringLiteral("14/03/2024");
  for (auto _ : state) {
    OrderReport report = BuildReport(record, units, u'.', date);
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
