// The texts the core makes for a person go through Qt's translation (a marking translation shows
// which do), while what files keep and programs read back stays the source text.

#include "core/conditions/pressure_limits.h"
#include "core/engine/application_file.h"
#include "core/engine/calc_view.h"
#include "core/engine/drop_chart.h"
#include "core/engine/suggest.h"
#include "core/file_writer.h"
#include "core/orderform/order_info_file.h"
#include "core/orderform/report.h"

#include "tests/core/engine/suggest_inputs.h"
#include "tests/support/marking_translator.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Failure messages show the texts.
std::ostream& operator<<(std::ostream& out, const QString& text) {
  // It stands in the global namespace because googletest's printer looks for it beside QString
  // itself; inside the unnamed namespace below it would not be found, and failures would not show
  // readable text.
  return out << text.toStdString();
}

namespace {

// The expected form of a translated text, built by the translator's own Mark, so the tests never
// spell out the marks. An argument goes in after marking, with arg on the result, when it must
// stay unmarked.
QString Marked(const char* source) {
  return MarkingTranslator::Mark(QString::fromUtf8(source));
}

// Keeps one QCoreApplication alive for a whole suite, since Qt installs translators on the
// application object. The suite derived from this class builds its own through the same static
// pointer, one after the other, because Qt allows only one at a time.
class TranslationTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { application = new QCoreApplication(argc, argv); }
  static void TearDownTestSuite() {
    // Deleting here, not at program exit, lets the next suite construct its application.
    delete application;
    application = nullptr;
  }

 private:
  // QCoreApplication holds argc by reference and goes on using argv, so these have static storage
  // and outlive it.
  static inline int argc = 1;
  static inline char name[] = "translation_test";
  static inline char* argv[] = {name, nullptr};
  static inline QCoreApplication* application = nullptr;
};

// One broken rule and the message it must give. The functions change a valid starting point, and
// an empty one leaves it as it is; of HP and RL only the one that fits Kind is run. Name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
struct CheckCase {
  const char* Name;
  Series Kind;
  UnitSystem Units;
  std::function<void(SuggestInputs&)> Inputs;
  std::function<void(THPFilter&)> HP;
  std::function<void(TRLFilter&)> RL;
  const char* Expected;  // the whole message, in English
};

// Builds fresh inputs and a fresh record for each call, so the calls of one test cannot affect
// each other, and only the language differs between them.
QVector<Message> RunChecks(const CheckCase& c, TextLanguage language) {
  SuggestInputs inputs = ViscosityInputs();
  if (c.Inputs) c.Inputs(inputs);
  if (c.Kind == Series::HighPressure) {
    THPFilter record = WithMedia<THPFilter>();
    // Calling an empty std::function throws std::bad_function_call, hence the check before each of
    // the three.
    if (c.HP) c.HP(record);
    return CheckSuggestInputs(inputs, record, c.Units, FieldRewrites::Listed, language).Messages;
  }
  TRLFilter record = WithMedia<TRLFilter>();
  if (c.RL) c.RL(record);
  return CheckSuggestInputs(inputs, record, c.Units, FieldRewrites::Listed, language).Messages;
}

const Series HK = Series::HighPressure;
const Series LK = Series::ReturnLine;
const UnitSystem Metric = UnitSystem::Metric;
const UnitSystem US = UnitSystem::UsCustomary;

// Each row must break one rule only, as the test demands exactly one message. Limits that depend
// on the unit system have a row for each: 250 is over the metric 200 C, 450 over the US 400 F. The
// expected text holds the number already filled in.
const CheckCase CheckCases[] = {
    {"NoOil",
     HK,
     Metric,
     [](SuggestInputs& in) {
       // 40 hot and 10 cold are in the right order, so the missing oil is all there is to report.
       // The text is cleared after SetOilMode so that nothing this call leaves in it remains.
       SetOilMode(in, "40", "10");
       in.OilText.clear();
     },
     {},
     {},
     "Oil has not been specified"},
    {"ColdAboveHot",
     HK,
     Metric,
     [](SuggestInputs& in) { SetOilMode(in, "10", "40"); },
     {},
     {},
     "Cold Temperature must be less than Hot"},
    {"HotTooHotMetric",
     HK,
     Metric,
     [](SuggestInputs& in) { SetOilMode(in, "250", "10"); },
     {},
     {},
     "Temperature must not exceed 200 C"},
    {"HotTooHotUS",
     HK,
     US,
     [](SuggestInputs& in) { SetOilMode(in, "450", "50"); },
     {},
     {},
     "Temperature must not exceed 400 F"},
    {"ColdTooColdMetric",
     LK,
     Metric,
     [](SuggestInputs& in) { SetOilMode(in, "40", "-70"); },
     {},
     {},
     "Temparature must be at least -50 C"},
    {"ColdTooColdUS",
     HK,
     US,
     [](SuggestInputs& in) { SetOilMode(in, "100", "-70"); },
     {},
     {},
     "Temparature must be at least -60 F"},
    {"HotAboveColdViscosity",
     HK,
     Metric,
     [](SuggestInputs& in) { in.HotViscosityText = QStringLiteral("400"); },
     {},
     {},
     "Hot Viscosity must be less than Cold"},
    {"ViscosityTooHigh",
     HK,
     Metric,
     [](SuggestInputs& in) { in.ColdViscosityText = QStringLiteral("3500"); },
     {},
     {},
     "Viscosity must not exceed 3000 cSt"},
    {"ViscosityTooLowLK",
     LK,
     Metric,
     [](SuggestInputs& in) { in.HotViscosityText = QStringLiteral("20"); },
     {},
     {},
     "Viscosity must be at least 30 cSt"},
    {"NoFlow",
     HK,
     Metric,
     [](SuggestInputs& in) { in.FlowText.clear(); },
     {},
     {},
     "Flow Rate has not been entered."},
    {"NegativeFlow",
     LK,
     Metric,
     [](SuggestInputs& in) { in.FlowText = QStringLiteral("-5"); },
     {},
     {},
     "Flow Rate must be greater than zero."},
    {"FlowAboveMetric",
     HK,
     Metric,
     [](SuggestInputs& in) { in.FlowText = QStringLiteral("700"); },
     {},
     {},
     "Flow Rate must not exceed 600 litres per minute."},
    {"FlowAboveUS",
     HK,
     US,
     [](SuggestInputs& in) { in.FlowText = QStringLiteral("200"); },
     {},
     {},
     "Flow Rate must not exceed 160 gallons per minute."},
    {"MalformedFlow",
     HK,
     Metric,
     [](SuggestInputs& in) { in.FlowText = QStringLiteral("12a"); },
     {},
     {},
     "'12a' is not a valid integer value"},
    {"NoMedia",
     HK,
     Metric,
     {},
     [](THPFilter& r) { r.MediaCode = 0; },
     {},
     "Filter Media has not been specified"},
    {"NoSeal", HK, Metric, {}, [](THPFilter& r) { r.SealCode = u' '; }, {}, "Seal has not been specified"},
    {"NoConnection",
     HK,
     Metric,
     {},
     [](THPFilter& r) { r.ConnectionCode = u' '; },
     {},
     "Connection has not been specified"},
    {"NoValve", HK, Metric, {}, [](THPFilter& r) { r.ValveCode = u' '; }, {}, "Valve has not been specified"},
    {"NoRingSeal",
     LK,
     Metric,
     {},
     {},
     [](TRLFilter& r) { r.SealCode = u' '; },
     "O-Ring Seal has not been specified"},
    {"IndicatorAndLeakage",
     LK,
     Metric,
     {},
     {},
     [](TRLFilter& r) {
       // Indicator and leakage oil connection are both present and both at position 1; the shared
       // position is what the message refuses.
       r.IndicatorCode = "G 110";
       r.IndicatorPos = u'1';
       r.LeakageOil = u'L';
       r.LeakagePos = u'1';
     },
     "Indicator and Leakage Oil Connection cannot be installed in the same Position"},
};

// Adds the parameter to the fixture, so that the rows run with the application object in place.
class SuggestCheckMessages : public TranslationTest, public testing::WithParamInterface<CheckCase> {};

// Runs the same row three times: translated with the marking installed, as source text with it
// still installed, and translated with nothing installed.
TEST_P(SuggestCheckMessages, AreTranslatedForWindowsAndPlainForFiles) {
  const CheckCase& c = GetParam();
  {
    // Lives only to the end of the inner block; the last run below depends on the translation
    // being gone by then.
    const MarkedTranslation marking;
    const QVector<Message> shown = RunChecks(c, TextLanguage::Translated);
    // An assertion that stops the test, because front() of an empty vector is undefined. The count
    // also shows that no second rule was broken by the row.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().Text, Marked(c.Expected));
    // The batch's CSV takes the source text whatever translation is installed.
    const QVector<Message> plain = RunChecks(c, TextLanguage::Source);
    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(plain.front().Text, QString::fromUtf8(c.Expected));
  }
  // Without a translation Qt hands back the source text, so the window's message equals the
  // file's.
  const QVector<Message> untranslated = RunChecks(c, TextLanguage::Translated);
  ASSERT_EQ(untranslated.size(), 1);
  EXPECT_EQ(untranslated.front().Text, QString::fromUtf8(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Translation, SuggestCheckMessages, testing::ValuesIn(CheckCases),
                         [](const testing::TestParamInfo<CheckCase>& info) {
                           return std::string(info.param.Name);
                         });

// Answers the sequence's questions: the recommended size, the first connection size.
class Answers : public SuggestDialogue {
 public:
  std::optional<int> ChooseConnectionSize(const SuggestOutcome&, const ConnectionSizeChoice&) override {
    return 0;
  }
};

TEST_F(TranslationTest, AdvisoriesAfterTheSearchAreMarked) {
  // Stays installed for the whole test, so the calls with TextLanguage::Source show that the
  // argument decides, not the absence of a translation.
  const MarkedTranslation marking;
  EXPECT_EQ(NoFilterMessage(), Marked("No filter is suitable to these conditions."));
  EXPECT_EQ(NoFilterMessage(TextLanguage::Source),
            QStringLiteral("No filter is suitable to these conditions."));

  // The SAE flange on LK 014.
  TRLFilter flanged = WithMedia<TRLFilter>();
  flanged.ConnectionCode = "F ";
  // Size 1 lies outside the two sizes the refusal names, so the flange is turned down.
  flanged.ChosenSize = 1;
  const std::optional<Message> refusal = FlangeRuleMessage(flanged);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Text, Marked("SAE-Flange Connection is only available for LK 090 and LK 130 filters"));

  // The pressure-limit dialog: an advisory with a number, and a refusal.
  const PressureLimits standard = StandardLimits(Series::HighPressure);
  // The second argument is the hot limit and the third the cold one, as the empty text further
  // down shows.
  const LimitsCheck above = CheckLimits(Series::HighPressure, QStringLiteral("5"), QStringLiteral("9"),
                                        standard, UnitSystem::Metric, u'.');
  // Without this the loop would pass on an empty list and prove nothing.
  ASSERT_FALSE(above.Messages.isEmpty());
  for (const Message& message : above.Messages)
    EXPECT_TRUE(MarkingTranslator::IsMarked(message.Text)) << message.Text;
  const LimitsCheck missing =
      CheckLimits(Series::HighPressure, QString(), QStringLiteral("9"), standard, UnitSystem::Metric, u'.');
  ASSERT_EQ(missing.Messages.size(), 1);
  EXPECT_EQ(missing.Messages.front().Text, Marked("\"HOT\" Pressure Drop has not been entered."));
  const LimitsCheck plain = CheckLimits(Series::HighPressure, QString(), QStringLiteral("9"), standard,
                                        UnitSystem::Metric, u'.', TextLanguage::Source);
  EXPECT_EQ(plain.Messages.front().Text, QStringLiteral("\"HOT\" Pressure Drop has not been entered."));
}

TEST_F(TranslationTest, CalculationsAndChartTextsAreMarked) {
  const MarkedTranslation marking;
  THPFilter record = WithMedia<THPFilter>();
  // The values are set by hand instead of by a search, so the texts do not depend on which size
  // Suggest would pick.
  record.HotViscosity = 30;
  record.ColdViscosity = 300;
  record.FlowRate = 45;
  record.HotLimit = 1;
  record.ColdLimit = 4;
  record.RecommendedSize = 2;
  record.TestSize = 1;
  const DropResult drops = ComputeDrops(record, UnitSystem::Metric);
  const CalcView view = BuildCalcView(Series::HighPressure, drops, record, UnitSystem::Metric, u'.');
  ASSERT_FALSE(view.MemoLines.isEmpty());
  for (const QString& line : view.MemoLines) EXPECT_TRUE(MarkingTranslator::IsMarked(line)) << line;
  EXPECT_TRUE(MarkingTranslator::IsMarked(view.Announcement)) << view.Announcement;
  for (const QString& caption : CalcColumnCaptions() + CalcRowCaptions())
    EXPECT_TRUE(MarkingTranslator::IsMarked(caption)) << caption;
  EXPECT_TRUE(MarkingTranslator::IsMarked(PressureUnitsLine(UnitSystem::Metric)));
  // Built from the same drops while the marking is still installed, so only the language argument
  // can keep the marks out.
  const CalcView plain =
      BuildCalcView(Series::HighPressure, drops, record, UnitSystem::Metric, u'.', TextLanguage::Source);
  for (const QString& line : plain.MemoLines) EXPECT_FALSE(MarkingTranslator::HasMark(line)) << line;

  const DropChart chart = BuildDropChart(record, 1, UnitSystem::Metric, u'.');
  // The captions are listed by hand: a text added to DropChart is not checked until it is added
  // here.
  for (const QString& caption :
       {chart.Title, chart.HotLimitCaption, chart.ColdLimitCaption, chart.FlowCaption, chart.OperatingCaption,
        chart.StartUpCaption, chart.NominalCaption, chart.OperatingPointCaption, chart.StartUpPointCaption,
        chart.FlowAxis.Title, chart.DropAxis.Title, DescribeDropChart(chart)})
    EXPECT_TRUE(MarkingTranslator::IsMarked(caption)) << caption;
}

TEST_F(TranslationTest, ApplicationFileRefusalIsMarkedWithTheNameAsItsArgument) {
  const MarkedTranslation marking;
  struct Case {
    const char* Name;
    QByteArray Bytes;
    const char* Reason;  // the reason's source text, as far as it has no argument
  };
  // Each case gets one step further through the reader: text that is no complete JSON, JSON of
  // another format, then the right format and version without units.
  const Case cases[] = {
      {"NotJson", QByteArrayLiteral("{"), nullptr},
      {"NotOurs", QByteArrayLiteral("{\"format\": \"other\"}"), "it is no Brennmoor application"},
      {"NoUnits", QByteArrayLiteral("{\"format\": \"brennmoor-application\", \"version\": 1}"),
       "\"units\" is not \"metric\" or \"us\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The name holds a %1 on purpose. If the message were filled in by one arg call after another,
    // the second could replace the %1 inside the name.
    const ApplicationRead read = ReadApplicationBytes(c.Bytes, QStringLiteral("pump%1.brennmoor"));
    ASSERT_FALSE(read.Ok());
    // The name is an argument: it stands in the text once, as given, and unmarked.
    EXPECT_TRUE(MarkingTranslator::IsMarked(read.Problem)) << read.Problem;
    // The two-argument arg fills both places in one pass and leaves the name's %1 alone. With an
    // empty reason the text ends in the full stop and the closing mark; chopping these two
    // characters leaves the part that comes before any reason.
    EXPECT_TRUE(read.Problem.startsWith(Marked("The file \"%1\" cannot be opened: %2.")
                                            .arg(QStringLiteral("pump%1.brennmoor"), QString())
                                            .chopped(2)))
        << read.Problem;
    if (c.Reason) {
      // The reason is translated by itself before it goes into the message, so it carries its own
      // marks within the marked whole.
      EXPECT_TRUE(read.Problem.contains(Marked(c.Reason))) << read.Problem;
    }
  }
}

TEST_F(TranslationTest, FileWriterRefusalFollowsItsRules) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const MarkedTranslation marking;
  // The target is the folder itself, a failure that needs no special permissions or full disk to
  // bring about.
  const FileWriteResult shown = WriteFileWhole(folder.path(), "x");
  EXPECT_EQ(shown.Reason, Marked("it is a folder"));
  const FileWriteResult plain =
      WriteFileWhole(folder.path(), "x", FileWriteRules{.Language = TextLanguage::Source});
  EXPECT_EQ(plain.Reason, QStringLiteral("it is a folder"));
}

// A sized application, as a window or the command line leaves it.
FilterApplication SizedApplication() {
  FilterApplication application;
  application.Fields = ViscosityInputs();
  THPFilter record = WithMedia<THPFilter>();
  record.MediaText = MediaDisplayText(Series::HighPressure, 1, 3);
  record.SealText = SealItems().front().Text;
  record.CompanyName = QStringLiteral("Acme");
  // The media and seal texts stand both in the fields and in the record; they are set from one
  // source so that the two agree.
  application.Fields.MediaText = record.MediaText;
  application.Fields.SealText = record.SealText;
  application.Choices = record;
  return application;
}

TEST_F(TranslationTest, FilesAreTheSameWithAndWithoutTranslation) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Goes the whole way from sizing to the bytes of both files. The checks inside are EXPECT, as
  // ASSERT returns without a value and would not compile in a lambda that returns one.
  const auto files = [&](const QString& tag) {
    Answers answers;
    const FilterApplication application = SizedApplication();
    const SuggestOutcome outcome = Suggest(application, answers);
    FilterApplication sized = application;
    sized.Choices = outcome.Sized;
    // The tag keeps the two runs' files apart; it is not part of the bytes compared.
    const QString iniPath = folder.filePath(tag + QStringLiteral(".INI"));
    EXPECT_TRUE(WriteOrderInfo(
        iniPath, OrderInfo{QStringLiteral("Acme"), QStringLiteral("Press"), QStringLiteral("R-1")}));
    QFile ini(iniPath);
    EXPECT_TRUE(ini.open(QIODevice::ReadOnly));
    return ApplicationFileBytes(sized, OutcomeOf(outcome.Sized)) + ini.readAll();
  };
  const QByteArray plain = files(QStringLiteral("plain"));
  QByteArray marked;
  {
    const MarkedTranslation marking;
    marked = files(QStringLiteral("marked"));
  }
  // Looking in one result is enough, as the next line requires the other to be equal. Equality
  // alone would also hold if both had marks.
  EXPECT_FALSE(plain.contains("\xe2\x9f\xa6"));  // no mark in either
  EXPECT_EQ(marked, plain);
}

TEST_F(TranslationTest, OrderFormCaptionsAreMarkedAndNamesAreNot) {
  const MarkedTranslation marking;
  THPFilter record = WithMedia<THPFilter>();
  record.CompanyName = QStringLiteral("Acme");
  // The chosen size differs from the recommended one, so the report is built for a choice that
  // departs from the recommendation.
  record.ChosenSize = record.TestSize = 2;
  record.RecommendedSize = 1;
  const OrderReport report = BuildReport(record, UnitSystem::Metric, u'.', QStringLiteral("1/2/2026"));
  QStringList captions;
  for (int i = 0; i < report.Items.Count; ++i) {
    const ReportItem& item = report.Items.Items[i];
    // Style separates what the program words itself from what the user entered or the sizing gave.
    if (item.Style != StyleValue) captions << item.ItemText;
  }
  // Guards the loop below against passing on a report with few or no captions.
  ASSERT_GE(captions.size(), 10);
  for (const QString& caption : captions) {
    if (caption == QStringLiteral("1/2/2026")) continue;  // the date is a value in a note's place
    EXPECT_TRUE(MarkingTranslator::HasMark(caption)) << caption.toStdString();
  }
  bool companyPlain = false;
  // An item must equal the name exactly, so a marked company name would not count.
  for (int i = 0; i < report.Items.Count; ++i)
    companyPlain = companyPlain || report.Items.Items[i].ItemText == QStringLiteral("Acme");
  EXPECT_TRUE(companyPlain);
}

}  // namespace
