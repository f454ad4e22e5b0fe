// The printed report on the recording surface: the page grid, every block's
// texts at their columns and lines, the conditional rows, the sketch frames.
#include "halvex/core/report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frame/core/recordingsurface.h"
#include "frame/tests/pagefit.h"
#include "profiles/core/proftables.h"
#include "profiles/core/sketches.h"
#include "started.h"

namespace {

using halvex::printreport;

// An A4 page in twips.
frame::recordingsurface a4() { return frame::recordingsurface(11906, 16838); }

const halvex::reportstamp when{"24.12.2024", 9, 5};

// The first text `text` printed on page line y (nullptr when none).
const frame::drawop* at(const frame::recordingsurface& p, const std::string& text, double y) {
  for (const auto& op : p.ops()) {
    if (op.what == frame::drawop::kind::text && op.text == text && std::fabs(op.y1 - y) < 1e-9) return &op;
  }
  return nullptr;
}

// Expects `text` printed from (x, y).
void starts(const frame::recordingsurface& p, const std::string& text, double x, double y) {
  for (const auto& op : p.texts()) {
    if (op.text == text && std::fabs(op.y1 - y) < 1e-9 && std::fabs(op.x1 - x) < 1e-9) return;
  }
  const frame::drawop* op = at(p, text, y);
  ADD_FAILURE() << "\"" << text << "\" not at (" << x << ", " << y << ")"
                << (op != nullptr ? ", but at x " + std::to_string(op->x1) : std::string());
}
// Expects `text` on line y, ending at column c.
void ends(const frame::recordingsurface& p, const std::string& text, double c, double y) {
  const frame::drawop* op = at(p, text, y);
  ASSERT_NE(op, nullptr) << "\"" << text << "\" on line " << y;
  EXPECT_NEAR(op->x2, c, 1e-9) << text;
}

bool hasline(const frame::recordingsurface& p, double x1, double y1, double x2, double y2) {
  for (const auto& op : p.lines()) {
    if (std::fabs(op.x1 - x1) < 1e-9 && std::fabs(op.y1 - y1) < 1e-9 && std::fabs(op.x2 - x2) < 1e-9 &&
        std::fabs(op.y2 - y2) < 1e-9) {
      return true;
    }
  }
  return false;
}

// m = 11: the left block's columns 11, 32, 39, 49; the general block's
// 59, 85, 92, 102; the stresses' 59, 66, 76.
TEST(Report, NewCasePage) {
  halvex::state s = halvextest::started();
  frame::recordingsurface p = a4();
  printreport(s, p, when);

  EXPECT_EQ(s.pl.pagecols, 110);
  EXPECT_EQ(s.pl.pagelines, 68);
  EXPECT_EQ(s.pl.leftmargin, 11);
  EXPECT_EQ(s.pl.fontsize, 10);

  // The title box from (11, 1) to (104.5, 8), drawn 6 pixels wide.
  const auto boxes = p.boxes();
  ASSERT_FALSE(boxes.empty());
  const auto& title = boxes[0];
  EXPECT_EQ(title.x1, 11);
  EXPECT_EQ(title.y1, 1);
  EXPECT_EQ(title.x2, 104.5);
  EXPECT_EQ(title.y2, 8);
  EXPECT_EQ(title.width, 6);
  struct titleline {
    const char* text;
    double y, size;
    bool bold;
  } lines[] = {{"H A L V E X", 1.5, 20, true},
               {"Version 5.4", 3.5, 11, false},
               {"Buckling control of Plates and Stiffeners based on", 4.5, 11, false},
               {"DnV Classification Note No 30.1, July 1995", 5.5, 11, false}};
  for (const auto& l : lines) {
    const frame::drawop* op = at(p, l.text, l.y);
    ASSERT_NE(op, nullptr) << l.text;
    EXPECT_EQ(op->font.size, l.size) << l.text;
    EXPECT_EQ(op->font.bold, l.bold) << l.text;
    EXPECT_EQ(op->font.name, "arial");
    // centred between 11 and 104.5
    EXPECT_NEAR((op->x1 + op->x2) / 2, (11 + 104.5) / 2, 1e-9) << l.text;
  }

  // The job data: the values start 2 columns after "Identification:".
  const frame::drawop* ident = at(p, "Identification:", 9.5);
  ASSERT_NE(ident, nullptr);
  EXPECT_EQ(ident->x1, 11);
  const double xv = ident->x2 + 2;
  starts(p, "Project: ", 11, 8.5);
  starts(p, "Project", xv, 8.5);
  starts(p, "Test", xv, 9.5);
  starts(p, "Filename:", 11, 10.5);
  starts(p, "new file", xv, 10.5);
  const frame::drawop* date = at(p, "Date:  ", 8.5);
  ASSERT_NE(date, nullptr);
  // the date ends about a blank's width left of 104.5 (measured with three
  // blanks, printed with two), its start a whole column
  EXPECT_EQ(date->x1, std::nearbyint(date->x1));
  starts(p, "24.12.2024", date->x2, 8.5);
  const frame::drawop* d = at(p, "24.12.2024", 8.5);
  EXPECT_LT(d->x2, 104.5);
  EXPECT_GT(d->x2, 103.5);
  starts(p, "Time:", date->x1, 9.5);
  starts(p, "9:5", date->x2, 9.5);  // 9:05 without leading zeros
  EXPECT_TRUE(hasline(p, 11, 12, 104.5, 12));

  // Material and general.
  const frame::drawop* mat = at(p, "Material:", 12.5);
  ASSERT_NE(mat, nullptr);
  EXPECT_EQ(mat->x1, 11);
  EXPECT_TRUE(mat->font.bold && mat->font.italic && mat->font.underline);
  starts(p, "Plate/Stiffener:", 11, 13.5);
  ends(p, "S235JRG2/S235JRG2", 49, 13.5);
  starts(p, "Yield stress", 11, 14.5);
  starts(p, "fyp/fys", 32, 14.5);
  starts(p, "=", 39, 14.5);
  ends(p, "225/235", 49, 14.5);
  starts(p, " MPa", 49, 14.5);
  starts(p, "Youngs modulus", 11, 15.5);
  starts(p, "E", 32, 15.5);
  ends(p, "2.10E+5", 49, 15.5);
  starts(p, "General:", 59, 12.5);
  starts(p, "Buckling control", 59, 13.5);
  starts(p, "SLS  Elastic buckling", 85, 13.5);
  EXPECT_EQ(at(p, "=", 13.5), nullptr);  // no "=" on the limit-state line
  starts(p, "Basic Usage Factor:", 59, 14.5);
  starts(p, "UFb", 85, 14.5);
  starts(p, "=", 92, 14.5);
  ends(p, "0.60", 102, 14.5);
  starts(p, "Buckl factor plate/stiff ind:", 59, 15.5);
  starts(p, "kp/ks", 85, 15.5);
  ends(p, "1.0/1.0", 102, 15.5);
  starts(p, "Mom factor plate/stiff ind:", 59, 16.5);
  ends(p, "8.0/8.0", 102, 16.5);
  EXPECT_TRUE(hasline(p, 11, 18, 104.5, 18));

  // Geometry from line 31 (the lv rows printed, lt on 38), stresses to 35.
  starts(p, "Geometry:", 11, 18.5);
  starts(p, "Stresses:", 59, 18.5);
  struct row {
    const char* label;
    const char* symbol;
    const char* value;
    double y;
  } geometry[] = {{"Stiffener span", "l", "3000", 31},
                  {"Length of girder", "S", "3000", 32},
                  {"Plate thickness", "t", "20.0", 33},
                  {"Stiffener spacing", "s1", "600", 34},
                  {"", "s2", "600", 35},
                  {"Secondary vertical stiff.", "lv1", "3000", 36},
                  {"", "lv2", "3000", 37},
                  {"Lat tors buckl length", "lt", "3000", 38}};
  for (const auto& r : geometry) {
    if (*r.label) starts(p, r.label, 11, r.y);
    starts(p, r.symbol, 32, r.y);
    starts(p, "=", 39, r.y);
    ends(p, r.value, 49, r.y);
    starts(p, " mm", 49, r.y);
  }
  const row stresses[] = {{"", "Sigx1", "-100.0", 31}, {"", "Sigx2", "-100.0", 32}, {"", "Sigy1", "-30.0", 33},
                          {"", "Sigy3", "-30.0", 34},  {"", "Tau", "40.0", 35}};
  for (const auto& r : stresses) {
    starts(p, r.symbol, 59, r.y);
    starts(p, "=", 66, r.y);
    ends(p, r.value, 76, r.y);
    starts(p, " MPa", 76, r.y);
  }
  EXPECT_EQ(at(p, "p", 36), nullptr);

  // Y = 38: the rule at 39.5, the separator at column 57 from 12 to 39.5.
  EXPECT_TRUE(hasline(p, 11, 39.5, 104.5, 39.5));
  EXPECT_TRUE(hasline(p, 57, 12, 57, 39.5));
  const frame::drawop* stiff = at(p, "Stiffener:", 40);
  ASSERT_NE(stiff, nullptr);
  EXPECT_EQ(stiff->x1, 11);
  EXPECT_TRUE(stiff->font.bold && stiff->font.italic && stiff->font.underline);
  const frame::drawop* des = at(p, "  L 200x90x9.0x12.0", 40);
  ASSERT_NE(des, nullptr);
  EXPECT_NEAR(des->x1, stiff->x2, 1e-9);
  EXPECT_FALSE(des->font.bold || des->font.italic || des->font.underline);
  starts(p, "Continuous stiffener", 11, 41);
  const frame::drawop* prop = at(p, "Stiffener property:", 40);
  ASSERT_NE(prop, nullptr);
  EXPECT_EQ(prop->x1, 53);
  EXPECT_TRUE(prop->font.underline);
  EXPECT_FALSE(prop->font.bold);
  EXPECT_EQ(s.pl.curline, 40);

  // The results from 53.5, below the rule at 53.
  EXPECT_TRUE(hasline(p, 11, 53, 104.5, 53));
  starts(p, "PLATE CONTROL:", 11, 53.5);
  starts(p, "PL1: Buckling - UF = Sigj/Sigcr = 112.7/210.5 = ", 11, 54.6);
  starts(p, "STIFFENER CONTROL:", 11, 57.1);

  // Every text is black but the usage factors of the rows.
  for (const auto& op : p.texts()) {
    if (op.colour != 0) {
      EXPECT_TRUE(op.font.bold) << op.text;
      EXPECT_EQ(op.colour, 2) << op.text;  // the new case passes every check
    }
  }
  for (const auto& op : p.lines()) EXPECT_EQ(op.colour, 0);
}

TEST(Report, SketchesInTheirFramesOnTheSketchScale) {
  halvex::state s = halvextest::started();
  frame::recordingsurface p = a4();
  printreport(s, p, when);
  // Line 29.5 lies at y (68 - 29.5) / 68 x 500 = 283.088; the stiffener
  // sketch's line 51.5 at 121.324; column 59 at x 59 / 110 x 300 = 160.909.
  const double yf = (68 - 29.5) / 68 * 500, yp = (68 - 51.5) / 68 * 500, xs = 59.0 / 110 * 300;
  const auto boxes = p.boxes();
  ASSERT_EQ(boxes.size(), 1u + 3u + 2u);  // title, three frames, the two sketches' panels
  struct frameb {
    double x1, y1, x2, y2;
  } frames[] = {{30, yf - 5, 130, yf + 70}, {xs, yf - 5, xs + 100, yf + 70}, {30, yp - 5, 130, yp + 70}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(boxes[1 + i].x1, frames[i].x1, 1e-9);
    EXPECT_NEAR(boxes[1 + i].y1, frames[i].y1, 1e-9);
    EXPECT_NEAR(boxes[1 + i].x2, frames[i].x2, 1e-9);
    EXPECT_NEAR(boxes[1 + i].y2, frames[i].y2, 1e-9);
    EXPECT_EQ(boxes[1 + i].width, 4);
  }
  // the plate-field panel at origin (30, yf), the load panel at (xs - 5, yf)
  EXPECT_NEAR(boxes[4].x1, 30 + 35, 1e-9);
  EXPECT_NEAR(boxes[4].y1, yf + 20, 1e-9);
  EXPECT_NEAR(boxes[5].x1, xs - 5 + 35, 1e-9);
  // the sketches' texts in 8 points
  const frame::drawop* pl1 = p.findtext("PL1");
  ASSERT_NE(pl1, nullptr);
  EXPECT_EQ(pl1->font.size, 8);
  EXPECT_NEAR(pl1->x1, 30 + 50, 1e-9);
  EXPECT_NEAR(pl1->y1, yf + 42, 1e-9);
  ASSERT_NE(p.findtext("lv"), nullptr);  // print mode with lv set
  EXPECT_EQ(p.scaletop(), 500);
  EXPECT_EQ(p.scaleheight(), -500);
  EXPECT_EQ(p.font().size, 10);
}

TEST(Report, PressureRowsAndTheLvRows) {
  struct variant {
    const char* name;
    float p, lv1, lv2;
    double Y;
    const char* side;
  } variants[] = {
      {"p on the stiffener side", 0.05f, 3000, 3000, 38, "MPa (On stiff side)"},
      {"p on the plate side", -0.05f, 3000, 3000, 38, "MPa (On plate side)"},
      {"no lv", 0, 0, 0, 36, nullptr},
      {"p and no lv: both columns end at 36", 0.05f, 0, 0, 36, "MPa (On stiff side)"},
  };
  for (const auto& v : variants) {
    SCOPED_TRACE(v.name);
    halvex::state s = halvextest::started();
    s.pc.input.p = v.p;
    s.pc.input.lv[1] = v.lv1;
    s.pc.input.lv[2] = v.lv2;
    halvex::recalculate(s);
    // the chain brings lv into s <= lv <= l; the report prints the case as is
    s.pc.input.lv[1] = v.lv1;
    s.pc.input.lv[2] = v.lv2;
    frame::recordingsurface p = a4();
    printreport(s, p, when);
    if (v.side != nullptr) {
      starts(p, "p", 59, 36);
      ends(p, v.p > 0 ? "0.050" : "-0.050", 76, 36);
      starts(p, std::string(" ") + v.side, 76, 36);
    } else {
      EXPECT_EQ(at(p, "p", 36), nullptr);
    }
    const bool lv = v.lv1 != 0;
    EXPECT_EQ(at(p, "lv1", 36) != nullptr, lv);
    starts(p, "Lat tors buckl length", 11, lv ? 38 : 36);
    EXPECT_TRUE(hasline(p, 11, v.Y + 1.5, 104.5, v.Y + 1.5));
    EXPECT_TRUE(hasline(p, 57, 12, 57, v.Y + 1.5));
    starts(p, "Stiffener:", 11, v.Y + 2);
    starts(p, "PLATE CONTROL:", 11, v.Y + 15.5);
    EXPECT_EQ(p.findtext("lv") != nullptr, lv);  // the sketch's lv only with an lv
  }
}

TEST(Report, SnipedStiffenerUlsAndTheFileName) {
  halvex::state s = halvextest::started();
  auto& in = s.pc.input;
  in.sniped = 1;
  in.uls = 1;
  halvex::recalculate(s);
  s.app.curfile = "/Work/Deck A/Case-7.HVX";
  frame::recordingsurface p = a4();
  printreport(s, p, {"1/2/25", 14, 5});
  starts(p, "ULS  Post buckling", 85, 13.5);
  ends(p, "0.8", 102, 15.5);
  ends(p, "8.0", 102, 16.5);
  starts(p, "Sniped stiffener", 11, 41);
  ASSERT_NE(p.findtext("/work/deck a/case-7.hvx"), nullptr);
  ASSERT_NE(p.findtext("14:5"), nullptr);
}

TEST(Report, NewCasePropertyBlockAndCrossSection) {
  // The L block on lines 41 to 49: labels at 53, "=" at 58, values ending
  // at 70, three blanks and the unit; the L sketch at (30, Yp) with Yp the
  // sketch y of line 51.5.
  halvex::state s = halvextest::started();
  frame::recordingsurface p = a4();
  printreport(s, p, when);
  const char* labels[] = {"H", "B", "tw", "tf", "A", "g", "ez", "Iy", "Iz"};
  for (int k = 0; k < 9; ++k) {
    starts(p, labels[k], 53, 41 + k);
    starts(p, "=", 58, 41 + k);
  }
  ends(p, "200", 70, 41);
  starts(p, "   mm", 70, 41);
  ends(p, "90.0", 70, 42);   // B in "#0.0" in the L block
  ends(p, "2772", 70, 45);   // A = 188 x 9 + 90 x 12
  ends(p, "21.8", 70, 46);   // g = 2772 x 7850 / 10^6 = 21.76
  EXPECT_EQ(at(p, "H", 50), nullptr);
  // The sketch: the same lines as the L routine draws at that origin.
  frame::recordingsurface ref = a4();
  ref.scalebox(0, 500, 300, -500);
  profiles::drawprofilel(ref, 30, (68 - 51.5) / 68 * 500);
  const auto mine = p.lines();
  const auto theirs = ref.lines();
  ASSERT_GE(mine.size(), theirs.size());
  for (std::size_t i = 0; i < theirs.size(); ++i) {
    const auto& a = mine[mine.size() - theirs.size() + i];
    EXPECT_NEAR(a.x1, theirs[i].x1, 1e-9);
    EXPECT_NEAR(a.y1, theirs[i].y1, 1e-9);
    EXPECT_NEAR(a.x2, theirs[i].x2, 1e-9);
    EXPECT_NEAR(a.y2, theirs[i].y2, 1e-9);
  }
  // "ez" of the sketch at (62, 55) from its origin
  const auto texts = p.texts();
  const frame::drawop* ez = nullptr;
  for (const auto& op : texts) {
    if (op.text == "ez" && op.font.size == 8) ez = &op;
  }
  ASSERT_NE(ez, nullptr);
  EXPECT_NEAR(ez->x1, 30 + 62, 1e-9);
  EXPECT_NEAR(ez->y1, (68 - 51.5) / 68 * 500 + 55, 1e-9);
}

TEST(Report, EachProfileFamily) {
  struct family {
    std::int16_t type;
    int blocklines;      // lines of the property block
    double x0;           // the sketch's origin across
    const char* first;   // the sketch text that only this family draws
    void (*dims)(profiles::stiffprofile&);
  } families[] = {
      {0, 9, 30, "B", [](profiles::stiffprofile& p) { p.h = 200; p.b = 90; p.tw = 9; p.tf = 12; }},
      {3, 9, 30, "tf", [](profiles::stiffprofile& p) { p.h = 250; p.b = 100; p.tw = 10; p.tf = 14; }},
      {5, 6, 30, "tw", [](profiles::stiffprofile& p) { p.h = 200; p.tw = 10; }},
      {6, 11, 32, "Profile for", [](profiles::stiffprofile&) {}},
      {7, 7, 32, "t", [](profiles::stiffprofile& p) { p.h = 200; p.b = 100; p.tw = 10; }},
      {8, 7, 32, "t", [](profiles::stiffprofile& p) { p.h = 200; p.b = 100; p.tw = 10; }},
      {9, 0, 32, "tf", [](profiles::stiffprofile& p) { p.h = 300; p.b = 150; p.tw = 10; p.tf = 15; }},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(f.type);
    halvex::state s = halvextest::started();
    s.profile.proftype = f.type;
    if (f.type == profiles::proftypes::hp) {
      s.profile.hprow = 5;
      ASSERT_TRUE(profiles::applyhprow(s.tables.hprof, s.profile, s.props).has_value());
    }
    f.dims(s.profile);
    halvex::followcase(s);
    ASSERT_TRUE(s.props.valid);
    halvex::recalculate(s);
    frame::recordingsurface p = a4();
    printreport(s, p, when);
    // The designation after "Stiffener:" and the block below line 40.
    ASSERT_NE(at(p, halvex::reportdesignation(s.profile), 40), nullptr);
    int lines = 0;
    for (const auto& op : p.texts()) lines += op.text == "=" && op.x1 == 58 && op.y1 > 40 ? 1 : 0;
    EXPECT_EQ(lines, f.blocklines);
    // The cross-section sketch of the family at its origin.
    frame::recordingsurface ref = a4();
    ref.scalebox(0, 500, 300, -500);
    const double yp = (68 - 51.5) / 68 * 500;
    ASSERT_TRUE(profiles::drawprofile(ref, f.type, f.x0, yp));
    const auto theirs = ref.lines();
    const auto mine = p.lines();
    ASSERT_GE(mine.size(), theirs.size());
    EXPECT_NEAR(mine[mine.size() - theirs.size()].x1, theirs[0].x1, 1e-9);
    EXPECT_NEAR(mine.back().y2, theirs.back().y2, 1e-9);
    EXPECT_NE(p.findtext(f.first), nullptr);
  }
}

TEST(Report, DesignationOfEachProfileFamily) {
  profiles::stiffprofile pr;
  pr.h = 200;
  pr.b = 90;
  pr.tw = 9;
  pr.tf = 12;
  struct d {
    std::int16_t type;
    const char* text;
  } cases[] = {{0, "  L 200x90x9.0x12.0"},   {1, "  L 200x90x9.0x12.0"},  {2, "  T 200x90x9.0x12.0"},
               {3, "  T 200x90x9.0x12.0"},   {4, "  Fb 200x9.0"},         {5, "  Fb 200x9.0"},
               {6, "  HP 200x9.0"},          {7, "  RHS 200x90x9.0"},     {8, "  U 200x90x9.0"},
               {9, "  I 200x90x9.0x12.0"}};
  for (const auto& c : cases) {
    pr.proftype = c.type;
    EXPECT_EQ(halvex::reportdesignation(pr), c.text) << c.type;
  }
  pr.proftype = 0;
  pr.h = 9;
  pr.b = 5;
  pr.tw = 6.55;
  pr.tf = 7.25;
  EXPECT_EQ(halvex::reportdesignation(pr), "  L 09x05x6.6x7.3");
}

TEST(Report, EachCopyStartsAfresh) {
  // A second copy on the same page object draws the same operations.
  halvex::state s = halvextest::started();
  frame::recordingsurface a = a4();
  printreport(s, a, when);
  printreport(s, a, when);
  const auto ops = a.ops();
  ASSERT_EQ(ops.size() % 2, 0u);
  const std::size_t half = ops.size() / 2;
  for (std::size_t i = 0; i < half; ++i) {
    EXPECT_EQ(ops[i].text, ops[half + i].text);
    EXPECT_EQ(ops[i].x1, ops[half + i].x1);
    EXPECT_EQ(ops[i].y1, ops[half + i].y1);
  }
}

}  // namespace

namespace {

// The report of a case whose stiffener check a flag stopped prints the
// recommended lt, k and m it did not compute as "-", never the numbers an
// earlier case left (lt 3000 and 1.0/1.0, 8.0/8.0 of the new case).
TEST(Report, RecommendedValuesNotComputedPrintAsNotComputed) {
  halvex::state s = halvextest::started();
  s.pc.input.tau = 140;  // 3 (140/225)^2 > 1: Ctau has no real root
  halvex::recalculate(s);
  ASSERT_TRUE(s.pc.flags.ctauerr);
  frame::recordingsurface p = a4();
  printreport(s, p, when);
  ends(p, "-/-", 102, 15.5);
  ends(p, "-/-", 102, 16.5);
  ends(p, "-", 49, 38);
  EXPECT_EQ(at(p, "3000", 38), nullptr);
  EXPECT_EQ(at(p, "1.0/1.0", 15.5), nullptr);
  // Sniped ends with recommended factors: one value each.
  s.pc.input.sniped = 1;
  halvex::recalculate(s);
  frame::recordingsurface q = a4();
  printreport(s, q, when);
  ends(q, "-", 102, 15.5);
  ends(q, "-", 102, 16.5);
}

}  // namespace

namespace {

// No value crosses its "=", its label, another value or the page's edges,
// however wide: every single-precision field at -3.4E+38, every double
// field at the lowest double, a long material name, for every profile type
// with its dimensions and section properties at their widest. A value too
// wide for its field is printed smaller until it fits.
TEST(Report, TheWidestValuesStayInTheirFields) {
  using frametest::widest;
  for (std::int16_t type = 0; type <= 9; ++type) {
    SCOPED_TRACE("profile type " + std::to_string(type));
    halvex::state s = halvextest::started();
    s.matst.names[0] = "S460ML NV F420 Z35 of a long name";
    panelchecks::panelinput& in = s.pc.input;
    in.sigx1 = in.sigy1 = in.tau = in.l = in.t = in.lt = in.stksc = in.stmsc = widest<double>();
    in.sigx2 = in.sigy3 = in.p = in.e = in.ufb = in.fyp = in.fys = in.lg = widest<float>();
    in.stkpc = in.stmpc = in.stks = in.stms = widest<float>();
    in.s[1] = in.s[2] = in.lv[1] = in.lv[2] = widest<float>();
    in.contno = in.snipedno = in.ltrecno = 1;  // the typed values stay
    in.sniped = static_cast<std::int16_t>(type % 2);
    in.uls = static_cast<std::int16_t>(type % 2);
    profiles::stiffprofile& pr = s.profile;
    pr.proftype = type;
    pr.h = pr.b = pr.tw = pr.tf = pr.c = pr.r = pr.ri = widest<double>();
    halvex::recalculate(s);
    profiles::sectionprops& props = s.props;
    props.valid = true;
    props.a = props.g = props.ez = props.iy = widest<double>();
    props.iz = widest<float>();
    frame::recordingsurface p = a4();
    printreport(s, p, when);
    frametest::expectnothingcrosses(p, s.pl, 11906, 16838, "Halvex");
  }
}

}  // namespace
