#include "render/report_canvas.h"

#include "core/number_format.h"
#include "core/units.h"

#include "render/brand_mark.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The logo's page position; it is drawn at two report units per drawing pixel.
constexpr int LogoX = 890;
constexpr int LogoY = 100;
constexpr int LogoUnitsPerPixel = 2;
// The maker's mark fills the square of the logo's left end, drawing pixels 1 to 63; the drawing
// holds the name beside it.
constexpr int LogoMarkInset = 1;
constexpr int LogoMarkSide = 63;
// Gap between the logo's right edge and the registered mark, report units.
constexpr int RegisteredMarkGap = 8;
const QString RegisteredSign = QStringLiteral("\u00AE");

constexpr int PictureCount = static_cast<int>(ReportPicture::FilterImage) + 1;

// Truncation toward zero, the rounding of every page position and font size.
int T(double value) {
  return static_cast<int>(value);
}

int PixelSize(int points, int dotsPerInch) {
  return std::max(1, qRound(points * dotsPerInch / 72.0));
}

QFont PageFont(const char* family, const char* classicFamily, int points, int dotsPerInch, bool bold) {
  QFont font;
  font.setFamilies({QString::fromLatin1(family), QString::fromLatin1(classicFamily)});
  font.setPixelSize(PixelSize(points, dotsPerInch));
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  return font;
}

// The nominal size of a style, before the font scale.
int StylePoints(char style) {
  switch (style) {
    case StyleHeading:
      return 16;
    case StyleLabel:
    case StyleValue:
      return 10;
    case StyleNote:
      return 7;
    default:
      return 10;
  }
}

// True when the font, or a font the system falls back to for it (fontconfig), draws `ucs4`: Qt's
// font metrics ask the fallback fonts too. Kept per font and character, since a character that no
// font has makes Qt look through every fallback, and the window paints the page on every scroll
// step.
bool HasGlyph(const QFont& font, char32_t ucs4) {
  if (ucs4 < 0x80) return QFontMetrics(font).inFontUcs4(ucs4);
  thread_local QHash<QString, bool> known;
  const QString key = font.key() + u'/' + QString::number(ucs4);
  const auto found = known.constFind(key);
  if (found != known.constEnd()) return *found;
  const bool drawn = QFontMetrics(font).inFontUcs4(ucs4);
  known.insert(key, drawn);
  return drawn;
}

QFontMetrics MetricsOn(const QFont& font, const QPaintDevice* device) {
  return device ? QFontMetrics(font, device) : QFontMetrics(font);
}

// Report units per inch: page-unit fonts are sized for this resolution.
constexpr int ReportDotsPerInch = 300;

// The cell of a text with its top left corner at (x, y), the text ended with an ellipsis where it
// would run past rightEdge (a device narrower than the page's text area).
ReportTextCell TextCell(const QFont& font, const QPaintDevice* device, int x, int y, int rightEdge,
                        const QString& text, bool dimensionLabel) {
  const QFontMetrics metrics = MetricsOn(font, device);
  QString shown = WithVisibleMissingGlyphs(text, font);
  if (x + metrics.horizontalAdvance(shown) > rightEdge)
    shown = metrics.elidedText(text, Qt::ElideRight, std::max(0, rightEdge - x));
  return {QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()), shown, font, dimensionLabel};
}

// Text on a white cell.
void DrawOpaqueText(QPainter& painter, const ReportTextCell& cell) {
  painter.setFont(cell.Font);
  painter.fillRect(cell.Cell, Qt::white);
  painter.drawText(QPoint(cell.Cell.left(), cell.Cell.top() + painter.fontMetrics().ascent()), cell.Text);
}

// A picture stretched into the rectangle from (left, top) to (right, bottom), the right and
// bottom edges outside it; the rectangle is white first, so the drawing covers what lay beneath.
void DrawPicture(QPainter& painter, ReportPicture picture, const QRect& area) {
  painter.fillRect(area, Qt::white);
  if (QSvgRenderer* renderer = ReportPictureRenderer(picture)) renderer->render(&painter, QRectF(area));
}

QRect PictureArea(int left, int top, int width, int height, double unitsPerPixel, double s) {
  const int right = left + T((width - 1) * unitsPerPixel * s);
  const int bottom = top + T((height - 1) * unitsPerPixel * s);
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

QFont ReportStyleFont(char style, int points, int dotsPerInch) {
  const bool bold = style == StyleHeading || style == StyleLabel;
  if (style == StyleLabel || style == StyleValue)
    return PageFont(SerifFamily, "Times New Roman", points, dotsPerInch, bold);
  return PageFont(SansFamily, "Arial", points, dotsPerInch, bold);
}

QFont ReportSansFont(int points, int dotsPerInch) {
  return PageFont(SansFamily, "Arial", points, dotsPerInch, false);
}

QFont ReportPageUnitFont(char style) {
  QFont font = ReportStyleFont(style, StylePoints(style), ReportDotsPerInch);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QString ReportShownText(const QString& text, const QFont& pageFont, int x) {
  QFont font = pageFont;
  font.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metrics(font);
  const QString shown = WithVisibleMissingGlyphs(text, font);
  const qreal room = std::max(0, ReportTextRight - x);
  if (metrics.horizontalAdvance(shown) <= room) return shown;
  return metrics.elidedText(shown, Qt::ElideRight, room);
}

QString DimensionLabelText(const DimensionLabel& label, const OrderReport& report) {
  if (label.Millimetres == 0 && !report.LabelsAlwaysNumbers) return label.LabelText;
  return FormatFixed(ToDisplayLength(label.Millimetres, report.Units), 3, 1, report.DecimalSeparator);
}

bool IsDrawnItemText(const QString& text) {
  return QStringView(text).compare(u" ") > 0;
}

QString ReportPictureResource(ReportPicture picture) {
  switch (picture) {
    case ReportPicture::Logo:
      return QStringLiteral(":/drawings/logo.svg");
    case ReportPicture::TopImage:
      return QStringLiteral(":/drawings/top_image.svg");
    case ReportPicture::SideSolo:
      return QStringLiteral(":/drawings/side_solo.svg");
    case ReportPicture::SideIndV:
      return QStringLiteral(":/drawings/side_ind_v.svg");
    case ReportPicture::SideIndE:
      return QStringLiteral(":/drawings/side_ind_e.svg");
    case ReportPicture::SideIndP:
      return QStringLiteral(":/drawings/side_ind_p.svg");
    case ReportPicture::FilterImage:
      return QStringLiteral(":/drawings/filter_image.svg");
  }
  return {};
}

QSvgRenderer* ReportPictureRenderer(ReportPicture picture) {
  // Parsing a drawing takes longer than painting it, and the window repaints the page on every
  // scroll step: each drawing is parsed once and kept (per thread, as a renderer is a QObject).
  thread_local std::array<std::unique_ptr<QSvgRenderer>, PictureCount> renderers;
  thread_local std::array<bool, PictureCount> tried{};
  const int index = static_cast<int>(picture);
  if (index < 0 || index >= PictureCount) return nullptr;
  if (!tried[index]) {
    tried[index] = true;
    auto renderer = std::make_unique<QSvgRenderer>(ReportPictureResource(picture));
    if (renderer->isValid()) renderers[index] = std::move(renderer);
  }
  return renderers[index].get();
}

std::vector<ReportTextCell> ReportTextCells(const OrderReport& report, const QPaintDevice* device,
                                            int dotsPerInch, int rightEdge, int scrollOffset,
                                            double coordScale, double fontScale) {
  const double s = coordScale;
  const double f = fontScale;
  const int off = scrollOffset;
  std::vector<ReportTextCell> cells;
  // Each text is cut in page units first, the same for every device.
  for (const ReportItem& item : report.Items.Items) {
    if (!item.Used || !IsDrawnItemText(item.ItemText)) continue;
    const QString shown = ReportShownText(item.ItemText, ReportPageUnitFont(item.Style), item.X);
    cells.push_back(TextCell(ReportStyleFont(item.Style, T(StylePoints(item.Style) * f), dotsPerInch), device,
                             T(item.X * s), T(item.Y * s) - off, rightEdge, shown, false));
  }
  const QFont labelFont = ReportSansFont(T(DimensionLabelPoints * f), dotsPerInch);
  const QFont labelPageFont = ReportSansFont(DimensionLabelPoints, ReportDotsPerInch);
  for (const DimensionLabel& label : report.Labels) {
    const QString text = DimensionLabelText(label, report);
    if (text.isEmpty()) continue;
    const int x = label.PictureX + label.OffsetX;
    cells.push_back(TextCell(labelFont, device, T(x * s), T((label.PictureY + label.OffsetY) * s) - off,
                             rightEdge, ReportShownText(text, labelPageFont, x), true));
  }
  return cells;
}

QString WithVisibleMissingGlyphs(const QString& text, const QFont& font) {
  QString shown;
  shown.reserve(text.size());
  bool replaced = false;
  for (const char32_t ucs4 : text.toUcs4()) {
    // Blanks, control and format characters have no glyph to show.
    const QChar::Category category = QChar::category(ucs4);
    const bool visible =
        !QChar::isSpace(ucs4) && category != QChar::Other_Control && category != QChar::Other_Format;
    if (visible && !HasGlyph(font, ucs4)) {
      shown += MissingGlyphBox;
      replaced = true;
    } else {
      shown += QString::fromUcs4(&ucs4, 1);
    }
  }
  return replaced ? shown : text;
}

void ReportToCanvas(QPainter& painter, const OrderReport& report, int scrollOffset, double coordScale,
                    double fontScale, int rightEdge) {
  const double s = coordScale;
  const double f = fontScale;
  const int off = scrollOffset;
  const QPaintDevice* device = painter.device();
  const int dpi = device ? device->logicalDpiY() : 96;
  // Text stops at the device's right edge: the paper's printable area, the PDF page or the window.
  if (rightEdge < 0) rightEdge = device ? device->width() : T(ReportPageWidth * s);

  painter.save();
  painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
  painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
  painter.setBackgroundMode(Qt::TransparentMode);

  // The logo, two report units per drawing pixel, and the registered mark beside its top.
  const PictureSize logo = ReportPictureSize(ReportPicture::Logo);
  const QRect logoArea =
      PictureArea(T(LogoX * s), T(LogoY * s) - off, logo.Width, logo.Height, LogoUnitsPerPixel, s);
  DrawPicture(painter, ReportPicture::Logo, logoArea);
  const int markSide = T(LogoMarkSide * LogoUnitsPerPixel * s);
  const int markInset = T(LogoMarkInset * LogoUnitsPerPixel * s);
  PaintMonochromeBrandMark(
      painter, QRectF(logoArea.left() + markInset, logoArea.top() + markInset, markSide, markSide));
  DrawOpaqueText(painter, TextCell(ReportSansFont(T(RegisteredMarkPoints * f), dpi), device,
                                   T(RegisteredMarkGap * s + (logoArea.right() + 1)), logoArea.top(),
                                   rightEdge, RegisteredSign, false));

  const std::vector<ReportTextCell> cells = ReportTextCells(report, device, dpi, rightEdge, off, s, f);
  for (const ReportTextCell& cell : cells)
    if (!cell.DimensionLabel) DrawOpaqueText(painter, cell);

  for (const PlacedPicture& placed : report.Pictures) {
    const PictureSize size = ReportPictureSize(placed.Picture);
    DrawPicture(painter, placed.Picture,
                PictureArea(T(placed.X * s), T(placed.Y * s) - off, size.Width, size.Height, 1, s));
  }

  // Each label blanks the part of the drawing under its cell.
  for (const ReportTextCell& cell : cells)
    if (cell.DimensionLabel) DrawOpaqueText(painter, cell);
  painter.restore();
}
