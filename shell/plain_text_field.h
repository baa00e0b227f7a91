#pragma once
// The plain text fields of the selection windows. Unlike a plain QLineEdit, which drops its
// selection when the focus moves on, they keep it: the Edit menu cuts and copies the selections
// of all plain text fields of the window, not only the one with the focus.

#include <QLineEdit>

class TPlainTextField : public QLineEdit {
  Q_OBJECT
 public:
  explicit TPlainTextField(const QString& text, QWidget* parent = nullptr);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};
