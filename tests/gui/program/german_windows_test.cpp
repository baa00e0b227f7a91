// Every window and dialog of both series in German, as the program shows them under a German
// locale: each text the window takes from the translation finds its German text, none is left in
// English but those that are the same in German ("OK", "Thermostop", "Version %1"), nothing is
// cut, numbers take the decimal comma. The same windows in English are cut nowhere either.
//
// Run under LANG=de_DE.UTF-8 (German, decimal comma) and LANG=en_US.UTF-8 (German chosen by the
// user, US units and the decimal point): language and units are independent.

#include "core/number_format.h"
#include "core/program_language.h"

#include "gui/kit/dialogs.h"

#include "tests/gui/program/window_cases.h"
#include "tests/support/fake_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// What the German .ts file says: the program's contexts, and the source texts whose German is the
// same text, as patterns that take any argument for each %1.
struct GermanFile {
  QSet<QString> Contexts;
  std::vector<QRegularExpression> SameInGerman;
};

const GermanFile& German() {
  static const GermanFile file = [] {
    GermanFile read;
    QFile ts(QStringLiteral(TARNWICK_GERMAN_TS));
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << TARNWICK_GERMAN_TS;
    QXmlStreamReader xml(&ts);
    QString context;
    QString source;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
      if (!xml.isStartElement()) continue;
      if (xml.name() == u"name") {
        context = xml.readElementText();
        read.Contexts << context;
      } else if (xml.name() == u"source") {
        source = xml.readElementText();
      } else if (xml.name() == u"translation") {
        if (xml.readElementText() == source) {
          QString pattern = QRegularExpression::escape(source);
          pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral(".*"));
          read.SameInGerman.emplace_back(QRegularExpression::anchoredPattern(pattern),
                                         QRegularExpression::DotMatchesEverythingOption);
        }
      }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return read;
  }();
  return file;
}

bool SameInGerman(const QString& text) {
  QString plain = text;
  plain.remove(u'&');
  const auto& patterns = German().SameInGerman;
  return std::any_of(patterns.begin(), patterns.end(), [&](const QRegularExpression& pattern) {
    return pattern.match(text).hasMatch() || pattern.match(plain).hasMatch();
  });
}

// A translation consulted after every other: it is asked only for the texts no translation took,
// and keeps those of the program's own contexts (Qt's are Qt's translation's). The option
// catalogue's context is left out: a field or box shows any option text it is given (typed, or
// from a saved application) through it, and those of the catalogue itself are held to the .ts
// file by the translation check.
class MissingTranslations : public QTranslator {
 public:
  [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                  int n) const override {
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    const QString name = QString::fromUtf8(context);
    if (sourceText && *sourceText && German().Contexts.contains(name) && name != u"OptionCatalog") {
      const QMutexLocker lock(&mutex);
      missing << name + QStringLiteral(": \"") + QString::fromUtf8(sourceText) + u'"';
    }
    return {};
  }
  [[nodiscard]] bool isEmpty() const override { return false; }
  [[nodiscard]] QStringList Missing() const {
    const QMutexLocker lock(&mutex);
    return missing;
  }

 private:
  mutable QMutex mutex;
  mutable QStringList missing;
};

// The German translation with the recorder of what it lacks behind it, for the object's lifetime.
class GermanTranslation {
 public:
  // The file is read before the recorder is installed: reading it may ask for Qt's texts.
  GermanTranslation() {
    static_cast<void>(German());
    QCoreApplication::installTranslator(&recorder);
    german.emplace(ProgramLanguage::German);
  }
  ~GermanTranslation() {
    german.reset();
    QCoreApplication::removeTranslator(&recorder);
  }
  GermanTranslation(const GermanTranslation&) = delete;
  GermanTranslation& operator=(const GermanTranslation&) = delete;
  [[nodiscard]] QStringList Missing() const { return recorder.Missing(); }
  [[nodiscard]] bool Installed() const { return german->HasProgramTexts(); }

 private:
  MissingTranslations recorder;              // installed first, asked last
  std::optional<ProgramTranslation> german;  // asked before the recorder
};

// Texts wider than their control: a label that does not wrap, a button, a check or radio box
// narrower than its text needs; a group box narrower than its title.
QStringList CutTexts(const QWidget* window) {
  QStringList cut;
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window)) continue;
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->wordWrap() || label->text().isEmpty()) continue;
      text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      if (button->text().isEmpty()) continue;
      text = button->text();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      if (group->title().isEmpty()) continue;
      const int needed = group->fontMetrics().horizontalAdvance(QString(group->title()).remove(u'&'));
      if (group->width() < needed) cut << Describe(group) + QStringLiteral(": \"") + group->title() + u'"';
      continue;
    } else {
      continue;
    }
    if (widget->width() < widget->sizeHint().width())
      cut << Describe(widget) + QStringLiteral(": \"%1\" has %2 px of %3")
                                    .arg(text)
                                    .arg(widget->width())
                                    .arg(widget->sizeHint().width());
  }
  return cut;
}

struct ShownWindow {
  std::vector<ShownText> Texts;
  QStringList Cut;
};

ShownWindow Show(const WindowCase& windowCase, Shared& shared) {
  const std::unique_ptr<QWidget> window = windowCase.make(shared);
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QCoreApplication::processEvents();
  QSet<QString> skip = CoreTexts();
  if (auto* orderForm = qobject_cast<TOrderFormWindow*>(window.get()))
    skip << ReportReadingText(orderForm->Report().Items);
  TextWalk walk(skip);
  walk.Walk(window.get());
  return {walk.Texts(), CutTexts(window.get())};
}

class GermanWindowTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  FakeDialogs fake;
};

TEST_P(GermanWindowTest, ShowsEveryTextInGermanWithNothingCut) {
  Shared englishShared;
  const ShownWindow english = Show(GetParam(), englishShared);
  EXPECT_TRUE(english.Cut.isEmpty()) << "cut in English:\n" << english.Cut.join(u'\n').toStdString();

  const GermanTranslation translation;
  ASSERT_TRUE(translation.Installed());
  Shared germanShared;
  const ShownWindow german = Show(GetParam(), germanShared);
  EXPECT_TRUE(german.Cut.isEmpty()) << "cut in German:\n" << german.Cut.join(u'\n').toStdString();
  EXPECT_TRUE(translation.Missing().isEmpty()) << "no German text for:\n"
                                               << translation.Missing().join(u'\n').toStdString();

  // The same controls in the same order; a text that stayed as it was in English must be one
  // that German writes the same way.
  ASSERT_EQ(german.Texts.size(), english.Texts.size());
  QStringList english_left;
  int changed = 0;
  for (std::size_t i = 0; i < german.Texts.size(); ++i) {
    const ShownText& shown = german.Texts[i];
    ASSERT_EQ(shown.Where, english.Texts[i].Where);
    if (shown.Text != english.Texts[i].Text) {
      ++changed;
    } else if (HasLetter(shown.Text) && !SameInGerman(shown.Text)) {
      english_left << shown.Where + QStringLiteral(": \"") + shown.Text + u'"';
    }
  }
  EXPECT_TRUE(english_left.isEmpty()) << "still English:\n" << english_left.join(u'\n').toStdString();
  EXPECT_GT(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, GermanWindowTest, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.name); });

// The numbers follow the regional setting, whatever the language: a comma under de_DE, a point
// under en_US (the German texts all the same).
TEST(GermanNumbers, FollowTheRegionalSetting) {
  const GermanTranslation translation;
  const bool germanRegion = QLocale::system().language() == QLocale::German;
  const QChar separator = germanRegion ? u',' : u'.';
  EXPECT_EQ(SystemDecimalSeparator(), separator);

  FakeDialogs fake;
  TPressureOptions limits(UnitSystem::Metric);
  limits.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&limits));
  QStringList numbers;
  for (const QLineEdit* field : limits.findChildren<QLineEdit*>()) numbers << field->text();
  ASSERT_FALSE(numbers.isEmpty());
  for (const QString& number : numbers) EXPECT_TRUE(number.contains(separator)) << number.toStdString();
  EXPECT_EQ(limits.windowTitle(), QStringLiteral("Druckgrenzen"));
}

// Qt's own texts (the standard buttons of a message box) come in German too.
TEST(GermanQtTexts, StandardButtonsAreGerman) {
  const GermanTranslation translation;
  QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Ja"));
  EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Nein"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));
}

}  // namespace
