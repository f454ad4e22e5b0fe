// The QPainter surface against the pixels it paints, and the picture box
// that draws anew on every repaint.
#include "frame/ui/paintersurface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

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
  s.setpaper();
  s.scaletwips();
  s.setfontname("arial");
  s.setfontsize(11);
  EXPECT_NEAR(s.textwidth("SmGasdfghjklpoiuytre"), 2151.8, 2151.8 * 0.003);
  EXPECT_NEAR(s.textheight(), 1.15 * 11 * 20, 11 * 20 * 0.02);
}

TEST(PainterSurface, ScreenTextsAreHintedAsTheControlsAndPaperTextsKeepTheFacesAdvances) {
  // A picture's font on the screen is the controls' font when name, size
  // and weight agree, so the two share one loaded face; paper alone asks
  // for the face's own advances.
  frame::fontspec spec;
  spec.name = "MS Sans Serif";
  spec.size = 8;
  // The tests' main sets up as the programs do: 8-point "MS Sans Serif".
  EXPECT_EQ(frame::ui::qfont(spec), QApplication::font());
  EXPECT_EQ(frame::ui::qfont(spec, true).hintingPreference(), QFont::PreferVerticalHinting);

  QImage img(16, 16, QImage::Format_RGB32);
  QPixmap pix(16, 16);
  QWidget w;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  EXPECT_FALSE(frame::ui::ispaper(&img));
  EXPECT_FALSE(frame::ui::ispaper(&pix));
  EXPECT_FALSE(frame::ui::ispaper(&w));
  EXPECT_FALSE(frame::ui::ispaper(nullptr));
  EXPECT_TRUE(frame::ui::ispaper(&printer));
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

// The texts of a result picture drawn with the picture's text cache, at
// the first paint (shaped now) and the second (as kept), and without it.
void drawtexts(frame::ui::paintersurface& s) {
  s.scale(0, 0, 40, 10);
  const char* texts[] = {"PLATE CONTROL:", "Sigj/Sigcr = 112.7/210.5 = ", "0.535", "<0.66", "p = 0.050"};
  double y = 0.3;
  for (const char* t : texts) {
    s.moveto(1, y);
    s.setfontbold(t[0] == '0');
    s.setforecolor(t[0] == '0' ? 2 : 0);
    s.print(t, true);
    s.print(" se = 600.0 mm");
    y += 1.5;
  }
  // The headings of the results are underlined: the line under the text.
  s.moveto(1, y);
  s.setfontbold(true);
  s.setfontunderline(true);
  s.print("STIFFENER CONTROL:", true);
  s.setfontbold(false);
  s.print("Plate induced failure:");
  s.setfontunderline(false);
}

QImage drawn(frame::ui::textcache* cache, QPointF offset = {}) {
  canvas c;
  QPainter p(&c.img);
  // A picture inside a window is painted with its offset in the window.
  p.translate(offset);
  frame::ui::paintersurface s(p, QRectF(0, 0, 200, 150), QColor(Qt::white), cache);
  s.setfont({"MS Sans Serif", 8});
  s.cls();
  drawtexts(s);
  p.end();
  if (cache != nullptr) cache->endpaint();
  return c.img;
}

TEST(PainterSurface, KeptTextLayoutsPaintTheSamePixels) {
  for (const QPointF offset : {QPointF(0, 0), QPointF(17, 9)}) {
    SCOPED_TRACE(offset.x());
    const QImage plain = drawn(nullptr, offset);
    frame::ui::textcache cache;
    EXPECT_EQ(drawn(&cache, offset), plain);
    EXPECT_GT(cache.size(), 0u);
    EXPECT_EQ(drawn(&cache, offset), plain);
  }
}

TEST(PainterSurface, TheTextCacheKeepsOnlyWhatTheLastPaintDrew) {
  canvas c;
  frame::ui::textcache cache;
  const auto paint = [&](const std::vector<std::string>& texts) {
    QPainter p(&c.img);
    frame::ui::paintersurface s(p, QRectF(0, 0, 200, 150), QColor(Qt::white), &cache);
    for (const std::string& t : texts) s.print(t);
    p.end();
    cache.endpaint();
  };
  paint({"0.535", "0.612", "<0.66"});
  EXPECT_EQ(cache.size(), 3u);
  // A changed usage factor is a new text; the old one goes.
  paint({"0.535", "0.701", "<0.66"});
  EXPECT_EQ(cache.size(), 3u);
  // The same text in another font is another entry.
  {
    QPainter p(&c.img);
    frame::ui::paintersurface s(p, QRectF(0, 0, 200, 150), QColor(Qt::white), &cache);
    s.print("0.535");
    s.setfontbold(true);
    s.print("0.535");
    p.end();
    cache.endpaint();
  }
  EXPECT_EQ(cache.size(), 2u);
}

TEST(PictureBox, PaintsEveryPixelOfItself) {
  // A bordered picture inside a frame looks the same whether what lies
  // beneath it is painted first or not: it covers all of itself.
  QWidget top;
  top.resize(300, 200);
  QGroupBox frame("Result", &top);
  frame.setGeometry(10, 10, 280, 180);
  frame::ui::picturebox box(&frame);
  box.setGeometry(20, 30, 200, 100);
  box.ondraw([](frame::surface& s) {
    s.scale(0, 0, 100, 50);
    s.line(0, 0, 100, 50);
    s.moveto(10, 10);
    s.print("0.535");
  });
  top.show();
  korveltest::settle();
  ASSERT_TRUE(box.testAttribute(Qt::WA_OpaquePaintEvent));
  const QImage opaque = top.grab().toImage();
  box.setAttribute(Qt::WA_OpaquePaintEvent, false);
  box.update();
  korveltest::settle();
  EXPECT_EQ(top.grab().toImage(), opaque);
}

// The results' headings are underlined texts: in a picture inside a
// window, as kept from paint to paint, the line stands under the whole
// text, as the text's own drawing puts it.
TEST(PictureBox, AnUnderlinedTextIsDrawnAsWithoutTheKeptLayouts) {
  const auto heading = [](frame::surface& s) {
    s.scale(0, 0, 40, 10);
    s.moveto(1, 0.3);
    s.setfontbold(true);
    s.setfontunderline(true);
    s.print("PLATE CONTROL:");
    s.setfontbold(false);
    s.moveto(1, 2);
    s.print("Plate induced failure:", true);
    s.setfontunderline(false);
    s.print(" se = 570.7 mm");
  };
  QWidget top;
  top.resize(300, 200);
  QGroupBox frame("Result", &top);
  frame.setGeometry(10, 10, 280, 180);
  frame::ui::picturebox box(&frame);
  box.setGeometry(20, 30, 240, 100);
  box.setsurfacefont({"MS Sans Serif", 8});
  box.ondraw(heading);
  top.show();
  korveltest::settle();
  // Laid out again, as a window's frames are after the first paint: every
  // text moves, the kept layouts with it.
  box.setGeometry(14, 26, 250, 110);
  korveltest::settle();
  const QRect inside = box.contentsRect();
  QImage expected(box.size(), QImage::Format_RGB32);
  expected.setDevicePixelRatio(box.devicePixelRatioF());
  {
    QPainter p(&expected);
    frame::ui::paintersurface s(p, inside, QColor(Qt::white), nullptr);
    s.setfont({"MS Sans Serif", 8});
    s.cls();
    heading(s);
  }
  for (int paint = 0; paint < 2; ++paint) {
    SCOPED_TRACE(paint);
    box.update();
    korveltest::settle();
    // The window as a whole, the picture within it, as the screen shows it.
    const QImage window = top.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect at(box.mapTo(&top, inside.topLeft()), inside.size());
    EXPECT_EQ(window.copy(at), expected.copy(inside));
  }
}

TEST(PictureBox, RedrawPaintsOnlyAChangedPictureAndAlwaysTheCaseAsItIsNow) {
  QWidget top;
  top.resize(300, 200);
  frame::ui::picturebox box(&top);
  box.setGeometry(0, 0, 200, 100);
  std::string uf = "0.535";
  int colour = 2;
  box.ondraw([&](frame::surface& s) {
    s.moveto(10, 10);
    s.setforecolor(colour);
    s.print(uf);
  });
  top.show();
  korveltest::settle();
  const auto shown = [&box] {
    for (const frame::drawop& op : box.painted()) {
      if (op.what == frame::drawop::kind::text) return op.text;
    }
    return std::string();
  };
  const int first = box.drawcount();
  ASSERT_GE(first, 1);
  EXPECT_EQ(shown(), "0.535");
  // The same drawing: not painted again.
  box.redraw();
  korveltest::settle();
  EXPECT_EQ(box.drawcount(), first);
  EXPECT_TRUE(box.showscase());
  // A new text, or the same text in another colour: painted, as it is now.
  uf = "1.212";
  EXPECT_FALSE(box.showscase());
  box.redraw();
  korveltest::settle();
  EXPECT_EQ(box.drawcount(), first + 1);
  EXPECT_EQ(shown(), "1.212");
  colour = 4;
  box.redraw();
  korveltest::settle();
  EXPECT_EQ(box.drawcount(), first + 2);
  EXPECT_EQ(box.painted().back().colour, 4);
  // Changed twice before the paint: the paint draws the last.
  uf = "0.9";
  box.redraw();
  uf = "0.8";
  box.redraw();
  korveltest::settle();
  EXPECT_EQ(shown(), "0.8");
  EXPECT_TRUE(box.showscase());
  // A paint of a corner alone after the case changed shows the new drawing
  // there only: the box is painted whole when the window asks for a redraw.
  uf = "0.7";
  box.update(QRect(150, 80, 10, 10));
  korveltest::settle();
  const int corner = box.drawcount();
  EXPECT_FALSE(box.showscase());
  box.redraw();
  korveltest::settle();
  EXPECT_EQ(box.drawcount(), corner + 1);
  EXPECT_EQ(shown(), "0.7");
  EXPECT_TRUE(box.showscase());
  // A drawing that fails is painted again on every redraw.
  box.ondraw([](frame::surface&) { throw std::runtime_error("no case"); });
  korveltest::settle();
  const int failed = box.drawcount();
  box.redraw();
  korveltest::settle();
  EXPECT_EQ(box.drawcount(), failed + 1);
}

}  // namespace
