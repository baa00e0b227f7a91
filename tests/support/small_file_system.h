#pragma once
// A small memory file system (tmpfs) mounted on a fresh temporary folder, to see how the writers
// behave when the disk fills up. Mounting needs root (CI runs as root); elsewhere Mounted() is
// false and the test skips with Why().

#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

class SmallFileSystem {
 public:
  explicit SmallFileSystem(int kibibytes) {
    if (!folder.isValid()) {
      why = "no temporary folder";
      return;
    }
    const std::string options = "size=" + std::to_string(kibibytes) + "k,mode=0755";
    if (::mount("tmpfs", folder.path().toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) != 0) {
      why = std::string("cannot mount a tmpfs (needs root): ") + std::strerror(errno);
      return;
    }
    mounted = true;
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  ~SmallFileSystem() {
    if (mounted) ::umount2(folder.path().toLocal8Bit().constData(), MNT_DETACH);
  }

  [[nodiscard]] bool Mounted() const { return mounted; }
  [[nodiscard]] const char* Why() const { return why.c_str(); }
  [[nodiscard]] QString Path() const { return folder.path(); }
  [[nodiscard]] QString FilePath(const QString& name) const { return folder.filePath(name); }

 private:
  QTemporaryDir folder;
  bool mounted = false;
  std::string why;
};
