#pragma once
// tarnwick-size --open and --save: a saved application is the request the options given edit; a
// sized application is saved as the windows save it.

#include "core/engine/application_file.h"
#include "core/enquiry/size_request.h"
#include "core/enquiry/sizing_run.h"

#include <QByteArray>

#include <istream>
#include <optional>

// A saved application as the options edit it (EditRequest on its Base): the request it gives by
// itself, and what it kept of its outcome. Given no option that resizes (only --units, the order
// form and its details), it is sized as the window sizes a file it opens: with the size saved as
// chosen while that is suitable.
struct OpenedApplication {
  // The file's application as it opens in a window: its limits in force, the oil as the file
  // names it, the fields of the mode not in use, the size saved as chosen and the connection size
  // saved with the filter size it belongs to.
  Request Base;
  SavedOutcome Outcome;  // the outcome at saving
};

// The bytes of the file --open names (standard input for "-"), and its name for the messages; the
// refusal ("--open: ...") when the file cannot be read.
struct OpenedFile {
  QByteArray Bytes;
  QString Name;
};
[[nodiscard]] std::optional<QString> ReadOpenedFile(const QString& path, std::istream& in, OpenedFile& file);

// The file's application into `opened`. Returns the refusal.
[[nodiscard]] std::optional<QString> OpenApplication(const OpenedFile& file, OpenedApplication& opened);
// The same for an application read already (a position of a project).
[[nodiscard]] OpenedApplication OpenApplication(const SavedApplication& saved);

// An opened application sized as saved (`given` resizes nothing) whose outcome now differs: the
// report says so, naming both part numbers. `request` is the one sized into `result`.
void NoteChangedOutcome(const OpenedApplication& opened, const OptionTexts& given, const Request& request,
                        SizeResult& result);

// The application and outcome --save keeps of a request sized into `result` (not rejected).
[[nodiscard]] SavedApplication SavedApplicationOf(const Request& request, const SizeResult& result);
// The file --save writes for it.
[[nodiscard]] QByteArray SavedApplicationBytes(const Request& request, const SizeResult& result);
