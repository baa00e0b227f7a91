#pragma once
// The application the pressure-drop chart tests draw: media A, 10 micron, 120 l/min,
// 32 / 400 cSt, limits 1.0 / 4.0 bar (high pressure unless another series' record is asked for).

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"

template <class Record = THPFilter>
Record DropChartRecord() {
  Record record;
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.FlowRate = 120;
  record.HotViscosity = 32;
  record.ColdViscosity = 400;
  record.HotLimit = 1.0;
  record.ColdLimit = 4.0;
  return record;
}
