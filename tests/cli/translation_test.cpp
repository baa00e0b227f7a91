// tarnwick-size in process with a marking translation: what it says to a person (--help, the
// refusals, the readable report) goes through the translation; the batch's CSV stays the same.

#include "cli/size_command.h"

#include "tests/support/marking_translator.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

// Runs the command inside the test process, with string streams in place of the standard ones, so
// that a test can look at the status and both outputs. The application object is shared by the
// tests of one suite. The refusal suite below inherits the same set-up, so it builds its own after
// the earlier suite has deleted its one: Qt allows only one such object at a time.
class SizeTranslationTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { application = new QCoreApplication(argc, argv); }
  static void TearDownTestSuite() {
    delete application;
    // Cleared so that the pointer does not dangle until the next suite sets it up again.
    application = nullptr;
  }

  struct Run {
    int Status = -1;
    QString Out;
    QString Err;
  };

  // The default empty input gives a command that reads its input an immediate end of file instead
  // of waiting for a terminal.
  static Run Size(const QStringList& arguments, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Run run;
    run.Status = RunSizeCommand(arguments, in, out, err);
    run.Out = QString::fromStdString(out.str());
    run.Err = QString::fromStdString(err.str());
    return run;
  }

 private:
  // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these are
  // static; locals of the set-up function would be gone after it returned.
  static inline int argc = 1;
  static inline char name[] = "cli_translation_test";
  static inline char* argv[] = {name, nullptr};
  static inline QCoreApplication* application = nullptr;
};

// Builds the expected text with the translator's own marking, so the tests do not depend on what
// the mark looks like.
QString Marked(const char* source) {
  return MarkingTranslator::Mark(QString::fromUtf8(source));
}

// A complete request that passes the checks: the hot viscosity of 30 lies below the cold one of
// 300.
const QStringList Sized{QStringLiteral("--series"),         QStringLiteral("HK"),
                        QStringLiteral("--units"),          QStringLiteral("metric"),
                        QStringLiteral("--flow"),           QStringLiteral("45"),
                        QStringLiteral("--media"),          QStringLiteral("A"),
                        QStringLiteral("--micron"),         QStringLiteral("10"),
                        QStringLiteral("--hot-viscosity"),  QStringLiteral("30"),
                        QStringLiteral("--cold-viscosity"), QStringLiteral("300")};

TEST_F(SizeTranslationTest, HelpIsOneTranslatedText) {
  // Must be a named object: an unnamed temporary would be destroyed at the end of this statement,
  // before the command runs.
  const MarkedTranslation marking;
  const Run run = Size({QStringLiteral("--help")});
  EXPECT_EQ(run.Status, ExitSuitable);
  // The line end around the help is trimmed first, since the mark has to enclose the text itself.
  EXPECT_TRUE(MarkingTranslator::IsMarked(run.Out.trimmed())) << run.Out.left(80).toStdString();
  EXPECT_TRUE(run.Out.contains(QStringLiteral("Usage: tarnwick-size")));
}

struct RefusalCase {
  const char* Name;
  QStringList Arguments;
  QString Expected;  // the refusal as the marking translation gives it
};

class SizeRefusals : public SizeTranslationTest, public testing::WithParamInterface<RefusalCase> {};

// The refusal is looked for anywhere in the error stream, so further lines around it do no harm,
// but standard output has to stay empty: a script reading it gets no half result.
TEST_P(SizeRefusals, AreTranslatedOnStandardError) {
  const RefusalCase& c = GetParam();
  const MarkedTranslation marking;
  const Run run = Size(c.Arguments);
  EXPECT_EQ(run.Status, ExitRejected);
  EXPECT_TRUE(run.Err.contains(c.Expected)) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
}

// The pattern is marked before its placeholders are filled, as a translated pattern would be. A
// typed value such as XX therefore carries no mark of its own, while the reason "it does not
// exist" is marked separately because it is a translated text inside another one.
INSTANTIATE_TEST_SUITE_P(
    Translation, SizeRefusals,
    testing::Values(
        // the command line's own check, then the usage hint after it
        RefusalCase{"UnknownOption",
                    {QStringLiteral("--bogus")},
                    Marked("unknown option %1").arg(QStringLiteral("--bogus")) + u'\n' +
                        Marked("Try 'tarnwick-size --help' for more information.")},
        RefusalCase{"BatchWithJson",
                    {QStringLiteral("--batch"), QStringLiteral("-"), QStringLiteral("--json")},
                    Marked("--json: a batch writes CSV")},
        // an option the windows would not take
        RefusalCase{"UnknownSeries",
                    {QStringLiteral("--series"), QStringLiteral("XX")},
                    Marked("--series '%1': use HK or LK").arg(QStringLiteral("XX"))},
        RefusalCase{"NotABoolean",
                    {QStringLiteral("--series"), QStringLiteral("HK"), QStringLiteral("--thermostop=maybe")},
                    Marked("%1 '%2': use 1, 0, true, false, yes or no")
                        .arg(QStringLiteral("--thermostop"), QStringLiteral("maybe"))},
        // the suggest checks, as the window shows them
        RefusalCase{"NoFlow",
                    {QStringLiteral("--series"), QStringLiteral("HK"), QStringLiteral("--units"),
                     QStringLiteral("metric")},
                    Marked("Flow Rate has not been entered.")},
        RefusalCase{"FileNotOpened",
                    {QStringLiteral("--open"), QStringLiteral("/nonexistent/pump.brennmoor")},
                    Marked("The file \"%1\" cannot be opened: %2.")
                        .arg(QStringLiteral("pump.brennmoor"), Marked("it does not exist"))}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.Name); });

TEST_F(SizeTranslationTest, TheReadableReportIsTranslatedAndItsNumbersAreNot) {
  const MarkedTranslation marking;
  const Run run = Size(Sized);
  EXPECT_EQ(run.Status, ExitSuitable) << run.Err.toStdString();
  for (const char* caption :
       {"Series", "Viscosity", "Flow rate", "Limits", "Filter media", "Seal", "Connection", "Recommended",
        "Chosen", "Part number", "Element", "Drops", "Order", "allowed"})
    EXPECT_TRUE(run.Out.contains(Marked(caption))) << caption;
  // The part number is a code: its line's value stays as it is.
  const QStringList lines = run.Out.split(u'\n');
  // Searches for the marked caption, so a report with an untranslated caption ends at the
  // assertion below.
  const auto partLine = std::find_if(
      lines.begin(), lines.end(), [](const QString& line) { return line.startsWith(Marked("Part number")); });
  // An assertion that stops the test, because the iterator is dereferenced next.
  ASSERT_NE(partLine, lines.end()) << run.Out.toStdString();
  // Cuts off the caption together with its mark and then the padding, which leaves the bare value;
  // any mark found in it must come from the value itself.
  const QString partNumber = partLine->mid(Marked("Part number").size()).trimmed();
  EXPECT_TRUE(partNumber.startsWith(QStringLiteral("HK "))) << partNumber.toStdString();
  EXPECT_FALSE(MarkingTranslator::HasMark(partNumber)) << partNumber.toStdString();
}

TEST_F(SizeTranslationTest, TheBatchCsvIsTheSameWithAndWithoutTranslation) {
  // An ok row, a row the checks refuse, a refused option, a broken row and an override refused.
  const std::string csv =
      "series,units,flow,media,micron,hot-viscosity,cold-viscosity,seal,size\n"
      "HK,metric,45,A,10,30,300,,\n"
      "HK,metric,,A,10,30,300,,\n"
      "XX,metric,45,A,10,30,300,,\n"
      "HK,metric,45\n"
      "LK,metric,45,A,10,30,300,Z,\n"
      "HK,metric,900,A,10,30,300,,\n"
      "HK,metric,45,A,10,400,300,,\n";
  // The dash makes the batch read its rows from the input stream, here the text above.
  const QStringList arguments{QStringLiteral("--batch"), QStringLiteral("-")};
  const Run plain = Size(arguments, csv);
  Run marked;
  {
    // The marking lasts only for this block, and the plain run was made before it, so the two runs
    // differ in nothing else.
    const MarkedTranslation marking;
    marked = Size(arguments, csv);
  }
  // The first row is fine, yet refused rows beside it make the whole batch end as rejected.
  EXPECT_EQ(plain.Status, ExitRejected);
  EXPECT_EQ(marked.Status, plain.Status);
  EXPECT_EQ(marked.Out, plain.Out);
  EXPECT_FALSE(MarkingTranslator::HasMark(marked.Out)) << marked.Out.toStdString();
  // The rows carry their messages, so that the comparison above compares messages.
  EXPECT_TRUE(plain.Out.contains(QStringLiteral("Flow Rate has not been entered.")))
      << plain.Out.toStdString();
  // A batch names the column where a single run names the option --series, so this wording is
  // checked apart from the refusals above.
  EXPECT_TRUE(plain.Out.contains(QStringLiteral("column 'series' 'XX': use HK or LK")))
      << plain.Out.toStdString();
  EXPECT_TRUE(plain.Out.contains(QStringLiteral("Hot Viscosity must be less than Cold")))
      << plain.Out.toStdString();
}

}  // namespace
