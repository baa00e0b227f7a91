/*
 * Runs the high-pressure indicator dialog and carries its choice into the record and the window's
 * field. EditHPIndicator presets the dialog from the record and, on OK, turns the three selections
 * into codes and a text; on any other result it leaves both untouched. The dialog itself adds a
 * thermostop box to the common type and voltage rules.
 */
#include "gui/highpressure/hp_indicator.h"

#include "core/engine/option_catalog.h"
#include "core/engine/option_choices.h"

#include "gui/kit/dialogs.h"
#include "gui/kit/option_field.h"
#include "gui/kit/radio_group.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <memory>

namespace {

QStringList TypeTexts() {
  QStringList texts;
  for (const HPIndicatorType& type : HPIndicatorTypes()) texts << OptionDisplayText(type.Text);
  return texts;
}

QStringList VoltageTexts() {
  QStringList texts;
  for (const HPVoltage& voltage : HPVoltages()) texts << OptionDisplayText(voltage.Text);
  return texts;
}

}  // namespace

THPIndicator::THPIndicator(QWidget* parent)
    : TIndicatorDialog(tr("Indicator Options"), QSize(283, 214), QStringLiteral("BitBtn2"), TypeTexts(),
                       {QStringLiteral("IndicatorVoltage"), tr("Voltage"), VoltageTexts()},
                       ButtonPlacement::BottomRow, parent),
      thermostop_(new QCheckBox(tr("Thermostop"), Content())) {
  thermostop_->setObjectName(QStringLiteral("Thermostop"));
  // Matches the preset type 0, for which IndicatorTypeClick disables the box as well.
  thermostop_->setEnabled(false);
  RightColumn()->addWidget(thermostop_);
  RightColumn()->addStretch();
}

bool THPIndicator::NeedsDetail(int typeIndex) const {
  return HPIndicatorTakesVoltage(typeIndex);
}

void THPIndicator::IndicatorTypeClick() {
  TIndicatorDialog::IndicatorTypeClick();
  // Type 0 and "nothing selected" (-1) both count as no indicator here.
  const bool withIndicator = IndicatorType()->ItemIndex() > 0;
  thermostop_->setEnabled(withIndicator);
  if (!withIndicator) thermostop_->setChecked(false);
}

bool EditHPIndicator(QWidget* parent, THPFilter& record, TOptionField* indicatorField) {
  const auto dialog = std::make_unique<THPIndicator>(parent);
  const HPIndicatorChoice current = HPIndicatorChoiceOf(record);
  dialog->Thermostop()->setChecked(current.Thermostop);
  // The type goes before the voltage: the rules clear the voltage of a type that takes none, and
  // keep OK disabled until a type that takes one has it.
  dialog->IndicatorType()->SetItemIndex(current.Type);
  dialog->IndicatorVoltage()->SetItemIndex(current.Voltage);

  if (Dialogs().Exec(dialog.get()) != ResultOk) return false;

  const HPIndicatorCodes chosen =
      ChooseHPIndicator({dialog->IndicatorType()->ItemIndex(), dialog->IndicatorVoltage()->ItemIndex(),
                         dialog->Thermostop()->isChecked()});
  // The codes first: each change of the field sees the record as chosen.
  chosen.WriteTo(record);
  // Each step is a length within the chosen text: with steps 4 and 9 the field would get the first
  // 4 characters, then the first 9.
  for (const qsizetype step : chosen.FieldSteps) indicatorField->SetSourceText(chosen.Text.left(step));
  return true;
}
