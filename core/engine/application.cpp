/*
 * Reduces a filter application to what was entered for it. The result is a copy whose series
 * record is rebuilt from a fresh one that receives the input members alone, so whatever a
 * suggestion stored in the record falls back to its default.
 */
#include "engine/application.h"

namespace {

// A fresh record of the series with the inputs of `record`.
template <class Record>
Record InputsOnly(const Record& record) {
  // An input member added to a record must be copied here too, or it is silently reset.
  Record inputs;
  inputs.MediaCode = record.MediaCode;
  inputs.MicronCode = record.MicronCode;
  inputs.SealCode = record.SealCode;
  inputs.OilGrade = record.OilGrade;
  inputs.CompanyName = record.CompanyName;
  inputs.ApplicationDesc = record.ApplicationDesc;
  inputs.OrderReference = record.OrderReference;
  inputs.ConnectionCode = record.ConnectionCode;
  inputs.IndicatorCode = record.IndicatorCode;
  if constexpr (std::is_same_v<Record, THPFilter>) {
    inputs.ValveCode = record.ValveCode;
    inputs.HasThermostop = record.HasThermostop;
    inputs.VoltageCode = record.VoltageCode;
  } else {
    inputs.IndicatorPos = record.IndicatorPos;
    inputs.LeakageOil = record.LeakageOil;
    inputs.LeakagePos = record.LeakagePos;
    inputs.ThreadedOutlet = record.ThreadedOutlet;
  }
  return inputs;
}

}  // namespace

FilterApplication InputsOf(const FilterApplication& application) {
  FilterApplication inputs = application;
  inputs.Choices =
      std::visit([](const auto& record) { return SeriesRecord(InputsOnly(record)); }, application.Choices);
  return inputs;
}
