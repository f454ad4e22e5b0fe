// The arrangement and load sketches on the recording surface: every line
// and text at its place, for the new case and the loads that change them.
#include "wendrix/core/sketches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "frame/core/recordingsurface.h"
#include "frame/tests/recorded.h"

namespace {

using frametest::label;
using frametest::seg;
using frametest::labels;
using frametest::segs;

frame::recordingsurface picture() {
  frame::recordingsurface s(3180, 2385);
  s.scale(0, 75, 100, 0);
  return s;
}

bool has(const std::vector<seg>& v, seg s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// The lines of one drawing that lie in a window of offsets.
std::vector<seg> inside(const std::vector<seg>& v, double xlo, double xhi, double ylo, double yhi) {
  std::vector<seg> out;
  for (const seg& s : v) {
    if (std::min(s.x1, s.x2) >= xlo && std::max(s.x1, s.x2) <= xhi && std::min(s.y1, s.y2) >= ylo &&
        std::max(s.y1, s.y2) <= yhi) {
      out.push_back(s);
    }
  }
  return out;
}

// The arrangement sketch as its drawing table lists it, in order.
std::vector<seg> geometrylines() {
  std::vector<seg> v = {{5, 50, 9, 50},   {5, 14, 9, 14},   {7, 50, 7, 14},   {12, 32, 14, 32},
                        {12, 26, 14, 26}, {13, 32, 13, 26}, {16, 50, 68, 50}, {16, 14, 68, 14},
                        {72, 50, 81, 50}, {72, 14, 81, 14}, {72, 50, 72, 14}, {80, 50, 80, 14},
                        {81, 50, 81, 14}, {17, 50, 17, 14}, {40, 50, 40, 14}, {67, 50, 67, 14}};
  for (double x : {16, 18, 39, 41, 66, 68}) v.push_back({x, 50, x, 14});
  for (seg s : {seg{40, 7, 40, 3}, seg{67, 7, 67, 3}, seg{17, 7, 17, 3}, seg{17, 5, 67, 5}}) v.push_back(s);
  for (double y : {44, 38, 32, 26, 20}) {
    for (seg s : {seg{18, y, 39, y}, seg{41, y, 66, y}, seg{72, y, 76, y}, seg{76, y, 76, y - 2}}) v.push_back(s);
  }
  for (seg s : {seg{76, 38, 80, 38}, seg{85, 38, 89, 38}, seg{76, 26, 80, 26}, seg{85, 26, 89, 26},
                seg{87, 38, 87, 26}}) {
    v.push_back(s);
  }
  return v;
}

TEST(ArrangementSketch, EveryLineAndTextAtTheWindowsOrigin) {
  frame::recordingsurface s = picture();
  s.setdrawwidth(3);
  s.setdrawstyle(frame::linestyle::dot);
  wendrix::drawgeometry(s, 4, 2);
  EXPECT_EQ(segs(s, 4, 2), geometrylines());
  const std::vector<label> want = {{" S", 0, 35}, {"s", 9, 32}, {"l1", 28, 13}, {"l2", 52, 13}, {"St", 90, 35}};
  EXPECT_EQ(labels(s, 4, 2), want);
  // On the 75-unit picture the plan's ends lie at y 52 and 16.
  EXPECT_TRUE(has(segs(s, 0, 0), seg{20, 52, 72, 52}));
  EXPECT_TRUE(has(segs(s, 0, 0), seg{20, 16, 72, 16}));
  // Width and style left behind.
  EXPECT_EQ(s.drawwidth(), 1);
  EXPECT_EQ(s.drawstyle(), frame::linestyle::solid);
}

TEST(ArrangementSketch, OnlyThePlateIsWideAndOnlyTheCentreLinesDashed) {
  frame::recordingsurface s = picture();
  wendrix::drawgeometry(s, 0, 0);
  std::vector<seg> wide, dashed;
  for (const auto& op : s.lines()) {
    if (op.width != 1) wide.push_back({op.x1, op.y1, op.x2, op.y2});
    if (op.style == frame::linestyle::dash) dashed.push_back({op.x1, op.y1, op.x2, op.y2});
    EXPECT_TRUE(op.width == 1 || op.width == 2);
  }
  EXPECT_EQ(wide, (std::vector<seg>{{72, 50, 72, 14}}));
  EXPECT_EQ(dashed, (std::vector<seg>{{17, 50, 17, 14}, {40, 50, 40, 14}, {67, 50, 67, 14}}));
}

// The panel, girders, stiffeners and end numbers: drawn whatever the loads.
TEST(LoadSketch, TheStructureIsAlwaysDrawn) {
  frame::recordingsurface s = picture();
  wendrix::drawstresses(s, 3, 2, {});
  const std::vector<seg> v = segs(s, 3, 2);
  std::vector<seg> want = {{16, 50, 68, 50}, {16, 14, 68, 14}, {80, 50, 89, 50}, {80, 14, 89, 14},
                           {80, 50, 80, 14}, {88, 50, 88, 14}, {89, 50, 89, 14}, {17, 50, 17, 14},
                           {40, 50, 40, 14}, {67, 50, 67, 14}};
  for (double x : {16, 18, 39, 41, 66, 68}) want.push_back({x, 50, x, 14});
  for (double y : {44, 38, 32, 26, 20}) {
    for (seg g : {seg{18, y, 39, y}, seg{41, y, 66, y}, seg{80, y, 84, y}, seg{84, y, 84, y - 2}}) want.push_back(g);
  }
  EXPECT_EQ(v, want);
  // No diagrams, no "Sigx" or "Sigy": only the end numbers.
  EXPECT_EQ(labels(s, 3, 2), (std::vector<label>{{"2", 39, 13}, {"1", 39, 57}}));
  EXPECT_EQ(s.drawwidth(), 1);
  EXPECT_EQ(s.drawstyle(), frame::linestyle::solid);
}

// The new case: Sigx1 = Sigx2 = -100, Sigy = -30, p = 0.
TEST(LoadSketch, NewCase) {
  frame::recordingsurface s = picture();
  wendrix::drawstresses(s, 3, 2, {-100, -100, -30, 0});
  const std::vector<seg> v = segs(s, 3, 2);
  // Sigx: a rectangle from x -2 to 6 (8 units out, compression away from
  // the panel), heads toward the panel at both ends.
  EXPECT_TRUE(has(v, {6, 50, 6, 14}));
  EXPECT_TRUE(has(v, {-2, 50, -2, 14}));
  for (int k = 0; k <= 10; ++k) EXPECT_TRUE(has(v, {-2, 50 - 3.6 * k, 6, 50 - 3.6 * k})) << k;
  for (seg g : {seg{6, 50, 4, 52}, seg{6, 50, 4, 48}, seg{6, 14, 4, 16}, seg{6, 14, 4, 12}}) EXPECT_TRUE(has(v, g));
  // Sigy: both ends at 63 + 8 = 71, heads pointing down.
  EXPECT_TRUE(has(v, {17, 63, 68, 63}));
  EXPECT_TRUE(has(v, {17, 71, 68, 71}));
  for (int k = 0; k <= 20; ++k) EXPECT_TRUE(has(v, {17 + 51.0 * k / 20, 71, 17 + 51.0 * k / 20, 63})) << k;
  for (seg g : {seg{17, 63, 19, 65}, seg{17, 63, 15, 65}, seg{68, 63, 70, 65}, seg{68, 63, 66, 65}}) {
    EXPECT_TRUE(has(v, g));
  }
  // No pressure block on either side.
  EXPECT_TRUE(inside(v, 90, 97, 14, 52).empty());
  EXPECT_TRUE(inside(v, 73, 77.5, 12, 52).empty());
  EXPECT_EQ(labels(s, 3, 2),
            (std::vector<label>{{"Sigx", -2, 12}, {"Sigy", 73, 68}, {"2", 39, 13}, {"1", 39, 57}}));
}

TEST(LoadSketch, SigxChangingSignAlongTheGirder) {
  frame::recordingsurface s = picture();
  wendrix::drawstresses(s, 0, 0, {-100, 50, 0, 0});
  const std::vector<seg> v = segs(s, 0, 0);
  // m = 100: a1 = 6 - 8 = -2, a2 = 6 + 4 = 10.
  EXPECT_TRUE(has(v, {-2, 50, 10, 14}));
  // Hatch k = 5 at y 32 starts at -2 - 5 * (-12) / 10 = 4.
  EXPECT_TRUE(has(v, {4, 32, 6, 32}));
  EXPECT_TRUE(has(v, {6, 50, 4, 52}));   // toward the panel at end 1
  EXPECT_TRUE(has(v, {6, 14, 8, 16}));   // away from it at end 2
  EXPECT_FALSE(has(v, {6, 14, 4, 16}));
  EXPECT_EQ(s.findtext("Sigy"), nullptr);
}

TEST(LoadSketch, SigyWithAFraction) {
  {
    // -30.4: r = -30, divisor 30.4; bl = 71, br = 63 + 240/30.4 = 70.8947...
    frame::recordingsurface s = picture();
    wendrix::drawstresses(s, 0, 0, {0, 0, -30.4, 0});
    const std::vector<seg> v = segs(s, 0, 0);
    const double br = static_cast<float>(63 + 240 / 30.4);
    EXPECT_NEAR(br, 70.8947, 1e-4);
    EXPECT_TRUE(has(v, {17, 71, 68, br}));
    EXPECT_TRUE(has(v, {68, 63, 70, 65}));
    EXPECT_EQ(s.findtext("Sigx"), nullptr);
  }
  {
    // 0.3: r = 0; a triangle from (17, 55) to (68, 63), an upward head at
    // the left end only.
    frame::recordingsurface s = picture();
    wendrix::drawstresses(s, 0, 0, {0, 0, 0.3, 0});
    const std::vector<seg> v = segs(s, 0, 0);
    EXPECT_TRUE(has(v, {17, 55, 68, 63}));
    EXPECT_TRUE(has(v, {17, 63, 19, 61}));
    EXPECT_TRUE(has(v, {17, 63, 15, 61}));
    EXPECT_TRUE(inside(v, 66, 70, 60, 66).size() == 1u);  // only the last hatch line at x 68
  }
}

TEST(LoadSketch, PressureOnEitherSide) {
  struct side {
    double p, base, outline, text;
    double barb;  // x where the barbs end
  };
  for (const side& c : {side{0.05, 96, 92, 92, 94}, side{-0.05, 73, 77, 73, 75}}) {
    frame::recordingsurface s = picture();
    wendrix::drawstresses(s, 3, 2, {0, 0, 0, c.p});
    const std::vector<seg> v = segs(s, 3, 2);
    EXPECT_TRUE(has(v, {c.base, 50, c.base, 14})) << c.p;
    EXPECT_TRUE(has(v, {c.outline, 50, c.outline, 14})) << c.p;
    for (int k = 0; k <= 10; ++k) EXPECT_TRUE(has(v, {c.outline, 50 - 3.6 * k, c.base, 50 - 3.6 * k})) << k;
    for (seg g : {seg{c.outline, 50, c.barb, 52}, seg{c.outline, 50, c.barb, 48}, seg{c.outline, 14, c.barb, 16},
                  seg{c.outline, 14, c.barb, 12}}) {
      EXPECT_TRUE(has(v, g)) << c.p;
    }
    const frame::drawop* t = s.findtext("p");
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->x1 - 3, c.text);
    EXPECT_DOUBLE_EQ(t->y1 - 2, 11);
  }
}

// A Sigy beyond the 16-bit range: the copy is clamped and the sketch drawn.
TEST(LoadSketch, HugeSigyIsClamped) {
  struct c {
    double in;
    std::int16_t out;
  };
  for (c k : {c{-30.5, -30}, c{-31.5, -32}, c{32767.4, 32767}, c{40000, 32767}, c{-1e30, -32767},
              c{std::numeric_limits<double>::infinity(), 32767}, c{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    EXPECT_EQ(wendrix::roundedsigy(k.in), k.out) << k.in;
  }
  frame::recordingsurface s = picture();
  wendrix::drawstresses(s, 0, 0, {0, 0, -40000, 0});
  // divisor 40000: bl = 71, br = 63 + 8 * 32767 / 40000 = 69.5534.
  EXPECT_TRUE(has(segs(s, 0, 0), {17, 71, 68, static_cast<float>(63 + 8 * 32767.0 / 40000)}));
}

}  // namespace

namespace {

// Every point a drawing put on the surface, in user and device units, is a
// number.
void expectfinite(const frame::recordingsurface& s, const std::string& what) {
  for (const frame::drawop& op : s.ops()) {
    for (double v : {op.x1, op.y1, op.x2, op.y2, op.dx1, op.dy1, op.dx2, op.dy2}) {
      ASSERT_TRUE(std::isfinite(v)) << what << ": " << (op.text.empty() ? "a line" : op.text);
    }
  }
}

// Stresses a case file can hold that no typed value reaches: no value at
// all (an empty line, NaN) and values near the largest double, whose
// product with the diagram's depth overflows.
TEST(LoadSketch, HostileStressesDrawOnlyNumbers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double big = std::numeric_limits<double>::max();
  struct c {
    const char* what;
    wendrix::sketchloads loads;
  };
  const c cases[] = {
      {"Sigx1 without a value", {nan, -100, -30, 0}},
      {"Sigx1 and Sigy without a value", {nan, 0, nan, nan}},
      {"Sigx1 the largest double", {big, -100, -30, 0}},
      {"Sigx1 the lowest double", {-big, 50, -30, 0}},
      {"Sigy the largest double", {-100, -100, big, 0.05}},
      {"Sigy the lowest double", {-100, -100, -big, 0}},
      {"Sigx1 and Sigy near the largest double", {1e308, -100, -1e308, 0}},
  };
  for (const c& k : cases) {
    frame::recordingsurface s = picture();
    wendrix::drawstresses(s, 3, 2, k.loads);
    expectfinite(s, k.what);
  }
}

// A stress without a value lies on the base and draws no arrowhead; the
// other end of its diagram is drawn as it would be beside a zero.
TEST(LoadSketch, AStressWithoutAValueDrawsNoArrow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  frame::recordingsurface s = picture();
  wendrix::drawstresses(s, 0, 0, {nan, -100, nan, nan});
  frame::recordingsurface zero = picture();
  wendrix::drawstresses(zero, 0, 0, {0, -100, 0, 0});
  EXPECT_EQ(segs(s), segs(zero));
  EXPECT_EQ(labels(s), labels(zero));
  const std::vector<seg> v = segs(s);
  // The edge from the base at end 1 to 8 units out at end 2 (m = 100).
  EXPECT_TRUE(has(v, {6, 50, -2, 14}));
  for (seg g : {seg{6, 50, 4, 52}, seg{6, 50, 4, 48}, seg{6, 50, 8, 52}, seg{6, 50, 8, 48}}) {
    EXPECT_FALSE(has(v, g));
  }
  EXPECT_TRUE(has(v, {6, 14, 4, 16}));
  // No Sigy diagram and no pressure block.
  EXPECT_EQ(s.findtext("Sigy"), nullptr);
  EXPECT_EQ(s.findtext("p"), nullptr);
  // Nothing but no values: no diagram at all.
  frame::recordingsurface none = picture();
  wendrix::drawstresses(none, 0, 0, {nan, 0, nan, nan});
  EXPECT_EQ(none.findtext("Sigx"), nullptr);
}

// Near the largest double the diagram keeps its scale: the larger stress 8
// units out, the other in proportion (here nearly on the base).
TEST(LoadSketch, StressesNearTheLargestDoubleKeepTheScale) {
  const double big = std::numeric_limits<double>::max();
  frame::recordingsurface s = picture();
  wendrix::drawstresses(s, 0, 0, {big, -100, -big, 0});
  const std::vector<seg> v = segs(s);
  EXPECT_TRUE(has(v, {14, 50, 6, 14}));
  EXPECT_TRUE(has(v, {6, 50, 8, 52}));  // tension at end 1: away from the panel
  // Sigy: bl = 63 + 8 = 71; r = -32767, so br = 63 + 8 x 32767 / big = 63.
  EXPECT_TRUE(has(v, {17, 71, 68, 63}));
}

}  // namespace
