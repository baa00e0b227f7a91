#pragma once
// The selection windows' option boxes: a drop-down list with an editable text field.
// Typed lower-case letters become upper case; typing leaves no item selected; when the focus
// leaves the box its text is looked up among the items ignoring case, and a match is selected.
// Changed() is emitted on every pick from the list, every keystroke that changes the text, and
// every time the focus leaves the box (after the look-up), but never when code selects an item.
// Option items show their text through the translation; Text() reads back the source text.

#include <QComboBox>

class TOptionCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit TOptionCombo(QWidget* parent = nullptr);

  // Index of the selected item, -1 while typed text stands in the field.
  [[nodiscard]] int SelectedIndex() const;
  // Selects an item from code: no Changed().
  void SelectItem(int index);
  // Puts a text into the field from code as if typed: no item selected, no Changed().
  void ShowTypedText(const QString& text);
  // Adds an item that shows `sourceText` through the translation.
  void AddOption(const QString& sourceText);
  // The source text of the item standing in the field; otherwise the field's text as it stands
  // (typed, or set by code).
  [[nodiscard]] QString Text() const;

 signals:
  void Changed();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnActivated(int index);
  void OnTextEdited();
  void SelectAndShow(int index);

  bool typed_ = false;       // the text was edited by keystrokes since the last pick or SelectItem
  bool leavingBox_ = false;  // inside the toolkit's own focus-out handling
};
