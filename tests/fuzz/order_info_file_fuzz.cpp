// The order details file: reading any file, then writing the three order texts into it.
// Input: the file's bytes up to the first three NUL bytes in a row; after them, the company name,
// application and order reference to write, as UTF-8, separated by single NUL bytes (fixed texts
// where missing). An empty input stands for a missing file.
//
// Properties (read, write, read again):
// - reading the three texts back gives what was written, as one line without surrounding blanks;
// - every other line stays, in its order: sections, keys with their values, comments and blank
//   lines; the write replaces at most the three key lines and adds at most the section header,
//   one blank line before it and the three key lines;
// - every other key of every section reads as before;
// - writing the same texts again changes no byte.

#include "fuzz_support.h"

#include "orderform/order_info_file.h"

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

// The file's lines as the reader sees them: UTF-8, or Latin-1 when the bytes are not valid UTF-8;
// a byte order mark dropped; lines split at LF with one CR before it dropped.
QStringList LinesOf(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  if (utf8.hasError())
    text = QString::fromLatin1(bytes);
  else if (text.startsWith(QChar(0xFEFF)))
    text.remove(0, 1);
  QStringList lines = text.split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);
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
  static QTemporaryDir dir;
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

  const QStringList before = LinesOf(fileBytes);
  const TIniFile ini(path);
  const QList<std::pair<QString, QString>> keys = KeysOf(before);
  QStringList valuesBefore;
  for (const auto& [section, key] : keys)
    valuesBefore << ini.ReadString(section, key, QStringLiteral("<none>"));
  (void)ReadOrderInfo(path);

  Require(WriteOrderInfo(path, info), "the three texts are written");
  const QByteArray written = FileBytes(path);
  const OrderInfo read = ReadOrderInfo(path);
  const OrderInfo expected{AsRead(info.CompanyName), AsRead(info.ApplicationDesc),
                           AsRead(info.OrderReference)};
  Require(read == expected, "the texts read back as written",
          QStringLiteral("wrote %1 %2 %3, read %4 %5 %6")
              .arg(Shown(info.CompanyName), Shown(info.ApplicationDesc), Shown(info.OrderReference),
                   Shown(read.CompanyName), Shown(read.ApplicationDesc), Shown(read.OrderReference)));

  CheckLinesKept(before, LinesOf(written), info);
  for (qsizetype k = 0; k < keys.size(); ++k) {
    const auto& [section, key] = keys[k];
    if (section.compare(OrderInfoSection, Qt::CaseInsensitive) == 0 && IsOrderKey(key)) continue;
    Require(ini.ReadString(section, key, QStringLiteral("<none>")) == valuesBefore[k],
            "every other key reads as before", section + u'/' + key);
  }

  Require(WriteOrderInfo(path, info), "the three texts are written again");
  Require(FileBytes(path) == written, "writing the same texts again changes nothing");
  return 0;
}
