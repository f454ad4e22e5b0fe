// The windows' style against the platform's own: the group box and tab
// frames it draws more cheaply look as the style's own, the icons it makes
// only when they are shown are the style's own.
#include "frame/ui/suitestyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "frame/tests/guitest.h"
#include "frame/ui/artwork.h"
#include "frame/ui/twips.h"

namespace {

// Frames with a caption and without, a small one, one nested in another.
QImage frames(QStyle* style) {
  QWidget top;
  if (style != nullptr) top.setStyle(style);
  top.resize(640, 480);
  auto* outer = new QGroupBox("Geometry && Stresses", &top);
  outer->setGeometry(10, 10, 570, 400);
  auto* inner = new QGroupBox("Stresses (MPa)", outer);
  inner->setGeometry(300, 20, 261, 378);
  auto* plain = new QGroupBox(&top);
  plain->setGeometry(590, 10, 40, 60);
  new QLabel("Sigx1=", inner);
  for (QWidget* w : top.findChildren<QWidget*>()) {
    if (style != nullptr) w->setStyle(style);
  }
  top.show();
  korveltest::settle();
  QImage img = top.grab().toImage().convertToFormat(QImage::Format_RGB32);
  return img;
}

// The platform style with its group box frame picture stretched to the
// nearest pixel (no smooth filtering): what the windows' style is to give
// pixel for pixel.
class neareststretch : public QProxyStyle {
 public:
  explicit neareststretch(const QString& key) : QProxyStyle(QStyleFactory::create(key)) {}
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    painter->save();
    if (element == PE_FrameGroupBox) painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
  }
};

// Pixels that differ between two pictures of one size.
int differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return n;
}

// Group boxes of several sizes, nested, and tab frames from short to tall,
// on a window painted in `format`, drawn by `style`.
QImage framesin(QStyle* style, QImage::Format format) {
  QWidget top;
  top.setStyle(style);
  top.resize(700, 520);
  const QRect boxes[] = {{5, 5, 13, 13}, {25, 5, 40, 97}, {70, 5, 200, 96}, {280, 5, 410, 300}};
  for (const QRect& r : boxes) {
    auto* g = new QGroupBox("Stresses (MPa)", &top);
    g->setGeometry(r);
  }
  auto* inner = new QGroupBox("Geometry (mm)", top.findChildren<QGroupBox*>().last());
  inner->setGeometry(10, 30, 300, 250);
  // Without a title the frame starts higher, with a check box it does not.
  auto* untitled = new QGroupBox(inner);
  untitled->setGeometry(10, 40, 120, 90);
  auto* checkable = new QGroupBox(inner);
  checkable->setCheckable(true);
  checkable->setGeometry(140, 40, 120, 90);
  const int tabheights[] = {40, 64, 65, 96, 97, 129, 200};
  int x = 5;
  for (int h : tabheights) {
    auto* t = new frame::ui::tabcontrol(&top, {"Continuous", "Sniped"}, 300);
    t->setGeometry(x, 310, 95, h);
    x += 98;
  }
  for (QWidget* w : top.findChildren<QWidget*>()) w->setStyle(style);
  top.show();
  korveltest::settle();
  QImage img(top.size(), format);
  img.fill(Qt::white);
  top.render(&img);
  return img.convertToFormat(QImage::Format_RGB32);
}

TEST(SuiteStyle, FramesArePixelForPixelThePlatformStylesToTheNearestPixel) {
  const auto* own = qobject_cast<frame::ui::suitestyle*>(QApplication::style());
  ASSERT_NE(own, nullptr);
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    neareststretch platform(own->baseStyle()->name());
    frame::ui::suitestyle ours(own->baseStyle()->name());
    const QImage theirs = framesin(&platform, format), mine = framesin(&ours, format);
    ASSERT_EQ(theirs.size(), mine.size());
    EXPECT_EQ(differing(theirs, mine), 0) << "format " << int(format);
  }
}

TEST(SuiteStyle, IsTheWindowsStyle) {
  EXPECT_NE(qobject_cast<frame::ui::suitestyle*>(QApplication::style()), nullptr);
}

TEST(SuiteStyle, GroupBoxFramesLookAsThePlatformStylesOwn) {
  const auto* own = qobject_cast<frame::ui::suitestyle*>(QApplication::style());
  ASSERT_NE(own, nullptr);
  std::unique_ptr<QStyle> platform(QStyleFactory::create(own->baseStyle()->name()));
  ASSERT_NE(platform, nullptr);
  const QImage theirs = frames(platform.get());
  const QImage ours = frames(nullptr);
  ASSERT_EQ(theirs.size(), ours.size());
  int differ = 0, most = 0;
  for (int y = 0; y < ours.height(); ++y) {
    for (int x = 0; x < ours.width(); ++x) {
      const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
      if (a == b) continue;
      ++differ;
      most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                       std::abs(qBlue(a) - qBlue(b))});
    }
  }
  // Where a corner meets an edge the plain stretch may differ from the
  // smooth one by a level; nowhere else.
  EXPECT_LE(most, 1);
  EXPECT_LT(differ, ours.width() * ours.height() / 100);
}

}  // namespace

namespace {

TEST(MadeWhenAsked, MakesTheIconWhenFirstDrawnOnceForAllItsCopies) {
  int made = 0;
  const QIcon icon = frame::ui::madewhenasked([&made] {
    ++made;
    return frame::ui::suiteicon();
  });
  const QIcon copy = icon;  // shares the icon made
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(made, 0);
  const QIcon own = frame::ui::suiteicon();
  for (int side : {16, 24, 32, 48, 64}) {
    EXPECT_EQ(icon.pixmap(side, side).toImage(), own.pixmap(side, side).toImage()) << side;
    EXPECT_EQ(copy.actualSize(QSize(side, side)), own.actualSize(QSize(side, side))) << side;
  }
  EXPECT_EQ(icon.availableSizes(), own.availableSizes());
  EXPECT_EQ(made, 1);
}

TEST(SuiteStyle, OverflowButtonIconsAreThePlatformStylesOwn) {
  const auto* own = qobject_cast<frame::ui::suitestyle*>(QApplication::style());
  ASSERT_NE(own, nullptr);
  std::unique_ptr<QStyle> platform(QStyleFactory::create(own->baseStyle()->name()));
  QWidget bar;
  for (QStyle::StandardPixmap sp : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                                    QStyle::SP_MessageBoxWarning}) {
    const QIcon ours = own->standardIcon(sp, nullptr, &bar), theirs = platform->standardIcon(sp, nullptr, &bar);
    EXPECT_EQ(ours.availableSizes(), theirs.availableSizes()) << sp;
    for (int side : {8, 16, 32}) EXPECT_EQ(ours.pixmap(side).toImage(), theirs.pixmap(side).toImage()) << sp << " " << side;
  }
}

}  // namespace
