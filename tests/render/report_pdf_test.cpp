// The page as a PDF file, read back with the poppler tools: one page of the paper size, the
// title, the texts, the fonts, vector drawings, and the same placement as on a raster canvas.

#include "render/report_pdf.h"

#include "render/report_canvas.h"

#include "tests/render/report_test_pages.h"

#include "brennmoor_version.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Waits up to a minute for the program to end. A tool that cannot start, runs too long or exits
// with an error fails the test here, but EXPECT lets the call go on and return what was printed,
// so the caller's own checks still run on that text.
QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                   << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Picks one value out of pdfinfo's "Name: value" lines. The multiline option lets ^ match at the
// start of each line, so the field name has to open its line. A missing field gives an empty
// string, which then fails the caller's comparison.
QString InfoField(const QString& info, const QString& field) {
  const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
                                QRegularExpression::MultilineOption);
  return line.match(info).captured(1).trimmed();
}

class ReportPdf : public ::testing::Test {
 protected:
  // Returns the path even when writing failed. A second call with the same name in one test writes
  // to the same file, so finish reading the first before calling again.
  QString Write(const OrderReport& report, const QString& name = QStringLiteral("page.pdf")) {
    const QString path = dir.filePath(name);
    QString error;
    EXPECT_TRUE(WriteReportPdf(report, path, &error)) << error.toStdString();
    return path;
  }
  QTemporaryDir dir;
};

// The sizes are in points, 72 to the inch: Letter is 8.5 x 72 = 612 by 11 x 72 = 792. Rotation 0
// shows that the page itself is upright and not a landscape page turned by a flag.
TEST_F(ReportPdf, OnePortraitPageOfThePaperOfTheUnitSystem) {
  const struct {
    UnitSystem Units;
    const char* PageSize;
  } cases[] = {{UnitSystem::Metric, "595 x 842 pts (A4)"},
               {UnitSystem::UsCustomary, "612 x 792 pts (letter)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.PageSize);
    const QString info = RunTool(QStringLiteral("pdfinfo"), {Write(SampleHighPressurePage(c.Units))});
    EXPECT_EQ(InfoField(info, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_EQ(InfoField(info, QStringLiteral("Title")), QStringLiteral("TRAVEK Filters"));
    EXPECT_EQ(InfoField(info, QStringLiteral("Page size")), QString::fromLatin1(c.PageSize));
    EXPECT_EQ(InfoField(info, QStringLiteral("Page rot")), QStringLiteral("0"));
  }
}

TEST_F(ReportPdf, TextsReadBackInPageOrder) {
  const OrderReport report = SampleHighPressurePage();
  const QString text =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Write(report), QStringLiteral("-")});
  // Every item in slot order, which is the reading order of the page (a label before its value
  // on the same line); runs of blanks count as one.
  const QString flowing = text.simplified();
  qsizetype at = 0;
  for (const ReportItem& item : report.Items.Items) {
    if (!item.Used) continue;
    const qsizetype found = flowing.indexOf(item.ItemText.simplified(), at);
    // Stops at the first miss, because going on with -1 would set the offset back to 0 and the
    // order would no longer be tested.
    ASSERT_GE(found, 0) << item.ItemText.toStdString() << " after offset " << at << " of\n"
                        << text.toStdString();
    // Moving past the hit makes a repeated text match its next occurrence: "Start Up (cold)"
    // stands in rows 16 and 26, and the second item must be found after the heading of row 25.
    at = found + 1;
  }
  const QStringList lines = text.split(u'\n');
  // Gives the first line holding the text, or -1. The comparisons below rely on the loop above
  // having found the item texts already.
  const auto lineOf = [&](const QString& needle) {
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].contains(needle)) return i;
    return -1;
  };
  EXPECT_EQ(lineOf(QStringLiteral("Customer Name")), lineOf(QStringLiteral("Brennmoor Hydraulics Ltd")));
  EXPECT_EQ(lineOf(QStringLiteral("Travek Filter Part Number")), lineOf(QStringLiteral("HK014A10BBO")));
  EXPECT_LT(lineOf(QStringLiteral("High Pressure Filters")), lineOf(QStringLiteral("Customer Name")));
  EXPECT_LT(lineOf(QStringLiteral("Order Reference")), lineOf(QStringLiteral("Selection made")));
  EXPECT_LT(lineOf(QStringLiteral("Expected Operational")), lineOf(QStringLiteral("Minimum clearance")));
  EXPECT_LT(lineOf(QStringLiteral("Technical specifications")),
            lineOf(QStringLiteral("Tarnwick Version " BRENNMOOR_VERSION)));
  // These texts are not in the item list, so the loop above does not cover them. A label of 62 mm
  // without its own text reads back as "62.0".
  for (const char* label : {"62.0", "188.0", "23.8", "3/4 inch", "3/8 UNC x 15", "\u00AE"})
    EXPECT_GE(lineOf(QString::fromUtf8(label)), 0) << label;
}

TEST_F(ReportPdf, TextInTheLiberationFontsAndDrawingsAsVectors) {
  const QString path = Write(SampleHighPressurePage());
  const QString fonts = RunTool(QStringLiteral("pdffonts"), {path});
  // Embedded subsets are listed with a tag and a plus sign before the font name; \b still matches
  // after the plus.
  for (const char* font :
       {"LiberationSans-Bold", "LiberationSerif-Bold", "LiberationSerif", "LiberationSans"})
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(font)))))
        << font << "\n"
        << fonts.toStdString();
  // pdfimages lists a header of two lines and then one line per image: the drawings are paths.
  const QStringList images =
      RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).trimmed().split(u'\n');
  // A single embedded image would make this 3. The trim keeps the final line break from counting
  // as another entry.
  EXPECT_EQ(images.size(), 2) << images.join(u'\n').toStdString();
}

TEST_F(ReportPdf, PlacedAsOnARasterCanvasOfTheSameResolution) {
  // The PDF rendered at 150 dpi against the page drawn into a 150-dpi image (s = 0.5, f = 1):
  // the ink of the title, the logo and the plan view start at the same pixels.
  const OrderReport report = SampleHighPressurePage();
  // pdftoppm adds ".png" to this prefix, and -singlefile leaves out the page number, so the result
  // is raster.png.
  const QString prefix = dir.filePath(QStringLiteral("raster"));
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), Write(report), prefix});
  const QImage printed(prefix + QStringLiteral(".png"));
  // The height is 842 points x 150 / 72 = 1754.2 pixels, which comes out as 1755. A missing or
  // differently sized image has to stop the test before pixels are compared.
  ASSERT_EQ(printed.size(), QSize(1240, 1755)) << "A4 at 150 dpi";

  QImage drawn(printed.size(), QImage::Format_RGB32);
  // Fonts set in points are sized by the device's resolution, so the image needs 150 dpi (5906
  // dots per metre) in place of its default.
  drawn.setDotsPerMeterX(qRound(150 / 0.0254));
  drawn.setDotsPerMeterY(qRound(150 / 0.0254));
  drawn.fill(Qt::white);
  {
    QPainter painter(&drawn);
    ReportToCanvas(painter, report, 0, 0.5, 1.0);
  }
  // Takes the smallest x and the smallest y of the dark pixels, which may belong to two different
  // pixels. The threshold of 128 ignores the pale rims of smoothed edges.
  const auto inkStart = [](const QImage& image, const QRect& region) {
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y)
      for (int x = region.left(); x <= region.right(); ++x)
        if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    return bounds.topLeft();
  };
  // Regions are in pixels, half the report units. The plan view placed at (1200, 2000) starts at
  // (600, 1000), so its region begins 20 pixels further left and up.
  for (const QRect region : {QRect(300, 140, 600, 60), QRect(400, 30, 300, 80), QRect(580, 980, 400, 400)}) {
    const QPoint expected = inkStart(drawn, region);
    const QPoint found = inkStart(printed, region);
    // The x and y differences are added: one pixel off both ways passes, two and one does not.
    EXPECT_LE((found - expected).manhattanLength(), 2)
        << expected.x() << "," << expected.y() << " vs " << found.x() << "," << found.y();
  }
}

TEST_F(ReportPdf, AFileThatCannotBeWrittenIsReported) {
  // The folder is never created, so opening the file must fail; the writer has to explain why and
  // leave nothing behind.
  const QString path = dir.filePath(QStringLiteral("no-such-folder/page.pdf"));
  QString error;
  EXPECT_FALSE(WriteReportPdf(SampleHighPressurePage(), path, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
