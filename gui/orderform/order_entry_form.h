#pragma once
// The order details dialog: company name, application and order number, remembered between
// runs in the order details file beside the program.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TOrderEntryForm : public QDialog {
  Q_OBJECT
 public:
  // settingsPath: the order details file; empty takes the one beside the running program.
  explicit TOrderEntryForm(QWidget* parent = nullptr, const QString& settingsPath = QString());

  [[nodiscard]] QString CompanyName() const;
  [[nodiscard]] QString ApplicationDesc() const;
  [[nodiscard]] QString OrderReference() const;

 protected:
  // Fills the fields from the order details file every time the dialog is shown.
  void showEvent(QShowEvent* event) override;

 private:
  void OKBtnClick();
  [[nodiscard]] QString SettingsPath() const;

  const QString settingsPath;
  QLineEdit* const ECompanyName;
  QLineEdit* const EApplicationDesc;
  QLineEdit* const EOrderRef;
  QPushButton* const OKBtn;
  QPushButton* const CancelBtn;
};
