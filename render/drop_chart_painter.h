#pragma once
// Paints the pressure-drop chart (engine/drop_chart.h) on any paint device: the calculations
// dialog's chart widget on the screen, and the SVG and PNG files of tarnwick-size. It reads only
// the chart content and the font it is given; sizes follow the font, so the chart scales with it.

#include "core/engine/drop_chart.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>

class QPaintDevice;
class QPainter;

// Where the parts of the chart go within the area painted, and the mapping of chart values
// (user's flow and pressure units) to positions.
struct DropChartLayout {
  QRectF Area;
  QRectF Plot;    // the rectangle between the axes
  QRectF Legend;  // the legend's entries, beside the plot
  double FlowMaximum = 1;
  double DropMaximum = 1;

  [[nodiscard]] double FlowX(double flow) const;
  [[nodiscard]] double DropY(double drop) const;
  [[nodiscard]] QPointF Map(const ChartPoint& point) const { return {FlowX(point.Flow), DropY(point.Drop)}; }
};

// The layout of `chart` in `area`, with text measured in `font` on `device`.
[[nodiscard]] DropChartLayout LayoutDropChart(const DropChart& chart, const QRectF& area, const QFont& font,
                                              QPaintDevice* device);

// The colour of a size's curves (1..6) when it is the size shown, and when it is not.
[[nodiscard]] QColor SizeColour(int size);
[[nodiscard]] QColor LightSizeColour(int size);
// The colour of the two limit lines and of the application's flow line.
[[nodiscard]] QColor LimitColour();

// Paints the chart on a white background filling `area`.
void PaintDropChart(QPainter& painter, const DropChart& chart, const QRectF& area, const QFont& font);

// The parts of a curve that lie between 0 and `dropMaximum`, in chart values: a curve leaving the
// top of the chart ends where it crosses the top (and starts again should it come back).
[[nodiscard]] QVector<QVector<ChartPoint>> VisiblePieces(const QVector<ChartPoint>& points,
                                                         double dropMaximum);
