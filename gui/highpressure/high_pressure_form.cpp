#include "highpressure/high_pressure_form.h"

#include "engine/option_catalog.h"
#include "orderform/order_form_window.h"
#include "highpressure/hp_filter_options.h"
#include "highpressure/hp_indicator.h"
#include "kit/option_combo.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

SelectionFormSetup HighPressureSetup() {
  SelectionFormSetup setup;
  setup.FilterSeries = Series::HighPressure;
  setup.Caption = QObject::tr("High Pressure Filters");
  setup.MinTemperature = -60;
  setup.MaxTemperature = 400;
  setup.SealCaption = QObject::tr("Seal");
  setup.ExitCaption = QObject::tr("E&xit");
  setup.TrademarkName = QStringLiteral("Label15");
  setup.ReadOnlyFieldsTabStops = false;
  return setup;
}

}  // namespace

THighPressureForm::THighPressureForm(THPFilter& seriesRecord, UnitSystem unitSystem,
                                     const SeriesDialogs& seriesDialogs, QWidget* parent, WidgetBuild build)
    : TSelectionForm(HighPressureSetup(), seriesRecord, unitSystem, seriesDialogs, parent),
      hpRecord(seriesRecord) {
  setObjectName(QStringLiteral("HighPressureForm"));
  if (build == WidgetBuild::AtCreation) EnsureBuilt();
}

void THighPressureForm::BuildSeriesRows() {
  ValveCombo = MakeOptionCombo(QStringLiteral("ValveCombo"), ValveItems());
  AddOptionRow(ValveRow, tr("Valve"), ValveCombo);
  ValveCombo->SelectItem(0);
  SetTabChain({FilterOptionBtn, SealCombo, ConnectCombo, ValveCombo, IndicatorOptionBtn});
  SetPlainTextFields({FilterMaterialEdit, IndicatorEdit, OilEdit, Filter});
  connect(IndicatorEdit, &QLineEdit::textChanged, this, &THighPressureForm::FilterMaterialEditChange);
  connect(ValveCombo, &TOptionCombo::Changed, this, &THighPressureForm::ValveComboChange);
}

SeriesRecord THighPressureForm::RecordValue() const {
  return hpRecord;
}

void THighPressureForm::TakeRecord(const SeriesRecord& sized) {
  hpRecord = std::get<THPFilter>(sized);
}

void THighPressureForm::ReadSeriesInputs(SuggestInputs& inputs) const {
  inputs.ValveText = ValveCombo->Text();
}

void THighPressureForm::ShowSeriesInputs(const SuggestInputs& inputs) {
  ShowComboChoice(ValveCombo, ValveItems(), hpRecord.ValveCode, inputs.ValveText);
}

void THighPressureForm::ConnectComboChange() {
  hpRecord.ConnectionCode = ComboCode(ConnectionItems(Series::HighPressure), ConnectCombo->SelectedIndex());
  FilterMaterialEditChange();
}

void THighPressureForm::ValveComboChange() {
  hpRecord.ValveCode = ComboCode(ValveItems(), ValveCombo->SelectedIndex());
  FilterMaterialEditChange();
}

void THighPressureForm::FilterOptionBtnClick() {
  EditHPMedia(this, hpRecord, FilterMaterialEdit);
  FilterMaterialEditChange();
}

void THighPressureForm::IndicatorOptionBtnClick() {
  // The indicator field's own change signal clears the suggestion when its text changes.
  EditHPIndicator(this, hpRecord, IndicatorEdit);
}

std::unique_ptr<QDialog> THighPressureForm::MakeOrderForm() {
  return std::make_unique<THPCalc>(hpRecord, Units(), this);
}
