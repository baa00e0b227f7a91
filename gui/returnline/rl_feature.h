#pragma once
// The return-line additional-features dialog: leakage-oil connection with its position, and a
// threaded outlet.

#include "core/engine/rl_filter.h"

#include "gui/kit/option_dialog.h"

class QCheckBox;
class TOptionField;
class TRadioGroup;

class TRLFeature : public TOptionDialog {
  Q_OBJECT
 public:
  explicit TRLFeature(QWidget* parent = nullptr);

  // "Not Required", "Position 1", "Filter Cover", "Position 2".
  [[nodiscard]] TRadioGroup* LeakageOilPosition() const { return leakageOilPosition_; }
  [[nodiscard]] QCheckBox* ThreadedOutletCB() const { return threadedOutlet_; }

 private:
  TRadioGroup* const leakageOilPosition_;
  QCheckBox* const threadedOutlet_;
};

// The window's "Change..." handler: a new dialog preset from the record, shown through
// Dialogs().Exec(); on OK the record's codes and the field's text are written. Returns true on OK.
// (The caller clears its suggestion afterwards, after OK and Cancel alike.)
bool EditRLFeatures(QWidget* parent, TRLFilter& record, TOptionField* featureField);
