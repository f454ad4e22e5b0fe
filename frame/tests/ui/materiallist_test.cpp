// The material list with its yield box: filling, a pick of a table row and
// of the user row, the bold that stays, Enter in the list, and the look
// after a case was read.
#include "frame/ui/materiallist.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QTest>

#include "frame/core/mattable.h"
#include "frame/tests/guitest.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/twips.h"

namespace {

struct pair {
  QWidget window;
  frame::mattable table;
  std::int16_t row = 1;
  std::int16_t fyp = 355;
  float t = 20;
  int lookups = 0;
  int calcs = 0;
  int keys = 0;
  QComboBox* list = nullptr;
  frame::ui::inputbox* box = nullptr;
  frame::ui::inputbox* ie = nullptr;
  std::unique_ptr<frame::ui::materiallist> m;

  explicit pair(bool focususer = true) {
    table.names[0] = "S235JRG2";
    table.steps[0] = {0, 235, 16, 225, 40, 215, 100, 195, 150, 185, 200, 175, 250, 165};
    table.names[1] = "S355NLO";
    table.steps[1] = {0, 355, 25, 345, 40, 335, 63, 325, 100, 320, 150, 320, 200, 320};
    table.names[2] = "General";
    table.last = 2;
    list = frame::ui::addcombo(&window, "cbofyk", 120, 315, 1815, 330);
    box = frame::ui::addinputbox(&window, "ifyk", 2655, 360, 735, 285);
    ie = frame::ui::addinputbox(&window, "ie", 2295, 765, 1095, 285);
    frame::ui::materiallist::binding b;
    b.list = list;
    b.yieldbox = box;
    b.table = &table;
    b.row = &row;
    b.yield = [this] { return static_cast<float>(fyp); };
    b.lookup = [this] {
      ++lookups;
      frame::getfyk(table, row, t, fyp);
    };
    b.picked = [this] { ++calcs; };
    b.next = ie;
    b.focususerbox = focususer;
    b.keytyped = [this] { ++keys; };
    m = std::make_unique<frame::ui::materiallist>(b);
    window.show();
    korveltest::settle();
  }
};

TEST(MaterialListWindow, FillShowsTheNamesTheRowAndTheYield) {
  pair p;
  p.fyp = 50;
  p.m->fill();
  ASSERT_EQ(p.list->count(), 3);
  EXPECT_EQ(p.list->itemText(2), "General");
  EXPECT_EQ(p.list->currentIndex(), 1);
  EXPECT_EQ(p.box->text(), "050");  // "#000"
  EXPECT_EQ(p.calcs, 0);             // no pick ran
}

TEST(MaterialListWindow, PickOfATableRowThenTheUserRowThenATableRow) {
  pair p;
  p.m->fill();
  // S235JRG2 at t = 20: 225 (16 < t <= 40), shown as plain digits, box shut.
  p.m->choose(0);
  EXPECT_EQ(p.row, 0);
  EXPECT_EQ(p.fyp, 225);
  EXPECT_EQ(p.box->text(), "225");
  EXPECT_FALSE(p.box->isEnabled());
  EXPECT_FALSE(p.box->font().bold());
  EXPECT_EQ(p.calcs, 1);
  // The user row: open, bold, the focus in the box, the yield kept.
  p.m->choose(2);
  korveltest::settle();
  EXPECT_EQ(p.row, 2);
  EXPECT_EQ(p.fyp, 225);
  EXPECT_EQ(p.lookups, 1);
  EXPECT_TRUE(p.box->isEnabled());
  EXPECT_TRUE(p.box->font().bold());
  EXPECT_EQ(p.window.focusWidget(), p.box);
  EXPECT_EQ(p.list->currentIndex(), 2);
  // A table row again: shut, but bold it stays. S355NLO at 20: 355.
  p.m->choose(1);
  EXPECT_EQ(p.fyp, 355);
  EXPECT_FALSE(p.box->isEnabled());
  EXPECT_TRUE(p.box->font().bold());
  EXPECT_EQ(p.calcs, 3);
}

TEST(MaterialListWindow, AUsersClickRunsThePick) {
  pair p(false);
  p.m->fill();
  p.list->setFocus();
  korveltest::settle();
  emit p.list->activated(2);  // what a click on "General" sends
  EXPECT_EQ(p.row, 2);
  EXPECT_TRUE(p.box->isEnabled());
  EXPECT_EQ(p.window.focusWidget(), p.list);  // this list keeps the focus
}

TEST(MaterialListWindow, EnterMovesOnAndEveryKeyIsSeen) {
  pair p;
  p.m->fill();
  p.list->setFocus();
  korveltest::settle();
  QTest::keyClick(p.list, Qt::Key_Return);
  korveltest::settle();
  EXPECT_EQ(p.window.focusWidget(), p.ie);
  EXPECT_EQ(p.keys, 1);
  EXPECT_EQ(p.row, 1);  // Enter picks nothing
}

// After a case was read the box follows the case's row: open and bold for
// the user row only, as after a pick.
TEST(MaterialListWindow, StateAfterACaseWasRead) {
  pair p;
  p.m->fill();
  p.m->showstate();
  EXPECT_FALSE(p.box->isEnabled());
  p.row = 2;  // a case with the user-typed material
  p.m->showrow();
  p.m->showstate();
  EXPECT_EQ(p.list->currentIndex(), 2);
  EXPECT_TRUE(p.box->isEnabled());
  EXPECT_TRUE(p.box->font().bold());
  p.row = 0;
  p.m->showrow();
  p.m->showstate();
  EXPECT_FALSE(p.box->isEnabled());
  EXPECT_TRUE(p.box->font().bold());  // bold once, bold for good
  EXPECT_EQ(p.calcs, 0);
  EXPECT_EQ(p.lookups, 0);
}

}  // namespace
