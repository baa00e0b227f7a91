#include "order_form.h"

#include "orderform/order_info_file.h"
#include "orderform/report.h"
#include "number_format.h"
#include "report_pdf.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>

#include <iostream>

namespace {

// Fonts need a QGuiApplication. Plain sizing starts none; the first order form starts one on the
// offscreen platform (unless QT_QPA_PLATFORM names another), kept until the process ends.
bool EnsureGuiApplication() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
  if (QCoreApplication::instance()) return false;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tarnwick-size";
  static char* argv[] = {name, nullptr};
  // The platform's start-up notes (a shell without XDG_RUNTIME_DIR, say) are not the tool's
  // output; errors still show.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
          std::cerr << qFormatLogMessage(type, context, text).toStdString() << '\n';
      });
  new QGuiApplication(argc, argv);
  qInstallMessageHandler(previous);
  return true;
}

template <class Record>
OrderReport ReportOf(Record& record, const OptionValues& values, UnitSystem units) {
  record.CompanyName = values.value(QStringLiteral("company"));
  record.ApplicationDesc = values.value(QStringLiteral("application"));
  record.OrderReference = AsciiUpperCase(values.value(QStringLiteral("order-ref")));
  const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  return BuildReport(record, units, SystemDecimalSeparator(), today);
}

}  // namespace

void WriteRequestedOrderForm(const OptionValues& values, Request& request, SizeResult& result) {
  const QString path = values.value(QStringLiteral("order-form"));
  if (path.isEmpty() || result.State != Status::Ok) return;
  if (!EnsureGuiApplication()) {
    result = Rejection({QStringLiteral("--order-form: fonts need a GUI application")});
    return;
  }
  const OrderReport report = request.TheSeries == Series::HighPressure
                                 ? ReportOf(request.HP, values, request.Units)
                                 : ReportOf(request.RL, values, request.Units);
  QString error;
  if (!WriteReportPdf(report, path, &error))
    result = Rejection({QStringLiteral("--order-form '%1': cannot write: %2").arg(path, error)});
}
