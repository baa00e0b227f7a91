#pragma once
// tarnwick-size --compare: the sizes side by side after the readable report, and what would fit
// when no size does.

#include <QString>

struct SizeResult;

[[nodiscard]] QString CompareReport(const SizeResult& result);
