#include "core/enquiry/request_tables.h"

#include "core/conditions/oil.h"
#include "core/engine/option_catalog.h"
#include "core/engine/pressure_drop.h"

QString SeriesPrefix(Series series) {
  return series == Series::HighPressure ? QStringLiteral("HK") : QStringLiteral("LK");
}

QString SizeCode(Series series, int size) {
  return series == Series::HighPressure ? THPFilter::SizeText(size) : TRLFilter::SizeText(size);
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

const ChoiceTables& KeptChoices() {
  static const ChoiceTables tables = [] {
    ChoiceTables t;
    for (int type = 0; type < HPIndicatorTypes().size(); ++type)
      for (int voltage = 0; voltage <= HPVoltages().size(); ++voltage)
        for (const bool thermostop : {false, true}) {
          HPIndicatorCodes codes = ChooseHPIndicator({type, voltage - 1, thermostop});
          codes.VoltageCode = Kept(codes.VoltageCode);
          codes.Text = Kept(codes.Text);
          t.HPIndicator << codes;
        }
    for (int type = 0; type < RLIndicatorTypes().size(); ++type)
      for (int position = 0; position <= RLPositions().size(); ++position) {
        RLIndicatorCodes codes = ChooseRLIndicator({type, position - 1});
        codes.IndicatorCode = Kept(codes.IndicatorCode);
        codes.Text = Kept(codes.Text);
        t.RLIndicator << codes;
      }
    for (int item = -1; item < ConnectionItems(Series::ReturnLine).size(); ++item)
      t.RLConnectionCodes << Kept(RLConnectionCode(item));
    for (int leakage = 0; leakage < LeakageOilItems().size(); ++leakage)
      for (const bool threaded : {false, true}) {
        RLFeatureCodes codes = ChooseRLFeatures({leakage, threaded});
        codes.Text = Kept(codes.Text);
        t.Features << codes;
      }
    for (int grade = 0; grade <= GradeLineTable.back().Grade; ++grade) {
      OilChoice oil = ChooseIsoGrade(grade);
      oil.Text = Kept(oil.Text);
      t.IsoGrades << oil;
    }
    return t;
  }();
  return tables;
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
  request.KeptSize = 0;
  request.SavedConnection.reset();
}

void StartFresh(Request& request, Series series) {
  // The records of no choice, with the first item of each combo: made once, with kept texts.
  static const THPFilter freshHP = [] {
    THPFilter record;
    record.VoltageCode = Kept(record.VoltageCode);
    record.SealCode = SealItems().first().Code;
    record.ConnectionCode = ConnectionItems(Series::HighPressure).first().Code;
    record.ValveCode = ValveItems().first().Code;
    return record;
  }();
  static const TRLFilter freshRL = [] {
    TRLFilter record;
    record.SealCode = SealItems().first().Code;
    record.ConnectionCode = KeptChoices().RLConnectionCodes[1];
    record.IndicatorCode = Kept(record.IndicatorCode);
    KeptChoices().Features[0].WriteTo(record);
    return record;
  }();
  const ChoiceTables& choices = KeptChoices();
  SuggestInputs& inputs = request.Application.Fields;
  inputs.OilMode = false;
  inputs.HotTempText = inputs.ColdTempText = QStringLiteral("0");
  inputs.HotViscosityText = inputs.ColdViscosityText = QStringLiteral("30");
  inputs.SealText = SealItems().first().Text;
  inputs.ConnectionText = ConnectionItems(series).first().Text;
  if (series == Series::HighPressure) {
    request.Application.Choices = freshHP;
    inputs.ValveText = ValveItems().first().Text;
    inputs.IndicatorText = choices.HPIndicator[ChoiceTables::HPIndex(0, 0, false)].Text;
  } else {
    request.Application.Choices = freshRL;
    inputs.IndicatorText = choices.RLIndicator[ChoiceTables::RLIndex(0, 0)].Text;
    inputs.FeatureText = choices.Features[0].Text;
  }
}
