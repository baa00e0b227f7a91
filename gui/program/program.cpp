#include "gui/program/program.h"

#include "core/engine/project_file.h"
#include "core/units.h"

#include "gui/conditions/pressure_options.h"
#include "gui/conditions/select_oil.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/highpressure/high_pressure_form.h"
#include "gui/program/main_form.h"
#include "gui/program/program_icon.h"
#include "gui/program/program_style.h"
#include "gui/program/project_window.h"
#include "gui/returnline/return_line_form.h"

#include <QApplication>

namespace {

// The setting that keeps the language chosen in the start window.
constexpr char LanguageKey[] = "Language";

ProgramLanguage StartLanguage(const QSettings& settings) {
  const QString chosen = settings.value(QLatin1String(LanguageKey)).toString();
  if (const std::optional<ProgramLanguage> language = LanguageOfCode(chosen)) return *language;
  return LanguageOfLocale();
}

// Made the first time a selection window asks: "Exit" there ends the program as closing the start
// window does, and a file of the other series opens in the other window.
template <typename Form, typename Record>
std::unique_ptr<Form> MakeSelectionForm(Record& record, UnitSystem units, const SeriesDialogs& dialogs,
                                        RecentFiles* recent, TMainForm* start,
                                        std::function<TSelectionForm*()> otherSeries) {
  auto form = std::make_unique<Form>(record, units, dialogs);
  form->SetRecentFiles(recent);
  form->SetOtherSeriesWindow(std::move(otherSeries));
  QObject::connect(form.get(), &TSelectionForm::ExitRequested, start, &QWidget::close);
  return form;
}

}  // namespace

TProgram::TProgram(const QString& settingsFile)
    : Units(UnitSystemOfLocale()),
      Settings(settingsFile, QSettings::IniFormat),
      Recent(Settings),
      pressureOptions_([this] { return std::make_unique<TPressureOptions>(Units); }),
      rlPressureOptions_([this] { return std::make_unique<TRLPressureOptions>(Units); }),
      viewCalc_([this] { return std::make_unique<Tviewcalc>(HPFilter, Units); }),
      rlViewCalc_([this] { return std::make_unique<TRLViewCalc>(RLFilter, Units); }),
      selectOil_([] { return std::make_unique<TSelectOil>(); }),
      returnLineForm_([this] {
        RLDialogs = SeriesDialogs{RLPressureOptions(), RLViewCalc(), SelectOil()};
        return MakeSelectionForm<TReturnLineForm>(RLFilter, Units, RLDialogs, &Recent, MainForm(),
                                                  [this] { return HighPressureForm(); });
      }),
      highPressureForm_([this] {
        HPDialogs = SeriesDialogs{PressureOptions(), ViewCalc(), SelectOil()};
        return MakeSelectionForm<THighPressureForm>(HPFilter, Units, HPDialogs, &Recent, MainForm(),
                                                    [this] { return ReturnLineForm(); });
      }),
      projectWindow_([this] {
        return std::make_unique<TProjectWindow>(
            Units, [this]() -> TSelectionForm* { return HighPressureForm(); },
            [this]() -> TSelectionForm* { return ReturnLineForm(); });
      }) {
  // The program's name for the desktop. Not set as the display name too: Qt would append that
  // to every window title ("Brennmoor - Travek Brennmoor").
  // The application name is also the window class on X11 (the desktop entry's StartupWMClass);
  // the desktop file name ties the windows to the entry on Wayland.
  QApplication::setApplicationName(ProgramWindowClass);
  QGuiApplication::setDesktopFileName(ProgramDesktopId);
  UseProgramStyle();
  translation_ = std::make_unique<ProgramTranslation>(StartLanguage(Settings));

  mainForm_ = std::make_unique<TMainForm>(Units);
  MainForm()->SetLanguageChoice(Language(), [this](ProgramLanguage language) {
    Settings.setValue(QLatin1String(LanguageKey), LanguageCode(language));
    Settings.sync();
  });
  MainForm()->SetSeriesWindows([this] { return HighPressureForm(); }, [this] { return ReturnLineForm(); });
  MainForm()->SetProjectWindow([this] { return ProjectWindow(); });
  // Ending the program with unsaved changes to a file asks first, window by window; a window not
  // made yet holds none.
  MainForm()->SetCloseCheck([this] {
    for (TSelectionForm* form : {static_cast<TSelectionForm*>(highPressureForm_.IfMade()),
                                 static_cast<TSelectionForm*>(returnLineForm_.IfMade())})
      if (form && !form->MayDiscardApplication()) return false;
    return !projectWindow_.IfMade() || projectWindow_.IfMade()->MayDiscardProject();
  });
  // Closing the start window ends the program, even while selection windows are open.
  QObject::connect(MainForm(), &TMainForm::Closed, qApp, [] { QCoreApplication::exit(0); });
  // Every window has the program's icon. The start window carries it itself and the application
  // gets it only once that window is shown: a window created while the application has an icon
  // hands the icon's pictures (up to 256 x 256) to the window system twice, once as the
  // application's and once as its own, which took a fifth of the start-up's processor time.
  // The start window's icon still reaches the window system before the window is mapped.
  const QIcon icon = ProgramIcon();
  MainForm()->setWindowIcon(icon);
  MainForm()->show();
  QApplication::setWindowIcon(icon);
}

THighPressureForm* TProgram::HighPressureForm() {
  return highPressureForm_.Get();
}

TReturnLineForm* TProgram::ReturnLineForm() {
  return returnLineForm_.Get();
}

TPressureOptions* TProgram::PressureOptions() {
  return pressureOptions_.Get();
}

TRLPressureOptions* TProgram::RLPressureOptions() {
  return rlPressureOptions_.Get();
}

Tviewcalc* TProgram::ViewCalc() {
  return viewCalc_.Get();
}

TRLViewCalc* TProgram::RLViewCalc() {
  return rlViewCalc_.Get();
}

TSelectOil* TProgram::SelectOil() {
  return selectOil_.Get();
}

TProjectWindow* TProgram::ProjectWindow() {
  return projectWindow_.Get();
}

bool TProgram::OpenAtStart(const QString& path) {
  if (const ProjectRead project = ReadProjectFile(path);
      project.Ok() && project.Version == ProjectFormatVersion)
    return ProjectWindow()->OpenProjectFile(path);
  return HighPressureForm()->OpenApplicationFile(path);
}

// The members end in the order their declaration gives.
TProgram::~TProgram() = default;
