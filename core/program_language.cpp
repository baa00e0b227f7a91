/*
 * Turns languages into codes and names and codes back into languages, picks a language from the
 * environment, and installs its texts into the running application. LanguageOfLocale gathers the
 * variables and hands them to LanguageOfEnvironment, which tries each candidate through
 * LanguageOfCode and falls back to English. ProgramTranslation owns its two translators and on
 * destruction takes out just those it managed to install.
 */
#include "core/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QString LanguageCode(ProgramLanguage language) {
  return language == ProgramLanguage::German ? QStringLiteral("de") : QStringLiteral("en");
}

QString LanguageName(ProgramLanguage language) {
  return language == ProgramLanguage::German ? QStringLiteral("Deutsch") : QStringLiteral("English");
}

std::optional<ProgramLanguage> LanguageOfCode(QStringView code) {
  // The leading letters alone are compared, so "de_DE" and "de-AT" both count as "de"; an empty
  // code matches nothing.
  qsizetype end = 0;
  while (end < code.size() && code[end].isLetter()) ++end;
  const QStringView language = code.left(end);
  for (ProgramLanguage known : AllProgramLanguages)
    if (language.compare(LanguageCode(known), Qt::CaseInsensitive) == 0) return known;
  return std::nullopt;
}

ProgramLanguage LanguageOfEnvironment(const QString& messagesLocale, const QString& languageList) {
  // Without a dot indexOf gives -1, for which left returns the whole view; "C.UTF-8" is cut to
  // "C".
  const QStringView locale = QStringView(messagesLocale).left(messagesLocale.indexOf(u'.'));
  if (locale.isEmpty() || locale == u"C" || locale == u"POSIX") return ProgramLanguage::English;
  QStringList candidates = languageList.split(u':', Qt::SkipEmptyParts);
  candidates << messagesLocale;
  for (const QString& candidate : candidates) {
    if (const std::optional<ProgramLanguage> language = LanguageOfCode(candidate)) return *language;
  }
  return ProgramLanguage::English;
}

ProgramLanguage LanguageOfLocale() {
  QString messages;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = qEnvironmentVariable(variable);
    // The first variable that is not empty decides, even when its language has no translation.
    if (!messages.isEmpty()) break;
  }
  return LanguageOfEnvironment(messages, qEnvironmentVariable("LANGUAGE"));
}

ProgramTranslation::ProgramTranslation(ProgramLanguage language) : language_(language) {
  if (language == ProgramLanguage::English) return;
  const QString code = LanguageCode(language);
  programInstalled_ = program_.load(QStringLiteral(":/translations/brennmoor_%1.qm").arg(code)) &&
                      QCoreApplication::installTranslator(&program_);
  qtInstalled_ =
      qt_.load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(&qt_);
}

ProgramTranslation::~ProgramTranslation() {
  if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
  if (programInstalled_) QCoreApplication::removeTranslator(&program_);
}
