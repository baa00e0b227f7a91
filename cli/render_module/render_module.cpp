#include "cli/render_module.h"

#include "render/drop_chart_file.h"
#include "render/page_fonts.h"
#include "render/report_pdf.h"

#include <QGuiApplication>

#include <iostream>
#include <type_traits>

namespace {

// Fonts need a QGuiApplication. The first file written starts one on the offscreen platform
// (unless QT_QPA_PLATFORM names another), kept until the process ends. False, with the reason in
// `error`, when the process already runs an application without a GUI.
bool EnsureGuiApplication(QString* error) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
  if (QCoreApplication::instance()) {
    *error = QStringLiteral("fonts need a GUI application");
    return false;
  }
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

// Whether the caller's struct has the module's size; the reason in `error` when not.
bool SameSize(std::size_t callerSize, std::size_t moduleSize, QString* error) {
  if (callerSize == moduleSize) return true;
  *error = QStringLiteral("%1 does not match this tarnwick-size").arg(QLatin1String(RenderModuleName));
  return false;
}

// Said once per process, on the first order form (a batch may write many).
void TellOfMissingFonts() {
  static const bool toldOfFonts = [] {
    const QStringList missing = MissingPageFonts();
    if (!missing.isEmpty())
      std::cerr << "tarnwick-size: " << MissingPageFontsText(missing).toStdString() << '\n';
    return true;
  }();
  Q_UNUSED(toldOfFonts);
}

}  // namespace

extern "C" Q_DECL_EXPORT bool TarnwickMakeOrderFormPdf(std::size_t reportSize, const OrderReport& report,
                                                       QByteArray* pdf, QString* error) {
  static_assert(std::is_same_v<decltype(&TarnwickMakeOrderFormPdf), OrderFormEntry>);
  QString ignored;
  if (!error) error = &ignored;
  if (!SameSize(reportSize, sizeof(OrderReport), error) || !EnsureGuiApplication(error)) return false;
  TellOfMissingFonts();
  return ReportPdfBytes(report, *pdf, error);
}

extern "C" Q_DECL_EXPORT bool TarnwickMakeReportPagesPdf(std::size_t reportSize, const OrderReport* pages,
                                                         std::size_t count, QByteArray* pdf, QString* error) {
  static_assert(std::is_same_v<decltype(&TarnwickMakeReportPagesPdf), ReportPagesEntry>);
  QString ignored;
  if (!error) error = &ignored;
  if (!SameSize(reportSize, sizeof(OrderReport), error) || !EnsureGuiApplication(error)) return false;
  TellOfMissingFonts();
  return ReportsPdfBytes(std::vector<OrderReport>(pages, pages + count), *pdf, error);
}

extern "C" Q_DECL_EXPORT bool TarnwickMakeDropChart(std::size_t chartSize, const DropChart& chart,
                                                    ChartFileFormat format, QByteArray* bytes,
                                                    QString* error) {
  static_assert(std::is_same_v<decltype(&TarnwickMakeDropChart), DropChartEntry>);
  QString ignored;
  if (!error) error = &ignored;
  if (!SameSize(chartSize, sizeof(DropChart), error) || !EnsureGuiApplication(error)) return false;
  *bytes = DropChartFileBytes(chart, format);
  if (bytes->isEmpty()) *error = QStringLiteral("the chart could not be drawn");
  return !bytes->isEmpty();
}

extern "C" Q_DECL_EXPORT bool TarnwickStartApplication(QString* error) {
  static_assert(std::is_same_v<decltype(&TarnwickStartApplication), StartApplicationEntry>);
  QString ignored;
  return EnsureGuiApplication(error ? error : &ignored);
}
