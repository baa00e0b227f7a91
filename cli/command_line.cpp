// The command line's options: the table of an application's options by name, and the parsing of
// the arguments into them.

#include "option_text.h"
#include "size_request.h"

#include <QCoreApplication>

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

std::optional<QString> ParseCommandLine(const QStringList& arguments, CommandLine& line) {
  line = CommandLine();
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!argument.startsWith(QLatin1String("--")) || argument.size() == 2)
      return QCoreApplication::translate("CommandLine", "unexpected argument '%1'").arg(argument);
    QString name = argument.mid(2);
    std::optional<QString> attached;
    if (const qsizetype equals = name.indexOf(u'='); equals >= 0) {
      attached = name.mid(equals + 1);
      name.truncate(equals);
    }
    if (name == u"json" || name == u"help" || name == u"version" || name == u"overwrite" ||
        name == u"compare") {
      if (attached) return QCoreApplication::translate("CommandLine", "%1 takes no value").arg(Dashed(name));
      (name == u"json"      ? line.Json
       : name == u"help"    ? line.Help
       : name == u"version" ? line.Version
       : name == u"compare" ? line.Compare
                            : line.Overwrite) = true;
      continue;
    }
    const OptionInfo* known = FindOption(name);
    if (!known && name != u"batch" && name != u"chart" && name != u"jobs" && name != u"order-form-dir" &&
        name != u"open" && name != u"save" && name != u"results")
      return QCoreApplication::translate("CommandLine", "unknown option %1").arg(Dashed(name));
    if (line.Values.contains(name) || (name == u"batch" && line.BatchPath) ||
        (name == u"chart" && line.ChartPath) || (name == u"jobs" && line.Jobs) ||
        (name == u"order-form-dir" && line.OrderFormDir) || (name == u"open" && line.OpenPath) ||
        (name == u"save" && line.SavePath) || (name == u"results" && line.ResultsPath))
      return QCoreApplication::translate("CommandLine", "%1 is given twice").arg(Dashed(name));
    QString value;
    if (attached) {
      value = *attached;
    } else if (known && known->Flag) {
      value = QStringLiteral("1");
    } else {
      if (i + 1 >= arguments.size())
        return QCoreApplication::translate("CommandLine", "%1 needs a value").arg(Dashed(name));
      value = arguments[++i];
    }
    if (name == u"batch")
      line.BatchPath = value;
    else if (name == u"chart")
      line.ChartPath = value;
    else if (name == u"order-form-dir")
      line.OrderFormDir = value;
    else if (name == u"open")
      line.OpenPath = value;
    else if (name == u"save")
      line.SavePath = value;
    else if (name == u"results")
      line.ResultsPath = value;
    else if (name == u"jobs") {
      line.Jobs = ParseWholeNumber(value, 1, MaxJobs);
      if (!line.Jobs)
        return QCoreApplication::translate("CommandLine", "%1 '%2': a whole number from 1 to %3 is expected")
            .arg(Dashed(name), value)
            .arg(MaxJobs);
    } else
      line.Values.insert(name, value);
  }
  return std::nullopt;
}

OptionTexts TextsOf(const OptionValues& values) {
  OptionTexts texts;
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    if (const OptionInfo* option = FindOption(it.key())) texts.Set(option->Id, &it.value());
  return texts;
}
