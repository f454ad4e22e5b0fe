// The main window: start-up, layout, output labels and their colours, the
// boxes with Enter and leaving, the options, the material list, a
// calculation that stops, the decimal comma.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>

#include "frame/ui/application.h"
#include "frame/tests/tablesfolder.h"
#include "frame/ui/help.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/platewindow.h"
#include "frame/ui/twips.h"
#include "frame/core/convnum.h"
#include "frame/core/fileio.h"
#include "frame/core/recordingsurface.h"
#include "obrin1/core/casefile.h"
#include "obrin1test.h"

namespace {

using obrin1test::type;

const QColor white(255, 255, 255);
const QColor red(255, 0, 0);

// The new case on S235JRG2 at 20 mm (fy 225), worked by hand:
//   corners with Tau 40: (-100, -30) 112.7, (-100, -20) 114.9; middle
//   (-100, -25) 113.7: stvm 114.9, stuf 114.9/225 = 0.51;
//   Sigj = sqrt(100^2 + 30^2 - 3000 + 3 * 40^2) = 112.7; r = 2/3, psix = 1:
//   kx = 4, SigEx = 4 * 189800 * (20/2000)^2 = 75.9; psiy = 2/3: ky = 2.1 *
//   (13/9)^2 / 1.7667 = 2.480, SigEy = 47.1; ktau = 7.118, TauE = 135.1;
//   lambda^2 = 225/112.69 * 1.800 = 3.594, lambda 1.90; SLS 225/sqrt(1 +
//   12.92) = 60.3, UF 112.7/60.3 = 1.87 > 0.66 red; Sigje 113.7, pd 0.109.
const std::vector<std::pair<const char*, const char*>> newcaselabels{
    {"oplufbu", "0.66"},  {"oplufst", "0.60"},    {"oplstvm", "114.9"}, {"oplstuf", "0.51"},
    {"respbuck", "SLS ch 3.3.1/2"}, {"oplbuvm", "112.7"}, {"oplbusl", "1.90"},  {"oplsigex", "75.9"},
    {"oplsigey", "47.1"}, {"opltaue", "135.1"}, {"oplbusigcr", "60.3"}, {"oplbuuf", "1.87"},
    {"opllavm", "113.7"}, {"opllasigcr", "0.109"}, {"opllauf", "0.00"}};

TEST(MainWindow, StartsOnTheNewCase) {
  obrin1test::window t;
  EXPECT_EQ(t->windowTitle().toStdString(), "OBRIN1:  New File");
  const std::vector<std::pair<const char*, const char*>> boxes{
      {"iproj", "Project"}, {"iident", "Test"},     {"iufb", "0.60"},    {"ie", "2.10E+5"},
      {"ia", "3000"},       {"ib", "2000"},         {"it", "20.0"},      {"isigx1", "-100.0"},
      {"isigx2", "-100.0"}, {"isigy1", "-30.0"},    {"isigy3", "-20.0"}, {"itau", "40.0"},
      {"ip", "0.000"},      {"ifyk", "225"}};
  for (const auto& [name, text] : boxes) EXPECT_EQ(t.box(name)->text(), text) << name;
  EXPECT_FALSE(t.box("ifyk")->isEnabled());
  EXPECT_EQ(t->cbofyk->count(), 18);
  EXPECT_EQ(t->cbofyk->currentText(), "S235JRG2");
  EXPECT_TRUE(t->opf->isChecked());
  EXPECT_FALSE(t->opg->isChecked());
  for (const auto& [name, text] : newcaselabels) EXPECT_EQ(t.label(name), text) << name;
  EXPECT_EQ(t.back("oplstuf"), white);
  EXPECT_EQ(t.back("oplbuuf"), red);
  EXPECT_EQ(t.back("opllauf"), white);
  EXPECT_FALSE(t->owhy->isVisible());
  EXPECT_FALSE(t->test->isVisible());
  // The menu bar.
  QStringList bar;
  for (QAction* a : t->menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Print", "&Korvel-DNV", "&Help"}));
  EXPECT_NE(t->findChild<QAction*>("mnuabout"), nullptr);
  EXPECT_EQ(t->findChild<QAction*>("mnuabout")->text(), "&About OBRIN1");
}

TEST(MainWindow, FramesFollowTheWindowSize) {
  // 1024 x 730 pixels at 15 twips a pixel: W = 15360, H = 10950 twips;
  // fr1 0.40 W = 6144 wide, 0.55 H = 6022.5 -> 6023 (0.55 as a single is
  // a little above), fr2 0.57 W = 8755, fr3 0.98 W = 15052.8 -> 15053.
  obrin1test::window t;
  t->resize(frame::ui::pxx(15360), frame::ui::pxy(10950));
  korveltest::settle();
  const double w = frame::ui::outerwidth(t.w.get()), h = frame::ui::outerheight(t.w.get());
  EXPECT_EQ(t->fr1w, static_cast<std::int16_t>(std::nearbyint(w * 0.40f)));
  EXPECT_EQ(t->fr1h, static_cast<std::int16_t>(std::nearbyint(h * 0.55f)));
  EXPECT_EQ(t->fr2w, static_cast<std::int16_t>(std::nearbyint(w * 0.57f)));
  EXPECT_EQ(t->fr3w, static_cast<std::int16_t>(std::nearbyint(w * 0.98f)));
  if (w == 15360) {
    EXPECT_EQ(t->fr1w, 6144);
    EXPECT_EQ(t->fr2w, 8755);
    EXPECT_EQ(t->fr3w, 15053);
  }
  EXPECT_EQ(t->fr1->x(), frame::ui::pxx(w * 0.01f));
  EXPECT_EQ(t->fr2->x(), frame::ui::pxx(w * 0.42f));
  EXPECT_EQ(t->fr3->y(), frame::ui::pxy(h * 0.56f));
}

struct windowbox {
  const char* box;
  const char* typed;
  const char* shown;    // the box's text after Enter
  const char* warning;  // "" when none
  const char* focus;    // who has the focus after Enter
};

TEST(MainWindow, EnterInEveryBox) {
  // With s = 2000 and l = 3000 of the new case.
  const windowbox cases[] = {
      {"iproj", "Deck A", "Deck A", "", "iident"},
      {"iident", "Case 2", "Case 2", "", "iufb"},
      {"iufb", "0.7", "0.70", "", "cbofyk"},
      {"iufb", "2.51", "2.51", " 0.5 < ufb < 2.5 ", "iufb"},
      {"ie", "999", "9.99E+2", " 1000 <= E-modulus ", "ie"},
      {"ie", "206000", "2.06E+5", "", "ia"},
      {"ia", "1500", "1500", " l >= s ", "ia"},
      {"ia", "40", "40", " 50 <= l ", "ia"},
      {"ia", "40000", "3000", " l <= 32767 (too large for its field) ", "ia"},  // the stored value again
      {"ib", "4000", "4000", "", "it"},
      {"it", "12,5", "12.5", "", "isigx1"},
      {"it", "0.05", "0.1", " 0.1 <= t ", "it"},
      {"isigx1", "-50", "-50.0", "", "isigx2"},
      {"isigx2", "5", "5.0", "", "isigy1"},
      {"isigy1", "-30", "-30.0", "", "isigy3"},
      {"isigy3", "-20", "-20.0", "", "itau"},
      {"itau", "-10", "-10.0", "", "ip"},
      {"ip", "-0.01", "-0.010", " 0 <= p ", "ip"},
      {"ip", "0.02", "0.020", "", "iproj"},
  };
  for (const windowbox& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    obrin1test::window t;
    korveltest::warnings warned;
    type(t.box(c.box), c.typed);
    QTest::keyClick(t.box(c.box), Qt::Key_Return);
    korveltest::settle();
    EXPECT_EQ(t.box(c.box)->text(), c.shown);
    if (*c.warning) {
      ASSERT_GE(warned.count(), 1);
      EXPECT_EQ(warned.list().front().text, c.warning);
    } else {
      EXPECT_EQ(warned.count(), 0) << warned.last().toStdString();
    }
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
  }
}

TEST(MainWindow, LeavingABoxRecalculatesAndTheStressBoxesRedrawTheSketch) {
  obrin1test::window t;
  korveltest::warnings warned;
  // Tau 0 instead of 40: Sigj = sqrt(100^2 + 30^2 - 3000) = 88.9 and the
  // shear term gone; leaving Tau recalculates but does not redraw.
  int draws = t->pic22->drawcount();
  type(t.box("itau"), "0");
  t.box("iproj")->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  EXPECT_EQ(t.label("oplbuvm"), "88.9");
  EXPECT_EQ(t->pic22->drawcount(), draws);
  // A stress box redraws the sketch and recalculates: Sigx1 = Sigx2 = -50:
  // Sigj = sqrt(2500 + 900 - 1500) = 43.6.
  type(t.box("isigx1"), "-50");
  QTest::keyClick(t.box("isigx1"), Qt::Key_Return);  // Enter stores, does not recalculate
  korveltest::settle();
  EXPECT_EQ(t.label("oplbuvm"), "88.9");
  type(t.box("isigx2"), "-50");
  t.box("iproj")->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  EXPECT_EQ(t.label("oplbuvm"), "43.6");
  EXPECT_GT(t->pic22->drawcount(), draws);
  // Leaving after a warning recalculates with the stored value: l = 1500 < s.
  type(t.box("ia"), "1500");
  t.box("iproj")->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  EXPECT_EQ(warned.last(), " l >= s ");
  EXPECT_EQ(t->records().in.l, 1500);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "ia");
}

TEST(MainWindow, LimitStateOptions) {
  obrin1test::window t;
  // ULS: lambda 1.90 >= 1: 225/sqrt(2)/1.8958 = 83.9, UF 112.69/83.92 = 1.34 red.
  t->opg->click();
  korveltest::settle();
  EXPECT_EQ(t->records().in.uls, 1);
  EXPECT_EQ(t.label("respbuck"), "ULS ch 3.3.4");
  EXPECT_EQ(t.label("oplbusigcr"), "83.9");
  EXPECT_EQ(t.label("oplbuuf"), "1.34");
  EXPECT_EQ(t.back("oplbuuf"), red);
  EXPECT_EQ(t.label("oplbusl"), "1.90");  // the rest as before
  t->opf->click();
  korveltest::settle();
  EXPECT_EQ(t.label("oplbusigcr"), "60.3");
}

TEST(MainWindow, MaterialList) {
  obrin1test::window t;
  // The last row is the user's: ifyk enabled, bold, with the focus.
  const int last = t->cbofyk->count() - 1;
  t->pickmaterial(last);
  korveltest::settle();
  EXPECT_EQ(t->records().in.platemat, last);
  EXPECT_TRUE(t.box("ifyk")->isEnabled());
  EXPECT_TRUE(t.box("ifyk")->font().bold());
  EXPECT_EQ(QApplication::focusWidget(), t.box("ifyk"));
  // 355 typed: Enter moves on to E; leaving recalculates with 355:
  // stuf 114.9/355 = 0.32.
  type(t.box("ifyk"), "355");
  QTest::keyClick(t.box("ifyk"), Qt::Key_Return);
  korveltest::settle();
  EXPECT_EQ(QApplication::focusWidget(), t.box("ie"));
  EXPECT_EQ(t.label("oplstuf"), "0.32");
  // A table row again: S355J2G3 at 20 mm is 345, shown as plain digits; the
  // box is disabled and stays bold. stuf 114.9/345 = 0.33.
  t->pickmaterial(2);
  korveltest::settle();
  EXPECT_EQ(t.box("ifyk")->text(), "345");
  EXPECT_FALSE(t.box("ifyk")->isEnabled());
  EXPECT_TRUE(t.box("ifyk")->font().bold());
  EXPECT_EQ(t.label("oplstuf"), "0.33");
  // Enter in the list moves on to E.
  t->cbofyk->setFocus(Qt::TabFocusReason);
  QTest::keyClick(t->cbofyk, Qt::Key_Return);
  korveltest::settle();
  EXPECT_EQ(QApplication::focusWidget(), t.box("ie"));
  // The thickness follows: 12 mm gives 355.
  type(t.box("it"), "12");
  QTest::keyClick(t.box("it"), Qt::Key_Return);
  korveltest::settle();
  EXPECT_EQ(t.box("ifyk")->text(), "355");
}

TEST(MainWindow, ACalculationThatStopsShowsNoResults) {
  obrin1test::window t;
  korveltest::warnings warned;
  type(t.box("ib"), "0");
  t.box("iproj")->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  EXPECT_EQ(warned.last(), " 50 <= s ");
  for (const auto& [name, text] : newcaselabels) {
    const std::string n = name;
    if (n == "oplufbu" || n == "oplufst" || n == "respbuck") {
      EXPECT_EQ(t.label(name), text) << n;
    } else {
      EXPECT_EQ(t.label(name), "") << n;
      EXPECT_EQ(t.back(name), frame::ui::notcomputedcolour()) << n;
    }
  }
  EXPECT_TRUE(t->owhy->isVisible());
  EXPECT_EQ(t->owhy->text(), " Calculation not made - plate breadth s = 0 is not greater than 0 ");
  // Corrected, the results are current again.
  type(t.box("ib"), "2000");
  t.box("iproj")->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  for (const auto& [name, text] : newcaselabels) EXPECT_EQ(t.label(name), text) << name;
  EXPECT_EQ(t.back("oplbuuf"), red);
  EXPECT_EQ(t.back("oplstuf"), white);
  EXPECT_EQ(t.back("oplstvm"), t->palette().color(QPalette::Base));  // no longer marked
  EXPECT_FALSE(t->owhy->isVisible());
}

// The smallest 32-bit modulus: Enter stores -2147483648 (shown -2.15E+9,
// below 1000: a warning, the focus stays) without recalculating; leaving
// reads the shown -2.15E+9 back, which does not fit the field, and stops.
// The case holds the negative modulus, so the window and the report show
// no result of E = 210000: the calculation is not made, naming E.
TEST(MainWindow, AValueEnterStoredIsCalculatedWhenTheLeaveRoadStops) {
  obrin1test::window t;
  korveltest::warnings warned;
  type(t.box("ie"), "-2147483648");
  QTest::keyClick(t.box("ie"), Qt::Key_Return);
  korveltest::settle();
  EXPECT_EQ(t.box("ie")->text(), "-2.15E+9");
  EXPECT_EQ(warned.last(), " 1000 <= E-modulus ");
  EXPECT_EQ(t.label("oplbuuf"), "1.87");  // Enter does not recalculate
  QTest::keyClick(t.box("ie"), Qt::Key_Tab);
  korveltest::settle();
  EXPECT_EQ(warned.last(), " -2147483648 <= E-modulus (too small for its field) ");
  EXPECT_EQ(QApplication::focusWidget(), t.box("ie"));
  EXPECT_EQ(t->records().in.e, -2147483647 - 1);
  EXPECT_TRUE(t->owhy->isVisible());
  EXPECT_EQ(t->owhy->text(),
            " Calculation not made - Young's modulus E = -2147483648 is not greater than 0 ");
  EXPECT_EQ(t.label("oplbuuf"), "");
  korveltest::expectresultsofstoredcase(t);
  const std::vector<frame::drawop> page = korveltest::printednow(t);
  EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                          [](const frame::drawop& op) { return op.text == frame::notcalculatedtext; }));
}

// "5", Enter in E (below 1000: the focus stays, nothing recalculated), then
// "abc" and leaving: the text is refused, and the results are those of the
// stored E = 5, not of 210000. Print after Enter takes the owed
// recalculation first.
TEST(MainWindow, TextThatIsNoNumberAfterEnterStoredAValue) {
  obrin1test::window t;
  korveltest::warnings warned;
  type(t.box("ie"), "5");
  QTest::keyClick(t.box("ie"), Qt::Key_Return);
  korveltest::settle();
  EXPECT_EQ(t.label("oplbuuf"), "1.87");
  type(t.box("ie"), "abc");
  QTest::keyClick(t.box("ie"), Qt::Key_Tab);
  korveltest::settle();
  EXPECT_EQ(warned.last(), frame::mismatchmessage);
  EXPECT_EQ(t.box("ie")->text(), "abc");  // the box keeps the typed text
  EXPECT_EQ(t->records().in.e, 5);
  // E = 5: SigEx = 4 x 5 x pi^2 / 10.92 x 0.01^2 = 0.0018, the buckling far
  // beyond its permissible usage factor.
  EXPECT_NE(t.label("oplbuuf"), "1.87");
  EXPECT_EQ(t.back("oplbuuf"), red);
  korveltest::expectresultsofstoredcase(t);

  // Straight from Enter to Print: the report is of the case as stored.
  obrin1test::window u;
  std::unique_ptr<frame::recordingsurface> page;
  u->printer = [&page](const frame::reportprocedure& report) {
    page = std::make_unique<frame::recordingsurface>(11906, 16838);
    report(*page);
  };
  type(u.box("ie"), "-2147483648");
  QTest::keyClick(u.box("ie"), Qt::Key_Return);
  korveltest::settle();
  u->printcase();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->findtext(frame::notcalculatedtext), nullptr);
  EXPECT_EQ(page->findtext("1.87"), nullptr);
}

// The inner frames keep all four borders at every window size; the labels// The inner frames keep all four borders at every window size; the labels
// before a box or a label show their whole text clear of it; the red line
// holds its whole reason, however long.
TEST(MainWindow, FramesAndLabelsShowWhole) {
  obrin1test::window t;
  for (const QSize s : {QSize(1020, 704), QSize(900, 620), QSize(1210, 813)}) {
    t->resize(s);
    korveltest::settle();
    korveltest::expectinside(t->fr21);
    korveltest::expectinside(t->fr22);
  }
  korveltest::expectroomfor(t->findChild<QLabel*>("Label25"), t.box("iufb"));
  korveltest::expectroomfor(t->findChild<QLabel*>("Label4"), t->findChild<QLabel*>("Label18"));
  // |Tau| beyond fy/sqrt(3): the longest reason.
  type(t.box("itau"), "250");
  t.box("iproj")->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  ASSERT_TRUE(t->owhy->isVisible());
  EXPECT_NE(t->owhy->text().indexOf("(Tau, mean stresses) "), -1);
  const QLabel* why = t->owhy;
  EXPECT_LE(why->heightForWidth(why->width()), why->height());
  EXPECT_LE(why->geometry().right(), t->fr3->width());
  for (const QSize s : {QSize(700, 500), QSize(1020, 704)}) {
    t->resize(s);
    korveltest::settle();
    EXPECT_LE(why->heightForWidth(why->width()), why->height());
  }
}

TEST(MainWindow, ALateralCheckWithoutCapacityIsNotPassed) {
  // Sigx -250 beyond fy 225 and nothing else: pd < 0. Without pressure
  // (the new case's p = 0) there is nothing to fail: 0.00 on white; under a
  // pressure, "not passed" on red.
  obrin1test::window t;
  for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
           {"isigx1", "-250"}, {"isigx2", "-250"}, {"isigy1", "0"}, {"isigy3", "0"}, {"itau", "0"}}) {
    type(t.box(name), text);
    t.box("iproj")->setFocus(Qt::TabFocusReason);
    korveltest::settle();
  }
  EXPECT_EQ(t.label("opllauf"), "0.00");
  EXPECT_EQ(t.back("opllauf"), white);
  EXPECT_TRUE(t.label("opllasigcr").startsWith("-")) << t.label("opllasigcr").toStdString();
  type(t.box("ip"), "0.01");
  t.box("iproj")->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  EXPECT_EQ(t.label("opllauf"), "not passed");
  EXPECT_EQ(t.back("opllauf"), red);
}

// A plate of no thickness is no case, with or without load: typed into the
// window (the user's material, fy 355, E 210000, UFb 0.6, 2000 x 1000,
// no in-plane stress), t = 0 stops the calculation under p = 0.1 (pd would
// be 0) and under no pressure at all (every check would pass), and the
// values stay in the boxes after their warnings.
TEST(MainWindow, AZeroThicknessIsNoCase) {
  obrin1test::window t;
  korveltest::warnings warned;
  t->pickmaterial(t->cbofyk->count() - 1);
  korveltest::settle();
  for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
           {"ifyk", "355"}, {"ia", "2000"}, {"ib", "1000"}, {"isigx1", "0"}, {"isigx2", "0"},
           {"isigy1", "0"}, {"isigy3", "0"}, {"itau", "0"}, {"ip", "0.1"}, {"it", "0"}}) {
    type(t.box(name), text);
    t.box("iproj")->setFocus(Qt::TabFocusReason);
    korveltest::settle();
  }
  EXPECT_EQ(warned.last(), " 0.1 <= t ");
  EXPECT_EQ(t->records().in.t, 0.0f);
  EXPECT_EQ(t->records().in.fyp, 355);
  EXPECT_EQ(t.box("it")->text(), "0.0");
  const QString why = " Calculation not made - plate thickness t = 0 is not greater than 0 ";
  for (const char* p : {"0.1", "0"}) {
    SCOPED_TRACE(p);
    type(t.box("ip"), p);
    t.box("iproj")->setFocus(Qt::TabFocusReason);
    korveltest::settle();
    EXPECT_TRUE(t->owhy->isVisible());
    EXPECT_EQ(t->owhy->text(), why);
    for (const char* name : {"oplstvm", "oplstuf", "oplbuuf", "opllasigcr", "opllauf"}) {
      EXPECT_EQ(t.label(name), "") << name;
      EXPECT_EQ(t.back(name), frame::ui::notcomputedcolour()) << name;
    }
  }
}

TEST(MainWindow, DecimalComma) {
  frame::ui::applynumberlocale(QLocale(QLocale::German));
  {
    obrin1test::window t;
    EXPECT_EQ(t.box("iufb")->text(), "0,60");
    EXPECT_EQ(t.box("it")->text(), "20,0");
    EXPECT_EQ(t.label("oplstvm"), "114,9");
    type(t.box("it"), "12.5");
    QTest::keyClick(t.box("it"), Qt::Key_Return);
    korveltest::settle();
    EXPECT_EQ(t.box("it")->text(), "12,5");
    const std::string p = t.path("comma.ob1");
    t.answers = {p};
    t->findChild<QAction*>("mnusave")->trigger();
    korveltest::settle();
    EXPECT_EQ(obrin1::casefiletext(t->records().in), frame::readfile(p));
    EXPECT_NE(frame::readfile(p).find("\r\n12.5\r\n"), std::string::npos);
  }
  frame::ui::applynumberlocale(QLocale::c());
}

TEST(MainWindow, HelpShowsTheCalculatorsPages) {
  obrin1test::window t;
  korveltest::warnings warned;
  t->findChild<QAction*>("mnuhelpcont")->trigger();
  korveltest::settle();
  EXPECT_EQ(warned.count(), 0) << warned.last().toStdString();
  frame::ui::helpviewer* v = frame::ui::openhelpviewer();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->folder().endsWith("obrin1-help"));
  EXPECT_TRUE(v->currentfile().endsWith("index.html"));
  EXPECT_FALSE(v->search("slenderness").isEmpty());
  v->close();
}

TEST(MainWindow, Screenshot) {
  if (!qEnvironmentVariableIsSet("KORVEL_SHOTS")) GTEST_SKIP();
  obrin1test::window t;
  korveltest::settle();
  t->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("obrin1.png"));
  t->records().in.s = 0;
  t->showinput();
  t->calcplate();
  korveltest::settle();
  t->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("obrin1-failed.png"));
}

}  // namespace

namespace {

// Start-up with a material table the calculator cannot work without
// (matpl.dat): missing, damaged or without any material, it is named with
// why in one message and the program ends in order, showing nothing. A
// table of more than 21 rows is used with its first 21 after its warning.
TEST(StartUp, AMaterialTableItCannotUseEndsTheProgram) {
  for (const char* name : {"matpl.dat"}) {
    for (korveltest::tablefault f :
         {korveltest::tablefault::missing, korveltest::tablefault::damaged, korveltest::tablefault::empty}) {
      korveltest::expectstartends<obrin1::ui::obrin1>(name, f);
    }
    korveltest::expectlongtableused<obrin1::ui::obrin1>(name);
  }
}

}  // namespace
