#include "size_command.h"

#include "csv.h"
#include "order_form.h"
#include "size_output.h"
#include "size_request.h"
#include "sizing_chart.h"
#include "sizing_run.h"
#include "units.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#ifndef TARNWICK_VERSION
#define TARNWICK_VERSION "4.0"
#endif

namespace {

int ExitStatusOf(Status status) {
  switch (status) {
    case Status::Ok:
      return ExitSuitable;
    case Status::NoFilter:
    case Status::Refused:
      return ExitNoFilter;
    case Status::Rejected:
      break;
  }
  return ExitRejected;
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

SizeResult SizeOptions(const OptionValues& values, UnitSystem defaultUnits) {
  try {
    Request request = BuildRequest(values, defaultUnits);
    SizeResult result = Size(request);
    WriteRequestedOrderForm(values, request, result);
    return result;
  } catch (const UsageError& error) {
    return Rejection({error.Text});
  }
}

int RunBatch(const QString& path, std::istream& standardInput, std::ostream& out, std::ostream& err,
             UnitSystem defaultUnits) {
  std::ifstream file;
  std::istream* in = &standardInput;
  if (path != u"-") {
    file.open(path.toStdString(), std::ios::binary);
    if (!file.is_open()) {
      err << "tarnwick-size: cannot read " << Utf8(path) << ": " << std::strerror(errno) << '\n';
      return ExitRejected;
    }
    in = &file;
  }
  const std::string source = path == u"-" ? std::string("standard input") : Utf8(path);
  CsvReader reader(*in);
  QStringList header;
  bool unterminated = false;
  if (!reader.Next(header, unterminated) || in->bad()) {
    err << "tarnwick-size: " << source << ": " << (in->bad() ? "cannot be read" : "no header line") << '\n';
    return ExitRejected;
  }
  for (QString& name : header) name = name.trimmed().toLower();
  for (int i = 0; i < header.size(); ++i) {
    QString problem;
    if (!FindOption(header[i]))
      problem = QStringLiteral("unknown column '%1'").arg(header[i]);
    else if (header.indexOf(header[i]) != i)
      problem = QStringLiteral("column '%1' appears twice").arg(header[i]);
    if (unterminated) problem = QStringLiteral("unterminated quoted column name");
    if (!problem.isEmpty()) {
      err << "tarnwick-size: " << source << ": header: " << Utf8(problem) << '\n';
      return ExitRejected;
    }
  }
  if (!header.contains(QLatin1String("series"))) {
    err << "tarnwick-size: " << source << ": header: no series column\n";
    return ExitRejected;
  }

  WriteCsvRow(out, BatchColumns);
  int worst = ExitSuitable;
  int row = 0;
  QStringList fields;
  while (reader.Next(fields, unterminated)) {
    if (in->bad()) break;
    if (fields.size() == 1 && fields.first().isEmpty() && header.size() > 1) continue;  // a blank line
    ++row;
    SizeResult result;
    if (unterminated) {
      result = Rejection({QStringLiteral("a quoted field is not closed before the end of the input")});
    } else if (fields.size() != header.size()) {
      result = Rejection(
          {QStringLiteral("the row has %1 fields, the header %2").arg(fields.size()).arg(header.size())});
    } else {
      OptionValues values;
      for (int i = 0; i < header.size(); ++i)
        if (!fields[i].isEmpty()) values.insert(header[i], fields[i]);
      result = SizeOptions(values, defaultUnits);
    }
    WriteCsvRow(out, BatchCells(row, result));
    worst = std::max(worst, ExitStatusOf(result.State));
  }
  if (in->bad()) {
    err << "tarnwick-size: " << source << ": read error after row " << row << '\n';
    return ExitRejected;
  }
  return worst;
}

const char* const HelpText =
    R"(Usage: tarnwick-size --series HK|LK [options]
       tarnwick-size --batch FILE|-

Sizes a filter of the high-pressure (HK) or return-line (LK) series without windows: the same
checks, messages, numbers and part numbers as "Suggest Filter" in Tarnwick.

Options:
  --series HK|LK          filter series (required)
  --units metric|us       unit system of every number in and out; default: from the regional
                          setting, as Tarnwick decides it (only "United States" gives us)
  --oil TEXT              an entry of the oil lists, e.g. "Shell Tellus T 46" (case and runs of
                          blanks do not matter); its grade follows the oil-list rule. Oil mode
  --grade N               an ISO viscosity grade (1 to 1500). Oil mode
  --hot-temp N            hot temperature, whole number, deg C or deg F (oil mode; default 0)
  --cold-temp N           cold temperature (oil mode; default 0)
  --hot-viscosity N       hot viscosity in cSt (viscosity mode, that is without --oil and
                          --grade; default 30)
  --cold-viscosity N      cold viscosity in cSt (viscosity mode; default 30)
  --flow N                flow rate, whole number, l/min or US gal/min
  --media L               filter media letter: HK A B C D E F G H; LK A B D E G N S
  --micron N              micron rating 3 5 10 20 25 40 60 (LK also 100); media and micron
                          together, in a combination the media dialog offers
  --seal B|E|V            seal NBR, EPDM or FPM (default B)
  --connection L          HK: B N U F G; LK: B N U F (default B)
  --valve L               HK only: O B R N M (default O)
  --indicator CODE        HK: V A E P; LK: M, "G 42", "G 110", "G 220" (default none)
  --voltage 024|110|220   HK: required with indicator P, refused otherwise
  --thermostop            HK: indicator with thermostop (needs an indicator)
  --indicator-pos 1|cover|2
                          LK: indicator position, required with an indicator
  --leakage 1|cover|2     LK: leakage-oil connection at that position (default none)
  --threaded-outlet       LK: threaded outlet
  --connection-size 0|1|2 LK: the standard (0), second (1) or third (2) connection size of the
                          chosen filter size; not with the SAE flange (default 0)
  --hot-limit X           permitted operating pressure drop in bar or psi
  --cold-limit X          permitted start-up pressure drop in bar or psi; both are checked as
                          the pressure-limit dialog's OK checks them (default: the series'
                          standard limits; a limit not given stands at its standard value)
  --size N                take size N (1 to 6) instead of the recommended one; accepted only for
                          a suitable size, as "Override" in the calculations dialog
  --order-form FILE       also write the order form of the application as a one-page PDF
                          (A4; Letter in US customary units), as Tarnwick prints it; only when
                          the exit status is 0. Its numbers and date follow the regional
                          settings, as in Tarnwick
  --company TEXT          customer name on the order form
  --application TEXT      filter application on the order form
  --order-ref TEXT        order reference on the order form (written in capitals)
  --json                  one JSON object instead of the readable report
  --chart FILE            also write the pressure-drop chart of the calculations dialog for this
                          application to FILE: SVG, or PNG for a name ending in .png; the chosen
                          size is emphasised (none when no size is suitable)
  --batch FILE|-          size one application per CSV row of FILE (- for standard input)
  --help                  this text
  --version               the version

Codes may also be given as the windows' item texts ("EPDM", "Pressure Gauge"). An empty --seal,
--connection or --valve leaves that choice unspecified, and an empty --oil leaves the oil
unspecified, as in the window; the checks then report it. Without --flow, or without --media and
--micron, the checks report the missing value as the window does. Numbers are read and written
with a full stop as the decimal separator.

Output:
  A readable report on standard output. With --json one object: series, units, pressure_unit,
  mode, oil, grade, hot_temp, cold_temp (null in viscosity mode), hot_viscosity, cold_viscosity,
  flow, hot_limit, cold_limit, sizes (six, each with size, code, the three verdicts and table:
  the base-line, operating and start-up rows of viscosity, multiplier, element, housing and
  assembly drop), recommended_size, chosen_size (0 for none), part_number, element_number,
  operating_drop, start_up_drop (null for none), order_allowed and messages (advisories of the
  limits, then what the window shows after the search). Pressures are in bar or psi, as the
  unit system in force. Rejected input gives the window's messages in its order: one a line on
  standard error, or {"errors": [...]} on standard output with --json.

Exit status:
  0  a suitable size was found and may be ordered
  1  no size is suitable, or the SAE-flange rule refuses the order (LK sizes 1 to 4)
  2  the input was rejected (the window's messages), the command line is wrong, or the order
     form or the chart file cannot be written (no report then)

Batch:
  The first CSV line names the columns after the long options without dashes (series, oil,
  hot-temp, flow, media, micron, ...); any subset in any order, series required. An empty cell
  means the option is not given; thermostop and threaded-outlet take 1, 0, true, false, yes or
  no. Quoting follows RFC 4180 in and out ("Shell Tellus T  46", "1"""). Each input row gives one
  output row at once, in order:
    row,status,part_number,element_number,recommended_size,chosen_size,hot_viscosity,
    cold_viscosity,operating_drop,start_up_drop,message
  status is ok, no-filter, refused or rejected; message holds the messages, joined by "; ".
  An order-form column names the PDF of each row's order form (empty: none), with the columns
  company, application and order-ref; only ok rows get one, and a file that cannot be written
  makes its row rejected. A rejected row does not stop the batch. The exit status is 0 when
  every row is ok, otherwise the highest status of its rows (1 for no-filter or refused, 2 for
  rejected); 2 without any output row when the file or its header cannot be read.
)";

void ReportUsageError(const QString& text, bool json, std::ostream& out, std::ostream& err) {
  if (json) {
    out << ErrorsJson({text}).toStdString();
  } else {
    err << "tarnwick-size: " << Utf8(text) << "\nTry 'tarnwick-size --help' for more information.\n";
  }
}

}  // namespace

int RunSizeCommand(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  const bool json = arguments.contains(QLatin1String("--json"));
  CommandLine line;
  try {
    line = ParseCommandLine(arguments);
  } catch (const UsageError& error) {
    ReportUsageError(error.Text, json, out, err);
    return ExitRejected;
  }
  if (line.Help) {
    out << HelpText;
    return ExitSuitable;
  }
  if (line.Version) {
    out << "tarnwick-size " TARNWICK_VERSION "\n";
    return ExitSuitable;
  }
  const UnitSystem defaultUnits = UnitSystemForCountry(SystemCountryName());
  if (line.BatchPath) {
    QString problem;
    if (line.Json)
      problem = QStringLiteral("--json: a batch writes CSV");
    else if (line.ChartPath)
      problem = QStringLiteral("--chart: a batch writes no chart");
    else if (!line.Values.isEmpty())
      problem = QStringLiteral("--%1: with --batch the options are columns of the CSV file")
                    .arg(line.Values.firstKey());
    if (!problem.isEmpty()) {
      ReportUsageError(problem, false, out, err);
      return ExitRejected;
    }
    return RunBatch(*line.BatchPath, in, out, err, defaultUnits);
  }
  if (line.ChartPath && !ChartFileNameAccepted(*line.ChartPath)) {
    ReportUsageError(
        QStringLiteral("--chart '%1': the file name must end in .svg or .png").arg(*line.ChartPath), json,
        out, err);
    return ExitRejected;
  }
  if (arguments.isEmpty()) {
    ReportUsageError(QStringLiteral("--series is required (HK or LK)"), json, out, err);
    return ExitRejected;
  }

  SizeResult result;
  Request request;
  try {
    request = BuildRequest(line.Values, defaultUnits);
    result = Size(request);
    WriteRequestedOrderForm(line.Values, request, result);
  } catch (const UsageError& error) {
    ReportUsageError(error.Text, json, out, err);
    return ExitRejected;
  }
  if (result.State == Status::Rejected) {
    if (json)
      out << ErrorsJson(result.Errors).toStdString();
    else
      for (const QString& text : result.Errors) err << Utf8(text) << '\n';
    return ExitRejected;
  }
  if (line.ChartPath) {
    const QString problem = WriteSizingChart(request, result.Chosen, *line.ChartPath);
    if (!problem.isEmpty()) {
      if (json)
        out << ErrorsJson({problem}).toStdString();
      else
        err << "tarnwick-size: " << Utf8(problem) << '\n';
      return ExitRejected;
    }
  }
  if (json)
    out << ResultJson(result).toStdString();
  else
    out << Utf8(TextReport(result));
  return ExitStatusOf(result.State);
}
