#pragma once
// What a suggestion came to, as a saved application keeps it for reference: the chosen size, the
// part and element numbers and the drops as the calculations dialog shows them.

#include "core/engine/filter_application.h"

#include <QString>

// The outcome of the suggestion when the application was saved. No size chosen: ChosenSize 0 and
// empty numbers.
struct SavedOutcome {
  int ChosenSize = 0;
  QString PartNumber;
  QString ElementNumber;
  double OperatingDrop = 0;  // bar
  double StartUpDrop = 0;    // bar
  friend bool operator==(const SavedOutcome&, const SavedOutcome&) = default;
};

// The outcome of a record a suggestion sized (its chosen size, numbers and drops), as a file keeps
// it (AsSaved).
[[nodiscard]] SavedOutcome OutcomeOf(const SeriesRecord& sized);
// The drops rounded as the calculations dialog shows them (four decimals in bar), so that a file holds no
// digits no one has seen and an outcome compared with a file's is compared as saved.
[[nodiscard]] SavedOutcome AsSaved(SavedOutcome outcome);
