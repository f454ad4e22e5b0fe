// The file roads of the main window and printing: Save of a new case, Save
// again, Open, the recent list, a damaged or missing file that changes
// nothing, and the report printed to PDF files.
#include <gtest/gtest.h>

#include <QTest>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <fstream>

#include "frame/core/fileio.h"
#include "frame/core/reportpage.h"
#include "frame/tests/printedpage.h"
#include "frame/ui/printing.h"
#include "obrin1/core/calcplate.h"
#include "obrin1/core/report.h"
#include "frame/ui/recentmenu.h"
#include "obrin1/core/casefile.h"
#include "obrin1test.h"

namespace {

using frame::ui::filedialogkind;
using obrin1test::type;

void trigger(const obrin1test::window& t, const char* action) {
  t->findChild<QAction*>(action)->trigger();
  korveltest::settle();
}

std::vector<std::string> recentlist(const obrin1test::window& t) {
  return frame::recentlist(t->recent()->store());
}

TEST(Files, SaveOpenAndTheRecentList) {
  obrin1test::window t;
  korveltest::warnings warned;
  const std::string p = t.path("first.ob1");
  t.answers = {p};
  trigger(t, "mnusave");
  ASSERT_EQ(t.asked.size(), 1u);
  EXPECT_EQ(t.asked[0].first, filedialogkind::save);
  EXPECT_EQ(t.asked[0].second, "");  // no starting folder for a case never saved
  EXPECT_EQ(warned.count(), 0);
  EXPECT_EQ(t->windowTitle().toStdString(), "OBRIN1: " + p);  // one blank after a save
  EXPECT_EQ(recentlist(t), std::vector<std::string>{p});
  EXPECT_EQ(frame::readfile(p),
            "\"Project\"\r\n\"Test\"\r\n0\r\n225\r\n210000\r\n.6\r\n0\r\n3000\r\n2000\r\n20\r\n-100\r\n"
            "-100\r\n-30\r\n-20\r\n40\r\n0\r\n");
  // Save again: no dialog, the new thickness in the file.
  type(t.box("it"), "25");
  trigger(t, "mnusave");  // takes the typed value first
  EXPECT_EQ(t.asked.size(), 1u);
  EXPECT_NE(frame::readfile(p).find("\r\n25\r\n"), std::string::npos);

  // Another case opened: two blanks in the caption, the case in the boxes,
  // the results of it, at the top of the list.
  obrin1::state other;
  obrin1::setdefaults(other);
  other.in.ident = "Example 1";
  other.in.platemat = 17;  // the user row
  other.in.fyp = 355;
  other.in.l = 2000;
  other.in.s = 1000;
  other.in.t = 10;
  other.in.sigx1 = -15;
  other.in.sigx2 = -5;
  other.in.sigy1 = -30;
  other.in.sigy3 = -20;
  other.in.tau = 0;
  other.in.p = 0.01f;
  const std::string q = t.path("example1.ob1");
  std::ofstream(q, std::ios::binary) << obrin1::casefiletext(other.in);
  t.answers = {q};
  trigger(t, "mnuopen");
  EXPECT_EQ(t.asked.back().first, filedialogkind::open);
  EXPECT_EQ(warned.count(), 0) << warned.last().toStdString();
  EXPECT_EQ(t->windowTitle().toStdString(), "OBRIN1:  " + q);
  EXPECT_EQ(t.box("iident")->text(), "Example 1");
  EXPECT_EQ(t.box("ip")->text(), "0.010");
  EXPECT_EQ(t.box("ifyk")->text(), "355");
  EXPECT_TRUE(t.box("ifyk")->isEnabled());
  EXPECT_EQ(t->cbofyk->currentIndex(), 17);
  // Example 1: 27.8, 0.08, 26.0, 3.48, SLS 29.2 and 0.89 on red, 0.177, 0.06.
  EXPECT_EQ(t.label("oplstvm"), "27.8");
  EXPECT_EQ(t.label("oplbusl"), "3.48");
  EXPECT_EQ(t.label("oplbuuf"), "0.89");
  EXPECT_EQ(t.label("opllasigcr"), "0.177");
  EXPECT_EQ(t.label("opllauf"), "0.06");
  EXPECT_EQ(recentlist(t), (std::vector<std::string>{q, p}));
  EXPECT_EQ(t->records().app.lastdir, t.dir.path().toStdString());

  // The recent entry 2 (first.ob1) opened: to the top.
  t->openrecent(2, p);
  korveltest::settle();
  EXPECT_EQ(t->windowTitle().toStdString(), "OBRIN1:  " + p);
  EXPECT_EQ(t.box("it")->text(), "25.0");
  EXPECT_EQ(recentlist(t), (std::vector<std::string>{p, q}));
}

TEST(Files, ADamagedOrMissingFileChangesNothing) {
  obrin1test::window t;
  korveltest::warnings warned;
  const std::string bad = t.path("bad.ob1");
  std::ofstream(bad, std::ios::binary) << "\"P\"\r\n\"T\"\r\n0\r\n225\r\n210000\r\n.6\r\n0\r\n40000\r\n";
  type(t.box("iident"), "kept");
  t.answers = {bad};
  trigger(t, "mnuopen");
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last().toStdString(),
            "can't read file - " + bad +
                "\nvalue 8 of 16 (l): bad.ob1, line 8, column 1: whole number out of range: \"40000\"");
  EXPECT_EQ(t->windowTitle().toStdString(), "OBRIN1:  New File");
  EXPECT_EQ(t->records().in.ident, "kept");
  EXPECT_EQ(t->records().in.l, 3000);
  EXPECT_EQ(t.box("ia")->text(), "3000");
  EXPECT_TRUE(recentlist(t).empty());

  const std::string missing = t.path("none.ob1");
  t.answers = {missing};
  trigger(t, "mnuopen");
  EXPECT_EQ(warned.last().toStdString(), "can't find file - " + missing);
  EXPECT_EQ(t->records().app.curfile, "New File");

  // Cancel changes nothing.
  t.answers = {""};
  trigger(t, "mnuopen");
  EXPECT_EQ(warned.count(), 2);
}

// A range warning the user has confirmed is not shown again before each
// menu command: after the leave road (by a click elsewhere) or the enter
// road took t = 0, Print, Save As and Open run at once. After Enter the
// first command still recalculates, so nothing acts on the old results. A
// value typed but not confirmed is still taken first.
TEST(Files, ACommandAfterAConfirmedWarningDoesNotWarnAgain) {
  obrin1test::window t;
  korveltest::warnings warned;
  int printed = 0;
  t->printer = [&printed](const frame::reportprocedure&) { ++printed; };
  const auto commands = [&t] {
    for (const char* c : {"mnuprint", "mnusaveas", "mnuopen", "mnuprint"}) trigger(t, c);
  };

  type(t.box("it"), "0");
  t.box("iproj")->setFocus(Qt::TabFocusReason);  // leaving: the warning, the focus back
  korveltest::settle();
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last(), " 0.1 <= t ");
  EXPECT_TRUE(t.box("it")->hasFocus());
  commands();
  EXPECT_EQ(warned.count(), 1);
  EXPECT_EQ(printed, 2);
  EXPECT_EQ(t.asked.size(), 2u);  // Save As and Open asked (and were cancelled)

  type(t.box("it"), "25");
  t.box("iproj")->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  EXPECT_FALSE(t->owhy->isVisible());
  type(t.box("it"), "0");
  QTest::keyClick(t.box("it"), Qt::Key_Return);
  korveltest::settle();
  ASSERT_EQ(warned.count(), 2);
  EXPECT_FALSE(t->owhy->isVisible());  // Enter stores and checks, no recalculation yet
  commands();
  EXPECT_EQ(warned.count(), 2);
  EXPECT_EQ(printed, 4);
  EXPECT_EQ(t->records().in.t, 0.0f);
  EXPECT_TRUE(t->owhy->isVisible());  // the first command recalculated

  type(t.box("it"), "20");  // typed, not confirmed: taken by the command
  trigger(t, "mnuprint");
  EXPECT_EQ(printed, 5);
  EXPECT_EQ(t->records().in.t, 20.0f);
  EXPECT_FALSE(t->owhy->isVisible());
  EXPECT_EQ(warned.count(), 2);
}

// Prints the report of the window's case to a PDF file through the
// window's Print road; true when the file was written.
bool printtopdf(obrin1test::window& t, const QString& file) {
  t->printer = [&t, file](const frame::reportprocedure& report) {
    frame::ui::qtprintdevice device(t.w.get(), file, [file](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(file);
      return true;
    });
    frame::ui::printjob(t.w.get(), device, report);
  };
  QFile::remove(file);
  trigger(t, "mnuprint");
  return QFile(file).size() > 1000;
}

TEST(Print, NewCaseAndAFailingCaseToPdf) {
  obrin1test::window t;
  korveltest::warnings warned;
  const QString folder =
      qEnvironmentVariableIsSet("KORVEL_SHOTS") ? qEnvironmentVariable("KORVEL_SHOTS") : t.dir.path();
  EXPECT_TRUE(printtopdf(t, QDir(folder).filePath("obrin1-newcase.pdf")));
  type(t.box("ip"), "0.05");
  type(t.box("ib"), "0");
  t.box("iproj")->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  ASSERT_FALSE(t->records().calc.computed);
  EXPECT_TRUE(printtopdf(t, QDir(folder).filePath("obrin1-failed.pdf")));
  // The page grid is the start-up measurement; the report kept it.
  EXPECT_GT(t->records().pl.pagecols, 90);
  EXPECT_EQ(warned.list().back().text, " 50 <= s ");  // no print failure
}

TEST(Print, ThePageIsMeasuredOnceTheFirstResultsArePaintedOrFirstWhenPrinting) {
  // The start-up's measurement as the new case takes it: the default
  // printer, or A4 where there is none.
  obrin1::state measured;
  obrin1::setdefaults(measured, [](frame::printlayout& pl) { frame::ui::measuredefaultprinter(pl); });
  const frame::printlayout& want = measured.pl;
  ASSERT_GT(want.pagecols, 90);
  const auto same = [&want](const frame::printlayout& pl) {
    EXPECT_EQ(pl.pagecols, want.pagecols);
    EXPECT_DOUBLE_EQ(pl.leftmargin, want.leftmargin);
    EXPECT_EQ(pl.fontsize, want.fontsize);
    EXPECT_EQ(pl.drawwidth, want.drawwidth);
    EXPECT_EQ(pl.pagelines, want.pagelines);
  };
  {
    SCOPED_TRACE("shown: after the first results");
    obrin1test::window t;
    korveltest::settle();
    same(t->records().pl);
  }
  {
    SCOPED_TRACE("never shown: printing measures first");
    obrin1test::window t(false);
    EXPECT_TRUE(printtopdf(t, t.dir.filePath("unshown.pdf")));
    EXPECT_EQ(t->records().pl.pagecols, want.pagecols);
  }
}

TEST(Print, EveryLineFitsThePageInTheSystemsFonts) {
  // The columns measured at start-up as the program does (the default
  // printer, or A4 where there is none), the report drawn on an A4 PDF page
  // at the print resolution: no text and no rule runs past the right side
  // of the title box, for the new case, a case with pressure, a lateral
  // check that is not passed and a calculation that stopped.
  obrin1test::window t;
  const struct {
    const char* name;
    void (*edit)(obrin1::plateinput&);
  } cases[]{{"new case", [](obrin1::plateinput&) {}},
            {"pressure", [](obrin1::plateinput& in) { in.p = 0.2f; }},
            {"not passed", [](obrin1::plateinput& in) {
               in.sigx1 = in.sigx2 = -250;
               in.sigy1 = in.sigy3 = in.tau = 0;
               in.p = 0.2f;
             }},
            {"stopped", [](obrin1::plateinput& in) {
               in.tau = 200;
               in.p = 0.2f;
             }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    obrin1::state& st = t->records();
    obrin1::setdefaults(st, [](frame::printlayout& pl) { frame::ui::measuredefaultprinter(pl); });
    c.edit(st.in);
    obrin1::calcplate(st);
    korveltest::printedpage page(t.dir.filePath("fit.pdf"));
    obrin1::printreport(st, page.surface(), frame::reportstamp{"31.12.2026", 23, 59});
    page.end();
    const double right = frame::pageright(st.pl);
    int texts = 0;
    for (const auto& op : page.ops()) {
      if (op.y1 < 0 || op.what == frame::drawop::kind::clear) continue;
      // The sketch comes last, in its own scale: only the page grid is checked.
      if (op.what == frame::drawop::kind::box && &op != &page.ops().front()) break;
      if (op.what == frame::drawop::kind::text) ++texts;
      EXPECT_LE(std::max(op.x1, op.x2), right + 1e-9) << op.text;
      EXPECT_LE(op.dx2, page.width()) << op.text;
    }
    EXPECT_GT(texts, 50);
  }
}

}  // namespace
