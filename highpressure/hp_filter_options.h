#pragma once
// The high-pressure media dialog: "Filter Material" and "Micron Rating" with the availability rule.

#include "engine/hp_filter.h"

#include <QDialog>

class QLineEdit;

class THPFilterOptions : public QDialog {
  Q_OBJECT
public:
  explicit THPFilterOptions(QWidget* parent = nullptr);
  // ...
};

// The window's media "Change..." handler: a new dialog preset from the record, shown through
// Dialogs().Exec(); on OK the record's MediaCode/MicronCode and the media field's text are
// written. Returns true on OK. (The caller clears its suggestion afterwards in every case.)
bool EditHPMedia(QWidget* parent, THPFilter& record, QLineEdit* mediaField);
