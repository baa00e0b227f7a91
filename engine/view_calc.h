#pragma once
// The calculations dialog of a series: one tab per size, the grid of viscosities, multipliers
// and drops, the verdict lines and "Override". Every change of the tab index (by click or by
// SetTabIndex) sets the record's TestSize to that tab's size and runs the model on it.
// Result: ResultOk for "Override", ResultCancel for "Close" or the title bar.

#include "engine/hp_filter.h"
#include "engine/rl_filter.h"
#include "shell/units.h"

#include <QDialog>

class TViewCalcDialog : public QDialog {
  Q_OBJECT
public:
  // -1 selects no tab; the handler then selects the first.
  void SetTabIndex(int index);
  [[nodiscard]] int TabIndex() const;

protected:
  TViewCalcDialog(Series series, TSelectionRecord& record, UnitSystem units, QWidget* parent);
  // ...
};

class Tviewcalc : public TViewCalcDialog {  // high pressure
  Q_OBJECT
public:
  Tviewcalc(THPFilter& record, UnitSystem units, QWidget* parent = nullptr);
};

class TRLViewCalc : public TViewCalcDialog {  // return line
  Q_OBJECT
public:
  TRLViewCalc(TRLFilter& record, UnitSystem units, QWidget* parent = nullptr);
};
