/*
 * Paints an SVG drawing from the resources, in its own colours or in black and white. Both public
 * functions go through Paint, which takes a cached renderer for the variant asked for and draws
 * nothing when there is none.
 */
#include "render/brand_mark.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <memory>

namespace {

QByteArray BrandDrawing() {
  QFile file(QString::fromLatin1(BrandMarkResource));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The drawing in black and white: each colour but white becomes black.
QByteArray MonochromeDrawing() {
  QString text = QString::fromUtf8(BrandDrawing());
  // The lookahead spares white in its short and long form: "#1d4e89" becomes "#000000", while
  // "#fff" and "#FFFFFF" stay.
  static const QRegularExpression colour(QStringLiteral("#(?!(?:ffffff|fff)\\b)[0-9a-fA-F]{3,6}\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
  text.replace(colour, QStringLiteral("#000000"));
  return text.toUtf8();
}

// Parsed once per thread (a renderer is a QObject); null when the drawing is missing.
QSvgRenderer* Renderer(bool monochrome) {
  thread_local std::unique_ptr<QSvgRenderer> renderers[2];
  thread_local bool tried[2] = {false, false};
  const int index = monochrome ? 1 : 0;
  if (!tried[index]) {
    // Set before loading, so that a drawing that fails is not read and parsed again at every
    // paint.
    tried[index] = true;
    auto loaded = std::make_unique<QSvgRenderer>(monochrome ? MonochromeDrawing() : BrandDrawing());
    if (loaded->isValid()) renderers[index] = std::move(loaded);
  }
  return renderers[index].get();
}

void Paint(QPainter& painter, const QRectF& area, bool monochrome) {
  // The shorter side decides: an area 200 wide and 80 high gets an 80 square, 60 from its left
  // edge.
  const double side = std::min(area.width(), area.height());
  QSvgRenderer* renderer = Renderer(monochrome);
  if (side <= 0 || !renderer) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  renderer->render(&painter, QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side));
  painter.restore();
}

}  // namespace

void PaintBrandMark(QPainter& painter, const QRectF& area) {
  Paint(painter, area, false);
}

void PaintMonochromeBrandMark(QPainter& painter, const QRectF& area) {
  Paint(painter, area, true);
}
