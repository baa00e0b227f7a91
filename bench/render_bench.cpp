// How long the order form page takes on its surfaces: built and written as a 600-dpi PDF (to a
// file, synced to disk, and to memory), and built and drawn into an image of the order form
// window's client size.

#include "core/orderform/report.h"

#include "render/report_canvas.h"
#include "render/report_pdf.h"

#include "bench/full_page_record.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

OrderReport HighPressurePage() {
  THPFilter record = FullPageRecord<THPFilter>();
  record.ConnectionCode = u'U';
  record.IndicatorCode = u'E';
  record.ValveText = "None (standard)";
  return BuildReport(record, UnitSystem::Metric, u'.', QStringLiteral("15/12/2026"));
}

OrderReport ReturnLinePage() {
  TRLFilter record = FullPageRecord<TRLFilter>();
  record.IndicatorCode = "M";
  record.FeatureText = "None";
  return BuildReport(record, UnitSystem::Metric, u'.', QStringLiteral("15/12/2026"));
}

template <OrderReport (*MakePage)()>
void BM_PdfFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page.pdf"));
  for (auto _ : state) {
    const OrderReport report = MakePage();
    if (!WriteReportPdf(report, path)) state.SkipWithError("cannot write the PDF");
  }
}

// The same PDF into memory: the page without the file system.
template <OrderReport (*MakePage)()>
void BM_PdfMemory(benchmark::State& state) {
  for (auto _ : state) {
    const OrderReport report = MakePage();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteReportPdf(report, buffer)) state.SkipWithError("cannot write the PDF");
    benchmark::DoNotOptimize(buffer.data().size());
  }
}

// The window's view: client area 485 x 436 in a window 493 pixels wide on a 96-dpi screen, at
// the top of the page (offset 0) and scrolled to its end (offset 211).
template <OrderReport (*MakePage)()>
void BM_WindowImage(benchmark::State& state) {
  QImage image(485, 436, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(96 / 0.0254));
  image.setDotsPerMeterY(qRound(96 / 0.0254));
  const double s = 485.0 / ReportPageWidth;
  const double f = 493.0 / (8 * 96);
  for (auto _ : state) {
    const OrderReport report = MakePage();
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportToCanvas(painter, report, static_cast<int>(state.range(0)), s, f);
  }
}

// Parsing every drawing, which happens once per program run.
void BM_ParseDrawings(benchmark::State& state) {
  for (auto _ : state) {
    for (const ReportPicture picture :
         {ReportPicture::Logo, ReportPicture::TopImage, ReportPicture::SideSolo, ReportPicture::SideIndV,
          ReportPicture::SideIndE, ReportPicture::SideIndP, ReportPicture::FilterImage}) {
      QSvgRenderer renderer(ReportPictureResource(picture));
      benchmark::DoNotOptimize(renderer.isValid());
    }
  }
}

BENCHMARK(BM_PdfFile<HighPressurePage>)->Name("OrderFormPdf/HighPressure")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfFile<ReturnLinePage>)->Name("OrderFormPdf/ReturnLine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfMemory<HighPressurePage>)
    ->Name("OrderFormPdfInMemory/HighPressure")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfMemory<ReturnLinePage>)
    ->Name("OrderFormPdfInMemory/ReturnLine")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowImage<HighPressurePage>)
    ->Name("OrderFormWindow/HighPressure")
    ->ArgName("offset")
    ->Arg(0)
    ->Arg(211)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowImage<ReturnLinePage>)
    ->Name("OrderFormWindow/ReturnLine")
    ->ArgName("offset")
    ->Arg(0)
    ->Arg(211)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDrawings)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
