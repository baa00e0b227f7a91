#pragma once
// tarnwick-size --open and --save: a saved application becomes the options the command line would
// give for it, with the options given on the command line over them; a sized application is saved
// as the windows save it.

#include "enquiry/size_request.h"
#include "enquiry/sizing_run.h"

#include "engine/application_file.h"

#include <QByteArray>
#include <istream>
#include <optional>

struct OpenedApplication {
  OptionValues Values;            // the file's options with the given ones over them
  PressureLimits Limits;          // the limits in force in the file, bar
  FilterApplication Application;  // as the file holds it, in the unit system of Values
  SavedOutcome Outcome;           // the outcome at saving
  UnitSystem SavedIn = UnitSystem::Metric;
  // No option given changes what is sized (only the units, the order details or the order form):
  // the application is sized as the window sizes a file it opens, with the size saved as chosen,
  // and an outcome that differs from the saved one is said.
  bool AsSaved = true;
};

// The bytes of the file --open names (standard input for "-"), and its name for the messages; the
// refusal ("--open: ...") when the file cannot be read.
struct OpenedFile {
  QByteArray Bytes;
  QString Name;
};
[[nodiscard]] std::optional<QString> ReadOpenedFile(const QString& path, std::istream& in, OpenedFile& file);

// The file's application into `opened`; its numbers are converted to the unit system --units
// gives, if it gives another. Returns the refusal.
[[nodiscard]] std::optional<QString> OpenApplication(const OpenedFile& file, const OptionValues& given,
                                                     OpenedApplication& opened);
// The same for an application read already (a position of a project).
void OpenApplication(const SavedApplication& saved, const OptionValues& given, OpenedApplication& opened);

// What the built request takes from the file beyond its options: the limits in force, in
// viscosity mode the oil and temperature fields the window keeps while they are not in use, the
// size saved as chosen (when the file is sized as saved) and the connection size saved, for the
// filter size it was chosen for.
void TakeFileFields(const OpenedApplication& opened, const OptionValues& given, Request& request);

// A file sized as saved whose outcome now differs: the report says so, naming both part numbers.
void NoteChangedOutcome(const OpenedApplication& opened, SizeResult& result);

// The application and outcome --save keeps of a request sized into `result` (not rejected).
[[nodiscard]] SavedApplication SavedApplicationOf(const Request& request, const SizeResult& result);
// The file --save writes for it.
[[nodiscard]] QByteArray SavedApplicationBytes(const Request& request, const SizeResult& result);
