#pragma once
// Temporary folders for an installation: the installer's folder holding a small program
// "Tarnwick" (a shell script that writes its own path and working folder to the file named by
// BRENNMOOR_LAUNCH_MARKER), a home folder and a data folder for the desktop entries.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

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

// Files and folders by the bytes of their names, for names that are not UTF-8.
inline QByteArray ReadBytes(const QByteArray& path) {
  QByteArray bytes;
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[65536];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
  ::close(fd);
  return bytes;
}

inline bool WriteBytes(const QByteArray& path, const QByteArray& bytes, mode_t mode) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
  return ::close(fd) == 0 && written;
}

// A temporary folder made and removed by the bytes of its names (QTemporaryDir goes by text, and
// loses a name that is not UTF-8 on the way).
class ByteFolder {
 public:
  ByteFolder() {
    QByteArray pattern = qgetenv("TMPDIR").isEmpty() ? QByteArray("/tmp") : qgetenv("TMPDIR");
    pattern += "/installer-names-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ByteFolder(const ByteFolder&) = delete;
  ByteFolder& operator=(const ByteFolder&) = delete;
  ~ByteFolder() {
    if (!path_.isEmpty())
      ::nftw(
          path_.constData(), [](const char* name, const struct stat*, int, FTW*) { return ::remove(name); },
          16, FTW_DEPTH | FTW_PHYS);
  }
  [[nodiscard]] const QByteArray& Path() const { return path_; }

 private:
  QByteArray path_;
};

// The names in a folder, sorted, "." and ".." left out.
inline std::vector<QByteArray> Entries(const QByteArray& folder) {
  std::vector<QByteArray> names;
  if (DIR* listing = ::opendir(folder.constData())) {
    while (const dirent* entry = ::readdir(listing))
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        names.emplace_back(entry->d_name);
    ::closedir(listing);
  }
  std::sort(names.begin(), names.end());
  return names;
}
