#pragma once
// The order details dialog: company name, application and order number, remembered between
// runs in the order details file (beside the program, or the user's own copy where the program's
// folder cannot be written).

#include "core/orderform/order_info_file.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

class TOrderEntryForm : public QDialog {
  Q_OBJECT
 public:
  // places: where the order details file lives; empty takes the places of the running program.
  // canReplace: tells whether the file beside the program can be replaced there.
  explicit TOrderEntryForm(QWidget* parent = nullptr, OrderInfoPlaces places = {},
                           ReplaceCheck canReplace = CanReplaceFile);

  [[nodiscard]] QString CompanyName() const;
  [[nodiscard]] QString ApplicationDesc() const;
  [[nodiscard]] QString OrderReference() const;
  // The texts to show in place of the order details file's: an application opened from a file
  // brings its own. OK still stores what the fields hold in the file.
  void Preset(const OrderInfo& texts) { preset = texts; }

 protected:
  // Fills the fields from the order details file every time the dialog is shown.
  void showEvent(QShowEvent* event) override;

 private:
  void OKBtnClick();
  // The order details file to use, decided anew on every read and write.
  [[nodiscard]] TIniFile SettingsFile() const;

  std::optional<OrderInfo> preset;
  const OrderInfoPlaces places;
  const ReplaceCheck canReplace;
  QLineEdit* const ECompanyName;
  QLineEdit* const EApplicationDesc;
  QLineEdit* const EOrderRef;
  QPushButton* const OKBtn;
  QPushButton* const CancelBtn;
};
