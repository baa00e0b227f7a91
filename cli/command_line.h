#pragma once
// The arguments of tarnwick-size: the application's options by name (enquiry/size_request.h) and
// the tool's own options.

#include "core/enquiry/size_request.h"

#include <QString>
#include <QStringList>

#include <optional>

struct CommandLine {
  OptionValues Values;
  bool Json = false;
  bool Compare = false;  // --compare: the sizes side by side after the readable report
  bool Help = false;
  bool Version = false;
  std::optional<QString> BatchPath;
  std::optional<QString> OpenPath;  // --open: a saved application, "-" for standard input
  std::optional<QString> SavePath;  // --save: where the sized application is saved
  std::optional<QString> ChartPath;
  std::optional<int> Jobs;              // --jobs N: threads that size a batch's rows
  std::optional<QString> OrderFormDir;  // --order-form-dir: where a batch's order forms go
  bool Overwrite = false;               // --overwrite: a batch's order forms replace existing files
  std::optional<QString> ResultsPath;   // --results: a batch's results table as a file (.csv, .xlsx)
};

// The most threads --jobs may ask for.
inline constexpr int MaxJobs = 64;

// Reads the arguments into `line`. Returns the message for a wrong argument, option or value (the
// builder below refuses in the same way).
[[nodiscard]] std::optional<QString> ParseCommandLine(const QStringList& arguments, CommandLine& line);
