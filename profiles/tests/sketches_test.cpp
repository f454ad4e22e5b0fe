// The cross-section sketches on the recording surface.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "frame/core/recordingsurface.h"
#include "profiles/core/sketches.h"

namespace {

using frame::linestyle;
using profiles::profilevariant;

// A dialog's picture: 100 x 75 units, y growing upwards.
frame::recordingsurface picture() {
  frame::recordingsurface s(2865, 2490);
  s.scalebox(0, 75, 100, -75);
  // Width 4 here and the dash style below differ from the width 1 and solid style that
  // expectdrawing requires, so a sketch that merely inherited the surface's settings would fail.
  s.setdrawwidth(4);  // a sketch sets its own width
  s.setdrawstyle(linestyle::dash);
  return s;
}

// Coordinates are offsets from the sketch origin; expectdrawing adds x0 and y0. Style defaults to
// solid, so the tables name a style only for the broken lines.
struct seg {
  double x1, y1, x2, y2;
  linestyle style = linestyle::solid;
};
struct label {
  double x, y;
  const char* text;
};

// The segments and labels as the sketch tables give them, from origin
// (x0, y0).
void expectdrawing(const frame::recordingsurface& s, double x0, double y0,
                   const std::vector<seg>& segs, const std::vector<label>& labels) {
  // Lines are matched by index, so a table must list its segments in the order the sketch draws
  // them, not just contain the same set. The size assertion comes first because the loop indexes
  // both lists; when it fails it leaves this helper only, and the calling test goes on.
  const auto lines = s.lines();
  ASSERT_EQ(lines.size(), segs.size());
  for (std::size_t i = 0; i < segs.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_DOUBLE_EQ(lines[i].x1, x0 + segs[i].x1);
    EXPECT_DOUBLE_EQ(lines[i].y1, y0 + segs[i].y1);
    EXPECT_DOUBLE_EQ(lines[i].x2, x0 + segs[i].x2);
    EXPECT_DOUBLE_EQ(lines[i].y2, y0 + segs[i].y2);
    EXPECT_EQ(lines[i].style, segs[i].style);
    EXPECT_EQ(lines[i].width, 1);
  }
  // Texts are checked as a list of their own, so how labels and lines interleave is not tested
  // here.
  const auto texts = s.texts();
  ASSERT_EQ(texts.size(), labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(labels[i].text);
    EXPECT_EQ(texts[i].text, labels[i].text);
    EXPECT_DOUBLE_EQ(texts[i].x1, x0 + labels[i].x);
    EXPECT_DOUBLE_EQ(texts[i].y1, y0 + labels[i].y);
  }
  // what a sketch leaves behind
  EXPECT_EQ(s.drawstyle(), linestyle::solid);
  EXPECT_EQ(s.drawwidth(), 1);
}

// Axis cross form A at (ax, ay): y arrow, its head, "y"; z arrow, head, "z".
std::vector<seg> axesa(double ax, double ay) {
  // For each arrow the shaft comes first, then two barbs that run 2 back and 2 sideways from the
  // tip. With (23, 40) the y tip is (30, 40) and its barbs end at (28, 38) and (28, 42). The
  // letters are texts, so each test lists them itself, at (ax + 5, ay - 2) and (ax - 3, ay + 14).
  return {{ax, ay, ax + 7, ay},     {ax + 7, ay, ax + 5, ay - 2}, {ax + 7, ay, ax + 5, ay + 2},
          {ax, ay, ax, ay + 7},     {ax, ay + 7, ax + 2, ay + 5}, {ax, ay + 7, ax - 2, ay + 5}};
}

template <class T>
std::vector<T> join(std::initializer_list<std::vector<T>> parts) {
  // Parts are appended in the order given, which expectdrawing relies on when it compares by
  // index.
  std::vector<T> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const auto dashdotdot = linestyle::dashdotdot;

TEST(Sketches, AngleOnThePicture) {
  auto s = picture();
  profiles::drawprofilel(s, 2, 2);
  // Plate line, outline, axis cross, then axis line and dimensions. The profile hangs from the
  // plate at y 65: web from x 45 to 47, flange from y 25 to 29. The outline starts and ends on the
  // plate line, which closes it. The height dimension has a tick only at y 25, since the plate
  // line marks its upper end.
  const auto segs = join<seg>({
      {{25, 65, 75, 65}},
      {{45, 65, 45, 25}, {45, 25, 65, 25}, {65, 25, 65, 29}, {65, 29, 47, 29}, {47, 29, 47, 65}},
      axesa(23, 40),
      {{32, 40, 75, 40, dashdotdot}, {60, 65, 60, 40}, {35, 25, 39, 25}, {37, 65, 37, 25},
       {45, 15, 45, 19}, {65, 15, 65, 19}, {45, 17, 65, 17}},
  });
  expectdrawing(s, 2, 2, segs,
                {{28, 38, "y"}, {20, 54, "z"}, {62, 55, "ez"}, {31, 50, "H"}, {55, 24, "B"},
                 {50, 50, "tw"}, {68, 33, "tf"}});
}

TEST(Sketches, TeeFromAnotherOrigin) {
  // The report's sketch frame and origin: only the offsets matter.
  frame::recordingsurface s(12000, 16000);
  s.scalebox(0, 500, 300, -500);
  profiles::drawprofilet(s, 30, 183.25);
  // The flange runs from x 27 to 65, 18 to either side of the web at 45 to 47. The height
  // dimension therefore stands at x 17, clear of the flange, and the plate line starts at 11
  // instead of the angle's 25 so that it still reaches that dimension.
  const auto segs = join<seg>({
      {{11, 65, 75, 65}},
      {{45, 65, 45, 29}, {45, 29, 27, 29}, {27, 29, 27, 25}, {27, 25, 65, 25}, {65, 25, 65, 29},
       {65, 29, 47, 29}, {47, 29, 47, 65}},
      axesa(23, 40),
      {{32, 40, 75, 40, dashdotdot}, {60, 65, 60, 40}, {15, 25, 19, 25}, {17, 65, 17, 25},
       {27, 15, 27, 19}, {65, 15, 65, 19}, {27, 17, 65, 17}},
  });
  expectdrawing(s, 30, 183.25, segs,
                {{28, 38, "y"}, {20, 54, "z"}, {62, 55, "ez"}, {11, 50, "H"}, {45, 24, "B"},
                 {50, 50, "tw"}, {68, 33, "tf"}});
}

TEST(Sketches, FlatBar) {
  auto s = picture();
  profiles::drawprofilefb(s, 2, 2);
  // The plate line comes after the outline here, unlike in the angle and the tee, and the order
  // matters to the comparison. With no flange there is no width dimension, and the labels B and tf
  // are absent.
  const auto segs = join<seg>({
      {{45, 65, 45, 25}, {45, 25, 47, 25}, {47, 25, 47, 65}, {25, 65, 75, 65}},
      axesa(23, 40),
      {{32, 40, 75, 40, dashdotdot}, {60, 65, 60, 40}, {35, 25, 39, 25}, {37, 65, 37, 25}},
  });
  expectdrawing(s, 2, 2, segs,
                {{28, 38, "y"}, {20, 54, "z"}, {62, 55, "ez"}, {31, 50, "H"}, {50, 50, "tw"}});
}

TEST(Sketches, BulbAndItsEquivalentAngle) {
  for (auto variant : {profilevariant::halvex, profilevariant::wendrix}) {
    SCOPED_TRACE(variant == profilevariant::halvex ? "panel" : "girder");
    auto s = picture();
    profiles::drawprofilehp(s, 2, 2, variant);
    // Two figures side by side: the bulb with its plate, axes and dimensions, then the angle used
    // for calculation, shifted right by 50. The first three groups hold 9 + 6 + 7 = 22 lines, so
    // index 27, checked below, is the sixth line of the last group: the right-hand plate, ending
    // at 105 + 2 = 107.
    const auto segs = join<seg>({
        {{25, 65, 25, 25}, {25, 25, 35, 25}, {35, 25, 36, 26}, {36, 26, 36, 27}, {36, 27, 35, 28},
         {35, 28, 28, 31}, {28, 31, 27, 32}, {27, 32, 27, 65}, {5, 65, 55, 65}},
        axesa(3, 40),
        {{12, 40, 95, 40, dashdotdot}, {37, 65, 37, 40}, {27, 15, 27, 19}, {36, 15, 36, 19},
         {27, 17, 36, 17}, {36, 26, 42, 29}, {42, 29, 46, 29}},
        {{75, 65, 75, 25}, {75, 25, 85, 25}, {85, 25, 85, 30}, {85, 30, 77, 30}, {77, 30, 77, 65},
         {55, 65, 105, 65}, {65, 25, 69, 25}, {67, 65, 67, 25}, {75, 15, 75, 19}, {86, 15, 86, 19},
         {75, 17, 86, 17}},
    });
    const bool girder = variant == profilevariant::wendrix;
    // The position of the tf label is the only difference between the variants; the segments are
    // the same for both.
    expectdrawing(s, 2, 2, segs,
                  {{8, 38, "y"}, {0, 54, "z"}, {39, 55, "ez"}, {30, 24, "c"}, {16, 50, "tw"},
                   {44, 35, "r"}, {65, 13, "Profile for"}, {65, 7, "calculations"}, {61, 50, "H"},
                   {78, 24, "B"}, {80, 50, "tw"},
                   {girder ? 90.0 : 88.0, girder ? 33.0 : 31.0, "tf"}});
    // the right-hand plate reaches x = 107, beyond the picture's 100
    EXPECT_DOUBLE_EQ(s.lines()[27].x2, 107);
  }
}

// The RHS and the U; the girder calculator measures zp from the plate's
// middle line.
std::vector<seg> boxsegs(bool closed, bool girder) {
  // The closed section has an inner top edge at y 58, which leaves a wall of 2 under the plate
  // line at 60. The open one has no such edge, and its inner sides run up to the plate line. That
  // makes four segments against three, so the total is 23 or 22 lines.
  const std::vector<seg> inner =
      closed ? std::vector<seg>{{37.2, 58, 62.6, 58}, {37.2, 58, 37.2, 27}, {62.6, 58, 62.6, 27},
                                {37.2, 27, 62.6, 27}}
             : std::vector<seg>{{37.2, 60, 37.2, 27}, {62.6, 60, 62.6, 27}, {37.2, 27, 62.6, 27}};
  // The plate is drawn as two solid lines at y 62 and 60 with a dashed middle line at 61. The
  // distance down to the axis at 43 is thus 18 when taken from the middle line and 17 from the
  // lower face. The outer box lists no top edge because the line at 60 closes it.
  return join<seg>({
      {{11, 61, 90, 61, linestyle::dash}, {11, 62, 90, 62}, {11, 60, 90, 60}, {35, 60, 35, 25},
       {65, 60, 65, 25}, {35, 25, 65, 25}},
      inner,
      {{32, 43, 85, 43, dashdotdot}, {70, girder ? 61.0 : 60.0, 70, 43}},
      // axis cross form B at (85, 43)
      {{85, 43, 93, 43}, {93, 43, 91, 41}, {93, 43, 91, 45}, {85, 43, 85, 50}, {85, 50, 87, 48},
       {85, 50, 83, 48}},
      {{18, 25, 18, 60}, {16, 25, 22, 25}, {35, 10, 65, 10}, {35, 8, 35, 18}, {65, 8, 65, 18}},
  });
}

TEST(Sketches, HollowAndOpenBoxSections) {
  for (bool closed : {true, false}) {
    for (auto variant : {profilevariant::halvex, profilevariant::wendrix}) {
      const bool girder = variant == profilevariant::wendrix;
      SCOPED_TRACE(std::string(closed ? "RHS " : "U ") + (girder ? "girder" : "panel"));
      auto s = picture();
      if (closed) {
        profiles::drawprofilerhs(s, 2, 2, variant);
      } else {
        profiles::drawprofileu(s, 2, 2, variant);
      }
      // Both shapes share one set of labels; only the name of the distance to the axis depends on
      // the variant, in step with the starting point chosen in boxsegs.
      expectdrawing(s, 2, 2, boxsegs(closed, girder),
                    {{72, 53, girder ? "zp" : "ez"}, {93, 41, "y"}, {85, 57, "z"}, {12, 45, "H"},
                     {47, 17, "B"}, {39, 40, "t"}});
    }
  }
}

TEST(Sketches, BuiltUpI) {
  auto s = picture();
  profiles::drawprofilei(s, 2, 2);
  // The upper flange lies against the plate, so its top edge is the plate line at y 60 and is not
  // listed separately. The axis line is dotted here, where the other sketches use dash-dot-dot.
  const auto segs = join<seg>({
      {{11, 60, 75, 60}, {32, 56, 60, 56}, {32, 56, 32, 60}, {60, 56, 60, 60}, {45, 56, 45, 24},
       {47, 56, 47, 24}, {32, 24, 32, 20}, {60, 20, 60, 24}, {32, 24, 60, 24}, {32, 20, 60, 20}},
      axesa(23, 35),
      {{32, 35, 70, 35, linestyle::dot}, {65, 60, 65, 35}, {15, 20, 25, 20}, {17, 60, 17, 20},
       {32, 10, 32, 14}, {60, 10, 60, 14}, {32, 12, 60, 12}},
  });
  expectdrawing(s, 2, 2, segs,
                {{28, 33, "y"}, {20, 49, "z"}, {67, 50, "ez"}, {11, 45, "H"}, {45, 19, "B"},
                 {38, 45, "tw"}, {64, 27, "tf"}});
}

TEST(Sketches, ChosenByProfileType) {
  // 0 and 1, 2 and 3, 4 and 5 share their sketch
  for (auto [a, b] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{4, 5}}) {
    auto sa = picture();
    auto sb = picture();
    EXPECT_TRUE(profiles::drawprofile(sa, a, 2, 2));
    EXPECT_TRUE(profiles::drawprofile(sb, b, 2, 2));
    // The line count alone tells these sketches apart: 19 for the angle, 21 for the tee and 14 for
    // the flat bar. Equal counts are also needed before the loop may index both lists.
    ASSERT_EQ(sa.lines().size(), sb.lines().size());
    for (std::size_t i = 0; i < sa.lines().size(); ++i) EXPECT_EQ(sa.lines()[i].x1, sb.lines()[i].x1);
  }
  auto i = picture();
  EXPECT_TRUE(profiles::drawprofile(i, 9, 2, 2));
  // 10 lines for plate and outline, 6 for the axis cross and 7 for axis line and dimensions.
  EXPECT_EQ(i.lines().size(), 23u);
  // no I profile in the girder calculator, nothing for unknown codes
  for (auto [variant, type] : {std::pair{profilevariant::wendrix, 9},
                               std::pair{profilevariant::halvex, 10},
                               std::pair{profilevariant::halvex, -1}}) {
    auto s = picture();
    EXPECT_FALSE(profiles::drawprofile(s, type, 2, 2, variant));
    // picture() has already set a width and a style, so an empty list also shows that such
    // settings are not recorded as operations.
    EXPECT_TRUE(s.ops().empty());
  }
}

}  // namespace

namespace {

// The same drawing operations, in order.
void expectsameops(const frame::recordingsurface& a, const frame::recordingsurface& b) {
  // Lines and texts are compared in one sequence, so their interleaving must agree too, which
  // expectdrawing does not check.
  ASSERT_EQ(a.ops().size(), b.ops().size());
  for (std::size_t i = 0; i < a.ops().size(); ++i) {
    const auto& x = a.ops()[i];
    const auto& y = b.ops()[i];
    EXPECT_EQ(x.what, y.what) << i;
    EXPECT_DOUBLE_EQ(x.x1, y.x1) << i;
    EXPECT_DOUBLE_EQ(x.y1, y.y1) << i;
    EXPECT_DOUBLE_EQ(x.x2, y.x2) << i;
    EXPECT_DOUBLE_EQ(x.y2, y.y2) << i;
    EXPECT_EQ(x.text, y.text) << i;
    EXPECT_EQ(x.style, y.style) << i;
  }
}

// The girder report's road: the L, T and flat-bar sketches move the origin
// by (20, 15), draw there and hand the moved origin back; the others draw
// at the origin as given and leave it. The panel report's road takes the
// origin as input only and draws at it.
TEST(Sketches, OriginMovedOnTheGirderReportsRoad) {
  struct c {
    int type;
    double x0, y0;  // the origin afterwards, from (30, 100)
  };
  const c cases[] = {{0, 50, 115}, {1, 50, 115}, {2, 50, 115}, {3, 50, 115},
                     {4, 50, 115}, {5, 50, 115}, {6, 30, 100}, {7, 30, 100}, {8, 30, 100}};
  for (const c& k : cases) {
    frame::recordingsurface moved(12000, 16000), given(12000, 16000);
    moved.scalebox(0, 500, 300, -500);
    given.scalebox(0, 500, 300, -500);
    // A fresh origin for each type, because the call may move it: reusing one would add up the
    // shifts, giving (70, 130) after the second angle.
    profiles::sketchorigin o{30, 100};
    EXPECT_TRUE(profiles::drawprofile(moved, k.type, o, profiles::profilevariant::wendrix));
    EXPECT_DOUBLE_EQ(o.x0, k.x0) << k.type;
    EXPECT_DOUBLE_EQ(o.y0, k.y0) << k.type;
    // The plain-coordinate overload draws at the expected final origin without shifting. Equal
    // operations then prove that the other call moved the origin once and drew from the moved
    // point, not from (30, 100).
    profiles::drawprofile(given, k.type, k.x0, k.y0, profiles::profilevariant::wendrix);
    expectsameops(moved, given);
  }
  // The angle's flange-width dimension (45, 15)-(45, 19) from the moved
  // origin (50, 115): (95, 130)-(95, 134).
  frame::recordingsurface s(12000, 16000);
  s.scalebox(0, 500, 300, -500);
  profiles::sketchorigin o{30, 100};
  profiles::drawprofile(s, profiles::proftypes::lbuiltup, o, profiles::profilevariant::wendrix);
  bool found = false;
  for (const auto& l : s.lines()) {
    // One matching line anywhere in the drawing is enough; the tolerance absorbs rounding in the
    // sums.
    found = found || (std::fabs(l.x1 - 95) < 1e-9 && std::fabs(l.y1 - 130) < 1e-9 &&
                      std::fabs(l.x2 - 95) < 1e-9 && std::fabs(l.y2 - 134) < 1e-9);
  }
  EXPECT_TRUE(found);

  // The panel report's road: the same angle at (30, 100) itself.
  frame::recordingsurface h(12000, 16000);
  h.scalebox(0, 500, 300, -500);
  // Named variables rather than literals, so that an overload writing back through its arguments
  // would be noticed.
  double x0 = 30, y0 = 100;
  profiles::drawprofile(h, profiles::proftypes::lbuiltup, x0, y0);
  EXPECT_EQ(x0, 30);
  EXPECT_EQ(y0, 100);
  found = false;
  for (const auto& l : h.lines()) {
    // The same dimension tick without the shift: 30 + 45 = 75, and 100 + 15 = 115 up to 100 + 19 =
    // 119.
    found = found || (std::fabs(l.x1 - 75) < 1e-9 && std::fabs(l.y1 - 115) < 1e-9 &&
                      std::fabs(l.x2 - 75) < 1e-9 && std::fabs(l.y2 - 119) < 1e-9);
  }
  EXPECT_TRUE(found);
  // No type of another calculator: nothing drawn, the origin stays.
  frame::recordingsurface none(100, 100);
  // A shift made before the type is rejected would show up as (21, 17).
  profiles::sketchorigin n{1, 2};
  EXPECT_FALSE(profiles::drawprofile(none, profiles::proftypes::ibuiltup, n,
                                     profiles::profilevariant::wendrix));
  EXPECT_EQ(n.x0, 1);
  EXPECT_EQ(n.y0, 2);
}

}  // namespace
