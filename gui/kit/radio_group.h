#pragma once
// A captioned group of mutually exclusive radio buttons with an item index, as the option dialogs
// use it: no item may be selected, code can select or clear, and Click() is emitted on every
// user click and whenever code selects an item that was not selected before. Clearing the
// selection from code emits nothing.

#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  explicit TRadioGroup(const QString& caption, QWidget* parent = nullptr);

  // Replaces the buttons by one per item ("&" marks an accelerator); no item is selected afterwards.
  void SetItems(const QStringList& items);
  [[nodiscard]] QStringList Items() const { return items_; }
  [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }

  // The items fill the columns top to bottom, then left to right; the columns share the width
  // equally, whether or not there are items enough to fill them.
  void SetColumns(int columns);
  [[nodiscard]] int Columns() const { return columns_; }

  // -1 when no item is selected.
  [[nodiscard]] int ItemIndex() const;
  // An index outside the items clears the selection.
  void SetItemIndex(int index);
  // Selects without emitting Click(), for the state a dialog starts in.
  void PresetItemIndex(int index);

  [[nodiscard]] QRadioButton* Button(int index) const;

 signals:
  void Click();

 private:
  void Arrange();
  void Select(int index);

  QButtonGroup* const buttons_;
  QGridLayout* const grid_;
  QStringList items_;
  int columns_ = 1;
};

// Unchecks a radio button even when it is the checked button of an exclusive group.
void Uncheck(QRadioButton* button);

// Makes the button's access key (Alt and its underlined character) click it at once, before the
// focus moves to it, rather than at the end of the press animation: a screen reader, which speaks
// as the focus arrives, then tells the state the key made, not the one before. A key that several
// buttons share still only moves the focus among them.
void ClickOnAccessKey(QAbstractButton* button);
