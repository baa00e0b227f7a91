#pragma once
// The read-only option fields of the selection windows (filter media, indicator, additional
// features). A field holds the option's source text, which the window reads into the application
// and so into its files, and shows it through the translation. A text set as a line edit's own
// text (setText) is taken as the source text.

#include "gui/kit/plain_text_field.h"

class TOptionField : public TPlainTextField {
  Q_OBJECT
 public:
  explicit TOptionField(const QString& sourceText = QString(), QWidget* parent = nullptr);

  void SetSourceText(const QString& text);
  [[nodiscard]] QString SourceText() const { return source_; }

 private:
  QString source_;
  bool showingSource_ = false;  // inside SetSourceText: the shown text is the translation
};
