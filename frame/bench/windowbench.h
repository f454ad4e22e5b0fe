// The window benchmarks of a calculator on the offscreen platform: the
// start to the first results shown, and one edit road (a value typed into a
// box, the box left, the case checked and shown again). Aims: a start under
// 300 ms, an edit under 16 ms (one frame).
//
//   KORVEL_WINDOW_BENCHMARKS(obrin2::ui::obrin2, frame::calculator::obrin2, "isigx1", "-100", "-120")
//
// defines both benchmarks and the program's main().
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <functional>
#include <memory>

#include "frame/core/calculators.h"
#include "frame/core/recentfiles.h"
#include "frame/ui/application.h"
#include "frame/ui/inputbox.h"

namespace korvelbench {

inline void processuntil(const std::function<bool()>& done) {
  for (int i = 0; i < 1000 && !done(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
  }
}

// The window started, shown and activated, its recent list in memory.
template <class W>
std::unique_ptr<W> shownwindow() {
  auto w = std::make_unique<W>(std::make_unique<frame::memorysettings>());
  w->show();
  processuntil([&w] { return w->activationsteps().count() > 0; });
  return w;
}

template <class W>
void starttofirstresults(benchmark::State& state) {
  for (auto _ : state) {
    auto w = shownwindow<W>();
    benchmark::DoNotOptimize(w->records());
    state.PauseTiming();
    w.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// The box `name` given `a` and `b` in turn and left (its leave road stores,
// checks and shows the case); then the window repainted.
template <class W>
void editroad(benchmark::State& state, const char* name, const char* a, const char* b) {
  auto w = shownwindow<W>();
  frame::ui::inputbox* box = w->input(name);
  int i = 0;
  for (auto _ : state) {
    box->setText(++i % 2 == 0 ? a : b);
    box->runleave();
    w->repaint();
    benchmark::DoNotOptimize(w->records());
  }
}

inline int run(int argc, char** argv, frame::calculator c) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  frame::ui::setupapplication(c);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace korvelbench

#define KORVEL_WINDOW_BENCHMARKS(W, CALCULATOR, BOX, A, B)                                   \
  namespace {                                                                              \
  void StartToFirstResults(benchmark::State& s) { korvelbench::starttofirstresults<W>(s); } \
  BENCHMARK(StartToFirstResults)->Unit(benchmark::kMillisecond);                           \
  void EditRoad(benchmark::State& s) { korvelbench::editroad<W>(s, BOX, A, B); }            \
  BENCHMARK(EditRoad)->Unit(benchmark::kMicrosecond);                                      \
  }                                                                                        \
  int main(int argc, char** argv) { return korvelbench::run(argc, argv, CALCULATOR); }
