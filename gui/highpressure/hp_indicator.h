#pragma once
// The high-pressure indicator dialog: type, voltage, thermostop.

#include "core/engine/hp_filter.h"

#include "gui/kit/indicator_dialog.h"

class QCheckBox;
class TOptionField;

class THPIndicator : public TIndicatorDialog {
  Q_OBJECT
 public:
  explicit THPIndicator(QWidget* parent = nullptr);

  [[nodiscard]] TRadioGroup* IndicatorVoltage() const { return Detail(); }
  [[nodiscard]] QCheckBox* Thermostop() const { return thermostop_; }

  // Besides the voltage rule: the thermostop is offered, and keeps its check, only with an indicator.
  void IndicatorTypeClick() override;

 protected:
  [[nodiscard]] bool NeedsDetail(int typeIndex) const override;

 private:
  QCheckBox* const thermostop_;
};

// The window's indicator "Change..." handler. On OK writes IndicatorCode, HasThermostop and
// VoltageCode and assigns the field's text in separate steps (type text, then voltage, then
// thermostop suffix), so the field's change signal fires whenever an assignment changes it.
// Returns true on OK.
bool EditHPIndicator(QWidget* parent, THPFilter& record, TOptionField* indicatorField);
