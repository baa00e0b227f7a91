#pragma once
// Program start: the application title, the long-lived windows in their fixed order, the two
// selection records. Closing the start window ends the program.

#include "engine/hp_filter.h"
#include "engine/rl_filter.h"
#include "kit/widget_build.h"
#include "selection/series_dialogs.h"
#include "recent_files.h"
#include "units.h"

#include <QSettings>

#include <memory>

class TMainForm;
class TProjectWindow;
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
  // shown. The program's settings (the recent files) are kept in `settingsFile`. The windows after
  // the start window build their controls when first shown, unless `build` says at creation.
  explicit TProgram(const QString& settingsFile = ProgramSettingsFile(),
                    WidgetBuild build = WidgetBuild::OnFirstShow);
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // Opens a saved application (the program's argument) in the window of its series, a project in
  // the project window.
  bool OpenAtStart(const QString& path);

  // Decided once, before any window is made.
  const UnitSystem Units;
  QSettings Settings;
  RecentFiles Recent;
  THPFilter HPFilter;
  TRLFilter RLFilter;
  SeriesDialogs HPDialogs;
  SeriesDialogs RLDialogs;

  // The windows, made once and kept until the program ends.
  [[nodiscard]] TMainForm* MainForm() const { return mainForm_.get(); }
  [[nodiscard]] THighPressureForm* HighPressureForm() const { return highPressureForm_.get(); }
  [[nodiscard]] TReturnLineForm* ReturnLineForm() const { return returnLineForm_.get(); }
  [[nodiscard]] TPressureOptions* PressureOptions() const { return pressureOptions_.get(); }
  [[nodiscard]] TRLPressureOptions* RLPressureOptions() const { return rlPressureOptions_.get(); }
  [[nodiscard]] Tviewcalc* ViewCalc() const { return viewCalc_.get(); }
  [[nodiscard]] TRLViewCalc* RLViewCalc() const { return rlViewCalc_.get(); }
  [[nodiscard]] TSelectOil* SelectOil() const { return selectOil_.get(); }
  [[nodiscard]] TProjectWindow* ProjectWindow() const { return projectWindow_.get(); }

 private:
  // Destroyed in the reverse order of these declarations: the selection windows first (they look
  // the dialogs up until they are gone), then the oil, calculations and pressure-limit dialogs, the
  // start window last.
  std::unique_ptr<TMainForm> mainForm_;
  std::unique_ptr<TPressureOptions> pressureOptions_;
  std::unique_ptr<TRLPressureOptions> rlPressureOptions_;
  std::unique_ptr<Tviewcalc> viewCalc_;
  std::unique_ptr<TRLViewCalc> rlViewCalc_;
  std::unique_ptr<TSelectOil> selectOil_;
  std::unique_ptr<TReturnLineForm> returnLineForm_;
  std::unique_ptr<THighPressureForm> highPressureForm_;
  // Before the selection windows it shows positions in.
  std::unique_ptr<TProjectWindow> projectWindow_;
};
