/*
 * Draws a frame over a control while it has the focus. The ring is a child of the control and
 * filters its events; Follow then sets place, stacking and visibility afresh from the control's
 * present state.
 */
#include "gui/kit/focus_ring.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

TFocusRing::TFocusRing(QWidget* control) : QWidget(control), control_(control) {
  setObjectName(QStringLiteral("FocusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  control->installEventFilter(this);
  Follow();
}

void TFocusRing::SetArea(const QRect& area) {
  area_ = area;
  Follow();
}

void TFocusRing::Follow() {
  setGeometry(area_.isValid() ? area_ : control_->rect());
  raise();
  setVisible(control_->hasFocus());
}

bool TFocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == control_) {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::Resize:
      // A child added later would lie above the ring; Follow raises the ring over it again.
      case QEvent::ChildAdded:
        Follow();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TFocusRing::paintEvent(QPaintEvent*) {
  // The selection colour of the control's palette: strong against the window colour in light
  // and dark themes alike.
  QPainter painter(this);
  QPen pen(control_->palette().color(QPalette::Active, QPalette::Highlight), Thickness);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on its line: at a thickness of 2, moving each edge in by 1 keeps the whole
  // stroke inside the widget.
  const qreal half = Thickness / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
