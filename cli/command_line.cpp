// The parsing of tarnwick-size's arguments into the application's options and the tool's own.

#include "cli/command_line.h"

#include "core/enquiry/option_text.h"

#include <QCoreApplication>

// Walks the list once by index, because an option may take the argument after it as its value.
// Parsing starts at index 0, so the list must come without the program's name, which would be
// refused as an unexpected argument. The first fault ends the parsing, and `line` then holds what
// was read before it.
std::optional<QString> ParseCommandLine(const QStringList& arguments, CommandLine& line) {
  // The duplicate test below asks `line` itself what was already given, so leftovers of an earlier
  // call would be reported as given twice.
  line = CommandLine();
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // A bare "--" is refused here too. A lone "-" gets through only as the value of the option
    // before it, which consumes it.
    if (!argument.startsWith(QLatin1String("--")) || argument.size() == 2)
      return QCoreApplication::translate("CommandLine", "unexpected argument '%1'").arg(argument);
    QString name = argument.mid(2);
    std::optional<QString> attached;
    // Split at the first equals sign only: --oil=a=b gives the name oil and the value a=b. With
    // --oil= the value is empty but present, so the next argument is not taken for it.
    if (const qsizetype equals = name.indexOf(u'='); equals >= 0) {
      attached = name.mid(equals + 1);
      name.truncate(equals);
    }
    if (name == u"json" || name == u"help" || name == u"version" || name == u"overwrite" ||
        name == u"compare") {
      // The tool's own switches end here, before the duplicate test, so giving one twice does no
      // harm.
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
    // Presence is tested, not content: an option given with an empty value still counts as given.
    if (line.Values.contains(name) || (name == u"batch" && line.BatchPath) ||
        (name == u"chart" && line.ChartPath) || (name == u"jobs" && line.Jobs) ||
        (name == u"order-form-dir" && line.OrderFormDir) || (name == u"open" && line.OpenPath) ||
        (name == u"save" && line.SavePath) || (name == u"results" && line.ResultsPath))
      return QCoreApplication::translate("CommandLine", "%1 is given twice").arg(Dashed(name));
    QString value;
    if (attached) {
      // An attached value comes first, so a flag written with one keeps that value in place of the
      // "1" below.
      value = *attached;
    } else if (known && known->Flag) {
      value = QStringLiteral("1");
    } else {
      if (i + 1 >= arguments.size())
        return QCoreApplication::translate("CommandLine", "%1 needs a value").arg(Dashed(name));
      // The next argument is taken whatever it looks like, even one that begins with dashes, and
      // the index moves past it so that it is not parsed as an option.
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
      // The only value checked while parsing. The other values are stored as text, and how options
      // go together is not looked at here.
      line.Jobs = ParseWholeNumber(value, 1, MaxJobs);
      if (!line.Jobs)
        return QCoreApplication::translate("CommandLine", "%1 '%2': a whole number from 1 to %3 is expected")
            .arg(Dashed(name), value)
            .arg(MaxJobs);
    } else
      line.Values.insert(name, value);
  }
  // No message means that every argument was accepted.
  return std::nullopt;
}
