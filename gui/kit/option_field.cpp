/*
 * Keeps an option's source text beside the translated text that the field shows.
 */
#include "gui/kit/option_field.h"

#include "core/engine/option_catalog.h"

TOptionField::TOptionField(const QString& sourceText, QWidget* parent)
    : TPlainTextField(OptionDisplayText(sourceText), parent), source_(sourceText) {
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!showingSource_) source_ = text;
  });
}

void TOptionField::SetSourceText(const QString& text) {
  source_ = text;
  // setText() emits textChanged, and without the flag the translation would overwrite source_.
  showingSource_ = true;
  setText(OptionDisplayText(text));
  showingSource_ = false;
}
