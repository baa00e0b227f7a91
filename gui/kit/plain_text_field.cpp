#include "gui/kit/plain_text_field.h"

#include <QFocusEvent>

TPlainTextField::TPlainTextField(const QString& text, QWidget* parent) : QLineEdit(parent) {
  // A text set while the field has no focus (by a dialog, by code, or the same text again, which
  // QLineEdit takes as a reason to put the cursor at the end) shows its beginning.
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
    if (!hasFocus() && !hasSelectedText() && cursorPosition() != 0) setCursorPosition(0);
  });
  setText(text);
}

void TPlainTextField::focusInEvent(QFocusEvent* event) {
  if (selectionHidden_) {
    setPalette(focusedPalette_);
    selectionHidden_ = false;
  }
  QLineEdit::focusInEvent(event);
}

void TPlainTextField::focusOutEvent(QFocusEvent* event) {
  const int start = selectionStart();
  const int length = selectionLength();
  QLineEdit::focusOutEvent(event);
  if (length <= 0) {
    // Left for another control of the window: a text too long for the field shows its beginning
    // again, not the end where the typing stopped.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
      home(false);
    return;
  }
  if (!hasSelectedText()) setSelection(start, length);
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
