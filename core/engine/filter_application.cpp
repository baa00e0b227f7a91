/*
 * Makes changed copies of an application and leaves the one passed in untouched. One path rebuilds
 * the series record from its inputs alone; the other rewrites the temperature and flow texts for
 * another unit system. Both conversions work on whole numbers and round to nearest.
 */
#include "core/engine/filter_application.h"

#include "core/number_format.h"

#include <cmath>

namespace {

// A fresh record of the series with the inputs of `record`.
template <class Record>
Record InputsOnly(const Record& record) {
  // Starts from a default record, so a member not copied below falls back to its default; a new
  // input has to be added here or it is lost.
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
  // The branch not taken is discarded at compile time, as each series lacks the other's members.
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

int ConvertTemperature(int t, UnitSystem to) {
  if (to == UnitSystem::Metric) return ToCelsius(t, UnitSystem::UsCustomary);
  return static_cast<int>(std::lround(t * 9.0 / 5.0 + 32.0));
}

int ConvertFlow(int q, UnitSystem to) {
  if (to == UnitSystem::Metric)
    return static_cast<int>(std::lround(ToMetricFlow(q, UnitSystem::UsCustomary)));
  // Rounding loses detail: 10 l/min is about 2.64 gal/min and becomes 3.
  return static_cast<int>(std::lround(q / LitresPerUsGallon));
}

// Every text that reads as a number is converted as that number; a text that reads as none stays,
// and the checks refuse it in either unit system.
void Convert(QString& text, UnitSystem to, int (*convert)(int, UnitSystem)) {
  int value = 0;
  if (ReadInteger(text, value)) text = QString::number(convert(value, to));
}

}  // namespace

FilterApplication InputsOf(const FilterApplication& application) {
  FilterApplication inputs = application;
  inputs.Choices =
      std::visit([](const auto& record) { return SeriesRecord(InputsOnly(record)); }, application.Choices);
  return inputs;
}

FilterApplication ConvertedTo(const FilterApplication& application, UnitSystem units) {
  FilterApplication converted = application;
  // The converters assume the other system as source, so without this return 60 °C asked for in
  // metric would be converted as 60 °F.
  if (application.Units == units) return converted;
  converted.Units = units;
  SuggestInputs& fields = converted.Fields;
  Convert(fields.HotTempText, units, ConvertTemperature);
  Convert(fields.ColdTempText, units, ConvertTemperature);
  Convert(fields.FlowText, units, ConvertFlow);
  return converted;
}

QString NumberFieldText(const QString& text) {
  int value = 0;
  return ReadInteger(text, value) ? QString::number(value) : text;
}
