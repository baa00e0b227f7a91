// Options > Units in a selection window: the application converted as a saved file's conversion
// converts it, every unit relabelled (fields, increments, the pressure-limit dialog, the tooltip of
// the limits in force), the suggestion made again, a changed part number said; another window keeps
// its own units, and the order form page follows its window (Letter and inches, A4 and millimetres).

#include "core/conditions/pressure_limits.h"
#include "core/engine/application_texts.h"
#include "core/engine/option_catalog.h"
#include "core/engine/suggest.h"
#include "core/number_format.h"

#include "gui/orderform/order_form_window.h"
#include "gui/selection/compare_window.h"

#include "tests/support/window_fixture.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each test sets the window beside the engine run without one. Application builds the input,
// ShowApplication puts it into a window, and the units are switched by menu action or SwitchUnits.
// ReadApplication and FilterText are then held against ConvertedTo and PartNumberOf. The window's
// fake records dialogs and messages, so it is cleared just before the step whose messages count,
// and answers are queued before the action that opens their dialogs.
constexpr UnitSystem Metric = UnitSystem::Metric;
constexpr UnitSystem Us = UnitSystem::UsCustomary;

// Answers the connection-size question with the record's own size, as the window does.
class NoDialogs : public SuggestDialogue {
 public:
  // The 1 agrees with the u'1' that Application appends to a return-line connection code. Change
  // both together, or PartNumberOf and the window no longer describe the same filter.
  std::optional<int> ChooseConnectionSize(const SuggestOutcome&, const ConnectionSizeChoice&) override {
    return 1;
  }
};

// Oil mode, so that both temperatures and the flow convert: Shell Tellus T 46 at `hot` / `cold`.
FilterApplication Application(Series series, UnitSystem units, const char* hot, const char* cold,
                              const char* flow) {
  FilterApplication a;
  // The texts are stored as given, so hot, cold and flow must already be in `units`: "50", "0",
  // "45" for Metric, but "122", "32", "12" for Us.
  a.Units = units;
  SuggestInputs& f = a.Fields;
  f.OilMode = true;
  f.OilText = QStringLiteral("Shell Tellus T 46");
  f.HotTempText = QString::fromLatin1(hot);
  f.ColdTempText = QString::fromLatin1(cold);
  f.FlowText = QString::fromLatin1(flow);
  // Material 1 and micron 3 appear again as MediaCode and MicronCode in the record below, just as
  // the 46 of the oil's name appears as OilGrade. Text and record have to name the same choice.
  f.MediaText = MediaDisplayText(series, 1, 3);
  f.SealText = SealItems().at(0).Text;
  f.ConnectionText = ConnectionItems(series).at(0).Text;
  // No unit system is passed: limits stay in bar whatever the application's units are.
  f.Limits = StandardLimits(series);
  if (series == Series::HighPressure) {
    THPFilter r;
    r.MediaCode = 1;
    r.MicronCode = 3;
    r.OilGrade = 46;
    r.ConnectionCode = ConnectionItems(series).at(0).Code;
    f.ValveText = ValveItems().at(0).Text;
    f.IndicatorText = HPIndicatorTypes().at(0).Text;
    a.Choices = r;
  } else {
    TRLFilter r;
    r.MediaCode = 1;
    r.MicronCode = 3;
    r.OilGrade = 46;
    // A return-line code ends in the connection size, here 1; the high-pressure code above is
    // taken from the catalog as it is.
    r.ConnectionCode = QString(ConnectionItems(series).at(0).Code) + u'1';
    f.IndicatorText = RLIndicatorTypes().at(0).Text;
    f.FeatureText = FeatureDisplayText(0, false);
    a.Choices = r;
  }
  return a;
}

// The part number the suggest sequence gives `a`, without a window.
QString PartNumberOf(const FilterApplication& a) {
  NoDialogs answers;
  // An empty part number means that there is no filter to compare; the search for an edge flow
  // skips such flows.
  return OutcomeOf(Suggest(a, answers).Sized).PartNumber;
}

// Lets a typed test, which knows just its window type, pick the matching application. Every type
// but HPWindow counts as return line, so a further window type would need its own case.
template <class Window>
Series SeriesOf() {
  return std::is_same_v<Window, HPWindow> ? Series::HighPressure : Series::ReturnLine;
}

template <class Window>
class UnitSwitchTest : public ::testing::Test {};
using Windows = ::testing::Types<HPWindow, RLWindow>;
// Runs each TYPED_TEST of this suite once per window type; it has to stand before the first of
// them.
TYPED_TEST_SUITE(UnitSwitchTest, Windows);

// What the window shows of its units.
template <class Window>
void ExpectShownIn(const Window& w, UnitSystem units) {
  const bool metric = units == Metric;
  EXPECT_EQ(w.form->Units(), units);
  // The word `template` is needed because w depends on the Window parameter; without it the "<"
  // would be read as less-than.
  EXPECT_EQ(w.template Find<QLabel>("TemperatureLabel")->text(), metric ? "\u00B0C" : "\u00B0F");
  EXPECT_EQ(w.template Find<QLabel>("FlowRateLabel")->text(), metric ? "l/min" : "gal/min");
  EXPECT_EQ(w.Spin("EFlowRate")->Increment(), metric ? 10 : 1);
  // The comma and blank belong to the check: "gal/min" itself ends in "l/min", so the bare unit
  // would let US text pass as metric.
  EXPECT_TRUE(
      w.Spin("EFlowRate")->Editor()->accessibleDescription().endsWith(metric ? ", l/min" : ", gal/min"));
  EXPECT_TRUE(
      w.Spin("HotTempEdit")->Editor()->accessibleDescription().endsWith(metric ? ", \u00B0C" : ", \u00B0F"));
  EXPECT_EQ(w.Action("MetricUnits1")->isChecked(), metric);
  EXPECT_EQ(w.Action("UsUnits1")->isChecked(), !metric);
  // The dialogs the window opens.
  EXPECT_EQ(w.calc->Units(), units);
  EXPECT_EQ(w.limits->Units(), units);
  const QString unit = PressureUnit(units);
  EXPECT_TRUE(w.limits->template findChild<QLabel*>("MaxPressureDropLabel")->text().endsWith(" - " + unit));
  // Expected texts are built with the system's own separator, so the comparison holds on a machine
  // with a decimal comma too.
  const QChar separator = SystemDecimalSeparator();
  // The first field is the hot limit.
  EXPECT_EQ(w.limits->template findChild<QLineEdit*>()->text(),
            LimitFieldText(w.limits->HotLimit(), units, separator));
  // The limits in force, in the menu's tooltip.
  auto* options = w.form->template findChild<QMenu*>("Options1");
  // Emitting the signal stands for opening the menu: the tooltip is checked as the user would find
  // it, without a popup that would wait for input.
  emit options->aboutToShow();
  EXPECT_EQ(w.Action("StandardPressureLimits")->toolTip(),
            QStringLiteral("Limits in force: hot %1, cold %2")
                .arg(PressureText(w.limits->HotLimit(), units, separator),
                     PressureText(w.limits->ColdLimit(), units, separator)));
}

TYPED_TEST(UnitSwitchTest, SwitchingConvertsRelabelsAndSuggestsAgain) {
  const Series series = SeriesOf<TypeParam>();
  TypeParam w(Metric);
  w.form->ShowApplication(Application(series, Metric, "50", "0", "45"));
  ASSERT_FALSE(w.FilterText().isEmpty());
  // Read back from the window rather than reusing the input, so the expected conversion starts
  // from exactly what the controls hold.
  const FilterApplication before = w.form->ReadApplication();
  // Drops what ShowApplication may have recorded; the empty lists expected below then speak for
  // the switch alone.
  w.fake.Clear();

  w.Action("UsUnits1")->trigger();
  const FilterApplication after = w.form->ReadApplication();
  const FilterApplication expected = ConvertedTo(before, Us);
  EXPECT_EQ(after.Units, Us);
  EXPECT_EQ(after.Fields.HotTempText, expected.Fields.HotTempText);
  EXPECT_EQ(after.Fields.ColdTempText, expected.Fields.ColdTempText);
  EXPECT_EQ(after.Fields.FlowText, expected.Fields.FlowText);
  // The literals check the conversion itself, since `expected` comes from the same engine: 45 /
  // 3.785 = 11.9, rounded to 12, and 50 * 1.8 + 32 = 122.
  EXPECT_EQ(after.Fields.FlowText, "12") << "45 l/min";
  EXPECT_EQ(after.Fields.HotTempText, "122");
  EXPECT_EQ(after.Fields.Limits, before.Fields.Limits) << "limits are kept in bar";
  ExpectShownIn(w, Us);
  // The suggestion is made again, in US units, with no dialog.
  EXPECT_EQ(w.FilterText(), PartNumberOf(expected));
  EXPECT_TRUE(w.OrderEnabled());
  EXPECT_EQ(w.fake.dialogTitles, QStringList());
  EXPECT_EQ(w.fake.Texts(), QStringList()) << "the part number stays";
  EXPECT_TRUE(w.form->HasUnsavedChanges()) << "the application typed in stays one to save";

  w.Action("MetricUnits1")->trigger();
  ExpectShownIn(w, Metric);
  // The way back starts from the rounded US numbers, not from `before`. Here 12 gal/min is 45.4
  // l/min and gives 45 again, but 60 l/min becomes 16 gal/min and then 61.
  EXPECT_EQ(w.form->ReadApplication().Fields.FlowText, ConvertedTo(expected, Metric).Fields.FlowText);
}

TYPED_TEST(UnitSwitchTest, ThePressureLimitDialogStepsInTheWindowsUnits) {
  TypeParam w(Metric);
  w.Action("UsUnits1")->trigger();
  EXPECT_FALSE(w.form->HasUnsavedChanges()) << "a fresh window switched is still fresh";
  const QChar separator = SystemDecimalSeparator();
  // The answer runs while the dialog is open, inside the trigger() below, so it must be queued
  // first. Its references stay valid because the call ends before the test does.
  w.fake.QueueAnswer([&](QDialog* dialog) {
    auto* hot = dialog->findChild<QLineEdit*>();
    EXPECT_NE(hot, nullptr);
    // ASSERT_NE can't be used in a lambda that returns a value, so the null case is left by hand
    // before the pointer is used.
    if (!hot) return static_cast<int>(ResultCancel);
    // The first field is the hot limit, shown in psi and stepped by the psi step.
    EXPECT_EQ(hot->text(), LimitFieldText(w.limits->HotLimit(), Us, separator));
    // Worked out before the click, because the click changes the text it starts from.
    const std::optional<QString> up = SteppedLimitText(hot->text(), true, Us, separator);
    EXPECT_TRUE(up.has_value());
    dialog->findChild<QToolButton*>("HotSpinButtonUp")->click();
    EXPECT_EQ(hot->text(), up.value_or(QString()));
    return static_cast<int>(ResultCancel);
  });
  w.Action("CustomPressureLimits")->trigger();
  // Zero shows that the dialog did open; otherwise the expectations inside the answer would never
  // have run and the test would pass without them.
  EXPECT_EQ(w.fake.TakeUnusedAnswers(), 0);
}

TEST(UnitSwitch, AnotherWindowKeepsItsOwnUnits) {
  HPWindow first(Metric);
  HPWindow second(Metric);
  // Both windows get the same application, so a switch that reached the second one would show at
  // once as 12 instead of 45.
  const FilterApplication a = Application(Series::HighPressure, Metric, "50", "0", "45");
  first.form->ShowApplication(a);
  second.form->ShowApplication(a);
  first.Action("UsUnits1")->trigger();
  ExpectShownIn(first, Us);
  ExpectShownIn(second, Metric);
  EXPECT_EQ(second.form->ReadApplication().Fields.FlowText, "45");
  EXPECT_EQ(second.form->ReadApplication().Units, Metric);
}

TEST(UnitSwitch, TheCompareWindowFollowsItsWindow) {
  RLWindow w(Metric);
  w.form->ShowApplication(Application(Series::ReturnLine, Metric, "50", "0", "60"));
  w.Action("CompareSizes1")->trigger();
  auto* compare = w.form->findChild<TCompareWindow*>(QStringLiteral("CompareWindow"));
  ASSERT_NE(compare, nullptr);
  auto* sizes = compare->findChild<QTableWidget*>(QStringLiteral("SizesGrid"));
  ASSERT_NE(sizes, nullptr);
  // Reads the headers afresh on each call, so the same lambda serves before and after the switch.
  const auto columns = [sizes] {
    QStringList names;
    for (int column = 0; column < sizes->columnCount(); ++column)
      names << sizes->horizontalHeaderItem(column)->text();
    return names;
  };
  EXPECT_TRUE(columns().contains("Hot limit (bar)"));
  // The compare window is still open here, and the pointers found above go on being used: its
  // table must be relabelled in place.
  w.Action("UsUnits1")->trigger();
  const QStringList us = columns();
  EXPECT_EQ(us.first(), "Operating drop (psi)");
  EXPECT_TRUE(us.contains("Nominal flow (gal/min)"));
  const int hot = static_cast<int>(us.indexOf("Hot limit (psi)"));
  // indexOf gives -1 for a missing header, which must not reach item() as a column.
  ASSERT_GE(hot, 0);
  // 0.5 * 14.504 = 7.25, shown with one decimal as 7.3.
  EXPECT_EQ(sizes->item(0, hot)->text(), "7.3") << "0.5 bar";
}

// Round trips of sized applications: the same filter at the end, and a part number that changes on
// the way is said at once.
struct RoundTrip {
  // Names the case in a failure message, through SCOPED_TRACE.
  const char* Name;
  Series TheSeries;
  // Hot, Cold and Flow are metric texts, in degrees Celsius and l/min, since each round trip
  // starts in Metric.
  const char* Hot;
  const char* Cold;
  const char* Flow;
};

const RoundTrip RoundTrips[] = {
    {"HkWarm", Series::HighPressure, "50", "0", "45"},
    {"HkCold", Series::HighPressure, "40", "-10", "120"},
    {"LkWarm", Series::ReturnLine, "50", "0", "60"},
    {"LkLarge", Series::ReturnLine, "60", "10", "150"},
};

// Window must be the type that fits c.TheSeries; the caller sees to that. A failed ASSERT leaves
// just this function, so the remaining round trips still run.
template <class Window>
void ExpectRoundTrip(const RoundTrip& c) {
  SCOPED_TRACE(c.Name);
  const FilterApplication a = Application(c.TheSeries, Metric, c.Hot, c.Cold, c.Flow);
  Window w(Metric);
  w.form->ShowApplication(a);
  const QString start = w.FilterText();
  // Without a part number at the start, the comparison at the end could succeed on two empty
  // texts.
  ASSERT_FALSE(start.isEmpty());
  const FilterApplication before = w.form->ReadApplication();
  // Moves along with each switch, so the way to US units and the way back are judged separately: a
  // number that changes and then changes back has to be announced twice.
  QString previous = start;
  for (const UnitSystem to : {Us, Metric}) {
    w.fake.Clear();
    w.form->SwitchUnits(to);
    const QString now = w.FilterText();
    if (now == previous) {
      EXPECT_EQ(w.fake.Texts(), QStringList()) << "nothing changed, nothing said";
    } else {
      // ASSERT, because messages[0] is read next and must exist.
      ASSERT_EQ(w.fake.messages.size(), 1) << "a changed part number is never silent";
      EXPECT_EQ(w.fake.messages[0].Kind, MessageKind::Warning);
      EXPECT_TRUE(w.fake.messages[0].Text.contains(previous) && w.fake.messages[0].Text.contains(now));
    }
    previous = now;
  }
  // The numbers are those of the two conversions (a rounded flow may come back one off), and the
  // filter is the one the window started with.
  const FilterApplication back = ConvertedTo(ConvertedTo(before, Us), Metric);
  const FilterApplication after = w.form->ReadApplication();
  EXPECT_EQ(after.Fields.HotTempText, back.Fields.HotTempText);
  EXPECT_EQ(after.Fields.ColdTempText, back.Fields.ColdTempText);
  EXPECT_EQ(after.Fields.FlowText, back.Fields.FlowText);
  EXPECT_EQ(w.FilterText(), start);
  // The element number is compared from the records as well, as the same part number in the window
  // says nothing about the stored choices.
  EXPECT_EQ(OutcomeOf(after.Choices).ElementNumber, OutcomeOf(before.Choices).ElementNumber);
  EXPECT_FALSE(w.Edit("Element")->text().isEmpty());
}

TEST(UnitSwitch, ARoundTripGivesTheSameFilter) {
  for (const RoundTrip& c : RoundTrips) {
    // The series is known at run time but the window is a template argument, hence the branch.
    if (c.TheSeries == Series::HighPressure)
      ExpectRoundTrip<HPWindow>(c);
    else
      ExpectRoundTrip<RLWindow>(c);
  }
}

TEST(UnitSwitch, APartNumberTheRoundedNumbersChangeIsSaid) {
  // A flow at a size's edge: the gallons, rounded, give another size.
  FilterApplication edge;
  // `edge` starts with an empty flow text, which doubles as "not found yet": the loop ends at the
  // first flow that fits, or at 400 without one.
  for (int flow = 5; flow <= 400 && edge.Fields.FlowText.isEmpty(); ++flow) {
    // Application takes a plain pointer, so the bytes need a named owner that lives through the
    // call.
    const QByteArray text = QByteArray::number(flow);
    const FilterApplication a = Application(Series::HighPressure, Metric, "50", "0", text.constData());
    const QString metricPart = PartNumberOf(a);
    if (!metricPart.isEmpty() && PartNumberOf(ConvertedTo(a, Us)) != metricPart) edge = a;
  }
  ASSERT_FALSE(edge.Fields.FlowText.isEmpty()) << "no flow between 5 and 400 l/min changes the size";
  HPWindow w(Metric);
  w.form->ShowApplication(edge);
  const SavedOutcome before = OutcomeOf(w.form->ReadApplication().Choices);
  w.fake.Clear();
  w.form->SwitchUnits(Us);
  const SavedOutcome after = OutcomeOf(w.form->ReadApplication().Choices);
  EXPECT_NE(after.PartNumber, before.PartNumber);
  EXPECT_EQ(w.FilterText(), after.PartNumber);
  ASSERT_EQ(w.fake.messages.size(), 1);
  // Compares the whole message with the engine's text for the two outcomes; the next check pins
  // its opening words, so the wording is not tested against itself alone.
  EXPECT_EQ(w.fake.messages[0], (Message{MessageKind::Warning, ConvertedOutcomeText(before, after, Us)}));
  EXPECT_TRUE(w.fake.messages[0].Text.startsWith("With the numbers converted to US units, the part number"));
}

// Returns what pdfinfo prints about a file, or an empty text if it can't be started or takes over
// 30 seconds. The paper check then fails, as neither paper name is found.
QString PdfInfo(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {path});
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The order form of a window switched to `to`: its page in `to`, and the PDF on the paper of `to`.
template <class Window>
void ExpectOrderFormIn(UnitSystem start, UnitSystem to) {
  const Series series = SeriesOf<Window>();
  Window w(start);
  // The same application in the start units: 122 and 32 degrees Fahrenheit are 50 and 0 Celsius,
  // and 12 gal/min is about 45 l/min.
  w.form->ShowApplication(Application(series, start, start == Metric ? "50" : "122",
                                      start == Metric ? "0" : "32", start == Metric ? "45" : "12"));
  w.form->SwitchUnits(to);
  // Without a suggestion the order button opens nothing, and the queued answers would be left
  // over.
  ASSERT_TRUE(w.OrderEnabled());
  // The folder is deleted when this goes out of scope, so the PDF has to be examined before the
  // function returns.
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("order.pdf"));
  // Empty until the order form is seen, so a form that never opened can't pass for one in the
  // right units.
  std::optional<UnitSystem> pageUnits;
  w.fake.QueueAnswer(AnswerWith(ResultOk));  // the order details
  w.fake.QueueAnswer([&](QDialog* dialog) {
    auto* form = qobject_cast<TOrderFormWindow*>(dialog);
    EXPECT_NE(form, nullptr);
    if (!form) return static_cast<int>(ResultCancel);
    pageUnits = form->Report().Units;
    // Opens the file dialog while this answer is still running. The third answer is therefore used
    // inside the second, and all three must be queued before the button is clicked.
    form->findChild<QAction*>(QStringLiteral("SavePdf1"))->trigger();
    return static_cast<int>(ResultCancel);
  });
  w.fake.QueueAnswer([&](QDialog* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    EXPECT_NE(files, nullptr);
    if (!files) return static_cast<int>(ResultCancel);
    files->selectFile(path);
    return static_cast<int>(ResultOk);
  });
  w.Button("OrderBtn")->click();
  EXPECT_EQ(w.fake.TakeUnusedAnswers(), 0);
  EXPECT_EQ(pageUnits, to);
  const QString info = PdfInfo(path);
  EXPECT_TRUE(info.contains(to == Us ? QStringLiteral("(letter)") : QStringLiteral("(A4)")))
      << info.toStdString();
}

TYPED_TEST(UnitSwitchTest, TheOrderFormFollowsItsWindow) {
  // Both directions are needed: a page fixed to one paper would still pass one of them.
  ExpectOrderFormIn<TypeParam>(Metric, Us);
  ExpectOrderFormIn<TypeParam>(Us, Metric);
}

}  // namespace
