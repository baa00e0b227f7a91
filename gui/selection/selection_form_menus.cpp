// The selection window's menus: File (its commands are the document's), Edit and Options.

#include "core/engine/application_texts.h"
#include "core/number_format.h"

#include "gui/conditions/pressure_options.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/kit/dialogs.h"
#include "gui/selection/application_file_commands.h"
#include "gui/selection/compare_window.h"
#include "gui/selection/selection_form.h"
#include "gui/selection/series_dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

// Puts the window's ready-made actions into three menus, connects them to their handlers, and
// carries out the commands for comparing sizes and switching units. BuildMenus needs the actions,
// the layout and files_ to exist already, because it uses them at once. The series dialogs may
// come later, so the code that uses them tests for null when it runs. A unit switch reads the
// application in the old units, converts it, lets UseUnits change the window and the dialogs, and
// only then shows the converted values.
void TSelectionForm::BuildMenus() {
  auto* menuBar = new QMenuBar(this);
  menuBar->setNativeMenuBar(false);
  QMenu* file = menuBar->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("File1"));
  file->addAction(Ui().New1);
  file->addAction(Ui().Open1);
  Ui().Recent1->setObjectName(QStringLiteral("Recent1"));
  file->addMenu(Ui().Recent1);
  file->addAction(Ui().Save1);
  file->addAction(Ui().SaveAs1);
  file->addSeparator();
  file->addAction(Ui().Close1);
  file->addSeparator();
  file->addAction(Ui().Exit1);

  Ui().Edit1->setObjectName(QStringLiteral("Edit1"));
  menuBar->addMenu(Ui().Edit1);
  Ui().Edit1->addAction(Ui().Cut1);
  Ui().Edit1->addAction(Ui().Copy1);
  Ui().Edit1->addAction(Ui().Paste1);
  Ui().Edit1->addSeparator();
  Ui().Edit1->addAction(Ui().CopyPartNumber1);

  QMenu* options = menuBar->addMenu(tr("&Options"));
  options->setObjectName(QStringLiteral("Options1"));
  // The check marks follow the last command, not the limits: after "Custom Pressure Limits" closed
  // with Cancel, "Standard Pressure Limits" is checked while earlier custom limits stay in force.
  // The two items' tooltips say which limits are in force.
  options->setToolTipsVisible(true);
  // The text is made anew at each opening, so it follows changes of limits or units since the last
  // one. Before the limits dialog exists, the tooltips are left as they are.
  connect(options, &QMenu::aboutToShow, this, [this] {
    if (!dialogs.Limits) return;
    const QString inForce =
        tr("Limits in force: hot %1, cold %2")
            .arg(PressureText(dialogs.Limits->HotLimit(), units, SystemDecimalSeparator()),
                 PressureText(dialogs.Limits->ColdLimit(), units, SystemDecimalSeparator()));
    Ui().StandardPressureLimits->setToolTip(inForce);
    Ui().CustomPressureLimits->setToolTip(inForce);
  });
  options->addAction(Ui().StandardPressureLimits);
  options->addAction(Ui().CustomPressureLimits);
  options->addSeparator();
  options->addAction(Ui().ViewCalculations1);
  options->addAction(Ui().CompareSizes1);
  options->addSeparator();
  Ui().Units1->setObjectName(QStringLiteral("Units1"));
  options->addMenu(Ui().Units1);
  // An action group is exclusive by default, so checking one unit unchecks the other. Neither is
  // checked here.
  auto* unitChoice = new QActionGroup(this);
  for (QAction* choice : {Ui().MetricUnits1, Ui().UsUnits1}) {
    choice->setCheckable(true);
    unitChoice->addAction(choice);
    Ui().Units1->addAction(choice);
  }
  // These two are in no action group: Qt toggles only the item that was triggered and leaves the
  // other's mark alone, so a handler has to keep the pair consistent.
  Ui().StandardPressureLimits->setCheckable(true);
  Ui().StandardPressureLimits->setChecked(true);
  Ui().CustomPressureLimits->setCheckable(true);
  // Qt toggles the mark itself on every trigger; nothing else happens.
  Ui().ViewCalculations1->setCheckable(true);
  // layout() is null until the window has a layout, so one must be installed before this call.
  layout()->setMenuBar(menuBar);

  Ui().New1->setShortcut(QKeySequence::New);
  Ui().Open1->setShortcut(QKeySequence::Open);
  Ui().Save1->setShortcut(QKeySequence::Save);
  // Spelled out because Qt's standard SaveAs and Quit sequences have no key on Windows.
  Ui().SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  Ui().Close1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
  Ui().Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(Ui().New1, &QAction::triggered, this, [this] { NewApplication(); });
  connect(Ui().Open1, &QAction::triggered, files_, &TApplicationFileCommands::OpenChosen);
  connect(Ui().Save1, &QAction::triggered, this, [this] { SaveApplication(); });
  connect(Ui().SaveAs1, &QAction::triggered, this, [this] { SaveApplicationAs(); });
  // Filled just before it opens, so the list is current each time.
  connect(Ui().Recent1, &QMenu::aboutToShow, this, [this] { Files().FillRecentMenu(Ui().Recent1); });
  connect(Ui().Close1, &QAction::triggered, this, &TSelectionForm::Close1Click);
  connect(Ui().Exit1, &QAction::triggered, this, &TSelectionForm::Exit1Click);
  connect(Ui().Edit1, &QMenu::aboutToShow, this, &TSelectionForm::Edit1Click);
  connect(Ui().Cut1, &QAction::triggered, this, &TSelectionForm::Cut1Click);
  connect(Ui().Copy1, &QAction::triggered, this, &TSelectionForm::Copy1Click);
  connect(Ui().Paste1, &QAction::triggered, this, &TSelectionForm::Paste1Click);
  connect(Ui().CopyPartNumber1, &QAction::triggered, this, [this] {
    // An empty part number leaves the clipboard's present content alone.
    if (!Ui().Filter->text().isEmpty()) QGuiApplication::clipboard()->setText(Ui().Filter->text());
  });
  connect(Ui().StandardPressureLimits, &QAction::triggered, this,
          &TSelectionForm::StandardPressureLimitsClick);
  connect(Ui().CustomPressureLimits, &QAction::triggered, this, &TSelectionForm::CustomPressureLimitsClick);
  connect(Ui().CompareSizes1, &QAction::triggered, this, &TSelectionForm::CompareSizes1Click);
  connect(Ui().MetricUnits1, &QAction::triggered, this, [this] { SwitchUnits(UnitSystem::Metric); });
  connect(Ui().UsUnits1, &QAction::triggered, this, [this] { SwitchUnits(UnitSystem::UsCustomary); });
}

void TSelectionForm::CompareSizes1Click() {
  // Created on first use and then reused while compareWindow is set.
  if (!compareWindow) compareWindow = new TCompareWindow(*this);
  compareWindow->show();
  // show() does nothing for a window that is already visible; raising and activating bring it out
  // from behind others.
  compareWindow->raise();
  compareWindow->activateWindow();
}

// Changes the unit system but converts no field values; a caller with values on show has to
// convert them itself, as SwitchUnits does.
void TSelectionForm::UseUnits(UnitSystem to) {
  units = to;
  ShowUnits();
  if (dialogs.Limits) dialogs.Limits->SetUnits(to);
  if (dialogs.Calc) dialogs.Calc->SetUnits(to);
}

void TSelectionForm::SwitchUnits(UnitSystem to) {
  // Choosing the current unit again converts nothing and does not reach UnitsSwitched; only the
  // unit display is refreshed.
  if (to == units) {
    ShowUnits();
    return;
  }
  // The fields and their outcome have to be taken before UseUnits, while the numbers and the unit
  // system still agree.
  const FilterApplication before = ReadApplication();
  const SavedOutcome was = OutcomeOf(before.Choices);
  // A fresh window stays fresh: its numbers converted are what a fresh window in `to` compares.
  const bool untouched = Files().Document().IsUntitled() && !HasUnsavedChanges();
  const FilterApplication converted = ConvertedTo(before, to);
  UseUnits(to);
  // A chosen size of 0 means there is no size to restore, so only the fields are shown.
  if (was.ChosenSize == 0) {
    ShowFields(converted);
  } else {
    ShowApplication(converted, was.ChosenSize);
    // The outcome is worked out again from what the fields now hold, not from `converted`, and
    // compared with the one before the switch. By now `units` is already the new system. An empty
    // text means there is nothing to tell the user.
    const QString changed = ConvertedOutcomeText(was, OutcomeOf(ReadApplication().Choices), units);
    if (!changed.isEmpty()) ShowWarning(this, changed);
  }
  // Comes last, when the window already holds the converted values, and passes on the state noted
  // before they changed.
  Files().UnitsSwitched(untouched);
}
