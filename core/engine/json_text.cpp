/*
 * Two scans over the raw bytes of a JSON text. The first decodes UTF-8 one sequence at a time and
 * stops at the first bad one. The second keeps a stack of the open objects and arrays, and needs
 * just quotes, brackets and commas to tell a key from a value, which works because the text is
 * known to be valid JSON.
 */
#include "core/engine/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QVector>

qsizetype FirstInvalidUtf8(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    const unsigned char lead = data[i];
    int follow = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
      lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
      lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
      lowest = 0x10000;
    } else {
      return i;
    }
    // The shift leaves the payload bits of the lead byte: 0x0F for a three-byte lead. The bytes E2
    // 82 AC give 0x2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x3F >> follow);
    for (int k = 1; k <= follow; ++k) {
      if (i + k >= n || (data[i + k] & 0xC0) != 0x80) return i;
      code = (code << 6) | (data[i + k] & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
    i += follow + 1;
  }
  return -1;
}

std::optional<QString> DuplicateKey(const QByteArray& bytes) {
  struct Level {
    bool IsObject;
    QSet<QString> Keys;
    bool ExpectKey;
  };
  QVector<Level> levels;
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (c == '"') {
      const qsizetype start = i;
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      // The loop stops on the closing quote.
      for (++i; i < n && bytes[i] != '"'; ++i)
        if (bytes[i] == '\\') ++i;
      if (levels.isEmpty() || !levels.last().IsObject || !levels.last().ExpectKey) continue;
      levels.last().ExpectKey = false;
      const QByteArray raw = bytes.mid(start, i - start + 1);
      // The key as the reader decodes it, so that a key written with escapes is the same key.
      const QString key = raw.contains('\\')
                              ? QJsonDocument::fromJson("[" + raw + "]").array().at(0).toString()
                              : QString::fromUtf8(raw.mid(1, raw.size() - 2));
      if (levels.last().Keys.contains(key)) return key;
      levels.last().Keys.insert(key);
    } else if (c == '{' || c == '[') {
      levels.append(Level{c == '{', {}, c == '{'});
    } else if (c == '}' || c == ']') {
      if (!levels.isEmpty()) levels.removeLast();
    } else if (c == ',' && !levels.isEmpty() && levels.last().IsObject) {
      // A comma in an array must not set this, or its strings would count as keys.
      levels.last().ExpectKey = true;
    }
  }
  return std::nullopt;
}
