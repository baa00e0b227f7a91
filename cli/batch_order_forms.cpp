/*
 * Decides whether a row's order-form name may be used below the batch's folder, and writes the PDF
 * there. Claim runs Check and then remembers the accepted name, so that a later row cannot take
 * the same file. Write does not repeat these checks, so a name must first have passed Claim with
 * an empty result. Files to be kept are recognised by device and inode, not by path, so another
 * spelling or a hard link does not hide them.
 */
#include "cli/batch_order_forms.h"

#include <QStringList>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

bool FromStatus(const struct stat& status, const char* what, FileIdentity& identity) {
  // Pipes, terminals and other things that are not regular files get no identity, and `identity`
  // is left as it was.
  if (!S_ISREG(status.st_mode)) return false;
  identity = FileIdentity{status.st_dev, status.st_ino, what};
  return true;
}

// A character that would hide or disguise a name where it is shown: C0 and C1 controls, DEL, and
// the bidirectional controls that reorder the text around them.
bool IsHiddenControl(char16_t unit) {
  return unit < 0x20 || (unit >= 0x7F && unit < 0xA0);
}
bool IsBidiControl(char16_t unit) {
  return unit == 0x061C || unit == 0x200E || unit == 0x200F || (unit >= 0x202A && unit <= 0x202E) ||
         (unit >= 0x2066 && unit <= 0x2069);
}

}  // namespace

bool IdentityOf(const QByteArray& path, const char* what, FileIdentity& identity) {
  // stat follows links, so a path that is a link gives the identity of its target.
  struct stat status {};
  return !path.isEmpty() && ::stat(path.constData(), &status) == 0 && FromStatus(status, what, identity);
}

bool IdentityOf(int descriptor, const char* what, FileIdentity& identity) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && FromStatus(status, what, identity);
}

bool FolderIdentityOf(const QByteArray& path, FileIdentity& identity) {
  struct stat status {};
  if (path.isEmpty() || ::stat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  identity = FileIdentity{status.st_dev, status.st_ino, "a folder"};
  return true;
}

// An empty folder becomes "."; otherwise the '/' put before each name would lead to the root
// folder.
BatchOrderForms::BatchOrderForms(const QString& folderGiven, bool overwriteGiven, KeptFiles kept)
    : folder(folderGiven.isEmpty() ? QStringLiteral(".") : folderGiven),
      overwrite(overwriteGiven),
      keep(std::move(kept)) {}

// The reasons below go into a row's message in the CSV, which programs read back: plain texts.
QString BatchOrderForms::Claim(const QString& name) {
  QString problem = Check(name);
  if (problem.isEmpty()) {
    // Dropping empty parts makes "a//b.pdf" and "a/b.pdf" the same key, as they are the same file.
    const QString key = name.split(u'/', Qt::SkipEmptyParts).join(u'/');
    if (used.contains(key)) problem = QStringLiteral("an earlier row names the same file");
    used.insert(key);
  }
  return problem;
}

// Returns the first reason against the name, or an empty string when it may be used.
QString BatchOrderForms::Check(const QString& name) const {
  if (name.contains(QChar::ReplacementCharacter) || FileNameBytes(name).isEmpty())
    return QStringLiteral("the name is not valid UTF-8");
  for (const QChar c : name) {
    if (IsHiddenControl(c.unicode())) return QStringLiteral("the name holds a control character");
    if (IsBidiControl(c.unicode())) return QStringLiteral("the name holds a bidirectional control character");
  }
  if (name.startsWith(u'/'))
    return QStringLiteral("an absolute name; order forms go into the order-form folder (--order-form-dir)");
  const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
  // The split drops empty parts, so the closing slash of "a/" shows only in the name itself.
  if (parts.isEmpty() || name.endsWith(u'/')) return QStringLiteral("the name names a folder");
  // Whole parts are compared, so "a..b.pdf" passes while "a/../b.pdf" does not.
  if (parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral(".")))
    return QStringLiteral("'.' and '..' are not allowed in the name");

  // Every folder on the way must be a real folder inside the order-form folder, not a link.
  QByteArray path = FileNameBytes(folder);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QByteArray parent = path;
    const QByteArray part = FileNameBytes(parts[i]);
    path += '/' + part;
    struct stat status {};
    // lstat looks at the link itself, where stat would report its target and hide the link from
    // the test below.
    const bool exists = ::lstat(path.constData(), &status) == 0;
    // Only the last part may be missing, as a file yet to be written; a missing folder is refused.
    // For "a/b.pdf" where "a" is a plain file, the second lstat fails with ENOTDIR and ends here.
    if (!exists && (errno != ENOENT || i + 1 < parts.size()))
      return QString::fromLocal8Bit(std::strerror(errno));
    if (exists && S_ISLNK(status.st_mode))
      return i + 1 == parts.size() ? QStringLiteral("it is a symbolic link")
                                   : QStringLiteral("the name leads through a symbolic link");
    if (i + 1 < parts.size()) continue;
    // The last part: neither a file kept nor a name the program's files have in their folder.
    if (exists) {
      const FileIdentity file{status.st_dev, status.st_ino, ""};
      for (const FileIdentity& kept : keep.Files)
        if (kept.Same(file)) return QStringLiteral("it is %1").arg(QLatin1String(kept.What));
    }
    FileIdentity in;
    // Tested even when the file does not exist yet, since one of these names must not be created
    // in that folder either.
    if (keep.Names.empty() || !FolderIdentityOf(parent, in)) continue;
    for (const KeptNames& kept : keep.Names) {
      if (!kept.Folder.Same(in)) continue;
      for (const QByteArray& own : kept.Names)
        if (own.compare(part, Qt::CaseInsensitive) == 0)
          return QStringLiteral("it is one of the program's own files");
    }
  }
  return {};
}

OrderFormWrite BatchOrderForms::Write(const QString& name, QByteArrayView pdf) {
  const QString path = folder + u'/' + name.split(u'/', Qt::SkipEmptyParts).join(u'/');
  const FileWriteResult written = writer.Write(
      path, pdf,
      FileWriteRules{.FollowLink = false, .ReplaceExisting = overwrite, .Language = TextLanguage::Source});
  if (written.Ok()) return {QString(), written.Unsynced};
  // The reason is matched by its text, which works only while the rules above ask for the source
  // language; Error is zero because no system call failed.
  if (written.Error == 0 && written.Reason == QStringLiteral("the file exists"))
    return {QStringLiteral("the file exists (--overwrite replaces it)"), QString()};
  return {written.Reason, QString()};
}
