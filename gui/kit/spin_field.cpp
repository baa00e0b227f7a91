#include "gui/kit/spin_field.h"

#include "core/number_format.h"

#include "gui/kit/dialogs.h"
#include "gui/kit/spin_accessible.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxTextLength = 5;

QToolButton* MakeArrowButton(Qt::ArrowType arrow, const QString& accessibleName, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  button->setAccessibleName(accessibleName);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  button->setFixedWidth(16);
  return button;
}

bool IsAcceptedCharacter(QChar c) {
  return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == SystemDecimalSeparator();
}

// Keys that edit or move rather than type: control characters (but Enter, which belongs to the
// window's default button), keys without text (arrows, Home, End, Delete, function keys) and
// shortcuts such as Ctrl+C.
bool IsControlKey(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
  const QString text = key.text();
  if (text.isEmpty()) return true;
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

}  // namespace

TSpinField::TSpinField(QWidget* parent)
    : QWidget(parent),
      editor_(new QLineEdit(this)),
      accessibility_(new TSpinAccessibility(
          editor_,
          SpinNumbers{[this] { return static_cast<double>(Value()); },
                      [this](double v) { SetValue(static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9)))); },
                      [this] { return static_cast<double>(minimum_); },
                      [this] { return static_cast<double>(maximum_); },
                      [this] { return static_cast<double>(increment_); }})),
      up_(MakeArrowButton(Qt::UpArrow, tr("Increase"), this)),
      down_(MakeArrowButton(Qt::DownArrow, tr("Decrease"), this)) {
  // The 5-character limit holds for typing and pasting only, not for texts set by code (the
  // suggest action writes viscosities of six digits and more back into the fields), so it is
  // kept here rather than as the line edit's maximum length, which would cut those too.
  editor_->installEventFilter(this);

  auto* arrows = new QVBoxLayout;
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  arrows->addWidget(up_);
  arrows->addWidget(down_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(editor_);
  layout->addLayout(arrows);

  setFocusPolicy(editor_->focusPolicy());
  setFocusProxy(editor_);
  setSizePolicy(editor_->sizePolicy());

  connect(up_, &QToolButton::clicked, this, &TSpinField::StepUp);
  connect(down_, &QToolButton::clicked, this, &TSpinField::StepDown);
  connect(editor_, &QLineEdit::textChanged, this, &TSpinField::TextChanged);
}

void TSpinField::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
}

void TSpinField::SetIncrement(int increment) {
  increment_ = increment;
}
int TSpinField::Minimum() const {
  return minimum_;
}
int TSpinField::Maximum() const {
  return maximum_;
}
int TSpinField::Increment() const {
  return increment_;
}

QString TSpinField::Text() const {
  return editor_->text();
}

void TSpinField::SetText(const QString& text) {
  if (text != editor_->text()) editor_->setText(text);
}

int TSpinField::Value() const {
  return ParseInteger(editor_->text()).value_or(minimum_);
}

void TSpinField::SetValue(int value) {
  SetText(QString::number(std::clamp(value, minimum_, maximum_)));
}

void TSpinField::PasteText(const QString& text) {
  editor_->insert(text.left(std::max(0, RoomLeft())));
}

int TSpinField::RoomLeft() const {
  return MaxTextLength - static_cast<int>(editor_->text().size() - editor_->selectedText().size());
}

QLineEdit* TSpinField::Editor() const {
  return editor_;
}

void TSpinField::StepUp() {
  StepBy(1);
}
void TSpinField::StepDown() {
  StepBy(-1);
}

void TSpinField::StepBy(int steps) {
  const qint64 start = std::clamp(Value(), minimum_, maximum_);
  const qint64 next = std::clamp<qint64>(start + qint64{steps} * increment_, minimum_, maximum_);
  SetText(QString::number(next));
}

void TSpinField::PullIntoRange() {
  const std::optional<int> value = ParseInteger(editor_->text());
  if (value && (*value < minimum_ || *value > maximum_))
    SetText(QString::number(std::clamp(*value, minimum_, maximum_)));
}

bool TSpinField::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    // Opening a menu or a popup, or switching to another window, does not leave the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::MenuBarFocusReason)
      PullIntoRange();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;

  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
    StepBy(key->key() == Qt::Key_Up ? 1 : -1);
    return true;
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    // The line edit leaves Enter unhandled, so it travels on to the window's default button.
    return false;
  }
  if (key->matches(QKeySequence::Paste)) {
    PasteText(QGuiApplication::clipboard()->text());
    return true;
  }
  if (IsControlKey(*key)) return false;
  const QString text = key->text();
  if (std::all_of(text.begin(), text.end(), IsAcceptedCharacter) && text.size() <= RoomLeft()) return false;
  Dialogs().Beep();
  return true;
}
