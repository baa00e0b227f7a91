#pragma once
// tarnwick-size's --language: taken from the arguments before anything else is read, since the
// help and every message that follows are in that language.

#include "core/program_language.h"

#include <QString>
#include <QStringList>

#include <optional>

// Removes `--language CODE` or `--language=CODE` from `arguments` and puts the language into
// `chosen` (none when the option is not given). The refusal, in English, when the value is
// missing or names no language with a translation, or the option is given twice.
[[nodiscard]] std::optional<QString> TakeLanguageOption(QStringList& arguments,
                                                        std::optional<ProgramLanguage>& chosen);

// Starts the application a translation is installed into: the render module's QGuiApplication,
// which a later order form or chart needs, or a plain QCoreApplication when the module cannot be
// loaded. Once a process, before the first text.
void StartTranslatedApplication();
