// The order details file: reading any file, then writing the three order texts into it.
// Input: the file's bytes up to the first three NUL bytes in a row; after them, the company name,
// application and order reference to write, as UTF-8, separated by single NUL bytes (fixed texts
// where missing). An empty input stands for a missing file.
//
// Properties (read, write, read again):
// - a file the reader refuses (a UTF-16 file that does not decode) is not written and stays as it
//   was; any other file is written;
// - reading the three texts back gives what was written, as one line without surrounding blanks;
// - in a UTF-8 or UTF-16 file every other line stays, in its order: sections, keys with their
//   values, comments and blank lines; the write replaces at most the three key lines and adds at
//   most the section header, one blank line before it and the three key lines; every other key
//   of every section reads as before (an 8-bit file is converted, so its lines are not compared);
// - writing the same texts again changes no byte.

#include "core/orderform/order_info_file.h"

#include "tests/fuzz/fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <utility>

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a file in the encodings the reader takes: UTF-16 after its byte order mark, else
// UTF-8 after an optional byte order mark (a further mark is text). Broken for a UTF-16 file that
// does not decode and for any file with a NUL in its text, which the reader refuses; 8-bit for a
// file whose text is not compared line by line.
enum class FileKind { Utf, Broken, EightBit };

FileKind TextOf(const QByteArray& bytes, QString& text) {
  const auto flags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
  const bool littleEndian = bytes.startsWith("\xFF\xFE");
  if (littleEndian || bytes.startsWith("\xFE\xFF")) {
    if (bytes.size() % 2 != 0) return FileKind::Broken;
    QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, flags);
    text = utf16(QByteArrayView(bytes).sliced(2));
    return !utf16.hasError() && text.isValidUtf16() && !text.contains(QChar(0)) ? FileKind::Utf
                                                                                : FileKind::Broken;
  }
  // A NUL in any other file means UTF-16 without its mark or UTF-32: not understood.
  if (bytes.contains('\0')) return FileKind::Broken;
  QStringDecoder utf8(QStringDecoder::Utf8, flags);
  text = utf8(QByteArrayView(bytes).sliced(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0));
  return utf8.hasError() ? FileKind::EightBit : FileKind::Utf;
}

// Lines end at CR LF, LF or a lone CR.
QStringList LinesOf(const QString& text) {
  QStringList lines =
      QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n').split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QString KeyOf(const QString& line) {
  const QString trimmed = line.trimmed();
  if (!line.contains(u'=') || trimmed.startsWith(u';') || trimmed.startsWith(u'#') ||
      trimmed.startsWith(u'['))
    return {};
  return trimmed.section(u'=', 0, 0).trimmed();
}

bool IsOrderKey(const QString& key) {
  for (const QString& name : {CompanyNameKey, ApplicationDescKey, OrderReferenceKey})
    if (key.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Every (section, key) pair of the lines, with the section names as written.
QList<std::pair<QString, QString>> KeysOf(const QStringList& lines) {
  QList<std::pair<QString, QString>> keys;
  QString section;
  bool inSection = false;
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(u'[')) {
      const qsizetype close = trimmed.indexOf(u']');
      section = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
      inSection = true;
    } else if (const QString key = KeyOf(line); inSection && !key.isEmpty()) {
      keys.append({section, key});
    }
  }
  return keys;
}

// The value a written text reads back as.
QString AsRead(const QString& written) {
  return QString(written).replace(u'\r', u' ').replace(u'\n', u' ').trimmed();
}

void CheckLinesKept(const QStringList& before, const QStringList& after, const OrderInfo& info) {
  const QSet<QString> written{
      CompanyNameKey + u'=' + QString(info.CompanyName).replace(u'\r', u' ').replace(u'\n', u' '),
      ApplicationDescKey + u'=' + QString(info.ApplicationDesc).replace(u'\r', u' ').replace(u'\n', u' '),
      OrderReferenceKey + u'=' + QString(info.OrderReference).replace(u'\r', u' ').replace(u'\n', u' ')};
  const QString detail = QStringLiteral("before:\n%1\nafter:\n%2").arg(before.join(u'\n'), after.join(u'\n'));
  qsizetype i = 0, j = 0;
  int replaced = 0, added = 0;
  while (i < before.size() || j < after.size()) {
    if (i < before.size() && j < after.size() && before[i] == after[j]) {
      ++i, ++j;
    } else if (j < after.size() && written.contains(after[j]) && i < before.size() &&
               IsOrderKey(KeyOf(before[i]))) {
      ++replaced, ++i, ++j;
    } else if (j < after.size() && (written.contains(after[j]) ||
                                    after[j] == u'[' + OrderInfoSection + u']' || after[j].isEmpty())) {
      ++added, ++j;
    } else {
      Require(false, "a write keeps every other line in its order", detail);
    }
  }
  Require(replaced <= 3 && added <= 5 && replaced + added <= 5, "a write changes only the three keys",
          detail);
}

const OrderInfo Defaults{QStringLiteral("Hydraulik Nord GmbH"), QStringLiteral("Press line 3"),
                         QStringLiteral("PO-77")};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // In memory where the system has it: every write ends with an fsync, which on a disk would
  // take most of each run's time.
  static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                               ? QStringLiteral("/dev/shm/order_info_fuzz-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/order_info_fuzz-XXXXXX"));
  Require(dir.isValid(), "a scratch folder");
  const QString path = dir.filePath(QStringLiteral("Tarnwick.INI"));
  QFile::remove(path);

  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const qsizetype marker = input.indexOf(QByteArray(3, '\0'));
  const QByteArray fileBytes = marker < 0 ? input : input.left(marker);
  OrderInfo info = Defaults;
  if (marker >= 0) {
    const QList<QByteArray> texts = input.mid(marker + 3).split('\0');
    info.CompanyName = QString::fromUtf8(texts.value(0));
    info.ApplicationDesc = QString::fromUtf8(texts.value(1));
    info.OrderReference = QString::fromUtf8(texts.value(2));
  }
  if (size > 0) {
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly) && file.write(fileBytes) == fileBytes.size(),
            "the file is written");
  }

  QString beforeText;
  const FileKind kind = size > 0 ? TextOf(fileBytes, beforeText) : FileKind::Utf;
  const QStringList before = LinesOf(beforeText);
  const TIniFile ini(path);
  const QList<std::pair<QString, QString>> keys = KeysOf(before);
  QStringList valuesBefore;
  for (const auto& [section, key] : keys)
    valuesBefore << ini.ReadString(section, key, QStringLiteral("<none>"));
  (void)ReadOrderInfo(path);

  if (!WriteOrderInfo(path, info)) {
    Require(kind == FileKind::Broken, "a file that can be read is written");
    Require(FileBytes(path) == fileBytes, "a file that cannot be read stays as it was");
    return 0;
  }
  Require(kind != FileKind::Broken, "a file that cannot be read is not overwritten");
  const QByteArray written = FileBytes(path);
  const OrderInfo read = ReadOrderInfo(path);
  const OrderInfo expected{AsRead(info.CompanyName), AsRead(info.ApplicationDesc),
                           AsRead(info.OrderReference)};
  Require(read == expected, "the texts read back as written",
          QStringLiteral("wrote %1 %2 %3, read %4 %5 %6")
              .arg(Shown(info.CompanyName), Shown(info.ApplicationDesc), Shown(info.OrderReference),
                   Shown(read.CompanyName), Shown(read.ApplicationDesc), Shown(read.OrderReference)));

  if (kind == FileKind::Utf) {
    QString afterText;
    Require(TextOf(written, afterText) == FileKind::Utf, "the file is written in UTF-8");
    CheckLinesKept(before, LinesOf(afterText), info);
    for (qsizetype k = 0; k < keys.size(); ++k) {
      const auto& [section, key] = keys[k];
      if (section.compare(OrderInfoSection, Qt::CaseInsensitive) == 0 && IsOrderKey(key)) continue;
      Require(ini.ReadString(section, key, QStringLiteral("<none>")) == valuesBefore[k],
              "every other key reads as before", section + u'/' + key);
    }
  }

  Require(WriteOrderInfo(path, info), "the three texts are written again");
  Require(FileBytes(path) == written, "writing the same texts again changes nothing");
  return 0;
}
