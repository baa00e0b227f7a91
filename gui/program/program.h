#pragma once
// Program start: the application title, the long-lived windows in their fixed order, the two
// selection records. Closing the start window ends the program.

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"
#include "core/program_language.h"
#include "core/recent_files.h"
#include "core/units.h"

#include "gui/program/made_on_request.h"
#include "gui/selection/series_dialogs.h"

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
  // Sets the application title, decides the unit system from the regional settings, creates the
  // start window and shows it. The other windows are made, in that unit system, the first time
  // they are asked for: a selection window with the dialogs it uses (its pressure-limit and
  // calculations dialogs, the oil dialog both series share). The program's settings (the recent
  // files) are kept in `settingsFile`.
  explicit TProgram(const QString& settingsFile = ProgramSettingsFile());
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // The language of the texts, decided before any window is made: the one chosen in the start
  // window's Language menu (kept in the settings), otherwise the locale's.
  [[nodiscard]] ProgramLanguage Language() const { return translation_->Language(); }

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

  // The windows, each made the first time it is asked for and kept until the program ends.
  [[nodiscard]] TMainForm* MainForm() const { return mainForm_.get(); }
  [[nodiscard]] THighPressureForm* HighPressureForm();
  [[nodiscard]] TReturnLineForm* ReturnLineForm();
  [[nodiscard]] TPressureOptions* PressureOptions();
  [[nodiscard]] TRLPressureOptions* RLPressureOptions();
  [[nodiscard]] Tviewcalc* ViewCalc();
  [[nodiscard]] TRLViewCalc* RLViewCalc();
  [[nodiscard]] TSelectOil* SelectOil();
  [[nodiscard]] TProjectWindow* ProjectWindow();

 private:
  // Destroyed in the reverse order of these declarations: the selection windows first (they look
  // the dialogs up until they are gone), then the oil, calculations and pressure-limit dialogs, the
  // start window last, and the translation after every window.
  std::unique_ptr<ProgramTranslation> translation_;
  std::unique_ptr<TMainForm> mainForm_;
  MadeOnRequest<TPressureOptions> pressureOptions_;
  MadeOnRequest<TRLPressureOptions> rlPressureOptions_;
  MadeOnRequest<Tviewcalc> viewCalc_;
  MadeOnRequest<TRLViewCalc> rlViewCalc_;
  MadeOnRequest<TSelectOil> selectOil_;
  MadeOnRequest<TReturnLineForm> returnLineForm_;
  MadeOnRequest<THighPressureForm> highPressureForm_;
  // Before the selection windows it shows positions in.
  MadeOnRequest<TProjectWindow> projectWindow_;
};
