#include "order_form_module.h"

#include "report_pdf.h"

#include <QGuiApplication>

#include <iostream>

namespace {

// Fonts need a QGuiApplication. The first order form starts one on the offscreen platform (unless
// QT_QPA_PLATFORM names another), kept until the process ends.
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

}  // namespace

extern "C" Q_DECL_EXPORT bool TarnwickWriteOrderFormPdf(std::size_t reportSize, const OrderReport& report,
                                                        const QString& path, QString* error) {
  static_assert(std::is_same_v<decltype(&TarnwickWriteOrderFormPdf), OrderFormEntry>);
  if (reportSize != sizeof(OrderReport)) {
    *error = QStringLiteral("%1 does not match this tarnwick-size").arg(QLatin1String(OrderFormModuleName));
    return false;
  }
  if (!EnsureGuiApplication()) {
    *error = QStringLiteral("fonts need a GUI application");
    return false;
  }
  return WriteReportPdf(report, path, error);
}
