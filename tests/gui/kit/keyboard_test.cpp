// The option dialogs as a keyboard user meets them: the focus starts on the first choice (the
// checked radio button of the first group) and Tab visits the choices as they stand, then OK
// and Cancel.

#include "gui/highpressure/hp_filter_options.h"
#include "gui/highpressure/hp_indicator.h"
#include "gui/kit/option_field.h"
#include "gui/returnline/rl_consize.h"
#include "gui/returnline/rl_feature.h"
#include "gui/returnline/rl_filter_options.h"
#include "gui/returnline/rl_indicator.h"

#include "tests/support/dialog_test_helpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOption>

#include <functional>

namespace {

QString NameOf(QWidget* widget) {
  if (!widget) return QStringLiteral("(none)");
  if (auto* button = qobject_cast<QAbstractButton*>(widget); button && widget->objectName().isEmpty())
    return button->text();
  return widget->objectName();
}

// The focus on opening and after each of `tabs` presses of Tab.
FakeDialogs::Answer RecordTabWalk(QStringList& walk, int tabs) {
  return [&walk, tabs](QDialog* dialog) {
    walk << NameOf(dialog->focusWidget());
    for (int i = 0; i < tabs && dialog->focusWidget(); ++i) {
      QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
      walk << NameOf(dialog->focusWidget());
    }
    dialog->reject();
    return static_cast<int>(ResultCancel);
  };
}

struct WalkCase {
  const char* name;
  std::function<void(TOptionField*)> open;
  int tabs;
  QStringList expected;
};

void PrintTo(const WalkCase& c, std::ostream* out) {
  *out << c.name;
}

class OptionDialogKeyboardTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(OptionDialogKeyboardTest, OpensOnTheFirstChoiceAndTabsInOrder) {
  FakeDialogs fake;
  QStringList walk;
  fake.QueueAnswer(RecordTabWalk(walk, GetParam().tabs));
  TOptionField field;
  GetParam().open(&field);
  EXPECT_EQ(walk, GetParam().expected);
}

// The focus frame shows from the moment the dialog opens, before any key is pressed: the style
// reads whether a key has moved the focus from the option it is given.
TEST_P(OptionDialogKeyboardTest, ShowsWhereTheFocusIsOnOpening) {
  FakeDialogs fake;
  bool answered = false;
  fake.QueueAnswer([&answered](QDialog* dialog) {
    answered = true;
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    QWidget* const focused = dialog->focusWidget();
    EXPECT_NE(focused, nullptr);
    if (focused) {
      QStyleOption option;
      option.initFrom(focused);
      EXPECT_TRUE(option.state & QStyle::State_HasFocus);
      EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
    }
    dialog->reject();
    return static_cast<int>(ResultCancel);
  });
  TOptionField field;
  GetParam().open(&field);
  EXPECT_TRUE(answered);
}

// The access keys come from the item texts: "&10 micron" and "&100 micron" share 1, so Alt+1
// moves between the two without checking either, and Space checks the one with the focus.
TEST(SharedAccessKey, MovesBetweenTheItemsAndSpaceChecks) {
  FakeDialogs fake;
  QStringList focused;
  QString checkedAfterSpace;
  fake.QueueAnswer([&](QDialog* dialog) {
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    for (int i = 0; i < 2; ++i) {
      QTest::keyClick(dialog->focusWidget(), Qt::Key_1, Qt::AltModifier);
      QTest::qWait(250);  // a press by access key ends after a short animation
      auto* button = qobject_cast<QAbstractButton*>(dialog->focusWidget());
      focused << (button ? button->text() + (button->isChecked() ? " checked" : "") : QStringLiteral("?"));
    }
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Space);
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
      if (radio->isChecked() && radio->text().contains(QStringLiteral("micron")))
        checkedAfterSpace = radio->text();
    dialog->reject();
    return static_cast<int>(ResultCancel);
  });
  TRLFilter record;
  TOptionField field;
  EditRLMedia(nullptr, record, &field);
  EXPECT_EQ(focused, QStringList({"&10 micron", "&100 micron"}));
  EXPECT_EQ(checkedAfterSpace, "&100 micron");
}

// An access key checks its radio button before the focus arrives there, so that a screen reader,
// speaking as the focus arrives, tells the new state: at the moment of focus the button is checked.
TEST(AccessKey, ChecksTheRadioButtonBeforeTheFocusArrives) {
  FakeDialogs fake;
  QStringList atFocus;
  fake.QueueAnswer([&](QDialog* dialog) {
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
          if (auto* button = qobject_cast<QRadioButton*>(now))
            atFocus << button->text() + (button->isChecked() ? " checked" : " unchecked");
        });
    // Stainless fiber (the media with the focus as the dialog opens), then its 10 micron rating.
    QTest::keyClick(dialog->focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_1, Qt::AltModifier);
    QObject::disconnect(watch);
    dialog->reject();
    return static_cast<int>(ResultCancel);
  });
  THPFilter record;
  TOptionField field;
  EditHPMedia(nullptr, record, &field);
  EXPECT_EQ(atFocus, QStringList({"&10 micron checked"}));
}

// What the keyboard guide says of the arrow keys: from an unchecked radio button they only move
// the focus; from the checked one they check the button they reach.
TEST(ArrowKeys, CheckOnlyWhenLeavingTheCheckedRadioButton) {
  FakeDialogs fake;
  QStringList steps;
  fake.QueueAnswer([&](QDialog* dialog) {
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    const auto note = [&] {
      auto* button = qobject_cast<QRadioButton*>(dialog->focusWidget());
      steps << (button ? button->text() + (button->isChecked() ? " checked" : "") : QStringLiteral("?"));
    };
    // The micron ratings, none checked yet.
    dialog->findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->setFocus(Qt::TabFocusReason);
    note();
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Down);
    note();
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Space);
    note();
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Up);
    note();
    dialog->reject();
    return static_cast<int>(ResultCancel);
  });
  THPFilter record;
  record.MediaCode = 1;  // stainless fiber, no micron rating yet
  TOptionField field;
  EditHPMedia(nullptr, record, &field);
  EXPECT_EQ(steps, QStringList({"&3 micron", "&5 micron", "&5 micron checked", "&3 micron checked"}));
}

THPFilter hp;
TRLFilter rl;

INSTANTIATE_TEST_SUITE_P(
    Dialogs, OptionDialogKeyboardTest,
    ::testing::Values(WalkCase{"HighPressureMedia",
                               [](TOptionField* f) { EditHPMedia(nullptr, hp, f); },
                               1,
                               {"Stainless fiber (&A)", "RadioButton1"}},
                      WalkCase{"HighPressureIndicator",
                               [](TOptionField* f) { EditHPIndicator(nullptr, hp, f); },
                               3,
                               {"No Indicator", "OKBtn", "BitBtn2", "No Indicator"}},
                      WalkCase{"ReturnLineFeaturesPreset",
                               [](TOptionField* f) {
                                 rl.LeakageOil = u'L';
                                 rl.LeakagePos = u' ';
                                 EditRLFeatures(nullptr, rl, f);
                               },
                               4,
                               {"Filter Cover", "ThreadedOutletCB", "OKBtn", "CancelBtn", "Filter Cover"}},
                      WalkCase{"ConnectionSize",
                               [](TOptionField*) { ChooseConnectionSize(nullptr, 2, QStringLiteral("B ")); },
                               3,
                               {"G 1", "BitBtn1", "BitBtn2", "G 1"}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

}  // namespace
