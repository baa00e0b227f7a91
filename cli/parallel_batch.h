#pragma once
// A batch under --jobs N: the rows sized by several threads, each with a RowSizer of its own. The
// reading thread gathers rows into chunks and hands them over; it writes the chunks' output in
// input order, so that the output is byte for byte that of one thread. At most a few chunks per
// thread are under way, so the memory stays bounded however long the input.

#include "size_command.h"
#include "size_request.h"
#include "units.h"

#include <QStringList>
#include <QVector>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CommandOutput;
struct CsvRecord;

class ParallelBatch {
 public:
  // Starts `jobs` threads, or as many as the system gives (at least one, else it throws).
  ParallelBatch(int jobs, const QVector<Option>& columns, const QStringList& names, UnitSystem defaultUnits,
                CommandOutput& output);
  // Drops the rows not started yet and joins the threads.
  ~ParallelBatch();
  ParallelBatch(const ParallelBatch&) = delete;
  ParallelBatch& operator=(const ParallelBatch&) = delete;

  // Adds a row; false once the output has failed.
  bool Add(long long number, const CsvRecord& record);

  // Hands over the rows gathered, then writes out every chunk under way and flushes the output:
  // before the reader waits for input, and at the end. False once the output has failed.
  bool Drain();

  // The highest exit status of the rows written.
  [[nodiscard]] int Worst() const { return worst_; }

 private:
  struct Chunk;

  void StartWorker(const QVector<Option>& columns, const QStringList& names, UnitSystem defaultUnits);
  void Submit();
  Chunk* Take();
  Chunk* Acquire();
  bool WriteOldest();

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
