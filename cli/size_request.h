#pragma once
// Options of one application, from the command line or one CSV row, become the window inputs and
// the selection record, as the windows and dialogs set them.

#include "engine/hp_filter.h"
#include "engine/rl_filter.h"
#include "engine/selection_record.h"
#include "engine/suggest.h"
#include "units.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// A wrong argument, option or value; Text is the message for the user.
struct UsageError {
  QString Text;
};

// Options of one application: the same names on the command line (with dashes) and as CSV columns.
struct OptionInfo {
  const char* Name;
  bool Flag;  // a boolean: takes no value on the command line
};

const OptionInfo* FindOption(const QString& name);

// Long name without dashes -> value text, for the options given.
using OptionValues = QMap<QString, QString>;

struct CommandLine {
  OptionValues Values;
  bool Json = false;
  bool Help = false;
  bool Version = false;
  std::optional<QString> BatchPath;
  std::optional<QString> ChartPath;
};

// Throws UsageError.
CommandLine ParseCommandLine(const QStringList& arguments);

struct Request {
  Series TheSeries = Series::HighPressure;
  UnitSystem Units = UnitSystem::Metric;
  SuggestInputs Inputs;
  THPFilter HP;
  TRLFilter RL;
  std::optional<QString> HotLimitText, ColdLimitText;
  int OverrideSize = 0;  // 0: keep the recommended size
  int ConnectionSizeItem = 0;
};

// "HK" or "LK", and the code of a size in that series ("014").
QString SeriesPrefix(Series series);
QString SizeCode(Series series, int size);

// Throws UsageError for an option the windows and dialogs would not take.
Request BuildRequest(const OptionValues& values, UnitSystem defaultUnits);
