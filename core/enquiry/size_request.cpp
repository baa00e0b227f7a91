// The table of an application's options by name, and one application's options into a request,
// through the builder (request_builder.h).

#include "core/enquiry/request_builder.h"

std::optional<QString> BuildRequest(const OptionTexts& options, UnitSystem defaultUnits, Request& request,
                                    TextLanguage language) {
  RequestBuilder builder(options, request, language);
  if (builder.BuildFresh(defaultUnits)) return std::nullopt;
  return builder.Refusal();
}

std::optional<QString> EditRequest(const Request& base, const OptionTexts& options, Request& request,
                                   TextLanguage language) {
  Request edited = base;
  RequestBuilder builder(options, edited, language);
  if (!builder.Edit()) return builder.Refusal();
  request = std::move(edited);
  return std::nullopt;
}

namespace {

// By Option.
constexpr OptionInfo OptionTable[] = {
    {Option::Series, "series", false, false, true},
    {Option::Units, "units", false, false, false},
    {Option::Oil, "oil", false, false, true},
    {Option::Grade, "grade", false, false, true},
    {Option::HotTemp, "hot-temp", false, false, true},
    {Option::ColdTemp, "cold-temp", false, false, true},
    {Option::HotViscosity, "hot-viscosity", false, false, true},
    {Option::ColdViscosity, "cold-viscosity", false, false, true},
    {Option::Flow, "flow", false, false, true},
    {Option::Media, "media", false, false, true},
    {Option::Micron, "micron", false, false, true},
    {Option::Seal, "seal", false, false, true},
    {Option::Connection, "connection", false, false, true},
    {Option::Valve, "valve", false, false, true},
    {Option::Indicator, "indicator", false, false, true},
    {Option::Voltage, "voltage", false, false, true},
    {Option::Thermostop, "thermostop", true, false, true},
    {Option::IndicatorPos, "indicator-pos", false, false, true},
    {Option::Leakage, "leakage", false, false, true},
    {Option::ThreadedOutlet, "threaded-outlet", true, false, true},
    {Option::ConnectionSize, "connection-size", false, false, true},
    {Option::HotLimit, "hot-limit", false, true, true},
    {Option::ColdLimit, "cold-limit", false, true, true},
    {Option::Size, "size", false, false, true},
    {Option::OrderForm, "order-form", false, false, false},
    {Option::Company, "company", false, false, false},
    {Option::Application, "application", false, false, false},
    {Option::OrderRef, "order-ref", false, false, false},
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

bool AnyResizes(const OptionTexts& options) {
  for (const OptionInfo& option : OptionTable)
    if (option.Resizes && options.Get(option.Id)) return true;
  return false;
}

OptionTexts TextsOf(const OptionValues& values) {
  OptionTexts texts;
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    if (const OptionInfo* option = FindOption(it.key())) texts.Set(option->Id, &it.value());
  return texts;
}
