// The about box: texts per calculator, centred over the main window.
#include "frame/ui/about.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include "frame/tests/guitest.h"
#include "frame/tests/textfit.h"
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

namespace {

// The lines a label shows: its text laid out in its font and width, as it
// wraps (or breaks at its line feeds only).
QStringList shownlines(const QLabel* l) {
  QStringList out;
  for (const QString& para : l->text().split('\n')) {
    if (!l->wordWrap()) {
      out << para;
      continue;
    }
    QTextLayout layout(para, l->font());
    QTextOption o;
    o.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(o);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(l->contentsRect().width());
      out << para.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
  }
  return out;
}

// Each line of every about box stands whole as the design places it: the
// title, version, description and rule text one line each (Obrin2's
// description two, its last words "based on" beginning the second), the
// suite's two lines as written; with the metric-compatible Tahoma and with
// its substitute.
class AboutTexts : public korveltest::bothfonts {};
KORVEL_BOTH_FONTS(AboutTexts);

TEST_P(AboutTexts, EveryLineWhole) {
  QWidget main;
  for (auto c : {frame::calculator::halvex, frame::calculator::wendrix, frame::calculator::obrin1,
                 frame::calculator::obrin2}) {
    frame::ui::aboutbox box(&main, c);
    box.show();
    korveltest::settle();
    const std::string what = frame::calculatordata(c).title;
    korveltest::expectwhole(&box, what + " about box");
    const bool moved = c == frame::calculator::halvex || c == frame::calculator::wendrix;
    const QString description = QString::fromUtf8(frame::calculatordata(c).description);
    for (const char* name : {"ab1", moved ? "ab2" : "ab4", moved ? "ab4" : "ab3"}) {
      EXPECT_EQ(shownlines(box.label(name)), QStringList{box.label(name)->text()}) << what << " " << name;
    }
    const QStringList desc = shownlines(box.label(moved ? "ab3" : "ab2"));
    if (c == frame::calculator::obrin2) {
      EXPECT_EQ(desc, (QStringList{"Buckling control of a simply supported plate with one free edge", "based on"}));
    } else {
      EXPECT_EQ(desc, QStringList{description}) << what;
    }
    EXPECT_EQ(shownlines(box.label("ab5")),
              (QStringList{"Korvel - Tandor", "Stability control of Plates, Stiffeners and Girders"}));
    // in the design's places
    EXPECT_EQ(box.label("ab1")->pos(), frame::ui::twipsrect(1650, 375, 0, 0).topLeft());
    EXPECT_EQ(box.label(moved ? "ab3" : "ab2")->pos(), frame::ui::twipsrect(1650, 1350, 0, 0).topLeft());
    EXPECT_EQ(box.label("ab5")->pos(),
              frame::ui::twipsrect(1650, c == frame::calculator::obrin2 ? 2550 : 2325, 0, 0).topLeft());
    korveltest::shot(&box, QString("about-%1").arg(frame::calculatordata(c).program));
  }
}

}  // namespace
