#include "cli/order_form.h"

#include "core/number_format.h"
#include "core/orderform/order_info_file.h"
#include "core/orderform/report.h"

#include "cli/render_module.h"
#include "cli/render_module_loader.h"

namespace {

// A text of its own: a batch row's texts are views into the row's buffer.
QString TextOf(const OptionTexts& options, Option option) {
  const QString* text = options.Get(option);
  return text ? QStringView(*text).toString() : QString();
}

}  // namespace

void MakeRequestedOrderForm(const OptionTexts& options, Request& request, SizeResult& result,
                            QByteArray& pdf) {
  pdf.clear();
  if (TextOf(options, Option::OrderForm).isEmpty() || result.State != Status::Ok) return;
  QString error;
  // The two failures below stay plain: a batch row's rejection goes into its CSV, which programs
  // read back, and the render module's own reasons are plain as well.
  const auto make = LoadRenderEntry<OrderFormEntry>(OrderFormEntryName, &error);
  if (!make) {
    Reject(result,
           QStringLiteral("--order-form: cannot load %1: %2").arg(QLatin1String(RenderModuleName), error));
    return;
  }
  const OrderReport report = OrderFormReport(request, result);
  if (!make(sizeof(OrderReport), report, &pdf, &error)) {
    pdf.clear();
    Reject(result, QStringLiteral("--order-form: cannot make the PDF: %1").arg(error));
  }
}

OrderReport OrderFormReport(const Request& request, const SizeResult& result) {
  // The order details came with the application (the builder's last step).
  return std::visit(
      [&](const auto& record) {
        return BuildReport(record, request.Application.Units, SystemDecimalSeparator(), ReportDateToday());
      },
      result.Sized);
}

std::optional<QString> MakePagesPdf(const std::vector<OrderReport>& pages, QByteArray& pdf) {
  pdf.clear();
  QString error;
  const auto make = LoadRenderEntry<ReportPagesEntry>(ReportPagesEntryName, &error);
  if (!make)
    return QStringLiteral("--order-form: cannot load %1: %2").arg(QLatin1String(RenderModuleName), error);
  if (!make(sizeof(OrderReport), pages.data(), pages.size(), &pdf, &error)) {
    pdf.clear();
    return QStringLiteral("--order-form: cannot make the PDF: %1").arg(error);
  }
  return std::nullopt;
}
