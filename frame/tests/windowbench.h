// The window benchmarks of the calculators, on the offscreen platform. They
// time what the user waits for:
//
//   StartToFirstResults      a whole process of the calculator, from its
//                            start until its first results are painted
//                            (the bench program runs itself again as that
//                            process, so it loads the same libraries)
//   BareQtStartToFirstPaint  the same for a bare Qt program: one window of
//                            60 labels, until the last one is painted
//   TabEdit                  an edit: a value typed into a box (untimed),
//                            then a real Tab key through the event loop
//                            until nothing more is painted
//
// Times are in whole microseconds. StartToFirstResults runs one bare
// process beside each of its own, so both share the machine's load; its
// counter vs_bare is the ratio of the two fastest starts, app_us, build_us
// and paint_us split its own start (the application set up, the main
// window built, shown until the first results are painted). TabEdit counts
// the widgets painted per edit (paints).
//
// A calculator whose benchmarks are these defines them all with one line,
// naming its box to edit with two values and the widget that shows its
// first results:
//
//   KORVEL_WINDOW_BENCHMARKS(obrin2::ui::obrin2, frame::calculator::obrin2, "isigx1", "-100", "-120",
//                            [](const obrin2::ui::obrin2& w) -> const QWidget* { return w.obuuf; })
#pragma once

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/core/calculators.h"
#include "frame/core/recentfiles.h"
#include "frame/ui/application.h"
#include "frame/ui/inputbox.h"

extern char** environ;

namespace korvelbench {

using benchclock = std::chrono::steady_clock;

inline double microseconds(benchclock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Counts every event the application delivers, and the paints among them.
class eventcounter : public QObject {
 public:
  eventcounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~eventcounter() override {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
  }
  long events = 0;
  long paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    ++events;
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Runs the event loop until two rounds in a row deliver nothing (at most
// 1000 rounds). Returns when the last round that delivered something ended.
inline benchclock::time_point settle(const eventcounter& c) {
  benchclock::time_point last = benchclock::now();
  int quiet = 0;
  for (int i = 0; i < 1000 && quiet < 2; ++i) {
    const long before = c.events;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (c.events != before) {
      last = benchclock::now();
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  return last;
}

// Whether a widget has been painted since it was watched.
class paintwatch : public QObject {
 public:
  explicit paintwatch(QWidget* w) : w_(w) { w->installEventFilter(this); }
  // Paints count only while `counting` holds (the first results, not an
  // earlier picture).
  std::function<bool()> counting;
  int paints = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == w_ && e->type() == QEvent::Paint && (!counting || counting())) ++paints;
    return false;
  }

 private:
  QPointer<QWidget> w_;
};

// ---------------------------------------------------------------- start, in the child process

// The option that makes the bench program the process to time.
constexpr const char* startoption = "--korvel-start=";

// What the child tells its parent: its own stages, in microseconds.
struct startstages {
  double app = 0, build = 0, paint = 0;
};

inline void report(const startstages& s) {
  std::printf("korvel-start %.0f %.0f %.0f\n", s.app, s.build, s.paint);
  std::fflush(stdout);
  // Nothing after the first paint is timed: no teardown.
  _exit(0);
}

// The bare Qt program: one window of 60 labels, until all are painted.
inline int barestart(int argc, char** argv) {
  const benchclock::time_point t0 = benchclock::now();
  QApplication app(argc, argv);
  const benchclock::time_point t1 = benchclock::now();
  QWidget window;
  window.resize(1024, 730);
  auto* grid = new QGridLayout(&window);
  QLabel* last = nullptr;
  for (int i = 0; i < 60; ++i) {
    last = new QLabel(QString("Label %1: %2").arg(i + 1).arg(i * 37.5, 0, 'f', 1), &window);
    grid->addWidget(last, i / 6, i % 6);
  }
  const benchclock::time_point t2 = benchclock::now();
  paintwatch drawn(last);
  window.show();
  for (int i = 0; i < 10000 && drawn.paints == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  const benchclock::time_point t3 = benchclock::now();
  report({microseconds(t1 - t0), microseconds(t2 - t1), microseconds(t3 - t2)});
  return 0;
}

// A calculator's start: the application as its main() sets it up, its
// main window (the recent list in memory), shown until `results` has been
// painted after the window's first activation (which runs the first
// recalculation where the calculator has one).
template <class W>
int calculatorstart(int argc, char** argv, frame::calculator c,
                    const std::function<const QWidget*(const W&)>& results) {
  const benchclock::time_point t0 = benchclock::now();
  QApplication app(argc, argv);
  frame::ui::setupapplication(c);
  const benchclock::time_point t1 = benchclock::now();
  W w(std::make_unique<frame::memorysettings>());
  const benchclock::time_point t2 = benchclock::now();
  paintwatch drawn(const_cast<QWidget*>(results(w)));
  drawn.counting = [&w] { return w.activationsteps().count() > 0; };
  w.show();
  for (int i = 0; i < 10000 && drawn.paints == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  const benchclock::time_point t3 = benchclock::now();
  report({microseconds(t1 - t0), microseconds(t2 - t1), microseconds(t3 - t2)});
  return 0;
}

// ---------------------------------------------------------------- start, in the bench

// One start as the parent sees it: the whole process until it reported its
// first paint, and its stages. False when it did not report.
inline bool timestart(const char* mode, double& wholeus, startstages& stages) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string option = std::string(startoption) + mode;
  std::string self = "/proc/self/exe";
  char* args[] = {self.data(), const_cast<char*>(option.c_str()), nullptr};
  pid_t pid = 0;
  const benchclock::time_point t0 = benchclock::now();
  const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return false;
  }
  std::string line;
  char buf[256];
  for (;;) {
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    line.append(buf, static_cast<std::size_t>(n));
    if (line.find('\n') != std::string::npos) break;
  }
  const benchclock::time_point t1 = benchclock::now();
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const std::size_t at = line.find("korvel-start ");
  if (at == std::string::npos) return false;
  if (std::sscanf(line.c_str() + at, "korvel-start %lf %lf %lf", &stages.app, &stages.build, &stages.paint) != 3) {
    return false;
  }
  wholeus = microseconds(t1 - t0);
  return true;
}

inline void baretofirstpaint(benchmark::State& state) {
  for (auto _ : state) {
    double us = 0;
    startstages s;
    if (!timestart("bare", us, s)) {
      state.SkipWithError("the bare program did not report its first paint");
      return;
    }
    state.SetIterationTime(us / 1e6);
  }
}

inline void starttofirstresults(benchmark::State& state) {
  double fastest = 1e300, barefastest = 1e300;
  startstages sum;
  for (auto _ : state) {
    double us = 0, bareus = 0;
    startstages s, bare;
    if (!timestart("window", us, s)) {
      state.SkipWithError("the calculator did not report its first results");
      return;
    }
    state.SetIterationTime(us / 1e6);
    state.PauseTiming();
    if (!timestart("bare", bareus, bare)) {
      state.SkipWithError("the bare program did not report its first paint");
      return;
    }
    state.ResumeTiming();
    fastest = std::min(fastest, us);
    barefastest = std::min(barefastest, bareus);
    sum.app += s.app;
    sum.build += s.build;
    sum.paint += s.paint;
  }
  const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["min_us"] = fastest;
  state.counters["bare_min_us"] = barefastest;
  state.counters["vs_bare"] = fastest / barefastest;
  state.counters["app_us"] = sum.app / n;
  state.counters["build_us"] = sum.build / n;
  state.counters["paint_us"] = sum.paint / n;
}

// ---------------------------------------------------------------- an edit

// The box `name` given `a` and `b` in turn as typed (untimed), then a Tab
// key: its leave road stores, checks and shows the case, and the window
// repaints what changed. Timed from the key to the end of the last paint.
template <class W>
void tabedit(benchmark::State& state, const char* name, const char* a, const char* b) {
  W w(std::make_unique<frame::memorysettings>());
  w.show();
  w.activateWindow();
  eventcounter counter;
  for (int i = 0; i < 1000 && w.activationsteps().count() == 0; ++i) QCoreApplication::processEvents();
  settle(counter);
  auto* box = w.template findChild<frame::ui::inputbox*>(name);
  if (box == nullptr) {
    state.SkipWithError("no such box");
    return;
  }
  int i = 0;
  long paints = 0;
  for (auto _ : state) {
    box->setFocus(Qt::OtherFocusReason);
    settle(counter);
    box->setText(++i % 2 == 0 ? a : b);
    settle(counter);
    const int leaves = box->leavecount();
    const long before = counter.paints;
    const benchclock::time_point t0 = benchclock::now();
    QTest::keyClick(box, Qt::Key_Tab);
    const benchclock::time_point t1 = settle(counter);
    state.SetIterationTime(microseconds(t1 - t0) / 1e6);
    if (box->leavecount() != leaves + 1) {
      state.SkipWithError("the Tab key did not leave the box");
      return;
    }
    paints += counter.paints - before;
  }
  state.counters["paints"] = benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
}

// The main() of a window benchmark: the offscreen platform unless another
// is asked for; as the child of a start benchmark, that start (`start`
// runs the calculator's); else the application as calculator `c` sets it up
// and the benchmarks registered in the program.
inline int runbenchmarks(int argc, char** argv, frame::calculator c,
                         const std::function<int(int, char**)>& start) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  for (int i = 1; i < argc; ++i) {
    const std::size_t n = std::strlen(startoption);
    if (std::strncmp(argv[i], startoption, n) != 0) continue;
    int childargc = 1;
    if (std::strcmp(argv[i] + n, "bare") == 0) return barestart(childargc, argv);
    return start(childargc, argv);
  }
  QApplication app(argc, argv);
  frame::ui::setupapplication(c);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace korvelbench

#define KORVEL_WINDOW_BENCHMARKS(W, CALCULATOR, BOX, A, B, RESULTS)                                          \
  namespace {                                                                                              \
  void StartToFirstResults(benchmark::State& s) { korvelbench::starttofirstresults(s); }                  \
  BENCHMARK(StartToFirstResults)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(15);          \
  void BareQtStartToFirstPaint(benchmark::State& s) { korvelbench::baretofirstpaint(s); }                 \
  BENCHMARK(BareQtStartToFirstPaint)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(15);      \
  void TabEdit(benchmark::State& s) { korvelbench::tabedit<W>(s, BOX, A, B); }                             \
  BENCHMARK(TabEdit)->Unit(benchmark::kMicrosecond)->UseManualTime();                                      \
  int start(int argc, char** argv) {                                                                       \
    return korvelbench::calculatorstart<W>(argc, argv, CALCULATOR, std::function<const QWidget*(const W&)>( \
                                                                       RESULTS));                          \
  }                                                                                                        \
  }                                                                                                        \
  int main(int argc, char** argv) { return korvelbench::runbenchmarks(argc, argv, CALCULATOR, start); }
