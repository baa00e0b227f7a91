/*
 * Saves the selection before QLineEdit handles the loss of focus, then restores it if that cleared
 * it.
 */
#include "shell/plain_text_field.h"

TPlainTextField::TPlainTextField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void TPlainTextField::focusOutEvent(QFocusEvent* event) {
  const int start = selectionStart();
  const int length = selectionLength();
  QLineEdit::focusOutEvent(event);
  if (length > 0 && !hasSelectedText()) setSelection(start, length);
}
