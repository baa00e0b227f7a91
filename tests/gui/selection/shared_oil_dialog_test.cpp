// The two selection windows of the program share one oil dialog.
#include "tests/support/window_fixture.h"

#include <QTest>

namespace {

// Both windows are built around a single TSelectOil, while each has its own record, limits and
// calculation view, so a choice left over from one window could show up in the other.
class SharedOilDialogTest : public ::testing::Test {
 protected:
  SharedOilDialogTest() {
    for (QWidget* window : std::initializer_list<QWidget*>{&hp, &rl}) window->show();
  }

  template <class T = QWidget>
  [[nodiscard]] static T* Find(QWidget* window, const QString& name) {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }

  // Members are built in this order and destroyed in reverse, so the oil dialog, records and
  // limits exist before the SeriesDialogs and forms that use them.
  const UnitSystem units = UnitSystem::Metric;
  FakeDialogs fake;
  TSelectOil oil;
  THPFilter hpRecord;
  TRLFilter rlRecord;
  TPressureOptions hpLimits{units};
  TRLPressureOptions rlLimits{units};
  Tviewcalc hpCalc{hpRecord, units};
  TRLViewCalc rlCalc{rlRecord, units};
  SeriesDialogs hpDialogs{&hpLimits, &hpCalc, &oil};
  SeriesDialogs rlDialogs{&rlLimits, &rlCalc, &oil};
  THighPressureForm hp{hpRecord, units, hpDialogs};
  TReturnLineForm rl{rlRecord, units, rlDialogs};
};

TEST_F(SharedOilDialogTest, EachWindowHandsTheDialogItsOwnOilAndGrade) {
  // The answer is queued before the click that opens the dialog.
  fake.QueueAnswer(ChooseOil("ISOBtn", "ISO  68"));
  Find<QPushButton>(&hp, "SelectOilBtn")->click();
  ASSERT_EQ(Find<QLineEdit>(&hp, "OilEdit")->text(), "ISO  68");
  ASSERT_EQ(hpRecord.OilGrade, 68);

  // Grade 46 differs from the 68 just chosen, so confirming without a new choice would expose a
  // leftover 68.
  Find<QLineEdit>(&rl, "OilEdit")->setText("ISO  46");
  rlRecord.OilGrade = 46;
  fake.QueueAnswer(ClickButton("OKBtn"));  // the window's own oil stands selected
  Find<QPushButton>(&rl, "SelectOilBtn")->click();
  EXPECT_EQ(fake.dialogTitles.size(), 2);
  EXPECT_EQ(rlRecord.OilGrade, 46);
  EXPECT_EQ(Find<QLineEdit>(&rl, "OilEdit")->text(), "ISO  46");
  EXPECT_EQ(hpRecord.OilGrade, 68);
}

}  // namespace
