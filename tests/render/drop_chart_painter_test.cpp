/*
 * Checks the pressure drop chart as painted pixels, as the geometry behind them and as written SVG
 * and PNG files. The pixel tests build a chart from the sample record, paint it into an 800 by 500
 * image and ask for the layout of the same area, which turns flows and drops into the positions to
 * examine. The cutting of curves at zero and at the top of the axis is tested apart, on plain
 * lists of points. The file tests write into a temporary folder and read the result back.
 * EnsureGuiApplication() has to run before a test that lays out or paints text.
 */
#include "render/drop_chart_painter.h"

#include "render/drop_chart_file.h"

#include "tests/support/drop_chart_record.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

// Text needs a QGuiApplication (on the offscreen platform the tests run with).
void EnsureGuiApplication() {
  // Qt allows one application object in a process, so one that exists is kept. The arguments are
  // static because QGuiApplication goes on using argc and argv for as long as it lives.
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "render_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

// The size is in pixels, so the text, and with it the plot's place in the image, does not change
// with the screen's resolution.
QFont ChartFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(13);
  return font;
}

constexpr QSize ImageSize{800, 500};

QImage Painted(const DropChart& chart) {
  QImage image(ImageSize, QImage::Format_RGB32);
  image.fill(Qt::black);  // the chart must cover it all
  QPainter painter(&image);
  PaintDropChart(painter, chart, QRectF(QPointF(0, 0), ImageSize), ChartFont());
  return image;
}

// The area and font must stay the same as in Painted(); if one of them changes alone, positions
// from the layout no longer meet the painted pixels.
DropChartLayout LayoutOf(const DropChart& chart, QImage& image) {
  return LayoutDropChart(chart, QRectF(QPointF(0, 0), ImageSize), ChartFont(), &image);
}

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Whether a pixel within `reach` of the position has about the colour.
bool ColourNear(const QImage& image, QPointF at, const QColor& colour, int reach = 1) {
  // Searches a square of 2 * reach + 1 pixels a side around the rounded position: nine pixels for
  // reach 1, a single one for reach 0. Channel differences of 20, 10 and 9 add up to 39 and still
  // match; a sum of 40 does not.
  const int x0 = static_cast<int>(std::lround(at.x()));
  const int y0 = static_cast<int>(std::lround(at.y()));
  for (int y = y0 - reach; y <= y0 + reach; ++y)
    for (int x = x0 - reach; x <= x0 + reach; ++x)
      if (image.rect().contains(x, y) && Distance(image.pixel(x, y), colour.rgb()) < 40) return true;
  return false;
}

// All three channels have to be low, so a strong colour such as 255, 0, 0 does not count as dark.
bool Dark(QRgb pixel) {
  return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

TEST(DropChartPainter, CoversTheWholeAreaOnWhite) {
  EnsureGuiApplication();
  const QImage image = Painted(BuildDropChart(DropChartRecord(), 3, UnitSystem::Metric, u'.'));
  for (const QPoint corner : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 499), QPoint(799, 499)})
    EXPECT_EQ(image.pixel(corner), qRgb(255, 255, 255));
}

// The two limit lines are the only dark lines across the plot: in a column clear of the flow line,
// the labels and the axes, dark pixels lie only at the limits' heights.
TEST(DropChartPainter, LimitLinesAreDrawnAtTheLimitsHeights) {
  EnsureGuiApplication();
  for (const UnitSystem units : {UnitSystem::Metric, UnitSystem::UsCustomary}) {
    THPFilter record = DropChartRecord();
    // Places the flow line away from the column examined below, with a value for each unit system.
    record.FlowRate = units == UnitSystem::Metric ? 120 : 30;
    const DropChart chart = BuildDropChart(record, 3, units, u'.');
    QImage image = Painted(chart);
    const DropChartLayout layout = LayoutOf(chart, image);
    const int x = static_cast<int>(layout.FlowX(0.55 * layout.FlowMaximum));

    std::vector<int> darkRows;
    for (int y = static_cast<int>(layout.Plot.top()) + 2; y < static_cast<int>(layout.Plot.bottom()) - 2; ++y)
      if (Dark(image.pixel(x, y))) darkRows.push_back(y);
    ASSERT_FALSE(darkRows.empty());
    const double hot = layout.DropY(chart.HotLimit);
    const double cold = layout.DropY(chart.ColdLimit);
    for (const int y : darkRows)
      EXPECT_TRUE(std::abs(y - hot) <= 1.5 || std::abs(y - cold) <= 1.5)
          << "dark pixel at " << y << ", limits at " << hot << " and " << cold;
    // This is asked of the hot line alone: the cold one is dashed, and the column may fall into
    // one of its gaps.
    EXPECT_TRUE(
        std::any_of(darkRows.begin(), darkRows.end(), [&](int y) { return std::abs(y - hot) <= 1.5; }));

    // The hot limit is a solid line across the plot; the cold limit is dashed, dark about half the way.
    const auto darkShare = [&](double lineY) {
      // A column counts if the line's row or a neighbouring one is dark, since a smoothed line may
      // fall between two rows. The row halfway between the limits serves as the control and must
      // stay nearly clear.
      int dark = 0, all = 0;
      for (int px = static_cast<int>(layout.Plot.left()) + 2; px < static_cast<int>(layout.Plot.right()) - 2;
           ++px) {
        ++all;
        const int y = static_cast<int>(std::floor(lineY));
        if (Dark(image.pixel(px, y)) || Dark(image.pixel(px, y + 1)) || Dark(image.pixel(px, y - 1))) ++dark;
      }
      return static_cast<double>(dark) / all;
    };
    EXPECT_GT(darkShare(hot), 0.7);
    EXPECT_GT(darkShare(cold), 0.35);
    EXPECT_LT(darkShare((hot + cold) / 2), 0.1);
  }
}

TEST(DropChartPainter, TheShownSizeIsDrawnInFullColourAndTheOthersLight) {
  EnsureGuiApplication();
  for (const int shown : {2, 5}) {
    const DropChart chart = BuildDropChart(DropChartRecord(), shown, UnitSystem::Metric, u'.');
    QImage image = Painted(chart);
    const DropChartLayout layout = LayoutOf(chart, image);
    for (const SizeCurves& curves : chart.Sizes) {
      const QColor expected = curves.Size == shown ? SizeColour(curves.Size) : LightSizeColour(curves.Size);
      // Operating curve points in the inner part of the plot, off the limit lines and the flow line.
      int checked = 0, matched = 0;
      for (const ChartPoint& point : curves.Operating.Points) {
        const QPointF at = layout.Map(point);
        // With a drop axis up to 10, points from 0.5 to 9.5 are kept if they are at least 0.5 away
        // from both limits. Nearer to the lines another colour may cover the curve's own.
        if (point.Drop < 0.05 * layout.DropMaximum || point.Drop > 0.95 * layout.DropMaximum) continue;
        if (std::abs(point.Drop - chart.HotLimit) < 0.05 * layout.DropMaximum) continue;
        if (std::abs(point.Drop - chart.ColdLimit) < 0.05 * layout.DropMaximum) continue;
        if (std::abs(point.Flow - chart.Flow) < 0.03 * layout.FlowMaximum) continue;
        ++checked;
        if (ColourNear(image, at, expected)) ++matched;
      }
      ASSERT_GT(checked, 5) << curves.Caption.toStdString();
      // Other curves cross now and then; most points must show the curve's own colour.
      EXPECT_GT(matched, 0.7 * checked) << curves.Caption.toStdString() << " with " << shown << " shown";
    }
  }
}

TEST(DropChartPainter, PointsOfTheShownSizeSitAtTheApplicationsFlow) {
  EnsureGuiApplication();
  const DropChart chart = BuildDropChart(DropChartRecord(), 3, UnitSystem::Metric, u'.');
  QImage image = Painted(chart);
  const DropChartLayout layout = LayoutOf(chart, image);
  // A disc in the size's colour for the operating drop, a white ring for the start-up drop.
  EXPECT_TRUE(ColourNear(image, layout.Map(chart.OperatingPoint), SizeColour(3), 0));
  EXPECT_TRUE(ColourNear(image, layout.Map(chart.StartUpPoint), Qt::white, 0));
  EXPECT_TRUE(
      ColourNear(image, layout.Map(chart.StartUpPoint) + QPointF(4.5, 0), QColor(0x20, 0x20, 0x20), 1));
}

TEST(DropChartPainter, LayoutMapsTheAxesOntoThePlot) {
  EnsureGuiApplication();
  const DropChart chart = BuildDropChart(DropChartRecord(), 3, UnitSystem::Metric, u'.');
  QImage image(ImageSize, QImage::Format_RGB32);
  const DropChartLayout layout = LayoutOf(chart, image);
  EXPECT_DOUBLE_EQ(layout.FlowX(0), layout.Plot.left());
  EXPECT_DOUBLE_EQ(layout.FlowX(chart.FlowAxis.Maximum), layout.Plot.right());
  // Image rows count downwards, so a drop of 0 lies at the bottom of the plot and the axis maximum
  // at its top.
  EXPECT_DOUBLE_EQ(layout.DropY(0), layout.Plot.bottom());
  EXPECT_DOUBLE_EQ(layout.DropY(chart.DropAxis.Maximum), layout.Plot.top());
  // Plot and legend side by side inside the area, the plot taking most of the width.
  EXPECT_TRUE(QRectF(0, 0, 800, 500).contains(layout.Plot));
  EXPECT_TRUE(QRectF(0, 0, 800, 500).contains(layout.Legend));
  EXPECT_LT(layout.Plot.right(), layout.Legend.left());
  EXPECT_GT(layout.Plot.width(), 0.55 * 800);
}

struct PiecesCase {
  const char* name;
  QVector<ChartPoint> points;
  QVector<QVector<ChartPoint>> pieces;
};

// GoogleTest would otherwise print the raw bytes of the struct in its messages.
void PrintTo(const PiecesCase& a, std::ostream* os) {
  *os << a.name;
}

class VisiblePiecesCases : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(VisiblePiecesCases, KeepThePartsBetweenZeroAndTheTop) {
  const PiecesCase& c = GetParam();
  const QVector<QVector<ChartPoint>> pieces = VisiblePieces(c.points, 10);
  ASSERT_EQ(pieces.size(), c.pieces.size());
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    ASSERT_EQ(pieces[i].size(), c.pieces[i].size()) << "piece " << i;
    for (qsizetype j = 0; j < pieces[i].size(); ++j) {
      EXPECT_DOUBLE_EQ(pieces[i][j].Flow, c.pieces[i][j].Flow) << "piece " << i << ", point " << j;
      EXPECT_DOUBLE_EQ(pieces[i][j].Drop, c.pieces[i][j].Drop) << "piece " << i << ", point " << j;
    }
  }
}

// Cut points are interpolated along the segment. From (1, 6) to (2, 14) the top of 10 is 4 of 8
// up, which gives flow 1.5; from (0, -10) to (1, 30) zero is 10 of 40 up and the top 20 of 40,
// which gives 0.25 and 0.5. A curve that comes back, or goes on after a NaN, starts a new piece.
// The names become part of the test names, so they are kept to letters.
INSTANTIATE_TEST_SUITE_P(
    Curves, VisiblePiecesCases,
    ::testing::Values(
        PiecesCase{"Inside", {{0, 0}, {1, 4}, {2, 10}}, {{{0, 0}, {1, 4}, {2, 10}}}},
        PiecesCase{"LeavesAtTheTop", {{0, 0}, {1, 6}, {2, 14}, {3, 30}}, {{{0, 0}, {1, 6}, {1.5, 10}}}},
        PiecesCase{"LeavesAndComesBack",
                   {{0, 2}, {1, 18}, {2, 18}, {3, 2}},
                   {{{0, 2}, {0.5, 10}}, {{2.5, 10}, {3, 2}}}},
        PiecesCase{"AboveAllTheWay", {{0, 11}, {1, 12}}, {}},
        PiecesCase{"CrossesBetweenTwoPoints", {{0, -10}, {1, 30}}, {{{0.25, 0}, {0.5, 10}}}},
        PiecesCase{"NoNumberBreaksTheCurve",
                   {{0, 1}, {1, 2}, {2, std::nan("")}, {3, 3}, {4, 4}},
                   {{{0, 1}, {1, 2}}, {{3, 3}, {4, 4}}}}),
    [](const ::testing::TestParamInfo<PiecesCase>& info) { return info.param.name; });

// The polylines of an SVG file by stroke colour, dashed or not, with their point counts.
struct SvgLine {
  QString Stroke;
  bool Dashed;
  int Points;
};

std::vector<SvgLine> SvgPolylines(const QByteArray& svg, QString* error) {
  std::vector<SvgLine> lines;
  QXmlStreamReader xml(svg);
  // A stack of the stroke and dash in force, with one entry for each open group. The bottom entry
  // serves polylines outside any group and keeps back() valid.
  std::vector<std::pair<QString, bool>> groups{{QString(), false}};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"g") {
      const QXmlStreamAttributes a = xml.attributes();
      // A group without a stroke of its own takes over the colour and dash around it. One with a
      // stroke but no stroke-dasharray counts as solid, even inside a dashed group.
      groups.emplace_back(a.hasAttribute(QStringLiteral("stroke"))
                              ? a.value(QStringLiteral("stroke")).toString()
                              : groups.back().first,
                          a.hasAttribute(QStringLiteral("stroke-dasharray")) ||
                              (groups.back().second && !a.hasAttribute(QStringLiteral("stroke"))));
    } else if (xml.isEndElement() && xml.name() == u"g") {
      groups.pop_back();
    } else if (xml.isStartElement() && xml.name() == u"polyline") {
      // simplified() turns line breaks and runs of blanks into single spaces, so 0,0 5,3 9,9
      // counts as three points. This relies on a comma, not a space, within each pair.
      const QString points = xml.attributes().value(QStringLiteral("points")).toString().simplified();
      lines.push_back({groups.back().first, groups.back().second,
                       static_cast<int>(points.split(u' ', Qt::SkipEmptyParts).size())});
    }
  }
  if (xml.hasError()) *error = xml.errorString();
  return lines;
}

TEST(DropChartFile, SvgHoldsSixSolidAndSixDashedCurves) {
  EnsureGuiApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("chart.svg"));
  const DropChart chart = BuildDropChart(DropChartRecord(), 3, UnitSystem::Metric, u'.');
  EXPECT_EQ(WriteDropChartFile(chart, path), QString());

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  QString error;
  const std::vector<SvgLine> lines = SvgPolylines(svg, &error);
  EXPECT_EQ(error, QString());
  EXPECT_TRUE(svg.contains("<title>Assembly pressure drop</title>"));

  // A curve is a polyline of more than two points in a size's colour (legend samples have two).
  std::map<QString, int> solid, dashed;
  // The dash picks the map and the stroke colour the counter. An absent colour starts at 0, so a
  // missing curve fails the checks below as 0 instead of 1.
  for (const SvgLine& line : lines)
    if (line.Points > 2) ++(line.Dashed ? dashed : solid)[line.Stroke];
  for (int size = 1; size <= SizeCount; ++size) {
    const QString colour = (size == 3 ? SizeColour(size) : LightSizeColour(size)).name();
    EXPECT_EQ(solid[colour], 1) << "size " << size << " operating " << colour.toStdString();
    EXPECT_EQ(dashed[colour], 1) << "size " << size << " start-up " << colour.toStdString();
  }
}

TEST(DropChartFile, PngIsTwiceTheSizeForDenseScreens) {
  EnsureGuiApplication();
  QTemporaryDir folder;
  // The ending in capitals makes sure that the format is found whatever the case of the name.
  const QString path = folder.filePath(QStringLiteral("chart.PNG"));
  EXPECT_EQ(WriteDropChartFile(BuildDropChart(DropChartRecord(), 3, UnitSystem::Metric, u'.'), path),
            QString());
  const QImage image(path);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), ChartFileSize * 2);
}

TEST(DropChartFile, RefusesOtherNamesAndReportsAFailedWrite) {
  EnsureGuiApplication();
  QTemporaryDir folder;
  const DropChart chart = BuildDropChart(DropChartRecord(), 3, UnitSystem::Metric, u'.');
  const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
  EXPECT_NE(WriteDropChartFile(chart, pdf), QString());
  EXPECT_FALSE(QFile::exists(pdf));
  const QString missingFolder = folder.filePath(QStringLiteral("missing/chart.svg"));
  const QString error = WriteDropChartFile(chart, missingFolder);
  // What follows the path is left open here, so the reason for the failure may be worded freely.
  EXPECT_TRUE(error.startsWith(QStringLiteral("cannot write ") + missingFolder)) << error.toStdString();
}

}  // namespace
