#include "desktop_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString UserApplicationsFolder() {
  QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  if (!QDir::isAbsolutePath(dataHome)) dataHome = QDir::homePath() + QStringLiteral("/.local/share");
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
  QDir().mkpath(entryFolder);
  QSaveFile entry(entryFolder + u'/' + name + QStringLiteral(".desktop"));
  if (!entry.open(QIODevice::WriteOnly)) return;
  const QString workingFolder = target.left(target.lastIndexOf(u'/') + 1);
  entry.write(DesktopEntryText(name, target, workingFolder));
  entry.commit();
}
