#include "returnline/return_line_form.h"

#include "engine/option_catalog.h"
#include "orderform/order_form_window.h"
#include "returnline/rl_consize.h"
#include "returnline/rl_feature.h"
#include "returnline/rl_filter_options.h"
#include "returnline/rl_indicator.h"
#include "kit/dialogs.h"
#include "kit/option_combo.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

SelectionFormSetup ReturnLineSetup() {
  SelectionFormSetup setup;
  setup.FilterSeries = Series::ReturnLine;
  setup.Caption = QObject::tr("Return Line Filters");
  setup.MinTemperature = -50;
  setup.MaxTemperature = 200;
  setup.SealCaption = QObject::tr("O-Ring Seal");
  setup.ExitCaption = QObject::tr("Exit");
  setup.TrademarkName = QStringLiteral("Label1");
  setup.ReadOnlyFieldsTabStops = true;
  return setup;
}

const QChar StandardConnectionSize = u' ';

}  // namespace

TReturnLineForm::TReturnLineForm(TRLFilter& seriesRecord, UnitSystem unitSystem,
                                 const SeriesDialogs& seriesDialogs, QWidget* parent, WidgetBuild build)
    : TSelectionForm(ReturnLineSetup(), seriesRecord, unitSystem, seriesDialogs, parent),
      rlRecord(seriesRecord) {
  setObjectName(QStringLiteral("ReturnLineForm"));
  if (build == WidgetBuild::AtCreation) EnsureBuilt();
}

void TReturnLineForm::BuildSeriesRows() {
  FeatureEdit = MakeReadOnlyField(QStringLiteral("FeatureEdit"), tr("None"));
  FeatureOptionBtn = MakeChangeButton(QStringLiteral("FeatureOptionBtn"));
  FeatureOptionBtn->setAccessibleName(tr("Change additional features"));
  AddOptionRow(FeatureRow, tr("Add. Features"), FeatureEdit, FeatureOptionBtn);
  SetTabChain({FilterMaterialEdit, FilterOptionBtn, SealCombo, ConnectCombo, IndicatorEdit,
               IndicatorOptionBtn, FeatureEdit, FeatureOptionBtn, Filter});
  SetPlainTextFields({FilterMaterialEdit, IndicatorEdit, OilEdit, Filter, FeatureEdit});
  connect(FeatureOptionBtn, &QPushButton::clicked, this, &TReturnLineForm::FeatureOptionBtnClick);
}

SeriesRecord TReturnLineForm::RecordValue() const {
  return rlRecord;
}

void TReturnLineForm::TakeRecord(const SeriesRecord& sized) {
  rlRecord = std::get<TRLFilter>(sized);
}

void TReturnLineForm::ReadSeriesInputs(SuggestInputs& inputs) const {
  inputs.FeatureText = FeatureEdit->text();
}

void TReturnLineForm::ShowSeriesInputs(const SuggestInputs& inputs) {
  FeatureEdit->setText(inputs.FeatureText);
}

std::optional<int> TReturnLineForm::ConnectionSizeItemOf(const SeriesRecord& sized) const {
  // The size characters of the question's items: the standard size (blank), then '1' and '2'.
  const QChar size = std::get<TRLFilter>(sized).ConnectionSize();
  for (int item = 0; item < 3; ++item)
    if (ConnectionSizeCharacter(item) == size) return item;
  return 0;
}

std::optional<int> TReturnLineForm::AskConnectionSize(const SuggestOutcome& outcome) {
  const auto& sized = std::get<TRLFilter>(outcome.Sized);
  return ChooseConnectionSize(this, sized.ChosenSize, sized.ConnectionCode);
}

void TReturnLineForm::ClearSeriesSuggestion() {
  rlRecord.SetConnectionSize(StandardConnectionSize);
}

void TReturnLineForm::ConnectComboChange() {
  const QChar letter = ComboCode(ConnectionItems(Series::ReturnLine), ConnectCombo->SelectedIndex());
  rlRecord.ConnectionCode = QString(letter) + StandardConnectionSize;
  FilterMaterialEditChange();
}

void TReturnLineForm::FilterOptionBtnClick() {
  EditRLMedia(this, rlRecord, FilterMaterialEdit);
  FilterMaterialEditChange();
}

void TReturnLineForm::IndicatorOptionBtnClick() {
  EditRLIndicator(this, rlRecord, IndicatorEdit);
  FilterMaterialEditChange();
}

void TReturnLineForm::FeatureOptionBtnClick() {
  EditRLFeatures(this, rlRecord, FeatureEdit);
  FilterMaterialEditChange();
}

std::unique_ptr<QDialog> TReturnLineForm::MakeOrderForm() {
  return std::make_unique<TRLCalc>(rlRecord, Units(), this);
}
