/*
 * Draws a chart of curves, limit lines, a flow line, markers and a legend on a white ground.
 * PaintDropChart derives a Metrics from the font, lets Layout divide the area with it, and hands
 * both to the drawing functions, which turn chart values into positions through DropChartLayout.
 * Later calls paint over earlier ones, so their order is part of the picture. The helpers leave
 * pen, brush and font changed; each sets what it needs, and PaintDropChart restores the painter at
 * the end.
 */
#include "render/drop_chart_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Six hues that stay apart when lightened, in size order (no two blues, no yellow on white).
constexpr QRgb SizeColours[SizeCount] = {0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7, 0xE69F00, 0x8C564B};
// These colours carry no alpha byte. A QColor made from a QRgb ignores alpha and is opaque, so
// they must pass through QColor before use.
constexpr QRgb Ink = 0x202020;
constexpr QRgb GridColour = 0xE2E2E2;
constexpr QRgb AxisColour = 0x404040;

// Pen widths, in units of about a pixel at 13 px text.
constexpr double ShownWidth = 2.6;  // the shown size's curves
constexpr double LightWidth = 1.3;  // the other sizes' curves
constexpr double LimitWidth = 1.6;

// Lengths in the chart follow the text: one unit is a fifteenth of the text's height, about a pixel
// at 13 px text.
struct Metrics {
  // Bold is for the legend entry of the size shown, Title for the chart's heading.
  QFont Text, Bold, Title;
  // The values here are only defaults: MetricsFor replaces every one of them.
  double Line = 16;  // line spacing of the text
  double Unit = 1;   // one pixel at 13 px text
  double Margin = 8;
  double TickLength = 4;
  double Sample = 28;  // length of a legend's line sample
  double EntryHeight = 18;
};

// A font is sized either in pixels or in points, and pixelSize() is -1 for the latter, so the unit
// in use is the one scaled. 13 pixels times 1.15 is 14.95, rounded to 15.
QFont Scaled(const QFont& font, double factor) {
  QFont scaled = font;
  if (font.pixelSize() > 0)
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
  else
    scaled.setPointSizeF(font.pointSizeF() * factor);
  return scaled;
}

// Measures on the device to be painted, since a font sized in points has another height at another
// resolution. Unit never falls below 1, so small text does not thin the lines: a text height of 30
// gives 2, a height of 12 gives 1.
Metrics MetricsFor(const QFont& font, QPaintDevice* device) {
  Metrics m;
  m.Text = font;
  m.Bold = font;
  m.Bold.setBold(true);
  m.Title = Scaled(font, 1.15);
  m.Title.setBold(true);
  const QFontMetricsF text(font, device);
  m.Line = text.lineSpacing();
  m.Unit = std::max(1.0, text.height() / 15.0);
  m.Margin = 0.6 * m.Line;
  m.TickLength = 4 * m.Unit;
  m.Sample = 2 * m.Line;
  m.EntryHeight = 1.2 * m.Line;
  return m;
}

enum class EntryKind { Size, Operating, StartUp, Nominal, OperatingPoint, StartUpPoint, Gap };

// Size stays 0 for entries that belong to no particular size.
struct LegendEntry {
  EntryKind Kind;
  QString Caption;
  int Size = 0;
};

// The one source of the legend's content and order: Layout measures this list and DrawLegend
// paints it, so a new entry gets its room by being added here.
QVector<LegendEntry> LegendEntries(const DropChart& chart) {
  QVector<LegendEntry> entries;
  for (const SizeCurves& curves : chart.Sizes)
    entries.push_back({EntryKind::Size, curves.Caption, curves.Size});
  entries.push_back({EntryKind::Gap, {}});
  entries.push_back({EntryKind::Operating, chart.OperatingCaption});
  entries.push_back({EntryKind::StartUp, chart.StartUpCaption});
  entries.push_back({EntryKind::Nominal, chart.NominalCaption});
  if (chart.HasPoints) {
    entries.push_back({EntryKind::OperatingPoint, chart.OperatingPointCaption, chart.ShownSize});
    entries.push_back({EntryKind::StartUpPoint, chart.StartUpPointCaption, chart.ShownSize});
  }
  return entries;
}

// Must add up the same steps that DrawLegend moves down by. With six sizes, the gap, three line
// styles and two points, that is 11 entries of 1.2 lines and half a line, 13.7 lines in all.
double EntriesHeight(const QVector<LegendEntry>& entries, const Metrics& m) {
  double height = 0;
  for (const LegendEntry& entry : entries)
    height += entry.Kind == EntryKind::Gap ? 0.5 * m.Line : m.EntryHeight;
  return height;
}

// Measures the texts around the plot first and gives the plot what remains. The distances used
// here are repeated in DrawAxes and DrawLegend, so a change to one needs the same change in the
// other.
DropChartLayout Layout(const DropChart& chart, const QRectF& area, const Metrics& m, QPaintDevice* device) {
  const QFontMetricsF text(m.Text, device);
  const QFontMetricsF bold(m.Bold, device);
  const QFontMetricsF title(m.Title, device);

  // Size captions are measured in bold whether shown or not, so the plot keeps its width when
  // another size is chosen.
  double legendText = 0;
  for (const LegendEntry& entry : LegendEntries(chart))
    legendText =
        std::max(legendText, (entry.Kind == EntryKind::Size ? bold : text).horizontalAdvance(entry.Caption));
  const double legendWidth = m.Sample + 0.5 * m.Line + legendText;

  double tickLabels = 0;
  for (const QString& label : chart.DropAxis.TickLabels)
    tickLabels = std::max(tickLabels, text.horizontalAdvance(label));

  DropChartLayout layout;
  layout.Area = area;
  // FlowX and DropY divide by these maxima, so an axis without a positive maximum counts as 1.
  layout.FlowMaximum = chart.FlowAxis.Maximum > 0 ? chart.FlowAxis.Maximum : 1;
  layout.DropMaximum = chart.DropAxis.Maximum > 0 ? chart.DropAxis.Maximum : 1;

  // From the outside in: margin, the turned axis title, a space, the widest tick label, the tick
  // and a last space.
  const double left =
      area.left() + m.Margin + m.Line + 0.4 * m.Line + tickLabels + m.TickLength + 0.3 * m.Line;
  const double right = area.right() - m.Margin - legendWidth - 1.2 * m.Line;
  const double top = area.top() + m.Margin + title.lineSpacing() + 0.5 * m.Line;
  // Below the plot come the tick, a space of 0.3 lines, one line of tick labels, one line for the
  // axis title and the margin.
  const double bottom = area.bottom() - m.Margin - m.Line - 0.3 * m.Line - m.Line - m.TickLength;
  // Whole pixels, so that the axes and grid lines fall on pixel centres.
  layout.Plot =
      QRectF(QPointF(std::round(left), std::round(top)), QPointF(std::round(right), std::round(bottom)));
  layout.Legend = QRectF(area.right() - m.Margin - legendWidth, layout.Plot.top(), legendWidth,
                         EntriesHeight(LegendEntries(chart), m));
  return layout;
}

QPen CurvePen(const QColor& colour, double width, bool dashed, const Metrics& m) {
  QPen pen(colour, width * m.Unit);
  // Flat ends keep the dashes at their set length; square or round ones would add half the pen
  // width at both ends.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (dashed) {
    // Dashes of a fixed length, whatever the pen width: 7 on, 4 off (in units of a pixel).
    pen.setDashPattern({7.0 / width, 4.0 / width});
  }
  return pen;
}

QPolygonF Mapped(const DropChartLayout& layout, const QVector<ChartPoint>& points) {
  QPolygonF polygon;
  polygon.reserve(points.size());
  for (const ChartPoint& point : points) polygon << layout.Map(point);
  return polygon;
}

// Cuts the curve by calculation instead of clipping the painter. Each visible piece is its own
// polyline, so no line bridges a gap. Only the drop is cut: flows are drawn wherever they fall.
void DrawCurve(QPainter& painter, const DropChartLayout& layout, const DropCurve& curve, const QPen& pen) {
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const QVector<ChartPoint>& piece : VisiblePieces(curve.Points, layout.DropMaximum))
    painter.drawPolyline(Mapped(layout, piece));
}

void DrawDiamond(QPainter& painter, QPointF centre, double radius, const QColor& fill, const QColor& outline,
                 double outlineWidth) {
  painter.setPen(QPen(outline, outlineWidth));
  painter.setBrush(fill);
  const QPolygonF diamond{{centre.x(), centre.y() - radius},
                          {centre.x() + radius, centre.y()},
                          {centre.x(), centre.y() + radius},
                          {centre.x() - radius, centre.y()}};
  painter.drawPolygon(diamond);
}

// The edges count as inside. A drop or flow that is not a number fails the comparisons and so
// counts as outside.
bool Inside(const DropChartLayout& layout, const ChartPoint& point) {
  return point.Drop >= 0 && point.Drop <= layout.DropMaximum && point.Flow >= 0 &&
         point.Flow <= layout.FlowMaximum;
}

// A nominal point outside the chart gets no mark at all, unlike the application's points, which
// DrawPoint marks at the top edge.
void DrawNominalMarks(QPainter& painter, const DropChartLayout& layout, const SizeCurves& curves, bool shown,
                      const Metrics& m) {
  const QColor fill = shown ? SizeColour(curves.Size) : LightSizeColour(curves.Size);
  const QColor outline = shown ? QColor(Ink) : QColor(Qt::white);
  for (const DropCurve* curve : {&curves.Operating, &curves.StartUp})
    if (Inside(layout, curve->Nominal))
      DrawDiamond(painter, layout.Map(curve->Nominal), (shown ? 4.5 : 3.5) * m.Unit, fill, outline, m.Unit);
}

// A marker at the application's flow: a disc for the operating drop, a ring for the start-up
// drop; a point above the chart is shown as a triangle on its top edge, pointing up.
void DrawPoint(QPainter& painter, const DropChartLayout& layout, const ChartPoint& point, bool filled,
               const QColor& colour, const Metrics& m) {
  const double radius = 4.5 * m.Unit;
  painter.setPen(QPen(QColor(Ink), 1.2 * m.Unit));
  painter.setBrush(filled ? colour : QColor(Qt::white));
  // A drop equal to the maximum still gets the round marker. The triangle stands on the top edge
  // at the point's flow; with a unit of 1 the radius is 4.5 and the tip 7.2 above the edge.
  if (point.Drop > layout.DropMaximum) {
    const double x = layout.FlowX(point.Flow);
    const double y = layout.Plot.top();
    painter.drawPolygon(QPolygonF{{x, y - 1.6 * radius}, {x + radius, y}, {x - radius, y}});
    return;
  }
  painter.drawEllipse(layout.Map(point), radius, radius);
}

// Text on a white, slightly transparent box, so that it stays readable over curves.
void DrawLabel(QPainter& painter, const QRectF& box, const QString& text, const QFont& font) {
  // The box has no outline, so the pen is switched off for it and must be set again for the text.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 215));
  painter.drawRect(box);
  painter.setFont(font);
  painter.setPen(QColor(Ink));
  painter.drawText(box, Qt::AlignCenter, text);
}

// Paints the grid first, then the axes over it, then ticks, tick labels and titles. All the text
// here uses the font set at the start.
void DrawAxes(QPainter& painter, const DropChart& chart, const DropChartLayout& layout, const Metrics& m) {
  const QRectF& plot = layout.Plot;
  const QFontMetricsF text(m.Text, painter.device());
  painter.setFont(m.Text);

  // Grid lines at the ticks, on pixel centres.
  painter.setPen(QPen(QColor(GridColour), 1));
  for (const double tick : chart.FlowAxis.Ticks) {
    // The plot's edges are whole numbers, but ticks fall anywhere between them. A tick at 100.3
    // moves to 100.5, where a line one pixel wide fills pixel 100 exactly instead of blurring over
    // two.
    const double x = std::floor(layout.FlowX(tick)) + 0.5;
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  }
  for (const double tick : chart.DropAxis.Ticks) {
    const double y = std::floor(layout.DropY(tick)) + 0.5;
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
  }

  painter.setPen(QPen(QColor(AxisColour), m.Unit));
  // The half pixel puts the axes on the same centres as the grid lines of a tick at zero.
  painter.drawLine(plot.bottomLeft() + QPointF(0.5, 0.5), plot.topLeft() + QPointF(0.5, 0));
  painter.drawLine(plot.bottomLeft() + QPointF(0.5, 0.5), plot.bottomRight() + QPointF(0, 0.5));

  painter.setPen(QColor(Ink));
  for (int i = 0; i < chart.FlowAxis.Ticks.size(); ++i) {
    const double x = std::floor(layout.FlowX(chart.FlowAxis.Ticks[i])) + 0.5;
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + m.TickLength));
    // value() gives an empty string past the end of the list, so a tick without a label is drawn
    // bare.
    const QString& label = chart.FlowAxis.TickLabels.value(i);
    const double width = text.horizontalAdvance(label);
    painter.drawText(QPointF(x - width / 2, plot.bottom() + m.TickLength + 0.15 * m.Line + text.ascent()),
                     label);
  }
  for (int i = 0; i < chart.DropAxis.Ticks.size(); ++i) {
    const double y = std::floor(layout.DropY(chart.DropAxis.Ticks[i])) + 0.5;
    painter.drawLine(QPointF(plot.left() - m.TickLength, y), QPointF(plot.left(), y));
    const QString& label = chart.DropAxis.TickLabels.value(i);
    const double width = text.horizontalAdvance(label);
    // Right-aligned against the tick and centred on it in height: with an ascent of 12 and a
    // descent of 3 the baseline lies 4.5 below the tick, leaving 7.5 of text on either side.
    painter.drawText(
        QPointF(plot.left() - m.TickLength - 0.3 * m.Line - width, y + (text.ascent() - text.descent()) / 2),
        label);
  }

  // Axis titles: the flow's centred below the tick labels, the drop's turned up along the axis.
  const double flowTitleWidth = text.horizontalAdvance(chart.FlowAxis.Title);
  painter.drawText(QPointF(plot.center().x() - flowTitleWidth / 2,
                           plot.bottom() + m.TickLength + 0.3 * m.Line + m.Line + text.ascent()),
                   chart.FlowAxis.Title);
  const double dropTitleWidth = text.horizontalAdvance(chart.DropAxis.Title);
  painter.save();
  // The origin moves to the start of the text before the turn, half the title's length below the
  // plot's middle, so that the title running upwards ends as far above it. After the turn the
  // ascent points left, which puts the tops of the letters on the margin.
  painter.translate(layout.Area.left() + m.Margin + text.ascent(), plot.center().y() + dropTitleWidth / 2);
  painter.rotate(-90);
  painter.drawText(QPointF(0, 0), chart.DropAxis.Title);
  painter.restore();
}

void DrawLimits(QPainter& painter, const DropChart& chart, const DropChartLayout& layout, const Metrics& m) {
  const QRectF& plot = layout.Plot;
  const QFontMetricsF text(m.Text, painter.device());
  struct Limit {
    double Value;
    const QString* Caption;
    bool Dashed;
    bool LabelAbove;
  };
  // The cold limit (start-up, dashed like the start-up curves) is labelled above its line, the hot
  // limit below, so the two labels part when the limits are close.
  const Limit limits[] = {{chart.HotLimit, &chart.HotLimitCaption, false, false},
                          {chart.ColdLimit, &chart.ColdLimitCaption, true, true}};
  for (const Limit& limit : limits) {
    // Written as a negation so that a limit that is not a number is skipped along with zero and
    // negative ones. A limit above the chart has no line and no label.
    if (!(limit.Value > 0) || limit.Value > layout.DropMaximum) continue;
    const double y = layout.DropY(limit.Value);
    painter.setPen(CurvePen(LimitColour(), LimitWidth, limit.Dashed, m));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    // The half line is padding, a quarter on each side of the centred caption.
    const double width = text.horizontalAdvance(*limit.Caption) + 0.5 * m.Line;
    const double height = text.height();
    double top = limit.LabelAbove ? y - 0.2 * m.Line - height : y + 0.2 * m.Line;
    // Keeps the label in the plot when its line is near an edge: with a line spacing of 16 and a
    // text height of 15, a cold limit 5 below the top would put its label 13.2 above the plot, so
    // it moves to 1 below the top. std::clamp needs the lower bound not to exceed the upper, so
    // the plot must be at least 2 taller than the label.
    top = std::clamp(top, plot.top() + 1, plot.bottom() - height - 1);
    DrawLabel(painter, QRectF(plot.right() - width - 0.3 * m.Line, top, width, height), *limit.Caption,
              m.Text);
  }
}

void DrawFlowLine(QPainter& painter, const DropChart& chart, const DropChartLayout& layout,
                  const Metrics& m) {
  // A flow beyond the axis would land to the right of the plot, over the legend.
  if (chart.Flow > layout.FlowMaximum) return;
  const QRectF& plot = layout.Plot;
  const double x = layout.FlowX(chart.Flow);
  QPen pen(LimitColour(), 1.3 * m.Unit);
  // The pattern counts in pen widths: at a width of 1.3 the dashes are about 2 units long and the
  // spaces 3.25.
  pen.setDashPattern({1.5, 2.5});
  painter.setPen(pen);
  painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  const QFontMetricsF text(m.Text, painter.device());
  const double width = text.horizontalAdvance(chart.FlowCaption) + 0.5 * m.Line;
  // Beside the line near the top, on the side with room.
  const double left = x + 0.3 * m.Line + width <= plot.right() ? x + 0.3 * m.Line : x - 0.3 * m.Line - width;
  DrawLabel(painter, QRectF(left, plot.top() + 0.3 * m.Line, width, text.height()), chart.FlowCaption,
            m.Text);
}

void DrawLegend(QPainter& painter, const DropChart& chart, const DropChartLayout& layout, const Metrics& m) {
  const QFontMetricsF text(m.Text, painter.device());
  // Fills the sample of the operating point, matching the disc DrawPoint paints; with no size
  // shown it takes the neutral axis colour.
  const QColor shownColour = chart.ShownSize != 0 ? SizeColour(chart.ShownSize) : QColor(AxisColour);
  // The top of the current entry. It moves by the same steps as EntriesHeight adds.
  double y = layout.Legend.top();
  for (const LegendEntry& entry : LegendEntries(chart)) {
    if (entry.Kind == EntryKind::Gap) {
      y += 0.5 * m.Line;
      continue;
    }
    const double middle = y + m.EntryHeight / 2;
    const QPointF sampleLeft(layout.Legend.left(), middle);
    const QPointF sampleRight(layout.Legend.left() + m.Sample, middle);
    const QPointF sampleCentre((sampleLeft.x() + sampleRight.x()) / 2, middle);
    bool bold = false;
    switch (entry.Kind) {
      case EntryKind::Size: {
        const bool shown = entry.Size == chart.ShownSize;
        bold = shown;
        // Samples of the other sizes are 2.08 wide, thicker than the 1.3 of their curves.
        painter.setPen(CurvePen(shown ? SizeColour(entry.Size) : LightSizeColour(entry.Size),
                                shown ? ShownWidth : ShownWidth * 0.8, false, m));
        painter.drawLine(sampleLeft, sampleRight);
        break;
      }
      case EntryKind::Operating:
      case EntryKind::StartUp:
        // Line styles apply to all sizes alike, so their samples use the neutral axis colour.
        painter.setPen(CurvePen(QColor(AxisColour), 1.6, entry.Kind == EntryKind::StartUp, m));
        painter.drawLine(sampleLeft, sampleRight);
        break;
      case EntryKind::Nominal:
        DrawDiamond(painter, sampleCentre, 4.5 * m.Unit, QColor(AxisColour), QColor(Ink), m.Unit);
        break;
      case EntryKind::OperatingPoint:
      case EntryKind::StartUpPoint: {
        const double radius = 4.5 * m.Unit;
        painter.setPen(QPen(QColor(Ink), 1.2 * m.Unit));
        painter.setBrush(entry.Kind == EntryKind::OperatingPoint ? shownColour : QColor(Qt::white));
        painter.drawEllipse(sampleCentre, radius, radius);
        break;
      }
      // Handled before the switch; listed so that the switch covers every kind.
      case EntryKind::Gap:
        break;
    }
    painter.setFont(bold ? m.Bold : m.Text);
    painter.setPen(QColor(Ink));
    // Measured in the entry's own font, so that bold captions are centred on their sample too.
    const QFontMetricsF metrics(bold ? m.Bold : m.Text, painter.device());
    painter.drawText(
        QPointF(sampleRight.x() + 0.5 * m.Line, middle + (metrics.ascent() - metrics.descent()) / 2),
        entry.Caption);
    y += m.EntryHeight;
  }
}

}  // namespace

// Does not limit its result: a flow above FlowMaximum lies to the right of the plot, so callers
// check the range first where that matters. FlowMaximum must not be 0, which Layout ensures.
double DropChartLayout::FlowX(double flow) const {
  return Plot.left() + flow / FlowMaximum * Plot.width();
}

// Positions grow downwards while drops grow upwards, hence the subtraction from the bottom: a drop
// of 0 is on the bottom edge, DropMaximum on the top edge.
double DropChartLayout::DropY(double drop) const {
  return Plot.bottom() - drop / DropMaximum * Plot.height();
}

// Uses the same calculation as PaintDropChart, so the same chart, area, font and device give the
// positions that are painted.
DropChartLayout LayoutDropChart(const DropChart& chart, const QRectF& area, const QFont& font,
                                QPaintDevice* device) {
  return Layout(chart, area, MetricsFor(font, device), device);
}

// Sizes count from 1 and the table from 0. A number outside the table gets the axis colour instead
// of reading past its end.
QColor SizeColour(int size) {
  return size >= 1 && size <= SizeCount ? QColor(SizeColours[size - 1]) : QColor(AxisColour);
}

QColor LightSizeColour(int size) {
  // Blended with white rather than transparent, so that crossing curves do not darken each other.
  const QColor full = SizeColour(size);
  // The colour's share in the blend; white makes up the other 0.4. A channel of 0 becomes 102, one
  // of 178 about 209, and 255 stays 255.
  constexpr float keep = 0.6f;
  return QColor::fromRgbF(full.redF() * keep + (1 - keep), full.greenF() * keep + (1 - keep),
                          full.blueF() * keep + (1 - keep));
}

QColor LimitColour() {
  return QColor(Ink);
}

// Walks the points once, collecting those inside the chart in `piece`. Where the curve crosses the
// top or bottom, the crossing point is worked out and added, so a piece ends exactly on the edge.
// A piece is stored when the curve leaves the chart, meets a value that is not finite, or ends;
// pieces of a single point are dropped, as they make no line.
QVector<QVector<ChartPoint>> VisiblePieces(const QVector<ChartPoint>& points, double dropMaximum) {
  QVector<QVector<ChartPoint>> pieces;
  QVector<ChartPoint> piece;
  const auto inside = [dropMaximum](const ChartPoint& p) { return p.Drop >= 0 && p.Drop <= dropMaximum; };
  // The point where the segment from a to b crosses the level `drop`.
  const auto crossing = [](const ChartPoint& a, const ChartPoint& b, double drop) {
    // Never divides by zero: it is called only for one point inside and one outside, or for two on
    // opposite sides of the chart. From flow 10, drop 80 to flow 20, drop 120, the level 100 is
    // crossed at a share of 0.5, so at flow 15.
    const double share = (drop - a.Drop) / (b.Drop - a.Drop);
    return ChartPoint{a.Flow + share * (b.Flow - a.Flow), drop};
  };
  for (int i = 0; i < points.size(); ++i) {
    const ChartPoint& point = points[i];
    // Breaks the curve. The next point sees no finite previous one and starts a new piece at
    // itself, with no crossing towards the gap.
    if (!std::isfinite(point.Drop)) {
      if (piece.size() > 1) pieces << piece;
      piece.clear();
      continue;
    }
    const bool hasPrevious = i > 0 && std::isfinite(points[i - 1].Drop);
    if (inside(point)) {
      if (piece.isEmpty() && hasPrevious) {
        // Coming back into the chart: start where the segment enters it.
        const ChartPoint& previous = points[i - 1];
        piece << crossing(previous, point, previous.Drop > dropMaximum ? dropMaximum : 0.0);
      }
      piece << point;
    } else {
      if (!piece.isEmpty()) {
        // A piece that is not empty ends with the previous point, since any point outside empties
        // it. So back() is the start of the segment that leaves the chart.
        piece << crossing(piece.back(), point, point.Drop > dropMaximum ? dropMaximum : 0.0);
        if (piece.size() > 1) pieces << piece;
        piece.clear();
      } else if (hasPrevious) {
        // Passing through the chart between two points outside it (from below the top to above it).
        const ChartPoint& previous = points[i - 1];
        // With both points above or both below the chart, nothing of the segment is visible.
        if ((previous.Drop < 0 && point.Drop > dropMaximum) ||
            (previous.Drop > dropMaximum && point.Drop < 0)) {
          // The crossings are stored in the direction of the curve. From drop -10 to 110 with a
          // maximum of 100, the bottom is crossed at 1/12 of the way and the top at 11/12.
          pieces << QVector<ChartPoint>{crossing(previous, point, previous.Drop < 0 ? 0.0 : dropMaximum),
                                        crossing(previous, point, previous.Drop < 0 ? dropMaximum : 0.0)};
        }
      }
    }
  }
  // The curve ended inside the chart, so its last piece is still open.
  if (piece.size() > 1) pieces << piece;
  return pieces;
}

void PaintDropChart(QPainter& painter, const DropChart& chart, const QRectF& area, const QFont& font) {
  const Metrics m = MetricsFor(font, painter.device());
  const DropChartLayout layout = Layout(chart, area, m, painter.device());

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // Comes before everything else, as it covers whatever was in the area.
  painter.fillRect(area, Qt::white);

  painter.setFont(m.Title);
  painter.setPen(QColor(Ink));
  const QFontMetricsF title(m.Title, painter.device());
  painter.drawText(QPointF(layout.Plot.left(), area.top() + m.Margin + title.ascent()), chart.Title);

  DrawAxes(painter, chart, layout, m);

  // The other sizes light and thin first, the shown size on top of them; start-up curves dashed.
  for (const bool shownPass : {false, true}) {
    for (const SizeCurves& curves : chart.Sizes) {
      const bool shown = curves.Size == chart.ShownSize;
      if (shown != shownPass) continue;
      const QColor colour = shown ? SizeColour(curves.Size) : LightSizeColour(curves.Size);
      const double width = shown ? ShownWidth : LightWidth;
      DrawCurve(painter, layout, curves.Operating, CurvePen(colour, width, false, m));
      DrawCurve(painter, layout, curves.StartUp, CurvePen(colour, width, true, m));
    }
    // The marks of a pass follow all its curves, so no curve of the same pass runs over a mark.
    for (const SizeCurves& curves : chart.Sizes)
      if ((curves.Size == chart.ShownSize) == shownPass)
        DrawNominalMarks(painter, layout, curves, shownPass, m);
  }

  // Drawn after the curves, so that the labels' white boxes cover curves and not the other way
  // round.
  DrawLimits(painter, chart, layout, m);
  DrawFlowLine(painter, chart, layout, m);
  if (chart.HasPoints) {
    const QColor colour = SizeColour(chart.ShownSize);
    // The ring goes first, so that the operating disc stays visible where the two points meet.
    DrawPoint(painter, layout, chart.StartUpPoint, false, colour, m);
    DrawPoint(painter, layout, chart.OperatingPoint, true, colour, m);
  }
  DrawLegend(painter, chart, layout, m);
  painter.restore();
}
