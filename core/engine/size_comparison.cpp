// The comparison runs the suggestion's own checks, copy and search on the application, then the
// model on every size. The alternatives are changed applications: each is made as a window or the
// command line would make it, and kept only when the suggestion's checks and search, run on it
// anew, find the size it names.

#include "engine/size_comparison.h"

#include "conditions/oil.h"
#include "csv_field.h"
#include "engine/option_catalog.h"
#include "number_format.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr const char* Context = "SizeComparison";

QString Text(TextLanguage language, const char* source) {
  return LanguageText(language, Context, source);
}

QString SeriesPrefix(Series series) {
  return series == Series::HighPressure ? QStringLiteral("HK") : QStringLiteral("LK");
}

QString SizeCaption(Series series, int size) {
  return SeriesPrefix(series) + u' ' +
         (series == Series::HighPressure ? THPFilter::SizeText(size) : TRLFilter::SizeText(size));
}

// A connection size chosen for an earlier suggestion belongs to that suggestion's filter size:
// the suggestion starts from the standard size, and so does the comparison.
void PrepareRecord(THPFilter&) {}
void PrepareRecord(TRLFilter& record) {
  record.SetConnectionSize(u' ');
}

template <class Record>
Record& RecordOf(FilterApplication& application) {
  return std::get<Record>(application.Choices);
}

// The suggestion's checks, copy and search on an application: the sized record, or nullopt when
// the checks refuse it.
template <class Record>
std::optional<Record> Sized(const FilterApplication& application, SuggestCheck* check = nullptr,
                            TextLanguage language = TextLanguage::Source) {
  const Record& choices = std::get<Record>(application.Choices);
  SuggestCheck checked =
      CheckSuggestInputs(application.Fields, choices, application.Units, FieldRewrites::Skipped, language);
  const bool passed = checked.Passed;
  Record record = choices;
  if (passed) {
    CopySuggestInputs(application.Fields, checked, record);
    PrepareRecord(record);
    SearchSize(record, application.Units);
  }
  if (check) *check = std::move(checked);
  if (!passed) return std::nullopt;
  return record;
}

// The model on `size` of a scratch record (its TestSize and drops are overwritten).
template <class Record>
bool Passes(Record& probe, int size, UnitSystem units) {
  probe.TestSize = static_cast<quint8>(size);
  return ComputeDrops(probe, units).Suitable();
}

// The largest whole number from 1 to `highest` for which `passes` holds, or 0 for none; `passes`
// holds up to some number and not beyond it (the drops grow with the flow).
template <class Predicate>
qint32 LargestPassing(qint32 highest, Predicate passes) {
  if (highest < 1 || !passes(1)) return 0;
  qint32 low = 1;             // passes
  qint32 high = highest + 1;  // fails, or beyond the range
  while (high - low > 1) {
    const qint32 middle = low + (high - low) / 2;
    (passes(middle) ? low : high) = middle;
  }
  return low;
}

// The limit a dialog would hold for a drop: the drop rounded up to the dialog's one decimal in
// the user's unit, in bar.
double LimitFor(double dropBar, UnitSystem units) {
  double shown = std::ceil(ToDisplayPressure(dropBar, units) * 10 - 1e-9) / 10;
  while (ToMetricPressure(shown, units) < dropBar) shown += 0.1;
  return ToMetricPressure(shown, units);
}

class AlternativeFinder {
 public:
  AlternativeFinder(const FilterApplication& application, Series series)
      : application_(application), series_(series), units_(application.Units) {}

  template <class Record>
  QVector<SizeAlternative> Find(const Record& sized) {
    FindMedia(sized);
    FindLimits(sized);
    if (application_.Fields.OilMode) FindColdTemperature(sized);
    FindFlows(sized);
    return Ordered();
  }

 private:
  // The changed application, kept when the suggestion finds `size` for it (any size: 0).
  template <class Record>
  bool Keep(SizeAlternative alternative, int size = 0) {
    alternative.Application = WithChange(application_, alternative);
    const std::optional<Record> record = Sized<Record>(alternative.Application);
    if (!record || record->ChosenSize == 0 || (size != 0 && record->ChosenSize != size)) return false;
    alternative.Size = record->ChosenSize;
    alternative.PartNumber = record->PartNumber();
    alternative.ElementNumber = record->ElementNumber();
    Record probe = *record;
    ComputeDrops(probe, units_);
    alternative.OperatingDrop = probe.OperatingDrop;
    alternative.StartUpDrop = probe.StartUpDrop;
    found_.append(std::move(alternative));
    return true;
  }

  // Every media and micron rating the media dialog offers, other than the one chosen. A
  // combination the catalogue gives no coefficient for is not proposed: there is no drop to show.
  template <class Record>
  void FindMedia(const Record& sized) {
    const TSelectionRecord& chosen = application_.Common();
    for (int media = 1; media <= MediaItems(series_).size(); ++media) {
      for (int micron = 1; micron <= MicronItems(series_).size(); ++micron) {
        if (!MicronAvailable(series_, media, micron)) continue;
        if (media == chosen.MediaCode && micron == chosen.MicronCode) continue;
        bool listed = true;
        for (int size = 1; size <= SizeCount; ++size)
          listed = listed && ElementCoefficient(series_, size, media, micron) > 0;
        if (!listed) continue;
        // The model first: only a combination some size passes with is made and checked whole.
        Record probe = sized;
        probe.MediaCode = static_cast<quint8>(media);
        probe.MicronCode = static_cast<quint8>(micron);
        bool passes = false;
        for (int size = 1; size <= SizeCount && !passes; ++size) passes = Passes(probe, size, units_);
        if (!passes) continue;
        SizeAlternative alternative;
        alternative.Kind = AlternativeKind::Media;
        alternative.MediaCode = media;
        alternative.MicronCode = micron;
        Keep<Record>(std::move(alternative));
      }
    }
  }

  // For each size that takes the flow, the limits at which it passes: each limit raised to the
  // drop where the drop is above it, within what the pressure-limit dialog accepts.
  template <class Record>
  void FindLimits(const Record& sized) {
    const PressureLimits held = application_.Fields.Limits;
    const PressureLimits standard = StandardLimits(series_);
    for (int size = 1; size <= SizeCount; ++size) {
      Record probe = sized;
      probe.TestSize = static_cast<quint8>(size);
      const DropResult drops = ComputeDrops(probe, units_);
      if (drops.FlowTooHigh || !(probe.OperatingDrop > 0) || !(probe.StartUpDrop > 0)) continue;
      PressureLimits limits = held;
      if (probe.OperatingDrop > limits.HotLimit) limits.HotLimit = LimitFor(probe.OperatingDrop, units_);
      if (probe.StartUpDrop > limits.ColdLimit) limits.ColdLimit = LimitFor(probe.StartUpDrop, units_);
      // The dialog takes no hot limit above the cold one.
      limits.ColdLimit = std::max(limits.ColdLimit, limits.HotLimit);
      if (limits.HotLimit > LimitUpperBound || limits.ColdLimit > LimitUpperBound) continue;
      SizeAlternative alternative;
      alternative.Kind = AlternativeKind::Limits;
      alternative.Limits = limits;
      alternative.HotAboveRecommendation = limits.HotLimit > standard.HotLimit;
      alternative.ColdAboveRecommendation = limits.ColdLimit > standard.ColdLimit;
      Keep<Record>(std::move(alternative), size);
    }
  }

  // The smallest size a warmer cold start can make pass (one that takes the flow and passes at
  // the operating viscosity), at the lowest whole cold temperature up to the hot one.
  template <class Record>
  void FindColdTemperature(const Record& sized) {
    for (int size = 1; size <= SizeCount; ++size) {
      Record probe = sized;
      probe.ColdViscosity = probe.HotViscosity;
      if (!Passes(probe, size, units_)) continue;
      for (qint32 cold = sized.ColdTemp + 1; cold <= sized.HotTemp; ++cold) {
        probe.ColdViscosity = Viscosity(sized.OilGrade, cold, units_);
        if (!Passes(probe, size, units_)) continue;
        SizeAlternative alternative;
        alternative.Kind = AlternativeKind::ColdTemperature;
        alternative.ColdTemp = cold;
        if (Keep<Record>(std::move(alternative), size)) return;
      }
      return;
    }
  }

  // The largest whole flow below the application's at which the smallest size passes, and the
  // largest at which any size does (with the size the search then finds).
  template <class Record>
  void FindFlows(const Record& sized) {
    const auto flowAlternative = [this](qint32 flow) {
      SizeAlternative alternative;
      alternative.Kind = AlternativeKind::Flow;
      alternative.FlowRate = flow;
      return alternative;
    };
    Record probe = sized;
    const qint32 smallest = LargestPassing(sized.FlowRate - 1, [&](qint32 flow) {
      probe.FlowRate = flow;
      return Passes(probe, 1, units_);
    });
    const qint32 any = LargestPassing(sized.FlowRate - 1, [&](qint32 flow) {
      probe.FlowRate = flow;
      for (int size = 1; size <= SizeCount; ++size)
        if (Passes(probe, size, units_)) return true;
      return false;
    });
    if (smallest != 0) Keep<Record>(flowAlternative(smallest), 1);
    if (any > smallest) Keep<Record>(flowAlternative(any));
  }

  // Changes that keep the flow first, smallest size first; at one size: media, limits within the
  // recommendation, cold temperature, limits above it. Then the flows, smallest size first.
  QVector<SizeAlternative> Ordered() {
    const auto rank = [](const SizeAlternative& a) {
      switch (a.Kind) {
        case AlternativeKind::Media:
          return 0;
        case AlternativeKind::Limits:
          return a.HotAboveRecommendation || a.ColdAboveRecommendation ? 3 : 1;
        case AlternativeKind::ColdTemperature:
          return 2;
        case AlternativeKind::Flow:
          break;
      }
      return 4;
    };
    std::stable_sort(found_.begin(), found_.end(), [&](const SizeAlternative& a, const SizeAlternative& b) {
      const bool aFlow = a.Kind == AlternativeKind::Flow;
      const bool bFlow = b.Kind == AlternativeKind::Flow;
      if (aFlow != bFlow) return bFlow;
      if (a.Size != b.Size) return a.Size < b.Size;
      return rank(a) < rank(b);
    });
    return std::move(found_);
  }

  const FilterApplication& application_;
  const Series series_;
  const UnitSystem units_;
  QVector<SizeAlternative> found_;
};

template <class Record>
SizeComparison Compare(const FilterApplication& application, TextLanguage language) {
  SizeComparison comparison;
  comparison.TheSeries = application.TheSeries();
  comparison.Units = application.Units;
  const std::optional<Record> sized = Sized<Record>(application, &comparison.Check, language);
  if (!sized) return comparison;
  const UnitSystem units = application.Units;
  comparison.Recommended = sized->RecommendedSize;
  comparison.FlowRate = sized->FlowRate;
  const double flow = std::max(0.0, ToMetricFlow(sized->FlowRate / 1000.0, units));
  for (int size = 1; size <= SizeCount; ++size) {
    Record probe = *sized;
    probe.TestSize = static_cast<quint8>(size);
    ComparedSize row;
    row.Size = size;
    row.Drops = ComputeDrops(probe, units);
    row.OperatingDrop = probe.OperatingDrop;
    row.StartUpDrop = probe.StartUpDrop;
    row.HotLimit = probe.HotLimit;
    row.ColdLimit = probe.ColdLimit;
    row.OperatingMargin = probe.HotLimit > 0 ? (probe.HotLimit - probe.OperatingDrop) / probe.HotLimit : 0;
    row.StartUpMargin = probe.ColdLimit > 0 ? (probe.ColdLimit - probe.StartUpDrop) / probe.ColdLimit : 0;
    const double nominal = NominalFlow(comparison.TheSeries, size);  // m3/min
    row.NominalFlow = units == UnitSystem::Metric ? nominal * 1000 : nominal * 1000 / LitresPerUsGallon;
    row.FlowShare = nominal > 0 ? flow / nominal : 0;
    if (row.Drops.FlowTooHigh) row.Failures << SizeFailure::FlowAboveNominal;
    if (row.Drops.OperatingTooHigh) row.Failures << SizeFailure::OperatingAboveLimit;
    if (row.Drops.StartUpTooHigh) row.Failures << SizeFailure::StartUpAboveLimit;
    row.Recommended = size == sized->RecommendedSize;
    if (row.Suitable()) {
      probe.ChosenSize = static_cast<quint8>(size);
      row.PartNumber = probe.PartNumber();
      row.ElementNumber = probe.ElementNumber();
    }
    comparison.Sizes << row;
  }
  if (comparison.Recommended == 0)
    comparison.Alternatives = AlternativeFinder(application, comparison.TheSeries).Find(*sized);
  return comparison;
}

QString Drop(double bar, UnitSystem units, QChar separator) {
  return FormatFixed(ToDisplayPressure(bar, units), 7, 4, separator);
}

QString Percent(double fraction, QChar separator) {
  return FormatPrintf(fraction * 100, 0, 1, separator);
}

QString WithUnit(TextLanguage language, const char* caption, const QString& unit) {
  return Text(language, QT_TRANSLATE_NOOP("SizeComparison", "%1 (%2)")).arg(Text(language, caption), unit);
}

}  // namespace

SizeComparison CompareSizes(const FilterApplication& application, TextLanguage language) {
  return std::visit(
      [&](const auto& record) {
        using Record = std::decay_t<decltype(record)>;
        return Compare<Record>(application, language);
      },
      application.Choices);
}

FilterApplication WithChange(const FilterApplication& application, const SizeAlternative& alternative) {
  FilterApplication changed = application;
  switch (alternative.Kind) {
    case AlternativeKind::Media:
      changed.Common().MediaCode = static_cast<quint8>(alternative.MediaCode);
      changed.Common().MicronCode = static_cast<quint8>(alternative.MicronCode);
      changed.Fields.MediaText =
          MediaDisplayText(application.TheSeries(), alternative.MediaCode, alternative.MicronCode);
      break;
    case AlternativeKind::Limits:
      changed.Fields.Limits = alternative.Limits;
      break;
    case AlternativeKind::ColdTemperature:
      changed.Fields.ColdTempText = QString::number(alternative.ColdTemp);
      break;
    case AlternativeKind::Flow:
      changed.Fields.FlowText = QString::number(alternative.FlowRate);
      break;
  }
  return changed;
}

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

QString AlternativeChangeText(const SizeAlternative& alternative, UnitSystem units, QChar separator,
                              TextLanguage language) {
  const bool metric = units == UnitSystem::Metric;
  switch (alternative.Kind) {
    case AlternativeKind::Media: {
      const QString media = alternative.Application.Fields.MediaText;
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
  return Text(language, QT_TRANSLATE_NOOP("SizeComparison", "%1: %2"))
      .arg(AlternativeChangeText(alternative, units, separator, language), alternative.PartNumber);
}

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
    table.Rows << QStringList{SizeCaption(comparison.TheSeries, size.Size),
                              Drop(size.OperatingDrop, units, separator),
                              LimitFieldText(size.HotLimit, units, separator),
                              Percent(size.OperatingMargin, separator),
                              Drop(size.StartUpDrop, units, separator),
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
                              Drop(alternative.OperatingDrop, units, separator),
                              Drop(alternative.StartUpDrop, units, separator),
                              AlternativeNote(alternative, comparison.TheSeries, units, separator, language)};
  return table;
}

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
