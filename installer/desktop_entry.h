#pragma once
// The start-menu shortcut on freedesktop desktops (GNOME, KDE, Xfce...): a desktop entry file in
// a subfolder of the user's applications folder, which the menus of these desktops pick up.

#include "installer/start_menu_shortcut.h"

#include <QByteArray>
#include <QString>

// The user's applications folder: $XDG_DATA_HOME/applications, or ~/.local/share/applications
// when XDG_DATA_HOME is unset or not an absolute path.
[[nodiscard]] QString UserApplicationsFolder();

// A value of string type as a desktop entry stores it (backslash, newline, tab and return escaped).
[[nodiscard]] QString DesktopStringValue(const QString& text);

// The Exec value that starts exactly `program` with no arguments: the path quoted, with the
// characters that are special inside quotes and the percent sign escaped, then stored as a string.
// A path with a "%" is started through sh (see the .cpp).
[[nodiscard]] QString DesktopExecValue(const QString& program);

// The whole desktop entry for `program` named `name`, started in `workingFolder`.
[[nodiscard]] QByteArray DesktopEntryText(const QString& name, const QString& program,
                                          const QString& workingFolder);

class DesktopEntryShortcuts : public StartMenuShortcuts {
 public:
  explicit DesktopEntryShortcuts(QString applicationsFolder);

  // Writes `applicationsFolder`/`folder`/`name`.desktop, creating the folders as needed.
  void CreateStartMenuShortcut(const QString& folder, const QString& name, const QString& target) override;

 private:
  const QString applicationsFolder_;
};
