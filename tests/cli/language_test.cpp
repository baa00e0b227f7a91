// tarnwick-size in German: chosen by the locale's language or by --language, independent of the
// unit system; the readable report, the messages, the help and the order form in German, while
// the JSON keys, the part numbers and the batch's CSV stay byte for byte as in English.
#include "cli/language_option.h"

#include "tests/support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Runs `program` under the given environment variables (the locale's, each set, the others
// cleared) with `input` on standard input.
ToolRun Run(const QString& program, const QStringList& arguments, const QMap<QString, QString>& locale,
            const QByteArray& input = {}) {
  ToolCall call;
  // These go first because LC_ALL outranks LC_MESSAGES and LANG: a value left over from the
  // environment of the test run would decide the language instead of the case.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
    call.Environment.remove(QString::fromLatin1(name));
  // Must follow the removal above, which would otherwise delete the values of the case again.
  for (auto it = locale.cbegin(); it != locale.cend(); ++it) call.Environment.insert(it.key(), it.value());
  // Keeps a platform chosen for the test run from reaching the program, so its results cannot
  // depend on that setting.
  call.Environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  call.Input = input;
  return RunProgram(program, arguments, call);
}

// TARNWICK_SIZE has to expand to a string literal, since QStringLiteral works on literals only.
ToolRun Size(const QStringList& arguments, const QMap<QString, QString>& locale,
             const QByteArray& input = {}) {
  return Run(QStringLiteral(TARNWICK_SIZE), arguments, locale, input);
}

// No --units is given on purpose: the locale then decides whether 45 means litres or US gallons
// per minute. The latter is about 170 l/min and needs a larger filter.
const QStringList Application{QStringLiteral("--series"),         QStringLiteral("HK"),
                              QStringLiteral("--flow"),           QStringLiteral("45"),
                              QStringLiteral("--media"),          QStringLiteral("A"),
                              QStringLiteral("--micron"),         QStringLiteral("10"),
                              QStringLiteral("--hot-viscosity"),  QStringLiteral("30"),
                              QStringLiteral("--cold-viscosity"), QStringLiteral("300")};

// One combination of locale and options with the language and the units expected from it. The two
// results are separate fields because German text with US units is a valid outcome.
struct LanguageCase {
  const char* name;
  QMap<QString, QString> locale;
  QStringList options;
  bool german;
  bool usUnits;
};

void PrintTo(const LanguageCase& languageCase, std::ostream* os) {
  *os << languageCase.name;
}

// In "fr:de" the first language has no translation, so the second is taken. Under LC_ALL=C the
// same variable has no effect. de_AT counts as German because only the language part matters for
// the texts, and LC_MESSAGES outranks LANG for them.
const LanguageCase LanguageCases[] = {
    {"GermanLocale", {{"LANG", "de_DE.UTF-8"}}, {}, true, false},
    {"GermanMessagesOfAnEnglishRegion",
     {{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "de_AT.UTF-8"}},
     {},
     true,
     false},
    {"LanguageListBeforeTheLocale", {{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "fr:de"}}, {}, true, false},
    {"CLocaleIgnoresTheLanguageList", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, {}, false, false},
    {"LanguageWithoutTranslation", {{"LANG", "fr_FR.UTF-8"}}, {}, false, false},
    {"EnglishChosenUnderAGermanLocale", {{"LANG", "de_DE.UTF-8"}}, {"--language", "en"}, false, false},
    {"GermanChosenWithUsUnits", {{"LANG", "en_US.UTF-8"}}, {"--language=de"}, true, true},
};

class LanguageTest : public ::testing::TestWithParam<LanguageCase> {};

// The report's captions follow the language; the unit system follows the region alone, and the
// part number is the same in any language.
TEST_P(LanguageTest, TheReportIsInTheLanguageChosenAndTheUnitsStayTheRegions) {
  const LanguageCase& c = GetParam();
  const ToolRun run = Size(c.options + Application, c.locale);
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  // 45 l/min takes HK 014, 45 gal/min HK 070.
  const QString part = c.usUnits ? QStringLiteral("HK 070 A10 B-TB/O") : QStringLiteral("HK 014 A10 B-TB/O");
  // Comparing contains() with the flag checks both directions: the German caption must be there in
  // a German report and absent from an English one. Both captions are padded to 14 characters, so
  // the part number starts in the same column.
  EXPECT_EQ(run.Out.contains(QStringLiteral("Bestellnummer ") + part), c.german) << run.Out.toStdString();
  EXPECT_EQ(run.Out.contains(QStringLiteral("Part number   ") + part), !c.german) << run.Out.toStdString();
  EXPECT_EQ(run.Out.contains(QStringLiteral(" psi")), c.usUnits) << run.Out.toStdString();
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Locales, LanguageTest, ::testing::ValuesIn(LanguageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both regions use metric units, so two runs that differ only in these locales can differ only
// through the language.
const QMap<QString, QString> GermanLocale{{"LANG", "de_DE.UTF-8"}};
const QMap<QString, QString> EnglishLocale{{"LANG", "en_GB.UTF-8"}};

TEST(GermanTool, JsonKeysAndValuesStayTheMessagesAreGerman) {
  // A start-up limit above the recommendation: sized, with the limits' advisory among the messages.
  const QStringList arguments =
      Application +
      QStringList{QStringLiteral("--json"), QStringLiteral("--cold-limit"), QStringLiteral("5")};
  const ToolRun german = Size(arguments, GermanLocale);
  const ToolRun english = Size(arguments, EnglishLocale);
  // Output that is not JSON gives an empty object. The check on the English one, together with the
  // equal keys, rules that out for both.
  const QJsonObject de = QJsonDocument::fromJson(german.OutBytes).object();
  const QJsonObject en = QJsonDocument::fromJson(english.OutBytes).object();
  ASSERT_FALSE(en.isEmpty()) << english.Out.toStdString() << english.Err.toStdString();
  EXPECT_EQ(german.Status, english.Status);
  // Comparing the keys first makes the loop below complete: it walks the English keys only and
  // would not see an extra German one.
  EXPECT_EQ(de.keys(), en.keys());
  EXPECT_NE(de, en);  // the messages
  // Writing the whole object out again finds the sentence wherever it is nested. toJson keeps
  // characters outside ASCII as UTF-8, so the umlaut and the German quotation marks match
  // unescaped.
  const QString messages = QString::fromUtf8(QJsonDocument(de).toJson());
  EXPECT_TRUE(messages.contains(QStringLiteral("Der Differenzdruck „KALT“ übersteigt die TRAVEK-Empfehlung")))
      << messages.toStdString();
  EXPECT_TRUE(de.contains(QStringLiteral("part_number")));
  for (const QString& key : en.keys()) {
    // The messages are the one value that may differ; any other key whose value changed with the
    // language is named in the failure.
    if (key != u"messages") {
      EXPECT_EQ(de.value(key), en.value(key)) << key.toStdString();
    }
  }
}

// The rows vary the outcome: the usual application, a flow of 4000, and media Q. Comparing them
// all covers more than a sized row.
TEST(GermanTool, TheBatchCsvIsTheSameInEveryLanguage) {
  const QByteArray input =
      "series,flow,media,micron,hot-viscosity,cold-viscosity\n"
      "HK,45,A,10,30,300\n"
      "LK,4000,A,10,30,300\n"
      "HK,45,Q,10,30,300\n";
  const ToolRun german = Size({QStringLiteral("--batch"), QStringLiteral("-")}, GermanLocale, input);
  const ToolRun english = Size({QStringLiteral("--batch"), QStringLiteral("-")}, EnglishLocale, input);
  EXPECT_EQ(german.Status, english.Status);
  // Two empty outputs would be equal as well, so one of them has to be shown to hold something.
  EXPECT_FALSE(english.OutBytes.isEmpty());
  // Compares raw bytes, so a difference in line ends, encoding or decimal sign would also fail.
  EXPECT_EQ(german.OutBytes, english.OutBytes);
}

TEST(GermanTool, HelpAndMessagesInGerman) {
  // Here the option asks for German against an English locale; the refusal further down gets its
  // German from the locale alone.
  const ToolRun help =
      Size({QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("--help")}, EnglishLocale);
  EXPECT_EQ(help.Status, 0);
  EXPECT_TRUE(help.Out.startsWith(QStringLiteral("Aufruf: tarnwick-size --series HK|LK [Optionen]\n")))
      << help.Out.left(200).toStdString();
  EXPECT_TRUE(help.Out.contains(QStringLiteral("  --language en|de        Sprache der Texte")));

  const ToolRun refused =
      Size({QStringLiteral("--series"), QStringLiteral("HK"), QStringLiteral("--media"), QStringLiteral("A")},
           GermanLocale);
  EXPECT_EQ(refused.Status, 2);
  // Compares all of standard error, so an extra line or an untranslated hint would fail too.
  EXPECT_EQ(refused.Err,
            QStringLiteral(
                "tarnwick-size: --media braucht --micron\nMehr Informationen mit 'tarnwick-size --help'.\n"));
}

// Besides the captions the page must show the decimal comma, "4,0 bar", while the part number
// stays as it is in English.
TEST(GermanTool, TheOrderFormIsGerman) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath(QStringLiteral("order.pdf"));
  const ToolRun run = Size(Application + QStringList{QStringLiteral("--order-form"), pdf}, GermanLocale);
  // Stops on a failed run, which would leave no page to read.
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  const QString page = PdfText(pdf);
  for (const char* expected :
       {"Hochdruckfilter Baureihe HK", "Travek-Filter-Bestellnummer", "HK 014 A10 B-TB/O",
        "Edelstahlfaser (A) 10 µm", "Alle Maße in Millimetern", "4,0 bar"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << "\n" << page.toStdString();
}

// --language is taken out of the arguments before they are read; a value without a translation
// is refused in English, since no language is chosen yet.
TEST(LanguageOption, TakenFromTheArgumentsOrRefused) {
  struct Case {
    QStringList arguments;
    // Empty when the arguments name no language, which is not the same as choosing English: the
    // locale may still decide.
    std::optional<ProgramLanguage> chosen;
    // What should remain once the option and its value are taken out. It is not compared for a
    // refused case, so it stays empty there.
    QStringList left;
    QString refusal;
  };
  const QStringList sizing{QStringLiteral("--series"), QStringLiteral("HK")};
  // The option is tried before and after the other arguments, and with its value separate or
  // attached by "=". Only the plain codes are accepted: "de_DE" is refused here, although it is a
  // usual locale name. A second --language is refused even when both are valid.
  const Case cases[] = {
      {sizing, std::nullopt, sizing, {}},
      {QStringList{QStringLiteral("--language"), QStringLiteral("de")} + sizing,
       ProgramLanguage::German,
       sizing,
       {}},
      {sizing + QStringList{QStringLiteral("--language=en")}, ProgramLanguage::English, sizing, {}},
      {sizing + QStringList{QStringLiteral("--language")},
       std::nullopt,
       {},
       QStringLiteral("--language needs a value (en or de)")},
      {{QStringLiteral("--language"), QStringLiteral("fr")},
       std::nullopt,
       {},
       QStringLiteral("--language 'fr': use en or de")},
      {{QStringLiteral("--language=de_DE")},
       std::nullopt,
       {},
       QStringLiteral("--language 'de_DE': use en or de")},
      {{QStringLiteral("--language=de"), QStringLiteral("--language=en")},
       std::nullopt,
       {},
       QStringLiteral("--language is given twice")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    // A copy, because TakeLanguageOption changes the list it is given and the cases are const.
    QStringList arguments = c.arguments;
    std::optional<ProgramLanguage> chosen;
    const std::optional<QString> refusal = TakeLanguageOption(arguments, chosen);
    // Without a refusal this compares two empty texts, so an unexpected refusal shows its wording
    // in the failure.
    EXPECT_EQ(refusal.value_or(QString()), c.refusal);
    // After a refusal the test makes no claim about the language or the remaining arguments, since
    // the program ends there.
    if (!refusal) {
      EXPECT_EQ(chosen, c.chosen);
      EXPECT_EQ(arguments, c.left);
    }
  }
  // The same refusal through the whole program: it stays English even under a German locale, and
  // no hint about --help follows it.
  const ToolRun refused = Size({QStringLiteral("--language"), QStringLiteral("fr")}, GermanLocale);
  EXPECT_EQ(refused.Status, 2);
  EXPECT_EQ(refused.Err, QStringLiteral("tarnwick-size: --language 'fr': use en or de\n"));
}

}  // namespace
