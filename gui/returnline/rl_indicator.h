#pragma once
// The return-line indicator dialog: type and mounting position.

#include "core/engine/rl_filter.h"

#include "gui/kit/indicator_dialog.h"

class TOptionField;

class TRLIndicator : public TIndicatorDialog {
  Q_OBJECT
 public:
  explicit TRLIndicator(QWidget* parent = nullptr);

  [[nodiscard]] TRadioGroup* IndicatorPosition() const { return Detail(); }

 protected:
  [[nodiscard]] bool NeedsDetail(int typeIndex) const override;
};

// The window's "Change..." handler: a new dialog preset from the record, shown through
// Dialogs().Exec(); on OK the record's codes and the field's text are written. Returns true on OK.
// (The caller clears its suggestion afterwards, after OK and Cancel alike.)
bool EditRLIndicator(QWidget* parent, TRLFilter& record, TOptionField* indicatorField);
