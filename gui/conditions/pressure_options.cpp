/*
 * Lets the user edit the hot and cold pressure limits of a series in two fields with arrow
 * buttons. The accepted limits are held in bar, while the fields hold text in the user's unit;
 * typed or stepped text reaches the limits only when OK has it checked. Each time the dialog is
 * shown the limits are written to the fields and a copy is saved, which cancelling puts back. Both
 * series share all of this and differ in captions, object names, standard values and checks.
 */
#include "gui/conditions/pressure_options.h"

#include "core/number_format.h"

#include "gui/kit/dialogs.h"
#include "gui/kit/named_control.h"
#include "gui/kit/spin_accessible.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What sets the two series' dialogs apart, besides their standard values and messages (which
// the core knows by series).
struct DialogLook {
  QString Caption;
  QString HotEditName;
  QString ColdEditName;
  QString OkButtonName;
};

// The object names differ between the series even in the case of their letters ("OkBtn", "OKBtn"),
// so code that finds a widget by name must use the one of its series.
DialogLook LookOf(Series series) {
  if (series == Series::ReturnLine)
    return {TPressureLimitsDialog::tr("Pressure Options"), QStringLiteral("RLHotPressure"),
            QStringLiteral("RLColdPressure"), QStringLiteral("OkBtn")};
  return {TPressureLimitsDialog::tr("Pressure Limits"), QStringLiteral("HPHotPressure"),
          QStringLiteral("HPColdPressure"), QStringLiteral("OKBtn")};
}

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, const QString& objectName,
                       const QString& accessibleName) {
  auto* button = new QToolButton(parent);
  button->setObjectName(objectName);
  button->setArrowType(arrow);
  button->setAccessibleName(accessibleName);
  // Held down, the button goes on sending clicked, and each click is one step.
  button->setAutoRepeat(true);
  // Clicking an arrow leaves the keyboard focus in the field.
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  return button;
}

}  // namespace

TPressureLimitsDialog::TPressureLimitsDialog(Series series, UnitSystem units, QWidget* parent)
    : QDialog(parent),
      series_(series),
      units_(units),
      limits_(StandardLimits(series)),
      saved_(limits_),
      hot_(MakeField(LookOf(series).HotEditName, QStringLiteral("HotSpinButton"), tr("Hot"),
                     {tr("Raise the hot limit"), tr("Lower the hot limit")})),
      cold_(MakeField(LookOf(series).ColdEditName, QStringLiteral("ColdSpinButton"), tr("Cold"),
                      {tr("Raise the cold limit"), tr("Lower the cold limit")})) {
  setWindowTitle(LookOf(series).Caption);
  auto* heading = new QLabel(this);
  heading_ = heading;
  auto* okBtn = MakeNamed<QPushButton>(LookOf(series_).OkButtonName, tr("OK"), this);
  auto* standardBtn = MakeNamed<QPushButton>(QStringLiteral("TravekDefault"), tr("Standard"), this);
  auto* cancelBtn = MakeNamed<QPushButton>(QStringLiteral("CancelBtn"), tr("Cancel"), this);
  heading->setObjectName(QStringLiteral("MaxPressureDropLabel"));
  heading->setAlignment(Qt::AlignCenter);

  auto* fields = new QGridLayout;
  fields->addWidget(heading, 0, 0, 1, 3);
  int row = 1;
  // Row 0 holds the heading across all three columns; hot takes row 1 and cold row 2.
  for (const LimitField* field : {&hot_, &cold_}) {
    fields->addWidget(field->Label, row, 0);
    fields->addWidget(field->Edit, row, 1);
    fields->addWidget(field->Spin, row, 2);
    ++row;
  }
  fields->setColumnStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okBtn);
  buttons->addWidget(standardBtn);
  buttons->addWidget(cancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  // The window follows the layout's size hint and the user cannot resize it, so it also fits a
  // heading whose unit has changed.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Enter in a field presses this button, which is why FilterKey lets that key through.
  okBtn->setDefault(true);
  connect(okBtn, &QPushButton::clicked, this, &TPressureLimitsDialog::OKBtnClick);
  connect(standardBtn, &QPushButton::clicked, this, &TPressureLimitsDialog::TravekDefaultBtnClick);
  connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  for (const LimitField* field : {&hot_, &cold_}) {
    QLineEdit* edit = field->Edit;
    connect(field->Up, &QToolButton::clicked, this, [this, edit] { Step(edit, true); });
    connect(field->Down, &QToolButton::clicked, this, [this, edit] { Step(edit, false); });
    // Sends the field's key presses through eventFilter before the field itself sees them.
    edit->installEventFilter(this);
  }
  ShowUnits();
  ShowLimits();
}

// The limits stay as they are in bar and only their display changes. A real change rewrites both
// fields, so text not yet accepted with OK is lost; the same unit again leaves it alone.
void TPressureLimitsDialog::SetUnits(UnitSystem units) {
  if (units == units_) return;
  units_ = units;
  ShowUnits();
  ShowLimits();
}

void TPressureLimitsDialog::ShowUnits() {
  heading_->setText(tr("Maximum Pressure Drop Across Filter - %1").arg(PressureUnit(units_)));
  for (const LimitField* field : {&hot_, &cold_})
    //: The description of a pressure-limit field for a screen reader: its caption ("Hot" or "Cold") and unit.
    field->Edit->setAccessibleDescription(tr("%1 limit, %2").arg(field->Caption, PressureUnit(units_)));
}

TPressureLimitsDialog::LimitField TPressureLimitsDialog::MakeField(
    const QString& editName, const QString& spinName, const QString& caption,
    const std::pair<QString, QString>& arrowNames) {
  // Runs while the constructor is still initialising its members, so it only creates widgets and
  // hands them back; the lambdas look at units_ when they are called and so follow a later
  // SetUnits. Text that is no number is reported to the screen reader as 0.
  auto* edit = new QLineEdit(this);
  // A spin button for a screen reader, its value the limit in the user's unit.
  new TSpinAccessibility(
      edit, SpinNumbers{[edit] { return ParseDecimal(edit->text(), SystemDecimalSeparator()).value_or(0.0); },
                        [this, edit](double value) {
                          // Clamped in the user's unit, in which the value arrives; the upper
                          // bound is kept in bar and converted first.
                          const double shown =
                              std::clamp(value, 0.0, ToDisplayPressure(LimitUpperBound, units_));
                          // LimitFieldText takes bar, hence the way back to metric before the text
                          // is made in the user's unit.
                          edit->setText(LimitFieldText(ToMetricPressure(shown, units_), units_,
                                                       SystemDecimalSeparator()));
                        },
                        [] { return 0.0; }, [this] { return ToDisplayPressure(LimitUpperBound, units_); },
                        [this] { return PressureStep(units_); }});
  auto* label = new QLabel(caption, this);
  edit->setObjectName(editName);
  // Room for ten digits in the field's own font.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
  label->setBuddy(edit);

  auto* spin = new QWidget(this);
  spin->setObjectName(spinName);
  QToolButton* up = MakeArrow(spin, Qt::UpArrow, spinName + QStringLiteral("Up"), arrowNames.first);
  QToolButton* down = MakeArrow(spin, Qt::DownArrow, spinName + QStringLiteral("Down"), arrowNames.second);
  // The pair together is as tall as the field beside it.
  const int half = edit->sizeHint().height() / 2;
  up->setFixedHeight(half);
  // Takes the pixel that the integer division drops: a field 25 high gives 12 above and 13 below.
  down->setFixedHeight(edit->sizeHint().height() - half);
  auto* arrows = new QVBoxLayout(spin);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  arrows->addWidget(up);
  arrows->addWidget(down);
  // The order must be that of LimitField's members.
  return {label, edit, spin, up, down, caption};
}

double TPressureLimitsDialog::HotLimit() const {
  return limits_.HotLimit;
}

double TPressureLimitsDialog::ColdLimit() const {
  return limits_.ColdLimit;
}

PressureLimits TPressureLimitsDialog::Limits() const {
  return limits_;
}

// Overwrites whatever was typed with the limits last accepted or set.
void TPressureLimitsDialog::ShowLimits() {
  const QChar separator = SystemDecimalSeparator();
  hot_.Edit->setText(LimitFieldText(limits_.HotLimit, units_, separator));
  cold_.Edit->setText(LimitFieldText(limits_.ColdLimit, units_, separator));
}

void TPressureLimitsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, as when a minimised window is restored. The
  // user is then still in the middle of editing, so the typed text and the saved limits must stay.
  if (event->spontaneous()) return;
  ShowLimits();
  // What Cancel goes back to. Limits set while the dialog was hidden are included, as the copy is
  // taken only now.
  saved_ = limits_;
  hot_.Edit->setFocus();
  hot_.Edit->selectAll();
}

// Steps from the text in the field, not from the accepted limits, so typed changes count. Text
// that cannot be read as a number brings an error message and stays as it was; the limits
// themselves are not touched.
void TPressureLimitsDialog::Step(QLineEdit* edit, bool up) {
  const QChar separator = SystemDecimalSeparator();
  const std::optional<QString> stepped = SteppedLimitText(edit->text(), up, units_, separator);
  if (!stepped) {
    ShowError(this, InvalidDecimalMessage(edit->text()));
    return;
  }
  edit->setText(*stepped);
}

// True keeps the key from the field, false lets the field handle it. Other events and other
// objects go on to QDialog.
bool TPressureLimitsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    for (const LimitField* field : {&hot_, &cold_})
      if (watched == field->Edit) return FilterKey(field->Edit, static_cast<QKeyEvent*>(event));
  }
  return QDialog::eventFilter(watched, event);
}

// Returns true when the key is used up here. Enter is left to the dialog, which presses OK;
// keys that type no character (arrows, Delete, Home) are the field's own.
bool TPressureLimitsDialog::FilterKey(QLineEdit* edit, QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      Step(edit, true);
      return true;
    case Qt::Key_Down:
      Step(edit, false);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return false;
    default:
      break;
  }
  const QString text = event->text();
  // 0x7f is the character some platforms send along with Delete; it would otherwise be judged as
  // typed text.
  if (text.isEmpty() || text.front() == QChar(0x7f)) return false;
  const QChar separator = SystemDecimalSeparator();
  // One key event can carry several characters. Each is checked against the length the field has
  // now, and a single refused one drops them all with a beep.
  for (QChar ch : text) {
    // The field holds a few characters (its typing limit), far below int's range.
    if (!LimitKeyAccepted(ch, static_cast<int>(edit->text().size()), separator)) {
      Dialogs().Beep();
      return true;
    }
  }
  return false;
}

void TPressureLimitsDialog::OKBtnClick() {
  const LimitsCheck check =
      CheckLimits(series_, hot_.Edit->text(), cold_.Edit->text(), limits_, units_, SystemDecimalSeparator());
  // Taken over whatever the outcome, even when the dialog stays open; a later Cancel still returns
  // to the limits saved when it was shown.
  limits_ = check.Limits;
  // Shown before the dialog closes, so they appear over it.
  for (const Message& message : check.Messages) Dialogs().ShowMessage(this, message);
  switch (check.Outcome) {
    case LimitsOutcome::StayOpen:
      break;
    case LimitsOutcome::Ok:
      done(ResultOk);
      break;
    case LimitsOutcome::All:
      done(ResultAll);
      break;
  }
}

// Puts the standard limits in place and says so, but does not close the dialog, so it also serves
// while the dialog is hidden.
void TPressureLimitsDialog::TravekDefaultClick() {
  limits_ = StandardLimits(series_);
  ShowLimits();
  ShowInformation(this, LimitsResetMessage());
}

// Leaves the saved copy alone: if the dialog is open, Cancel undoes this change too; if it is
// hidden, the next showing saves the new limits.
void TPressureLimitsDialog::SetLimits(const PressureLimits& limits) {
  limits_ = limits;
  ShowLimits();
}

void TPressureLimitsDialog::TravekDefaultBtnClick() {
  TravekDefaultClick();
  // Closes only a dialog that is on screen. The result is not ResultCancel, so done keeps the
  // standard limits.
  if (isVisible()) done(ResultAll);
}

// Every way of closing meets here, as QDialog's reject, used by the Cancel button and Escape,
// calls this virtual method. The limits are put back before the base class announces the result,
// so whoever handles its signals already reads the restored ones. The fields keep their text until
// the next showing rewrites them.
void TPressureLimitsDialog::done(int result) {
  if (result == ResultCancel) limits_ = saved_;
  QDialog::done(result);
}

// Only fixes the series, from which the base class takes its standard limits, captions and checks.
TPressureOptions::TPressureOptions(UnitSystem units, QWidget* parent)
    : TPressureLimitsDialog(Series::HighPressure, units, parent) {}

TRLPressureOptions::TRLPressureOptions(UnitSystem units, QWidget* parent)
    : TPressureLimitsDialog(Series::ReturnLine, units, parent) {}
