// The plate checks run after every edit.
#include <benchmark/benchmark.h>

#include "obrin1/core/calcplate.h"

namespace {

void BM_calcplate(benchmark::State& st) {
  obrin1::state s;
  obrin1::setdefaults(s);
  s.in.fyp = 355;
  // The default pressure of 0 would skip the division by the permissible pressure, so a positive
  // one is set.
  s.in.p = 0.01f;
  for (auto _ : st) {
    benchmark::DoNotOptimize(obrin1::calcplate(s));
    benchmark::DoNotOptimize(s.res);
  }
}
BENCHMARK(BM_calcplate);

void BM_outputlabels(benchmark::State& st) {
  obrin1::state s;
  obrin1::setdefaults(s);
  s.in.fyp = 355;
  // Without a computed result, outputlabels returns early with blank result labels.
  obrin1::calcplate(s);
  for (auto _ : st) benchmark::DoNotOptimize(obrin1::outputlabels(s));
}
BENCHMARK(BM_outputlabels);

}  // namespace

BENCHMARK_MAIN();
