/*
 * Draws a sheet that flies in an arc from the left folder to the right one. A timer advances
 * frame_ and asks for a repaint; paintEvent works out the whole picture from the widget's size,
 * frame_ and whether the timer runs. Both folder backs are painted first, then the sheet, then
 * both fronts, so the sheet seems to rise out of one folder and sink into the other.
 */
#include "installer/copy_animation.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace {

const QColor FolderBack(0xc8, 0x92, 0x2a);
const QColor FolderFront(0xf2, 0xc1, 0x4e);
const QColor FolderEdge(0x8a, 0x5e, 0x12);
const QColor SheetEdge(0x55, 0x5f, 0x6b);
const QColor SheetLines(0x9a, 0xa8, 0xb8);

// A folder standing on `base` (bottom centre), `width` wide: its back with the tab first, then
// the front flap, so that a sheet drawn in between sits inside it.
QRectF FolderBody(QPointF base, qreal width) {
  // The y axis points down, so the top is the base minus the height: width 100 on base (200, 300)
  // gives a body from (150, 232), 100 by 68.
  const qreal height = width * 0.68;
  return {base.x() - width / 2, base.y() - height, width, height};
}

void PaintFolderBack(QPainter& painter, QPointF base, qreal width) {
  const QRectF body = FolderBody(base, width);
  QPainterPath back;
  // The tab is the left part of the top edge; from 36% to 44% of the width the edge slopes down by
  // this amount and stays there.
  const qreal tab = body.height() * 0.16;
  back.moveTo(body.left(), body.bottom());
  back.lineTo(body.left(), body.top());
  back.lineTo(body.left() + body.width() * 0.36, body.top());
  back.lineTo(body.left() + body.width() * 0.44, body.top() + tab);
  back.lineTo(body.right(), body.top() + tab);
  back.lineTo(body.right(), body.bottom());
  back.closeSubpath();
  painter.setPen(QPen(FolderEdge, 1.2));
  painter.setBrush(FolderBack);
  painter.drawPath(back);
}

void PaintFolderFront(QPainter& painter, QPointF base, qreal width) {
  const QRectF body = FolderBody(base, width);
  QPainterPath front;
  // The flap starts about a third of the way down, which leaves the back and a sheet inside
  // visible above it. Its two upper corners are shifted right by the same 6%, so it leans.
  const qreal top = body.top() + body.height() * 0.34;
  front.moveTo(body.left(), body.bottom());
  front.lineTo(body.left() + body.width() * 0.06, top);
  front.lineTo(body.right() + body.width() * 0.06, top);
  front.lineTo(body.right(), body.bottom());
  front.closeSubpath();
  painter.setPen(QPen(FolderEdge, 1.2));
  painter.setBrush(FolderFront);
  painter.drawPath(front);
}

// A written sheet centred on `centre`, turned by `angle` degrees.
void PaintSheet(QPainter& painter, QPointF centre, qreal width, qreal angle) {
  const qreal height = width * 1.3;
  // The restore at the end undoes the shift and rotation; without it the folder fronts, painted
  // next, would be displaced and turned too.
  painter.save();
  painter.translate(centre);
  painter.rotate(angle);
  // Centred on the origin, so that the rotation turns the sheet about its own middle.
  const QRectF sheet(-width / 2, -height / 2, width, height);
  QPainterPath outline;
  const qreal corner = width * 0.28;
  outline.moveTo(sheet.topLeft());
  outline.lineTo(sheet.right() - corner, sheet.top());
  outline.lineTo(sheet.right(), sheet.top() + corner);
  outline.lineTo(sheet.bottomRight());
  outline.lineTo(sheet.bottomLeft());
  outline.closeSubpath();
  painter.setPen(QPen(SheetEdge, 1.2));
  painter.setBrush(Qt::white);
  painter.drawPath(outline);
  painter.setPen(QPen(SheetLines, 1.5));
  for (int line = 0; line < 4; ++line) {
    // The lines lie at 34, 49, 64 and 79% of the height, the first below the cut corner; the last
    // one stops short, like the end of a paragraph.
    const qreal y = sheet.top() + height * (0.34 + 0.15 * line);
    const qreal right = line == 3 ? sheet.left() + width * 0.55 : sheet.right() - width * 0.18;
    painter.drawLine(QPointF(sheet.left() + width * 0.18, y), QPointF(right, y));
  }
  painter.restore();
}

}  // namespace

TCopyAnimation::TCopyAnimation(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
  timer_->setInterval(FrameIntervalMs);
  connect(timer_, &QTimer::timeout, this, [this] {
    // Wraps from 35 to 0, so the flight repeats until stopped; 36 frames of 35 ms take 1.26 s.
    frame_ = (frame_ + 1) % FrameCount;
    update();
  });
}

void TCopyAnimation::Start() {
  timer_->start();
}

void TCopyAnimation::Stop() {
  // With the timer stopped and the frame at 0, the repaint draws no sheet.
  timer_->stop();
  frame_ = 0;
  update();
}

bool TCopyAnimation::IsActive() const {
  return timer_->isActive();
}

QSize TCopyAnimation::sizeHint() const {
  return {272, 60};
}

void TCopyAnimation::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal h = height();
  const qreal w = width();
  const qreal folderWidth = std::min(h * 0.7, w * 0.2);
  const qreal sheetWidth = folderWidth * 0.36;
  const qreal ground = h - 5;
  const QPointF from(w * 0.5 - folderWidth * 3, ground);
  const QPointF to(w * 0.5 + folderWidth * 3, ground);

  // The flight path, faintly, so that the direction shows even in a still frame. Its top keeps
  // the whole sheet inside the panel; a curve with both control points at one height rises three
  // quarters of the way to them.
  painter.setPen(QPen(palette().color(QPalette::Mid), 1.2, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  const qreal startY = ground - folderWidth * 0.45;
  // The centre's highest point: three quarters of the sheet's width exceeds half its height (0.65
  // of the width), and 4 pixels are added. At height 60 with folder width 42, the sheet is 15.12
  // wide, startY 36.1 and topY 15.34, so controlY is 8.42.
  const qreal topY = sheetWidth * 0.75 + 4;
  const qreal controlY = startY - (startY - topY) / 0.75;
  QPainterPath flight(QPointF(from.x(), startY));
  flight.cubicTo(QPointF(from.x() + folderWidth, controlY), QPointF(to.x() - folderWidth, controlY),
                 QPointF(to.x(), startY));
  painter.drawPath(flight);

  PaintFolderBack(painter, from, folderWidth);
  PaintFolderBack(painter, to, folderWidth);
  // Frame 0 shows the sheet only while the timer runs; an idle widget has just the two folders.
  if (IsActive() || frame_ != 0) {
    // Dividing by 35 rather than 36 puts the last frame exactly at the path's end, t = 1. The cast
    // prevents an integer division, which would give 0 until then.
    const qreal t = static_cast<qreal>(frame_) / (FrameCount - 1);
    const QPointF sheetCentre = flight.pointAtPercent(t);
    // One full sine wave per flight: level at the start, middle and end, 18 degrees clockwise at a
    // quarter and 18 the other way at three quarters.
    PaintSheet(painter, sheetCentre, sheetWidth, std::sin(t * 2 * std::numbers::pi) * 18);
  }
  PaintFolderFront(painter, from, folderWidth);
  PaintFolderFront(painter, to, folderWidth);
}
