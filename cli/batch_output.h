#pragma once
// A batch's output: a header line, then one CSV line for each input row: the user's own columns
// as they came, then the results, in the spreadsheet's conventions (its separator and decimal
// sign).

#include "core/units.h"

#include <string>
#include <string_view>
#include <vector>

struct BatchLayout;
struct SizeResult;

// The row's cells of the user's own columns, in input order (views into the input).
using BatchCells = std::vector<std::string_view>;

// What a row's line shows besides its result.
struct BatchLine {
  const BatchCells& Own;
  bool FormNotWritten = false;            // its order form could not be written: the status says so
  UnitSystem Units = UnitSystem::Metric;  // of the application sized (not read for a rejected row)
};

// Whether a column of the results, by its name in the header, holds numbers (in the
// spreadsheet's decimal sign); the user's own columns and the rest hold text.
[[nodiscard]] bool IsBatchNumberColumn(std::string_view name);

// The column names, as the first line of the output.
void WriteBatchHeader(const BatchLayout& layout, std::string& line);

// The output line of row `number`. A rejected row fills only the row number, the status and the
// message. `scratch` is storage the caller keeps for it.
void WriteBatchLine(long long number, const SizeResult& result, const BatchLine& extra,
                    const BatchLayout& layout, std::string& line, std::string& scratch);
