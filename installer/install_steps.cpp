#include "install_steps.h"

#include "start_menu_shortcut.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file descriptor closed when it goes out of scope (the copy closes the target itself, to see
// the result of the close).
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int Get() const { return fd_; }
  [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
  // Closes now and returns close's result.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

CopyResult Failed(CopyFailure failure) {
  return CopyResult{failure, errno};
}

// Writes all of `size` bytes, resuming after interrupts and short writes.
bool WriteAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = EIO;
      return false;
    }
    data += written;
    size -= written;
  }
  return true;
}

// Temporary copies older than this are a killed installer's leftovers.
constexpr time_t StaleCopyAge = 60;

// Whether `name` is one of our temporary copies of `fileName`: "." + the name + "-" + the six
// letters or digits mkostemp puts in place of "XXXXXX".
bool IsTemporaryCopyName(const QByteArray& name, const QByteArray& fileName) {
  const QByteArray stem = '.' + fileName + '-';
  if (name.size() != stem.size() + 6 || !name.startsWith(stem)) return false;
  for (const char c : name.mid(stem.size())) {
    if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

// Removes the leftovers of killed copies to the same target: our own regular files of that
// pattern, older than a minute; nothing else.
void RemoveStaleCopies(const QByteArray& folder, const QByteArray& fileName) {
  DIR* const listing = ::opendir(folder.isEmpty() ? "." : folder.constData());
  if (!listing) return;
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTemporaryCopyName(QByteArray(entry->d_name), fileName)) continue;
    struct stat status {};
    if (::fstatat(::dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && now - status.st_mtime >= StaleCopyAge)
      ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

CopyResult CopyData(int from, int to, const std::function<void()>& progress) {
  std::array<char, 256 * 1024> block;
  for (;;) {
    const ssize_t read = ::read(from, block.data(), block.size());
    if (read < 0) {
      if (errno == EINTR) continue;
      return Failed(CopyFailure::InputOutput);
    }
    if (read == 0) return {};
    if (!WriteAll(to, block.data(), read)) return Failed(CopyFailure::InputOutput);
    if (progress) progress();
  }
}

}  // namespace

QString WithTrailingSeparator(const QString& folder) {
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString DefaultTargetFolder(bool isRoot, const QString& homeFolder) {
  if (isRoot) return QStringLiteral("/opt/Travek/Brennmoor/");
  return WithTrailingSeparator(homeFolder) + QStringLiteral(".local/opt/Travek/Brennmoor/");
}

SetupPlaces CurrentSetupPlaces() {
  return SetupPlaces{WithTrailingSeparator(QCoreApplication::applicationDirPath()),
                     DefaultTargetFolder(::geteuid() == 0, QDir::homePath())};
}

QString TargetProgramFile(const QString& targetFolder) {
  return WithTrailingSeparator(targetFolder) + ProgramFileName;
}

CopyResult CopyProgramFile(const QString& source, const QString& target,
                           const std::function<void()>& progress) {
  FileDescriptor from(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
  if (!from.IsOpen()) return Failed(CopyFailure::Refused);
  struct stat sourceStatus {};
  if (::fstat(from.Get(), &sourceStatus) != 0) return Failed(CopyFailure::InputOutput);

  // The temporary file lives beside the target, so that the final rename stays on one file system.
  const QString targetFolder = target.left(target.lastIndexOf(u'/') + 1);
  RemoveStaleCopies(QFile::encodeName(targetFolder), QFile::encodeName(QFileInfo(target).fileName()));
  QByteArray temporaryName =
      QFile::encodeName(targetFolder + u'.' + QFileInfo(target).fileName()) + "-XXXXXX";
  FileDescriptor to(::mkostemp(temporaryName.data(), O_CLOEXEC));
  if (!to.IsOpen()) return Failed(CopyFailure::Refused);

  CopyResult result = CopyData(from.Get(), to.Get(), progress);
  if (result.Succeeded() && ::fchmod(to.Get(), sourceStatus.st_mode & 07777 & ~(S_ISUID | S_ISGID)) != 0)
    result = Failed(CopyFailure::Refused);
  if (result.Succeeded() && ::fsync(to.Get()) != 0) result = Failed(CopyFailure::InputOutput);
  if (to.Close() != 0 && result.Succeeded()) result = Failed(CopyFailure::InputOutput);
  if (result.Succeeded() && ::rename(temporaryName.constData(), QFile::encodeName(target).constData()) != 0)
    result = Failed(CopyFailure::Refused);
  if (!result.Succeeded()) {
    ::unlink(temporaryName.constData());
    return result;
  }
  // The rename is on the disk only once the folder is.
  FileDescriptor folder(::open(targetFolder.isEmpty() ? "." : QFile::encodeName(targetFolder).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.IsOpen() && ::fsync(folder.Get()) != 0 && errno != EINVAL && errno != EROFS)
    return Failed(CopyFailure::InputOutput);
  return result;
}

InstallOutcome InstallProgram(const QString& installerFolder, const QString& targetFolder,
                              StartMenuShortcuts& shortcuts, const std::function<void()>& progress) {
  const QString source = installerFolder + ProgramFileName;
  if (!QFileInfo(source).isFile())
    return {InstallResult::MissingSource,
            QCoreApplication::translate("InstallSteps", "Cannot locate source file %1.").arg(source),
            {}};

  // A folder that cannot be created shows as a refused copy just below.
  QDir().mkpath(targetFolder);
  const QString target = TargetProgramFile(targetFolder);
  const CopyResult copy = CopyProgramFile(source, target, progress);
  if (!copy.Succeeded()) {
    const QString message =
        QCoreApplication::translate("InstallSteps", "Error %1 when copying %2 to %3.")
            .arg(QString::number(copy.Error), installerFolder + ProgramNameInMessages, target);
    const InstallResult result = copy.Failure == CopyFailure::InputOutput ? InstallResult::CopyInputOutput
                                                                          : InstallResult::CopyRefused;
    return {result, message, {}};
  }

  shortcuts.CreateStartMenuShortcut(StartMenuFolder, ShortcutName, target);
  return {InstallResult::Installed, {}, target};
}
