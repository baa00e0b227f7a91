#pragma once
// A batch's output: a header line, then one CSV line for each input row, in the same columns.

#include <string>

struct SizeResult;

// The column names, as the first line of the output.
void WriteBatchHeader(std::string& line);

// The output line of row `number`. A rejected row fills only the row number, the status and the
// message. `scratch` is storage the caller keeps for it.
void WriteBatchLine(long long number, const SizeResult& result, std::string& line, std::string& scratch);
