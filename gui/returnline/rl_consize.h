#pragma once
// The connection-size dialog, asked by the return-line suggest action after a size was found.

#include "gui/kit/option_dialog.h"

#include <optional>

class TRadioGroup;

class TRLConsize : public TOptionDialog {
  Q_OBJECT
 public:
  // Only the connection letter (the first character of connectionCode) is used.
  TRLConsize(int filterSize, const QString& connectionCode, QWidget* parent = nullptr);

  [[nodiscard]] TRadioGroup* SizeRB() const { return sizeRB_; }
  // Position of the selected size, -1 when none.
  [[nodiscard]] int SelectedIndex() const;

  // Caption, columns and items of SizeRB for the filter size and connection letter; the first item,
  // the standard size, selected.
  void FormShow();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const int filterSize_;
  const QChar connectionLetter_;
  TRadioGroup* const sizeRB_;
};

// Shows the dialog through Dialogs().Exec(); the selected item (0, 1, 2) on OK, nullopt on Cancel.
// A filter size or connection letter with no list of sizes (the SAE flange) shows nothing and
// gives nullopt.
std::optional<int> ChooseConnectionSize(QWidget* parent, int filterSize, const QString& connectionCode);
