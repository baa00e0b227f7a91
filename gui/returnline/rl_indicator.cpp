/*
 * Lets the user choose an indicator type and position and writes them to the filter record. The
 * lists come from the catalogue, and the chosen indexes go back to the option functions as codes
 * and text.
 */
#include "gui/returnline/rl_indicator.h"

#include "core/engine/option_catalog.h"
#include "core/engine/option_choices.h"

#include "gui/kit/dialogs.h"
#include "gui/kit/option_field.h"
#include "gui/kit/radio_group.h"

#include <memory>

namespace {

// Keeps the catalogue's order, because the item index is passed on as the type; sorting or
// skipping entries would select the wrong one. PositionTexts follows the same rule.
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

}  // namespace

TRLIndicator::TRLIndicator(QWidget* parent)
    : TIndicatorDialog(tr("Contamination Indicator"), QSize(252, 174), QStringLiteral("CancelBtn"),
                       TypeTexts(), {QStringLiteral("IndicatorPosition"), tr("Positon"), PositionTexts()},
                       ButtonPlacement::RightColumn, parent) {}

// Tells the shared dialog whether the type at this index needs a mounting position.
bool TRLIndicator::NeedsDetail(int typeIndex) const {
  return RLIndicatorNeedsPosition(typeIndex);
}

bool EditRLIndicator(QWidget* parent, TRLFilter& record, TOptionField* indicatorField) {
  const auto dialog = std::make_unique<TRLIndicator>(parent);
  const RLIndicatorChoice current = RLIndicatorChoiceOf(record);
  dialog->IndicatorType()->SetItemIndex(current.Type);
  dialog->IndicatorPosition()->SetItemIndex(current.Position);

  if (Dialogs().Exec(dialog.get()) != ResultOk) return false;

  const RLIndicatorCodes chosen =
      ChooseRLIndicator({dialog->IndicatorType()->ItemIndex(), dialog->IndicatorPosition()->ItemIndex()});
  // The codes first: each change of the field sees the record as chosen.
  chosen.WriteTo(record);
  // The text is set in growing or otherwise given prefixes, one for each step: steps 3 and 8 would
  // set its first 3 characters, then its first 8. The last step decides what stays in the field.
  for (const qsizetype step : chosen.FieldSteps) indicatorField->SetSourceText(chosen.Text.left(step));
  return true;
}
