#pragma once
// The application the order form window tests put on their pages: an oil chosen by name, the
// suggested size taken, no indicator.

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"

template <typename Record>
void FillSampleApplication(Record& record) {
  record.TestSize = 3;
  record.ChosenSize = 3;
  record.RecommendedSize = 3;
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.OilMode = true;
  record.OilName = "Shell Tellus T 46";
  record.ColdTemp = 0;
  record.HotTemp = 50;
  record.ColdViscosity = 580;
  record.HotViscosity = 29;
  record.FlowRate = 120;
  record.MediaText = "Inorganic fiber (A)  10 micron";
  record.SealText = "Nitrile";
  record.ConnectionText = "BSP";
  record.IndicatorText = "No Indicator";
  record.ColdLimit = 4.0;
  record.HotLimit = 1.0;
  record.StartUpDrop = 2.1;
  record.OperatingDrop = 0.3;
  record.CompanyName = "Fenmoor Hydraulics";
  record.ApplicationDesc = "Press line";
  record.OrderReference = "PO-4711";
}
