/*
 * Keeps a window within the usable area of the screen it opens on. Both fitting functions take the
 * screen from OpeningScreen and the space left inside the window frame from ScreenRoom. One simply
 * shrinks the window; the other moves an oversized layout into a scroll area and then fixes the
 * window's size. That area is found again by its object name, so a repeated call only measures
 * anew.
 */
#include "gui/kit/screen_fit.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

const QString ScrollAreaName = QStringLiteral("ScreenScrollArea");

// The widgets Tab visits in the window, in order.
QList<QPointer<QWidget>> FocusChain(QWidget* window) {
  QList<QPointer<QWidget>> chain;
  for (QWidget* next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain())
    chain << next;
  return chain;
}

}  // namespace

QScreen* OpeningScreen(const QWidget* window) {
  const QWidget* opener =
      window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
  // A parentless window that is itself active has no opener, so its own screen counts.
  if (opener == window) opener = nullptr;
  return opener ? opener->screen() : window->screen();
}

QSize ScreenRoom(const QWidget* window, const QScreen* screen) {
  const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  const int frame = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
  // With 1280x720 available, a title bar of 30 and a frame of 4, the room is 1272x682.
  return screen->availableGeometry().size() - QSize(2 * frame, titleBar + 2 * frame);
}

void ScrollContentWhereScreenTooSmall(QWidget* window) {
  QLayout* const layout = window->layout();
  const QScreen* const screen = OpeningScreen(window);
  if (!layout || !screen) return;
  auto* area = window->findChild<QScrollArea*>(ScrollAreaName, Qt::FindDirectChildrenOnly);
  const QSize room = ScreenRoom(window, screen);
  if (!area) {
    if (window->sizeHint().width() <= room.width() && window->sizeHint().height() <= room.height()) return;

    // The layout's items move into a content widget inside a scroll area; the widgets go with
    // them, and Tab visits them in the order it did.
    const QList<QPointer<QWidget>> chain = FocusChain(window);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScreenScrollContent"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(layout->contentsMargins());
    // Holds the content at its full size hint, so that it scrolls instead of being squeezed.
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);
    while (QLayoutItem* item = layout->takeAt(0)) {
      if (QLayout* inner = item->layout()) {
        // addLayout() refuses a layout that still has a parent.
        inner->setParent(nullptr);
        contentLayout->addLayout(inner);
      } else if (QWidget* widget = item->widget()) {
        // addWidget() makes its own item; deleting the old one leaves the widget alive.
        delete item;
        contentLayout->addWidget(widget);
      } else {
        contentLayout->addItem(item);
      }
    }
    area = new QScrollArea(window);
    area->setObjectName(ScrollAreaName);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(false);
    area->setWidget(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    // A fixed-size constraint left on the layout would override the size set at the end.
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    for (qsizetype i = 1; i < chain.size(); ++i)
      if (chain[i - 1] && chain[i]) QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The control that takes the focus comes into sight, whole where it fits (QScrollArea's own
    // ensureWidgetVisible shows only a text field's caret).
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
      QWidget* const inside = area->widget();
      if (!now || !inside || !inside->isAncestorOf(now)) return;
      const QRect where(now->mapTo(inside, QPoint(0, 0)), now->size());
      const QSize sight = area->viewport()->size();
      // The margins reach from the centre to 2 pixels past the edge, capped at half the view: in a
      // view 300 wide, a control of 100 gets 52 and one of 400 gets 150.
      area->ensureVisible(where.center().x(), where.center().y(),
                          std::min(where.width() / 2 + 2, sight.width() / 2),
                          std::min(where.height() / 2 + 2, sight.height() / 2));
    });
  }

  // The window takes the content's size where there is room for it, the room where not, with a
  // scroll bar for each way the content does not fit.
  const QSize content = area->widget()->sizeHint();
  const int menuHeight = layout->menuBar() ? layout->menuBar()->sizeHint().height() : 0;
  const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  const QSize inside(room.width(), room.height() - menuHeight);
  bool tall = content.height() > inside.height();
  const bool wide = content.width() + (tall ? bar : 0) > inside.width();
  // A bar takes room from the other direction, hence the second look at the height: with 800x600
  // inside and a bar of 17, content of 900x590 needs both bars, as 590 + 17 exceeds 600.
  tall = tall || content.height() + (wide ? bar : 0) > inside.height();
  const QSize wanted(content.width() + (tall ? bar : 0), content.height() + (wide ? bar : 0));
  // The menu bar stays outside the scroll area, so its height is added back here.
  window->setFixedSize(std::min(wanted.width(), inside.width()),
                       std::min(wanted.height(), inside.height()) + menuHeight);
}

void FitWindowToScreen(QWidget* window) {
  const QScreen* const screen = OpeningScreen(window);
  if (!screen) return;
  const QSize room = ScreenRoom(window, screen);
  // Each side is cut on its own: 1400x600 in a room of 1272x682 becomes 1272x600.
  if (window->width() > room.width() || window->height() > room.height())
    window->resize(window->size().boundedTo(room));
}
