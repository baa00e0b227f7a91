// The batch pipeline of tarnwick-size on an in-memory CSV of 100,000 rows, against a plain
// read-parse-write loop over the same CSV: the time any CSV filter needs to read, split and
// write those rows. The ratio says what the sizing and its texts add to that.

#include "cli/size_command.h"

#include "bench/batch_csv.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Rows = 100000;

const std::string& Input() {
  static const std::string csv = BatchCsv(Rows);
  return csv;
}

// Reads a string in place.
class MemoryInput : public std::streambuf {
 public:
  explicit MemoryInput(const std::string& text) {
    char* begin = const_cast<char*>(text.data());
    setg(begin, begin, begin + text.size());
  }
};

// Takes everything and keeps the count only.
class CountingOutput : public std::streambuf {
 public:
  std::size_t Count = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    Count += static_cast<std::size_t>(n);
    return n;
  }
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) ++Count;
    return traits_type::not_eof(c);
  }
};

void Report(benchmark::State& state, std::size_t written) {
  state.SetItemsProcessed(state.iterations() * Rows);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Input().size()));
  state.counters["out_bytes_per_row"] = static_cast<double>(written) / Rows;
}

// The whole batch through RunSizeCommand, with `state.range(0)` threads (--jobs).
void BM_BatchPipeline(benchmark::State& state) {
  const QStringList arguments{QStringLiteral("--batch"), QStringLiteral("-"), QStringLiteral("--jobs"),
                              QString::number(state.range(0))};
  std::size_t written = 0;
  for (auto _ : state) {
    MemoryInput input(Input());
    std::istream in(&input);
    CountingOutput output;
    std::ostream out(&output);
    std::ostringstream err;
    const int status = RunSizeCommand(arguments, in, out, err);
    benchmark::DoNotOptimize(status);
    written = output.Count;
    if (status == ExitWriteFailed || !err.str().empty()) state.SkipWithError("the batch failed");
  }
  Report(state, written);
}

// What every CSV filter does: read each line, split it at its commas, write the fields back.
void BM_BatchBaseline(benchmark::State& state) {
  std::size_t written = 0;
  std::string line;
  std::string row;
  std::vector<std::string_view> fields;
  for (auto _ : state) {
    MemoryInput input(Input());
    std::istream in(&input);
    CountingOutput output;
    std::ostream out(&output);
    while (std::getline(in, line)) {
      fields.clear();
      std::size_t start = 0;
      for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.emplace_back(line.data() + start, comma - start);
      fields.emplace_back(line.data() + start, line.size() - start);
      row.clear();
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += ',';
        row += fields[i];
      }
      row += "\r\n";
      out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    out.flush();
    written = output.Count;
  }
  Report(state, written);
}

}  // namespace

BENCHMARK(BM_BatchPipeline)->Name("Batch/Pipeline/100000Rows")->Arg(1)->Unit(benchmark::kMillisecond);
// With threads the process's CPU time and the wall time part: the time here is the wall time.
BENCHMARK(BM_BatchPipeline)
    ->Name("Batch/Pipeline/100000Rows/Jobs")
    ->Arg(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchBaseline)->Name("Batch/ReadSplitWrite/100000Rows")->Unit(benchmark::kMillisecond);
