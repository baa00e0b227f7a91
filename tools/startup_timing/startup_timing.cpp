// Start-up timing on a real display: the time from the exec of a fresh process to the first
// frame of its first window (the window's first expose, handled and painted), for the program's
// start window and for a bare QMainWindow shown the same way. Each measured process is new, so
// the figures include loading the libraries, connecting to the display and building the fonts.
// A third window, a QMainWindow showing one line of text, shows what starting the font system
// alone costs: the bare window draws no text and never starts it.
//
//   tarnwick-startup-timing [RUNS]       RUNS rounds (default 21) of bare, text and program in
//                                        turn, then the medians and the ratios
//   tarnwick-startup-timing --breakdown  one process: how long each long-lived window takes to
//                                        create, in the program's order, then its first frame
//
// Run it under the display to measure, e.g. xvfb-run -a -s '-screen 0 1280x1024x24' (see
// tools/startup_timing.sh); the offscreen platform measures no display server at all.

#include "core/units.h"

#include "gui/conditions/pressure_options.h"
#include "gui/conditions/select_oil.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/highpressure/high_pressure_form.h"
#include "gui/program/main_form.h"
#include "gui/program/program.h"
#include "gui/program/program_icon.h"
#include "gui/program/program_style.h"
#include "gui/returnline/return_line_form.h"
#include "gui/selection/series_dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QWindow>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long ProcessCpuNs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Prints the time since `startNs` once the window's first expose has been handled (painted and
// flushed), then ends the process.
class FirstFrame : public QObject {
 public:
  FirstFrame(QWindow* window, long long start) : startNs(start) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && !seen) {
      seen = true;
      // Queued: runs after the expose has been painted.
      QMetaObject::invokeMethod(
          qApp,
          [this] {
            std::printf("%lld\n", MonotonicNs() - startNs);
            std::fflush(stdout);
            std::_Exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  const long long startNs;
  bool seen = false;
};

int RunBare(int argc, char** argv, long long startNs) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.show();
  FirstFrame frame(window.windowHandle(), startNs);
  return QApplication::exec();
}

// A bare window with one line of text in it: its first frame starts the font system.
int RunText(int argc, char** argv, long long startNs) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Brennmoor")));
  window.show();
  FirstFrame frame(window.windowHandle(), startNs);
  return QApplication::exec();
}

int RunProgram(int argc, char** argv, long long startNs) {
  QApplication app(argc, argv);
  TProgram program;
  FirstFrame frame(program.MainForm()->windowHandle(), startNs);
  return QApplication::exec();
}

// The long-lived windows created one by one, each timed (the program makes only the start window
// at start, the others when first asked for).
int RunBreakdown(int argc, char** argv, long long startNs) {
  QElapsedTimer step;
  long long cpu = ProcessCpuNs();
  const auto report = [&](const char* name) {
    const long long cpuNow = ProcessCpuNs();
    std::printf("%-24s wall %8.2f ms  cpu %8.2f ms\n", name, step.nsecsElapsed() / 1e6, (cpuNow - cpu) / 1e6);
    cpu = cpuNow;
  };
  std::printf("%-24s cpu %8.2f ms\n", "before main", cpu / 1e6);
  step.start();
  QApplication app(argc, argv);
  report("QApplication");
  THPFilter hp;
  TRLFilter rl;
  SeriesDialogs hpDialogs;
  SeriesDialogs rlDialogs;
  std::vector<std::unique_ptr<QWidget>> windows;
  const auto timed = [&](const char* name, auto make) {
    step.restart();
    cpu = ProcessCpuNs();
    windows.emplace_back(make());
    report(name);
  };
  step.restart();
  cpu = ProcessCpuNs();
  const QIcon icon = ProgramIcon();
  UseProgramStyle();
  report("program icon, style");
  const UnitSystem units = UnitSystemOfLocale();
  timed("TMainForm", [&] { return new TMainForm(units); });
  timed("THighPressureForm", [&] { return new THighPressureForm(hp, units, hpDialogs); });
  timed("TReturnLineForm", [&] { return new TReturnLineForm(rl, units, rlDialogs); });
  timed("TPressureOptions", [&] { return new TPressureOptions(units); });
  timed("TRLPressureOptions", [&] { return new TRLPressureOptions(units); });
  timed("Tviewcalc", [&] { return new Tviewcalc(hp, units); });
  timed("TRLViewCalc", [&] { return new TRLViewCalc(rl, units); });
  timed("TSelectOil", [] { return new TSelectOil; });
  QWidget* const start = windows.front().get();
  start->setWindowIcon(icon);
  start->show();
  QApplication::setWindowIcon(icon);
  std::printf("%-24s ", "exec to first frame");
  std::fflush(stdout);
  FirstFrame frame(start->windowHandle(), startNs);
  return QApplication::exec();
}

struct Run {
  long long WallNs = -1;  // exec to first frame, as the process reported it
  long long CpuNs = -1;   // processor time the process used (user and system), to its end
};

// Starts this program in a new process for one kind of window and returns what it took; WallNs
// is -1 when the process reported no first frame.
Run MeasureOnce(const char* self, const char* kind) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const long long startNs = MonotonicNs();
  const std::string since = std::to_string(startNs);
  const char* childArgs[] = {self, "--window", kind, "--since", since.c_str(), nullptr};
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, self, &actions, nullptr, const_cast<char* const*>(childArgs), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string output;
  char buffer[64];
  ssize_t got = 0;
  while (spawned == 0 && (got = read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, got);
  close(pipeFds[0]);
  if (spawned != 0) return {};
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto ns = [](const timeval& t) { return t.tv_sec * 1'000'000'000LL + t.tv_usec * 1000LL; };
  Run run;
  run.CpuNs = ns(usage.ru_utime) + ns(usage.ru_stime);
  run.WallNs = output.empty() ? -1 : std::atoll(output.c_str());
  return run;
}

template <typename T>
double Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The kinds of window measured, each in its own process: the bare window (the baseline), a
// window showing one line of text (the least any window with text pays: starting the font
// system), and the program's start window.
constexpr std::array<const char*, 3> Kinds{"bare", "text", "program"};

int RunRounds(const char* self, int runs) {
  std::array<std::vector<double>, Kinds.size()> wall, cpu;
  std::vector<double> wallRatios, cpuRatios, textWallRatios, textCpuRatios, overTextWall, overTextCpu;
  // One warm-up round fills the file cache; it is not counted.
  for (const char* kind : Kinds) MeasureOnce(self, kind);
  for (int i = 0; i < runs; ++i) {
    // Rotate which goes first, so that a drift of the machine's speed favours none.
    std::array<Run, Kinds.size()> round;
    for (std::size_t k = 0; k < Kinds.size(); ++k) {
      const std::size_t kind = (k + static_cast<std::size_t>(i)) % Kinds.size();
      round[kind] = MeasureOnce(self, Kinds[kind]);
      if (round[kind].WallNs <= 0) {
        std::fprintf(stderr, "a run reported no first frame (is a display there?)\n");
        return 1;
      }
    }
    for (std::size_t k = 0; k < Kinds.size(); ++k) {
      wall[k].push_back(round[k].WallNs / 1e6);
      cpu[k].push_back(round[k].CpuNs / 1e6);
    }
    const Run& b = round[0];
    const Run& t = round[1];
    const Run& p = round[2];
    wallRatios.push_back(static_cast<double>(p.WallNs) / b.WallNs);
    cpuRatios.push_back(static_cast<double>(p.CpuNs) / b.CpuNs);
    textWallRatios.push_back(static_cast<double>(t.WallNs) / b.WallNs);
    textCpuRatios.push_back(static_cast<double>(t.CpuNs) / b.CpuNs);
    overTextWall.push_back(static_cast<double>(p.WallNs) / t.WallNs);
    overTextCpu.push_back(static_cast<double>(p.CpuNs) / t.CpuNs);
    std::printf(
        "run %2d  wall: bare %7.2f ms  text %7.2f ms  program %7.2f ms  ratio %.2f   cpu: bare %7.2f ms  "
        "text %7.2f ms  program %7.2f ms  ratio %.2f\n",
        i + 1, wall[0].back(), wall[1].back(), wall[2].back(), wallRatios.back(), cpu[0].back(),
        cpu[1].back(), cpu[2].back(), cpuRatios.back());
  }
  std::printf(
      "median  wall: bare %7.2f ms  text %7.2f ms  program %7.2f ms  ratio %.2f   cpu: bare %7.2f ms  "
      "text %7.2f ms  program %7.2f ms  ratio %.2f\n",
      Median(wall[0]), Median(wall[1]), Median(wall[2]), Median(wallRatios), Median(cpu[0]), Median(cpu[1]),
      Median(cpu[2]), Median(cpuRatios));
  std::printf("median ratios  text/bare: wall %.2f cpu %.2f   program/text: wall %.2f cpu %.2f\n",
              Median(textWallRatios), Median(textCpuRatios), Median(overTextWall), Median(overTextCpu));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::strcmp(argv[1], "--window") == 0 && std::strcmp(argv[3], "--since") == 0) {
    const long long startNs = std::atoll(argv[4]);
    int qtArgc = 1;
    if (std::strcmp(argv[2], "bare") == 0) return RunBare(qtArgc, argv, startNs);
    if (std::strcmp(argv[2], "text") == 0) return RunText(qtArgc, argv, startNs);
    return RunProgram(qtArgc, argv, startNs);
  }
  if (argc >= 2 && std::strcmp(argv[1], "--breakdown") == 0) {
    int qtArgc = 1;
    return RunBreakdown(qtArgc, argv, MonotonicNs());
  }
  const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 21;
  return RunRounds(argv[0], runs);
}
