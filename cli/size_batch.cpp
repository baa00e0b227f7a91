#include "size_batch.h"

#include "batch_order_forms.h"
#include "command_output.h"
#include "csv.h"
#include "order_form.h"
#include "output_text.h"
#include "render_module_loader.h"
#include "size_command.h"
#include "size_request.h"
#include "sizing_run.h"

#include <QStringList>
#include <QVector>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <istream>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// One sized row, as the output columns see it.
struct BatchRow {
  long long Number = 0;
  const SizeResult& Result;
};

const char* StatusName(Status status) {
  switch (status) {
    case Status::Ok:
      return "ok";
    case Status::NoFilter:
      return "no-filter";
    case Status::Refused:
      return "refused";
    case Status::Rejected:
      break;
  }
  return "rejected";
}

// A name from the input in a message: in quotes, cut after 40 characters.
QString Quoted(const QString& text) {
  constexpr qsizetype Longest = 40;
  return u'\'' + (text.size() > Longest ? text.left(Longest) + QStringLiteral("...") : text) + u'\'';
}

void AppendJoined(std::string& cell, const QStringList& texts) {
  for (qsizetype i = 0; i < texts.size(); ++i) {
    if (i > 0) cell += "; ";
    AppendDisplayText(cell, texts[i]);
  }
}

// A column of the output: its name and what a row writes into it (unquoted; the line quotes it
// where needed). A rejected row fills only the row number, the status and the message.
struct OutputColumn {
  const char* Name;
  void (*Write)(const BatchRow& row, std::string& cell);
  bool Text = false;  // may hold a comma, a quote or a line end; numbers and codes do not
};

template <typename Write>
constexpr auto Sized(Write write) {
  return [](const BatchRow& row, std::string& cell) {
    if (row.Result.State != Status::Rejected) Write{}(row.Result, cell);
  };
}

void AppendDrop(const SizeResult& r, double bar, std::string& cell) {
  if (r.Chosen != 0) AppendShortest(cell, ToDisplayPressure(bar, r.Units));
}

constexpr OutputColumn OutputColumns[] = {
    {"row", [](const BatchRow& row, std::string& cell) { AppendInteger(cell, row.Number); }},
    {"status", [](const BatchRow& row, std::string& cell) { cell += StatusName(row.Result.State); }},
    // Part numbers are made of codes, which hold no comma, quote or line end.
    {"part_number",
     Sized([](const SizeResult& r, std::string& cell) { AppendDisplayText(cell, r.PartNumber.View()); })},
    {"element_number",
     Sized([](const SizeResult& r, std::string& cell) { AppendDisplayText(cell, r.ElementNumber.View()); })},
    {"recommended_size",
     Sized([](const SizeResult& r, std::string& cell) { AppendInteger(cell, r.Recommended); })},
    {"chosen_size", Sized([](const SizeResult& r, std::string& cell) { AppendInteger(cell, r.Chosen); })},
    {"hot_viscosity",
     Sized([](const SizeResult& r, std::string& cell) { AppendInteger(cell, r.HotViscosity); })},
    {"cold_viscosity",
     Sized([](const SizeResult& r, std::string& cell) { AppendInteger(cell, r.ColdViscosity); })},
    {"operating_drop",
     Sized([](const SizeResult& r, std::string& cell) { AppendDrop(r, r.OperatingDrop, cell); })},
    {"start_up_drop",
     Sized([](const SizeResult& r, std::string& cell) { AppendDrop(r, r.StartUpDrop, cell); })},
    {"message",
     [](const BatchRow& row, std::string& cell) {
       const SizeResult& r = row.Result;
       AppendJoined(cell, r.State == Status::Rejected ? r.Errors : r.Messages);
     },
     true},
};

// The batch's own state, made once: the option of each input column, and the cell texts,
// request and result used for every row. An input column that the sizing does not read (a file
// to write for the row, say) is an option too: the row finds its cell in texts_ by its Option;
// an output column is a row of OutputColumns.
class Batch {
 public:
  // `forms` writes the rows' order forms; null for a batch without an order-form column.
  Batch(QVector<Option> columns, QStringList names, UnitSystem defaultUnits, BatchOrderForms* forms = nullptr)
      : columns_(std::move(columns)),
        names_(std::move(names)),
        defaultUnits_(defaultUnits),
        forms_(forms),
        cells_(static_cast<std::size_t>(columns_.size())) {}

  // The output row of an input record.
  void Process(long long number, const CsvRecord& record, std::string& line) {
    if (record.TooLong) {
      Reject(result_, QStringLiteral("the row is longer than %1 MiB").arg(MaxCsvRecordBytes >> 20));
    } else if (record.TooManyFields) {
      Reject(result_, QStringLiteral("the row has more than %1 fields").arg(MaxCsvFields));
    } else if (record.Unterminated) {
      Reject(result_, QStringLiteral("a quoted field is not closed before the end of the input"));
    } else if (record.TextAfterQuote >= 0) {
      Reject(result_, QStringLiteral("%1: a quoted field has text after its closing quote")
                          .arg(record.TextAfterQuote < names_.size()
                                   ? QStringLiteral("column %1").arg(Quoted(names_[record.TextAfterQuote]))
                                   : QStringLiteral("field %1").arg(record.TextAfterQuote + 1)));
    } else if (record.Fields.size() != static_cast<std::size_t>(columns_.size())) {
      Reject(result_, QStringLiteral("the row has %1 fields, the header %2")
                          .arg(record.Fields.size())
                          .arg(columns_.size()));
    } else {
      SizeRow(record);
    }
    WriteLine(number, line);
  }

  [[nodiscard]] const SizeResult& Result() const { return result_; }

  static void WriteHeader(std::string& line) {
    for (const OutputColumn& column : OutputColumns) {
      if (&column != OutputColumns) line += ',';
      line += column.Name;
    }
    line += "\r\n";
  }

 private:
  void SizeRow(const CsvRecord& record) {
    // The cells as texts: plain ASCII is widened into one buffer for the row, which the texts
    // show without owning it. A buffer too small for the row is kept, not freed, as the request
    // still holds texts of the row before until it is built anew.
    std::size_t bytes = 0;
    for (const std::string_view field : record.Fields) bytes += field.size();
    if (rowText_.empty() || rowText_.back().size() < bytes)
      rowText_.emplace_back(
          std::max<std::size_t>(bytes, 2 * (rowText_.empty() ? 256 : rowText_.back().size())));
    QChar* out = rowText_.back().data();
    // Every column sets its option's text; options without a column stay unset.
    for (qsizetype i = 0; i < columns_.size(); ++i) {
      const std::string_view field = record.Fields[static_cast<std::size_t>(i)];
      if (field.empty()) {  // an empty cell: the option is not given
        texts_.Set(columns_[i], nullptr);
        continue;
      }
      unsigned char high = 0;  // a byte with its top bit set: not ASCII
      for (std::size_t k = 0; k < field.size(); ++k) {
        high |= static_cast<unsigned char>(field[k]);
        out[k] = QChar(static_cast<char16_t>(static_cast<unsigned char>(field[k])));
      }
      const auto size = static_cast<qsizetype>(field.size());
      cells_[static_cast<std::size_t>(i)] =
          high & 0x80 ? QString::fromUtf8(field.data(), size) : QString::fromRawData(out, size);
      out += size;
      texts_.Set(columns_[i], &cells_[static_cast<std::size_t>(i)]);
    }
    if (const std::optional<QString> refusal = BuildRequest(texts_, defaultUnits_, request_))
      Reject(result_, *refusal);
    else {
      ::Size(request_, result_, SizeDetail::Row);
      WriteOrderForm();
    }
  }

  // The row's order form, when it names one and may be ordered: the name is checked before the
  // page is painted, and a refused or failed one makes the row rejected.
  void WriteOrderForm() {
    const QString* cell = texts_.Get(Option::OrderForm);
    if (!forms_ || !cell || cell->isEmpty() || result_.State != Status::Ok) return;
    const QString name = *cell;  // the cell's text lives in the row's buffer
    QString problem = forms_->Claim(name);
    if (problem.isEmpty()) {
      QByteArray pdf;
      MakeRequestedOrderForm(texts_, request_, result_, pdf);
      if (pdf.isEmpty()) return;  // the result says why
      problem = forms_->Write(name, pdf);
    }
    if (!problem.isEmpty())
      Reject(result_, QStringLiteral("order-form %1: cannot write: %2").arg(Quoted(name), problem));
  }

  void WriteLine(long long number, std::string& line) {
    const BatchRow row{number, result_};
    for (const OutputColumn& column : OutputColumns) {
      if (&column != OutputColumns) line += ',';
      const std::size_t start = line.size();
      column.Write(row, line);
      if (column.Text) QuoteCsvField(line, start, scratch_);
    }
    line += "\r\n";
  }

  const QVector<Option> columns_;  // by input field
  const QStringList names_;        // the header's column names
  const UnitSystem defaultUnits_;
  BatchOrderForms* const forms_;
  std::vector<QString> cells_;  // by input field (a QVector would check for sharing at every access)
  std::vector<std::vector<QChar>> rowText_;  // the last is in use

  OptionTexts texts_;
  Request request_;
  SizeResult result_;
  std::string scratch_;
};

// "UTF-16" or "UTF-32" when the header's bytes are of that encoding (by its byte order mark, or by
// the NUL bytes that text of it holds); null otherwise.
const char* WideEncodingOf(const CsvRecord& header) {
  using namespace std::string_view_literals;
  const std::string_view first = header.Fields.empty() ? std::string_view() : header.Fields.front();
  if (first.starts_with("\xFF\xFE\0\0"sv) || first.starts_with("\0\0\xFE\xFF"sv)) return "UTF-32";
  if (first.starts_with("\xFF\xFE"sv) || first.starts_with("\xFE\xFF"sv)) return "UTF-16";
  for (const std::string_view field : header.Fields) {
    if (field.find("\0\0\0"sv) != std::string_view::npos) return "UTF-32";
    if (field.find('\0') != std::string_view::npos) return "UTF-16";
  }
  return nullptr;
}

// The header's column names, lower case and trimmed, as options; the problem otherwise.
QString ReadHeader(const CsvRecord& header, QVector<Option>& columns, QStringList& names) {
  if (header.TooLong) return QStringLiteral("longer than %1 MiB").arg(MaxCsvRecordBytes >> 20);
  if (header.TooManyFields) return QStringLiteral("more than %1 columns").arg(MaxCsvFields);
  if (header.Unterminated) return QStringLiteral("unterminated quoted column name");
  if (header.TextAfterQuote >= 0)
    return QStringLiteral("column %1: a quoted name has text after its closing quote")
        .arg(header.TextAfterQuote + 1);
  for (const std::string_view field : header.Fields)
    names << QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())).trimmed().toLower();
  for (int i = 0; i < names.size(); ++i) {
    const OptionInfo* option = FindOption(names[i]);
    if (!option) return QStringLiteral("unknown column %1").arg(Quoted(names[i]));
    if (names.indexOf(names[i]) != i) return QStringLiteral("column %1 appears twice").arg(Quoted(names[i]));
    columns << option->Id;
  }
  if (!columns.contains(Option::Series)) return QStringLiteral("no series column");
  return {};
}

// A run of input rows copied out of the reader's block, and the output lines made of them.
struct Chunk {
  static constexpr std::size_t Rows = 1024;

  struct Row {
    std::uint32_t Fields = 0;
    bool Unterminated = false;
    int TextAfterQuote = -1;
    bool TooLong = false;
    bool TooManyFields = false;
  };

  long long FirstRow = 0;
  std::string Bytes;              // the rows' fields, one after another
  std::vector<std::size_t> Ends;  // where each field ends in Bytes
  std::vector<Row> Records;       // by row
  std::string Output;             // the rows' output lines
  int Worst = ExitSuitable;       // the highest exit status of the rows
  bool Done = false;

  // `byteLimit`: the chunk's usual size, whose storage it keeps; what a longer row made it take is
  // given back.
  void Reset(long long firstRow, std::size_t byteLimit) {
    FirstRow = firstRow;
    if (Bytes.capacity() > 2 * byteLimit) std::string().swap(Bytes);
    if (Output.capacity() > 2 * byteLimit) std::string().swap(Output);
    Bytes.clear();
    Ends.clear();
    Records.clear();
    Output.clear();
    Worst = ExitSuitable;
    Done = false;
  }

  void Add(const CsvRecord& record) {
    for (const std::string_view field : record.Fields) {
      Bytes.append(field);
      Ends.push_back(Bytes.size());
    }
    Records.push_back({static_cast<std::uint32_t>(record.Fields.size()), record.Unterminated,
                       record.TextAfterQuote, record.TooLong, record.TooManyFields});
  }

  // Sizes every row with `batch`; `record` is storage the caller keeps for it.
  void Process(Batch& batch, CsvRecord& record) {
    std::size_t field = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < Records.size(); ++i) {
      record.Fields.clear();
      for (std::uint32_t k = 0; k < Records[i].Fields; ++k, ++field) {
        record.Fields.emplace_back(Bytes.data() + from, Ends[field] - from);
        from = Ends[field];
      }
      record.Unterminated = Records[i].Unterminated;
      record.TextAfterQuote = Records[i].TextAfterQuote;
      record.TooLong = Records[i].TooLong;
      record.TooManyFields = Records[i].TooManyFields;
      batch.Process(FirstRow + static_cast<long long>(i), record, Output);
      Worst = std::max(Worst, ExitStatusOf(batch.Result().State));
    }
  }
};

// The rows of a batch sized by several threads, each with a Batch of its own. The reading thread
// gathers rows into chunks and hands them over; it writes the chunks' output in input order. At
// most a few chunks per thread are under way, so the memory stays bounded however long the input.
class ParallelBatch {
 public:
  ParallelBatch(int jobs, const QVector<Option>& columns, const QStringList& names, UnitSystem defaultUnits,
                CommandOutput& output)
      : output_(output),
        chunkBytes_(std::max<std::size_t>(64 << 10, (16 << 20) / (3 * static_cast<std::size_t>(jobs)))) {
    for (int i = 0; i < 3 * jobs; ++i) {
      chunks_.push_back(std::make_unique<Chunk>());
      free_.push_back(chunks_.back().get());
    }
    for (int i = 0; i < jobs; ++i) {
      // Where the system gives fewer threads (a memory limit, a process limit), the batch runs on
      // those it gave: the output is the same with any number. None at all fails the command.
      try {
        StartWorker(columns, names, defaultUnits);
      } catch (const std::exception&) {  // std::system_error, or std::bad_alloc for its storage
        if (workers_.empty()) throw;
        break;
      }
    }
  }

  void StartWorker(const QVector<Option>& columns, const QStringList& names, UnitSystem defaultUnits) {
    workers_.emplace_back([this, columns, names, defaultUnits] {
      // A thread cannot hand the failure to the command: out of memory, the tool ends here with
      // the status of a failed command instead of aborting.
      try {
        Batch batch(columns, names, defaultUnits);
        CsvRecord record;
        while (Chunk* chunk = Take()) {
          chunk->Process(batch, record);
          std::lock_guard lock(mutex_);
          chunk->Done = true;
          done_.notify_all();
        }
      } catch (const std::bad_alloc&) {
        std::fputs("tarnwick-size: out of memory\n", stderr);
        std::_Exit(ExitRejected);
      }
    });
  }

  ~ParallelBatch() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
      queue_.clear();  // rows not started yet are not needed any more
    }
    work_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  // Adds a row; false once the output has failed.
  bool Add(long long number, const CsvRecord& record) {
    if (!current_) {
      current_ = Acquire();
      if (!current_) return false;
      current_->Reset(number, chunkBytes_);
    }
    current_->Add(record);
    if (current_->Records.size() == Chunk::Rows || current_->Bytes.size() >= chunkBytes_) Submit();
    return !output_.Failed();
  }

  // Hands over the rows gathered, then writes out every chunk under way and flushes the output:
  // before the reader waits for input, and at the end. False once the output has failed.
  bool Drain() {
    Submit();
    while (!order_.empty())
      if (!WriteOldest()) return false;
    return output_.Flush();
  }

  [[nodiscard]] int Worst() const { return worst_; }

 private:
  void Submit() {
    if (!current_ || current_->Records.empty()) return;
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(current_);
    }
    order_.push_back(current_);
    current_ = nullptr;
    work_.notify_one();
  }

  Chunk* Take() {
    std::unique_lock lock(mutex_);
    work_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    if (queue_.empty()) return nullptr;
    Chunk* chunk = queue_.front();
    queue_.erase(queue_.begin());
    return chunk;
  }

  // A chunk to fill: a free one, or the oldest under way once it is written.
  Chunk* Acquire() {
    if (free_.empty() && !WriteOldest()) return nullptr;
    Chunk* chunk = free_.back();
    free_.pop_back();
    return chunk;
  }

  // Waits for the oldest chunk under way and writes its output; false once the output has failed.
  bool WriteOldest() {
    Chunk* chunk = order_.front();
    {
      std::unique_lock lock(mutex_);
      done_.wait(lock, [chunk] { return chunk->Done; });
    }
    order_.erase(order_.begin());
    free_.push_back(chunk);
    worst_ = std::max(worst_, chunk->Worst);
    output_.Buffer() += chunk->Output;
    return output_.FlushIfFull();
  }

  CommandOutput& output_;
  // A chunk is handed over at Chunk::Rows rows or at this many bytes of input, whichever comes
  // first: at most 3 * jobs chunks are under way, so the input held stays near 16 MiB whatever
  // the number of threads (and a row is at most MaxCsvRecordBytes).
  const std::size_t chunkBytes_;
  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::vector<Chunk*> free_;   // chunks not in use
  std::vector<Chunk*> order_;  // chunks handed over and not yet written, in input order
  Chunk* current_ = nullptr;   // the chunk being filled
  int worst_ = ExitSuitable;

  std::mutex mutex_;
  std::condition_variable work_;  // a chunk was handed over, or the batch closes
  std::condition_variable done_;  // a chunk was sized
  std::vector<Chunk*> queue_;     // handed over, not yet taken by a thread
  bool closing_ = false;
  std::vector<std::thread> workers_;  // joined by the destructor
};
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
             UnitSystem defaultUnits, int jobs, const BatchFiles& files) {
  std::ifstream file;
  std::istream* in = &standardInput;
  if (path != u"-") {
    file.open(path.toStdString(), std::ios::binary);
    if (!file.is_open()) {
      err << "tarnwick-size: cannot read " << DisplayText(path) << ": " << std::strerror(errno) << '\n';
      return ExitRejected;
    }
    in = &file;
  }
  const std::string source = path == u"-" ? std::string("standard input") : DisplayText(path);

  // Before the reader waits for input, the rows sized so far go out.
  ParallelBatch* parallel = nullptr;
  CsvReader reader(*in, [&output, &parallel] { return parallel ? parallel->Drain() : output.Flush(); });
  CsvRecord record;
  CsvReader::Outcome outcome = reader.Next(record);
  if (outcome != CsvReader::Outcome::Record) {
    err << "tarnwick-size: " << source << ": "
        << (outcome == CsvReader::Outcome::ReadError ? "cannot be read"
            : outcome == CsvReader::Outcome::Endless ? "the header line does not end"
                                                     : "no header line")
        << '\n';
    return ExitRejected;
  }
  if (const char* encoding = WideEncodingOf(record)) {
    err << "tarnwick-size: " << source << " is " << encoding << "; save it as UTF-8\n";
    return ExitRejected;
  }
  QVector<Option> columns;
  QStringList names;
  if (const QString problem = ReadHeader(record, columns, names); !problem.isEmpty()) {
    err << "tarnwick-size: " << source << ": header: " << DisplayText(problem) << '\n';
    return ExitRejected;
  }

  std::string& line = output.Buffer();
  Batch::WriteHeader(line);
  int worst = ExitSuitable;
  long long row = 0;  // a batch fed for long may pass the 32-bit range
  // A blank line is skipped, unless the header has a single column.
  const auto blank = [&columns](const CsvRecord& r) {
    return r.Fields.size() == 1 && r.Fields.front().empty() && columns.size() > 1;
  };
  // Order forms are painted by the thread that reads (painting needs the application's thread).
  if (jobs > 1 && !columns.contains(Option::OrderForm)) {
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
    Batch batch(columns, names, defaultUnits, forms ? &*forms : nullptr);
    while ((outcome = reader.Next(record)) == CsvReader::Outcome::Record) {
      if (blank(record)) continue;
      batch.Process(++row, record, line);
      worst = std::max(worst, ExitStatusOf(batch.Result().State));
      if (!output.FlushIfFull()) break;  // the first failed write ends the batch
    }
  }
  if (!output.Flush()) return ExitWriteFailed;
  if (outcome == CsvReader::Outcome::ReadError) {
    err << "tarnwick-size: " << source << ": read error after row " << row << '\n';
    return ExitRejected;
  }
  if (outcome == CsvReader::Outcome::Endless) {
    err << "tarnwick-size: " << source << ": row " << row + 1 << " does not end within "
        << (MaxCsvSkippedBytes >> 30) << " GiB; the batch stops there\n";
    return ExitRejected;
  }
  return worst;
}
