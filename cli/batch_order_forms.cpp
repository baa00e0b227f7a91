/*
 * Decides whether a row's order-form name may be used and writes the form under the batch's
 * folder. Claim runs Check and then looks the name up among those already used, while Write builds
 * its path in the same way from the same name. Files to be kept are recognized by device and
 * inode, as FromStatus records them, so a second name or a hard link for one of them is refused
 * too.
 */
#include "batch_order_forms.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Only the pointer `what` is stored, so its text must outlive the identity. On false, `identity`
// is left as it was.
bool FromStatus(const struct stat& status, const char* what, FileIdentity& identity) {
  if (!S_ISREG(status.st_mode)) return false;
  identity = FileIdentity{status.st_dev, status.st_ino, what};
  return true;
}

}  // namespace

bool IdentityOf(const QString& path, const char* what, FileIdentity& identity) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 && FromStatus(status, what, identity);
}

bool IdentityOf(int descriptor, const char* what, FileIdentity& identity) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && FromStatus(status, what, identity);
}

BatchOrderForms::BatchOrderForms(const QString& folderGiven, bool overwriteGiven,
                                 std::vector<FileIdentity> kept)
    : folder(folderGiven.isEmpty() ? QStringLiteral(".") : folderGiven),
      overwrite(overwriteGiven),
      keep(std::move(kept)) {}

// The reasons below go into a row's message in the CSV, which programs read back: plain texts.
QString BatchOrderForms::Claim(const QString& name) {
  QString problem = Check(name);
  if (problem.isEmpty()) {
    // Splitting and rejoining drops empty parts, so "a//b.pdf" and "a/b.pdf" share the key
    // "a/b.pdf" and count as the same file.
    const QString key = name.split(u'/', Qt::SkipEmptyParts).join(u'/');
    if (used.contains(key)) problem = QStringLiteral("an earlier row names the same file");
    used.insert(key);
  }
  return problem;
}

QString BatchOrderForms::Check(const QString& name) const {
  if (name.contains(QChar::ReplacementCharacter) || !FileNameRoundTrips(name))
    return QStringLiteral("the name is not valid UTF-8");
  if (name.startsWith(u'/'))
    return QStringLiteral("an absolute name; order forms go into the order-form folder (--order-form-dir)");
  const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
  if (parts.isEmpty() || name.endsWith(u'/')) return QStringLiteral("the name names a folder");
  if (parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral(".")))
    return QStringLiteral("'.' and '..' are not allowed in the name");

  // Every folder on the way must be a real folder inside the order-form folder, not a link.
  QString path = folder;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    path += u'/' + parts[i];
    struct stat status {};
    // lstat describes a link itself, where stat would follow it and the test for links below could
    // never match.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
      // Only the last part may be missing. For "a/b.pdf" without a folder "a", the error comes at
      // i = 0 and its text is returned, as no folder is created here.
      if (errno == ENOENT && i + 1 == parts.size()) return {};  // a new file
      return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (S_ISLNK(status.st_mode))
      return i + 1 == parts.size() ? QStringLiteral("it is a symbolic link")
                                   : QStringLiteral("the name leads through a symbolic link");
    if (i + 1 < parts.size()) continue;
    for (const FileIdentity& kept : keep) {
      if (kept.Device == status.st_dev && kept.Inode == status.st_ino)
        return QStringLiteral("it is %1").arg(QLatin1String(kept.What));
    }
  }
  // An existing ordinary file passes; whether it may be replaced is settled in Write by
  // `overwrite`.
  return {};
}

QString BatchOrderForms::Write(const QString& name, QByteArrayView pdf) {
  const QString path = folder + u'/' + name.split(u'/', Qt::SkipEmptyParts).join(u'/');
  const FileWriteResult written = writer.Write(
      path, pdf,
      FileWriteRules{.FollowLink = false, .ReplaceExisting = overwrite, .Language = TextLanguage::Source});
  if (written.Ok()) return {};
  // This compares the reason's wording, which works because the source language is requested
  // above; a translated reason would not match.
  if (written.Error == 0 && written.Reason == QStringLiteral("the file exists"))
    return QStringLiteral("the file exists (--overwrite replaces it)");
  return written.Reason;
}
