#include "engine/calc_view.h"

#include "engine/hp_filter.h"
#include "engine/rl_filter.h"
#include "number_format.h"

namespace {

QString SeriesPrefix(Series series) {
  return series == Series::HighPressure ? QStringLiteral("HK") : QStringLiteral("LK");
}

QString SeriesSizeText(Series series, int size) {
  return series == Series::HighPressure ? THPFilter::SizeText(size) : TRLFilter::SizeText(size);
}

QString CellText(int quantity, double value, UnitSystem units, QChar separator) {
  if (value == 0) return {};
  switch (quantity) {
    case ViscosityColumn:
      return FormatGeneral(value, separator);
    case MultiplierColumn:
      return FormatFixed(value, 7, 4, separator);
    default:
      return FormatFixed(ToDisplayPressure(value, units), 7, 4, separator);
  }
}

QString LimitLine(const QString& what, double dropBar, double limitBar, UnitSystem units, QChar separator) {
  return what + QStringLiteral(" Pressure Drop (") +
         FormatPrintf(ToDisplayPressure(dropBar, units), 0, 4, separator) +
         QStringLiteral(") exceeds limit (") +
         FormatPrintf(ToDisplayPressure(limitBar, units), 0, 1, separator) + QStringLiteral(")");
}

}  // namespace

const QStringList& CalcColumnCaptions() {
  static const QStringList captions{QStringLiteral("Base-line"), QStringLiteral("Operating"),
                                    QStringLiteral("Start Up")};
  return captions;
}

const QStringList& CalcRowCaptions() {
  static const QStringList captions{QStringLiteral("Viscosity cSt"), QStringLiteral("Multiplier"),
                                    QStringLiteral("   p(element)"), QStringLiteral("+ p(housing)"),
                                    QStringLiteral("= p(assembly)")};
  return captions;
}

QStringList CalcTabCaptions(Series series) {
  QStringList captions;
  for (int size = 1; size <= SizeCount; ++size)
    captions << SeriesPrefix(series) + QLatin1Char(' ') + SeriesSizeText(series, size);
  return captions;
}

QString PressureUnitsLine(UnitSystem units) {
  return QStringLiteral("Pressure shown in ") + PressureUnit(units);
}

bool OverrideOffered(const DropResult& result, const TSelectionRecord& record) {
  return result.Suitable() && record.TestSize != record.RecommendedSize;
}

CalcView BuildCalcView(Series series, const DropResult& result, const TSelectionRecord& record,
                       UnitSystem units, QChar decimalSeparator) {
  CalcView view;
  // The model's rows become the grid's columns and its values the grid's rows.
  for (int modelRow = BaseLineRow; modelRow <= StartUpRow; ++modelRow) {
    for (int quantity = ViscosityColumn; quantity <= AssemblyColumn; ++quantity) {
      // The housing drop does not depend on viscosity: it is shown in the base-line column only.
      if (quantity == HousingColumn && modelRow != BaseLineRow) continue;
      view.Cells[quantity][modelRow] =
          CellText(quantity, result.Table[modelRow][quantity], units, decimalSeparator);
    }
  }

  const QString recommendedLine =
      QStringLiteral(" is the recommended filter size for the specified conditions");
  if (!result.Suitable()) {
    view.OverrideEnabled = false;
    view.MemoLines << QStringLiteral("This Filter Size is UNSUITABLE");
    if (result.FlowTooHigh)
      view.MemoLines << QStringLiteral("Required flow exceeds nominal flow of filter");
    else if (result.OperatingTooHigh)
      view.MemoLines << LimitLine(QStringLiteral("Operating"), record.OperatingDrop, record.HotLimit, units,
                                  decimalSeparator);
    else
      view.MemoLines << LimitLine(QStringLiteral("Start-Up"), record.StartUpDrop, record.ColdLimit, units,
                                  decimalSeparator);
  } else if (record.TestSize == record.RecommendedSize) {
    view.OverrideEnabled = false;
    view.MemoLines << SeriesPrefix(series) + SeriesSizeText(series, record.TestSize) + recommendedLine;
  } else {
    view.OverrideEnabled = OverrideOffered(result, record);
    view.MemoLines << QStringLiteral("This filter size is suitable, however, ") + SeriesPrefix(series) +
                          SeriesSizeText(series, record.RecommendedSize) + recommendedLine;
  }
  const QString verdict = !result.Suitable()                          ? QStringLiteral("unsuitable")
                          : record.TestSize == record.RecommendedSize ? QStringLiteral("recommended")
                                                                      : QStringLiteral("suitable");
  const QStringList tabs = CalcTabCaptions(series);
  const int tab = record.TestSize - 1;
  view.Announcement =
      (tab >= 0 && tab < tabs.size() ? tabs.at(tab) : QString()) + QStringLiteral(", ") + verdict;
  return view;
}
