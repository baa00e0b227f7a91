#pragma once
// The program works in metric or in US customary units, decided once at start from the
// desktop's regional country. Users type and see their own unit; the engine compares metric.
// Temperatures and flows are kept as entered; pressures in bar; lengths in millimetres.

#include <QString>

enum class UnitSystem { Metric, UsCustomary };

inline constexpr double LitresPerUsGallon = 3.7854;
inline constexpr double MillimetresPerInch = 25.4;
inline constexpr double PsiPerBar = 14.503683;

// The rule itself: only the exact, case-sensitive name "United States" selects US customary units.
[[nodiscard]] UnitSystem UnitSystemForCountry(const QString& countryName);
// The country name of the desktop's regional settings (empty when unknown).
[[nodiscard]] QString SystemCountryName();
// The unit system of the desktop's regional settings: the rule above applied to its country. Each
// program asks once, where it starts, and hands the answer to what it creates.
[[nodiscard]] UnitSystem UnitSystemOfLocale();

// Whole degrees in the user's unit to whole degrees Celsius (rounded to nearest).
[[nodiscard]] int ToCelsius(int t, UnitSystem units);
// Flow in the user's unit to litres per minute.
[[nodiscard]] double ToMetricFlow(double q, UnitSystem units);
// Millimetres to the user's length unit.
[[nodiscard]] double ToDisplayLength(double mm, UnitSystem units);
// Pressure in the user's unit to bar.
[[nodiscard]] double ToMetricPressure(double p, UnitSystem units);
// Bar to the user's pressure unit.
[[nodiscard]] double ToDisplayPressure(double bar, UnitSystem units);
// "l/min" or "gal/min".
[[nodiscard]] QString FlowUnit(UnitSystem units);
// "bar" or "psi".
[[nodiscard]] QString PressureUnit(UnitSystem units);
// Increment of the pressure-limit spin buttons in the user's unit: 0.1 or 0.5.
[[nodiscard]] double PressureStep(UnitSystem units);
// Bar as display text: one decimal, five significant digits, a blank and the unit ("14.5 psi").
[[nodiscard]] QString PressureText(double bar, UnitSystem units, QChar decimalSeparator);
