/*
 * Turns one sized application into the JSON or readable text that the command prints, and a list
 * of errors into JSON. ResultJson and TextReport read the same SizeResult without changing it, and
 * both return the whole report as one value for the caller to append to its output. Pressures are
 * held in bar and converted on the way out by the units passed in, while flows, temperatures and
 * viscosities are written as the record holds them. Sizes count from 1, so a size's entry in Sizes
 * lies at size - 1, and a ChosenSize of 0 means that no size was chosen.
 */
#include "cli/size_output.h"

#include "core/engine/calc_view.h"
#include "core/engine/option_catalog.h"
#include "core/engine/pressure_drop.h"
#include "core/engine/size_comparison.h"
#include "core/number_format.h"
#include "core/units.h"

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

// Names only the first failure, in the order flow, operating drop, start-up drop: a size with both
// drops too high reads as the operating failure alone. The JSON's three flags show them all.
// `size` must lie in 1 to SizeCount, as it is used unchecked for the index.
QString Verdict(const SizeResult& r, int size) {
  const DropResult& drops = r.Sizes[size - 1];
  QString verdict = drops.FlowTooHigh        ? FailureText(SizeFailure::FlowAboveNominal)
                    : drops.OperatingTooHigh ? FailureText(SizeFailure::OperatingAboveLimit)
                    : drops.StartUpTooHigh   ? FailureText(SizeFailure::StartUpAboveLimit)
                                             : Tr::tr("suitable");
  // The two marks are independent of the verdict and of each other: one size can read "suitable,
  // recommended, chosen", and a chosen size that fails still shows its failure first. A ChosenSize
  // of 0 matches no row.
  if (size == r.Record().RecommendedSize) verdict += Tr::tr(", recommended");
  if (size == r.Record().ChosenSize) verdict += Tr::tr(", chosen");
  return verdict;
}

// The same media code is looked up in the series' own table, so a code must always travel with the
// series it was taken from.
QString SeriesMediaLetter(Series series, int code) {
  return series == Series::HighPressure ? THPFilter::MediaLetter(code) : TRLFilter::MediaLetter(code);
}

// The micron text becomes a number for the JSON; toInt gives 0 for a text that is not a whole
// number.
int SeriesMicron(Series series, int code) {
  return (series == Series::HighPressure ? THPFilter::MicronText(code) : TRLFilter::MicronText(code)).toInt();
}

// The series' own option rows: the valve of the high pressure, the features of the return line.
QString SeriesOptionText(const THPFilter& record) {
  return record.ValveText;
}
QString SeriesOptionText(const TRLFilter& record) {
  return record.FeatureText;
}

// What would fit when no size does: each change with what it gives.
QJsonArray AlternativesJson(const SizeResult& r, UnitSystem units) {
  const Series series = r.TheSeries();
  const auto pressure = [&](double bar) { return ToDisplayPressure(bar, units); };
  QJsonArray alternatives;
  for (const SizeAlternative& a : r.Comparison.Alternatives) {
    QJsonObject entry;
    entry.insert(QStringLiteral("kind"), AlternativeCode(a.Kind));
    entry.insert(QStringLiteral("change"), AlternativeChangeText(a, units, Separator));
    // Keys of the other kinds are left out rather than set to null, so a reader has to look at
    // "kind" before it asks for them. A new kind needs a case here, or its entry carries only the
    // common keys.
    switch (a.Kind) {
      case AlternativeKind::Media:
        entry.insert(QStringLiteral("media"), SeriesMediaLetter(series, a.MediaCode));
        entry.insert(QStringLiteral("micron"), SeriesMicron(series, a.MicronCode));
        break;
      case AlternativeKind::Limits:
        entry.insert(QStringLiteral("hot_limit"), pressure(a.Limits.HotLimit));
        entry.insert(QStringLiteral("cold_limit"), pressure(a.Limits.ColdLimit));
        entry.insert(QStringLiteral("hot_above_recommendation"), a.HotAboveRecommendation);
        entry.insert(QStringLiteral("cold_above_recommendation"), a.ColdAboveRecommendation);
        break;
      case AlternativeKind::ColdTemperature:
        // Written without conversion, as the flow below is; only pressures pass through the
        // conversion from bar.
        entry.insert(QStringLiteral("cold_temp"), a.ColdTemp);
        break;
      case AlternativeKind::Flow:
        entry.insert(QStringLiteral("flow"), a.FlowRate);
        break;
    }
    entry.insert(QStringLiteral("size"), a.Size);
    entry.insert(QStringLiteral("code"), SizeCode(series, a.Size));
    entry.insert(QStringLiteral("part_number"), a.PartNumber);
    entry.insert(QStringLiteral("element_number"), a.ElementNumber);
    entry.insert(QStringLiteral("operating_drop"), pressure(a.OperatingDrop));
    entry.insert(QStringLiteral("start_up_drop"), pressure(a.StartUpDrop));
    alternatives.append(entry);
  }
  return alternatives;
}

}  // namespace

// The errors are an array even when there is just one, so a script reads a usage error and a
// rejected application in the same way.
QByteArray ErrorsJson(const QStringList& errors) {
  QJsonObject object;
  object.insert(QStringLiteral("errors"), QJsonArray::fromStringList(errors));
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Expects a result that was not rejected: the command answers a rejected one with ErrorsJson
// before it gets here.
QByteArray ResultJson(const SizeResult& r, UnitSystem units) {
  const TSelectionRecord& record = r.Record();
  const Series series = r.TheSeries();
  const bool oil = record.OilMode;
  const auto pressure = [&](double bar) { return ToDisplayPressure(bar, units); };
  QJsonObject object;
  object.insert(QStringLiteral("series"), SeriesPrefix(series));
  object.insert(QStringLiteral("units"),
                units == UnitSystem::Metric ? QStringLiteral("metric") : QStringLiteral("us"));
  object.insert(QStringLiteral("pressure_unit"), PressureUnit(units));
  object.insert(QStringLiteral("mode"), oil ? QStringLiteral("oil") : QStringLiteral("viscosity"));
  // With viscosities given directly, the oil, its grade and both temperatures are null, but their
  // keys stay, so the object has the same shape in both modes.
  object.insert(QStringLiteral("oil"), oil ? QJsonValue(record.OilName.text()) : QJsonValue());
  object.insert(QStringLiteral("grade"), oil ? QJsonValue(record.OilGrade) : QJsonValue());
  object.insert(QStringLiteral("hot_temp"), oil ? QJsonValue(record.HotTemp) : QJsonValue());
  object.insert(QStringLiteral("cold_temp"), oil ? QJsonValue(record.ColdTemp) : QJsonValue());
  object.insert(QStringLiteral("hot_viscosity"), record.HotViscosity);
  object.insert(QStringLiteral("cold_viscosity"), record.ColdViscosity);
  object.insert(QStringLiteral("flow"), record.FlowRate);
  object.insert(QStringLiteral("hot_limit"), pressure(record.HotLimit));
  object.insert(QStringLiteral("cold_limit"), pressure(record.ColdLimit));
  QJsonArray sizes;
  for (int size = 1; size <= SizeCount; ++size) {
    const DropResult& drops = r.Sizes[size - 1];
    QJsonArray table;
    // Each row becomes an array of five numbers whose meaning is given by position alone:
    // viscosity, multiplier, then the element, housing and assembly drops. Scripts depend on this
    // order. Only the last three are pressures and are converted.
    for (const auto& row : drops.Table) {
      table.append(QJsonArray{row[ViscosityColumn], row[MultiplierColumn], pressure(row[ElementColumn]),
                              pressure(row[HousingColumn]), pressure(row[AssemblyColumn])});
    }
    QJsonObject entry;
    entry.insert(QStringLiteral("size"), size);
    entry.insert(QStringLiteral("code"), SizeCode(series, size));
    entry.insert(QStringLiteral("flow_too_high"), drops.FlowTooHigh);
    entry.insert(QStringLiteral("operating_too_high"), drops.OperatingTooHigh);
    entry.insert(QStringLiteral("start_up_too_high"), drops.StartUpTooHigh);
    entry.insert(QStringLiteral("table"), table);
    // The comparison may hold fewer sizes than the drops do, even none; the margins, nominal flow
    // and reasons are then missing from the entry instead of being read past the end.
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
  // Without a chosen size the two drops below are null, so that they cannot be taken for a real
  // drop of 0.
  const bool chosen = record.ChosenSize != 0;
  object.insert(QStringLiteral("recommended_size"), record.RecommendedSize);
  object.insert(QStringLiteral("chosen_size"), record.ChosenSize);
  object.insert(QStringLiteral("part_number"), r.PartNumber().ToString());
  object.insert(QStringLiteral("element_number"), r.ElementNumber().ToString());
  object.insert(QStringLiteral("operating_drop"),
                chosen ? QJsonValue(pressure(record.OperatingDrop)) : QJsonValue());
  object.insert(QStringLiteral("start_up_drop"),
                chosen ? QJsonValue(pressure(record.StartUpDrop)) : QJsonValue());
  object.insert(QStringLiteral("order_allowed"), r.OrderAllowed);
  object.insert(QStringLiteral("messages"), QJsonArray::fromStringList(r.Messages));
  object.insert(QStringLiteral("alternatives"), AlternativesJson(r, units));
  // QJsonObject keeps its keys sorted by name, so the order of the inserts above does not show in
  // the output; the order within the arrays does.
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QString TextReport(const SizeResult& r, UnitSystem units) {
  const TSelectionRecord& record = r.Record();
  const Series series = r.TheSeries();
  const bool metric = units == UnitSystem::Metric;
  const QString unit = PressureUnit(units);
  const auto drop = [&](double bar) { return CalcDropText(bar, units, Separator); };
  // Pads the caption to 14 columns but never cuts it: "Add. features" has 13 characters and leaves
  // one space before the value. A caption of 14 or more, in a translation too, would touch its
  // value.
  const auto line = [](const QString& caption, const QString& value) {
    return caption.leftJustified(14) + value + u'\n';
  };
  const QString prefix = SeriesPrefix(series);
  QString text;
  text +=
      line(Tr::tr("Series"),
           Tr::tr("%1 %2, %3 units")
               .arg(prefix, series == Series::HighPressure ? Tr::tr("high pressure") : Tr::tr("return line"),
                    metric ? Tr::tr("metric") : Tr::tr("US customary")));
  if (record.OilMode) {
    // Only the unit's sign is chosen here; the temperatures are printed as the record holds them.
    const QString degrees = metric ? QStringLiteral("\u00b0C") : QStringLiteral("\u00b0F");
    // Each arg call fills the lowest-numbered marker still left, so the calls must follow the
    // numbering. The degree sign comes last as %5 and fills both of its places at once.
    text += line(Tr::tr("Oil"), Tr::tr("%1 (ISO grade %2), hot %3 %5, cold %4 %5")
                                    .arg(record.OilName.text())
                                    .arg(record.OilGrade)
                                    .arg(record.HotTemp)
                                    .arg(record.ColdTemp)
                                    .arg(degrees));
  }
  text += line(Tr::tr("Viscosity"),
               Tr::tr("hot %1 cSt, cold %2 cSt").arg(record.HotViscosity).arg(record.ColdViscosity));
  text += line(Tr::tr("Flow rate"), QStringLiteral("%1 %2")
                                        .arg(record.FlowRate)
                                        .arg(metric ? QStringLiteral("l/min") : QStringLiteral("gal/min")));
  text += line(Tr::tr("Limits"), Tr::tr("hot %1, cold %2")
                                     .arg(PressureText(record.HotLimit, units, Separator),
                                          PressureText(record.ColdLimit, units, Separator)));
  text += line(Tr::tr("Filter media"), OptionDisplayText(record.MediaText));
  text += line(series == Series::HighPressure ? Tr::tr("Seal") : Tr::tr("O-Ring seal"),
               OptionDisplayText(record.SealText));
  text += line(Tr::tr("Connection"), OptionDisplayText(record.ConnectionText));
  // Sized holds the record of one series, so one text is fetched here and shown under one of two
  // captions: the valve for high pressure, the additional features for the return line.
  const QString seriesOption = std::visit([](const auto& sized) { return SeriesOptionText(sized); }, r.Sized);
  if (series == Series::HighPressure) text += line(Tr::tr("Valve"), OptionDisplayText(seriesOption));
  text += line(Tr::tr("Indicator"), OptionDisplayText(record.IndicatorText));
  if (series == Series::ReturnLine) text += line(Tr::tr("Add. features"), OptionDisplayText(seriesOption));

  text += u'\n';
  text += QStringLiteral("%1  %2  %3  %4\n")
              .arg(Tr::tr("Size").leftJustified(6), Tr::tr("Operating").rightJustified(10),
                   Tr::tr("Start-up").rightJustified(10), Tr::tr("Verdict"));
  // Every size gets a row, failing ones too, with the assembly drops at the operating and start-up
  // rows. The widths 6, 10 and 10 must match those of the heading above, or the columns shift.
  for (int size = 1; size <= SizeCount; ++size) {
    const DropResult& drops = r.Sizes[size - 1];
    text += QStringLiteral("%1  %2  %3  %4\n")
                .arg((prefix + u' ' + SizeCode(series, size)).leftJustified(6),
                     drop(drops.Table[OperatingRow][AssemblyColumn]).rightJustified(10),
                     drop(drops.Table[StartUpRow][AssemblyColumn]).rightJustified(10), Verdict(r, size));
  }
  text += Tr::tr("(pressure drops in %1)").arg(unit) + QLatin1String("\n\n");

  // The recommended size is shown only along with a chosen one; otherwise a single line says that
  // there is no part number.
  if (record.ChosenSize != 0) {
    text += line(Tr::tr("Recommended"), prefix + u' ' + SizeCode(series, record.RecommendedSize));
    text += line(Tr::tr("Chosen"), prefix + u' ' + SizeCode(series, record.ChosenSize));
    if (!r.ConnectionSizeText.isEmpty()) text += line(Tr::tr("Conn. size"), r.ConnectionSizeText);
    text += line(Tr::tr("Part number"), r.PartNumber().ToString());
    text += line(Tr::tr("Element"), r.ElementNumber().ToString());
    // The unit is %3 and is used twice, so drops of 0.5 and 1.2 in bar would read "operating 0.5
    // bar, start-up 1.2 bar".
    text += line(Tr::tr("Drops"), Tr::tr("operating %1 %3, start-up %2 %3")
                                      .arg(drop(record.OperatingDrop), drop(record.StartUpDrop), unit));
    text += line(Tr::tr("Order"), r.OrderAllowed ? Tr::tr("allowed") : Tr::tr("refused"));
  } else {
    text += line(Tr::tr("Part number"), Tr::tr("none"));
  }
  // Messages are printed whether or not a size was chosen, one captioned line for each.
  for (const QString& message : r.Messages) text += line(Tr::tr("Message"), message);
  return text;
}
