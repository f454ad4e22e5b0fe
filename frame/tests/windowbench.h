// For the window benchmarks of the calculators on the offscreen platform:
// a main window started and shown until its first results are drawn, and
// the main() that runs the benchmarks inside a QApplication.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <functional>
#include <memory>

#include "frame/core/calculators.h"
#include "frame/core/recentfiles.h"
#include "frame/ui/application.h"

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

}  // namespace korvelbench
