// The printed report on the recording surface: the page grid measured on
// the page, every block on its line, values right-aligned at their column,
// the rules of the table, the sketch's origin, and what a calculation that
// stopped or a lateral check that is not passed prints.
#include "obrin1/core/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/core/numerics.h"
#include "frame/core/printjob.h"
#include "frame/core/recordingsurface.h"
#include "frame/core/resultrow.h"
#include "frame/tests/pagefit.h"
#include "obrin1/core/calcplate.h"

namespace obrin1 {
namespace {

// An A4 page less 6.35 mm margins: 197.3 x 284.3 mm.
constexpr double pagewidth = 197.3 * 1440 / 25.4;
constexpr double pageheight = 284.3 * 1440 / 25.4;

// The start-up measurement on A4 paper (210 mm = 11906 twips) in arial 11:
// "SmGasdfghjklpoiuytre" is 9.781 em = 2151.8 twips wide, so 20 * 11906 /
// 2151.8 = 110.66 -> 111 columns, laid over the printable area.
void measurea4(frame::printlayout& pl) {
  frame::recordingsurface printer(pagewidth, pageheight);
  frame::measurepage(pl, printer, 11906);
}

state started() {
  state s;
  EXPECT_EQ(frame::readmattable(std::string(KORVEL_DATA_DIR) + "/matpl.dat", s.matpl), "");
  setdefaults(s, measurea4);
  EXPECT_TRUE(calcplate(s));
  return s;
}

const frame::reportstamp when{"31.12.2026", 9, 5};

struct printed {
  frame::recordingsurface page{pagewidth, pageheight};
  std::vector<frame::drawop> report;  // the operations before the sketch
  std::vector<frame::drawop> sketch;
};

void print(state& s, printed& out) {
  printreport(s, out.page, when);
  // The sketch begins with its plate box, the first box after the title box.
  const auto& ops = out.page.ops();
  std::size_t boxes = 0, split = ops.size();
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].what == frame::drawop::kind::box && ++boxes == 2) {
      split = i;
      break;
    }
  }
  out.report.assign(ops.begin(), ops.begin() + static_cast<long>(split));
  out.sketch.assign(ops.begin() + static_cast<long>(split), ops.end());
}

const frame::drawop* text(const std::vector<frame::drawop>& ops, const std::string& t, double line = -1) {
  for (const auto& op : ops) {
    if (op.what == frame::drawop::kind::text && op.text == t && (line < 0 || op.y1 == line)) return &op;
  }
  return nullptr;
}

std::vector<const frame::drawop*> ontheline(const std::vector<frame::drawop>& ops, double line) {
  std::vector<const frame::drawop*> out;
  for (const auto& op : ops) {
    if (op.what == frame::drawop::kind::text && op.y1 == line) out.push_back(&op);
  }
  return out;
}

int count(const std::vector<frame::drawop>& ops, frame::drawop::kind k) {
  return static_cast<int>(std::count_if(ops.begin(), ops.end(), [k](const auto& op) { return op.what == k; }));
}

TEST(Report, PageGridIsTheMeasuredOne) {
  state s = started();
  EXPECT_EQ(s.pl.pagecols, 111);
  s.pl.fontsize = 8;  // the report sets up its page anew
  s.pl.leftmargin = 3;
  printed out;
  print(s, out);
  EXPECT_EQ(s.pl.pagecols, 111);
  EXPECT_DOUBLE_EQ(s.pl.leftmargin, 11.1);
  EXPECT_EQ(s.pl.pagelines, 64);
  EXPECT_EQ(s.pl.fontsize, 11.0f);
  EXPECT_EQ(s.pl.drawwidth, 4);
  EXPECT_EQ(out.page.scalewidth(), 200);  // left in the sketch scale
}

TEST(Report, BlocksOnTheirLines) {
  state s = started();
  printed out;
  print(s, out);
  const double lm = s.pl.leftmargin, right = s.pl.pagecols - 0.5 * lm;
  // The title box: lines 2 to 10, lm to pagecols - 0.5 lm, width 6.
  const auto& box = out.report.front();
  ASSERT_EQ(box.what, frame::drawop::kind::box);
  EXPECT_DOUBLE_EQ(box.x1, lm);
  EXPECT_EQ(box.y1, 2);
  EXPECT_DOUBLE_EQ(box.x2, right);
  EXPECT_EQ(box.y2, 10);
  EXPECT_EQ(box.width, 6);
  // Title lines, centred in the box.
  const struct {
    const char* t;
    double line;
    double size;
    bool bold;
  } titles[]{{"O B R I N 1 ", 3, 20, true},
             {"Version 5.4", 5, 12, false},
             {"Buckling and stress control of a simply supported plate based on", 6, 12, false},
             {"DnV Classification Note No 30.1, July 1995", 7, 12, false}};
  for (const auto& t : titles) {
    SCOPED_TRACE(t.t);
    const auto* op = text(out.report, t.t);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->y1, t.line);
    EXPECT_EQ(op->font.size, t.size);
    EXPECT_EQ(op->font.bold, t.bold);
    EXPECT_NEAR((op->x1 - lm) - (right - op->x2), 0, 1e-9);
  }
  // Job data at 10 pt; the date and its label end at the box's right side,
  // the time starts where the date starts.
  const auto* date = text(out.report, "31.12.2026");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->y1, 12);
  EXPECT_NEAR(date->x2, right, 1e-9);
  EXPECT_EQ(date->font.size, 10);
  const auto* time = text(out.report, "9:5");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->y1, 13);
  EXPECT_DOUBLE_EQ(time->x1, date->x1);
  EXPECT_DOUBLE_EQ(text(out.report, "Time:")->x1, text(out.report, "Date:   ")->x1);
  EXPECT_EQ(text(out.report, "new file")->y1, 14);
  // Headings.
  const auto* input = text(out.report, "INPUT:");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->y1, 17);
  EXPECT_TRUE(input->font.bold && input->font.italic && input->font.underline);
  EXPECT_EQ(input->font.size, 12);
  EXPECT_EQ(text(out.report, "OUTPUT:")->y1, 48);  // p = 0
  EXPECT_EQ(text(out.report, "Calculation")->y1, 51);
  EXPECT_EQ(text(out.report, "Control")->y1, 52);
  EXPECT_EQ(text(out.report, "Stress x)")->y1, 53);
  EXPECT_EQ(text(out.report, "SLS ch 3.3.1/2")->y1, 54);
  EXPECT_EQ(text(out.report, "Lat ch 3.3.5"), nullptr);
  EXPECT_EQ(text(out.report, "Lateral load"), nullptr);
  EXPECT_EQ(text(out.report, "x) Max of the four corners and in the middle of the plate")->y1, 55);
  EXPECT_EQ(text(out.report, "- Stress control:")->y1, 56);
  EXPECT_EQ(text(out.report, "- Buckling/lateral control:")->y1, 57);
  for (const auto& op : out.report) {
    EXPECT_LE(std::max(op.x1, op.x2), right + 1e-9) << op.text;  // lines too
    if (op.what != frame::drawop::kind::text) continue;
    EXPECT_LE(op.y1, 59) << op.text;
    EXPECT_LE(op.x2, right + 1e-9) << op.text;  // nothing runs past the title box's side
  }
}

TEST(Report, InputRowsRightAlignedAtTheValueColumn) {
  // Decimal point: UFb 0.60, fy 225, E 2.10E+5, l 3000, s 2000, t 20.0,
  // Sigx1 -100.0, ..., Tau 40.0 on lines 34 to 45, SLS on line 33.
  state s = started();
  printed out;
  print(s, out);
  frame::recordingsurface probe(pagewidth, pageheight);
  probe.scale(0, 0, s.pl.pagecols, s.pl.pagelines);
  probe.setfontsize(11);
  const double xs = s.pl.leftmargin + probe.textwidth("Material yield stress:") + 4;
  const double xv = num::roundeven(xs + 25);
  const struct {
    double line;
    const char* label;
    const char* symbol;
    const char* value;
    const char* unit;
  } rows[]{{33, "Buckling control:", "", "SLS", "Elastic buckling"},
           {34, "Basic Usage Factor", "UFb", "0.60", ""},
           {35, "Material:", "", "S235JRG2", ""},
           {36, "Material yield stress", "SigF", "225", "MPa"},
           {37, "Youngs modulus", "E", "2.10E+5", "MPa"},
           {38, "Plate geometry", "l", "3000", "mm"},
           {39, "", "s", "2000", "mm"},
           {40, "", "t", "20.0", "mm"},
           {41, "Plate stresses", "Sigx1", "-100.0", "MPa"},
           {42, "+ = tension", "Sigx2", "-100.0", "MPa"},
           {43, "", "Sigy1", "-30.0", "MPa"},
           {44, "", "Sigy3", "-20.0", "MPa"},
           {45, "", "Tau", "40.0", "MPa"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.line);
    std::vector<std::string> got;
    for (const auto* op : ontheline(out.report, r.line)) got.push_back(op->text);
    std::vector<std::string> want;
    if (*r.label) want.push_back(r.label);
    if (*r.symbol) {
      want.push_back(r.symbol);
      want.push_back("=");
    }
    want.push_back(r.value);
    if (*r.unit) want.push_back(std::string("  ") + r.unit);
    EXPECT_EQ(got, want);
    const auto line = ontheline(out.report, r.line);
    for (const auto* op : line) {
      if (op->text == r.value) {
        EXPECT_NEAR(op->x2, xv, 1e-9);
      }
      if (*r.symbol && op->text == r.symbol) {
        EXPECT_NEAR(op->x1, xs, 1e-9);
      }
      if (op->text == "=") {
        EXPECT_NEAR(op->x1, xs + 8, 1e-9);
      }
      EXPECT_EQ(op->font.size, 11);
    }
  }
}

TEST(Report, TableRulesAndValues) {
  struct tablecase {
    const char* name;
    float p;
    int lines;      // rules of the page (title box apart)
    int thin;       // rules of width 2
    double output;  // the OUTPUT heading's line
  };
  for (const tablecase& c : {tablecase{"no pressure", 0, 11, 0, 48}, tablecase{"pressure", 0.01f, 12, 2, 49},
                             tablecase{"negative pressure", -0.01f, 12, 2, 49}}) {
    SCOPED_TRACE(c.name);
    state s = started();
    s.in.p = c.p;
    ASSERT_TRUE(calcplate(s));
    printed out;
    print(s, out);
    EXPECT_EQ(count(out.report, frame::drawop::kind::box), 1);
    EXPECT_EQ(count(out.report, frame::drawop::kind::line), c.lines);
    int thin = 0;
    for (const auto& op : out.report) {
      if (op.what == frame::drawop::kind::line && op.width == 2) ++thin;
      if (op.what == frame::drawop::kind::line && op.width != 2) {
        EXPECT_EQ(op.width, 4);
      }
    }
    EXPECT_EQ(thin, c.thin);
    EXPECT_EQ(text(out.report, "OUTPUT:")->y1, c.output);
    const double h = c.output + 3;
    // Default case on S235JRG2 at 20 mm (fy 225), SLS: stvm 114.9, stuf
    // 0.51; Sigj 112.7, lambda 1.90 (lambda^2 = 225/112.69 * 1.8000 =
    // 3.5939), SigEx 75.9, SigEy 47.1, TauE 135.1; Sigcr 225/sqrt(1 +
    // 12.916) = 60.3, UF 1.87.
    const double lm = s.pl.leftmargin;
    const auto* stvm = text(out.report, "114.9");
    ASSERT_NE(stvm, nullptr);
    EXPECT_EQ(stvm->y1, h + 2);
    EXPECT_NEAR(stvm->x2, lm + 34 - 3, 1e-9);
    EXPECT_NEAR(text(out.report, "0.51")->x2, lm + 93 - 3, 1e-9);
    EXPECT_EQ(text(out.report, "1.90")->y1, h + 3);
    EXPECT_NEAR(text(out.report, "1.90")->x2, lm + 42 - 2, 1e-9);
    EXPECT_NEAR(text(out.report, "75.9")->x2, num::roundeven(lm + 53) - 2, 1e-9);
    EXPECT_NEAR(text(out.report, "47.1")->x2, lm + 63 - 2, 1e-9);
    EXPECT_NEAR(text(out.report, "135.1")->x2, lm + 73 - 2, 1e-9);
    EXPECT_NEAR(text(out.report, "60.3")->x2, lm + 83 - 2, 1e-9);
    EXPECT_NEAR(text(out.report, "1.87")->x2, lm + 93 - 3, 1e-9);
    // The permissible usage factors under the footnote (bottom border h + 2 + k).
    const double f = h + (c.p != 0 ? 5 : 4);
    EXPECT_EQ(text(out.report, "x) Max of the four corners and in the middle of the plate")->y1, f);
    EXPECT_NE(text(out.report, "0.60", f + 1), nullptr);
    EXPECT_NE(text(out.report, "0.66", f + 2), nullptr);
    if (c.p != 0) {
      EXPECT_EQ(text(out.report, "Lat ch 3.3.5")->y1, h + 4);
      EXPECT_EQ(text(out.report, "Lateral load")->y1, 46);
      EXPECT_NE(text(out.report, c.p > 0 ? "0.010" : "-0.010"), nullptr);
      // Sigje 113.7; pd 0.109 (0.1085); a negative p has no usage factor: 0.00.
      EXPECT_NEAR(text(out.report, "113.7")->x2, lm + 34 - 3, 1e-9);
      EXPECT_NEAR(text(out.report, "0.109")->x2, lm + 83 - 2, 1e-9);
      EXPECT_NE(text(out.report, c.p > 0 ? "0.09" : "0.00"), nullptr);  // 0.01/0.1085
    }
  }
}

TEST(Report, LimitStateChoosesTheRows) {
  state s = started();
  s.in.uls = 1;
  ASSERT_TRUE(calcplate(s));
  printed out;
  print(s, out);
  // ULS: lambda 1.90 >= 1: 225/sqrt(2)/1.8958 = 83.9, UF 112.69/83.92 = 1.34.
  EXPECT_NE(text(out.report, "ULS"), nullptr);
  EXPECT_NE(text(out.report, "  Post buckling"), nullptr);
  EXPECT_NE(text(out.report, "ULS ch 3.3.4"), nullptr);
  EXPECT_NE(text(out.report, "83.9"), nullptr);
  EXPECT_NE(text(out.report, "1.34"), nullptr);
  EXPECT_EQ(text(out.report, "SLS"), nullptr);
}

TEST(Report, AStoppedCalculationPrintsNotCalculated) {
  state s = started();
  s.in.p = 0.01f;
  s.in.s = 0;
  ASSERT_FALSE(calcplate(s));
  printed out;
  print(s, out);
  int n = 0;
  for (const auto& op : out.report) {
    if (op.what == frame::drawop::kind::text && op.text == "not calculated") ++n;
  }
  EXPECT_EQ(n, 3);  // the stress, buckling and lateral rows
  // No number of an earlier calculation.
  EXPECT_EQ(text(out.report, "114.9"), nullptr);
  EXPECT_EQ(text(out.report, "1.87"), nullptr);
  const auto* why = text(out.report, s.calc.why);
  ASSERT_NE(why, nullptr);
  EXPECT_EQ(why->y1, 60);
  // The permissible usage factors are still printed.
  EXPECT_NE(text(out.report, "0.66"), nullptr);
}

TEST(Report, EveryReasonFitsThePage) {
  const struct {
    const char* name;
    void (*spoil)(plateinput&);
  } cases[]{{"fyp 0", [](plateinput& in) { in.fyp = 0; in.platemat = 17; }},
            {"l 0", [](plateinput& in) { in.l = 0; }},
            {"s 0", [](plateinput& in) { in.s = 0; }},
            {"t 0", [](plateinput& in) { in.t = 0; }},
            {"E negative", [](plateinput& in) { in.e = -210000; }},
            {"Tau beyond fy/sqrt(3)", [](plateinput& in) { in.tau = 200; }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state s = started();
    s.in.p = 0.2f;
    c.spoil(s.in);
    ASSERT_FALSE(calcplate(s));
    printed out;
    print(s, out);
    const auto* why = text(out.report, s.calc.why);
    ASSERT_NE(why, nullptr);
    EXPECT_LE(why->x2, s.pl.pagecols - 0.5 * s.pl.leftmargin);
  }
}

TEST(Report, ALateralCheckThatIsNotPassedSaysSo) {
  // Sigx = -250 beyond fy = 225, no other stress: q = 1 - (250/225)^2 =
  // -0.2346, PsiA = q/sqrt(1 - 0.926) < 0, PsiB = q: pd < 0.
  state s = started();
  s.in.sigx1 = s.in.sigx2 = -250;
  s.in.sigy1 = s.in.sigy3 = s.in.tau = 0;
  s.in.p = 0.01f;
  ASSERT_TRUE(calcplate(s));
  ASSERT_TRUE(s.res.latnotpassed);
  printed out;
  print(s, out);
  const auto* np = text(out.report, "not passed");
  ASSERT_NE(np, nullptr);
  EXPECT_EQ(np->y1, text(out.report, "Lat ch 3.3.5")->y1);
  EXPECT_NEAR(np->x2, s.pl.leftmargin + 93 - 1, 1e-9);
  EXPECT_GE(np->x1, s.pl.leftmargin + 83);  // inside its column
}

// Without pressure there is no lateral check to fail, even where the
// in-plane stresses leave no capacity: a negative p prints its row with
// 0.00 (as the window shows it on white), p = 0 prints no row at all.
TEST(Report, NoPressureIsNeverNotPassed) {
  // Sigx1 = Sigx2 = -400, fy 355 (typed), t 12: q = 1 - (400/355)^2 =
  // -0.26959, PsiA = q / sqrt(1 - 0.75 (400/355)^2) = -1.2331, PsiB = q,
  // pd = 4 x 355 x (12/2000)^2 ... < 0.
  for (const float p : {0.0f, -0.01f}) {
    SCOPED_TRACE(p);
    state s = started();
    s.in.platemat = s.matpl.last;
    s.in.fyp = 355;
    s.in.t = 12;
    s.in.sigx1 = s.in.sigx2 = -400;
    s.in.sigy1 = s.in.sigy3 = s.in.tau = 0;
    s.in.p = p;
    ASSERT_TRUE(calcplate(s));
    ASSERT_LT(s.res.pallow, 0);
    EXPECT_FALSE(s.res.latnotpassed);
    const auto g = outputlabels(s);
    EXPECT_EQ(g.labels[static_cast<std::size_t>(outlabel::opllauf)].caption, "0.00");
    EXPECT_EQ(g.labels[static_cast<std::size_t>(outlabel::opllauf)].back, frame::labelback::white);
    printed out;
    print(s, out);
    EXPECT_EQ(text(out.report, "not passed"), nullptr);
    const auto* lat = text(out.report, "Lat ch 3.3.5");
    if (p == 0) {
      EXPECT_EQ(lat, nullptr);
    } else {
      ASSERT_NE(lat, nullptr);
      const auto* uf = text(out.report, "0.00", lat->y1);
      ASSERT_NE(uf, nullptr);
      EXPECT_NEAR(uf->x2, s.pl.leftmargin + 93 - 3, 1e-9);
    }
  }
}

// A reason longer than the page is wide is broken at blanks, each line
// inside the page, one under the other from the line under the
// permissible usage factors.
TEST(Report, LongReasonIsBrokenAtBlanksInsideThePage) {
  state s = started();
  s.in.p = 0.01f;
  s.calc.computed = false;
  s.calc.why = frame::notmadeline(
      "square root of a negative number in the lateral pressure check (Tau, mean stresses), "
      "told at length so that it cannot stand on one line of the page");
  printed out;
  print(s, out);
  std::string joined;
  double line = 60;
  for (;; ++line) {
    const auto here = ontheline(out.report, line);
    if (here.empty()) break;
    ASSERT_EQ(here.size(), 1u);
    EXPECT_NEAR(here[0]->x1, s.pl.leftmargin, 1e-9);
    EXPECT_LE(here[0]->x2, s.pl.pagecols - 0.5 * s.pl.leftmargin + 1e-9) << here[0]->text;
    joined += (joined.empty() ? "" : " ") + here[0]->text;
  }
  EXPECT_GE(line, 62) << "at least two lines";
  EXPECT_EQ(joined, s.calc.why);
}

TEST(Report, SketchOnTheFirstInputRow) {
  // sketchy = 300 * (64 - 33) / 64 = 145.3 -> 145; the plate box at
  // (30 + 35, 145 + 25) in a scale 200 wide and 300 high, y upwards.
  state s = started();
  printed out;
  print(s, out);
  EXPECT_EQ(s.pl.sketchx, 30);
  EXPECT_EQ(s.pl.sketchy, 145);
  ASSERT_FALSE(out.sketch.empty());
  EXPECT_EQ(out.sketch.front().x1, 65);
  EXPECT_EQ(out.sketch.front().y1, 170);
  EXPECT_EQ(out.page.scaleheight(), -300);
  EXPECT_EQ(out.page.scalewidth(), 200);
  // Default stresses: 58 lines and 2 boxes of the sketch, its texts at 10 pt.
  EXPECT_EQ(count(out.sketch, frame::drawop::kind::line), 58);
  for (const auto& op : out.sketch) {
    if (op.what == frame::drawop::kind::text) {
      EXPECT_EQ(op.font.size, 10);
    }
  }
}

TEST(Report, CopiesAreIdentical) {
  state s = started();
  printed a, b;
  print(s, a);
  print(s, b);
  ASSERT_EQ(a.page.ops().size(), b.page.ops().size());
  for (std::size_t i = 0; i < a.page.ops().size(); ++i) {
    EXPECT_EQ(a.page.ops()[i].text, b.page.ops()[i].text);
    EXPECT_EQ(a.page.ops()[i].x1, b.page.ops()[i].x1);
    EXPECT_EQ(a.page.ops()[i].y1, b.page.ops()[i].y1);
  }
}

// No value crosses its "=", its label, another value, its table column or
// the page's edges, however wide: every input at the widest value of its
// field (-3.4E+38 for the single-precision ones, the lowest 16-bit and
// 32-bit numbers), a long material name, and a calculation whose results
// stand at the lowest double; both limit states, with and without
// pressure. A value too wide for its field is printed smaller until it fits.
TEST(Report, TheWidestValuesStayInTheirFields) {
  using frametest::widest;
  for (std::int16_t uls : {std::int16_t{0}, std::int16_t{1}}) {
    for (bool computed : {true, false}) {
      SCOPED_TRACE(std::string(uls == 0 ? "SLS" : "ULS") + (computed ? ", computed" : ", not computed"));
      state s = started();
      s.matpl.names[0] = "S460ML NV F420 Z35 of a long name";
      plateinput& in = s.in;
      in.uls = uls;
      in.fyp = in.l = in.s = widest<std::int16_t>();
      in.e = widest<std::int32_t>();
      in.ufb = in.t = in.sigx1 = in.sigx2 = in.sigy1 = in.sigy3 = in.tau = in.p = widest<float>();
      plateresults& r = s.res;
      r.stvm = r.buvm = r.lavm = r.sigex = r.sigey = r.taue = widest<double>();
      r.sigcrsls = r.sigcruls = r.ufbucksls = r.ufbuckuls = r.stuf = r.uflat = widest<double>();
      r.lambda = r.pallow = widest<float>();
      s.calc = {computed, computed ? "" : "Calculation not made - plate length l = -32768 is not greater than 0"};
      printed out;
      print(s, out);
      frametest::expectnothingcrosses(out.page, s.pl, pagewidth, pageheight, "Obrin1");
    }
  }
}

}  // namespace
}  // namespace obrin1
