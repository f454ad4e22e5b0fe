// For the window benchmarks of the calculators on the offscreen platform:
// a main window started and shown until its first results are drawn, and
// the main() that runs the benchmarks inside a QApplication. A calculator
// whose benchmarks are the start and one edit road of one box defines them
// all with one line:
//
//   KORVEL_WINDOW_BENCHMARKS(obrin2::ui::obrin2, frame::calculator::obrin2, "isigx1", "-100", "-120")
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

// Processes events until `done` holds (at most 1000 rounds).
inline void processuntil(const std::function<bool()>& done) {
  for (int i = 0; i < 1000 && !done(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
  }
}

// A main window of type W (its recent list in memory), shown and activated
// until `drawn` says its first results are on the screen.
template <class W>
std::unique_ptr<W> shownwindow(const std::function<bool(const W&)>& drawn) {
  auto w = std::make_unique<W>(std::make_unique<frame::memorysettings>());
  w->show();
  W& ref = *w;
  processuntil([&ref, &drawn] { return ref.activationsteps().count() > 0 && drawn(ref); });
  return w;
}

// The main() of a window benchmark: the offscreen platform unless another
// is asked for, the application as calculator `c` sets it up, the
// benchmarks registered in the program.
inline int runbenchmarks(int argc, char** argv, frame::calculator c) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  frame::ui::setupapplication(c);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The start to the first results shown.
template <class W>
void starttofirstresults(benchmark::State& state) {
  for (auto _ : state) {
    auto w = shownwindow<W>([](const W&) { return true; });
    benchmark::DoNotOptimize(w->records());
    state.PauseTiming();
    w.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// One edit road: the box `name` given `a` and `b` in turn and left (its
// leave road stores, checks and shows the case); then the window repainted.
template <class W>
void editroad(benchmark::State& state, const char* name, const char* a, const char* b) {
  auto w = shownwindow<W>([](const W&) { return true; });
  frame::ui::inputbox* box = w->input(name);
  int i = 0;
  for (auto _ : state) {
    box->setText(++i % 2 == 0 ? a : b);
    box->runleave();
    w->repaint();
    benchmark::DoNotOptimize(w->records());
  }
}

}  // namespace korvelbench

#define KORVEL_WINDOW_BENCHMARKS(W, CALCULATOR, BOX, A, B)                                   \
  namespace {                                                                              \
  void StartToFirstResults(benchmark::State& s) { korvelbench::starttofirstresults<W>(s); } \
  BENCHMARK(StartToFirstResults)->Unit(benchmark::kMillisecond);                           \
  void EditRoad(benchmark::State& s) { korvelbench::editroad<W>(s, BOX, A, B); }            \
  BENCHMARK(EditRoad)->Unit(benchmark::kMicrosecond);                                      \
  }                                                                                        \
  int main(int argc, char** argv) { return korvelbench::runbenchmarks(argc, argv, CALCULATOR); }
