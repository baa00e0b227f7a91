#include "size_request.h"

#include "conditions/oil.h"
#include "engine/option_catalog.h"
#include "engine/pressure_drop.h"
#include "number_format.h"

#include <algorithm>

namespace {

[[noreturn]] void Refuse(const QString& text) {
  throw UsageError{text};
}

QString Dashed(const QString& name) {
  return QStringLiteral("--") + name;
}

constexpr OptionInfo ApplicationOptions[] = {
    {"series", false},        {"units", false},          {"oil", false},
    {"grade", false},         {"hot-temp", false},       {"cold-temp", false},
    {"hot-viscosity", false}, {"cold-viscosity", false}, {"flow", false},
    {"media", false},         {"micron", false},         {"seal", false},
    {"connection", false},    {"valve", false},          {"indicator", false},
    {"voltage", false},       {"thermostop", true},      {"indicator-pos", false},
    {"leakage", false},       {"threaded-outlet", true}, {"connection-size", false},
    {"hot-limit", false},     {"cold-limit", false},     {"size", false},
    {"order-form", false},    {"company", false},        {"application", false},
    {"order-ref", false},
};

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

}  // namespace

const OptionInfo* FindOption(const QString& name) {
  for (const OptionInfo& option : ApplicationOptions)
    if (name == QLatin1String(option.Name)) return &option;
  return nullptr;
}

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
    const OptionInfo* known = FindOption(name);
    if (!known && name != u"batch" && name != u"chart")
      Refuse(QStringLiteral("unknown option %1").arg(Dashed(name)));
    if (line.Values.contains(name) || (name == u"batch" && line.BatchPath) ||
        (name == u"chart" && line.ChartPath))
      Refuse(QStringLiteral("%1 is given twice").arg(Dashed(name)));
    QString value;
    if (attached) {
      value = *attached;
    } else if (known && known->Flag) {
      value = QStringLiteral("1");
    } else {
      if (i + 1 >= arguments.size()) Refuse(QStringLiteral("%1 needs a value").arg(Dashed(name)));
      value = arguments[++i];
    }
    if (name == u"batch")
      line.BatchPath = value;
    else if (name == u"chart")
      line.ChartPath = value;
    else
      line.Values.insert(name, value);
  }
  return line;
}

QString SeriesPrefix(Series series) {
  return series == Series::HighPressure ? QStringLiteral("HK") : QStringLiteral("LK");
}

QString SizeCode(Series series, int size) {
  return series == Series::HighPressure ? THPFilter::SizeText(size) : TRLFilter::SizeText(size);
}

namespace {

QString MediaLetterOf(Series series, int code) {
  return series == Series::HighPressure ? THPFilter::MediaLetter(code) : TRLFilter::MediaLetter(code);
}

int MicronRatingOf(Series series, int code) {
  return (series == Series::HighPressure ? THPFilter::MicronText(code) : TRLFilter::MicronText(code)).toInt();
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

}  // namespace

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
