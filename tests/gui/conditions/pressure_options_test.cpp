/*
 * Drives the pressure-limit dialogs of both filter series, in bar and in psi, and checks their
 * texts, messages, results and stored limits. Make builds a dialog and Show queues one scripted
 * answer in the fake and executes the dialog; the answer works the real widgets, and what it
 * returns becomes the result of the execution. The dialog keeps its limits in bar whatever unit it
 * shows, so tests in psi compare against a text value divided by PsiPerBar. The dialog outlives
 * each execution, which lets a test show it again and look at what it kept, while messages and
 * beeps pile up in the fake until it is cleared.
 */
#include "gui/conditions/pressure_options.h"

#include "core/number_format.h"

#include "tests/support/fake_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A text with the desktop's decimal separator in place of every full stop between two digits.
QString Dec(const char* text) {
  // The lookarounds consume no digits, so both stops in "1.2.3" are replaced, while the one that
  // ends a sentence stays: with a comma as separator, "exceed 10.0 bar." becomes "exceed 10,0
  // bar."
  static const QRegularExpression decimalPoint(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
  return QString::fromLatin1(text).replace(decimalPoint, QString(SystemDecimalSeparator()));
}

// The dialog's result when an answer leaves it open.
constexpr int StillOpen = -100;

// One pressure-limit dialog of either series, made in either unit system, shown through the seam.
class LimitsDialogTest : public ::testing::Test {
 protected:
  // Replaces any earlier dialog, so the new one starts from its own initial limits. It must run
  // before the accessors below, and it records the series because they choose object names by it.
  void Make(Series series, bool metric) {
    const UnitSystem units = metric ? UnitSystem::Metric : UnitSystem::UsCustomary;
    series_ = series;
    if (series == Series::HighPressure)
      dialog_ = std::make_unique<TPressureOptions>(units);
    else
      dialog_ = std::make_unique<TRLPressureOptions>(units);
  }

  // The queued answer holds drive by reference, so it has to run inside this Exec call, while the
  // caller's function still exists.
  int Show(const std::function<int()>& drive) {
    fake.QueueAnswer([&drive](QDialog*) { return drive(); });
    return Dialogs().Exec(dialog_.get());
  }

  [[nodiscard]] TPressureLimitsDialog& Dialog() const { return *dialog_; }
  [[nodiscard]] QLineEdit* Hot() const {
    return Field(series_ == Series::HighPressure ? "HPHotPressure" : "RLHotPressure");
  }
  [[nodiscard]] QLineEdit* Cold() const {
    return Field(series_ == Series::HighPressure ? "HPColdPressure" : "RLColdPressure");
  }
  // Gives null when no line edit has this object name; the name is matched exactly, including
  // case.
  [[nodiscard]] QLineEdit* Field(const char* name) const {
    return dialog_->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  // Searching for the common base class finds push buttons and tool buttons alike, so one helper
  // serves OK, Cancel and the spin arrows.
  [[nodiscard]] QAbstractButton* Button(const char* name) const {
    return dialog_->findChild<QAbstractButton*>(QString::fromLatin1(name));
  }
  // The two series spell the name with different case, so one shared name would find nothing in
  // one of them.
  [[nodiscard]] QAbstractButton* Ok() const {
    return Button(series_ == Series::HighPressure ? "OKBtn" : "OkBtn");
  }

  // Visibility decides first, because result() says something about the user's answer only once
  // the dialog has closed.
  int ResultOrOpen() const { return dialog_->isVisible() ? StillOpen : dialog_->result(); }

  // Types the two values, presses OK and returns the result (StillOpen when it stays open).
  int EnterAndConfirm(const QString& hot, const QString& cold) {
    return Show([&] {
      // setText sends no key events, so a test can enter texts that the key filter would refuse.
      Hot()->setText(hot);
      Cold()->setText(cold);
      Ok()->click();
      // Read before Cancel is clicked: closing would otherwise turn a refused OK into
      // ResultCancel.
      const int result = ResultOrOpen();
      if (result == StillOpen) Button("CancelBtn")->click();
      return result;
    });
  }

  // Declared before dialog_, so it is destroyed after it. GoogleTest builds a new fixture for each
  // test, so messages and beeps start empty.
  FakeDialogs fake;

 private:
  Series series_ = Series::HighPressure;
  std::unique_ptr<TPressureLimitsDialog> dialog_;
};

// The hot and cold texts are written with a full stop and pass through Dec before they are
// compared.
struct FirstShowCase {
  const char* name;
  Series series;
  bool metric;
  const char* caption;
  const char* heading;
  const char* hot;
  const char* cold;
};

class FirstShowing : public LimitsDialogTest, public ::testing::WithParamInterface<FirstShowCase> {};

TEST_P(FirstShowing, ShowsTheStandardValuesInTheUsersUnit) {
  const FirstShowCase& c = GetParam();
  Make(c.series, c.metric);
  const PressureLimits standard = StandardLimits(c.series);
  // The stored limits must equal the standard exactly, in psi too: showing them rounded to one
  // decimal must not change them before the user confirms.
  EXPECT_EQ(Dialog().HotLimit(), standard.HotLimit);
  EXPECT_EQ(Dialog().ColdLimit(), standard.ColdLimit);
  Show([&] {
    EXPECT_EQ(Dialog().windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(Dialog().findChild<QLabel*>(QStringLiteral("MaxPressureDropLabel"))->text(),
              QString::fromLatin1(c.heading));
    EXPECT_EQ(Hot()->text(), Dec(c.hot));
    EXPECT_EQ(Cold()->text(), Dec(c.cold));
    for (const char* name : {"HotSpinButton", "ColdSpinButton"})
      EXPECT_NE(Dialog().findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name : {"TravekDefault", "CancelBtn"}) EXPECT_NE(Button(name), nullptr) << name;
    EXPECT_EQ(Button("TravekDefault")->text(), "Standard");
    QStringList captions;
    // The buddy links a caption to the field it names, so this picks out the two field captions
    // and leaves out labels such as the heading.
    for (const QLabel* label : Dialog().findChildren<QLabel*>())
      if (label->buddy()) captions << label->text();
    EXPECT_EQ(captions, QStringList({"Hot", "Cold"}));
    EXPECT_NE(Ok(), nullptr);
    // AnswerWith makes a function that takes the dialog; calling it here ends the script with
    // ResultCancel.
    return AnswerWith(ResultCancel)(&Dialog());
  });
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FirstShowing,
    ::testing::Values(FirstShowCase{"HighPressureMetric", Series::HighPressure, true, "Pressure Limits",
                                    "Maximum Pressure Drop Across Filter - bar", "1.0", "4.0"},
                      FirstShowCase{"ReturnLineMetric", Series::ReturnLine, true, "Pressure Options",
                                    "Maximum Pressure Drop Across Filter - bar", "0.5", "1.0"},
                      FirstShowCase{"HighPressureUs", Series::HighPressure, false, "Pressure Limits",
                                    "Maximum Pressure Drop Across Filter - psi", "14.5", "58.0"},
                      FirstShowCase{"ReturnLineUs", Series::ReturnLine, false, "Pressure Options",
                                    "Maximum Pressure Drop Across Filter - psi", "7.3", "14.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// In metric the shown texts read back as exactly the standard limits, so OK counts as a reset: it
// reports ResultAll with a message, not ResultOk.
TEST_F(LimitsDialogTest, OkWithTheStandardValuesInMetricResetsToStandard) {
  for (Series series : {Series::HighPressure, Series::ReturnLine}) {
    Make(series, true);
    // Drops the first series' message, so that the exact comparison below sees one message in each
    // round.
    fake.Clear();
    const int result = Show([&] {
      Ok()->click();
      return ResultOrOpen();
    });
    EXPECT_EQ(result, ResultAll);
    EXPECT_EQ(fake.messages,
              (QVector<Message>{
                  {MessageKind::Information,
                   QStringLiteral("Pressure limits reset to standard levels (as recommended by TRAVEK)")}}));
    EXPECT_EQ(Dialog().HotLimit(), StandardLimits(series).HotLimit);
    EXPECT_EQ(Dialog().ColdLimit(), StandardLimits(series).ColdLimit);
  }
}

// The one-decimal psi text does not read back as the standard value. 14.5 psi comes out just under
// 1.0 bar, which gives custom limits without a message; 7.3 psi comes out near 0.503 bar, above
// the 0.5 bar recommendation, which gives the notice for the return-line series.
TEST_F(LimitsDialogTest, OkWithTheShownStandardValuesInPsiGivesCustomLimits) {
  Make(Series::HighPressure, false);
  EXPECT_EQ(Show([&] {
              Ok()->click();
              return ResultOrOpen();
            }),
            ResultOk);
  EXPECT_TRUE(fake.messages.isEmpty());
  EXPECT_DOUBLE_EQ(Dialog().HotLimit(), 14.5 / PsiPerBar);
  EXPECT_DOUBLE_EQ(Dialog().ColdLimit(), 58.0 / PsiPerBar);

  Make(Series::ReturnLine, false);
  EXPECT_EQ(Show([&] {
              Ok()->click();
              return ResultOrOpen();
            }),
            ResultOk);
  EXPECT_EQ(fake.Texts(),
            QStringList{Dec("\"HOT\" Pressure Drop exceeds TRAVEK recommendation of 7.3 psi.")});
  // Texts() carries the wording alone, so the kind is checked separately.
  EXPECT_EQ(fake.messages.front().Kind, MessageKind::Information);
  EXPECT_DOUBLE_EQ(Dialog().HotLimit(), 7.3 / PsiPerBar);
}

// The result is either the dialog's own code or StillOpen for a refused entry; the messages are
// listed in the order they must appear.
struct ConfirmCase {
  const char* name;
  Series series;
  const char* hot;
  const char* cold;
  int result;
  QVector<Message> messages;
};

class Confirming : public LimitsDialogTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(Confirming, ShowsTheMessagesInOrderAndClosesOnlyWhenAccepted) {
  const ConfirmCase& c = GetParam();
  Make(c.series, true);
  QVector<Message> expected = c.messages;
  // The expected messages contain numbers as well, so they need the same separator as the entered
  // texts.
  for (Message& m : expected) m.Text = Dec(m.Text.toLatin1().constData());
  const int result = Show([&] {
    Hot()->setText(Dec(c.hot));
    Cold()->setText(Dec(c.cold));
    Ok()->click();
    // Taken before the clean-up click on Cancel, which would change it.
    const int shown = ResultOrOpen();
    if (shown == StillOpen) {
      // The entered texts are left as they were.
      EXPECT_EQ(Hot()->text(), Dec(c.hot));
      EXPECT_EQ(Cold()->text(), Dec(c.cold));
      Button("CancelBtn")->click();
    }
    return shown;
  });
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(fake.messages, expected);
}

// Shared by the zero and the empty case, because a hot value of 0 counts as not entered.
const Message HotMissing{MessageKind::Warning, QStringLiteral("\"HOT\" Pressure Drop has not been entered.")};

// Warnings and errors keep the dialog open, while information messages let it close with ResultOk:
// 1.5 and 6 bar exceed 1.0 and 4.0, so two notices appear, hot first. In HotTwelve the value 12 is
// also above the cold 4.0, yet just the upper-bound warning is expected, so that check must come
// first and stop the rest. The hot-above-cold warning ends with a full stop for one series and
// without one for the other.
INSTANTIATE_TEST_SUITE_P(
    Messages, Confirming,
    ::testing::Values(
        ConfirmCase{"HotZero", Series::HighPressure, "0", "4.0", StillOpen, {HotMissing}},
        ConfirmCase{"HotEmpty", Series::ReturnLine, "", "1.0", StillOpen, {HotMissing}},
        ConfirmCase{"HotTwelve",
                    Series::HighPressure,
                    "12",
                    "4.0",
                    StillOpen,
                    {{MessageKind::Warning, "\"HOT\" Pressure Drop must not exceed 10.0 bar."}}},
        ConfirmCase{"ColdEmpty",
                    Series::HighPressure,
                    "1.0",
                    "",
                    StillOpen,
                    {{MessageKind::Warning, "\"COLD\" Pressure Drop has not been entered."}}},
        ConfirmCase{"HotAboveColdHighPressure",
                    Series::HighPressure,
                    "2",
                    "1.5",
                    StillOpen,
                    {{MessageKind::Warning, "\"HOT\" Pressure Drop must be less than \"COLD\"."}}},
        ConfirmCase{"HotAboveColdReturnLine",
                    Series::ReturnLine,
                    "2",
                    "1.5",
                    StillOpen,
                    {{MessageKind::Warning, "\"HOT\" Pressure Drop must be less than \"COLD\""}}},
        ConfirmCase{
            "BothAboveRecommendation",
            Series::HighPressure,
            "1.5",
            "6",
            ResultOk,
            {{MessageKind::Information, "\"HOT\" Pressure Drop exceeds TRAVEK recommendation of 1.0 bar."},
             {MessageKind::Information, "\"COLD\" Pressure Drop exceeds TRAVEK recommendation of 4.0 bar."}}},
        ConfirmCase{"CustomBelowStandard", Series::ReturnLine, "0.3", "0.8", ResultOk, {}},
        ConfirmCase{"MalformedNumber",
                    Series::HighPressure,
                    "1.2.3",
                    "4.0",
                    StillOpen,
                    {{MessageKind::Error, "'1.2.3' is not a valid floating point value"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// 150 psi is over the 10 bar bound, shown as 145.0 psi, and also over the cold value; one message
// proves that the bound is tested first and quoted in the user's unit.
TEST_F(LimitsDialogTest, HotAboveBoundInPsiNamesThePsiBound) {
  Make(Series::HighPressure, false);
  EXPECT_EQ(EnterAndConfirm(QStringLiteral("150"), Dec("58.0")), StillOpen);
  EXPECT_EQ(fake.Texts(), QStringList{Dec("\"HOT\" Pressure Drop must not exceed 145.0 psi.")});
}

TEST_F(LimitsDialogTest, AcceptedLimitsAreKeptAndShownNextTime) {
  Make(Series::HighPressure, true);
  EXPECT_EQ(EnterAndConfirm(Dec("0.8"), Dec("3.5")), ResultOk);
  EXPECT_DOUBLE_EQ(Dialog().HotLimit(), 0.8);
  EXPECT_DOUBLE_EQ(Dialog().ColdLimit(), 3.5);
  // Executes the same dialog object again, so the fields must be filled from the limits accepted
  // before and not from the standard ones.
  Show([&] {
    EXPECT_EQ(Hot()->text(), Dec("0.8"));
    EXPECT_EQ(Cold()->text(), Dec("3.5"));
    return AnswerWith(ResultCancel)(&Dialog());
  });
  EXPECT_DOUBLE_EQ(Dialog().HotLimit(), 0.8);
}

// The start and expected texts are in the case's own unit, and the arrow is found by its object
// name.
struct SpinCase {
  const char* name;
  bool metric;
  const char* field;  // "Hot" or "Cold"
  const char* start;
  const char* arrow;  // the arrow button's object name
  const char* expected;
};

class Spinning : public LimitsDialogTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(Spinning, StepsWithinTheBoundsWithoutChangingTheLimits) {
  const SpinCase& c = GetParam();
  Make(Series::HighPressure, c.metric);
  Show([&] {
    QLineEdit* field = QString::fromLatin1(c.field) == QStringLiteral("Hot") ? Hot() : Cold();
    field->setText(Dec(c.start));
    QAbstractButton* arrow = Button(c.arrow);
    EXPECT_NE(arrow, nullptr);
    // A fatal ASSERT returns without a value, which does not compile in a lambda that returns int,
    // so the null case is guarded by hand.
    if (arrow) QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(field->text(), Dec(c.expected));
    return AnswerWith(ResultCancel)(&Dialog());
  });
  EXPECT_TRUE(fake.messages.isEmpty());
  EXPECT_EQ(Dialog().HotLimit(), 1.0);
  EXPECT_EQ(Dialog().ColdLimit(), 4.0);
}

// One step is 0.1 in bar (1.0 to 1.1, 4.0 to 3.9) and 0.5 in psi (14.5 to 15.0). At 10.0 bar,
// 145.0 psi and 0.0 a further step must leave the text as it is.
INSTANTIATE_TEST_SUITE_P(
    Bounds, Spinning,
    ::testing::Values(SpinCase{"UpAtTopMetric", true, "Hot", "10.0", "HotSpinButtonUp", "10.0"},
                      SpinCase{"UpAtTopUs", false, "Cold", "145.0", "ColdSpinButtonUp", "145.0"},
                      SpinCase{"DownAtZero", true, "Cold", "0.0", "ColdSpinButtonDown", "0.0"},
                      SpinCase{"UpFromOneMetric", true, "Hot", "1.0", "HotSpinButtonUp", "1.1"},
                      SpinCase{"UpFrom14_5Us", false, "Hot", "14.5", "HotSpinButtonUp", "15.0"},
                      SpinCase{"DownMetric", true, "Cold", "4.0", "ColdSpinButtonDown", "3.9"}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts from the return-line standard of 0.5 and 1.0 bar: one step up gives 0.6 and two steps
// down give 0.8.
TEST_F(LimitsDialogTest, ArrowKeysInTheFieldStepToo) {
  Make(Series::ReturnLine, true);
  Show([&] {
    QTest::keyClick(Hot(), Qt::Key_Up);
    EXPECT_EQ(Hot()->text(), Dec("0.6"));
    QTest::keyClick(Cold(), Qt::Key_Down);
    QTest::keyClick(Cold(), Qt::Key_Down);
    EXPECT_EQ(Cold()->text(), Dec("0.8"));
    return AnswerWith(ResultCancel)(&Dialog());
  });
}

TEST_F(LimitsDialogTest, SpinOnAMalformedNumberShowsAnErrorAndChangesNothing) {
  Make(Series::HighPressure, true);
  Show([&] {
    // The trailing x keeps this text malformed whatever the decimal separator is, so it needs no
    // Dec.
    Hot()->setText(QStringLiteral("1.2.3x"));
    QTest::mouseClick(Button("HotSpinButtonUp"), Qt::LeftButton);
    EXPECT_EQ(Hot()->text(), QStringLiteral("1.2.3x"));
    EXPECT_TRUE(Dialog().isVisible());
    return AnswerWith(ResultCancel)(&Dialog());
  });
  EXPECT_EQ(fake.messages,
            (QVector<Message>{
                {MessageKind::Error, QStringLiteral("'1.2.3x' is not a valid floating point value")}}));
}

TEST_F(LimitsDialogTest, KeyFilterRefusesOtherKeysWithABeep) {
  Make(Series::HighPressure, true);
  Show([&] {
    QLineEdit* hot = Hot();
    // The field opens with the current limit in it, which would use up part of the eight
    // characters allowed.
    hot->clear();
    QTest::keyClick(hot, Qt::Key_A);
    QTest::keyClick(hot, Qt::Key_Space);
    QTest::keyClick(hot, Qt::Key_Minus);
    // One beep for each refused key: the letter, the space and the minus sign.
    EXPECT_EQ(fake.beeps, 3);
    EXPECT_TRUE(hot->text().isEmpty());

    // Four digits, the separator and three digits make exactly eight characters, all accepted
    // without a further beep.
    QTest::keyClicks(hot, QStringLiteral("1234"));
    QTest::keyClick(hot, SystemDecimalSeparator().toLatin1());
    QTest::keyClicks(hot, QStringLiteral("567"));
    EXPECT_EQ(hot->text(), QStringLiteral("1234") + SystemDecimalSeparator() + QStringLiteral("567"));
    EXPECT_EQ(fake.beeps, 3);
    QTest::keyClick(hot, Qt::Key_9);  // a ninth character
    EXPECT_EQ(fake.beeps, 4);
    EXPECT_EQ(hot->text().size(), 8);

    // Editing keys must pass the filter even when the field is full, so the beep count stays at 4.
    QTest::keyClick(hot, Qt::Key_Backspace);
    EXPECT_EQ(hot->text().size(), 7);
    EXPECT_EQ(fake.beeps, 4);
    return AnswerWith(ResultCancel)(&Dialog());
  });
}

// Return has to get past the key filter without a beep and reach OK. With 0.9 in place of 1.0 the
// pair is no longer the standard one, so the result is ResultOk.
TEST_F(LimitsDialogTest, EnterInAFieldPressesOk) {
  Make(Series::HighPressure, true);
  const int result = Show([&] {
    Hot()->setText(Dec("0.9"));
    Hot()->setFocus();
    QTest::keyClick(Hot(), Qt::Key_Return);
    return ResultOrOpen();
  });
  EXPECT_EQ(result, ResultOk);
  EXPECT_EQ(fake.beeps, 0);
  EXPECT_DOUBLE_EQ(Dialog().HotLimit(), 0.9);
}

// OK stores both values before it compares them, so a refused pair is already in the dialog when
// the user gives up. Every way of closing tried here must put back the limits held when the dialog
// was shown.
TEST_F(LimitsDialogTest, CancelAfterAFailedOkRestoresTheLimitsExactly) {
  Make(Series::ReturnLine, false);
  // Custom limits, so that restoring them cannot be mistaken for a reset to standard.
  ASSERT_EQ(EnterAndConfirm(Dec("6.0"), Dec("12.5")), ResultOk);
  const PressureLimits accepted = Dialog().Limits();

  using Closer = std::function<void(TPressureLimitsDialog&, QAbstractButton * cancel)>;
  const std::vector<std::pair<const char*, Closer>> closers{
      {"Cancel button", [](TPressureLimitsDialog&, QAbstractButton* cancel) { cancel->click(); }},
      {"Esc", [](TPressureLimitsDialog& d, QAbstractButton*) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"title-bar close", [](TPressureLimitsDialog& d, QAbstractButton*) { d.close(); }},
  };
  for (const auto& [how, close] : closers) {
    fake.Clear();
    // The init-capture copies the structured binding into an ordinary variable, because C++17 does
    // not let a lambda capture the binding itself.
    const int result = Show([&, close = close] {
      Hot()->setText(Dec("5.0"));
      Cold()->setText(Dec("3.0"));
      Ok()->click();  // hot above cold: both already stored
      EXPECT_TRUE(Dialog().isVisible());
      EXPECT_DOUBLE_EQ(Dialog().HotLimit(), 5.0 / PsiPerBar);
      EXPECT_DOUBLE_EQ(Dialog().ColdLimit(), 3.0 / PsiPerBar);
      close(Dialog(), Button("CancelBtn"));
      return ResultOrOpen();
    });
    EXPECT_EQ(result, ResultCancel) << how;
    EXPECT_EQ(fake.Texts(), QStringList{QStringLiteral("\"HOT\" Pressure Drop must be less than \"COLD\"")})
        << how;
    // Compared exactly: the saved numbers must come back, not values read again from rounded psi
    // texts. The next round also relies on starting from them.
    EXPECT_EQ(Dialog().HotLimit(), accepted.HotLimit) << how;
    EXPECT_EQ(Dialog().ColdLimit(), accepted.ColdLimit) << how;
  }
}

TEST_F(LimitsDialogTest, StandardButtonResetsAndClosesWithAll) {
  Make(Series::HighPressure, true);
  // Moves the limits away from standard first, so that the reset has something to change; both
  // values exceed the recommendation, and the Clear below removes the notices.
  ASSERT_EQ(EnterAndConfirm(Dec("2.0"), Dec("5.0")), ResultOk);
  fake.Clear();
  const int result = Show([&] {
    Hot()->setText(Dec("3.0"));
    Button("TravekDefault")->click();
    // The typed 3.0 is thrown away and the fields are rewritten with the standard values as part
    // of the click.
    EXPECT_EQ(Hot()->text(), Dec("1.0"));
    EXPECT_EQ(Cold()->text(), Dec("4.0"));
    return ResultOrOpen();
  });
  EXPECT_EQ(result, ResultAll);
  EXPECT_EQ(
      fake.Texts(),
      QStringList{QStringLiteral("Pressure limits reset to standard levels (as recommended by TRAVEK)")});
  EXPECT_EQ(Dialog().HotLimit(), 1.0);
  EXPECT_EQ(Dialog().ColdLimit(), 4.0);
}

TEST_F(LimitsDialogTest, StandardWithoutShowingResetsAndTellsSo) {
  Make(Series::ReturnLine, true);
  ASSERT_EQ(EnterAndConfirm(Dec("0.3"), Dec("0.7")), ResultOk);
  fake.Clear();
  // Called directly while the dialog is closed: the limits must be reset and the message given
  // without the dialog appearing.
  Dialog().TravekDefaultClick();
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(fake.messages,
            (QVector<Message>{
                {MessageKind::Information,
                 QStringLiteral("Pressure limits reset to standard levels (as recommended by TRAVEK)")}}));
  EXPECT_EQ(Dialog().HotLimit(), 0.5);
  EXPECT_EQ(Dialog().ColdLimit(), 1.0);
  // Already standard: the message all the same.
  Dialog().TravekDefaultClick();
  // The second call finds nothing to change, yet it must add its own message to the first.
  EXPECT_EQ(fake.messages.size(), 2);
}

}  // namespace
