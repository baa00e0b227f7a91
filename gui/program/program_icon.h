#pragma once
// The program's window icon: the pictures the build renders from packaging/brennmoor.svg for the
// desktop's icon theme (16 to 256 pixels), so that the window, the menu and the dock show the same
// icon. Also the names that tie the program's windows to its desktop entry.

#include <QIcon>
#include <QString>

[[nodiscard]] QIcon ProgramIcon();

// The desktop entry's ID without ".desktop" (QGuiApplication::setDesktopFileName; the Wayland
// application ID) and the window class on X11 (the entry's StartupWMClass), which Qt takes from
// the application name.
inline const QString ProgramDesktopId = QStringLiteral("com.travek.brennmoor");
inline const QString ProgramWindowClass = QStringLiteral("Travek Brennmoor");
