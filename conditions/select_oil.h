#pragma once
// The oil dialog: six brand buttons (ISO and five brands), the brand's list of entries, OK/Cancel.
// Contract with a caller: write the oil field's text with SetSelectedOil() and the current grade
// with SetIsoText(), show the dialog modally through Dialogs().Exec(), and on OK read
// SelectedOil() and IsoText() (decimal text of the chosen grade). Cancel changes nothing.

#include <QDialog>

class QAbstractButton;
class QButtonGroup;
class QListWidget;
class QPushButton;

class TSelectOil : public QDialog {
  Q_OBJECT
public:
  explicit TSelectOil(QWidget* parent = nullptr);

  void SetSelectedOil(const QString& oil);
  [[nodiscard]] QString SelectedOil() const;
  void SetIsoText(const QString& grade);
  [[nodiscard]] QString IsoText() const;

protected:
  void showEvent(QShowEvent* event) override;  // FormActivate
  // ...
};
