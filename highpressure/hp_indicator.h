#pragma once
// The high-pressure indicator dialog: type, voltage, thermostop.

#include "engine/hp_filter.h"

#include <QDialog>

class QLineEdit;

class THPIndicator : public QDialog {
  Q_OBJECT
public:
  explicit THPIndicator(QWidget* parent = nullptr);
  // ...
};

// The window's indicator "Change..." handler. On OK writes IndicatorCode, HasThermostop and
// VoltageCode and assigns the field's text in separate steps (type text, then voltage, then
// thermostop suffix), so the field's change signal fires whenever an assignment changes it.
// Returns true on OK.
bool EditHPIndicator(QWidget* parent, THPFilter& record, QLineEdit* indicatorField);
