// The table of an application's options by name, and one application's options into a request,
// through the builder (request_builder.h).

#include "enquiry/request_builder.h"

std::optional<QString> BuildRequest(const OptionTexts& options, UnitSystem defaultUnits, Request& request,
                                    TextLanguage language) {
  RequestBuilder builder(options, request, language);
  if (builder.Build(defaultUnits)) return std::nullopt;
  return builder.Refusal();
}

namespace {

// By Option.
constexpr OptionInfo OptionTable[] = {
    {Option::Series, "series", false, false},
    {Option::Units, "units", false, false},
    {Option::Oil, "oil", false, false},
    {Option::Grade, "grade", false, false},
    {Option::HotTemp, "hot-temp", false, false},
    {Option::ColdTemp, "cold-temp", false, false},
    {Option::HotViscosity, "hot-viscosity", false, false},
    {Option::ColdViscosity, "cold-viscosity", false, false},
    {Option::Flow, "flow", false, false},
    {Option::Media, "media", false, false},
    {Option::Micron, "micron", false, false},
    {Option::Seal, "seal", false, false},
    {Option::Connection, "connection", false, false},
    {Option::Valve, "valve", false, false},
    {Option::Indicator, "indicator", false, false},
    {Option::Voltage, "voltage", false, false},
    {Option::Thermostop, "thermostop", true, false},
    {Option::IndicatorPos, "indicator-pos", false, false},
    {Option::Leakage, "leakage", false, false},
    {Option::ThreadedOutlet, "threaded-outlet", true, false},
    {Option::ConnectionSize, "connection-size", false, false},
    {Option::HotLimit, "hot-limit", false, true},
    {Option::ColdLimit, "cold-limit", false, true},
    {Option::Size, "size", false, false},
    {Option::OrderForm, "order-form", false, false},
    {Option::Company, "company", false, false},
    {Option::Application, "application", false, false},
    {Option::OrderRef, "order-ref", false, false},
};
static_assert(std::size(OptionTable) == OptionCount);

}  // namespace

const OptionInfo& InfoOf(Option option) {
  return OptionTable[static_cast<std::size_t>(option)];
}

const OptionInfo* FindOption(QStringView name) {
  for (const OptionInfo& option : OptionTable)
    if (name == QLatin1String(option.Name)) return &option;
  return nullptr;
}

OptionTexts TextsOf(const OptionValues& values) {
  OptionTexts texts;
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    if (const OptionInfo* option = FindOption(it.key())) texts.Set(option->Id, &it.value());
  return texts;
}
