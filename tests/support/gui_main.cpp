// gtest main for window tests: a QApplication on the offscreen platform.
//
// The tests never see or change the user's own settings: the configuration, data and cache
// folders are a private temporary folder for the run, whose settings hold a recent-files list of a
// file that exists and one that is gone, as a user's may (tests/gui/user_settings_test.sh runs
// window tests against such a folder of the user's and checks that nothing was written there).
// With TARNWICK_TEST_LANGUAGE=locale the program's translation is installed for the locale's
// language, as the program does at start, so that the tests run in that language.
#include "core/program_language.h"
#include "core/recent_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A recent-files list in the private settings: one file there, one gone.
void SeedRecentFiles(const QTemporaryDir& home) {
  const QString kept = home.filePath(QStringLiteral("kept.brennmoor"));
  QFile file(kept);
  if (file.open(QIODevice::WriteOnly)) file.write("{}\n");
  QSettings store(ProgramSettingsFile(), QSettings::IniFormat);
  RecentFiles recent(store);
  recent.Add(home.filePath(QStringLiteral("gone/vanished.brennmoor")));
  recent.Add(kept);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
    const QString folder = home.filePath(QString::fromLatin1(variable).toLower());
    QDir().mkpath(folder);
    qputenv(variable, QFile::encodeName(folder));
  }
  SeedRecentFiles(home);

  QApplication app(argc, argv);
  std::optional<ProgramTranslation> translation;
  if (qEnvironmentVariable("TARNWICK_TEST_LANGUAGE") == u"locale") translation.emplace(LanguageOfLocale());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
