#include "render/report_pdf.h"

#include "core/file_writer.h"

#include "render/report_canvas.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Report units per inch.
constexpr double ReportUnitsPerInch = 300.0;

}  // namespace

QPageSize::PageSizeId ReportPaperSize(UnitSystem units) {
  return units == UnitSystem::UsCustomary ? QPageSize::Letter : QPageSize::A4;
}

namespace {

QPageLayout PageLayoutOf(const OrderReport& report) {
  return QPageLayout(QPageSize(ReportPaperSize(report.Units)), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// The pages onto a paged device, each on its own paper.
bool PaintPages(const OrderReport* pages, std::size_t count, QPagedPaintDevice& device, QString* error) {
  if (count == 0) {
    if (error) *error = QStringLiteral("no page to write");
    return false;
  }
  device.setPageLayout(PageLayoutOf(pages[0]));
  // The two failures below stay plain: they reach a batch's CSV through the command line's
  // order forms, and no person meets them without a broken PDF writer.
  QPainter painter;
  if (!painter.begin(&device)) {
    if (error) *error = QStringLiteral("cannot start the PDF");
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      device.setPageLayout(PageLayoutOf(pages[i]));  // for the page that follows
      device.newPage();
    }
    ReportToCanvas(painter, pages[i], 0, device.logicalDpiX() / ReportUnitsPerInch, 1.0);
  }
  if (!painter.end()) {
    if (error) *error = QStringLiteral("cannot finish the PDF");
    return false;
  }
  return true;
}

bool WritePages(const OrderReport* pages, std::size_t count, QIODevice& output, QString* error) {
  QPdfWriter writer(&output);
  writer.setResolution(ReportPdfResolution);
  writer.setTitle(ReportDocumentTitle);
  writer.setCreator(QStringLiteral("Tarnwick"));
  return PaintPages(pages, count, writer, error);
}

}  // namespace

bool WriteReportPdf(const OrderReport& report, QIODevice& device, QString* error) {
  return WritePages(&report, 1, device, error);
}

bool ReportsPdfBytes(const std::vector<OrderReport>& pages, QByteArray& pdf, QString* error) {
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  return WritePages(pages.data(), pages.size(), buffer, error);
}

bool ReportPdfBytes(const OrderReport& report, QByteArray& pdf, QString* error) {
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  return WriteReportPdf(report, static_cast<QIODevice&>(buffer), error);
}

bool WriteReportPdf(const OrderReport& report, const QString& path, QString* error) {
  // Made in memory, then written beside the target, synced and renamed into place: a failure
  // leaves no half-written file and keeps an older file of that name as it was.
  QByteArray pdf;
  if (!ReportPdfBytes(report, pdf, error)) return false;
  const FileWriteResult written = WriteFileWhole(path, pdf);
  if (!written.Ok() && error) *error = written.Reason;
  return written.Ok();
}

bool PaintReportPages(const std::vector<OrderReport>& pages, QPagedPaintDevice& device, QString* error) {
  return PaintPages(pages.data(), pages.size(), device, error);
}
