/*
 * Answers --help and --version on standard output and returns; every other command line leads to
 * the window. That path makes the QApplication, then a TProgram, whose constructor shows the start
 * window, opens a file if one was named and runs the event loop until the start window closes. The
 * order matters, because widgets can exist only while a QApplication does.
 */
#include "core/program_language.h"

#include "gui/program/program.h"

#include "brennmoor_version.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

// The text of --help; the manual page (packaging/man/Tarnwick.1.in) names the same options.
const char* const HelpText = QT_TRANSLATE_NOOP("main",
                                               R"(Usage: Tarnwick [FILE.brennmoor]

Sizes the high-pressure (HK) and return-line (LK) hydraulic filters of TRAVEK in a desktop
window: from the oil and its temperatures (or the viscosities), the flow and the chosen options
it computes the pressure drop of each filter size, suggests the smallest suitable size,
composes the part numbers of the filter and its element and prints the order form.

The unit system follows the regional setting (the locale, LANG): US customary
units (psi, gal/min, deg F) when its country is the United States, metric otherwise.
The texts are German when the locale's language is (LANGUAGE, LC_ALL, LC_MESSAGES,
LANG), English otherwise; the start window's Language menu overrides that from the
next start on.

With a FILE, the saved application opens in the window of its series.

Options:
  --help                  this text
  --version               the version
Qt's own options (-platform, -display, -style, ...) are accepted as well.

Files:
  *.brennmoor             saved applications: File > Save in a selection window, or
                          tarnwick-size --save
  ~/.config/Travek/Brennmoor.ini
                          the recent files of the File menu and the language chosen
                          ($XDG_CONFIG_HOME/Travek)
  Tarnwick.INI            the last company name, application and order number, kept beside
                          the program when the user owns its folder (a build folder, a copy
                          made by setup); for a program in a folder of the system or of another
                          user (/usr/bin) in $XDG_CONFIG_HOME/Travek/Tarnwick.INI, by default
                          ~/.config/Travek/Tarnwick.INI

See also:
  tarnwick-size(1)        the same sizing from the command line, with the order form as a PDF
)");

}  // namespace

int main(int argc, char** argv) {
  // Answered before the windowing system is reached, so that they work without a display.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    // In the locale's language: a translation needs an application, which needs no display.
    QCoreApplication app(argc, argv);
    // The locale alone decides here; the language chosen in the Language menu is read by TProgram,
    // which this branch doesn't make.
    const ProgramTranslation translation(LanguageOfLocale());
    std::fputs(QCoreApplication::translate("main", HelpText).toUtf8().constData(), stdout);
    return 0;
  }
  // Like --help, this counts only as the sole argument: with a second one the window opens
  // instead.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts("Tarnwick " BRENNMOOR_VERSION);
    return 0;
  }
  QApplication app(argc, argv);
  // Declared after `app`, so it is destroyed first, while the application its windows depend on
  // still exists.
  TProgram program;
  // A saved application to open (as a file manager passes it).
  const QStringList arguments = QApplication::arguments();
  // Qt has taken its own options out of this list: `Tarnwick -style fusion a.brennmoor` leaves the
  // file at index 1. An argument with a leading dash isn't opened as a file.
  if (arguments.size() >= 2 && !arguments.at(1).startsWith(u'-')) program.OpenAtStart(arguments.at(1));
  return QApplication::exec();
}
