#pragma once
// The order form page as a one-page PDF file, drawn as a 600 dots-per-inch printer would print it:
// one report unit is 1/300 inch, fonts at their nominal sizes, portrait, titled "TRAVEK Filters".

#include "core/orderform/report.h"

#include <QPageSize>
#include <QString>

#include <vector>

class QIODevice;
class QPagedPaintDevice;

inline constexpr int ReportPdfResolution = 600;
inline const QString ReportDocumentTitle = QStringLiteral("TRAVEK Filters");

// Letter for US customary units, A4 otherwise. The 8-inch page fits on both; it starts at the
// sheet's top left corner (no margins).
[[nodiscard]] QPageSize::PageSizeId ReportPaperSize(UnitSystem units);

// Writes the page to `path` (made in memory, then written whole or not at all by the core's
// FileWriter); needs a QGuiApplication (fonts). False, with the reason in `error` when given (the
// system's text for a failed write), when the file cannot be written.
[[nodiscard]] bool WriteReportPdf(const OrderReport& report, const QString& path, QString* error = nullptr);
// The same into memory.
[[nodiscard]] bool ReportPdfBytes(const OrderReport& report, QByteArray& pdf, QString* error = nullptr);
// The same onto an open device.
[[nodiscard]] bool WriteReportPdf(const OrderReport& report, QIODevice& device, QString* error = nullptr);

// Several pages in one PDF, in order, each on the paper of its own unit system and drawn as the
// one-page PDF draws it (a project's summary and its order forms); false, with the reason, when
// `pages` is empty or the PDF cannot be made.
[[nodiscard]] bool ReportsPdfBytes(const std::vector<OrderReport>& pages, QByteArray& pdf,
                                   QString* error = nullptr);

// Paints the pages in order onto a paged device (a printer), each on the paper of its own unit
// system, as the PDF draws them; false, with the reason, when the device cannot be painted on.
[[nodiscard]] bool PaintReportPages(const std::vector<OrderReport>& pages, QPagedPaintDevice& device,
                                    QString* error = nullptr);
