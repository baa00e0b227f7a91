#pragma once
// The return-line media dialog: seven media, eight micron ratings, no media preselected.

#include "core/engine/rl_filter.h"

#include "gui/kit/media_dialog.h"

class TOptionField;

class TRLFilterOptions : public TMediaDialog {
  Q_OBJECT
 public:
  explicit TRLFilterOptions(QWidget* parent = nullptr);
};

// The window's "Change..." handler: a new dialog preset from the record, shown through
// Dialogs().Exec(); on OK the record's codes and the field's text are written. Returns true on OK.
// (The caller clears its suggestion afterwards, after OK and Cancel alike.)
bool EditRLMedia(QWidget* parent, TRLFilter& record, TOptionField* mediaField);
