// The builder's common steps (series and units, conditions, media, limits, order details) and
// their order.

#include "request_builder.h"

#include "conditions/oil.h"
#include "engine/option_catalog.h"
#include "engine/pressure_drop.h"
#include "number_format.h"
#include "orderform/order_info_file.h"

#include <type_traits>
#include <variant>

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

std::optional<QString> BuildRequest(const OptionTexts& options, UnitSystem defaultUnits, Request& request,
                                    TextLanguage language) {
  RequestBuilder builder(options, request, language);
  if (builder.Build(defaultUnits)) return std::nullopt;
  return builder.Refusal();
}
