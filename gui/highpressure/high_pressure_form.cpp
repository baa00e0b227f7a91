/*
 * Gives the shared selection window its high-pressure part: the setup values, the valve row and
 * the handlers that turn choices into codes. The record is held by reference, so a code written by
 * a handler is at once in the caller's record. The connection, valve and media handlers end in
 * FilterMaterialEditChange themselves, while an indicator change gets there through the text
 * signal of its field.
 */
#include "gui/highpressure/high_pressure_form.h"

#include "core/engine/option_catalog.h"

#include "gui/highpressure/hp_filter_options.h"
#include "gui/highpressure/hp_indicator.h"
#include "gui/kit/option_combo.h"
#include "gui/kit/option_field.h"
#include "gui/orderform/order_form_window.h"

#include <QPushButton>

namespace {

SelectionFormSetup HighPressureSetup() {
  SelectionFormSetup setup;
  setup.FilterSeries = Series::HighPressure;
  setup.Caption = THighPressureForm::tr("High Pressure Filters");
  setup.MinTemperature = -60;
  setup.MaxTemperature = 400;
  setup.SealCaption = THighPressureForm::tr("Seal");
  setup.ExitCaption = THighPressureForm::tr("E&xit");
  setup.TrademarkName = QStringLiteral("Label15");
  setup.ReadOnlyFieldsTabStops = false;
  return setup;
}

}  // namespace

THighPressureForm::THighPressureForm(THPFilter& seriesRecord, UnitSystem unitSystem,
                                     const SeriesDialogs& seriesDialogs, QWidget* parent)
    : TSelectionForm(HighPressureSetup(), seriesRecord, unitSystem, seriesDialogs, parent),
      hpRecord(seriesRecord) {
  setObjectName(QStringLiteral("HighPressureForm"));
  // Called here and not left to the base constructor: only now do virtual calls reach this class's
  // overrides, with hpRecord and seriesControls_ already constructed.
  BuildControls();
}

void THighPressureForm::BuildSeriesRows() {
  SeriesControls& rows = seriesControls_;
  rows.ValveCombo = MakeOptionCombo(QStringLiteral("ValveCombo"), ValveItems());
  AddOptionRow(ValveRow, tr("Valve"), rows.ValveCombo);
  // Selected before Changed is connected below, so this first choice cannot run ValveComboChange
  // and write a code into the record.
  rows.ValveCombo->SelectItem(0);
  SetTabChain(
      {Ui().FilterOptionBtn, Ui().SealCombo, Ui().ConnectCombo, rows.ValveCombo, Ui().IndicatorOptionBtn});
  SetPlainTextFields({Ui().FilterMaterialEdit, Ui().IndicatorEdit, Ui().OilEdit, Ui().Filter});
  connect(Ui().IndicatorEdit, &QLineEdit::textChanged, this, &THighPressureForm::FilterMaterialEditChange);
  connect(rows.ValveCombo, &TOptionCombo::Changed, this, &THighPressureForm::ValveComboChange);
}

SeriesRecord THighPressureForm::RecordValue() const {
  return hpRecord;
}

void THighPressureForm::TakeRecord(const SeriesRecord& sized) {
  // std::get throws std::bad_variant_access when the record is of another series. The assignment
  // goes through the reference and overwrites the caller's record.
  hpRecord = std::get<THPFilter>(sized);
}

void THighPressureForm::ReadSeriesInputs(SuggestInputs& inputs) const {
  inputs.ValveText = SeriesUi().ValveCombo->Text();
}

void THighPressureForm::ShowSeriesInputs(const SuggestInputs& inputs) {
  ShowComboChoice(SeriesUi().ValveCombo, ValveItems(), hpRecord.ValveCode, inputs.ValveText);
}

void THighPressureForm::ConnectComboChange() {
  // The code is stored first, so the common change handler already finds the new connection in the
  // record.
  hpRecord.ConnectionCode =
      ComboCode(ConnectionItems(Series::HighPressure), Ui().ConnectCombo->SelectedIndex());
  FilterMaterialEditChange();
}

void THighPressureForm::ValveComboChange() {
  hpRecord.ValveCode = ComboCode(ValveItems(), SeriesUi().ValveCombo->SelectedIndex());
  FilterMaterialEditChange();
}

void THighPressureForm::FilterOptionBtnClick() {
  // The result is not looked at: the change handler runs after Cancel as well as after OK.
  EditHPMedia(this, hpRecord, Ui().FilterMaterialEdit);
  FilterMaterialEditChange();
}

void THighPressureForm::IndicatorOptionBtnClick() {
  // The indicator field's own change signal clears the suggestion when its text changes.
  EditHPIndicator(this, hpRecord, Ui().IndicatorEdit);
}

std::unique_ptr<QDialog> THighPressureForm::MakeOrderForm() {
  return std::make_unique<THPCalc>(hpRecord, Units(), this);
}
