// The whole recalculation chain of the panel check: the new case, and a
// sweep of cases over spans, spacings, thicknesses, stresses and pressures.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "panelchecks/core/checks.h"
#include "panelchecks/core/panelcase.h"
#include "profiles/core/profile.h"

namespace {

// The records one calcchain run works on: the run writes its results into pc, while profile and
// props are only read.
struct bench {
  panelchecks::panelcase pc;
  profiles::stiffprofile profile;
  profiles::sectionprops props;
};

// The section properties are computed here, outside the timed loops. calcchain does not derive
// them, and stops at step 5 without the stiffener check when they are not valid.
bench newcase() {
  bench b;
  panelchecks::newcase(b.pc, b.profile, b.props);
  b.pc.input.fyp = 225;
  b.pc.input.fys = 235;
  profiles::calcstiffprop(profiles::profilevariant::halvex, b.profile.proftype, b.profile,
                          b.props);
  return b;
}

void NewCase(benchmark::State& state) {
  bench b = newcase();
  for (auto _ : state) {
    auto report = panelchecks::calcchain(b.pc, b.profile, b.props);
    benchmark::DoNotOptimize(report);
    benchmark::DoNotOptimize(b.pc.stind.ufs);
  }
}
BENCHMARK(NewCase);

// Builds 3 x 2 x 3 x 2 x 3 = 108 cases before timing starts, so the loop measures the chain and
// one input copy, not the building of the list.
void Sweep(benchmark::State& state) {
  std::vector<panelchecks::panelinput> inputs;
  const bench base = newcase();
  for (double l : {2000.0, 3000.0, 4500.0}) {
    for (float s : {500.0f, 700.0f}) {
      for (double t : {10.0, 16.0, 25.0}) {
        for (double sigx : {-50.0, -150.0}) {
          for (float p : {0.0f, 0.05f, -0.05f}) {
            panelchecks::panelinput in = base.pc.input;
            in.l = l;
            in.lt = l;
            // With lv equal to l, and the largest spacing (700) below the shortest span (2000),
            // every case meets s <= lv <= l and the distance check corrects nothing.
            in.lv[1] = in.lv[2] = static_cast<float>(l);
            in.s[1] = in.s[2] = s;
            in.t = t;
            in.sigx1 = sigx;
            in.sigx2 = static_cast<float>(sigx * 0.8);
            in.p = p;
            inputs.push_back(in);
          }
        }
      }
    }
  }
  bench b = base;
  std::size_t i = 0;
  for (auto _ : state) {
    // Restores the whole input, because a run may write recommended values into it. The index
    // wraps from 107 to 0.
    b.pc.input = inputs[i];
    i = (i + 1) % inputs.size();
    auto report = panelchecks::calcchain(b.pc, b.profile, b.props);
    benchmark::DoNotOptimize(report);
    benchmark::DoNotOptimize(b.pc.stind.ufs);
  }
  state.counters["cases"] = static_cast<double>(inputs.size());
}
BENCHMARK(Sweep);

}  // namespace

BENCHMARK_MAIN();
