#pragma once
// A line edit with up and down arrows, as a screen reader should know it: a spin button whose
// value is the number in the field, with its range and step, whose text and caret still read as
// in any text field, and which tells the reader each change of its value (the arrows, Up and
// Down, typing, a value set by the program). The spin fields of the selection windows and the
// pressure-limit fields use it.

#include <QObject>

#include <functional>

class QLineEdit;

struct SpinNumbers {
  std::function<double()> Value;  // the field's value as the number it shows
  std::function<void(double)> SetValue;
  std::function<double()> Minimum;
  std::function<double()> Maximum;
  std::function<double()> Step;
};

class TSpinAccessibility : public QObject {
  Q_OBJECT
 public:
  // Makes `editor` (which owns it) read as a spin button with `numbers`. Call right after the
  // editor is made, before it is named or given a text, so that a reader never meets it as a
  // plain text field.
  TSpinAccessibility(QLineEdit* editor, SpinNumbers numbers);

  [[nodiscard]] const SpinNumbers& Numbers() const { return numbers_; }
  [[nodiscard]] QLineEdit* Editor() const { return editor_; }

 private:
  void TellValueChanged();

  QLineEdit* const editor_;
  const SpinNumbers numbers_;
};
