#pragma once

#include "engine/rl_filter.h"

#include <QDialog>

class QLineEdit;

class TRLFeature : public QDialog {
  Q_OBJECT
public:
  explicit TRLFeature(QWidget* parent = nullptr);
  // ...
};

// The window's "Change..." handler: a new dialog preset from the record, shown through
// Dialogs().Exec(); on OK the record's codes and the field's text are written. Returns true on OK.
// (The caller clears its suggestion afterwards, after OK and Cancel alike.)
bool EditRLFeatures(QWidget* parent, TRLFilter& record, QLineEdit* featureField);
