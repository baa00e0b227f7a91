#include "core/orderform/order_info_file.h"

#include "core/file_writer.h"

#include <QDir>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace {

// The file as lines, with what is needed to write it back the way it was. It is always written
// back in UTF-8, whatever encoding it was read in.
struct IniText {
  QStringList lines;
  QString lineEnd = QStringLiteral("\n");
  bool byteOrderMark = false;  // a UTF-8 file that starts with a byte order mark keeps it
};

enum class LoadResult { Loaded, Missing, Unreadable };

// How long a write waits for another program's write of the same file.
constexpr std::chrono::milliseconds LockWait{10000};

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : fd(descriptor) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
  [[nodiscard]] int Get() const { return fd; }

 private:
  int fd;
};

// The bytes of a regular file of at most MaxIniFileSize bytes. The file is opened without waiting,
// so that a pipe in its place cannot hold the program, and its kind and size are checked on the
// opened file before anything is read; reading stops one byte past the limit, so a file that grows
// meanwhile (or a special file that reports no size) cannot fill the memory.
LoadResult ReadBytes(const QString& path, QByteArray& bytes) {
  if (path.isEmpty()) return LoadResult::Missing;
  const FileDescriptor file(::open(FileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) {
    return errno == ENOENT || errno == ENOTDIR ? LoadResult::Missing : LoadResult::Unreadable;
  }
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MaxIniFileSize) {
    return LoadResult::Unreadable;
  }
  bytes.clear();
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return LoadResult::Unreadable;
    if (got == 0) return LoadResult::Loaded;
    bytes.append(buffer, got);
    if (bytes.size() > MaxIniFileSize) return LoadResult::Unreadable;
  }
}

// Bytes 0x80 to 0x9F of the Windows Western code page 1252 (the five it leaves unassigned keep
// their Latin-1 meaning, as Windows reads them); the other bytes are those of Latin-1.
constexpr char16_t Windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString FromWindows1252(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<uchar>(bytes[i]);
    text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(Windows1252High[byte - 0x80]) : QChar(char16_t{byte});
  }
  return text;
}

// The text of the file: UTF-16 when it starts with a UTF-16 byte order mark (little or big
// endian), UTF-8 when the bytes are valid UTF-8, and otherwise an older file in the 8-bit Windows
// code page. False for a UTF-16 file that does not decode (an odd byte or a broken surrogate
// pair), and for any text with a NUL in it (UTF-16 without a byte order mark, UTF-32 with or
// without one): such a file is not understood and must not be overwritten. The byte order mark
// itself is removed here, and a second one is text, so the decoders are told to keep it.
bool Decode(const QByteArray& bytes, QString& text, bool& utf8ByteOrderMark) {
  const auto flags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
  const bool littleEndian = bytes.startsWith("\xFF\xFE");
  if (littleEndian || bytes.startsWith("\xFE\xFF")) {
    if (bytes.size() % 2 != 0) return false;
    QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, flags);
    text = utf16(QByteArrayView(bytes).sliced(2));
    // Text that starts with a byte order mark of its own is written back in UTF-8 behind one more,
    // or the next reading would take its mark for the file's and drop it.
    utf8ByteOrderMark = text.startsWith(QChar(0xFEFF));
    return !utf16.hasError() && text.isValidUtf16() && !text.contains(QChar(0));
  }
  if (bytes.contains('\0')) return false;
  utf8ByteOrderMark = bytes.startsWith("\xEF\xBB\xBF");
  QStringDecoder utf8(QStringDecoder::Utf8, flags);
  text = utf8(QByteArrayView(bytes).sliced(utf8ByteOrderMark ? 3 : 0));
  if (!utf8.hasError()) return true;
  utf8ByteOrderMark = false;
  text = FromWindows1252(bytes);
  return true;
}

// Splits at every line end: CR LF, LF, or CR alone (an old Macintosh file). The first line end of
// the file is the one the file is written back with.
QStringList SplitLines(const QString& text, QString& lineEnd) {
  QStringList lines;
  bool endFound = false;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    const qsizetype endLength = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
    if (!endFound) {
      lineEnd = text.mid(i, endLength);
      endFound = true;
    }
    lines.append(text.mid(start, i - start));
    i += endLength - 1;
    start = i + 1;
  }
  if (start < text.size()) lines.append(text.mid(start));
  return lines;
}

LoadResult Load(const QString& path, IniText& ini) {
  QByteArray bytes;
  if (const LoadResult read = ReadBytes(path, bytes); read != LoadResult::Loaded) return read;
  QString text;
  if (!Decode(bytes, text, ini.byteOrderMark)) return LoadResult::Unreadable;
  ini.lines = SplitLines(text, ini.lineEnd);
  return LoadResult::Loaded;
}

// The file's own text, or while it does not exist the text of the file it starts from (when that
// one cannot be read either, the file starts empty).
LoadResult Load(const TIniFile& file, IniText& ini) {
  const LoadResult own = Load(file.FileName(), ini);
  if (own != LoadResult::Missing || file.StartFrom().isEmpty()) return own;
  IniText start;
  if (Load(file.StartFrom(), start) != LoadResult::Loaded) return LoadResult::Missing;
  ini = start;
  return LoadResult::Loaded;
}

bool Save(const QString& path, const IniText& ini) {
  QString text = ini.byteOrderMark ? QString(QChar(0xFEFF)) : QString();
  for (const QString& line : ini.lines) text += line + ini.lineEnd;
  const QByteArray bytes = text.toUtf8();
  if (bytes.size() > MaxIniFileSize) return false;  // it could not be read back

  // Written to a temporary file in the same folder, synced and renamed over the old file, so the
  // file is always either the old or the new text. Never rewritten in place: where the folder
  // cannot be written, the write fails (the order details then go to the user's own file).
  return WriteFileWhole(path, bytes).Ok();
}

// The folder part of a file name's bytes: "." for a bare name, "/" for a file in the root.
QByteArray FolderOf(const QByteArray& name) {
  const qsizetype slash = name.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : name.left(slash);
}

bool IsFolder(const QByteArray& name) {
  struct stat status {};
  return ::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Creates a folder with its missing parents, by the bytes of its name.
bool MakeFolders(const QByteArray& folder) {
  if (folder.isEmpty() || IsFolder(folder)) return !folder.isEmpty();
  const QByteArray parent = FolderOf(folder);
  if (parent != folder && !MakeFolders(parent)) return false;
  return ::mkdir(folder.constData(), 0777) == 0 || (errno == EEXIST && IsFolder(folder));
}

// The real path of a name (links resolved), or empty where it does not exist.
QByteArray RealPath(const QByteArray& name) {
  char* const real = ::realpath(name.constData(), nullptr);
  if (!real) return {};
  QByteArray path(real);
  std::free(real);
  return path;
}

bool IsComment(const QString& trimmed) {
  return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

// The section name of a "[name]" line, or a null string for any other line.
QString SectionName(const QString& line) {
  const QString trimmed = line.trimmed();
  if (!trimmed.startsWith(u'[')) return {};
  const qsizetype close = trimmed.indexOf(u']');
  return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

bool SameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The key of a "key=value" line, or a null string for a blank line or a comment.
QString KeyName(const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty() || IsComment(trimmed)) return {};
  return trimmed.section(u'=', 0, 0).trimmed();
}

// Lines [first, end) of the first section of that name; first == -1 when there is none.
std::pair<qsizetype, qsizetype> FindSection(const QStringList& lines, const QString& section) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString name = SectionName(lines[i]);
    if (name.isNull() || !SameName(name, section)) continue;
    qsizetype end = i + 1;
    while (end < lines.size() && SectionName(lines[end]).isNull()) ++end;
    return {i + 1, end};
  }
  return {-1, -1};
}

qsizetype FindKey(const QStringList& lines, qsizetype first, qsizetype end, const QString& key) {
  for (qsizetype i = first; i < end; ++i) {
    if (lines[i].contains(u'=') && SameName(KeyName(lines[i]), key)) return i;
  }
  return -1;
}

}  // namespace

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
  return ReadStrings(section, {key}, fallback).constFirst();
}

QStringList TIniFile::ReadStrings(const QString& section, const QStringList& keys,
                                  const QString& fallback) const {
  QStringList values(keys.size(), fallback);
  IniText ini;
  if (Load(*this, ini) != LoadResult::Loaded) return values;
  const auto [first, end] = FindSection(ini.lines, section);
  if (first < 0) return values;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    const qsizetype line = FindKey(ini.lines, first, end, keys[i]);
    if (line >= 0) values[i] = ini.lines[line].section(u'=', 1).trimmed();
  }
  return values;
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  return WriteStrings(section, {IniEntry{key, value}});
}

bool TIniFile::WriteStrings(const QString& section, const QList<IniEntry>& entries) {
  // By the bytes of the name: a folder whose name is not UTF-8 is the folder it names.
  const QByteArray name = FileNameBytes(path);
  if (name.isEmpty() || !MakeFolders(FolderOf(name))) return false;
  // Reading, changing and writing the file is one step for every program that writes it: two
  // programs at once would each write their own change over the old text, and one change would be
  // lost. The system's lock ends with a killed writer (a QLockFile left empty by a writer killed
  // while making it would hold the others off for half a minute).
  const FileLock lock(path, LockWait);
  if (!lock.Locked()) return false;

  IniText ini;
  if (Load(*this, ini) == LoadResult::Unreadable) return false;

  for (const IniEntry& entry : entries) {
    QString oneLine = entry.Value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString text = entry.Key + u'=' + oneLine;

    const auto [first, end] = FindSection(ini.lines, section);
    if (first < 0) {
      if (!ini.lines.isEmpty() && !ini.lines.last().trimmed().isEmpty()) ini.lines.append(QString());
      ini.lines.append(u'[' + section + u']');
      ini.lines.append(text);
    } else if (const qsizetype line = FindKey(ini.lines, first, end, entry.Key); line >= 0) {
      ini.lines[line] = text;
    } else {
      // After the section's last entry, before the blank lines that separate it from the next.
      qsizetype at = end;
      while (at > first && ini.lines[at - 1].trimmed().isEmpty()) --at;
      ini.lines.insert(at, text);
    }
  }
  return Save(path, ini);
}

QString SettingsPathFor(const QString& programPath) {
  const qsizetype nameStart = programPath.lastIndexOf(u'/') + 1;
  const qsizetype dot = programPath.lastIndexOf(u'.');
  const QString base = dot > nameStart ? programPath.left(dot) : programPath;
  return base + QStringLiteral(".INI");
}

QString OrderInfoFilePath() {
  const QString program = RunningProgramFileName();
  return program.isEmpty() ? QString() : SettingsPathFor(program);
}

QString UserConfigFolder() {
  // As the XDG base directory rules say: an unset, empty or relative XDG_CONFIG_HOME means
  // ~/.config.
  // The folders by their bytes: a HOME that is not UTF-8 is still the user's folder.
  QString config = EnvironmentFileName("XDG_CONFIG_HOME");
  if (!config.startsWith(u'/')) {
    const QString home = EnvironmentFileName("HOME");
    if (!home.startsWith(u'/')) return {};
    config = home + QStringLiteral("/.config");
  }
  return QDir::cleanPath(config + QStringLiteral("/Travek"));
}

OrderInfoPlaces OrderInfoPlacesFor(const QString& programPath, const QString& configFolder) {
  // No program file known: no file beside it (never ".INI" in the current folder).
  const QString beside = programPath.isEmpty() ? QString() : SettingsPathFor(programPath);
  if (configFolder.isEmpty()) return OrderInfoPlaces{beside, QString()};
  if (beside.isEmpty())
    return OrderInfoPlaces{QString(), configFolder + u'/' + SettingsPathFor(QStringLiteral("Tarnwick"))};
  return OrderInfoPlaces{beside, configFolder + u'/' + beside.mid(beside.lastIndexOf(u'/') + 1)};
}

OrderInfoPlaces RunningOrderInfoPlaces() {
  return OrderInfoPlacesFor(RunningProgramFileName(), UserConfigFolder());
}

bool CanReplaceFile(const QString& path) {
  // By the bytes of the name, as the writer opens it.
  QByteArray name = FileNameBytes(path);
  if (name.isEmpty()) return false;
  struct stat status {};
  // The replacement goes where a symbolic link points. A link to nothing, a folder, a device or a
  // pipe in the file's place cannot be replaced: the writer refuses them.
  if (::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
    name = RealPath(name);
    if (name.isEmpty()) return false;
  }
  const bool exists = ::stat(name.constData(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) return false;
  const QByteArray folder = FolderOf(name);
  if (!IsFolder(folder) || ::access(folder.constData(), W_OK) != 0) return false;
  return !exists || ::access(name.constData(), W_OK) == 0;
}

bool InUsersOwnFolder(const QString& path) {
  const QByteArray name = FileNameBytes(path);
  if (name.isEmpty()) return false;
  const QByteArray real = RealPath(FolderOf(name));
  struct stat status {};
  if (real.isEmpty() || ::stat(real.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  if (real == "/usr" || real.startsWith("/usr/")) return false;
  return status.st_uid == ::geteuid();
}

TIniFile OrderInfoFile(const OrderInfoPlaces& places, const ReplaceCheck& canReplace,
                       const OwnFolderCheck& ownFolder) {
  if (places.UserFile.isEmpty() || (!places.BesideProgram.isEmpty() && ownFolder(places.BesideProgram) &&
                                    canReplace(places.BesideProgram)))
    return TIniFile(places.BesideProgram);
  return TIniFile(places.UserFile, places.BesideProgram);
}

OrderInfo ReadOrderInfo(const TIniFile& file) {
  const QStringList values =
      file.ReadStrings(OrderInfoSection, {CompanyNameKey, ApplicationDescKey, OrderReferenceKey}, QString());
  return OrderInfo{values[0], values[1], values[2]};
}

OrderInfo ReadOrderInfo(const QString& path) {
  return ReadOrderInfo(TIniFile(path));
}

bool WriteOrderInfo(TIniFile& file, const OrderInfo& info) {
  return file.WriteStrings(OrderInfoSection, {IniEntry{CompanyNameKey, info.CompanyName},
                                              IniEntry{ApplicationDescKey, info.ApplicationDesc},
                                              IniEntry{OrderReferenceKey, info.OrderReference}});
}

bool WriteOrderInfo(const QString& path, const OrderInfo& info) {
  TIniFile file(path);
  return WriteOrderInfo(file, info);
}

QString AsciiUpperCase(const QString& text) {
  QString upper = text;
  for (QChar& c : upper) {
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
  }
  return upper;
}
