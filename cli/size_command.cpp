#include "cli/size_command.h"

#include "conditions/oil.h"
#include "conditions/pressure_limits.h"
#include "engine/calc_view.h"
#include "engine/hp_filter.h"
#include "engine/option_catalog.h"
#include "engine/pressure_drop.h"
#include "engine/rl_filter.h"
#include "engine/suggest.h"
#include "shell/number_format.h"
#include "shell/units.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#ifndef TARNWICK_VERSION
#define TARNWICK_VERSION "4.0"
#endif

namespace {

// Numbers are read and written with a full stop whatever the regional settings, so that a script
// gets the same texts on every machine.
constexpr QChar Separator = u'.';

struct UsageError {
  QString Text;
};

[[noreturn]] void Refuse(const QString& text) {
  throw UsageError{text};
}

QString Dashed(const QString& name) {
  return QStringLiteral("--") + name;
}

// ---------------------------------------------------------------------------------------------
// Options of one application: the same names on the command line (with dashes) and as CSV columns.

struct OptionSpec {
  const char* Name;
  bool Flag;  // a boolean: takes no value on the command line
};

constexpr OptionSpec ApplicationOptions[] = {
    {"series", false},        {"units", false},          {"oil", false},
    {"grade", false},         {"hot-temp", false},       {"cold-temp", false},
    {"hot-viscosity", false}, {"cold-viscosity", false}, {"flow", false},
    {"media", false},         {"micron", false},         {"seal", false},
    {"connection", false},    {"valve", false},          {"indicator", false},
    {"voltage", false},       {"thermostop", true},      {"indicator-pos", false},
    {"leakage", false},       {"threaded-outlet", true}, {"connection-size", false},
    {"hot-limit", false},     {"cold-limit", false},     {"size", false},
};

const OptionSpec* FindOption(const QString& name) {
  for (const OptionSpec& spec : ApplicationOptions)
    if (name == QLatin1String(spec.Name)) return &spec;
  return nullptr;
}

// Long name without dashes -> value text, for the options given.
using OptionValues = QMap<QString, QString>;

bool ParseBoolean(const QString& option, const QString& text) {
  const QString t = text.trimmed().toLower();
  if (t == u"1" || t == u"true" || t == u"yes") return true;
  if (t == u"0" || t == u"false" || t == u"no") return false;
  Refuse(QStringLiteral("%1 '%2': use 1, 0, true, false, yes or no").arg(Dashed(option), text));
}

int ParseWholeNumber(const QString& option, const QString& text, int lowest, int highest) {
  const std::optional<int> n = ParseInteger(text.trimmed());
  if (!n || *n < lowest || *n > highest)
    Refuse(QStringLiteral("%1 '%2': a whole number from %3 to %4 is expected")
               .arg(Dashed(option), text)
               .arg(lowest)
               .arg(highest));
  return *n;
}

// Upper case without blanks: how typed codes are compared ("g 42", "G42" and "G 42" agree).
QString Folded(const QString& text) {
  QString folded;
  for (const QChar ch : text)
    if (!ch.isSpace()) folded += ch.toUpper();
  return folded;
}

struct CommandLine {
  OptionValues Values;
  bool Json = false;
  bool Help = false;
  bool Version = false;
  std::optional<QString> BatchPath;
};

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine line;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!argument.startsWith(QLatin1String("--")) || argument.size() == 2)
      Refuse(QStringLiteral("unexpected argument '%1'").arg(argument));
    QString name = argument.mid(2);
    std::optional<QString> attached;
    if (const int equals = name.indexOf(u'='); equals >= 0) {
      attached = name.mid(equals + 1);
      name.truncate(equals);
    }
    if (name == u"json" || name == u"help" || name == u"version") {
      if (attached) Refuse(QStringLiteral("%1 takes no value").arg(Dashed(name)));
      (name == u"json" ? line.Json : name == u"help" ? line.Help : line.Version) = true;
      continue;
    }
    const OptionSpec* spec = FindOption(name);
    if (!spec && name != u"batch") Refuse(QStringLiteral("unknown option %1").arg(Dashed(name)));
    if (line.Values.contains(name) || (name == u"batch" && line.BatchPath))
      Refuse(QStringLiteral("%1 is given twice").arg(Dashed(name)));
    QString value;
    if (attached) {
      value = *attached;
    } else if (spec && spec->Flag) {
      value = QStringLiteral("1");
    } else {
      if (i + 1 >= arguments.size()) Refuse(QStringLiteral("%1 needs a value").arg(Dashed(name)));
      value = arguments[++i];
    }
    if (name == u"batch")
      line.BatchPath = value;
    else
      line.Values.insert(name, value);
  }
  return line;
}

// ---------------------------------------------------------------------------------------------
// From options to the window inputs and the selection record, as the windows and dialogs set them.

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

QString MediaLetterOf(Series series, int code) {
  return series == Series::HighPressure ? THPFilter::MediaLetter(code) : TRLFilter::MediaLetter(code);
}

int MicronRatingOf(Series series, int code) {
  return (series == Series::HighPressure ? THPFilter::MicronText(code) : TRLFilter::MicronText(code)).toInt();
}

QString SeriesPrefix(Series series) {
  return series == Series::HighPressure ? QStringLiteral("HK") : QStringLiteral("LK");
}

QString SizeCode(Series series, int size) {
  return series == Series::HighPressure ? THPFilter::SizeText(size) : TRLFilter::SizeText(size);
}

int MediaCodeFor(Series series, const QString& text) {
  const QString letter = text.trimmed().toUpper();
  QStringList offered;
  for (int code = 1; code <= MediaItems(series).size(); ++code) {
    if (letter == MediaLetterOf(series, code)) return code;
    offered << MediaLetterOf(series, code);
  }
  Refuse(QStringLiteral("--media '%1': the %2 series offers the media %3")
             .arg(text, SeriesPrefix(series), offered.join(u' ')));
}

int MicronCodeFor(Series series, const QString& text) {
  const std::optional<int> rating = ParseInteger(text.trimmed());
  QStringList offered;
  for (int code = 1; code <= MicronItems(series).size(); ++code) {
    if (rating && *rating == MicronRatingOf(series, code)) return code;
    offered << QString::number(MicronRatingOf(series, code));
  }
  Refuse(QStringLiteral("--micron '%1': the %2 series offers %3 micron")
             .arg(text, SeriesPrefix(series), offered.join(u' ')));
}

struct ComboPick {
  QChar Code;
  QString Text;  // the combo's text
};

// A combo of the selection window: an item by its code or its text; an empty value leaves the
// combo's text matching no item, that is the code blank, as the window does.
ComboPick PickComboItem(const QVector<ComboItem>& items, const QString& option,
                        const std::optional<QString>& given) {
  if (!given) return {items.first().Code, items.first().Text};
  const QString folded = Folded(*given);
  if (folded.isEmpty()) return {u' ', QString()};
  QStringList offered;
  for (const ComboItem& item : items) {
    if (folded == Folded(QString(item.Code)) || folded == Folded(item.Text)) return {item.Code, item.Text};
    offered << QStringLiteral("%1 (%2)").arg(item.Code).arg(item.Text);
  }
  Refuse(QStringLiteral("%1 '%2': use %3").arg(Dashed(option), *given, offered.join(QLatin1String(", "))));
}

// "1", "cover" or "2" (or the dialog's item texts) to an entry of RLPositions().
int PositionIndex(const QString& option, const QString& text) {
  const QString folded = Folded(text);
  const QVector<RLPosition>& positions = RLPositions();
  for (int i = 0; i < positions.size(); ++i) {
    const QString code = positions[i].Code == u' ' ? QStringLiteral("COVER") : QString(positions[i].Code);
    if (folded == code || folded == Folded(positions[i].Text)) return i;
  }
  Refuse(QStringLiteral("%1 '%2': use 1, cover or 2").arg(Dashed(option), text));
}

class OptionReader {
 public:
  explicit OptionReader(const OptionValues& values) : values_(values) {}
  [[nodiscard]] std::optional<QString> Value(const char* name) const {
    const auto it = values_.find(QLatin1String(name));
    if (it == values_.end()) return std::nullopt;
    return *it;
  }
  [[nodiscard]] bool Given(const char* name) const { return values_.contains(QLatin1String(name)); }
  [[nodiscard]] bool Flag(const char* name) const {
    const std::optional<QString> value = Value(name);
    return value && ParseBoolean(QLatin1String(name), *value);
  }

 private:
  const OptionValues& values_;
};

void BuildHighPressure(const OptionReader& options, Request& request) {
  THPFilter& record = request.HP;
  SuggestInputs& inputs = request.Inputs;
  const ComboPick seal = PickComboItem(SealItems(), QStringLiteral("seal"), options.Value("seal"));
  const ComboPick connection = PickComboItem(ConnectionItems(Series::HighPressure),
                                             QStringLiteral("connection"), options.Value("connection"));
  const ComboPick valve = PickComboItem(ValveItems(), QStringLiteral("valve"), options.Value("valve"));
  record.SealCode = seal.Code;
  record.ConnectionCode = connection.Code;
  record.ValveCode = valve.Code;
  inputs.SealText = seal.Text;
  inputs.ConnectionText = connection.Text;
  inputs.ValveText = valve.Text;

  const QVector<HPIndicatorType>& types = HPIndicatorTypes();
  HPIndicatorType type = types.first();
  const std::optional<QString> indicator = options.Value("indicator");
  if (indicator) {
    const QString folded = Folded(*indicator);
    const auto found = std::find_if(types.begin(), types.end(), [&](const HPIndicatorType& t) {
      return (t.Code != u' ' && folded == QString(t.Code)) || folded == Folded(t.Text) ||
             (t.Code == u' ' && folded == u"NONE");
    });
    if (found == types.end())
      Refuse(QStringLiteral("--indicator '%1': the HK series offers V, A, E or P").arg(*indicator));
    type = *found;
  }
  const bool fitted = type.Code != u' ';
  const bool thermostop = options.Flag("thermostop");
  if (thermostop && !fitted)
    Refuse(QStringLiteral("--thermostop needs an indicator (--indicator V, A, E or P)"));

  std::optional<HPVoltage> voltage;
  const std::optional<QString> voltageText = options.Value("voltage");
  if (type.Code == u'P') {
    if (!voltageText) Refuse(QStringLiteral("--voltage is required with --indicator P (024, 110 or 220)"));
    const QString folded = Folded(*voltageText);
    const std::optional<int> number = ParseInteger(*voltageText);
    for (const HPVoltage& v : HPVoltages())
      if (folded == v.Code || folded == Folded(v.Text) || (number && *number == v.Code.toInt())) voltage = v;
    if (!voltage) Refuse(QStringLiteral("--voltage '%1': use 024, 110 or 220").arg(*voltageText));
  } else if (voltageText) {
    Refuse(QStringLiteral("--voltage is only for --indicator P"));
  }

  inputs.IndicatorText = type.Text;
  if (indicator) {
    // As the indicator dialog's OK writes them.
    QString text = type.Text;
    if (voltage) text += u' ' + voltage->Text;
    if (fitted && thermostop) text += ThermostopSuffix;
    inputs.IndicatorText = text;
    record.IndicatorCode = type.Code;
    record.HasThermostop = thermostop;
    record.VoltageCode = voltage ? voltage->Code : QStringLiteral("   ");
  }
}

void BuildReturnLine(const OptionReader& options, Request& request) {
  TRLFilter& record = request.RL;
  SuggestInputs& inputs = request.Inputs;
  const ComboPick seal = PickComboItem(SealItems(), QStringLiteral("seal"), options.Value("seal"));
  const ComboPick connection = PickComboItem(ConnectionItems(Series::ReturnLine),
                                             QStringLiteral("connection"), options.Value("connection"));
  record.SealCode = seal.Code;
  record.ConnectionCode = QString(connection.Code) + u' ';
  inputs.SealText = seal.Text;
  inputs.ConnectionText = connection.Text;

  const QVector<RLIndicatorType>& types = RLIndicatorTypes();
  RLIndicatorType type = types.first();
  const std::optional<QString> indicator = options.Value("indicator");
  if (indicator) {
    const QString folded = Folded(*indicator);
    const auto found = std::find_if(types.begin(), types.end(), [&](const RLIndicatorType& t) {
      return (t.Code != u" " && folded == Folded(t.Code)) || folded == Folded(t.Text) ||
             (t.Code == u" " && folded == u"NONE");
    });
    if (found == types.end())
      Refuse(QStringLiteral("--indicator '%1': the LK series offers M, \"G 42\", \"G 110\" or \"G 220\"")
                 .arg(*indicator));
    type = *found;
  }
  const bool fitted = type.Code != u" ";
  const std::optional<QString> position = options.Value("indicator-pos");
  if (fitted && !position)
    Refuse(QStringLiteral("--indicator-pos is required with an indicator (1, cover or 2)"));
  if (!fitted && position)
    Refuse(QStringLiteral(
        "--indicator-pos needs an indicator (--indicator M, \"G 42\", \"G 110\" or \"G 220\")"));

  inputs.IndicatorText = type.Text;
  if (indicator) {
    QString text = type.Text;
    QChar positionCode = u' ';
    if (fitted) {
      const RLPosition& chosen = RLPositions()[PositionIndex(QStringLiteral("indicator-pos"), *position)];
      text += chosen.Suffix;
      positionCode = chosen.Code;
    }
    inputs.IndicatorText = text;
    record.IndicatorCode = type.Code;
    record.IndicatorPos = positionCode;
  }

  // The additional-features dialog: leakage item 0 "Not Required", 1 to 3 the positions.
  int leakageItem = 0;
  if (const std::optional<QString> leakage = options.Value("leakage")) {
    if (Folded(*leakage) != u"NONE") leakageItem = PositionIndex(QStringLiteral("leakage"), *leakage) + 1;
  }
  const bool threaded = options.Flag("threaded-outlet");
  record.ThreadedOutlet = threaded ? u'G' : u' ';
  record.LeakageOil = leakageItem == 0 ? u' ' : u'L';
  record.LeakagePos = leakageItem == 0 ? u' ' : RLPositions()[leakageItem - 1].Code;
  inputs.FeatureText = FeatureDisplayText(leakageItem, threaded);

  if (const std::optional<QString> size = options.Value("connection-size")) {
    if (connection.Code == u'F')
      Refuse(QStringLiteral("--connection-size: the SAE flange takes no connection size"));
    if (connection.Code == u' ') Refuse(QStringLiteral("--connection-size needs a connection (B, N or U)"));
    request.ConnectionSizeItem = ParseWholeNumber(QStringLiteral("connection-size"), *size, 0, 2);
  }
}

Request BuildRequest(const OptionValues& values, UnitSystem defaultUnits) {
  const OptionReader options(values);
  Request request;

  const std::optional<QString> series = options.Value("series");
  if (!series) Refuse(QStringLiteral("--series is required (HK or LK)"));
  const QString seriesName = series->trimmed().toUpper();
  if (seriesName == u"HK")
    request.TheSeries = Series::HighPressure;
  else if (seriesName == u"LK")
    request.TheSeries = Series::ReturnLine;
  else
    Refuse(QStringLiteral("--series '%1': use HK or LK").arg(*series));
  const bool highPressure = request.TheSeries == Series::HighPressure;

  request.Units = defaultUnits;
  if (const std::optional<QString> units = options.Value("units")) {
    const QString name = units->trimmed().toLower();
    if (name == u"metric")
      request.Units = UnitSystem::Metric;
    else if (name == u"us")
      request.Units = UnitSystem::UsCustomary;
    else
      Refuse(QStringLiteral("--units '%1': use metric or us").arg(*units));
  }

  // Options of the other series are refused; a false boolean counts as not given.
  const auto refuseOutside = [&](const char* name, bool given, const char* series) {
    if (given)
      Refuse(
          QStringLiteral("--%1 is for the %2 series only").arg(QLatin1String(name), QLatin1String(series)));
  };
  const bool thermostop = options.Flag("thermostop");
  const bool threaded = options.Flag("threaded-outlet");
  refuseOutside("valve", !highPressure && options.Given("valve"), "HK");
  refuseOutside("voltage", !highPressure && options.Given("voltage"), "HK");
  refuseOutside("thermostop", !highPressure && thermostop, "HK");
  refuseOutside("indicator-pos", highPressure && options.Given("indicator-pos"), "LK");
  refuseOutside("leakage", highPressure && options.Given("leakage"), "LK");
  refuseOutside("threaded-outlet", highPressure && threaded, "LK");
  refuseOutside("connection-size", highPressure && options.Given("connection-size"), "LK");

  SuggestInputs& inputs = request.Inputs;
  const std::optional<QString> oil = options.Value("oil");
  const std::optional<QString> grade = options.Value("grade");
  if (oil && grade) Refuse(QStringLiteral("--oil and --grade: give one of them, not both"));
  inputs.OilMode = oil || grade;
  inputs.HotTempText = inputs.ColdTempText = QStringLiteral("0");
  inputs.HotViscosityText = inputs.ColdViscosityText = QStringLiteral("30");
  qint32 oilGrade = 0;
  if (oil) {
    if (*oil > QLatin1String(" ")) {
      const std::optional<QString> entry = FindOilEntry(*oil);
      if (!entry) Refuse(QStringLiteral("--oil '%1' is no entry of the oil lists").arg(*oil));
      inputs.OilText = *entry;
      oilGrade = GradeOfEntry(*entry);
    } else {
      inputs.OilText = *oil;  // the oil field left empty: the checks report it
    }
  } else if (grade) {
    oilGrade = ParseWholeNumber(QStringLiteral("grade"), *grade, 1, GradeLineTable.back().Grade);
    inputs.OilText = QStringLiteral("ISO %1").arg(oilGrade, 3);  // as the ISO list writes it: "ISO  46"
  }
  if (inputs.OilMode) {
    for (const char* name : {"hot-viscosity", "cold-viscosity"})
      if (options.Given(name))
        Refuse(QStringLiteral("--%1 is for viscosity mode only (without --oil and --grade)")
                   .arg(QLatin1String(name)));
    inputs.HotTempText = options.Value("hot-temp").value_or(inputs.HotTempText);
    inputs.ColdTempText = options.Value("cold-temp").value_or(inputs.ColdTempText);
  } else {
    for (const char* name : {"hot-temp", "cold-temp"})
      if (options.Given(name))
        Refuse(QStringLiteral("--%1 needs an oil (--oil or --grade)").arg(QLatin1String(name)));
    inputs.HotViscosityText = options.Value("hot-viscosity").value_or(inputs.HotViscosityText);
    inputs.ColdViscosityText = options.Value("cold-viscosity").value_or(inputs.ColdViscosityText);
  }
  // Without --flow the field is empty, which the checks report as the window does.
  inputs.FlowText = options.Value("flow").value_or(QString());

  int mediaCode = 0;
  int micronCode = 0;
  const std::optional<QString> media = options.Value("media");
  const std::optional<QString> micron = options.Value("micron");
  if (media || micron) {
    if (!media) Refuse(QStringLiteral("--micron needs --media"));
    if (!micron) Refuse(QStringLiteral("--media needs --micron"));
    mediaCode = MediaCodeFor(request.TheSeries, *media);
    micronCode = MicronCodeFor(request.TheSeries, *micron);
    if (!MicronAvailable(request.TheSeries, mediaCode, micronCode)) {
      QStringList offered;
      for (int code = 1; code <= MicronItems(request.TheSeries).size(); ++code)
        if (MicronAvailable(request.TheSeries, mediaCode, code))
          offered << QString::number(MicronRatingOf(request.TheSeries, code));
      Refuse(QStringLiteral("--micron %1: not offered with --media %2, which takes %3 micron")
                 .arg(MicronRatingOf(request.TheSeries, micronCode))
                 .arg(MediaLetterOf(request.TheSeries, mediaCode), offered.join(u' ')));
    }
    inputs.MediaText = MediaDisplayText(request.TheSeries, mediaCode, micronCode);
  }

  if (highPressure) {
    BuildHighPressure(options, request);
    request.HP.MediaCode = static_cast<quint8>(mediaCode);
    request.HP.MicronCode = static_cast<quint8>(micronCode);
    request.HP.OilGrade = oilGrade;
  } else {
    BuildReturnLine(options, request);
    request.RL.MediaCode = static_cast<quint8>(mediaCode);
    request.RL.MicronCode = static_cast<quint8>(micronCode);
    request.RL.OilGrade = oilGrade;
  }
  request.HotLimitText = options.Value("hot-limit");
  request.ColdLimitText = options.Value("cold-limit");
  if (const std::optional<QString> size = options.Value("size"))
    request.OverrideSize = ParseWholeNumber(QStringLiteral("size"), *size, 1, SizeCount);
  return request;
}

// ---------------------------------------------------------------------------------------------
// Running the steps of "Suggest Filter".

enum class Status { Ok, NoFilter, Refused, Rejected };

struct SizeResult {
  Status State = Status::Rejected;
  QStringList Errors;    // rejected input, in the order the window shows them
  QStringList Messages;  // limit advisories, then what the window shows after the search
  Series TheSeries = Series::HighPressure;
  UnitSystem Units = UnitSystem::Metric;
  bool OilMode = false;
  QString Oil;
  qint32 Grade = 0, HotTemp = 0, ColdTemp = 0, HotViscosity = 0, ColdViscosity = 0, FlowRate = 0;
  double HotLimit = 0, ColdLimit = 0;  // bar
  std::array<DropResult, SizeCount> Sizes{};
  int Recommended = 0;
  int Chosen = 0;
  QString PartNumber, ElementNumber;
  double OperatingDrop = 0, StartUpDrop = 0;  // bar
  bool OrderAllowed = false;
  QString MediaText, SealText, ConnectionText, ValveText, FeatureText, IndicatorText, ConnectionSizeText;
};

int ExitStatusOf(Status status) {
  switch (status) {
    case Status::Ok:
      return ExitSuitable;
    case Status::NoFilter:
    case Status::Refused:
      return ExitNoFilter;
    case Status::Rejected:
      break;
  }
  return ExitRejected;
}

QString StatusName(Status status) {
  switch (status) {
    case Status::Ok:
      return QStringLiteral("ok");
    case Status::NoFilter:
      return QStringLiteral("no-filter");
    case Status::Refused:
      return QStringLiteral("refused");
    case Status::Rejected:
      break;
  }
  return QStringLiteral("rejected");
}

SizeResult Rejection(const QStringList& errors) {
  SizeResult result;
  result.State = Status::Rejected;
  result.Errors = errors;
  return result;
}

QStringList TextsOf(const QVector<Message>& messages) {
  QStringList texts;
  for (const Message& message : messages) texts << message.Text;
  return texts;
}

// Step 9: the high-pressure order is allowed as soon as a size is chosen.
std::optional<QString> SettleOrder(THPFilter&, const Request&, SizeResult& result) {
  result.OrderAllowed = true;
  return std::nullopt;
}

// Step 9, return line: the connection-size dialog's choice, or the SAE-flange rule.
// Returns an error text when the requested connection size is not offered.
std::optional<QString> SettleOrder(TRLFilter& record, const Request& request, SizeResult& result) {
  if (NeedsConnectionSize(record)) {
    const std::optional<ConnectionSizeChoice> choice =
        ConnectionSizes(record.ChosenSize, record.ConnectionLetter());
    if (!choice || request.ConnectionSizeItem >= choice->Items.size()) {
      QStringList offered;
      if (choice)
        for (int i = 0; i < choice->Items.size(); ++i)
          offered << QStringLiteral("%1 %2").arg(i).arg(choice->Items[i]);
      return QStringLiteral("--connection-size %1: LK %2 with %3 offers %4")
          .arg(request.ConnectionSizeItem)
          .arg(TRLFilter::SizeText(record.ChosenSize), choice ? choice->Caption : QString(),
               offered.join(QLatin1String(", ")));
    }
    record.SetConnectionSize(ConnectionSizeCharacter(request.ConnectionSizeItem));
    result.ConnectionSizeText = choice->Items[request.ConnectionSizeItem];
    result.OrderAllowed = true;
  } else if (const std::optional<Message> refusal = FlangeRuleMessage(record)) {
    result.Messages << refusal->Text;
    result.OrderAllowed = false;
  } else {
    result.OrderAllowed = true;
  }
  return std::nullopt;
}

void CopySeriesTexts(const THPFilter& record, SizeResult& result) {
  result.ValveText = record.ValveText;
}
void CopySeriesTexts(const TRLFilter& record, SizeResult& result) {
  result.FeatureText = record.FeatureText;
}

template <class Record>
SizeResult RunSizing(Request& request, Record& record) {
  const Series series = request.TheSeries;
  const UnitSystem units = request.Units;
  SizeResult result;

  // The pressure-limit dialog's OK with the given texts; a text not given stands as the dialog
  // shows the limit in force.
  PressureLimits limits = StandardLimits(series);
  if (request.HotLimitText || request.ColdLimitText) {
    const QString hot = request.HotLimitText.value_or(LimitFieldText(limits.HotLimit, units, Separator));
    const QString cold = request.ColdLimitText.value_or(LimitFieldText(limits.ColdLimit, units, Separator));
    const LimitsCheck check = CheckLimits(series, hot, cold, limits, units, Separator);
    if (check.Outcome == LimitsOutcome::StayOpen) return Rejection(TextsOf(check.Messages));
    result.Messages << TextsOf(check.Messages);
    limits = check.Limits;
  }
  request.Inputs.Limits = limits;

  const SuggestCheck check = CheckSuggestInputs(request.Inputs, record, units);
  if (!check.Passed) return Rejection(TextsOf(check.Messages));
  CopySuggestInputs(request.Inputs, check, record);
  SearchSize(record, units);

  if (record.ChosenSize == 0) {
    result.Messages << NoFilterMessage();
    result.State = Status::NoFilter;
  } else {
    if (request.OverrideSize != 0 && request.OverrideSize != record.ChosenSize) {
      // The calculations dialog on the tab of that size; "Override" only where it is enabled.
      const SizeSnapshot before = TakeSizeSnapshot(record);
      record.TestSize = static_cast<quint8>(request.OverrideSize);
      const DropResult shown = ComputeDrops(record, units);
      const CalcView view = BuildCalcView(series, shown, record, units, Separator);
      if (!view.OverrideEnabled) {
        RestoreSizeSnapshot(record, before);
        return Rejection({QStringLiteral("--size %1: %2 %3 cannot be taken: %4")
                              .arg(request.OverrideSize)
                              .arg(SeriesPrefix(series), SizeCode(series, request.OverrideSize),
                                   view.MemoLines.join(QLatin1String(": ")))});
      }
      AcceptOverride(record, units);
    }
    if (const std::optional<QString> error = SettleOrder(record, request, result)) return Rejection({*error});
    result.State = result.OrderAllowed ? Status::Ok : Status::Refused;
  }

  result.TheSeries = series;
  result.Units = units;
  result.OilMode = record.OilMode;
  result.Oil = record.OilName;
  result.Grade = record.OilGrade;
  result.HotTemp = record.HotTemp;
  result.ColdTemp = record.ColdTemp;
  result.HotViscosity = record.HotViscosity;
  result.ColdViscosity = record.ColdViscosity;
  result.FlowRate = record.FlowRate;
  result.HotLimit = record.HotLimit;
  result.ColdLimit = record.ColdLimit;
  for (int size = 1; size <= SizeCount; ++size) {
    Record probe = record;
    probe.TestSize = static_cast<quint8>(size);
    result.Sizes[size - 1] = ComputeDrops(probe, units);
  }
  result.Recommended = record.RecommendedSize;
  result.Chosen = record.ChosenSize;
  if (record.ChosenSize != 0) {
    result.PartNumber = record.PartNumber();
    result.ElementNumber = record.ElementNumber();
    result.OperatingDrop = record.OperatingDrop;
    result.StartUpDrop = record.StartUpDrop;
  }
  result.MediaText = record.MediaText;
  result.SealText = record.SealText;
  result.ConnectionText = record.ConnectionText;
  result.IndicatorText = record.IndicatorText;
  CopySeriesTexts(record, result);
  return result;
}

SizeResult Size(Request& request) {
  return request.TheSeries == Series::HighPressure ? RunSizing(request, request.HP)
                                                   : RunSizing(request, request.RL);
}

// ---------------------------------------------------------------------------------------------
// Output.

std::string Utf8(const QString& text) {
  return text.toStdString();
}

QString Shortest(double value) {
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray ErrorsJson(const QStringList& errors) {
  QJsonObject object;
  object.insert(QStringLiteral("errors"), QJsonArray::fromStringList(errors));
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray ResultJson(const SizeResult& r) {
  const auto pressure = [&](double bar) { return ToDisplayPressure(bar, r.Units); };
  QJsonObject object;
  object.insert(QStringLiteral("series"), SeriesPrefix(r.TheSeries));
  object.insert(QStringLiteral("units"),
                r.Units == UnitSystem::Metric ? QStringLiteral("metric") : QStringLiteral("us"));
  object.insert(QStringLiteral("pressure_unit"), PressureUnit(r.Units));
  object.insert(QStringLiteral("mode"), r.OilMode ? QStringLiteral("oil") : QStringLiteral("viscosity"));
  object.insert(QStringLiteral("oil"), r.OilMode ? QJsonValue(r.Oil) : QJsonValue());
  object.insert(QStringLiteral("grade"), r.OilMode ? QJsonValue(r.Grade) : QJsonValue());
  object.insert(QStringLiteral("hot_temp"), r.OilMode ? QJsonValue(r.HotTemp) : QJsonValue());
  object.insert(QStringLiteral("cold_temp"), r.OilMode ? QJsonValue(r.ColdTemp) : QJsonValue());
  object.insert(QStringLiteral("hot_viscosity"), r.HotViscosity);
  object.insert(QStringLiteral("cold_viscosity"), r.ColdViscosity);
  object.insert(QStringLiteral("flow"), r.FlowRate);
  object.insert(QStringLiteral("hot_limit"), pressure(r.HotLimit));
  object.insert(QStringLiteral("cold_limit"), pressure(r.ColdLimit));
  QJsonArray sizes;
  for (int size = 1; size <= SizeCount; ++size) {
    const DropResult& drops = r.Sizes[size - 1];
    QJsonArray table;
    for (const auto& row : drops.Table) {
      table.append(QJsonArray{row[ViscosityColumn], row[MultiplierColumn], pressure(row[ElementColumn]),
                              pressure(row[HousingColumn]), pressure(row[AssemblyColumn])});
    }
    QJsonObject entry;
    entry.insert(QStringLiteral("size"), size);
    entry.insert(QStringLiteral("code"), SizeCode(r.TheSeries, size));
    entry.insert(QStringLiteral("flow_too_high"), drops.FlowTooHigh);
    entry.insert(QStringLiteral("operating_too_high"), drops.OperatingTooHigh);
    entry.insert(QStringLiteral("start_up_too_high"), drops.StartUpTooHigh);
    entry.insert(QStringLiteral("table"), table);
    sizes.append(entry);
  }
  object.insert(QStringLiteral("sizes"), sizes);
  object.insert(QStringLiteral("recommended_size"), r.Recommended);
  object.insert(QStringLiteral("chosen_size"), r.Chosen);
  object.insert(QStringLiteral("part_number"), r.PartNumber);
  object.insert(QStringLiteral("element_number"), r.ElementNumber);
  object.insert(QStringLiteral("operating_drop"),
                r.Chosen != 0 ? QJsonValue(pressure(r.OperatingDrop)) : QJsonValue());
  object.insert(QStringLiteral("start_up_drop"),
                r.Chosen != 0 ? QJsonValue(pressure(r.StartUpDrop)) : QJsonValue());
  object.insert(QStringLiteral("order_allowed"), r.OrderAllowed);
  object.insert(QStringLiteral("messages"), QJsonArray::fromStringList(r.Messages));
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QString Verdict(const SizeResult& r, int size) {
  const DropResult& drops = r.Sizes[size - 1];
  QString verdict = drops.FlowTooHigh        ? QStringLiteral("flow above nominal flow")
                    : drops.OperatingTooHigh ? QStringLiteral("operating drop above limit")
                    : drops.StartUpTooHigh   ? QStringLiteral("start-up drop above limit")
                                             : QStringLiteral("suitable");
  if (size == r.Recommended) verdict += QLatin1String(", recommended");
  if (size == r.Chosen) verdict += QLatin1String(", chosen");
  return verdict;
}

QString TextReport(const SizeResult& r) {
  const bool metric = r.Units == UnitSystem::Metric;
  const QString unit = PressureUnit(r.Units);
  const auto drop = [&](double bar) { return FormatFixed(ToDisplayPressure(bar, r.Units), 7, 4, Separator); };
  const auto line = [](const QString& caption, const QString& value) {
    return caption.leftJustified(14) + value + u'\n';
  };
  const QString prefix = SeriesPrefix(r.TheSeries);
  QString text;
  text += line(QStringLiteral("Series"),
               QStringLiteral("%1 %2, %3 units")
                   .arg(prefix,
                        r.TheSeries == Series::HighPressure ? QStringLiteral("high pressure")
                                                            : QStringLiteral("return line"),
                        metric ? QStringLiteral("metric") : QStringLiteral("US customary")));
  if (r.OilMode) {
    const QString degrees = metric ? QStringLiteral("\u00b0C") : QStringLiteral("\u00b0F");
    text += line(QStringLiteral("Oil"), QStringLiteral("%1 (ISO grade %2), hot %3 %5, cold %4 %5")
                                            .arg(r.Oil)
                                            .arg(r.Grade)
                                            .arg(r.HotTemp)
                                            .arg(r.ColdTemp)
                                            .arg(degrees));
  }
  text += line(QStringLiteral("Viscosity"),
               QStringLiteral("hot %1 cSt, cold %2 cSt").arg(r.HotViscosity).arg(r.ColdViscosity));
  text += line(QStringLiteral("Flow rate"),
               QStringLiteral("%1 %2")
                   .arg(r.FlowRate)
                   .arg(metric ? QStringLiteral("l/min") : QStringLiteral("gal/min")));
  text += line(QStringLiteral("Limits"), QStringLiteral("hot %1, cold %2")
                                             .arg(PressureText(r.HotLimit, r.Units, Separator),
                                                  PressureText(r.ColdLimit, r.Units, Separator)));
  text += line(QStringLiteral("Filter media"), r.MediaText);
  text += line(r.TheSeries == Series::HighPressure ? QStringLiteral("Seal") : QStringLiteral("O-Ring seal"),
               r.SealText);
  text += line(QStringLiteral("Connection"), r.ConnectionText);
  if (r.TheSeries == Series::HighPressure) text += line(QStringLiteral("Valve"), r.ValveText);
  text += line(QStringLiteral("Indicator"), r.IndicatorText);
  if (r.TheSeries == Series::ReturnLine) text += line(QStringLiteral("Add. features"), r.FeatureText);

  text += u'\n';
  text += QStringLiteral("%1  %2  %3  %4\n")
              .arg(QStringLiteral("Size").leftJustified(6), QStringLiteral("Operating").rightJustified(10),
                   QStringLiteral("Start-up").rightJustified(10), QStringLiteral("Verdict"));
  for (int size = 1; size <= SizeCount; ++size) {
    const DropResult& drops = r.Sizes[size - 1];
    text += QStringLiteral("%1  %2  %3  %4\n")
                .arg((prefix + u' ' + SizeCode(r.TheSeries, size)).leftJustified(6),
                     drop(drops.Table[OperatingRow][AssemblyColumn]).rightJustified(10),
                     drop(drops.Table[StartUpRow][AssemblyColumn]).rightJustified(10), Verdict(r, size));
  }
  text += QStringLiteral("(pressure drops in %1)\n\n").arg(unit);

  if (r.Chosen != 0) {
    text += line(QStringLiteral("Recommended"), prefix + u' ' + SizeCode(r.TheSeries, r.Recommended));
    text += line(QStringLiteral("Chosen"), prefix + u' ' + SizeCode(r.TheSeries, r.Chosen));
    if (!r.ConnectionSizeText.isEmpty()) text += line(QStringLiteral("Conn. size"), r.ConnectionSizeText);
    text += line(QStringLiteral("Part number"), r.PartNumber);
    text += line(QStringLiteral("Element"), r.ElementNumber);
    text += line(QStringLiteral("Drops"), QStringLiteral("operating %1 %3, start-up %2 %3")
                                              .arg(drop(r.OperatingDrop), drop(r.StartUpDrop), unit));
    text +=
        line(QStringLiteral("Order"), r.OrderAllowed ? QStringLiteral("allowed") : QStringLiteral("refused"));
  } else {
    text += line(QStringLiteral("Part number"), QStringLiteral("none"));
  }
  for (const QString& message : r.Messages) text += line(QStringLiteral("Message"), message);
  return text;
}

// ---------------------------------------------------------------------------------------------
// CSV (RFC 4180): fields separated by commas, records by line ends; a field in double quotes may
// hold commas, line ends and doubled quotes.

class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}

  // The next record; false at the end of the input. `unterminated` tells a quoted field that ran
  // to the end of the input.
  bool Next(QStringList& fields, bool& unterminated) {
    fields.clear();
    unterminated = false;
    int c = in_.get();
    if (first_) {
      first_ = false;
      if (c == 0xEF && in_.peek() == 0xBB) {  // a UTF-8 byte order mark
        in_.get();
        if (in_.peek() == 0xBF) in_.get();
        c = in_.get();
      }
    }
    if (c == Eof) return false;
    std::string field;
    bool quoted = false;
    for (;; c = in_.get()) {
      if (quoted) {
        if (c == Eof) {
          unterminated = true;
          fields << QString::fromStdString(field);
          return true;
        }
        if (c == '"') {
          if (in_.peek() == '"') {
            in_.get();
            field += '"';
          } else {
            quoted = false;
          }
        } else {
          field += static_cast<char>(c);
        }
        continue;
      }
      if (c == Eof || c == '\n' || c == '\r') {
        if (c == '\r' && in_.peek() == '\n') in_.get();
        fields << QString::fromStdString(field);
        return true;
      }
      if (c == ',') {
        fields << QString::fromStdString(field);
        field.clear();
      } else if (c == '"' && field.empty()) {
        quoted = true;
      } else {
        field += static_cast<char>(c);
      }
    }
  }

 private:
  static constexpr int Eof = std::char_traits<char>::eof();
  std::istream& in_;
  bool first_ = true;
};

std::string CsvField(const QString& text) {
  QByteArray bytes = text.toUtf8();
  if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r')) {
    bytes.replace("\"", "\"\"");
    bytes = '"' + bytes + '"';
  }
  return bytes.toStdString();
}

const QStringList BatchColumns = {QStringLiteral("row"),
                                  QStringLiteral("status"),
                                  QStringLiteral("part_number"),
                                  QStringLiteral("element_number"),
                                  QStringLiteral("recommended_size"),
                                  QStringLiteral("chosen_size"),
                                  QStringLiteral("hot_viscosity"),
                                  QStringLiteral("cold_viscosity"),
                                  QStringLiteral("operating_drop"),
                                  QStringLiteral("start_up_drop"),
                                  QStringLiteral("message")};

void WriteCsvRow(std::ostream& out, const QStringList& cells) {
  std::string line;
  for (int i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(cells[i]);
  }
  line += "\r\n";
  out << line;
  out.flush();
}

QStringList BatchCells(int row, const SizeResult& r) {
  QStringList cells{QString::number(row), StatusName(r.State)};
  if (r.State == Status::Rejected) {
    for (int i = 2; i < BatchColumns.size() - 1; ++i) cells << QString();
    cells << r.Errors.join(QLatin1String("; "));
    return cells;
  }
  const bool chosen = r.Chosen != 0;
  cells << r.PartNumber << r.ElementNumber << QString::number(r.Recommended) << QString::number(r.Chosen)
        << QString::number(r.HotViscosity) << QString::number(r.ColdViscosity)
        << (chosen ? Shortest(ToDisplayPressure(r.OperatingDrop, r.Units)) : QString())
        << (chosen ? Shortest(ToDisplayPressure(r.StartUpDrop, r.Units)) : QString())
        << r.Messages.join(QLatin1String("; "));
  return cells;
}

SizeResult SizeOptions(const OptionValues& values, UnitSystem defaultUnits) {
  try {
    Request request = BuildRequest(values, defaultUnits);
    return Size(request);
  } catch (const UsageError& error) {
    return Rejection({error.Text});
  }
}

int RunBatch(const QString& path, std::istream& standardInput, std::ostream& out, std::ostream& err,
             UnitSystem defaultUnits) {
  std::ifstream file;
  std::istream* in = &standardInput;
  if (path != u"-") {
    file.open(path.toStdString(), std::ios::binary);
    if (!file.is_open()) {
      err << "tarnwick-size: cannot read " << Utf8(path) << ": " << std::strerror(errno) << '\n';
      return ExitRejected;
    }
    in = &file;
  }
  const std::string source = path == u"-" ? std::string("standard input") : Utf8(path);
  CsvReader reader(*in);
  QStringList header;
  bool unterminated = false;
  if (!reader.Next(header, unterminated) || in->bad()) {
    err << "tarnwick-size: " << source << ": " << (in->bad() ? "cannot be read" : "no header line") << '\n';
    return ExitRejected;
  }
  for (QString& name : header) name = name.trimmed().toLower();
  for (int i = 0; i < header.size(); ++i) {
    QString problem;
    if (!FindOption(header[i]))
      problem = QStringLiteral("unknown column '%1'").arg(header[i]);
    else if (header.indexOf(header[i]) != i)
      problem = QStringLiteral("column '%1' appears twice").arg(header[i]);
    if (unterminated) problem = QStringLiteral("unterminated quoted column name");
    if (!problem.isEmpty()) {
      err << "tarnwick-size: " << source << ": header: " << Utf8(problem) << '\n';
      return ExitRejected;
    }
  }
  if (!header.contains(QLatin1String("series"))) {
    err << "tarnwick-size: " << source << ": header: no series column\n";
    return ExitRejected;
  }

  WriteCsvRow(out, BatchColumns);
  int worst = ExitSuitable;
  int row = 0;
  QStringList fields;
  while (reader.Next(fields, unterminated)) {
    if (in->bad()) break;
    if (fields.size() == 1 && fields.first().isEmpty() && header.size() > 1) continue;  // a blank line
    ++row;
    SizeResult result;
    if (unterminated) {
      result = Rejection({QStringLiteral("a quoted field is not closed before the end of the input")});
    } else if (fields.size() != header.size()) {
      result = Rejection(
          {QStringLiteral("the row has %1 fields, the header %2").arg(fields.size()).arg(header.size())});
    } else {
      OptionValues values;
      for (int i = 0; i < header.size(); ++i)
        if (!fields[i].isEmpty()) values.insert(header[i], fields[i]);
      result = SizeOptions(values, defaultUnits);
    }
    WriteCsvRow(out, BatchCells(row, result));
    worst = std::max(worst, ExitStatusOf(result.State));
  }
  if (in->bad()) {
    err << "tarnwick-size: " << source << ": read error after row " << row << '\n';
    return ExitRejected;
  }
  return worst;
}

const char* const HelpText =
    R"(Usage: tarnwick-size --series HK|LK [options]
       tarnwick-size --batch FILE|-

Sizes a filter of the high-pressure (HK) or return-line (LK) series without windows: the same
checks, messages, numbers and part numbers as "Suggest Filter" in Tarnwick.

Options:
  --series HK|LK          filter series (required)
  --units metric|us       unit system of every number in and out; default: from the regional
                          setting, as Tarnwick decides it (only "United States" gives us)
  --oil TEXT              an entry of the oil lists, e.g. "Shell Tellus T 46" (case and runs of
                          blanks do not matter); its grade follows the oil-list rule. Oil mode
  --grade N               an ISO viscosity grade (1 to 1500). Oil mode
  --hot-temp N            hot temperature, whole number, deg C or deg F (oil mode; default 0)
  --cold-temp N           cold temperature (oil mode; default 0)
  --hot-viscosity N       hot viscosity in cSt (viscosity mode, that is without --oil and
                          --grade; default 30)
  --cold-viscosity N      cold viscosity in cSt (viscosity mode; default 30)
  --flow N                flow rate, whole number, l/min or US gal/min
  --media L               filter media letter: HK A B C D E F G H; LK A B D E G N S
  --micron N              micron rating 3 5 10 20 25 40 60 (LK also 100); media and micron
                          together, in a combination the media dialog offers
  --seal B|E|V            seal NBR, EPDM or FPM (default B)
  --connection L          HK: B N U F G; LK: B N U F (default B)
  --valve L               HK only: O B R N M (default O)
  --indicator CODE        HK: V A E P; LK: M, "G 42", "G 110", "G 220" (default none)
  --voltage 024|110|220   HK: required with indicator P, refused otherwise
  --thermostop            HK: indicator with thermostop (needs an indicator)
  --indicator-pos 1|cover|2
                          LK: indicator position, required with an indicator
  --leakage 1|cover|2     LK: leakage-oil connection at that position (default none)
  --threaded-outlet       LK: threaded outlet
  --connection-size 0|1|2 LK: the standard (0), second (1) or third (2) connection size of the
                          chosen filter size; not with the SAE flange (default 0)
  --hot-limit X           permitted operating pressure drop in bar or psi
  --cold-limit X          permitted start-up pressure drop in bar or psi; both are checked as
                          the pressure-limit dialog's OK checks them (default: the series'
                          standard limits; a limit not given stands at its standard value)
  --size N                take size N (1 to 6) instead of the recommended one; accepted only for
                          a suitable size, as "Override" in the calculations dialog
  --json                  one JSON object instead of the readable report
  --batch FILE|-          size one application per CSV row of FILE (- for standard input)
  --help                  this text
  --version               the version

Codes may also be given as the windows' item texts ("EPDM", "Pressure Gauge"). An empty --seal,
--connection or --valve leaves that choice unspecified, and an empty --oil leaves the oil
unspecified, as in the window; the checks then report it. Without --flow, or without --media and
--micron, the checks report the missing value as the window does. Numbers are read and written
with a full stop as the decimal separator.

Output:
  A readable report on standard output. With --json one object: series, units, pressure_unit,
  mode, oil, grade, hot_temp, cold_temp (null in viscosity mode), hot_viscosity, cold_viscosity,
  flow, hot_limit, cold_limit, sizes (six, each with size, code, the three verdicts and table:
  the base-line, operating and start-up rows of viscosity, multiplier, element, housing and
  assembly drop), recommended_size, chosen_size (0 for none), part_number, element_number,
  operating_drop, start_up_drop (null for none), order_allowed and messages (advisories of the
  limits, then what the window shows after the search). Pressures are in bar or psi, as the
  unit system in force. Rejected input gives the window's messages in its order: one a line on
  standard error, or {"errors": [...]} on standard output with --json.

Exit status:
  0  a suitable size was found and may be ordered
  1  no size is suitable, or the SAE-flange rule refuses the order (LK sizes 1 to 4)
  2  the input was rejected (the window's messages) or the command line is wrong

Batch:
  The first CSV line names the columns after the long options without dashes (series, oil,
  hot-temp, flow, media, micron, ...); any subset in any order, series required. An empty cell
  means the option is not given; thermostop and threaded-outlet take 1, 0, true, false, yes or
  no. Quoting follows RFC 4180 in and out ("Shell Tellus T  46", "1"""). Each input row gives one
  output row at once, in order:
    row,status,part_number,element_number,recommended_size,chosen_size,hot_viscosity,
    cold_viscosity,operating_drop,start_up_drop,message
  status is ok, no-filter, refused or rejected; message holds the messages, joined by "; ".
  A rejected row does not stop the batch. The exit status is 0 when every row is ok, otherwise
  the highest status of its rows (1 for no-filter or refused, 2 for rejected); 2 without any
  output row when the file or its header cannot be read.
)";

void ReportUsageError(const QString& text, bool json, std::ostream& out, std::ostream& err) {
  if (json) {
    out << ErrorsJson({text}).toStdString();
  } else {
    err << "tarnwick-size: " << Utf8(text) << "\nTry 'tarnwick-size --help' for more information.\n";
  }
}

}  // namespace

int RunSizeCommand(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  const bool json = arguments.contains(QLatin1String("--json"));
  CommandLine line;
  try {
    line = ParseCommandLine(arguments);
  } catch (const UsageError& error) {
    ReportUsageError(error.Text, json, out, err);
    return ExitRejected;
  }
  if (line.Help) {
    out << HelpText;
    return ExitSuitable;
  }
  if (line.Version) {
    out << "tarnwick-size " TARNWICK_VERSION "\n";
    return ExitSuitable;
  }
  const UnitSystem defaultUnits = UnitSystemForCountry(SystemCountryName());
  if (line.BatchPath) {
    QString problem;
    if (line.Json)
      problem = QStringLiteral("--json: a batch writes CSV");
    else if (!line.Values.isEmpty())
      problem = QStringLiteral("--%1: with --batch the options are columns of the CSV file")
                    .arg(line.Values.firstKey());
    if (!problem.isEmpty()) {
      ReportUsageError(problem, false, out, err);
      return ExitRejected;
    }
    return RunBatch(*line.BatchPath, in, out, err, defaultUnits);
  }
  if (arguments.isEmpty()) {
    ReportUsageError(QStringLiteral("--series is required (HK or LK)"), json, out, err);
    return ExitRejected;
  }

  SizeResult result;
  try {
    Request request = BuildRequest(line.Values, defaultUnits);
    result = Size(request);
  } catch (const UsageError& error) {
    ReportUsageError(error.Text, json, out, err);
    return ExitRejected;
  }
  if (result.State == Status::Rejected) {
    if (json)
      out << ErrorsJson(result.Errors).toStdString();
    else
      for (const QString& text : result.Errors) err << Utf8(text) << '\n';
    return ExitRejected;
  }
  if (json)
    out << ResultJson(result).toStdString();
  else
    out << Utf8(TextReport(result));
  return ExitStatusOf(result.State);
}
