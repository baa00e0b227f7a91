/*
 * Runs a selection window: it reads the fields into an application, has a suggestion made from it
 * and shows the outcome in the same window. A change of input ends in FilterMaterialEditChange,
 * which drops the current suggestion, raises clearCount and emits InputsChanged. Code that waits
 * on a dialog compares clearCount before and after to learn whether its suggestion still holds.
 * ShowFields is the counterpart of ReadInputs, and both ShowApplication and TakeApplication go
 * through it before they suggest again. Work on application files is passed on to Files().
 */
#include "gui/selection/selection_form.h"

#include "core/conditions/oil.h"
#include "core/conditions/pressure_limits.h"
#include "core/engine/application_texts.h"
#include "core/engine/option_catalog.h"

#include "render/page_fonts.h"

#include "gui/conditions/pressure_options.h"
#include "gui/conditions/select_oil.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/frame_role.h"
#include "gui/kit/option_combo.h"
#include "gui/kit/option_field.h"
#include "gui/kit/spin_field.h"
#include "gui/orderform/order_entry_form.h"
#include "gui/selection/application_file_commands.h"
#include "gui/selection/selection_dialogue.h"
#include "gui/selection/series_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>

// CustomizeWindowHint switches off the default title bar hints, so the window gets just the ones
// named: title, system menu, minimize and close, with no maximize button.
TSelectionForm::TSelectionForm(const SelectionFormSetup& formSetup, TSelectionRecord& seriesRecord,
                               UnitSystem unitSystem, const SeriesDialogs& seriesDialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      series(formSetup.FilterSeries),
      readOnlyTabStops(formSetup.ReadOnlyFieldsTabStops),
      record(seriesRecord),
      dialogs(seriesDialogs),
      units(unitSystem),
      setup(formSetup),
      files_(new TApplicationFileCommands(*this, unitSystem)) {
  ReadAsFrame(this);
  setWindowTitle(setup.Caption);
  // Without this Qt would deliver no drags to the window, and dragEnterEvent and dropEvent would
  // not run.
  setAcceptDrops(true);
}

TSelectionForm::~TSelectionForm() {
  // Qt hides a visible window, and takes the focus from its field, only once the window's own
  // part is destroyed: the fields' signals and the focus changes must reach no handler then.
  disconnect(qApp, nullptr, this, nullptr);
  // findChildren goes through all levels, so fields nested inside panels are covered too. Only
  // connections that end at this window are cut.
  for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

// The common end of an input change: whatever was suggested no longer belongs to the inputs, so
// the numbers, the sizes in the record and the order button are all reset.
void TSelectionForm::FilterMaterialEditChange() {
  // Raised even when there is no suggestion to clear, because it marks that an input changed,
  // which is what OrderBtnClick and TSelectionDialogue compare.
  ++clearCount;
  Ui().Filter->clear();
  Ui().Element->clear();
  record.TestSize = 0;
  record.ChosenSize = 0;
  ClearSeriesSuggestion();
  Ui().OrderBtn->setEnabled(false);
  UpdateTitle();
  // Emitted last, so a listener that reads the application finds the record already cleared.
  emit InputsChanged();
}

void TSelectionForm::RadioButton1Click() {
  Ui().Panels->setCurrentWidget(Ui().RadioButton1->isChecked() ? Ui().Panel1 : Ui().Panel2);
  FilterMaterialEditChange();
}

void TSelectionForm::SelectOilBtnClick() {
  TSelectOil* const oil = dialogs.Oil;
  if (!oil) return;
  oil->SetChosen({Ui().OilEdit->text(), record.OilGrade});
  // Cancelling leaves the oil, its grade and the current suggestion as they were.
  if (Dialogs().Exec(oil) != ResultOk) return;
  Ui().OilEdit->setText(oil->Chosen().Text);
  // The grade belongs to the text set just above; the two must change together, as the dialog is
  // opened with both.
  record.OilGrade = oil->Chosen().Grade;
  FilterMaterialEditChange();
}

void TSelectionForm::SealComboChange() {
  // Stored before the suggestion is cleared, so listeners to InputsChanged already read the new
  // seal code.
  record.SealCode = ComboCode(SealItems(), Ui().SealCombo->SelectedIndex());
  FilterMaterialEditChange();
}

void TSelectionForm::StandardPressureLimitsClick() {
  // ReadInputs takes the limits from this dialog, not from the buttons, so the dialog has to be
  // reset along with them.
  if (dialogs.Limits) dialogs.Limits->TravekDefaultClick();
  Ui().CustomPressureLimits->setChecked(false);
  Ui().StandardPressureLimits->setChecked(true);
  FilterMaterialEditChange();
}

void TSelectionForm::CustomPressureLimitsClick() {
  const int result = dialogs.Limits ? Dialogs().Exec(dialogs.Limits) : ResultCancel;
  Ui().CustomPressureLimits->setChecked(result == ResultOk);
  Ui().StandardPressureLimits->setChecked(result != ResultOk);
  FilterMaterialEditChange();
}

// Matches the edit commands to what can be done now. Cut is enabled for a selection in a read-only
// field too, where Cut1Click copies.
void TSelectionForm::Edit1Click() {
  const bool selection = std::any_of(Ui().PlainTextFields.begin(), Ui().PlainTextFields.end(),
                                     [](const QLineEdit* field) { return field->hasSelectedText(); });
  Ui().Cut1->setEnabled(selection);
  Ui().Copy1->setEnabled(selection);
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  // mimeData() can return null, hence the test before asking for text.
  Ui().Paste1->setEnabled(clipboard && clipboard->hasText());
  Ui().CopyPartNumber1->setEnabled(!Ui().Filter->text().isEmpty());
}

void TSelectionForm::Cut1Click() {
  for (QLineEdit* field : Ui().PlainTextFields) {
    if (!field->hasSelectedText()) continue;
    // A read-only field cannot lose its text, so cutting there only copies.
    if (field->isReadOnly())
      field->copy();
    else
      field->cut();
  }
}

void TSelectionForm::Copy1Click() {
  for (QLineEdit* field : Ui().PlainTextFields)
    if (field->hasSelectedText()) field->copy();
}

void TSelectionForm::Paste1Click() {
  // FocusedControl still names the field when the menu bar has taken the focus.
  QWidget* const target = FocusedControl();
  if (!target) return;
  if (auto* field = qobject_cast<QLineEdit*>(target); field && Ui().PlainTextFields.contains(field)) {
    if (!field->isReadOnly()) field->paste();
    // Returns for a read-only field as well, so the text does not go looking for another target.
    return;
  }
  // The focus may rest on a part inside a spin field, so the search climbs through the parents
  // until it meets one or reaches the window.
  for (QWidget* widget = target; widget && widget != this; widget = widget->parentWidget()) {
    if (auto* spin = qobject_cast<TSpinField*>(widget)) {
      spin->PasteText(QGuiApplication::clipboard()->text());
      return;
    }
  }
}

void TSelectionForm::OrderBtnClick() {
  TOrderEntryForm orderEntry(this);
  // The order details of an application with a file are the file's (the order details file
  // keeps the last ones entered).
  if (!Files().Document().IsUntitled())
    orderEntry.Preset(OrderInfo{record.CompanyName, record.ApplicationDesc, record.OrderReference});
  // Taken before the dialog opens, to be compared once it has closed.
  const int clears = clearCount;
  if (Dialogs().Exec(&orderEntry) != ResultOk) return;
  record.CompanyName = orderEntry.CompanyName();
  record.ApplicationDesc = orderEntry.ApplicationDesc();
  record.OrderReference = orderEntry.OrderReference();
  UpdateTitle();
  // An input changed while the order details were asked for: there is no suggestion to order.
  if (clearCount != clears) return;
  // The page is laid out for faces a hand-set system may lack: said once, before the first page.
  // (The window keeps that it told as a property, beside its other state.)
  static constexpr char toldOfPageFonts[] = "toldOfPageFonts";
  if (!property(toldOfPageFonts).toBool()) {
    // Set before the fonts are looked up, so the lookup runs once per window even when nothing is
    // missing.
    setProperty(toldOfPageFonts, true);
    if (const QStringList missing = MissingPageFonts(); !missing.isEmpty())
      ShowWarning(this, MissingPageFontsText(missing));
  }
  // The order form shows the page of the record as it now stands; it is gone once closed.
  const std::unique_ptr<QDialog> orderForm = MakeOrderForm();
  Dialogs().Exec(orderForm.get());
}

void TSelectionForm::Close1Click() {
  close();
}

void TSelectionForm::Exit1Click() {
  emit ExitRequested();
}

// Reads the oil text and the viscosities in either mode, and OilMode tells which button was
// checked. Without a limits dialog, Limits keeps the value it starts with.
SuggestInputs TSelectionForm::ReadInputs() const {
  SuggestInputs inputs;
  inputs.OilMode = Ui().RadioButton1->isChecked();
  inputs.OilText = Ui().OilEdit->text();
  inputs.HotTempText = NumberFieldText(Ui().HotTempEdit->Text());
  inputs.ColdTempText = NumberFieldText(Ui().ColdTempEdit->Text());
  inputs.HotViscosityText = NumberFieldText(Ui().EHotViscosity->Text());
  inputs.ColdViscosityText = NumberFieldText(Ui().EColdViscosity->Text());
  inputs.FlowText = NumberFieldText(Ui().EFlowRate->Text());
  inputs.MediaText = Ui().FilterMaterialEdit->SourceText();
  inputs.SealText = Ui().SealCombo->Text();
  inputs.ConnectionText = Ui().ConnectCombo->Text();
  inputs.IndicatorText = Ui().IndicatorEdit->SourceText();
  if (dialogs.Limits) inputs.Limits = dialogs.Limits->Limits();
  ReadSeriesInputs(inputs);
  return inputs;
}

void TSelectionForm::ShowChecks(const SuggestCheck& check) {
  // Messages and field rewrites in the order the checks make them: an oil-mode viscosity, say,
  // stands in its field before a flow message is shown.
  const auto field = [this](SuggestField which) {
    switch (which) {
      case SuggestField::HotTemp:
        return Ui().HotTempEdit;
      case SuggestField::ColdTemp:
        return Ui().ColdTempEdit;
      case SuggestField::HotViscosity:
        return Ui().EHotViscosity;
      case SuggestField::ColdViscosity:
        return Ui().EColdViscosity;
    }
    // Reached only by a value outside the listed fields; it gives every path a return value.
    return Ui().HotTempEdit;
  };
  // The number of messages shown so far. With three messages and one write whose AfterMessages is
  // 1, the first message appears, the field is rewritten, and then the other two follow.
  int shown = 0;
  const auto showUpTo = [&](int count) {
    for (; shown < count && shown < check.Messages.size(); ++shown)
      Dialogs().ShowMessage(this, check.Messages[shown]);
  };
  for (const FieldWrite& write : check.Writes) {
    showUpTo(write.AfterMessages);
    field(write.Field)->SetText(write.Text);
  }
  showUpTo(static_cast<int>(check.Messages.size()));
}

FilterApplication TSelectionForm::ReadApplication() const {
  return FilterApplication{units, ReadInputs(), RecordValue()};
}

void TSelectionForm::TarnwickBtnClick() {
  // Without prepared answers, the choices are put to the user through the dialogs.
  RunSuggestion(nullptr);
}

void TSelectionForm::RunSuggestion(const ShownAnswers* answers) {
  TSelectionDialogue dialogue(*this, answers);
  // Calls back into `dialogue` as it goes, which may open dialogs, so the window can change before
  // this returns.
  Suggest(ReadApplication(), dialogue);
  UpdateTitle();
  // Sent whether or not the suggestion changed an input; the comparison window compares the inputs
  // itself before doing any work.
  emit InputsChanged();
}

namespace {

// The item of `items` whose code is `code`, or -1.
int ItemOfCode(const QVector<ComboItem>& items, QChar code) {
  for (qsizetype i = 0; i < items.size(); ++i)
    if (items[i].Code == code) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Restores a combo from a code and a text, which need not agree. Matching ones select the item; an
// unknown code leaves only typed text; a known code with another wording keeps both the item and
// that wording.
void TSelectionForm::ShowComboChoice(TOptionCombo* combo, const QVector<ComboItem>& items, QChar code,
                                     const QString& text) {
  const int item = ItemOfCode(items, code);
  if (item >= 0 && items[item].Text == text) {
    combo->SelectItem(item);
    return;
  }
  // A text typed into the box stands as typed, with no item selected, as the user left it.
  if (item < 0) {
    combo->ShowTypedText(text);
    return;
  }
  // The item comes first and the text second, so the box ends with the application's own wording.
  combo->SelectItem(item);
  combo->setEditText(text);
}

// Fills the fields and suggests with the application's own choices as answers. The size is not
// asked for; the connection size is asked for only if the application holds none. An application
// of another series is ignored.
void TSelectionForm::ShowApplication(const FilterApplication& application, int chosenSize) {
  if (application.TheSeries() != series) return;
  ShowFields(application);
  ShownAnswers answers;
  answers.ChosenSize = chosenSize;
  answers.ConnectionSizeItem = ConnectionSizeItemOf(application.Choices);
  RunSuggestion(&answers);
}

// Differs from ShowApplication in that the suggestion runs as if its button were pressed, with the
// dialogs asked for any choices.
void TSelectionForm::TakeApplication(const FilterApplication& application) {
  if (application.TheSeries() != series) return;
  ShowFields(application);
  TarnwickBtnClick();
}

void TSelectionForm::ShowFields(const FilterApplication& application) {
  const SuggestInputs& fields = application.Fields;
  // The record first: the change signals of the controls below clear its suggestion, as typing
  // does, and the combos' codes are the record's.
  TakeRecord(application.Choices);
  Ui().RadioButton1->setChecked(fields.OilMode);
  Ui().RadioButton2->setChecked(!fields.OilMode);
  // A focus on the pair rests on its checked button, as a click would have left it.
  if (QWidget* const focused = focusWidget();
      !focused || focused == Ui().RadioButton1 || focused == Ui().RadioButton2)
    (fields.OilMode ? Ui().RadioButton1 : Ui().RadioButton2)->setFocus(Qt::OtherFocusReason);
  Ui().Panels->setCurrentWidget(fields.OilMode ? Ui().Panel1 : Ui().Panel2);
  Ui().OilEdit->setText(fields.OilText);
  Ui().HotTempEdit->SetText(fields.HotTempText);
  Ui().ColdTempEdit->SetText(fields.ColdTempText);
  Ui().EHotViscosity->SetText(fields.HotViscosityText);
  Ui().EColdViscosity->SetText(fields.ColdViscosityText);
  Ui().EFlowRate->SetText(fields.FlowText);
  Ui().FilterMaterialEdit->SetSourceText(fields.MediaText);
  Ui().IndicatorEdit->SetSourceText(fields.IndicatorText);
  const TSelectionRecord& common = application.Common();
  ShowComboChoice(Ui().SealCombo, SealItems(), common.SealCode, fields.SealText);
  // The choices are a variant with one type per alternative; the visit reads the connection code
  // from whichever is held and makes a string of it.
  const QString& connection =
      std::visit([](const auto& choices) { return QString(choices.ConnectionCode); }, application.Choices);
  // The items are looked up by a single character: the code's first, or a null character for an
  // empty code, as at(0) needs a character to be there.
  ShowComboChoice(Ui().ConnectCombo, ConnectionItems(series),
                  connection.isEmpty() ? QChar() : connection.at(0), fields.ConnectionText);
  ShowSeriesInputs(fields);
  if (dialogs.Limits) dialogs.Limits->SetLimits(fields.Limits);
  // The application stores limits, not which button was checked, so the button follows from
  // comparing them with the series' standard ones.
  const bool standard = fields.Limits == StandardLimits(series);
  Ui().StandardPressureLimits->setChecked(standard);
  Ui().CustomPressureLimits->setChecked(!standard);
  // Called outright so that the suggestion is cleared and InputsChanged sent even if no control
  // above changed its value.
  FilterMaterialEditChange();
}

std::optional<int> TSelectionForm::ShowCalculations(const SuggestOutcome& outcome) {
  TViewCalcDialog* const calc = dialogs.Calc;
  if (!calc) return std::nullopt;
  const int chosen = outcome.Record().ChosenSize;
  calc->SetRecord(outcome.Sized);
  // Leaving for -1 first makes the next call a real change of tab, even if the dialog last stood
  // on the same one.
  calc->SetTabIndex(-1);
  // Sizes count from 1 and tabs from 0: size 3 opens tab 2, and no size (0) opens tab 5.
  calc->SetTabIndex(chosen == 0 ? 5 : chosen - 1);
  // A cancelled dialog gives no size, just as a missing one does, so there is no override.
  if (Dialogs().Exec(calc) != ResultOk) return std::nullopt;
  return calc->ShownSize();
}

void TSelectionForm::keyPressEvent(QKeyEvent* event) {
  // Enter presses the focused button, or "Suggest Filter" when no button has the focus.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
    // A focused button that is disabled does not count, and Enter then goes to the suggestion
    // button.
    if (focusedButton && focusedButton->isEnabled() && isAncestorOf(focusedButton))
      focusedButton->click();
    else
      Ui().TarnwickBtn->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Keeps the last control of this window that had the focus, passing over the menu bar, so that
// FocusedControl can still name the field a menu command is meant for.
void TSelectionForm::RememberFocus(QWidget* now) {
  if (now && isAncestorOf(now) && !qobject_cast<QMenuBar*>(now)) lastFocused = now;
}

QWidget* TSelectionForm::FocusedControl() const {
  QWidget* const focused = focusWidget();
  if (focused && !qobject_cast<QMenuBar*>(focused)) return focused;
  return lastFocused;
}

void TSelectionForm::UpdateTitle() {
  Files().Changed();
}

void TSelectionForm::SetRecentFiles(RecentFiles* recent) {
  Files().SetRecentFiles(recent);
}

void TSelectionForm::SetOtherSeriesWindow(std::function<TSelectionForm*()> other) {
  Files().SetOtherSeriesWindow(std::move(other));
}

QString TSelectionForm::FilePath() const {
  return Files().Document().FilePath();
}

bool TSelectionForm::HasUnsavedChanges() const {
  return Files().HasUnsavedChanges();
}

bool TSelectionForm::MayDiscardApplication() {
  return Files().MayDiscard();
}

bool TSelectionForm::OpenApplicationFile(const QString& path) {
  return Files().Open(path);
}

bool TSelectionForm::SaveApplication() {
  return Files().Save();
}

bool TSelectionForm::SaveApplicationAs() {
  return Files().SaveAs();
}

bool TSelectionForm::NewApplication() {
  return Files().New();
}

bool TSelectionForm::eventFilter(QObject* watched, QEvent* event) {
  // The editable fields take dropped text themselves; an application file dropped on one opens.
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (TApplicationFileCommands::DroppedFile(drag->mimeData()).isEmpty()) break;
      drag->acceptProposedAction();
      // Returning true keeps the event from the field, which would otherwise treat the drop as
      // text. Drags without an application file break out and reach the field as usual.
      return true;
    }
    case QEvent::Drop:
      if (TApplicationFileCommands::DroppedFile(static_cast<QDropEvent*>(event)->mimeData()).isEmpty()) break;
      // Called directly, so a file dropped on a field opens in the same way as one dropped on the
      // window itself.
      dropEvent(static_cast<QDropEvent*>(event));
      return true;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TSelectionForm::dragEnterEvent(QDragEnterEvent* event) {
  // A drag that is not accepted here brings no drop to the window.
  if (!TApplicationFileCommands::DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TSelectionForm::dropEvent(QDropEvent* event) {
  const QString path = TApplicationFileCommands::DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenApplicationFile(path);
}
