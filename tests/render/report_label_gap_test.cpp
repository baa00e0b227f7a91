// Every dimension label of both series keeps at least a blank's width from every other label and
// from every text row of the page, at every size, connection and indicator, in millimetres and in
// inches, measured with the fonts the page is drawn in; and texts stop at the device's right edge.

#include "render/report_canvas.h"

#include "tests/render/report_test_pages.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

namespace {

// A paint device of the given resolution for measuring text.
QImage DeviceAt(int dotsPerInch, int width = 1, int height = 1) {
  QImage image(width, height, QImage::Format_RGB32);
  const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  return image;
}

int BlankWidth(const ReportTextCell& cell, const QPaintDevice& device) {
  return QFontMetrics(cell.Font, &device).horizontalAdvance(u' ');
}

// The pages of every size of both series, each connection and indicator of the high-pressure
// series, chosen from an oil with a nominated size (the most text rows above the drawing).
std::vector<std::pair<std::string, OrderReport>> EveryPage(UnitSystem units) {
  std::vector<std::pair<std::string, OrderReport>> pages;
  const std::string unitName = units == UnitSystem::Metric ? "metric" : "US";
  for (int size = 1; size <= 6; ++size) {
    for (const QChar connection : {u' ', u'U', u'B'}) {
      for (const QChar indicator : {u' ', u'V', u'E', u'P'}) {
        THPFilter record = SizedRecord<THPFilter>(size);
        record.ConnectionCode = connection;
        record.IndicatorCode = indicator;
        record.ValveText = "None (standard)";
        pages.emplace_back("HK size " + std::to_string(size) + " connection '" +
                               QString(connection).toStdString() + "' indicator '" +
                               QString(indicator).toStdString() + "' " + unitName,
                           BuildReport(record, units, u'.', QStringLiteral("15/12/2026")));
      }
    }
    pages.emplace_back("LK size " + std::to_string(size) + " " + unitName, BuiltReturnLinePage(units, size));
  }
  return pages;
}

struct Resolution {
  int DotsPerInch;
  double Scale;  // device pixels per report unit
};

TEST(DimensionLabels, KeepABlankFromEveryLabelAndTextRow) {
  for (const Resolution resolution : {Resolution{300, 1.0}, Resolution{600, 2.0}}) {
    const QImage device = DeviceAt(resolution.DotsPerInch);
    for (const UnitSystem units : {UnitSystem::Metric, UnitSystem::UsCustomary}) {
      for (const auto& [name, report] : EveryPage(units)) {
        SCOPED_TRACE(name + " at " + std::to_string(resolution.DotsPerInch) + " dpi");
        ASSERT_TRUE(report.Items.Items[0].Used);
        const std::vector<ReportTextCell> cells =
            ReportTextCells(report, &device, resolution.DotsPerInch,
                            qRound(ReportPageWidth * resolution.Scale), 0, resolution.Scale, 1.0);
        int labels = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
          if (!cells[i].DimensionLabel) continue;
          ++labels;
          for (size_t j = 0; j < cells.size(); ++j) {
            if (j == i || (cells[j].DimensionLabel && j < i)) continue;
            // A gap of at least a blank of the wider of the two fonts on every side.
            const int blank = std::max(BlankWidth(cells[i], device), BlankWidth(cells[j], device));
            const QRect around = cells[i].Cell.adjusted(-blank, -blank, blank, blank);
            EXPECT_FALSE(around.intersects(cells[j].Cell))
                << '"' << cells[i].Text.toStdString() << "\" at (" << cells[i].Cell.x() << ", "
                << cells[i].Cell.y() << ") and \"" << cells[j].Text.toStdString() << "\" at ("
                << cells[j].Cell.x() << ", " << cells[j].Cell.y() << ")";
          }
        }
        EXPECT_GE(labels, 10);
      }
    }
  }
}

TEST(DimensionLabels, NeighboursOfThePlanViewReadAsTwoNumbers) {
  // The head depth and the hole spacing along of size 6, the pair that once ran together as
  // "159.079.4": far enough apart for a blank between them at 300 dots per inch.
  const QImage device = DeviceAt(300);
  const OrderReport report = BuiltHighPressurePage(UnitSystem::Metric, u' ', 6);
  const std::vector<ReportTextCell> cells = ReportTextCells(report, &device, 300, 2400, 0, 1.0, 1.0);
  const auto find = [&](const QString& text) {
    for (const ReportTextCell& cell : cells)
      if (cell.DimensionLabel && cell.Text == text) return cell.Cell;
    ADD_FAILURE() << "no label " << text.toStdString();
    return QRect();
  };
  const QRect depth = find(QStringLiteral("159.0"));
  const QRect spacing = find(QStringLiteral("79.4"));
  const int blank = QFontMetrics(ReportSansFont(DimensionLabelPoints, 300), &device).horizontalAdvance(u' ');
  const bool apartSideways = depth.right() + blank < spacing.left() || spacing.right() + blank < depth.left();
  const bool apartUpDown = depth.bottom() + blank < spacing.top() || spacing.bottom() + blank < depth.top();
  EXPECT_TRUE(apartSideways || apartUpDown)
      << depth.x() << "," << depth.y() << " " << spacing.x() << "," << spacing.y();
}

TEST(ReportTextCells, TextPastTheRightEdgeEndsWithAnEllipsisInside) {
  OrderReport report;
  const QString longText = QStringLiteral(
      "Fenmoor Hydraulics and Pneumatics Engineering Services Limited, "
      "Northern Works Division");
  AddReportItem(report.Items, ColumnValue, 400, longText, StyleValue);
  AddReportItem(report.Items, ColumnValue, 500, QStringLiteral("Short"), StyleValue);
  for (const Resolution resolution : {Resolution{300, 1.0}, Resolution{600, 2.0}}) {
    SCOPED_TRACE(resolution.DotsPerInch);
    // An A4 page's width at this resolution, and the 8-inch page of the window.
    for (const int rightEdge : {qRound(8.27 * resolution.DotsPerInch), qRound(2400 * resolution.Scale)}) {
      QImage page = DeviceAt(resolution.DotsPerInch, rightEdge, qRound(600 * resolution.Scale));
      const std::vector<ReportTextCell> cells =
          ReportTextCells(report, &page, resolution.DotsPerInch, rightEdge, 0, resolution.Scale, 1.0);
      ASSERT_EQ(cells.size(), 2u);
      EXPECT_TRUE(cells[0].Text.endsWith(u'\u2026')) << cells[0].Text.toStdString();
      EXPECT_TRUE(longText.startsWith(cells[0].Text.chopped(1)));
      EXPECT_GT(cells[0].Text.size(), 20);
      EXPECT_LE(cells[0].Cell.right(), rightEdge - 1);
      EXPECT_EQ(cells[1].Text, QStringLiteral("Short"));

      // Drawn: the white cell ends where the shortened text ends, inside the page.
      page.fill(Qt::blue);
      {
        QPainter painter(&page);
        ReportToCanvas(painter, report, 0, resolution.Scale, 1.0);
      }
      const int y = cells[0].Cell.top() + 1;
      EXPECT_EQ(page.pixel(cells[0].Cell.right(), y), qRgb(255, 255, 255));
      if (cells[0].Cell.right() + 1 < rightEdge) {
        EXPECT_EQ(page.pixel(cells[0].Cell.right() + 1, y), qRgb(0, 0, 255));
      }
    }
  }
}

TEST(ReportTextCells, CharactersNoFontDrawsShowAsABox) {
  const QFont font = ReportStyleFont(StyleValue, 10, 300);
  // U+2603 is not in Liberation Serif but in DejaVu, which the system falls back to; no font here
  // draws the private-use U+E000; blanks stay blanks.
  ASSERT_FALSE(QRawFont::fromFont(font).supportsCharacter(char32_t(0x2603)));
  EXPECT_EQ(WithVisibleMissingGlyphs(QStringLiteral("Snow \u2603 Ltd"), font),
            QStringLiteral("Snow \u2603 Ltd"));
  EXPECT_EQ(WithVisibleMissingGlyphs(QStringLiteral("Mark \uE000\uE001 Ltd"), font),
            QStringLiteral("Mark \u25A1\u25A1 Ltd"));
  EXPECT_EQ(WithVisibleMissingGlyphs(QStringLiteral("Plain text"), font), QStringLiteral("Plain text"));

  // Drawn: the box leaves ink where the character stands.
  OrderReport report;
  AddReportItem(report.Items, 100, 100, QStringLiteral("\uE000"), StyleValue);
  QImage page = DeviceAt(300, 400, 300);
  {
    QPainter painter(&page);
    ReportToCanvas(painter, report, 0, 1.0, 1.0);
  }
  const std::vector<ReportTextCell> cells = ReportTextCells(report, &page, 300, 400, 0, 1.0, 1.0);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].Text, QString(MissingGlyphBox));
  int ink = 0;
  for (int y = cells[0].Cell.top(); y <= cells[0].Cell.bottom(); ++y)
    for (int x = cells[0].Cell.left(); x <= cells[0].Cell.right(); ++x)
      if (qGray(page.pixel(x, y)) < 128) ++ink;
  EXPECT_GT(ink, 20);
}

}  // namespace
