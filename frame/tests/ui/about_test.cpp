// The about box: texts per calculator, centred over the main window.
#include "frame/ui/about.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "frame/tests/guitest.h"
#include "frame/ui/twips.h"

namespace {

TEST(AboutBox, CentredOverAMovedMainWindow) {
  QWidget main;
  main.setGeometry(37, 61, 700, 500);  // far from the middle of the screen
  main.show();
  korveltest::settle();
  const QRect m = main.frameGeometry();
  for (auto c : {frame::calculator::halvex, frame::calculator::wendrix, frame::calculator::obrin1,
                 frame::calculator::obrin2}) {
    frame::ui::aboutbox box(&main, c);
    box.show();
    korveltest::settle();
    // top = main.height / 2 - about.height / 2 + main.top, and so across,
    // with the outer sizes, frames included: the two centres meet (to the
    // pixel the twips round to).
    const QRect a = box.frameGeometry();
    EXPECT_NEAR(a.left() + a.width() / 2.0, m.left() + m.width() / 2.0, 1.0);
    EXPECT_NEAR(a.top() + a.height() / 2.0, m.top() + m.height() / 2.0, 1.0);
    // the button's left is (about.width - button width) / 2, the outer width
    const QRect b = box.okbutton()->geometry();
    EXPECT_NEAR(b.left(), (a.width() - b.width()) / 2.0, 1.0);
    // a fixed border the user cannot resize
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
  }
  // the client area: 7875 x 4800 twips, 525 x 320 pixels at 15 twips a pixel
  frame::ui::aboutbox home(&main, frame::calculator::obrin1);
  EXPECT_EQ(home.size(), QSize(frame::ui::pxx(7875), frame::ui::pxy(4800)));
  frame::ui::aboutbox obrin2(&main, frame::calculator::obrin2);
  EXPECT_EQ(obrin2.size(), QSize(frame::ui::pxx(7755), frame::ui::pxy(4935)));
}

TEST(AboutBox, TextsOfEachCalculator) {
  QWidget main;
  struct row {
    frame::calculator c;
    const char* caption;
    const char* title;
    const char* description;
    const char* version, *desc, *rule;  // the labels that hold them
  };
  const row rows[] = {
      {frame::calculator::obrin1, "About O B R I N 1 ", "O B R I N 1 ",
       "Buckling and stress control of a simply supported plate based on", "ab4", "ab2", "ab3"},
      {frame::calculator::obrin2, "About O B R I N 2", "O B R I N 2",
       "Buckling control of a simply supported plate with one free edge based on", "ab4", "ab2", "ab3"},
      {frame::calculator::halvex, "About H A L V E X", "H A L V E X",
       "Buckling control of Plates and Stiffeners based on", "ab2", "ab3", "ab4"},
      {frame::calculator::wendrix, "About W E N D R I X", "W E N D R I X", "Buckling control of a Girder based on",
       "ab2", "ab3", "ab4"},
  };
  for (const auto& r : rows) {
    frame::ui::aboutbox box(&main, r.c);
    EXPECT_EQ(box.windowTitle(), r.caption);
    EXPECT_EQ(box.label("ab1")->text(), r.title);
    EXPECT_EQ(box.label(r.version)->text(), "Version 5.4");
    EXPECT_EQ(box.label(r.desc)->text(), r.description);
    EXPECT_EQ(box.label(r.rule)->text(), "DnV Classification Note No 30.1, July 1995");
    // top to bottom: title, version, description, rule text
    EXPECT_LT(box.label("ab1")->y(), box.label(r.version)->y());
    EXPECT_LT(box.label(r.version)->y(), box.label(r.desc)->y());
    EXPECT_LT(box.label(r.desc)->y(), box.label(r.rule)->y());
    EXPECT_EQ(box.okbutton()->text(), "OK");
    EXPECT_TRUE(box.okbutton()->isDefault());
  }
  frame::ui::aboutbox w(&main, frame::calculator::wendrix);
  EXPECT_DOUBLE_EQ(w.label("ab1")->font().pointSizeF(), 15.75);
}

TEST(AboutBox, EnterAndEscCloseIt) {
  QWidget main;
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    frame::ui::aboutbox box(&main, frame::calculator::halvex);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, static_cast<Qt::Key>(key));
    EXPECT_FALSE(box.isVisible());
  }
}

TEST(AboutBox, Screenshot) {
  if (!qEnvironmentVariableIsSet("KORVEL_SHOTS")) GTEST_SKIP() << "set KORVEL_SHOTS to a folder";
  QWidget main;
  for (auto c : {frame::calculator::halvex, frame::calculator::obrin1, frame::calculator::obrin2}) {
    frame::ui::aboutbox box(&main, c);
    box.show();
    korveltest::settle();
    box.grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS"))
                        .filePath(QString("about-%1.png").arg(frame::calculatordata(c).program)));
  }
}

}  // namespace

namespace {

// A long description wraps: its label holds every word (Obrin1's line ends
// "based on", and "on" must show), and nothing below it is covered.
TEST(AboutBox, EveryLabelHoldsItsWholeText) {
  QWidget main;
  for (auto c : {frame::calculator::halvex, frame::calculator::wendrix, frame::calculator::obrin1,
                 frame::calculator::obrin2}) {
    frame::ui::aboutbox box(&main, c);
    const bool moved = c == frame::calculator::halvex || c == frame::calculator::wendrix;
    const QLabel* desc = box.label(moved ? "ab3" : "ab2");
    const QLabel* rule = box.label(moved ? "ab4" : "ab3");
    const QLabel* lines = box.label("ab5");
    const QLabel* title = box.label("ab1");
    for (const QLabel* l : {desc, rule, lines, title}) {
      const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000),
                                                       Qt::TextWordWrap | Qt::AlignLeft, l->text());
      EXPECT_LE(need.height(), l->height()) << l->objectName().toStdString() << " of "
                                            << frame::calculatordata(c).title;
      EXPECT_LE(need.width(), l->width()) << l->objectName().toStdString();
    }
    EXPECT_LE(desc->geometry().bottom(), rule->geometry().top());
    EXPECT_LE(rule->geometry().bottom(), box.findChild<QWidget*>("Line1")->geometry().top());
    EXPECT_LE(lines->geometry().bottom(), lines->parentWidget()->height());
  }
}

}  // namespace
