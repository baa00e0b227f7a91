#pragma once
// Program start: the application title, the long-lived windows in their fixed order, the two
// selection records. Closing the start window ends the program.

#include "engine/hp_filter.h"
#include "engine/rl_filter.h"
#include "selection/series_dialogs.h"
#include "recent_files.h"
#include "units.h"

#include <QSettings>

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
  // shown. The program's settings (the recent files) are kept in `settingsFile`.
  explicit TProgram(const QString& settingsFile = ProgramSettingsFile());
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // Opens a saved application (the program's argument) in the window of its series.
  bool OpenAtStart(const QString& path);

  // Decided once, before any window is made.
  const UnitSystem Units;
  QSettings Settings;
  RecentFiles Recent;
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
