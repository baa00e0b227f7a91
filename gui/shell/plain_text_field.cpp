/*
 * Text field that keeps its selection after losing focus but paints it in the ordinary base and
 * text colours, so it looks unselected until focus returns.
 */
#include "shell/plain_text_field.h"

TPlainTextField::TPlainTextField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void TPlainTextField::focusInEvent(QFocusEvent* event) {
  if (selectionHidden_) {
    setPalette(focusedPalette_);
    selectionHidden_ = false;
  }
  QLineEdit::focusInEvent(event);
}

void TPlainTextField::focusOutEvent(QFocusEvent* event) {
  // Read before the base handler, so a selection it drops can be put back.
  const int start = selectionStart();
  const int length = selectionLength();
  QLineEdit::focusOutEvent(event);
  if (length <= 0) return;
  if (!hasSelectedText()) setSelection(start, length);
  // A repeated focus loss must not save the hidden colours as the focused ones.
  if (!selectionHidden_) {
    focusedPalette_ = palette();
    QPalette unfocused = focusedPalette_;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      unfocused.setColor(group, QPalette::Highlight, unfocused.color(group, QPalette::Base));
      unfocused.setColor(group, QPalette::HighlightedText, unfocused.color(group, QPalette::Text));
    }
    setPalette(unfocused);
    selectionHidden_ = true;
  }
}
