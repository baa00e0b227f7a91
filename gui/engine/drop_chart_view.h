#pragma once
// The pressure-drop chart in the calculations dialog: shows the chart content it is given, painted
// by the same routine as the chart files of tarnwick-size.

#include "core/engine/drop_chart.h"

#include <QWidget>

class TDropChartView : public QWidget {
  Q_OBJECT
 public:
  explicit TDropChartView(QWidget* parent = nullptr);

  void SetChart(const DropChart& chart);
  [[nodiscard]] const DropChart& Chart() const { return chart_; }
  [[nodiscard]] bool HasChart() const { return hasChart_; }

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DropChart chart_;
  bool hasChart_ = false;
};
