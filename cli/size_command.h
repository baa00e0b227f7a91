#pragma once
// tarnwick-size: sizing without windows. The options of one application (from the command line or
// one CSV row) become the window inputs and the selection record that the selection windows and
// their dialogs would produce; then the same checks, size search, override and return-line
// connection rules run as behind "Suggest Filter".

#include <QStringList>

#include <iosfwd>

enum SizeExitStatus {
  ExitSuitable = 0,     // a suitable size, and the order is allowed
  ExitNoFilter = 1,     // no suitable size, or the SAE-flange rule refuses the order
  ExitRejected = 2,     // rejected input or a usage error
  ExitWriteFailed = 3,  // the output could not be written
};

enum class Status;
// The exit status of one application's outcome.
int ExitStatusOf(Status status);

// Runs the command with its arguments (program name excluded). "--batch -" reads `in`.
// Reports go to `out`; usage errors, and rejections in text mode, go to `err`.
int RunSizeCommand(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err);
