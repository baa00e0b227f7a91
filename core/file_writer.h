#pragma once
// Writing a file a user keeps: whole or not at all, and never a failure reported as success.
//
// The content is made in memory first; then it goes to a new temporary file in the target's folder
// (its name hidden and of our own pattern), every write and the final fsync checked, the temporary
// file renamed over the target and the folder synced. On any failure the temporary file is
// removed, an older file of that name stays byte for byte as it was, and the reason is the
// system's own text (strerror). Only a regular file, or a name not in use, is replaced: a folder,
// a device, a FIFO or a socket is refused, and a symbolic link is followed only where the caller
// allows it. Temporary files of our pattern older than a minute, left by a killed writer, are
// removed from the folder before the next write there.

#include "core/text_language.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <chrono>

// How a write treats the name it is given.
struct FileWriteRules {
  // Write through a symbolic link to the file it points to (a name the user typed for this very
  // file); otherwise a link is refused. A link to nothing is refused either way.
  bool FollowLink = true;
  // Replace an existing regular file; otherwise an existing name is refused, and the check and the
  // rename are one step (no file that appears meanwhile is replaced).
  bool ReplaceExisting = true;
  // The writer's own words in Reason (strerror's text stays as the system gives it): translated
  // for a person, the source text where a program reads them back (the batch's CSV).
  TextLanguage Language = TextLanguage::Translated;
};

// The outcome of a write: empty Reason on success.
struct FileWriteResult {
  QString Reason;  // why the file was not written, for "cannot write 'name': <Reason>"
  int Error = 0;   // the errno behind Reason (or Unsynced), 0 when it is a refusal of ours
  // On success: the new file is in place, but its folder could not be synced after the rename,
  // so whether the new name survives a system crash is not known; why, for a warning. Empty when
  // the write is whole and durable.
  QString Unsynced;

  [[nodiscard]] bool Ok() const { return Reason.isEmpty(); }
};

// Temporary files older than this are taken for a killed writer's leftovers.
inline constexpr std::chrono::seconds StaleTemporaryAge{60};

// A file written and synced under its temporary name, not yet renamed into place: several files
// are made ready first and put in place only once every one of them could be written. Removed
// when dropped without Commit().
class PreparedFile {
 public:
  PreparedFile() = default;
  PreparedFile(PreparedFile&& other) noexcept { *this = std::move(other); }
  PreparedFile& operator=(PreparedFile&& other) noexcept;
  ~PreparedFile() { Discard(); }

  [[nodiscard]] bool Pending() const { return !temporary.isEmpty(); }
  // Renames the file into place and syncs its folder.
  [[nodiscard]] FileWriteResult Commit();
  // Removes the temporary file; the target stays as it was.
  void Discard();

 private:
  friend class FileWriter;
  QByteArray temporary;  // empty once committed or discarded
  QByteArray target;
  QByteArray folder;
  bool replaceExisting = true;
  TextLanguage language = TextLanguage::Translated;
};

class FileWriter {
 public:
  // Writes `bytes` as the whole content of the file `path` (see the top of this file). The new
  // file gets the permission bits of the file it replaces, or 0666 less the umask.
  [[nodiscard]] FileWriteResult Write(const QString& path, QByteArrayView bytes, FileWriteRules rules = {});
  // The first half of Write: the checks and the temporary file, written and synced, in `prepared`.
  [[nodiscard]] FileWriteResult Prepare(const QString& path, QByteArrayView bytes, FileWriteRules rules,
                                        PreparedFile& prepared);

 private:
  QSet<QByteArray> cleanedFolders;  // stale temporary files are looked for once per folder
};

// One write with a writer of its own.
[[nodiscard]] FileWriteResult WriteFileWhole(const QString& path, QByteArrayView bytes,
                                             FileWriteRules rules = {});

// Whether a name within a folder has the pattern of our temporary files: "." + the target's name
// (at most 200 bytes of it) + ".writing-" + six letters or digits.
[[nodiscard]] bool IsTemporaryFileName(QByteArrayView name);

// A file name from the bytes the system gave it (a command-line argument): UTF-8 decoded, and each
// byte that is not part of valid UTF-8 kept as the lone surrogate U+DC80 to U+DCFF, so that
// FileNameBytes gives back the very bytes and the file opened is the one named.
[[nodiscard]] QString FileNameFromBytes(QByteArrayView bytes);

// The system's bytes of a file name: UTF-8, and each lone surrogate U+DC80 to U+DCFF the byte it
// stands for (FileNameFromBytes). Empty for a name no file can have: empty, with a NUL, or with
// another lone surrogate. Every file name from outside (a command-line argument, a cell) is
// opened, written and compared by these bytes, never by another spelling.
[[nodiscard]] QByteArray FileNameBytes(QStringView name);

// A file name shown to a person: each byte kept apart by FileNameFromBytes shows as U+FFFD, the
// replacement character, so that a message never holds a lone surrogate.
[[nodiscard]] QString FileNameForDisplay(const QString& name);
// True when the name is text: no byte kept apart by FileNameFromBytes (its bytes are UTF-8).
[[nodiscard]] bool IsTextFileName(QStringView name);

// The value of an environment variable naming a folder (HOME, XDG_CONFIG_HOME) by the system's
// bytes (FileNameFromBytes): a name that is not UTF-8 still leads to the folder it names.
[[nodiscard]] QString EnvironmentFileName(const char* variable);

// The running program's file (the link /proc/self/exe, its real path) by the system's bytes, so
// that a program folder whose name is not UTF-8 is still found; empty when the system does not
// tell it.
[[nodiscard]] QString RunningProgramFileName();

// An exclusive lock beside a file ("name.lock") around a read, change and write of it, so that two
// programs never write over each other's change. The lock belongs to the file the name leads to
// (symbolic links resolved, of the file or of its folder), so that two names of one file share
// one lock. The lock is the system's (flock), so that a
// killed holder releases it at once; the lock file is removed when the lock is released, and one
// left by a killed holder is taken over and removed by the next.
class FileLock {
 public:
  // Waits up to `timeout` for the lock on `path` + ".lock".
  FileLock(const QString& path, std::chrono::milliseconds timeout);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  [[nodiscard]] bool Locked() const { return fd >= 0; }

 private:
  QByteArray lockPath;
  int fd = -1;
};
