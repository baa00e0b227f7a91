#include "installer/install_steps.h"

#include "installer/native_names.h"
#include "installer/start_menu_shortcut.h"

#include <QCoreApplication>
#include <QDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>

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
  // Both by the system's bytes: a folder whose name is not UTF-8 is the folder it names, never a
  // lost name ("/") or a new folder of a mangled name.
  const QString home = EnvironmentName("HOME");
  return SetupPlaces{RunningProgramFolder(),
                     DefaultTargetFolder(::geteuid() == 0, home.startsWith(u'/') ? home : QDir::homePath())};
}

QString TargetProgramFile(const QString& targetFolder) {
  return WithTrailingSeparator(targetFolder) + ProgramFileName;
}

CopyResult CopyProgramFile(const QString& source, const QString& target,
                           const std::function<void()>& progress) {
  FileDescriptor from(::open(NameBytes(source).constData(), O_RDONLY | O_CLOEXEC));
  if (!from.IsOpen()) return Failed(CopyFailure::Refused);
  struct stat sourceStatus {};
  if (::fstat(from.Get(), &sourceStatus) != 0) return Failed(CopyFailure::InputOutput);

  // The temporary file lives beside the target, so that the final rename stays on one file system.
  const QString targetFolder = target.left(target.lastIndexOf(u'/') + 1);
  const QString fileName = target.mid(targetFolder.size());
  RemoveStaleCopies(NameBytes(targetFolder), NameBytes(fileName));
  QByteArray temporaryName = NameBytes(targetFolder + u'.' + fileName) + "-XXXXXX";
  FileDescriptor to(::mkostemp(temporaryName.data(), O_CLOEXEC));
  if (!to.IsOpen()) return Failed(CopyFailure::Refused);

  CopyResult result = CopyData(from.Get(), to.Get(), progress);
  if (result.Succeeded() && ::fchmod(to.Get(), sourceStatus.st_mode & 07777 & ~(S_ISUID | S_ISGID)) != 0)
    result = Failed(CopyFailure::Refused);
  if (result.Succeeded() && ::fsync(to.Get()) != 0) result = Failed(CopyFailure::InputOutput);
  if (to.Close() != 0 && result.Succeeded()) result = Failed(CopyFailure::InputOutput);
  if (result.Succeeded() && ::rename(temporaryName.constData(), NameBytes(target).constData()) != 0)
    result = Failed(CopyFailure::Refused);
  if (!result.Succeeded()) {
    ::unlink(temporaryName.constData());
    return result;
  }
  // The rename is on the disk only once the folder is.
  FileDescriptor folder(::open(targetFolder.isEmpty() ? "." : NameBytes(targetFolder).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.IsOpen() && ::fsync(folder.Get()) != 0 && errno != EINVAL && errno != EROFS)
    return Failed(CopyFailure::InputOutput);
  return result;
}

InstallOutcome InstallProgram(const QString& installerFolder, const QString& targetFolder,
                              StartMenuShortcuts& shortcuts, const std::function<void()>& progress) {
  // An installer folder the system did not tell leaves the source unknown: never a file of that
  // name in the root or the current folder.
  const QString source =
      installerFolder.startsWith(u'/') ? installerFolder + ProgramFileName : ProgramFileName;
  if (!installerFolder.startsWith(u'/') || !IsRegularFile(source))
    return {
        InstallResult::MissingSource,
        QCoreApplication::translate("InstallSteps", "Cannot locate source file %1.").arg(ShownName(source)),
        {}};
  // The menu entry names the program in UTF-8, as desktop entries are: a folder whose name is not
  // UTF-8 could hold the program but no entry could start it there.
  if (!IsTextName(targetFolder))
    return {InstallResult::TargetRefused,
            QCoreApplication::translate("InstallSteps",
                                        "The folder %1 cannot be used: its name is not valid UTF-8, "
                                        "which the menu entry needs. Choose another folder.")
                .arg(ShownName(targetFolder)),
            {}};

  // A folder that cannot be created shows as a refused copy just below.
  MakeFolders(targetFolder);
  const QString target = TargetProgramFile(targetFolder);
  const CopyResult copy = CopyProgramFile(source, target, progress);
  if (!copy.Succeeded()) {
    const QString message =
        QCoreApplication::translate("InstallSteps", "Error %1 when copying %2 to %3.")
            .arg(QString::number(copy.Error), ShownName(installerFolder + ProgramNameInMessages), target);
    const InstallResult result = copy.Failure == CopyFailure::InputOutput ? InstallResult::CopyInputOutput
                                                                          : InstallResult::CopyRefused;
    return {result, message, {}};
  }

  shortcuts.CreateStartMenuShortcut(StartMenuFolder, ShortcutName, target);
  return {InstallResult::Installed, {}, target};
}
