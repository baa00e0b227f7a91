#include "core/recent_files.h"

#include "core/file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString RecentKey = QStringLiteral("Recent Files/Files");

}  // namespace

QStringList RecentFiles::List() const {
  QStringList files = store_.value(RecentKey).toStringList();
  files.removeAll(QString());
  // Keeps the first, so the newest, of equal entries.
  files.removeDuplicates();
  return files.mid(0, Capacity);
}

void RecentFiles::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList files = List();
  // Removing first lets a known path move to the front without pushing out the oldest entry.
  files.removeAll(absolute);
  files.prepend(absolute);
  Store(files.mid(0, Capacity));
}

void RecentFiles::Remove(const QString& path) {
  QStringList files = List();
  files.removeAll(QFileInfo(path).absoluteFilePath());
  Store(files);
}

void RecentFiles::Store(const QStringList& files) {
  store_.setValue(RecentKey, files);
  // Writes the change out at once.
  store_.sync();
}

QString ProgramSettingsFile() {
  // QSettings and QStandardPaths take a folder's name as text: one whose bytes are not UTF-8 would
  // lose them and lead to a new folder of a mangled name. Without a file the settings are kept for
  // the run only.
  const QString config = EnvironmentFileName("XDG_CONFIG_HOME");
  const QString folder = config.startsWith(u'/') ? config : EnvironmentFileName("HOME");
  if (!IsTextFileName(folder)) return {};
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("Travek/Brennmoor.ini"));
}
