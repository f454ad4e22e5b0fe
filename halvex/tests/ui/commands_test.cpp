// The options, the stiffener-end tab and the menu commands other than the
// file roads: print, the batch window's entry, the launcher, help, the
// profile entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "frame/core/printjob.h"
#include "frame/core/recordingsurface.h"
#include "frame/ui/help.h"
#include "frame/ui/printing.h"
#include "halvextest.h"

namespace {

using halvex::box;

// A case edit the window has not recalculated yet: a recalculation shows
// sigj = sqrt(100^2 + 30^2 - 100 x 30 + 3 x 10^2) = 90.6 in the plate rows.
void stale(halvextest::window& t) { t->records().pc.input.tau = 10; }
// The rows keep their text until a recalculation rewrites them, so a test calls stale() first and
// then looks here. With pos 0, rfind can match at index 0 only, which makes this a prefix test:
// "90.6/..." passes. The untouched new case, with tau 40, gives sqrt(100^2 + 30^2 - 100 x 30 + 3 x
// 40^2) = 112.7, and its "112.7/210.5 = " fails.
bool recalculated(const halvextest::window& t) {
  return t->records().pc.plate.buckrow[1].terms.rfind("90.6/", 0) == 0;
}

TEST(Options, LimitStateRecalculates) {
  halvextest::window t;
  stale(t);
  t->opuls->click();
  EXPECT_EQ(t->records().pc.input.uls, 1);
  EXPECT_TRUE(recalculated(t));
  EXPECT_TRUE(t->opuls->isChecked());
  // The rows already show 90.6 from the first click, so the way back is judged by the stored
  // option alone.
  t->opsls->click();
  EXPECT_EQ(t->records().pc.input.uls, 0);
}

TEST(Options, RecommendedLt) {
  halvextest::window t;
  stale(t);
  // "No": the box is enabled, nothing is recalculated.
  t->ltrec_no->click();
  EXPECT_EQ(t->records().pc.input.ltrecno, 1);
  EXPECT_TRUE(t.box(box::ilt)->isEnabled());
  // The edit made by stale() must still be pending here, because the "Yes" click below is proved
  // by the same edit.
  EXPECT_FALSE(recalculated(t));
  // "Yes": disabled and recalculated.
  t->ltrec_yes->click();
  EXPECT_EQ(t->records().pc.input.ltrecno, 0);
  EXPECT_FALSE(t.box(box::ilt)->isEnabled());
  EXPECT_TRUE(recalculated(t));
}

TEST(Options, FactorsGivenOrRecommended) {
  halvextest::window t;
  stale(t);
  t->optcontno->click();
  EXPECT_EQ(t->records().pc.input.contno, 1);
  for (box b : halvex::continuousboxes()) EXPECT_TRUE(t.box(b)->isEnabled()) << halvex::boxname(b);
  EXPECT_TRUE(recalculated(t));
  // the user's factors stay: k 1.2 typed, recalculated with it
  halvextest::type(t.box(box::istkpc), "1.2");
  // Tab rather than Enter: Enter stores a good value and moves on, while leaving the box is what
  // recalculates.
  QTest::keyClick(t.box(box::istkpc), Qt::Key_Tab);
  korveltest::settle();
  // 1.2 has no exact binary form, so the expected value is the float 1.2f; the double 1.2 would
  // not compare equal to a stored float.
  EXPECT_EQ(t->records().pc.input.stkpc, 1.2f);
  EXPECT_EQ(t.box(box::istkpc)->text(), "1.20");
  t->optcontyes->click();
  EXPECT_EQ(t->records().pc.input.contno, 0);
  for (box b : halvex::continuousboxes()) EXPECT_FALSE(t.box(b)->isEnabled());
  EXPECT_EQ(t.box(box::istkpc)->text(), "1.00");  // the recommended factor again

  // The page is changed in code here; the Tab tests click the tab bar with the mouse, because
  // there the change of page is itself under test.
  t->sstabcont->setcurrent(1);
  t->optsnipedno->click();
  EXPECT_EQ(t->records().pc.input.snipedno, 1);
  for (box b : halvex::snipedboxes()) EXPECT_TRUE(t.box(b)->isEnabled());
  t->optsnipedyes->click();
  for (box b : halvex::snipedboxes()) EXPECT_FALSE(t.box(b)->isEnabled());
}

TEST(Tab, ChangingTheStiffenerEnds) {
  halvextest::window t;
  // Set in the record only, behind the window's back: the "No" button and its enabled boxes seen
  // after the tab click can then only come from the page reading the record. contno is left alone,
  // which is why the way back ends on "Yes" with disabled boxes.
  t->records().pc.input.snipedno = 1;
  stale(t);
  QTest::mouseClick(t->sstabcont->tabbar(), Qt::LeftButton, {},
                    t->sstabcont->tabbar()->tabRect(1).center());
  korveltest::settle();
  EXPECT_EQ(t->records().pc.input.sniped, 1);
  EXPECT_EQ(t->sstabcont->current(), 1);
  EXPECT_TRUE(t->optsnipedno->isChecked());
  EXPECT_TRUE(t.box(box::istks)->isEnabled());
  EXPECT_TRUE(t.box(box::istms)->isEnabled());
  EXPECT_TRUE(recalculated(t));
  // back to continuous with the recommended factors
  QTest::mouseClick(t->sstabcont->tabbar(), Qt::LeftButton, {},
                    t->sstabcont->tabbar()->tabRect(0).center());
  // The click is handled through the event loop, so the window has to settle before the record and
  // the page are compared.
  korveltest::settle();
  EXPECT_EQ(t->records().pc.input.sniped, 0);
  EXPECT_TRUE(t->optcontyes->isChecked());
  EXPECT_FALSE(t.box(box::istkpc)->isEnabled());
}

// A hand-edited file's factor option other than 0 and 1 counts as 1 (the
// user's factors), on the tab as in the check: the page shows "No" and
// enables its boxes.
TEST(Tab, AFactorOptionOtherThanOneIsTheUsers) {
  // One value above the valid pair and one below it, each in a window of its own, so that a test
  // for exactly 1 or for greater than 0 would be caught.
  for (std::int16_t option : {2, -1}) {
    SCOPED_TRACE(option);
    halvextest::window t;
    t->records().pc.input.snipedno = option;
    t->records().pc.input.contno = option;
    // Page 1 first and then page 0, so that the continuous page too is entered by a real change of
    // tab after its option was altered.
    QTest::mouseClick(t->sstabcont->tabbar(), Qt::LeftButton, {},
                      t->sstabcont->tabbar()->tabRect(1).center());
    korveltest::settle();
    EXPECT_TRUE(t->optsnipedno->isChecked());
    for (box b : halvex::snipedboxes()) EXPECT_TRUE(t.box(b)->isEnabled());
    QTest::mouseClick(t->sstabcont->tabbar(), Qt::LeftButton, {},
                      t->sstabcont->tabbar()->tabRect(0).center());
    korveltest::settle();
    EXPECT_TRUE(t->optcontno->isChecked());
    for (box b : halvex::continuousboxes()) EXPECT_TRUE(t.box(b)->isEnabled());
  }
}

// A print device that draws on recording pages.
class recordingprinter : public frame::printdevice {
 public:
  int copies = 1;
  // Held by pointer because begindocument() hands out a reference to a surface: the vector may
  // move its elements when it grows, but the surfaces stay where they are.
  std::vector<std::unique_ptr<frame::recordingsurface>> pages;
  // Answers as a user who confirms the print dialog and asks for the preset number of copies.
  bool choose(int& n) override {
    n = copies;
    return true;
  }
  // Each call adds a fresh surface, so the size of pages tells how many documents the job began;
  // with copies = 2 the report test expects 2.
  frame::surface& begindocument(int) override {
    pages.push_back(std::make_unique<frame::recordingsurface>(11906, 16838));
    return *pages.back();
  }
  // Nothing is released at the end of a job, since the test reads the recorded pages afterwards.
  void enddocument() override {}
  void abortdocument() noexcept override {}
};

TEST(Print, ReportOfTheCaseAsShownTypedValueTaken) {
  halvextest::window t;
  recordingprinter device;
  device.copies = 2;
  // Replaces the window's way to a printer, while the report procedure it receives is still the
  // window's own. The device is captured by reference and must be alive whenever a print command
  // runs.
  t->printer = [&t, &device](const frame::reportprocedure& report) {
    frame::ui::printjob(t.w.get(), device, report);
  };
  halvextest::type(t.box(box::it), "25");  // not confirmed yet
  // The command itself has to take over the typed 25, as no Enter or Tab came before it; both the
  // record and the printed pages are checked for it.
  t->findChild<QAction*>("mnuprint")->trigger();
  korveltest::settle();
  ASSERT_EQ(device.pages.size(), 2u);
  EXPECT_EQ(t->records().pc.input.t, 25);
  // Both copies are searched, as the report is drawn anew for each. findtext() gives null for a
  // text that was not drawn, hence the ASSERT before y1 is read.
  for (const auto& page : device.pages) {
    const frame::drawop* thick = page->findtext("25.0");
    ASSERT_NE(thick, nullptr);
    EXPECT_EQ(thick->y1, 33);
    ASSERT_NE(page->findtext("24.12.2024"), nullptr);
    ASSERT_NE(page->findtext("9:5"), nullptr);
    ASSERT_NE(page->findtext("new file"), nullptr);
  }
}

TEST(Print, NewCaseToAPdfFile) {
  halvextest::window t;
  const QString pdf = t.dir.filePath("halvex-report.pdf");
  // The callback sets up the printer without a dialog; returning true lets the job go on, and the
  // output lands in the test's own folder.
  frame::ui::qtprintdevice device(t.w.get(), pdf, [&pdf](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setOutputFileName(pdf);
    return true;
  });
  t->printer = [&t, &device](const frame::reportprocedure& report) {
    frame::ui::printjob(t.w.get(), device, report);
  };
  korveltest::warnings warned;
  t->printcase();
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The character after "/Page" matters: a PDF also holds a page tree node of "/Type /Pages",
  // which a plain search for "/Type /Page" would count too. The sum of 1 means a report of one
  // page.
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
  if (qEnvironmentVariableIsSet("KORVEL_SHOTS")) {
    // QFile::copy does not overwrite an existing file, so the copy of an earlier run has to go
    // first.
    QFile::remove(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("halvex-report.pdf"));
    QFile::copy(pdf, QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("halvex-report.pdf"));
  }
}

TEST(Launcher, StartsTheLauncherFromTheProgramFolderAndCloses) {
  halvextest::window t;
  QTemporaryDir folder;
  const QString marker = QDir(folder.path()).filePath("korvelstart.ran");
  korveltest::writeprogram(QDir(folder.path()).filePath("korvelstart"), marker);
  // The launcher is looked for in apppath, so pointing it at the temporary folder makes the window
  // start the small program written above.
  t->records().app.apppath = folder.path().toStdString();
  halvextest::type(t.box(box::it), "22");  // taken before the program closes
  t->findChild<QAction*>("mnukorvel")->trigger();
  korveltest::settle();
  EXPECT_EQ(t->records().pc.input.t, 22);
  EXPECT_FALSE(t->isVisible());
  // The launcher is a process of its own and may still be starting when the window has settled, so
  // its marker file is waited for.
  ASSERT_TRUE(korveltest::waitfor([&marker] { return QFile::exists(marker); }));
  // started in the program folder, without arguments
  QFile f(marker);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The first two lines of the marker are the working directory and the argument count. The
  // canonical path is compared because the temporary folder may be reached through a symbolic
  // link, which the started program can report resolved.
  EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n').mid(0, 2),
            (QStringList{QDir(folder.path()).canonicalPath(), "0"}));
}

TEST(Launcher, MissingLauncherKeepsTheWindow) {
  halvextest::window t;
  QTemporaryDir folder;
  // The folder is empty, so the start must fail with one message and leave the window open for the
  // user.
  t->records().app.apppath = folder.path().toStdString();
  korveltest::warnings warned;
  t->startlauncher();
  ASSERT_EQ(warned.count(), 1);
  EXPECT_TRUE(warned.last().startsWith("can't find file - "));
  EXPECT_TRUE(t->isVisible());
}

TEST(Database, TakesATypedValueFirst) {
  halvextest::window t;
  halvextest::type(t.box(box::ia), "2500");
  // Has to exist before the trigger: a modal window holds up trigger() until something closes it.
  korveltest::modalcloser closer;  // closes the batch window
  t->findChild<QAction*>("mnudb")->trigger();
  korveltest::settle();
  EXPECT_EQ(t->records().pc.input.l, 2500);
}

TEST(Help, ContentsAndSearchOpenTheShippedPages) {
  halvextest::window t;
  korveltest::warnings warned;
  // Search comes first so that the contents entry has to bring the viewer back from tab 1 to tab
  // 0; the same viewer serves both.
  t->findChild<QAction*>("mnuhelpsearch")->trigger();
  frame::ui::helpviewer* v = frame::ui::openhelpviewer();
  ASSERT_NE(v, nullptr) << qPrintable(warned.last());
  EXPECT_EQ(v->tabs()->currentIndex(), 1);
  t->findChild<QAction*>("mnuhelpcont")->trigger();
  EXPECT_EQ(v->tabs()->currentIndex(), 0);
  EXPECT_TRUE(v->currentfile().endsWith("halvex-help/index.html"));
  EXPECT_EQ(warned.count(), 0);
  v->close();
}

TEST(ProfileMenu, EachEntrySetsItsTypeAndOpensItsDialog) {
  const std::pair<const char*, std::int16_t> entries[] = {
      {"mnustiffl", 0}, {"mnustifflb", 1}, {"mnustifft", 2},   {"mnustifftb", 3},  {"mnustifff", 4},
      {"mnustifffb", 5}, {"mnustiffhp", 6}, {"mnustiffrhs", 7}, {"mnustiffusp", 8}, {"mnustiffib", 9},
  };
  halvextest::window t;
  for (const auto& [name, type] : entries) {
    SCOPED_TRACE(name);
    korveltest::warnings warned;
    // No entry has type -1, so the comparison below fails if the dialog never opened and the
    // callback never ran.
    std::int16_t typeshown = -1;
    korveltest::modalcloser closer([&t, &typeshown](QWidget*) { typeshown = t->records().profile.proftype; });
    // The window is shared by all entries and its count keeps growing, so each round compares with
    // its own start: one dialog, one more activation step.
    const int count = t->activationsteps().count();
    stale(t);
    t->findChild<QAction*>(name)->trigger();
    korveltest::settle();
    ASSERT_EQ(closer.closed().size(), 1u);
    EXPECT_EQ(typeshown, type);  // set before the dialog opened
    EXPECT_EQ(t->records().profile.proftype, type);
    EXPECT_EQ(t->activationsteps().count(), count + 1);
    EXPECT_TRUE(recalculated(t));
    EXPECT_EQ(t->stiffprof->text().toStdString(), t->records().stiffprof);
    EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
    t->records().pc.input.tau = 40;
  }
  // the last one, the built-up I, with the dimensions it was given
  EXPECT_EQ(t->stiffprof->text().left(2), "I ");
}

TEST(ProfileMenu, TableEntryTakesTheStoredRow) {
  halvextest::window t;
  korveltest::modalcloser closer;
  t->findChild<QAction*>("mnustiffl")->trigger();
  korveltest::settle();
  // row 0 of the shipped L table
  const auto& row = t->records().tables.lprof.rows[0];
  EXPECT_EQ(t->records().profile.h, row[1]);
  EXPECT_EQ(t->records().profile.b, row[2]);
  EXPECT_EQ(t->stiffprof->text().left(2), "L ");
  EXPECT_TRUE(t->records().props.valid);
}

TEST(MaterialMenu, OpensTheDialogAndRecalculatesAfterwards) {
  halvextest::window t;
  korveltest::modalcloser closer;
  const int count = t->activationsteps().count();
  stale(t);
  t->findChild<QAction*>("mnumat")->trigger();
  korveltest::settle();
  ASSERT_EQ(closer.closed().size(), 1u);
  EXPECT_EQ(closer.closed()[0].title, "Material");
  // Coming back from the dialog counts as one activation of the window, no matter that nothing was
  // changed in it.
  EXPECT_EQ(t->activationsteps().count(), count + 1);
  EXPECT_TRUE(recalculated(t));
  // The new case's plate is 20 mm thick, beyond the 16 mm up to which S235JRG2 has 235 and within
  // the band up to 40 mm, so the yield stress is 225.
  EXPECT_EQ(t->records().pc.input.fyp, 225);
}

}  // namespace
