#include "program/application.h"

#include "conditions/pressure_options.h"
#include "conditions/select_oil.h"
#include "engine/calculations_dialog.h"
#include "highpressure/high_pressure_form.h"
#include "returnline/return_line_form.h"
#include "program/main_form.h"
#include "program/project_window.h"
#include "engine/project_file.h"
#include "program/program_icon.h"
#include "program/program_style.h"
#include "units.h"

#include <QApplication>

TProgram::TProgram(const QString& settingsFile, WidgetBuild build)
    : Units(UnitSystemOfLocale()), Settings(settingsFile, QSettings::IniFormat), Recent(Settings) {
  // The program's name for the desktop. Not set as the display name too: Qt would append that
  // to every window title ("Brennmoor - Travek Brennmoor").
  // The application name is also the window class on X11 (the desktop entry's StartupWMClass);
  // the desktop file name ties the windows to the entry on Wayland.
  QApplication::setApplicationName(ProgramWindowClass);
  QGuiApplication::setDesktopFileName(ProgramDesktopId);
  UseProgramStyle();

  mainForm_ = std::make_unique<TMainForm>(Units);
  // The selection windows and the calculations dialogs build their controls when first shown
  // (unless `build` says otherwise): the start window comes up sooner. The other dialogs cost too
  // little to build to be worth deferring.
  highPressureForm_ = std::make_unique<THighPressureForm>(HPFilter, Units, HPDialogs, nullptr, build);
  returnLineForm_ = std::make_unique<TReturnLineForm>(RLFilter, Units, RLDialogs, nullptr, build);
  pressureOptions_ = std::make_unique<TPressureOptions>(Units);
  rlPressureOptions_ = std::make_unique<TRLPressureOptions>(Units);
  viewCalc_ = std::make_unique<Tviewcalc>(HPFilter, Units, nullptr, build);
  rlViewCalc_ = std::make_unique<TRLViewCalc>(RLFilter, Units, nullptr, build);
  selectOil_ = std::make_unique<TSelectOil>();

  HPDialogs = SeriesDialogs{PressureOptions(), ViewCalc(), SelectOil()};
  RLDialogs = SeriesDialogs{RLPressureOptions(), RLViewCalc(), SelectOil()};
  MainForm()->SetSeriesWindows(HighPressureForm(), ReturnLineForm());
  for (TSelectionForm* form :
       {static_cast<TSelectionForm*>(HighPressureForm()), static_cast<TSelectionForm*>(ReturnLineForm())})
    form->SetRecentFiles(&Recent);
  projectWindow_ = std::make_unique<TProjectWindow>(Units, HighPressureForm(), ReturnLineForm());
  MainForm()->SetProjectWindow(ProjectWindow());
  HighPressureForm()->SetOtherSeriesWindow(ReturnLineForm());
  ReturnLineForm()->SetOtherSeriesWindow(HighPressureForm());
  // Ending the program with unsaved changes to a file asks first, window by window.
  MainForm()->SetCloseCheck([this] {
    return HighPressureForm()->MayDiscardApplication() && ReturnLineForm()->MayDiscardApplication() &&
           ProjectWindow()->MayDiscardProject();
  });

  // "Exit" in a selection window closes the start window, which ends the program.
  for (TSelectionForm* form :
       {static_cast<TSelectionForm*>(HighPressureForm()), static_cast<TSelectionForm*>(ReturnLineForm())})
    QObject::connect(form, &TSelectionForm::ExitRequested, MainForm(), &QWidget::close);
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

bool TProgram::OpenAtStart(const QString& path) {
  if (const ProjectRead project = ReadProjectFile(path);
      project.Ok() && project.Version == ProjectFormatVersion)
    return ProjectWindow()->OpenProjectFile(path);
  return HighPressureForm()->OpenApplicationFile(path);
}

// The members end in the order their declaration gives.
TProgram::~TProgram() = default;
