#include "order_form.h"

#include "number_format.h"
#include "orderform/order_info_file.h"
#include "orderform/report.h"
#include "render_module.h"
#include "render_module_loader.h"

namespace {

// A text of its own, for the record: a batch row's texts are views into the row's buffer, and the
// record outlives the row.
QString TextOf(const OptionTexts& options, Option option) {
  const QString* text = options.Get(option);
  return text ? QStringView(*text).toString() : QString();
}

template <class Record>
OrderReport ReportOf(Record& record, const OptionTexts& options, UnitSystem units) {
  record.CompanyName = TextOf(options, Option::Company);
  record.ApplicationDesc = TextOf(options, Option::Application);
  record.OrderReference = AsciiUpperCase(TextOf(options, Option::OrderRef));
  return BuildReport(record, units, SystemDecimalSeparator(), ReportDateToday());
}

}  // namespace

void MakeRequestedOrderForm(const OptionTexts& options, Request& request, SizeResult& result,
                            QByteArray& pdf) {
  pdf.clear();
  if (TextOf(options, Option::OrderForm).isEmpty() || result.State != Status::Ok) return;
  QString error;
  const auto make = LoadRenderEntry<OrderFormEntry>(OrderFormEntryName, &error);
  if (!make) {
    Reject(result,
           QStringLiteral("--order-form: cannot load %1: %2").arg(QLatin1String(RenderModuleName), error));
    return;
  }
  const OrderReport report = request.TheSeries == Series::HighPressure
                                 ? ReportOf(request.HP, options, request.Units)
                                 : ReportOf(request.RL, options, request.Units);
  if (!make(sizeof(OrderReport), report, &pdf, &error)) {
    pdf.clear();
    Reject(result, QStringLiteral("--order-form: cannot make the PDF: %1").arg(error));
  }
}
