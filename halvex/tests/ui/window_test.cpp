// The main window at start-up: caption, boxes, options, profile caption,
// the result panel of the new case, the layout as fractions of the window,
// the activation, the stiffener-end picture, closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include "frame/core/recordingsurface.h"
#include "frame/tests/tablesfolder.h"
#include "frame/ui/help.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/twips.h"
#include "halvextest.h"
#include "panelchecks/core/showresults.h"

namespace {

using halvex::box;

TEST(MainWindow, FreshStart) {
  korveltest::warnings warned;
  halvextest::window t;
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
  EXPECT_EQ(t->windowTitle(), "HALVEX: New File");
  EXPECT_EQ(t->records().app.curfile, "New File");
  struct boxstate {
    box b;
    const char* text;
    bool enabled;
  } boxes[] = {
      {box::iproj, "Project", true},   {box::iident, "Test", true},     {box::iufb, "0.60", true},
      {box::ia, "3000", true},         {box::ilg, "3000", true},        {box::it, "20.0", true},
      {box::ib1, "600", true},         {box::ib2, "600", true},         {box::iav1, "3000", true},
      {box::iav2, "3000", true},       {box::ilt, "3000", false},       {box::isigx1, "-100.0", true},
      {box::isigx2, "-100.0", true},   {box::isigy1, "-30.0", true},    {box::isigy3, "-30.0", true},
      {box::itau1, "40.0", true},      {box::ip1, "0.000", true},       {box::istks, "0.80", false},
      {box::istms, "8.0", false},      {box::istkpc, "1.00", false},    {box::istmpc, "8.0", false},
      {box::istksc, "1.00", false},    {box::istmsc, "8.0", false},
  };
  for (const auto& b : boxes) {
    frame::ui::inputbox* x = t.box(b.b);
    EXPECT_EQ(x->objectName().toStdString(), halvex::boxname(b.b));
    EXPECT_EQ(x->text().toStdString(), b.text) << halvex::boxname(b.b);
    EXPECT_EQ(x->isEnabled(), b.enabled) << halvex::boxname(b.b);
  }
  EXPECT_TRUE(t->opsls->isChecked());
  EXPECT_FALSE(t->opuls->isChecked());
  EXPECT_TRUE(t->optcontyes->isChecked());
  EXPECT_TRUE(t->optsnipedyes->isChecked());
  EXPECT_TRUE(t->ltrec_yes->isChecked());
  EXPECT_EQ(t->sstabcont->current(), 0);
  EXPECT_EQ(t->sstabcont->tabbar()->tabText(0), "Continuous stiffener ");
  EXPECT_EQ(t->sstabcont->tabbar()->tabText(1), "Sniped stiffener");
  EXPECT_EQ(t->stiffprof->text(), "Built-up: L 200x90x9.0x12.0");
  EXPECT_FALSE(t->picsnco->isVisible());
  EXPECT_EQ(t->fr1->title(), "General Input");
  EXPECT_EQ(t->fr2->title(), "Geometry && Stresses");  // shown with one ampersand
  EXPECT_EQ(t->fr3->title(), "Result");
  EXPECT_EQ(t->fr21->title(), "Geometry (mm)");
  EXPECT_EQ(t->fr22->title(), "Stresses (MPa)");

  // The results of the new case: fyp 225 (S235JRG2, t = 20), fys 235.
  const auto& st = t->records();
  EXPECT_EQ(st.pc.input.fyp, 225);
  EXPECT_EQ(st.pc.input.fys, 235);
  EXPECT_EQ(st.pc.input.ssum, 1200);
  EXPECT_EQ(st.pc.fault.step, 0);
  EXPECT_EQ(st.pc.plate.buckrow[1].terms, "112.7/210.5 = ");
  EXPECT_EQ(st.pc.plate.buckrow[1].uftext, "0.54");
  EXPECT_EQ(st.pc.stindrows.uftext, "0.54");
  EXPECT_EQ(st.pc.plindrowp.uftext, "0.48");
  EXPECT_GE(t->pic31->drawcount(), 1);
}

TEST(MainWindow, ResultPictureDrawsTheRowsOfTheCase) {
  halvextest::window t;
  // the picture draws what showresults draws for the records
  frame::recordingsurface expect(14601, 3370);
  expect.scale(0, 0, 14601.0 / 120, 3370.0 / 240);
  double y = 0.3;
  panelchecks::showresults(expect, y, 1, 0, t->records().pc);
  ASSERT_NE(expect.findtext("PL1: Buckling - UF = Sigj/Sigcr = 112.7/210.5 = "), nullptr);
  ASSERT_NE(expect.findtext("Plate induced failure:"), nullptr);
  const QImage shot = t->pic31->grab().toImage();
  // the usage factors are drawn in green (palette code 2), none in red
  bool green = false, red = false;
  for (int yy = 0; yy < shot.height(); ++yy) {
    for (int xx = 0; xx < shot.width(); ++xx) {
      const QColor c = shot.pixelColor(xx, yy);
      if (c == QColor(0, 128, 0)) green = true;
      if (c == QColor(128, 0, 0)) red = true;
    }
  }
  EXPECT_TRUE(green);
  EXPECT_FALSE(red);
}

TEST(MainWindow, MenusAndCaptions) {
  halvextest::window t;
  const std::pair<const char*, const char*> actions[] = {
      {"mnuopen", "&Open"},
      {"mnusave", "&Save"},
      {"mnusaveas", "Save &As"},
      {"mnuexit", "&Exit"},
      {"mnumat", "&Material"},
      {"mnustiffl", "&L-table"},
      {"mnustifflb", "L-built-up"},
      {"mnustifft", "&T-table"},
      {"mnustifftb", "T-built-up"},
      {"mnustifff", "&Flatbar-table"},
      {"mnustifffb", "Flatbar-built-up"},
      {"mnustiffhp", "&HP-table"},
      {"mnustiffrhs", "&RHS"},
      {"mnustiffusp", "&U-profile"},
      {"mnustiffib", "I-built-up"},
      {"mnuprint", "&Print"},
      {"mnudb", "&Database"},
      {"mnukorvel", "&Korvel - DnV"},
      {"mnuhelpcont", "&Contents"},
      {"mnuhelpsearch", "&Search for Help On . . . "},
      {"mnuabout", "&About HALVEX"},
  };
  for (const auto& [name, caption] : actions) {
    auto* a = t->findChild<QAction*>(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->text(), caption);
  }
  // The menu bar, left to right.
  QStringList bar;
  for (QAction* a : t->menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Material", "&Stiffener profile", "&Print", "&Database",
                              "&Korvel - DnV", "&Help"}));
  // File: Open, Save, Save As, the recent entries (hidden), spacer, Exit.
  QStringList file;
  for (QAction* a : t->mnufile->actions()) file << (a->isSeparator() ? "-" : a->objectName());
  EXPECT_EQ(file, (QStringList{"mnuopen", "mnusave", "mnusaveas", "-", "mnurecentfile1", "mnurecentfile2",
                               "mnurecentfile3", "mnurecentfile4", "-", "mnuexit"}));
  EXPECT_FALSE(t->recent()->separator()->isVisible());
}

TEST(MainWindow, LayoutAsFractionsOfTheWindowAtEveryActivation) {
  halvextest::window t;
  const auto check = [&t] {
    const double w = frame::ui::outerwidth(t.w.get());
    const double h = frame::ui::outerheight(t.w.get());
    // fr1: whole(0.4 W) x whole(0.56 H) at 0.01 W; fr2 at 0.42 W; fr3 at
    // 1.01 x whole(0.56 H), 0.35 H high and W - 0.03 W wide.
    const auto px = [](double twips) { return frame::ui::pxx(twips); };
    EXPECT_EQ(t->fr1->width(), px(std::nearbyint(0.4 * w)));
    EXPECT_EQ(t->fr1->height(), frame::ui::pxy(std::nearbyint(0.56 * h)));
    EXPECT_EQ(t->fr1->x(), px(0.01 * w));
    EXPECT_EQ(t->fr1->y(), 0);
    EXPECT_EQ(t->fr2->x(), px(0.42 * w));
    EXPECT_EQ(t->fr2->width(), px(std::nearbyint(0.56 * w)));
    EXPECT_EQ(t->fr3->y(), frame::ui::pxy(1.01 * std::nearbyint(0.56 * h)));
    EXPECT_EQ(t->fr3->height(), frame::ui::pxy(0.35 * h));
    EXPECT_EQ(t->fr3->width(), px(w - 0.03 * w));
    EXPECT_EQ(t->pic31->height(), frame::ui::pxy(0.88 * frame::ui::twipsy(t->fr3->height())) );
    EXPECT_NEAR(t->pic31->width(), 0.98 * t->fr3->width(), 1.5);
    // the frames stay inside the window's client area
    EXPECT_LE(t->fr3->geometry().bottom(), t->centralWidget()->height());
    EXPECT_LE(t->fr2->geometry().right(), t->centralWidget()->width());
  };
  check();
  t->resize(900, 640);
  korveltest::settle();
  const int count = t->activationsteps().count();
  t->activationsteps().activate();
  EXPECT_EQ(t->activationsteps().count(), count + 1);
  check();
}

TEST(MainWindow, StartsIn1024By730PixelsCentred) {
  if (QGuiApplication::primaryScreen()->logicalDotsPerInchX() != 96) GTEST_SKIP();
  halvextest::window t(false);
  EXPECT_EQ(t->frameGeometry().width(), 1024);
  EXPECT_EQ(t->frameGeometry().height(), 730);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_NEAR(t->frameGeometry().left(), (screen.width() - 1024) / 2.0, 0.5);
  EXPECT_NEAR(t->frameGeometry().top(), (screen.height() - 729.6) / 2.0, 0.6);
}

TEST(MainWindow, ModalDialogReRunsTheLayoutAndTheRecalculation) {
  halvextest::window t;
  const int count = t->activationsteps().count();
  // the about box, closed as soon as it shows
  korveltest::modalcloser closer;
  t->findChild<QAction*>("mnuabout")->trigger();
  EXPECT_EQ(t->activationsteps().count(), count + 1);
  ASSERT_EQ(closer.closed().size(), 1u);
  EXPECT_EQ(closer.closed()[0].title, "About H A L V E X");
  // a recalculation ran: an edited case shows its new results
  t->records().pc.input.tau = 10;
  t->activationsteps().execmodal(*new QDialog(t.w.get()));  // closed by the closer
  // sigj = sqrt(100^2 + 30^2 - 100 x 30 + 3 x 10^2) = sqrt(8200) = 90.55
  EXPECT_EQ(t->records().pc.plate.buckrow[1].terms.substr(0, 5), "90.6/");
}

TEST(MainWindow, StiffenerEndPicture) {
  halvextest::window t;
  EXPECT_FALSE(t->picsnco->isVisible());
  t->sstabcont->setcurrent(0);
  EXPECT_TRUE(t->Command2->isVisible());
  t->Command2->click();
  EXPECT_TRUE(t->picsnco->isVisible());
  // centred on the window
  const QRect r = t->picsnco->geometry();
  EXPECT_NEAR(r.center().x(), t->centralWidget()->width() / 2.0, 1.5);
  EXPECT_NEAR(r.center().y(), t->centralWidget()->height() / 2.0, 1.5);
  QTest::mouseClick(t->picsnco, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(t->picsnco->isVisible());
  t->Command2->click();
  EXPECT_TRUE(t->picsnco->isVisible());
  t->activationsteps().activate();  // the next activation hides it
  EXPECT_FALSE(t->picsnco->isVisible());
}

TEST(MainWindow, NumericalFaultShowsTheNotMadeLineAndKeepsTheCase) {
  korveltest::warnings warned;
  halvextest::window t;
  halvextest::type(t.box(box::it), "0");
  t.box(box::ib1)->setFocus(Qt::TabFocusReason);  // leave the box
  korveltest::settle();
  const auto& st = t->records();
  EXPECT_EQ(st.pc.input.t, 0);
  EXPECT_EQ(t.box(box::it)->text(), "0.0");
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last(), " 0.1 <= t ");
  EXPECT_EQ(st.pc.fault.step, 1);  // no plate: no check at all
  EXPECT_EQ(st.pc.fault.reason, "plate thickness t = 0 is not greater than 0");
  EXPECT_TRUE(t->isVisible());
  // the picture shows the red line that says the calculation was not made
  frame::recordingsurface s(14601, 3370);
  s.scale(0, 0, 100, 20);
  double y = 0.3;
  panelchecks::showresults(s, y, 1, 0, st.pc);
  const frame::drawop* red = s.findtext(panelchecks::notmademessage(st.pc.fault));
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->colour, 4);
  EXPECT_EQ(s.findtext("STIFFENER CONTROL:"), nullptr);
  // A sound thickness brings the results back.
  halvextest::type(t.box(box::it), "20");
  t.box(box::ib1)->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  EXPECT_EQ(st.pc.fault.step, 0);
  EXPECT_EQ(st.pc.plate.buckrow[1].uftext, "0.54");
}

TEST(MainWindow, ProfileWithoutSectionMakesNoStiffenerCheck) {
  halvextest::window t;
  auto& st = t->records();
  st.profile.tw = 0;
  halvex::followcase(st);
  t->calcall();
  EXPECT_EQ(st.pc.fault.step, 5);
  EXPECT_NE(st.pc.fault.reason.find("section properties"), std::string::npos) << st.pc.fault.reason;
  EXPECT_NE(t->stiffprof->text().indexOf("invalid"), -1) << qPrintable(t->stiffprof->text());
}

TEST(MainWindow, ClosingEndsTheProgramWithTheHelpViewer) {
  halvextest::window t;
  t->findChild<QAction*>("mnuhelpcont")->trigger();
  QWidget* viewer = frame::ui::openhelpviewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  t->findChild<QAction*>("mnuexit")->trigger();
  EXPECT_FALSE(t->isVisible());
  EXPECT_FALSE(viewer->isVisible());
}

TEST(MainWindow, Screenshot) {
  if (!qEnvironmentVariableIsSet("KORVEL_SHOTS")) GTEST_SKIP();
  halvextest::window t;
  korveltest::settle();
  t->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("halvex.png"));
  t->records().pc.input.sniped = 1;
  t->records().pc.input.p = 0.05f;
  t->redrawloads();
  t->calcall();
  korveltest::settle();
  t->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("halvex-sniped.png"));
  t->Command2->click();
  t->sstabcont->setcurrent(0);
  t->Command2->click();
  korveltest::settle();
  t->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("halvex-picsnco.png"));
}

}  // namespace

namespace {

// A flag that stops the stiffener check (Tau 140: no real Ctau) leaves the
// recommended lt, k and m of the last complete run in the case: the
// disabled boxes say they were not computed. Taking lt over as the user's
// shows the value the case holds, which is now an input.
TEST(MainWindow, RecommendedValuesNotComputedShowAsNotComputed) {
  korveltest::warnings warned;
  halvextest::window t;
  halvextest::type(t.box(box::itau1), "140");
  t.box(box::ip1)->setFocus(Qt::TabFocusReason);  // leave the box
  korveltest::settle();
  const auto& st = t->records();
  ASSERT_TRUE(st.pc.flags.ctauerr);
  for (box b : {box::ilt, box::istkpc, box::istmpc, box::istksc, box::istmsc}) {
    EXPECT_EQ(t.box(b)->text(), "-") << halvex::boxname(b);
    EXPECT_FALSE(t.box(b)->isEnabled());
  }
  t->ltrec_no->click();
  korveltest::settle();
  EXPECT_TRUE(t.box(box::ilt)->isEnabled());
  EXPECT_EQ(t.box(box::ilt)->text().toStdString(), halvex::boxtext(st, box::ilt));
  EXPECT_NE(t.box(box::ilt)->text(), "-");
  // A sound shear stress brings the recommended values back.
  t->ltrec_yes->click();
  halvextest::type(t.box(box::itau1), "40");
  t.box(box::ip1)->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  EXPECT_EQ(t.box(box::ilt)->text(), "3000");
  EXPECT_EQ(t.box(box::istkpc)->text(), "1.00");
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
      korveltest::expectstartends<halvex::ui::halvex>(name, f);
    }
    korveltest::expectlongtableused<halvex::ui::halvex>(name);
  }
  // A rolled-profile table is no material table: its message, and the
  // calculator works on.
  korveltest::expectprofiletablemissingworks<halvex::ui::halvex>("lprof.dat");
}

}  // namespace
