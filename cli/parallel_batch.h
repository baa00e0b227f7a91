#pragma once
// A batch under --jobs N: the rows sized by several threads, each with a RowSizer of its own. The
// reading thread gathers rows into chunks and hands them over; it writes the chunks' output in
// input order, so that the output is byte for byte that of one thread. The work under way is
// bounded in bytes whatever the number of threads: the chunks handed over and not yet written, their
// input and their output together, stay within WorkBytes (a row waits until enough of the rows
// before it are written), so the memory stays bounded however long the input and its rows.
//
// An allocation that fails in a thread ends the batch as one in the reading thread does: the
// rows before it are written, then std::bad_alloc comes out of Add() or Drain() (the command says
// "out of memory" and ends with status 2).

#include "core/enquiry/batch_layout.h"
#include "core/enquiry/size_request.h"
#include "core/units.h"

#include "cli/size_command.h"

#include <QStringList>
#include <QVector>

#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

class CommandOutput;
struct CsvRecord;

class ParallelBatch {
 public:
  // The bytes of the work under way, input and output together.
  static constexpr std::size_t WorkBytes = std::size_t(16) << 20;

  // Starts `jobs` threads, or as many as the system gives (see Threads()).
  ParallelBatch(int jobs, const BatchLayout& layout, UnitSystem defaultUnits, CommandOutput& output);
  // Drops the rows not started yet and joins the threads.
  ~ParallelBatch();
  ParallelBatch(const ParallelBatch&) = delete;
  ParallelBatch& operator=(const ParallelBatch&) = delete;

  // Adds a row; false once the output has failed. Throws std::bad_alloc when a thread ran out of
  // memory.
  bool Add(long long number, long long sheetRow, const CsvRecord& record);

  // Hands over the rows gathered, then writes out every chunk under way and flushes the output:
  // before the reader waits for input, and at the end. False once the output has failed.
  bool Drain();

  // The threads running; 0 when the system gave none (the batch then runs on the reading thread).
  [[nodiscard]] std::size_t Threads() const { return workers_.size(); }

  // The highest exit status of the rows written.
  [[nodiscard]] int Worst() const { return worst_; }

 private:
  struct Chunk;

  // A thread's stack: sizing goes a few calls deep only, and 64 threads of the system's default
  // 8 MiB would take half a GiB of address space, all that a memory limit leaves, before a row is
  // read. Builds with AddressSanitizer need more for its checks.
#if defined(__SANITIZE_ADDRESS__)
  static constexpr std::size_t StackBytes = std::size_t(4) << 20;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  static constexpr std::size_t StackBytes = std::size_t(4) << 20;
#else
  static constexpr std::size_t StackBytes = std::size_t(512) << 10;
#endif
#else
  static constexpr std::size_t StackBytes = std::size_t(512) << 10;
#endif

  void BuildTablesHere();
  static void* Work(void* batch);
  void Submit();
  Chunk* Take();
  Chunk* Acquire();
  bool WriteOldest();

  CommandOutput& output_;
  const BatchLayout layout_;
  const UnitSystem defaultUnits_;
  // A chunk is handed over at Chunk::Rows rows or at this many bytes of input, whichever comes
  // first; at most 3 * jobs chunks are under way, and together they weigh at most WorkBytes.
  const std::size_t chunkBytes_;
  std::size_t underWay_ = 0;  // the weight of the chunks handed over or being filled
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
  std::vector<pthread_t> workers_;  // joined by the destructor
};
