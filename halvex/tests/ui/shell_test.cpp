// The calculator shell as Halvex uses it: every menu command takes the
// value typed but not confirmed, a refused value stops the command, the
// frames follow a resize, and the window starts at its outer size.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>

#include "frame/core/fileio.h"
#include "frame/ui/application.h"
#include "frame/ui/help.h"
#include "halvex/core/casefile.h"
#include "halvextest.h"

namespace {

using halvex::box;

void trigger(const halvextest::window& t, const char* action) {
  t->findChild<QAction*>(action)->trigger();
  korveltest::settle();
}

// Each menu command that opens a window of its own, with the basic usage
// factor typed but not confirmed: the case holds the typed value when the
// command has run (the dialogs are closed by the closer).
TEST(Shell, EveryMenuCommandTakesTheTypedValueFirst) {
  const char* commands[] = {"mnumat",      "mnustiffl",   "mnustifflb", "mnustifft", "mnustifftb",
                            "mnustifff",   "mnustifffb",  "mnustiffhp", "mnustiffrhs",
                            "mnustiffusp", "mnustiffib",  "mnudb",      "mnuabout",  "mnuhelpcont",
                            "mnuhelpsearch"};
  for (const char* c : commands) {
    halvextest::window t;
    korveltest::warnings warned;
    korveltest::modalcloser closer;
    halvextest::type(t.box(box::iufb), "0.75");
    trigger(t, c);
    EXPECT_FLOAT_EQ(t->records().pc.input.ufb, 0.75f) << c;
    if (QWidget* v = frame::ui::openhelpviewer()) v->close();
  }
}

// With a decimal comma, "abc" left in a box is no number: the command that
// would read the case does not run, and the box keeps the text.
TEST(Shell, ACommandDoesNotRunOnARefusedValue) {
  frame::ui::applynumberlocale(QLocale(QLocale::German));
  {
    halvextest::window t;
    ASSERT_NE(t->records().app.decimalcomma, 0);
    const std::string p = t.path("case.hvx");
    // Save of an opened case would write without a dialog.
    halvex::writeinput(t->records(), p);
    const std::string before = frame::readfile(p);
    korveltest::warnings warned;
    halvextest::type(t.box(box::it), "abc");
    trigger(t, "mnusave");
    ASSERT_EQ(warned.count(), 1);
    EXPECT_EQ(warned.last(), "Input string mismatch ");
    EXPECT_EQ(frame::readfile(p), before);
    EXPECT_EQ(t.box(box::it)->text(), "abc");
    EXPECT_EQ(t->records().pc.input.t, 20);

    // Nor Save As, nor a dialog of the case.
    {
      korveltest::modalcloser closer;
      trigger(t, "mnusaveas");
      trigger(t, "mnumat");
      trigger(t, "mnuabout");
      EXPECT_TRUE(closer.closed().empty());
    }
    EXPECT_TRUE(t.asked.empty());
    EXPECT_EQ(warned.count(), 4);

    // A number taken, the command runs.
    halvextest::type(t.box(box::it), "25");
    trigger(t, "mnusave");
    EXPECT_EQ(t->records().pc.input.t, 25);
    EXPECT_NE(frame::readfile(p), before);
  }
  frame::ui::applynumberlocale(QLocale::c());
}

// A resize lays the frames out again at once, with the fractions of the
// activation (fr1 0.4 W x 0.56 H at 0.01 W; fr2 0.56 W at 0.42 W; fr3
// W - 0.03 W wide and 0.35 H high at 1.01 x whole(0.56 H)).
TEST(Shell, TheFramesFollowAResize) {
  halvextest::window t;
  const int count = t->activationsteps().count();
  for (const QSize s : {QSize(900, 620), QSize(1200, 800)}) {
    t->resize(s);
    korveltest::settle();
    const double w = frame::ui::outerwidth(t.w.get());
    const double h = frame::ui::outerheight(t.w.get());
    EXPECT_EQ(t->fr1->width(), frame::ui::pxx(std::nearbyint(0.4 * w)));
    EXPECT_EQ(t->fr1->height(), frame::ui::pxy(std::nearbyint(0.56 * h)));
    EXPECT_EQ(t->fr2->x(), frame::ui::pxx(0.42 * w));
    EXPECT_EQ(t->fr2->width(), frame::ui::pxx(std::nearbyint(0.56 * w)));
    EXPECT_EQ(t->fr3->y(), frame::ui::pxy(1.01 * std::nearbyint(0.56 * h)));
    EXPECT_EQ(t->fr3->width(), frame::ui::pxx(w - 0.03 * w));
    EXPECT_EQ(t->fr3->height(), frame::ui::pxy(0.35 * h));
  }
  // without an activation: no recalculation ran for it
  EXPECT_EQ(t->activationsteps().count(), count);
}

// The start-up size is the window's outer size, frame included.
TEST(Shell, StartsAtItsOuterSize) {
  if (QGuiApplication::primaryScreen()->logicalDotsPerInchX() != 96) GTEST_SKIP();
  halvextest::window t;
  EXPECT_EQ(t->frameGeometry().size(), QSize(1024, 730));
  // A frame of 2 pixels each side and a 24-pixel title bar: the client
  // area is 1020 x 704 and the frame's corner at ((1280 - 1024) / 2,
  // (1024 - 729.6) / 2) = (128, 147.2), taken as 147.
  const frame::ui::startplace p =
      frame::ui::startplacement(QRect(0, 0, 1280, 1024), QSize(4, 26), 15, 15);
  EXPECT_EQ(p.client, QSize(1020, 704));
  EXPECT_EQ(p.framepos, QPoint(128, 147));
}

// A record taken from the batch window is no longer the opened file's case.
TEST(Shell, BecomingANewFileMakesSaveAskForAName) {
  halvextest::window t;
  const std::string p = t.path("opened.hvx");
  halvex::writeinput(t->records(), p);
  t.answers = {p};
  trigger(t, "mnuopen");
  ASSERT_EQ(t->records().app.curfile, p);
  t->becomenewfile();
  EXPECT_EQ(t->windowTitle(), "HALVEX: New File");
  const std::string other = t.path("record.hvx");
  t.answers = {other};
  trigger(t, "mnusave");
  ASSERT_EQ(t.asked.size(), 2u);
  EXPECT_EQ(t.asked[1].first, halvex::ui::filedialogkind::save);
  EXPECT_EQ(t->records().app.curfile, other);
}

}  // namespace
