// Start-up of the program's long-lived windows against a bare QMainWindow, shown the same way
// in the same process: created, shown and processed until the window is exposed and painted.
// The offscreen platform is used unless another one is asked for (QT_QPA_PLATFORM). One-time
// costs of a process (loading the libraries, the font database, the first icon look-up) are paid
// by the first iteration and do not show here; tools/startup_timing measures those, each run in a
// fresh process on a real display.

#include "core/units.h"

#include "gui/conditions/pressure_options.h"
#include "gui/conditions/select_oil.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/highpressure/high_pressure_form.h"
#include "gui/program/main_form.h"
#include "gui/program/program.h"
#include "gui/returnline/return_line_form.h"
#include "gui/selection/series_dialogs.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

// Processes events until the window is exposed, then once more so that its first paint is done.
void ProcessUntilExposed(QWidget* window) {
  for (int i = 0; i < 1000 && !(window->windowHandle() && window->windowHandle()->isExposed()); ++i)
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

void BM_BareMainWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<QMainWindow>();
    window->show();
    ProcessUntilExposed(window.get());
    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// The program's start: the title and the start window, shown; or with every other long-lived
// window asked for at start as well (what making them on request saves).
void BM_ProgramStartWindow(benchmark::State& state, bool everyWindow) {
  for (auto _ : state) {
    auto program = std::make_unique<TProgram>(ProgramSettingsFile());
    if (everyWindow) {
      benchmark::DoNotOptimize(program->HighPressureForm());
      benchmark::DoNotOptimize(program->ReturnLineForm());
    }
    ProcessUntilExposed(program->MainForm());
    state.PauseTiming();
    program.reset();
    // A program starts without an application icon; the one the last iteration set would make
    // the window system get the start window's icon twice.
    QApplication::setWindowIcon(QIcon());
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// Creating one long-lived window, hidden, as the program does when it is first asked for.
template <typename Window>
void BM_Create(benchmark::State& state) {
  THPFilter hp;
  TRLFilter rl;
  SeriesDialogs dialogs;
  const UnitSystem units = UnitSystemOfLocale();
  for (auto _ : state) {
    std::unique_ptr<QWidget> window;
    if constexpr (std::is_same_v<Window, THighPressureForm>)
      window = std::make_unique<Window>(hp, units, dialogs);
    else if constexpr (std::is_same_v<Window, TReturnLineForm>)
      window = std::make_unique<Window>(rl, units, dialogs);
    else if constexpr (std::is_same_v<Window, Tviewcalc>)
      window = std::make_unique<Window>(hp, units);
    else if constexpr (std::is_same_v<Window, TRLViewCalc>)
      window = std::make_unique<Window>(rl, units);
    else if constexpr (std::is_same_v<Window, TPressureOptions> || std::is_same_v<Window, TRLPressureOptions>)
      window = std::make_unique<Window>(units, nullptr);
    else
      window = std::make_unique<Window>(nullptr);
    benchmark::DoNotOptimize(window.get());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}

void BM_CreateMainForm(benchmark::State& state) {
  const UnitSystem units = UnitSystemOfLocale();
  for (auto _ : state) {
    auto window = std::make_unique<TMainForm>(units);
    benchmark::DoNotOptimize(window.get());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}

// A selection window made and shown the first time.
template <typename Window, typename Record>
void BM_FirstShow(benchmark::State& state) {
  Record record;
  SeriesDialogs dialogs;
  const UnitSystem units = UnitSystemOfLocale();
  for (auto _ : state) {
    auto window = std::make_unique<Window>(record, units, dialogs);
    window->show();
    ProcessUntilExposed(window.get());
    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_BareMainWindow)->Name("Startup/BareQMainWindow")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramStartWindow, StartWindow, false)
    ->Name("Startup/ProgramStartWindow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramStartWindow, EveryWindow, true)
    ->Name("Startup/ProgramStartWindow/EveryWindowAsked")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateMainForm)->Name("Create/TMainForm")->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_FirstShow<THighPressureForm, THPFilter>)
    ->Name("FirstShow/THighPressureForm")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstShow<TReturnLineForm, TRLFilter>)
    ->Name("FirstShow/TReturnLineForm")
    ->Unit(benchmark::kMillisecond);

template <typename Window>
void RegisterCreate(const char* name) {
  benchmark::RegisterBenchmark((QByteArray("Create/") + name).constData(), BM_Create<Window>)
      ->Unit(benchmark::kMicrosecond);
}

void RegisterCreateBenchmarks() {
  RegisterCreate<THighPressureForm>("THighPressureForm");
  RegisterCreate<TReturnLineForm>("TReturnLineForm");
  RegisterCreate<Tviewcalc>("Tviewcalc");
  RegisterCreate<TRLViewCalc>("TRLViewCalc");
  RegisterCreate<TPressureOptions>("TPressureOptions");
  RegisterCreate<TRLPressureOptions>("TRLPressureOptions");
  RegisterCreate<TSelectOil>("TSelectOil");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterCreateBenchmarks();
  ::benchmark::Initialize(&argc, argv);
  if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
