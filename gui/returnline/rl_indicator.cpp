#include "returnline/rl_indicator.h"

#include "engine/option_catalog.h"
#include "engine/option_choices.h"
#include "kit/dialogs.h"
#include "kit/option_field.h"
#include "kit/radio_group.h"

#include <memory>

namespace {

QStringList TypeTexts() {
  QStringList texts;
  for (const RLIndicatorType& type : RLIndicatorTypes()) texts << OptionDisplayText(type.Text);
  return texts;
}

QStringList PositionTexts() {
  QStringList texts;
  for (const RLPosition& position : RLPositions()) texts << OptionDisplayText(position.Text);
  return texts;
}

int PositionIndex(QChar code) {
  const QVector<RLPosition>& positions = RLPositions();
  for (int i = 0; i < positions.size(); ++i) {
    if (positions.at(i).Code == code) return i;
  }
  return -1;
}

}  // namespace

TRLIndicator::TRLIndicator(QWidget* parent)
    : TIndicatorDialog(tr("Contamination Indicator"), QSize(252, 174), QStringLiteral("CancelBtn"),
                       TypeTexts(), {QStringLiteral("IndicatorPosition"), tr("Positon"), PositionTexts()},
                       ButtonPlacement::RightColumn, parent) {}

bool TRLIndicator::NeedsDetail(int typeIndex) const {
  return RLIndicatorNeedsPosition(typeIndex);
}

bool EditRLIndicator(QWidget* parent, TRLFilter& record, TOptionField* indicatorField) {
  const auto dialog = std::make_unique<TRLIndicator>(parent);
  const QVector<RLIndicatorType>& types = RLIndicatorTypes();
  for (int i = 0; i < types.size(); ++i) {
    if (types.at(i).Code == record.IndicatorCode.text()) dialog->IndicatorType()->SetItemIndex(i);
  }
  const bool noIndicator = record.IndicatorCode.text() == QStringLiteral(" ");
  dialog->IndicatorPosition()->SetItemIndex(noIndicator ? -1 : PositionIndex(record.IndicatorPos));

  if (Dialogs().Exec(dialog.get()) != ResultOk) return false;

  const RLIndicatorCodes chosen =
      ChooseRLIndicator({dialog->IndicatorType()->ItemIndex(), dialog->IndicatorPosition()->ItemIndex()});
  // The codes first: each change of the field sees the record as chosen.
  chosen.WriteTo(record);
  for (const qsizetype step : chosen.FieldSteps) indicatorField->SetSourceText(chosen.Text.left(step));
  return true;
}
