#pragma once
// Program start: the application title, the long-lived windows in their fixed order, the two
// selection records. Closing the start window ends the program.

#include "engine/hp_filter.h"
#include "engine/rl_filter.h"
#include "selection/series_dialogs.h"
#include "units.h"

class TMainForm;
class THighPressureForm;
class TReturnLineForm;
class TPressureOptions;
class TRLPressureOptions;
class Tviewcalc;
class TRLViewCalc;
class TSelectOil;

class TProgram {
 public:
  // Sets the application title, decides the unit system from the regional settings and creates
  // the windows in order, each in that unit system: start window, high-pressure window, return-line window,
  // the two pressure-limit dialogs, the two calculations dialogs, the oil dialog. Only the start window is
  // shown.
  TProgram();
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // Decided once, before any window is made.
  const UnitSystem Units;
  THPFilter HPFilter;
  TRLFilter RLFilter;
  SeriesDialogs HPDialogs;
  SeriesDialogs RLDialogs;

  TMainForm* MainForm = nullptr;
  THighPressureForm* HighPressureForm = nullptr;
  TReturnLineForm* ReturnLineForm = nullptr;
  TPressureOptions* PressureOptions = nullptr;
  TRLPressureOptions* RLPressureOptions = nullptr;
  Tviewcalc* ViewCalc = nullptr;
  TRLViewCalc* RLViewCalc = nullptr;
  TSelectOil* SelectOil = nullptr;
};
