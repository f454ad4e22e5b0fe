// The printed report on the recording surface: every text on its line and
// column, the values of a worked case in both limit states, the results of a
// check that stopped, the sketch at its origin, two copies alike.
#include "obrin2/core/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/core/printjob.h"
#include "frame/core/recordingsurface.h"
#include "frame/core/resultrow.h"
#include "frame/tests/pagefit.h"
#include "obrin2/core/calcplate.h"
#include "started.h"

namespace {

using namespace obrin2;

// An A4 page in twips (210 x 297 mm).
constexpr double pagewidth = 11906, pageheight = 16838;

// The new case with the page measured at start-up on A4 paper in arial 11.
state started() {
  state s = obrin2test::started();
  frame::recordingsurface printer(pagewidth, pageheight);
  frame::measurepage(s.pl, printer, pagewidth);
  return s;
}

frame::recordingsurface a4() { return frame::recordingsurface(pagewidth, pageheight); }

const frame::reportstamp fivepastnine{"31.12.2026", 9, 5};

// The worked case: plate 1000 x 300 x 30 mm of S355J2G3 (345 MPa at 30
// mm), E 210000, UFb 0.60, Sigx -100: SigEx 986.96, lambda 0.591, Sigcr
// 325.68, UF 0.307, permissible 0.66 (see the check's tests).
state workedcase(std::int16_t uls) {
  state s = started();
  s.in.l = 1000;
  s.in.s = 300;
  s.in.t = 30;
  s.in.platemat = obrin2test::s355row;
  s.in.uls = uls;
  calcplate(s);
  return s;
}

// The texts printed on one line, in order.
std::vector<std::string> line(const frame::recordingsurface& p, double y) {
  std::vector<std::string> out;
  for (const auto& op : p.texts()) {
    if (std::fabs(op.y1 - y) < 1e-9 && op.font.size >= 10) out.push_back(op.text);
  }
  return out;
}

// The text op on line y (a pointer into the surface's own record).
const frame::drawop* text(const frame::recordingsurface& p, const std::string& t, double y) {
  for (const auto& op : p.ops()) {
    if (op.what == frame::drawop::kind::text && op.text == t && std::fabs(op.y1 - y) < 1e-9) return &op;
  }
  return nullptr;
}

TEST(Report, InputRowsOfTheWorkedCase) {
  state s = workedcase(0);
  auto p = a4();
  printreport(s, p, fivepastnine);
  EXPECT_EQ(line(p, 32), (std::vector<std::string>{"Buckling control:", "SLS", "  Elastic buckling"}));
  EXPECT_EQ(line(p, 33), (std::vector<std::string>{"Basic usage factor:", "UFb", "=", "0.60"}));
  EXPECT_EQ(line(p, 34), (std::vector<std::string>{"Material:", "S355J2G3"}));
  EXPECT_EQ(line(p, 35), (std::vector<std::string>{"Material yield stress", "SigF", "=", "345", "  MPa"}));
  EXPECT_EQ(line(p, 36), (std::vector<std::string>{"Youngs modulus", "E", "=", "2.10E+5", "  MPa"}));
  EXPECT_EQ(line(p, 37), (std::vector<std::string>{"Plate geometry", "l", "=", "1000", "  mm"}));
  EXPECT_EQ(line(p, 38), (std::vector<std::string>{"s", "=", "300", "  mm"}));
  EXPECT_EQ(line(p, 39), (std::vector<std::string>{"t", "=", "30.0", "  mm"}));
  EXPECT_EQ(line(p, 40), (std::vector<std::string>{"Plate stress", "Sigx", "=", "-100.0", "  MPa"}));
}

TEST(Report, OutputRowsOfBothLimitStates) {
  for (const std::int16_t uls : {0, 1, 2}) {
    state s = workedcase(uls);
    auto p = a4();
    printreport(s, p, fivepastnine);
    // lambda < 1: both states give the same Sigcr and UF.
    EXPECT_EQ(line(p, 46),
              (std::vector<std::string>{"Elastic buckling stress", "SigEx", "=", "987.0", "  MPa"}));
    EXPECT_EQ(line(p, 47), (std::vector<std::string>{"Reduced slenderness", "lamda", "=", "0.59"}));
    EXPECT_EQ(line(p, 48), (std::vector<std::string>{"Buckling resistance", "Sigcr", "=", "325.7", "  MPa"}));
    EXPECT_EQ(line(p, 50), (std::vector<std::string>{"Usage factor", "UF", "=", "0.31"}));
    EXPECT_EQ(line(p, 52), (std::vector<std::string>{"Permissible Usage Factor", "UFp", "=", "0.66"}));
    EXPECT_EQ(line(p, 32)[1], uls == 0 ? "SLS" : "ULS");
    EXPECT_EQ(line(p, 32)[2], uls == 0 ? "  Elastic buckling" : "  Post buckling");
  }
}

TEST(Report, ChosenStateOfTheNewCase) {
  // New case (see the check's tests): SLS Sigcr 90.707, UF 1.1025; ULS
  // 105.597, 0.947. The report prints no colour: both are black.
  for (const std::int16_t uls : {0, 1}) {
    state s = started();
    s.in.uls = uls;
    calcplate(s);
    auto p = a4();
    printreport(s, p, fivepastnine);
    EXPECT_EQ(line(p, 48)[3], uls == 0 ? "90.7" : "105.6");
    EXPECT_EQ(line(p, 50)[3], uls == 0 ? "1.10" : "0.95");
    for (const auto& op : p.texts()) EXPECT_EQ(op.colour, 0) << op.text;
  }
}

TEST(Report, ValuesEndAtOneColumnAndUnitsFollow) {
  state s = workedcase(0);
  auto p = a4();
  printreport(s, p, fivepastnine);
  const frame::drawop* sigf = text(p, "345", 35);
  const frame::drawop* mat = text(p, "S355J2G3", 34);
  const frame::drawop* sls = text(p, "SLS", 32);
  ASSERT_TRUE(sigf && mat && sls);
  EXPECT_NEAR(sigf->x2, mat->x2, 1e-9);
  EXPECT_NEAR(sigf->x2, sls->x2, 1e-9);
  EXPECT_DOUBLE_EQ(sigf->x2, std::nearbyint(sigf->x2));  // a whole column
  // "=" 8 columns after the symbol, the value edge 17 after "=".
  const frame::drawop* symbol = text(p, "SigF", 35);
  const frame::drawop* equals = text(p, "=", 35);
  ASSERT_TRUE(symbol && equals);
  EXPECT_NEAR(equals->x1 - symbol->x1, 8, 1e-9);
  EXPECT_NEAR(sigf->x2, std::nearbyint(equals->x1 + 17), 1e-9);
  // The symbol column: the margin, the width of "Material yield stress:" in
  // arial 11 on the page grid, 6.
  frame::recordingsurface probe(pagewidth, pageheight);
  probe.scale(0, 0, s.pl.pagecols, s.pl.pagelines);
  probe.setfontsize(11);
  EXPECT_NEAR(symbol->x1, s.pl.leftmargin + probe.textwidth("Material yield stress:") + 6, 1e-6);
}

TEST(Report, TitleAndJobData) {
  state s = started();
  auto p = a4();
  printreport(s, p, fivepastnine);
  ASSERT_NE(text(p, "O B R I N 2", 3), nullptr);
  EXPECT_EQ(text(p, "O B R I N 2", 3)->font.size, 20);
  EXPECT_TRUE(text(p, "O B R I N 2", 3)->font.bold);
  EXPECT_NE(text(p, "Version 5.4", 5), nullptr);
  EXPECT_NE(text(p, "Buckling control of a simply supported plate with one free edge based on", 6), nullptr);
  EXPECT_NE(text(p, "DnV Classification Note No 30.1, July 1995", 7), nullptr);
  EXPECT_EQ(line(p, 12), (std::vector<std::string>{"Project: ", "Project", "Date:   ", "31.12.2026"}));
  EXPECT_EQ(line(p, 13), (std::vector<std::string>{"Identification:", "Test", "Time:", "9:5"}));
  EXPECT_EQ(line(p, 14), (std::vector<std::string>{"Filename:", "new file"}));
  // The time starts where the date starts; both end at the box's right side.
  EXPECT_NEAR(text(p, "9:5", 13)->x1, text(p, "31.12.2026", 12)->x1, 1e-9);
  EXPECT_NEAR(text(p, "31.12.2026", 12)->x2, s.pl.pagecols - 0.5 * s.pl.leftmargin, 1e-9);
  EXPECT_NEAR(text(p, "Time:", 13)->x1, text(p, "Date:   ", 12)->x1, 1e-9);
  const auto boxes = p.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0].x1, s.pl.leftmargin, 1e-9);
  EXPECT_NEAR(boxes[0].y1, 2, 1e-9);
  EXPECT_NEAR(boxes[0].x2, s.pl.pagecols - 0.5 * s.pl.leftmargin, 1e-9);
  EXPECT_NEAR(boxes[0].y2, 10, 1e-9);
  EXPECT_EQ(boxes[0].width, 6);
  ASSERT_NE(text(p, "INPUT:", 17), nullptr);
  EXPECT_TRUE(text(p, "INPUT:", 17)->font.bold && text(p, "INPUT:", 17)->font.italic &&
              text(p, "INPUT:", 17)->font.underline);
  ASSERT_NE(text(p, "OUTPUT:", 43), nullptr);
  EXPECT_EQ(text(p, "OUTPUT:", 43)->font.size, 12);
}

TEST(Report, FileNameInLowerCaseAndLongNamesWhole) {
  state s = started();
  s.app.curfile = "/Cases/North Jacket/PLATE-A2.OB2";
  s.in.proj = std::string(150, 'P');
  auto p = a4();
  printreport(s, p, fivepastnine);
  EXPECT_EQ(line(p, 14)[1], "/cases/north jacket/plate-a2.ob2");
  EXPECT_EQ(line(p, 12)[1], s.in.proj);
}

TEST(Report, ZeroUnderHashPatternsPrintsNoDigits) {
  state s = started();
  s.in.platemat = obrin2test::typedrow;
  s.in.fyp = 0;
  s.in.l = 0;
  s.in.s = 0;
  calcplate(s);
  auto p = a4();
  printreport(s, p, fivepastnine);
  EXPECT_EQ(line(p, 35), (std::vector<std::string>{"Material yield stress", "SigF", "=", "", "  MPa"}));
  EXPECT_EQ(line(p, 37), (std::vector<std::string>{"Plate geometry", "l", "=", "", "  mm"}));
  EXPECT_EQ(line(p, 38), (std::vector<std::string>{"s", "=", "", "  mm"}));
}

TEST(Report, StoppedCheckPrintsNotCalculatedAndWhy) {
  // l = 0 is no case; nothing of the previous results is printed as if it
  // belonged to this case.
  state s = started();
  s.in.l = 0;
  calcplate(s);
  auto p = a4();
  printreport(s, p, fivepastnine);
  EXPECT_EQ(line(p, 46), (std::vector<std::string>{"Elastic buckling stress", "SigEx", "=", "not calculated"}));
  EXPECT_EQ(line(p, 47), (std::vector<std::string>{"Reduced slenderness", "lamda", "=", "not calculated"}));
  EXPECT_EQ(line(p, 48), (std::vector<std::string>{"Buckling resistance", "Sigcr", "=", "not calculated"}));
  EXPECT_EQ(line(p, 50), (std::vector<std::string>{"Usage factor", "UF", "=", "not calculated"}));
  EXPECT_EQ(line(p, 52), (std::vector<std::string>{"Permissible Usage Factor", "UFp", "=", "0.66"}));
  EXPECT_EQ(line(p, whyline),
            (std::vector<std::string>{" Calculation not made - plate length l = 0 is not greater than 0 "}));
  // Mended, the results are back and the line is gone.
  s.in.l = 3000;
  calcplate(s);
  auto q = a4();
  printreport(s, q, fivepastnine);
  EXPECT_EQ(line(q, 50)[3], "1.10");
  EXPECT_TRUE(line(q, whyline).empty());
}

TEST(Report, LongReasonIsBrokenAtBlanksInsideThePage) {
  // The report prints the reason as the check left it; the longest the
  // check has words for (a negative fyp / SigEx, which the no-case test now
  // stops before) runs past the page in one line.
  state s = started();
  s.status.computed = false;
  s.status.why = frame::notmadeline(
      "square root of a negative number in the slenderness (fyp / SigEx is negative: a negative yield "
      "stress or E)");
  auto p = a4();
  printreport(s, p, fivepastnine);
  const auto first = line(p, whyline);
  const auto second = line(p, whyline + 1);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(first[0] + " " + second[0], s.status.why);
  EXPECT_TRUE(line(p, whyline + 2).empty());
  const double right = s.pl.pagecols - 0.5 * s.pl.leftmargin;
  for (const auto& op : p.ops()) {
    if (op.what == frame::drawop::kind::text && op.y1 >= whyline && op.y1 < whyline + 3) {
      EXPECT_LE(op.x2, right + 1e-9) << op.text;
    }
  }
}

TEST(Report, SketchStandsOnTheFirstInputRow) {
  // Origin (30, 300 x (64 - 32) / 64 = 150) in the sketch scale 200 x 300.
  state s = started();
  auto p = a4();
  printreport(s, p, fivepastnine);
  EXPECT_EQ(s.pl.sketchx, 30);
  EXPECT_EQ(s.pl.sketchy, 150);
  EXPECT_EQ(s.pl.pagelines, 64);
  EXPECT_EQ(s.pl.fontsize, 11.0f);
  // The plate's left edge from (30, 25) to (30, 45), offset by the origin;
  // the sketch's texts in 10 pt.
  bool found = false;
  for (const auto& op : p.lines()) {
    if (op.x1 == 60 && op.y1 == 175 && op.x2 == 60 && op.y2 == 195) found = true;
  }
  EXPECT_TRUE(found);
  const frame::drawop* sigx = nullptr;
  for (const auto& op : p.ops()) {
    if (op.what == frame::drawop::kind::text && op.text == "Sigx") sigx = &op;
  }
  ASSERT_NE(sigx, nullptr);
  EXPECT_DOUBLE_EQ(sigx->x1, 33);
  EXPECT_DOUBLE_EQ(sigx->y1, 187);
  EXPECT_EQ(sigx->font.size, 10);
  EXPECT_EQ(p.drawwidth(), 1);
}

TEST(Report, EverythingInsideThePage) {
  // The new case in ULS, and every case whose check stops.
  std::vector<state> cases;
  state s = started();
  s.in.uls = 1;
  cases.push_back(s);
  for (const auto& [l, fyp] : {std::pair<std::int16_t, std::int16_t>{0, 225}, {3000, 0}, {3000, -100}}) {
    state f = started();
    f.in.platemat = obrin2test::typedrow;
    f.in.l = l;
    f.in.fyp = fyp;
    cases.push_back(f);
  }
  for (state& c : cases) {
    calcplate(c);
    auto p = a4();
    printreport(c, p, fivepastnine);
    for (const auto& op : p.ops()) {
      EXPECT_GE(op.dx1, -1e-6) << op.text;
      EXPECT_LE(op.dx2, 11906 + 1e-6) << op.text;
      EXPECT_GE(op.dy1, -1e-6) << op.text;
      EXPECT_LE(op.dy1, 16838 + 1e-6) << op.text;
    }
  }
}

TEST(Report, TwoCopiesAreAlike) {
  state s = started();
  auto p = a4();
  auto q = a4();
  printreport(s, p, fivepastnine);
  const frame::printlayout after = s.pl;
  printreport(s, q, fivepastnine);
  ASSERT_EQ(p.ops().size(), q.ops().size());
  for (std::size_t i = 0; i < p.ops().size(); ++i) {
    EXPECT_EQ(p.ops()[i].text, q.ops()[i].text);
    EXPECT_DOUBLE_EQ(p.ops()[i].dx1, q.ops()[i].dx1);
    EXPECT_DOUBLE_EQ(p.ops()[i].dy1, q.ops()[i].dy1);
  }
  EXPECT_EQ(s.pl.pagecols, after.pagecols);
}

TEST(Report, DecimalComma) {
  obrin2test::decimalcomma comma;
  state s = workedcase(0);
  auto p = a4();
  printreport(s, p, fivepastnine);
  EXPECT_EQ(line(p, 33)[3], "0,60");
  EXPECT_EQ(line(p, 36)[3], "2,10E+5");
  EXPECT_EQ(line(p, 46)[3], "987,0");
}

// No value crosses its "=", its label, another value or the page's edges,
// however wide: every input at the widest value of its field (-3.4E+38 for
// the single-precision ones, the lowest 16-bit and 32-bit numbers), a long
// material name, and results at the lowest double; both limit states. A
// value too wide for its field is printed smaller until it fits.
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
      in.ufb = in.t = in.sigx = widest<float>();
      plateresults& r = s.res;
      r.lambda = r.sigex = r.sigcrsls = r.sigcruls = r.ufbucksls = widest<double>();
      r.ufbuckuls = widest<float>();
      s.status = {computed, computed ? "" : "Calculation not made - plate length l = -32768 is not greater than 0"};
      frame::recordingsurface p = a4();
      printreport(s, p, fivepastnine);
      frametest::expectnothingcrosses(p, s.pl, pagewidth, pageheight, "Obrin2");
    }
  }
}

}  // namespace
