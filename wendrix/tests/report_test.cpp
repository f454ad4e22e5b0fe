// The printed report on the recording surface: the page grid, every block's
// texts at their columns and lines, the rows that depend on the case, the
// profile block and the sketches in their frames.
#include "wendrix/core/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "frame/core/recordingsurface.h"
#include "frame/tests/pagefit.h"
#include "frame/tests/recorded.h"
#include "profiles/core/reportblocks.h"
#include "wendrix/core/inputs.h"
#include "wendrix/core/casefile.h"
#include "started.h"

namespace {

using wendrix::printreport;

// An A4 page in twips.
frame::recordingsurface a4() { return frame::recordingsurface(11906, 16838); }

const wendrix::reportstamp when{"24.12.2024", 9, 5};

using frametest::at;
using frametest::ends;
using frametest::hasline;
using frametest::starts;

// The left blocks stand at 11 (symbol 32, "=" 39, values ending at 49), the
// right blocks at 59 (general: symbol 85, "=" 92, values ending at 102;
// stresses: "=" 66, values ending at 76).
TEST(WendrixReport, NewCasePage) {
  wendrix::state s = wendrixtest::started();
  frame::recordingsurface p = a4();
  printreport(s, p, when);
  EXPECT_EQ(s.pl.pagecols, 110);
  EXPECT_EQ(s.pl.pagelines, 68);
  EXPECT_EQ(s.pl.leftmargin, 11);
  EXPECT_EQ(s.pl.fontsize, 10);

  // The title box from (11, 1) to (104.5, 8), 6 pixels wide.
  const auto boxes = p.boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].x1, 11);
  EXPECT_EQ(boxes[0].y1, 1);
  EXPECT_EQ(boxes[0].x2, 104.5);
  EXPECT_EQ(boxes[0].y2, 8);
  EXPECT_EQ(boxes[0].width, 6);
  const frame::drawop* t = at(p, "W E N D R I X", 1.5);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->font.size, 20);
  EXPECT_TRUE(t->font.bold);
  for (const char* line : {"Version 5.4", "Buckling control of a Girder based on",
                           "DnV Classification Note No 30.1, July 1995"}) {
    bool found = false;
    for (const auto& op : p.texts()) {
      if (op.text == line) {
        found = true;
        EXPECT_EQ(op.font.size, 11) << line;
        // Centred in the box: as much room left as right of it.
        EXPECT_NEAR(op.x1 - 11, 104.5 - op.x2, 1e-6) << line;
      }
    }
    EXPECT_TRUE(found) << line;
  }
  ASSERT_NE(at(p, "Version 5.4", 3.5), nullptr);
  ASSERT_NE(at(p, "Buckling control of a Girder based on", 4.5), nullptr);
  ASSERT_NE(at(p, "DnV Classification Note No 30.1, July 1995", 5.5), nullptr);

  // Job data; the case never saved prints "new file"; five past nine 9:5.
  starts(p, "Project: ", 11, 8.5);
  starts(p, "Identification:", 11, 9.5);
  starts(p, "Filename:", 11, 10.5);
  const frame::drawop* proj = at(p, "Project", 8.5);
  ASSERT_NE(proj, nullptr);
  EXPECT_EQ(at(p, "Test", 9.5)->x1, proj->x1);
  EXPECT_EQ(at(p, "new file", 10.5)->x1, proj->x1);
  const frame::drawop* date = at(p, "Date:  ", 8.5);
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->x1, std::nearbyint(date->x1));  // a whole column
  EXPECT_EQ(at(p, "Time:", 9.5)->x1, date->x1);
  EXPECT_EQ(at(p, "9:5", 9.5)->x1, at(p, "24.12.2024", 8.5)->x1);
  EXPECT_TRUE(hasline(p, 11, 12, 104.5, 12));

  // Material and General.
  for (const auto& [text, x, y] : std::vector<std::tuple<const char*, double, double>>{
           {"Material:", 11, 12.5}, {"General:", 59, 12.5}, {"Geometry:", 11, 17.5}, {"Stresses:", 59, 17.5},
           {"Girder:", 11, 38}}) {
    const frame::drawop* h = at(p, text, y);
    ASSERT_NE(h, nullptr) << text;
    EXPECT_EQ(h->x1, x) << text;
    EXPECT_TRUE(h->font.bold && h->font.italic && h->font.underline) << text;
  }
  ends(p, "S235JRG2/S235JRG2", 49, 13.5);
  starts(p, "Sigf", 32, 14.5);
  ends(p, "225/225", 49, 14.5);
  ends(p, "2.10E+5", 49, 15.5);
  starts(p, "Basic Usage Factor:", 59, 13.5);
  starts(p, "UFb", 85, 13.5);
  ends(p, "0.60", 102, 13.5);
  ends(p, "8.0/8.0", 102, 14.5);
  ends(p, "1.0/1.0", 102, 15.5);
  starts(p, "mp/mg", 85, 14.5);
  starts(p, "kp/kg", 85, 15.5);
  EXPECT_TRUE(hasline(p, 11, 17, 104.5, 17));

  // Geometry and Stresses from line 30; no pressure row for p = 0.
  ends(p, "1500", 49, 30);
  ends(p, "1900", 49, 31);
  ends(p, "6500", 49, 32);
  ends(p, "1500", 49, 33);
  ends(p, "600", 49, 34);
  ends(p, "20.0", 49, 35);
  ends(p, "4500", 49, 36);
  starts(p, "Girder spacing ", 11, 30);
  starts(p, "Dist betw lat supp", 11, 33);
  starts(p, "Sigx1", 59, 30);
  starts(p, "=", 66, 30);
  ends(p, "-100.0", 76, 30);
  ends(p, "-30.0", 76, 32);
  EXPECT_EQ(at(p, "p", 33), nullptr);
  EXPECT_TRUE(hasline(p, 11, 37.5, 104.5, 37.5));
  EXPECT_TRUE(hasline(p, 57, 12, 57, 37.5));

  // The girder: designation, ends, property block beside the sketch.
  ASSERT_NE(at(p, "  T 600x300x12.0x18.0", 38), nullptr);
  starts(p, "Continuous girder", 11, 39);
  const frame::drawop* gp = at(p, "Girder property:", 38);
  ASSERT_NE(gp, nullptr);
  EXPECT_EQ(gp->x1, 53);
  EXPECT_TRUE(gp->font.underline && !gp->font.bold && !gp->font.italic);
  starts(p, "H", 53, 39);
  starts(p, "=", 58, 39);
  ASSERT_NE(at(p, "Iz", 47), nullptr);  // nine rows, 39 to 47

  // The results from line 51.5 below the rule on 51.
  EXPECT_TRUE(hasline(p, 11, 51, 104.5, 51));
  starts(p, "RESULTS:", 11, 51.5);
}

// The three frames in the 300 x 500 sketch scale, and the sketches inside.
TEST(WendrixReport, SketchFrames) {
  const wendrix::reportsketches k = wendrix::reportsketchplaces();
  EXPECT_NEAR(k.ag, (68 - 28.5) / 68.0 * 500, 1e-9);  // 290.44
  EXPECT_NEAR(k.xs, 59 / 110.0 * 300, 1e-9);          // 160.91
  EXPECT_NEAR(k.ap, (68 - 49.5) / 68.0 * 500, 1e-9);  // 136.03
  EXPECT_NEAR(k.ag, 290.44, 0.01);
  EXPECT_NEAR(k.ap, 136.03, 0.01);

  for (std::int16_t type = 0; type <= 8; ++type) {
    wendrix::state s = wendrixtest::started();
    s.profile.proftype = type;
    s.girder.p = type % 2 == 0 ? 0.05 : -0.05;
    frame::recordingsurface p = a4();
    printreport(s, p, when);
    const auto boxes = p.boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_NEAR(boxes[1].x1, 30, 1e-9);
    EXPECT_NEAR(boxes[1].y1, k.ag, 1e-9);
    EXPECT_NEAR(boxes[1].x2, 130, 1e-9);
    EXPECT_NEAR(boxes[1].y2, k.ag + 70, 1e-9);
    EXPECT_NEAR(boxes[2].x1, k.xs, 1e-9);
    EXPECT_NEAR(boxes[2].x2, k.xs + 110, 1e-9);
    EXPECT_NEAR(boxes[3].y1, k.ap, 1e-9);
    EXPECT_NEAR(boxes[3].y2, k.ap + 70, 1e-9);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(boxes[i].width, 4) << i;
    // Every line after the frames lies inside one of them.
    int boxesseen = 0;
    for (const auto& op : p.ops()) {
      if (op.what == frame::drawop::kind::box) {
        ++boxesseen;
        continue;
      }
      if (boxesseen < 4 || op.what != frame::drawop::kind::line) continue;
      const auto inside = [&op](double x1, double y1, double x2, double y2) {
        return std::min(op.x1, op.x2) >= x1 - 1e-9 && std::max(op.x1, op.x2) <= x2 + 1e-9 &&
               std::min(op.y1, op.y2) >= y1 - 1e-9 && std::max(op.y1, op.y2) <= y2 + 1e-9;
      };
      if (op.y1 < 250) {
        // The profile library's HP sketch reaches 105 units to the right of
        // its origin, past the frame; the other sketches stay inside.
        if (type == profiles::proftypes::hp) continue;
        EXPECT_TRUE(inside(30, k.ap, 130, k.ap + 70)) << "type " << type << " (" << op.x1 << ", " << op.y1 << ")";
      } else {
        EXPECT_TRUE(inside(30, k.ag, 130, k.ag + 70) || inside(k.xs, k.ag, k.xs + 110, k.ag + 70))
            << "type " << type << " (" << op.x1 << ", " << op.y1 << ")";
      }
    }
    EXPECT_EQ(p.font().size, 10);
  }
}

TEST(WendrixReport, PressureSniped) {
  struct c {
    double p;
    const char* side;
  };
  for (c k : {c{0.05, "(On girder side)"}, c{-0.05, "(On plate side)"}}) {
    wendrix::state s = wendrixtest::started();
    s.girder.p = k.p;
    s.girder.sniped = 1;
    s.girder.stks = 0.8;
    s.girder.stms = 8;
    frame::recordingsurface p = a4();
    printreport(s, p, when);
    starts(p, "p", 59, 33);
    ends(p, k.p > 0 ? "0.050" : "-0.050", 76, 33);
    ASSERT_NE(at(p, std::string(" MPa ") + k.side, 33), nullptr) << k.side;
    ends(p, "8.0/8.0", 102, 14.5);
    ends(p, "0.8/0.8", 102, 15.5);
    starts(p, "Sniped girder", 11, 39);
    // The layout does not move: the girder on 38, the results on 51.5.
    ASSERT_NE(at(p, "Girder:", 38), nullptr);
    starts(p, "RESULTS:", 11, 51.5);
  }
}

// A hand-edited file may hold a girder-end value or a factor option other
// than 0 and 1. Any value but 0 is read as 1, alike by the echo (the tab
// and the option shown), the check (which factors, recommended or not) and
// the report (the ends line and the factor rows): each such case gives
// what the case with 1 gives.
TEST(WendrixReport, EndsAndFactorOptionsReadOneWay) {
  struct endcase {
    const char* what;
    std::int16_t sniped, contno, snipedno;  // as the file holds them
    std::int16_t refcontno, refsnipedno;    // the same case with 0 and 1
    const char* ends;                       // the report's line 39
    const char* kfactors;                   // its factor row on 15.5
  } cases[] = {
      {"sniped 2, the user's factors", 2, 0, 1, 0, 1, "Sniped girder", "0.7/0.7"},
      {"sniped -1, recommended factors", -1, 0, 0, 0, 0, "Sniped girder", "0.8/0.8"},
      {"sniped 2, factor option 2", 2, 0, 2, 0, 1, "Sniped girder", "0.7/0.7"},
      {"continuous, factor option 2", 0, 2, 0, 1, 0, "Continuous girder", "0.6/0.9"},
      {"continuous, factor option -3", 0, -3, 0, 1, 0, "Continuous girder", "0.6/0.9"},
  };
  const auto build = [](std::int16_t sniped, std::int16_t contno, std::int16_t snipedno) {
    wendrix::state s = wendrixtest::started();
    s.girder.p = 0.02;  // pressure on the girder side: recommended k 1/0.6
    s.girder.sniped = sniped;
    s.girder.contno = contno;
    s.girder.snipedno = snipedno;
    s.girder.stkpc = 0.6;
    s.girder.stksc = 0.9;
    s.girder.stmpc = 12;
    s.girder.stmsc = 10;
    s.girder.stks = 0.7;
    s.girder.stms = 9;
    EXPECT_TRUE(wendrix::recalculate(s).complete());
    return s;
  };
  for (const endcase& c : cases) {
    SCOPED_TRACE(c.what);
    const wendrix::state s = build(c.sniped, c.contno, c.snipedno);
    const wendrix::state ref = build(c.sniped != 0 ? 1 : 0, c.refcontno, c.refsnipedno);
    const wendrix::inputecho e = wendrix::showinput(s), refe = wendrix::showinput(ref);
    EXPECT_EQ(e.tab, c.sniped != 0 ? 1 : 0);
    EXPECT_EQ(e.tab, refe.tab);
    EXPECT_EQ(e.contno, refe.contno);
    EXPECT_EQ(e.snipedno, refe.snipedno);
    EXPECT_EQ(e.texts, refe.texts);
    for (std::size_t i = 0; i < s.results.rows.size(); ++i) {
      EXPECT_EQ(s.results.rows[i].terms, ref.results.rows[i].terms) << "row " << i + 1;
      EXPECT_EQ(s.results.rows[i].uftext, ref.results.rows[i].uftext) << "row " << i + 1;
      EXPECT_EQ(s.results.rows[i].colour, ref.results.rows[i].colour) << "row " << i + 1;
    }
    wendrix::state printed = s;
    frame::recordingsurface p = a4();
    printreport(printed, p, when);
    starts(p, c.ends, 11, 39);
    ends(p, c.kfactors, 102, 15.5);
  }
}

TEST(WendrixReport, DesignationsAndBlocks) {
  struct c {
    std::int16_t type;
    double h, b, tw, tf;
    const char* text;
    const char* lastlabel;
    double lastline;
  };
  for (c k : {c{1, 200, 90, 9, 12, "  L 200x90x9.0x12.0", "Iz", 47},
              c{5, 300, 0, 20, 0, "  Fb 300x20.0", "Iy", 44},
              c{7, 200, 100, 8, 0, "  RHS 200x100x8.0", "Iy", 47},
              c{8, 200, 100, 8, 8, "  U 200x100x8.0", "Iy", 47}}) {
    wendrix::state s = wendrixtest::started();
    s.profile.proftype = k.type;
    s.profile.h = k.h;
    s.profile.b = k.b;
    s.profile.tw = k.tw;
    s.profile.tf = k.tf;
    s.profile.r = 10;
    s.profile.ri = 5;
    wendrix::followcase(s);
    frame::recordingsurface p = a4();
    printreport(s, p, when);
    EXPECT_NE(at(p, k.text, 38), nullptr) << k.text;
    EXPECT_NE(at(p, k.lastlabel, k.lastline), nullptr) << k.text;
  }
}

TEST(WendrixReport, LongNamesRunOnAndAYieldOfZeroPrintsNothing) {
  wendrix::state s = wendrixtest::started();
  s.app.curfile = "/Home/Jobs/A Very Long Folder Name/Of The Girder/Case.WX";
  s.girder.platemat = s.matpl.last;
  s.girder.fyp = 0.4f;
  frame::recordingsurface p = a4();
  printreport(s, p, when);
  ASSERT_NE(at(p, "/home/jobs/a very long folder name/of the girder/case.wx", 10.5), nullptr);
  ends(p, "/225", 49, 14.5);
}

}  // namespace

namespace {

// Nothing is printed past the right edge of the rules (104.5), the long
// result rows included, for the new case, a heavily loaded sniped girder
// with pressure, a case that cannot be computed, and a span of 40000 whose
// rows carry usage factors in the hundreds.
TEST(WendrixReport, NothingPastTheRightMargin) {
  struct c {
    double sigy, p, t;
    std::int16_t sniped;
    double span = 6500;
  };
  for (c k : {c{-30, 0, 20, 0}, c{-250, -0.25, 12, 1}, c{-30, 0, 0, 0}, c{-30, 0, 20, 0, 40000}}) {
    wendrix::state s = wendrixtest::started();
    s.girder.sigy1 = k.sigy;
    s.girder.p = k.p;
    s.girder.t = k.t;
    s.girder.sniped = k.sniped;
    s.girder.lg = k.span;
    wendrix::recalculate(s);
    frame::recordingsurface p = a4();
    printreport(s, p, when);
    int texts = 0;
    for (const auto& op : p.ops()) {
      if (op.what != frame::drawop::kind::text) continue;
      if (op.y1 > 68) break;  // the sketches' texts follow in their own scale
      ++texts;
      EXPECT_LE(op.x2, 104.5 + 1e-9) << "\"" << op.text << "\" on line " << op.y1 << " (sigy " << k.sigy << ")";
    }
    EXPECT_GT(texts, 50);
  }
}

}  // namespace

namespace {

// The new case's file with some lines replaced, opened as the Open road
// opens it (read, lookups, recalculation).
wendrix::state openedwith(const std::vector<std::pair<int, std::string>>& replaced) {
  wendrix::state s = wendrixtest::started();
  std::string text = wendrix::casefiletext(s);
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  for (const auto& [line, value] : replaced) lines[static_cast<std::size_t>(line - 1)] = value;
  text.clear();
  for (const std::string& l : lines) text += l + "\r\n";
  const std::filesystem::path p =
      std::filesystem::temp_directory_path() / ("wendrix_hostile_" + std::to_string(::getpid()) + ".wx");
  std::ofstream(p, std::ios::binary) << text;
  wendrix::readinput(s, p.string());
  std::filesystem::remove(p);
  wendrix::followcase(s);
  wendrix::recalculate(s);
  return s;
}

// Values a case file can hold that no typed value reaches: an empty Sigx1,
// Sigy or p line (no value) and stresses near the largest double. The
// printed sketches put every line and text at a number.
TEST(WendrixReport, HostileStressesPrintOnlyNumbers) {
  struct c {
    const char* what;
    std::vector<std::pair<int, std::string>> lines;  // line 24 Sigx1, 25 Sigx2, 26 Sigy, 27 p
  };
  const c cases[] = {
      {"no Sigx1", {{24, ""}}},
      {"no Sigx1, Sigy or p", {{24, ""}, {26, ""}, {27, ""}}},
      {"Sigx1 near the largest double", {{24, "1.7976931348623157E+308"}}},
      {"Sigy near the lowest double", {{26, "-1.7976931348623157E+308"}}},
      {"both", {{24, "-1E+308"}, {26, "1E+308"}}},
  };
  for (const c& k : cases) {
    wendrix::state s = openedwith(k.lines);
    frame::recordingsurface p = a4();
    printreport(s, p, when);
    int lines = 0;
    for (const frame::drawop& op : p.ops()) {
      if (op.what == frame::drawop::kind::line) ++lines;
      for (double v : {op.x1, op.y1, op.x2, op.y2, op.dx1, op.dy1, op.dx2, op.dy2}) {
        ASSERT_TRUE(std::isfinite(v)) << k.what << ": " << (op.text.empty() ? "a line" : op.text);
      }
    }
    EXPECT_GT(lines, 100) << k.what;
  }
}

}  // namespace

namespace {

// No value crosses its "=", its label, another value or the page's edges,
// however wide: every single-precision field at -3.4E+38, every double
// field at the lowest double (309 digits, as a case file may hold), a long
// material name, for every profile type with its dimensions and section
// properties at their widest. A value too wide for its field is printed
// smaller until it fits.
TEST(WendrixReport, TheWidestValuesStayInTheirFields) {
  using frametest::widest;
  for (std::int16_t type = 0; type <= 8; ++type) {
    SCOPED_TRACE("profile type " + std::to_string(type));
    wendrix::state s = wendrixtest::started();
    s.matpl.names[0] = "S460ML NV F420 Z35 of a long name";
    girderchecks::girderinput& in = s.girder;
    in.sigx1 = in.sigy1 = in.p = in.l1 = in.lg = in.lt = in.s = in.t = widest<double>();
    in.stkpc = in.stksc = in.stmsc = in.stks = widest<double>();
    in.sigx2 = in.e = in.ufb = in.fyp = in.fys = in.l2 = in.as = in.stmpc = in.stms = widest<float>();
    in.contno = in.snipedno = 1;  // the typed factors stay
    in.sniped = static_cast<std::int16_t>(type % 2);
    profiles::stiffprofile& pr = s.profile;
    pr.proftype = type;
    pr.h = pr.b = pr.tw = pr.tf = pr.c = pr.r = pr.ri = widest<double>();
    wendrix::recalculate(s);
    profiles::sectionprops& props = s.props;
    props.valid = true;
    props.a = props.g = props.ez = props.iy = widest<double>();
    props.iz = widest<float>();
    frame::recordingsurface p = a4();
    printreport(s, p, when);
    frametest::expectnothingcrosses(p, s.pl, 11906, 16838, "Wendrix");
    // The value in its field ends at its column all the same.
    std::optional<frame::drawop> sigx1;
    for (const frame::drawop& op : p.texts()) {
      if (op.y1 == 30 && op.x1 > 66 && op.x1 < 76) sigx1 = op;
    }
    ASSERT_TRUE(sigx1.has_value());
    EXPECT_EQ(sigx1->text.size(), 312u);  // "-", 309 digits, "." and one decimal ("##0.0")
    EXPECT_NEAR(sigx1->x2, 76, 1e-9);
    EXPECT_LT(sigx1->font.size, 1);
  }
}

}  // namespace
