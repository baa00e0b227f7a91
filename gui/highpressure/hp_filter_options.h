#pragma once
// The high-pressure media dialog: "Filter Material" and "Micron Rating" with the availability rule.

#include "core/engine/hp_filter.h"

#include "gui/kit/media_dialog.h"

class TOptionField;

class THPFilterOptions : public TMediaDialog {
  Q_OBJECT
 public:
  explicit THPFilterOptions(QWidget* parent = nullptr);

  // Selects "Stainless fiber (&A)" when no media is selected.
  void FormShow();

 protected:
  // Showing and activating the dialog applies the rules to the preset choice.
  void showEvent(QShowEvent* event) override;
};

// The window's media "Change..." handler: a new dialog preset from the record, shown through
// Dialogs().Exec(); on OK the record's MediaCode/MicronCode and the media field's text are
// written. Returns true on OK. (The caller clears its suggestion afterwards in every case.)
bool EditHPMedia(QWidget* parent, THPFilter& record, TOptionField* mediaField);
