#pragma once
// Options of one application, from the command line, one row of an enquiry list or a batch, are
// edits of a fresh application or an opened one: of the window inputs and the selection record,
// as the windows and dialogs set them.

#include "core/engine/filter_application.h"
#include "core/engine/suggest.h"
#include "core/units.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// Options of one application: the same names on the command line (with dashes) and as CSV
// columns. A new option takes a value here and a row in the option table (size_request.cpp);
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
  bool Decimal;      // a number with a fraction (read with a decimal comma in such a batch)
  // Given for an opened application, it changes what is sized: the application is sized afresh,
  // not as saved (all but the unit system, the order form and its details).
  bool Resizes;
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

// The option texts of given values by long name (the command line's); they point into `values`.
[[nodiscard]] OptionTexts TextsOf(const OptionValues& values);
// Whether any option given changes what is sized (OptionInfo::Resizes).
[[nodiscard]] bool AnyResizes(const OptionTexts& options);

// One application, and the answers to the questions of the windows' dialogs: a fresh application
// or an opened one, with the options applied to it as edits.
struct Request {
  // Its record holds the inputs only (the return line's connection with its standard size); its
  // limits are not read: see Limits and the limit texts.
  FilterApplication Application;
  // The limits in force before the pressure-limit dialog is used (a saved application's); none:
  // the series' standard limits.
  std::optional<PressureLimits> Limits;
  // The pressure-limit dialog's fields, when given; the dialog's checks decide the limits.
  std::optional<QString> HotLimitText, ColdLimitText;
  int OverrideSize = 0;        // the calculations dialog's "Override" on this size; 0: none
  int ConnectionSizeItem = 0;  // the connection-size dialog's item
  // A saved application's chosen size, taken as the window takes it on opening: while it is still
  // suitable (else the size found); 0: none.
  int KeptSize = 0;
  // A saved application's connection-size item and the filter size it was chosen for: it answers
  // the question for that size only, another size takes its standard connection size.
  struct SavedConnectionSize {
    int FilterSize = 0;
    int Item = 0;
    friend bool operator==(const SavedConnectionSize&, const SavedConnectionSize&) = default;
  };
  std::optional<SavedConnectionSize> SavedConnection;
  [[nodiscard]] Series TheSeries() const { return Application.TheSeries(); }
  friend bool operator==(const Request&, const Request&) = default;
};

// "HK" or "LK", and the code of a size in that series ("014").
QString SeriesPrefix(Series series);
QString SizeCode(Series series, int size);

// Fills `request` anew: a fresh application of the series and unit system the options give
// (`defaultUnits` without --units), with the other options applied to it as the windows and
// dialogs would set their fields and the record. A batch passes the same request for every row,
// so that its texts keep their storage. Returns the message for an option the windows and dialogs
// would not take (`request` then holds part of the options).
[[nodiscard]] std::optional<QString> BuildRequest(const OptionTexts& options, UnitSystem defaultUnits,
                                                  Request& request,
                                                  TextLanguage language = TextLanguage::Translated);
// `base` (an opened application) with the options applied to it as edits, into `request`: each
// option given changes what it names, checked as the windows check it, with the same messages in
// the same order as BuildRequest; what no option names keeps the base's value. The series
// changed keeps what both series share; --units converts the numbers. An option that resizes
// lets go of the saved size (KeptSize); another connection or a connection size given, of the
// saved connection size. On a refusal `request` is left as it was.
[[nodiscard]] std::optional<QString> EditRequest(const Request& base, const OptionTexts& options,
                                                 Request& request,
                                                 TextLanguage language = TextLanguage::Translated);
