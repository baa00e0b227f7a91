/*
 * Presents a line edit to assistive technology as a spin button. Constructing a TSpinAccessibility
 * makes it a child of the line edit and registers a factory with Qt; when Qt asks that factory for
 * an object's interface, it answers only if it finds such a child. The interface caches nothing:
 * number, range and step come from the SpinNumbers callbacks, text, caret and selection from the
 * line edit. In the other direction, each textChanged signal becomes a value event for the reader.
 */
#include "gui/kit/spin_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

QVariant AsVariant(double number) {
  // Whole numbers as integers, so that a reader says "45", not "45.0".
  if (number == static_cast<double>(static_cast<long long>(number))) return static_cast<long long>(number);
  // 2.5 truncates to 2, which differs, so it stays a double; 45.0 equals its truncation and has
  // already left as an integer.
  return number;
}

class TSpinAccessible : public QAccessibleWidget,
                        public QAccessibleValueInterface,
                        public QAccessibleTextInterface {
 public:
  TSpinAccessible(QLineEdit* editor, const TSpinAccessibility* spin)
      : QAccessibleWidget(editor, QAccessible::SpinBox), editor_(editor), spin_(spin) {}

  [[nodiscard]] QString text(QAccessible::Text t) const override {
    // The text as it stands, which can differ from currentValue(): a lone "-" in a TSpinField is
    // read out as "-" while its number is the minimum.
    if (t == QAccessible::Value) return editor_->text();
    return QAccessibleWidget::text(t);
  }
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The casts matter because the result is a void pointer: each base has its own address within
    // the object, and a plain "this" would point at the wrong one.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Value.
  [[nodiscard]] QVariant currentValue() const override { return AsVariant(spin_->Numbers().Value()); }
  // Limits are left to the callback. TSpinField rounds and clamps, so 250.4 in a range of 0 to 100
  // shows 100.
  void setCurrentValue(const QVariant& value) override { spin_->Numbers().SetValue(value.toDouble()); }
  [[nodiscard]] QVariant maximumValue() const override { return AsVariant(spin_->Numbers().Maximum()); }
  [[nodiscard]] QVariant minimumValue() const override { return AsVariant(spin_->Numbers().Minimum()); }
  [[nodiscard]] QVariant minimumStepSize() const override { return AsVariant(spin_->Numbers().Step()); }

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
    // The line edit wants a length, not an end: offsets 2 to 5 select 3 characters.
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
    // Negative for a character before the caret: with the caret at 4 and offset 1, the rectangle
    // moves left by the width of characters 1 to 3.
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
  const TSpinAccessibility* const spin_;
};

QAccessibleInterface* SpinAccessibleFactory(const QString&, QObject* object) {
  auto* editor = qobject_cast<QLineEdit*>(object);
  if (!editor) return nullptr;
  // Null leaves ordinary line edits to Qt's own interface.
  const auto* spin = editor->findChild<TSpinAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
  return spin ? new TSpinAccessible(editor, spin) : nullptr;
}

}  // namespace

TSpinAccessibility::TSpinAccessibility(QLineEdit* editor, SpinNumbers numbers)
    : QObject(editor), editor_(editor), numbers_(std::move(numbers)) {
  // The static's initializer runs once, so later fields reuse the same factory.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(SpinAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  // textChanged, unlike textEdited, also reports texts set by code, such as arrow steps.
  connect(editor, &QLineEdit::textChanged, this, &TSpinAccessibility::TellValueChanged);
}

void TSpinAccessibility::TellValueChanged() {
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent changed(editor_, AsVariant(numbers_.Value()));
  QAccessible::updateAccessibility(&changed);
}
