// Writes the composed texts of the option fields (media with micron rating, indicator with its
// voltage, thermostop or position, the additional features) as a C++ file of QT_TRANSLATE_NOOP
// lines, one text each, for lupdate to find under the option catalogue's context.
//
// Usage: option_field_texts OUTPUT.cpp

#include "core/engine/option_catalog.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <cstdio>

namespace {

QByteArray CppLiteral(const QString& text) {
  QByteArray literal = "\"";
  for (const char c : text.toUtf8()) {
    if (c == '"' || c == '\\') literal += '\\';
    literal += c;
  }
  return literal + '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: option_field_texts OUTPUT.cpp\n", stderr);
    return 2;
  }
  QStringList texts;
  for (Series series : {Series::HighPressure, Series::ReturnLine})
    texts << MediaFieldTexts(series) << IndicatorFieldTexts(series);
  texts << FeatureFieldTexts();
  QByteArray file = "// Made by tools/option_texts: the option fields' composed texts, for lupdate.\n";
  QSet<QString> written;
  for (const QString& text : texts) {
    if (text.trimmed().isEmpty() || written.contains(text)) continue;
    written.insert(text);
    file += "QT_TRANSLATE_NOOP(\"OptionCatalog\", " + CppLiteral(text) + ")\n";
  }
  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size()) {
    std::fprintf(stderr, "option_field_texts: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
