#pragma once
// The pressure-limit dialogs of the two series. Each holds its series' HotLimit and ColdLimit
// (bar) for the whole run, starting at the standard values. Shown modally by the selection
// window's "Custom Pressure Limits"; result ResultOk (custom limits accepted), ResultAll
// (standard limits in force) or ResultCancel (limits as they were when shown).

#include "core/conditions/pressure_limits.h"
#include "core/units.h"

#include <QDialog>

#include <utility>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TPressureLimitsDialog : public QDialog {
  Q_OBJECT
 public:
  // The limits are kept in bar; the fields, the heading and the arrows' step follow the unit
  // system of the window that opens the dialog.
  [[nodiscard]] UnitSystem Units() const { return units_; }
  void SetUnits(UnitSystem units);
  [[nodiscard]] double HotLimit() const;
  [[nodiscard]] double ColdLimit() const;
  [[nodiscard]] PressureLimits Limits() const;
  // "Standard": both limits back to the standard values, shown in the fields, and the reset
  // message. Called directly (without showing the dialog) by "Standard Pressure Limits".
  void TravekDefaultClick();
  // Puts `limits` in force and shows them, without a message (an application being opened).
  void SetLimits(const PressureLimits& limits);

  // Closing with ResultCancel (Cancel, Esc, the title bar's close) puts back the limits held
  // when the dialog was shown.
  void done(int result) override;

 protected:
  TPressureLimitsDialog(Series series, UnitSystem units, QWidget* parent);
  void showEvent(QShowEvent* event) override;  // FormActivate
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // An entry field with its label and its spin button (a pair of arrows).
  struct LimitField {
    QLabel* Label = nullptr;
    QLineEdit* Edit = nullptr;
    QWidget* Spin = nullptr;
    QToolButton* Up = nullptr;
    QToolButton* Down = nullptr;
    QString Caption;
  };

  // arrowNames: the accessible names of the up and down arrows.
  LimitField MakeField(const QString& editName, const QString& spinName, const QString& caption,
                       const std::pair<QString, QString>& arrowNames);
  void ShowLimits();
  void Step(QLineEdit* edit, bool up);
  bool FilterKey(QLineEdit* edit, QKeyEvent* event);
  void OKBtnClick();
  void TravekDefaultBtnClick();

  // The heading and the fields' descriptions name the unit of `units_`.
  void ShowUnits();

  const Series series_;
  UnitSystem units_;
  QLabel* heading_ = nullptr;
  PressureLimits limits_;
  PressureLimits saved_;
  const LimitField hot_;
  const LimitField cold_;
};

class TPressureOptions : public TPressureLimitsDialog {  // high pressure, "Pressure Limits"
  Q_OBJECT
 public:
  explicit TPressureOptions(UnitSystem units, QWidget* parent = nullptr);
};

class TRLPressureOptions : public TPressureLimitsDialog {  // return line, "Pressure Options"
  Q_OBJECT
 public:
  explicit TRLPressureOptions(UnitSystem units, QWidget* parent = nullptr);
};
