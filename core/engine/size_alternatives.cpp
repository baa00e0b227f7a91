// The search goes through the alternatives in their order, so that it can stop at the first: the
// sizes from the smallest, at each size the changes in their order, then the flows. Another media
// is tried at the smallest size the model passes it at, which is the size the suggestion then
// finds: the model reads nothing of an application but its flow, viscosities, media, micron
// rating and limits, and a change of media leaves the rest as the search had them.

#include "core/engine/size_alternatives.h"

#include "core/conditions/oil.h"
#include "core/engine/option_catalog.h"
#include "core/engine/pressure_drop.h"
#include "core/engine/suggest.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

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

struct MediaChoice {
  int Media = 0, Micron = 0;
};
// Room for every media and micron rating of either series.
using MediaChoices = QVarLengthArray<MediaChoice, 64>;

// Every media and micron rating the media dialog offers that the catalogue gives a coefficient
// at every size for, in the dialog's order: a combination without one is not proposed, there is
// no drop to show.
MediaChoices Listed(Series series) {
  MediaChoices choices;
  for (int media = 1; media <= MediaItems(series).size(); ++media) {
    for (int micron = 1; micron <= MicronItems(series).size(); ++micron) {
      if (!MicronAvailable(series, media, micron)) continue;
      bool listed = true;
      for (int size = 1; size <= SizeCount; ++size)
        listed = listed && ElementCoefficient(series, size, media, micron) > 0;
      if (listed) choices.append(MediaChoice{media, micron});
    }
  }
  return choices;
}

// The same, made once for each series: the catalogue does not change.
const MediaChoices& ListedMedia(Series series) {
  static const MediaChoices highPressure = Listed(Series::HighPressure);
  static const MediaChoices returnLine = Listed(Series::ReturnLine);
  return series == Series::HighPressure ? highPressure : returnLine;
}

class AlternativeFinder {
 public:
  AlternativeFinder(const FilterApplication& application, AlternativeSearch search)
      : application_(application),
        series_(application.TheSeries()),
        units_(application.Units),
        search_(search) {}

  template <class Record>
  QVector<SizeAlternative> Find(const Record& sized) {
    MediaChoices untried = OtherMedia();
    bool coldDone = !application_.Fields.OilMode;
    for (int size = 1; size <= SizeCount && Searching(); ++size) {
      Record atSize = sized;
      atSize.TestSize = static_cast<quint8>(size);
      // No change but the flow lets a size take more than its nominal flow.
      if (ComputeDrops(atSize, units_).FlowTooHigh) continue;
      FindMedia(sized, size, untried);
      const std::optional<SizeAlternative> limits = LimitsAt(atSize);
      const bool above = limits && (limits->HotAboveRecommendation || limits->ColdAboveRecommendation);
      if (limits && !above) Keep<Record>(*limits, size);
      if (!coldDone) coldDone = FindColdTemperature(sized, size);
      if (limits && above) Keep<Record>(*limits, size);
    }
    if (Searching()) FindFlows(sized);
    return std::move(found_);
  }

 private:
  // Whether the search goes on: to the end, or until it has the first alternative.
  [[nodiscard]] bool Searching() const { return search_ == AlternativeSearch::Every || found_.isEmpty(); }

  // The changed application, kept when the suggestion finds `size` for it (any size: 0).
  template <class Record>
  bool Keep(SizeAlternative alternative, int size = 0) {
    if (!Searching()) return false;
    alternative.Application = WithChange(application_, alternative);
    SuggestCheck check;
    std::optional<Record> record =
        SearchedRecord(alternative.Application, std::get<Record>(alternative.Application.Choices), check);
    if (!record || record->ChosenSize == 0 || (size != 0 && record->ChosenSize != size)) return false;
    alternative.Size = record->ChosenSize;
    alternative.PartNumber = record->PartNumber();
    alternative.ElementNumber = record->ElementNumber();
    // The search ends on the size it finds: the record holds that size's drops.
    alternative.OperatingDrop = record->OperatingDrop;
    alternative.StartUpDrop = record->StartUpDrop;
    found_.append(std::move(alternative));
    return true;
  }

  // The media and micron ratings to propose, other than the one chosen, in the media dialog's order.
  [[nodiscard]] MediaChoices OtherMedia() const {
    const TSelectionRecord& chosen = application_.Common();
    MediaChoices choices;
    for (const MediaChoice choice : ListedMedia(series_))
      if (choice.Media != chosen.MediaCode || choice.Micron != chosen.MicronCode) choices.append(choice);
    return choices;
  }

  // The media not tried yet that the model passes at `size`: the smallest size they pass at.
  template <class Record>
  void FindMedia(const Record& sized, int size, MediaChoices& untried) {
    Record probe = sized;
    for (qsizetype i = 0; i < untried.size() && Searching();) {
      const MediaChoice choice = untried[i];
      probe.MediaCode = static_cast<quint8>(choice.Media);
      probe.MicronCode = static_cast<quint8>(choice.Micron);
      if (!Passes(probe, size, units_)) {
        ++i;
        continue;
      }
      untried.remove(i);
      SizeAlternative alternative;
      alternative.Kind = AlternativeKind::Media;
      alternative.MediaCode = choice.Media;
      alternative.MicronCode = choice.Micron;
      Keep<Record>(std::move(alternative), size);
    }
  }

  // The limits at which the size of `atSize` (a size that takes the flow, its drops computed)
  // passes: each limit raised to the drop where the drop is above it, within what the
  // pressure-limit dialog accepts.
  template <class Record>
  [[nodiscard]] std::optional<SizeAlternative> LimitsAt(const Record& atSize) const {
    if (!(atSize.OperatingDrop > 0) || !(atSize.StartUpDrop > 0)) return std::nullopt;
    PressureLimits limits = application_.Fields.Limits;
    if (atSize.OperatingDrop > limits.HotLimit) limits.HotLimit = LimitFor(atSize.OperatingDrop, units_);
    if (atSize.StartUpDrop > limits.ColdLimit) limits.ColdLimit = LimitFor(atSize.StartUpDrop, units_);
    // The dialog takes no hot limit above the cold one.
    limits.ColdLimit = std::max(limits.ColdLimit, limits.HotLimit);
    if (limits.HotLimit > LimitUpperBound || limits.ColdLimit > LimitUpperBound) return std::nullopt;
    const PressureLimits standard = StandardLimits(series_);
    SizeAlternative alternative;
    alternative.Kind = AlternativeKind::Limits;
    alternative.Limits = limits;
    alternative.HotAboveRecommendation = limits.HotLimit > standard.HotLimit;
    alternative.ColdAboveRecommendation = limits.ColdLimit > standard.ColdLimit;
    return alternative;
  }

  // A warmer cold start, looked for at the smallest size it can make pass (one that takes the
  // flow and passes at the operating viscosity): the lowest whole cold temperature up to the hot
  // one. Whether `size` is that size, so that the look is done.
  template <class Record>
  bool FindColdTemperature(const Record& sized, int size) {
    Record probe = sized;
    probe.ColdViscosity = probe.HotViscosity;
    if (!Passes(probe, size, units_)) return false;
    for (qint32 cold = sized.ColdTemp + 1; cold <= sized.HotTemp && Searching(); ++cold) {
      probe.ColdViscosity = Viscosity(sized.OilGrade, cold, units_);
      if (!Passes(probe, size, units_)) continue;
      SizeAlternative alternative;
      alternative.Kind = AlternativeKind::ColdTemperature;
      alternative.ColdTemp = cold;
      if (Keep<Record>(std::move(alternative), size)) break;
    }
    return true;
  }

  // The largest whole flow below the application's at which the smallest size passes, and the
  // largest at which any size does (with the size the search then finds).
  template <class Record>
  void FindFlows(const Record& sized) {
    const auto flowAlternative = [](qint32 flow) {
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
    if (smallest != 0) Keep<Record>(flowAlternative(smallest), 1);
    if (!Searching()) return;
    const qint32 any = LargestPassing(sized.FlowRate - 1, [&](qint32 flow) {
      probe.FlowRate = flow;
      for (int size = 1; size <= SizeCount; ++size)
        if (Passes(probe, size, units_)) return true;
      return false;
    });
    if (any > smallest) Keep<Record>(flowAlternative(any));
  }

  const FilterApplication& application_;
  const Series series_;
  const UnitSystem units_;
  const AlternativeSearch search_;
  QVector<SizeAlternative> found_;
};

}  // namespace

QVector<SizeAlternative> FindAlternatives(const FilterApplication& application, const SeriesRecord& sized,
                                          AlternativeSearch search) {
  return std::visit([&](const auto& record) { return AlternativeFinder(application, search).Find(record); },
                    sized);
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
