#include "gui/engine/drop_chart_view.h"

#include "render/drop_chart_painter.h"

#include <QPainter>

namespace {

// The chart's size in lines of the widget's text: wide enough for the legend beside a plot that
// still shows the curves apart, low enough for the dialog to fit a 1024 x 768 screen.
constexpr int WidthInLines = 56;
constexpr int HeightInLines = 26;
// The smallest size at which the legend, the axis labels and the curves still read.
constexpr int MinimumWidthInLines = 38;
constexpr int MinimumHeightInLines = 17;

}  // namespace

TDropChartView::TDropChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DropChart"));
  setAccessibleName(tr("Pressure-drop chart"));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TDropChartView::SetChart(const DropChart& chart) {
  chart_ = chart;
  hasChart_ = true;
  setAccessibleDescription(DescribeDropChart(chart));
  update();
}

QSize TDropChartView::sizeHint() const {
  const int line = fontMetrics().lineSpacing();
  return {WidthInLines * line, HeightInLines * line};
}

QSize TDropChartView::minimumSizeHint() const {
  const int line = fontMetrics().lineSpacing();
  return {MinimumWidthInLines * line, MinimumHeightInLines * line};
}

void TDropChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!hasChart_) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  PaintDropChart(painter, chart_, QRectF(rect()), font());
}
