#pragma once
// The pressure-drop chart as a file: SVG, or PNG for a name ending in ".png". Both are painted by
// PaintDropChart, the routine the calculations dialog paints with.

#include "engine/drop_chart.h"

#include <QSize>
#include <QString>

// The size of a chart file in pixels (a PNG holds twice as many, for high-density screens).
inline constexpr QSize ChartFileSize{800, 500};

// Writes the chart to `path`. Needs a QGuiApplication. Returns an error text; empty on success.
[[nodiscard]] QString WriteDropChartFile(const DropChart& chart, const QString& path);
