#pragma once
// The texts the selection windows show around a saved application: the file type, the question
// before unsaved changes are lost, and what they say when a file opens converted or sized
// differently from when it was saved.

#include "core/engine/application_file.h"
#include "core/units.h"

#include <QString>

// The file dialogs' filter: "Brennmoor applications (*.brennmoor)".
[[nodiscard]] QString ApplicationFileFilter();
// "FILE" with the file suffix added when `path` has none.
[[nodiscard]] QString WithApplicationSuffix(const QString& path);

// "The application "NAME" has unsaved changes. Do you want to save them?"
[[nodiscard]] QString UnsavedChangesText(const QString& fileName);
// "The application could not be saved to "NAME": REASON"
[[nodiscard]] QString SaveFailedText(const QString& fileName, const QString& reason);
// What differs between the outcome at saving and the outcome now, in one text naming both (the
// part number, the drops as `units` shows them); empty when nothing shown differs.
[[nodiscard]] QString ChangedOutcomeText(const SavedOutcome& saved, const SavedOutcome& now, UnitSystem units,
                                         QChar decimalSeparator);
// What a conversion to `units` changed of the suggestion: the part number before and after, in one
// text; empty when it is the same (the drops move with the rounded numbers and do not count).
[[nodiscard]] QString ConvertedOutcomeText(const SavedOutcome& before, const SavedOutcome& after,
                                           UnitSystem units);
