#pragma once
// Temporary folders for an installation: the installer's folder holding a small program
// "Tarnwick" (a shell script that writes its own path and working folder to the file named by
// BRENNMOOR_LAUNCH_MARKER), a home folder and a data folder for the desktop entries.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ostream>

// Readable failure output for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline const QByteArray TestProgram =
    "#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$PWD\" > \"$BRENNMOOR_LAUNCH_MARKER\"\n";

class InstallFolders {
 public:
  InstallFolders() {
    EXPECT_TRUE(root_.isValid());
    QDir().mkpath(InstallerFolder());
    QDir().mkpath(Home());
    WriteFile(InstallerFolder() + QStringLiteral("Tarnwick"), TestProgram, 0755);
  }

  [[nodiscard]] QString Root() const { return root_.path(); }
  // The installer's own folder, with its trailing "/".
  [[nodiscard]] QString InstallerFolder() const { return root_.path() + QStringLiteral("/media/"); }
  [[nodiscard]] QString Home() const { return root_.path() + QStringLiteral("/home"); }
  [[nodiscard]] QString ApplicationsFolder() const {
    return root_.path() + QStringLiteral("/data/applications");
  }
  [[nodiscard]] QString DesktopEntry() const {
    return ApplicationsFolder() + QStringLiteral("/Travek/Brennmoor.desktop");
  }

  static void WriteFile(const QString& path, const QByteArray& content, mode_t mode = 0644) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
  }

  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static mode_t Mode(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return 0;
    return status.st_mode & 07777;
  }

  // The names in `folder`, hidden ones included (a left-over temporary file shows here).
  static QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
  }

 private:
  QTemporaryDir root_;
};
