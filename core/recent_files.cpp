/*
 * Keeps the recent paths under one settings key; each change reads the cleaned list, alters it and
 * writes it back whole.
 */
#include "recent_files.h"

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
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("Travek/Brennmoor.ini"));
}
