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

bool WriteReportPdf(const OrderReport& report, const QString& path, QString* error) {
  const auto fail = [&](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  // Written beside the target and renamed at the end: a failure leaves no half-written file and
  // keeps an older file of that name as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());

  QPdfWriter writer(&file);
  writer.setResolution(ReportPdfResolution);
  writer.setPageLayout(
      QPageLayout(QPageSize(ReportPaperSize(report.Units)), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setTitle(ReportDocumentTitle);
  writer.setCreator(QStringLiteral("Tarnwick"));

  QPainter painter;
  if (!painter.begin(&writer)) {
    file.cancelWriting();
    return fail(QStringLiteral("cannot start the PDF"));
  }
  ReportToCanvas(painter, report, 0, writer.logicalDpiX() / ReportUnitsPerInch, 1.0);
  if (!painter.end()) {
    file.cancelWriting();
    return fail(QStringLiteral("cannot finish the PDF"));
  }
  if (!file.commit()) return fail(file.errorString());
  return true;
}
