#pragma once
// The language of the texts a person reads: English, the source of every text, or a translation
// built into the program (translations/, compiled into the resource :/translations). Chosen from
// the locale at start unless the user names one (tarnwick-size --language, the start window's
// Language menu); English for any language without a translation.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTranslator>

#include <optional>

enum class ProgramLanguage { English, German };

// The languages in the order a choice lists them.
inline constexpr ProgramLanguage AllProgramLanguages[] = {ProgramLanguage::English, ProgramLanguage::German};

// The language's code: "en", "de" (the option's value, the setting's, the translation file's).
[[nodiscard]] QString LanguageCode(ProgramLanguage language);
// The language's own name, as a choice shows it ("English", "Deutsch"): never translated.
[[nodiscard]] QString LanguageName(ProgramLanguage language);
// The language of a code ("de", "de_DE", "de-AT"); none for a language without a translation.
[[nodiscard]] std::optional<ProgramLanguage> LanguageOfCode(QStringView code);
// The first of the locale's languages (the message setting: LC_ALL, LC_MESSAGES, LANG, with the
// list of LANGUAGE before them) that has a translation; English when none has one. A locale of
// "C" or "POSIX" is English whatever LANGUAGE says, as gettext has it.
[[nodiscard]] ProgramLanguage LanguageOfLocale();
// LanguageOfLocale on the given values of the environment.
[[nodiscard]] ProgramLanguage LanguageOfEnvironment(const QString& messagesLocale,
                                                    const QString& languageList);

// The translations of one language, installed into the running application (which must exist)
// for the object's lifetime: the program's own texts and Qt's (standard buttons and dialogs,
// from Qt's translations folder). Nothing is installed for English.
class ProgramTranslation {
 public:
  explicit ProgramTranslation(ProgramLanguage language);
  ~ProgramTranslation();
  ProgramTranslation(const ProgramTranslation&) = delete;
  ProgramTranslation& operator=(const ProgramTranslation&) = delete;

  [[nodiscard]] ProgramLanguage Language() const { return language_; }
  // Whether the program's own translation of the language was found (always for a language
  // listed above: it is built in) and whether Qt's was (qt6-translations-l10n).
  [[nodiscard]] bool HasProgramTexts() const { return programInstalled_; }
  [[nodiscard]] bool HasQtTexts() const { return qtInstalled_; }

 private:
  ProgramLanguage language_;
  QTranslator program_;
  QTranslator qt_;
  bool programInstalled_ = false;
  bool qtInstalled_ = false;
};
