/*
 * Checks a parsed command line against one of two tables, one for a batch and one for a single
 * application. A table is read from the top and stops at the first broken rule, whose text becomes
 * the refusal; no broken rule gives nullopt. The order of the rows therefore decides which message
 * a user sees when several rules are broken.
 */
#include "cli/usage_rules.h"

#include "cli/results_file.h"
#include "cli/sizing_chart.h"

#include <QCoreApplication>

#include <cstddef>

namespace {

// Gives the lambdas below, which belong to no class, a tr() with the translation context
// SizeCommand.
struct Tr {
  Q_DECLARE_TR_FUNCTIONS(SizeCommand)
};

// Each rule names when it is broken and what is said.
struct Usage {
  const CommandLine& Line;
  const QStringList& Arguments;
  bool Json;  // --json among the arguments, as the refusal is given
};

// Refusal is called only after Broken returned true for the same usage, so it may read an optional
// or a first key that Broken found present. The lambdas capture nothing, as plain function
// pointers require.
struct UsageRule {
  bool (*Broken)(const Usage& usage);
  QString (*Refusal)(const Usage& usage);
};

QLatin1String NameOf(bool first, const char* ifFirst, const char* otherwise) {
  return QLatin1String(first ? ifFirst : otherwise);
}

const UsageRule BatchRules[] = {
    {[](const Usage& u) { return u.Line.Json || u.Line.Compare; },
     [](const Usage& u) {
       // With both options given, --json is the one named.
       return Tr::tr("--%1: a batch writes CSV").arg(NameOf(u.Line.Json, "json", "compare"));
     }},
    {[](const Usage& u) { return u.Line.ChartPath.has_value(); },
     [](const Usage&) { return Tr::tr("--chart: a batch writes no chart"); }},
    {[](const Usage& u) { return u.Line.OpenPath.has_value(); },
     [](const Usage&) { return Tr::tr("--open: a batch reads CSV"); }},
    {[](const Usage& u) { return u.Line.SavePath && *u.Line.SavePath == u"-"; },
     [](const Usage&) { return Tr::tr("--save -: standard output holds the CSV, not the saved project"); }},
    {[](const Usage& u) { return !u.Line.Values.isEmpty(); },
     [](const Usage& u) {
       // The map is sorted by name, so with --oil and --flow given the message names --flow,
       // whatever their order on the command line.
       return Tr::tr("--%1: with --batch the options are columns of the CSV file")
           .arg(u.Line.Values.firstKey());
     }},
    {[](const Usage& u) { return u.Line.ResultsPath && !ResultsFileNameAccepted(*u.Line.ResultsPath); },
     [](const Usage& u) {
       return Tr::tr("--results '%1': the file name must end in .csv or .xlsx").arg(*u.Line.ResultsPath);
     }},
};

// The options that need a batch come first, then those that clash with each other. Two rules read
// different flags: --save looks at the parsed line, --compare at the `json` the caller passes.
const UsageRule SingleRules[] = {
    {[](const Usage& u) { return u.Line.ResultsPath.has_value(); },
     [](const Usage&) { return Tr::tr("--results: only a batch has a results table"); }},
    {[](const Usage& u) { return u.Line.OrderFormDir || u.Line.Overwrite; },
     [](const Usage& u) {
       return Tr::tr("--%1: only for a batch's order-form column")
           .arg(NameOf(u.Line.OrderFormDir.has_value(), "order-form-dir", "overwrite"));
     }},
    {[](const Usage& u) { return u.Line.Jobs.has_value(); },
     [](const Usage&) { return Tr::tr("--jobs: only a batch is sized by several threads"); }},
    {[](const Usage& u) { return u.Line.SavePath && *u.Line.SavePath == u"-" && u.Line.Json; },
     [](const Usage&) {
       return Tr::tr("--save -: standard output holds the saved application, not the JSON report");
     }},
    {[](const Usage& u) { return u.Line.Compare && u.Json; },
     [](const Usage&) { return Tr::tr("--compare: the JSON report compares the sizes itself"); }},
    {[](const Usage& u) { return u.Line.ChartPath && !ChartFileNameAccepted(*u.Line.ChartPath); },
     [](const Usage& u) {
       return Tr::tr("--chart '%1': the file name must end in .svg or .png").arg(*u.Line.ChartPath);
     }},
    {[](const Usage& u) { return u.Arguments.isEmpty(); },
     [](const Usage&) { return Tr::tr("--series is required (HK or LK)"); }},
};

// The table's length is taken from its type, so a new row needs no count changed.
template <std::size_t N>
std::optional<QString> FirstBrokenRule(const UsageRule (&rules)[N], const Usage& usage) {
  for (const UsageRule& rule : rules)
    if (rule.Broken(usage)) return rule.Refusal(usage);
  return std::nullopt;
}

}  // namespace

std::optional<QString> BatchUsageRefusal(const CommandLine& line, const QStringList& arguments) {
  // The false stands for a flag that no batch rule reads; they look at the parsed line's own Json.
  return FirstBrokenRule(BatchRules, Usage{line, arguments, false});
}

std::optional<QString> SingleUsageRefusal(const CommandLine& line, const QStringList& arguments, bool json) {
  return FirstBrokenRule(SingleRules, Usage{line, arguments, json});
}
