// Viscosity over the whole 32-bit range of grades and temperatures, in both unit systems.
// Input: grade and temperature as 4-byte little-endian integers, then one byte for the unit
// system (odd: US customary).
//
// Properties: the result is never below 0; for one grade it never rises as the oil gets hotter
// (the chart's temperature axis rises with the temperature and every grade line falls, the
// conversion from Fahrenheit keeps the order, and the clamps at 0 and at the 32-bit maximum keep
// it too); and a temperature in Fahrenheit gives the value of its whole degrees Celsius. Rising
// grades are not checked: below about -58 C the line of grade 100 lies above that of grade 150.

#include "core/conditions/oil.h"

#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <limits>

namespace {

qint32 ReadInt32(const std::uint8_t* bytes) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[i];
  qint32 signedValue;
  std::memcpy(&signedValue, &value, sizeof value);
  return signedValue;
}

QString Case(qint32 grade, qint32 t, UnitSystem units) {
  return QStringLiteral("grade %1, temperature %2 %3")
      .arg(grade)
      .arg(t)
      .arg(units == UnitSystem::Metric ? "C" : "F");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  const qint32 grade = ReadInt32(data);
  const qint32 t = ReadInt32(data + 4);
  const UnitSystem units = (data[8] & 1) ? UnitSystem::UsCustomary : UnitSystem::Metric;

  const qint32 v = Viscosity(grade, t, units);
  Require(v >= 0, "a viscosity is never below 0", Case(grade, t, units));
  if (t < std::numeric_limits<qint32>::max()) {
    const qint32 hotter = Viscosity(grade, t + 1, units);
    Require(hotter <= v, "one degree hotter is never more viscous",
            Case(grade, t, units) + QStringLiteral(": %1, one degree hotter %2").arg(v).arg(hotter));
  }
  if (units == UnitSystem::UsCustomary) {
    const qint32 celsius = ToCelsius(t, units);
    Require(v == Viscosity(grade, celsius, UnitSystem::Metric),
            "Fahrenheit reads as its whole degrees Celsius", Case(grade, t, units));
  }
  return 0;
}
