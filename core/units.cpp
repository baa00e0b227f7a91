/*
 * Chooses the unit system from the desktop's country and converts between the user's units and
 * metric ones. Metric values pass through unchanged; only US customary values are multiplied or
 * divided by the constants of the header. The functions keep no state, so callers pass the unit
 * system each time.
 */
#include "core/units.h"

#include "core/number_format.h"

#include <QLocale>

#include <cmath>

UnitSystem UnitSystemForCountry(const QString& countryName) {
  // An empty or unknown name falls to metric.
  return countryName == QLatin1String("United States") ? UnitSystem::UsCustomary : UnitSystem::Metric;
}

QString SystemCountryName() {
  const QLocale::Territory territory = QLocale::system().territory();
  if (territory == QLocale::AnyTerritory) return {};
  // Qt gives the territory's English name whatever the desktop's language, which the comparison
  // with "United States" relies on.
  return QLocale::territoryToString(territory);
}

UnitSystem UnitSystemOfLocale() {
  return UnitSystemForCountry(SystemCountryName());
}

int ToCelsius(int t, UnitSystem units) {
  // Example in US units: 100 gives 68 * 5 / 9 = 37.8, rounded to 38.
  if (units == UnitSystem::Metric) return t;
  // Computed in double: (t - 32) cannot overflow there, and the quotient is never a tie.
  return static_cast<int>(std::lround((static_cast<double>(t) - 32.0) * 5.0 / 9.0));
}

double ToMetricFlow(double q, UnitSystem units) {
  return units == UnitSystem::Metric ? q : q * LitresPerUsGallon;
}

double ToDisplayLength(double mm, UnitSystem units) {
  return units == UnitSystem::Metric ? mm : mm / MillimetresPerInch;
}

double ToMetricPressure(double p, UnitSystem units) {
  return units == UnitSystem::Metric ? p : p / PsiPerBar;
}

double ToDisplayPressure(double bar, UnitSystem units) {
  return units == UnitSystem::Metric ? bar : bar * PsiPerBar;
}

QString PressureUnit(UnitSystem units) {
  return units == UnitSystem::Metric ? QStringLiteral("bar") : QStringLiteral("psi");
}

double PressureStep(UnitSystem units) {
  // Each is a round step in its own unit, not a conversion of the other: 0.1 bar would be about
  // 1.45 psi.
  return units == UnitSystem::Metric ? 0.1 : 0.5;
}

QString PressureText(double bar, UnitSystem units, QChar decimalSeparator) {
  // Converted before it is rounded, so the one decimal is that of the unit shown.
  QString text = FormatFixed(ToDisplayPressure(bar, units), 5, 1, decimalSeparator);
  const QString unit = PressureUnit(units);
  text.reserve(text.size() + 1 + unit.size());
  text += u' ';
  text += unit;
  return text;
}

QString FlowUnit(UnitSystem units) {
  return units == UnitSystem::Metric ? QStringLiteral("l/min") : QStringLiteral("gal/min");
}
