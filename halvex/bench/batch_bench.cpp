// A full batch: reading an input file of 101 records of every profile
// family, computing each record and writing the output file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "halvex/core/batch.h"
#include "panelchecks/core/checks.h"
#include "panelchecks/core/panelcase.h"
#include "profiles/core/materials.h"
#include "profiles/core/proftables.h"

namespace {

// Records of every family with spans, spacings, stresses and pressures
// varying from record to record.
std::string batchinput() {
  // values 3 to 7 of each type: a table row, or the built-up dimensions
  const char* const profiles[] = {"2,0,0,0,0",      "0,250,90,10,14",  "3,0,0,0,0",
                                  "0,400,150,10,15", "5,0,0,0,0",       "0,150,12,0,0",
                                  "20,0,0,0,0",      "0,200,100,10,0",  "0,200,100,10,0"};
  std::string s = "\"Bench\",0,355,355,210000,0.6,0,0,0,0\r\n";
  for (int i = 0; i < halvex::maxbatchrecords; ++i) {
    const int type = i % 9;
    const std::string p = profiles[type];
    const int l = 2500 + 100 * (i % 10);
    const int sx = -60 - 5 * (i % 12);
    s += "\"B" + std::to_string(i + 1) + "\"," + std::to_string(type) + "," + p +
         ",0,0,0,0," + std::to_string(l) + ",3000,18," + std::to_string(550 + 10 * (i % 5)) +
         ",600," + std::to_string(l) + "," + std::to_string(l) + ",0," + std::to_string(sx) +
         "," + std::to_string(sx - 20) + ",-25,-15,35," + (i % 3 == 0 ? "0.05" : "0") + "\r\n";
  }
  return s;
}

struct benchworld {
  std::filesystem::path dir;
  std::string input, output;
  panelchecks::panelcase pc;
  profiles::stiffprofile profile;
  profiles::sectionprops props;
  profiles::proftables tables;
  frame::mattable matpl, matst;
  halvex::batchdata batch;

  benchworld() {
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("korvel-batchbench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    input = (dir / "bench.hvi").string();
    output = halvex::resultpath(input);
    std::ofstream(input, std::ios::binary) << batchinput();
    panelchecks::newcase(pc, profile, props);
    frame::appstate app;
    app.apppath = KORVEL_DATA_DIR;
    profiles::readmatfiles(app, matpl, matst);
    profiles::readproftables(app, tables);
    profiles::calcstiffprop(profiles::profilevariant::halvex, profile.proftype, profile, props);
  }
  ~benchworld() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void ReadComputeWrite101(benchmark::State& state) {
  benchworld w;
  for (auto _ : state) {
    std::string m = halvex::readdbfile(w.input, w.tables, w.batch, w.pc.input);
    if (!m.empty() || w.batch.batchcount != halvex::maxbatchrecords) {
      state.SkipWithError(m.c_str());
      break;
    }
    m = halvex::writedbfile(w.output, w.batch, w.pc, w.profile, w.props, w.tables, w.matpl,
                            w.matst);
    if (!m.empty()) {
      state.SkipWithError(m.c_str());
      break;
    }
  }
}
BENCHMARK(ReadComputeWrite101)->Unit(benchmark::kMillisecond);

// Computing and formatting alone, without the files.
void Compute101(benchmark::State& state) {
  benchworld w;
  halvex::readdbfile(w.input, w.tables, w.batch, w.pc.input);
  for (auto _ : state) {
    const std::string text =
        halvex::dbfiletext(w.batch, w.pc, w.profile, w.props, w.tables, w.matpl, w.matst);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(Compute101)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
