#pragma once
// The batch input of the benchmarks: a quoting system's stream of applications, made the same
// way on every machine.

#include <string>

// A header and `rows` applications: both series; oils, ISO grades and viscosities; the options a
// customer picks now and then; custom pressure limits on about one row in ten; flows no size
// suits on a few rows, and a mistyped cell on about one in fifty.
[[nodiscard]] std::string BatchCsv(int rows);
