// The plate sketch on the recording surface: every line with its style and
// every text at its place, on the window's picture and at the report's
// origin.
#include "obrin2/core/sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame/core/recordingsurface.h"

namespace {

using frame::linestyle;

struct seg {
  double x1, y1, x2, y2;
  linestyle style;
  bool operator==(const seg& o) const {
    return std::fabs(x1 - o.x1) < 1e-9 && std::fabs(y1 - o.y1) < 1e-9 && std::fabs(x2 - o.x2) < 1e-9 &&
           std::fabs(y2 - o.y2) < 1e-9 && style == o.style;
  }
};
void PrintTo(const seg& s, std::ostream* os) {
  *os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")"
      << (s.style == linestyle::dash ? " dashed" : "");
}

struct label {
  std::string text;
  double x, y;
  bool operator==(const label& o) const {
    return text == o.text && std::fabs(x - o.x) < 1e-9 && std::fabs(y - o.y) < 1e-9;
  }
};
void PrintTo(const label& l, std::ostream* os) { *os << "\"" << l.text << "\" at (" << l.x << ", " << l.y << ")"; }

constexpr auto S = linestyle::solid;
constexpr auto D = linestyle::dash;

// The drawing as offsets from the origin, in order.
const std::vector<seg> expectedlines = {
    // the plate: left, top and right edges solid, the free bottom edge dashed
    {30, 25, 30, 45, S}, {30, 45, 70, 45, S}, {70, 45, 70, 25, S}, {70, 25, 30, 25, D},
    // the dashed line one unit inside the three supported edges
    {31, 26, 31, 44, D}, {31, 44, 69, 44, D}, {69, 44, 69, 26, D},
    // l and s with their ticks
    {30, 15, 70, 15, S}, {30, 13, 30, 17, S}, {70, 13, 70, 17, S},
    {80, 45, 84, 45, S}, {82, 45, 82, 25, S}, {80, 25, 84, 25, S},
    // the stress block and its arrowheads toward the plate
    {15, 25, 25, 25, S}, {15, 25, 15, 45, S}, {15, 45, 25, 45, S}, {25, 45, 25, 25, S},
    {25, 25, 23, 27, S}, {25, 25, 23, 23, S}, {25, 45, 23, 47, S}, {25, 45, 23, 43, S},
    // hatching at 25 + 4k
    {15, 29, 25, 29, S}, {15, 33, 25, 33, S}, {15, 37, 25, 37, S}, {15, 41, 25, 41, S},
};

const std::vector<label> expectedtexts = {
    {"Sigx", 3, 37}, {"l", 50, 21}, {"s", 77, 37}, {"t", 50, 37}};

std::vector<seg> drawnlines(const frame::recordingsurface& s, double x0, double y0) {
  std::vector<seg> out;
  for (const auto& op : s.lines()) out.push_back({op.x1 - x0, op.y1 - y0, op.x2 - x0, op.y2 - y0, op.style});
  return out;
}

std::vector<label> drawntexts(const frame::recordingsurface& s, double x0, double y0) {
  std::vector<label> out;
  for (const auto& op : s.texts()) out.push_back({op.text, op.x1 - x0, op.y1 - y0});
  return out;
}

struct origin {
  const char* name;
  double x0, y0;
  double width, height;  // the scale: x 0..width, y 0..height upwards
};

class Sketch : public ::testing::TestWithParam<origin> {};

TEST_P(Sketch, EveryLineAndTextAtItsPlace) {
  const origin& o = GetParam();
  frame::recordingsurface s(3000, 2250);
  s.scale(0, o.height, o.width, 0);
  s.setdrawwidth(3);
  s.setdrawstyle(linestyle::dot);
  obrin2::drawplate(s, o.x0, o.y0);
  EXPECT_EQ(drawnlines(s, o.x0, o.y0), expectedlines);
  EXPECT_EQ(drawntexts(s, o.x0, o.y0), expectedtexts);
  for (const auto& op : s.lines()) EXPECT_EQ(op.width, 1);
  EXPECT_EQ(s.drawwidth(), 1);
  EXPECT_EQ(s.drawstyle(), linestyle::solid);
  EXPECT_TRUE(s.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Origins, Sketch,
                         ::testing::Values(origin{"screen", 0, 10, 100, 75}, origin{"report", 30, 150, 200, 300},
                                           origin{"zero", 0, 0, 100, 75}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sketch, OnScreenThePlateSpans35To55) {
  // Origin (0, 10) in the 75-unit picture: plate y 35..55, l line at 25,
  // "l" at 31.
  frame::recordingsurface s(3000, 2250);
  s.scale(0, 75, 100, 0);
  obrin2::drawplate(s, obrin2::screenx0, obrin2::screeny0);
  const auto l = s.lines();
  EXPECT_DOUBLE_EQ(l[0].y1, 35);
  EXPECT_DOUBLE_EQ(l[0].y2, 55);
  EXPECT_DOUBLE_EQ(l[7].y1, 25);
  ASSERT_NE(s.findtext("l"), nullptr);
  EXPECT_DOUBLE_EQ(s.findtext("l")->y1, 31);
}

TEST(Sketch, HatchingAtWholeUnitsOfAnOddOrigin) {
  // Origin y 0.5: 25.5 + 4k rounds half to even: 30, 34, 38, 42 (29.5 ->
  // 30, 33.5 -> 34, 37.5 -> 38, 41.5 -> 42).
  frame::recordingsurface s(3000, 2250);
  s.scale(0, 75, 100, 0);
  obrin2::drawplate(s, 0, 0.5);
  const auto l = s.lines();
  ASSERT_EQ(l.size(), expectedlines.size());
  EXPECT_DOUBLE_EQ(l[21].y1, 30);
  EXPECT_DOUBLE_EQ(l[22].y1, 34);
  EXPECT_DOUBLE_EQ(l[23].y1, 38);
  EXPECT_DOUBLE_EQ(l[24].y1, 42);
}

}  // namespace
