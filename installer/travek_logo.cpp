/*
 * Draws an SVG symbol with the word "TRAVEK" to its right, and renders the symbol alone into
 * pixmaps for an icon. sizeHint and paintEvent take their measures from the same SymbolSize, Gap
 * and WordFont, so the width asked for is the width painted.
 */
#include "installer/travek_logo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <cmath>

namespace {

const QColor Brand(0x1d, 0x4e, 0x89);
constexpr int SymbolSize = 52;
constexpr int Gap = 12;

// The maker's mark, from the same drawing as the sizing program's (packaging/brennmoor.svg,
// compiled into the installer's own resources).
void PaintSymbol(QPainter& painter, const QRectF& box) {
  // Parsed at the first call in each thread, then kept. If the drawing cannot be loaded, the box
  // stays unpainted.
  thread_local QSvgRenderer mark(QStringLiteral(":/brand/brennmoor.svg"));
  if (mark.isValid()) mark.render(&painter, box);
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
    // Painting is finished before the icon takes the pixmap.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QFont TTravekLogo::WordFont() const {
  QFont word(QStringLiteral("Liberation Sans"));
  // Sized in pixels, like SymbolSize, so that word and symbol keep their proportion whatever the
  // font resolution.
  word.setPixelSize(40);
  word.setWeight(QFont::Black);
  word.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  return word;
}

QSize TTravekLogo::sizeHint() const {
  const QFontMetricsF metrics(WordFont());
  const qreal wordWidth = metrics.horizontalAdvance(QStringLiteral("TRAVEK"));
  // The width is rounded up so that the last letter is not cut; the 4 extra pixels of height leave
  // 2 above and 2 below the symbol.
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
