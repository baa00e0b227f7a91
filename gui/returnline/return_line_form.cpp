/*
 * Fits the shared selection window to the return-line series. Every user choice handled here ends
 * in rlRecord, a reference to the record given to the constructor, and then in
 * FilterMaterialEditChange, so the shared window reacts to a record already updated. The shared
 * code reaches that record through RecordValue and TakeRecord, which pass it by value as a
 * SeriesRecord. The connection size is asked from the sized outcome and not from the window's
 * record.
 */
#include "gui/returnline/return_line_form.h"

#include "core/engine/option_catalog.h"
#include "core/engine/option_choices.h"

#include "gui/kit/dialogs.h"
#include "gui/kit/option_combo.h"
#include "gui/kit/option_field.h"
#include "gui/orderform/order_form_window.h"
#include "gui/returnline/rl_consize.h"
#include "gui/returnline/rl_feature.h"
#include "gui/returnline/rl_filter_options.h"
#include "gui/returnline/rl_indicator.h"

#include <QPushButton>

namespace {

SelectionFormSetup ReturnLineSetup() {
  SelectionFormSetup setup;
  setup.FilterSeries = Series::ReturnLine;
  setup.Caption = TReturnLineForm::tr("Return Line Filters");
  setup.MinTemperature = -50;
  setup.MaxTemperature = 200;
  setup.SealCaption = TReturnLineForm::tr("O-Ring Seal");
  setup.ExitCaption = TReturnLineForm::tr("Exit");
  setup.TrademarkName = QStringLiteral("Label1");
  setup.ReadOnlyFieldsTabStops = true;
  return setup;
}

}  // namespace

// The base class and rlRecord refer to the same record, which must outlive the window.
TReturnLineForm::TReturnLineForm(TRLFilter& seriesRecord, UnitSystem unitSystem,
                                 const SeriesDialogs& seriesDialogs, QWidget* parent)
    : TSelectionForm(ReturnLineSetup(), seriesRecord, unitSystem, seriesDialogs, parent),
      rlRecord(seriesRecord) {
  setObjectName(QStringLiteral("ReturnLineForm"));
  // Called here and not left to the base constructor, where virtual calls would not yet reach this
  // class's overrides.
  BuildControls();
}

void TReturnLineForm::BuildSeriesRows() {
  SeriesControls& rows = seriesControls_;
  rows.FeatureEdit = MakeOptionField(QStringLiteral("FeatureEdit"), FeatureDisplayText(0, false));
  rows.FeatureOptionBtn = MakeChangeButton(QStringLiteral("FeatureOptionBtn"));
  rows.FeatureOptionBtn->setAccessibleName(tr("Change additional features"));
  AddOptionRow(FeatureRow, tr("Add. Features"), rows.FeatureEdit, rows.FeatureOptionBtn);
  // The feature field and its button come after the indicator's button and before the Filter field
  // in the Tab order, so a new control has to be put into this list as well.
  SetTabChain({Ui().FilterMaterialEdit, Ui().FilterOptionBtn, Ui().SealCombo, Ui().ConnectCombo,
               Ui().IndicatorEdit, Ui().IndicatorOptionBtn, rows.FeatureEdit, rows.FeatureOptionBtn,
               Ui().Filter});
  SetPlainTextFields(
      {Ui().FilterMaterialEdit, Ui().IndicatorEdit, Ui().OilEdit, Ui().Filter, rows.FeatureEdit});
  connect(rows.FeatureOptionBtn, &QPushButton::clicked, this, &TReturnLineForm::FeatureOptionBtnClick);
}

SeriesRecord TReturnLineForm::RecordValue() const {
  return rlRecord;
}

// Overwrites the caller's record through the reference. A record of the other series would make
// std::get throw.
void TReturnLineForm::TakeRecord(const SeriesRecord& sized) {
  rlRecord = std::get<TRLFilter>(sized);
}

// Carries the field's source text, the same form that EditRLFeatures writes and ShowSeriesInputs
// sets, so a value read here can be shown again unchanged.
void TReturnLineForm::ReadSeriesInputs(SuggestInputs& inputs) const {
  inputs.FeatureText = SeriesUi().FeatureEdit->SourceText();
}

void TReturnLineForm::ShowSeriesInputs(const SuggestInputs& inputs) {
  SeriesUi().FeatureEdit->SetSourceText(inputs.FeatureText);
}

std::optional<int> TReturnLineForm::ConnectionSizeItemOf(const SeriesRecord& sized) const {
  return ConnectionSizeItemFor(std::get<TRLFilter>(sized).ConnectionSize());
}

// Gives no value when the user cancels or when the size and connection have no list to choose
// from.
std::optional<int> TReturnLineForm::AskConnectionSize(const SuggestOutcome& outcome) {
  const auto& sized = std::get<TRLFilter>(outcome.Sized);
  return ChooseConnectionSize(this, sized.ChosenSize, sized.ConnectionCode);
}

void TReturnLineForm::ClearSeriesSuggestion() {
  rlRecord.SetConnectionSize(ConnectionSizeCharacter(0));  // the standard size
}

// The code goes into the record first, so that the change handler works with the new connection.
void TReturnLineForm::ConnectComboChange() {
  rlRecord.ConnectionCode = RLConnectionCode(Ui().ConnectCombo->SelectedIndex());
  FilterMaterialEditChange();
}

void TReturnLineForm::FilterOptionBtnClick() {
  EditRLMedia(this, rlRecord, Ui().FilterMaterialEdit);
  FilterMaterialEditChange();
}

void TReturnLineForm::IndicatorOptionBtnClick() {
  EditRLIndicator(this, rlRecord, Ui().IndicatorEdit);
  FilterMaterialEditChange();
}

void TReturnLineForm::FeatureOptionBtnClick() {
  EditRLFeatures(this, rlRecord, SeriesUi().FeatureEdit);
  FilterMaterialEditChange();
}

std::unique_ptr<QDialog> TReturnLineForm::MakeOrderForm() {
  return std::make_unique<TRLCalc>(rlRecord, Units(), this);
}
