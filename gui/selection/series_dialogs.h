#pragma once
// The long-lived dialogs a selection window uses. The program creates them after the selection
// windows (in its fixed start-up order) and fills this in before any window is shown; a window
// keeps a reference to it and looks the dialogs up when it needs them.

class TPressureLimitsDialog;
class TViewCalcDialog;
class TSelectOil;

struct SeriesDialogs {
  TPressureLimitsDialog* Limits = nullptr;  // TPressureOptions or TRLPressureOptions
  TViewCalcDialog* Calc = nullptr;          // Tviewcalc or TRLViewCalc
  TSelectOil* Oil = nullptr;                // shared by both series
};
