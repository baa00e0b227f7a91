#pragma once
// The application of the order form benchmarks: a full page, with the oil lines, the "Filter
// Size" line (a size above the recommended one) and drops above 94 % of their limits.

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"

template <typename Record>
Record FullPageRecord() {
  Record record;
  record.TestSize = 4;
  record.ChosenSize = 4;
  record.RecommendedSize = 3;
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.OilMode = true;
  record.OilName = "Shell Tellus T  46";
  record.ColdTemp = 0;
  record.HotTemp = 50;
  record.ColdViscosity = 564;
  record.HotViscosity = 30;
  record.FlowRate = 120;
  record.MediaText = "Stainless fiber (A)  10 micron";
  record.SealText = "NBR";
  record.ConnectionText = "SAE O-Ring thread";
  record.IndicatorText = "Visual Indicator";
  record.ColdLimit = 4.5;
  record.HotLimit = 0.8;
  record.StartUpDrop = 3.8;
  record.OperatingDrop = 0.97;
  record.CompanyName = QStringLiteral("Fenmoor Hydraulics Ltd");
  record.ApplicationDesc = QStringLiteral("Injection moulding press");
  record.OrderReference = QStringLiteral("PO 4471");
  return record;
}
