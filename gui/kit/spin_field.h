#pragma once
// A whole-number entry field with up/down arrows, shared by both selection windows.
// Unlike QSpinBox it lets a typed value outside its range stand until the field loses the
// focus (the suggest action checks the ranges itself), then pulls it to the nearest bound.
// Typing accepts digits, "+", "-", the decimal separator and control keys other than Enter,
// at most 5 characters; other keys are refused with a beep. Up/Down keys and the arrows step
// by the increment within the range. Text that is not a whole number reads as the minimum.

#include <QWidget>

class QLineEdit;
class QToolButton;
class TSpinAccessibility;

class TSpinField : public QWidget {
  Q_OBJECT
 public:
  explicit TSpinField(QWidget* parent = nullptr);

  void SetRange(int minimum, int maximum);
  void SetIncrement(int increment);
  [[nodiscard]] int Minimum() const;
  [[nodiscard]] int Maximum() const;
  [[nodiscard]] int Increment() const;

  [[nodiscard]] QString Text() const;
  // Sets the text; emits TextChanged only when the text really changes.
  void SetText(const QString& text);
  // The text read as a whole number, or the minimum when it is not one.
  [[nodiscard]] int Value() const;
  // Shows the value pulled into the range.
  void SetValue(int value);

  // Pastes text at the cursor, bypassing the key filter (the window's Edit menu).
  void PasteText(const QString& text);
  [[nodiscard]] QLineEdit* Editor() const;

  void StepUp();
  void StepDown();

 signals:
  void TextChanged(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StepBy(int steps);
  // How many characters typing or pasting may still add (a selection is replaced).
  [[nodiscard]] int RoomLeft() const;
  void PullIntoRange();

  QLineEdit* const editor_;
  TSpinAccessibility* const accessibility_;  // read as a spin button by a screen reader
  QToolButton* const up_;
  QToolButton* const down_;
  int minimum_ = 0;
  int maximum_ = 100;
  int increment_ = 1;
};
