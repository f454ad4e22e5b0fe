// The recent-file entries of a File menu on a QSettings store.
#include "frame/ui/recentmenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "frame/tests/guitest.h"

namespace {

struct filemenu {
  QMenu menu;
  QAction* open = menu.addAction("&Open");
  QAction* saveas = menu.addAction("Save &As");
  QAction* spacer = menu.addSeparator();
  QAction* exit = menu.addAction("&Exit");
};

TEST(RecentMenu, EntriesShowTheStoreAndKeepTheirPathsAsData) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("Halvex.ini");
  filemenu m;
  frame::ui::recentmenu recent(&m.menu, m.spacer, frame::ui::filesettings(ini));
  // between Save As and the separator above Exit, all hidden at start
  const auto actions = m.menu.actions();
  ASSERT_EQ(actions.size(), 9);
  EXPECT_EQ(actions[2], recent.separator());
  EXPECT_EQ(actions[3], recent.entry(1));
  EXPECT_EQ(actions[7], m.spacer);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(recent.entry(k)->isVisible());
  EXPECT_FALSE(recent.separator()->isVisible());

  recent.loadrecent();  // an empty store shows nothing
  EXPECT_FALSE(recent.separator()->isVisible());

  const std::string first = "/home/eng/R&D/panel 1.hvx";
  recent.addrecent(first);
  recent.loadrecent();
  EXPECT_TRUE(recent.separator()->isVisible());
  EXPECT_TRUE(recent.entry(1)->isVisible());
  EXPECT_FALSE(recent.entry(2)->isVisible());
  // "1. " and the path; the "&" doubled so that the menu shows it as itself
  EXPECT_EQ(recent.entry(1)->text(), "1. /home/eng/R&&D/panel 1.hvx");
  EXPECT_EQ(recent.entry(1)->data().toString().toStdString(), first);
  EXPECT_EQ(recent.shown()[0], first);
  EXPECT_FALSE(recent.shown()[1].has_value());

  recent.addrecent("/b.hvx");
  recent.loadrecent();
  recent.pushrecent("/c.hvx");
  recent.loadrecent();
  EXPECT_EQ(recent.entry(1)->text(), "1. /c.hvx");
  EXPECT_EQ(recent.entry(3)->data().toString().toStdString(), first);

  // the pick hands over the entry's number and its path
  int pickedk = 0;
  std::string picked;
  recent.onpick([&](int k, const std::string& p) {
    pickedk = k;
    picked = p;
  });
  recent.entry(3)->trigger();
  EXPECT_EQ(pickedk, 3);
  EXPECT_EQ(picked, first);
  recent.promoterecent(picked, pickedk);
  recent.loadrecent();
  EXPECT_EQ(recent.entry(1)->data().toString().toStdString(), first);
  EXPECT_EQ(recent.entry(2)->text(), "2. /c.hvx");

  // what is stored, read back by key as another program would
  QSettings check(ini, QSettings::IniFormat);
  EXPECT_EQ(check.value("Recent Files/RecentFile1").toString().toStdString(), first);
  EXPECT_EQ(check.value("Recent Files/RecentFile2").toString(), "/c.hvx");
  EXPECT_EQ(check.value("Recent Files/RecentFile3").toString(), "/b.hvx");
  EXPECT_FALSE(check.contains("Recent Files/RecentFile4"));

  // shown entries stay shown, with their last caption, when the list empties
  check.setValue("Recent Files/RecentFile1", "");
  check.sync();
  recent.loadrecent();
  EXPECT_TRUE(recent.entry(1)->isVisible());
  EXPECT_EQ(recent.entry(1)->data().toString().toStdString(), first);
}

TEST(RecentMenu, TwoMenusOnOneListSeeEachOthersMoves) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("obrin1.ini");
  filemenu m1, m2;
  frame::ui::recentmenu first(&m1.menu, m1.spacer, frame::ui::filesettings(ini));
  frame::ui::recentmenu second(&m2.menu, m2.spacer, frame::ui::filesettings(ini));
  first.loadrecent();
  second.loadrecent();
  first.pushrecent("/a.ob1");
  second.loadrecent();  // the other menu's save shows at the next load
  EXPECT_EQ(second.entry(1)->data().toString(), "/a.ob1");
  second.addrecent("/b.ob1");
  first.loadrecent();
  EXPECT_EQ(first.entry(1)->data().toString(), "/b.ob1");
  EXPECT_EQ(first.entry(2)->data().toString(), "/a.ob1");
}

TEST(RecentMenu, EachCalculatorKeepsItsOwnListUnderItsName) {
  QTemporaryDir home;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
  const char* names[] = {"Halvex", "wendrixS", "obrin1", "obrin2"};
  for (const char* name : names) {
    auto store = frame::ui::usersettings(name);
    store->write("Recent Files", "RecentFile1", std::string("/cases/") + name);
  }
  for (const char* name : names) {
    const QString file = home.filePath(QString("Korvel/") + name + ".ini");
    ASSERT_TRUE(QFileInfo::exists(file)) << qPrintable(file);
    QSettings s(file, QSettings::IniFormat);
    EXPECT_EQ(s.value("Recent Files/RecentFile1").toString(), QString("/cases/") + name);
    EXPECT_EQ(frame::ui::usersettings(name)->text("Recent Files", "RecentFile1"), std::string("/cases/") + name);
  }
}

}  // namespace
