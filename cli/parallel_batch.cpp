#include "parallel_batch.h"

#include "command_output.h"
#include "csv.h"
#include "row_sizer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <string_view>

// A run of input rows copied out of the reader's block, and the output lines made of them.
struct ParallelBatch::Chunk {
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
      sizer.Process(FirstRow + static_cast<long long>(i), record, Output);
      Worst = std::max(Worst, ExitStatusOf(sizer.Result().State));
    }
  }
};

ParallelBatch::ParallelBatch(int jobs, const QVector<Option>& columns, const QStringList& names,
                             UnitSystem defaultUnits, CommandOutput& output)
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

void ParallelBatch::StartWorker(const QVector<Option>& columns, const QStringList& names,
                                UnitSystem defaultUnits) {
  workers_.emplace_back([this, columns, names, defaultUnits] {
    // A thread cannot hand the failure to the command: out of memory, the tool ends here with
    // the status of a failed command instead of aborting.
    try {
      RowSizer sizer(columns, names, defaultUnits);
      CsvRecord record;
      while (Chunk* chunk = Take()) {
        chunk->Process(sizer, record);
        std::lock_guard lock(mutex_);
        chunk->Done = true;
        done_.notify_all();
      }
    } catch (const std::bad_alloc&) {
      // Plain: no memory is left to look up a translation with.
      std::fputs("tarnwick-size: out of memory\n", stderr);
      std::_Exit(ExitRejected);
    }
  });
}

ParallelBatch::~ParallelBatch() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    queue_.clear();  // rows not started yet are not needed any more
  }
  work_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

bool ParallelBatch::Add(long long number, const CsvRecord& record) {
  if (!current_) {
    current_ = Acquire();
    if (!current_) return false;
    current_->Reset(number, chunkBytes_);
  }
  current_->Add(record);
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
  worst_ = std::max(worst_, chunk->Worst);
  output_.Buffer() += chunk->Output;
  return output_.FlushIfFull();
}
