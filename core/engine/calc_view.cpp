/*
 * Turns one calculated filter size into display texts: a grid of cells, memo lines with the
 * verdict and its reasons, and a one-line announcement. BuildCalcView does the main work from a
 * DropResult and its TSelectionRecord, while the caption functions supply labels that must keep
 * the order of the grid's indexes. Pressures stay in bar until they are formatted. BuildCalcView
 * translates into the language passed to it, whereas the caption functions use the application's
 * installed translators.
 */
#include "core/engine/calc_view.h"

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"
#include "core/number_format.h"

namespace {

// Must stay equal to the literal "CalcView" in the QT_TRANSLATE_NOOP marks: those only mark a text
// for extraction, and the lookup uses this constant.
constexpr const char* Context = "CalcView";

QString SeriesPrefix(Series series) {
  return series == Series::HighPressure ? QStringLiteral("HK") : QStringLiteral("LK");
}

QString SeriesSizeText(Series series, int size) {
  return series == Series::HighPressure ? THPFilter::SizeText(size) : TRLFilter::SizeText(size);
}

QString CellText(int quantity, double value, UnitSystem units, QChar separator) {
  // Only an exact zero leaves the cell blank; a tiny value is still formatted.
  if (value == 0) return {};
  switch (quantity) {
    case ViscosityColumn:
      return FormatGeneral(value, separator);
    case MultiplierColumn:
      return FormatFixed(value, 7, 4, separator);
    default:
      // The element, housing and assembly quantities end up here, as they are all pressures in
      // bar.
      return CalcDropText(value, units, separator);
  }
}

// `line` holds the drop as %1 and the limit as %2.
QString LimitLine(const QString& line, double dropBar, double limitBar, UnitSystem units, QChar separator) {
  // One arg() call fills both places, so a translation may name the limit before the drop.
  return line.arg(FormatPrintf(ToDisplayPressure(dropBar, units), 0, 4, separator),
                  FormatPrintf(ToDisplayPressure(limitBar, units), 0, 1, separator));
}

}  // namespace

QString CalcDropText(double bar, UnitSystem units, QChar separator) {
  return FormatFixed(ToDisplayPressure(bar, units), 7, 4, separator);
}

QStringList CalcColumnCaptions() {
  return {QCoreApplication::translate("CalcView", "Base-line"),
          QCoreApplication::translate("CalcView", "Operating"),
          QCoreApplication::translate("CalcView", "Start Up")};
}

QStringList CalcRowCaptions() {
  // The order follows the quantity index of Cells. The leading blanks and signs belong to the
  // lookup key, so changing them here loses the translation.
  return {QCoreApplication::translate("CalcView", "Viscosity cSt"),
          QCoreApplication::translate("CalcView", "Multiplier"),
          QCoreApplication::translate("CalcView", "   p(element)"),
          QCoreApplication::translate("CalcView", "+ p(housing)"),
          QCoreApplication::translate("CalcView", "= p(assembly)")};
}

QStringList CalcTabCaptions(Series series) {
  QStringList captions;
  // Sizes count from 1 and list positions from 0, so size 1 is tab 0; BuildCalcView relies on
  // this.
  for (int size = 1; size <= SizeCount; ++size)
    captions << SeriesPrefix(series) + QLatin1Char(' ') + SeriesSizeText(series, size);
  return captions;
}

QString PressureUnitsLine(UnitSystem units) {
  return QCoreApplication::translate("CalcView", "Pressure shown in %1").arg(PressureUnit(units));
}

bool OverrideOffered(const DropResult& result, const TSelectionRecord& record) {
  return result.Suitable() && record.TestSize != record.RecommendedSize;
}

// `result` and `record` must describe the same tested size: suitability and the grid come from the
// first, the sizes, drops and limits in the messages from the second.
CalcView BuildCalcView(Series series, const DropResult& result, const TSelectionRecord& record,
                       UnitSystem units, QChar decimalSeparator, TextLanguage language) {
  const auto text = [language](const char* source) { return LanguageText(language, Context, source); };
  CalcView view;
  // The model's rows become the grid's columns and its values the grid's rows.
  for (int modelRow = BaseLineRow; modelRow <= StartUpRow; ++modelRow) {
    for (int quantity = ViscosityColumn; quantity <= AssemblyColumn; ++quantity) {
      // The housing drop does not depend on viscosity: it is shown in the base-line column only.
      if (quantity == HousingColumn && modelRow != BaseLineRow) continue;
      // The indexes swap here: the start-up multiplier at Table[StartUpRow][MultiplierColumn] goes
      // to Cells[MultiplierColumn][StartUpRow].
      view.Cells[quantity][modelRow] =
          CellText(quantity, result.Table[modelRow][quantity], units, decimalSeparator);
    }
  }

  if (!result.Suitable()) {
    view.OverrideEnabled = false;
    view.MemoLines << text(QT_TRANSLATE_NOOP("CalcView", "This Filter Size is UNSUITABLE"));
    // Too high a flow outranks the pressure reasons: when it is set, neither drop is reported.
    if (result.FlowTooHigh)
      view.MemoLines << text(QT_TRANSLATE_NOOP("CalcView", "Required flow exceeds nominal flow of filter"));
    else if (result.OperatingTooHigh)
      view.MemoLines << LimitLine(
          text(QT_TRANSLATE_NOOP("CalcView", "Operating Pressure Drop (%1) exceeds limit (%2)")),
          record.OperatingDrop, record.HotLimit, units, decimalSeparator);
    // The memo holds the verdict and one main reason. With both drops too high, the operating drop
    // takes that place and start-up goes to FurtherReasons; with start-up alone too high, it is
    // the main reason itself.
    if (!result.FlowTooHigh && result.StartUpTooHigh)
      (result.OperatingTooHigh ? view.FurtherReasons : view.MemoLines)
          << LimitLine(text(QT_TRANSLATE_NOOP("CalcView", "Start-Up Pressure Drop (%1) exceeds limit (%2)")),
                       record.StartUpDrop, record.ColdLimit, units, decimalSeparator);
  } else if (record.TestSize == record.RecommendedSize) {
    view.OverrideEnabled = false;
    // Prefix and size are joined without a blank here, so the tab "HK 014" is "HK014" in the
    // sentence.
    view.MemoLines << text(QT_TRANSLATE_NOOP(
                               "CalcView", "%1 is the recommended filter size for the specified conditions"))
                          .arg(SeriesPrefix(series) + SeriesSizeText(series, record.TestSize));
  } else {
    view.OverrideEnabled = OverrideOffered(result, record);
    view.MemoLines << text(QT_TRANSLATE_NOOP(
                               "CalcView",
                               "This filter size is suitable, however, %1 is the recommended filter "
                               "size for the specified conditions"))
                          .arg(SeriesPrefix(series) + SeriesSizeText(series, record.RecommendedSize));
  }
  // Repeats the three cases of the branches above; a change to one must be made in the other, or
  // memo and announcement disagree.
  const QString verdict = !result.Suitable() ? text(QT_TRANSLATE_NOOP("CalcView", "unsuitable"))
                          : record.TestSize == record.RecommendedSize
                              ? text(QT_TRANSLATE_NOOP("CalcView", "recommended"))
                              : text(QT_TRANSLATE_NOOP("CalcView", "suitable"));
  const QStringList tabs = CalcTabCaptions(series);
  // A TestSize outside 1 to SizeCount matches no tab; the bounds check below then leaves the
  // caption empty instead of indexing outside the list.
  const int tab = record.TestSize - 1;
  // The tab's caption and the verdict: "HK 014, recommended".
  view.Announcement = text(QT_TRANSLATE_NOOP("CalcView", "%1, %2"))
                          .arg(tab >= 0 && tab < tabs.size() ? tabs.at(tab) : QString(), verdict);
  return view;
}
