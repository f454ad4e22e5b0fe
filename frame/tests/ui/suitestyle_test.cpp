// The windows' style against the platform's own: the group box frames it
// draws more cheaply look as the style's own.
#include "frame/ui/suitestyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyleFactory>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "frame/tests/guitest.h"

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
