#include "size_batch.h"

#include "batch_header.h"
#include "batch_order_forms.h"
#include "batch_output.h"
#include "command_output.h"
#include "csv.h"
#include "output_text.h"
#include "parallel_batch.h"
#include "project_command.h"
#include "saved_application.h"
#include "render_module_loader.h"
#include "row_sizer.h"
#include "size_command.h"
#include "size_request.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The batch's own messages on standard error, once a run; the rows' messages in the CSV stay plain.
QString Tr(const char* source) {
  return QCoreApplication::translate("SizeBatch", source);
}

// The files no row's order form may replace: the input, the output and the program's own files.
std::vector<FileIdentity> KeptFiles(const QString& inputPath) {
  std::vector<FileIdentity> kept;
  FileIdentity identity;
  if (inputPath == u"-" ? IdentityOf(0, "the input file", identity)
                        : IdentityOf(inputPath, "the input file", identity))
    kept.push_back(identity);
  if (IdentityOf(1, "the output file", identity)) kept.push_back(identity);
  for (const QString& own : ProgramFiles()) {
    if (IdentityOf(own, "one of the program's own files", identity)) kept.push_back(identity);
  }
  return kept;
}

}  // namespace

int RunBatch(const QString& path, std::istream& standardInput, CommandOutput& output, std::ostream& err,
             UnitSystem defaultUnits, int jobs, const BatchFiles& files, QList<SizedRow>* kept) {
  std::ifstream file;
  std::istream* in = &standardInput;
  if (path != u"-") {
    file.open(path.toStdString(), std::ios::binary);
    if (!file.is_open()) {
      const int error = errno;
      err << "tarnwick-size: "
          << Tr("cannot read %1: %2")
                 .arg(QString::fromStdString(DisplayText(path)), QString::fromLocal8Bit(std::strerror(error)))
                 .toStdString()
          << '\n';
      return ExitRejected;
    }
    in = &file;
  }
  const QString source = path == u"-" ? Tr("standard input") : QString::fromStdString(DisplayText(path));

  // Before the reader waits for input, the rows sized so far go out.
  ParallelBatch* parallel = nullptr;
  CsvReader reader(*in, [&output, &parallel] { return parallel ? parallel->Drain() : output.Flush(); });
  CsvRecord record;
  CsvReader::Outcome outcome = reader.Next(record);
  if (outcome != CsvReader::Outcome::Record) {
    err << "tarnwick-size: "
        << (outcome == CsvReader::Outcome::ReadError ? Tr("%1: cannot be read")
            : outcome == CsvReader::Outcome::Endless ? Tr("%1: the header line does not end")
                                                     : Tr("%1: no header line"))
               .arg(source)
               .toStdString()
        << '\n';
    return ExitRejected;
  }
  if (const char* encoding = WideEncodingOf(record)) {
    err << "tarnwick-size: "
        << Tr("%1 is %2; save it as UTF-8").arg(source, QLatin1String(encoding)).toStdString() << '\n';
    return ExitRejected;
  }
  QVector<Option> columns;
  QStringList names;
  if (const QString problem = ReadHeader(record, columns, names); !problem.isEmpty()) {
    err << "tarnwick-size: "
        << Tr("%1: header: %2").arg(source, QString::fromStdString(DisplayText(problem))).toStdString()
        << '\n';
    return ExitRejected;
  }

  std::string& line = output.Buffer();
  WriteBatchHeader(line);
  int worst = ExitSuitable;
  long long row = 0;  // a batch fed for long may pass the 32-bit range
  // A blank line is skipped, unless the header has a single column.
  const auto blank = [&columns](const CsvRecord& r) {
    return r.Fields.size() == 1 && r.Fields.front().empty() && columns.size() > 1;
  };
  // Order forms are painted by the thread that reads (painting needs the application's thread).
  if (jobs > 1 && !columns.contains(Option::OrderForm) && !kept) {
    std::optional<ParallelBatch> threads;
    threads.emplace(jobs, columns, names, defaultUnits, output);
    parallel = &*threads;
    while ((outcome = reader.Next(record)) == CsvReader::Outcome::Record)
      if (!blank(record) && !threads->Add(++row, record)) break;  // the first failed write ends it
    threads->Drain();
    worst = threads->Worst();
    parallel = nullptr;
  } else {
    std::optional<BatchOrderForms> forms;
    if (columns.contains(Option::OrderForm))
      forms.emplace(files.OrderFormFolder, files.Overwrite, KeptFiles(path));
    RowSizer sizer(columns, names, defaultUnits, forms ? &*forms : nullptr);
    while ((outcome = reader.Next(record)) == CsvReader::Outcome::Record) {
      if (blank(record)) continue;
      sizer.Process(++row, record, line);
      worst = std::max(worst, ExitStatusOf(sizer.Result().State));
      if (kept && sizer.Result().State != Status::Rejected)
        kept->append(SizedRow{row, SavedApplicationOf(sizer.LastRequest(), sizer.Result()),
                              sizer.LastRequest().Application.Common().ApplicationDesc});
      if (!output.FlushIfFull()) break;  // the first failed write ends the batch
    }
  }
  if (!output.Flush()) return ExitWriteFailed;
  if (outcome == CsvReader::Outcome::ReadError) {
    err << "tarnwick-size: " << Tr("%1: read error after row %2").arg(source).arg(row).toStdString() << '\n';
    return ExitRejected;
  }
  if (outcome == CsvReader::Outcome::Endless) {
    err << "tarnwick-size: "
        << Tr("%1: row %2 does not end within %3 GiB; the batch stops there")
               .arg(source)
               .arg(row + 1)
               .arg(MaxCsvSkippedBytes >> 30)
               .toStdString()
        << '\n';
    return ExitRejected;
  }
  return worst;
}
