// Shared set-up of the batch tests: the shipped tables, a case as the
// calculator starts it, a scratch folder and batch files written on the fly.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frame/core/appstate.h"
#include "frame/core/fileio.h"
#include "frame/core/freelist.h"
#include "frame/core/mattable.h"
#include "frame/core/numfmt.h"
#include "halvex/core/batch.h"
#include "panelchecks/core/panelcase.h"
#include "profiles/core/materials.h"
#include "profiles/core/profile.h"
#include "profiles/core/proftables.h"

namespace batchtest {

inline profiles::proftables shippedtables() {
  frame::appstate app;
  app.apppath = KORVEL_DATA_DIR;
  profiles::proftables t;
  EXPECT_TRUE(profiles::readproftables(app, t).empty());
  return t;
}

inline std::string fixture(const std::string& name) {
  return frame::joinpath(KORVEL_BATCHFILES_DIR, name);
}

// A scratch folder removed at the end of the test.
class scratch {
 public:
  scratch() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() /
           ("korvel-batch-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
  }
  ~scratch() {
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  scratch(const scratch&) = delete;
  scratch& operator=(const scratch&) = delete;
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string write(const std::string& name, const std::string& content) const {
    std::ofstream(path(name), std::ios::binary) << content;
    return path(name);
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

inline std::string slurp(const std::string& path) { return frame::readfile(path); }

// The lines of a text, CR LF removed.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start));
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// The blank-separated words of a line.
inline std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A record line of a batch input file: 25 values.
inline std::string record(const std::string& ident, int type, const std::string& profile,
                          const std::string& factors, const std::string& rest) {
  return "\"" + ident + "\"," + std::to_string(type) + "," + profile + "," + factors + "," +
         rest + "\r\n";
}

// The inputs 12 to 25 of the new case: l, lg, t, s1, s2, lv1, lv2, lt,
// sigx1, sigx2, sigy1, sigy3, tau, p.
inline constexpr const char* newcaseinputs =
    "3000,3000,20,600,600,3000,3000,3000,-100,-100,-30,-30,40,0";

// A header: project, the unused number, fyp, fys, E, ufb, uls, sniped,
// factor option, lt option.
inline std::string header(int uls, int sniped, int factors, int lt,
                          const std::string& proj = "North deck") {
  return "\"" + proj + "\",0,235,235,210000,0.6," + std::to_string(uls) + "," +
         std::to_string(sniped) + "," + std::to_string(factors) + "," + std::to_string(lt) +
         "\r\n";
}

// A batch of n new-case records ST1 ... STn (built-up L 200 x 90 x 9 x 12).
inline std::string manyrecords(int n) {
  std::string s = header(0, 0, 0, 0);
  for (int i = 1; i <= n; ++i) {
    s += record("ST" + std::to_string(i), 1, "0,200,90,9,12", "0,0,0,0", newcaseinputs);
  }
  return s;
}

// The case of the running calculator: the new case with the shipped
// material tables and rolled-profile tables.
struct world {
  panelchecks::panelcase pc;
  profiles::stiffprofile profile;
  profiles::sectionprops props;
  profiles::proftables tables = shippedtables();
  frame::mattable matpl, matst;
  halvex::batchdata batch;

  world() {
    panelchecks::newcase(pc, profile, props);
    frame::appstate app;
    app.apppath = KORVEL_DATA_DIR;
    profiles::readmatfiles(app, matpl, matst);
    profiles::getfyplate(matpl, pc.input.platemat, pc.input.t, pc.input.fyp);
    profiles::calcstiffprop(profiles::profilevariant::halvex, profile.proftype, profile, props,
                            matst, pc.input.stiffmat, pc.input.fys);
    panelchecks::calcchain(pc, profile, props);
  }

  std::string read(const std::string& path) {
    return halvex::readdbfile(path, tables, batch, pc.input);
  }
  halvex::dbrecordresult load(int i) {
    return halvex::calcdbrecord(batch, i, pc, profile, props, tables, matpl, matst);
  }
  std::string text() const {
    return halvex::dbfiletext(batch, pc, profile, props, tables, matpl, matst);
  }
  std::string save(const std::string& path) const {
    return halvex::writedbfile(path, batch, pc, profile, props, tables, matpl, matst);
  }
};

// Restores the decimal point after a test that sets a comma.
struct localeguard {
  frame::numberlocale saved = frame::currentnumberlocale();
  ~localeguard() { frame::setnumberlocale(saved); }
};

}  // namespace batchtest
