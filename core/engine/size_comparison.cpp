// The comparison runs the suggestion's own checks, copy and search on the application, then the
// model on every size; the alternatives are looked for in engine/size_alternatives.cpp.

#include "core/engine/size_comparison.h"

#include "core/conditions/oil.h"
#include "core/csv_field.h"
#include "core/engine/calc_view.h"
#include "core/engine/option_catalog.h"
#include "core/number_format.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Works out a row of figures and verdicts for each size of an application's series, and turns such
// rows into captions, table cells, clipboard text and CSV. CompareSizes picks the record type of
// the series and hands over to Compare, which fills a SizeComparison and returns it by value; the
// text and table functions only read that result. Pressures stay in bar and shares stay fractions
// until a table is built, where the units, decimal separator and language decide the wording. The
// codes take no language, so they read the same in every translation.
constexpr const char* Context = "SizeComparison";

// Looks a source text up under Context. That word has to match the first argument of the
// QT_TRANSLATE_NOOP calls here: the macro only marks a literal for extraction, and under another
// context the lookup would miss its translation.
QString Text(TextLanguage language, const char* source) {
  return LanguageText(language, Context, source);
}

QString SeriesPrefix(Series series) {
  return series == Series::HighPressure ? QStringLiteral("HK") : QStringLiteral("LK");
}

// The wording of a size number belongs to the filter class of its series, so the series passed in
// has to be the one the size was computed for.
QString SizeCaption(Series series, int size) {
  return SeriesPrefix(series) + u' ' +
         (series == Series::HighPressure ? THPFilter::SizeText(size) : TRLFilter::SizeText(size));
}

// Record must be the type the application's choices hold at the moment, or std::get throws;
// CompareSizes takes it from the visited value.
template <class Record>
SizeComparison Compare(const FilterApplication& application, TextLanguage language) {
  SizeComparison comparison;
  comparison.TheSeries = application.TheSeries();
  comparison.Units = application.Units;
  // Rewrites are skipped because a comparison has no input fields to correct. The check is filled
  // in even when no record comes back.
  const std::optional<Record> sized = SearchedRecord(application, std::get<Record>(application.Choices),
                                                     comparison.Check, FieldRewrites::Skipped, language);
  // Failed checks leave Recommended at 0 and Alternatives empty too, so a caller has to look at
  // the check before reading 0 as "no size is suitable".
  if (!sized) return comparison;
  const UnitSystem units = application.Units;
  comparison.Recommended = sized->RecommendedSize;
  comparison.FlowRate = sized->FlowRate;
  // Brought to m3/min to match the nominal flow below: 48 l/min is stored as 48 and becomes 0.048.
  const double flow = std::max(0.0, ToMetricFlow(sized->FlowRate / 1000.0, units));
  for (int size = 1; size <= SizeCount; ++size) {
    // Each size gets a fresh copy, as the model leaves its drops in the record it is given;
    // sharing one would carry a size's results into the next and overwrite the searched record.
    Record probe = *sized;
    probe.TestSize = static_cast<quint8>(size);
    ComparedSize row;
    row.Size = size;
    row.Drops = ComputeDrops(probe, units);
    // Read only after ComputeDrops has run on the probe; before that these would be the figures
    // the search left behind.
    row.OperatingDrop = probe.OperatingDrop;
    row.StartUpDrop = probe.StartUpDrop;
    row.HotLimit = probe.HotLimit;
    row.ColdLimit = probe.ColdLimit;
    // With a limit of 0.5 bar, a drop of 0.4 leaves 0.2 and a drop of 0.6 gives -0.2. A limit of 0
    // gives a margin of 0 instead of a division by zero.
    row.OperatingMargin = probe.HotLimit > 0 ? (probe.HotLimit - probe.OperatingDrop) / probe.HotLimit : 0;
    row.StartUpMargin = probe.ColdLimit > 0 ? (probe.ColdLimit - probe.StartUpDrop) / probe.ColdLimit : 0;
    const double nominal = NominalFlow(comparison.TheSeries, size);  // m3/min
    // Nominal flow is held in m3/min: 0.1 becomes 100 l/min, or about 26.4 gal/min.
    row.NominalFlow = units == UnitSystem::Metric ? nominal * 1000 : nominal * 1000 / LitresPerUsGallon;
    // Both sides are in m3/min whatever the user's unit: 0.048 against a nominal 0.06 is a share
    // of 0.8.
    row.FlowShare = nominal > 0 ? flow / nominal : 0;
    // The verdicts are tested independently, so one size can collect several. Their order here is
    // the order in which the verdict cell lists them.
    if (row.Drops.FlowTooHigh) row.Failures << SizeFailure::FlowAboveNominal;
    if (row.Drops.OperatingTooHigh) row.Failures << SizeFailure::OperatingAboveLimit;
    if (row.Drops.StartUpTooHigh) row.Failures << SizeFailure::StartUpAboveLimit;
    row.Recommended = size == sized->RecommendedSize;
    if (row.Suitable()) {
      // The searched record carries the recommended size as its chosen one, so this row's size is
      // put in before the numbers are asked for. Failing sizes keep empty numbers.
      probe.ChosenSize = static_cast<quint8>(size);
      row.PartNumber = probe.PartNumber();
      row.ElementNumber = probe.ElementNumber();
    }
    comparison.Sizes << row;
  }
  // The alternatives start from the searched record, not from a probe, because they expect it as
  // the search left it.
  if (comparison.Recommended == 0)
    comparison.Alternatives = FindAlternatives(application, SeriesRecord(*sized));
  return comparison;
}

// Takes a fraction, so 0.2 is formatted as 20; the % sign is left to the column caption.
QString Percent(double fraction, QChar separator) {
  return FormatPrintf(fraction * 100, 0, 1, separator);
}

// The caption arrives untranslated and is looked up here, as is the pattern that joins it to the
// unit. Passing both to one arg call fills the places in a single pass, so a "%" unit or a caption
// is never searched for place markers.
QString WithUnit(TextLanguage language, const char* caption, const QString& unit) {
  return Text(language, QT_TRANSLATE_NOOP("SizeComparison", "%1 (%2)")).arg(Text(language, caption), unit);
}

}  // namespace

SizeComparison CompareSizes(const FilterApplication& application, TextLanguage language) {
  return std::visit(
      [&](const auto& record) {
        using Record = std::decay_t<decltype(record)>;
        // The lambda is instantiated for both record types, and decay strips the const reference
        // so that Compare can name the plain type.
        return Compare<Record>(application, language);
      },
      application.Choices);
}

// The last enumerator leaves the switch and shares the final return, so each path yields a text;
// without a default label, compilers can still warn about an enumerator added later.
QString FailureText(SizeFailure failure, TextLanguage language) {
  switch (failure) {
    case SizeFailure::FlowAboveNominal:
      return Text(language, QT_TRANSLATE_NOOP("SizeComparison", "flow above nominal flow"));
    case SizeFailure::OperatingAboveLimit:
      return Text(language, QT_TRANSLATE_NOOP("SizeComparison", "operating drop above limit"));
    case SizeFailure::StartUpAboveLimit:
      break;
  }
  return Text(language, QT_TRANSLATE_NOOP("SizeComparison", "start-up drop above limit"));
}

QString FailureCode(SizeFailure failure) {
  switch (failure) {
    case SizeFailure::FlowAboveNominal:
      return QStringLiteral("flow_too_high");
    case SizeFailure::OperatingAboveLimit:
      return QStringLiteral("operating_too_high");
    case SizeFailure::StartUpAboveLimit:
      break;
  }
  return QStringLiteral("start_up_too_high");
}

QString AlternativeCode(AlternativeKind kind) {
  switch (kind) {
    case AlternativeKind::Media:
      return QStringLiteral("media");
    case AlternativeKind::Limits:
      return QStringLiteral("limits");
    case AlternativeKind::ColdTemperature:
      return QStringLiteral("cold_temp");
    case AlternativeKind::Flow:
      break;
  }
  return QStringLiteral("flow");
}

// Limits are held in bar and converted by PressureText, while the cold temperature and flow are
// already in the user's unit and printed as they are.
QString AlternativeChangeText(const SizeAlternative& alternative, UnitSystem units, QChar separator,
                              TextLanguage language) {
  const bool metric = units == UnitSystem::Metric;
  switch (alternative.Kind) {
    case AlternativeKind::Media: {
      const QString media = alternative.Application.Fields.MediaText;
      // The media text is the option's own wording, so it goes through OptionDisplayText only when
      // a translated text was asked for.
      return Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Filter media %1"))
          .arg(language == TextLanguage::Translated ? OptionDisplayText(media) : media);
    }
    case AlternativeKind::Limits:
      return Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Pressure limits hot %1, cold %2"))
          .arg(PressureText(alternative.Limits.HotLimit, units, separator),
               PressureText(alternative.Limits.ColdLimit, units, separator));
    case AlternativeKind::ColdTemperature:
      return Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Cold temperature %1 %2"))
          .arg(alternative.ColdTemp)
          .arg(metric ? QStringLiteral("\u00b0C") : QStringLiteral("\u00b0F"));
    case AlternativeKind::Flow:
      break;
  }
  return Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Flow rate %1 %2"))
      .arg(alternative.FlowRate)
      .arg(FlowUnit(units));
}

// Relies on the two flags set with the alternative and does not compare the limits again. When
// both are set, the notes are joined with "; ", hot first.
QString AlternativeNote(const SizeAlternative& alternative, Series series, UnitSystem units, QChar separator,
                        TextLanguage language) {
  if (alternative.Kind != AlternativeKind::Limits) return {};
  const PressureLimits standard = StandardLimits(series);
  QStringList notes;
  if (alternative.HotAboveRecommendation)
    notes << Text(language, QT_TRANSLATE_NOOP("SizeComparison", "hot limit above the recommendation of %1"))
                 .arg(PressureText(standard.HotLimit, units, separator));
  if (alternative.ColdAboveRecommendation)
    notes << Text(language, QT_TRANSLATE_NOOP("SizeComparison", "cold limit above the recommendation of %1"))
                 .arg(PressureText(standard.ColdLimit, units, separator));
  return notes.join(QStringLiteral("; "));
}

QString AlternativeSummary(const SizeAlternative& alternative, UnitSystem units, QChar separator,
                           TextLanguage language) {
  // The part number is trimmed for running text only; the tables show it with its spaces.
  return Text(language, QT_TRANSLATE_NOOP("SizeComparison", "%1: %2"))
      .arg(AlternativeChangeText(alternative, units, separator, language), alternative.PartNumber.trimmed());
}

// Headers and cells are matched by position alone, so a column has to be added, moved or removed
// in both lists.
TextTable SizeTable(const SizeComparison& comparison, QChar separator, TextLanguage language) {
  const UnitSystem units = comparison.Units;
  const QString pressure = PressureUnit(units);
  TextTable table;
  table.Header = QStringList{
      Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Size")),
      WithUnit(language, QT_TRANSLATE_NOOP("SizeComparison", "Operating drop"), pressure),
      WithUnit(language, QT_TRANSLATE_NOOP("SizeComparison", "Hot limit"), pressure),
      WithUnit(language, QT_TRANSLATE_NOOP("SizeComparison", "Operating margin"), QStringLiteral("%")),
      WithUnit(language, QT_TRANSLATE_NOOP("SizeComparison", "Start-up drop"), pressure),
      WithUnit(language, QT_TRANSLATE_NOOP("SizeComparison", "Cold limit"), pressure),
      WithUnit(language, QT_TRANSLATE_NOOP("SizeComparison", "Start-up margin"), QStringLiteral("%")),
      WithUnit(language, QT_TRANSLATE_NOOP("SizeComparison", "Nominal flow"), FlowUnit(units)),
      WithUnit(language, QT_TRANSLATE_NOOP("SizeComparison", "Flow share"), QStringLiteral("%")),
      Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Verdict")),
      Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Part number")),
      Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Element number")),
  };
  for (const ComparedSize& size : comparison.Sizes) {
    QString verdict;
    if (size.Suitable()) {
      verdict = size.Recommended ? Text(language, QT_TRANSLATE_NOOP("SizeComparison", "recommended"))
                                 : Text(language, QT_TRANSLATE_NOOP("SizeComparison", "suitable"));
    } else {
      QStringList reasons;
      for (SizeFailure failure : size.Failures) reasons << FailureText(failure, language);
      verdict = reasons.join(QStringLiteral("; "));
    }
    // Drops and limits are given in bar along with the units to show them in; the nominal flow was
    // converted in Compare and must not be converted again.
    table.Rows << QStringList{SizeCaption(comparison.TheSeries, size.Size),
                              CalcDropText(size.OperatingDrop, units, separator),
                              LimitFieldText(size.HotLimit, units, separator),
                              Percent(size.OperatingMargin, separator),
                              CalcDropText(size.StartUpDrop, units, separator),
                              LimitFieldText(size.ColdLimit, units, separator),
                              Percent(size.StartUpMargin, separator),
                              FormatPrintf(size.NominalFlow, 0, 1, separator),
                              Percent(size.FlowShare, separator),
                              verdict,
                              size.PartNumber,
                              size.ElementNumber};
  }
  return table;
}

// With no alternatives the table still has its header and simply no rows.
TextTable AlternativeTable(const SizeComparison& comparison, QChar separator, TextLanguage language) {
  const UnitSystem units = comparison.Units;
  const QString pressure = PressureUnit(units);
  TextTable table;
  table.Header = QStringList{
      Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Change")),
      Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Size")),
      Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Part number")),
      Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Element number")),
      WithUnit(language, QT_TRANSLATE_NOOP("SizeComparison", "Operating drop"), pressure),
      WithUnit(language, QT_TRANSLATE_NOOP("SizeComparison", "Start-up drop"), pressure),
      Text(language, QT_TRANSLATE_NOOP("SizeComparison", "Note")),
  };
  for (const SizeAlternative& alternative : comparison.Alternatives)
    table.Rows << QStringList{AlternativeChangeText(alternative, units, separator, language),
                              SizeCaption(comparison.TheSeries, alternative.Size),
                              alternative.PartNumber,
                              alternative.ElementNumber,
                              CalcDropText(alternative.OperatingDrop, units, separator),
                              CalcDropText(alternative.StartUpDrop, units, separator),
                              AlternativeNote(alternative, comparison.TheSeries, units, separator, language)};
  return table;
}

// Cells are joined as they stand, without quoting, and the last line ends with a line break as
// well.
QString TabSeparated(const TextTable& table) {
  QString text = table.Header.join(u'\t') + u'\n';
  for (const QStringList& row : table.Rows) text += row.join(u'\t') + u'\n';
  return text;
}

QByteArray CsvBytes(const TextTable& table) {
  std::string bytes;
  std::string scratch;
  const auto line = [&](const QStringList& cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
      if (i > 0) bytes += ',';
      // The start is noted after the comma, so QuoteCsvField works on this field and not on the
      // separator. With a decimal comma, a cell such as 12,5 contains the delimiter and needs its
      // quotes.
      const std::size_t start = bytes.size();
      bytes += cells[i].toStdString();
      QuoteCsvField(bytes, start, scratch);
    }
    bytes += "\r\n";
  };
  line(table.Header);
  for (const QStringList& row : table.Rows) line(row);
  return QByteArray::fromStdString(bytes);
}
