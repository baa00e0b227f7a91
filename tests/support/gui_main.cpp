// gtest main for window tests: a QApplication on the offscreen platform, with Qt's standard paths
// in test mode, so that a program made with its default settings file never reads or writes the
// user's own. With TARNWICK_TEST_LANGUAGE=locale the program's translation is installed for the
// locale's language, as the program does at start, so that the tests run in that language.
#include "program_language.h"

#include <QApplication>
#include <QStandardPaths>

#include <optional>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  std::optional<ProgramTranslation> translation;
  if (qEnvironmentVariable("TARNWICK_TEST_LANGUAGE") == u"locale") translation.emplace(LanguageOfLocale());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
