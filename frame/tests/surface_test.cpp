#include "frame/core/recordingsurface.h"

#include <gtest/gtest.h>

namespace {

TEST(Surface, UserScaleYDownAndYUp) {
  frame::recordingsurface s(1500, 1125);  // 1500 x 1125 twips
  s.scale(0, 0, 110, 68);                  // a report grid: y down
  s.line(0, 0, 110, 68);
  auto op = s.lines().back();
  EXPECT_DOUBLE_EQ(op.dx1, 0);
  EXPECT_DOUBLE_EQ(op.dx2, 1500);
  EXPECT_DOUBLE_EQ(op.dy2, 1125);

  s.scalebox(0, 75, 100, -75);  // a sketch frame: (0,0) bottom-left, y up
  s.line(0, 0, 100, 75);
  op = s.lines().back();
  EXPECT_DOUBLE_EQ(op.dx1, 0);
  EXPECT_DOUBLE_EQ(op.dy1, 1125);  // y = 0 is the bottom
  EXPECT_DOUBLE_EQ(op.dx2, 1500);
  EXPECT_DOUBLE_EQ(op.dy2, 0);
  EXPECT_DOUBLE_EQ(s.currentx(), 100);
  EXPECT_DOUBLE_EQ(s.currenty(), 75);
}

TEST(Surface, TextAtItsTopLeftCornerAndLineEnds) {
  frame::recordingsurface s(110 * 120, 68 * 240);
  s.scale(0, 0, 110, 68);
  s.setfontsize(10);
  s.moveto(11, 5);
  s.print("Plate ", true);
  const double w = s.textwidth("Plate ");
  EXPECT_NEAR(s.currentx(), 11 + w, 1e-9);
  EXPECT_DOUBLE_EQ(s.currenty(), 5);
  s.print("control");
  EXPECT_DOUBLE_EQ(s.currentx(), 0);  // back to the left edge of the scale
  EXPECT_NEAR(s.currenty(), 5 + s.textheight(), 1e-9);
  ASSERT_EQ(s.texts().size(), 2u);
  EXPECT_DOUBLE_EQ(s.texts()[0].x1, 11);
  EXPECT_DOUBLE_EQ(s.texts()[0].y1, 5);
  EXPECT_DOUBLE_EQ(s.texts()[1].x1, 11 + w);
}

TEST(Surface, TextHeightIsPositiveAndLinesGoDownTheSketch) {
  frame::recordingsurface s(1500, 1125);
  s.scalebox(0, 75, 100, -75);
  s.setfontsize(8);
  EXPECT_GT(s.textheight(), 0);
  s.moveto(10, 50);
  s.print("H");
  EXPECT_LT(s.currenty(), 50);  // the next line is lower on the page
}

TEST(Surface, TextMetricsFollowArial) {
  frame::recordingsurface s;  // twips
  s.setfontname("arial");
  s.setfontsize(11);
  // S m G a s d f g h j k l p o i u y t r e in Arial's widths (1/1000 em):
  // 667+833+778+556+500+556+278+556+556+222+500+222+556+556+222+556+500+278+333+556 = 9781
  EXPECT_NEAR(s.textwidth("SmGasdfghjklpoiuytre"), 9781.0 / 1000 * 11 * 20, 1e-9);
  s.setfontbold(true);
  EXPECT_GT(s.textwidth("Sigma"), frame::arialwidth("Sigma", false) / 1000 * 11 * 20);
}

TEST(Surface, StateIsRecordedWithEachOperationAndLeftBehind) {
  frame::recordingsurface s;
  s.setdrawwidth(3);
  s.setdrawstyle(frame::linestyle::dash);
  s.setforecolor(4);
  s.setfontbold(true);
  s.setfontunderline(true);
  s.boxrel(10, 20, 30, 40);
  s.moveto(1, 1);
  s.print("x");
  const auto b = s.boxes().back();
  EXPECT_EQ(b.width, 3);
  EXPECT_EQ(b.style, frame::linestyle::dash);
  EXPECT_DOUBLE_EQ(b.x2, 40);
  EXPECT_DOUBLE_EQ(b.y2, 60);
  const auto t = s.texts().back();
  EXPECT_EQ(t.colour, 4);
  EXPECT_TRUE(t.font.bold);
  EXPECT_TRUE(t.font.underline);
  s.cls();
  EXPECT_EQ(s.ops().back().what, frame::drawop::kind::clear);
  EXPECT_DOUBLE_EQ(s.currentx(), 0);
  EXPECT_EQ(s.drawstyle(), frame::linestyle::dash);
  EXPECT_EQ(frame::qbcolor(12), (frame::rgb{255, 0, 0}));
  EXPECT_EQ(frame::qbcolor(2), (frame::rgb{0, 128, 0}));
  EXPECT_EQ(frame::qbcolor(99), (frame::rgb{0, 0, 0}));
}

TEST(Surface, RelativeLines) {
  frame::recordingsurface s;
  s.scale(0, 0, 100, 100);
  s.moveto(10, 10);
  s.linerel(5, -2);
  s.lineto(0, 0);
  ASSERT_EQ(s.lines().size(), 2u);
  EXPECT_DOUBLE_EQ(s.lines()[0].x2, 15);
  EXPECT_DOUBLE_EQ(s.lines()[0].y2, 8);
  EXPECT_DOUBLE_EQ(s.lines()[1].x1, 15);
}

}  // namespace

namespace {

TEST(Surface, TwipsScaleOfAPrinterPage) {
  // A page of 5000 x 7000 device units at 720 dots per inch is
  // 10000 x 14000 twips (2 twips a dot).
  class page : public frame::recordingsurface {
   public:
    page() { setdevice(5000, 7000, 720); }
  } p;
  p.scale(0, 0, 110, 68);
  p.scaletwips();
  EXPECT_DOUBLE_EQ(p.scalewidth(), 10000);
  EXPECT_DOUBLE_EQ(p.scaleheight(), 14000);
  p.line(0, 0, 10000, 1400);
  EXPECT_DOUBLE_EQ(p.lines().back().dx2, 5000);
  EXPECT_DOUBLE_EQ(p.lines().back().dy2, 700);
  // back to a y-up sketch frame: a text still reads down the page
  p.scalebox(0, 500, 300, -500);
  p.moveto(30, 400);
  p.print("first");
  const auto t = p.texts().back();
  EXPECT_DOUBLE_EQ(t.dx1, 500);
  EXPECT_DOUBLE_EQ(t.dy1, 1400);
  EXPECT_LT(p.currenty(), 400);
  EXPECT_DOUBLE_EQ(p.currentx(), 0);
}

}  // namespace
