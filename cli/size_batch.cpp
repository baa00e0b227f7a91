#include "cli/size_batch.h"

#include "core/enquiry/batch_layout.h"
#include "core/enquiry/csv_reader.h"
#include "core/enquiry/enquiry_rows.h"
#include "core/enquiry/list_positions.h"
#include "core/enquiry/saved_application.h"
#include "core/enquiry/size_request.h"
#include "core/file_writer.h"
#include "core/orderform/order_info_file.h"

#include "cli/batch_order_forms.h"
#include "cli/batch_output.h"
#include "cli/command_output.h"
#include "cli/output_text.h"
#include "cli/parallel_batch.h"
#include "cli/project_command.h"
#include "cli/render_module_loader.h"
#include "cli/results_file.h"
#include "cli/row_sizer.h"
#include "cli/size_command.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

#include <ext/stdio_filebuf.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The batch's own messages on standard error, once a run; the rows' messages in the CSV stay plain.
struct Tr {
  Q_DECLARE_TR_FUNCTIONS(SizeBatch)
};

// The files no row's order form may replace: the input (`input`, its descriptor), the output and
// the program's own files; and the names of the program's files in its folder and of the desktop
// program's settings file in the user's configuration folder.
KeptFiles KeptFilesOf(int input) {
  KeptFiles kept;
  FileIdentity identity;
  if (IdentityOf(input, "the input file", identity)) kept.Files.push_back(identity);
  if (IdentityOf(1, "the output file", identity)) kept.Files.push_back(identity);
  for (const QByteArray& own : ProgramFiles())
    if (IdentityOf(own, "one of the program's own files", identity)) kept.Files.push_back(identity);
  if (FolderIdentityOf(ProgramFolder(), identity)) kept.Names.push_back({identity, ProgramFolderNames()});
  const QByteArray desktop = DesktopProgramFile();
  if (desktop.isEmpty()) return kept;
  const OrderInfoPlaces settings = OrderInfoPlacesFor(FileNameFromBytes(desktop), UserConfigFolder());
  for (const QString& file : {settings.BesideProgram, settings.UserFile}) {
    const QByteArray bytes = FileNameBytes(file);
    if (IdentityOf(bytes, "the program's settings file", identity)) kept.Files.push_back(identity);
    const qsizetype slash = bytes.lastIndexOf('/');
    if (slash > 0 && FolderIdentityOf(bytes.left(slash), identity))
      kept.Names.push_back({identity, {bytes.mid(slash + 1)}});
  }
  return kept;
}

// The batch's input file, opened by the very bytes of its name.
class InputFile {
 public:
  explicit InputFile(const QString& path)
      : descriptor_(::open(FileNameBytes(path).constData(), O_RDONLY | O_CLOEXEC)), error_(errno) {
    if (descriptor_ >= 0) buffer_.emplace(descriptor_, std::ios::in, BufferSize);
  }
  [[nodiscard]] bool Opened() const { return buffer_.has_value(); }
  [[nodiscard]] int Error() const { return error_; }
  [[nodiscard]] int Descriptor() const { return descriptor_; }
  [[nodiscard]] std::streambuf* Buffer() { return &*buffer_; }

 private:
  static constexpr std::size_t BufferSize = 64 * 1024;
  int descriptor_;
  int error_;
  std::optional<__gnu_cxx::stdio_filebuf<char>> buffer_;  // closes the descriptor
};

}  // namespace

int RunBatch(const QString& path, std::istream& standardInput, CommandOutput& output, std::ostream& err,
             UnitSystem defaultUnits, int jobs, const BatchFiles& files, SavedRows* kept) {
  if (!files.Results.isEmpty()) {
    // The table is made in memory and written whole at the end, as any file a user keeps.
    std::ostringstream table;
    CommandOutput tableOutput(table);
    BatchFiles rest = files;
    rest.Results.clear();
    const int status = RunBatch(path, standardInput, tableOutput, err, defaultUnits, jobs, rest, kept);
    if (table.str().empty()) return status;  // no header was read: nothing to write
    const FileWriteResult written = WriteResultsFile(files.Results, table.str());
    const QString shown = QString::fromStdString(DisplayText(files.Results));
    if (!written.Ok()) {
      err << "tarnwick-size: "
          << Tr::tr("--results '%1': cannot write: %2").arg(shown, written.Reason).toStdString() << '\n';
      return ExitRejected;
    }
    if (!written.Unsynced.isEmpty())
      err << "tarnwick-size: " << Tr::tr("--results '%1': %2").arg(shown, written.Unsynced).toStdString()
          << '\n';
    return status;
  }

  std::optional<InputFile> file;
  std::optional<std::istream> fileStream;
  std::istream* in = &standardInput;
  if (path != u"-") {
    file.emplace(path);
    if (!file->Opened()) {
      err << "tarnwick-size: "
          << Tr::tr("cannot read %1: %2")
                 .arg(QString::fromStdString(DisplayText(path)),
                      QString::fromLocal8Bit(std::strerror(file->Error())))
                 .toStdString()
          << '\n';
      return ExitRejected;
    }
    fileStream.emplace(file->Buffer());
    in = &*fileStream;
  }
  const QString source = path == u"-" ? Tr::tr("standard input") : QString::fromStdString(DisplayText(path));

  // Before the reader waits for input, the rows sized so far go out.
  ParallelBatch* parallel = nullptr;
  CsvReader reader(
      *in, [&output, &parallel] { return parallel ? parallel->Drain() : output.Flush(); }, files.Limits);
  BatchLayout layout;
  layout.LongestRecord = files.Limits.RecordBytes;
  layout.TakeSeparator(reader.DetectSeparator());
  CsvRecord record;
  CsvReader::Outcome outcome = reader.Next(record);
  if (outcome != CsvReader::Outcome::Record) {
    err << "tarnwick-size: "
        << (outcome == CsvReader::Outcome::ReadError ? Tr::tr("%1: cannot be read")
            : outcome == CsvReader::Outcome::Endless ? Tr::tr("%1: the header line does not end")
                                                     : Tr::tr("%1: no header line"))
               .arg(source)
               .toStdString()
        << '\n';
    return ExitRejected;
  }
  if (const char* encoding = WideEncodingOf(record)) {
    err << "tarnwick-size: "
        << Tr::tr("%1 is %2; save it as UTF-8").arg(source, QLatin1String(encoding)).toStdString() << '\n';
    return ExitRejected;
  }
  if (const QString problem = ReadHeader(record, layout); !problem.isEmpty()) {
    err << "tarnwick-size: "
        << Tr::tr("%1: header: %2").arg(source, QString::fromStdString(DisplayText(problem))).toStdString()
        << '\n';
    return ExitRejected;
  }
  // What the header told, once: the spreadsheet's conventions, and each column the sizing does not
  // know (so that a misspelt one is noticed), which goes to the results as it came.
  if (layout.DecimalComma)
    err << "tarnwick-size: "
        << Tr::tr(
               "%1: fields separated by semicolons, as the header has them: numbers are read and written "
               "with a decimal comma")
               .arg(source)
               .toStdString()
        << '\n';
  for (const QString& own : layout.OwnNames)
    err << "tarnwick-size: "
        << Tr::tr("%1: column %2 is not an option of the sizing; it is passed through to the results")
               .arg(source, QString::fromStdString(DisplayText(Quoted(own))))
               .toStdString()
        << '\n';

  if (kept) kept->Layout = layout;
  std::string& line = output.Buffer();
  WriteBatchHeader(layout, line);
  int worst = ExitSuitable;
  long long row = 0;    // a batch fed for long may pass the 32-bit range
  long long sheet = 1;  // the record's row in the spreadsheet, the header's being 1
  const auto blank = [&layout](const CsvRecord& r) { return IsBlankRecord(r, layout); };
  // Order forms are painted by the thread that reads (painting needs the application's thread).
  std::optional<ParallelBatch> threads;
  if (jobs > 1 && !layout.Has(Option::OrderForm) && !kept) {
    threads.emplace(jobs, layout, defaultUnits, output);
    if (threads->Threads() == 0) threads.reset();  // the reading thread sizes the rows itself
  }
  if (threads) {
    parallel = &*threads;
    while ((outcome = reader.Next(record)) == CsvReader::Outcome::Record) {
      ++sheet;
      if (!blank(record) && !threads->Add(++row, sheet, record)) break;  // the first failed write ends it
    }
    threads->Drain();
    worst = threads->Worst();
    parallel = nullptr;
  } else {
    std::optional<BatchOrderForms> forms;
    if (layout.Has(Option::OrderForm))
      forms.emplace(files.OrderFormFolder, files.Overwrite, KeptFilesOf(file ? file->Descriptor() : 0));
    RowSizer sizer(layout, defaultUnits, forms ? &*forms : nullptr);
    while ((outcome = reader.Next(record)) == CsvReader::Outcome::Record) {
      ++sheet;
      if (blank(record)) continue;
      sizer.Process(++row, sheet, record, line);
      worst = std::max(worst, sizer.ExitStatus());
      if (kept && sizer.Result().State != Status::Rejected) {
        // Only --save asks for the own cells as texts of their own.
        QVector<SheetCell> own;
        for (const std::string_view cell : sizer.OwnCells())
          own << SheetCell::OfText(QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())));
        if (const qsizetype tooLong = ListPositions::TooLongOwnCell(own); tooLong >= 0)
          err << "tarnwick-size: "
              << Tr::tr("--save: sheet row %1: column %2 holds more than %3 characters; the row is not saved")
                     .arg(sheet)
                     .arg(QString::fromStdString(DisplayText(Quoted(layout.OwnNames.at(tooLong)))))
                     .arg(MaxOwnText)
                     .toStdString()
              << '\n';
        else
          kept->Rows.append(
              SizedRow{sheet, SavedApplicationOf(sizer.LastRequest(), sizer.Result()), std::move(own)});
      }
      if (!output.FlushIfFull()) break;  // the first failed write ends the batch
    }
  }
  if (!output.Flush()) return ExitWriteFailed;
  if (outcome == CsvReader::Outcome::ReadError) {
    err << "tarnwick-size: " << Tr::tr("%1: read error after row %2").arg(source).arg(row).toStdString()
        << '\n';
    return ExitRejected;
  }
  if (outcome == CsvReader::Outcome::Endless) {
    err << "tarnwick-size: "
        << Tr::tr("%1: row %2 does not end within %3 GiB; the batch stops there")
               .arg(source)
               .arg(row + 1)
               .arg(files.Limits.SkippedBytes >> 30)
               .toStdString()
        << '\n';
    return ExitRejected;
  }
  return worst;
}
