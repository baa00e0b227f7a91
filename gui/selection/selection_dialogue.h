#pragma once
// A selection window's answers to the steps of a suggestion: messages through the dialog seam,
// the calculations and connection-size dialogs, and the part number and order button as they
// follow. A shown application answers the dialogs itself (ShownAnswers).

#include "core/engine/suggest.h"

#include <optional>

class TSelectionForm;

// Answers a shown application gives in place of the dialogs (TSelectionForm::ShowApplication).
struct ShownAnswers {
  int ChosenSize = 0;  // 0: keep the size found
  std::optional<int> ConnectionSizeItem;
};

class TSelectionDialogue : public SuggestDialogue {
 public:
  // Without `answers` the window's dialogs are asked.
  TSelectionDialogue(TSelectionForm& form, const ShownAnswers* answers) : form_(form), answers_(answers) {}

  void Checked(const SuggestCheck& check) override;
  void Searched(const SuggestOutcome& outcome) override;
  std::optional<int> ChooseSize(const SuggestOutcome& outcome) override;
  void Overridden(const SuggestOutcome& outcome) override;
  std::optional<int> ChooseConnectionSize(const SuggestOutcome& outcome,
                                          const ConnectionSizeChoice& offered) override;
  void Settled(const SuggestOutcome& outcome) override;
  // The suggestion was cleared while one of its dialogs was open: it goes no further.
  [[nodiscard]] bool StillCurrent() const override;

 private:
  void Show(const SuggestOutcome& outcome);

  TSelectionForm& form_;
  const ShownAnswers* answers_;
  int clears_ = 0;
};
