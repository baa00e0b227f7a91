/*
 * Exercises the return-line dialogs for media, indicator, additional features and connection size,
 * each through the function that opens it. A test queues an answer with the fake, then calls the
 * function; the answer receives the dialog, checks and clicks its controls and returns the
 * dialog's result. After the call the test compares the returned value, the codes in the record
 * and the text in the option field. Confirming writes codes and text, cancelling leaves them as
 * they were, and the connection size is returned to the caller instead of being stored.
 */
#include "core/engine/option_catalog.h"

#include "gui/kit/option_field.h"
#include "gui/returnline/rl_consize.h"
#include "gui/returnline/rl_feature.h"
#include "gui/returnline/rl_filter_options.h"
#include "gui/returnline/rl_indicator.h"

#include "tests/support/dialog_test_helpers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The number in the button's name is also the rating code stored in the record: button 1 is 3
// micron, button 6 is 40 and button 8 is 100.
QString Micron(int k) {
  return QStringLiteral("RadioButton%1").arg(k);
}

// The numbers come out in ascending order, so a test can compare the list directly with the
// expected one.
QList<int> EnabledMicrons(QDialog* dialog) {
  QList<int> enabled;
  for (int k = 1; k <= 8; ++k) {
    if (Find<QRadioButton>(dialog, Micron(k))->isEnabled()) enabled << k;
  }
  return enabled;
}

bool OkEnabled(QDialog* dialog, const QString& name = QStringLiteral("OKBtn")) {
  return Find<QPushButton>(dialog, name)->isEnabled();
}

// Being at namespace scope, this name can be used in the answers below without a capture; the same
// holds for the two group names of the indicator tests.
const QString material = QStringLiteral("FilterMaterial");

// The fixture is built anew for each test, so the record starts without media or rating and the
// field starts empty.
class RLMediaDialogTest : public ::testing::Test {
 protected:
  FakeDialogs fake;
  TRLFilter record;
  TOptionField field;
};

// Without a medium there is nothing to restrict the ratings, so all eight can be clicked, but OK
// needs a medium and a rating that goes with it.
TEST_F(RLMediaDialogTest, FirstOpeningHasNoMediaAndEveryRatingEnabled) {
  fake.QueueAnswer([](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Filter Options"));
    EXPECT_EQ(Group(dialog, material)->ItemIndex(), -1);
    EXPECT_EQ(EnabledMicrons(dialog), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Find<QRadioButton>(dialog, Micron(8))->text(), QStringLiteral("&100 micron"));
    EXPECT_FALSE(OkEnabled(dialog));

    // A rating alone does not enable OK.
    ClickButtonNamed(dialog, Micron(8));
    EXPECT_FALSE(OkEnabled(dialog));
    // Paper D comes only in ratings 3 and 4. Choosing it drops the 100 micron picked before, so OK
    // stays disabled until a rating is picked again.
    ClickItem(dialog, material, QStringLiteral("Paper (&D)"));
    EXPECT_FALSE(Find<QRadioButton>(dialog, Micron(8))->isChecked());
    EXPECT_EQ(EnabledMicrons(dialog), (QList<int>{3, 4}));
    EXPECT_FALSE(OkEnabled(dialog));
    ClickButtonNamed(dialog, QStringLiteral("CancelBtn"));
    return ResultOf(dialog);
  });
  // Both codes are still 0 although a medium was clicked, so clicks reach the record only through
  // OK.
  EXPECT_FALSE(EditRLMedia(nullptr, record, &field));
  EXPECT_EQ(record.MediaCode, 0);
  EXPECT_EQ(record.MicronCode, 0);
}

TEST_F(RLMediaDialogTest, ConfirmedChoiceWritesCodesAndText) {
  // The field text is the item without its shortcut mark, a blank and the rating. The S item ends
  // in a blank of its own, which is kept, so its text has one blank more than that of another
  // medium with the same rating.
  const struct {
    const char* media;
    int micron;
    const char* text;
    int mediaCode;
  } cases[] = {
      {"Stainless mesh (&S) ", 6, "Stainless mesh (S)   40 micron", 7},
      {"Stainless mesh (&B)", 8, "Stainless mesh (B) 100 micron", 2},
      {"Inorganic fiber (&G)", 1, "Inorganic fiber (G)  3 micron", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case starts from an empty record, otherwise the dialog would open with the choice
    // confirmed in the case before.
    record = TRLFilter();
    fake.QueueAnswer([&](QDialog* dialog) {
      ClickItem(dialog, material, QString::fromLatin1(c.media));
      ClickButtonNamed(dialog, Micron(c.micron));
      ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
      return ResultOf(dialog);
    });
    EXPECT_TRUE(EditRLMedia(nullptr, record, &field));
    EXPECT_EQ(field.text(), QString::fromLatin1(c.text));
    EXPECT_EQ(record.MediaCode, c.mediaCode);
    EXPECT_EQ(record.MicronCode, c.micron);
  }
}

// Paper N takes ratings 3 and 4, inorganic fiber G takes 1 to 4, and stainless mesh S takes 5 to
// 8, so fiber and mesh have no rating in common.
TEST_F(RLMediaDialogTest, PaperNAndInorganicGOfferTheirRatings) {
  const struct {
    const char* media;
    QList<int> enabled;
  } cases[] = {
      {"Paper (&N)", {3, 4}},
      {"Inorganic fiber (&G)", {1, 2, 3, 4}},
      {"Stainless mesh (&S) ", {5, 6, 7, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.media);
    // Filled inside the answer and compared after the dialog function has returned. As the answer
    // is a cancel, the record stays empty for the next medium.
    QList<int> enabled;
    fake.QueueAnswer([&](QDialog* dialog) {
      ClickItem(dialog, material, QString::fromLatin1(c.media));
      enabled = EnabledMicrons(dialog);
      return static_cast<int>(ResultCancel);
    });
    EditRLMedia(nullptr, record, &field);
    EXPECT_EQ(enabled, c.enabled);
  }
}

// Codes 7 and 8 stand for mesh S with 100 micron. The ratings have to be restricted from the
// start, as they are after a click on the medium.
TEST_F(RLMediaDialogTest, ReopeningPresetsTheRecordedChoice) {
  record.MediaCode = 7;
  record.MicronCode = 8;
  fake.QueueAnswer([](QDialog* dialog) {
    EXPECT_EQ(CheckedItems(Group(dialog, material)), QStringList{QStringLiteral("Stainless mesh (&S) ")});
    EXPECT_TRUE(Find<QRadioButton>(dialog, Micron(8))->isChecked());
    EXPECT_EQ(EnabledMicrons(dialog), (QList<int>{5, 6, 7, 8}));
    // A complete recorded choice can be confirmed at once, and the Return key then does the same
    // as OK.
    EXPECT_TRUE(OkEnabled(dialog));
    QTest::keyClick(dialog, Qt::Key_Return);
    return ResultOf(dialog);
  });
  EXPECT_TRUE(EditRLMedia(nullptr, record, &field));
  // The field was empty before, so its text is rebuilt from the codes on confirming. One of the
  // two blanks belongs to the S item, the other separates it from the rating.
  EXPECT_EQ(field.text(), QStringLiteral("Stainless mesh (S)  100 micron"));
}

// The field starts with the text that stands for no indicator, matching the blank record.
class RLIndicatorDialogTest : public ::testing::Test {
 protected:
  FakeDialogs fake;
  TRLFilter record;
  TOptionField field{QStringLiteral("No Indicator")};
};

const QString type = QStringLiteral("IndicatorType");
const QString position = QStringLiteral("IndicatorPosition");

TEST_F(RLIndicatorDialogTest, PressureGaugeNeedsAPosition) {
  fake.QueueAnswer([](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Contamination Indicator"));
    EXPECT_EQ(Group(dialog, position)->title(), QStringLiteral("Positon"));
    // Without an indicator a position has no meaning, so the group is disabled and OK is
    // available. Picking a gauge reverses both until a position is chosen.
    EXPECT_FALSE(Group(dialog, position)->isEnabled());
    EXPECT_TRUE(OkEnabled(dialog));

    ClickItem(dialog, type, QStringLiteral("Pressure Gauge"));
    EXPECT_TRUE(Group(dialog, position)->isEnabled());
    EXPECT_FALSE(OkEnabled(dialog));
    ClickItem(dialog, position, QStringLiteral("Filter Cover"));
    EXPECT_TRUE(OkEnabled(dialog));
    ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
    return ResultOf(dialog);
  });
  EXPECT_TRUE(EditRLIndicator(nullptr, record, &field));
  EXPECT_EQ(record.IndicatorCode.text(), QStringLiteral("M"));
  // The filter cover is stored as a blank position. What tells it apart from no indicator is the
  // indicator code, here "M".
  EXPECT_EQ(record.IndicatorPos, u' ');
  EXPECT_EQ(field.text(), QStringLiteral("Pressure Gauge - Filter Cover"));

  // The second opening reads that record back: a blank position together with code "M" has to
  // check "Filter Cover" instead of leaving the group empty.
  fake.QueueAnswer([](QDialog* dialog) {
    EXPECT_EQ(CheckedItems(Group(dialog, type)), QStringList{QStringLiteral("Pressure Gauge")});
    EXPECT_EQ(CheckedItems(Group(dialog, position)), QStringList{QStringLiteral("Filter Cover")});
    EXPECT_TRUE(OkEnabled(dialog));
    ClickButtonNamed(dialog, QStringLiteral("CancelBtn"));
    return ResultOf(dialog);
  });
  EXPECT_FALSE(EditRLIndicator(nullptr, record, &field));
  // The text from the first, confirmed opening survives the cancelled one.
  EXPECT_EQ(field.text(), QStringLiteral("Pressure Gauge - Filter Cover"));
}

// The voltage is part of the indicator code, "G 110", while a numbered position is stored as its
// digit.
TEST_F(RLIndicatorDialogTest, LimitSwitchAtPositionOne) {
  fake.QueueAnswer([](QDialog* dialog) {
    ClickItem(dialog, type, QStringLiteral("Limit Switch 110V"));
    ClickItem(dialog, position, QStringLiteral("Position 1"));
    ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
    return ResultOf(dialog);
  });
  EXPECT_TRUE(EditRLIndicator(nullptr, record, &field));
  EXPECT_EQ(record.IndicatorCode.text(), QStringLiteral("G 110"));
  EXPECT_EQ(record.IndicatorPos, u'1');
  EXPECT_EQ(field.text(), QStringLiteral("Limit Switch 110V - Position 1"));
}

// Record and field are filled by hand to look like an earlier choice, so that going back to no
// indicator has something to remove.
TEST_F(RLIndicatorDialogTest, BackToNoIndicatorClearsAndDisablesThePosition) {
  record.IndicatorCode = QStringLiteral("G 220");
  record.IndicatorPos = u'2';
  field.setText(QStringLiteral("Limit Switch 220V - Position 2"));
  fake.QueueAnswer([](QDialog* dialog) {
    EXPECT_EQ(CheckedItems(Group(dialog, position)), QStringList{QStringLiteral("Position 2")});
    ClickItem(dialog, type, QStringLiteral("No Indicator"));
    EXPECT_FALSE(Group(dialog, position)->isEnabled());
    // The old position must not stay checked in the disabled group. OK is available again because
    // no position is needed.
    EXPECT_EQ(Group(dialog, position)->ItemIndex(), -1);
    EXPECT_TRUE(OkEnabled(dialog));
    ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
    return ResultOf(dialog);
  });
  EXPECT_TRUE(EditRLIndicator(nullptr, record, &field));
  // No indicator is stored as a single blank, not as an empty text.
  EXPECT_EQ(record.IndicatorCode.text(), QStringLiteral(" "));
  EXPECT_EQ(record.IndicatorPos, u' ');
  EXPECT_EQ(field.text(), QStringLiteral("No Indicator"));
}

class RLFeatureDialogTest : public ::testing::Test {
 protected:
  FakeDialogs fake;
  TRLFilter record;
  TOptionField field{QStringLiteral("None")};
};

// The record is kept from case to case, so each dialog opens with the previous choice and the
// cases also cover changing one choice into another.
TEST_F(RLFeatureDialogTest, ChoicesGiveCodesAndText) {
  const struct {
    const char* leakage;
    bool threaded;
    QChar leakageOil, leakagePos, threadedOutlet;
    const char* text;
  } cases[] = {
      {"Filter Cover", true, u'L', u' ', u'G', "Threaded & Lkge Oil Connect (Cover)"},
      {"Not Required", true, u' ', u' ', u'G', "Threaded Outlet"},
      {"Position 2", false, u'L', u'2', u' ', "Leakage Oil Connection (Position 2)"},
      {"Position 1", true, u'L', u'1', u'G', "Threaded & Lkge Oil Connect (Pos 1)"},
      {"Not Required", false, u' ', u' ', u' ', "None"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    fake.QueueAnswer([&](QDialog* dialog) {
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Additional Features"));
      ClickItem(dialog, QStringLiteral("LeakageOilPosition"), QString::fromLatin1(c.leakage));
      auto* threaded = Find<QCheckBox>(dialog, QStringLiteral("ThreadedOutletCB"));
      // A click toggles the box, so it is clicked only when its state differs. The second case
      // finds it ticked by the first and leaves it; the third has to untick it.
      if (threaded->isChecked() != c.threaded) Click(threaded);
      ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
      return ResultOf(dialog);
    });
    EXPECT_TRUE(EditRLFeatures(nullptr, record, &field));
    EXPECT_EQ(record.LeakageOil, c.leakageOil);
    EXPECT_EQ(record.LeakagePos, c.leakagePos);
    EXPECT_EQ(record.ThreadedOutlet, c.threadedOutlet);
    // With both features the text uses a shorter wording: position 1 with a threaded outlet reads
    // "(Pos 1)", while leakage oil alone at position 2 reads "(Position 2)".
    EXPECT_EQ(field.text(), QString::fromLatin1(c.text));
  }
}

// A blank position has two meanings, decided by the leakage oil code: with a blank code it is "Not
// Required", with L it is "Filter Cover".
TEST_F(RLFeatureDialogTest, OpensWithTheRecordedChoice) {
  const struct {
    QChar leakageOil, leakagePos, threadedOutlet;
    const char* item;
  } cases[] = {
      {u' ', u' ', u' ', "Not Required"},
      {u'L', u' ', u'G', "Filter Cover"},
      {u'L', u'1', u' ', "Position 1"},
      {u'L', u'2', u'G', "Position 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    record.LeakageOil = c.leakageOil;
    record.LeakagePos = c.leakagePos;
    record.ThreadedOutlet = c.threadedOutlet;
    fake.QueueAnswer([&](QDialog* dialog) {
      EXPECT_EQ(CheckedItems(Group(dialog, QStringLiteral("LeakageOilPosition"))),
                QStringList{QString::fromLatin1(c.item)});
      EXPECT_EQ(Find<QCheckBox>(dialog, QStringLiteral("ThreadedOutletCB"))->isChecked(),
                c.threadedOutlet == u'G');
      // Escape counts as a cancel, so the function returns false and the record keeps its codes.
      QTest::keyClick(dialog, Qt::Key_Escape);
      return ResultOf(dialog);
    });
    EXPECT_FALSE(EditRLFeatures(nullptr, record, &field));
    EXPECT_EQ(record.LeakageOil, c.leakageOil);
    // The field still says "None" although the record holds a choice: opening the dialog does not
    // bring the text up to date, only confirming does.
    EXPECT_EQ(field.text(), QStringLiteral("None"));
  }
}

class ConnectionSizeDialogTest : public ::testing::Test {
 protected:
  FakeDialogs fake;

  // The left edges of the size items within their group, as the dialog shows them, and the
  // distance between two columns if the group's items were laid out in `columns` equal columns.
  QList<int> ItemLefts(int filterSize, const QString& connectionCode, int columns = 0, int* pitch = nullptr) {
    QList<int> lefts;
    fake.QueueAnswer([&](QDialog* dialog) {
      TRadioGroup* sizes = Group(dialog, QStringLiteral("SizeRB"));
      // Qt places the items when the posted layout request is handled. Delivering it now makes the
      // positions read next the final ones.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      for (int i = 0; i < sizes->Count(); ++i) lefts << sizes->Button(i)->x();
      // A caller that passes pitch must also pass columns, because the default of 0 would be a
      // divisor here.
      if (pitch) {
        auto* grid = qobject_cast<QGridLayout*>(sizes->layout());
        // Column width plus spacing is the distance between two left edges. With a width of 306, a
        // spacing of 6 and three columns it is (306 - 12) / 3 + 6 = 104. The integer division may
        // lose a remainder, hence the tolerance of 1 in the comparisons.
        const int spacing = grid->horizontalSpacing();
        *pitch = (grid->contentsRect().width() - (columns - 1) * spacing) / columns + spacing;
      }
      // BitBtn2 cancels, so every measurement ends without a chosen size; BitBtn1 is the button
      // that confirms.
      ClickButtonNamed(dialog, QStringLiteral("BitBtn2"));
      return ResultOf(dialog);
    });
    EXPECT_FALSE(ChooseConnectionSize(nullptr, filterSize, connectionCode).has_value());
    return lefts;
  }
};

// BSP keeps its three columns when the filter size offers only two sizes: the items stand in the
// first two thirds, where the three sizes of the other filter sizes stand. NPT and SAE, two
// columns, stand in halves.
TEST_F(ConnectionSizeDialogTest, ItemsStandInTheColumnsOfTheirConnectionType) {
  int thirds = 0;
  const QList<int> three = ItemLefts(1, QStringLiteral("B "), 3, &thirds);
  // Stops before the entries are indexed if the list has another length.
  ASSERT_EQ(three.size(), 3);
  EXPECT_NEAR(three[1] - three[0], thirds, 1);
  EXPECT_NEAR(three[2] - three[1], thirds, 1);
  // Sizes 3 and 4 offer two BSP sizes. Their left edges have to equal the first two of size 1
  // exactly, so the third column stays empty instead of the items spreading out.
  for (int filterSize : {3, 4}) {
    const QList<int> two = ItemLefts(filterSize, QStringLiteral("B "));
    ASSERT_EQ(two.size(), 2) << filterSize;
    EXPECT_EQ(two[0], three[0]) << filterSize;
    EXPECT_EQ(two[1], three[1]) << filterSize;
  }
  for (const char* code : {"N ", "U "}) {
    int halfWidth = 0;
    const QList<int> halves = ItemLefts(3, QString::fromLatin1(code), 2, &halfWidth);
    ASSERT_EQ(halves.size(), 2) << code;
    EXPECT_NEAR(halves[1] - halves[0], halfWidth, 1) << code;
  }
}

TEST_F(ConnectionSizeDialogTest, BspListForSizeTwoInThreeColumns) {
  fake.QueueAnswer([](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choose Connection Size"));
    TRadioGroup* sizes = Group(dialog, QStringLiteral("SizeRB"));
    EXPECT_EQ(sizes->title(), QStringLiteral("BSP"));
    EXPECT_EQ(sizes->Columns(), 3);
    // The order of this list matters beyond the display, because the index of the chosen item
    // becomes the size character in the connection code.
    EXPECT_EQ(sizes->Items(), (QStringList{"G 1", "G 1/2", "G 3/4"}));
    EXPECT_EQ(CheckedItems(sizes), QStringList{QStringLiteral("G 1")});
    // Three columns: all three sizes on one row, once the list's layout has been laid out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(Item(sizes, QStringLiteral("G 1"))->y(), Item(sizes, QStringLiteral("G 3/4"))->y());
    EXPECT_LT(Item(sizes, QStringLiteral("G 1/2"))->x(), Item(sizes, QStringLiteral("G 3/4"))->x());
    ClickItem(dialog, QStringLiteral("SizeRB"), QStringLiteral("G 3/4"));
    ClickButtonNamed(dialog, QStringLiteral("BitBtn1"));
    return ResultOf(dialog);
  });
  const std::optional<int> chosen = ChooseConnectionSize(nullptr, 2, QStringLiteral("B "));
  // The value may be read only if there is one, so a missing choice has to end the test here.
  ASSERT_TRUE(chosen.has_value());
  // Counted from zero, "G 3/4" is item 2 of the list, which gives the character '2' for the code.
  EXPECT_EQ(*chosen, 2);
  EXPECT_EQ(ConnectionSizeCharacter(*chosen), u'2');
}

TEST_F(ConnectionSizeDialogTest, SaeListForSizeFour) {
  fake.QueueAnswer([](QDialog* dialog) {
    TRadioGroup* sizes = Group(dialog, QStringLiteral("SizeRB"));
    EXPECT_EQ(sizes->title(), QStringLiteral("SAE O-ring thread"));
    EXPECT_EQ(sizes->Items(), (QStringList{"1 7/8", "1 5/8"}));
    ClickItem(dialog, QStringLiteral("SizeRB"), QStringLiteral("1 5/8"));
    QTest::keyClick(dialog, Qt::Key_Return);
    return ResultOf(dialog);
  });
  // The code passed in already has a size character. Title and list follow from the letter U and
  // the filter size, and the new choice, item 1, gives '1'.
  const std::optional<int> chosen = ChooseConnectionSize(nullptr, 4, QStringLiteral("U1"));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(ConnectionSizeCharacter(*chosen), u'1');
}

// The dialog opens once, and cancelling it returns no value instead of the item that was checked.
TEST_F(ConnectionSizeDialogTest, NptListForSizeSixAndCancel) {
  fake.QueueAnswer([](QDialog* dialog) {
    TRadioGroup* sizes = Group(dialog, QStringLiteral("SizeRB"));
    EXPECT_EQ(sizes->title(), QStringLiteral("NPT"));
    EXPECT_EQ(sizes->Columns(), 2);
    EXPECT_EQ(sizes->Items(), (QStringList{"2\"", "1 1/2\""}));
    ClickButtonNamed(dialog, QStringLiteral("BitBtn2"));
    return ResultOf(dialog);
  });
  EXPECT_FALSE(ChooseConnectionSize(nullptr, 6, QStringLiteral("N ")).has_value());
  EXPECT_EQ(fake.dialogTitles.size(), 1);
}

// For the flange the function returns at once without opening a dialog. The result is the same
// empty value as after a cancel, so a caller cannot tell the two apart by the result alone.
TEST_F(ConnectionSizeDialogTest, SaeFlangeHasNoSizesToChoose) {
  EXPECT_FALSE(ChooseConnectionSize(nullptr, 3, QStringLiteral("F ")).has_value());
  EXPECT_TRUE(fake.dialogTitles.isEmpty());
}

}  // namespace
