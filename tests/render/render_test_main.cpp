// gtest main for the painting tests: fonts need a QGuiApplication (offscreen platform). With
// TARNWICK_TEST_LANGUAGE=locale the program's translation for the locale's language is installed,
// as the programs do at start.
#include "core/program_language.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <optional>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::optional<ProgramTranslation> translation;
  if (qEnvironmentVariable("TARNWICK_TEST_LANGUAGE") == u"locale") translation.emplace(LanguageOfLocale());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
