// The main window on the offscreen platform: the start to the first results
// shown, and one edit road (a stress typed, the box left, the sketch
// redrawn, the case checked and the labels written). Aims: a start under
// 300 ms, an edit under 16 ms (one frame).
#include "frame/tests/windowbench.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/picturebox.h"
#include "obrin1/ui/obrin1.h"

namespace {

using window = obrin1::ui::obrin1;

std::unique_ptr<window> shown() {
  return korvelbench::shownwindow<window>([](const window& w) { return w.pic22->drawcount() > 0; });
}

void StartToFirstResults(benchmark::State& state) {
  for (auto _ : state) {
    auto w = shown();
    benchmark::DoNotOptimize(w->records().res.ufbucksls);
    state.PauseTiming();
    w.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(StartToFirstResults)->Unit(benchmark::kMillisecond);

void EditRoad(benchmark::State& state) {
  auto w = shown();
  frame::ui::inputbox* box = w->input("isigx1");
  int i = 0;
  for (auto _ : state) {
    box->setText(++i % 2 == 0 ? "-100" : "-120");
    box->runleave();  // stores, redraws the sketch, checks, writes the labels
    w->pic22->repaint();
    benchmark::DoNotOptimize(w->records().res.ufbucksls);
  }
}
BENCHMARK(EditRoad)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return korvelbench::runbenchmarks(argc, argv, frame::calculator::obrin1); }
