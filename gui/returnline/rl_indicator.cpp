/*
 * Edits the contamination indicator of a return-line record: its type and, unless there is none,
 * its mounting position. The dialog's lists come from the catalogue in catalogue order, so a
 * selected index is also the index of the entry whose code and text EditRLIndicator writes back on
 * OK.
 */
#include "returnline/rl_indicator.h"

#include "engine/option_catalog.h"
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

// Type 0, the catalogue's first entry, takes no position; other indexes do.
bool TRLIndicator::NeedsDetail(int typeIndex) const {
  return typeIndex != 0;
}

bool EditRLIndicator(QWidget* parent, TRLFilter& record, TOptionField* indicatorField) {
  const auto dialog = std::make_unique<TRLIndicator>(parent);
  const QVector<RLIndicatorType>& types = RLIndicatorTypes();
  // A code that matches no type leaves the dialog's initial selection as it is.
  for (int i = 0; i < types.size(); ++i) {
    if (types.at(i).Code == record.IndicatorCode.text()) dialog->IndicatorType()->SetItemIndex(i);
  }
  const bool noIndicator = record.IndicatorCode.text() == QStringLiteral(" ");
  // Both a blank indicator code and an unknown position code leave the positions without a
  // selection.
  dialog->IndicatorPosition()->SetItemIndex(noIndicator ? -1 : PositionIndex(record.IndicatorPos));

  if (Dialogs().Exec(dialog.get()) != ResultOk) return false;

  const QVector<RLPosition>& positions = RLPositions();
  const int type = dialog->IndicatorType()->ItemIndex();
  const int position = dialog->IndicatorPosition()->ItemIndex();
  if (type >= 0) {
    // The type's text replaces the old one first, so the position's suffix below is added to a
    // fresh text and not to an earlier suffix.
    indicatorField->SetSourceText(types.at(type).Text);
    record.IndicatorCode = types.at(type).Code;
  }
  if (position >= 0)
    indicatorField->SetSourceText(indicatorField->SourceText() + positions.at(position).Suffix);
  // Without a position the code becomes blank, which clears the one of an earlier indicator.
  record.IndicatorPos = position >= 0 ? positions.at(position).Code : QChar(u' ');
  return true;
}
