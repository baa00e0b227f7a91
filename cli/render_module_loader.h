#pragma once
// Loads tarnwick-size's render module (render_module.h) on first use and finds its entries.

#include <QString>
#include <QStringList>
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

// The program file and the places the render module is loaded from: files no output may replace.
[[nodiscard]] QStringList ProgramFiles();
