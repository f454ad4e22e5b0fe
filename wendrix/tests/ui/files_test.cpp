// The girder window's file roads, print and launcher: Save of a new case,
// Open with its lookups and the girder yield box, a refused file, the recent
// list under "wendrixS", the report printed to a PDF file.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTest>

#include "frame/core/calculators.h"
#include "frame/core/fileio.h"
#include "frame/core/helpindex.h"
#include "frame/tests/printedpage.h"
#include "frame/ui/printing.h"
#include "girderchecks/tests/cases.h"
#include "wendrix/core/casefile.h"
#include "wendrix/core/report.h"
#include "wendrixtest.h"

namespace {

using wendrix::box;

TEST(WendrixFiles, SaveANewCaseThenOpenIt) {
  korveltest::warnings warned;
  wendrixtest::window t;
  const std::string p = t.path("girder.wx");
  wendrixtest::type(t.box(box::it), "25");  // typed, not confirmed: Save takes it
  t.answers.push_back(p);
  t->filesave();
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
  EXPECT_EQ(t->windowTitle().toStdString(), "WENDRIX: " + p);
  EXPECT_EQ(t->records().app.curfile, p);
  EXPECT_EQ(t->records().girder.t, 25);
  EXPECT_TRUE(t->recent()->entry(1)->isVisible());
  // A second Save writes silently to the same path.
  t->filesave();
  EXPECT_EQ(t.asked.size(), 1u);

  // Another window opens it: the table yields for t = 25 come back, not the
  // file's.
  wendrixtest::window u;
  u.answers.push_back(p);
  u->fileopen();
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
  EXPECT_EQ(u->records().girder.t, 25);
  EXPECT_EQ(u.box(box::it)->text(), "25.0");
  EXPECT_EQ(u->windowTitle().toStdString(), "WENDRIX: " + p);
}

TEST(WendrixFiles, OpenSetsTheGirderYieldBoxByItsMaterial) {
  wendrixtest::window t;
  wendrix::state& s = t->records();
  const std::string p = t.path("user.wx");
  s.girder.stiffmat = s.matst.last;  // the user-typed girder material
  s.girder.fys = 300;
  wendrix::writeinput(s, p);
  wendrixtest::window u;
  u.answers.push_back(p);
  u->fileopen();
  EXPECT_TRUE(u.box(box::ifyks)->isEnabled());
  EXPECT_TRUE(u.box(box::ifyks)->font().bold());
  EXPECT_EQ(u.box(box::ifyks)->text(), "300");
  EXPECT_EQ(u->cbofyks->currentIndex(), s.matst.last);
  // A table material again: disabled, the table's yield.
  const std::string q = t.path("table.wx");
  s.girder.stiffmat = 0;
  wendrix::writeinput(s, q);
  u.answers.push_back(q);
  u->fileopen();
  EXPECT_FALSE(u.box(box::ifyks)->isEnabled());
  EXPECT_EQ(u.box(box::ifyks)->text(), "225");
}

TEST(WendrixFiles, ARefusedFileNamesTheFileAndTheValue) {
  korveltest::warnings warned;
  wendrixtest::window t;
  const std::string p = t.path("short.wx");
  {
    QFile f(QString::fromStdString(p));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"Project\"\r\n\"Test\"\r\n0\r\n");
  }
  t.answers.push_back(p);
  t->fileopen();
  ASSERT_EQ(warned.count(), 1);
  EXPECT_TRUE(warned.last().startsWith(QString::fromStdString("can't read file - " + p)));
  EXPECT_TRUE(warned.last().contains("value 4 of 45")) << qPrintable(warned.last());
  EXPECT_EQ(t->records().app.curfile, "New File");
  EXPECT_EQ(t->windowTitle(), "WENDRIX: New File");
  EXPECT_FALSE(t->recent()->entry(1)->isVisible());
}

TEST(WendrixFiles, PrintTheNewCaseToAPdfFile) {
  wendrixtest::window t;
  const QString pdf = t.dir.filePath("wendrix-report.pdf");
  frame::ui::qtprintdevice device(t.w.get(), pdf, [&pdf](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setOutputFileName(pdf);
    return true;
  });
  t->printer = [&t, &device](const frame::reportprocedure& report) { frame::ui::printjob(t.w.get(), device, report); };
  korveltest::warnings warned;
  t->printcase();
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
  if (qEnvironmentVariableIsSet("KORVEL_SHOTS")) {
    QFile::remove(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("wendrix-report.pdf"));
    QFile::copy(pdf, QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("wendrix-report.pdf"));
  }
}

TEST(WendrixFiles, TheRecentListIsWendrixS) {
  wendrixtest::window t;
  EXPECT_EQ(t->describedas().settingsname, "wendrixS");
}

}  // namespace

namespace {

// A recent pick takes the same road as Open: the girder yield box follows
// the case's girder material.
TEST(WendrixFiles, RecentPickSetsTheGirderYieldBox) {
  wendrixtest::window t;
  wendrix::state& s = t->records();
  const std::string p = t.path("user.wx");
  s.girder.stiffmat = s.matst.last;
  s.girder.fys = 310;
  wendrix::writeinput(s, p);
  wendrixtest::window u;
  u.answers.push_back(p);
  u->fileopen();  // now entry 1 of u's list
  s.girder.stiffmat = 1;
  const std::string q = t.path("table.wx");
  wendrix::writeinput(s, q);
  u.answers.push_back(q);
  u->fileopen();  // q is entry 1, p entry 2
  EXPECT_FALSE(u.box(box::ifyks)->isEnabled());
  u->openrecent(2, p);
  EXPECT_EQ(u->records().app.curfile, p);
  EXPECT_TRUE(u.box(box::ifyks)->isEnabled());
  EXPECT_TRUE(u.box(box::ifyks)->font().bold());
  EXPECT_EQ(u.box(box::ifyks)->text(), "310");
}

// The help pages lie beside the program, the contents page first.
TEST(WendrixHelp, PagesBesideTheProgram) {
  const std::string folder = frame::helpfolder(QCoreApplication::applicationDirPath().toStdString(),
                                               frame::calculator::wendrix);
  const std::vector<frame::helppage> pages = frame::readhelpfolder(folder);
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_EQ(pages[0].file, "index.html");
  EXPECT_EQ(pages[0].title, "Wendrix Help - Contents");
  QStringList files;
  for (const auto& p : pages) files << QString::fromStdString(p.file);
  EXPECT_EQ(files, (QStringList{"index.html", "checks.html", "inputs.html", "results.html", "window.html",
                                "files.html"}));
  EXPECT_FALSE(frame::searchhelp(pages, "empty line").empty());
}

}  // namespace

namespace {

// Saving onto a loop of symbolic links (a.wx -> b.wx -> a.wx) is refused
// with the reason, the case keeps its name and nothing changes on disk:
// both links stay links, no file appears.
TEST(WendrixFiles, ALoopOfLinksIsNotSaved) {
  korveltest::warnings warned;
  wendrixtest::window t;
  const std::string a = t.path("a.wx");
  ASSERT_TRUE(QFile::link("b.wx", QString::fromStdString(a)));
  ASSERT_TRUE(QFile::link("a.wx", QString::fromStdString(t.path("b.wx"))));
  const QStringList before = QDir(t.dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
  t.answers.push_back(a);
  t->filesaveas();
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last().toStdString(), "can't save file - " + a + "\n" + frame::linklooptext);
  EXPECT_EQ(t->records().app.curfile, "New File");
  EXPECT_EQ(t->windowTitle(), "WENDRIX: New File");
  EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(a)).isSymLink());
  EXPECT_EQ(QFileInfo(QString::fromStdString(a)).symLinkTarget(), QString::fromStdString(t.path("b.wx")));
}

// A file the user may not write is not replaced: the message names it and
// the case keeps its name.
TEST(WendrixFiles, ReadOnlyTargetIsNotReplaced) {
  korveltest::warnings warned;
  wendrixtest::window t;
  const std::string p = t.path("locked.wx");
  {
    QFile f(QString::fromStdString(p));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  QFile::setPermissions(QString::fromStdString(p), QFileDevice::ReadOwner);
  t.answers.push_back(p);
  t->filesaveas();
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last().toStdString(), "can't save file - " + p);
  EXPECT_EQ(t->records().app.curfile, "New File");
  QFile f(QString::fromStdString(p));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "old");
}

}  // namespace

namespace {

// The first worked T girder, over `span`, with the typed yields of the
// example.
void tgirder(wendrix::state& s, double span) {
  const girdertest::fixture f = girdertest::tgirder();
  s.girder = f.in;
  s.girder.platemat = s.matpl.last;
  s.girder.stiffmat = s.matst.last;
  s.girder.lg = span;
  s.profile = f.profile;
}

// The report on an A4 page in the fonts this system has ("arial" is
// Liberation Sans): no text and no rule runs past the right side of the
// title box and the rules, for the new case; the first worked T girder over
// a span of 40000, whose four rows are all not passed and long; large
// numbers in every row; and the red lines of a case that stopped and of a
// flange that is not positive.
TEST(WendrixFiles, EveryLineFitsThePageInTheSystemsFonts) {
  wendrixtest::window t;
  const wendrix::state fresh = t->records();
  const struct {
    const char* name;
    void (*edit)(wendrix::state&);
    const char* row;  // a text of the results block
  } cases[]{
      {"new case", [](wendrix::state&) {}, "RESULTS:"},
      {"not passed", [](wendrix::state& s) { tgirder(s, 40000); }, "not passed"},
      {"large numbers",
       [](wendrix::state& s) {
         tgirder(s, 90000);
         s.girder.sigy1 = -99999;
         s.girder.sigx1 = -99999;
         s.girder.p = 99.5;
       },
       "not passed"},
      {"stopped", [](wendrix::state& s) { s.girder.t = std::nan(""); },
       " Calculation not made - plate thickness t has no value "},
      {"flange not positive",
       [](wendrix::state& s) {
         // beta = 10 sqrt(225/210000) = 0.33, so le = 600 (1 - 0.083 (1 + 9.3)^2) < 0
         s.girder.t = 60;
         s.girder.l1 = 100;
         s.girder.l2 = 100;
       },
       " mm is not positive"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wendrix::state st = fresh;
    c.edit(st);
    wendrix::followcase(st);
    wendrix::recalculate(st);
    const QString folder =
        qEnvironmentVariableIsSet("KORVEL_SHOTS") ? qEnvironmentVariable("KORVEL_SHOTS") : t.dir.path();
    korveltest::printedpage page(QDir(folder).filePath(QString("wendrix-fit-%1.pdf").arg(&c - cases)));
    wendrix::printreport(st, page.surface(), frame::reportstamp{"31.12.2026", 23, 59});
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
