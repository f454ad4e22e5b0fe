// The plate sketch on the recording surface: the fixed plate, dimensions
// and shear arrows, the two stress diagrams scaled to their larger end
// (8 units), the arrowheads by sign, diagrams left out for zero stresses.
#include "obrin1/core/sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frame/core/recordingsurface.h"

namespace obrin1 {
namespace {

struct seg {
  double x1, y1, x2, y2;
};

bool hasline(const std::vector<frame::drawop>& ls, seg s, double x0 = 0, double y0 = 0) {
  return std::any_of(ls.begin(), ls.end(), [&](const frame::drawop& op) {
    const auto eq = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    return eq(op.x1, s.x1 + x0) && eq(op.y1, s.y1 + y0) && eq(op.x2, s.x2 + x0) && eq(op.y2, s.y2 + y0);
  });
}

plateinput stresses(float sigx1, float sigx2, float sigy1, float sigy3) {
  plateinput in;
  in.sigx1 = sigx1;
  in.sigx2 = sigx2;
  in.sigy1 = sigy1;
  in.sigy3 = sigy3;
  in.tau = 40;
  return in;
}

frame::recordingsurface panel() {
  frame::recordingsurface s(2175, 975);
  s.scale(0, 75, 100, 0);  // x 0..100, y 0..75 upwards
  return s;
}

TEST(PlateSketch, DefaultCase) {
  frame::recordingsurface s = panel();
  drawplate(s, 0, 0, stresses(-100, -100, -30, -20));
  const auto boxes = s.boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].x1, 35);
  EXPECT_EQ(boxes[0].y1, 25);
  EXPECT_EQ(boxes[0].x2, 80);
  EXPECT_EQ(boxes[0].y2, 45);
  EXPECT_EQ(boxes[0].width, 2);
  EXPECT_EQ(boxes[0].style, frame::linestyle::solid);
  EXPECT_EQ(boxes[1].x1, 36);
  EXPECT_EQ(boxes[1].y2, 44);
  EXPECT_EQ(boxes[1].width, 1);
  EXPECT_EQ(boxes[1].style, frame::linestyle::dash);
  const auto ls = s.lines();
  // 6 dimension lines, 8 shear-arrow lines, Sigx 1 + 1 + 11 + 4, Sigy 1 + 1 + 21 + 4.
  EXPECT_EQ(ls.size(), 6u + 8u + 17u + 27u);
  for (const auto& op : ls) EXPECT_EQ(op.style, frame::linestyle::solid);
  // Sigx: both ends -100, a rectangle from x 12 to 20, arrowheads toward the plate.
  EXPECT_TRUE(hasline(ls, {12, 45, 12, 25}));
  EXPECT_TRUE(hasline(ls, {12, 45, 20, 45}));
  EXPECT_TRUE(hasline(ls, {12, 25, 20, 25}));
  EXPECT_TRUE(hasline(ls, {20, 45, 18, 47}));
  EXPECT_TRUE(hasline(ls, {20, 45, 18, 43}));
  EXPECT_TRUE(hasline(ls, {20, 25, 18, 27}));
  EXPECT_TRUE(hasline(ls, {20, 25, 18, 23}));
  // Sigy: m = 30, b1 = 58 + 8 = 66, b3 = 58 + 8 * 20/30 = 63.33, rounded 63.
  EXPECT_TRUE(hasline(ls, {35, 66, 80, 63}));
  EXPECT_TRUE(hasline(ls, {35, 66, 35, 58}));
  EXPECT_TRUE(hasline(ls, {80, 63, 80, 58}));
  EXPECT_TRUE(hasline(ls, {57.5, 64.5, 57.5, 58}));  // i = 10: 66 - 10 * 3/20
  EXPECT_TRUE(hasline(ls, {35, 58, 37, 60}));
  EXPECT_TRUE(hasline(ls, {80, 58, 78, 60}));
  // Fixed parts.
  EXPECT_TRUE(hasline(ls, {35, 13, 80, 13}));
  EXPECT_TRUE(hasline(ls, {87, 45, 87, 25}));
  EXPECT_TRUE(hasline(ls, {65, 47, 63, 49}));
  EXPECT_TRUE(hasline(ls, {50, 23, 52, 21}));
  EXPECT_TRUE(hasline(ls, {33, 30, 31, 32}));
  EXPECT_TRUE(hasline(ls, {82, 40, 84, 38}));
  std::vector<std::string> texts;
  for (const auto& op : s.texts()) texts.push_back(op.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"l (l>=s)", "s", "Sigx", "Sigy", "2", "1", "3", "t"}));
  const auto* t = s.findtext("Sigy");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x1, 55);
  EXPECT_EQ(t->y1, 72);
  EXPECT_EQ(s.drawwidth(), 1);
  EXPECT_EQ(s.drawstyle(), frame::linestyle::solid);
}

TEST(PlateSketch, DiagramsBySign) {
  struct diagramcase {
    const char* name;
    plateinput in;
    std::vector<seg> present;
    std::vector<seg> absent;
  };
  const std::vector<diagramcase> cases{
      // -100 and 0: a triangle, an arrowhead only at corner 1.
      {"triangle", stresses(-100, 0, -30, -20), {{12, 45, 20, 25}, {20, 45, 18, 47}},
       {{20, 25, 18, 27}, {20, 25, 22, 27}}},
      // -100 and 50: a1 = 12, a2 = 20 + 8 * 50/100 = 24; toward the plate at
      // the top, away from it at the bottom.
      {"crossing", stresses(-100, 50, -30, -20), {{12, 45, 24, 25}, {20, 45, 18, 43}, {20, 25, 22, 27},
                                                  {20, 25, 22, 23}},
       {{20, 25, 18, 27}}},
      // Sigy1 = 0, Sigy3 = 10: m = 10, b1 = 58, b3 = 50; one arrowhead, up.
      {"tension edge", stresses(-100, -100, 0, 10), {{35, 58, 80, 50}, {80, 58, 82, 56}, {80, 58, 78, 56}},
       {{35, 58, 37, 60}, {35, 58, 37, 56}}},
      // A tie takes the second value as divisor: |-50| = |50|, a1 = 12, a2 = 28.
      {"tie", stresses(-50, 50, -30, -20), {{12, 45, 28, 25}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame::recordingsurface s = panel();
    drawplate(s, 0, 0, c.in);
    const auto ls = s.lines();
    for (const seg& g : c.present) EXPECT_TRUE(hasline(ls, g)) << g.x1 << "," << g.y1 << " " << g.x2 << "," << g.y2;
    for (const seg& g : c.absent) EXPECT_FALSE(hasline(ls, g)) << g.x1 << "," << g.y1 << " " << g.x2 << "," << g.y2;
  }
}

TEST(PlateSketch, ZeroStressesLeaveTheirDiagramOut) {
  frame::recordingsurface s = panel();
  plateinput in = stresses(0, 0, 0, 0);
  in.tau = 0;  // the shear arrows are drawn whatever Tau is
  drawplate(s, 0, 0, in);
  EXPECT_EQ(s.lines().size(), 14u);
  EXPECT_EQ(s.findtext("Sigx"), nullptr);
  EXPECT_EQ(s.findtext("Sigy"), nullptr);
  EXPECT_NE(s.findtext("1"), nullptr);
  EXPECT_TRUE(hasline(s.lines(), {50, 47, 65, 47}));
}

TEST(PlateSketch, DrawsAtTheOrigin) {
  frame::recordingsurface s = panel();
  drawplate(s, 30, 145, stresses(-100, -100, -30, -20));
  EXPECT_EQ(s.boxes()[0].x1, 65);
  EXPECT_EQ(s.boxes()[0].y1, 170);
  EXPECT_TRUE(hasline(s.lines(), {35, 66, 80, 63}, 30, 145));
  EXPECT_EQ(s.findtext("t")->x1, 86);
  EXPECT_EQ(s.findtext("t")->y1, 182);
}

}  // namespace
}  // namespace obrin1
