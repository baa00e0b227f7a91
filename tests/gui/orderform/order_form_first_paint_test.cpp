// The order form window on a real X server with a window manager (run by
// tools/desktop_session.sh): opened again and again, each window shows the white page with its
// text at the page's scale from its first paint on, without a resize to repair it. What the X
// server shows is read back from the screen and held against the page painted at the window's
// final size.

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"

#include "gui/orderform/order_form_window.h"

#include "tests/support/fake_dialogs.h"
#include "tests/support/sample_application.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int Openings = 20;

struct PageCount {
  int white = 0;
  int inked = 0;
  int total = 0;
};

PageCount Count(const QImage& image, int right) {
  PageCount count;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < right; ++x) {
      const QRgb pixel = image.pixel(x, y);
      count.white += pixel == qRgb(255, 255, 255);
      count.inked += qGray(pixel) < 128;
      ++count.total;
    }
  }
  return count;
}

// What the paint area shows on the X server, in device pixels.
QImage OnScreen(TOrderFormWindow& window) {
  QWidget* const area = window.PaintArea();
  const QPoint at = area->mapTo(&window, QPoint(0, 0));
  return window.screen()
      ->grabWindow(window.winId(), at.x(), at.y(), area->width(), area->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The page painted at the window's present size, as every paint should show it.
QImage Expected(TOrderFormWindow& window) {
  QWidget* const area = window.PaintArea();
  const qreal ratio = area->devicePixelRatioF();
  QImage image((QSizeF(area->size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  QPainter painter(&image);
  window.PaintBox1Paint(painter);
  painter.end();
  return image;
}

TEST(OrderFormFirstPaint, EveryOpeningShowsTheWhitePageAtThePageScale) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "runs on an X server with a window manager";
  FakeDialogs fake;
  THPFilter hp;
  TRLFilter rl;
  FillSampleApplication(hp);
  FillSampleApplication(rl);
  // The selection window that opens it, as in the program.
  QWidget owner;
  owner.resize(600, 500);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  for (int opening = 0; opening < Openings; ++opening) {
    SCOPED_TRACE(opening);
    std::unique_ptr<TOrderFormWindow> window;
    if (opening % 2 == 0) {
      window = std::make_unique<THPCalc>(hp, UnitSystem::Metric, &owner);
    } else {
      window = std::make_unique<TRLCalc>(rl, UnitSystem::Metric, &owner);
    }
    // Shown as a modal dialog shows itself.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Whatever the window manager does to the new window happens now; no resize comes from here.
    // A page painted at a wrong size stays wrong until a resize, which never comes: the page on
    // the screen is read again for a while (a busy machine may be slow to show it), and must come
    // to match the page at the window's size.
    QTest::qWait(200);

    // The text is drawn at the page's scale: the window's outer width over 8 inches, at least the
    // window's own width where the window manager reports a frame that does not hold the window
    // (seen here: a frame 0 pixels wide on a busy machine, which made the text 1 pixel high).
    const double outerWidth = TOrderFormWindow::OuterWidth(window->frameGeometry(), window->geometry());
    EXPECT_GE(outerWidth, window->width());
    EXPECT_NEAR(window->FontScale(), outerWidth / (8.0 * window->logicalDpiX()), 1e-9);
    EXPECT_GT(window->FontScale(), 0.5);

    const qreal ratio = window->PaintArea()->devicePixelRatioF();
    const int pageRight =
        static_cast<int>((window->PaintArea()->width() - TOrderFormWindow::ScrollBarWidth) * ratio);
    QImage shown;
    QImage expected;
    PageCount onScreen;
    PageCount painted;
    int differing = 0;
    const auto matches = [&] {
      shown = OnScreen(*window);
      expected = Expected(*window);
      if (shown.size() != expected.size()) return false;
      onScreen = Count(shown, pageRight);
      painted = Count(expected, pageRight);
      differing = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < pageRight; ++x) differing += shown.pixel(x, y) != expected.pixel(x, y);
      return differing < onScreen.total / 100;
    };
    const bool matched = QTest::qWaitFor(matches, 3000);
    ASSERT_EQ(shown.size(), expected.size());
    // A white page with text and drawings on it ...
    EXPECT_GT(onScreen.white, onScreen.total * 8 / 10) << onScreen.white << " of " << onScreen.total;
    EXPECT_GT(painted.inked, onScreen.total / 100);
    // ... and the same page as painted at the final size: as much ink, in the same places.
    EXPECT_NEAR(onScreen.inked, painted.inked, painted.inked / 20);
    EXPECT_TRUE(matched) << differing << " of " << onScreen.total
                         << " pixels unlike the page painted at the window's size";
    if (HasFailure()) {
      shown.save(QStringLiteral("order_form_opening_%1.png").arg(opening));
      expected.save(QStringLiteral("order_form_expected_%1.png").arg(opening));
      break;
    }
  }
}

}  // namespace
