#pragma once
// Shared by the fuzz targets: a failed property stops the run with a message, so that libFuzzer
// saves the input like a crash.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

inline void Require(bool holds, std::string_view property, const QString& detail = QString()) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %.*s\n%s\n", static_cast<int>(property.size()), property.data(),
               detail.toUtf8().constData());
  std::abort();
}

// The input as text: UTF-8, with invalid sequences replaced as Qt replaces them.
inline QString InputText(const std::uint8_t* data, std::size_t size) {
  return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Quoted for a message, so that blanks and line ends show.
inline QString Shown(const QString& text) {
  return u'"' + QString(text).replace(u'\n', QLatin1String("\\n")).replace(u'\r', QLatin1String("\\r")) +
         u'"';
}
