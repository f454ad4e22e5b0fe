// The two roads of an input box, with warnings, in a shown window.
#include "frame/ui/inputbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "frame/tests/guitest.h"

namespace {

using frame::ui::inputbox;
using korveltest::settle;

// A window with three boxes and a button, shown and active, the focus in a.
class Roads : public ::testing::Test {
 protected:
  QWidget window;
  inputbox* a = new inputbox(&window);
  inputbox* b = new inputbox(&window);
  inputbox* c = new inputbox(&window);
  QPushButton* button = new QPushButton("OK", &window);

  void SetUp() override {
    a->setObjectName("a");
    b->setObjectName("b");
    c->setObjectName("c");
    auto* l = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c),
                       static_cast<QWidget*>(button)}) {
      l->addWidget(w);
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    a->setFocus(Qt::OtherFocusReason);
    settle();
    ASSERT_TRUE(a->hasFocus());
  }

  void reactivate() {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    settle();
  }
};

TEST_F(Roads, EnterAndLeaveAreSeparateAndLeaveRunsQueued) {
  int enters = 0, leaves = 0;
  a->onenter([&] { ++enters; });
  a->onleave([&] { ++leaves; });
  QTest::keyClick(a, Qt::Key_Return);
  QTest::keyClick(a, Qt::Key_Enter);
  EXPECT_EQ(enters, 2);
  EXPECT_EQ(leaves, 0);
  QTest::keyClick(a, Qt::Key_Tab);
  EXPECT_TRUE(b->hasFocus());
  EXPECT_EQ(leaves, 0);  // not inside the focus change
  settle();
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(enters, 2);
  // a click on another control leaves too
  QTest::mouseClick(a, Qt::LeftButton);
  settle();
  QTest::mouseClick(c, Qt::LeftButton);
  settle();
  EXPECT_EQ(leaves, 2);
}

TEST_F(Roads, EnterMovingOnRunsTheLeaveRoadAfterIt) {
  std::vector<std::string> log;
  a->onenter([&] {
    log.push_back("enter a");
    inputbox::focusnext(b);
  });
  a->onleave([&] { log.push_back("leave a"); });
  b->onleave([&] { log.push_back("leave b"); });
  QTest::keyClick(a, Qt::Key_Return);
  settle();
  EXPECT_TRUE(b->hasFocus());
  EXPECT_EQ(log, (std::vector<std::string>{"enter a", "leave a"}));
}

TEST_F(Roads, AWarningOnEnterKeepsTheFocusAndRunsNoLeave) {
  korveltest::warnings w;
  int leaves = 0;
  a->onenter([&] { a->warnandfocusback(" 0.20 <= Basic usagefactor <= 2.0 ", frame::ui::warnicon::information); });
  a->onleave([&] { ++leaves; });
  QTest::keyClick(a, Qt::Key_Return);
  settle();
  ASSERT_EQ(w.count(), 1);
  EXPECT_EQ(w.list()[0].icon, frame::ui::warnicon::information);
  EXPECT_EQ(w.last(), " 0.20 <= Basic usagefactor <= 2.0 ");
  EXPECT_TRUE(a->hasFocus());
  EXPECT_EQ(leaves, 0);
}

TEST_F(Roads, TwoBoxesThatBothWarnDoNotPingPong) {
  korveltest::warnings w;
  a->onleave([&] { a->warnandfocusback("a is wrong"); });
  b->onleave([&] { b->warnandfocusback("b is wrong"); });
  QTest::keyClick(a, Qt::Key_Tab);
  settle();
  settle();
  EXPECT_EQ(w.count(), 1);
  EXPECT_EQ(w.last(), "a is wrong");
  EXPECT_TRUE(a->hasFocus());  // the warning put it back
  EXPECT_EQ(b->leavecount(), 0);
  // and again: the same single warning, never b's
  QTest::mouseClick(b, Qt::LeftButton);
  settle();
  settle();
  EXPECT_EQ(w.count(), 2);
  EXPECT_EQ(w.last(), "a is wrong");
  EXPECT_TRUE(a->hasFocus());
}

TEST_F(Roads, RealMessageBoxesDoNotPingPongEither) {
  // The warnings are real modal message boxes here, closed by a timer.
  korveltest::modalcloser closer;
  a->onleave([&] { a->warnandfocusback("a is wrong"); });
  b->onleave([&] { b->warnandfocusback("b is wrong"); });
  QTest::keyClick(a, Qt::Key_Tab);
  ASSERT_TRUE(korveltest::waitfor([&] { return !closer.closed().empty(); }));
  QTest::qWait(200);
  settle();
  ASSERT_EQ(closer.closed().size(), 1u);
  const auto& box = closer.closed()[0];
  EXPECT_EQ(box.text, "a is wrong");
  EXPECT_EQ(box.title, "korveltest");  // the program's title
  EXPECT_EQ(box.icon, QMessageBox::Warning);  // the exclamation mark
  EXPECT_EQ(box.buttons, 1);
  // The box is the window's focus again; the offscreen platform does not
  // reactivate the window after a message box as a desktop does, so the
  // test does.
  EXPECT_EQ(window.focusWidget(), a);
  reactivate();
  EXPECT_TRUE(a->hasFocus());
  EXPECT_EQ(b->leavecount(), 0);
  EXPECT_EQ(a->leavecount(), 1);
}

TEST_F(Roads, NoLeaveForMessageBoxesMenusOrOtherWindows) {
  int leaves = 0;
  a->onleave([&] { ++leaves; });
  {
    // a message box takes the focus and gives it back
    korveltest::modalcloser closer;
    QTimer::singleShot(0, [] { frame::ui::warn(nullptr, "from elsewhere"); });
    ASSERT_TRUE(korveltest::waitfor([&] { return !closer.closed().empty(); }));
    settle();
  }
  EXPECT_EQ(window.focusWidget(), a);
  reactivate();
  EXPECT_TRUE(a->hasFocus());
  EXPECT_EQ(leaves, 0);
  // a menu pops up over the window
  QMenu menu(&window);
  menu.addAction("Save");
  menu.popup(window.mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(korveltest::waitfor([&] { return menu.isVisible(); }));
  settle();
  menu.close();
  settle();
  EXPECT_EQ(leaves, 0);
  // another window of the program becomes active
  QWidget other;
  other.resize(100, 100);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  settle();
  EXPECT_EQ(leaves, 0);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  settle();
  EXPECT_EQ(leaves, 0);
  EXPECT_TRUE(a->hasFocus());
}

TEST_F(Roads, EnterWithoutARoadReachesTheDefaultButton) {
  QDialog d;
  auto* box = new inputbox(&d);
  auto* ok = new QPushButton("OK", &d);
  ok->setDefault(true);
  auto* l = new QVBoxLayout(&d);
  l->addWidget(box);
  l->addWidget(ok);
  int clicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  int enters = 0;
  box->onenter([&] { ++enters; });
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(clicks, 1);  // consumed by the box's road
}

TEST_F(Roads, AMenuCommandTakesTheTypedValueFirst) {
  std::string taken;
  a->onleave([&] { taken = a->value(); });
  QTest::keyClicks(a, "2.5");
  // the focus stays in a, as a menu command leaves it
  EXPECT_TRUE(frame::ui::takeentry(&window));
  EXPECT_EQ(taken, "2.5");
  EXPECT_TRUE(a->hasFocus());
  EXPECT_EQ(a->leavecount(), 1);
  // with the focus on a button there is nothing to take
  button->setFocus();
  settle();
  const int before = a->leavecount();
  EXPECT_FALSE(frame::ui::takeentry(&window));
  EXPECT_EQ(a->leavecount(), before);
}

// A road that checks the box as the calculators do: the text is stored and
// written back in its pattern, a value below 0.1 warns and puts the focus
// back, text that is no number is refused. Leaving also "recalculates".
struct checkedbox {
  inputbox* box;
  std::string stored;
  int recalcs = 0;
  void road(bool leave) {
    bool ok = false;
    const double v = box->text().toDouble(&ok);
    if (!ok) {
      box->refuse();
      return;
    }
    stored = QString::number(v, 'f', 1).toStdString();
    box->setvalue(stored);
    if (v < 0.1) box->warnandfocusback(" 0.1 <= t ");
    if (leave) ++recalcs;
  }
  explicit checkedbox(inputbox* b) : box(b) {
    b->onenter([this] { road(false); });
    b->onleave([this] { road(true); });
  }
};

// A menu command takes the box's text only while no road has taken it: a
// value whose warning the user has just confirmed is not judged (nor
// warned about) again by every following command; a refused text stays
// pending and is refused by each command; new typing is taken again.
TEST_F(Roads, ACommandTakesOnlyTextNoRoadHasTaken) {
  korveltest::warnings w;
  checkedbox t(a);
  using frame::ui::pendingentry;
  using frame::ui::takepending;

  // typed, not confirmed: taken once, with its warning
  QTest::keyClicks(a, "0");
  EXPECT_TRUE(a->pending());
  EXPECT_EQ(takepending(&window), pendingentry::taken);
  settle();
  EXPECT_EQ(w.count(), 1);
  EXPECT_EQ(t.recalcs, 1);
  EXPECT_TRUE(a->hasFocus());
  for (int i = 0; i < 3; ++i) {  // Print, Save As, Open ...
    EXPECT_EQ(takepending(&window), pendingentry::none);
    settle();
  }
  EXPECT_EQ(w.count(), 1);
  EXPECT_EQ(a->leavecount(), 1);

  // left by Tab with a warning, the focus back: nothing pending then
  a->selectAll();
  QTest::keyClicks(a, "0.05");
  QTest::keyClick(a, Qt::Key_Tab);
  settle();
  settle();
  ASSERT_EQ(w.count(), 2);
  EXPECT_TRUE(a->hasFocus());
  EXPECT_EQ(takepending(&window), pendingentry::none);
  settle();
  EXPECT_EQ(w.count(), 2);

  // confirmed by Enter with a warning: the first command still runs the
  // leave road's recalculation, without the warning again; then nothing
  a->selectAll();
  QTest::keyClicks(a, "0");
  QTest::keyClick(a, Qt::Key_Return);
  settle();
  ASSERT_EQ(w.count(), 3);
  EXPECT_FALSE(a->pending());
  EXPECT_TRUE(a->leaveowed());
  const int recalcs = t.recalcs;
  EXPECT_EQ(takepending(&window), pendingentry::taken);
  settle();
  EXPECT_EQ(w.count(), 3);
  EXPECT_EQ(t.recalcs, recalcs + 1);
  EXPECT_FALSE(a->leaveowed());
  EXPECT_EQ(takepending(&window), pendingentry::none);
  settle();
  EXPECT_EQ(w.count(), 3);

  // no number: refused by every command, until a number is typed
  a->selectAll();
  QTest::keyClicks(a, "abc");
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(takepending(&window), pendingentry::refused);
    settle();
    EXPECT_EQ(w.count(), 3 + i);
    EXPECT_EQ(w.last(), "Input string mismatch ");
    EXPECT_EQ(a->text(), "abc");
  }
  a->selectAll();
  QTest::keyClicks(a, "2");
  EXPECT_EQ(takepending(&window), pendingentry::taken);
  EXPECT_EQ(t.stored, "2.0");
  EXPECT_EQ(takepending(&window), pendingentry::none);

  // the program's own echo is nothing typed
  a->setvalue("3.0");
  EXPECT_FALSE(a->pending());
  EXPECT_EQ(takepending(&window), pendingentry::none);
  EXPECT_EQ(t.stored, "2.0");
  // but text put in otherwise is taken
  a->setText("4");
  EXPECT_EQ(takepending(&window), pendingentry::taken);
  EXPECT_EQ(t.stored, "4.0");
}

TEST_F(Roads, ARoadNeverReentersItself) {
  int depth = 0, maxdepth = 0, runs = 0;
  a->onleave([&] {
    ++runs;
    maxdepth = std::max(maxdepth, ++depth);
    a->runleave();                        // directly
    frame::ui::takeentry(&window);        // through a menu command inside the road
    --depth;
  });
  EXPECT_TRUE(a->runleave());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(maxdepth, 1);
  // an exception inside a road stops only that road
  b->onleave([] { throw std::runtime_error("division by zero"); });
  EXPECT_TRUE(b->runleave());
  EXPECT_TRUE(b->runleave());
}

}  // namespace
