// The buckling check of the free-edge plate, as every edit runs it.
#include <benchmark/benchmark.h>

#include "obrin2/core/calcplate.h"

namespace {

obrin2::state newcase() {
  obrin2::state s;
  s.app.apppath = KORVEL_DATA_DIR;
  obrin2::setdefaults(s);
  obrin2::readtable(s);
  return s;
}

void calcplate(benchmark::State& bs) {
  obrin2::state s = newcase();
  for (auto _ : bs) {
    obrin2::calcplate(s);
    benchmark::DoNotOptimize(s.res);
  }
}
BENCHMARK(calcplate);

void calcplateandlabels(benchmark::State& bs) {
  obrin2::state s = newcase();
  for (auto _ : bs) {
    obrin2::calcplate(s);
    benchmark::DoNotOptimize(obrin2::resultlabels(s));
  }
}
BENCHMARK(calcplateandlabels);

}  // namespace

BENCHMARK_MAIN();
