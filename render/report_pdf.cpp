#include "report_pdf.h"

#include "report_canvas.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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

bool WriteReportPdf(const OrderReport& report, const QString& path, QString* error) {
  // Written beside the target and renamed at the end: a failure leaves no half-written file and
  // keeps an older file of that name as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  if (!WriteReportPdf(report, static_cast<QIODevice&>(file), error)) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}
