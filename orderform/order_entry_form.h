#pragma once
// The order details dialog: company name, application and order number, remembered between
// runs in the order details file beside the program.

#include <QDialog>

class QLineEdit;

class TOrderEntryForm : public QDialog {
  Q_OBJECT
public:
  // settingsPath: the order details file; empty takes the one beside the running program.
  explicit TOrderEntryForm(QWidget* parent = nullptr, const QString& settingsPath = QString());

  [[nodiscard]] QString CompanyName() const;
  [[nodiscard]] QString ApplicationDesc() const;
  [[nodiscard]] QString OrderReference() const;
  // ...
};
