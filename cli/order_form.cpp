#include "order_form.h"

#include "order_form_module.h"
#include "orderform/order_info_file.h"
#include "orderform/report.h"
#include "number_format.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#ifndef TARNWICK_MODULE_DIR
#define TARNWICK_MODULE_DIR "."
#endif

namespace {

// The module's entry, loaded on first use from the program's own folder (the build tree) or from
// its installed place relative to that folder; never from the working folder or a search path.
// Null, with the reason in `error`, when it cannot be loaded.
OrderFormEntry LoadOrderFormEntry(QString* error) {
  static OrderFormEntry entry = nullptr;
  static QString problem = QStringLiteral("the program's folder is unknown");
  static bool tried = false;
  if (!tried) {
    tried = true;
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir programDir = QFileInfo(program).dir();
    const QStringList folders = {programDir.path(), programDir.filePath(QStringLiteral(TARNWICK_MODULE_DIR))};
    for (const QString& folder : program.isEmpty() ? QStringList() : folders) {
      QLibrary module(QDir(folder).filePath(QLatin1String(OrderFormModuleName)));
      if (module.load()) entry = reinterpret_cast<OrderFormEntry>(module.resolve(OrderFormEntryName));
      if (entry) break;
      problem = module.errorString();
    }
  }
  if (!entry && error) *error = problem;
  return entry;
}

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
  const OrderFormEntry write = LoadOrderFormEntry(&error);
  if (!write) {
    result = Rejection(
        {QStringLiteral("--order-form: cannot load %1: %2").arg(QLatin1String(OrderFormModuleName), error)});
    return;
  }
  const OrderReport report = request.TheSeries == Series::HighPressure
                                 ? ReportOf(request.HP, values, request.Units)
                                 : ReportOf(request.RL, values, request.Units);
  if (!write(sizeof(OrderReport), report, path, &error))
    result = Rejection({QStringLiteral("--order-form '%1': cannot write: %2").arg(path, error)});
}
