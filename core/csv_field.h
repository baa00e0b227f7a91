#pragma once
// Quoting one CSV field (RFC 4180), the one rule for every CSV this program writes: the command
// line's batch output and the compare window's export.

#include <cstddef>
#include <string>

// Makes the field that starts at `start` of the line a quoted one when it holds the separator (a
// comma, or the semicolon of a spreadsheet with a decimal comma), a quote or a line end; `scratch`
// is storage the caller keeps for it.
void QuoteCsvField(std::string& line, std::size_t start, std::string& scratch, char separator = ',');
