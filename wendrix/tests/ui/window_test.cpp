// The girder main window: the fresh start, menus and captions, the layout
// as fractions of the window, the material lists, options and tab, the
// boxes' roads in the window, a screenshot to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "frame/core/fileio.h"
#include "frame/core/recordingsurface.h"
#include "frame/ui/application.h"
#include "frame/tests/tablesfolder.h"
#include "frame/ui/help.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/twips.h"
#include "girderchecks/core/showresults.h"
#include "frame/core/convnum.h"
#include "wendrixtest.h"

namespace {

using wendrix::box;

TEST(WendrixWindow, FreshStart) {
  korveltest::warnings warned;
  wendrixtest::window t;
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
  EXPECT_EQ(t->windowTitle(), "WENDRIX: New File");
  struct boxstate {
    box b;
    const char* text;
    bool enabled;
  } boxes[] = {
      {box::iproj, "Project", true},  {box::iident, "Test", true},     {box::iufb, "0.60", true},
      {box::ifykp, "225", false},     {box::ifyks, "225", false},      {box::ie, "2.10E+5", true},
      {box::ia1, "1500", true},       {box::ia2, "1900", true},        {box::ib, "6500", true},
      {box::ib1, "1500", true},       {box::ibst, "600", true},        {box::it, "20.0", true},
      {box::istas, "4500", true},     {box::isigx1, "-100.0", true},   {box::isigx2, "-100.0", true},
      {box::isigy1, "-30.0", true},   {box::ip1, "0.000", true},       {box::istkpc, "1.00", false},
      {box::istmpc, "8.0", false},    {box::istksc, "1.00", false},    {box::istmsc, "8.0", false},
      {box::istks, "1.00", false},    {box::istms, "8.0", false},
  };
  for (const auto& b : boxes) {
    frame::ui::inputbox* x = t.box(b.b);
    EXPECT_EQ(x->objectName().toStdString(), wendrix::boxname(b.b));
    EXPECT_EQ(x->text().toStdString(), b.text) << wendrix::boxname(b.b);
    EXPECT_EQ(x->isEnabled(), b.enabled) << wendrix::boxname(b.b);
  }
  EXPECT_EQ(t->input("isigx1"), t.box(box::isigx1));
  EXPECT_EQ(t->input("cbofykp"), nullptr);
  EXPECT_TRUE(t->optcontyes->isChecked());
  EXPECT_TRUE(t->optsnipedyes->isChecked());
  EXPECT_EQ(t->sstabcont->current(), 0);
  EXPECT_EQ(t->sstabcont->tabbar()->tabText(0), "Continuous Girder");
  EXPECT_EQ(t->sstabcont->tabbar()->tabText(1), "Sniped Girder");
  EXPECT_EQ(t->stiffprof->text(), "Built-up: T 600x300x12.0x18.0");
  EXPECT_EQ(t->cbofykp->currentText(), "S235JRG2");
  EXPECT_EQ(t->cbofyks->currentText(), "S235JRG2");
  EXPECT_EQ(t->cbofykp->count(), t->records().matpl.last + 1);
  EXPECT_EQ(t->cbofyks->count(), t->records().matst.last + 1);
  EXPECT_FALSE(t->test->isVisible());
  EXPECT_EQ(t->fr1->title(), "General Input");
  EXPECT_EQ(t->fr2->title(), "Geometry  && stresses");  // shown with one ampersand
  EXPECT_EQ(t->fr3->title(), "Result");
  EXPECT_EQ(t->fr12->title(), "Material (MPa)");
  EXPECT_EQ(t->fr21->title(), "Geometry (mm)");
  EXPECT_EQ(t->fr22->title(), "Stresses (MPa)");

  // The new case's results, worked by hand in the girder check's tests:
  // girder induced UFs 0.464 and UFp 0.067, both within 0.60.
  const auto& r = t->records().results;
  EXPECT_EQ(r.fault.step, 0);
  EXPECT_EQ(r.rows[2].uftext, "0.46");
  EXPECT_EQ(r.rows[2].colour, 2);
  EXPECT_EQ(r.rows[3].uftext, "0.07");
  EXPECT_EQ(r.rows[3].limittext, "  < 0.60");
  EXPECT_GT(t->pic31->drawcount(), 0);
}

TEST(WendrixWindow, MenusAndCaptions) {
  wendrixtest::window t;
  const std::pair<const char*, const char*> actions[] = {
      {"mnuopen", "&Open"},           {"mnusave", "&Save"},           {"mnusaveas", "Save &As"},
      {"mnuexit", "&Exit"},           {"mnustiffl", "&L-table"},      {"mnustifflb", "L-built-up"},
      {"mnustifft", "&T-table"},      {"mnustifftb", "T-built-up"},   {"mnustifff", "&Flatbar-table"},
      {"mnustifffb", "Flatbar-built-up"}, {"mnuhp", "&HP"},           {"mnustiffrhs", "&RHS"},
      {"mnustiffusp", "&U-profile"},  {"mnuprint", "&Print"},         {"mnukorvel", "&Korvel-DNV"},
      {"mnuhelpcont", "&Contents"},   {"mnuhelpsearch", "&Search for Help On . . . "},
      {"mnuabout", "&About WENDRIX"},
  };
  for (const auto& [name, caption] : actions) {
    auto* a = t->findChild<QAction*>(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->text(), caption);
  }
  QStringList bar;
  for (QAction* a : t->menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Girder profile", "&Print", "&Korvel-DNV", "&Help"}));
  QStringList profile;
  for (QAction* a : t->mnustiff->actions()) profile << a->objectName();
  EXPECT_EQ(profile, (QStringList{"mnustiffl", "mnustifflb", "mnustifft", "mnustifftb", "mnustifff", "mnustifffb",
                                  "mnuhp", "mnustiffrhs", "mnustiffusp"}));
}

TEST(WendrixWindow, LayoutAsFractionsOfTheWindow) {
  wendrixtest::window t;
  const auto check = [&t] {
    const double w = frame::ui::outerwidth(t.w.get());
    const double h = frame::ui::outerheight(t.w.get());
    const auto px = [](double twips) { return frame::ui::pxx(twips); };
    EXPECT_EQ(t->fr1->width(), px(std::nearbyint(0.40 * w)));
    EXPECT_EQ(t->fr1->height(), frame::ui::pxy(std::nearbyint(0.65 * h)));
    EXPECT_EQ(t->fr1->x(), px(0.01 * w));
    EXPECT_EQ(t->fr2->x(), px(0.42 * w));
    EXPECT_EQ(t->fr2->width(), px(std::nearbyint(0.56 * w)));
    EXPECT_EQ(t->fr3->y(), frame::ui::pxy(std::nearbyint(0.65 * h)));
    EXPECT_EQ(t->fr3->height(), frame::ui::pxy(0.26 * h));
    EXPECT_EQ(t->fr3->width(), px(std::nearbyint(0.97 * w)));
    EXPECT_NEAR(t->pic31->width(), 0.98 * t->fr3->width(), 1.5);
    EXPECT_NEAR(t->pic31->height(), 0.88 * t->fr3->height(), 1.5);
  };
  check();
  t->resize(900, 640);
  korveltest::settle();
  check();
}

TEST(WendrixWindow, EnterChainAndFocusAfterWarnings) {
  wendrixtest::window t;
  const char* chain[] = {"ia1", "ia2", "ib", "ib1", "ibst", "it", "istas", "isigx1", "isigx2", "isigy1", "ip1",
                         "iproj", "iident", "iufb", "cbofykp", "cbofyks", "ie", "cbofykp"};
  QWidget* first = t->findChild<QWidget*>("ia1");
  first->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
    QWidget* now = QApplication::focusWidget();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->objectName().toStdString(), chain[i]);
    QTest::keyClick(now, Qt::Key_Return);
    korveltest::settle();
  }
  EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "cbofykp");
}

TEST(WendrixWindow, OutOfRangeIsStoredWarnedAndRecalculated) {
  korveltest::warnings warned;
  wendrixtest::window t;
  frame::ui::inputbox* b = t.box(box::ia1);
  wendrixtest::type(b, "49.9");
  QTest::keyClick(b, Qt::Key_Return);
  korveltest::settle();
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last(), " l1 >= 50 ");
  EXPECT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(t->records().girder.l1, 49.9f);
  EXPECT_EQ(b->text(), "50");
  // Leaving re-reads the text shown: 50 passes and is stored.
  b->runleave();
  korveltest::settle();
  EXPECT_EQ(warned.count(), 1);
  EXPECT_EQ(t->records().girder.l1, 50);

  // Typed and left without Enter: stored as typed, warned, recalculated
  // with it, shown by the echo in "#0".
  const int draws = t->pic31->drawcount();
  wendrixtest::type(b, "49.9");
  b->runleave();
  korveltest::settle();
  ASSERT_EQ(warned.count(), 2);
  EXPECT_EQ(warned.last(), " l1 >= 50");
  EXPECT_EQ(t->records().girder.l1, 49.9f);
  EXPECT_EQ(b->text(), "50");
  korveltest::waitfor([&] { return t->pic31->drawcount() > draws; });
  EXPECT_GT(t->pic31->drawcount(), draws);
  EXPECT_NEAR(t->records().results.lmean, (static_cast<double>(49.9f) + 1900) / 2, 1e-9);
}

// "5", Enter in E (below 1000: a warning, the focus stays, nothing
// recalculated), then "abc" and leaving: the text is refused, and the
// results shown and printed are those of the stored E = 5. The smallest
// 32-bit modulus typed and left the same way is no case.
TEST(WendrixWindow, AValueEnterStoredIsCalculatedWhenTheLeaveRoadStops) {
  korveltest::warnings warned;
  wendrixtest::window t;
  frame::ui::inputbox* b = t.box(box::ie);
  const std::string before = t->records().results.rows[0].uftext;
  wendrixtest::type(b, "5");
  QTest::keyClick(b, Qt::Key_Return);
  korveltest::settle();
  EXPECT_EQ(warned.last(), " 1000 <= E-modulus ");
  EXPECT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(t->records().girder.e, 5);
  EXPECT_EQ(t->records().results.rows[0].uftext, before);  // Enter does not recalculate
  wendrixtest::type(b, "abc");
  QTest::keyClick(b, Qt::Key_Tab);
  korveltest::settle();
  EXPECT_EQ(warned.last(), frame::mismatchmessage);
  EXPECT_EQ(b->text(), "abc");  // the box keeps the typed text
  EXPECT_EQ(t->records().girder.e, 5);
  EXPECT_NE(t->records().results.rows[0].uftext, before);
  korveltest::expectresultsofstoredcase(t);

  wendrixtest::window u;
  frame::ui::inputbox* e = u.box(box::ie);
  wendrixtest::type(e, "-2147483648");
  QTest::keyClick(e, Qt::Key_Return);
  korveltest::settle();
  EXPECT_EQ(e->text(), "-2.15E+9");
  QTest::keyClick(e, Qt::Key_Tab);
  korveltest::settle();
  EXPECT_LT(u->records().girder.e, 0);
  EXPECT_NE(u->records().results.fault.reason.find("Young's modulus E"), std::string::npos)
      << u->records().results.fault.reason;
  korveltest::expectresultsofstoredcase(u);
}

TEST(WendrixWindow, AnEditThatChangesAUsageFactorPaintsTheNewResult) {
  // Sigx1 from -100 to -160: the plate-induced row gets another usage
  // factor; the result picture painted after the edit shows every row as
  // the records hold it now.
  wendrixtest::window t;
  korveltest::settle();
  const auto texts = [&] {
    std::vector<std::string> v;
    for (const frame::drawop& op : t->pic31->painted()) {
      if (op.what == frame::drawop::kind::text) v.push_back(op.text);
    }
    return v;
  };
  const auto painted = [&](const std::string& s) {
    const std::vector<std::string> v = texts();
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  const std::string before = t->records().results.rows[0].terms + t->records().results.rows[0].uftext;
  ASSERT_TRUE(painted(t->records().results.rows[0].uftext));
  frame::ui::inputbox* b = t.box(box::isigx1);
  b->setFocus(Qt::TabFocusReason);
  wendrixtest::type(b, "-160");
  QTest::keyClick(b, Qt::Key_Tab);
  korveltest::settle();
  ASSERT_EQ(t->records().girder.sigx1, -160);
  const auto& rows = t->records().results.rows;
  ASSERT_NE(rows[0].terms + rows[0].uftext, before);
  for (const auto& row : rows) {
    if (row.uftext.empty()) continue;
    EXPECT_TRUE(painted(row.uftext)) << row.uftext;
  }
  EXPECT_TRUE(t->pic31->showscase());
  EXPECT_TRUE(t->pic22->showscase());
}

TEST(WendrixWindow, StressBoxRedrawsTheLoadSketch) {
  wendrixtest::window t;
  const int loads = t->pic22->drawcount();
  frame::ui::inputbox* b = t.box(box::isigx1);
  wendrixtest::type(b, "-80");
  b->runleave();
  korveltest::waitfor([&] { return t->pic22->drawcount() > loads; });
  EXPECT_GT(t->pic22->drawcount(), loads);
  EXPECT_EQ(t->records().girder.sigx1, -80);
}

TEST(WendrixWindow, OptionsAndTab) {
  wendrixtest::window t;
  t->optcontno->click();
  korveltest::settle();
  for (box b : wendrix::continuousboxes()) EXPECT_TRUE(t.box(b)->isEnabled());
  EXPECT_EQ(t->records().girder.contno, 1);
  EXPECT_EQ(QApplication::focusWidget(), t.box(box::istkpc));
  t->optcontyes->click();
  korveltest::settle();
  for (box b : wendrix::continuousboxes()) EXPECT_FALSE(t.box(b)->isEnabled());

  // The sniped tab with recommended factors: k 0.8 and m 8.
  QTest::mouseClick(t->sstabcont->tabbar(), Qt::LeftButton, {},
                    t->sstabcont->tabbar()->tabRect(1).center());
  korveltest::settle();
  EXPECT_EQ(t->records().girder.sniped, 1);
  EXPECT_EQ(t->sstabcont->current(), 1);
  EXPECT_EQ(t.box(box::istks)->text(), "0.80");
  EXPECT_EQ(t.box(box::istms)->text(), "8.0");
  EXPECT_FALSE(t.box(box::istks)->isEnabled());
  t->optsnipedno->click();
  korveltest::settle();
  EXPECT_TRUE(t.box(box::istks)->isEnabled());
  EXPECT_TRUE(t.box(box::istms)->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), t.box(box::istks));
}

// A hand-edited file's factor option other than 0 and 1 counts as 1 (the
// user's factors), on the tab as in the check and the echo.
TEST(WendrixWindow, AFactorOptionOtherThanOneIsTheUsers) {
  wendrixtest::window t;
  t->records().girder.snipedno = 2;
  t->records().girder.contno = 2;
  QTest::mouseClick(t->sstabcont->tabbar(), Qt::LeftButton, {},
                    t->sstabcont->tabbar()->tabRect(1).center());
  korveltest::settle();
  EXPECT_TRUE(t->optsnipedno->isChecked());
  for (box b : wendrix::snipedboxes()) EXPECT_TRUE(t.box(b)->isEnabled());
  QTest::mouseClick(t->sstabcont->tabbar(), Qt::LeftButton, {},
                    t->sstabcont->tabbar()->tabRect(0).center());
  korveltest::settle();
  EXPECT_TRUE(t->optcontno->isChecked());
  for (box b : wendrix::continuousboxes()) EXPECT_TRUE(t.box(b)->isEnabled());
}

TEST(WendrixWindow, MaterialLists) {
  wendrixtest::window t;
  const int user = t->records().matpl.last;
  // The user row of the plate list: its yield box enabled and bold, the
  // typed value kept.
  t->cbofykp->setCurrentIndex(user);
  emit t->cbofykp->activated(user);
  korveltest::settle();
  frame::ui::inputbox* fyp = t.box(box::ifykp);
  EXPECT_TRUE(fyp->isEnabled());
  EXPECT_TRUE(fyp->font().bold());
  EXPECT_EQ(t->records().girder.platemat, user);
  wendrixtest::type(fyp, "300");
  fyp->runleave();
  korveltest::settle();
  EXPECT_EQ(t->records().girder.fyp, 300);
  // A table row again: disabled, the table's yield for t = 20, still bold.
  t->cbofykp->setCurrentIndex(2);
  emit t->cbofykp->activated(2);
  korveltest::settle();
  EXPECT_FALSE(fyp->isEnabled());
  EXPECT_TRUE(fyp->font().bold());
  EXPECT_EQ(fyp->text(), "345");  // S355J2G3, 16 < t <= 40
  EXPECT_EQ(t->records().girder.fyp, 345);
}

TEST(WendrixWindow, Screenshot) {
  if (!qEnvironmentVariableIsSet("KORVEL_SHOTS")) GTEST_SKIP();
  wendrixtest::window t;
  t->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("wendrix.png"));
  t.box(box::ip1)->setText("0.05");
  t.box(box::ip1)->runleave();
  QTest::mouseClick(t->sstabcont->tabbar(), Qt::LeftButton, {},
                    t->sstabcont->tabbar()->tabRect(1).center());
  korveltest::settle();
  t->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("wendrix-sniped.png"));
}

}  // namespace

namespace {

// The profile menu sets the type, shows its dialog modally, and the
// activation after it recalculates with the new profile.
TEST(WendrixWindow, ProfileMenuOpensItsDialog) {
  korveltest::warnings warned;
  wendrixtest::window t;
  const int count = t->activationsteps().count();
  korveltest::modalcloser closer;
  t->findChild<QAction*>("mnustiffrhs")->trigger();
  korveltest::settle();
  ASSERT_EQ(closer.closed().size(), 1u);
  EXPECT_EQ(t->records().profile.proftype, profiles::proftypes::rhs);
  EXPECT_EQ(t->activationsteps().count(), count + 1);
  EXPECT_TRUE(t->stiffprof->text().startsWith("RHS ")) << qPrintable(t->stiffprof->text());
}

TEST(WendrixWindow, AboutBox) {
  wendrixtest::window t;
  korveltest::modalcloser closer;
  t->findChild<QAction*>("mnuabout")->trigger();
  korveltest::settle();
  ASSERT_EQ(closer.closed().size(), 1u);
  EXPECT_EQ(closer.closed()[0].title, "About W E N D R I X");
}

// A zero thickness: no result of the earlier case stays; the next good
// value brings the rows back.
TEST(WendrixWindow, NumericalFaultShowsTheNotMadeLine) {
  korveltest::warnings warned;
  wendrixtest::window t;
  frame::ui::inputbox* b = t.box(box::it);
  wendrixtest::type(b, "0");
  b->runleave();
  korveltest::settle();
  EXPECT_EQ(warned.last(), " 0.1 <= t ");
  EXPECT_NE(t->records().results.fault.step, 0);
  EXPECT_EQ(t->records().girder.t, 0);
  wendrixtest::type(b, "20");
  b->runleave();
  korveltest::settle();
  EXPECT_EQ(t->records().results.fault.step, 0);
  EXPECT_EQ(t->records().results.rows[2].uftext, "0.46");
}

// A negative thickness typed: stored after its warning, and no case; the
// rows of 20 mm are not shown as its results.
TEST(WendrixWindow, ANegativeThicknessIsNoCase) {
  korveltest::warnings warned;
  wendrixtest::window t;
  frame::ui::inputbox* b = t.box(box::it);
  wendrixtest::type(b, "-1");
  b->runleave();
  korveltest::settle();
  EXPECT_EQ(warned.last(), " 0.1 <= t ");
  EXPECT_EQ(t->records().girder.t, -1);
  EXPECT_EQ(t->records().results.fault.step, 1);
  EXPECT_EQ(t->records().results.fault.reason, "plate thickness t = -1 is not greater than 0");
  EXPECT_EQ(b->text(), "-1.0");
  frame::recordingsurface block(120 * 100, 240 * 20);
  block.scale(0, 0, 100, 20);
  double y = 0.3;
  girderchecks::showresults(block, y, 1, 0, t->records().results);
  std::vector<std::string> texts;
  for (const auto& op : block.texts()) texts.push_back(op.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "RESULTS:", " Calculation not made - plate thickness t = -1 is not greater than 0 "}));
}

}  // namespace

namespace {

// A system with a decimal comma: the boxes show it, a point typed reads as
// the decimal mark, letters bring "Input string mismatch " and change
// nothing, and the file keeps its points.
TEST(WendrixWindow, DecimalComma) {
  frame::ui::applynumberlocale(QLocale(QLocale::German));
  {
    korveltest::warnings warned;
    wendrixtest::window t;
    EXPECT_NE(t->records().app.decimalcomma, 0);
    EXPECT_EQ(t.box(box::iufb)->text(), "0,60");
    EXPECT_EQ(t.box(box::ie)->text(), "2,10E+5");
    EXPECT_EQ(t.box(box::ip1)->text(), "0,000");
    frame::ui::inputbox* b = t.box(box::it);
    wendrixtest::type(b, "12.5");
    QTest::keyClick(b, Qt::Key_Return);
    korveltest::settle();
    EXPECT_EQ(t->records().girder.t, 12.5);
    EXPECT_EQ(b->text(), "12,5");
    frame::ui::inputbox* s = t.box(box::isigx1);
    wendrixtest::type(s, "abc");
    // A recalculation would write the recommended k back over this.
    t->records().girder.stkpc = 5;
    s->runleave();
    korveltest::settle();
    EXPECT_EQ(warned.last(), "Input string mismatch ");
    EXPECT_EQ(t->records().girder.sigx1, -100);
    EXPECT_EQ(t->records().girder.stkpc, 5);  // no recalculation
    wendrixtest::type(s, "-100");
    const std::string p = t.path("comma.wx");
    t.answers = {p};
    t->findChild<QAction*>("mnusave")->trigger();
    korveltest::settle();
    EXPECT_NE(frame::readfile(p).find("\r\n12.5\r\n"), std::string::npos);
  }
  frame::ui::applynumberlocale(QLocale::c());
}

TEST(WendrixWindow, HelpShowsTheCalculatorsPages) {
  wendrixtest::window t;
  korveltest::warnings warned;
  t->findChild<QAction*>("mnuhelpcont")->trigger();
  korveltest::settle();
  EXPECT_EQ(warned.count(), 0) << warned.last().toStdString();
  frame::ui::helpviewer* v = frame::ui::openhelpviewer();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->folder().endsWith("wendrix-help"));
  EXPECT_TRUE(v->currentfile().endsWith("index.html"));
  v->close();
}

}  // namespace

namespace {

// Start-up with a material table the calculator cannot work without
// (matpl.dat and matst.dat): missing, damaged or without any material, it is named with
// why in one message and the program ends in order, showing nothing. A
// table of more than 21 rows is used with its first 21 after its warning.
TEST(StartUp, AMaterialTableItCannotUseEndsTheProgram) {
  for (const char* name : {"matpl.dat", "matst.dat"}) {
    for (korveltest::tablefault f :
         {korveltest::tablefault::missing, korveltest::tablefault::damaged, korveltest::tablefault::empty}) {
      korveltest::expectstartends<wendrix::ui::wendrix>(name, f);
    }
    korveltest::expectlongtableused<wendrix::ui::wendrix>(name);
  }
  // A rolled-profile table is no material table: its message, and the
  // calculator works on.
  korveltest::expectprofiletablemissingworks<wendrix::ui::wendrix>("lprof.dat");
}

}  // namespace
