#include "installer/desktop_entry.h"

#include "installer/native_names.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Writes the whole file by the bytes of its name: into a temporary file beside it, renamed over
// it once written. False when any step fails; no temporary file is left.
bool WriteWhole(const QString& path, const QByteArray& content) {
  const QByteArray target = NameBytes(path);
  QByteArray temporary = target + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  qsizetype written = 0;
  while (written < content.size()) {
    const ssize_t step =
        ::write(fd, content.constData() + written, static_cast<size_t>(content.size() - written));
    if (step <= 0) break;
    written += step;
  }
  const bool whole = written == content.size() && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !whole || ::rename(temporary.constData(), target.constData()) != 0) {
    ::unlink(temporary.constData());
    return false;
  }
  return true;
}

}  // namespace

QString UserApplicationsFolder() {
  // By the bytes of the names: a HOME that is not UTF-8 still leads to the user's own folder.
  QString dataHome = EnvironmentName("XDG_DATA_HOME");
  if (!dataHome.startsWith(u'/')) {
    const QString home = EnvironmentName("HOME");
    dataHome = (home.startsWith(u'/') ? home : QDir::homePath()) + QStringLiteral("/.local/share");
  }
  return QDir::cleanPath(dataHome + QStringLiteral("/applications"));
}

QString DesktopStringValue(const QString& text) {
  QString value;
  value.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'\\':
        value += QStringLiteral("\\\\");
        break;
      case u'\n':
        value += QStringLiteral("\\n");
        break;
      case u'\t':
        value += QStringLiteral("\\t");
        break;
      case u'\r':
        value += QStringLiteral("\\r");
        break;
      default:
        value += c;
    }
  }
  return value;
}

QString DesktopExecValue(const QString& program) {
  // Readers first undo the string escapes, then split the command line and remove the quoting,
  // then expand the field codes; the escapes are applied here in the opposite order.
  QString quoted = QStringLiteral("\"");
  for (const QChar c : program) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    quoted += c;
    if (c == u'%') quoted += u'%';
  }
  quoted += u'"';
  // GLib (GNOME, Xfce, gio) looks the program up before it expands "%%" and drops an entry whose
  // program it cannot find. So a path with "%" is started by sh, found on every system, which
  // receives it once expanded as its $0 and runs it: sh -c 'exec "$0"' PATH in the format's
  // quoting. (Not env: env takes a path holding "=" for a variable to set.)
  if (program.contains(u'%')) quoted = QStringLiteral(R"(sh -c "exec \"\$0\"" )") + quoted;
  return DesktopStringValue(quoted);
}

QByteArray DesktopEntryText(const QString& name, const QString& program, const QString& workingFolder) {
  // The entry is read by the desktop, not by a person: its keys and values stay as they are.
  // StartupWMClass: the program's window class (its application name), which ties its windows to
  // this entry in docks and task bars, as the packaged entry does.
  const QString text =
      QStringLiteral(
          "[Desktop Entry]\n"
          "Type=Application\n"
          "Version=1.4\n"
          "Name=%1\n"
          "Exec=%2\n"
          "Path=%3\n"
          "Icon=brennmoor\n"
          "Terminal=false\n"
          "Categories=Office;Engineering;\n"
          "StartupWMClass=Travek Brennmoor\n")
          .arg(DesktopStringValue(name), DesktopExecValue(program), DesktopStringValue(workingFolder));
  return text.toUtf8();
}

DesktopEntryShortcuts::DesktopEntryShortcuts(QString applicationsFolder)
    : applicationsFolder_(std::move(applicationsFolder)) {}

void DesktopEntryShortcuts::CreateStartMenuShortcut(const QString& folder, const QString& name,
                                                    const QString& target) {
  // Unlike a start menu, the applications folder need not exist yet on a new account.
  const QString entryFolder = applicationsFolder_ + u'/' + folder;
  MakeFolders(entryFolder);
  const QString workingFolder = target.left(target.lastIndexOf(u'/') + 1);
  WriteWhole(entryFolder + u'/' + name + QStringLiteral(".desktop"),
             DesktopEntryText(name, target, workingFolder));
}
