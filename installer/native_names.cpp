#include "installer/native_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr char16_t FirstKeptByte = 0xDC80;
constexpr char16_t LastKeptByte = 0xDCFF;

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there does not start one.
qsizetype SequenceLength(QByteArrayView bytes, qsizetype at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return 1;
  qsizetype length = 0;
  char32_t code = 0, least = 0;
  if (lead >= 0xC2 && lead < 0xE0) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (qsizetype k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  const bool valid = code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code < 0xE000);
  return valid ? length : 0;
}

bool IsFolder(const QByteArray& name) {
  struct stat status {};
  return ::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool MakeFolderBytes(const QByteArray& folder) {
  if (folder.isEmpty() || IsFolder(folder)) return !folder.isEmpty();
  const qsizetype slash = folder.lastIndexOf('/', folder.endsWith('/') ? folder.size() - 2 : -1);
  if (slash > 0 && !MakeFolderBytes(folder.left(slash))) return false;
  return ::mkdir(folder.constData(), 0777) == 0 || (errno == EEXIST && IsFolder(folder));
}

}  // namespace

QString NameFromBytes(QByteArrayView bytes) {
  QString name;
  name.reserve(bytes.size());
  qsizetype i = 0;
  while (i < bytes.size()) {
    const qsizetype length = SequenceLength(bytes, i);
    if (length == 0) {
      name += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i])));
      ++i;
    } else {
      name += QString::fromUtf8(bytes.sliced(i, length));
      i += length;
    }
  }
  return name;
}

QByteArray NameBytes(QStringView name) {
  QByteArray bytes;
  qsizetype run = 0;  // start of the text not yet encoded
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i].unicode();
    if (unit < FirstKeptByte || unit > LastKeptByte) continue;
    bytes += name.sliced(run, i - run).toUtf8();
    bytes += static_cast<char>(unit - 0xDC00);
    run = i + 1;
  }
  return bytes + name.sliced(run).toUtf8();
}

bool IsTextName(QStringView name) {
  for (const QChar c : name)
    if (c.unicode() >= FirstKeptByte && c.unicode() <= LastKeptByte) return false;
  return true;
}

QString ShownName(const QString& name) {
  QString shown = name;
  for (QChar& c : shown)
    if (c.unicode() >= FirstKeptByte && c.unicode() <= LastKeptByte) c = QChar::ReplacementCharacter;
  return shown;
}

QString EnvironmentName(const char* variable) {
  return NameFromBytes(qgetenv(variable));
}

QString RunningProgramFolder() {
  QByteArray path(4096, Qt::Uninitialized);
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), static_cast<std::size_t>(path.size()));
  if (length <= 0 || length >= path.size() || path[0] != '/') return {};
  path.truncate(length);
  return NameFromBytes(path.left(path.lastIndexOf('/') + 1));
}

bool IsRegularFile(QStringView name) {
  struct stat status {};
  return ::stat(NameBytes(name).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool MakeFolders(QStringView folder) {
  return MakeFolderBytes(NameBytes(folder));
}
