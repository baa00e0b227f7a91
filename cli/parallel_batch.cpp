#include "cli/parallel_batch.h"

#include "core/enquiry/batch_layout.h"
#include "core/enquiry/csv_reader.h"

#include "cli/command_output.h"
#include "cli/row_sizer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>

// A run of input rows copied out of the reader's block, and the output lines made of them.
struct ParallelBatch::Chunk {
  static constexpr std::size_t Rows = 1024;

  struct Row {
    long long SheetRow = 0;
    std::uint32_t Fields = 0;
    bool Unterminated = false;
    int TextAfterQuote = -1;
    bool TooLong = false;
    bool TooManyFields = false;
  };

  // What a row weighs in the work under way: its input, and as much for its output (its line and
  // the messages that echo its cells) while it is not sized, with a line's fixed part.
  static std::size_t Weight(const CsvRecord& record) {
    std::size_t bytes = 512;
    for (const std::string_view field : record.Fields) bytes += 4 * field.size() + sizeof(std::size_t);
    return bytes;
  }

  long long FirstRow = 0;
  std::size_t Load = 0;           // the rows' weight together
  std::string Bytes;              // the rows' fields, one after another
  std::vector<std::size_t> Ends;  // where each field ends in Bytes
  std::vector<Row> Records;       // by row
  std::string Output;             // the rows' output lines
  int Worst = ExitSuitable;       // the highest exit status of the rows
  bool Done = false;
  bool OutOfMemory = false;  // sizing its rows failed for memory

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
    Load = 0;
    Worst = ExitSuitable;
    Done = false;
    OutOfMemory = false;
  }

  void Add(long long sheetRow, const CsvRecord& record, std::size_t weight) {
    Load += weight;
    for (const std::string_view field : record.Fields) {
      Bytes.append(field);
      Ends.push_back(Bytes.size());
    }
    Records.push_back({sheetRow, static_cast<std::uint32_t>(record.Fields.size()), record.Unterminated,
                       record.TextAfterQuote, record.TooLong, record.TooManyFields});
  }

  // Sizes every row with `sizer`; `record` is storage the caller keeps for it.
  void Process(RowSizer& sizer, CsvRecord& record) {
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
      sizer.Process(FirstRow + static_cast<long long>(i), Records[i].SheetRow, record, Output);
      Worst = std::max(Worst, sizer.ExitStatus());
    }
    sizer.ReleaseLongRowStorage();
  }
};

ParallelBatch::ParallelBatch(int jobs, const BatchLayout& layout, UnitSystem defaultUnits,
                             CommandOutput& output)
    : output_(output),
      layout_(layout),
      defaultUnits_(defaultUnits),
      chunkBytes_(std::max<std::size_t>(64 << 10, WorkBytes / (3 * static_cast<std::size_t>(jobs)))) {
  for (int i = 0; i < 3 * jobs; ++i) {
    chunks_.push_back(std::make_unique<Chunk>());
    free_.push_back(chunks_.back().get());
  }
  BuildTablesHere();
  // Where the system gives fewer threads (a memory limit, a process limit), the batch runs on
  // those it gave: the output is the same with any number (none: Threads() is 0).
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  pthread_attr_setstacksize(&attributes, StackBytes);
  workers_.reserve(static_cast<std::size_t>(jobs));
  for (int i = 0; i < jobs; ++i) {
    pthread_t thread{};
    if (pthread_create(&thread, &attributes, &ParallelBatch::Work, this) != 0) break;
    workers_.push_back(thread);
  }
  pthread_attr_destroy(&attributes);
}

// The tables the sizing builds on first use (the option catalogue, the oil lists) are built here,
// on the reading thread, by sizing a row of each series. Qt builds some containers without
// checking their allocation (a QList from an initializer list writes through a null pointer when
// memory runs out), so a first use in a thread under a memory limit crashed instead of ending the
// batch as a failed allocation does.
void ParallelBatch::BuildTablesHere() {
  CsvRecord record;
  for (const std::string_view field : {"series", "oil", "hot-temp", "cold-temp", "flow", "media", "micron",
                                       "indicator", "seal", "connection"})
    record.Fields.push_back(field);
  BatchLayout layout;
  if (!ReadHeader(record, layout).isEmpty()) return;
  RowSizer sizer(layout, defaultUnits_);
  std::string line;
  for (const std::array<std::string_view, 10>& row :
       {std::array<std::string_view, 10>{"HK", "Shell Tellus T 46", "50", "0", "45", "A", "10", "V", "B",
                                         "B"},
        std::array<std::string_view, 10>{"LK", "Shell Tellus T 46", "50", "0", "45", "D", "10", "M", "B",
                                         "B"}}) {
    record.Fields.assign(row.begin(), row.end());
    sizer.Process(1, 2, record, line);
  }
}

void* ParallelBatch::Work(void* batch) {
  auto* const self = static_cast<ParallelBatch*>(batch);
  // A thread cannot hand an exception to the command: a failed allocation marks the chunk, and
  // the reading thread, which writes the chunks in order, ends the batch there.
  std::optional<RowSizer> sizer;
  CsvRecord record;
  while (Chunk* chunk = self->Take()) {
    try {
      if (!sizer) sizer.emplace(self->layout_, self->defaultUnits_);
      chunk->Process(*sizer, record);
    } catch (const std::bad_alloc&) {
      chunk->OutOfMemory = true;
      sizer.reset();  // its storage may be half made; a fresh one for the next chunk
    }
    std::lock_guard lock(self->mutex_);
    chunk->Done = true;
    self->done_.notify_all();
  }
  return nullptr;
}

ParallelBatch::~ParallelBatch() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    queue_.clear();  // rows not started yet are not needed any more
  }
  work_.notify_all();
  for (const pthread_t worker : workers_) pthread_join(worker, nullptr);
}

bool ParallelBatch::Add(long long number, long long sheetRow, const CsvRecord& record) {
  // A row that would take the work under way past its bound waits for the rows before it to be
  // written; with nothing else under way it goes alone.
  const std::size_t weight = Chunk::Weight(record);
  if (underWay_ + weight > WorkBytes) {
    Submit();
    while (!order_.empty() && underWay_ + weight > WorkBytes)
      if (!WriteOldest()) return false;
  }
  if (!current_) {
    current_ = Acquire();
    if (!current_) return false;
    current_->Reset(number, chunkBytes_);
  }
  current_->Add(sheetRow, record, weight);
  underWay_ += weight;
  if (current_->Records.size() == Chunk::Rows || current_->Bytes.size() >= chunkBytes_) Submit();
  return !output_.Failed();
}

bool ParallelBatch::Drain() {
  Submit();
  while (!order_.empty())
    if (!WriteOldest()) return false;
  return output_.Flush();
}

void ParallelBatch::Submit() {
  if (!current_ || current_->Records.empty()) return;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(current_);
  }
  order_.push_back(current_);
  current_ = nullptr;
  work_.notify_one();
}

ParallelBatch::Chunk* ParallelBatch::Take() {
  std::unique_lock lock(mutex_);
  work_.wait(lock, [this] { return closing_ || !queue_.empty(); });
  if (queue_.empty()) return nullptr;
  Chunk* chunk = queue_.front();
  queue_.erase(queue_.begin());
  return chunk;
}

// A chunk to fill: a free one, or the oldest under way once it is written.
ParallelBatch::Chunk* ParallelBatch::Acquire() {
  if (free_.empty() && !WriteOldest()) return nullptr;
  Chunk* chunk = free_.back();
  free_.pop_back();
  return chunk;
}

// Waits for the oldest chunk under way and writes its output; false once the output has failed.
bool ParallelBatch::WriteOldest() {
  Chunk* chunk = order_.front();
  {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [chunk] { return chunk->Done; });
  }
  order_.erase(order_.begin());
  free_.push_back(chunk);
  underWay_ -= chunk->Load;
  if (chunk->OutOfMemory) throw std::bad_alloc();
  worst_ = std::max(worst_, chunk->Worst);
  output_.Buffer() += chunk->Output;
  chunk->Reset(0, chunkBytes_);  // what a long row made it take is given back now
  return output_.FlushIfFull();
}
