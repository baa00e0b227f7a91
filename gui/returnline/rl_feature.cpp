/*
 * Lets the user choose the leakage-oil connection and the threaded outlet, and writes the choice
 * to the filter record. EditRLFeatures presets the dialog from the record's codes, runs it, and
 * turns the answers back into codes and a field text through the option functions. The dialog
 * itself never touches the record.
 */
#include "gui/returnline/rl_feature.h"

#include "core/engine/option_catalog.h"
#include "core/engine/option_choices.h"

#include "gui/kit/dialogs.h"
#include "gui/kit/option_field.h"
#include "gui/kit/radio_group.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Index of the first leakage-oil item; the order of LeakageOilItems must keep "Not Required"
// there.
constexpr int notRequired = 0;

}  // namespace

TRLFeature::TRLFeature(QWidget* parent)
    : TOptionDialog(tr("Additional Features"), QSize(213, 179), QStringLiteral("OKBtn"),
                    QStringLiteral("CancelBtn"), parent),
      leakageOilPosition_(new TRadioGroup(tr("Leakage Oil Connection"), Content())),
      threadedOutlet_(new QCheckBox(tr("Threaded Outlet"), Content())) {
  leakageOilPosition_->setObjectName(QStringLiteral("LeakageOilPosition"));
  leakageOilPosition_->SetItems(OptionDisplayTexts(LeakageOilItems()));
  leakageOilPosition_->PresetItemIndex(notRequired);
  threadedOutlet_->setObjectName(QStringLiteral("ThreadedOutletCB"));
  // The leakage-oil buttons are made after the check box; Tab visits them first, as they stand.
  setTabOrder(leakageOilPosition_->Button(leakageOilPosition_->Count() - 1), threadedOutlet_);

  QHBoxLayout* const buttons = CenteredButtonRow();
  auto* column = new QVBoxLayout(Content());
  column->addWidget(leakageOilPosition_);
  column->addWidget(threadedOutlet_);
  column->addStretch();
  column->addLayout(buttons);
}

bool EditRLFeatures(QWidget* parent, TRLFilter& record, TOptionField* featureField) {
  const auto dialog = std::make_unique<TRLFeature>(parent);
  const RLFeatureChoice current = RLFeatureChoiceOf(record);
  dialog->LeakageOilPosition()->SetItemIndex(current.LeakageItem);
  dialog->ThreadedOutletCB()->setChecked(current.ThreadedOutlet);

  // Leaving here on Cancel keeps both the record and the field as they were.
  if (Dialogs().Exec(dialog.get()) != ResultOk) return false;

  // A group without a selection reports -1, which qMax turns into 0, so it counts as not required.
  const RLFeatureCodes chosen =
      ChooseRLFeatures({qMax(notRequired, dialog->LeakageOilPosition()->ItemIndex()),
                        dialog->ThreadedOutletCB()->isChecked()});
  // The record is written before the field, so whatever reacts to the new text finds the matching
  // codes.
  chosen.WriteTo(record);
  featureField->SetSourceText(chosen.Text);
  return true;
}
