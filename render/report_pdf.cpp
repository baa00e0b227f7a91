#include "report_pdf.h"

#include "file_writer.h"
#include "report_canvas.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>

namespace {

// Report units per inch.
constexpr double ReportUnitsPerInch = 300.0;

}  // namespace

QPageSize::PageSizeId ReportPaperSize(UnitSystem units) {
  return units == UnitSystem::UsCustomary ? QPageSize::Letter : QPageSize::A4;
}

bool WriteReportPdf(const OrderReport& report, QIODevice& device, QString* error) {
  QPdfWriter writer(&device);
  writer.setResolution(ReportPdfResolution);
  writer.setPageLayout(
      QPageLayout(QPageSize(ReportPaperSize(report.Units)), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setTitle(ReportDocumentTitle);
  writer.setCreator(QStringLiteral("Tarnwick"));

  // The two failures below stay plain: they reach a batch's CSV through the command line's
  // order forms, and no person meets them without a broken PDF writer.
  QPainter painter;
  if (!painter.begin(&writer)) {
    if (error) *error = QStringLiteral("cannot start the PDF");
    return false;
  }
  ReportToCanvas(painter, report, 0, writer.logicalDpiX() / ReportUnitsPerInch, 1.0);
  if (!painter.end()) {
    if (error) *error = QStringLiteral("cannot finish the PDF");
    return false;
  }
  return true;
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
