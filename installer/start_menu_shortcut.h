#pragma once
// The installer's one platform-specific service: a shortcut to the installed program in the
// current user's start menu. The window and the install steps only see this interface; each
// desktop gets its own implementation (desktop_entry.h for freedesktop desktops).

#include <QString>

class StartMenuShortcuts {
 public:
  virtual ~StartMenuShortcuts() = default;
  // Creates, or replaces, the shortcut `name` in the start-menu subfolder `folder` that starts
  // the program `target` with the program's own folder as working folder. Failures are not
  // reported: the program is installed either way and still starts from its folder.
  virtual void CreateStartMenuShortcut(const QString& folder, const QString& name, const QString& target) = 0;
};
