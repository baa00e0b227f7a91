/*
 * Replaces a file by way of a temporary sibling, and guards a read-change-write cycle with a lock
 * file. Prepare checks the target, writes and syncs the temporary file and hands its name to a
 * PreparedFile; Commit then renames it and syncs the folder, while dropping the PreparedFile
 * before that removes it. Paths cross between QString and system bytes through FileNameFromBytes
 * and FileNameBytes, and the system calls work on the bytes. Errors travel as errno, so it has to
 * be read before another call can overwrite it. A FileWriter remembers the folders it has swept
 * for leftovers, so one instance serves many files with one sweep per folder.
 */
#include "core/file_writer.h"

#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <utility>

namespace {

constexpr QByteArrayView TemporaryMark = ".writing-";
// The longest temporary name is 1 + 200 + 9 + 6 = 216 bytes (dot, kept name, mark, random part),
// which stays under the usual 255-byte limit even when the target's own name is at that limit.
constexpr int TemporaryNameLimit = 200;  // bytes of the target's name kept in a temporary name
constexpr int RandomLength = 6;
// IsTemporaryFileName accepts these characters and no others, so a change here also changes which
// leftovers the sweep recognises.
constexpr char RandomCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// strerror answers in the encoding of the locale, hence the local 8-bit conversion.
QString SystemText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// Must equal the first argument of the QT_TRANSLATE_NOOP marks below, since translations are filed
// under that context.
constexpr const char* Context = "FileWriter";

FileWriteResult Failure(int error) {
  return FileWriteResult{SystemText(error), error, {}};
}

// `before` holds the system's text as %1.
FileWriteResult Failure(TextLanguage language, int error, const char* before) {
  return FileWriteResult{LanguageText(language, Context, before).arg(SystemText(error)), error, {}};
}

// Error stays 0, which tells a caller that a rule here said no and not the system.
FileWriteResult Refusal(TextLanguage language, const char* reason) {
  return FileWriteResult{LanguageText(language, Context, reason), 0, {}};
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return QT_TRANSLATE_NOOP("FileWriter", "it is a folder");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QT_TRANSLATE_NOOP("FileWriter", "it is a device");
  if (S_ISFIFO(mode)) return QT_TRANSLATE_NOOP("FileWriter", "it is a FIFO");
  if (S_ISSOCK(mode)) return QT_TRANSLATE_NOOP("FileWriter", "it is a socket");
  return QT_TRANSLATE_NOOP("FileWriter", "it is not a regular file");
}

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : fd(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  [[nodiscard]] int Get() const { return fd; }
  // Closes now, with the result checked (a network file system reports late write errors here).
  int Close() {
    // The descriptor is forgotten whatever the result: Linux releases it even when close reports
    // an error, and a second close by the destructor could hit a number already reused by another
    // thread.
    const int result = ::close(fd);
    fd = -1;
    return result;
  }

 private:
  int fd;
};

// The folder and the name of a path in system bytes; the folder is "." for a bare name.
void SplitPath(const QByteArray& path, QByteArray& folder, QByteArray& name) {
  // "/a" gives "/" and "a", "x/y" gives "x" and "y", and "x/" gives an empty name, which Prepare
  // refuses.
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) {
    folder = ".";
    name = path;
  } else {
    folder = slash == 0 ? QByteArray("/") : path.left(slash);
    name = path.mid(slash + 1);
  }
}

// Removes our temporary files older than StaleTemporaryAge from the folder: regular files of our
// pattern owned by this user, nothing else.
void RemoveStaleTemporaries(const QByteArray& folder) {
  DIR* const listing = ::opendir(folder.constData());
  // The sweep is a courtesy: a folder that cannot be listed is left alone and the write goes on.
  if (!listing) return;
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTemporaryFileName(entry->d_name)) continue;
    struct stat status {};
    // Without AT_SYMLINK_NOFOLLOW a link with a matching name would be judged by the file it
    // points to.
    if (::fstatat(::dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) continue;
    // A modification time in the future gives a negative age, so such a file is kept.
    if (now - status.st_mtime < StaleTemporaryAge.count()) continue;
    ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

// A new temporary file in the folder, opened for writing; its path in `temporary`.
int CreateTemporary(const QByteArray& folder, const QByteArray& name, QByteArray& temporary) {
  const QByteArray stem = folder + '/' + '.' + name.left(TemporaryNameLimit) + TemporaryMark.toByteArray();
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = stem;
    // The array's size counts its closing NUL, so one is taken off; bounded() excludes its upper
    // end, which leaves the indexes 0 to 61.
    for (int i = 0; i < RandomLength; ++i)
      temporary += RandomCharacters[QRandomGenerator::global()->bounded(int(sizeof RandomCharacters) - 1)];
    // O_EXCL makes the creation fail on any existing name, a link included, so another writer's
    // file is not opened by chance.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try; a full disk or a missing permission would
    // fail the same way again.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  // Set anew because the caller builds its message from errno.
  errno = EEXIST;
  return -1;
}

// Loops because write may take fewer bytes than asked. On false, errno holds the reason. Empty
// input writes nothing and succeeds, which leaves an empty file.
bool WriteAll(int fd, QByteArrayView bytes) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, std::size_t(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // No progress without an error would loop forever, and errno would hold no reason, so one is
    // supplied.
    if (written == 0) {
      errno = EIO;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

// Renames without replacing: the check for an existing name and the rename are one step.
int RenameNoReplace(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  // EINVAL means the file system does not know the flag and ENOSYS that the kernel lacks the call;
  // these two go on to the hard link. Any other error, EEXIST among them, is the answer.
  if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
  // A file system without renameat2's flag: a hard link fails on an existing name too.
  if (::link(from, to) != 0) return -1;
  ::unlink(from);
  return 0;
}

}  // namespace

bool IsTemporaryFileName(QByteArrayView name) {
  // Counted from the end, since the target's own name may hold the mark too. ".a.writing-AbC123"
  // has 17 bytes, so the mark starts at 17 - 6 - 9 = 2, the least position that leaves a dot and
  // one byte of name.
  const qsizetype mark = name.size() - RandomLength - TemporaryMark.size();
  if (mark < 2 || name[0] != '.' || name.sliced(mark, TemporaryMark.size()) != TemporaryMark) return false;
  if (mark - 1 > TemporaryNameLimit) return false;
  for (const char c : name.sliced(mark + TemporaryMark.size())) {
    // strchr also finds the closing NUL of its string, so a NUL byte needs its own test.
    if (!std::strchr(RandomCharacters, c) || c == '\0') return false;
  }
  return true;
}

QString FileNameFromBytes(QByteArrayView bytes) {
  QString name;
  name.reserve(bytes.size());
  qsizetype i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int length = 0;
    // `least` is the smallest code that needs this length; anything below it is an overlong
    // spelling, which would not come back as the same bytes.
    char32_t code = 0, least = 0;
    if (lead < 0x80) {
      length = 1, code = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      length = 4, code = lead & 0x07, least = 0x10000;
    }
    // A sequence cut off by the end of the input is invalid, and the test keeps the loop below
    // from reading past the end.
    bool valid = length > 0 && i + length <= bytes.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      valid = (next & 0xC0) == 0x80;
      // C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
      code = (code << 6) | (next & 0x3F);
    }
    // Encoded surrogates are rejected so that the way back stays unambiguous: ED B2 80 would
    // decode to U+DC80, the very mark for a lone byte 80. Its three bytes are kept apart instead.
    valid = valid && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code < 0xE000);
    if (!valid) {
      // An ASCII lead is always valid, so the lead here is at least 0x80 and the result lies in
      // U+DC80 to U+DCFF: FF becomes U+DCFF. Only this one byte is consumed, and decoding resumes
      // at the next.
      name += QChar(char16_t(0xDC00 + lead));
      ++i;
      continue;
    }
    name += QString::fromUcs4(&code, 1);
    i += length;
  }
  return name;
}

QByteArray FileNameBytes(QStringView name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    char32_t code = name[i].unicode();
    if (code >= 0xDC80 && code <= 0xDCFF) {  // a byte kept apart by FileNameFromBytes
      bytes += static_cast<char>(code - 0xDC00);
      continue;
    }
    // The low half of a pair can itself lie in U+DC80 to U+DCFF, as in U+1F480 (D83D DC80).
    // Skipping it here keeps the test above from taking it for a kept byte.
    if (QChar::isHighSurrogate(code) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(name[i].unicode(), name[i + 1].unicode());
      ++i;
    } else if (QChar::isSurrogate(code) || code == 0)
      return {};
    if (code < 0x80) {
      bytes += static_cast<char>(code);
    } else if (code < 0x800) {
      bytes += static_cast<char>(0xC0 | (code >> 6));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      // U+20AC becomes E2 82 AC: the top four bits, then twice six bits.
      bytes += static_cast<char>(0xE0 | (code >> 12));
      bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | (code >> 18));
      bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return bytes;
}

QString FileNameForDisplay(const QString& name) {
  QString shown = name;
  for (QChar& c : shown)
    if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) c = QChar::ReplacementCharacter;
  return shown;
}

bool IsTextFileName(QStringView name) {
  for (const QChar c : name)
    if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) return false;
  return true;
}

QString EnvironmentFileName(const char* variable) {
  return FileNameFromBytes(qgetenv(variable));
}

QString RunningProgramFileName() {
  QByteArray path(4096, Qt::Uninitialized);
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), static_cast<std::size_t>(path.size()));
  // readlink adds no NUL and cuts a long path silently, so a full buffer may hold only part of the
  // path and counts as failure.
  if (length <= 0 || length >= path.size()) return {};
  path.truncate(length);
  return FileNameFromBytes(path);
}

PreparedFile& PreparedFile::operator=(PreparedFile&& other) noexcept {
  if (this == &other) return *this;
  Discard();
  // Emptying the source's name hands over the duty to remove the file; otherwise the source's
  // destructor would delete what this object is about to commit.
  temporary = std::exchange(other.temporary, QByteArray());
  target = std::move(other.target);
  folder = std::move(other.folder);
  replaceExisting = other.replaceExisting;
  language = other.language;
  return *this;
}

void PreparedFile::Discard() {
  if (temporary.isEmpty()) return;
  ::unlink(temporary.constData());
  temporary.clear();
}

FileWriteResult PreparedFile::Commit() {
  if (temporary.isEmpty()) return Refusal(language, QT_TRANSLATE_NOOP("FileWriter", "nothing to write"));
  const int renamed = replaceExisting ? ::rename(temporary.constData(), target.constData())
                                      : RenameNoReplace(temporary.constData(), target.constData());
  if (renamed != 0) {
    // Saved first, because the unlink in Discard may change errno.
    const int error = errno;
    Discard();
    return error == EEXIST ? Refusal(language, QT_TRANSLATE_NOOP("FileWriter", "the file exists"))
                           : Failure(error);
  }
  // From here the content lives under the target's name, and neither Discard nor a second Commit
  // has anything to act on.
  temporary.clear();

  // The rename itself is on the disk only once the folder is.
  const Descriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // EINVAL and EROFS say that this folder does not support syncing, not that a sync failed, so
  // they raise no warning.
  if (directory.Get() >= 0 && ::fsync(directory.Get()) != 0 && errno != EINVAL && errno != EROFS) {
    const int error = errno;
    // Reason stays empty, so Ok() is true: the file has been replaced, and the caller has to look
    // at Unsynced for the warning.
    FileWriteResult result;
    result.Error = error;
    result.Unsynced =
        LanguageText(language, Context,
                     QT_TRANSLATE_NOOP("FileWriter",
                                       "the file is in place, but its folder could not be synced "
                                       "(%1): whether it survives a system crash is not known"))
            .arg(SystemText(error));
    return result;
  }
  return {};
}

FileWriteResult FileWriter::Write(const QString& path, QByteArrayView bytes, FileWriteRules rules) {
  PreparedFile prepared;
  const FileWriteResult result = Prepare(path, bytes, rules, prepared);
  return result.Ok() ? prepared.Commit() : result;
}

FileWriteResult FileWriter::Prepare(const QString& path, QByteArrayView bytes, FileWriteRules rules,
                                    PreparedFile& prepared) {
  // A file still pending in `prepared` is dropped even when the checks below refuse the new one.
  prepared.Discard();
  if (path.isEmpty())
    return Refusal(rules.Language, QT_TRANSLATE_NOOP("FileWriter", "the file name is empty"));
  QByteArray target = FileNameBytes(path);
  if (target.isEmpty())
    return Refusal(rules.Language,
                   QT_TRANSLATE_NOOP("FileWriter", "the file name holds a NUL or a broken character"));

  // What is there now decides whether it may be replaced, and where the new file goes.
  struct stat status {};
  // lstat looks at the link itself; stat would report its target and hide that the name is a link.
  const bool exists = ::lstat(target.constData(), &status) == 0;
  if (!exists && errno != ENOENT) return Failure(errno);
  if (exists && S_ISLNK(status.st_mode)) {
    if (!rules.FollowLink)
      return Refusal(rules.Language, QT_TRANSLATE_NOOP("FileWriter", "it is a symbolic link"));
    char* const resolved = ::realpath(target.constData(), nullptr);
    if (!resolved) {
      return errno == ENOENT ? Refusal(rules.Language,
                                       QT_TRANSLATE_NOOP("FileWriter", "it is a symbolic link to nothing"))
                             : Failure(errno);
    }
    // The rename has to hit the file behind the link; aimed at the link's name it would replace
    // the link with a regular file.
    target = resolved;
    std::free(resolved);
    // The status now describes the resolved file, whose type is checked and whose mode is copied
    // below.
    if (::lstat(target.constData(), &status) != 0) return Failure(errno);
  }
  if (exists && !S_ISREG(status.st_mode)) return Refusal(rules.Language, KindOf(status.st_mode));
  // An early answer that spares writing the content; a file that appears later is caught by the
  // rename in Commit.
  if (exists && !rules.ReplaceExisting)
    return Refusal(rules.Language, QT_TRANSLATE_NOOP("FileWriter", "the file exists"));

  QByteArray folder, name;
  SplitPath(target, folder, name);
  if (name.isEmpty() || name == "." || name == "..")
    return Refusal(rules.Language, QT_TRANSLATE_NOOP("FileWriter", "it names a folder"));
  // Folders are compared by spelling, so "a" and "./a" are swept separately.
  if (!cleanedFolders.contains(folder)) {
    RemoveStaleTemporaries(folder);
    cleanedFolders.insert(folder);
  }

  QByteArray temporary;
  Descriptor file(CreateTemporary(folder, name, temporary));
  if (file.Get() < 0)
    return Failure(rules.Language, errno,
                   QT_TRANSLATE_NOOP("FileWriter", "cannot create a file in its folder: %1"));
  // The error comes in by value, so errno has been read before unlink can change it.
  const auto fail = [&temporary](int error) {
    ::unlink(temporary.constData());
    return Failure(error);
  };
  // fchmod ignores the umask, so the old mode is carried over exactly; a new file keeps what open
  // gave it.
  if (exists && ::fchmod(file.Get(), status.st_mode & 07777) != 0) return fail(errno);
  if (!WriteAll(file.Get(), bytes)) return fail(errno);
  // Synced before any rename, so that after a crash the target's name cannot lead to content that
  // had not reached the disk.
  if (::fsync(file.Get()) != 0) return fail(errno);
  if (file.Close() != 0) return fail(errno);

  // Ownership passes only after the last check; every failure above leaves `prepared` empty.
  prepared.temporary = temporary;
  prepared.target = target;
  prepared.folder = folder;
  prepared.replaceExisting = rules.ReplaceExisting;
  prepared.language = rules.Language;
  return {};
}

FileWriteResult WriteFileWhole(const QString& path, QByteArrayView bytes, FileWriteRules rules) {
  FileWriter writer;
  return writer.Write(path, bytes, rules);
}

namespace {

// The file a name leads to: its real path, or for a file not made yet its real folder and name.
QByteArray ResolvedFile(const QByteArray& path) {
  const auto real = [](const QByteArray& name) {
    char* const resolved = ::realpath(name.constData(), nullptr);
    if (!resolved) return QByteArray();
    QByteArray result(resolved);
    std::free(resolved);
    return result;
  };
  // realpath needs an existing file. For one not made yet the folder alone is resolved, and if
  // that fails too the path is used as given.
  if (QByteArray file = real(path); !file.isEmpty()) return file;
  QByteArray folder, name;
  SplitPath(path, folder, name);
  const QByteArray realFolder = real(folder);
  if (realFolder.isEmpty() || name.isEmpty()) return path;
  return (realFolder.endsWith('/') ? realFolder : realFolder + '/') + name;
}

}  // namespace

// Each way out without the lock leaves fd at -1, so the caller has to ask Locked() before touching
// the file.
FileLock::FileLock(const QString& path, std::chrono::milliseconds timeout) {
  const QByteArray name = FileNameBytes(path);
  if (name.isEmpty()) return;  // a name no file can have
  lockPath = ResolvedFile(name) + ".lock";
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const int candidate = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (candidate < 0) return;
    // Asked without blocking, since a blocking flock could not keep to the timeout.
    if (::flock(candidate, LOCK_EX | LOCK_NB) == 0) {
      // The holder before may have removed the file while this one waited for it: the lock counts
      // only on the file that is still there under the name.
      struct stat held {
      }, named{};
      // Device and inode together identify a file. If they differ, or the name is gone, this lock
      // sits on a removed file while another program may hold a new one, so the loop opens the
      // name again.
      if (::fstat(candidate, &held) == 0 && ::stat(lockPath.constData(), &named) == 0 &&
          held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        fd = candidate;
        return;
      }
    } else if (errno != EWOULDBLOCK && errno != EINTR) {
      ::close(candidate);
      return;
    }
    ::close(candidate);
    // Tested after the attempt, so a timeout of zero still tries once.
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

FileLock::~FileLock() {
  // One that never got the lock must not remove the file, which belongs to the holder.
  if (fd < 0) return;
  ::unlink(lockPath.constData());  // before the release, so that no one takes a removed file
  ::close(fd);
}
