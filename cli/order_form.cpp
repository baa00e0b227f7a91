#include "order_form.h"

#include "number_format.h"
#include "orderform/order_info_file.h"
#include "orderform/report.h"
#include "render_module.h"
#include "render_module_loader.h"

namespace {

template <class Record>
OrderReport ReportOf(Record& record, const OptionValues& values, UnitSystem units) {
  record.CompanyName = values.value(QStringLiteral("company"));
  record.ApplicationDesc = values.value(QStringLiteral("application"));
  record.OrderReference = AsciiUpperCase(values.value(QStringLiteral("order-ref")));
  return BuildReport(record, units, SystemDecimalSeparator(), ReportDateToday());
}

}  // namespace

void WriteRequestedOrderForm(const OptionValues& values, Request& request, SizeResult& result) {
  const QString path = values.value(QStringLiteral("order-form"));
  if (path.isEmpty() || result.State != Status::Ok) return;
  QString error;
  const auto write = LoadRenderEntry<OrderFormEntry>(OrderFormEntryName, &error);
  if (!write) {
    result = Rejection(
        {QStringLiteral("--order-form: cannot load %1: %2").arg(QLatin1String(RenderModuleName), error)});
    return;
  }
  const OrderReport report = request.TheSeries == Series::HighPressure
                                 ? ReportOf(request.HP, values, request.Units)
                                 : ReportOf(request.RL, values, request.Units);
  if (!write(sizeof(OrderReport), report, path, &error))
    result = Rejection({QStringLiteral("--order-form '%1': cannot write: %2").arg(path, error)});
}
