#pragma once
// The installer's window: the target folder, Install and Exit. The steps themselves are in
// install_steps.h; messages and the folder picker go through SetupDialogs.

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class SetupDialogs;
class StartMenuShortcuts;
class TCopyAnimation;
class TTravekLogo;

class TSetupForm : public QWidget {
  Q_OBJECT

 public:
  // Copies from `installerFolder` (ending in "/"), offering `targetFolder` first.
  TSetupForm(SetupDialogs& dialogs, StartMenuShortcuts& shortcuts, const QString& installerFolder,
             const QString& targetFolder, QWidget* parent = nullptr);

  void PathBtnClick();
  void InstallBtnClick();
  void ExitBtnClick();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class BusyState;

  void ShowBusy(bool busy);

  SetupDialogs& dialogs_;
  StartMenuShortcuts& shortcuts_;
  const QString installerFolder_;
  bool busy_ = false;

  TTravekLogo* const ProgramIcon;
  QLabel* const Label15;
  QLabel* const Label1;
  QLabel* const ProductName;
  QLabel* const Version;
  QLabel* const Notice;
  QWidget* const PathArea;
  QLabel* const Label2;
  QLineEdit* const PathEdit;
  QPushButton* const PathBtn;
  QPushButton* const InstallBtn;
  QPushButton* const ExitBtn;
  QFrame* const Panel1;
  TCopyAnimation* const Animate1;
  QStatusBar* const StatusBar1;
};
