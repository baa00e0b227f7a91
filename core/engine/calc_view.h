#pragma once
// What the calculations dialog shows for one size: grid cell texts, verdict lines and whether
// "Override" is offered.

#include "core/engine/pressure_drop.h"
#include "core/engine/selection_record.h"
#include "core/text_language.h"
#include "core/units.h"

#include <QStringList>

#include <array>

struct CalcView {
  // Cells[row][column]: rows viscosity, multiplier, element, housing, assembly;
  // columns base-line, operating, start-up. Empty text for an empty cell.
  std::array<std::array<QString, 3>, 5> Cells;
  QStringList MemoLines;
  // An unsuitable size's failing verdicts after the one MemoLines names, in the same words: the
  // start-up line after the operating one. A size above its nominal flow is named for that alone.
  QStringList FurtherReasons;
  bool OverrideEnabled = false;
  // The size with its verdict, as a screen reader announces the tab: "HK 030, recommended"
  // (or "suitable", "unsuitable").
  QString Announcement;
};

// Column captions "Base-line", "Operating", "Start Up".
// A pressure drop in bar as the calculations dialog shows it, in the unit system's pressure unit
// (7 significant digits, 4 decimals: "0.0876"); the batch's results show it so too.
[[nodiscard]] QString CalcDropText(double bar, UnitSystem units, QChar separator);

[[nodiscard]] QStringList CalcColumnCaptions();
// Row captions "Viscosity cSt", "Multiplier", "   p(element)", "+ p(housing)", "= p(assembly)".
[[nodiscard]] QStringList CalcRowCaptions();
// Tab captions "HK 014" ... "HK 160" or "LK 014" ... "LK 130".
[[nodiscard]] QStringList CalcTabCaptions(Series series);
// "Pressure shown in bar" / "Pressure shown in psi".
[[nodiscard]] QString PressureUnitsLine(UnitSystem units);

// Whether "Override" is offered for the record's TestSize after ComputeDrops gave `result`: a
// suitable size other than the recommended one.
[[nodiscard]] bool OverrideOffered(const DropResult& result, const TSelectionRecord& record);

// The view of the record's TestSize after ComputeDrops gave `result`.
[[nodiscard]] CalcView BuildCalcView(Series series, const DropResult& result, const TSelectionRecord& record,
                                     UnitSystem units, QChar decimalSeparator,
                                     TextLanguage language = TextLanguage::Translated);
