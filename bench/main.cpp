// Google Benchmark's main, and one more option: --write-batch-csv=FILE writes the batch input of
// the benchmarks (--batch-rows=N rows, 100000 by default) for timing the whole command.

#include "bench/batch_csv.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  const char* csvPath = nullptr;
  int rows = 100000;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--write-batch-csv=", 18) == 0) csvPath = argv[i] + 18;
    if (std::strncmp(argv[i], "--batch-rows=", 13) == 0) rows = std::atoi(argv[i] + 13);
  }
  if (csvPath) {
    std::ofstream file(csvPath, std::ios::binary);
    file << BatchCsv(rows);
    file.close();
    if (!file) {
      std::cerr << "tarnwick-bench: cannot write " << csvPath << '\n';
      return 1;
    }
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
