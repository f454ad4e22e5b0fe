// The input boxes of the main window as the user meets them: Enter and
// Tab, the messages with their icons, the focus, what is stored and
// recalculated after a warning, the decimal comma.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "frame/ui/application.h"
#include "frame/ui/picturebox.h"
#include "frame/core/convnum.h"
#include "frame/tests/calculatortest.h"
#include "halvextest.h"

namespace {

using frame::ui::warnicon;
using halvex::box;

QString focusname() {
  QWidget* f = QApplication::focusWidget();
  return f != nullptr ? f->objectName() : QString();
}

void enter(frame::ui::inputbox* b) {
  QTest::keyClick(b, Qt::Key_Return);
  korveltest::settle();
}

// Leaves the box by Tab, as the user does.
void tabaway(frame::ui::inputbox* b) {
  QTest::keyClick(b, Qt::Key_Tab);
  korveltest::settle();
}

struct windowcase {
  box b;
  const char* text;
  const char* enter;  // "" none
  warnicon entericon;
  const char* leave;
  const char* next;  // after a good value
};

const windowcase windowcases[] = {
    {box::iufb, "2.3", " 0.20 <= Basic usagefactor <= 2.0 ", warnicon::information,
     " 0.2 < Basic usagefactor < 2.0 ", ""},
    {box::iufb, "2.0", "", warnicon::exclamation, "", "opsls"},
    {box::ia, "40", " a >= 50 ", warnicon::exclamation, " a >= 50 ", ""},
    {box::ia, "500", " l >= s1 ", warnicon::exclamation, " a >= s1 ", ""},
    {box::ilg, "1199", " S >= sum s ", warnicon::exclamation, " S >= sum s ", ""},
    {box::ilg, "1200", "", warnicon::exclamation, "", "it"},
    {box::it, "0.05", " 0.1 <= t ", warnicon::exclamation, " 0.1 <= t ", ""},
    {box::ib1, "49.6", " 50 <= s <= l ", warnicon::exclamation, " 50 <= s <= l ", ""},
    {box::ib2, "600", "", warnicon::exclamation, "", "iav1"},
    {box::iav2, "3000", "", warnicon::exclamation, "", "isigx1"},
    {box::ip1, "0.05", "", warnicon::exclamation, "", "iproj"},
};

TEST(Boxes, EnterWarnsAndKeepsTheFocusOrMovesOn) {
  halvextest::window t;
  const auto fresh = t->records().pc.input;
  for (const auto& c : windowcases) {
    SCOPED_TRACE(std::string(halvex::boxname(c.b)) + " " + c.text);
    korveltest::warnings warned;
    frame::ui::inputbox* b = t.box(c.b);
    halvextest::type(b, c.text);
    enter(b);
    if (*c.enter) {
      ASSERT_EQ(warned.count(), 1);
      EXPECT_EQ(warned.last(), c.enter);
      EXPECT_EQ(warned.list()[0].icon, c.entericon);
      EXPECT_EQ(warned.list()[0].title, "korveltest");
      EXPECT_EQ(focusname(), b->objectName());
    } else {
      EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
      EXPECT_EQ(focusname(), c.next);
    }
    // back to the new case's value for the next row
    t->records().pc.input = fresh;
    t->calcall();
  }
}

TEST(Boxes, LeavingWarnsPutsTheFocusBackAndRecalculatesWithTheValueAsTyped) {
  halvextest::window t;
  korveltest::warnings warned;
  frame::ui::inputbox* b = t.box(box::iufb);
  halvextest::type(b, "2.3");
  tabaway(b);
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last(), " 0.2 < Basic usagefactor < 2.0 ");
  EXPECT_EQ(warned.list()[0].icon, warnicon::exclamation);
  EXPECT_EQ(focusname(), "iufb");
  EXPECT_EQ(b->text(), "2.30");
  // stored and recalculated: the plate limit is 1.1 x 2.3 = 2.53, the
  // stiffener limit 2.3
  const auto& pc = t->records().pc;
  EXPECT_EQ(pc.input.ufb, 2.3f);
  EXPECT_EQ(pc.plate.buckrow[1].limittext, "  < 2.53");
  EXPECT_EQ(pc.stindrows.limittext, "  < 2.30");
}

// "0.05", Enter in the plate thickness (below 0.1: a warning, the focus
// stays, nothing recalculated), then "abc" and leaving: the text is
// refused, and the results shown and printed are those of the stored
// thickness, far beyond their permissible usage factors.
TEST(Boxes, AValueEnterStoredIsCalculatedWhenTheLeaveRoadStops) {
  halvextest::window t;
  korveltest::warnings warned;
  frame::ui::inputbox* b = t.box(box::it);
  const auto rowtexts = [&t] {
    const auto& pc = t->records().pc;
    return pc.plate.buckrow[1].uftext + "|" + pc.stindrows.uftext;
  };
  const std::string before = rowtexts();
  ASSERT_NE(before, "|");
  halvextest::type(b, "0.05");
  enter(b);
  EXPECT_EQ(warned.last(), " 0.1 <= t ");
  EXPECT_EQ(focusname(), "it");
  EXPECT_EQ(t->records().pc.input.t, 0.05f);
  EXPECT_EQ(rowtexts(), before);  // Enter does not recalculate
  halvextest::type(b, "abc");
  tabaway(b);
  EXPECT_EQ(warned.last(), frame::mismatchmessage);
  EXPECT_EQ(b->text(), "abc");  // the box keeps the typed text
  EXPECT_EQ(t->records().pc.input.t, 0.05f);
  EXPECT_NE(rowtexts(), before);
  korveltest::expectresultsofstoredcase(t);
}

TEST(Boxes, ChainOfEnterThroughTheWindow) {
  halvextest::window t;
  korveltest::warnings warned;
  t.box(box::iproj)->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  QStringList visited{focusname()};
  enter(t.box(box::iproj));
  visited << focusname();
  enter(t.box(box::iident));
  visited << focusname();
  enter(t.box(box::iufb));
  visited << focusname();
  EXPECT_EQ(visited, (QStringList{"iproj", "iident", "iufb", "opsls"}));

  t.box(box::ia)->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  visited = {focusname()};
  for (int i = 0; i < 12; ++i) {
    auto* b = qobject_cast<frame::ui::inputbox*>(QApplication::focusWidget());
    ASSERT_NE(b, nullptr) << qPrintable(visited.join(" "));
    enter(b);
    visited << focusname();
  }
  EXPECT_EQ(visited, (QStringList{"ia", "ilg", "it", "ib1", "ib2", "iav1", "iav2", "isigx1", "isigx2", "isigy1",
                                  "isigy3", "itau1", "ip1"}));
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());

  // With the user's lt the chain goes through ilt.
  t->ltrec_no->click();
  korveltest::settle();
  EXPECT_TRUE(t.box(box::ilt)->isEnabled());
  t.box(box::iav2)->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  enter(t.box(box::iav2));
  EXPECT_EQ(focusname(), "ilt");
  enter(t.box(box::ilt));
  EXPECT_EQ(focusname(), "isigx1");

  // The factor boxes, once given by the user.
  t->optcontno->click();
  korveltest::settle();
  t.box(box::istkpc)->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  visited = {focusname()};
  for (int i = 0; i < 4; ++i) {
    enter(qobject_cast<frame::ui::inputbox*>(QApplication::focusWidget()));
    visited << focusname();
  }
  EXPECT_EQ(visited, (QStringList{"istkpc", "istmpc", "istksc", "istmsc", "ia"}));
}

TEST(Boxes, SpacingBoxesKeepTheSumForTheGirderCheck) {
  halvextest::window t;
  korveltest::warnings warned;
  halvextest::type(t.box(box::ib1), "700");
  enter(t.box(box::ib1));
  EXPECT_EQ(t->records().pc.input.ssum, 1300);
  halvextest::type(t.box(box::ilg), "1250");
  enter(t.box(box::ilg));
  EXPECT_EQ(warned.last(), " S >= sum s ");
}

// 2e38 typed into s2 and then into s1: the second would make a sum that
// does not fit its field, so it is refused in its box, the box keeps the
// text and the focus; File > Save then writes a case that File > Open
// takes.
TEST(Boxes, ASpacingWhoseSumDoesNotFitIsRefusedAndTheCaseSavesAndOpens) {
  halvextest::window t;
  korveltest::warnings warned;
  halvextest::type(t.box(box::ib2), "2e38");
  tabaway(t.box(box::ib2));  // stored, with the warning of any spacing past l
  ASSERT_GE(warned.count(), 1);
  EXPECT_EQ(warned.list()[0].text, " 50 <= s <= l ");
  EXPECT_EQ(t->records().pc.input.s[2], 2e38f);
  warned.clear();
  halvextest::type(t.box(box::ib1), "2e38");
  korveltest::settle();
  warned.clear();  // leaving ib2 (the focus came back to it) warned once more
  enter(t.box(box::ib1));
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last(), " s1 + s2 <= 3.402823E+38 (too large for its field) ");
  EXPECT_EQ(warned.list().back().icon, warnicon::exclamation);
  EXPECT_EQ(t.box(box::ib1)->text(), "2e38");
  EXPECT_EQ(focusname(), "ib1");
  EXPECT_EQ(t->records().pc.input.s[1], 600);
  tabaway(t.box(box::ib1));
  ASSERT_EQ(warned.count(), 2);
  EXPECT_EQ(warned.last(), " s1 + s2 <= 3.402823E+38 (too large for its field) ");
  EXPECT_EQ(t->records().pc.input.s[1], 600);
  warned.clear();

  const std::string p = t.path("spacings.hvx");
  t.answers = {p};
  t->findChild<QAction*>("mnusave")->trigger();
  korveltest::settle();
  t.answers = {p};
  t->records().pc.input.s[2] = 600;  // changed, so that the open must read it back
  t->findChild<QAction*>("mnuopen")->trigger();
  korveltest::settle();
  EXPECT_EQ(t->records().app.curfile, p);
  EXPECT_EQ(t->records().pc.input.s[2], 2e38f);
  for (const auto& w : warned.list()) EXPECT_FALSE(w.text.startsWith("can't")) << qPrintable(w.text);
}

TEST(Boxes, SpanBoxCorrectsTheDistancesAndRedrawsThePlateFields) {
  halvextest::window t;
  korveltest::warnings warned;
  t->records().pc.input.lv[2] = 1500;
  t->showinput();
  const int draws = t->Pic21->drawcount();
  halvextest::type(t.box(box::ia), "2000");
  tabaway(t.box(box::ia));
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
  EXPECT_EQ(t.box(box::iav1)->text(), "2000");
  EXPECT_EQ(t.box(box::iav2)->text(), "1500");
  EXPECT_EQ(t->records().pc.input.lv[1], 2000);
  // The window's plate-field sketch shows no input: asked to redraw, it
  // draws the same picture, which is not painted again, and it shows the
  // case.
  korveltest::settle();
  EXPECT_EQ(t->Pic21->drawcount(), draws);
  EXPECT_TRUE(t->Pic21->showscase());
}

TEST(Boxes, StressBoxesRedrawTheLoadSketchButNotTau) {
  halvextest::window t;
  int draws = t->pic22->drawcount();
  halvextest::type(t.box(box::itau1), "50");
  tabaway(t.box(box::itau1));
  EXPECT_EQ(t->pic22->drawcount(), draws);
  EXPECT_EQ(t->records().pc.input.tau, 50);
  halvextest::type(t.box(box::isigx1), "-80");
  tabaway(t.box(box::isigx1));
  EXPECT_GT(t->pic22->drawcount(), draws);
  EXPECT_EQ(t->records().pc.input.sigx1, -80);
}

// The texts the result picture painted last.
std::vector<std::string> paintedtexts(frame::ui::picturebox* pic) {
  std::vector<std::string> texts;
  for (const frame::drawop& op : pic->painted()) {
    if (op.what == frame::drawop::kind::text) texts.push_back(op.text);
  }
  return texts;
}

bool haspainted(frame::ui::picturebox* pic, const std::string& text) {
  const std::vector<std::string> texts = paintedtexts(pic);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(Boxes, AnEditThatChangesAUsageFactorPaintsTheNewResult) {
  // Sigx1 from -100 to -200 doubles the plate's compression: the plate
  // buckling row of field 1 gets another usage factor, and the picture
  // painted after the edit shows the row as the records hold it now, and
  // not the old one.
  halvextest::window t;
  const std::string before = t->records().pc.plate.buckrow[1].terms + t->records().pc.plate.buckrow[1].uftext;
  ASSERT_TRUE(haspainted(t->pic31, t->records().pc.plate.buckrow[1].uftext));
  const int draws = t->pic31->drawcount();
  halvextest::type(t.box(box::isigx1), "-200");
  tabaway(t.box(box::isigx1));
  korveltest::settle();
  const auto& row = t->records().pc.plate.buckrow[1];
  ASSERT_NE(row.terms + row.uftext, before);
  EXPECT_GT(t->pic31->drawcount(), draws);
  EXPECT_TRUE(haspainted(t->pic31, row.uftext)) << row.uftext;
  EXPECT_TRUE(haspainted(t->pic31, row.label + row.terms)) << row.terms;
  EXPECT_TRUE(t->pic31->showscase());
  EXPECT_TRUE(t->pic22->showscase());
}

TEST(Boxes, LeavingABoxThatChangedNothingRepaintsNoPicture) {
  // Tab through Sigx2 and Tau as they are: the case is checked again, the
  // results and sketches stay what they were and are not painted again.
  halvextest::window t;
  korveltest::settle();
  const int results = t->pic31->drawcount(), loads = t->pic22->drawcount(), fields = t->Pic21->drawcount();
  for (box b : {box::isigx2, box::itau1}) {
    t.box(b)->setFocus(Qt::TabFocusReason);
    korveltest::settle();
    tabaway(t.box(b));
  }
  korveltest::settle();
  EXPECT_GE(t.box(box::itau1)->leavecount(), 1);
  EXPECT_EQ(t->pic31->drawcount(), results);
  EXPECT_EQ(t->pic22->drawcount(), loads);
  EXPECT_EQ(t->Pic21->drawcount(), fields);
  EXPECT_TRUE(t->pic31->showscase());
}

TEST(Boxes, PlateThicknessFollowsTheYieldBand) {
  // S235JRG2: 235 up to 16 mm, 225 up to 40.
  halvextest::window t;
  halvextest::type(t.box(box::it), "12");
  tabaway(t.box(box::it));
  const auto& pc = t->records().pc;
  EXPECT_EQ(pc.input.fyp, 235);
  EXPECT_NE(pc.plindrowp.terms.find("/235.0 = "), std::string::npos) << pc.plindrowp.terms;
}

TEST(Boxes, TextThatIsNoNumberWithADecimalComma) {
  frame::ui::applynumberlocale(QLocale(QLocale::German));
  {
    halvextest::window t;
    EXPECT_EQ(t->records().app.decimalcomma, -1);
    EXPECT_EQ(t.box(box::iufb)->text(), "0,60");
    korveltest::warnings warned;
    frame::ui::inputbox* b = t.box(box::it);
    halvextest::type(b, "x");
    enter(b);
    ASSERT_EQ(warned.count(), 1);
    EXPECT_EQ(warned.last(), "Input string mismatch ");
    EXPECT_EQ(warned.list()[0].icon, warnicon::exclamation);
    EXPECT_EQ(focusname(), "it");
    EXPECT_EQ(b->text(), "x");
    EXPECT_EQ(t->records().pc.input.t, 20);
    // Leaving: the same message, nothing stored, no recalculation.
    t->records().pc.input.tau = 10;  // a recalculation would show sigj 90.6
    const int draws = t->pic31->drawcount();
    tabaway(b);
    EXPECT_EQ(warned.count(), 2);
    EXPECT_EQ(focusname(), "it");
    EXPECT_EQ(t->records().pc.plate.buckrow[1].terms, "112,7/210,5 = ");
    EXPECT_EQ(t->pic31->drawcount(), draws);
    // Either separator is read; the box shows the comma.
    halvextest::type(b, "12.5");
    enter(b);
    EXPECT_EQ(t->records().pc.input.t, 12.5);
    EXPECT_EQ(b->text(), "12,5");
  }
  frame::ui::applynumberlocale(QLocale::c());
}

TEST(Boxes, ProjectAndIdentificationDoNotRecalculate) {
  halvextest::window t;
  t->records().pc.input.tau = 10;
  halvextest::type(t.box(box::iproj), "Jacket leg");
  tabaway(t.box(box::iproj));
  EXPECT_EQ(t->records().pc.input.proj, "Jacket leg");
  EXPECT_EQ(t->records().pc.plate.buckrow[1].terms, "112.7/210.5 = ");
  halvextest::type(t.box(box::iident), "Deck \"7\"");
  enter(t.box(box::iident));
  EXPECT_EQ(t->records().pc.input.ident, "Deck 7");  // what a case file can hold
  EXPECT_EQ(focusname(), "iufb");
}

TEST(Boxes, AWarningOnLeavingDoesNotPingPong) {
  halvextest::window t;
  korveltest::warnings warned;
  halvextest::type(t.box(box::it), "0.05");
  t.box(box::ib1)->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  korveltest::settle();
  // one warning, the focus back in the box, the value stored
  EXPECT_EQ(warned.count(), 1);
  EXPECT_EQ(focusname(), "it");
  EXPECT_EQ(t->records().pc.input.t, 0.05f);
}

}  // namespace
