#pragma once
// The plain text fields of the selection windows. Unlike a plain QLineEdit, which drops its
// selection when the focus moves on, they keep it: the Edit menu cuts and copies the selections
// of all plain text fields of the window, not only the one with the focus. As in a classic edit
// control, a kept selection is not painted while the field has no focus. Without a selection, a
// field that has no focus shows the beginning of its text: a text too long for it is not shown
// by its end.

#include <QLineEdit>
#include <QPalette>

class TPlainTextField : public QLineEdit {
  Q_OBJECT
 public:
  explicit TPlainTextField(const QString& text, QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QPalette focusedPalette_;
  bool selectionHidden_ = false;
};
