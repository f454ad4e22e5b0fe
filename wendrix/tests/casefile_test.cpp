// The case file: the new case written line by line, round trips (empty
// number lines included), the files that are refused, a decimal comma.
#include "wendrix/core/casefile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/core/fileio.h"
#include "profiles/core/dialogrules.h"
#include "frame/core/recordingsurface.h"
#include "frame/tests/recorded.h"
#include "girderchecks/core/showresults.h"
#include "wendrix/core/report.h"
#include "started.h"

namespace {

namespace fs = std::filesystem;

class scratch {
 public:
  scratch() : dir_(fs::temp_directory_path() / ("wendrix_case_" + std::to_string(::getpid()) + "_" + std::to_string(n_++))) {
    fs::create_directories(dir_);
  }
  ~scratch() { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }

 private:
  static inline int n_ = 0;
  fs::path dir_;
};

std::string slurp(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void put(const std::string& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary);
  f << text;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// The new case after start-up, worked by hand:
//   line 14, 15: S235JRG2 for t = 20 (16 < t <= 40) and for the girder's
//     governing thickness tf = 18: both 225;
//   line 28: A = tw (H - tf) + B tf = 12 * 582 + 300 * 18 = 6984 + 5400 = 12384;
//   line 36: ey = 0 for a T;
//   line 37: ez = (B tf (H - tf/2) + tw hw^2 / 2) / A
//              = (5400 * 591 + 12 * 582^2 / 2) / 12384 = 5223744 / 12384
//              = 421.813953488372 (15 digits);
//   line 38: Iy = (B tf^3 + tw hw^3) / 12 + B tf (H - tf/2 - ez)^2
//              + hw tw (hw/2 - ez)^2 = 471364563.348837;
//   line 39: Iz = Af B^2 / 12 = 5400 * 300^2 / 12 = 40500000, single: 4.05E+07;
//   lines 40 to 43: the recommended continuous factors for p = 0.
const std::vector<std::string> newcase = {
    "\"Project\"", "\"Test\"", "0", "0", "3", "0", "0", "0", "0", "0", "0", "0",
    "0.6", "225", "225", "210000", "1500", "1900", "6500", "1500", "600", "20", "4500",
    "-100", "-100", "-30", "0", "12384", "600", "300", "12", "18", "1", "1", "1",
    "0", "421.813953488372", "471364563.348837", "4.05E+07", "1", "1", "8", "8", "8", "1",
};

TEST(WendrixCaseFile, NewCaseLineByLine) {
  wendrix::state s = wendrixtest::started();
  scratch d;
  const std::string p = d.path("new.wx");
  wendrix::writeinput(s, p);
  EXPECT_EQ(lines(slurp(p)), newcase);
  EXPECT_EQ(s.app.curfile, p);
}

TEST(WendrixCaseFile, RoundTrip) {
  wendrix::state s = wendrixtest::started();
  s.girder.proj = "Jacket, leg A";  // a comma inside the quotes
  s.girder.ident = "Prøve";
  s.girder.sigx1 = -12.345678901234;
  s.girder.p = 0.05;
  s.girder.sniped = 1;
  s.girder.snipedno = 1;
  s.girder.stks = 0.7;
  s.girder.stms = 10.5f;
  scratch d;
  const std::string p = d.path("case.wx");
  wendrix::writeinput(s, p);
  wendrix::state t = wendrixtest::started();
  wendrix::readinput(t, p);
  EXPECT_EQ(wendrix::casefiletext(t), wendrix::casefiletext(s));
  EXPECT_EQ(t.girder.proj, "Jacket, leg A");
  EXPECT_EQ(t.girder.ident, "Prøve");
  EXPECT_EQ(t.girder.sigx1, -12.345678901234);
  EXPECT_EQ(t.girder.stms, 10.5f);
  EXPECT_EQ(t.app.curfile, p);
}

// Number fields without a value are empty lines, in the middle and at the
// end, and read back as no value: the file comes back byte for byte.
TEST(WendrixCaseFile, EmptyNumberLines) {
  std::vector<std::string> l = newcase;
  l[16] = "";  // l1
  l[39] = "";  // stksc
  l[40] = "";  // stkpc
  l[44] = "";  // stks, the last line
  std::string text;
  for (const std::string& x : l) text += x + "\r\n";
  scratch d;
  const std::string p = d.path("empty.wx");
  put(p, text);
  wendrix::state s = wendrixtest::started();
  wendrix::readinput(s, p);
  EXPECT_TRUE(std::isnan(s.girder.l1));
  EXPECT_TRUE(std::isnan(s.girder.stksc));
  EXPECT_TRUE(std::isnan(s.girder.stks));
  EXPECT_EQ(s.girder.l2, 1900);   // every later value keeps its line
  EXPECT_EQ(s.girder.stmsc, 8);
  EXPECT_EQ(wendrix::casefiletext(s), text);
}

// A file of a later version, with values added after the 45th, opens with
// the 45 values; what follows them is not read, even what no field could
// take.
TEST(WendrixCaseFile, ValuesAfterThe45thAreIgnored) {
  std::vector<std::string> l = newcase;
  l[23] = "-80";  // Sigx1, to see the file was taken
  l.insert(l.end(), {"1", "\"a later field\"", "", "1E+39", "40000"});
  std::string text;
  for (const std::string& x : l) text += x + "\r\n";
  scratch d;
  const std::string p = d.path("later.wx");
  put(p, text);
  wendrix::state s = wendrixtest::started();
  wendrix::readinput(s, p);
  EXPECT_EQ(s.girder.sigx1, -80);
  EXPECT_EQ(s.app.curfile, p);
  std::vector<std::string> first45 = newcase;
  first45[23] = "-80";
  EXPECT_EQ(lines(wendrix::casefiletext(s)), first45);
}

// The inner corner radius Ri (line 35) is a single-precision field: typed
// 1.1 in the RHS dialog it is saved as 1.1, not as the 15 digits of the
// full real that holds it (1.10000002384186); read back it is the same
// single. An empty line 35 is no value and is written back empty.
TEST(WendrixCaseFile, InnerRadiusIsSinglePrecision) {
  wendrix::state s = wendrixtest::started();
  s.profile.proftype = profiles::proftypes::rhs;
  const auto dialog = profiles::profiledialogrules(profiles::profilevariant::wendrix, profiles::proftypes::rhs);
  ASSERT_TRUE(dialog);
  const auto ri = std::find_if(dialog->boxes.begin(), dialog->boxes.end(),
                               [](const profiles::boxrule& b) { return std::string(b.name) == "istrri"; });
  ASSERT_NE(ri, dialog->boxes.end());
  profiles::readbox(*ri, "1.1", s.profile, 0, false);
  EXPECT_EQ(lines(wendrix::casefiletext(s))[34], "1.1");

  scratch d;
  const std::string p = d.path("ri.wx");
  wendrix::writeinput(s, p);
  wendrix::state t = wendrixtest::started();
  wendrix::readinput(t, p);
  EXPECT_EQ(t.profile.ri, static_cast<double>(1.1f));
  EXPECT_EQ(wendrix::casefiletext(t), wendrix::casefiletext(s));

  // A file of an earlier version with the full real's digits reads the
  // nearest single: 1.1 again.
  std::vector<std::string> l = newcase;
  l[34] = "1.10000002384186";
  std::string text;
  for (const std::string& x : l) text += x + "\r\n";
  put(p, text);
  wendrix::readinput(t, p);
  EXPECT_EQ(t.profile.ri, static_cast<double>(1.1f));
  EXPECT_EQ(lines(wendrix::casefiletext(t))[34], "1.1");

  l[34] = "";
  text.clear();
  for (const std::string& x : l) text += x + "\r\n";
  put(p, text);
  wendrix::readinput(t, p);
  EXPECT_TRUE(std::isnan(t.profile.ri));
  EXPECT_EQ(t.profile.r, 1);     // the line before
  EXPECT_EQ(t.props.ey, 0);      // and after keep their lines
  EXPECT_EQ(wendrix::casefiletext(t), text);
}

// What a refused file says, and that nothing of the case changed.
TEST(WendrixCaseFile, RefusedFiles) {
  const auto withline = [](int line, const std::string& v) {
    std::vector<std::string> l = newcase;
    l[static_cast<std::size_t>(line - 1)] = v;
    std::string t;
    for (const std::string& x : l) t += x + "\r\n";
    return t;
  };
  std::string short44;
  for (std::size_t i = 0; i < 44; ++i) short44 += newcase[i] + "\r\n";
  struct fixture {
    const char* name;
    std::string text;
    const char* says;  // part of the reason
  };
  const std::vector<fixture> fixtures = {
      {"short.wx", short44, "value 45 of 45 (k, sniped)"},
      {"empty.wx", "", "value 1 of 45 (project)"},
      {"text.wx", withline(16, "\"E\""), "value 16 of 45 (E)"},
      {"letters.wx", withline(24, "abc"), "value 24 of 45 (Sigx1)"},
      {"bigrow.wx", withline(3, "40000"), "value 3 of 45 (plate material row)"},
      {"bigfloat.wx", withline(13, "1E+39"), "value 13 of 45 (UFb)"},
      {"norow.wx", withline(4, "21"), "value 4 (girder material row): row 21"},
      {"type9.wx", withline(5, "9"), "value 5 (profile type): 9 is not one of 0 to 8"},
      {"tablerow.wx", withline(5, "2") /* T from the table */, ""},
      {"bigri.wx", withline(35, "1E+39"), "value 35 of 45 (ri)"},
  };
  for (const fixture& f : fixtures) {
    scratch d;
    const std::string p = d.path(f.name);
    std::string text = f.text;
    if (std::string(f.name) == "tablerow.wx") {
      std::vector<std::string> l = newcase;
      l[4] = "2";
      l[7] = "99";  // trow
      text.clear();
      for (const std::string& x : l) text += x + "\r\n";
    }
    put(p, text);
    wendrix::state s = wendrixtest::started();
    const std::string before = wendrix::casefiletext(s);
    try {
      wendrix::readinput(s, p);
      ADD_FAILURE() << f.name << " was taken";
    } catch (const wendrix::casefileerror& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.rfind("can't read file - " + p + "\n", 0), 0u) << what;
      EXPECT_NE(what.find(f.name == std::string("tablerow.wx") ? "value 8 (T table row): row 99" : f.says),
                std::string::npos)
          << what;
    }
    EXPECT_EQ(wendrix::casefiletext(s), before) << f.name;
    EXPECT_EQ(s.app.curfile, "New File") << f.name;
  }
}

TEST(WendrixCaseFile, MissingFileAndFolder) {
  scratch d;
  wendrix::state s = wendrixtest::started();
  try {
    wendrix::readinput(s, d.path("none.wx"));
    ADD_FAILURE();
  } catch (const frame::fileerror& e) {
    EXPECT_EQ(e.what_kind(), frame::fileerror::kind::notfound);
  }
  EXPECT_THROW(wendrix::writeinput(s, d.path("no/such/folder/x.wx")), frame::fileerror);
  EXPECT_EQ(s.app.curfile, "New File");
}

// A decimal comma in the user's number settings changes nothing in the file.
TEST(WendrixCaseFile, DecimalComma) {
  wendrix::state s = wendrixtest::started();
  s.girder.p = 0.05;
  s.girder.t = 12.5;
  scratch d;
  const std::string p = d.path("comma.wx");
  {
    wendrixtest::decimalcomma comma;
    wendrix::writeinput(s, p);
    const std::vector<std::string> l = lines(slurp(p));
    EXPECT_EQ(l[12], "0.6");
    EXPECT_EQ(l[21], "12.5");
    EXPECT_EQ(l[26], "0.05");
    wendrix::state t = wendrixtest::started();
    wendrix::readinput(t, p);
    EXPECT_EQ(t.girder.p, 0.05);
  }
  wendrix::state t = wendrixtest::started();
  wendrix::readinput(t, p);
  EXPECT_EQ(t.girder.t, 12.5);
  EXPECT_EQ(wendrix::casefiletext(t), wendrix::casefiletext(s));
}

}  // namespace

namespace {

// The case file of `lines` opened as the Open road opens it: read, the
// lookups, the recalculation.
struct opened {
  wendrix::state s = wendrixtest::started();
  girderchecks::girderreport r;
  explicit opened(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& x : lines) text += x + "\r\n";
    scratch d;
    const std::string p = d.path("novalue.wx");
    put(p, text);
    wendrix::readinput(s, p);
    wendrix::followcase(s);
    r = wendrix::recalculate(s);
  }
};

// A number read as no value never turns into a result: the recalculation
// stops and says why (no row of another case stays, no row is green).
TEST(WendrixCaseFile, NoValueIsNoResult) {
  for (int line : {17, 22, 24, 41}) {  // l1, t, Sigx1, stkpc
    std::vector<std::string> l = newcase;
    l[static_cast<std::size_t>(line - 1)] = "";
    l[10] = "1";  // contno: the user's factors
    const opened o(l);
    const wendrix::state& s = o.s;
    const girderchecks::girderreport& r = o.r;
    EXPECT_FALSE(r.complete()) << "line " << line;
    EXPECT_NE(s.results.fault.step, 0) << "line " << line;
  }
}

}  // namespace

namespace {

// A case file stored on Windows in its code page reads as the same text;
// it is written back in UTF-8.
TEST(WendrixCaseFile, WindowsCodePage) {
  std::vector<std::string> l = newcase;
  l[0] = "\"Pr\xF8ve \x80\"";  // "Prøve €" in Windows-1252
  std::string text;
  for (const std::string& x : l) text += x + "\r\n";
  scratch d;
  const std::string p = d.path("cp1252.wx");
  put(p, text);
  wendrix::state s = wendrixtest::started();
  wendrix::readinput(s, p);
  EXPECT_EQ(s.girder.proj, "Pr\xC3\xB8ve \xE2\x82\xAC");
  EXPECT_EQ(lines(wendrix::casefiletext(s))[0], "\"Pr\xC3\xB8ve \xE2\x82\xAC\"");
}

}  // namespace

namespace {

// An empty number line is named in the red line by the window's label of
// its box, whatever step would have broken down on it first. Only the
// inputs the case uses count: the other family's girder-end factors, and
// the recommended factors the recalculation writes itself, are no fault.
TEST(WendrixCaseFile, NoValueNamesTheInput) {
  struct fixture {
    std::vector<int> empty;  // the empty lines
    const char* contno;      // line 11: "1" the user's continuous factors
    const char* sniped;      // line 10
    const char* snipedno;    // line 12
    const char* says;        // the red line; "" when the case computes
  };
  const fixture fixtures[] = {
      {{17}, "0", "0", "0", " Calculation not made - girder spacing l1 has no value "},
      {{19}, "0", "0", "0", " Calculation not made - girder span S has no value "},
      {{20}, "0", "0", "0", " Calculation not made - lateral supports St has no value "},
      {{21}, "0", "0", "0", " Calculation not made - stiffener spacing s has no value "},
      {{22}, "0", "0", "0", " Calculation not made - plate thickness t has no value "},
      {{24}, "0", "0", "0", " Calculation not made - Sigx1 has no value "},
      {{26}, "0", "0", "0", " Calculation not made - Sigy has no value "},
      {{27}, "0", "0", "0", " Calculation not made - p has no value "},
      // The first empty line in the window's order of the boxes is named.
      {{22, 17}, "0", "0", "0", " Calculation not made - girder spacing l1 has no value "},
      {{40, 41, 42}, "1", "0", "0",
       " Calculation not made - buckling length, plate induced has no value "},
      {{40}, "1", "0", "0", " Calculation not made - buckling length, girder induced has no value "},
      {{42}, "1", "0", "0", " Calculation not made - moment factor, girder induced has no value "},
      {{45}, "0", "1", "1", " Calculation not made - buckling length, sniped girder has no value "},
      // Recommended factors replace the empty ones; the sniped factor of a
      // continuous girder is not used.
      {{40, 41, 42}, "0", "0", "0", ""},
      {{45}, "1", "0", "1", ""},
  };
  for (const fixture& f : fixtures) {
    std::vector<std::string> l = newcase;
    for (int line : f.empty) l[static_cast<std::size_t>(line - 1)] = "";
    l[9] = f.sniped;
    l[10] = f.contno;
    l[11] = f.snipedno;
    const opened o(l);
    const wendrix::state& s = o.s;
    const girderchecks::girderreport& r = o.r;
    SCOPED_TRACE("line " + std::to_string(f.empty.front()));
    if (*f.says == 0) {
      EXPECT_TRUE(r.complete()) << r.fault;
    } else {
      EXPECT_FALSE(r.complete());
      EXPECT_EQ(girderchecks::notmademessage(s.results.fault), f.says);
    }
  }
}

}  // namespace

namespace {

// A profile dimension without a value (an empty H, B, tw or tf line) shows
// an empty text wherever it is shown: in the caption, in the report's
// designation and in its profile block, never a "?".
TEST(WendrixCaseFile, ADimensionWithoutAValueShowsNoText) {
  struct c {
    int line;
    const char* caption;
    const char* designation;
    const char* row;  // the block's row of the dimension
    double rowline;
  };
  const c cases[] = {
      {29, "Built-up: T x300x12.0x18.0 (invalid profile)", "  T x300x12.0x18.0", "H", 39},
      {30, "Built-up: T 600xx12.0x18.0 (invalid profile)", "  T 600xx12.0x18.0", "B", 40},
      {31, "Built-up: T 600x300xx18.0 (invalid profile)", "  T 600x300xx18.0", "tw", 41},
      {32, "Built-up: T 600x300x12.0x (invalid profile)", "  T 600x300x12.0x", "tf", 42},
  };
  for (const c& k : cases) {
    SCOPED_TRACE(k.line);
    std::vector<std::string> l = newcase;
    l[static_cast<std::size_t>(k.line - 1)] = "";
    opened o(l);
    EXPECT_EQ(o.s.stiffprof, k.caption);
    frame::recordingsurface page(11906, 16838);
    wendrix::printreport(o.s, page, wendrix::reportstamp{"24.12.2024", 9, 5});
    EXPECT_NE(frametest::at(page, k.designation, 38), nullptr);
    // The row: its label, "=", an empty value and the unit.
    const frame::drawop* label = frametest::at(page, k.row, k.rowline);
    ASSERT_NE(label, nullptr);
    std::vector<std::string> row;
    for (const frame::drawop& op : page.texts()) {
      if (std::fabs(op.y1 - k.rowline) < 1e-9 && op.x1 >= label->x1 - 1e-9) row.push_back(op.text);
    }
    EXPECT_EQ(row, (std::vector<std::string>{k.row, "=", "", "  mm"}));
    for (const frame::drawop& op : page.texts()) {
      EXPECT_EQ(op.text.find('?'), std::string::npos) << "\"" << op.text << "\" on line " << op.y1;
    }
  }
}

}  // namespace
