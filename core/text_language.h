#pragma once
// Texts a person reads go through Qt's translation; English is their source text. Output that
// programs read back (the batch CSV) takes the source text instead, so that it stays the same
// whatever translation is installed; the JSON report keeps its keys and codes plain, and its
// messages, written for a person, follow the translation. Functions that make texts for both take a
// TextLanguage; the texts themselves are marked with QT_TRANSLATE_NOOP(context, text) so that
// the translation tools find them under their context.

#include <QCoreApplication>
#include <QHash>
#include <QString>

enum class TextLanguage { Translated, Source };

// `source` is a string literal. Its source text is decoded once per thread and then shared, so that
// a batch's rows with messages cost no more than they did as QStringLiteral.
[[nodiscard]] inline QString LanguageText(TextLanguage language, const char* context, const char* source) {
  if (language == TextLanguage::Translated) return QCoreApplication::translate(context, source);
  thread_local QHash<const char*, QString> decoded;
  auto it = decoded.constFind(source);
  if (it == decoded.constEnd()) it = decoded.insert(source, QString::fromUtf8(source));
  return *it;
}
