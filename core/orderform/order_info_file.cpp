#include "orderform/order_info_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// The file as lines, with what is needed to write it back the way it was.
struct IniText {
  QStringList lines;
  QString lineEnd = QStringLiteral("\n");
  bool latin1 = false;  // not valid UTF-8: an older file in an 8-bit code page, kept byte for byte
  bool byteOrderMark = false;
};

enum class LoadResult { Loaded, Missing, Unreadable };

LoadResult Load(const QString& path, IniText& ini) {
  QFile file(path);
  if (!file.exists()) return LoadResult::Missing;
  if (!file.open(QIODevice::ReadOnly)) return LoadResult::Unreadable;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return LoadResult::Unreadable;

  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  if (utf8.hasError()) {
    text = QString::fromLatin1(bytes);
    ini.latin1 = true;
  } else if (text.startsWith(QChar(0xFEFF))) {
    text.remove(0, 1);
    ini.byteOrderMark = true;
  }
  if (text.contains(QLatin1String("\r\n"))) ini.lineEnd = QStringLiteral("\r\n");
  ini.lines = text.split(u'\n');
  if (!ini.lines.isEmpty() && ini.lines.last().isEmpty()) ini.lines.removeLast();
  for (QString& line : ini.lines) {
    if (line.endsWith(u'\r')) line.chop(1);
  }
  return LoadResult::Loaded;
}

bool Save(const QString& path, const IniText& ini) {
  QString text = ini.byteOrderMark ? QString(QChar(0xFEFF)) : QString();
  for (const QString& line : ini.lines) text += line + ini.lineEnd;
  const QByteArray bytes = ini.latin1 ? text.toLatin1() : text.toUtf8();

  // Written aside and renamed over the old file, so a failed write never leaves half a file.
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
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
  IniText ini;
  if (Load(path, ini) != LoadResult::Loaded) return fallback;
  const auto [first, end] = FindSection(ini.lines, section);
  if (first < 0) return fallback;
  const qsizetype line = FindKey(ini.lines, first, end, key);
  if (line < 0) return fallback;
  return ini.lines[line].section(u'=', 1).trimmed();
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  IniText ini;
  if (Load(path, ini) == LoadResult::Unreadable) return false;

  QString oneLine = value;
  oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
  const QString entry = key + u'=' + oneLine;

  const auto [first, end] = FindSection(ini.lines, section);
  if (first < 0) {
    if (!ini.lines.isEmpty() && !ini.lines.last().trimmed().isEmpty()) ini.lines.append(QString());
    ini.lines.append(u'[' + section + u']');
    ini.lines.append(entry);
  } else if (const qsizetype line = FindKey(ini.lines, first, end, key); line >= 0) {
    ini.lines[line] = entry;
  } else {
    // After the section's last entry, before the blank lines that separate it from the next.
    qsizetype at = end;
    while (at > first && ini.lines[at - 1].trimmed().isEmpty()) --at;
    ini.lines.insert(at, entry);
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
  return SettingsPathFor(QCoreApplication::applicationFilePath());
}

OrderInfo ReadOrderInfo(const QString& path) {
  const TIniFile file(path);
  return OrderInfo{file.ReadString(OrderInfoSection, CompanyNameKey, QString()),
                   file.ReadString(OrderInfoSection, ApplicationDescKey, QString()),
                   file.ReadString(OrderInfoSection, OrderReferenceKey, QString())};
}

bool WriteOrderInfo(const QString& path, const OrderInfo& info) {
  TIniFile file(path);
  return file.WriteString(OrderInfoSection, CompanyNameKey, info.CompanyName) &&
         file.WriteString(OrderInfoSection, ApplicationDescKey, info.ApplicationDesc) &&
         file.WriteString(OrderInfoSection, OrderReferenceKey, info.OrderReference);
}

QString AsciiUpperCase(const QString& text) {
  QString upper = text;
  for (QChar& c : upper) {
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
  }
  return upper;
}
