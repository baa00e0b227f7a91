#pragma once
// What every small option dialog of the selection windows has in common: a fixed size of at least
// its client area, an OK button that is the default button (Enter presses it while it is enabled)
// and a Cancel button, Esc and the title-bar close meaning Cancel.

#include <QDialog>

class QHBoxLayout;
class QPushButton;

class TOptionDialog : public QDialog {
  Q_OBJECT
 public:
  [[nodiscard]] QPushButton* OkButton() const { return okButton_; }
  [[nodiscard]] QPushButton* CancelButton() const { return cancelButton_; }

 protected:
  // The buttons are created here with the given object names; the derived dialog places them in
  // the layout it sets on Content().
  TOptionDialog(const QString& caption, QSize clientArea, const QString& okName, const QString& cancelName,
                QWidget* parent);
  [[nodiscard]] QWidget* Content() const { return content_; }
  // OK and Cancel side by side, centred: the usual bottom row of a dialog.
  [[nodiscard]] QHBoxLayout* CenteredButtonRow() const;
  void showEvent(QShowEvent* event) override;

 private:
  [[nodiscard]] QWidget* FirstChoice() const;

  QWidget* const content_;
  QPushButton* const okButton_;
  QPushButton* const cancelButton_;
};
