/*
 * Builds the two-group indicator dialog and keeps the detail group and the OK button in line with
 * the selected type. Clicks on either group lead to the same handler, which works out both states
 * anew from the current selections and the derived class's NeedsDetail.
 */
#include "gui/kit/indicator_dialog.h"

#include "gui/kit/radio_group.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TIndicatorDialog::TIndicatorDialog(const QString& caption, QSize clientArea, const QString& cancelName,
                                   const QStringList& types, const DetailGroup& detail,
                                   ButtonPlacement placement, QWidget* parent)
    : TOptionDialog(caption, clientArea, QStringLiteral("OKBtn"), cancelName, parent),
      indicatorType_(new TRadioGroup(tr("Indicator Type"), Content())),
      detail_(new TRadioGroup(detail.Caption, Content())),
      rightColumn_(new QVBoxLayout) {
  indicatorType_->setObjectName(QStringLiteral("IndicatorType"));
  indicatorType_->SetItems(types);
  indicatorType_->PresetItemIndex(0);
  detail_->setObjectName(detail.ObjectName);
  detail_->SetItems(detail.Items);
  // Set by hand, since the rules call NeedsDetail, which is pure virtual and cannot be reached
  // from this constructor.
  detail_->setEnabled(false);

  auto* grid = new QGridLayout(Content());
  grid->addWidget(indicatorType_, 0, 0);
  rightColumn_->addWidget(detail_);
  grid->addLayout(rightColumn_, 0, 1);
  if (placement == ButtonPlacement::BottomRow) {
    grid->addLayout(CenteredButtonRow(), 1, 0, 1, 2);
  } else {
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OkButton());
    buttons->addWidget(CancelButton());
    rightColumn_->addStretch();
    rightColumn_->addLayout(buttons);
  }

  connect(indicatorType_, &TRadioGroup::Click, this, &TIndicatorDialog::IndicatorTypeClick);
  connect(detail_, &TRadioGroup::Click, this, &TIndicatorDialog::IndicatorTypeClick);
}

void TIndicatorDialog::IndicatorTypeClick() {
  const bool needsDetail = NeedsDetail(indicatorType_->ItemIndex());
  detail_->setEnabled(needsDetail);
  // A detail chosen for an earlier type would otherwise still be read after OK.
  if (!needsDetail) detail_->SetItemIndex(-1);
  // With a detail needed and index -1, both sides are false and OK is disabled; choosing item 0
  // enables it.
  OkButton()->setEnabled(!needsDetail || detail_->ItemIndex() >= 0);
}
