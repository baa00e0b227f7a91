/*
 * Scans the argument list once, cutting the language option out in place, then separately provides
 * the one application object, falling back to a plain one.
 */
#include "cli/language_option.h"

#include "cli/render_module.h"
#include "cli/render_module_loader.h"

#include <QCoreApplication>

std::optional<QString> TakeLanguageOption(QStringList& arguments, std::optional<ProgramLanguage>& chosen) {
  chosen.reset();
  const QString option = QStringLiteral("--language");
  bool seen = false;
  for (int i = 0; i < arguments.size();) {
    const QString& argument = arguments[i];
    QString value;
    int taken = 1;
    if (argument == option) {
      if (i + 1 >= arguments.size()) return QStringLiteral("--language needs a value (en or de)");
      value = arguments[i + 1];
      taken = 2;
    } else if (argument.startsWith(option + u'=')) {
      value = argument.mid(option.size() + 1);
    } else {
      // Arguments from a bare -- onwards stay untouched, even a later --language.
      if (argument == u"--") break;
      ++i;
      continue;
    }
    if (seen) return QStringLiteral("--language is given twice");
    seen = true;
    const std::optional<ProgramLanguage> language = LanguageOfCode(value);
    // The length check refuses longer values, whatever LanguageOfCode makes of them.
    if (!language || value.size() != 2) return QStringLiteral("--language '%1': use en or de").arg(value);
    chosen = language;
    // i stays put because the rest moves down: cutting two at 1 from "a --language de b" leaves b
    // at 1.
    arguments.remove(i, taken);
  }
  return std::nullopt;
}

void StartTranslatedApplication() {
  if (QCoreApplication::instance()) return;
  QString error;
  if (const auto start = LoadRenderEntry<StartApplicationEntry>(StartApplicationEntryName, &error))
    if (start(&error)) return;
  // Static, since Qt refers to argc and argv for the application's whole life.
  static int argc = 1;
  static char name[] = "tarnwick-size";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}
