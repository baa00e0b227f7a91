#pragma once
// The pressure-limit dialogs of the two series. Each holds its series' HotLimit and ColdLimit
// (bar) for the whole run, starting at the standard values. Shown modally by the selection
// window's "Custom Pressure Limits"; result ResultOk (custom limits accepted), ResultAll
// (standard limits in force) or ResultCancel (limits as they were when shown).

#include "conditions/pressure_limits.h"

#include <QDialog>

class TPressureLimitsDialog : public QDialog {
  Q_OBJECT
public:
  [[nodiscard]] double HotLimit() const;
  [[nodiscard]] double ColdLimit() const;
  [[nodiscard]] PressureLimits Limits() const;
  // "Standard": both limits back to the standard values, shown in the fields, and the reset
  // message. Called directly (without showing the dialog) by "Standard Pressure Limits".
  void TravekDefaultClick();

protected:
  TPressureLimitsDialog(Series series, QWidget* parent);
  // ...
};

class TPressureOptions : public TPressureLimitsDialog {  // high pressure, "Pressure Limits"
  Q_OBJECT
public:
  explicit TPressureOptions(QWidget* parent = nullptr);
};

class TRLPressureOptions : public TPressureLimitsDialog {  // return line, "Pressure Options"
  Q_OBJECT
public:
  explicit TRLPressureOptions(QWidget* parent = nullptr);
};
