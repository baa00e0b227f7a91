/*
 * Works out paths from the running program's file and loads the render module from them. The
 * module, or the reason it could not be loaded, is kept in static variables and serves each later
 * look-up of an entry. ModuleFiles() supplies both the places to load from and the files that
 * output may not replace, so the two lists stay in step.
 */
#include "cli/render_module_loader.h"

#include "core/file_writer.h"
#include "core/orderform/order_info_file.h"

#include "cli/render_module.h"

#include <dlfcn.h>

#ifndef TARNWICK_MODULE_DIR
// With this fallback the second path is the program's folder followed by "/./", the same place as
// the first.
#define TARNWICK_MODULE_DIR "."
#endif
#ifndef TARNWICK_DESKTOP_PROGRAM
#define TARNWICK_DESKTOP_PROGRAM "Tarnwick"
#endif
#ifndef TARNWICK_INSTALLER_PROGRAM
#define TARNWICK_INSTALLER_PROGRAM "setup"
#endif

namespace {

// The running program file's real path, as the system's bytes.
QByteArray ProgramFile() {
  return FileNameBytes(RunningProgramFileName());
}

// The module's possible files, the program's own folder first; empty when that folder is unknown.
QList<QByteArray> ModuleFiles() {
  const QByteArray folder = ProgramFolder();
  if (folder.isEmpty()) return {};
  const QByteArray name = QByteArray(RenderModuleName) + ".so";
  return {folder + '/' + name, folder + '/' + TARNWICK_MODULE_DIR + '/' + name};
}

// The loaded module, or null with the reason in `error`. Tried once per process.
void* RenderModule(QString* error) {
  static void* module = nullptr;
  // This text stands when ModuleFiles() is empty, since the loop then never runs.
  static QString problem = QStringLiteral("the program's folder is unknown");
  static bool tried = false;
  if (!tried) {
    // Set before the attempt, so that a failure is kept as well and later calls report the same
    // reason.
    tried = true;
    for (const QByteArray& file : ModuleFiles()) {
      // RTLD_NOW makes a missing symbol fail here, with a reason to report, rather than at a later
      // call into the module.
      module = ::dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
      if (module) break;
      // Each failure replaces the one before, so the reason reported is that of the last place
      // tried.
      problem = QString::fromLocal8Bit(::dlerror());
    }
  }
  if (!module && error) *error = problem;
  return module;
}

}  // namespace

QFunctionPointer ResolveRenderEntry(const char* name, QString* error) {
  void* const module = RenderModule(error);
  if (!module) return nullptr;
  ::dlerror();
  // The dlerror() call above clears any older message, so the one read below belongs to this
  // look-up.
  const auto entry = reinterpret_cast<QFunctionPointer>(::dlsym(module, name));
  if (!entry && error) *error = QString::fromLocal8Bit(::dlerror());
  return entry;
}

QByteArray ProgramFolder() {
  const QByteArray program = ProgramFile();
  const qsizetype slash = program.lastIndexOf('/');
  // "/opt/bin/x" has its last slash at 8 and gives "/opt/bin"; "/x" gives "/" rather than an empty
  // text, which would mean unknown; a path without a slash gives empty.
  return slash <= 0 ? QByteArray(slash == 0 ? "/" : "") : program.left(slash);
}

QList<QByteArray> ProgramFiles() {
  QList<QByteArray> files = ModuleFiles();
  // The link names the running program's file itself, whatever its name.
  files.prepend("/proc/self/exe");
  return files;
}

QByteArray DesktopProgramFile() {
  const QByteArray folder = ProgramFolder();
  return folder.isEmpty() ? QByteArray() : folder + '/' + TARNWICK_DESKTOP_PROGRAM;
}

QList<QByteArray> ProgramFolderNames() {
  const QByteArray program = ProgramFile();
  // Without a slash lastIndexOf() gives -1, so mid(0) takes the whole path.
  QList<QByteArray> programs{TARNWICK_DESKTOP_PROGRAM, program.mid(program.lastIndexOf('/') + 1),
                             TARNWICK_INSTALLER_PROGRAM};
  QList<QByteArray> names{QByteArray(RenderModuleName) + ".so"};
  for (const QByteArray& name : programs) {
    // The name is empty when the program's path is unknown, and a repeat when this program bears
    // the name of another in the list.
    if (name.isEmpty() || names.contains(name)) continue;
    names << name << FileNameBytes(SettingsPathFor(FileNameFromBytes(name)));
  }
  return names;
}
