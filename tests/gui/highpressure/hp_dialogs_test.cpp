/*
 * Opens the media and indicator option dialogs through EditHPMedia and EditHPIndicator, and checks
 * which choices they offer and what they write back to a THPFilter and a TOptionField. Each test
 * first queues an answer on its FakeDialogs, then calls the edit function; the answer runs against
 * the open dialog, drives its widgets by object name or caption, and returns the dialog result.
 * That result decides whether the edit function reports true and stores the choice, or reports
 * false and leaves record and field alone. An answer therefore has to be queued before the call
 * that opens the dialog.
 */
#include "gui/highpressure/hp_filter_options.h"
#include "gui/highpressure/hp_indicator.h"
#include "gui/kit/option_field.h"

#include "tests/support/dialog_test_helpers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Builds the object name of a rating button, so Micron(3) is "RadioButton3". The number is also
// the code stored in the record: confirming with Micron(6) checked gives MicronCode 6.
QString Micron(int k) {
  return QStringLiteral("RadioButton%1").arg(k);
}

// Enabled micron buttons, by position counted from 1.
QList<int> EnabledMicrons(QDialog* dialog) {
  QList<int> enabled;
  // The lookup result is dereferenced unchecked, so all seven buttons must exist in the dialog
  // under these names, even those the current media disables.
  for (int k = 1; k <= 7; ++k) {
    if (Find<QRadioButton>(dialog, Micron(k))->isEnabled()) enabled << k;
  }
  return enabled;
}

// Returns a list rather than one number so that a test can tell no checked rating, one, and
// several apart.
QList<int> CheckedMicrons(QDialog* dialog) {
  QList<int> checked;
  for (int k = 1; k <= 7; ++k) {
    if (Find<QRadioButton>(dialog, Micron(k))->isChecked()) checked << k;
  }
  return checked;
}

// Works for both dialogs, since each names its confirm button OKBtn.
bool OkEnabled(QDialog* dialog) {
  return Find<QPushButton>(dialog, QStringLiteral("OKBtn"))->isEnabled();
}

// A fresh fixture is built for every test, so the record starts with both codes at 0 and the field
// starts empty unless the test sets them.
class HPMediaDialogTest : public ::testing::Test {
 protected:
  FakeDialogs fake;
  THPFilter record;
  TOptionField field;
};

TEST_F(HPMediaDialogTest, FirstOpeningSelectsStainlessFiberWithNoRatingAndOkDisabled) {
  fake.QueueAnswer([](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Filter Options"));
    EXPECT_EQ(CheckedItems(Group(dialog, QStringLiteral("FilterMaterial"))),
              QStringList{QStringLiteral("Stainless fiber (&A)")});
    EXPECT_TRUE(CheckedMicrons(dialog).isEmpty());
    // Stainless fiber is preselected, so its ratings are already enabled, but none is checked and
    // OK waits for one.
    EXPECT_EQ(EnabledMicrons(dialog), (QList<int>{1, 2, 3, 4}));
    EXPECT_FALSE(OkEnabled(dialog));
    EXPECT_EQ(Find<QPushButton>(dialog, QStringLiteral("OKBtn"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(Find<QPushButton>(dialog, QStringLiteral("BitBtn2"))->text(), QStringLiteral("Cancel"));
    // Equal minimum and maximum sizes mean the user can't resize the dialog.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // The click has to come before ResultOf, because the click is what sets the result being read.
    ClickButtonNamed(dialog, QStringLiteral("BitBtn2"));
    return ResultOf(dialog);
  });
  EXPECT_FALSE(EditHPMedia(nullptr, record, &field));
  EXPECT_EQ(fake.dialogTitles, QStringList{QStringLiteral("Filter Options")});
  // The preselected media exists just in the dialog: after Cancel the code is still 0, not that of
  // Stainless fiber.
  EXPECT_EQ(record.MediaCode, 0);
  EXPECT_EQ(record.MicronCode, 0);
  EXPECT_EQ(field.text(), QString());
}

TEST_F(HPMediaDialogTest, MeshOffersOnlyCoarseRatingsAndDropsACheckedTen) {
  fake.QueueAnswer([](QDialog* dialog) {
    // Button 3 is valid for the preselected Stainless fiber, which enables 1 to 4. Mesh enables 5
    // to 7, so the switch must uncheck 3 as well as disable it; otherwise OK would stay enabled
    // with a rating the media doesn't offer.
    ClickButtonNamed(dialog, Micron(3));
    EXPECT_TRUE(OkEnabled(dialog));

    // Captions are matched with their ampersand exactly where the dialog puts it, here before the
    // parenthesis.
    ClickItem(dialog, QStringLiteral("FilterMaterial"), QStringLiteral("Stainless mesh &(B)"));
    EXPECT_EQ(EnabledMicrons(dialog), (QList<int>{5, 6, 7}));
    EXPECT_TRUE(CheckedMicrons(dialog).isEmpty());
    EXPECT_FALSE(OkEnabled(dialog));

    ClickButtonNamed(dialog, Micron(6));
    EXPECT_TRUE(OkEnabled(dialog));
    ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
    return ResultOf(dialog);
  });
  EXPECT_TRUE(EditHPMedia(nullptr, record, &field));
  // The field text is the media caption without its ampersand, two spaces, then the rating
  // caption.
  EXPECT_EQ(field.text(), QStringLiteral("Stainless mesh (B)  40 micron"));
  EXPECT_EQ(record.MediaCode, 2);
  EXPECT_EQ(record.MicronCode, 6);
}

TEST_F(HPMediaDialogTest, EachMediaEnablesItsRatings) {
  const struct {
    const char* media;
    QList<int> enabled;
  } cases[] = {
      {"Paper (&D)", {3, 4}},
      {"Poylester fiber (&C)", {1, 2, 3, 4}},
      {"Inorganic fiber (&H)", {1, 2, 3, 4}},
      {"Stainless mesh &(B)", {5, 6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.media);
    QList<int> enabled;
    // Queued anew in every round, because each round opens a new dialog. The list is captured by
    // reference so it can be compared after the dialog has closed.
    fake.QueueAnswer([&](QDialog* dialog) {
      ClickItem(dialog, QStringLiteral("FilterMaterial"), QString::fromLatin1(c.media));
      enabled = EnabledMicrons(dialog);
      // Cancelling keeps the record at its defaults, so every case starts from the same state.
      return static_cast<int>(ResultCancel);
    });
    EditHPMedia(nullptr, record, &field);
    EXPECT_EQ(enabled, c.enabled);
  }
}

TEST_F(HPMediaDialogTest, ReopeningPresetsTheRecordedChoiceAndEnterConfirmsIt) {
  // The field is left empty here, so the preset can come from nowhere but the record. Media 4 is
  // Paper and rating 4 is 20 micron.
  record.MediaCode = 4;
  record.MicronCode = 4;
  fake.QueueAnswer([](QDialog* dialog) {
    EXPECT_EQ(CheckedItems(Group(dialog, QStringLiteral("FilterMaterial"))),
              QStringList{QStringLiteral("Paper (&D)")});
    EXPECT_EQ(CheckedMicrons(dialog), QList<int>{4});
    EXPECT_EQ(EnabledMicrons(dialog), (QList<int>{3, 4}));
    EXPECT_TRUE(OkEnabled(dialog));
    QTest::keyClick(dialog, Qt::Key_Return);
    return ResultOf(dialog);
  });
  // Confirming an unchanged choice still counts as OK: the call returns true and fills in the
  // field.
  EXPECT_TRUE(EditHPMedia(nullptr, record, &field));
  EXPECT_EQ(field.text(), QStringLiteral("Paper (D)  20 micron"));
  EXPECT_EQ(record.MediaCode, 4);
  EXPECT_EQ(record.MicronCode, 4);
}

TEST_F(HPMediaDialogTest, EnterDoesNothingWhileOkIsDisabled) {
  // Starts false so that the test also fails if the answer is not run at all.
  bool stayedOpen = false;
  fake.QueueAnswer([&](QDialog* dialog) {
    QTest::keyClick(dialog, Qt::Key_Return);
    stayedOpen = dialog->isVisible();
    return ResultOf(dialog);
  });
  EXPECT_FALSE(EditHPMedia(nullptr, record, &field));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(record.MediaCode, 0);
}

TEST_F(HPMediaDialogTest, EscapeKeepsCodesAndText) {
  record.MediaCode = 2;
  record.MicronCode = 6;
  field.setText(QStringLiteral("Stainless mesh (B)  40 micron"));
  fake.QueueAnswer([](QDialog* dialog) {
    // Paper with rating 3 is a valid pair that OK would accept, so it is Escape alone that
    // discards it.
    ClickItem(dialog, QStringLiteral("FilterMaterial"), QStringLiteral("Paper (&D)"));
    ClickButtonNamed(dialog, Micron(3));
    QTest::keyClick(dialog, Qt::Key_Escape);
    return ResultOf(dialog);
  });
  EXPECT_FALSE(EditHPMedia(nullptr, record, &field));
  EXPECT_EQ(record.MediaCode, 2);
  EXPECT_EQ(record.MicronCode, 6);
  EXPECT_EQ(field.text(), QStringLiteral("Stainless mesh (B)  40 micron"));
}

TEST_F(HPMediaDialogTest, AltLetterSelectsTheMedia) {
  fake.QueueAnswer([](QDialog* dialog) {
    // Qt delivers shortcuts to the active window, so the key press would be lost if it were sent
    // before activation.
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_D, Qt::AltModifier);
    // The mnemonic clicks the button after a short visual delay.
    QRadioButton* paper = Item(Group(dialog, QStringLiteral("FilterMaterial")), QStringLiteral("Paper (&D)"));
    // Generous: on a loaded machine the delay can stretch far beyond its nominal length.
    EXPECT_TRUE(QTest::qWaitFor([&] { return paper->isChecked(); }, 5000));
    // The mnemonic must have the same effect as a click, including the update of the enabled
    // ratings.
    EXPECT_EQ(EnabledMicrons(dialog), (QList<int>{3, 4}));
    return static_cast<int>(ResultCancel);
  });
  EditHPMedia(nullptr, record, &field);
}

class HPIndicatorDialogTest : public ::testing::Test {
 protected:
  FakeDialogs fake;
  THPFilter record;
  // Matches the default record, whose indicator code is a blank.
  TOptionField field{QStringLiteral("No Indicator")};
};

// Object names of the two radio groups. Being at namespace scope, they can be used in the answers
// without being captured.
const QString type = QStringLiteral("IndicatorType");
const QString voltage = QStringLiteral("IndicatorVoltage");

QCheckBox* Thermostop(QDialog* dialog) {
  return Find<QCheckBox>(dialog, QStringLiteral("Thermostop"));
}

TEST_F(HPIndicatorDialogTest, ElectricalVisualNeedsAVoltage) {
  fake.QueueAnswer([](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Indicator Options"));
    EXPECT_EQ(CheckedItems(Group(dialog, type)), QStringList{QStringLiteral("No Indicator")});
    EXPECT_FALSE(Group(dialog, voltage)->isEnabled());
    EXPECT_FALSE(Thermostop(dialog)->isEnabled());
    EXPECT_TRUE(OkEnabled(dialog));

    ClickItem(dialog, type, QStringLiteral("Electrical/Visual"));
    EXPECT_TRUE(Group(dialog, voltage)->isEnabled());
    // Index -1 means that no voltage is chosen. Enabling the group doesn't preselect one, which is
    // why OK becomes disabled.
    EXPECT_EQ(Group(dialog, voltage)->ItemIndex(), -1);
    EXPECT_TRUE(Thermostop(dialog)->isEnabled());
    EXPECT_FALSE(OkEnabled(dialog));

    ClickItem(dialog, voltage, QStringLiteral("110 V AC"));
    EXPECT_TRUE(OkEnabled(dialog));
    ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
    return ResultOf(dialog);
  });
  EXPECT_TRUE(EditHPIndicator(nullptr, record, &field));
  EXPECT_EQ(record.IndicatorCode, u'P');
  // The record keeps a three-character code instead of the caption: "110 V AC" is stored as "110",
  // and "24 V DC" as "024".
  EXPECT_EQ(record.VoltageCode.text(), QStringLiteral("110"));
  EXPECT_FALSE(record.HasThermostop);
  EXPECT_EQ(field.text(), QStringLiteral("Electrical/Visual 110 V AC"));
}

TEST_F(HPIndicatorDialogTest, AnotherTypeClearsAndDisablesTheVoltage) {
  record.IndicatorCode = u'P';
  // The code 220 stands for the combined caption "220/240 V AC".
  record.VoltageCode = QStringLiteral("220");
  fake.QueueAnswer([](QDialog* dialog) {
    EXPECT_EQ(CheckedItems(Group(dialog, voltage)), QStringList{QStringLiteral("220/240 V AC")});
    ClickItem(dialog, type, QStringLiteral("Visual Indicator"));
    EXPECT_FALSE(Group(dialog, voltage)->isEnabled());
    EXPECT_EQ(Group(dialog, voltage)->ItemIndex(), -1);
    EXPECT_TRUE(OkEnabled(dialog));
    ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
    return ResultOf(dialog);
  });
  EXPECT_TRUE(EditHPIndicator(nullptr, record, &field));
  EXPECT_EQ(record.IndicatorCode, u'V');
  // Confirming without a voltage overwrites the old "220" with three blanks.
  EXPECT_EQ(record.VoltageCode.text(), QStringLiteral("   "));
  EXPECT_EQ(field.text(), QStringLiteral("Visual Indicator"));
}

TEST_F(HPIndicatorDialogTest, NoIndicatorUnchecksAndDisablesThermostop) {
  fake.QueueAnswer([](QDialog* dialog) {
    ClickItem(dialog, type, QStringLiteral("Visual Indicator"));
    Click(Thermostop(dialog));
    EXPECT_TRUE(Thermostop(dialog)->isChecked());
    // Going back to No Indicator must clear the check mark too, or a disabled but checked box
    // could still reach the record and the field text.
    ClickItem(dialog, type, QStringLiteral("No Indicator"));
    EXPECT_FALSE(Thermostop(dialog)->isChecked());
    EXPECT_FALSE(Thermostop(dialog)->isEnabled());
    ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
    return ResultOf(dialog);
  });
  EXPECT_TRUE(EditHPIndicator(nullptr, record, &field));
  EXPECT_EQ(record.IndicatorCode, u' ');
  EXPECT_FALSE(record.HasThermostop);
  EXPECT_EQ(record.VoltageCode.text(), QStringLiteral("   "));
  EXPECT_EQ(field.text(), QStringLiteral("No Indicator"));
}

TEST_F(HPIndicatorDialogTest, ThermostopIsAppendedToTheType) {
  fake.QueueAnswer([](QDialog* dialog) {
    ClickItem(dialog, type, QStringLiteral("Electrical Switch"));
    Click(Thermostop(dialog));
    // Electrical Switch needs no voltage, so OK can be clicked straight away.
    ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
    return ResultOf(dialog);
  });
  EXPECT_TRUE(EditHPIndicator(nullptr, record, &field));
  EXPECT_EQ(field.text(), QStringLiteral("Electrical Switch with Thermostop"));
  EXPECT_EQ(record.IndicatorCode, u'E');
  EXPECT_TRUE(record.HasThermostop);
  EXPECT_EQ(record.VoltageCode.text(), QStringLiteral("   "));
}

TEST_F(HPIndicatorDialogTest, ReopeningPresetsTypeVoltageAndThermostop) {
  fake.QueueAnswer([](QDialog* dialog) {
    ClickItem(dialog, type, QStringLiteral("Electrical/Visual"));
    ClickItem(dialog, voltage, QStringLiteral("24 V DC"));
    Click(Thermostop(dialog));
    ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
    return ResultOf(dialog);
  });
  // ASSERT stops the test here on failure, since the second opening depends on what the first one
  // stored.
  ASSERT_TRUE(EditHPIndicator(nullptr, record, &field));
  EXPECT_EQ(field.text(), QStringLiteral("Electrical/Visual 24 V DC with Thermostop"));
  EXPECT_EQ(record.VoltageCode.text(), QStringLiteral("024"));

  fake.QueueAnswer([](QDialog* dialog) {
    EXPECT_EQ(CheckedItems(Group(dialog, type)), QStringList{QStringLiteral("Electrical/Visual")});
    EXPECT_EQ(CheckedItems(Group(dialog, voltage)), QStringList{QStringLiteral("24 V DC")});
    EXPECT_TRUE(Group(dialog, voltage)->isEnabled());
    EXPECT_TRUE(Thermostop(dialog)->isChecked());
    EXPECT_TRUE(Thermostop(dialog)->isEnabled());
    EXPECT_TRUE(OkEnabled(dialog));
    ClickButtonNamed(dialog, QStringLiteral("BitBtn2"));
    return ResultOf(dialog);
  });
  EXPECT_FALSE(EditHPIndicator(nullptr, record, &field));
  EXPECT_EQ(record.IndicatorCode, u'P');
  EXPECT_TRUE(record.HasThermostop);
  EXPECT_EQ(record.VoltageCode.text(), QStringLiteral("024"));
  EXPECT_EQ(field.text(), QStringLiteral("Electrical/Visual 24 V DC with Thermostop"));
}

TEST_F(HPIndicatorDialogTest, CancelChangesNothing) {
  fake.QueueAnswer([](QDialog* dialog) {
    ClickItem(dialog, type, QStringLiteral("Visual/Automatic Reset"));
    Click(Thermostop(dialog));
    ClickButtonNamed(dialog, QStringLiteral("BitBtn2"));
    return ResultOf(dialog);
  });
  // The spy also catches a text that is changed and then put back, which comparing the final text
  // would miss.
  QSignalSpy changes(&field, &QLineEdit::textChanged);
  EXPECT_FALSE(EditHPIndicator(nullptr, record, &field));
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(record.IndicatorCode, u' ');
  EXPECT_FALSE(record.HasThermostop);
  // Two blanks are the untouched default. Confirming without a voltage writes three, so this also
  // shows that nothing was stored.
  EXPECT_EQ(record.VoltageCode.text(), QStringLiteral("  "));
}

// The window clears its suggestion on every change of the indicator field: OK with the same plain
// type must not touch the field, OK with a suffix assigns it in steps and so always changes it.
TEST_F(HPIndicatorDialogTest, FieldChangesOnlyWhenAnAssignmentChangesIt) {
  record.IndicatorCode = u'V';
  field.setText(QStringLiteral("Visual Indicator"));
  QSignalSpy changes(&field, &QLineEdit::textChanged);
  // ClickButton builds a whole answer to queue, unlike ClickButtonNamed, which acts on an open
  // dialog at once.
  fake.QueueAnswer(ClickButton(QStringLiteral("OKBtn")));
  EXPECT_TRUE(EditHPIndicator(nullptr, record, &field));
  EXPECT_EQ(changes.count(), 0);

  record.HasThermostop = true;
  field.setText(QStringLiteral("Visual Indicator with Thermostop"));
  // Drops the signal caused by the setText above, so that the count covers just the dialog.
  changes.clear();
  fake.QueueAnswer(ClickButton(QStringLiteral("OKBtn")));
  EXPECT_TRUE(EditHPIndicator(nullptr, record, &field));
  EXPECT_EQ(field.text(), QStringLiteral("Visual Indicator with Thermostop"));
  // The text goes from "Visual Indicator with Thermostop" to "Visual Indicator" and back again:
  // two changes, though it ends as it began.
  EXPECT_EQ(changes.count(), 2);
}

}  // namespace
