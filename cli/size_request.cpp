#include "size_request.h"

#include "conditions/oil.h"
#include "engine/option_catalog.h"
#include "engine/pressure_drop.h"
#include "number_format.h"

#include <QVarLengthArray>

#include <algorithm>
#include <forward_list>
#include <mutex>

// A batch builds a request for every row: the look-ups below compare texts in place and take
// their display texts from tables made once, so that an accepted application allocates nothing.
// Messages are built only when an option is refused.

namespace {

QString Dashed(const QString& name) {
  return QStringLiteral("--") + name;
}

QString Dashed(Option option) {
  return Dashed(QLatin1String(InfoOf(option).Name));
}

// By Option.
constexpr OptionInfo OptionTable[] = {
    {Option::Series, "series", false},
    {Option::Units, "units", false},
    {Option::Oil, "oil", false},
    {Option::Grade, "grade", false},
    {Option::HotTemp, "hot-temp", false},
    {Option::ColdTemp, "cold-temp", false},
    {Option::HotViscosity, "hot-viscosity", false},
    {Option::ColdViscosity, "cold-viscosity", false},
    {Option::Flow, "flow", false},
    {Option::Media, "media", false},
    {Option::Micron, "micron", false},
    {Option::Seal, "seal", false},
    {Option::Connection, "connection", false},
    {Option::Valve, "valve", false},
    {Option::Indicator, "indicator", false},
    {Option::Voltage, "voltage", false},
    {Option::Thermostop, "thermostop", true},
    {Option::IndicatorPos, "indicator-pos", false},
    {Option::Leakage, "leakage", false},
    {Option::ThreadedOutlet, "threaded-outlet", true},
    {Option::ConnectionSize, "connection-size", false},
    {Option::HotLimit, "hot-limit", false},
    {Option::ColdLimit, "cold-limit", false},
    {Option::Size, "size", false},
    {Option::OrderForm, "order-form", false},
    {Option::Company, "company", false},
    {Option::Application, "application", false},
    {Option::OrderRef, "order-ref", false},
};
static_assert(std::size(OptionTable) == OptionCount);

bool IsAscii(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t AsciiUpper(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

char16_t AsciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Whether the text, trimmed and in upper case, is `upper` (ASCII upper case).
bool TrimmedUpperIs(const QString& text, QStringView upper) {
  const QStringView trimmed = QStringView(text).trimmed();
  if (!IsAscii(trimmed)) return text.trimmed().toUpper() == upper;
  if (trimmed.size() != upper.size()) return false;
  for (qsizetype i = 0; i < trimmed.size(); ++i)
    if (AsciiUpper(trimmed[i].unicode()) != upper[i].unicode()) return false;
  return true;
}

// Whether the text, trimmed and in lower case, is `lower` (ASCII lower case).
bool TrimmedLowerIs(const QString& text, QStringView lower) {
  const QStringView trimmed = QStringView(text).trimmed();
  if (!IsAscii(trimmed)) return text.trimmed().toLower() == lower;
  if (trimmed.size() != lower.size()) return false;
  for (qsizetype i = 0; i < trimmed.size(); ++i)
    if (AsciiLower(trimmed[i].unicode()) != lower[i].unicode()) return false;
  return true;
}

[[noreturn]] void Refuse(const QString& text) {
  throw UsageError{text};
}

// 1, 0, true, false, yes or no.
std::optional<bool> ParseBoolean(const QString& text) {
  for (const char16_t* yes : {u"1", u"true", u"yes"})
    if (TrimmedLowerIs(text, yes)) return true;
  for (const char16_t* no : {u"0", u"false", u"no"})
    if (TrimmedLowerIs(text, no)) return false;
  return std::nullopt;
}

QString BooleanRefusal(Option option, const QString& text) {
  return QStringLiteral("%1 '%2': use 1, 0, true, false, yes or no").arg(Dashed(option), text);
}

std::optional<int> ParseWholeNumber(const QString& text, int lowest, int highest) {
  const std::optional<int> n = ParseInteger(text.trimmed());
  if (!n || *n < lowest || *n > highest) return std::nullopt;
  return n;
}

QString WholeNumberRefusal(Option option, const QString& text, int lowest, int highest) {
  return QStringLiteral("%1 '%2': a whole number from %3 to %4 is expected")
      .arg(Dashed(option), text)
      .arg(lowest)
      .arg(highest);
}

// Typed codes are compared in upper case without blanks ("g 42", "G42" and "G 42" agree): a
// given text is folded once, in place, and compared with the folded items of a table.
class FoldedText {
 public:
  explicit FoldedText(QStringView text) {
    for (const QChar c : text)
      if (!c.isSpace()) chars_.append(c.unicode() < 0x80 ? QChar(AsciiUpper(c.unicode())) : c.toUpper());
  }
  [[nodiscard]] QStringView View() const { return QStringView(chars_.constData(), chars_.size()); }
  bool operator==(QStringView folded) const { return chars_.size() == folded.size() && View() == folded; }

 private:
  QVarLengthArray<QChar, 32> chars_;
};

QString Folded(QStringView text) {
  return FoldedText(text).View().toString();
}

// The folded codes and texts of a table's items, by item. A blank code is matched by a word
// instead ("NONE" for no indicator, "COVER" for the filter cover).
struct FoldedTable {
  QVector<QString> Codes;
  QVector<QString> Texts;
  [[nodiscard]] int IndexOf(const FoldedText& given) const {
    for (int i = 0; i < Codes.size(); ++i)
      if (given == Codes[i] || given == Texts[i]) return i;
    return -1;
  }
};

template <typename Items, typename Code, typename Text>
FoldedTable Fold(const Items& items, Code code, Text text) {
  FoldedTable table;
  for (const auto& item : items) {
    table.Codes << code(item);
    table.Texts << Folded(text(item));
  }
  return table;
}

}  // namespace

const OptionInfo& InfoOf(Option option) {
  return OptionTable[static_cast<std::size_t>(option)];
}

const OptionInfo* FindOption(QStringView name) {
  for (const OptionInfo& option : OptionTable)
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
    if (name == u"json" || name == u"help" || name == u"version" || name == u"overwrite") {
      if (attached) Refuse(QStringLiteral("%1 takes no value").arg(Dashed(name)));
      (name == u"json"      ? line.Json
       : name == u"help"    ? line.Help
       : name == u"version" ? line.Version
                            : line.Overwrite) = true;
      continue;
    }
    const OptionInfo* known = FindOption(name);
    if (!known && name != u"batch" && name != u"chart" && name != u"jobs" && name != u"order-form-dir")
      Refuse(QStringLiteral("unknown option %1").arg(Dashed(name)));
    if (line.Values.contains(name) || (name == u"batch" && line.BatchPath) ||
        (name == u"chart" && line.ChartPath) || (name == u"jobs" && line.Jobs) ||
        (name == u"order-form-dir" && line.OrderFormDir))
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
    else if (name == u"order-form-dir")
      line.OrderFormDir = value;
    else if (name == u"jobs") {
      line.Jobs = ParseWholeNumber(value, 1, MaxJobs);
      if (!line.Jobs)
        Refuse(QStringLiteral("%1 '%2': a whole number from 1 to %3 is expected")
                   .arg(Dashed(name), value)
                   .arg(MaxJobs));
    } else
      line.Values.insert(name, value);
  }
  return line;
}

OptionTexts TextsOf(const OptionValues& values) {
  OptionTexts texts;
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    if (const OptionInfo* option = FindOption(it.key())) texts.Set(option->Id, &it.value());
  return texts;
}

QString SeriesPrefix(Series series) {
  return series == Series::HighPressure ? QStringLiteral("HK") : QStringLiteral("LK");
}

QString SizeCode(Series series, int size) {
  return series == Series::HighPressure ? THPFilter::SizeText(size) : TRLFilter::SizeText(size);
}

namespace {

// A text made once and kept for the life of the program, held without a reference count: a batch
// copies the texts of its tables into every request, and counting each copy is an atomic
// operation. The characters live in a store that is never destroyed: the tables that hold the
// texts are destroyed at exit, and the store keeps the characters reachable to the end (so that
// a leak checker sees them in use, not lost).
QString Kept(const QString& text) {
  static std::mutex mutex;  // the tables are made on first use, possibly by two threads at once
  static auto* const store = new std::forward_list<std::u16string>;
  const std::lock_guard lock(mutex);
  const std::u16string& characters = store->emplace_front(text.toStdU16String());
  return QString::fromRawData(reinterpret_cast<const QChar*>(characters.c_str()), text.size());
}

// The media and micron tables of a series, with the window's media texts, made once.
struct MediaTable {
  QStringList Letters;       // by media code - 1
  QVector<int> Ratings;      // micron rating by micron code - 1
  QVector<QString> Display;  // MediaDisplayText by (media code - 1) * ratings + micron code - 1
};

const MediaTable& MediaTableOf(Series series) {
  static const auto make = [](Series s) {
    MediaTable table;
    const bool hp = s == Series::HighPressure;
    for (int code = 1; code <= MediaItems(s).size(); ++code)
      table.Letters << (hp ? THPFilter::MediaLetter(code) : TRLFilter::MediaLetter(code));
    for (int code = 1; code <= MicronItems(s).size(); ++code)
      table.Ratings << (hp ? THPFilter::MicronText(code) : TRLFilter::MicronText(code)).toInt();
    for (int media = 1; media <= table.Letters.size(); ++media)
      for (int micron = 1; micron <= table.Ratings.size(); ++micron)
        table.Display << Kept(MediaDisplayText(s, media, micron));
    return table;
  };
  static const MediaTable hp = make(Series::HighPressure);
  static const MediaTable rl = make(Series::ReturnLine);
  return series == Series::HighPressure ? hp : rl;
}

QString RatingsText(const MediaTable& table, Series series, int mediaCode) {
  QStringList offered;
  for (int code = 1; code <= table.Ratings.size(); ++code)
    if (mediaCode == 0 || MicronAvailable(series, mediaCode, code))
      offered << QString::number(table.Ratings[code - 1]);
  return offered.join(u' ');
}

struct FoldedTables {
  FoldedTable Seals, HPConnections, RLConnections, Valves, HPIndicators, RLIndicators, Voltages, Positions;
};

const FoldedTables& Folds() {
  static const FoldedTables tables = [] {
    const auto code = [](QChar c) { return Folded(QStringView(&c, 1)); };
    const auto comboCode = [&](const ComboItem& item) { return code(item.Code); };
    const auto comboText = [](const ComboItem& item) { return QStringView(item.Text); };
    FoldedTables t;
    t.Seals = Fold(SealItems(), comboCode, comboText);
    t.HPConnections = Fold(ConnectionItems(Series::HighPressure), comboCode, comboText);
    t.RLConnections = Fold(ConnectionItems(Series::ReturnLine), comboCode, comboText);
    t.Valves = Fold(ValveItems(), comboCode, comboText);
    t.HPIndicators = Fold(
        HPIndicatorTypes(),
        [&](const HPIndicatorType& type) {
          return type.Code == u' ' ? QStringLiteral("NONE") : code(type.Code);
        },
        [](const HPIndicatorType& type) { return QStringView(type.Text); });
    t.RLIndicators = Fold(
        RLIndicatorTypes(),
        [](const RLIndicatorType& type) {
          return type.Code == u" " ? QStringLiteral("NONE") : Folded(type.Code);
        },
        [](const RLIndicatorType& type) { return QStringView(type.Text); });
    t.Voltages = Fold(
        HPVoltages(), [](const HPVoltage& voltage) { return voltage.Code; },
        [](const HPVoltage& voltage) { return QStringView(voltage.Text); });
    t.Positions = Fold(
        RLPositions(),
        [&](const RLPosition& position) {
          return position.Code == u' ' ? QStringLiteral("COVER") : code(position.Code);
        },
        [](const RLPosition& position) { return QStringView(position.Text); });
    return t;
  }();
  return tables;
}

struct ComboPick {
  QChar Code;
  QString Text;  // the combo's text
};

// Texts the windows compose from their choices, made once.
struct CompositeTexts {
  // HP indicator text by type, voltage (0 none, 1 + index) and thermostop.
  QVector<QString> HPIndicator;
  // RL indicator text by type and position (0 none, 1 + index).
  QVector<QString> RLIndicator;
  // "B ", "N ", ... by connection item, and "  " for none.
  QVector<QString> RLConnectionCodes;
  QString NoRLConnectionCode = QStringLiteral("  ");
  // FeatureDisplayText by leakage item * 2 + threaded outlet.
  QVector<QString> Features;
  // The ISO list's texts of the grades ("ISO  46"), by grade.
  QVector<QString> IsoGrades;

  static int HPIndex(int type, int voltage, bool thermostop) {
    return (type * (static_cast<int>(HPVoltages().size()) + 1) + voltage) * 2 + (thermostop ? 1 : 0);
  }
  static int RLIndex(int type, int position) {
    return type * (static_cast<int>(RLPositions().size()) + 1) + position;
  }
};

const CompositeTexts& Composites() {
  static const CompositeTexts texts = [] {
    CompositeTexts t;
    const QVector<HPIndicatorType>& hpTypes = HPIndicatorTypes();
    for (int type = 0; type < hpTypes.size(); ++type)
      for (int voltage = 0; voltage <= HPVoltages().size(); ++voltage)
        for (const bool thermostop : {false, true}) {
          // As the indicator dialog's OK writes them.
          QString text = hpTypes[type].Text;
          if (voltage > 0) text += u' ' + HPVoltages()[voltage - 1].Text;
          if (hpTypes[type].Code != u' ' && thermostop) text += ThermostopSuffix;
          t.HPIndicator << Kept(text);
        }
    for (const RLIndicatorType& type : RLIndicatorTypes()) {
      t.RLIndicator << type.Text;
      for (const RLPosition& position : RLPositions()) t.RLIndicator << Kept(type.Text + position.Suffix);
    }
    for (const ComboItem& item : ConnectionItems(Series::ReturnLine))
      t.RLConnectionCodes << Kept(QString(item.Code) + u' ');
    for (int leakage = 0; leakage <= RLPositions().size(); ++leakage)
      for (const bool threaded : {false, true}) t.Features << Kept(FeatureDisplayText(leakage, threaded));
    t.IsoGrades << QString();
    for (int grade = 1; grade <= GradeLineTable.back().Grade; ++grade)
      t.IsoGrades << Kept(QStringLiteral("ISO %1").arg(grade, 3));  // as the ISO list writes it: "ISO  46"
    return t;
  }();
  return texts;
}

// The request as a fresh one, with the series' record as a fresh one: what the builder leaves
// unset keeps no value of an earlier application, and the texts let go of an earlier batch row's
// cells, so that their storage can be written again.
// (A fresh value is moved in: Qt copies text members out of line, but moves them in place.)
void ResetInputs(Request& request) {
  SuggestInputs fresh;  // default-initialized: value-initializing would first fill it with zeros
  request.Inputs = std::move(fresh);
  request.HotLimitText.reset();
  request.ColdLimitText.reset();
  request.OverrideSize = 0;
  request.ConnectionSizeItem = 0;
}

void ResetRecord(Request& request) {
  static const THPFilter freshHP = [] {
    THPFilter record;
    record.VoltageCode = Kept(record.VoltageCode);
    return record;
  }();
  static const TRLFilter freshRL = [] {
    TRLFilter record;
    record.ConnectionCode = Kept(record.ConnectionCode);
    record.IndicatorCode = Kept(record.IndicatorCode);
    return record;
  }();
  if (request.TheSeries == Series::HighPressure)
    request.HP = THPFilter(freshHP);
  else
    request.RL = TRLFilter(freshRL);
}

// One application's options into the request, in the order the windows would refuse them. Each
// step returns false once an option is refused; Refusal() then holds the message. (A batch meets
// refused rows often enough that they must cost no more than accepted ones: no exceptions.)
class RequestBuilder {
 public:
  RequestBuilder(const OptionTexts& options, Request& request) : options_(options), request_(request) {}

  bool Build(UnitSystem defaultUnits);
  [[nodiscard]] const QString& Refusal() const { return refusal_; }

 private:
  bool Refuse(QString text) {
    refusal_ = std::move(text);
    return false;
  }
  [[nodiscard]] const QString* Get(Option option) const { return options_.Get(option); }
  bool Flag(Option option, bool& value);
  bool WholeNumber(Option option, const QString& text, int lowest, int highest, int& value);
  bool MediaCode(const QString& text, int& code);
  bool MicronCode(const QString& text, int& code);
  bool PickComboItem(const QVector<ComboItem>& items, const FoldedTable& folded, Option option,
                     ComboPick& pick);
  bool PositionIndex(Option option, const QString& text, int& index);
  bool BuildHighPressure();
  bool BuildReturnLine();

  const OptionTexts& options_;
  Request& request_;
  QString refusal_;
};

bool RequestBuilder::Flag(Option option, bool& value) {
  value = false;
  const QString* text = Get(option);
  if (!text) return true;
  const std::optional<bool> parsed = ParseBoolean(*text);
  if (!parsed) return Refuse(BooleanRefusal(option, *text));
  value = *parsed;
  return true;
}

bool RequestBuilder::WholeNumber(Option option, const QString& text, int lowest, int highest, int& value) {
  const std::optional<int> parsed = ParseWholeNumber(text, lowest, highest);
  if (!parsed) return Refuse(WholeNumberRefusal(option, text, lowest, highest));
  value = *parsed;
  return true;
}

bool RequestBuilder::MediaCode(const QString& text, int& code) {
  const Series series = request_.TheSeries;
  const MediaTable& table = MediaTableOf(series);
  const QStringView trimmed = QStringView(text).trimmed();
  if (trimmed.size() == 1 && trimmed[0].unicode() < 0x80) {  // a letter, as typed mostly
    const QChar letter(AsciiUpper(trimmed[0].unicode()));
    for (code = 1; code <= table.Letters.size(); ++code)
      if (table.Letters[code - 1] == letter) return true;
  } else {
    for (code = 1; code <= table.Letters.size(); ++code)
      if (TrimmedUpperIs(text, table.Letters[code - 1])) return true;
  }
  return Refuse(QStringLiteral("--media '%1': the %2 series offers the media %3")
                    .arg(text, SeriesPrefix(series), table.Letters.join(u' ')));
}

bool RequestBuilder::MicronCode(const QString& text, int& code) {
  const Series series = request_.TheSeries;
  const MediaTable& table = MediaTableOf(series);
  const std::optional<int> rating = ParseInteger(text.trimmed());
  code = rating ? static_cast<int>(table.Ratings.indexOf(*rating)) + 1 : 0;
  if (code > 0) return true;
  return Refuse(QStringLiteral("--micron '%1': the %2 series offers %3 micron")
                    .arg(text, SeriesPrefix(series), RatingsText(table, series, 0)));
}

// A combo of the selection window: an item by its code or its text; an empty value leaves the
// combo's text matching no item, that is the code blank, as the window does.
bool RequestBuilder::PickComboItem(const QVector<ComboItem>& items, const FoldedTable& folded, Option option,
                                   ComboPick& pick) {
  const QString* given = Get(option);
  if (!given) {
    pick = {items.first().Code, items.first().Text};
    return true;
  }
  const FoldedText text(*given);
  if (text.View().isEmpty()) {
    pick = {u' ', QString()};
    return true;
  }
  if (const int index = folded.IndexOf(text); index >= 0) {
    pick = {items[index].Code, items[index].Text};
    return true;
  }
  QStringList offered;
  for (const ComboItem& item : items) offered << QStringLiteral("%1 (%2)").arg(item.Code).arg(item.Text);
  return Refuse(
      QStringLiteral("%1 '%2': use %3").arg(Dashed(option), *given, offered.join(QLatin1String(", "))));
}

// "1", "cover" or "2" (or the dialog's item texts) to an entry of RLPositions().
bool RequestBuilder::PositionIndex(Option option, const QString& text, int& index) {
  index = Folds().Positions.IndexOf(FoldedText(text));
  if (index >= 0) return true;
  return Refuse(QStringLiteral("%1 '%2': use 1, cover or 2").arg(Dashed(option), text));
}

bool RequestBuilder::BuildHighPressure() {
  THPFilter& record = request_.HP;
  SuggestInputs& inputs = request_.Inputs;
  const FoldedTables& folds = Folds();
  ComboPick seal, connection, valve;
  if (!PickComboItem(SealItems(), folds.Seals, Option::Seal, seal) ||
      !PickComboItem(ConnectionItems(Series::HighPressure), folds.HPConnections, Option::Connection,
                     connection) ||
      !PickComboItem(ValveItems(), folds.Valves, Option::Valve, valve))
    return false;
  record.SealCode = seal.Code;
  record.ConnectionCode = connection.Code;
  record.ValveCode = valve.Code;
  inputs.SealText = seal.Text;
  inputs.ConnectionText = connection.Text;
  inputs.ValveText = valve.Text;

  const QVector<HPIndicatorType>& types = HPIndicatorTypes();
  int type = 0;
  const QString* indicator = Get(Option::Indicator);
  if (indicator) {
    type = folds.HPIndicators.IndexOf(FoldedText(*indicator));
    if (type < 0)
      return Refuse(QStringLiteral("--indicator '%1': the HK series offers V, A, E or P").arg(*indicator));
  }
  const QChar typeCode = types[type].Code;
  const bool fitted = typeCode != u' ';
  bool thermostop = false;
  if (!Flag(Option::Thermostop, thermostop)) return false;
  if (thermostop && !fitted)
    return Refuse(QStringLiteral("--thermostop needs an indicator (--indicator V, A, E or P)"));

  int voltage = 0;  // 0 none, else 1 + index into HPVoltages()
  const QString* voltageText = Get(Option::Voltage);
  if (typeCode == u'P') {
    if (!voltageText)
      return Refuse(QStringLiteral("--voltage is required with --indicator P (024, 110 or 220)"));
    const std::optional<int> number = ParseInteger(*voltageText);
    const FoldedText folded(*voltageText);
    const QVector<HPVoltage>& voltages = HPVoltages();
    for (int i = 0; i < voltages.size(); ++i)
      if (folded == folds.Voltages.Codes[i] || folded == folds.Voltages.Texts[i] ||
          (number && *number == voltages[i].Code.toInt()))
        voltage = i + 1;
    if (voltage == 0) return Refuse(QStringLiteral("--voltage '%1': use 024, 110 or 220").arg(*voltageText));
  } else if (voltageText) {
    return Refuse(QStringLiteral("--voltage is only for --indicator P"));
  }

  inputs.IndicatorText = types[type].Text;
  if (indicator) {
    inputs.IndicatorText = Composites().HPIndicator[CompositeTexts::HPIndex(type, voltage, thermostop)];
    record.IndicatorCode = typeCode;
    record.HasThermostop = thermostop;
    record.VoltageCode = voltage > 0 ? HPVoltages()[voltage - 1].Code : QStringLiteral("   ");
  }
  return true;
}

bool RequestBuilder::BuildReturnLine() {
  TRLFilter& record = request_.RL;
  SuggestInputs& inputs = request_.Inputs;
  const QVector<ComboItem>& connections = ConnectionItems(Series::ReturnLine);
  const FoldedTables& folds = Folds();
  ComboPick seal, connection;
  if (!PickComboItem(SealItems(), folds.Seals, Option::Seal, seal) ||
      !PickComboItem(connections, folds.RLConnections, Option::Connection, connection))
    return false;
  record.SealCode = seal.Code;
  const CompositeTexts& composites = Composites();
  const auto connectionItem =
      std::find_if(connections.begin(), connections.end(),
                   [&](const ComboItem& item) { return item.Code == connection.Code; });
  record.ConnectionCode = connectionItem == connections.end()
                              ? composites.NoRLConnectionCode
                              : composites.RLConnectionCodes[connectionItem - connections.begin()];
  inputs.SealText = seal.Text;
  inputs.ConnectionText = connection.Text;

  const QVector<RLIndicatorType>& types = RLIndicatorTypes();
  int type = 0;
  const QString* indicator = Get(Option::Indicator);
  if (indicator) {
    type = folds.RLIndicators.IndexOf(FoldedText(*indicator));
    if (type < 0)
      return Refuse(
          QStringLiteral("--indicator '%1': the LK series offers M, \"G 42\", \"G 110\" or \"G 220\"")
              .arg(*indicator));
  }
  const bool fitted = types[type].Code != u" ";
  const QString* position = Get(Option::IndicatorPos);
  if (fitted && !position)
    return Refuse(QStringLiteral("--indicator-pos is required with an indicator (1, cover or 2)"));
  if (!fitted && position)
    return Refuse(QStringLiteral(
        "--indicator-pos needs an indicator (--indicator M, \"G 42\", \"G 110\" or \"G 220\")"));

  inputs.IndicatorText = types[type].Text;
  if (indicator) {
    QChar positionCode = u' ';
    int positionItem = 0;  // 0 none, else 1 + index into RLPositions()
    if (fitted) {
      int index = 0;
      if (!PositionIndex(Option::IndicatorPos, *position, index)) return false;
      positionCode = RLPositions()[index].Code;
      positionItem = index + 1;
    }
    inputs.IndicatorText = composites.RLIndicator[CompositeTexts::RLIndex(type, positionItem)];
    record.IndicatorCode = types[type].Code;
    record.IndicatorPos = positionCode;
  }

  // The additional-features dialog: leakage item 0 "Not Required", 1 to 3 the positions.
  int leakageItem = 0;
  if (const QString* leakage = Get(Option::Leakage); leakage && !(FoldedText(*leakage) == u"NONE")) {
    if (!PositionIndex(Option::Leakage, *leakage, leakageItem)) return false;
    ++leakageItem;
  }
  bool threaded = false;
  if (!Flag(Option::ThreadedOutlet, threaded)) return false;
  record.ThreadedOutlet = threaded ? u'G' : u' ';
  record.LeakageOil = leakageItem == 0 ? u' ' : u'L';
  record.LeakagePos = leakageItem == 0 ? u' ' : RLPositions()[leakageItem - 1].Code;
  inputs.FeatureText = composites.Features[leakageItem * 2 + (threaded ? 1 : 0)];

  if (const QString* size = Get(Option::ConnectionSize)) {
    if (connection.Code == u'F')
      return Refuse(QStringLiteral("--connection-size: the SAE flange takes no connection size"));
    if (connection.Code == u' ')
      return Refuse(QStringLiteral("--connection-size needs a connection (B, N or U)"));
    if (!WholeNumber(Option::ConnectionSize, *size, 0, 2, request_.ConnectionSizeItem)) return false;
  }
  return true;
}

bool RequestBuilder::Build(UnitSystem defaultUnits) {
  Request& request = request_;
  ResetInputs(request);
  const QString* series = Get(Option::Series);
  if (!series) return Refuse(QStringLiteral("--series is required (HK or LK)"));
  if (TrimmedUpperIs(*series, u"HK"))
    request.TheSeries = Series::HighPressure;
  else if (TrimmedUpperIs(*series, u"LK"))
    request.TheSeries = Series::ReturnLine;
  else
    return Refuse(QStringLiteral("--series '%1': use HK or LK").arg(*series));
  const bool highPressure = request.TheSeries == Series::HighPressure;
  ResetRecord(request);

  request.Units = defaultUnits;
  if (const QString* units = Get(Option::Units)) {
    if (TrimmedLowerIs(*units, u"metric"))
      request.Units = UnitSystem::Metric;
    else if (TrimmedLowerIs(*units, u"us"))
      request.Units = UnitSystem::UsCustomary;
    else
      return Refuse(QStringLiteral("--units '%1': use metric or us").arg(*units));
  }

  // Options of the other series are refused; a false boolean counts as not given.
  bool thermostop = false;
  bool threaded = false;
  if (!Flag(Option::Thermostop, thermostop) || !Flag(Option::ThreadedOutlet, threaded)) return false;
  const struct {
    Option Id;
    bool Given;
    const char* Series;
  } outside[] = {
      {Option::Valve, !highPressure && Get(Option::Valve), "HK"},
      {Option::Voltage, !highPressure && Get(Option::Voltage), "HK"},
      {Option::Thermostop, !highPressure && thermostop, "HK"},
      {Option::IndicatorPos, highPressure && Get(Option::IndicatorPos), "LK"},
      {Option::Leakage, highPressure && Get(Option::Leakage), "LK"},
      {Option::ThreadedOutlet, highPressure && threaded, "LK"},
      {Option::ConnectionSize, highPressure && Get(Option::ConnectionSize), "LK"},
  };
  for (const auto& option : outside)
    if (option.Given)
      return Refuse(QStringLiteral("%1 is for the %2 series only")
                        .arg(Dashed(option.Id), QLatin1String(option.Series)));

  SuggestInputs& inputs = request.Inputs;
  const QString* oil = Get(Option::Oil);
  const QString* grade = Get(Option::Grade);
  if (oil && grade) return Refuse(QStringLiteral("--oil and --grade: give one of them, not both"));
  inputs.OilMode = oil || grade;
  inputs.HotTempText = inputs.ColdTempText = QStringLiteral("0");
  inputs.HotViscosityText = inputs.ColdViscosityText = QStringLiteral("30");
  qint32 oilGrade = 0;
  if (oil) {
    if (*oil > QLatin1String(" ")) {
      std::optional<QString> entry = FindOilEntry(*oil);
      if (!entry) return Refuse(QStringLiteral("--oil '%1' is no entry of the oil lists").arg(*oil));
      oilGrade = GradeOfEntry(*entry);
      inputs.OilText = std::move(*entry);
    } else {
      inputs.OilText = *oil;  // the oil field left empty: the checks report it
    }
  } else if (grade) {
    if (!WholeNumber(Option::Grade, *grade, 1, GradeLineTable.back().Grade, oilGrade)) return false;
    inputs.OilText = Composites().IsoGrades[oilGrade];
  }
  if (inputs.OilMode) {
    for (const Option option : {Option::HotViscosity, Option::ColdViscosity})
      if (Get(option))
        return Refuse(
            QStringLiteral("%1 is for viscosity mode only (without --oil and --grade)").arg(Dashed(option)));
    if (const QString* hot = Get(Option::HotTemp)) inputs.HotTempText = *hot;
    if (const QString* cold = Get(Option::ColdTemp)) inputs.ColdTempText = *cold;
  } else {
    for (const Option option : {Option::HotTemp, Option::ColdTemp})
      if (Get(option))
        return Refuse(QStringLiteral("%1 needs an oil (--oil or --grade)").arg(Dashed(option)));
    if (const QString* hot = Get(Option::HotViscosity)) inputs.HotViscosityText = *hot;
    if (const QString* cold = Get(Option::ColdViscosity)) inputs.ColdViscosityText = *cold;
  }
  // Without --flow the field is empty, which the checks report as the window does.
  if (const QString* flow = Get(Option::Flow)) inputs.FlowText = *flow;

  int mediaCode = 0;
  int micronCode = 0;
  const QString* media = Get(Option::Media);
  const QString* micron = Get(Option::Micron);
  if (media || micron) {
    if (!media) return Refuse(QStringLiteral("--micron needs --media"));
    if (!micron) return Refuse(QStringLiteral("--media needs --micron"));
    if (!MediaCode(*media, mediaCode) || !MicronCode(*micron, micronCode)) return false;
    const MediaTable& table = MediaTableOf(request.TheSeries);
    if (!MicronAvailable(request.TheSeries, mediaCode, micronCode))
      return Refuse(QStringLiteral("--micron %1: not offered with --media %2, which takes %3 micron")
                        .arg(table.Ratings[micronCode - 1])
                        .arg(table.Letters[mediaCode - 1], RatingsText(table, request.TheSeries, mediaCode)));
    inputs.MediaText = table.Display[(mediaCode - 1) * table.Ratings.size() + micronCode - 1];
  }

  if (highPressure) {
    if (!BuildHighPressure()) return false;
    request.HP.MediaCode = static_cast<quint8>(mediaCode);
    request.HP.MicronCode = static_cast<quint8>(micronCode);
    request.HP.OilGrade = oilGrade;
  } else {
    if (!BuildReturnLine()) return false;
    request.RL.MediaCode = static_cast<quint8>(mediaCode);
    request.RL.MicronCode = static_cast<quint8>(micronCode);
    request.RL.OilGrade = oilGrade;
  }
  if (const QString* hotLimit = Get(Option::HotLimit)) request.HotLimitText = *hotLimit;
  if (const QString* coldLimit = Get(Option::ColdLimit)) request.ColdLimitText = *coldLimit;
  if (const QString* size = Get(Option::Size))
    return WholeNumber(Option::Size, *size, 1, SizeCount, request.OverrideSize);
  return true;
}

}  // namespace

std::optional<QString> BuildRequest(const OptionTexts& options, UnitSystem defaultUnits, Request& request) {
  RequestBuilder builder(options, request);
  if (builder.Build(defaultUnits)) return std::nullopt;
  return builder.Refusal();
}
