// The page drawn into images at printer and window scales: positions, sizes, offsets, opaque
// cells and what is left out.

#include "render/report_canvas.h"

#include "tests/render/report_test_pages.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// A colour no part of the page uses, so that whatever the page paints shows against it.
constexpr QRgb Background = qRgb(40, 90, 200);

// The resolution is stored as whole dots per metre, so it is rounded: 600 / 0.0254 gives 23622 and
// 150 / 0.0254 gives 5906. Format_RGB32 keeps alpha opaque, which lets pixel() be compared
// directly with qRgb() values.
QImage Canvas(int width, int height, int dotsPerInch, QRgb background = Background) {
  QImage image(width, height, QImage::Format_RGB32);
  const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(background);
  return image;
}

// The painter lives only inside this function, so painting has ended before a test reads pixels.
// `s` is device pixels per report unit, `f` scales the point sizes, and `offset` is subtracted in
// device pixels after scaling.
void Draw(QImage& image, const OrderReport& report, int offset, double s, double f) {
  QPainter painter(&image);
  ReportToCanvas(painter, report, offset, s, f);
}

// The comparison is exact, so a single step of colour counts as paint. The position must lie
// inside the image, because QImage::pixel has no defined result outside it.
bool Painted(const QImage& image, int x, int y) {
  return image.pixel(x, y) != Background;
}
// The Painted test is needed because Background itself has a grey value of 90, below the limit of
// 128; without it bare canvas would count as ink.
bool Dark(const QImage& image, int x, int y) {
  return Painted(image, x, y) && qGray(image.pixel(x, y)) < 128;
}
// Pure white only: an antialiased grey pixel or bare canvas fails.
bool White(const QImage& image, int x, int y) {
  return image.pixel(x, y) == qRgb(255, 255, 255);
}

// The smallest rectangle holding every painted pixel of `region`.
QRect PaintedBounds(const QImage& image, const QRect& region) {
  // A default QRect is null and uniting it with a pixel gives that pixel, so a region without
  // paint returns an empty rectangle. The loops include right() and bottom(), and the region must
  // lie inside the image.
  QRect bounds;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (Painted(image, x, y)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// The smallest rectangle holding every dark pixel of `region`.
QRect InkBounds(const QImage& image, const QRect& region) {
  QRect bounds;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (Dark(image, x, y)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// At half a pixel per unit the default position lands at (500, 500), well below the logo, which
// ends near row 113. Tests can therefore search around it without meeting the logo.
OrderReport OneItem(const QString& text, char style = StyleValue, int x = 1000, int y = 1000) {
  OrderReport report;
  AddReportItem(report.Items, x, y, text, style);
  return report;
}

// QFontInfo reports the font that was actually matched, while QFont would just repeat the family
// asked for. The result depends on the fonts and aliases installed on the machine.
TEST(ReportFonts, LiberationFontsStandInForTheClassicFamilies) {
  // fontconfig's aliases of fonts-liberation2 and the families the page asks for.
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family(), QStringLiteral("Liberation Serif"));
  struct Case {
    char Style;
    const char* Family;
    bool Bold;
  };
  for (const Case c :
       {Case{StyleHeading, "Liberation Sans", true}, Case{StyleLabel, "Liberation Serif", true},
        Case{StyleValue, "Liberation Serif", false}, Case{StyleNote, "Liberation Sans", false}}) {
    SCOPED_TRACE(c.Style);
    const QFontInfo info(ReportStyleFont(c.Style, 10, 600));
    EXPECT_EQ(info.family(), QString::fromLatin1(c.Family));
    EXPECT_EQ(info.bold(), c.Bold);
    EXPECT_FALSE(info.italic());
  }
  const QFont sans = ReportSansFont(9, 600);
  EXPECT_EQ(QFontInfo(sans).family(), QStringLiteral("Liberation Sans"));
  EXPECT_TRUE(QFontMetrics(sans).inFont(QChar(0x00AE))) << "the registered sign";
}

// The pixel size is points * dpi / 72: 16 * 600 / 72 = 133.3 gives 133, and 3 * 96 / 72 gives
// exactly 4. Zero points must end at 1, since QFont rejects a pixel size of zero.
TEST(ReportFonts, PointsAreMeasuredAtTheDevicesDotsPerInch) {
  EXPECT_EQ(ReportStyleFont(StyleHeading, 16, 600).pixelSize(), 133);
  EXPECT_EQ(ReportStyleFont(StyleLabel, 10, 600).pixelSize(), 83);
  EXPECT_EQ(ReportStyleFont(StyleNote, 7, 600).pixelSize(), 58);
  EXPECT_EQ(ReportSansFont(6, 600).pixelSize(), 50);
  EXPECT_EQ(ReportStyleFont(StyleHeading, 10, 96).pixelSize(), 13);
  EXPECT_EQ(ReportSansFont(3, 96).pixelSize(), 4);
  EXPECT_EQ(ReportSansFont(0, 96).pixelSize(), 1) << "a text too small to read still has a size";
}

TEST(ReportPictures, EveryDrawingLoadsAtItsPixelSize) {
  for (const ReportPicture picture :
       {ReportPicture::Logo, ReportPicture::TopImage, ReportPicture::SideSolo, ReportPicture::SideIndV,
        ReportPicture::SideIndE, ReportPicture::SideIndP, ReportPicture::FilterImage}) {
    SCOPED_TRACE(ReportPictureResource(picture).toStdString());
    QSvgRenderer* renderer = ReportPictureRenderer(picture);
    // Fatal, because the renderer is dereferenced below; a failure also ends the loop, so later
    // pictures are not looked at.
    ASSERT_NE(renderer, nullptr);
    const PictureSize size = ReportPictureSize(picture);
    // The size table and the drawing's own view box must agree, as the table decides the rectangle
    // into which the drawing is stretched.
    EXPECT_EQ(renderer->viewBox(), QRect(0, 0, size.Width, size.Height));
  }
}

// A nonzero length is printed with one decimal, divided by 25.4 for inches: 62 / 25.4 = 2.44 gives
// "2.4". A zero length falls back to the fixed text, unless AlwaysNumbers turns it into "0.0". The
// separator replaces the point in numbers.
TEST(DimensionLabelText, NumbersInTheDisplayUnitOrTheFixedText) {
  struct Case {
    double Millimetres;
    const char* Text;
    UnitSystem Units;
    bool AlwaysNumbers;
    QChar Separator;
    const char* Expected;
  };
  const UnitSystem mm = UnitSystem::Metric;
  const UnitSystem in = UnitSystem::UsCustomary;
  const Case cases[] = {
      {62, "", mm, false, u'.', "62.0"},
      {23.8, "", mm, false, u'.', "23.8"},
      {188, "", mm, false, u'.', "188.0"},
      {12.5, "", mm, false, u'.', "12.5"},
      {494, "", mm, false, u'.', "494.0"},
      {62, "", in, false, u'.', "2.4"},
      {188, "", in, false, u'.', "7.4"},
      {48.3, "", in, true, u'.', "1.9"},
      {353, "", in, true, u'.', "13.9"},
      {12.5, "", mm, false, u',', "12,5"},
      {62, "", in, false, u',', "2,4"},
      {0, "3/4 inch", mm, false, u'.', "3/4 inch"},  // high pressure: a thread text
      {0, "", mm, false, u'.', ""},                  // high pressure: nothing
      {62, "3/4 inch", mm, false, u'.', "62.0"},     // a length wins over a text
      {0, "", mm, true, u'.', "0.0"},                // return line: always a number
      {0, "", in, true, u',', "0,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Expected);
    OrderReport report;
    report.Units = c.Units;
    report.LabelsAlwaysNumbers = c.AlwaysNumbers;
    report.DecimalSeparator = c.Separator;
    DimensionLabel label;
    label.Millimetres = c.Millimetres;
    label.LabelText = QString::fromLatin1(c.Text);
    EXPECT_EQ(DimensionLabelText(label, report), QString::fromLatin1(c.Expected));
  }
}

// The rule is a string comparison with a single blank, not a trim. A tab (0x09) sorts below the
// blank (0x20), so "\tTab" is dropped on its first character whatever follows, while " A" is
// longer than the blank and is kept.
TEST(ReportItemText, OnlyTextsAboveASingleBlankAreDrawn) {
  const struct {
    QString Text;
    bool Drawn;
  } cases[] = {
      {QString(), false},
      {QStringLiteral(" "), false},
      {QStringLiteral("\tTab"), false},
      {QStringLiteral("\x01x"), false},
      {QStringLiteral("\x1f"), false},
      {QStringLiteral("  "), true},  // two blanks sort above one
      {QStringLiteral(" A"), true},
      {QStringLiteral("!"), true},
      {QStringLiteral("Seal"), true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDrawnItemText(c.Text), c.Drawn) << c.Text.toStdString();
}

TEST(ReportCanvas, LogoRectangleAtPrinterResolution) {
  // 600 dots per inch: two device pixels per report unit.
  QImage image = Canvas(4800, 700, 600);
  // An empty report still gets the logo and the registered mark, so neither depends on items or
  // pictures.
  Draw(image, OrderReport{}, 0, 2.0, 1.0);

  // The registered mark starts 8 report units right of the logo, so everything painted left of
  // it belongs to the logo.
  const QRect logo(QPoint(1780, 200), QPoint(2875, 455));
  // The searched region ends at column 2889, just short of the mark, which starts at 2876 + 8 * 2
  // = 2892. Both corners of `logo` are inclusive, so it measures 1096 x 256 pixels.
  EXPECT_EQ(PaintedBounds(image, QRect(0, 0, 2890, 700)), logo);
  int dark = 0;
  for (int y = logo.top(); y <= logo.bottom(); ++y)
    for (int x = logo.left(); x <= logo.right(); ++x) {
      ASSERT_TRUE(Painted(image, x, y)) << x << "," << y;  // the white rectangle under the drawing
      dark += Dark(image, x, y);
    }
  // A tenth of the rectangle is 28057 pixels; a blank white rectangle would pass the loop above
  // but fail here.
  EXPECT_GT(dark, logo.width() * logo.height() / 10) << "the logo's drawing is in its rectangle";

  // The registered mark: its white cell's top left at (T(8 s + right), top).
  EXPECT_TRUE(White(image, 2892, 200));
  // With the corner white and its left and upper neighbours bare, a shift of the cell by one pixel
  // in either direction is noticed.
  EXPECT_FALSE(Painted(image, 2891, 200));
  EXPECT_FALSE(Painted(image, 2892, 199));
  EXPECT_FALSE(InkBounds(image, QRect(2892, 200, 100, 100)).isEmpty());
}

// One scale at which the title is drawn, with the expected results worked out by hand, not by the
// code under test.
struct TitleCase {
  const char* Name;
  int DotsPerInch;
  double S;
  double F;
  QPoint Cell;  // top left corner of the title's cell
  int Points;   // truncated point size
  QSize ImageSize;
};

// The fixture holds no state; it just carries the parameter.
class TitlePosition : public ::testing::TestWithParam<TitleCase> {};

// The cell is found from its corner pixels and its left column, then the ink inside it is compared
// with the font's metrics. The title is the report's sole item, so nothing else is painted below
// or beside it.
TEST_P(TitlePosition, TitleCellAndInkStartAtItsTopLeftCorner) {
  const TitleCase& c = GetParam();
  const QString title = QStringLiteral("High Pressure Filters  HK-Series");
  QImage image = Canvas(c.ImageSize.width(), c.ImageSize.height(), c.DotsPerInch);
  Draw(image, OneItem(title, StyleHeading, ColumnTitle, ReportRowY(1)), 0, c.S, c.F);

  const int x = c.Cell.x();
  const int y = c.Cell.y();
  EXPECT_TRUE(White(image, x, y));
  EXPECT_FALSE(Painted(image, x - 1, y));
  EXPECT_FALSE(Painted(image, x, y - 1));

  // The cell is as tall as the font: about 1.12 em for Liberation Sans, at points / 72 inch.
  const double pixels = c.Points * c.DotsPerInch / 72.0;
  // Walks down the cell's left column to the first bare pixel. The image must reach below the
  // cell, or the walk would leave it: at 600 dpi the cell is about 149 pixels high from row 600,
  // inside the 800 rows.
  int height = 0;
  while (Painted(image, x, y + height)) ++height;
  // For 16 points at 600 dpi, 133.3 pixels per em allow 144 to 158 rows. The extra pixel in the
  // upper limit leaves room for rounding at small sizes, such as 13.3 pixels in the window.
  EXPECT_GE(height, pixels * 1.08);
  EXPECT_LE(height, pixels * 1.18 + 1);

  // The ink: the text hangs from the cell's top, its baseline one ascent below it.
  const QFont font = ReportStyleFont(StyleHeading, c.Points, c.DotsPerInch);
  // No paint device is passed: the font is sized in pixels, so the metrics do not depend on a
  // resolution.
  const QFontMetrics metrics(font);
  // This rectangle is relative to the baseline, with a negative top for ink above it; adding the
  // ascent and the cell's top turns it into image rows.
  const QRect tight = metrics.tightBoundingRect(title);
  const QRect ink = InkBounds(image, QRect(x, y, c.ImageSize.width() - x, height));
  ASSERT_FALSE(ink.isEmpty());
  // Two pixels of slack, since InkBounds drops the light antialiased rim of the glyphs.
  EXPECT_NEAR(ink.left(), x + tight.left(), 2);
  EXPECT_NEAR(ink.top(), y + metrics.ascent() + tight.top(), 2);
  EXPECT_NEAR(ink.bottom(), y + metrics.ascent() + tight.bottom(), 2);
}

// Positions are truncated, not rounded. The title stands at (700, 300) on the page; at 485 / 2400
// that is (141.5, 60.6), drawn at (141, 60). The points follow the same way: 16 * 493 / 768 =
// 10.27 gives 10.
INSTANTIATE_TEST_SUITE_P(
    Scales, TitlePosition,
    ::testing::Values(
        // A 600-dpi printer: the title's top left at (1400, 600), 16 points.
        TitleCase{"Printer600", 600, 2.0, 1.0, {1400, 600}, 16, {4800, 800}},
        TitleCase{"Pdf300", 300, 1.0, 1.0, {700, 300}, 16, {2400, 400}},
        // The window: a client area 485 pixels wide in a window 493 wide, at 96 dpi.
        TitleCase{"Window96", 96, 485.0 / 2400, 493.0 / (8 * 96), {141, 60}, 10, {485, 436}}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.Name); });

// Row y of the scrolled image must equal row y + 37 of the unscrolled one. The last 37 scrolled
// rows have no counterpart and are not compared.
TEST(ReportCanvas, ScrollOffsetMovesEverythingByTheSamePixels) {
  const OrderReport report = SampleHighPressurePage();
  QImage top = Canvas(1200, 1656, 150);
  Draw(top, report, 0, 0.5, 1.0);
  // The offset counts device pixels. Taken for report units it would move this page by about 18
  // pixels, and the row comparison would fail.
  const int offset = 37;
  QImage scrolled = Canvas(1200, 1656, 150);
  Draw(scrolled, report, offset, 0.5, 1.0);

  // The page was drawn: logo, texts, pictures and labels leave plenty of ink.
  ASSERT_GT(InkBounds(top, top.rect()).height(), 1500);
  // The logo's corner at (890, 100) in report units is (445, 50) at this scale, and row 13 once
  // scrolled.
  EXPECT_TRUE(White(top, 445, 50));
  EXPECT_TRUE(White(scrolled, 445, 50 - offset));
  for (int y = 0; y + offset < top.height(); ++y)
    ASSERT_EQ(0, memcmp(scrolled.constScanLine(y), top.constScanLine(y + offset), top.bytesPerLine()))
        << "row " << y;
}

// A skipped item must not even leave its white cell, which would blank whatever lies beneath, so
// the search is for any paint and not just for ink.
TEST(ReportCanvas, SkippedItemsLeaveNoCell) {
  const QString skipped[] = {QString(), QStringLiteral(" "), QStringLiteral("\tTab"),
                             QStringLiteral("\x01x")};
  for (const QString& text : skipped) {
    SCOPED_TRACE(text.toStdString());
    QImage image = Canvas(1200, 800, 150);
    Draw(image, OneItem(text), 0, 0.5, 1.0);
    EXPECT_TRUE(PaintedBounds(image, QRect(400, 400, 600, 200)).isEmpty());
  }

  // A slot that is not in use is left out whatever it holds; the drawn counterpart shows where
  // the cell would be.
  OrderReport report = OneItem(QStringLiteral("Hidden"));
  // The item sits in the first slot of a fresh report; its text stays drawable, so the flag alone
  // must suppress it.
  report.Items.Items[0].Used = false;
  QImage image = Canvas(1200, 800, 150);
  Draw(image, report, 0, 0.5, 1.0);
  EXPECT_TRUE(PaintedBounds(image, QRect(400, 400, 600, 200)).isEmpty());

  // The control case: it proves that the searched area is where a drawn item lands, without which
  // the empty results above would mean nothing.
  QImage drawn = Canvas(1200, 800, 150);
  Draw(drawn, OneItem(QStringLiteral(" A")), 0, 0.5, 1.0);
  const QRect cell = PaintedBounds(drawn, QRect(400, 400, 600, 200));
  EXPECT_EQ(cell.topLeft(), QPoint(500, 500));
  EXPECT_FALSE(InkBounds(drawn, cell).isEmpty());
}

TEST(ReportCanvas, TextCellsAreWhiteUnderBlackText) {
  QImage image = Canvas(1200, 800, 150);
  Draw(image, OneItem(QStringLiteral("Seal"), StyleLabel), 0, 0.5, 1.0);
  const QRect cell = PaintedBounds(image, QRect(400, 400, 600, 200));
  const QFontMetrics metrics(ReportStyleFont(StyleLabel, 10, 150));
  // The cell is exactly the text's advance wide and the font's height tall, with no margin.
  EXPECT_EQ(cell, QRect(500, 500, metrics.horizontalAdvance(QStringLiteral("Seal")), metrics.height()));
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      // Also catches holes in the cell, since the background is not grey, and coloured fringes
      // from subpixel antialiasing.
      ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
          << "black on white: grey only";
    }
}

TEST(ReportCanvas, PicturesAreStretchedIntoTheirRectangles) {
  // At half a device pixel per report unit a picture of w x h pixels at (300, 2000) spans
  // T((w - 1) / 2) x T((h - 1) / 2) pixels from (150, 1000 - offset).
  for (const ReportPicture picture :
       {ReportPicture::TopImage, ReportPicture::SideSolo, ReportPicture::SideIndV, ReportPicture::SideIndE,
        ReportPicture::SideIndP, ReportPicture::FilterImage}) {
    SCOPED_TRACE(ReportPictureResource(picture).toStdString());
    OrderReport report;
    report.Pictures = {{picture, 300, 2000}};
    QImage image = Canvas(800, 700, 150);
    // The offset of 990 brings row 2000 * 0.5 = 1000 up to row 10 and moves the logo off the top
    // of the image.
    Draw(image, report, 990, 0.5, 1.0);
    const PictureSize size = ReportPictureSize(picture);
    // Integer division truncates here as the drawing does: a width of 690 gives 689 / 2 = 344.
    const QRect area(150, 10, (size.Width - 1) / 2, (size.Height - 1) / 2);
    // The expected rectangle is clipped like the searched region, which starts at row 100, so this
    // compares the left, right and bottom edges.
    EXPECT_EQ(PaintedBounds(image, QRect(0, 100, 800, 600)), area.intersected(QRect(0, 100, 800, 600)));
    const QRect ink = InkBounds(image, area);
    EXPECT_GT(ink.width(), area.width() / 2) << "the drawing fills its rectangle";
  }
}

TEST(ReportCanvas, IndicatorPictureCoversTheTopOfTheSideView) {
  OrderReport both;
  // Pictures are painted in list order, so the indicator must come after the side view to cover
  // it.
  both.Pictures = {{ReportPicture::SideSolo, 300, 2000}, {ReportPicture::SideIndE, 300, 2000}};
  OrderReport alone;
  alone.Pictures = {{ReportPicture::SideIndE, 300, 2000}};
  QImage drawnOver = Canvas(800, 700, 150);
  Draw(drawnOver, both, 990, 0.5, 1.0);
  QImage indicator = Canvas(800, 700, 150);
  Draw(indicator, alone, 990, 0.5, 1.0);
  const QRect area(150, 10, 344, 199);  // T(689 / 2) x T(399 / 2)
  // Equal pixels mean that nothing of the side view shows through, so the indicator's rectangle
  // has to be opaque even where its drawing is blank.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      ASSERT_EQ(drawnOver.pixel(x, y), indicator.pixel(x, y)) << x << "," << y;
}

// Three drawings are compared: the logo alone, the label on the logo, and the label on empty
// paper. If the label's cell is opaque, the last two agree pixel for pixel within it.
TEST(ReportCanvas, LabelCellsBlankTheDrawingBeneath) {
  // A label placed on the logo's lettering, and the same label on empty paper: the cells match.
  // Logo units: two report units per drawing pixel from (890, 100).
  const QPoint onLogo(890 + 2 * 70, 100 + 2 * 14);
  const QPoint onPaper(1000, 1000);
  // The label's offsets are left at their defaults, so its cell starts at the given point itself.
  const auto pageWithLabel = [](QPoint at) {
    OrderReport report;
    DimensionLabel label;
    label.Millimetres = 188;
    label.PictureX = at.x();
    label.PictureY = at.y();
    report.Labels.push_back(label);
    return report;
  };
  const double s = 0.5;
  QImage plain = Canvas(1200, 800, 150);
  Draw(plain, OrderReport{}, 0, s, 1.0);
  QImage labelled = Canvas(1200, 800, 150);
  Draw(labelled, pageWithLabel(onLogo), 0, s, 1.0);
  QImage reference = Canvas(1200, 800, 150);
  Draw(reference, pageWithLabel(onPaper), 0, s, 1.0);

  const QFontMetrics metrics(ReportSansFont(6, 150));
  const QSize cellSize(metrics.horizontalAdvance(QStringLiteral("188.0")), metrics.height());
  // The page coordinates are even, so halving is exact: (1030, 128) becomes (515, 64), inside the
  // logo, which starts at (445, 50).
  const QRect cell(QPoint(onLogo.x() / 2, onLogo.y() / 2), cellSize);
  const QRect referenceCell(QPoint(onPaper.x() / 2, onPaper.y() / 2), cellSize);
  // Confirms the cell's place and size first, as the loop below relies on both.
  ASSERT_EQ(PaintedBounds(reference, QRect(400, 400, 400, 200)), referenceCell);
  // Without ink beneath, the comparison would succeed even for a label with no white cell.
  ASSERT_FALSE(InkBounds(plain, cell).isEmpty()) << "the logo has ink under the label";
  for (int y = 0; y < cellSize.height(); ++y)
    for (int x = 0; x < cellSize.width(); ++x)
      ASSERT_EQ(labelled.pixel(cell.left() + x, cell.top() + y),
                reference.pixel(referenceCell.left() + x, referenceCell.top() + y))
          << x << "," << y;
}

TEST(ReportCanvas, LabelsSitAtTheirPicturesCorner) {
  // A label of the plan view: picture at (1200, 2000), offset (323, 188); one at (178, -16) above
  // the return-line picture's top edge.
  OrderReport report;
  report.LabelsAlwaysNumbers = true;
  DimensionLabel plan;
  plan.Millimetres = 104;
  plan.OffsetX = 323;
  plan.OffsetY = 188;
  plan.PictureX = 1200;
  plan.PictureY = 2000;
  DimensionLabel above;
  above.Millimetres = 89;
  above.OffsetX = 178;
  above.OffsetY = -16;
  above.PictureX = 750;
  above.PictureY = 2000;
  report.Labels = {plan, above};
  QImage image = Canvas(4800, 700, 600);
  // Without scrolling, the labels would fall near rows 4376 and 3968, far below this 700-row
  // image.
  Draw(image, report, 3900, 2.0, 1.0);
  // (1523, 2188) -> (3046, 4376 - 3900); (928, 1984) -> (1856, 3968 - 3900).
  const QFontMetrics metrics(ReportSansFont(6, 600));
  // Each search region holds one of the two labels; a region over both would give their common
  // rectangle.
  EXPECT_EQ(PaintedBounds(image, QRect(2900, 400, 500, 200)),
            QRect(3046, 476, metrics.horizontalAdvance(QStringLiteral("104.0")), metrics.height()));
  EXPECT_EQ(PaintedBounds(image, QRect(1700, 0, 500, 400)).topLeft(), QPoint(1856, 68));
}

// Holds a function and not a finished page, so the page is built when its test runs and not while
// the test list is set up. The lambdas below capture nothing and therefore convert to this pointer
// type.
struct BuiltCase {
  const char* Name;
  OrderReport (*Make)();
};

// No state of its own; the parameter names the page to build.
class BuiltPage : public ::testing::TestWithParam<BuiltCase> {};

// At 300 dots per inch (s = 1, f = 1) every text cell starts at its page position, and the
// dimension labels change the page only inside their own cells.
TEST_P(BuiltPage, EveryCellAtItsPagePosition) {
  const OrderReport report = GetParam().Make();
  // Guards the loop below, which would pass without checking anything on an empty page.
  ASSERT_GT(report.Items.Count, 30);
  QImage page = Canvas(2400, 3312, 300);
  Draw(page, report, 0, 1.0, 1.0);

  // Goes over all slots and skips what the canvas leaves out: unused ones and texts that are not
  // drawn. The bare pixels to the left and above also mean that no neighbouring cell touches this
  // corner.
  for (const ReportItem& item : report.Items.Items) {
    if (!item.Used || !IsDrawnItemText(item.ItemText)) continue;
    SCOPED_TRACE(item.ItemText.toStdString());
    EXPECT_TRUE(White(page, item.X, item.Y));
    EXPECT_FALSE(Painted(page, item.X - 1, item.Y));
    EXPECT_FALSE(Painted(page, item.X, item.Y - 1));
    // The point sizes the page uses for each style while the font factor is 1.
    const int points = item.Style == StyleHeading ? 16 : item.Style == StyleNote ? 7 : 10;
    const QFontMetrics metrics(ReportStyleFont(item.Style, points, 300));
    EXPECT_FALSE(
        InkBounds(page, QRect(item.X, item.Y, metrics.horizontalAdvance(item.ItemText), metrics.height()))
            .isEmpty());
  }

  // The same page without its labels: whatever differs between the two images was painted by a
  // label.
  OrderReport unlabelled = report;
  unlabelled.Labels.clear();
  QImage bare = Canvas(2400, 3312, 300);
  Draw(bare, unlabelled, 0, 1.0, 1.0);
  const QFontMetrics metrics(ReportSansFont(DimensionLabelPoints, 300));
  std::vector<QRect> cells;
  for (const DimensionLabel& label : report.Labels) {
    const QString text = DimensionLabelText(label, report);
    // A label without text has no cell, and counting one would fail the check that each cell
    // changed.
    if (text.isEmpty()) continue;
    cells.emplace_back(label.PictureX + label.OffsetX, label.PictureY + label.OffsetY,
                       metrics.horizontalAdvance(text), metrics.height());
  }
  ASSERT_FALSE(cells.empty());
  std::vector<int> changed(cells.size(), 0);
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      if (page.pixel(x, y) == bare.pixel(x, y)) continue;
      bool inCell = false;
      // The loop runs on after a hit, so a pixel shared by overlapping cells counts for each of
      // them.
      for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].contains(x, y)) {
          inCell = true;
          ++changed[i];
        }
      ASSERT_TRUE(inCell) << "a label changed " << x << "," << y;
    }
  // A label that was never drawn leaves its count at zero; the check inside the loop above would
  // not notice that.
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_GT(changed[i], 0) << "label cell " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Series, BuiltPage,
    ::testing::Values(
        BuiltCase{"HighPressureMetricVisual", [] { return BuiltHighPressurePage(UnitSystem::Metric, u'V'); }},
        BuiltCase{"HighPressureUsPlug", [] { return BuiltHighPressurePage(UnitSystem::UsCustomary, u' '); }},
        BuiltCase{"HighPressureMetricElectric",
                  [] { return BuiltHighPressurePage(UnitSystem::Metric, u'P', 6); }},
        BuiltCase{"ReturnLineMetric", [] { return BuiltReturnLinePage(UnitSystem::Metric); }},
        BuiltCase{"ReturnLineUs", [] { return BuiltReturnLinePage(UnitSystem::UsCustomary, 6); }}),
    [](const ::testing::TestParamInfo<BuiltCase>& info) { return std::string(info.param.Name); });

TEST(ReportCanvas, BuiltPageTitleAtPrinterResolution) {
  // The title of a built page at 600 dots per inch: its cell's top left corner at (1400, 600).
  for (const OrderReport& report :
       {BuiltHighPressurePage(UnitSystem::Metric, u'V'), BuiltReturnLinePage(UnitSystem::Metric)}) {
    QImage image = Canvas(4800, 800, 600);
    Draw(image, report, 0, 2.0, 1.0);
    EXPECT_TRUE(White(image, 1400, 600));
    EXPECT_FALSE(Painted(image, 1399, 600));
    EXPECT_FALSE(Painted(image, 1400, 599));
    // Searches the full width of rows 500 to 649, so it also shows that no other paint in this
    // band lies further left or higher than the title.
    EXPECT_EQ(PaintedBounds(image, QRect(0, 500, 4800, 150)).topLeft(), QPoint(1400, 600));
  }
}

}  // namespace
