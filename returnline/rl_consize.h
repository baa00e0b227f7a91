#pragma once
// The connection-size dialog, asked by the return-line suggest action after a size was found.

#include <QDialog>
#include <optional>

class TRLConsize : public QDialog {
  Q_OBJECT
public:
  TRLConsize(int filterSize, const QString& connectionCode, QWidget* parent = nullptr);
  // ...
};

// Shows the dialog through Dialogs().Exec(); the selected item (0, 1, 2) on OK, nullopt on Cancel.
std::optional<int> ChooseConnectionSize(QWidget* parent, int filterSize, const QString& connectionCode);
