#pragma once
// Loads tarnwick-size's render module (render_module.h) on first use and finds its entries; and
// the program's own folder and files, which no output may replace.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The entry `name` of the render module, loaded from the program's own folder (the build tree) or
// from its installed place relative to that folder, never from the working folder or a search
// path. Null, with the reason in `error`, when the module cannot be loaded or lacks the entry.
// The module is loaded once and stays loaded.
[[nodiscard]] QFunctionPointer ResolveRenderEntry(const char* name, QString* error);

// ResolveRenderEntry as the entry's type (render_module.h).
template <class Entry>
[[nodiscard]] Entry LoadRenderEntry(const char* name, QString* error) {
  return reinterpret_cast<Entry>(ResolveRenderEntry(name, error));
}

// The folder of the running program file as the system's bytes (its real path), empty when it is
// unknown.
[[nodiscard]] QByteArray ProgramFolder();

// The program file and the places the render module is loaded from, as the system's bytes: files
// no output may replace.
[[nodiscard]] QList<QByteArray> ProgramFiles();

// The desktop program's file beside this one (whose settings file the batch keeps), as the
// system's bytes; empty when the program's folder is unknown.
[[nodiscard]] QByteArray DesktopProgramFile();

// The names in the program's folder that belong to the programs made with this one: each program
// (the desktop program, this one, the installer), the render module and each program's settings
// file ("Tarnwick.INI"), whether the file is there or not.
[[nodiscard]] QList<QByteArray> ProgramFolderNames();
