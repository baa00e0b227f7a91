/*
 * Lets the user pair a filter media with a micron rating and carries the pair between a selection
 * record and its field. Media positions count from 0, while stored media codes and micron button
 * ids count from 1, so that 0 means no choice. User clicks and selections from code both end in
 * FilterMaterialClick, which brings the rating buttons and OK into line with the media. EditMedia
 * presets a dialog, runs it and writes the result back.
 */
#include "gui/kit/media_dialog.h"

#include "core/engine/option_catalog.h"

#include "gui/kit/dialogs.h"
#include "gui/kit/option_field.h"
#include "gui/kit/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

TMediaDialog::TMediaDialog(Series series, const QString& cancelName, QSize clientArea, QWidget* parent)
    : TOptionDialog(tr("Filter Options"), clientArea, QStringLiteral("OKBtn"), cancelName, parent),
      series_(series),
      filterMaterial_(new TRadioGroup(tr("Filter Material"), Content())),
      micronGroup_(new QGroupBox(tr("Micron Rating"), Content())),
      microns_(new QButtonGroup(this)) {
  filterMaterial_->setObjectName(QStringLiteral("FilterMaterial"));
  filterMaterial_->SetItems(OptionDisplayTexts(MediaItems(series)));
  micronGroup_->setObjectName(QStringLiteral("GroupBox1"));

  auto* micronLayout = new QVBoxLayout(micronGroup_);
  const QStringList& ratings = MicronItems(series);
  for (int i = 0; i < ratings.size(); ++i) {
    auto* button = new QRadioButton(OptionDisplayText(ratings.at(i)), micronGroup_);
    button->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    microns_->addButton(button, i + 1);
    ClickOnAccessKey(button);
    micronLayout->addWidget(button);
  }
  micronLayout->addStretch();
  // With no media in the record no Click arrives to set this state, so OK has to start disabled.
  OkButton()->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OkButton());
  buttons->addWidget(CancelButton());
  auto* grid = new QGridLayout(Content());
  grid->addWidget(filterMaterial_, 0, 0, 2, 1);
  grid->addWidget(micronGroup_, 0, 1);
  grid->addLayout(buttons, 1, 1);

  connect(filterMaterial_, &TRadioGroup::Click, this, &TMediaDialog::FilterMaterialClick);
  connect(microns_, &QButtonGroup::idClicked, this, &TMediaDialog::FilterMaterialClick);
}

QRadioButton* TMediaDialog::MicronButton(int micronCode) const {
  return qobject_cast<QRadioButton*>(microns_->button(micronCode));
}

int TMediaDialog::MediaIndex() const {
  return filterMaterial_->ItemIndex();
}

void TMediaDialog::SelectMedia(int index) {
  filterMaterial_->SetItemIndex(index);
}

int TMediaDialog::CheckedMicron() const {
  // checkedId() is -1 with nothing checked; real ids start at 1.
  return qMax(0, microns_->checkedId());
}

void TMediaDialog::SetMicronChecked(int micronCode, bool checked) {
  QRadioButton* button = MicronButton(micronCode);
  if (!button || button->isChecked() == checked) return;
  if (checked) {
    // setChecked() does not emit idClicked, so the availability rule is run by hand; it unchecks a
    // rating the media does not offer.
    button->setChecked(true);
    FilterMaterialClick();
  } else {
    Uncheck(button);
  }
}

void TMediaDialog::FilterMaterialClick() {
  const int mediaCode = MediaIndex() + 1;
  for (QAbstractButton* button : microns_->buttons()) {
    const bool available = MicronAvailable(series_, mediaCode, microns_->id(button));
    button->setEnabled(available);
    // Done before CheckedMicron() is read below, so a rating the new media lacks cannot keep OK
    // enabled.
    if (!available) Uncheck(static_cast<QRadioButton*>(button));
  }
  OkButton()->setEnabled(mediaCode > 0 && CheckedMicron() > 0);
}

bool EditMedia(TMediaDialog* dialog, TSelectionRecord& record, TOptionField* mediaField) {
  const std::unique_ptr<TMediaDialog> owner(dialog);
  // The media goes first, since it decides which ratings can stay checked. MediaCode 0 becomes
  // index -1, which selects nothing.
  dialog->SelectMedia(record.MediaCode - 1);
  const int ratings = static_cast<int>(MicronItems(dialog->MediaSeries()).size());
  for (int k = 1; k <= ratings; ++k) dialog->SetMicronChecked(k, record.MicronCode == k);

  // Cancel leaves record and field untouched; owner still deletes the dialog.
  if (Dialogs().Exec(dialog) != ResultOk) return false;

  const int media = dialog->MediaIndex();
  if (media >= 0) {
    mediaField->SetSourceText(WithoutFirstAmpersand(MediaItems(dialog->MediaSeries()).at(media)));
    record.MediaCode = static_cast<quint8>(media + 1);
  }
  if (const int micron = dialog->CheckedMicron(); micron > 0) {
    // Appends to the media text set just above, so the order matters. The third media with the
    // second rating stores codes 3 and 2.
    mediaField->SetSourceText(mediaField->SourceText() + MicronSuffix(dialog->MediaSeries(), micron));
    record.MicronCode = static_cast<quint8>(micron);
  }
  return true;
}
