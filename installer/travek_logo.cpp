#include "travek_logo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace {

const QColor Brand(0x12, 0x3f, 0x7a);
const QColor Drop(0xf2, 0xb1, 0x28);
constexpr int SymbolSize = 52;
constexpr int Gap = 12;

void PaintSymbol(QPainter& painter, const QRectF& box) {
  const QPointF centre = box.center();
  const qreal radius = box.width() / 2;
  QPolygonF hexagon;
  for (int corner = 0; corner < 6; ++corner) {
    const qreal angle = std::numbers::pi / 6 + corner * std::numbers::pi / 3;
    hexagon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Brand);
  painter.drawPolygon(hexagon);

  // The bore of the nut, and the drop in it.
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, radius * 0.6, radius * 0.6);
  const qreal dropRadius = radius * 0.3;
  const QPointF dropCentre = centre + QPointF(0, radius * 0.12);
  QPainterPath drop;
  drop.moveTo(dropCentre + QPointF(0, -dropRadius * 2.1));
  drop.cubicTo(dropCentre + QPointF(dropRadius * 0.3, -dropRadius * 1.2),
               dropCentre + QPointF(dropRadius, -dropRadius * 0.6), dropCentre + QPointF(dropRadius, 0));
  drop.arcTo(QRectF(dropCentre.x() - dropRadius, dropCentre.y() - dropRadius, 2 * dropRadius, 2 * dropRadius),
             0, -180);
  drop.cubicTo(dropCentre + QPointF(-dropRadius, -dropRadius * 0.6),
               dropCentre + QPointF(-dropRadius * 0.3, -dropRadius * 1.2),
               dropCentre + QPointF(0, -dropRadius * 2.1));
  painter.setBrush(Drop);
  painter.drawPath(drop);
}

}  // namespace

TTravekLogo::TTravekLogo(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QStringLiteral("TRAVEK"));
}

QIcon TTravekLogo::SymbolIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintSymbol(painter, QRectF(0, 0, size, size));
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QFont TTravekLogo::WordFont() const {
  QFont word(QStringLiteral("Liberation Sans"));
  word.setPixelSize(40);
  word.setWeight(QFont::Black);
  word.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  return word;
}

QSize TTravekLogo::sizeHint() const {
  const QFontMetricsF metrics(WordFont());
  const qreal wordWidth = metrics.horizontalAdvance(QStringLiteral("TRAVEK"));
  return {SymbolSize + Gap + static_cast<int>(std::ceil(wordWidth)), SymbolSize + 4};
}

void TTravekLogo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal top = (height() - SymbolSize) / 2.0;
  PaintSymbol(painter, QRectF(0, top, SymbolSize, SymbolSize));

  const QFont word = WordFont();
  const QFontMetricsF metrics(word);
  painter.setFont(word);
  painter.setPen(Brand);
  // The capitals stand centred on the symbol.
  const qreal baseline = height() / 2.0 + metrics.capHeight() / 2;
  painter.drawText(QPointF(SymbolSize + Gap, baseline), QStringLiteral("TRAVEK"));
}
