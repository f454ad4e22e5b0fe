// The girder main window on the offscreen platform: the start to the first
// results drawn, and one edit road (a stress typed, the box left, the load
// sketch and the results redrawn). Aims: a start under 300 ms, an edit
// under 16 ms (one frame).
#include "frame/tests/windowbench.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/picturebox.h"
#include "wendrix/ui/wendrix.h"

namespace {

using window = wendrix::ui::wendrix;

std::unique_ptr<window> shown() {
  return korvelbench::shownwindow<window>([](const window& w) { return w.pic31->drawcount() > 0; });
}

void StartToFirstResults(benchmark::State& state) {
  for (auto _ : state) {
    auto w = shown();
    benchmark::DoNotOptimize(w->records().results.girdind.ufs);
    state.PauseTiming();
    w.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(StartToFirstResults)->Unit(benchmark::kMillisecond);

void EditRoad(benchmark::State& state) {
  auto w = shown();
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

int main(int argc, char** argv) { return korvelbench::runbenchmarks(argc, argv, frame::calculator::wendrix); }
