/*
 * Carries a suggestion's steps to a selection form: each step shows the outcome so far in the form
 * or returns a choice. Choices come from the prepared answers where these are given, otherwise
 * from the form's dialogs. Searched notes the form's clear count and StillCurrent compares it
 * later, so an input change made while a dialog is open is noticed.
 */
#include "gui/selection/selection_dialogue.h"

#include "gui/kit/dialogs.h"
#include "gui/selection/selection_form.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

void TSelectionDialogue::Checked(const SuggestCheck& check) {
  form_.ShowChecks(check);
}

void TSelectionDialogue::Searched(const SuggestOutcome& outcome) {
  Show(outcome);
  if (outcome.End == SuggestEnd::NoFilter && !form_.Ui().ViewCalculations1->isChecked())
    ShowInformation(&form_, NoFilterMessage());
  // If the count is 7 here and a field change raises it to 8 during a later dialog, StillCurrent
  // returns false.
  clears_ = form_.ClearCount();
}

std::optional<int> TSelectionDialogue::ChooseSize(const SuggestOutcome& outcome) {
  if (answers_) {
    // Only a different size is an override: with size 3 found, an answer of 5 returns 5, while 3
    // or 0 returns nothing. The calculations dialog stays closed in either case.
    if (answers_->ChosenSize > 0 && answers_->ChosenSize != outcome.Record().ChosenSize)
      return answers_->ChosenSize;
    return std::nullopt;
  }
  if (!form_.Ui().ViewCalculations1->isChecked()) return std::nullopt;
  return form_.ShowCalculations(outcome);
}

void TSelectionDialogue::Overridden(const SuggestOutcome& outcome) {
  Show(outcome);
}

std::optional<int> TSelectionDialogue::ChooseConnectionSize(const SuggestOutcome& outcome,
                                                            const ConnectionSizeChoice&) {
  // Prepared answers without a connection size still lead to the dialog.
  if (answers_ && answers_->ConnectionSizeItem) return answers_->ConnectionSizeItem;
  return form_.AskConnectionSize(outcome);
}

void TSelectionDialogue::Settled(const SuggestOutcome& outcome) {
  form_.TakeRecord(outcome.Sized);
  form_.Ui().Filter->setText(outcome.PartNumber());
  form_.Ui().Element->setText(outcome.ElementNumber());
  if (outcome.Refusal) Dialogs().ShowMessage(&form_, *outcome.Refusal);
  form_.Ui().OrderBtn->setEnabled(outcome.OrderAllowed);
}

bool TSelectionDialogue::StillCurrent() const {
  return form_.ClearCount() == clears_;
}

void TSelectionDialogue::Show(const SuggestOutcome& outcome) {
  form_.TakeRecord(outcome.Sized);
  form_.Ui().Filter->setText(outcome.PartNumber());
  form_.Ui().Element->setText(outcome.ElementNumber());
  form_.Ui().OrderBtn->setEnabled(outcome.OrderAllowed);
}
