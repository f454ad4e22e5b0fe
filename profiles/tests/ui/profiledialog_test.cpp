// The profile dialogs under the offscreen platform: boxes, limits and
// messages, the Enter chains, the OK road, list picks, both calculators'
// captions and boxes, and the mends (properties that follow every stored
// dimension, profiles without properties, rows outside the table).
#include "profiles/ui/profiledialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "frame/core/numfmt.h"
#include "frame/tests/guitest.h"
#include "frame/tests/textfit.h"
#include "frame/ui/activation.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/paintersurface.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/twips.h"
#include "profiles/core/materials.h"
#include "profiles/tests/ui/dialogtest.h"
#include "profiles/ui/dialogparts.h"

namespace {

using frame::ui::inputbox;
using korveltest::settle;
using profiles::profilevariant;
using profiles::ui::profiledialog;
namespace pt = profiles::proftypes;

// The records of a calculator with the shipped tables: the new case's
// built-up L 200 x 90 x 9 x 12, S235JRG2 (fys 235 for tmat 12), E 210000.
struct calculator {
  profiles::stiffprofile profile;
  profiles::sectionprops props;
  profiles::proftables tables;
  frame::mattable matpl, matst;
  std::int16_t stiffmat = 0;
  float fys = 0;
  float e = 210000;
  frame::appstate app;
  QWidget main;
  int recalcs = 0;
  std::vector<float> recalcfys;  // fys as each recalculation saw it
  std::string caption;
  profilevariant variant = profilevariant::halvex;

  calculator() {
    app.apppath = KORVEL_DATA_DIR;
    profiles::readmatfiles(app, matpl, matst);
    profiles::readproftables(app, tables);
    profile.proftype = pt::lbuiltup;
    profile.h = 200;
    profile.b = 90;
    profile.tw = 9;
    profile.tf = 12;
    profile.c = 1;
    profile.r = 1;
    profile.ri = 1;
    profiles::updateprofile(variant, profile, props, matst, stiffmat, fys);
    main.setGeometry(100, 80, 1000, 700);
  }

  profiles::ui::profilecontext context() {
    return {variant, profile, props, tables, matst, stiffmat, fys, e, app, &main,
            [this] {
              ++recalcs;
              recalcfys.push_back(fys);
            },
            [this](const std::string& c) { caption = c; }};
  }
};

// A dialog of `type`, shown and active.
struct opened {
  calculator& calc;
  profiledialog dialog;
  opened(calculator& c, std::int16_t type) : calc(c), dialog((c.profile.proftype = type, c.context())) {
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    settle();
  }
  inputbox* box(const char* name) const { return dialog.box(name); }
  std::string text(const char* label) const {
    QLabel* l = dialog.label(label);
    return l != nullptr ? l->text().toStdString() : std::string("<none>");
  }
  QColor back(const char* label) const { return dialog.label(label)->palette().color(QPalette::Window); }
  // Types into a box and presses Enter, or leaves it by Tab. Moving the
  // focus into the box first leaves the box that had it; since() counts the
  // recalculations after that.
  int before = 0;
  int since() const { return calc.recalcs - before; }
  void typein(const char* name, const char* text, Qt::Key key) {
    dialogtest::focusinto(box(name));
    before = calc.recalcs;
    dialogtest::typeandpress(box(name), text, key);
  }
  void enter(const char* name, const char* text) { typein(name, text, Qt::Key_Return); }
  void leave(const char* name, const char* text) { typein(name, text, Qt::Key_Tab); }
  QWidget* focus() const { return QApplication::focusWidget(); }
};

TEST(ProfileDialogs, CaptionsFramesAndBoxesOfBothCalculators) {
  struct row {
    profilevariant variant;
    std::int16_t type;
    const char* caption;
    const char* frame;
    std::vector<const char*> boxes;
    std::vector<const char*> captions;  // the box captions
    bool check;
  } rows[] = {
      {profilevariant::halvex, pt::lbuiltup, "L-built-up", "Stiffener data ",
       {"isth", "istb", "isttw", "isttf"}, {"H =", "B =", "tw =", "tf ="}, true},
      {profilevariant::halvex, pt::ibuiltup, "I-built-up", "Stiffener data ",
       {"isth", "istb", "isttw", "isttf"}, {"H =", "B =", "tw =", "tf ="}, true},
      {profilevariant::halvex, pt::fbbuiltup, "Flatbar-built-up", "Stiffener data ",
       {"isth", "isttw"}, {"H =", "tw ="}, false},
      {profilevariant::halvex, pt::rhs, "RHS", "Stiffener data ", {"isth", "istb", "isttw"},
       {"H =", "B =", "t ="}, false},
      {profilevariant::halvex, pt::u, "U-profile", "Stiffener data ", {"isth", "istb", "isttw"},
       {"H =", "B =", "t ="}, false},
      {profilevariant::wendrix, pt::tbuiltup, "T-profile -built up", "Girder data ",
       {"isth", "istb", "isttw", "isttf"}, {"H =", "B =", "tw =", "tf ="}, true},
      {profilevariant::wendrix, pt::fbbuiltup, "Flatbar built up", "Girder data ",
       {"isth", "isttw"}, {"H =", "tw ="}, false},
      {profilevariant::wendrix, pt::rhs, "RHS", "Stiffener data ",
       {"isth", "istb", "isttw", "istrr", "istrri"}, {"H =", "B =", "tw =", "Ro =", "Ri ="}, false},
      {profilevariant::wendrix, pt::u, "U-profile", "Stiffener data ",
       {"isth", "istb", "isttw", "isttf", "istrr"}, {"H =", "B =", "tw =", "tf =", "R ="}, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.caption);
    calculator c;
    c.variant = r.variant;
    opened d(c, r.type);
    EXPECT_EQ(d.dialog.windowTitle().toStdString(), r.caption);
    EXPECT_EQ(d.dialog.findChild<QGroupBox*>("fr21")->title().toStdString(), r.frame);
    EXPECT_EQ(d.dialog.findChild<QGroupBox*>("Frame1") != nullptr, r.check);
    const auto boxes = d.dialog.findChildren<inputbox*>();
    EXPECT_EQ(boxes.size(), static_cast<qsizetype>(r.boxes.size()));
    for (std::size_t i = 0; i < r.boxes.size(); ++i) {
      ASSERT_NE(d.box(r.boxes[i]), nullptr) << r.boxes[i];
      EXPECT_EQ(d.text((std::string(r.boxes[i]) + "caption").c_str()), r.captions[i]);
    }
    EXPECT_EQ(d.dialog.findChild<QPushButton*>("Command1")->text(), "OK");
  }
  // the table dialogs
  struct trow {
    profilevariant variant;
    std::int16_t type;
    const char* caption;
    const char* frame;
    int entries;
    const char* first;
  } tables[] = {
      {profilevariant::halvex, pt::ttable, "T-table", "Stiffener data ", 18, "T300x200x10x15"},
      {profilevariant::halvex, pt::hp, "HP-table", "Stiffener data ", 41, "HP80x6"},
      {profilevariant::halvex, pt::fbtable, "Flatbar-table", "Stiffener data ", 19, "Fb100x10"},
      {profilevariant::halvex, pt::ltable, "L-table", "Stiffener data ", 11, "L200x90x9x12"},
      {profilevariant::wendrix, pt::ttable, "T-profile ", "Girder data ", 18, "T300x200x10x15"},
      {profilevariant::wendrix, pt::hp, "HP-profile", "Girder data ", 41, "HP80x6"},
      {profilevariant::wendrix, pt::fbtable, "Flatbar ", "Girder data ", 19, "Fb100x10"},
      {profilevariant::wendrix, pt::ltable, "L-profile ", "Girder data ", 11, "L200x90x9x12"},
  };
  for (const auto& r : tables) {
    SCOPED_TRACE(r.caption);
    calculator c;
    c.variant = r.variant;
    opened d(c, r.type);
    EXPECT_EQ(d.dialog.windowTitle().toStdString(), r.caption);
    EXPECT_EQ(d.dialog.findChild<QGroupBox*>("fr21")->title().toStdString(), r.frame);
    ASSERT_EQ(d.dialog.list()->count(), r.entries);
    EXPECT_EQ(d.dialog.list()->itemText(0).toStdString(), r.first);
    EXPECT_EQ(d.dialog.list()->currentIndex(), 0);  // the stored row of a new case
    // the girder calculator recalculates as the dialog loads, the panel
    // calculator only at a pick (and when its window is active again)
    EXPECT_EQ(c.recalcs, r.variant == profilevariant::wendrix ? 1 : 0);
    EXPECT_FALSE(d.dialog.list()->isEditable());
    EXPECT_EQ(d.dialog.label("stiz") != nullptr, r.type != pt::fbtable);
    EXPECT_EQ(d.dialog.findChild<QGroupBox*>("Frame1") != nullptr,
              r.type == pt::ttable || r.type == pt::ltable);
  }
}

TEST(ProfileDialogs, EachBoxLimitAndMessage) {
  struct row {
    profilevariant variant;
    std::int16_t type;
    const char* box;
    const char* typed;
    const char* warning;  // "" for none
    const char* shown;
  } rows[] = {
      {profilevariant::halvex, pt::lbuiltup, "isth", "5", "", "5"},
      {profilevariant::halvex, pt::lbuiltup, "isth", "4.9", " H >= 5 ", "5"},
      {profilevariant::halvex, pt::lbuiltup, "istb", "5", "", "5.0"},
      {profilevariant::halvex, pt::lbuiltup, "istb", "4.9", " B >= 5 ", "4.9"},
      {profilevariant::halvex, pt::tbuiltup, "istb", "4.9", " B >= 5 ", "5"},
      {profilevariant::halvex, pt::tbuiltup, "isttw", "1", "", "1.0"},
      {profilevariant::halvex, pt::tbuiltup, "isttw", "0.9", " tw >= 1 ", "0.9"},
      {profilevariant::halvex, pt::ibuiltup, "isttf", "0.9", " tf >= 1 ", "0.9"},
      {profilevariant::halvex, pt::fbbuiltup, "isth", "4", " H >= 5 ", "4"},
      {profilevariant::halvex, pt::rhs, "isttw", "0.9", " tw >= 1 ", "0.9"},
      {profilevariant::halvex, pt::u, "istb", "5", "", "5"},
      {profilevariant::wendrix, pt::lbuiltup, "istb", "90.4", "", "90"},
      {profilevariant::wendrix, pt::rhs, "istrr", "1", "", "1.0"},
      {profilevariant::wendrix, pt::rhs, "istrr", "0.5", " Ro >= 1 ", "0.5"},
      {profilevariant::wendrix, pt::rhs, "istrri", "0.5", " Ri >= 1 ", "0.5"},
      {profilevariant::wendrix, pt::u, "isttf", "0.5", " tf >= 1 ", "0.5"},
      {profilevariant::wendrix, pt::u, "istrr", "0.5", " R >= 1 ", "0.5"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.box) + " " + r.typed);
    calculator c;
    c.variant = r.variant;
    opened d(c, r.type);
    korveltest::warnings w;
    d.enter(r.box, r.typed);
    EXPECT_EQ(d.box(r.box)->text().toStdString(), r.shown);
    if (*r.warning == 0) {
      EXPECT_EQ(w.count(), 0);
      EXPECT_NE(d.focus(), d.box(r.box));  // moved on
    } else {
      ASSERT_EQ(w.count(), 1);
      EXPECT_EQ(w.last().toStdString(), r.warning);
      EXPECT_EQ(w.list()[0].icon, frame::ui::warnicon::exclamation);
      EXPECT_EQ(d.focus(), d.box(r.box));  // back in the box
    }
  }
}

TEST(ProfileDialogs, EnterChainsRecomputeOnceAStep) {
  struct row {
    profilevariant variant;
    std::int16_t type;
    std::vector<const char*> chain;
  } rows[] = {
      {profilevariant::halvex, pt::lbuiltup, {"isth", "istb", "isttw", "isttf", "isth"}},
      {profilevariant::halvex, pt::fbbuiltup, {"isth", "isttw", "isth"}},
      {profilevariant::halvex, pt::rhs, {"isth", "istb", "isttw", "isth"}},
      {profilevariant::wendrix, pt::rhs, {"isth", "istb", "isttw", "istrr", "istrri", "isth"}},
      {profilevariant::wendrix, pt::u, {"isth", "istb", "isttw", "isttf", "istrr", "isth"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.chain.size());
    calculator c;
    c.variant = r.variant;
    c.profile.r = 5;
    c.profile.ri = 2;
    opened d(c, r.type);
    const int atload = c.recalcs;  // the girder calculator recalculates on load
    EXPECT_EQ(atload, r.variant == profilevariant::wendrix ? 1 : 0);
    d.box(r.chain[0])->setFocus(Qt::OtherFocusReason);
    settle();
    for (std::size_t i = 0; i + 1 < r.chain.size(); ++i) {
      QTest::keyClick(d.box(r.chain[i]), Qt::Key_Return);
      settle();
      EXPECT_EQ(d.focus(), d.box(r.chain[i + 1])) << r.chain[i];
      // the leave road of the box just left recomputed once
      EXPECT_EQ(c.recalcs, atload + static_cast<int>(i) + 1) << r.chain[i];
    }
  }
}

TEST(ProfileDialogs, ABoxLeftBelowItsLimitIsComputedWith) {
  // Typing 4 in B of the L 200 x 90 x 9 x 12 and leaving: " B >= 5 ", the
  // box shows 4.0 and keeps the focus, b holds 4 - and the properties and
  // the results follow it: A = 9 x 188 + 12 x 4 = 1740.
  calculator c;
  opened d(c, pt::lbuiltup);
  korveltest::warnings w;
  d.leave("istb", "4");
  ASSERT_EQ(w.count(), 1);
  EXPECT_EQ(w.last(), " B >= 5 ");
  EXPECT_EQ(d.box("istb")->text(), "4.0");
  EXPECT_EQ(d.focus(), d.box("istb"));
  EXPECT_EQ(c.profile.b, 4);
  EXPECT_EQ(c.props.a, 1740);
  EXPECT_EQ(d.text("sta"), "1740");
  EXPECT_EQ(c.caption, "Built-up: L 200x04x9.0x12.0");
  EXPECT_EQ(d.since(), 1);
  // H = 4, lower than the flange is thick, describes no section at all: the
  // profile is shown invalid rather than computed with a negative web
  calculator c2;
  opened d2(c2, pt::lbuiltup);
  d2.leave("isth", "4");
  EXPECT_EQ(w.last(), " H >= 5 ");
  EXPECT_EQ(c2.profile.h, 4);
  EXPECT_FALSE(c2.props.valid);
  EXPECT_EQ(c2.caption, "Built-up: L 04x90x9.0x12.0 (invalid profile)");
  EXPECT_EQ(d2.since(), 1);
}

TEST(ProfileDialogs, StoredDimensionsBringTheirYieldStressAndResults) {
  // A thicker flange (tf 50 > 40) brings the stiffener yield stress of its
  // band: S235JRG2 gives 215 from 40 to 100 mm; the recalculation sees it.
  calculator c;
  opened d(c, pt::lbuiltup);
  d.leave("isttf", "50");
  EXPECT_EQ(c.props.tmat, 50);
  EXPECT_EQ(c.fys, 215);
  EXPECT_EQ(d.since(), 1);
  EXPECT_EQ(c.recalcfys.back(), 215);
  // a value refused on Enter is computed with at once, though the focus
  // stays: tw 0.5 gives A = 0.5 x (200 - 50) + 50 x 90 = 4575
  korveltest::warnings w;
  d.enter("isttw", "0.5");
  EXPECT_EQ(w.last(), " tw >= 1 ");
  EXPECT_EQ(c.props.a, 4575);
  EXPECT_EQ(d.text("sta"), "4575");
  EXPECT_EQ(d.since(), 1);
}

TEST(ProfileDialogs, OkWithSeveralBoxesOutOfLimit) {
  // Two boxes below their limits: two messages in chain order, the dialog
  // closes, the values stay stored and the properties are those of them.
  calculator c;
  opened d(c, pt::tbuiltup);
  korveltest::warnings w;
  d.box("isth")->setText("300");
  d.box("istb")->setText("4");
  d.box("isttw")->setText("0.5");
  d.box("isttf")->setText("20");
  QTest::mouseClick(d.dialog.okbutton(), Qt::LeftButton);
  settle();
  ASSERT_EQ(w.count(), 2);
  EXPECT_EQ(w.list()[0].text, " B >= 5 ");
  EXPECT_EQ(w.list()[1].text, " tw >= 1 ");
  EXPECT_FALSE(d.dialog.isVisible());
  EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
  EXPECT_EQ(c.profile.b, 4);
  EXPECT_EQ(c.profile.tw, 0.5);
  // the OK road shows B with one decimal in the panel calculator
  EXPECT_EQ(d.box("istb")->text(), "4.0");
  // T 300 x 4 x 0.5 x 20: A = 0.5 x 280 + 4 x 20 = 220
  EXPECT_EQ(c.props.a, 220);
  EXPECT_EQ(c.caption, "Built-up: T 300x04x0.5x20.0");
  // the OK road itself does not recalculate (the main window does, when it
  // is active again); the leave roads that ran before it did
  EXPECT_LE(c.recalcs, 1);
}

// OK with a box whose text is no number keeps the dialog open at that box;
// the boxes before it in the chain were read and stored, so the calculator
// recalculates with them, and the window behind the dialog shows the
// results of the profile as stored.
TEST(ProfileDialogs, OkWithTextThatIsNoNumberRecalculatesWhatItStored) {
  calculator c;
  opened d(c, pt::tbuiltup);
  korveltest::warnings w;
  const int before = c.recalcs;
  d.box("isth")->setText("300");
  d.box("isttf")->setText("abc");
  QTest::mouseClick(d.dialog.okbutton(), Qt::LeftButton);
  settle();
  EXPECT_TRUE(d.dialog.isVisible());
  EXPECT_EQ(w.last(), "Input string mismatch ");
  EXPECT_EQ(c.profile.h, 300);
  EXPECT_EQ(c.profile.tf, 12);
  EXPECT_EQ(c.recalcs, before + 1);
  EXPECT_EQ(c.caption, "Built-up: T 300x90x9.0x12.0");
}

TEST(ProfileDialogs, OkReadsBackTheBoxesAsShown) {
  // A width typed as 90.4 shows as 90 on the T dialog; OK reads the box
  // again, so 90 is what is stored (and computed with).
  calculator c;
  opened d(c, pt::tbuiltup);
  d.leave("istb", "90.4");
  EXPECT_FLOAT_EQ(static_cast<float>(c.profile.b), 90.4f);
  EXPECT_EQ(d.box("istb")->text(), "90");
  QTest::mouseClick(d.dialog.okbutton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(c.profile.b, 90);
  EXPECT_EQ(c.props.af, 90 * 12);
}

TEST(ProfileDialogs, OkRightAfterTypingStoresTheValueAndShowsItsCaption) {
  // H typed over the shown 200 and OK clicked at once, without Enter or Tab:
  // the value is stored, and the main window's caption names the new
  // profile, whichever of the box's leaving and OK runs first.
  calculator c;
  opened d(c, pt::lbuiltup);
  dialogtest::focusinto(d.box("isth"));
  d.box("isth")->selectAll();
  QTest::keyClicks(d.box("isth"), "300");
  QTest::mouseClick(d.dialog.okbutton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(c.profile.h, 300);
  EXPECT_EQ(c.caption, "Built-up: L 300x90x9.0x12.0");
  EXPECT_FALSE(d.dialog.isVisible());
}

TEST(ProfileDialogs, AProfileWithoutPropertiesIsShownInvalid) {
  // A zero web thickness: the warning, tw stays 0, the properties of the
  // last profile stay in force marked invalid (never an infinity), the
  // labels blank on light red, the caption says so. A good value restores
  // everything.
  calculator c;
  opened d(c, pt::lbuiltup);
  const double area = c.props.a;
  korveltest::warnings w;
  d.leave("isttw", "0");
  EXPECT_EQ(w.last(), " tw >= 1 ");
  EXPECT_EQ(c.profile.tw, 0);
  EXPECT_FALSE(c.props.valid);
  EXPECT_EQ(c.props.a, area);
  EXPECT_EQ(c.caption, "Built-up: L 200x90x0.0x12.0 (invalid profile)");
  for (const char* l : {"sta", "stg", "stez", "stiy", "stiz", "slh", "slb", "slhok1", "slhok2", "slbok"}) {
    EXPECT_EQ(d.text(l), "") << l;
    EXPECT_EQ(d.back(l), frame::ui::qcolor(12)) << l;
  }
  EXPECT_EQ(d.text("slh1"), "40.36");  // the limits need only E and fys
  EXPECT_EQ(d.since(), 1);
  d.leave("isttw", "9");
  EXPECT_TRUE(c.props.valid);
  EXPECT_EQ(d.text("sta"), "2772");
  EXPECT_EQ(d.back("sta"), frame::ui::qcolor(15));
  EXPECT_EQ(c.caption, "Built-up: L 200x90x9.0x12.0");
}

TEST(ProfileDialogs, VerdictColoursOnTheDialog) {
  // T 300 x 250 x 10 x 12 with fys 355: b/tf = 10 > 9.73: "NOK" on light
  // red; hw/tw 28.8 below both web limits.
  calculator c;
  c.stiffmat = 2;  // S355J2G3
  opened d(c, pt::tbuiltup);
  d.leave("isth", "300");
  d.leave("istb", "250");
  d.leave("isttw", "10");
  d.leave("isttf", "12");
  EXPECT_EQ(c.fys, 355);
  EXPECT_EQ(d.text("slh"), "28.80");
  EXPECT_EQ(d.text("slb"), "10.00");
  EXPECT_EQ(d.text("slb1"), "9.73");
  EXPECT_EQ(d.text("slhok1"), "OK");
  EXPECT_EQ(d.back("slhok1"), frame::ui::qcolor(15));
  EXPECT_EQ(d.text("slbok"), "NOK");
  EXPECT_EQ(d.back("slbok"), frame::ui::qcolor(12));
}

TEST(ProfileDialogs, DecimalCommaEntry) {
  calculator c;
  c.app.decimalcomma = -1;
  frame::setnumberlocale({",", "."});
  {
    opened d(c, pt::lbuiltup);
    korveltest::warnings w;
    d.leave("isttf", "12,5");
    EXPECT_EQ(c.profile.tf, 12.5);
    EXPECT_EQ(d.box("isttf")->text(), "12,5");
    d.leave("isttf", "12.75");
    EXPECT_EQ(c.profile.tf, 12.75);
    d.leave("isttf", "abc");
    EXPECT_EQ(w.last(), "Input string mismatch ");
    EXPECT_EQ(c.profile.tf, 12.75);  // nothing stored
    EXPECT_EQ(d.since(), 0);         // nothing computed
    EXPECT_EQ(d.focus(), d.box("isttf"));
    EXPECT_EQ(d.text("slh1"), "40,36");
    // OK with the text still no number keeps the dialog open at its box
    QTest::mouseClick(d.dialog.okbutton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(d.dialog.isVisible());
    EXPECT_EQ(w.last(), "Input string mismatch ");
  }
  frame::setnumberlocale({".", ","});
}

TEST(ProfileDialogs, AListPickRecalculatesOnce) {
  calculator c;
  opened d(c, pt::ttable);
  // loading applied the stored row 0 and recalculated nothing
  EXPECT_EQ(c.profile.h, 300);
  EXPECT_EQ(c.caption, "T 300x200x10.0x15.0");
  EXPECT_EQ(c.recalcs, 0);
  QTest::keyClick(d.dialog.list(), Qt::Key_Down);
  settle();
  EXPECT_EQ(c.profile.trow, 1);
  EXPECT_EQ(c.recalcs, 1);
  // T 300 x 200 x 12 x 20: A = 12 x 280 + 200 x 20 = 7360
  EXPECT_EQ(d.text("sth"), "300");
  EXPECT_EQ(d.text("stb"), "200");
  EXPECT_EQ(d.text("sttw"), "12.0");
  EXPECT_EQ(d.text("sttf"), "20.0");
  EXPECT_EQ(d.text("sta"), "7360");
  EXPECT_EQ(c.props.a, 7360);
  EXPECT_EQ(c.caption, "T 300x200x12.0x20.0");
  // OK only closes
  QTest::mouseClick(d.dialog.okbutton(), Qt::LeftButton);
  EXPECT_FALSE(d.dialog.isVisible());
  EXPECT_EQ(c.recalcs, 1);
}

TEST(ProfileDialogs, HpPickShowsTheEquivalentAngle) {
  // HP 200 x 10 (row 16): c 28, r 8, A 2560, B = 28 + 10 - 4 = 34,
  // tf = (2560 - 200 x 10) / (34 - 10) = 23.33.
  calculator c;
  c.profile.hprow = 15;
  opened d(c, pt::hp);
  EXPECT_EQ(d.dialog.list()->currentIndex(), 15);
  QTest::keyClick(d.dialog.list(), Qt::Key_Down);
  settle();
  EXPECT_EQ(c.profile.hprow, 16);
  EXPECT_EQ(d.text("stb"), "34.0");
  EXPECT_EQ(d.text("stc"), "28.0");
  EXPECT_EQ(d.text("strr"), "8.0");
  EXPECT_EQ(d.text("sttf"), "23.3");
  EXPECT_EQ(d.text("sta"), "2560");
  EXPECT_EQ(c.caption, "HP 200x10.0");
  EXPECT_EQ(c.recalcs, 1);
}

TEST(ProfileDialogs, AStoredRowOutsideTheTableAppliesNothing) {
  // A case saved with a longer table: row 30 of an 18-row T table.
  calculator c;
  c.profile.trow = 30;
  opened d(c, pt::ttable);
  EXPECT_EQ(d.dialog.list()->currentIndex(), -1);
  EXPECT_EQ(c.profile.h, 200);  // the dimensions as they were
  EXPECT_FALSE(c.props.valid);  // and no properties to check with
  EXPECT_EQ(c.caption, "T (no table row)");
  for (const char* l : {"sth", "stb", "sttw", "sttf", "sta", "slhok1"}) EXPECT_EQ(d.text(l), "") << l;
  // picking a row makes the profile whole
  d.dialog.list()->setFocus();
  QTest::keyClick(d.dialog.list(), Qt::Key_Down);
  settle();
  EXPECT_EQ(c.profile.trow, 0);
  EXPECT_TRUE(c.props.valid);
  EXPECT_EQ(c.caption, "T 300x200x10.0x15.0");
  // an empty (missing) table lists nothing and the profile stays invalid
  calculator e;
  e.tables.fprof = profiles::makeproftable(2, 21);
  opened f(e, pt::fbtable);
  EXPECT_EQ(f.dialog.list()->count(), 0);
  EXPECT_FALSE(e.props.valid);
  EXPECT_EQ(e.caption, "Fb (no table row)");
}

TEST(ProfileDialogs, OpenedFromTheMenuThroughTheActivation) {
  // Choosing "&T-table" while a built-up L is current, then OK without a
  // pick: type 2, the stored row 0, the caption accordingly; the main
  // window's activation runs once the dialog has closed.
  calculator c;
  int activations = 0;
  frame::ui::activation act(&c.main, [&] { ++activations; });
  {
    korveltest::modalcloser closer;
    EXPECT_TRUE(profiles::ui::openprofiledialog(c.context(), pt::ttable, act));
    ASSERT_EQ(closer.closed().size(), 1u);
    EXPECT_EQ(closer.closed()[0].title, "T-table");
  }
  EXPECT_EQ(c.profile.proftype, pt::ttable);
  EXPECT_EQ(c.profile.h, 300);
  EXPECT_EQ(c.caption, "T 300x200x10.0x15.0");
  EXPECT_EQ(activations, 1);
  // the girder calculator has no I dialog: nothing happens
  c.variant = profilevariant::wendrix;
  EXPECT_FALSE(profiles::ui::openprofiledialog(c.context(), pt::ibuiltup, act));
  EXPECT_EQ(c.profile.proftype, pt::ttable);
  EXPECT_EQ(activations, 1);
  // a built-up dialog keeps the stored dimensions, with its own type
  {
    korveltest::modalcloser closer;
    c.variant = profilevariant::halvex;
    EXPECT_TRUE(profiles::ui::openprofiledialog(c.context(), pt::lbuiltup, act));
  }
  EXPECT_EQ(c.profile.proftype, pt::lbuiltup);
  EXPECT_EQ(c.profile.b, 200);
  EXPECT_EQ(c.caption, "Built-up: L 300x200x10.0x15.0");
  EXPECT_EQ(activations, 2);
}

TEST(ProfileDialogs, CentredOverTheMainWindow) {
  calculator c;
  c.main.show();
  settle();
  for (std::int16_t type : {pt::ttable, pt::hp, pt::lbuiltup, pt::rhs}) {
    opened d(c, type);
    const QRect m = c.main.frameGeometry();
    const QRect a = d.dialog.frameGeometry();
    EXPECT_NEAR(a.left() + a.width() / 2.0, m.left() + m.width() / 2.0, 1.5);
    EXPECT_NEAR(a.top() + a.height() / 2.0, m.top() + m.height() / 2.0, 1.5);
    EXPECT_EQ(d.dialog.minimumSize(), d.dialog.maximumSize());
  }
  // client areas in twips as designed
  opened t(c, pt::ttable);
  EXPECT_EQ(t.dialog.size(), QSize(frame::ui::pxx(5985), frame::ui::pxy(6480)));
  opened r(c, pt::rhs);
  EXPECT_EQ(r.dialog.size(), QSize(frame::ui::pxx(5925), frame::ui::pxy(4755)));
  EXPECT_EQ(r.box("isth")->geometry().left(), frame::ui::pxx(825));
  EXPECT_EQ(r.box("istb")->geometry().top() - r.box("isth")->geometry().top(), frame::ui::pxy(300));
}

TEST(ProfileDialogs, SketchOfTheDialogsType) {
  calculator c;
  opened d(c, pt::hp);
  frame::ui::picturebox* pic = d.dialog.picture();
  const int before = pic->drawcount();
  pic->repaint();
  EXPECT_GT(pic->drawcount(), before);
  EXPECT_EQ(pic->geometry(), frame::ui::twipsrect(150, 180, 2865, 2415));
}

TEST(ProfileDialogs, Screenshots) {
  if (!qEnvironmentVariableIsSet("KORVEL_SHOTS")) GTEST_SKIP() << "set KORVEL_SHOTS to a folder";
  const QDir shots(qEnvironmentVariable("KORVEL_SHOTS"));
  for (auto variant : {profilevariant::halvex, profilevariant::wendrix}) {
    for (std::int16_t type = 0; type <= 9; ++type) {
      if (!profiles::profiledialogrules(variant, type)) continue;
      calculator c;
      c.variant = variant;
      c.profile.r = 5;
      c.profile.ri = 2;
      c.profile.hprow = 16;
      opened d(c, type);
      d.dialog.grab().save(shots.filePath(
          QString("%1-%2.png").arg(variant == profilevariant::halvex ? "halvex" : "wendrix", d.dialog.objectName())));
    }
  }
}

// Every dialog of both calculators shows its texts whole, with the
// metric-compatible Tahoma and with its substitute: as it opens, and with
// the widest text each value and box can show, every verdict "NOK".
class ProfileDialogTexts : public korveltest::bothfonts {};
KORVEL_BOTH_FONTS(ProfileDialogTexts);

TEST_P(ProfileDialogTexts, EveryDialogWhole) {
  for (auto variant : {profilevariant::halvex, profilevariant::wendrix}) {
    for (std::int16_t type = 0; type <= 9; ++type) {
      if (!profiles::profiledialogrules(variant, type)) continue;
      calculator c;
      c.variant = variant;
      opened d(c, type);
      const std::string what = std::string(variant == profilevariant::halvex ? "halvex " : "wendrix ") +
                               d.dialog.objectName().toStdString();
      korveltest::expectwhole(&d.dialog, what);
      korveltest::fillwidest(&d.dialog, [](QLabel* l, const QString& text) {
        profiles::ui::showvalue(l, {l->objectName().toStdString(), text.toStdString(), profiles::whiteback});
      });
      for (const char* verdict : {"slhok1", "slhok2", "slbok"}) {
        if (QLabel* l = d.dialog.label(verdict)) {
          profiles::ui::showvalue(l, {verdict, "NOK", profiles::lightredback});
        }
      }
      korveltest::expectwhole(&d.dialog, what + ", widest texts");
      if (type == pt::ttable || type == pt::tbuiltup) {
        korveltest::shot(&d.dialog, QString::fromStdString(what).replace(' ', '-') + "-widest");
      }
    }
  }
}

}  // namespace
