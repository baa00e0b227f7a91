#pragma once
// The files a user opened or saved last, newest first, kept in a settings store of the user's
// configuration folder (never in the order details file). The store is handed in: the program
// passes its own, the tests one in a temporary folder.

#include <QString>
#include <QStringList>

class QSettings;

class RecentFiles {
 public:
  static constexpr int Capacity = 8;

  explicit RecentFiles(QSettings& store) : store_(store) {}

  // Newest first, at most Capacity.
  [[nodiscard]] QStringList List() const;
  // `path` (made absolute) goes first; an older entry of it is dropped, and the oldest beyond
  // Capacity.
  void Add(const QString& path);
  // Drops `path` (a file that could no longer be opened).
  void Remove(const QString& path);

 private:
  void Store(const QStringList& files);

  QSettings& store_;
};

// The program's settings store: `Brennmoor.ini` in the folder Travek of the user's configuration
// folder ($XDG_CONFIG_HOME, by default ~/.config). Empty, for settings kept for the run only, when
// that folder's name is not UTF-8.
[[nodiscard]] QString ProgramSettingsFile();
