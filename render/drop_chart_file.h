#pragma once
// The pressure-drop chart as a file: SVG, or PNG for a name ending in ".png". Both are painted by
// PaintDropChart, the routine the calculations dialog paints with.

#include "core/engine/drop_chart.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// The size of a chart file in pixels (a PNG holds twice as many, for high-density screens).
inline constexpr QSize ChartFileSize{800, 500};

// The chart file's bytes in that format; empty when it could not be drawn. Needs a
// QGuiApplication.
[[nodiscard]] QByteArray DropChartFileBytes(const DropChart& chart, ChartFileFormat format);
// Writes the chart to `path` (whole or not at all, by the core's FileWriter). Needs a QGuiApplication.
// Returns an error text; empty on success.
[[nodiscard]] QString WriteDropChartFile(const DropChart& chart, const QString& path);
