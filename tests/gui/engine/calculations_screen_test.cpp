// The calculations dialog on small and scaled screens: run with a screen geometry and a scale
// factor from the environment (see CMakeLists.txt), it must open inside the screen with every
// button, the grid, the verdict and the tabs in full; only the chart gives up room.

#include "gui/engine/drop_chart_view.h"
#include "gui/engine/view_calc_dialog.h"

#include "tests/support/drop_chart_record.h"
#include "tests/support/fake_dialogs.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// High pressure, media A, 10 micron, 120 l/min, 32 / 400 cSt, limits 1.0 / 4.0 bar: size 3 chosen.
template <class Record>
Record SizedRecord() {
  Record record = DropChartRecord<Record>();
  record.RecommendedSize = 3;
  record.ChosenSize = 3;
  return record;
}

QRect GlobalRect(const QWidget* widget) {
  return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// The screen the test runs on, in device pixels, as CMake asks for it ("1024x768").
QSize ExpectedScreenPixels() {
  const QStringList parts = qEnvironmentVariable("EXPECTED_SCREEN_PIXELS").split(QLatin1Char('x'));
  return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

class CalculationsOnScreenTest : public ::testing::TestWithParam<UnitSystem> {
 protected:
  // The selection window the dialog is opened from, in the screen's top left corner.
  void OpenFrom() {
    opener.setWindowTitle(QStringLiteral("opener"));
    opener.setGeometry(QRect(QPoint(0, 0), QSize(300, 200)));
    opener.show();
    opener.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
  }

  // Shows the dialog on its chosen size and checks what a user must be able to reach.
  void CheckFits(TViewCalcDialog& dialog) {
    dialog.SetTabIndex(-1);
    dialog.SetTabIndex(2);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    QScreen* const screen = opener.screen();
    const QRect available = screen->availableGeometry();
    EXPECT_EQ(dialog.screen(), screen);
    EXPECT_TRUE(available.contains(dialog.frameGeometry()))
        << "dialog " << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height() << " on "
        << available.width() << "x" << available.height();
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
      EXPECT_TRUE(available.contains(GlobalRect(button))) << button->objectName().toStdString();
    }
    // The grid, the verdict, the tabs and the units line show in full.
    for (const char* name : {"StringGrid1", "Memo1", "TabSet1", "PressureUnitsLabel"}) {
      auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(widget, nullptr) << name;
      EXPECT_TRUE(available.contains(GlobalRect(widget))) << name;
      EXPECT_TRUE(dialog.rect().contains(QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size())))
          << name;
      // As tall as it asks to be (the grid and the verdict have fixed heights).
      EXPECT_GE(widget->height(), std::min(widget->sizeHint().height(), widget->maximumHeight())) << name;
      EXPECT_GE(widget->width(), std::min(widget->sizeHint().width(), widget->maximumWidth())) << name;
    }
    // The chart keeps a readable size; where the screen is too small for it, its area scrolls.
    auto* chart = dialog.findChild<TDropChartView*>(QStringLiteral("DropChart"));
    ASSERT_NE(chart, nullptr);
    EXPECT_GE(chart->width(), chart->minimumSizeHint().width());
    EXPECT_GE(chart->height(), chart->minimumSizeHint().height());
    auto* area = dialog.findChild<QScrollArea*>(QStringLiteral("DropChartArea"));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(available.contains(GlobalRect(area)));
    EXPECT_GT(area->viewport()->height(), 0);
  }

  FakeDialogs fake;
  QWidget opener;
};

TEST(CalculationsScreen, RunsOnTheScreenAskedFor) {
  const QSize pixels = ExpectedScreenPixels();
  ASSERT_TRUE(pixels.isValid()) << "EXPECTED_SCREEN_PIXELS is not set";
  QScreen* const screen = QGuiApplication::primaryScreen();
  // Logical pixels are rounded: 1024 / 1.5 gives 683, which is 1024.5 device pixels.
  const QSizeF device = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
  EXPECT_NEAR(device.width(), pixels.width(), 1.0);
  EXPECT_NEAR(device.height(), pixels.height(), 1.0);
  EXPECT_EQ(screen->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

TEST_P(CalculationsOnScreenTest, HighPressureDialogFitsTheScreen) {
  OpenFrom();
  auto record = SizedRecord<THPFilter>();
  Tviewcalc dialog(record, GetParam());
  CheckFits(dialog);
}

TEST_P(CalculationsOnScreenTest, ReturnLineDialogFitsTheScreen) {
  OpenFrom();
  auto record = SizedRecord<TRLFilter>();
  TRLViewCalc dialog(record, GetParam());
  CheckFits(dialog);
}

// Shown a second time, after the user made it larger than the screen allows, it fits again.
TEST_P(CalculationsOnScreenTest, FitsAgainWhenShownAgain) {
  OpenFrom();
  auto record = SizedRecord<THPFilter>();
  Tviewcalc dialog(record, GetParam());
  CheckFits(dialog);
  dialog.hide();
  dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  dialog.resize(3000, 3000);
  CheckFits(dialog);
}

INSTANTIATE_TEST_SUITE_P(Units, CalculationsOnScreenTest,
                         ::testing::Values(UnitSystem::Metric, UnitSystem::UsCustomary),
                         [](const ::testing::TestParamInfo<UnitSystem>& info) {
                           return std::string(info.param == UnitSystem::Metric ? "Metric" : "UsCustomary");
                         });

}  // namespace
