/*
 * Writes the text of an order form page in one fixed sequence, from the customer block through the
 * selection parameters, permitted drops, options and expected drops to the closing notes.
 * AddReportText takes the figures from the selection record and the wording of the series from
 * ReportSeriesText, and a RowWriter carries the current row down the page. Both kinds of drop text
 * compare with the recommendation through PercentOfRecommendation, so they round alike. The
 * report's Units and DecimalSeparator must be set before AddReportText runs, since it reads them
 * and clears nothing but the items.
 */
#include "core/orderform/report_builder.h"

#include "core/engine/option_catalog.h"
#include "core/engine/selection_record.h"
#include "core/number_format.h"

#include "brennmoor_version.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The page's captions and sentences; the record's texts (names, option texts) are shown as given.
QString Tr(const char* source) {
  // The context has to equal the one in the QT_TRANSLATE_NOOP marks below, under which the texts
  // are collected; otherwise the lookup finds no translation.
  return QCoreApplication::translate("OrderForm", source);
}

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
  // Held by reference: the items have to outlive the writer.
  ReportItems& items_;
  int row_ = 1;
};

QString FromTo(int from, int to, const QString& unit) {
  // The arg() with three texts fills the places in one pass, so a percent sign and digit inside an
  // inserted text is not taken for another place.
  return Tr(QT_TRANSLATE_NOOP("OrderForm", "From %1 to %2 %3"))
      .arg(QString::number(from), QString::number(to), unit);
}

}  // namespace

// Rounds to the nearest whole percent, with exact halves going to the even number: 100.5 gives 2 *
// round(50.25) = 100, and 101.5 gives 2 * round(50.75) = 102.
int PercentOfRecommendation(double bar, double base) {
  double percent = 100.0 * bar / base;
  // 0 / 0 gives NaN, which clamp would pass through and which has no defined conversion to int. A
  // nonzero drop over a base of 0 is infinite instead and ends at the clamp's limit.
  if (std::isnan(percent)) return 0;
  // Far beyond any real drop; keeps the whole number and pct - 100 inside int.
  percent = std::clamp(percent, -1e9, 1e9);
  double rounded = std::round(percent);
  if (std::fabs(percent - std::trunc(percent)) == 0.5) rounded = 2.0 * std::round(percent / 2.0);
  return static_cast<int>(rounded);
}

// The rounded percentage picks the wording, so 100.4 percent still reads as the recommended
// maximum. With a base of 5 bar, 6 bar gives 120 and reads 20% over, 4 bar gives 80 and reads 20%
// under. The comparison is made in bar, before conversion, so it is the same in both unit systems.
QString PermittedDropText(double bar, double base, DropLine line, UnitSystem units, QChar decimalSeparator) {
  const int percent = PercentOfRecommendation(bar, base);
  const int width = (percent == 100 || line == DropLine::StartUp) ? 4 : 3;
  const QString pressure = FormatPrintf(ToDisplayPressure(bar, units), width, 1, decimalSeparator) + u' ' +
                           PressureUnit(units) + DropGap;
  if (percent == 100) return pressure + Tr(QT_TRANSLATE_NOOP("OrderForm", "(recommended maximum)"));
  if (percent > 100)
    return pressure + Tr(QT_TRANSLATE_NOOP("OrderForm", "%1% over Travek recommendation")).arg(percent - 100);
  return pressure + Tr(QT_TRANSLATE_NOOP("OrderForm", "%1% under Travek recommendation")).arg(100 - percent);
}

QString ExpectedDropText(double bar, double base, UnitSystem units, QChar decimalSeparator) {
  const int percent = PercentOfRecommendation(bar, base);
  const QString pressure =
      FormatPrintf(ToDisplayPressure(bar, units), 4, 2, decimalSeparator) + u' ' + PressureUnit(units);
  // The comparison appears from 95 rounded percent upwards; 94.5 rounds to the even 94 and shows
  // the pressure alone.
  if (percent <= 94) return pressure;
  return pressure + DropGap + Tr(QT_TRANSLATE_NOOP("OrderForm", "%1% of Travek recommendation")).arg(percent);
}

// Nothing is put between caption and number, so a blank there has to be part of the caption.
// Without a value the unit follows the caption directly.
QString ClearanceText(const QString& caption, std::optional<double> millimetres, int digits, UnitSystem units,
                      QChar decimalSeparator) {
  QString text = caption;
  if (millimetres) text += FormatGeneral(ToDisplayLength(*millimetres, units), digits, decimalSeparator);
  text += units == UnitSystem::Metric ? Tr(QT_TRANSLATE_NOOP("OrderForm", "mm"))
                                      : Tr(QT_TRANSLATE_NOOP("OrderForm", " inches"));
  return text;
}

void AddReportText(OrderReport& report, const TSelectionRecord& record, const ReportSeriesText& series,
                   const QString& partNumber, const QString& elementNumber, const QString& date) {
  const bool metric = report.Units == UnitSystem::Metric;
  const QChar separator = report.DecimalSeparator;
  // Empties all slots, so a report that is filled again starts at slot 0; its pictures and labels
  // stay as they are.
  report.Items.Clear();
  RowWriter rows(report.Items);

  rows.Add(ColumnTitle, StyleHeading, series.Title);
  rows.Next();
  rows.Pair(ColumnHeading, Tr(QT_TRANSLATE_NOOP("OrderForm", "Customer Name")), record.CompanyName);
  rows.Next();
  rows.Pair(ColumnHeading, Tr(QT_TRANSLATE_NOOP("OrderForm", "Filter Application")), record.ApplicationDesc);
  rows.Next();
  rows.Pair(ColumnHeading, Tr(QT_TRANSLATE_NOOP("OrderForm", "Order Reference")), record.OrderReference);
  rows.Skip();
  rows.Pair(ColumnHeading, Tr(QT_TRANSLATE_NOOP("OrderForm", "Travek Filter Part Number")), partNumber);
  rows.Next();
  rows.Pair(ColumnHeading, Tr(QT_TRANSLATE_NOOP("OrderForm", "Replacement Filter Element")), elementNumber);
  rows.Skip();

  rows.Add(ColumnHeading, StyleLabel,
           Tr(QT_TRANSLATE_NOOP("OrderForm", "Selection made based on the following parameters")));
  rows.Next();
  // The oil lines start one row further down, so the row under the heading stays empty.
  if (record.OilMode) {
    rows.Next();
    rows.Pair(ColumnIndented, Tr(QT_TRANSLATE_NOOP("OrderForm", "Oil Selected")), record.OilName);
    rows.Next();
    // Temperatures, like the flow rate below, are printed as the record holds them and just the
    // unit's wording follows report.Units. The record must therefore already be in that unit
    // system, unlike the pressures, which are converted from bar.
    rows.Pair(ColumnIndented, Tr(QT_TRANSLATE_NOOP("OrderForm", "Temperature")),
              FromTo(record.ColdTemp, record.HotTemp,
                     metric ? Tr(QT_TRANSLATE_NOOP("OrderForm", "degrees Celsius"))
                            : Tr(QT_TRANSLATE_NOOP("OrderForm", "degrees Fahrenheit"))));
  }
  // Without oil this step leaves the row under the heading empty and puts the viscosity on row 11;
  // with oil it leaves the temperature line and the viscosity lands on row 13.
  rows.Next();
  QString viscosity =
      FromTo(record.ColdViscosity, record.HotViscosity, Tr(QT_TRANSLATE_NOOP("OrderForm", "cST")));
  if (record.OilMode) viscosity += Tr(QT_TRANSLATE_NOOP("OrderForm", " (calculated)"));
  rows.Pair(ColumnIndented, Tr(QT_TRANSLATE_NOOP("OrderForm", "Viscosity")), viscosity);
  rows.Next();
  rows.Pair(ColumnIndented, Tr(QT_TRANSLATE_NOOP("OrderForm", "Flow Rate")),
            QString::number(record.FlowRate) +
                (metric ? Tr(QT_TRANSLATE_NOOP("OrderForm", " litres per minute"))
                        : Tr(QT_TRANSLATE_NOOP("OrderForm", " gallons per minute"))));
  rows.Next();
  rows.Pair(ColumnIndented, Tr(QT_TRANSLATE_NOOP("OrderForm", "Filter Media")),
            OptionDisplayText(record.MediaText));
  rows.Skip();

  // One recommendation serves the permitted drops here and the expected drops further down, so the
  // percentages in both blocks share a base.
  const RecommendedDrops& recommended = series.Recommendation;
  rows.Add(ColumnIndented, StyleLabel,
           Tr(QT_TRANSLATE_NOOP("OrderForm", "Maximum Pressure Drop Over Filter")));
  rows.Next();
  rows.Pair(
      ColumnIndented, Tr(QT_TRANSLATE_NOOP("OrderForm", "Start Up (cold)")),
      PermittedDropText(record.ColdLimit, recommended.StartUp, DropLine::StartUp, report.Units, separator));
  rows.Next();
  rows.Pair(ColumnIndented, Tr(QT_TRANSLATE_NOOP("OrderForm", "Operating (hot)")),
            PermittedDropText(record.HotLimit, recommended.Operating, DropLine::Operating, report.Units,
                              separator));
  rows.Skip();
  // A series without a filter size closes the gap: the options then begin two rows higher.
  if (series.FilterSize) {
    rows.Pair(ColumnIndented, Tr(QT_TRANSLATE_NOOP("OrderForm", "Filter Size")), *series.FilterSize);
    rows.Skip();
  }

  rows.Add(ColumnHeading, StyleLabel, Tr(QT_TRANSLATE_NOOP("OrderForm", "Filter Options")));
  rows.Next();
  for (std::size_t i = 0; i < series.Options.size(); ++i) {
    rows.Pair(ColumnIndented, series.Options[i].Label, series.Options[i].Value);
    // No step follows the last option, so the Skip after the loop leaves exactly one empty row.
    // With no options at all, two rows stay empty.
    if (i + 1 < series.Options.size()) rows.Next();
  }
  rows.Skip();

  rows.Add(ColumnHeading, StyleLabel,
           Tr(QT_TRANSLATE_NOOP("OrderForm", "Expected Operational Pressure Drop")));
  rows.Next();
  rows.Pair(ColumnIndented, Tr(QT_TRANSLATE_NOOP("OrderForm", "Start Up (cold)")),
            ExpectedDropText(record.StartUpDrop, recommended.StartUp, report.Units, separator));
  rows.Next();
  rows.Pair(ColumnIndented, Tr(QT_TRANSLATE_NOOP("OrderForm", "Operating (hot)")),
            ExpectedDropText(record.OperatingDrop, recommended.Operating, report.Units, separator));

  // A fixed row keeps the notes in place however long the text above is. With oil lines and a
  // filter size, n options put the last drop line on row 27 + n, so a 20th option would bring it
  // to row 47, on top of the notes.
  rows.MoveTo(NotesRow);
  rows.Add(ColumnValue, StyleNote,
           ClearanceText(series.ClearanceCaption, series.ClearanceMillimetres, series.ClearanceDigits,
                         report.Units, separator));
  rows.Skip();
  rows.Add(ColumnValue, StyleNote,
           metric ? Tr(QT_TRANSLATE_NOOP("OrderForm", "All dimensions are in millimetres (unless stated)."))
                  : Tr(QT_TRANSLATE_NOOP("OrderForm", "All dimensions are in inches.")));
  rows.Next();
  rows.Add(ColumnValue, StyleNote,
           Tr(QT_TRANSLATE_NOOP("OrderForm",
                                "Calculations are intended as a guide only. Diagrams are not to scale.")));
  rows.Next();
  rows.Add(ColumnValue, StyleNote,
           Tr(QT_TRANSLATE_NOOP("OrderForm",
                                "Technical specifications are subject to change without notification.")));
  rows.Skip();
  rows.Add(ColumnDate, StyleNote, date);
  rows.Next();
  rows.Add(ColumnDate, StyleNote,
           Tr(QT_TRANSLATE_NOOP("OrderForm", "Tarnwick Version %1")).arg(QLatin1String(BRENNMOOR_VERSION)));
}

// Millimetres stays 0 and the text empty, for the caller to set one of them. The picture's corner
// comes before the offset, and as all four are plain ints a swap would compile unnoticed. A
// picture at (600, 900) with offset (50, 20) places the label at (650, 920).
DimensionLabel EmptyLabel(int pictureX, int pictureY, int offsetX, int offsetY) {
  DimensionLabel label;
  label.OffsetX = offsetX;
  label.OffsetY = offsetY;
  label.PictureX = pictureX;
  label.PictureY = pictureY;
  return label;
}
