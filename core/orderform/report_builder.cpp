#include "orderform/report_builder.h"

#include <algorithm>
#include <cmath>

#include "brennmoor_version.h"
#include "engine/selection_record.h"
#include "number_format.h"

namespace {

// Six blanks between the unit and the comparison in every pressure-drop line.
const QString DropGap = QStringLiteral("      ");

// The row after the expected drops where the notes begin.
constexpr int NotesRow = 47;

// Adds items row by row: each item goes onto the current row; Next moves one row down, Skip two
// (leaving an empty line).
class RowWriter {
 public:
  explicit RowWriter(ReportItems& items) : items_(items) {}

  void Add(int x, char style, const QString& text) {
    AddReportItem(items_, x, ReportRowY(row_), text, style);
  }
  // A label and its value on the current row.
  void Pair(int labelX, const QString& label, const QString& value) {
    Add(labelX, StyleLabel, label);
    Add(ColumnValue, StyleValue, value);
  }
  void Next() { ++row_; }
  void Skip() { row_ += 2; }
  void MoveTo(int row) { row_ = row; }

 private:
  ReportItems& items_;
  int row_ = 1;
};

QString FromTo(int from, int to, const QString& unit) {
  return QStringLiteral("From %1 to %2 ").arg(QString::number(from), QString::number(to)) + unit;
}

}  // namespace

int PercentOfRecommendation(double bar, double base) {
  double percent = 100.0 * bar / base;
  if (std::isnan(percent)) return 0;
  // Far beyond any real drop; keeps the whole number and pct - 100 inside int.
  percent = std::clamp(percent, -1e9, 1e9);
  double rounded = std::round(percent);
  if (std::fabs(percent - std::trunc(percent)) == 0.5) rounded = 2.0 * std::round(percent / 2.0);
  return static_cast<int>(rounded);
}

QString PermittedDropText(double bar, double base, DropLine line, UnitSystem units, QChar decimalSeparator) {
  const int percent = PercentOfRecommendation(bar, base);
  const int width = (percent == 100 || line == DropLine::StartUp) ? 4 : 3;
  const QString pressure = FormatPrintf(ToDisplayPressure(bar, units), width, 1, decimalSeparator) + u' ' +
                           PressureUnit(units) + DropGap;
  if (percent == 100) return pressure + QStringLiteral("(recommended maximum)");
  if (percent > 100)
    return pressure + QString::number(percent - 100) + QStringLiteral("% over Travek recommendation");
  return pressure + QString::number(100 - percent) + QStringLiteral("% under Travek recommendation");
}

QString ExpectedDropText(double bar, double base, UnitSystem units, QChar decimalSeparator) {
  const int percent = PercentOfRecommendation(bar, base);
  const QString pressure =
      FormatPrintf(ToDisplayPressure(bar, units), 4, 2, decimalSeparator) + u' ' + PressureUnit(units);
  if (percent <= 94) return pressure;
  return pressure + DropGap + QString::number(percent) + QStringLiteral("% of Travek recommendation");
}

QString ClearanceText(const QString& caption, std::optional<double> millimetres, int digits, UnitSystem units,
                      QChar decimalSeparator) {
  QString text = caption;
  if (millimetres) text += FormatGeneral(ToDisplayLength(*millimetres, units), digits, decimalSeparator);
  text += units == UnitSystem::Metric ? QStringLiteral("mm") : QStringLiteral(" inches");
  return text;
}

void AddReportText(OrderReport& report, const TSelectionRecord& record, const ReportSeriesText& series,
                   const QString& partNumber, const QString& elementNumber, const QString& date) {
  const bool metric = report.Units == UnitSystem::Metric;
  const QChar separator = report.DecimalSeparator;
  report.Items.Clear();
  RowWriter rows(report.Items);

  rows.Add(ColumnTitle, StyleHeading, series.Title);
  rows.Next();
  rows.Pair(ColumnHeading, QStringLiteral("Customer Name"), record.CompanyName);
  rows.Next();
  rows.Pair(ColumnHeading, QStringLiteral("Filter Application"), record.ApplicationDesc);
  rows.Next();
  rows.Pair(ColumnHeading, QStringLiteral("Order Reference"), record.OrderReference);
  rows.Skip();
  rows.Pair(ColumnHeading, QStringLiteral("Travek Filter Part Number"), partNumber);
  rows.Next();
  rows.Pair(ColumnHeading, QStringLiteral("Replacement Filter Element"), elementNumber);
  rows.Skip();

  rows.Add(ColumnHeading, StyleLabel, QStringLiteral("Selection made based on the following parameters"));
  rows.Next();
  // The oil lines start one row further down, so the row under the heading stays empty.
  if (record.OilMode) {
    rows.Next();
    rows.Pair(ColumnIndented, QStringLiteral("Oil Selected"), record.OilName);
    rows.Next();
    rows.Pair(ColumnIndented, QStringLiteral("Temperature"),
              FromTo(record.ColdTemp, record.HotTemp,
                     metric ? QStringLiteral("degrees Celsius") : QStringLiteral("degrees Fahrenheit")));
  }
  rows.Next();
  QString viscosity = FromTo(record.ColdViscosity, record.HotViscosity, QStringLiteral("cST"));
  if (record.OilMode) viscosity += QStringLiteral(" (calculated)");
  rows.Pair(ColumnIndented, QStringLiteral("Viscosity"), viscosity);
  rows.Next();
  rows.Pair(ColumnIndented, QStringLiteral("Flow Rate"),
            QString::number(record.FlowRate) +
                (metric ? QStringLiteral(" litres per minute") : QStringLiteral(" gallons per minute")));
  rows.Next();
  rows.Pair(ColumnIndented, QStringLiteral("Filter Media"), record.MediaText);
  rows.Skip();

  const RecommendedDrops& recommended = series.Recommendation;
  rows.Add(ColumnIndented, StyleLabel, QStringLiteral("Maximum Pressure Drop Over Filter"));
  rows.Next();
  rows.Pair(
      ColumnIndented, QStringLiteral("Start Up (cold)"),
      PermittedDropText(record.ColdLimit, recommended.StartUp, DropLine::StartUp, report.Units, separator));
  rows.Next();
  rows.Pair(ColumnIndented, QStringLiteral("Operating (hot)"),
            PermittedDropText(record.HotLimit, recommended.Operating, DropLine::Operating, report.Units,
                              separator));
  rows.Skip();
  if (series.FilterSize) {
    rows.Pair(ColumnIndented, QStringLiteral("Filter Size"), *series.FilterSize);
    rows.Skip();
  }

  rows.Add(ColumnHeading, StyleLabel, QStringLiteral("Filter Options"));
  rows.Next();
  for (std::size_t i = 0; i < series.Options.size(); ++i) {
    rows.Pair(ColumnIndented, series.Options[i].Label, series.Options[i].Value);
    if (i + 1 < series.Options.size()) rows.Next();
  }
  rows.Skip();

  rows.Add(ColumnHeading, StyleLabel, QStringLiteral("Expected Operational Pressure Drop"));
  rows.Next();
  rows.Pair(ColumnIndented, QStringLiteral("Start Up (cold)"),
            ExpectedDropText(record.StartUpDrop, recommended.StartUp, report.Units, separator));
  rows.Next();
  rows.Pair(ColumnIndented, QStringLiteral("Operating (hot)"),
            ExpectedDropText(record.OperatingDrop, recommended.Operating, report.Units, separator));

  rows.MoveTo(NotesRow);
  rows.Add(ColumnValue, StyleNote,
           ClearanceText(series.ClearanceCaption, series.ClearanceMillimetres, series.ClearanceDigits,
                         report.Units, separator));
  rows.Skip();
  rows.Add(ColumnValue, StyleNote,
           metric ? QStringLiteral("All dimensions are in millimetres (unless stated).")
                  : QStringLiteral("All dimensions are in inches."));
  rows.Next();
  rows.Add(ColumnValue, StyleNote,
           QStringLiteral("Calculations are intended as a guide only. Diagrams are not to scale."));
  rows.Next();
  rows.Add(ColumnValue, StyleNote,
           QStringLiteral("Technical specifications are subject to change without notification."));
  rows.Skip();
  rows.Add(ColumnDate, StyleNote, date);
  rows.Next();
  rows.Add(ColumnDate, StyleNote, QStringLiteral("Tarnwick Version " BRENNMOOR_VERSION));
}

DimensionLabel EmptyLabel(int pictureX, int pictureY, int offsetX, int offsetY) {
  DimensionLabel label;
  label.OffsetX = offsetX;
  label.OffsetY = offsetY;
  label.PictureX = pictureX;
  label.PictureY = pictureY;
  return label;
}
