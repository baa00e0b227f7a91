#include "core/engine/saved_outcome.h"

#include "core/number_format.h"

namespace {

// A drop as the calculations dialog shows it in bar (four decimals), so that the file holds no
// digits no one has seen.
double ShownDrop(double bar) {
  return FormatFixed(bar, 7, 4, u'.').toDouble();
}

}  // namespace

SavedOutcome AsSaved(SavedOutcome outcome) {
  outcome.OperatingDrop = ShownDrop(outcome.OperatingDrop);
  outcome.StartUpDrop = ShownDrop(outcome.StartUpDrop);
  return outcome;
}

SavedOutcome OutcomeOf(const SeriesRecord& sized) {
  return std::visit(
      [](const auto& record) {
        SavedOutcome outcome;
        if (record.ChosenSize == 0) return outcome;
        outcome.ChosenSize = record.ChosenSize;
        outcome.PartNumber = record.PartNumber();
        outcome.ElementNumber = record.ElementNumber();
        outcome.OperatingDrop = record.OperatingDrop;
        outcome.StartUpDrop = record.StartUpDrop;
        return AsSaved(outcome);
      },
      sized);
}
