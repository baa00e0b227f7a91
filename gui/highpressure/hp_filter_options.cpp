/*
 * Starts the high-pressure media dialog on its first material and, at each showing, makes sure
 * that a medium is selected.
 */
#include "gui/highpressure/hp_filter_options.h"

#include "gui/kit/radio_group.h"

THPFilterOptions::THPFilterOptions(QWidget* parent)
    : TMediaDialog(Series::HighPressure, QStringLiteral("BitBtn2"), QSize(252, 257), parent) {
  FilterMaterial()->PresetItemIndex(0);
}

void THPFilterOptions::FormShow() {
  if (MediaIndex() < 0) SelectMedia(0);
}

void THPFilterOptions::showEvent(QShowEvent* event) {
  TMediaDialog::showEvent(event);
  // Before FilterMaterialClick, so that the rules run with a medium selected.
  FormShow();
  FilterMaterialClick();
}

bool EditHPMedia(QWidget* parent, THPFilter& record, TOptionField* mediaField) {
  return EditMedia(new THPFilterOptions(parent), record, mediaField);
}
