// The request builder: the look-ups of single options (flags, whole numbers, media and micron,
// combo items and positions), the steps of each series, and the common steps (series and units,
// conditions, media, limits, order details) in the order the windows would refuse the options.
// Each step edits what its options name, from what the application holds.

#include "core/enquiry/request_builder.h"

#include "core/conditions/oil.h"
#include "core/engine/option_catalog.h"
#include "core/engine/option_choices.h"
#include "core/engine/pressure_drop.h"
#include "core/number_format.h"
#include "core/orderform/order_info_file.h"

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
  const QString& given = *Get(option);
  const FoldedText text(given);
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
                    .arg(Dashed(option), given, offered.join(QLatin1String(", "))));
}

bool RequestBuilder::EditCombo(const QVector<ComboItem>& items, const FoldedTable& folded, Option option,
                               QChar& code, QString& text) {
  if (!Get(option)) return true;
  ComboPick pick;
  if (!PickComboItem(items, folded, option, pick)) return false;
  code = pick.Code;
  text = pick.Text;
  return true;
}

// "1", "cover" or "2" (or the dialog's item texts) to an entry of RLPositions().
bool RequestBuilder::PositionIndex(Option option, const QString& text, int& index) {
  index = Folds().Positions.IndexOf(FoldedText(text));
  if (index >= 0) return true;
  return Refuse(
      Text(QT_TRANSLATE_NOOP("SizeRequest", "%1 '%2': use 1, cover or 2")).arg(Dashed(option), text));
}

// --- The series' own steps

// The indicator dialog: a type given comes with its own voltage and thermostop (none unless
// given); a voltage or thermostop alone changes the indicator the record holds.
bool RequestBuilder::BuildHighPressureIndicator(THPFilter& record) {
  const QString* indicator = Get(Option::Indicator);
  const QString* voltageText = Get(Option::Voltage);
  if (!indicator && !voltageText && !Get(Option::Thermostop)) return true;
  const FoldedTables& folds = Folds();
  const HPIndicatorChoice held = HPIndicatorChoiceOf(record);
  const bool heldFitted = held.Type != 0;
  int type = held.Type;
  if (indicator) {
    type = folds.HPIndicators.IndexOf(FoldedText(*indicator));
    if (type < 0)
      return Refuse(
          Text(QT_TRANSLATE_NOOP("SizeRequest", "--indicator '%1': the HK series offers V, A, E or P"))
              .arg(*indicator));
  }
  const bool fitted = type != 0;
  bool thermostop = false;
  if (!Flag(Option::Thermostop, thermostop)) return false;
  if (!Get(Option::Thermostop) && !indicator) thermostop = held.Thermostop;
  if (thermostop && !fitted)
    return Refuse(
        Text(QT_TRANSLATE_NOOP("SizeRequest", "--thermostop needs an indicator (--indicator V, A, E or P)")));

  int voltage = 0;  // 0 none, else 1 + index into HPVoltages()
  if (HPIndicatorTakesVoltage(type)) {
    if (!voltageText && !indicator) voltage = held.Voltage + 1;
    if (!voltageText && voltage == 0)
      return Refuse(Text(
          QT_TRANSLATE_NOOP("SizeRequest", "--voltage is required with --indicator P (024, 110 or 220)")));
    if (voltageText) {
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
    }
  } else if (voltageText) {
    return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--voltage is only for --indicator P")));
  }

  const HPIndicatorCodes& chosen =
      KeptChoices().HPIndicator[ChoiceTables::HPIndex(type, voltage, thermostop)];
  request_.Application.Fields.IndicatorText = chosen.Text;
  // The codes of no indicator stay as a record without one holds them.
  if (indicator || heldFitted) chosen.WriteTo(record);
  return true;
}

bool RequestBuilder::BuildHighPressure(THPFilter& record) {
  SuggestInputs& inputs = request_.Application.Fields;
  const FoldedTables& folds = Folds();
  return EditCombo(SealItems(), folds.Seals, Option::Seal, record.SealCode, inputs.SealText) &&
         EditCombo(ConnectionItems(Series::HighPressure), folds.HPConnections, Option::Connection,
                   record.ConnectionCode, inputs.ConnectionText) &&
         EditCombo(ValveItems(), folds.Valves, Option::Valve, record.ValveCode, inputs.ValveText) &&
         BuildHighPressureIndicator(record);
}

// The indicator dialog: a type given comes with its own position; a position alone moves the
// indicator the record holds.
bool RequestBuilder::BuildReturnLineIndicator(TRLFilter& record) {
  const QString* indicator = Get(Option::Indicator);
  const QString* position = Get(Option::IndicatorPos);
  if (!indicator && !position) return true;
  const RLIndicatorChoice held = RLIndicatorChoiceOf(record);
  const bool heldFitted = held.Type != 0;
  int type = held.Type;
  if (indicator) {
    type = Folds().RLIndicators.IndexOf(FoldedText(*indicator));
    if (type < 0)
      return Refuse(Text(QT_TRANSLATE_NOOP(
                             "SizeRequest",
                             "--indicator '%1': the LK series offers M, \"G 42\", \"G 110\" or \"G 220\""))
                        .arg(*indicator));
  }
  const bool fitted = RLIndicatorNeedsPosition(type);
  int positionItem = indicator ? 0 : held.Position + 1;  // 0 none, else 1 + index into RLPositions()
  if (fitted && !position && positionItem == 0)
    return Refuse(Text(
        QT_TRANSLATE_NOOP("SizeRequest", "--indicator-pos is required with an indicator (1, cover or 2)")));
  if (!fitted && position)
    return Refuse(Text(QT_TRANSLATE_NOOP(
        "SizeRequest",
        "--indicator-pos needs an indicator (--indicator M, \"G 42\", \"G 110\" or \"G 220\")")));
  if (position) {
    int index = 0;
    if (!PositionIndex(Option::IndicatorPos, *position, index)) return false;
    positionItem = index + 1;
  }
  const RLIndicatorCodes& indicated = KeptChoices().RLIndicator[ChoiceTables::RLIndex(type, positionItem)];
  request_.Application.Fields.IndicatorText = indicated.Text;
  if (indicator || heldFitted) indicated.WriteTo(record);
  return true;
}

// The additional-features dialog: leakage item 0 "Not Required", 1 to 3 the positions; what is
// not given stays as the record holds it.
bool RequestBuilder::BuildFeatures(TRLFilter& record) {
  const QString* leakage = Get(Option::Leakage);
  if (!leakage && !Get(Option::ThreadedOutlet)) return true;
  RLFeatureChoice choice = RLFeatureChoiceOf(record);
  if (leakage) {
    choice.LeakageItem = 0;
    if (!(FoldedText(*leakage) == u"NONE")) {
      if (!PositionIndex(Option::Leakage, *leakage, choice.LeakageItem)) return false;
      ++choice.LeakageItem;
    }
  }
  if (Get(Option::ThreadedOutlet) && !Flag(Option::ThreadedOutlet, choice.ThreadedOutlet)) return false;
  const RLFeatureCodes& features =
      KeptChoices().Features[choice.LeakageItem * 2 + (choice.ThreadedOutlet ? 1 : 0)];
  features.WriteTo(record);
  request_.Application.Fields.FeatureText = features.Text;
  return true;
}

// The return-line combos, the indicator and additional-features dialogs and the connection size.
bool RequestBuilder::BuildReturnLine(TRLFilter& record) {
  SuggestInputs& inputs = request_.Application.Fields;
  const FoldedTables& folds = Folds();
  if (!EditCombo(SealItems(), folds.Seals, Option::Seal, record.SealCode, inputs.SealText)) return false;
  if (Get(Option::Connection)) {
    const QVector<ComboItem>& connections = ConnectionItems(Series::ReturnLine);
    ComboPick connection;
    if (!PickComboItem(connections, folds.RLConnections, Option::Connection, connection)) return false;
    // A connection size saved belongs to the connection it was chosen with.
    if (connection.Code != record.ConnectionLetter()) request_.SavedConnection.reset();
    const auto item = std::find_if(connections.begin(), connections.end(),
                                   [&](const ComboItem& c) { return c.Code == connection.Code; });
    const qsizetype index = item == connections.end() ? -1 : item - connections.begin();
    record.ConnectionCode = KeptChoices().RLConnectionCodes[index + 1];
    inputs.ConnectionText = connection.Text;
  }
  if (!BuildReturnLineIndicator(record) || !BuildFeatures(record)) return false;

  if (const QString* size = Get(Option::ConnectionSize)) {
    const QChar letter = record.ConnectionLetter();
    if (letter == u'F')
      return Refuse(Text(
          QT_TRANSLATE_NOOP("SizeRequest", "--connection-size: the SAE flange takes no connection size")));
    if (letter == u' ')
      return Refuse(
          Text(QT_TRANSLATE_NOOP("SizeRequest", "--connection-size needs a connection (B, N or U)")));
    if (!WholeNumber(Option::ConnectionSize, *size, 0, 2, request_.ConnectionSizeItem)) return false;
    request_.SavedConnection.reset();
  }
  return true;
}

// --- The common steps and their order

namespace {

// The application of the other series: what both series share stays (the conditions, the seal,
// the oil grade, the limits and the order details), the series' own choices start afresh, media
// included.
void ChangeSeries(Request& request, Series series) {
  const SuggestInputs held = request.Application.Fields;
  const TSelectionRecord common = request.Application.Common();
  SuggestInputs& fields = request.Application.Fields;
  fields = SuggestInputs();
  StartFresh(request, series);
  fields.OilMode = held.OilMode;
  fields.OilText = held.OilText;
  fields.HotTempText = held.HotTempText;
  fields.ColdTempText = held.ColdTempText;
  fields.HotViscosityText = held.HotViscosityText;
  fields.ColdViscosityText = held.ColdViscosityText;
  fields.FlowText = held.FlowText;
  fields.SealText = held.SealText;
  fields.Limits = held.Limits;
  TSelectionRecord& record = request.Application.Common();
  record.SealCode = common.SealCode;
  record.OilGrade = common.OilGrade;
  record.CompanyName = common.CompanyName;
  record.ApplicationDesc = common.ApplicationDesc;
  record.OrderReference = common.OrderReference;
  request.SavedConnection.reset();
}

}  // namespace

bool RequestBuilder::BuildCommon(const UnitSystem* defaultUnits) {
  Request& request = request_;
  const bool fresh = defaultUnits != nullptr;
  if (fresh) ResetInputs(request);
  const QString* series = Get(Option::Series);
  if (fresh && !series)
    return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--series is required (HK or LK)")));
  if (series) {
    Series given = Series::HighPressure;
    if (TrimmedUpperIs(*series, u"HK"))
      given = Series::HighPressure;
    else if (TrimmedUpperIs(*series, u"LK"))
      given = Series::ReturnLine;
    else
      return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--series '%1': use HK or LK")).arg(*series));
    if (fresh)
      StartFresh(request, given);
    else if (given != request.TheSeries())
      ChangeSeries(request, given);
  }
  const bool highPressure = request.TheSeries() == Series::HighPressure;

  UnitSystem units = fresh ? *defaultUnits : request.Application.Units;
  if (const QString* given = Get(Option::Units)) {
    if (TrimmedLowerIs(*given, u"metric"))
      units = UnitSystem::Metric;
    else if (TrimmedLowerIs(*given, u"us"))
      units = UnitSystem::UsCustomary;
    else
      return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--units '%1': use metric or us")).arg(*given));
  }
  // A fresh application has no numbers yet; an opened one's are converted.
  if (fresh)
    request.Application.Units = units;
  else if (units != request.Application.Units)
    request.Application = ConvertedTo(request.Application, units);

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

// The oil dialog or the viscosities, the temperatures and the flow. An oil or grade given is oil
// mode, a viscosity given viscosity mode; neither keeps the mode held. The fields of the mode not
// in use stay as they are, as the window keeps them.
bool RequestBuilder::BuildConditions() {
  SuggestInputs& inputs = request_.Application.Fields;
  const QString* oil = Get(Option::Oil);
  const QString* grade = Get(Option::Grade);
  if (oil && grade)
    return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--oil and --grade: give one of them, not both")));
  if (oil || grade)
    inputs.OilMode = true;
  else if (Get(Option::HotViscosity) || Get(Option::ColdViscosity))
    inputs.OilMode = false;
  qint32& oilGrade = request_.Application.Common().OilGrade;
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
      oilGrade = 0;
      inputs.OilText = *oil;  // the oil field left empty: the checks report it
    }
  } else if (grade) {
    if (!WholeNumber(Option::Grade, *grade, 1, GradeLineTable.back().Grade, oilGrade)) return false;
    inputs.OilText = KeptChoices().IsoGrades[oilGrade].Text;
  }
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
  const QString* media = Get(Option::Media);
  const QString* micron = Get(Option::Micron);
  if (!media && !micron) return true;
  if (!media) return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--micron needs --media")));
  if (!micron) return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--media needs --micron")));
  int mediaCode = 0;
  int micronCode = 0;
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

bool RequestBuilder::Build(const UnitSystem* defaultUnits) {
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

bool RequestBuilder::BuildFresh(UnitSystem defaultUnits) {
  return Build(&defaultUnits);
}

bool RequestBuilder::Edit() {
  if (!Build(nullptr)) return false;
  // Changed, the application is sized afresh: the size saved as chosen no longer holds.
  if (AnyResizes(options_)) request_.KeptSize = 0;
  return true;
}
