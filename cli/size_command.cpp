#include "size_command.h"

#include "command_line.h"
#include "command_output.h"
#include "compare_report.h"
#include "engine/application_file.h"
#include "file_writer.h"
#include "order_form.h"
#include "output_text.h"
#include "project_command.h"
#include "engine/project_file.h"
#include "results_file.h"
#include "enquiry/saved_application.h"
#include "size_batch.h"
#include "size_output.h"
#include "enquiry/size_request.h"
#include "sizing_chart.h"
#include "enquiry/sizing_run.h"
#include "units.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <new>
#include <system_error>
#include <optional>
#include <ostream>
#include <string>

#include "brennmoor_version.h"

namespace {

// A message for standard error: texts from the input in it have their control characters escaped.
std::string ForTerminal(const QString& text) {
  return DisplayText(text);
}

struct Tr {
  Q_DECLARE_TR_FUNCTIONS(SizeCommand)
};

QString HelpText() {
  return QCoreApplication::translate(
      "SizeCommand",
      R"(Usage: tarnwick-size --series HK|LK [options]
       tarnwick-size --batch FILE|- [--jobs N] [--order-form-dir DIR] [--overwrite] [--results FILE]
                     [--save PROJECT]
       tarnwick-size --open PROJECT [--save PROJECT] [--order-form FILE]

Sizes a filter of the high-pressure (HK) or return-line (LK) series without windows: the same
checks, messages, numbers and part numbers as "Suggest Filter" in Tarnwick.

Options:
  --series HK|LK          filter series (required)
  --units metric|us       unit system of every number in and out; default: from the regional
                          setting, as Tarnwick decides it (only "United States" gives us)
  --language en|de        language of the texts (report, messages, order form, this help);
                          default: the locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English
                          for a language without a translation. Codes, part numbers, JSON keys
                          and the batch's CSV stay as they are in any language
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
                          settings, as in Tarnwick. Only a regular file (or a new name) is
                          replaced, through a symbolic link where FILE is one
  --company TEXT          customer name on the order form
  --application TEXT      filter application on the order form
  --order-ref TEXT        order reference on the order form (written in capitals)
  --open FILE|-           size a saved application (.brennmoor; - for standard input): its
                          values stand for the options not given, and an option given replaces
                          the file's value (with --oil or --grade the oil, with a viscosity the
                          oil and that viscosity, with --media the media and micron); its
                          numbers are converted when --units names the other unit system. Sized
                          as saved (no option but --units, --order-form and the order details),
                          it keeps the size saved as chosen while that is suitable, and the
                          report says when the part number or the drops differ from the saved
                          ones; a saved connection size holds for its filter size only. A
                          project (several positions) has each position sized again, with the
                          options given over its own: the batch's CSV with its units column,
                          one row for each position in the project's order; --save then saves
                          the project with a new revision, and --order-form writes one PDF of
                          the summary pages (customer, positions with part and element numbers,
                          date, revision) and the order form of each position that may be
                          ordered
  --save FILE|-           also save the sized application as FILE (.brennmoor), as Tarnwick
                          saves it; not when the input is rejected, nor over a write-protected
                          file; - writes it to standard output in place of the report. With
                          --batch: the rows not rejected as a project, each position named by
                          its application column ("Row N" without one), its revisions
                          continuing those of a project saved over
  --json                  one JSON object instead of the readable report
  --compare               after the readable report, all six sizes side by side (drops,
                          limits, margins in percent, nominal flow and the share of it used,
                          every failing reason, the numbers of each suitable size) and, when no
                          size is suitable, what would fit
  --chart FILE            also write the pressure-drop chart of the calculations dialog for this
                          application to FILE: SVG, or PNG for a name ending in .png; the chosen
                          size is emphasised (none when no size is suitable)
  --batch FILE|-          size one application per CSV row of FILE (- for standard input)
  --jobs N                with --batch: size the rows in N threads (1 to 64; default 1); the
                          output is the same, in the same order
  --order-form-dir DIR    with --batch: the folder the order-form column's names are in
                          (default: the current folder)
  --overwrite             with --batch: an order form replaces an existing file of its name
  --results FILE          with --batch: write the results table to FILE instead of standard
                          output: CSV, or an XLSX workbook for a name ending in .xlsx; written
                          whole at the end (the table is held in memory until then)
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
  flow, hot_limit, cold_limit, sizes (six, each with size, code, the three verdicts, table:
  the base-line, operating and start-up rows of viscosity, multiplier, element, housing and
  assembly drop, operating_margin and start_up_margin: what is left of each limit as a fraction
  of it, below 0 above the limit, nominal_flow in l/min or gal/min, and reasons: every failing
  verdict, flow_too_high, operating_too_high, start_up_too_high), recommended_size, chosen_size
  (0 for none), part_number, element_number, operating_drop, start_up_drop (null for none),
  order_allowed, messages (advisories of the limits, then what the window shows after the
  search) and alternatives (empty unless no size is suitable: each a change that makes one
  suitable, smallest size first, then the lower flows; kind media with media and micron, limits
  with hot_limit, cold_limit, hot_above_recommendation and cold_above_recommendation, cold_temp
  with cold_temp, or flow with flow; change in words; and size, code, part_number,
  element_number, operating_drop and start_up_drop of the size it gives). Pressures are in bar
  or psi, as the unit system in force.

  Example, the sizes compared for an enquiry that no size suits:
    tarnwick-size --series LK --grade 46 --hot-temp 50 --cold-temp 5 --flow 180 \)"
      // The line break apart: lupdate joins the lines of a raw string at a "\".
      "\n"
      R"(                  --media G --micron 10 --indicator M --indicator-pos 1 --compare

  Rejected input gives the window's messages in its order: one a line on
  standard error, or {"errors": [...]} on standard output with --json.

Exit status:
  0  a suitable size was found and may be ordered
  1  no size is suitable, or the SAE-flange rule refuses the order (LK sizes 1 to 4)
  2  the input was rejected (the window's messages), the command line is wrong, the tool ran
     out of memory, or the order form, the chart or the saved application cannot be written
     (no report then)
  3  the output could not be written (a full disk, a closed standard output, a reader gone
     away); standard error says why, and a batch stops at the first failed write

  The order form, the chart and the saved application are made and written aside first, and
  put in place (each replacing its file whole) only after the report has gone out: when any
  cannot be made or written, or the status is 3, no file is changed. A file --open cannot
  take gives status 2 with the reason. Should the last step, putting a file
  in place, fail after the report, standard error says so and the status is 2. When
  the file is in place but its folder cannot be synced (so whether it survives a system
  crash is not known), standard error says that and the status stays. An empty name
  (--order-form '', --save '') is refused with status 2.

Batch:
  The first CSV line names the columns after the long options without dashes (series, oil,
  hot-temp, flow, media, micron, ...); any subset in any order, series required. An empty cell
  means the option is not given; thermostop and threaded-outlet take 1, 0, true, false, yes or
  no. Quoting follows RFC 4180 in and out ("Shell Tellus T  46", "1"""); a row with text after a
  closing quote ("12"5) is rejected. A header with semicolons and no comma makes a semicolon
  CSV, as a spreadsheet with a decimal comma saves it: numbers are read and written with a
  decimal comma, and standard error says so. A column the sizing does not know is the user's
  own: it goes through to the results, after the row number, and standard error names it once.
  Each input row gives one output row, in order; the rows go out in blocks, and at once
  whenever no more input is at hand:
    row,[own columns,]status,part_number,element_number,recommended_size,chosen_size,
    hot_viscosity,cold_viscosity,operating_drop,start_up_drop,message,alternative[,units]
  status is ok, no-filter, refused, rejected or form-not-written; message holds the messages,
  joined by "; ", a rejected row's starting with its row in the sheet (the header is row 1)
  and naming the columns; drops are rounded as the calculations dialog shows them, part
  numbers as the order form prints them; units comes when the input has a units column;
  alternative, on a no-filter row, the first change --compare lists and the part number it
  gives ("Filter media Paper (D)  10 micron: LK 070 D10 B/B  M1"), empty when none fits.
  An order-form column names the PDF of each row's order form (empty: none), with the columns
  company, application and order-ref; only ok rows get one, and a file that cannot be written
  keeps its row's sizing, with the status form-not-written and the reason in the message; a
  batch with that column is sized by one thread, whatever --jobs
  says. The names are relative to --order-form-dir; an absolute name, '.' or '..', a name
  through a symbolic link, a name with a control character or a bidirectional control, the
  input or output file, the program's own files and settings files (in the program's folder
  every name they have there, the file there or not), a name an earlier row used, and an
  existing file without --overwrite are refused for that row. A
  row longer than 1 MiB or with more than 256 fields is rejected, and reading goes on at its
  end (the first line end outside quotes: one record is one row, whatever it holds); a row
  that does not end within 1 GiB stops the batch with status 2. Input in
  UTF-16 or UTF-32 is refused with status 2: save it as UTF-8. A rejected row does not stop
  the batch. The exit status is 0 when every row is ok, otherwise the highest status of its
  rows (1 for no-filter or refused, 2 for rejected or form-not-written); 2 without any output
  row when the file or
  its header cannot be read; 3 when the output cannot be written.

File names are taken as the bytes given, UTF-8 or not. Messages show control characters from
the input escaped: \0 for NUL, \t, \n and \r, \x1b for the other control characters, \u009b for
those from U+0080 to U+009F, and \xe9 for a byte of a file name that is not UTF-8.
)");
}

void ReportUsageError(const QString& text, bool json, std::string& out, std::ostream& err) {
  if (json) {
    out += ErrorsJson({text}).toStdString();
  } else {
    err << "tarnwick-size: " << ForTerminal(text) << '\n'
        << Tr::tr("Try 'tarnwick-size --help' for more information.").toStdString() << '\n';
  }
}

// The files one application asks for, made and written aside while the command runs, put in place
// only once the report has gone out.
struct CommandFiles {
  struct File {
    const char* Option;
    QString Path;
    PreparedFile Prepared;
  };
  File OrderForm{"--order-form", {}, {}};
  File Chart{"--chart", {}, {}};
  File Saved{"--save", {}, {}};
};

QString CannotWrite(const char* option, const QString& path, const QString& reason) {
  return Tr::tr("%1 '%2': cannot write: %3").arg(QLatin1String(option), path, reason);
}

// The saved file made ready aside: a write-protected file is not replaced.
FileWriteResult PrepareSaved(FileWriter& writer, CommandFiles::File& saved, const QString& path,
                             const QByteArray& bytes) {
  saved.Path = path;
  FileWriteResult written;
  written.Reason = ApplicationTargetProblem(path);
  if (written.Ok()) written = writer.Prepare(path, bytes, {}, saved.Prepared);
  return written;
}

// --save - with CSV on standard output.
bool RefusedSaveToOutput(const CommandLine& line, std::string& out, std::ostream& err) {
  if (!line.SavePath || *line.SavePath != u"-") return false;
  ReportUsageError(Tr::tr("--save -: standard output holds the CSV, not the saved project"), false, out, err);
  return true;
}

// --open PROJECT: the batch's rows of its positions; --save and --order-form as for one
// application, made aside and put in place after the rows have gone out.
int RunOpenedProject(const Project& project, const CommandLine& line, UnitSystem defaultUnits,
                     std::string& out, std::ostream& err, CommandFiles& files) {
  if (line.Json || line.Compare || line.ChartPath) {
    ReportUsageError(Tr::tr("--%1: a project is sized as a batch, into CSV")
                         .arg(line.Json      ? QLatin1String("json")
                              : line.Compare ? QLatin1String("compare")
                                             : QLatin1String("chart")),
                     false, out, err);
    return ExitRejected;
  }
  if (RefusedSaveToOutput(line, out, err)) return ExitRejected;
  const QString orderForm = line.Values.value(QStringLiteral("order-form"));
  ProjectRun run = RunProject(project, line.Values, defaultUnits, line.SavePath.has_value(),
                              !orderForm.isEmpty(), QDateTime::currentDateTimeUtc(), out);
  const auto fail = [&](const QString& problem) {
    out.clear();  // no rows when a file asked for cannot be made
    files.OrderForm.Prepared.Discard();
    err << "tarnwick-size: " << ForTerminal(problem) << '\n';
    return ExitRejected;
  };
  if (run.Problem) return fail(*run.Problem);
  FileWriter writer;
  if (!orderForm.isEmpty()) {
    files.OrderForm.Path = orderForm;
    const FileWriteResult written = writer.Prepare(orderForm, run.OrderFormPdf, {}, files.OrderForm.Prepared);
    if (!written.Ok()) return fail(CannotWrite(files.OrderForm.Option, orderForm, written.Reason));
  }
  if (line.SavePath) {
    const FileWriteResult written = PrepareSaved(writer, files.Saved, *line.SavePath, run.SavedBytes);
    if (!written.Ok()) return fail(CannotWrite(files.Saved.Option, files.Saved.Path, written.Reason));
    for (const QString& name : run.Kept)
      err << "tarnwick-size: "
          << ForTerminal(Tr::tr("--save: the position \"%1\" was rejected and is saved as it was").arg(name))
          << '\n';
  }
  return run.Status;
}

// The rules of which options go together, for a batch and for one application: each names
// when it is broken and what is said; the first broken one, in this order, is the refusal.
struct Usage {
  const CommandLine& Line;
  const QStringList& Arguments;
  bool Json;  // --json among the arguments, as the refusal is given
};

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
       return Tr::tr("--%1: with --batch the options are columns of the CSV file")
           .arg(u.Line.Values.firstKey());
     }},
};

const UsageRule SingleRules[] = {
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

template <std::size_t N>
std::optional<QString> FirstBrokenRule(const UsageRule (&rules)[N], const Usage& usage) {
  for (const UsageRule& rule : rules)
    if (rule.Broken(usage)) return rule.Refusal(usage);
  return std::nullopt;
}

int RunCommand(const QStringList& arguments, std::istream& in, CommandOutput& output, std::ostream& err,
               CommandFiles& files) {
  std::string& out = output.Buffer();
  const bool json = arguments.contains(QLatin1String("--json"));
  CommandLine line;
  if (const std::optional<QString> refusal = ParseCommandLine(arguments, line)) {
    ReportUsageError(*refusal, json, out, err);
    return ExitRejected;
  }
  if (line.Help) {
    out += HelpText().toStdString();
    return ExitSuitable;
  }
  if (line.Version) {
    out += "tarnwick-size " BRENNMOOR_VERSION "\n";
    return ExitSuitable;
  }
  const UnitSystem defaultUnits = UnitSystemOfLocale();
  if (line.BatchPath) {
    // A batch's refusals go to standard error: it writes CSV, never JSON.
    if (const std::optional<QString> refusal = FirstBrokenRule(BatchRules, Usage{line, arguments, json})) {
      ReportUsageError(*refusal, false, out, err);
      return ExitRejected;
    }
    if (line.ResultsPath && !ResultsFileNameAccepted(*line.ResultsPath)) {
      ReportUsageError(
          Tr::tr("--results '%1': the file name must end in .csv or .xlsx").arg(*line.ResultsPath), false,
          out, err);
      return ExitRejected;
    }
    const BatchFiles batchFiles{line.OrderFormDir.value_or(QString()), line.Overwrite,
                                line.ResultsPath.value_or(QString()), CsvLimits{}};
    if (!line.SavePath)
      return RunBatch(*line.BatchPath, in, output, err, defaultUnits, line.Jobs.value_or(1), batchFiles);
    // --save: the rows sized are kept as a project, whose revisions continue those of the
    // project saved over.
    QList<SizedRow> rows;
    const int status =
        RunBatch(*line.BatchPath, in, output, err, defaultUnits, line.Jobs.value_or(1), batchFiles, &rows);
    if (status == ExitWriteFailed) return status;
    if (rows.isEmpty()) {
      err << "tarnwick-size: "
          << ForTerminal(Tr::tr("--save '%1': no row was sized; nothing is saved").arg(*line.SavePath))
          << '\n';
      return std::max(status, int{ExitRejected});
    }
    const ProjectRead before = ReadProjectFile(*line.SavePath);
    const Project project =
        ProjectOfRows(rows, before.Ok() && before.Version == ProjectFormatVersion ? *before.Read : Project{},
                      QDateTime::currentDateTimeUtc());
    FileWriter writer;
    if (const FileWriteResult written =
            PrepareSaved(writer, files.Saved, *line.SavePath, ProjectFileBytes(project));
        !written.Ok()) {
      err << "tarnwick-size: "
          << ForTerminal(CannotWrite(files.Saved.Option, files.Saved.Path, written.Reason)) << '\n';
      return ExitRejected;
    }
    return status;
  }
  if (line.ResultsPath) {
    ReportUsageError(Tr::tr("--results: only a batch has a results table"), json, out, err);
    return ExitRejected;
  }
  if (const std::optional<QString> refusal = FirstBrokenRule(SingleRules, Usage{line, arguments, json})) {
    ReportUsageError(*refusal, json, out, err);
    return ExitRejected;
  }

  // A saved application gives the options the command line does not.
  OpenedApplication opened;
  if (line.OpenPath) {
    OpenedFile file;
    std::optional<QString> refusal = ReadOpenedFile(*line.OpenPath, in, file);
    if (!refusal) {
      // A project sizes each of its positions.
      if (const ProjectRead project = ReadProjectBytes(file.Bytes, file.Name);
          project.Ok() && project.Version == ProjectFormatVersion)
        return RunOpenedProject(*project.Read, line, defaultUnits, out, err, files);
      refusal = OpenApplication(file, line.Values, opened);
    }
    if (refusal) {
      ReportUsageError(*refusal, json, out, err);
      return ExitRejected;
    }
  }
  Request request;
  const OptionTexts options = TextsOf(line.OpenPath ? opened.Values : line.Values);
  if (const std::optional<QString> refusal = BuildRequest(options, defaultUnits, request)) {
    ReportUsageError(*refusal, json, out, err);
    return ExitRejected;
  }
  if (line.OpenPath) TakeFileFields(opened, line.Values, request);
  SizeResult result;
  Size(request, result);
  if (line.OpenPath) NoteChangedOutcome(opened, result);
  QByteArray pdf;
  MakeRequestedOrderForm(options, request, result, pdf);
  if (result.State == Status::Rejected) {
    if (json)
      out += ErrorsJson(result.Errors).toStdString();
    else
      for (const QString& text : result.Errors) err << ForTerminal(text) << '\n';
    return ExitRejected;
  }
  const auto fail = [&](const QString& problem) {
    if (json)
      out += ErrorsJson({problem}).toStdString();
    else
      err << "tarnwick-size: " << ForTerminal(problem) << '\n';
    return ExitRejected;
  };
  QByteArray chart;
  if (line.ChartPath) {
    if (const QString problem =
            MakeSizingChart(result.Sized, result.Units, result.Chosen, *line.ChartPath, chart);
        !problem.isEmpty())
      return fail(problem);
  }
  // Both files are made; now both are written aside, and neither is put in place unless both are.
  // A name the user typed may be a link to the file meant.
  FileWriter writer;
  // An empty name is refused as the writer refuses any name it cannot write, not passed over.
  if (const QString* form = options.Get(Option::OrderForm); form && form->isEmpty()) {
    PreparedFile none;
    return fail(CannotWrite(files.OrderForm.Option, *form, writer.Prepare(*form, {}, {}, none).Reason));
  }
  if (!pdf.isEmpty()) {
    files.OrderForm.Path = *options.Get(Option::OrderForm);  // a form was made, so it was named
    const FileWriteResult written = writer.Prepare(files.OrderForm.Path, pdf, {}, files.OrderForm.Prepared);
    if (!written.Ok()) return fail(CannotWrite(files.OrderForm.Option, files.OrderForm.Path, written.Reason));
  }
  if (line.ChartPath) {
    files.Chart.Path = *line.ChartPath;
    const FileWriteResult written = writer.Prepare(files.Chart.Path, chart, {}, files.Chart.Prepared);
    if (!written.Ok()) {
      files.OrderForm.Prepared.Discard();
      return fail(CannotWrite(files.Chart.Option, files.Chart.Path, written.Reason));
    }
  }
  // "--save -": the file goes to standard output in place of the report.
  if (line.SavePath && *line.SavePath == u"-") {
    out += SavedApplicationBytes(request, result).toStdString();
    return ExitStatusOf(result.State);
  }
  if (line.SavePath) {
    const FileWriteResult written =
        PrepareSaved(writer, files.Saved, *line.SavePath, SavedApplicationBytes(request, result));
    if (!written.Ok()) {
      files.OrderForm.Prepared.Discard();
      files.Chart.Prepared.Discard();
      return fail(CannotWrite(files.Saved.Option, files.Saved.Path, written.Reason));
    }
  }
  out += json           ? ResultJson(result).toStdString()
         : line.Compare ? (TextReport(result) + CompareReport(result)).toStdString()
                        : TextReport(result).toStdString();
  return ExitStatusOf(result.State);
}

}  // namespace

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

int RunSizeCommand(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  CommandOutput output(out);
  CommandFiles files;
  int status = ExitRejected;
  try {
    status = RunCommand(arguments, in, output, err, files);
  } catch (const std::bad_alloc&) {
    output.Buffer().clear();
    err << "tarnwick-size: " << Tr::tr("out of memory").toStdString() << '\n';
    return ExitRejected;
  } catch (const std::system_error& error) {  // no thread could be started
    output.Buffer().clear();
    err << "tarnwick-size: " << error.what() << '\n';
    return ExitRejected;
  }
  // The last write, and any that failed before it, decide over the outcome: the files asked for
  // are put in place only after the report has gone out.
  if (!output.Flush()) {
    err << "tarnwick-size: " << output.FailureText() << '\n';
    return ExitWriteFailed;
  }
  for (CommandFiles::File* file : {&files.OrderForm, &files.Chart, &files.Saved}) {
    if (!file->Prepared.Pending()) continue;
    if (const FileWriteResult written = file->Prepared.Commit(); !written.Ok()) {
      err << "tarnwick-size: " << ForTerminal(CannotWrite(file->Option, file->Path, written.Reason)) << '\n';
      status = ExitRejected;
    } else if (!written.Unsynced.isEmpty()) {  // written all the same: a warning, not a failure
      err << "tarnwick-size: "
          << ForTerminal(Tr::tr("%1 '%2': %3").arg(QLatin1String(file->Option), file->Path, written.Unsynced))
          << '\n';
    }
  }
  return status;
}
