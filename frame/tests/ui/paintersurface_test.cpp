// The QPainter surface against the pixels it paints, and the picture box
// that draws anew on every repaint.
#include "frame/ui/paintersurface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinterInfo>

#include "frame/tests/guitest.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/printing.h"

namespace {

bool dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// The rows of an area that hold ink, with the count of inked pixels in each.
std::vector<std::pair<int, int>> inkrows(const QImage& img, QRect r) {
  std::vector<std::pair<int, int>> rows;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x) n += dark(img, x, y) ? 1 : 0;
    if (n > 0) rows.emplace_back(y, n);
  }
  return rows;
}

struct canvas {
  QImage img{200, 150, QImage::Format_RGB32};
  canvas() {
    img.setDotsPerMeterX(3780);  // 96 dots per inch
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
  }
};

TEST(PainterSurface, YUpScaleMapsByHandAndLeavesTheTransformAlone) {
  canvas c;
  QPainter p(&c.img);
  frame::ui::paintersurface s(p, QRectF(0, 0, 200, 150), QColor(Qt::white));
  s.cls();
  s.scalebox(0, 75, 100, -75);  // a sketch frame: (0, 0) at the bottom-left, y up
  // y = 10 units lies (75 - 10) x 2 = 130 pixels down; x = 50 is 100 across.
  s.line(0, 10, 100, 10);
  s.line(50, 0, 50, 75);
  EXPECT_TRUE(p.transform().isIdentity());
  p.end();
  EXPECT_TRUE(dark(c.img, 20, 130));
  EXPECT_FALSE(dark(c.img, 20, 20));
  EXPECT_TRUE(dark(c.img, 100, 20));
  EXPECT_FALSE(dark(c.img, 150, 20));
}

TEST(PainterSurface, TextStandsOnItsTopLeftCornerUnmirroredAndUnscaled) {
  canvas c;
  QPainter p(&c.img);
  frame::ui::paintersurface s(p, QRectF(0, 0, 200, 150));
  s.scalebox(0, 75, 100, -75);
  s.setfontname("arial");
  s.setfontsize(20);
  s.moveto(10, 50);  // 20 pixels across, 50 down
  s.print("L");
  // The line height is that of 20 points at 96 DPI (1.15 x 26.7 pixels)
  // whatever the scale: 30.7 pixels, 15.3 units of the half-size y scale.
  EXPECT_NEAR(s.textheight(), 1.15 * 20 * 96 / 72 / 2, 0.5);
  p.end();
  const auto rows = inkrows(c.img, QRect(15, 0, 40, 150));
  ASSERT_FALSE(rows.empty());
  // The ink starts below the text position (the top-left corner), within
  // the line, and "L" keeps its bar at the bottom: not mirrored.
  EXPECT_GE(rows.front().first, 50);
  EXPECT_LE(rows.back().first, 50 + 31);
  EXPECT_LT(rows.front().first, 50 + 12);
  EXPECT_GT(rows.back().second, 3 * rows.front().second);
}

TEST(PainterSurface, PenWidthStyleAndColour) {
  canvas c;
  QPainter p(&c.img);
  frame::ui::paintersurface s(p, QRectF(0, 0, 200, 150));
  s.scale(0, 0, 200, 150);
  s.setdrawwidth(3);
  s.line(10, 30, 190, 30);
  s.setdrawwidth(1);
  s.setdrawstyle(frame::linestyle::dash);
  s.line(10, 80, 190, 80);
  s.setdrawstyle(frame::linestyle::solid);
  s.setforecolor(12);  // light red
  s.line(10, 120, 190, 120);
  p.end();
  int thick = 0;
  for (int y = 25; y <= 35; ++y) thick += dark(c.img, 100, y) ? 1 : 0;
  EXPECT_EQ(thick, 3);
  int gaps = 0;
  for (int x = 11; x < 189; ++x) gaps += (dark(c.img, x - 1, 80) && !dark(c.img, x, 80)) ? 1 : 0;
  EXPECT_GE(gaps, 5);
  EXPECT_EQ(QColor(c.img.pixel(100, 120)), QColor(255, 0, 0));
}

TEST(PainterSurface, AreaOffsetAndBackground) {
  canvas c;
  QPainter p(&c.img);
  frame::ui::paintersurface s(p, QRectF(20, 10, 100, 50), QColor(0, 0, 128));
  s.cls();
  s.scale(0, 0, 10, 5);
  s.setforecolor(15);
  s.line(0, 0, 10, 0);  // along the top of the area
  p.end();
  EXPECT_EQ(QColor(c.img.pixel(19, 30)), QColor(Qt::white));  // outside the area
  EXPECT_EQ(QColor(c.img.pixel(60, 30)), QColor(0, 0, 128));
  EXPECT_EQ(QColor(c.img.pixel(60, 10)), QColor(255, 255, 255));
}

TEST(PainterSurface, ArialIsMeasuredWithArialsMetrics) {
  // At the printer's 720 DPI, "SmGasdfghjklpoiuytre" in 11-point "arial" is
  // 9781/1000 em = 2151.8 twips wide when Liberation Sans stands in.
  QImage img(16, 16, QImage::Format_RGB32);
  img.setDotsPerMeterX(28346);
  img.setDotsPerMeterY(28346);
  QPainter p(&img);
  frame::ui::paintersurface s(p, QRectF(0, 0, 16, 16));
  s.scaletwips();
  s.setfontname("arial");
  s.setfontsize(11);
  EXPECT_NEAR(s.textwidth("SmGasdfghjklpoiuytre"), 2151.8, 2151.8 * 0.003);
  EXPECT_NEAR(s.textheight(), 1.15 * 11 * 20, 11 * 20 * 0.02);
}

TEST(PageMeasurement, WithoutAPrinterAnA4Page) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  frame::printlayout pl;
  frame::ui::measuredefaultprinter(pl);
  // A4 is 210 mm = 11906 twips; 20 x 11906 / 2151.8 = 110.66 -> 111.
  EXPECT_EQ(pl.pagecols, 111);
  EXPECT_DOUBLE_EQ(pl.leftmargin, 11.1);
  EXPECT_EQ(pl.pagelines, 64);
  EXPECT_FLOAT_EQ(pl.fontsize, 11);
  EXPECT_EQ(pl.drawwidth, 4);
}

TEST(PictureBox, EveryRepaintClearsAndDrawsOnAFreshSurface) {
  frame::ui::picturebox box;
  box.resize(160, 120);
  box.setbackcolor(15);
  struct seen {
    int width;
    frame::linestyle style;
    bool bold;
    int colour;
    double scalewidth;
  };
  std::vector<seen> log;
  int fill = 0;
  box.ondraw([&](frame::surface& s) {
    log.push_back({s.drawwidth(), s.drawstyle(), s.font().bold, s.forecolor(), s.scalewidth()});
    s.scalebox(0, 75, 100, -75);
    s.setdrawwidth(5);
    s.setdrawstyle(frame::linestyle::dot);
    s.setfontbold(true);
    s.setforecolor(4);
    s.line(0, 0, 100, 75 - 0.1 * ++fill);
  });
  QImage first = box.grab().toImage();
  QImage second = box.grab().toImage();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(box.drawcount(), 2);
  // nothing of the first drawing is left for the second
  for (const auto& s : log) {
    EXPECT_EQ(s.width, 1);
    EXPECT_EQ(s.style, frame::linestyle::solid);
    EXPECT_FALSE(s.bold);
    EXPECT_EQ(s.colour, 0);
    EXPECT_DOUBLE_EQ(s.scalewidth, box.contentsRect().width());
  }
  EXPECT_EQ(first.size(), second.size());
}

}  // namespace
