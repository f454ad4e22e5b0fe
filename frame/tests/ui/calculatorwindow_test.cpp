// The calculator shell with a small calculator of its own: the start-up
// order and its parameters, the activation with and without the
// recalculation, the layout on resize, the guarded menu commands, the
// caption after reading and writing, and the file roads' failures.
#include "frame/ui/calculatorwindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenuBar>
#include <deque>
#include <stdexcept>

#include "frame/core/fileio.h"
#include "frame/tests/guitest.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/materiallist.h"
#include "frame/ui/recentmenu.h"
#include "frame/ui/twips.h"

namespace {

// State that the window's callbacks write and the tests read directly. The calls member is a log
// in call order, so a test can compare it whole, look at its last entry, or compare its size to
// show that nothing ran.
struct samplestate {
  frame::appstate app;
  frame::mattable matst;
  std::int16_t stiffmat = 0;
  float fys = 355;
  float value = 0;
  std::vector<std::string> calls;
};

// A calculator with one box, one frame and a menu of its own.
class sample : public frame::ui::calculatorwindow {
 public:
  // The base class is constructed before this member exists, so its constructor gets the settings
  // only; the description and st.app go in later through describe().
  samplestate st;
  frame::ui::inputbox* box = nullptr;
  frame::ui::inputbox* ifyks = nullptr;
  QComboBox* cbofyks = nullptr;
  QGroupBox* fr1 = nullptr;
  // File names that stand for the user's choices in the file dialog. Each dialog takes one from
  // the front, so a test must queue them in the order of its commands.
  std::deque<std::string> answers;

  sample(bool defaultsfirst, bool recalc, const QString& ini)
      : calculatorwindow(frame::ui::filesettings(ini)) {
    frame::ui::calculatordescription d(frame::calculator::obrin1);
    d.captionprefix = "SAMPLE:  ";
    // One space here and two in captionprefix: that difference lets a test tell the caption after
    // a save from the caption after a read.
    d.savedcaptionprefix = "SAMPLE: ";
    d.filefilter = "*.smp";
    d.defaultextension = "smp";
    d.aboutcaption = "&About SAMPLE";
    d.defaultsbeforeprobe = defaultsfirst;
    d.recalconactivate = recalc;
    d.newcase = [this] {
      // Tells whether the probe ran before: it sets the flag from 99.
      st.calls.push_back(st.app.decimalcomma == 99 ? "newcase before probe" : "newcase after probe");
      st.app.curfile = frame::newfilename;
    };
    d.loadtables = [this] { st.calls.push_back("loadtables"); };
    // Logging the caption as well shows that it was already set when this step ran.
    d.lasttables = [this] { st.calls.push_back("lasttables " + windowTitle().toStdString()); };
    // A sample case: its first line, then the girder material row.
    d.readcase = [this](const std::string& p) {
      // The prefix "sample\n" is 7 characters long, so for "sample\n1\n" the number is parsed from
      // "1\n" and gives row 1. Both the row and curfile are assigned after the check that can
      // throw, so a file that is no case leaves the state as it was.
      const std::string text = frame::readfile(p);
      if (text.rfind("sample\n", 0) != 0) throw std::runtime_error("not a sample case - " + p);
      st.stiffmat = static_cast<std::int16_t>(std::stoi(text.substr(7)));
      st.app.curfile = p;
    };
    d.writecase = [this](const std::string& p) {
      // The same two lines that readcase expects; curfile changes only once the write has returned
      // without throwing.
      frame::writefileatomic(p, "sample\n" + std::to_string(st.stiffmat) + "\n");
      st.app.curfile = p;
    };
    d.afteropen = [this](int k) { st.calls.push_back("afteropen " + std::to_string(k)); };
    d.recalculate = [this] { st.calls.push_back("recalculate"); };
    // Sizes are fractions of the window's outer size in twips. ResizeLaysTheFramesOutAgain repeats
    // these four factors, so change them together.
    d.layout = [this] {
      const double w = frame::ui::outerwidth(this);
      const double h = frame::ui::outerheight(this);
      frame::ui::place(fr1, 0.01 * w, 0, 0.4 * w, 0.55 * h);
    };
    d.activated = [this] { st.calls.push_back("activated"); };
    // A marker that must be in place before startup(): the probe overwrites it, so a newcase that
    // still sees 99 ran first.
    st.app.decimalcomma = 99;
    describe(std::move(d), st.app);
    // The order of these add calls is the order of the menu bar, which
    // MenuBarInTheCalculatorsOrder checks.
    addfilemenu();
    addcommand("mnuown", "&Own", [this] { st.calls.push_back("own " + std::to_string(st.value)); });
    addprintcommand();
    addlaunchercommand();
    addhelpmenu();
    fr1 = frame::ui::addframe(centralWidget(), "fr1", "General Input", 90, 0, 4335, 4575);
    box = frame::ui::addinputbox(fr1, "ibox", 150, 300, 1200, 300);
    // A girder material list whose yield stress the recalculation looks up.
    st.matst.names[0] = "S235JRG2";
    st.matst.names[1] = "General";
    // The index of the last row, not the number of rows: rows 0 and 1 are in use, and row 1 is the
    // one whose yield stress the user types.
    st.matst.last = 1;
    cbofyks = frame::ui::addcombo(fr1, "cbofyks", 150, 900, 1815, 330);
    ifyks = frame::ui::addinputbox(fr1, "ifyks", 2100, 900, 735, 285);
    frame::ui::materiallist::binding b;
    b.list = cbofyks;
    b.yieldbox = ifyks;
    b.table = &st.matst;
    // The list works on the same variable that readcase fills, so a case read from file can reach
    // the combo box without a copy. The binding points into st, which therefore has to outlive the
    // list's use of it.
    b.row = &st.stiffmat;
    b.yield = [this] { return st.fys; };
    auto* girder = new frame::ui::materiallist(b, this);
    girder->fill();
    girder->showstate();
    addmateriallist(girder);
    // Accepts digits and points only. A refusal returns before st.value is touched, so the old
    // value stays; an empty box counts as 0.
    box->onleave([this] {
      const std::string t = box->value();
      if (t.find_first_not_of("0123456789.") != std::string::npos) {
        box->refuse();
        return;
      }
      st.value = t.empty() ? 0 : std::stof(t);
    });
    // Replaces the real dialog, so no test waits for a user. With no answer queued it returns an
    // empty name.
    filedialog = [this](frame::ui::filedialogkind, const std::string&) {
      if (answers.empty()) return std::string();
      std::string a = answers.front();
      answers.pop_front();
      return a;
    };
    // Has to come last: the callbacks use fr1, the material table and the marker in decimalcomma,
    // all set above.
    startup();
  }
};

// A shown and activated sample with its own folder. Members are destroyed in reverse order, so the
// window goes before the folder that holds its settings file.
struct started {
  QTemporaryDir dir;
  std::unique_ptr<sample> w;
  started(bool defaultsfirst, bool recalc) {
    w = std::make_unique<sample>(defaultsfirst, recalc, dir.filePath("recent.ini"));
    w->show();
    // Activation comes some time after show(), so a test that read the log at once could miss its
    // entries.
    korveltest::waitfor([this] { return w->activationsteps().count() > 0; });
    korveltest::settle();
  }
  std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
};

// Finds the action by object name, which must exist under w, and lets queued work finish so that
// the caller can check results at once.
void trigger(QWidget* w, const char* action) {
  w->findChild<QAction*>(action)->trigger();
  korveltest::settle();
}

using calls = std::vector<std::string>;

TEST(CalculatorWindow, StartUpOrderAndActivation) {
  struct param {
    bool defaultsfirst;
    bool recalc;
    calls expected;
  };
  const param cases[] = {
      // Halvex: probe, defaults, tables, caption, profile tables; activation recalculates.
      {false, true,
       {"newcase after probe", "loadtables", "lasttables SAMPLE:  New File", "activated", "recalculate"}},
      // Wendrix: the defaults before the probe.
      {true, true,
       {"newcase before probe", "loadtables", "lasttables SAMPLE:  New File", "activated", "recalculate"}},
      // Obrin1 and Obrin2: no recalculation at activation.
      {false, false, {"newcase after probe", "loadtables", "lasttables SAMPLE:  New File", "activated"}},
  };
  for (const param& c : cases) {
    started t(c.defaultsfirst, c.recalc);
    EXPECT_EQ(t.w->st.calls, c.expected);
    EXPECT_EQ(t.w->windowTitle(), "SAMPLE:  New File");
    EXPECT_EQ(t.w->st.app.mainform, t.w.get());
    // No longer 99, so the probe ran in either order.
    EXPECT_EQ(t.w->st.app.decimalcomma, 0);
  }
}

TEST(CalculatorWindow, MenuBarInTheCalculatorsOrder) {
  started t(false, false);
  QStringList bar;
  for (QAction* a : t.w->menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Own", "&Print", "&Korvel-DNV", "&Help"}));
  QStringList help;
  for (QAction* a : t.w->mnuhelp->actions()) help << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(help, (QStringList{"&Contents", "&Search for Help On ...", "-", "&About SAMPLE"}));
}

TEST(CalculatorWindow, CommandsTakeThePendingEntryAndStopOnARefusal) {
  started t(false, false);
  t.w->box->setFocus();
  korveltest::settle();
  // The focus stays in the box, so no leave has stored the text yet. The command has to run the
  // leave road first, or it would log the old value 0.
  t.w->box->setText("2.5");
  trigger(t.w.get(), "mnuown");
  EXPECT_EQ(t.w->st.calls.back(), "own 2.500000");

  korveltest::warnings warned;
  t.w->box->setText("abc");
  const std::size_t n = t.w->st.calls.size();
  trigger(t.w.get(), "mnuown");
  EXPECT_EQ(t.w->st.calls.size(), n);  // the command did not run
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last(), "Input string mismatch ");
  EXPECT_EQ(t.w->box->text(), "abc");
  // Refused text stays pending, so asking again fails again. This stands after the warning count
  // because a further refusal may warn once more.
  EXPECT_FALSE(t.w->takependingentry());
}

TEST(CalculatorWindow, ResizeLaysTheFramesOutAgain) {
  started t(false, false);
  const int count = t.w->activationsteps().count();
  t.w->resize(800, 600);
  korveltest::settle();
  const double w = frame::ui::outerwidth(t.w.get());
  const double h = frame::ui::outerheight(t.w.get());
  EXPECT_EQ(t.w->fr1->geometry(), frame::ui::twipsrect(0.01 * w, 0, 0.4 * w, 0.55 * h));
  EXPECT_EQ(t.w->activationsteps().count(), count);  // a layout, not an activation
}

TEST(CalculatorWindow, CaptionAfterReadingAndWritingAndTheReadFailures) {
  started t(false, false);
  korveltest::warnings warned;
  const std::string p = t.path("a.smp");
  t.w->answers = {p};
  // Saving comes first because it creates the file that the next step opens.
  trigger(t.w.get(), "mnusave");
  EXPECT_EQ(t.w->windowTitle().toStdString(), "SAMPLE: " + p);
  EXPECT_EQ(t.w->st.app.lastdir, t.dir.path().toStdString());

  t.w->answers = {p};
  trigger(t.w.get(), "mnuopen");
  EXPECT_EQ(t.w->windowTitle().toStdString(), "SAMPLE:  " + p);
  EXPECT_EQ(t.w->st.calls.back(), "afteropen 0");

  // A missing file and a file that is no case: a message, nothing changes.
  const std::string missing = t.path("missing.smp");
  const std::string bad = t.path("bad.smp");
  frame::writefileatomic(bad, "other\n");
  // Taken before the failures: an unchanged size shows that afteropen did not run for either file.
  const std::size_t n = t.w->st.calls.size();
  t.w->answers = {missing, bad};
  trigger(t.w.get(), "mnuopen");
  trigger(t.w.get(), "mnuopen");
  ASSERT_EQ(warned.count(), 2);
  EXPECT_EQ(warned.list()[0].text.toStdString(), "can't find file - " + missing);
  EXPECT_EQ(warned.list()[1].text.toStdString(), "not a sample case - " + bad);
  EXPECT_EQ(t.w->st.calls.size(), n);
  EXPECT_EQ(t.w->st.app.curfile, p);
  // Saved and opened, the file is still listed once, and neither failed name was added.
  EXPECT_EQ(frame::recentlist(t.w->recent()->store()), std::vector<std::string>{p});

  // A case taken from elsewhere.
  t.w->becomenewfile();
  EXPECT_EQ(t.w->st.app.curfile, "New File");
  EXPECT_EQ(t.w->windowTitle(), "SAMPLE:  New File");
}

// After Open and a recent pick every material list shows the case's row,
// and its yield box is open and bold for the user-typed row only.
TEST(CalculatorWindow, MaterialListsFollowTheCaseRead) {
  started t(false, true);
  const std::string user = t.path("user.smp");
  const std::string table = t.path("table.smp");
  frame::writefileatomic(user, "sample\n1\n");
  frame::writefileatomic(table, "sample\n0\n");
  // The sample starts on row 0, a table row, so the box is closed until a case with row 1 is read.
  EXPECT_FALSE(t.w->ifyks->isEnabled());
  t.w->answers = {user};
  trigger(t.w.get(), "mnuopen");
  EXPECT_EQ(t.w->cbofyks->currentIndex(), 1);
  EXPECT_TRUE(t.w->ifyks->isEnabled());
  EXPECT_TRUE(t.w->ifyks->font().bold());
  t.w->answers = {table};
  trigger(t.w.get(), "mnuopen");
  EXPECT_EQ(t.w->cbofyks->currentIndex(), 0);
  EXPECT_FALSE(t.w->ifyks->isEnabled());
  // the recent pick of the user-row case
  t.w->openrecent(2, user);
  // The table case left the list on row 0, so index 1 can only come from this pick.
  EXPECT_EQ(t.w->cbofyks->currentIndex(), 1);
  EXPECT_TRUE(t.w->ifyks->isEnabled());
}

}  // namespace
