#include "size_output.h"

#include "engine/option_catalog.h"
#include "engine/pressure_drop.h"
#include "engine/size_comparison.h"
#include "number_format.h"
#include "units.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The readable report's words; the JSON's keys and codes stay as they are, for the scripts that
// read them.
struct Tr {
  Q_DECLARE_TR_FUNCTIONS(SizeReport)
};

QString Verdict(const SizeResult& r, int size) {
  const DropResult& drops = r.Sizes[size - 1];
  QString verdict = drops.FlowTooHigh        ? FailureText(SizeFailure::FlowAboveNominal)
                    : drops.OperatingTooHigh ? FailureText(SizeFailure::OperatingAboveLimit)
                    : drops.StartUpTooHigh   ? FailureText(SizeFailure::StartUpAboveLimit)
                                             : Tr::tr("suitable");
  if (size == r.Recommended) verdict += Tr::tr(", recommended");
  if (size == r.Chosen) verdict += Tr::tr(", chosen");
  return verdict;
}

QString SeriesMediaLetter(Series series, int code) {
  return series == Series::HighPressure ? THPFilter::MediaLetter(code) : TRLFilter::MediaLetter(code);
}

int SeriesMicron(Series series, int code) {
  return (series == Series::HighPressure ? THPFilter::MicronText(code) : TRLFilter::MicronText(code)).toInt();
}

// What would fit when no size does: each change with what it gives.
QJsonArray AlternativesJson(const SizeResult& r) {
  const auto pressure = [&](double bar) { return ToDisplayPressure(bar, r.Units); };
  QJsonArray alternatives;
  for (const SizeAlternative& a : r.Comparison.Alternatives) {
    QJsonObject entry;
    entry.insert(QStringLiteral("kind"), AlternativeCode(a.Kind));
    entry.insert(QStringLiteral("change"), AlternativeChangeText(a, r.Units, Separator));
    switch (a.Kind) {
      case AlternativeKind::Media:
        entry.insert(QStringLiteral("media"), SeriesMediaLetter(r.TheSeries, a.MediaCode));
        entry.insert(QStringLiteral("micron"), SeriesMicron(r.TheSeries, a.MicronCode));
        break;
      case AlternativeKind::Limits:
        entry.insert(QStringLiteral("hot_limit"), pressure(a.Limits.HotLimit));
        entry.insert(QStringLiteral("cold_limit"), pressure(a.Limits.ColdLimit));
        entry.insert(QStringLiteral("hot_above_recommendation"), a.HotAboveRecommendation);
        entry.insert(QStringLiteral("cold_above_recommendation"), a.ColdAboveRecommendation);
        break;
      case AlternativeKind::ColdTemperature:
        entry.insert(QStringLiteral("cold_temp"), a.ColdTemp);
        break;
      case AlternativeKind::Flow:
        entry.insert(QStringLiteral("flow"), a.FlowRate);
        break;
    }
    entry.insert(QStringLiteral("size"), a.Size);
    entry.insert(QStringLiteral("code"), SizeCode(r.TheSeries, a.Size));
    entry.insert(QStringLiteral("part_number"), a.PartNumber);
    entry.insert(QStringLiteral("element_number"), a.ElementNumber);
    entry.insert(QStringLiteral("operating_drop"), pressure(a.OperatingDrop));
    entry.insert(QStringLiteral("start_up_drop"), pressure(a.StartUpDrop));
    alternatives.append(entry);
  }
  return alternatives;
}

}  // namespace

QByteArray ErrorsJson(const QStringList& errors) {
  QJsonObject object;
  object.insert(QStringLiteral("errors"), QJsonArray::fromStringList(errors));
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray ResultJson(const SizeResult& r) {
  const auto pressure = [&](double bar) { return ToDisplayPressure(bar, r.Units); };
  QJsonObject object;
  object.insert(QStringLiteral("series"), SeriesPrefix(r.TheSeries));
  object.insert(QStringLiteral("units"),
                r.Units == UnitSystem::Metric ? QStringLiteral("metric") : QStringLiteral("us"));
  object.insert(QStringLiteral("pressure_unit"), PressureUnit(r.Units));
  object.insert(QStringLiteral("mode"), r.OilMode ? QStringLiteral("oil") : QStringLiteral("viscosity"));
  object.insert(QStringLiteral("oil"), r.OilMode ? QJsonValue(r.Oil) : QJsonValue());
  object.insert(QStringLiteral("grade"), r.OilMode ? QJsonValue(r.Grade) : QJsonValue());
  object.insert(QStringLiteral("hot_temp"), r.OilMode ? QJsonValue(r.HotTemp) : QJsonValue());
  object.insert(QStringLiteral("cold_temp"), r.OilMode ? QJsonValue(r.ColdTemp) : QJsonValue());
  object.insert(QStringLiteral("hot_viscosity"), r.HotViscosity);
  object.insert(QStringLiteral("cold_viscosity"), r.ColdViscosity);
  object.insert(QStringLiteral("flow"), r.FlowRate);
  object.insert(QStringLiteral("hot_limit"), pressure(r.HotLimit));
  object.insert(QStringLiteral("cold_limit"), pressure(r.ColdLimit));
  QJsonArray sizes;
  for (int size = 1; size <= SizeCount; ++size) {
    const DropResult& drops = r.Sizes[size - 1];
    QJsonArray table;
    for (const auto& row : drops.Table) {
      table.append(QJsonArray{row[ViscosityColumn], row[MultiplierColumn], pressure(row[ElementColumn]),
                              pressure(row[HousingColumn]), pressure(row[AssemblyColumn])});
    }
    QJsonObject entry;
    entry.insert(QStringLiteral("size"), size);
    entry.insert(QStringLiteral("code"), SizeCode(r.TheSeries, size));
    entry.insert(QStringLiteral("flow_too_high"), drops.FlowTooHigh);
    entry.insert(QStringLiteral("operating_too_high"), drops.OperatingTooHigh);
    entry.insert(QStringLiteral("start_up_too_high"), drops.StartUpTooHigh);
    entry.insert(QStringLiteral("table"), table);
    if (size <= r.Comparison.Sizes.size()) {
      const ComparedSize& compared = r.Comparison.Sizes[size - 1];
      entry.insert(QStringLiteral("operating_margin"), compared.OperatingMargin);
      entry.insert(QStringLiteral("start_up_margin"), compared.StartUpMargin);
      entry.insert(QStringLiteral("nominal_flow"), compared.NominalFlow);
      QJsonArray reasons;
      for (SizeFailure failure : compared.Failures) reasons.append(FailureCode(failure));
      entry.insert(QStringLiteral("reasons"), reasons);
    }
    sizes.append(entry);
  }
  object.insert(QStringLiteral("sizes"), sizes);
  object.insert(QStringLiteral("recommended_size"), r.Recommended);
  object.insert(QStringLiteral("chosen_size"), r.Chosen);
  object.insert(QStringLiteral("part_number"), r.PartNumber.ToString());
  object.insert(QStringLiteral("element_number"), r.ElementNumber.ToString());
  object.insert(QStringLiteral("operating_drop"),
                r.Chosen != 0 ? QJsonValue(pressure(r.OperatingDrop)) : QJsonValue());
  object.insert(QStringLiteral("start_up_drop"),
                r.Chosen != 0 ? QJsonValue(pressure(r.StartUpDrop)) : QJsonValue());
  object.insert(QStringLiteral("order_allowed"), r.OrderAllowed);
  object.insert(QStringLiteral("messages"), QJsonArray::fromStringList(r.Messages));
  object.insert(QStringLiteral("alternatives"), AlternativesJson(r));
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QString TextReport(const SizeResult& r) {
  const bool metric = r.Units == UnitSystem::Metric;
  const QString unit = PressureUnit(r.Units);
  const auto drop = [&](double bar) { return FormatFixed(ToDisplayPressure(bar, r.Units), 7, 4, Separator); };
  const auto line = [](const QString& caption, const QString& value) {
    return caption.leftJustified(14) + value + u'\n';
  };
  const QString prefix = SeriesPrefix(r.TheSeries);
  QString text;
  text += line(
      Tr::tr("Series"),
      Tr::tr("%1 %2, %3 units")
          .arg(prefix, r.TheSeries == Series::HighPressure ? Tr::tr("high pressure") : Tr::tr("return line"),
               metric ? Tr::tr("metric") : Tr::tr("US customary")));
  if (r.OilMode) {
    const QString degrees = metric ? QStringLiteral("\u00b0C") : QStringLiteral("\u00b0F");
    text += line(Tr::tr("Oil"), Tr::tr("%1 (ISO grade %2), hot %3 %5, cold %4 %5")
                                    .arg(r.Oil)
                                    .arg(r.Grade)
                                    .arg(r.HotTemp)
                                    .arg(r.ColdTemp)
                                    .arg(degrees));
  }
  text +=
      line(Tr::tr("Viscosity"), Tr::tr("hot %1 cSt, cold %2 cSt").arg(r.HotViscosity).arg(r.ColdViscosity));
  text += line(Tr::tr("Flow rate"), QStringLiteral("%1 %2")
                                        .arg(r.FlowRate)
                                        .arg(metric ? QStringLiteral("l/min") : QStringLiteral("gal/min")));
  text += line(Tr::tr("Limits"), Tr::tr("hot %1, cold %2")
                                     .arg(PressureText(r.HotLimit, r.Units, Separator),
                                          PressureText(r.ColdLimit, r.Units, Separator)));
  text += line(Tr::tr("Filter media"), OptionDisplayText(r.MediaText));
  text += line(r.TheSeries == Series::HighPressure ? Tr::tr("Seal") : Tr::tr("O-Ring seal"),
               OptionDisplayText(r.SealText));
  text += line(Tr::tr("Connection"), OptionDisplayText(r.ConnectionText));
  if (r.TheSeries == Series::HighPressure) text += line(Tr::tr("Valve"), OptionDisplayText(r.ValveText));
  text += line(Tr::tr("Indicator"), OptionDisplayText(r.IndicatorText));
  if (r.TheSeries == Series::ReturnLine)
    text += line(Tr::tr("Add. features"), OptionDisplayText(r.FeatureText));

  text += u'\n';
  text += QStringLiteral("%1  %2  %3  %4\n")
              .arg(Tr::tr("Size").leftJustified(6), Tr::tr("Operating").rightJustified(10),
                   Tr::tr("Start-up").rightJustified(10), Tr::tr("Verdict"));
  for (int size = 1; size <= SizeCount; ++size) {
    const DropResult& drops = r.Sizes[size - 1];
    text += QStringLiteral("%1  %2  %3  %4\n")
                .arg((prefix + u' ' + SizeCode(r.TheSeries, size)).leftJustified(6),
                     drop(drops.Table[OperatingRow][AssemblyColumn]).rightJustified(10),
                     drop(drops.Table[StartUpRow][AssemblyColumn]).rightJustified(10), Verdict(r, size));
  }
  text += Tr::tr("(pressure drops in %1)").arg(unit) + QLatin1String("\n\n");

  if (r.Chosen != 0) {
    text += line(Tr::tr("Recommended"), prefix + u' ' + SizeCode(r.TheSeries, r.Recommended));
    text += line(Tr::tr("Chosen"), prefix + u' ' + SizeCode(r.TheSeries, r.Chosen));
    if (!r.ConnectionSizeText.isEmpty()) text += line(Tr::tr("Conn. size"), r.ConnectionSizeText);
    text += line(Tr::tr("Part number"), r.PartNumber.ToString());
    text += line(Tr::tr("Element"), r.ElementNumber.ToString());
    text +=
        line(Tr::tr("Drops"),
             Tr::tr("operating %1 %3, start-up %2 %3").arg(drop(r.OperatingDrop), drop(r.StartUpDrop), unit));
    text += line(Tr::tr("Order"), r.OrderAllowed ? Tr::tr("allowed") : Tr::tr("refused"));
  } else {
    text += line(Tr::tr("Part number"), Tr::tr("none"));
  }
  for (const QString& message : r.Messages) text += line(Tr::tr("Message"), message);
  return text;
}
