// The request builder: the look-ups of single options (flags, whole numbers, media and micron,
// combo items and positions), the steps of each series, and the common steps (series and units,
// conditions, media, limits, order details) in the order the windows would refuse the options.

#include "enquiry/request_builder.h"

#include "conditions/oil.h"
#include "engine/option_catalog.h"
#include "engine/option_choices.h"
#include "engine/pressure_drop.h"
#include "number_format.h"
#include "orderform/order_info_file.h"

#include <algorithm>
#include <type_traits>
#include <variant>

// --- Look-ups of single options

bool RequestBuilder::Flag(Option option, bool& value) {
  value = false;
  const QString* text = Get(option);
  if (!text) return true;
  const std::optional<bool> parsed = ParseBoolean(*text);
  if (!parsed) return Refuse(BooleanRefusal(option, *text, language_));
  value = *parsed;
  return true;
}

bool RequestBuilder::WholeNumber(Option option, const QString& text, int lowest, int highest, int& value) {
  const std::optional<int> parsed = ParseWholeNumber(text, lowest, highest);
  if (!parsed) return Refuse(WholeNumberRefusal(option, text, lowest, highest, language_));
  value = *parsed;
  return true;
}

bool RequestBuilder::MediaCode(const QString& text, int& code) {
  const Series series = request_.TheSeries();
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
  return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--media '%1': the %2 series offers the media %3"))
                    .arg(text, SeriesPrefix(series), table.Letters.join(u' ')));
}

bool RequestBuilder::MicronCode(const QString& text, int& code) {
  const Series series = request_.TheSeries();
  const MediaTable& table = MediaTableOf(series);
  const std::optional<int> rating = ParseInteger(text.trimmed());
  code = rating ? static_cast<int>(table.Ratings.indexOf(*rating)) + 1 : 0;
  if (code > 0) return true;
  return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--micron '%1': the %2 series offers %3 micron"))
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
  return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "%1 '%2': use %3"))
                    .arg(Dashed(option), *given, offered.join(QLatin1String(", "))));
}

// "1", "cover" or "2" (or the dialog's item texts) to an entry of RLPositions().
bool RequestBuilder::PositionIndex(Option option, const QString& text, int& index) {
  index = Folds().Positions.IndexOf(FoldedText(text));
  if (index >= 0) return true;
  return Refuse(
      Text(QT_TRANSLATE_NOOP("SizeRequest", "%1 '%2': use 1, cover or 2")).arg(Dashed(option), text));
}

// --- The series' own steps

bool RequestBuilder::BuildHighPressure(THPFilter& record) {
  SuggestInputs& inputs = request_.Application.Fields;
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
      return Refuse(
          Text(QT_TRANSLATE_NOOP("SizeRequest", "--indicator '%1': the HK series offers V, A, E or P"))
              .arg(*indicator));
  }
  const QChar typeCode = types[type].Code;
  const bool fitted = typeCode != u' ';
  bool thermostop = false;
  if (!Flag(Option::Thermostop, thermostop)) return false;
  if (thermostop && !fitted)
    return Refuse(
        Text(QT_TRANSLATE_NOOP("SizeRequest", "--thermostop needs an indicator (--indicator V, A, E or P)")));

  int voltage = 0;  // 0 none, else 1 + index into HPVoltages()
  const QString* voltageText = Get(Option::Voltage);
  if (typeCode == u'P') {
    if (!voltageText)
      return Refuse(Text(
          QT_TRANSLATE_NOOP("SizeRequest", "--voltage is required with --indicator P (024, 110 or 220)")));
    const std::optional<int> number = ParseInteger(*voltageText);
    const FoldedText folded(*voltageText);
    const QVector<HPVoltage>& voltages = HPVoltages();
    for (int i = 0; i < voltages.size(); ++i)
      if (folded == folds.Voltages.Codes[i] || folded == folds.Voltages.Texts[i] ||
          (number && *number == voltages[i].Code.toInt()))
        voltage = i + 1;
    if (voltage == 0)
      return Refuse(
          Text(QT_TRANSLATE_NOOP("SizeRequest", "--voltage '%1': use 024, 110 or 220")).arg(*voltageText));
  } else if (voltageText) {
    return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--voltage is only for --indicator P")));
  }

  const HPIndicatorCodes& chosen =
      KeptChoices().HPIndicator[ChoiceTables::HPIndex(type, voltage, thermostop)];
  inputs.IndicatorText = chosen.Text;
  if (indicator) chosen.WriteTo(record);
  return true;
}

// The return-line combos, the indicator and additional-features dialogs and the connection size.
bool RequestBuilder::BuildReturnLine(TRLFilter& record) {
  SuggestInputs& inputs = request_.Application.Fields;
  const QVector<ComboItem>& connections = ConnectionItems(Series::ReturnLine);
  const FoldedTables& folds = Folds();
  ComboPick seal, connection;
  if (!PickComboItem(SealItems(), folds.Seals, Option::Seal, seal) ||
      !PickComboItem(connections, folds.RLConnections, Option::Connection, connection))
    return false;
  record.SealCode = seal.Code;
  const ChoiceTables& choices = KeptChoices();
  const auto connectionItem =
      std::find_if(connections.begin(), connections.end(),
                   [&](const ComboItem& item) { return item.Code == connection.Code; });
  const qsizetype connectionIndex =
      connectionItem == connections.end() ? -1 : connectionItem - connections.begin();
  record.ConnectionCode = choices.RLConnectionCodes[connectionIndex + 1];
  inputs.SealText = seal.Text;
  inputs.ConnectionText = connection.Text;

  const QVector<RLIndicatorType>& types = RLIndicatorTypes();
  int type = 0;
  const QString* indicator = Get(Option::Indicator);
  if (indicator) {
    type = folds.RLIndicators.IndexOf(FoldedText(*indicator));
    if (type < 0)
      return Refuse(Text(QT_TRANSLATE_NOOP(
                             "SizeRequest",
                             "--indicator '%1': the LK series offers M, \"G 42\", \"G 110\" or \"G 220\""))
                        .arg(*indicator));
  }
  const bool fitted = types[type].Code != u" ";
  const QString* position = Get(Option::IndicatorPos);
  if (fitted && !position)
    return Refuse(Text(
        QT_TRANSLATE_NOOP("SizeRequest", "--indicator-pos is required with an indicator (1, cover or 2)")));
  if (!fitted && position)
    return Refuse(Text(QT_TRANSLATE_NOOP(
        "SizeRequest",
        "--indicator-pos needs an indicator (--indicator M, \"G 42\", \"G 110\" or \"G 220\")")));

  int positionItem = 0;  // 0 none, else 1 + index into RLPositions()
  if (fitted) {
    int index = 0;
    if (!PositionIndex(Option::IndicatorPos, *position, index)) return false;
    positionItem = index + 1;
  }
  const RLIndicatorCodes& indicated = choices.RLIndicator[ChoiceTables::RLIndex(type, positionItem)];
  inputs.IndicatorText = indicated.Text;
  if (indicator) indicated.WriteTo(record);

  // The additional-features dialog: leakage item 0 "Not Required", 1 to 3 the positions.
  int leakageItem = 0;
  if (const QString* leakage = Get(Option::Leakage); leakage && !(FoldedText(*leakage) == u"NONE")) {
    if (!PositionIndex(Option::Leakage, *leakage, leakageItem)) return false;
    ++leakageItem;
  }
  bool threaded = false;
  if (!Flag(Option::ThreadedOutlet, threaded)) return false;
  const RLFeatureCodes& features = choices.Features[leakageItem * 2 + (threaded ? 1 : 0)];
  features.WriteTo(record);
  inputs.FeatureText = features.Text;

  if (const QString* size = Get(Option::ConnectionSize)) {
    if (connection.Code == u'F')
      return Refuse(Text(
          QT_TRANSLATE_NOOP("SizeRequest", "--connection-size: the SAE flange takes no connection size")));
    if (connection.Code == u' ')
      return Refuse(
          Text(QT_TRANSLATE_NOOP("SizeRequest", "--connection-size needs a connection (B, N or U)")));
    if (!WholeNumber(Option::ConnectionSize, *size, 0, 2, request_.ConnectionSizeItem)) return false;
  }
  return true;
}

// --- The common steps and their order

bool RequestBuilder::BuildCommon(UnitSystem defaultUnits) {
  Request& request = request_;
  ResetInputs(request);
  const QString* series = Get(Option::Series);
  if (!series) return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--series is required (HK or LK)")));
  if (TrimmedUpperIs(*series, u"HK"))
    ResetRecord(request, Series::HighPressure);
  else if (TrimmedUpperIs(*series, u"LK"))
    ResetRecord(request, Series::ReturnLine);
  else
    return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--series '%1': use HK or LK")).arg(*series));
  const bool highPressure = request.TheSeries() == Series::HighPressure;

  request.Application.Units = defaultUnits;
  if (const QString* units = Get(Option::Units)) {
    if (TrimmedLowerIs(*units, u"metric"))
      request.Application.Units = UnitSystem::Metric;
    else if (TrimmedLowerIs(*units, u"us"))
      request.Application.Units = UnitSystem::UsCustomary;
    else
      return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--units '%1': use metric or us")).arg(*units));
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
      return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "%1 is for the %2 series only"))
                        .arg(Dashed(option.Id), QLatin1String(option.Series)));
  return true;
}

// The oil dialog or the viscosities, the temperatures and the flow.
bool RequestBuilder::BuildConditions() {
  SuggestInputs& inputs = request_.Application.Fields;
  const QString* oil = Get(Option::Oil);
  const QString* grade = Get(Option::Grade);
  if (oil && grade)
    return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--oil and --grade: give one of them, not both")));
  inputs.OilMode = oil || grade;
  inputs.HotTempText = inputs.ColdTempText = QStringLiteral("0");
  inputs.HotViscosityText = inputs.ColdViscosityText = QStringLiteral("30");
  qint32 oilGrade = 0;
  if (oil) {
    if (*oil > QLatin1String(" ")) {
      std::optional<QString> entry = FindOilEntry(*oil);
      if (!entry)
        return Refuse(
            Text(QT_TRANSLATE_NOOP("SizeRequest", "--oil '%1' is no entry of the oil lists")).arg(*oil));
      OilChoice chosen = ChooseOilEntry(*entry);
      oilGrade = chosen.Grade;
      inputs.OilText = std::move(chosen.Text);
    } else {
      inputs.OilText = *oil;  // the oil field left empty: the checks report it
    }
  } else if (grade) {
    if (!WholeNumber(Option::Grade, *grade, 1, GradeLineTable.back().Grade, oilGrade)) return false;
    inputs.OilText = KeptChoices().IsoGrades[oilGrade].Text;
  }
  request_.Application.Common().OilGrade = oilGrade;
  if (inputs.OilMode) {
    for (const Option option : {Option::HotViscosity, Option::ColdViscosity})
      if (Get(option))
        return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest",
                                             "%1 is for viscosity mode only (without --oil and --grade)"))
                          .arg(Dashed(option)));
    if (const QString* hot = Get(Option::HotTemp)) inputs.HotTempText = *hot;
    if (const QString* cold = Get(Option::ColdTemp)) inputs.ColdTempText = *cold;
  } else {
    for (const Option option : {Option::HotTemp, Option::ColdTemp})
      if (Get(option))
        return Refuse(
            Text(QT_TRANSLATE_NOOP("SizeRequest", "%1 needs an oil (--oil or --grade)")).arg(Dashed(option)));
    if (const QString* hot = Get(Option::HotViscosity)) inputs.HotViscosityText = *hot;
    if (const QString* cold = Get(Option::ColdViscosity)) inputs.ColdViscosityText = *cold;
  }
  // Without --flow the field is empty, which the checks report as the window does.
  if (const QString* flow = Get(Option::Flow)) inputs.FlowText = *flow;
  return true;
}

// The media dialog: media and micron together, or neither.
bool RequestBuilder::BuildMedia() {
  int mediaCode = 0;
  int micronCode = 0;
  const QString* media = Get(Option::Media);
  const QString* micron = Get(Option::Micron);
  if (media || micron) {
    if (!media) return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--micron needs --media")));
    if (!micron) return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--media needs --micron")));
    if (!MediaCode(*media, mediaCode) || !MicronCode(*micron, micronCode)) return false;
    const Series series = request_.TheSeries();
    const MediaTable& table = MediaTableOf(series);
    if (!MicronAvailable(series, mediaCode, micronCode))
      return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest",
                                           "--micron %1: not offered with --media %2, which takes %3 micron"))
                        .arg(table.Ratings[micronCode - 1])
                        .arg(table.Letters[mediaCode - 1], RatingsText(table, series, mediaCode)));
    request_.Application.Fields.MediaText =
        table.Display[(mediaCode - 1) * table.Ratings.size() + micronCode - 1];
  }
  TSelectionRecord& record = request_.Application.Common();
  record.MediaCode = static_cast<quint8>(mediaCode);
  record.MicronCode = static_cast<quint8>(micronCode);
  return true;
}

// The pressure-limit dialog's fields and the calculations dialog's size.
bool RequestBuilder::BuildLimits() {
  if (const QString* hotLimit = Get(Option::HotLimit)) request_.HotLimitText = *hotLimit;
  if (const QString* coldLimit = Get(Option::ColdLimit)) request_.ColdLimitText = *coldLimit;
  if (const QString* size = Get(Option::Size))
    return WholeNumber(Option::Size, *size, 1, SizeCount, request_.OverrideSize);
  return true;
}

// The order details dialog's fields, as it keeps them (the reference in capitals).
void RequestBuilder::BuildOrderDetails() {
  TSelectionRecord& record = request_.Application.Common();
  const QString* company = Get(Option::Company);
  const QString* application = Get(Option::Application);
  const QString* reference = Get(Option::OrderRef);
  if (company) record.CompanyName = *company;
  if (application) record.ApplicationDesc = *application;
  if (reference) record.OrderReference = AsciiUpperCase(*reference);
}

bool RequestBuilder::Build(UnitSystem defaultUnits) {
  if (!BuildCommon(defaultUnits) || !BuildConditions() || !BuildMedia()) return false;
  const bool options = std::visit(
      [this](auto& record) {
        if constexpr (std::is_same_v<std::decay_t<decltype(record)>, THPFilter>)
          return BuildHighPressure(record);
        else
          return BuildReturnLine(record);
      },
      request_.Application.Choices);
  if (!options || !BuildLimits()) return false;
  BuildOrderDetails();
  return true;
}
