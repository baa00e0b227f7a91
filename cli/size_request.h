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
#include <QStringView>

#include <array>
#include <optional>

// A wrong argument, option or value; Text is the message for the user.
struct UsageError {
  QString Text;
};

// Options of one application: the same names on the command line (with dashes) and as CSV
// columns. A new option takes a value here and a row in the option table (command_line.cpp);
// the batch then accepts it as a column as well.
enum class Option {
  Series,
  Units,
  Oil,
  Grade,
  HotTemp,
  ColdTemp,
  HotViscosity,
  ColdViscosity,
  Flow,
  Media,
  Micron,
  Seal,
  Connection,
  Valve,
  Indicator,
  Voltage,
  Thermostop,
  IndicatorPos,
  Leakage,
  ThreadedOutlet,
  ConnectionSize,
  HotLimit,
  ColdLimit,
  Size,
  // The order form of an accepted application: its file and the order details on it. The sizing
  // does not read them.
  OrderForm,
  Company,
  Application,
  OrderRef,
};
inline constexpr int OptionCount = static_cast<int>(Option::OrderRef) + 1;

struct OptionInfo {
  Option Id;
  const char* Name;  // without dashes
  bool Flag;         // a boolean: takes no value on the command line
};

[[nodiscard]] const OptionInfo& InfoOf(Option option);
// The option of a long name without dashes; nullptr for none.
[[nodiscard]] const OptionInfo* FindOption(QStringView name);

// The texts given for the options of one application, by option. The texts belong to the caller
// (the command line's values, or the cells of a batch row) and must outlive the request built.
class OptionTexts {
 public:
  void Clear() { texts_.fill(nullptr); }
  void Set(Option option, const QString* text) { texts_[Index(option)] = text; }
  // nullptr for an option not given.
  [[nodiscard]] const QString* Get(Option option) const { return texts_[Index(option)]; }

 private:
  static std::size_t Index(Option option) { return static_cast<std::size_t>(option); }
  std::array<const QString*, OptionCount> texts_{};
};

// Long name without dashes -> value text, for the options given on the command line.
using OptionValues = QMap<QString, QString>;

struct CommandLine {
  OptionValues Values;
  bool Json = false;
  bool Help = false;
  bool Version = false;
  std::optional<QString> BatchPath;
  std::optional<QString> ChartPath;
  std::optional<int> Jobs;              // --jobs N: threads that size a batch's rows
  std::optional<QString> OrderFormDir;  // --order-form-dir: where a batch's order forms go
  bool Overwrite = false;               // --overwrite: a batch's order forms replace existing files
};

// The most threads --jobs may ask for.
inline constexpr int MaxJobs = 64;

// Throws UsageError.
CommandLine ParseCommandLine(const QStringList& arguments);

// The option texts of the command line's values; they point into `values`.
[[nodiscard]] OptionTexts TextsOf(const OptionValues& values);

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

// Fills `request` anew from the options, as the windows and dialogs would set their fields and
// the record; a batch passes the same request for every row, so that its texts keep their
// storage. Returns the message for an option the windows and dialogs would not take.
[[nodiscard]] std::optional<QString> BuildRequest(const OptionTexts& options, UnitSystem defaultUnits,
                                                  Request& request);
