/*
 * Fills a FilterApplication for either series without opening a window. The entries go into Fields
 * as the texts a user would see, and the codes behind them into a series record stored as Choices.
 * The two must describe the same selection, so a change to one side needs the matching change on
 * the other.
 */
#include "tests/support/series_applications.h"

#include "core/conditions/pressure_limits.h"
#include "core/engine/option_catalog.h"

// `units` changes nothing but a.Units here: the flow of 45 is the same number in both systems.
FilterApplication HighPressureApplication(UnitSystem units) {
  FilterApplication a;
  a.Units = units;
  a.Fields.OilMode = false;
  a.Fields.HotViscosityText = QStringLiteral("30");
  a.Fields.ColdViscosityText = QStringLiteral("300");
  a.Fields.FlowText = QStringLiteral("45");
  // The 1 and 3 passed here are repeated as MediaCode and MicronCode in the record below.
  a.Fields.MediaText = MediaDisplayText(Series::HighPressure, 1, 3);
  a.Fields.SealText = SealItems().at(0).Text;
  a.Fields.ConnectionText = ConnectionItems(Series::HighPressure).at(0).Text;
  a.Fields.ValveText = ValveItems().at(0).Text;
  a.Fields.IndicatorText = HPIndicatorTypes().at(0).Text;
  a.Fields.Limits = StandardLimits(Series::HighPressure);
  THPFilter record;
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.CompanyName = QStringLiteral("Fenmoor Hydraulics");
  a.Choices = record;
  return a;
}

FilterApplication ReturnLineApplication(UnitSystem units) {
  FilterApplication a;
  a.Units = units;
  a.Fields.OilMode = true;
  a.Fields.OilText = QStringLiteral("Shell Tellus T 46");
  // Text fields carry no unit, so the numbers are converted by hand: 50 °C is 50 * 9 / 5 + 32 =
  // 122 °F, and 0 °C is 32 °F.
  a.Fields.HotTempText = units == UnitSystem::Metric ? QStringLiteral("50") : QStringLiteral("122");
  a.Fields.ColdTempText = units == UnitSystem::Metric ? QStringLiteral("0") : QStringLiteral("32");
  // 30 l/min is about 7.9 US gal/min, rounded to 8.
  a.Fields.FlowText = units == UnitSystem::Metric ? QStringLiteral("30") : QStringLiteral("8");
  a.Fields.MediaText = MediaDisplayText(Series::ReturnLine, 1, 3);
  a.Fields.SealText = SealItems().at(0).Text;
  a.Fields.ConnectionText = ConnectionItems(Series::ReturnLine).at(0).Text;
  a.Fields.IndicatorText = RLIndicatorTypes().at(0).Text;
  a.Fields.FeatureText = FeatureDisplayText(0, false);
  a.Fields.Limits = StandardLimits(Series::ReturnLine);
  TRLFilter record;
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.OilGrade = 46;
  record.ConnectionCode = "B1";
  a.Choices = record;
  return a;
}
