#include "gui/engine/drop_chart_view.h"

#include "render/drop_chart_painter.h"

#include "gui/engine/view_calc_dialog.h"

#include "tests/support/drop_chart_record.h"
#include "tests/support/fake_dialogs.h"

#include <QImage>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// High pressure, media A, 10 micron, 120 l/min, 32 / 400 cSt, limits 1.0 / 4.0 bar, as the suggest
// action leaves it: size 3 (045) recommended and chosen, the drops of the last size tried.
THPFilter SizedRecord() {
  THPFilter record = DropChartRecord();
  record.RecommendedSize = 3;
  record.ChosenSize = 3;
  record.TestSize = 3;
  (void)ComputeDrops(record, UnitSystem::Metric);
  return record;
}

TDropChartView* ChartOf(const QDialog& dialog) {
  auto* chart = dialog.findChild<TDropChartView*>(QStringLiteral("DropChart"));
  EXPECT_NE(chart, nullptr);
  return chart;
}

// Pixels of the widget painted in about the colour.
int PixelsOf(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (std::abs(qRed(p) - colour.red()) + std::abs(qGreen(p) - colour.green()) +
              std::abs(qBlue(p) - colour.blue()) <
          30)
        ++count;
    }
  return count;
}

class DropChartInDialogTest : public ::testing::Test {
 protected:
  FakeDialogs fake;
};

TEST_F(DropChartInDialogTest, FollowsTheTabShown) {
  THPFilter record = SizedRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  TDropChartView* chart = ChartOf(dialog);
  dialog.SetTabIndex(-1);
  for (const int tab : {2, 0, 5}) {
    dialog.SetTabIndex(tab);
    ASSERT_TRUE(chart->HasChart());
    EXPECT_EQ(chart->Chart().ShownSize, tab + 1);
    // Its points are the drops the grid shows for that tab.
    EXPECT_DOUBLE_EQ(chart->Chart().OperatingPoint.Drop, dialog.ShownRecord().OperatingDrop);
    EXPECT_DOUBLE_EQ(chart->Chart().StartUpPoint.Drop, dialog.ShownRecord().StartUpDrop);
  }
}

TEST_F(DropChartInDialogTest, FollowsTheRecordWhenATabIsShownAgain) {
  THPFilter record = SizedRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(2);
  // The next search runs with other conditions; the suggest action then shows a tab again.
  record.FlowRate = 200;
  record.ColdLimit = 5.0;
  dialog.SetRecord(record);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(3);
  const DropChart& chart = ChartOf(dialog)->Chart();
  EXPECT_EQ(chart.Flow, 200);
  EXPECT_DOUBLE_EQ(chart.ColdLimit, 5.0);
  EXPECT_DOUBLE_EQ(chart.OperatingPoint.Drop, dialog.ShownRecord().OperatingDrop);
}

// Showing the chart, painting it and going through the tabs leave the dialog's record as the tab
// changes alone leave it: TestSize of the tab on display and that size's drops, everything else
// untouched; the record handed to the dialog is not touched at all.
TEST_F(DropChartInDialogTest, ShowingTheChartAndSwitchingTabsLeavesTheRecordUnchanged) {
  const THPFilter before = SizedRecord();
  THPFilter record = before;
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(2);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTabBar* tabs = dialog.findChild<QTabBar*>(QStringLiteral("TabSet1"));
  for (const int tab : {0, 4, 5, 1, 2}) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    ASSERT_FALSE(ChartOf(dialog)->grab().isNull());
    THPFilter expected = before;
    expected.TestSize = static_cast<quint8>(tab + 1);
    (void)ComputeDrops(expected, UnitSystem::Metric);
    const auto& shown = std::get<THPFilter>(dialog.Record());
    EXPECT_TRUE(shown == expected) << "tab " << tab << ": TestSize " << int(shown.TestSize) << ", drops "
                                   << shown.OperatingDrop << " / " << shown.StartUpDrop;
  }
  EXPECT_EQ(dialog.ShownRecord().ChosenSize, 3);
  EXPECT_EQ(dialog.ShownRecord().RecommendedSize, 3);
  EXPECT_TRUE(record == before);
}

TEST_F(DropChartInDialogTest, CurvesAreTheModelsDropsInTheUsersUnit) {
  TRLFilter record;
  record.MediaCode = 2;   // B
  record.MicronCode = 5;  // 25 micron
  record.FlowRate = 50;   // gal/min
  record.HotViscosity = 30;
  record.ColdViscosity = 600;
  record.HotLimit = 0.5;
  record.ColdLimit = 1.0;
  record.RecommendedSize = 5;
  TRLViewCalc dialog(record, UnitSystem::UsCustomary);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(4);
  const DropChart& chart = ChartOf(dialog)->Chart();
  EXPECT_EQ(chart.DropAxis.Title, "Pressure drop (psi)");
  EXPECT_EQ(chart.FlowAxis.Title, "Flow (gal/min)");
  EXPECT_DOUBLE_EQ(chart.HotLimit, 0.5 * PsiPerBar);
  EXPECT_DOUBLE_EQ(chart.ColdLimit, 1.0 * PsiPerBar);
  EXPECT_EQ(chart.Sizes[5].Caption, "LK 130");
  for (const SizeCurves& curves : chart.Sizes) {
    for (const qsizetype i :
         {qsizetype{5}, curves.StartUp.Points.size() / 2, curves.StartUp.Points.size() - 1}) {
      TRLFilter probe = record;
      probe.TestSize = static_cast<quint8>(curves.Size);
      probe.FlowRate = static_cast<int>(curves.StartUp.Points[i].Flow);
      const DropResult result = ComputeDrops(probe, UnitSystem::UsCustomary);
      EXPECT_DOUBLE_EQ(curves.StartUp.Points[i].Drop, result.Table[StartUpRow][AssemblyColumn] * PsiPerBar);
      EXPECT_DOUBLE_EQ(curves.Operating.Points[i].Drop,
                       result.Table[OperatingRow][AssemblyColumn] * PsiPerBar);
    }
  }
  EXPECT_EQ(dialog.ShownRecord().TestSize, 5);
}

TEST_F(DropChartInDialogTest, PaintsTheTabsSizeInFullColour) {
  THPFilter record = SizedRecord();
  Tviewcalc dialog(record, UnitSystem::Metric);
  dialog.SetTabIndex(-1);
  dialog.SetTabIndex(0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  TDropChartView* chart = ChartOf(dialog);

  const QImage first = chart->grab().toImage();
  dialog.SetTabIndex(2);
  const QImage third = chart->grab().toImage();
  EXPECT_GT(PixelsOf(first, SizeColour(1)), 200);
  EXPECT_GT(PixelsOf(third, SizeColour(3)), 200);
  // Once another tab is shown, size 1 is drawn light.
  EXPECT_LT(PixelsOf(third, SizeColour(1)), PixelsOf(first, SizeColour(1)) / 10);
  EXPECT_GT(PixelsOf(third, LightSizeColour(1)), 100);
}

TEST_F(DropChartInDialogTest, DialogWithItsChartFitsA1024By768Screen) {
  THPFilter record = SizedRecord();
  for (const UnitSystem units : {UnitSystem::Metric, UnitSystem::UsCustomary}) {
    Tviewcalc dialog(record, units);
    dialog.SetTabIndex(-1);
    dialog.SetTabIndex(2);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Room left for a title bar and a task bar.
    EXPECT_LE(dialog.width(), 1024 - 16);
    EXPECT_LE(dialog.height(), 768 - 80);
    TDropChartView* chart = ChartOf(dialog);
    EXPECT_GE(chart->width(), chart->sizeHint().width());
    EXPECT_GE(chart->height(), chart->sizeHint().height());
  }
}

}  // namespace
