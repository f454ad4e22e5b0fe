// The girder recalculation as every edit runs it: the yield lookups, the
// effective flanges, the buckling check with its recommended factors and
// the four rows; the new case, and a sweep over spans, spacings,
// thicknesses, stresses, pressures and girder ends.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "girderchecks/core/checks.h"
#include "girderchecks/core/girdercase.h"
#include "profiles/core/materials.h"
#include "profiles/core/profile.h"

namespace {

// run() writes into both in and r: the looked-up yield stresses and the recommended factors land
// in the case itself.
struct bench {
  girderchecks::girderinput in;
  profiles::stiffprofile profile;
  profiles::sectionprops props;
  girderchecks::girderresults r;
  frame::mattable matpl, matst;

  girderchecks::girderreport run() {
    return girderchecks::calcgirder(in, profile, props, matpl, matst, r);
  }
};

// The profile must be filled and the tables read before calcstiffprop, which takes both. The
// properties are computed once, outside the timed loops, and hold for the whole sweep because it
// never changes the profile.
bench newcase() {
  bench b;
  girderchecks::newcase(b.in, b.profile);
  frame::appstate app;
  app.apppath = KORVEL_DATA_DIR;
  profiles::readmatfiles(app, b.matpl, b.matst);
  profiles::calcstiffprop(profiles::profilevariant::wendrix, b.profile.proftype, b.profile,
                          b.props, b.matst, b.in.stiffmat, b.in.fys);
  return b;
}

void NewCase(benchmark::State& state) {
  bench b = newcase();
  for (auto _ : state) {
    auto report = b.run();
    benchmark::DoNotOptimize(report);
    benchmark::DoNotOptimize(b.r.girdind.ufs);
  }
}
BENCHMARK(NewCase);

void Sweep(benchmark::State& state) {
  std::vector<girderchecks::girderinput> inputs;
  bench b = newcase();
  // 3 x 2 x 3 x 3 x 3 x 2 = 324 cases, built before timing starts.
  for (double lg : {3000.0, 6500.0, 9000.0}) {
    for (double s : {500.0, 700.0}) {
      for (double t : {10.0, 20.0, 30.0}) {
        for (double sigx : {-50.0, -150.0, 20.0}) {
          for (double p : {0.0, 0.05, -0.05}) {
            for (std::int16_t sniped : {0, 1}) {
              girderchecks::girderinput in = b.in;
              in.lg = lg;
              in.s = s;
              in.t = t;
              // sigx2 stays at -100, so the means are -75, -125 and -40: even with sigx1 = 20 the
              // crossing stiffeners' line load is computed.
              in.sigx1 = sigx;
              in.p = p;
              in.sniped = sniped;
              inputs.push_back(in);
            }
          }
        }
      }
    }
  }
  std::size_t i = 0;
  for (auto _ : state) {
    // Replaces the case the previous run wrote into; this copy is part of the measured time.
    b.in = inputs[i];
    auto report = b.run();
    benchmark::DoNotOptimize(report);
    benchmark::DoNotOptimize(b.r.plind.ufp);
    i = (i + 1) % inputs.size();
  }
}
BENCHMARK(Sweep);

}  // namespace

BENCHMARK_MAIN();
