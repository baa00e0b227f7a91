/*
 * Asks for one of the connection sizes that the catalogue lists for a filter size and connection
 * letter. ChooseConnectionSize first makes sure that there is a list, then runs the dialog, which
 * fills its radio group when it is shown. The answer is an index into that list, so it has a
 * meaning only together with the same filter size and letter.
 */
#include "gui/returnline/rl_consize.h"

#include "core/engine/option_catalog.h"
#include "core/engine/rl_filter.h"

#include "gui/kit/dialogs.h"
#include "gui/kit/radio_group.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

TRLConsize::TRLConsize(int filterSize, const QString& connectionCode, QWidget* parent)
    : TOptionDialog(tr("Choose Connection Size"), QSize(283, 127), QStringLiteral("BitBtn1"),
                    QStringLiteral("BitBtn2"), parent),
      filterSize_(filterSize),
      connectionLetter_(TRLFilter::LetterOf(connectionCode)),
      sizeRB_(new TRadioGroup(QString(), Content())) {
  sizeRB_->setObjectName(QStringLiteral("SizeRB"));

  QHBoxLayout* const buttons = CenteredButtonRow();
  auto* column = new QVBoxLayout(Content());
  column->addWidget(sizeRB_);
  column->addStretch();
  column->addLayout(buttons);
}

int TRLConsize::SelectedIndex() const {
  return sizeRB_->ItemIndex();
}

void TRLConsize::FormShow() {
  const std::optional<ConnectionSizeChoice> choice = ConnectionSizes(filterSize_, connectionLetter_);
  if (!choice) {
    // Clears the group, so that no items of an earlier list remain to be chosen.
    sizeRB_->SetItems({});
    return;
  }
  sizeRB_->setTitle(OptionDisplayText(choice->Caption));
  sizeRB_->SetColumns(choice->Columns);
  sizeRB_->SetItems(choice->Items);
  sizeRB_->SetItemIndex(0);
}

// The items are set before the base class handles the event; until the first show the group is
// empty.
void TRLConsize::showEvent(QShowEvent* event) {
  FormShow();
  TOptionDialog::showEvent(event);
}

std::optional<int> ChooseConnectionSize(QWidget* parent, int filterSize, const QString& connectionCode) {
  if (!ConnectionSizes(filterSize, TRLFilter::LetterOf(connectionCode))) return std::nullopt;
  const auto dialog = std::make_unique<TRLConsize>(filterSize, connectionCode, parent);
  if (Dialogs().Exec(dialog.get()) != ResultOk) return std::nullopt;
  const int selected = dialog->SelectedIndex();
  // OK without a selected item counts as no choice, so the caller gets no negative index.
  if (selected < 0) return std::nullopt;
  return selected;
}
