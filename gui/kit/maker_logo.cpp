/*
 * Paints the logo, a symbol with the name beside it, and keeps it readable on its background.
 * PaintMakerLogo fits both parts into the area, and PaintMakerLogoOn first lays a white plate
 * under them where the contrast is low. The pixmap and the widget both paint through
 * PaintMakerLogoOn.
 */
#include "gui/kit/maker_logo.h"

#include "render/brand_mark.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor LogoBlue(0x1d, 0x4e, 0x89);
const QString MakerName = QStringLiteral("TRAVEK");

}  // namespace

void PaintMakerSymbol(QPainter& painter, const QRectF& area) {
  PaintBrandMark(painter, area);
}

void PaintMakerLogo(QPainter& painter, const QRectF& area) {
  if (area.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // A square of the full height, but at most a third of the width: an area of 300 by 60 gives a
  // side of 60 and a gap of 15.
  const double symbolSide = std::min(area.height(), area.width() / 3);
  const double gap = symbolSide * 0.25;
  QFont font = painter.font();
  font.setBold(true);
  font.setLetterSpacing(QFont::PercentageSpacing, 108);
  double pixelSize = symbolSide * 0.72;
  font.setPixelSize(std::max(1, qRound(pixelSize)));
  // The inked width (with the letters' overhang), kept one pixel clear of the edge.
  const auto inkWidth = [](const QFont& f) { return QFontMetricsF(f).boundingRect(MakerName).width(); };
  double nameWidth = inkWidth(font);
  // In the 300 by 60 area, 300 - 60 - 15 - 1 = 224 remain for the name.
  const double room = area.width() - symbolSide - gap - 1;
  if (nameWidth > room && nameWidth > 0) {
    // Rounded down so that rounding does not widen the name: at 43.2 pixels and a width of 280,
    // 43.2 * 224 / 280 = 34.56 becomes 34. QFont takes no pixel size below 1.
    font.setPixelSize(std::max(1, int(pixelSize * room / nameWidth)));
    nameWidth = inkWidth(font);
  }

  const double left = area.left() + (area.width() - symbolSide - gap - nameWidth) / 2;
  const QRectF symbolArea(left, area.top() + (area.height() - symbolSide) / 2, symbolSide, symbolSide);
  PaintMakerSymbol(painter, symbolArea);

  painter.setFont(font);
  painter.setPen(LogoBlue);
  const QRectF nameArea(symbolArea.right() + gap, symbolArea.top(), nameWidth + 1, symbolSide);
  painter.drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter, MakerName);
  painter.restore();
}

double ContrastRatio(const QColor& a, const QColor& b) {
  // Relative luminance of sRGB colours, as the Web Content Accessibility Guidelines define it.
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double c) {
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
  // give 1, black and white 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void PaintMakerLogoOn(QPainter& painter, const QRectF& area, const QColor& background) {
  // 4.5 is the guidelines' minimum for normal text. LogoBlue reaches about 8.4 on white, but only
  // about 2.5 on black, where the plate is drawn.
  if (ContrastRatio(LogoBlue, background) < 4.5) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const double radius = std::min(area.width(), area.height()) / 8;
    painter.drawRoundedRect(area, radius, radius);
    painter.restore();
  }
  PaintMakerLogo(painter, area);
}

QPixmap MakerLogo(QSize size, const QColor& background) {
  QPixmap picture(size);
  // A new QPixmap has undefined content, which would show around the logo.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  PaintMakerLogoOn(painter, QRectF(QPointF(0, 0), QSizeF(size)), background);
  return picture;
}

TMakerLogo::TMakerLogo(QSize size, QWidget* parent) : QWidget(parent), logoSize(size) {
  setFixedSize(size);
  setAccessibleName(tr("TRAVEK logo"));
}

QSize TMakerLogo::sizeHint() const {
  return logoSize;
}

void TMakerLogo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The background is read at each painting, so the plate follows a change of palette.
  PaintMakerLogoOn(painter, QRectF(rect()), palette().color(backgroundRole()));
}
