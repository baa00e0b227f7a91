#include "request_tables.h"

#include "conditions/oil.h"
#include "engine/option_catalog.h"
#include "engine/pressure_drop.h"

#include <forward_list>
#include <mutex>

QString SeriesPrefix(Series series) {
  return series == Series::HighPressure ? QStringLiteral("HK") : QStringLiteral("LK");
}

QString SizeCode(Series series, int size) {
  return series == Series::HighPressure ? THPFilter::SizeText(size) : TRLFilter::SizeText(size);
}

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

// (A fresh value is moved in: Qt copies text members out of line, but moves them in place.)
void ResetInputs(Request& request) {
  SuggestInputs fresh;  // default-initialized: value-initializing would first fill it with zeros
  request.Application.Fields = std::move(fresh);
  request.Limits.reset();
  request.HotLimitText.reset();
  request.ColdLimitText.reset();
  request.OverrideSize = 0;
  request.ConnectionSizeItem = 0;
}

void ResetRecord(Request& request, Series series) {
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
  if (series == Series::HighPressure)
    request.Application.Choices = freshHP;
  else
    request.Application.Choices = freshRL;
}
