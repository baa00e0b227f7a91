#pragma once
// A translation that puts marks around every text it is asked for. Installed in a test, it tells
// the texts a user sees that go through Qt's translation (marked) from those that do not (plain),
// so that a later translation of the program can be complete.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

class MarkingTranslator : public QTranslator {
 public:
  [[nodiscard]] static QString Mark(const QString& source) {
    return QStringLiteral("\u27e6") + source + QStringLiteral("\u27e7");
  }
  // Whether `text` holds a marked text (a message may put one into another's arguments).
  [[nodiscard]] static bool HasMark(const QString& text) { return text.contains(QChar(0x27e6)); }
  // Whether the whole of `text` is one translated text: marked at both ends, ignoring an
  // accelerator's "&" that a widget keeps in front of it.
  [[nodiscard]] static bool IsMarked(const QString& text) {
    return text.startsWith(QChar(0x27e6)) && text.endsWith(QChar(0x27e7));
  }

  [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                  int n) const override {
    Q_UNUSED(context)
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    if (sourceText == nullptr || *sourceText == '\0') return {};
    return Mark(QString::fromUtf8(sourceText));
  }
  [[nodiscard]] bool isEmpty() const override { return false; }
};

// Installs a MarkingTranslator for its lifetime (a QCoreApplication must exist).
class MarkedTranslation {
 public:
  MarkedTranslation() { QCoreApplication::installTranslator(&translator); }
  ~MarkedTranslation() { QCoreApplication::removeTranslator(&translator); }
  MarkedTranslation(const MarkedTranslation&) = delete;
  MarkedTranslation& operator=(const MarkedTranslation&) = delete;

 private:
  MarkingTranslator translator;
};
