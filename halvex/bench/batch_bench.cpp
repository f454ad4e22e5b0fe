// A full batch: reading an input file of 101 records of every profile
// family, computing each record and writing the output file on the disk
// of the build; and its parts: the reading, the computing, one
// record, the durable write and the disk's own write and fsync. Times in
// whole microseconds, nanoseconds for the reading and for one record (whose
// CPU column is that of the whole batch).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "frame/core/appstate.h"
#include "frame/core/fileio.h"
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
    // Beside the bench program, on the disk of the build: the system's
    // temporary folder may be a memory file system, where an fsync costs
    // nothing.
    dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
          ("korvel-batchbench-" + std::to_string(rd()));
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

// What the user waits for: the input file read, every record computed and
// the output file written through its temporary, fsync and rename.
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
BENCHMARK(ReadComputeWrite101)->Unit(benchmark::kMicrosecond);

// Reading the input file alone.
void Read101(benchmark::State& state) {
  benchworld w;
  for (auto _ : state) {
    const std::string m = halvex::readdbfile(w.input, w.tables, w.batch, w.pc.input);
    if (!m.empty()) {
      state.SkipWithError(m.c_str());
      break;
    }
  }
}
BENCHMARK(Read101)->Unit(benchmark::kNanosecond);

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
BENCHMARK(Compute101)->Unit(benchmark::kMicrosecond);

// The cost of one record, computed and written into the output text: the
// batch of 101 timed and divided by 101.
void PerRecord(benchmark::State& state) {
  benchworld w;
  halvex::readdbfile(w.input, w.tables, w.batch, w.pc.input);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::string text =
        halvex::dbfiletext(w.batch, w.pc, w.profile, w.props, w.tables, w.matpl, w.matst);
    benchmark::DoNotOptimize(text.data());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count() / halvex::maxbatchrecords);
  }
}
// A fixed count of batches: a minimum time would count the records' time.
BENCHMARK(PerRecord)->UseManualTime()->Iterations(2000)->Unit(benchmark::kNanosecond);

// The output file's durable replace alone (temporary, write, fsync, rename),
// with the text of the 101 records: the fixed part of the batch.
void DurableWrite(benchmark::State& state) {
  benchworld w;
  halvex::readdbfile(w.input, w.tables, w.batch, w.pc.input);
  const std::string text =
      halvex::dbfiletext(w.batch, w.pc, w.profile, w.props, w.tables, w.matpl, w.matst);
  for (auto _ : state) frame::writefileatomic(w.output, text);
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(DurableWrite)->Unit(benchmark::kMicrosecond);

// What the disk itself takes: the same text written to a file and synced,
// without the checks and the rename.
void DiskFsync(benchmark::State& state) {
  benchworld w;
  halvex::readdbfile(w.input, w.tables, w.batch, w.pc.input);
  const std::string text =
      halvex::dbfiletext(w.batch, w.pc, w.profile, w.props, w.tables, w.matpl, w.matst);
  const std::string path = (w.dir / "fsync.out").string();
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::fsync(fd) != 0) {
      state.SkipWithError("cannot write the file");
      if (fd >= 0) ::close(fd);
      break;
    }
    ::close(fd);
  }
}
BENCHMARK(DiskFsync)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
