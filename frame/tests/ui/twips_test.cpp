// Windows laid out in twips.
#include "frame/ui/twips.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include "frame/tests/guitest.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/picturebox.h"

namespace {

using namespace frame::ui;

TEST(Twips, FifteenAPixelAtTheScreensLogicalDpi) {
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  EXPECT_DOUBLE_EQ(twipsperpixelx(), 1440 / dpi);
  if (dpi != 96) GTEST_SKIP() << "the screen is not at 96 DPI";
  EXPECT_EQ(pxx(1455), 97);
  EXPECT_EQ(pxy(375), 25);
  EXPECT_EQ(pxx(7.5), 0);    // half a pixel goes to the even neighbour
  EXPECT_EQ(pxx(22.5), 2);
  EXPECT_DOUBLE_EQ(twipsx(1024), 15360);
  QWidget parent;
  auto* l = addlabel(&parent, "ab1", "H A L V E X", 1650, 375, 5340, 375);
  EXPECT_EQ(l->geometry(), QRect(110, 25, 356, 25));
  EXPECT_EQ(l->objectName(), "ab1");
}

TEST(Twips, MainWindowsStartAt1024By730CentredOnTheScreen) {
  if (QGuiApplication::primaryScreen()->logicalDotsPerInchX() != 96) GTEST_SKIP();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QWidget w;
  sizeandcentre(&w);
  w.show();
  korveltest::settle();
  sizeandcentre(&w);  // once shown, with its frame known
  const QRect f = w.frameGeometry();
  EXPECT_EQ(f.width(), 1024);
  EXPECT_EQ(f.height(), 730);  // 729.6 pixels
  // left = (screen width - 1024) / 2: negative on a narrower screen
  EXPECT_NEAR(f.left(), screen.left() + (screen.width() - 1024) / 2.0, 0.5);
  EXPECT_NEAR(f.top(), screen.top() + (screen.height() - 729.6) / 2.0, 0.5);
  // not in the normal state: left as it is
  QWidget m;
  m.resize(300, 200);
  m.setWindowState(Qt::WindowMaximized);  // (a resize would end it)
  sizeandcentre(&m);
  EXPECT_EQ(m.size(), QSize(300, 200));
}

TEST(Twips, CaptionsAndControls) {
  EXPECT_EQ(plaincaption("Geometry && Stresses"), "Geometry & Stresses");
  EXPECT_EQ(plaincaption("&Open"), "Open");
  QWidget w;
  auto* fr = addframe(&w, "fr2", "Geometry && Stresses", 0, 0, 3000, 2000);
  EXPECT_EQ(fr->title(), "Geometry && Stresses");  // Qt shows one "&", like the design
  auto* lab = addlabel(fr, "lbl", "<b> 0.1 <= t </b>", 100, 100, 2000, 300);
  EXPECT_EQ(lab->textFormat(), Qt::PlainText);
  EXPECT_FALSE(addbutton(&w, "cmd", "OK", 0, 0, 1000, 375)->autoDefault());
  EXPECT_FALSE(addcombo(&w, "cbofyk", 0, 0, 2000, 315)->isEditable());
  EXPECT_NE(qobject_cast<inputbox*>(addinputbox(fr, "it", 100, 400, 800, 285)), nullptr);
  EXPECT_NE(addpicture(&w, "pic1", 0, 0, 1500, 1125), nullptr);
  QMenuBar bar;
  QMenu* file = addmenu(&bar, "mnufile", "&File");
  int opened = 0, printed = 0;
  addcommand(file, "mnuopen", "&Open", [&] { ++opened; })->trigger();
  addcommand(&bar, "mnuprint", "&Print", [&] { ++printed; })->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(bar.actions().size(), 2);
  EXPECT_EQ(addseparator(file, "spacer")->isSeparator(), true);
}

TEST(Twips, TabControlPagesShareItsCoordinates) {
  QWidget w;
  auto* tabs = addtabs(&w, "sstabcont", {"Continuous stiffener ", "Sniped stiffener"}, 300, 120, 2400, 4500, 1800);
  auto* box = addinputbox(tabs->page(1), "istks", 600, 900, 800, 285);
  w.resize(600, 400);
  w.show();
  korveltest::settle();
  // the box stands where the design puts it inside the tab control
  EXPECT_EQ(box->mapTo(tabs, QPoint(0, 0)), QPoint(pxx(600), pxy(900)));
  int clicks = 0, last = -1;
  tabs->onclick([&](int i) {
    ++clicks;
    last = i;
  });
  // echoing the case shows a page and runs nothing
  tabs->setcurrent(1);
  EXPECT_EQ(tabs->current(), 1);
  EXPECT_TRUE(tabs->page(1)->isVisible());
  EXPECT_FALSE(tabs->page(0)->isVisible());
  EXPECT_EQ(clicks, 0);
  // the user's click on a tab does
  QTest::mouseClick(tabs->tabbar(), Qt::LeftButton, {}, tabs->tabbar()->tabRect(0).center());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(last, 0);
  EXPECT_TRUE(tabs->page(0)->isVisible());
}

}  // namespace
