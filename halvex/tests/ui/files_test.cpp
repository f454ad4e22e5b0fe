// The file roads of the main window: Open, Save, Save As, the recent list,
// and what a failure leaves as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>

#include "frame/core/fileio.h"
#include "frame/core/reportpage.h"
#include "frame/tests/printedpage.h"
#include "halvex/core/casefile.h"
#include "halvex/core/report.h"
#include "halvextest.h"

namespace {

using halvex::box;
using halvex::ui::filedialogkind;

void trigger(const halvextest::window& t, const char* action) {
  t->findChild<QAction*>(action)->trigger();
  korveltest::settle();
}

std::vector<std::string> recentlist(const halvextest::window& t) {
  return frame::recentlist(t->recent()->store());
}

QStringList shownentries(const halvextest::window& t) {
  QStringList out;
  for (int k = 1; k <= 4; ++k) {
    if (t->recent()->entry(k)->isVisible()) out << t->recent()->entry(k)->text();
  }
  return out;
}

// The 26th value of a case file: the plate thickness.
std::string thickness(const std::string& path) {
  const std::string text = frame::readfile(path);
  std::size_t pos = 0;
  for (int i = 0; i < 25; ++i) pos = text.find("\r\n", pos) + 2;
  return text.substr(pos, text.find("\r\n", pos) - pos);
}

// A case file written from a started case with an edit.
std::string writecase(const halvextest::window& t, const char* name, double thick, std::int16_t sniped = 0,
                      std::int16_t snipedno = 0, float sigx1 = -100) {
  halvextest::window other(false);
  auto& st = other->records();
  st.pc.input.t = thick;
  st.pc.input.sigx1 = sigx1;
  st.pc.input.sniped = sniped;
  st.pc.input.snipedno = snipedno;
  st.pc.input.ident = name;
  const std::string p = t.path(name);
  halvex::writeinput(st, p);
  return p;
}

TEST(Files, SaveOfANewCaseAsksForANameWithoutAFolder) {
  halvextest::window t;
  korveltest::warnings warned;
  const std::string p = t.path("first.hvx");
  t.answers = {p};
  trigger(t, "mnusave");
  ASSERT_EQ(t.asked.size(), 1u);
  EXPECT_EQ(t.asked[0].first, filedialogkind::save);
  EXPECT_EQ(t.asked[0].second, "");  // no initial folder for a case never saved
  EXPECT_EQ(warned.count(), 0);
  EXPECT_EQ(t->windowTitle().toStdString(), "HALVEX:" + p);  // no blank after a save
  EXPECT_EQ(t->records().app.curfile, p);
  EXPECT_EQ(t->records().app.lastdir, t.dir.path().toStdString());
  EXPECT_EQ(recentlist(t), std::vector<std::string>{p});
  EXPECT_EQ(shownentries(t), QStringList{"1. " + QString::fromStdString(p)});
  EXPECT_TRUE(t->recent()->separator()->isVisible());
  EXPECT_EQ(frame::readfile(p), halvex::casefiletext(t->records()));

  // Save again: under its own name, no dialog, the list as it was.
  t->records().pc.input.t = 30;
  trigger(t, "mnusave");
  EXPECT_EQ(t.asked.size(), 1u);
  EXPECT_EQ(thickness(p), "30");
  EXPECT_EQ(recentlist(t), std::vector<std::string>{p});
}

TEST(Files, SaveAsPushesOtherNamesOnly) {
  halvextest::window t;
  const std::string a = t.path("a.hvx"), b = t.path("b.hvx");
  t.answers = {a, b, b, a};
  trigger(t, "mnusaveas");
  EXPECT_EQ(t.asked[0].first, filedialogkind::saveas);
  EXPECT_EQ(t.asked[0].second, t->records().app.apppath);  // lastdir: the program folder at first
  trigger(t, "mnusaveas");
  EXPECT_EQ(t.asked[1].second, t.dir.path().toStdString());
  trigger(t, "mnusaveas");  // the same name: the list stays
  EXPECT_EQ(recentlist(t), (std::vector<std::string>{b, a}));
  trigger(t, "mnusaveas");  // a name further down goes to the top, and stands twice
  EXPECT_EQ(recentlist(t), (std::vector<std::string>{a, b, a}));
  EXPECT_EQ(t->windowTitle().toStdString(), "HALVEX:" + a);
}

TEST(Files, CancelledDialogsChangeNothing) {
  halvextest::window t;
  const QString caption = t->windowTitle();
  trigger(t, "mnuopen");
  trigger(t, "mnusave");
  trigger(t, "mnusaveas");
  EXPECT_EQ(t.asked.size(), 3u);
  EXPECT_EQ(t->windowTitle(), caption);
  EXPECT_TRUE(recentlist(t).empty());
  EXPECT_EQ(t->records().app.curfile, "New File");
}

TEST(Files, SaveFailureLeavesNameCaptionListAndOldFile) {
  halvextest::window t;
  korveltest::warnings warned;
  const std::string good = t.path("good.hvx");
  t.answers = {good};
  trigger(t, "mnusaveas");
  const std::string old = frame::readfile(good);
  const QString caption = t->windowTitle();

  // Save As into a folder that does not exist.
  const std::string bad = t.path("missing/folder/bad.hvx");
  t.answers = {bad};
  t->records().pc.input.t = 31;
  trigger(t, "mnusaveas");
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last().toStdString(), "can't save file - " + bad);
  EXPECT_EQ(warned.list()[0].icon, frame::ui::warnicon::exclamation);
  EXPECT_EQ(t->records().app.curfile, good);
  EXPECT_EQ(t->windowTitle(), caption);
  EXPECT_EQ(recentlist(t), std::vector<std::string>{good});
  EXPECT_EQ(t->records().app.lastdir, t.dir.path().toStdString());

  // Save onto a file that cannot be replaced: the folder is read-only
  // (refused as root too, where the system would allow it).
  QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  trigger(t, "mnusave");
  QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_EQ(warned.count(), 2);
  EXPECT_EQ(warned.last().toStdString(), "can't save file - " + good);
  EXPECT_EQ(frame::readfile(good), old);
  EXPECT_EQ(t->windowTitle(), caption);

  // Save onto a file marked read-only.
  QFile::setPermissions(QString::fromStdString(good), QFile::ReadOwner | QFile::ReadGroup);
  trigger(t, "mnusave");
  QFile::setPermissions(QString::fromStdString(good), QFile::ReadOwner | QFile::WriteOwner);
  ASSERT_EQ(warned.count(), 3);
  EXPECT_EQ(warned.last().toStdString(), "can't save file - " + good);
  EXPECT_EQ(frame::readfile(good), old);
  EXPECT_EQ(t->records().app.curfile, good);
}

TEST(Files, SaveTakesAValueTypedButNotConfirmed) {
  halvextest::window t;
  const std::string p = t.path("typed.hvx");
  halvextest::type(t.box(box::it), "25");  // still in the box
  EXPECT_EQ(t->records().pc.input.t, 20);
  t.answers = {p};
  trigger(t, "mnusave");
  EXPECT_EQ(t->records().pc.input.t, 25);
  EXPECT_EQ(thickness(p), "25");
  halvextest::type(t.box(box::it), "26.5");
  t.answers = {t.path("typed2.hvx")};
  trigger(t, "mnusaveas");
  EXPECT_EQ(thickness(t.path("typed2.hvx")), "26.5");
}

TEST(Files, OpenTakesTheCaseOverAndRecalculates) {
  halvextest::window t;
  korveltest::warnings warned;
  // Sigx1 -80: the load sketch has another picture to show.
  const std::string p = writecase(t, "thin.hvx", 12, 0, 0, -80);
  t.answers = {p};
  const int loaddraws = t->pic22->drawcount();
  trigger(t, "mnuopen");
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
  EXPECT_EQ(t.asked[0].first, filedialogkind::open);
  EXPECT_EQ(t->windowTitle().toStdString(), "HALVEX: " + p);
  EXPECT_EQ(t->records().app.curfile, p);
  EXPECT_EQ(t->records().app.lastdir, t.dir.path().toStdString());
  EXPECT_EQ(t.box(box::it)->text(), "12.0");
  EXPECT_EQ(t.box(box::iident)->text(), "thin.hvx");
  // the plate yield stress follows the thickness read: 235 up to 16 mm
  EXPECT_EQ(t->records().pc.input.fyp, 235);
  EXPECT_NE(t->records().pc.plindrowp.terms.find("/235.0 = "), std::string::npos);
  korveltest::settle();
  EXPECT_GT(t->pic22->drawcount(), loaddraws);
  EXPECT_TRUE(t->pic22->showscase());
  EXPECT_EQ(recentlist(t), std::vector<std::string>{p});

  // Opening the current file again reads it again, the list stays.
  t->records().pc.input.t = 40;
  t.answers = {p};
  trigger(t, "mnuopen");
  EXPECT_EQ(t->records().pc.input.t, 12);
  EXPECT_EQ(recentlist(t), std::vector<std::string>{p});
}

TEST(Files, SnipedCaseOpensOnItsTab) {
  halvextest::window t;
  const std::string p = writecase(t, "sniped.hvx", 20, 1, 0);
  t.answers = {p};
  trigger(t, "mnuopen");
  EXPECT_EQ(t->sstabcont->current(), 1);
  EXPECT_TRUE(t->optsnipedyes->isChecked());
  EXPECT_FALSE(t.box(box::istks)->isEnabled());
  EXPECT_FALSE(t.box(box::istms)->isEnabled());
}

TEST(Files, OpenFailuresChangeNothing) {
  halvextest::window t;
  korveltest::warnings warned;
  const std::string good = writecase(t, "good.hvx", 20);
  t.answers = {good};
  trigger(t, "mnuopen");
  t->records().pc.input.proj = "Edited";
  t->showinput();
  const QString caption = t->windowTitle();
  const std::string before = halvex::casefiletext(t->records());
  const std::string lastdir = t->records().app.lastdir;

  const std::string missing = t.path("missing.hvx");
  const std::string damaged = t.path("damaged.hvx");
  {
    std::string text = frame::readfile(good);
    text.replace(text.find("\r\n1\r\n"), 5, "\r\n12\r\n");  // profile type 12
    QFile f(QString::fromStdString(damaged));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.c_str());
  }
  t.answers = {missing, damaged};
  trigger(t, "mnuopen");
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last().toStdString(), "can't find file - " + missing);
  trigger(t, "mnuopen");
  ASSERT_EQ(warned.count(), 2);
  EXPECT_EQ(warned.last().toStdString().rfind("can't read file - " + damaged, 0), 0u);
  EXPECT_NE(warned.last().indexOf("12 is not one of 0 to 9"), -1) << qPrintable(warned.last());
  for (const auto& w : warned.list()) EXPECT_EQ(w.icon, frame::ui::warnicon::exclamation);

  EXPECT_EQ(halvex::casefiletext(t->records()), before);
  EXPECT_EQ(t.box(box::iproj)->text(), "Edited");
  EXPECT_EQ(t->windowTitle(), caption);
  EXPECT_EQ(t->records().app.curfile, good);
  EXPECT_EQ(t->records().app.lastdir, lastdir);
  EXPECT_EQ(recentlist(t), std::vector<std::string>{good});
}

TEST(Files, RecentPicks) {
  halvextest::window t;
  korveltest::warnings warned;
  std::vector<std::string> files;
  for (const char* n : {"one.hvx", "two.hvx", "three.hvx", "four.hvx", "five.hvx"}) {
    files.push_back(writecase(t, n, 20));
    t.answers = {files.back()};
    trigger(t, "mnuopen");
  }
  // The fifth drops the first.
  EXPECT_EQ(recentlist(t), (std::vector<std::string>{files[4], files[3], files[2], files[1]}));
  EXPECT_EQ(shownentries(t).size(), 4);
  EXPECT_EQ(t->recent()->entry(3)->text().toStdString(), "3. " + files[2]);

  // A pick of entry 3 puts it first and reads it.
  t->records().pc.input.t = 33;
  t->recent()->entry(3)->trigger();
  korveltest::settle();
  EXPECT_EQ(recentlist(t), (std::vector<std::string>{files[2], files[4], files[3], files[1]}));
  EXPECT_EQ(t->records().app.curfile, files[2]);
  EXPECT_EQ(t->records().pc.input.t, 20);
  EXPECT_EQ(t->records().pc.input.ssum, 1200);
  EXPECT_EQ(t->windowTitle().toStdString(), "HALVEX: " + files[2]);
  EXPECT_EQ(t.box(box::iident)->text(), "three.hvx");

  // A pick of entry 1, the current file: read again, the list stays.
  t->records().pc.input.t = 33;
  t->recent()->entry(1)->trigger();
  korveltest::settle();
  EXPECT_EQ(t->records().pc.input.t, 20);
  EXPECT_EQ(recentlist(t), (std::vector<std::string>{files[2], files[4], files[3], files[1]}));

  // An entry whose file has gone: the message, nothing moves.
  QFile::remove(QString::fromStdString(files[1]));
  t->recent()->entry(4)->trigger();
  korveltest::settle();
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last().toStdString(), "can't find file - " + files[1]);
  EXPECT_EQ(recentlist(t), (std::vector<std::string>{files[2], files[4], files[3], files[1]}));
  EXPECT_EQ(t->records().app.curfile, files[2]);
}

TEST(Files, RecentListOfAnotherStartIsShownAtActivation) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("recent.ini");
  {
    auto store = frame::ui::filesettings(ini);
    frame::pushrecent(*store, "/cases/b.hvx");
    frame::pushrecent(*store, "/cases/a.hvx");
  }
  halvex::ui::halvex w(frame::ui::filesettings(ini));
  EXPECT_FALSE(w.recent()->entry(1)->isVisible());
  w.show();
  korveltest::waitfor([&w] { return w.activationsteps().count() > 0; });
  EXPECT_TRUE(w.recent()->entry(1)->isVisible());
  EXPECT_EQ(w.recent()->entry(1)->text(), "1. /cases/a.hvx");
  EXPECT_EQ(w.recent()->entry(2)->text(), "2. /cases/b.hvx");
  EXPECT_FALSE(w.recent()->entry(3)->isVisible());
}

// The report on an A4 page in this system's own fonts: no text of the page
// grid ends past the right edge, also when the result rows are long (large
// stresses and a pressure give every row long terms; a long span makes the
// stiffener rows "not passed").
TEST(Files, EveryLineFitsThePageInTheSystemsFonts) {
  halvextest::window t;
  const halvex::state fresh = t->records();
  const struct {
    const char* name;
    void (*edit)(halvex::state&);
    const char* row;  // a text of the results panel
  } cases[]{
      {"new case", [](halvex::state&) {}, "PLATE CONTROL:"},
      {"long rows",
       [](halvex::state& s) {
         s.pc.input.sigx1 = -99999;
         s.pc.input.sigx2 = -99999;
         s.pc.input.sigy1 = -99999;
         s.pc.input.sigy3 = -99999;
         s.pc.input.tau = 9999;
         s.pc.input.p = 99.5f;
       },
       "not passed"},
      {"long span",
       [](halvex::state& s) {
         s.pc.input.l = 90000;
         s.pc.input.lt = 90000;
         s.pc.input.lv[1] = s.pc.input.lv[2] = 90000;
         s.pc.input.sigx1 = -9999;
         s.pc.input.sigx2 = -9999;
         s.pc.input.p = 9.5f;
       },
       "not passed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    halvex::state st = fresh;
    c.edit(st);
    halvex::followcase(st);
    halvex::recalculate(st);
    const QString folder =
        qEnvironmentVariableIsSet("KORVEL_SHOTS") ? qEnvironmentVariable("KORVEL_SHOTS") : t.dir.path();
    korveltest::printedpage page(QDir(folder).filePath(QString("halvex-fit-%1.pdf").arg(&c - cases)));
    halvex::printreport(st, page.surface(), frame::reportstamp{"31.12.2026", 23, 59});
    page.end();
    const double right = frame::pageright(st.pl);
    int texts = 0, boxes = 0;
    bool found = false;
    for (const auto& op : page.ops()) {
      if (op.what == frame::drawop::kind::clear) continue;
      // The sketches' frames follow the title box, in their own scale: only
      // the page grid is checked.
      if (op.what == frame::drawop::kind::box && ++boxes > 1) break;
      if (op.what == frame::drawop::kind::text) {
        ++texts;
        found = found || op.text.find(c.row) != std::string::npos;
      }
      EXPECT_LE(std::max(op.x1, op.x2), right + 1e-9) << "\"" << op.text << "\" on line " << op.y1;
      EXPECT_LE(op.dx2, page.width()) << op.text;
    }
    EXPECT_TRUE(found) << c.row;
    EXPECT_GT(texts, 50);
  }
}

}  // namespace
