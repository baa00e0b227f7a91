#include "cli/size_command.h"

#include "core/engine/application_file.h"
#include "core/engine/project_file.h"
#include "core/enquiry/saved_application.h"
#include "core/enquiry/size_request.h"
#include "core/enquiry/sizing_run.h"
#include "core/file_writer.h"
#include "core/units.h"

#include "cli/command_line.h"
#include "cli/command_output.h"
#include "cli/compare_report.h"
#include "cli/help_text.h"
#include "cli/order_form.h"
#include "cli/output_text.h"
#include "cli/project_command.h"
#include "cli/size_batch.h"
#include "cli/size_output.h"
#include "cli/sizing_chart.h"
#include "cli/usage_rules.h"

#include "brennmoor_version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

namespace {

// A message for standard error: texts from the input in it have their control characters escaped.
std::string ForTerminal(const QString& text) {
  return DisplayText(text);
}

struct Tr {
  Q_DECLARE_TR_FUNCTIONS(SizeCommand)
};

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
    // The option as the user types it, used to name the file in error messages.
    const char* Option;
    QString Path;
    // Pending only after a successful Prepare and until Commit or Discard; a file that was not
    // asked for is never pending, and the commit loop skips it.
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

// --batch: the rows' CSV; with --save the rows sized are kept as a project, whose revisions
// continue those of the project saved over.
int RunBatchCommand(const CommandLine& line, const QStringList& arguments, UnitSystem defaultUnits,
                    std::istream& in, CommandOutput& output, std::ostream& err, CommandFiles& files) {
  // A batch's refusals go to standard error: it writes CSV, never JSON.
  if (const std::optional<QString> refusal = BatchUsageRefusal(line, arguments)) {
    ReportUsageError(*refusal, false, output.Buffer(), err);
    return ExitRejected;
  }
  const BatchFiles batchFiles{line.OrderFormDir.value_or(QString()), line.Overwrite,
                              line.ResultsPath.value_or(QString()), CsvLimits{}};
  if (!line.SavePath)
    return RunBatch(*line.BatchPath, in, output, err, defaultUnits, line.Jobs.value_or(1), batchFiles);
  SavedRows rows;
  const int status =
      RunBatch(*line.BatchPath, in, output, err, defaultUnits, line.Jobs.value_or(1), batchFiles, &rows);
  if (status == ExitWriteFailed) return status;
  if (rows.Rows.isEmpty()) {
    err << "tarnwick-size: "
        << ForTerminal(Tr::tr("--save '%1': no row was sized; nothing is saved").arg(*line.SavePath)) << '\n';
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
    err << "tarnwick-size: " << ForTerminal(CannotWrite(files.Saved.Option, files.Saved.Path, written.Reason))
        << '\n';
    return ExitRejected;
  }
  return status;
}

// One application: a fresh one, or the one --open names, with the options given as edits; then
// the report, and the files asked for made aside.
int RunOneApplication(const CommandLine& line, bool json, UnitSystem defaultUnits, std::istream& in,
                      std::string& out, std::ostream& err, CommandFiles& files) {
  const OptionTexts options = TextsOf(line.Values);
  Request request;
  OpenedApplication opened;
  std::optional<QString> refusal;
  if (line.OpenPath) {
    OpenedFile file;
    refusal = ReadOpenedFile(*line.OpenPath, in, file);
    if (!refusal) {
      // A project sizes each of its positions.
      if (const ProjectRead project = ReadProjectBytes(file.Bytes, file.Name);
          project.Ok() && project.Version == ProjectFormatVersion)
        return RunOpenedProject(*project.Read, line, defaultUnits, out, err, files);
      refusal = OpenApplication(file, opened);
    }
    if (!refusal) refusal = EditRequest(opened.Base, options, request);
  } else {
    refusal = BuildRequest(options, defaultUnits, request);
  }
  if (refusal) {
    ReportUsageError(*refusal, json, out, err);
    return ExitRejected;
  }
  SizeResult result;
  Size(request, result);
  if (line.OpenPath) NoteChangedOutcome(opened, options, request, result);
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
  const UnitSystem units = request.Application.Units;
  QByteArray chart;
  if (line.ChartPath) {
    if (const QString problem =
            MakeSizingChart(result.Sized, units, result.Record().ChosenSize, *line.ChartPath, chart);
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
  out += json           ? ResultJson(result, units).toStdString()
         : line.Compare ? (TextReport(result, units) + CompareReport(result)).toStdString()
                        : TextReport(result, units).toStdString();
  return ExitStatusOf(result.State);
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
  if (line.BatchPath) return RunBatchCommand(line, arguments, defaultUnits, in, output, err, files);
  if (const std::optional<QString> refusal = SingleUsageRefusal(line, arguments, json)) {
    ReportUsageError(*refusal, json, out, err);
    return ExitRejected;
  }
  return RunOneApplication(line, json, defaultUnits, in, out, err, files);
}

}  // namespace

// Used for a single application and for each row of a batch, which keeps the highest value. There
// is no default case, so compilers that check switches over enumerations can point out a new
// Status that is not handled.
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
  // Reached by Rejected and by any value outside the enumerators, so an unknown state counts as a
  // failure.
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
