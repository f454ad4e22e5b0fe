// The main window on the offscreen platform: the start to the first results
// drawn, and one edit road (a value typed, the box left, the results
// redrawn). Aims: a start under 300 ms, an edit under 16 ms (one frame).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <memory>

#include "frame/core/recentfiles.h"
#include "frame/ui/application.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/picturebox.h"
#include "wendrix/ui/wendrix.h"

namespace {

void processuntil(const std::function<bool()>& done) {
  for (int i = 0; i < 1000 && !done(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
  }
}

std::unique_ptr<wendrix::ui::wendrix> shownwindow() {
  auto w = std::make_unique<wendrix::ui::wendrix>(std::make_unique<frame::memorysettings>());
  w->show();
  processuntil([&w] { return w->activationsteps().count() > 0 && w->pic31->drawcount() > 0; });
  return w;
}

void StartToFirstResults(benchmark::State& state) {
  for (auto _ : state) {
    auto w = shownwindow();
    benchmark::DoNotOptimize(w->records().results.girdind.ufs);
    state.PauseTiming();
    w.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(StartToFirstResults)->Unit(benchmark::kMillisecond);

void EditRoad(benchmark::State& state) {
  auto w = shownwindow();
  frame::ui::inputbox* box = w->input(wendrix::box::isigx1);
  int i = 0;
  for (auto _ : state) {
    box->setText(++i % 2 == 0 ? "-100" : "-120");
    box->runleave();  // stores, redraws the load sketch, recalculates, echoes
    w->pic22->repaint();
    w->pic31->repaint();
    benchmark::DoNotOptimize(w->records().results.girdind.ufs);
  }
}
BENCHMARK(EditRoad)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  frame::ui::setupapplication(frame::calculator::wendrix);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
