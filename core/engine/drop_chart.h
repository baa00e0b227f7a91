#pragma once
// The content of the pressure-drop chart shown by the calculations dialog and written by
// tarnwick-size --chart: the assembly drop of all six sizes of a series against flow, at the
// operating and at the start-up viscosity, with the pressure limits, each size's nominal flow and
// the application's flow. Every point comes from ComputeDrops run on a copy of the record at a
// whole flow in the user's unit (the only flows a record holds), so the chart can never disagree
// with the grid. Flows and drops are held in the user's units; texts use the decimal separator
// given.

#include "core/engine/hp_filter.h"
#include "core/engine/pressure_drop.h"
#include "core/engine/rl_filter.h"
#include "core/units.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

struct ChartPoint {
  double Flow = 0;  // user's flow unit
  double Drop = 0;  // user's pressure unit
};

struct DropCurve {
  QVector<ChartPoint> Points;  // ascending whole flows from 0 to the end of the flow range
  // At the size's nominal flow: a point of the curve, or, where the nominal flow is not a whole
  // number (in gal/min), on the straight piece between the two points around it, as drawn.
  ChartPoint Nominal;
};

struct SizeCurves {
  int Size = 0;         // 1..6
  QString Caption;      // "HK 014"
  DropCurve Operating;  // at the record's HotViscosity
  DropCurve StartUp;    // at the record's ColdViscosity
};

// An axis from 0 to Maximum in round steps; Maximum is the last tick.
struct ChartAxis {
  QString Title;
  double Maximum = 1;
  QVector<double> Ticks;
  QStringList TickLabels;
};

struct DropChart {
  QString Title;
  ChartAxis FlowAxis;
  ChartAxis DropAxis;
  std::array<SizeCurves, SizeCount> Sizes;
  int ShownSize = 0;  // the size drawn emphasised, 1..6; 0 for none

  QString OperatingCaption;  // "Operating viscosity 30 cSt"
  QString StartUpCaption;    // "Start-up viscosity 300 cSt"
  QString NominalCaption;    // "Nominal flow"

  double HotLimit = 0;       // user's pressure unit
  double ColdLimit = 0;      // user's pressure unit
  QString HotLimitCaption;   // "Hot limit 1.0 bar"
  QString ColdLimitCaption;  // "Cold limit 4.0 bar"

  double Flow = 0;      // the application's flow, user's unit (a negative flow counts as none)
  QString FlowCaption;  // "Flow 45 l/min"

  // The shown size's drops at the application's flow (only with a shown size).
  bool HasPoints = false;
  ChartPoint OperatingPoint;
  ChartPoint StartUpPoint;
  QString OperatingPointCaption;  // "Operating drop 0.5147 bar"
  QString StartUpPointCaption;    // "Start-up drop 3.7547 bar"

  // Whether each size (index size - 1) is suitable at the application's flow, as the grid judges it.
  std::array<bool, SizeCount> Suitable{};
};

// The chart in words, for a screen reader: the suitable sizes, the size shown with its drops at the
// application's flow, the limits and the flow.
[[nodiscard]] QString DescribeDropChart(const DropChart& chart);

// The chart for the record's conditions with `shownSize` emphasised (outside 1..6: none). The
// curves run from no flow to the series' largest nominal flow, or to the application's flow where
// that is larger; the drop axis follows the limits only, so that it stays put from tab to tab.
// The record is read only; the model runs on copies of it.
[[nodiscard]] DropChart BuildDropChart(const THPFilter& record, int shownSize, UnitSystem units,
                                       QChar decimalSeparator);
[[nodiscard]] DropChart BuildDropChart(const TRLFilter& record, int shownSize, UnitSystem units,
                                       QChar decimalSeparator);

// An axis from 0 to at least `extent` in steps of 1, 2, 2.5 or 5 times a power of ten, with four
// to eight steps and the least room left above `extent`; labels with as many decimals as the step
// needs. An extent of 0 or less gives an axis to 1.
[[nodiscard]] ChartAxis RoundAxis(double extent, const QString& title, QChar decimalSeparator);

// The formats a chart file is written in (render/drop_chart_file.h), named by the file name's
// extension. Here, below the painting, so that tarnwick-size can refuse a name before it sizes.
enum class ChartFileFormat { Svg, Png };

// The format named by the file name's extension (".svg" or ".png", any case); nullopt for others.
[[nodiscard]] std::optional<ChartFileFormat> ChartFileFormatOf(const QString& path);
