// Every window and dialog on a screen too small for it (run on a 1024 x 768 screen at scale 2,
// which leaves 512 x 384 pixels of room): each opens inside the screen with room for its title
// bar, and every control a user can reach lies inside it or, where the window scrolls its
// content, comes into sight when it takes the focus. The walk presses every button of a window;
// a dialog a button opens is checked in turn.

#include "gui/orderform/order_form_window.h"
#include "gui/program/main_form.h"

#include "tests/support/sample_application.h"
#include "tests/support/window_fixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>

namespace {

QString Describe(const QWidget* widget) {
  return QStringLiteral("%1 \"%2\"")
      .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

// The screen's room for a window's client area: its available part less a title bar and a frame.
QRect Room(const QWidget* window) {
  const QRect available = window->screen()->availableGeometry();
  const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  const int frame = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
  return available.adjusted(frame, titleBar + frame, -frame, -frame);
}

QRect GlobalRect(const QWidget* widget) {
  return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// The scroll area of the window that holds `widget`, if any.
QScrollArea* ScrollingParent(QWidget* widget) {
  for (QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(up)) return area;
  return nullptr;
}

// Controls a user reaches: shown, taking the focus by Tab or click, or push buttons.
QList<QWidget*> Reachable(QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->window() != window || !widget->isVisibleTo(window)) continue;
    const bool focusable = widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy();
    if (!focusable && !qobject_cast<QPushButton*>(widget)) continue;
    // The parts of a scroll area (its viewport, its bars) are the area's.
    if (qobject_cast<QAbstractScrollArea*>(widget->parentWidget()) &&
        !qobject_cast<QScrollArea*>(widget->parentWidget()))
      continue;
    controls << widget;
  }
  return controls;
}

QStringList checked;

void CheckFitsTheScreen(QWidget* window) {
  const std::string where =
      (window->windowTitle() + QStringLiteral(" (") + window->objectName() + QLatin1Char(')')).toStdString();
  SCOPED_TRACE(where);
  checked << window->windowTitle();
  if (!window->isVisible()) window->show();
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
  // The window's client area has room on the screen; the window manager puts it there.
  const QRect room = Room(window);
  ASSERT_TRUE(window->width() <= room.width() && window->height() <= room.height())
      << window->width() << "x" << window->height() << " in " << room.width() << "x" << room.height();
  const QRect client = GlobalRect(window);
  const QList<QWidget*> controls = Reachable(window);
  EXPECT_FALSE(controls.isEmpty());
  for (QWidget* control : controls) {
    if (QScrollArea* area = ScrollingParent(control)) {
      // As Tab gives it the focus, from another control.
      control->clearFocus();
      control->setFocus(Qt::TabFocusReason);
      QCoreApplication::processEvents();
      const QRect sight = GlobalRect(area->viewport());
      EXPECT_TRUE(client.contains(sight)) << "scroll area of " << Describe(control).toStdString();
      // In sight: whole, or as much of it as the scroll area shows at once.
      const QRect rect = GlobalRect(control);
      const QRect shown = sight & rect;
      EXPECT_TRUE(shown.width() >= std::min(rect.width(), sight.width()) &&
                  shown.height() >= std::min(rect.height(), sight.height()))
          << Describe(control).toStdString() << " not brought into sight by its scroll area: " << rect.width()
          << "x" << rect.height() << " at " << rect.x() << "," << rect.y() << ", sight " << sight.width()
          << "x" << sight.height() << " at " << sight.x() << "," << sight.y();
    } else {
      EXPECT_TRUE(client.contains(GlobalRect(control)))
          << Describe(control).toStdString() << " outside the window";
    }
  }
}

FakeDialogs::Answer CheckDialog(int result = ResultCancel) {
  return [result](QDialog* dialog) {
    CheckFitsTheScreen(dialog);
    dialog->done(result);
    return result;
  };
}

// Checks the window, then presses each of its enabled buttons and checks the dialogs they open.
void WalkWindow(QWidget* window, FakeDialogs& fake) {
  CheckFitsTheScreen(window);
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->window() != window || !button->isVisibleTo(window) || !button->isEnabled()) continue;
    fake.QueueAnswer(CheckDialog());
    fake.QueueAnswer(CheckDialog());
    button->click();
    (void)fake.TakeUnusedAnswers();
    if (!window->isVisible()) window->show();
  }
}

TEST(SmallScreen, TheScreenIsSmall) {
  // The room left at scale 2 on 1024 x 768 pixels: too small for the selection windows as they are
  // at scale 1, which is what this test is about.
  const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
  EXPECT_EQ(available, QSize(512, 384));
}

TEST(SmallScreen, StartWindow) {
  FakeDialogs fake;
  TMainForm form(UnitSystem::Metric);
  form.show();
  WalkWindow(&form, fake);
}

// beforeOrder: what the series needs so that a suggestion can be ordered at once.
template <class Window>
void WalkSelectionWindow(Window& w, quint8 media, quint8 micron, const QString& coldViscosity,
                         const QString& flow, const std::function<void()>& beforeOrder = {}) {
  checked.clear();
  WalkWindow(w.form.get(), w.fake);
  w.record.MediaCode = media;
  w.record.MicronCode = micron;
  w.UseViscosities("30", coldViscosity);
  w.Spin("EFlowRate")->SetText(flow);
  w.Action("ViewCalculations1")->setChecked(true);
  WalkWindow(w.form.get(), w.fake);
  w.fake.QueueAnswer(CheckDialog());
  w.Action("CustomPressureLimits")->trigger();
  // The order details, then the order form.
  w.Action("ViewCalculations1")->setChecked(false);
  if (beforeOrder) beforeOrder();
  w.Spin("EFlowRate")->SetText(flow);
  w.Suggest();
  ASSERT_TRUE(w.Button("OrderBtn")->isEnabled());
  w.fake.QueueAnswer(CheckDialog(ResultOk));
  w.fake.QueueAnswer(CheckDialog());
  w.Button("OrderBtn")->click();
  EXPECT_TRUE(checked.contains("Order Form")) << checked.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(checked.contains("Calculations")) << checked.join(QStringLiteral(" | ")).toStdString();
}

TEST(SmallScreen, HighPressureWindowAndItsDialogs) {
  HPWindow w(UnitSystem::Metric);
  // Stainless fiber 10 micron at 30 / 300 cSt and 45 l/min.
  WalkSelectionWindow(w, 1, 3, QStringLiteral("300"), QStringLiteral("45"));
}

TEST(SmallScreen, ReturnLineWindowAndItsDialogs) {
  RLWindow w(UnitSystem::Metric);
  // Stainless mesh 40 micron at 30 cSt and 300 l/min: size 5.
  WalkSelectionWindow(w, 2, 6, QStringLiteral("30"), QStringLiteral("300"), [&w] {
    // An SAE flange: ready to order without asking the connection size.
    TOptionCombo* connection = w.Combo("ConnectCombo");
    connection->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i) QTest::keyClick(connection, Qt::Key_Down);
  });
}

}  // namespace
