#pragma once
// The start window: created first, it shows the product, with the pressure ranges in the program's
// unit system, and offers one button per filter series. Closing it ends the program.

#include "core/program_language.h"
#include "core/units.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(UnitSystem units, QWidget* parent = nullptr);

  // The two selection windows the series buttons show, as the program gives them when asked (it
  // makes each the first time); or the two windows themselves.
  void SetSeriesWindows(std::function<QWidget*()> highPressure, std::function<QWidget*()> returnLine);
  void SetSeriesWindows(QWidget* highPressure, QWidget* returnLine);
  // The project window "File > Project..." shows, as the program gives it when asked.
  void SetProjectWindow(std::function<QWidget*()> project) { projectWindow = std::move(project); }
  // Adds the Language menu: one item per language, `current` checked. Choosing another calls
  // `chosen` with it and tells the user that it takes effect when the program is started next
  // (the windows are made once, at start, and keep what was typed into them).
  void SetLanguageChoice(ProgramLanguage current, std::function<void(ProgramLanguage)> chosen);
  // Asked before the window closes (and the program ends): false keeps it open.
  void SetCloseCheck(std::function<bool()> check) { closeCheck = std::move(check); }

  // The hidden credit's key buffer: the last (at most three) letters typed, upper case.
  [[nodiscard]] QString KeySequence() const { return keySequence; }

 signals:
  // The start window has closed: the program ends.
  void Closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate(UnitSystem units);
  void FormKeyPress(QChar key);
  void HighPressureBtnClick();
  void ReturnLineBtnClick();
  void ProjectClick();
  void Exit1Click();
  [[nodiscard]] bool IsOwnWidget(QObject* object) const;

  QLabel* const ProgramIcon;
  QLabel* const Label15;
  QLabel* const ProductName;
  QLabel* const Version;
  QLabel* const Copyright;
  QLabel* const Comments;
  QLabel* const Label1;
  QPushButton* const HighPressureBtn;
  QPushButton* const ReturnLineBtn;
  QPushButton* const ExitBtn;
  QMenu* const File1;
  QAction* const Exit1;
  QAction* Project1 = nullptr;
  QMenu* Language1 = nullptr;

  std::function<bool()> closeCheck;
  std::function<QWidget*()> highPressureWindow;
  std::function<QWidget*()> returnLineWindow;
  std::function<QWidget*()> projectWindow;
  QString keySequence;
  // A key press the parents of its receiver see again while it propagates; counted once.
  const QEvent* lastKey = nullptr;
  QPointer<QObject> lastKeyReceiver;
};
