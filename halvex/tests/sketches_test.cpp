// The plate-field and load sketches on the recording surface: every line
// and text at its place, for the new case and the cases that change them.
#include "halvex/core/sketches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "frame/core/recordingsurface.h"
#include "started.h"

namespace {

// A recorded line with its ends in drawing order. The comparison takes each coordinate within
// 1e-9, since moving by an origin and scaling leave rounding errors, but it keeps direction: the
// same line drawn from the other end counts as different, so an expected list must name the start
// first.
struct seg {
  double x1, y1, x2, y2;
  bool operator==(const seg& o) const {
    return std::fabs(x1 - o.x1) < 1e-9 && std::fabs(y1 - o.y1) < 1e-9 && std::fabs(x2 - o.x2) < 1e-9 &&
           std::fabs(y2 - o.y2) < 1e-9;
  }
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of seg.
// Without it a failed comparison would show raw bytes instead of coordinates.
void PrintTo(const seg& s, std::ostream* os) { *os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")"; }

struct label {
  std::string text;
  double x, y;
  bool operator==(const label& o) const {
    return text == o.text && std::fabs(x - o.x) < 1e-9 && std::fabs(y - o.y) < 1e-9;
  }
};
void PrintTo(const label& l, std::ostream* os) { *os << "\"" << l.text << "\" at (" << l.x << ", " << l.y << ")"; }

// A picture of the main window: 100 x 75 units, y upwards.
frame::recordingsurface picture() {
  frame::recordingsurface s(3180, 2385);
  s.scale(0, 75, 100, 0);
  return s;
}

// The lines drawn, moved back by the origin.
std::vector<seg> segs(const frame::recordingsurface& s, double x0 = 0, double y0 = 0) {
  std::vector<seg> out;
  // Takes the origin off again so that one expected list serves several origins: drawn at x0 = -8,
  // a line recorded at x = 27 comes back as 35. The order of drawing is kept, and the tests
  // compare it as well.
  for (const auto& op : s.lines()) out.push_back({op.x1 - x0, op.y1 - y0, op.x2 - x0, op.y2 - y0});
  return out;
}
std::vector<label> labels(const frame::recordingsurface& s, double x0 = 0, double y0 = 0) {
  std::vector<label> out;
  for (const auto& op : s.texts()) out.push_back({op.text, op.x1 - x0, op.y1 - y0});
  return out;
}

// The plate-field sketch of the drawing table, steps 3 to 13; the
// secondary stiffeners (steps 10 and 11) where asked for.
std::vector<seg> platefieldlines(bool secondary) {
  std::vector<seg> v = {
      {35, 32, 75, 32}, {35, 30, 75, 30}, {35, 31.5, 75, 31.5}, {90, 20, 90, 45},
      {90, 45, 87, 45}, {87, 45, 87, 43}, {90, 32, 87, 32},     {87, 32, 87, 30},
      {90, 20, 87, 20}, {87, 20, 87, 18}, {25, 20, 25, 45},     {23, 45, 27, 45},
      {23, 32, 27, 32}, {23, 20, 27, 20}, {35, 8, 35, 12},      {75, 8, 75, 12},
      {35, 10, 75, 10},
  };
  // These five lines go in the middle, after the 17 fixed ones and before the last four, because
  // vectors compare element by element. Appended at the end, the same lines would fail the test.
  // The list has 26 lines with them and 21 without.
  if (secondary) {
    for (seg s : {seg{47, 32, 47, 45}, seg{65, 32, 65, 45}, seg{47, 60, 65, 60}, seg{47, 58, 47, 62},
                  seg{65, 58, 65, 62}}) {
      v.push_back(s);
    }
  }
  for (seg s : {seg{55, 30, 55, 26}, seg{35, 38, 35, 52}, seg{55, 48, 55, 52}, seg{35, 50, 55, 50}}) v.push_back(s);
  return v;
}

std::vector<label> platefieldtexts(bool secondary) {
  std::vector<label> v = {{"s2", 17, 29}, {"s1", 17, 42}, {"PL2", 50, 28}, {"PL1", 50, 42}, {"l >= s", 50, 18}};
  if (secondary) v.push_back({"lv", 55, 67});
  v.push_back({"lt", 45, 58});
  return v;
}

TEST(PlateFieldSketch, ScreenModeAtTheWindowsOrigin) {
  halvex::state s = halvextest::started();
  frame::recordingsurface pic = picture();
  // A width other than the expected 1, so the check below shows that the sketch sets its own and
  // doesn't take over the surface's.
  pic.setdrawwidth(3);
  halvex::drawplatefield(pic, -8, 2, 0, s.pc.input);
  const auto boxes = pic.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  const auto& b = boxes[0];
  EXPECT_EQ(seg({b.x1, b.y1, b.x2, b.y2}), seg({35 - 8, 22, 75 - 8, 47}));
  EXPECT_EQ(segs(pic, -8, 2), platefieldlines(true));
  EXPECT_EQ(labels(pic, -8, 2), platefieldtexts(true));
  for (const auto& op : pic.lines()) {
    EXPECT_EQ(op.width, 1);  // the sketch sets its line width
    EXPECT_EQ(op.style, frame::linestyle::solid);
  }
  // On the picture the sketch covers x 9 to 82 and y 10 to 69.
  double xmin = 1e9, xmax = -1e9;
  // Lines reach from 23 - 8 = 15 to 90 - 8 = 82. The 9 named above is the place of the texts "s1"
  // and "s2", 17 - 8, and these aren't in lines().
  for (const auto& l : pic.lines()) {
    xmin = std::min({xmin, l.x1, l.x2});
    xmax = std::max({xmax, l.x1, l.x2});
  }
  EXPECT_EQ(xmin, 15);
  EXPECT_EQ(xmax, 82);
}

TEST(PlateFieldSketch, SecondaryStiffenersInPrintModeOnlyWithAnLv) {
  halvex::state s = halvextest::started();
  // Only mode 1 looks at lv: the stiffeners are left out when both values are zero, and one value
  // above zero is enough to draw them. Modes 0 and 2 draw them even with both at zero.
  for (const auto& [lv1, lv2, mode, drawn] :
       {std::tuple{0.f, 0.f, 1, false}, std::tuple{0.f, 0.f, 0, true}, std::tuple{0.f, 900.f, 1, true},
        std::tuple{3000.f, 3000.f, 1, true}, std::tuple{0.f, 0.f, 2, true}}) {
    s.pc.input.lv[1] = lv1;
    s.pc.input.lv[2] = lv2;
    frame::recordingsurface pic = picture();
    halvex::drawplatefield(pic, 30, 200, mode, s.pc.input);
    EXPECT_EQ(segs(pic, 30, 200), platefieldlines(drawn)) << lv1 << " " << lv2 << " mode " << mode;
    EXPECT_EQ(labels(pic, 30, 200), platefieldtexts(drawn));
  }
}

TEST(PlateFieldSketch, NothingButLvChangesIt) {
  halvex::state s = halvextest::started();
  frame::recordingsurface a = picture();
  halvex::drawplatefield(a, -8, 2, 0, s.pc.input);
  auto& in = s.pc.input;
  in.t = 5;
  in.s[1] = 100;
  in.l = 10000;
  in.tau = -70;
  in.p = 0.2f;
  in.sigx1 = 50;
  frame::recordingsurface b = picture();
  halvex::drawplatefield(b, -8, 2, 0, in);
  EXPECT_EQ(segs(a), segs(b));
  EXPECT_EQ(labels(a), labels(b));
}

// The load sketch's fixed part: the panel with its dashed middle line, the
// plate edge-on and the four shear arrows.
const std::vector<seg> loadframe = {
    {35, 32, 75, 32}, {35, 30, 75, 30}, {35, 31.5, 75, 31.5}, {92, 20, 92, 45}, {92, 45, 89, 45},
    {89, 45, 89, 43}, {92, 32, 89, 32}, {89, 32, 89, 30},     {92, 20, 89, 20}, {89, 20, 89, 18},
    {50, 47, 65, 47}, {65, 47, 63, 49}, {50, 17, 65, 17},     {50, 17, 52, 15}, {33, 25, 33, 35},
    {33, 25, 31, 29}, {77, 25, 77, 35}, {77, 35, 79, 33},
};
const std::vector<label> cornernumbers = {{"2", 32, 19}, {"1", 31, 47}, {"3", 76, 47}};

// Starts from the new case and replaces the five loads, leaving the other inputs as started.
// Nothing is recalculated, as the sketch is handed the input only. sx1 and sy1 are double because
// one test passes values near 1e308, far beyond the range of a float.
halvex::state loads(double sx1, float sx2, double sy1, float sy3, float p) {
  halvex::state s = halvextest::started();
  auto& in = s.pc.input;
  in.sigx1 = sx1;
  in.sigx2 = sx2;
  in.sigy1 = sy1;
  in.sigy3 = sy3;
  in.p = p;
  return s;
}

TEST(LoadSketch, NothingLoadedShowsThePanelTheShearArrowsAndTheCorners) {
  const halvex::state s = loads(0, 0, 0, 0, 0);
  frame::recordingsurface pic = picture();
  pic.setdrawwidth(2);
  halvex::drawstresses(pic, 0, 0, s.pc.input);
  const auto boxes = pic.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(seg({boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}), seg({35, 20, 75, 45}));
  EXPECT_EQ(segs(pic), loadframe);
  EXPECT_EQ(labels(pic), cornernumbers);
  const auto l = pic.lines();
  EXPECT_EQ(l[2].style, frame::linestyle::dash);  // the stiffener's middle line
  EXPECT_EQ(l[1].style, frame::linestyle::solid);
  EXPECT_EQ(l[3].style, frame::linestyle::solid);
  EXPECT_EQ(l[0].width, 2);  // the width is the surface's
}

TEST(LoadSketch, NewCaseHatchedRectanglesWithHeadsTowardsThePanel) {
  const halvex::state s = halvextest::started();  // Sigx -100, -100; Sigy -30, -30; p 0
  frame::recordingsurface pic = picture();
  halvex::drawstresses(pic, -5, 2, s.pc.input);
  std::vector<seg> expected = loadframe;
  // With both stresses equal to the largest magnitude the diagram has its full depth of 8: 20 - 8
  // = 12. The order is baseline, outer edge, 11 hatches 2.5 apart from the top down, then two
  // strokes for each head.
  expected.push_back({20, 45, 20, 20});
  expected.push_back({12, 45, 12, 20});
  for (int i = 0; i <= 10; ++i) expected.push_back({12, 45 - 2.5 * i, 20, 45 - 2.5 * i});
  for (seg h : {seg{20, 45, 18, 47}, seg{20, 45, 18, 43}, seg{20, 20, 18, 22}, seg{20, 20, 18, 18}}) {
    expected.push_back(h);
  }
  expected.push_back({35, 58, 75, 58});
  expected.push_back({35, 66, 75, 66});
  for (int i = 0; i <= 20; ++i) expected.push_back({35 + 2.0 * i, 66, 35 + 2.0 * i, 58});
  for (seg h : {seg{35, 58, 37, 60}, seg{35, 58, 33, 60}, seg{75, 58, 77, 60}, seg{75, 58, 73, 60}}) {
    expected.push_back(h);
  }
  EXPECT_EQ(segs(pic, -5, 2), expected);
  std::vector<label> texts = {{"Sigx", 13, 17}, {"Sigy", 77, 65}};
  texts.insert(texts.end(), cornernumbers.begin(), cornernumbers.end());
  EXPECT_EQ(labels(pic, -5, 2), texts);
}

// The lines of the Sigx diagram: baseline, edge, 11 hatches, then heads.
std::vector<seg> sigxlines(const frame::recordingsurface& pic) {
  std::vector<seg> all = segs(pic);
  // Skips the 18 frame lines, which the recording must hold. Whatever is drawn after Sigx is still
  // in the result, so its size is the Sigx count only where Sigy and p are zero.
  return {all.begin() + static_cast<long>(loadframe.size()), all.end()};
}

TEST(LoadSketch, LongitudinalDiagramChangingSign) {
  // Sigx1 = -100, Sigx2 = 50: M = 100, x1 = 20 - 8 = 12, x2 = 20 + 4 = 24;
  // hatches from 12 + 1.2 i, the top head points right (compression), the
  // bottom head left (tension).
  const halvex::state s = loads(-100, 50, 0, 0, 0);
  frame::recordingsurface pic = picture();
  halvex::drawstresses(pic, 0, 0, s.pc.input);
  const auto l = sigxlines(pic);
  ASSERT_EQ(l.size(), 2u + 11u + 4u);
  EXPECT_EQ(l[0], seg({20, 45, 20, 20}));
  EXPECT_EQ(l[1], seg({12, 45, 24, 20}));
  // Hatches start on the sloping edge and end at the baseline, so they turn over where the stress
  // changes sign: i = 6 starts at 19.2, left of 20, and i = 7 at 20.4, right of it.
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(l[2 + i], seg({12 + 1.2 * i, 45 - 2.5 * i, 20, 45 - 2.5 * i}));
  EXPECT_EQ(l[13], seg({20, 45, 18, 47}));
  EXPECT_EQ(l[14], seg({20, 45, 18, 43}));
  EXPECT_EQ(l[15], seg({20, 20, 22, 22}));
  EXPECT_EQ(l[16], seg({20, 20, 22, 18}));
}

TEST(LoadSketch, LongitudinalDiagramIsNotRounded) {
  // x2 = 20 + 8 x 50 / 90 = 24.444...
  const halvex::state s = loads(-90, 50, 0, 0, 0);
  frame::recordingsurface pic = picture();
  halvex::drawstresses(pic, 0, 0, s.pc.input);
  // This is the edge's lower end. The tolerance is wider than in seg because the expected number
  // is cut after seven decimals; rounding to whole units would give 24 and fail.
  EXPECT_NEAR(sigxlines(pic)[1].x2, 24.4444444, 1e-6);
}

TEST(LoadSketch, OnlySigx2HasNoHeadAtTheTop) {
  const halvex::state s = loads(0, -60, 0, 0, 0);
  frame::recordingsurface pic = picture();
  halvex::drawstresses(pic, 0, 0, s.pc.input);
  const auto l = sigxlines(pic);
  ASSERT_EQ(l.size(), 2u + 11u + 2u);
  // A zero stress leaves the edge on the baseline at 20, while -60 is its own largest magnitude
  // and gets the full depth of 8. No head is drawn for the zero end, so the bottom head comes
  // right after the hatches, at index 13.
  EXPECT_EQ(l[1], seg({20, 45, 12, 20}));
  EXPECT_EQ(l[13], seg({20, 20, 18, 22}));
  EXPECT_EQ(l[14], seg({20, 20, 18, 18}));
  ASSERT_NE(pic.findtext("Sigx"), nullptr);
  EXPECT_EQ(pic.findtext("Sigy"), nullptr);
}

TEST(LoadSketch, TransverseDiagramRoundsOnlyItsRightEnd) {
  struct sigy {
    double s1;
    float s3;
    double y1, y3;
  } cases[] = {
      {-30, 20, 66, 53},  // 58 - 8 x 20/30 = 52.667, taken to 53
      {-90, 50, 66, 54},  // 58 - 8 x 50/90 = 53.556, taken to 54
      {20, -30, 58 - 8 * 20.0 / 30, 66},  // the left end stays exact: 52.667
      {10, 10, 50, 50},
      // 58 - 8 x 13/16 = 51.5, halves to the even 52
      {16, 13, 50, 52},
  };
  for (const auto& c : cases) {
    const halvex::state s = loads(0, 0, c.s1, c.s3, 0);
    frame::recordingsurface pic = picture();
    halvex::drawstresses(pic, 0, 0, s.pc.input);
    const auto all = segs(pic);
    const std::vector<seg> l(all.begin() + static_cast<long>(loadframe.size()), all.end());
    ASSERT_GE(l.size(), 23u);
    EXPECT_EQ(l[0], seg({35, 58, 75, 58}));
    EXPECT_EQ(l[1], seg({35, c.y1, 75, c.y3})) << c.s1 << " " << c.s3;
    for (int i = 0; i <= 20; ++i) {
      // The hatches run to the edge as drawn, with its rounded right end, and not to the exact
      // stress: for -30 and 20 the middle one starts at 66 + (53 - 66) / 2 = 59.5.
      EXPECT_EQ(l[2 + i], seg({35 + 2.0 * i, c.y1 + (c.y3 - c.y1) * i / 20, 35 + 2.0 * i, 58}));
    }
  }
  // heads: compression towards the panel (down onto it), tension away
  const halvex::state s = loads(0, 0, -30, 20, 0);
  frame::recordingsurface pic = picture();
  halvex::drawstresses(pic, 0, 0, s.pc.input);
  const auto all = segs(pic);
  // With p at zero the heads of Sigy are the last four lines, left end before right. Strokes
  // reaching y 60 make the tip point down, strokes reaching 56 make it point up.
  const std::vector<seg> heads(all.end() - 4, all.end());
  EXPECT_EQ(heads, (std::vector<seg>{{35, 58, 37, 60}, {35, 58, 33, 60}, {75, 58, 77, 56}, {75, 58, 73, 56}}));
  // with -30 and 20 the stations step by (53 - 66) / 20 = -0.65
  EXPECT_NEAR(all[loadframe.size() + 3].y1 - all[loadframe.size() + 2].y1, -0.65, 1e-12);
}

TEST(LoadSketch, PressureBlockOnTheSideItActsFrom) {
  // xa is where the arrow tips are and xb the far side of the block. The block is 4 wide for 0.1
  // as well as for -0.05, so between these two only the sign of p makes a difference.
  for (const auto& [p, xa, xb] : {std::tuple{0.1f, 87.0, 83.0}, std::tuple{-0.05f, 95.0, 99.0}}) {
    SCOPED_TRACE(p);
    const halvex::state s = loads(0, 0, 0, 0, p);
    frame::recordingsurface pic = picture();
    halvex::drawstresses(pic, 0, 0, s.pc.input);
    const auto all = segs(pic);
    const std::vector<seg> l(all.begin() + static_cast<long>(loadframe.size()), all.end());
    ASSERT_EQ(l.size(), 2u + 11u + 4u);
    // the tips lie on the side nearer the plate (x 87 from the stiffener
    // side, x 95 from the plate side)
    EXPECT_EQ(l[0], seg({xa, 45, xa, 20}));
    EXPECT_EQ(l[1], seg({xb, 45, xb, 20}));
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(l[2 + i], seg({xb, 45 - 2.5 * i, xa, 45 - 2.5 * i}));
    const double back = p > 0 ? xa - 2 : xa + 2;
    EXPECT_EQ(l[13], seg({xa, 45, back, 47}));
    EXPECT_EQ(l[14], seg({xa, 45, back, 43}));
    EXPECT_EQ(l[15], seg({xa, 20, back, 22}));
    EXPECT_EQ(l[16], seg({xa, 20, back, 18}));
    const frame::drawop* t = pic.findtext("p");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x1, p > 0 ? 83 : 95);
    EXPECT_EQ(t->y1, 17);
  }
}

TEST(LoadSketch, ShearAndTheOtherInputsDoNotChangeIt) {
  halvex::state s = halvextest::started();
  frame::recordingsurface a = picture();
  halvex::drawstresses(a, -5, 2, s.pc.input);
  s.pc.input.tau = -200;
  s.pc.input.t = 8;
  s.pc.input.lv[1] = 0;
  frame::recordingsurface b = picture();
  halvex::drawstresses(b, -5, 2, s.pc.input);
  EXPECT_EQ(segs(a), segs(b));
  // the stresses scale to their larger magnitude: -200 and -200 draw as -100, -100
  s.pc.input.sigx1 = -200;
  s.pc.input.sigx2 = -200;
  s.pc.input.sigy1 = -7;
  s.pc.input.sigy3 = -7;
  frame::recordingsurface c = picture();
  halvex::drawstresses(c, -5, 2, s.pc.input);
  // The first recording still holds the drawing for -100 and -30, and 8 x 200 / 200 gives the same
  // depth as 8 x 100 / 100. Sigx and Sigy scale separately: -7 also gets the full depth next to
  // -200.
  EXPECT_EQ(segs(a), segs(c));
}

}  // namespace

namespace {

// A stress near the largest double (a case file may hold one): the diagram
// is drawn to the same scale as any other, every coordinate finite.
TEST(LoadSketch, StressesNearTheLargestDoubleGiveFiniteCoordinates) {
  const double big = std::numeric_limits<double>::max();
  // Here 8 x 1e308 would overflow, as the largest double is about 1.8e308, so multiplying by the
  // depth before dividing by the larger magnitude would give infinity. Between them the pairs give
  // each direction a huge stress of either sign.
  for (const auto& [sx1, sy1] : {std::pair{1e308, -big}, std::pair{-big, 2e307}}) {
    const halvex::state s = loads(sx1, -100, sy1, 30, 0);
    frame::recordingsurface pic = picture();
    halvex::drawstresses(pic, 0, 0, s.pc.input);
    for (const auto& op : pic.ops()) {
      ASSERT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                  std::isfinite(op.y2));
    }
    // Sigy lines follow in this list, but index 1 is still the edge of Sigx.
    const auto l = sigxlines(pic);
    // Sigx1 at full scale (x = 20 -+ 8), Sigx2 = -100 at nearly nothing
    EXPECT_EQ(l[1].x1, sx1 > 0 ? 28 : 12);
    EXPECT_NEAR(l[1].x2, 20, 1e-9);
  }
}

}  // namespace
