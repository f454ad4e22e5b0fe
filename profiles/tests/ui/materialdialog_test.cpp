// The material dialog under the offscreen platform.
#include "profiles/ui/materialdialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "frame/core/numfmt.h"
#include "frame/tests/guitest.h"
#include "frame/tests/textfit.h"
#include "frame/ui/activation.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/twips.h"
#include "profiles/core/materials.h"
#include "profiles/tests/ui/dialogtest.h"

namespace {

using frame::ui::inputbox;
using korveltest::settle;
using profiles::ui::materialdialog;

// The case fields the dialog works on, with the shipped tables: plate
// S235JRG2 (row 0) 20 mm thick, stiffener S235JRG2 with tmat 12; the last
// rows ("General", 17) are the user-typed materials.
struct calculator {
  frame::mattable matpl, matst;
  std::int16_t platemat = 0;
  std::int16_t stiffmat = 0;
  float fyp = 0, fys = 0, e = 210000;
  double t = 20, tmat = 12;
  frame::appstate app;
  QWidget main;
  int recalcs = 0;
  std::vector<float> recalcfys;

  calculator() {
    app.apppath = KORVEL_DATA_DIR;
    profiles::readmatfiles(app, matpl, matst);
    main.setGeometry(200, 100, 1000, 700);
  }
  profiles::ui::materialcontext context() {
    return {platemat, stiffmat, fyp, fys, e, t, tmat, matpl, matst, app, &main, [this] {
              ++recalcs;
              recalcfys.push_back(fys);
            }};
  }
};

struct opened {
  calculator& calc;
  materialdialog dialog;
  explicit opened(calculator& c) : calc(c), dialog(c.context()) {
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    settle();
  }
  QWidget* focus() const { return QApplication::focusWidget(); }
  // Moving the focus into a box or list first leaves the box that had it;
  // since() counts the recalculations after that.
  int before = 0;
  int since() const { return calc.recalcs - before; }
  void type(inputbox* b, const char* text, Qt::Key key) {
    dialogtest::focusinto(b);
    before = calc.recalcs;
    dialogtest::typeandpress(b, text, key);
  }
  // Picks list entry `row` as the user does from the open list: the entry
  // becomes current and the list reports one activation.
  void pick(QComboBox* list, int row) {
    dialogtest::focusinto(list);
    before = calc.recalcs;
    list->setCurrentIndex(row);
    emit list->activated(row);
    settle();
  }
};

TEST(MaterialDialog, LoadFillsListsAndBoxes) {
  calculator c;
  opened d(c);
  EXPECT_EQ(d.dialog.windowTitle(), "Material");
  EXPECT_EQ(d.dialog.size(), QSize(frame::ui::pxx(5925), frame::ui::pxy(2640)));
  ASSERT_EQ(d.dialog.platelist()->count(), 18);
  ASSERT_EQ(d.dialog.stifflist()->count(), 18);
  EXPECT_EQ(d.dialog.platelist()->currentText(), "S235JRG2");
  EXPECT_EQ(d.dialog.stifflist()->itemText(17), "General");
  // looked up at load: 20 mm plate 225, tmat 12 gives 235
  EXPECT_EQ(c.fyp, 225);
  EXPECT_EQ(c.fys, 235);
  EXPECT_EQ(d.dialog.platebox()->text(), "225");
  EXPECT_EQ(d.dialog.stiffbox()->text(), "235");
  EXPECT_EQ(d.dialog.modulusbox()->text(), "2.10E+5");
  // table rows: both yield boxes disabled, the focus in the plate list
  EXPECT_FALSE(d.dialog.platebox()->isEnabled());
  EXPECT_FALSE(d.dialog.stiffbox()->isEnabled());
  EXPECT_EQ(d.focus(), d.dialog.platelist());
  EXPECT_EQ(c.recalcs, 0);
  // placed at half the main window's size less half its own
  const QRect m = c.main.frameGeometry();
  const QRect a = d.dialog.frameGeometry();
  EXPECT_NEAR(a.left() + a.width() / 2.0, m.width() / 2.0, 1.5);
  EXPECT_NEAR(a.top() + a.height() / 2.0, m.height() / 2.0, 1.5);
}

TEST(MaterialDialog, UserRowsOnlyEnableTheirYieldBoxes) {
  // Opened with both user rows: both boxes enabled and bold, the focus in
  // the plate box; the typed yield stresses stay.
  calculator c;
  c.platemat = 17;
  c.stiffmat = 17;
  c.fyp = 300;
  c.fys = 410;
  opened d(c);
  EXPECT_EQ(c.fyp, 300);
  EXPECT_EQ(c.fys, 410);
  EXPECT_TRUE(d.dialog.platebox()->isEnabled());
  EXPECT_TRUE(d.dialog.platebox()->font().bold());
  EXPECT_TRUE(d.dialog.stiffbox()->isEnabled());
  EXPECT_TRUE(d.dialog.stiffbox()->font().bold());
  EXPECT_EQ(d.focus(), d.dialog.platebox());
  // picking a table row for the stiffener: disabled, the table value in its
  // shortest form, still bold, one recalculation
  d.pick(d.dialog.stifflist(), 2);  // S355J2G3, tmat 12: 355
  EXPECT_EQ(c.stiffmat, 2);
  EXPECT_EQ(c.fys, 355);
  EXPECT_FALSE(d.dialog.stiffbox()->isEnabled());
  EXPECT_EQ(d.dialog.stiffbox()->text(), "355");
  EXPECT_TRUE(d.dialog.stiffbox()->font().bold());
  EXPECT_EQ(d.since(), 1);
  // and back to the user row: enabled, the value kept until typed
  d.pick(d.dialog.stifflist(), 17);
  EXPECT_TRUE(d.dialog.stiffbox()->isEnabled());
  EXPECT_EQ(c.fys, 355);
  EXPECT_EQ(d.since(), 1);
}

TEST(MaterialDialog, APickRecalculatesOnce) {
  calculator c;
  opened d(c);
  d.pick(d.dialog.platelist(), 1);  // S275JR, 16 < 20 <= 40: 265
  EXPECT_EQ(c.platemat, 1);
  EXPECT_EQ(c.fyp, 265);
  EXPECT_EQ(d.dialog.platebox()->text(), "265");
  EXPECT_EQ(c.recalcs, 1);
  // a key in the closed list picks too, once a step
  QTest::keyClick(d.dialog.platelist(), Qt::Key_Down);
  EXPECT_EQ(c.platemat, 2);
  EXPECT_EQ(c.recalcs, 2);
  d.pick(d.dialog.platelist(), 17);
  EXPECT_TRUE(d.dialog.platebox()->isEnabled());
  EXPECT_TRUE(d.dialog.platebox()->font().bold());
}

TEST(MaterialDialog, YieldAndModulusRanges) {
  // Enter stores, shows and checks. A value in range moves the focus on,
  // and leaving the box then reads it again as shown and recalculates once
  // (so 999.6, shown as 1.00E+3, is 1000 from then on); a value out of
  // range warns and keeps the focus, with no recalculation.
  struct row {
    const char* box;
    const char* typed;
    const char* warning;  // "" for none
    const char* shown;
    float stored;
  } rows[] = {
      {"ifyp", "50", "", "50", 50},
      {"ifyp", "2000", "", "2000", 2000},
      {"ifyp", "2000.5", " 50 <= fyp <= 2000 ", "2001", 2000.5f},
      {"ifys", "49", " 50 <= fys <= 2000 ", "49", 49},
      {"ifys", "355.4", "", "355", 355},
      {"ie", "999.6", "", "1.00E+3", 1000},
      {"ie", "999.4", " 1000 <= E-modulus ", "9.99E+2", 999.4f},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.box) + " " + r.typed);
    calculator c;
    c.platemat = 17;
    c.stiffmat = 17;
    c.fyp = c.fys = 235;
    opened d(c);
    inputbox* b = d.dialog.findChild<inputbox*>(r.box);
    korveltest::warnings w;
    d.type(b, r.typed, Qt::Key_Return);
    EXPECT_EQ(b->text().toStdString(), r.shown);
    const float stored = std::string(r.box) == "ifyp" ? c.fyp : std::string(r.box) == "ifys" ? c.fys : c.e;
    EXPECT_EQ(stored, r.stored);
    if (*r.warning == 0) {
      EXPECT_EQ(w.count(), 0);
      EXPECT_NE(d.focus(), b);
      EXPECT_EQ(d.since(), 1);
    } else {
      ASSERT_EQ(w.count(), 1);
      EXPECT_EQ(w.last().toStdString(), r.warning);
      EXPECT_EQ(d.focus(), b);
      EXPECT_EQ(d.since(), 0);
    }
  }
}

TEST(MaterialDialog, LeavingRecalculatesAlsoAfterAWarning) {
  // Typing 49 in the stiffener box and leaving: the warning, the focus
  // back, fys = 49 and a recalculation with 49.
  calculator c;
  c.stiffmat = 17;
  opened d(c);
  korveltest::warnings w;
  d.type(d.dialog.stiffbox(), "49", Qt::Key_Tab);
  ASSERT_EQ(w.count(), 1);
  EXPECT_EQ(w.last(), " 50 <= fys <= 2000 ");
  EXPECT_EQ(d.focus(), d.dialog.stiffbox());
  EXPECT_EQ(c.fys, 49);
  ASSERT_EQ(c.recalcs, 1);
  EXPECT_EQ(c.recalcfys.back(), 49);
}

TEST(MaterialDialog, EnterChain) {
  calculator c;
  c.platemat = 17;
  c.stiffmat = 17;
  c.fyp = c.fys = 235;
  opened d(c);
  QTest::keyClick(d.dialog.platelist(), Qt::Key_Return);
  EXPECT_EQ(d.focus(), d.dialog.stifflist());
  QTest::keyClick(d.dialog.stifflist(), Qt::Key_Return);
  EXPECT_EQ(d.focus(), d.dialog.modulusbox());
  d.type(d.dialog.platebox(), "300", Qt::Key_Return);
  EXPECT_EQ(d.focus(), d.dialog.stifflist());
  d.type(d.dialog.stiffbox(), "300", Qt::Key_Return);
  EXPECT_EQ(d.focus(), d.dialog.modulusbox());
  d.type(d.dialog.modulusbox(), "206000", Qt::Key_Return);
  EXPECT_EQ(d.focus(), d.dialog.platelist());
  EXPECT_EQ(c.e, 206000);
}

TEST(MaterialDialog, OkClosesAfterItsWarningsAndKeepsTableValues) {
  // A stiffener table row whose band value has a decimal (345.5): the box
  // shows it as a whole number; OK reads the boxes again, so without the
  // lookup afterwards 346 would stand. A modulus out of range warns and the
  // dialog still closes, then recalculates.
  calculator c;
  c.matst.steps[2][1] = 345.5f;  // S355J2G3 up to 16 mm
  c.stiffmat = 2;
  opened d(c);
  EXPECT_EQ(c.fys, 345.5f);
  EXPECT_EQ(d.dialog.stiffbox()->text(), "346");
  korveltest::warnings w;
  d.dialog.modulusbox()->setText("500");
  QTest::mouseClick(d.dialog.okbutton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(w.count(), 1);
  EXPECT_EQ(w.last(), " 1000 <= E-modulus ");
  EXPECT_FALSE(d.dialog.isVisible());
  EXPECT_EQ(c.e, 500);
  EXPECT_EQ(c.fys, 345.5f);
  EXPECT_EQ(c.fyp, 225);
  ASSERT_EQ(c.recalcs, 1);
  EXPECT_EQ(c.recalcfys.back(), 345.5f);
}

TEST(MaterialDialog, DecimalCommaAndTextThatIsNoNumber) {
  calculator c;
  c.app.decimalcomma = -1;
  c.platemat = 17;
  c.fyp = 235;
  frame::setnumberlocale({",", "."});
  {
    opened d(c);
    korveltest::warnings w;
    d.type(d.dialog.modulusbox(), "210000,5", Qt::Key_Return);
    EXPECT_EQ(d.dialog.modulusbox()->text(), "2,10E+5");
    d.type(d.dialog.platebox(), "abc", Qt::Key_Tab);
    EXPECT_EQ(w.last(), "Input string mismatch ");
    EXPECT_EQ(d.focus(), d.dialog.platebox());
    EXPECT_EQ(d.since(), 0);  // nothing stored, nothing recalculated
    EXPECT_EQ(c.fyp, 235);
    QTest::mouseClick(d.dialog.okbutton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(d.dialog.isVisible());  // stays open at the box
  }
  frame::setnumberlocale({".", ","});
}

// Enter stores a yield stress out of range (a warning, the focus stays, no
// recalculation yet); text that is no number typed over it and left is
// refused, and the value stored by Enter is recalculated all the same. OK
// with a box that holds no number stays open and recalculates with the
// boxes it read before it.
TEST(MaterialDialog, TextThatIsNoNumberAfterEnterStoredAValue) {
  calculator c;
  c.platemat = 17;
  c.stiffmat = 17;
  c.fyp = c.fys = 235;
  opened d(c);
  korveltest::warnings w;
  d.type(d.dialog.platebox(), "40", Qt::Key_Return);
  EXPECT_EQ(w.last(), " 50 <= fyp <= 2000 ");
  EXPECT_EQ(d.focus(), d.dialog.platebox());
  EXPECT_EQ(c.fyp, 40);
  EXPECT_EQ(d.since(), 0);
  d.type(d.dialog.platebox(), "abc", Qt::Key_Tab);
  EXPECT_EQ(w.last(), "Input string mismatch ");
  EXPECT_EQ(d.focus(), d.dialog.platebox());
  EXPECT_EQ(c.fyp, 40);
  EXPECT_EQ(d.since(), 1);
  // Nothing stored since: "abc" left again recalculates nothing.
  d.type(d.dialog.platebox(), "abc", Qt::Key_Tab);
  EXPECT_EQ(d.since(), 0);

  d.dialog.platebox()->setText("300");
  d.dialog.stiffbox()->setText("310");
  d.dialog.modulusbox()->setText("abc");
  const int before = c.recalcs;
  QTest::mouseClick(d.dialog.okbutton(), Qt::LeftButton);
  settle();
  EXPECT_TRUE(d.dialog.isVisible());
  EXPECT_EQ(c.fyp, 300);
  EXPECT_EQ(c.fys, 310);
  ASSERT_EQ(c.recalcs, before + 1);
  EXPECT_EQ(c.recalcfys.back(), 310);
}

TEST(MaterialDialog, OpenedThroughTheActivation) {
  calculator c;
  int activations = 0;
  frame::ui::activation act(&c.main, [&] { ++activations; });
  {
    korveltest::modalcloser closer;
    profiles::ui::openmaterialdialog(c.context(), act);
    ASSERT_EQ(closer.closed().size(), 1u);
    EXPECT_EQ(closer.closed()[0].title, "Material");
  }
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(c.recalcs, 1);  // the OK road's own
}

TEST(MaterialDialog, Screenshot) {
  if (!qEnvironmentVariableIsSet("KORVEL_SHOTS")) GTEST_SKIP() << "set KORVEL_SHOTS to a folder";
  calculator c;
  c.stiffmat = 17;
  c.fys = 355;
  opened d(c);
  d.dialog.grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("halvex-mat.png"));
}

// The dialog shows its texts whole, with the metric-compatible Tahoma and
// with its substitute: as it opens, with the widest yield stresses and
// modulus, and with a material name longer than the shipped ones.
class MaterialDialogTexts : public korveltest::bothfonts {};
KORVEL_BOTH_FONTS(MaterialDialogTexts);

TEST_P(MaterialDialogTexts, Whole) {
  calculator c;
  c.matpl.names[0] = "S460ML NV F420 Z35";
  c.matst.names[1] = "S460ML NV F420 Z35";
  c.stiffmat = 17;
  c.fys = 355;
  opened d(c);
  korveltest::expectwhole(&d.dialog, "as it opens");
  korveltest::fillwidest(&d.dialog, {});
  EXPECT_EQ(d.dialog.findChild<inputbox*>("ie")->text(), "-9.99E+38");
  korveltest::expectwhole(&d.dialog, "widest texts");
  korveltest::shot(&d.dialog, "halvex-mat-widest");
}

}  // namespace
