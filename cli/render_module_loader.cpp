#include "render_module_loader.h"

#include "render_module.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#ifndef TARNWICK_MODULE_DIR
#define TARNWICK_MODULE_DIR "."
#endif

namespace {

// The folders the module is looked for in, the program's own first; empty when the program's
// file is unknown.
QStringList ModuleFolders(QString& program) {
  program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  if (program.isEmpty()) return {};
  const QDir programDir = QFileInfo(program).dir();
  return {programDir.path(), programDir.filePath(QStringLiteral(TARNWICK_MODULE_DIR))};
}

// The loaded module, or null with the reason in `error`. Tried once per process.
QLibrary* RenderModule(QString* error) {
  static QLibrary* module = nullptr;
  static QString problem = QStringLiteral("the program's folder is unknown");
  static bool tried = false;
  if (!tried) {
    tried = true;
    QString program;
    for (const QString& folder : ModuleFolders(program)) {
      auto* candidate = new QLibrary(QDir(folder).filePath(QLatin1String(RenderModuleName)));
      if (candidate->load()) {
        module = candidate;
        break;
      }
      problem = candidate->errorString();
      delete candidate;
    }
  }
  if (!module && error) *error = problem;
  return module;
}

}  // namespace

QFunctionPointer ResolveRenderEntry(const char* name, QString* error) {
  QLibrary* const module = RenderModule(error);
  if (!module) return nullptr;
  const QFunctionPointer entry = module->resolve(name);
  if (!entry && error) *error = module->errorString();
  return entry;
}

QStringList ProgramFiles() {
  QString program;
  QStringList files;
  for (const QString& folder : ModuleFolders(program))
    files << QDir(folder).filePath(QLatin1String(RenderModuleName) + QStringLiteral(".so"));
  if (!program.isEmpty()) files.prepend(program);
  return files;
}
