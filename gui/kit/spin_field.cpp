#include "kit/spin_field.h"

#include "kit/dialogs.h"
#include "number_format.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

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

// The field's editor as a screen reader should know it: a spin button whose value is the text,
// with the field's range and increment, and whose text and caret can still be read as in any
// text field. Without this it is read as a plain text field.
class TSpinFieldAccessible : public QAccessibleWidget,
                             public QAccessibleValueInterface,
                             public QAccessibleTextInterface {
 public:
  TSpinFieldAccessible(QLineEdit* editor, TSpinField* field)
      : QAccessibleWidget(editor, QAccessible::SpinBox), editor_(editor), field_(field) {}

  [[nodiscard]] QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return field_->Text();
    return QAccessibleWidget::text(t);
  }
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Value.
  [[nodiscard]] QVariant currentValue() const override { return field_->Value(); }
  void setCurrentValue(const QVariant& value) override { field_->SetValue(value.toInt()); }
  [[nodiscard]] QVariant maximumValue() const override { return field_->Maximum(); }
  [[nodiscard]] QVariant minimumValue() const override { return field_->Minimum(); }
  [[nodiscard]] QVariant minimumStepSize() const override { return field_->Increment(); }

  // Text, read from the line edit.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !editor_->hasSelectedText()) return;
    *startOffset = editor_->selectionStart();
    *endOffset = editor_->selectionEnd();
  }
  [[nodiscard]] int selectionCount() const override { return editor_->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) editor_->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) editor_->setSelection(startOffset, endOffset - startOffset);
  }
  [[nodiscard]] int cursorPosition() const override { return editor_->cursorPosition(); }
  void setCursorPosition(int position) override { editor_->setCursorPosition(position); }
  [[nodiscard]] QString text(int startOffset, int endOffset) const override {
    return editor_->text().mid(startOffset, endOffset - startOffset);
  }
  [[nodiscard]] int characterCount() const override { return static_cast<int>(editor_->text().size()); }
  [[nodiscard]] QRect characterRect(int offset) const override {
    // The caret rectangle moved to the character: good enough to show where it is.
    const QString text = editor_->text();
    const QFontMetrics metrics = editor_->fontMetrics();
    const QRect caret = editor_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int shift = metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(editor_->cursorPosition()));
    const QRect local(caret.left() + shift, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)),
                      caret.height());
    return QRect(editor_->mapToGlobal(local.topLeft()), local.size());
  }
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
    return editor_->cursorPositionAt(editor_->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  QLineEdit* const editor_;
  TSpinField* const field_;
};

QAccessibleInterface* SpinFieldAccessibleFactory(const QString&, QObject* object) {
  auto* editor = qobject_cast<QLineEdit*>(object);
  auto* field = editor ? qobject_cast<TSpinField*>(editor->parentWidget()) : nullptr;
  if (!field || field->Editor() != editor) return nullptr;
  return new TSpinFieldAccessible(editor, field);
}

}  // namespace

TSpinField::TSpinField(QWidget* parent)
    : QWidget(parent),
      editor_(new QLineEdit(this)),
      up_(MakeArrowButton(Qt::UpArrow, tr("Increase"), this)),
      down_(MakeArrowButton(Qt::DownArrow, tr("Decrease"), this)) {
  // The 5-character limit holds for typing and pasting only, not for texts set by code (the
  // suggest action writes viscosities of six digits and more back into the fields), so it is
  // kept here rather than as the line edit's maximum length, which would cut those too.
  editor_->installEventFilter(this);
  static const bool accessibleFactoryInstalled = [] {
    QAccessible::installFactory(SpinFieldAccessibleFactory);
    return true;
  }();
  (void)accessibleFactoryInstalled;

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
