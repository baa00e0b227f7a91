// Long stored texts on the order form page end with "…" inside the page's text area
// (ReportTextRight, half an inch inside the 8-inch page), after the same character in the window
// at any width, on A4 and on Letter paper: in the canvas's own records and in the PDF's text.

#include "render/report_canvas.h"
#include "render/report_pdf.h"

#include "tests/render/report_test_pages.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A surface the page is drawn on: its resolution, its right edge in device pixels, the device
// pixels per report unit and the font scale.
struct Surface {
  std::string Name;
  int DotsPerInch;
  int RightEdge;
  double Scale;
  double FontScale;
};

std::vector<Surface> Surfaces() {
  std::vector<Surface> surfaces;
  // Paper, from the paper's left edge (the PDF) at the PDF's and a printer's resolutions.
  for (const int dpi : {ReportPdfResolution, 1200}) {
    surfaces.push_back({"A4 at " + std::to_string(dpi) + " dpi", dpi, qRound(8.27 * dpi), dpi / 300.0, 1.0});
    surfaces.push_back(
        {"Letter at " + std::to_string(dpi) + " dpi", dpi, qRound(8.5 * dpi), dpi / 300.0, 1.0});
  }
  // The window on a 96-dpi screen: the page spans the client width, the font scale follows the
  // outer width (a frame of 8 pixels), and texts must end before the 16-pixel scroll bar.
  for (const int width : {300, 485, 640, 800, 1000, 1280, 1600, 1920}) {
    surfaces.push_back({"window " + std::to_string(width) + " px", 96, width - 16, width / 2400.0,
                        (width + 8) / (8.0 * 96)});
  }
  return surfaces;
}

QImage DeviceAt(int dotsPerInch) {
  QImage image(1, 1, QImage::Format_RGB32);
  const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  return image;
}

// 200 characters, as a settings file edited by hand may hold (the page keeps the first 100).
QString Repeated(const QString& part) {
  QString text;
  while (text.size() < 200) text += part;
  return text.left(200);
}

const QString LongCompany =
    Repeated(QStringLiteral("Fenmoor Hydraulics and Pneumatics Engineering Services "));
const QString LongApplication = Repeated(QStringLiteral("WWW MMM "));  // the widest letters
const QString LongReference = Repeated(QStringLiteral("PO-4711-"));

template <typename Record>
Record LongTextRecord() {
  Record record = SizedRecord<Record>(2);
  record.CompanyName = LongCompany;
  record.ApplicationDesc = LongApplication;
  record.OrderReference = LongReference;
  return record;
}

std::vector<std::pair<std::string, OrderReport>> LongTextPages() {
  std::vector<std::pair<std::string, OrderReport>> pages;
  for (const UnitSystem units : {UnitSystem::Metric, UnitSystem::UsCustomary}) {
    const std::string unitName = units == UnitSystem::Metric ? " metric" : " US";
    pages.emplace_back("HK" + unitName,
                       BuildReport(LongTextRecord<THPFilter>(), units, u'.', QStringLiteral("15/12/2026")));
    pages.emplace_back("LK" + unitName,
                       BuildReport(LongTextRecord<TRLFilter>(), units, u'.', QStringLiteral("15/12/2026")));
  }
  return pages;
}

// The cells of the page's text items, keyed by their page row (Y) and column (X).
std::map<std::pair<int, int>, ReportTextCell> ItemCells(const OrderReport& report, const Surface& surface) {
  const QImage device = DeviceAt(surface.DotsPerInch);
  const std::vector<ReportTextCell> cells = ReportTextCells(
      report, &device, surface.DotsPerInch, surface.RightEdge, 0, surface.Scale, surface.FontScale);
  std::map<std::pair<int, int>, ReportTextCell> byPlace;
  size_t next = 0;
  for (const ReportItem& item : report.Items.Items) {
    if (!item.Used || !IsDrawnItemText(item.ItemText)) continue;
    byPlace.emplace(std::pair(item.Y, item.X), cells.at(next++));
  }
  return byPlace;
}

TEST(ReportTextEdge, LongTextsEndWithTheEllipsisInsideTheTextAreaTheSameOnEverySurface) {
  for (const auto& [name, report] : LongTextPages()) {
    SCOPED_TRACE(name);
    const std::vector<Surface> surfaces = Surfaces();
    const auto reference = ItemCells(report, surfaces.front());
    int cut = 0;
    for (const auto& [place, cell] : reference) {
      if (!cell.Text.endsWith(u'\u2026')) continue;
      ++cut;
      // What is kept is the text's own beginning, most of the room used.
      const ReportItem* item = nullptr;
      for (const ReportItem& candidate : report.Items.Items)
        if (candidate.Used && candidate.Y == place.first && candidate.X == place.second) item = &candidate;
      ASSERT_NE(item, nullptr);
      EXPECT_TRUE(item->ItemText.startsWith(cell.Text.chopped(1))) << cell.Text.toStdString();
      const double room = ReportTextRight - item->X;
      EXPECT_GT(cell.Cell.width() / surfaces.front().Scale, 0.9 * room) << cell.Text.toStdString();
    }
    EXPECT_EQ(cut, 3) << "company, application and order number are cut";

    for (const Surface& surface : surfaces) {
      SCOPED_TRACE(surface.Name);
      const auto cells = ItemCells(report, surface);
      ASSERT_EQ(cells.size(), reference.size());
      for (const auto& [place, cell] : cells) {
        EXPECT_EQ(cell.Text, reference.at(place).Text) << "row " << place.first;
        EXPECT_LT(cell.Cell.right(), surface.RightEdge) << cell.Text.toStdString();
        // On paper the ellipsis ends inside the text area (a pixel of rounding aside): half an
        // inch from the page's 8 inches, 0.77 inch from the A4 edge.
        if (surface.FontScale == 1.0) {
          EXPECT_LE(cell.Cell.right() + 1, qRound(ReportTextRight * surface.Scale) + 1)
              << cell.Text.toStdString();
        }
      }
    }
  }
}

// A device narrower than the text area (a very narrow window) still shows the ellipsis inside it.
TEST(ReportTextEdge, ADeviceNarrowerThanTheTextAreaCutsAtItsOwnEdge) {
  const OrderReport report = LongTextPages().front().second;
  const Surface narrow{"window 200 px", 96, 184, 200 / 2400.0, 208 / (8.0 * 96)};
  for (const auto& [place, cell] : ItemCells(report, narrow)) {
    EXPECT_LT(cell.Cell.right(), narrow.RightEdge) << cell.Text.toStdString();
    if (place.second == ColumnValue && place.first <= ReportRowY(4)) {
      EXPECT_TRUE(cell.Text.endsWith(u'\u2026')) << cell.Text.toStdString();
    }
  }
}

QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                   << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfWord {
  double XMin, YMin, XMax;
  QString Text;
};

// The words of the PDF's page with their boxes in points (pdftotext -bbox).
std::vector<PdfWord> Words(const QString& pdf) {
  const QString html =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re"));
  std::vector<PdfWord> words;
  for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
    QString text = m.captured(4);
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), text});
  }
  return words;
}

// The A4 and the Letter PDF of the same page: each cut line has the same words as the canvas's
// record, and its ellipsis ends left of the text area's edge, 7.5 inches (540 points) from the
// page's left edge.
TEST(ReportTextEdge, InThePdfTheCutLinesEndInsideTheTextAreaOnA4AndLetter) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const double edgePoints = ReportTextRight / 300.0 * 72.0;
  for (const UnitSystem units : {UnitSystem::Metric, UnitSystem::UsCustomary}) {
    const OrderReport report =
        BuildReport(LongTextRecord<THPFilter>(), units, u'.', QStringLiteral("15/12/2026"));
    SCOPED_TRACE(units == UnitSystem::Metric ? "A4" : "Letter");
    const QString pdf =
        dir.filePath(units == UnitSystem::Metric ? QStringLiteral("a4.pdf") : QStringLiteral("letter.pdf"));
    QString error;
    ASSERT_TRUE(WriteReportPdf(report, pdf, &error)) << error.toStdString();
    const std::vector<PdfWord> words = Words(pdf);

    const Surface paper{"paper", ReportPdfResolution, 1 << 20, ReportPdfResolution / 300.0, 1.0};
    int cut = 0;
    for (const auto& [place, cell] : ItemCells(report, paper)) {
      if (!cell.Text.endsWith(u'\u2026')) continue;
      ++cut;
      // The words of that row right of the value column, in the order pdftotext gives them.
      const double top = place.first / 300.0 * 72.0;
      QStringList line;
      double right = 0;
      for (const PdfWord& w : words) {
        if (std::abs(w.YMin - top) > 6 || w.XMin < place.second / 300.0 * 72.0 - 1) continue;
        line << w.Text;
        right = std::max(right, w.XMax);
      }
      EXPECT_EQ(line.join(u' '), cell.Text.simplified()) << "row " << place.first;
      EXPECT_TRUE(line.join(u' ').endsWith(u'\u2026'));
      EXPECT_LE(right, edgePoints + 0.5) << cell.Text.toStdString();
      EXPECT_GT(right, edgePoints - 40) << "most of the room used";
    }
    EXPECT_EQ(cut, 3);
  }
}

}  // namespace
