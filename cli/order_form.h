#pragma once
// The order form of a sized application as a PDF file: --order-form FILE with the order details
// --company, --application and --order-ref (or the columns of the same names in a batch).

#include "core/enquiry/size_request.h"
#include "core/enquiry/sizing_run.h"
#include "core/orderform/report.h"

#include <QByteArray>

#include <optional>
#include <vector>

// Makes, in memory, the order form that `options` name (an empty name asks for none) when the
// application may be ordered; a refused application or one without a suitable size gets none, and
// `pdf` stays empty. The page is that of the order form window: the regional decimal separator,
// today's date in the regional short format, the order reference in capitals. When it cannot be
// made, `result` becomes a rejection that says so. The caller writes the file.
void MakeRequestedOrderForm(const OptionTexts& options, Request& request, SizeResult& result,
                            QByteArray& pdf);

// The order form page of a sized application (`result` settled), as MakeRequestedOrderForm
// paints it.
[[nodiscard]] OrderReport OrderFormReport(const Request& request, const SizeResult& result);

// Makes, in memory, one PDF of `pages` (a project's summary and order forms) through the render
// module; the reason when it cannot be made.
[[nodiscard]] std::optional<QString> MakePagesPdf(const std::vector<OrderReport>& pages, QByteArray& pdf);
