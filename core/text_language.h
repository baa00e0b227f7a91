#pragma once
// Texts a person reads go through Qt's translation; English is their source text. Output that
// programs read back (the batch CSV, the JSON report) takes the source text instead, so that it
// stays the same whatever translation is installed. Functions that make texts for both take a
// TextLanguage; the texts themselves are marked with QT_TRANSLATE_NOOP(context, text) so that
// the translation tools find them under their context.

#include <QCoreApplication>
#include <QString>

enum class TextLanguage { Translated, Source };

[[nodiscard]] inline QString LanguageText(TextLanguage language, const char* context, const char* source) {
  return language == TextLanguage::Translated ? QCoreApplication::translate(context, source)
                                              : QString::fromUtf8(source);
}
