// The batch window on the main window: opened from "&Database", a batch
// input file listed and its cases shown in the main window, the output
// file written, and the files that leave everything as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "frame/core/fileio.h"
#include "frame/tests/textfit.h"
#include "halvex/core/batch.h"
#include "halvex/core/casefile.h"
#include "halvex/ui/database.h"
#include "halvextest.h"

namespace {

using halvex::box;
using halvex::ui::database;

// Tests that only read may use these files in place. Tests that save first copy one to a temporary
// folder, because the result is written beside its input.
std::string fixture(const char* name) {
  return frame::joinpath(KORVEL_BATCHFILES_DIR, name);
}

// Opens the batch window from the menu, runs `steps` on it while it is
// open, then closes it as the title bar's close button does.
void withdatabase(halvextest::window& t, const std::function<void(database&)>& steps) {
  // The window is modal, so code after trigger() gets its turn only once the window has closed;
  // the steps therefore run from the closer's callback. The cast passes over any other dialog, and
  // this flag keeps the steps from running a second time.
  bool ran = false;
  korveltest::modalcloser closer([&](QWidget* w) {
    auto* d = qobject_cast<database*>(w);
    if (d == nullptr || ran) return;
    ran = true;
    steps(*d);
  });
  t->findChild<QAction*>("mnudb")->trigger();
  korveltest::settle();
  // An ASSERT leaves only the function it is in: a failure inside steps ends the steps and one
  // here ends this helper, and the test goes on with its remaining lines either way.
  ASSERT_TRUE(ran) << "the batch window did not open";
}

// The open dialog answers `path`.
void answer(database& d, const std::string& path) {
  // The path is captured by value because the dialog keeps the chooser and calls it later, when
  // the open button is clicked, after this function has returned. The chooser's own argument isn't
  // used.
  d.setfilechooser([path](const QString&) { return QString::fromStdString(path); });
}

// A user's pick in the list: the entry becomes current, then activated.
void pickentry(database& d, int i) {
  // setCurrentIndex alone makes no pick: Qt emits activated only for a user's choice, so it is
  // sent by hand. It comes second, as in a real pick, when the entry is already current.
  d.list()->setCurrentIndex(i);
  emit d.list()->activated(i);
  korveltest::settle();
}

QStringList items(const QComboBox* c) {
  QStringList l;
  for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
  return l;
}

// What the main window shows of its case.
struct shown {
  // Takes copies of the displayed texts and of the records behind them, so a snapshot stays as it
  // was while the window goes on changing. Holding both shows a change that reached only one of
  // them, such as a new input whose text wasn't refreshed.
  std::string ident, sigx1, lt, caption;
  panelchecks::panelinput in;
  double ufs;
  explicit shown(const halvextest::window& t)
      : ident(t.box(box::iident)->text().toStdString()),
        sigx1(t.box(box::isigx1)->text().toStdString()),
        lt(t.box(box::ilt)->text().toStdString()),
        caption(t->stiffprof->text().toStdString()),
        in(t->records().pc.input),
        ufs(t->records().pc.stind.ufs) {}
};

// Compares chosen fields and not the whole input, so a field that must stay unchanged needs a line
// of its own here. EXPECT lets one call report several differences at once.
void expectsame(const shown& a, const shown& b) {
  EXPECT_EQ(a.ident, b.ident);
  EXPECT_EQ(a.sigx1, b.sigx1);
  EXPECT_EQ(a.lt, b.lt);
  EXPECT_EQ(a.caption, b.caption);
  EXPECT_EQ(a.in.proj, b.in.proj);
  EXPECT_EQ(a.in.ident, b.in.ident);
  EXPECT_EQ(a.in.sigx1, b.in.sigx1);
  EXPECT_EQ(a.in.s[1], b.in.s[1]);
  EXPECT_EQ(a.in.ufb, b.in.ufb);
  EXPECT_EQ(a.in.lt, b.in.lt);
  EXPECT_EQ(a.ufs, b.ufs);
}

TEST(BatchWindow, OpensModallyFromTheMenuWithNothingToSave) {
  halvextest::window t;
  // Counted after the main window has been built, so its own start doesn't enter the difference of
  // one checked at the end.
  const int activations = t->activationsteps().count();
  withdatabase(t, [&](database& d) {
    EXPECT_EQ(d.objectName(), "database");
    EXPECT_EQ(d.windowTitle(), "Database File");
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.font().family(), "Tahoma");
    EXPECT_EQ(d.openbutton()->text(), "Open Input Database File");
    EXPECT_EQ(d.savebutton()->text(), "Save Result to Database File");
    EXPECT_EQ(d.okbutton()->text(), "OK");
    EXPECT_EQ(d.findChild<QLineEdit*>("Text1")->text(), "Show results for stiffner:");
    // the open button above the save button on the left, the list right
    EXPECT_LT(d.openbutton()->y(), d.savebutton()->y());
    EXPECT_EQ(d.openbutton()->x(), d.savebutton()->x());
    EXPECT_GT(d.list()->x(), d.openbutton()->x() + d.openbutton()->width());
    EXPECT_GT(d.okbutton()->y(), d.list()->y());
    // before any batch: the one entry "1", no case to show, nothing to save
    EXPECT_EQ(items(d.list()), QStringList{"1"});
    EXPECT_FALSE(d.list()->isVisibleTo(&d));
    EXPECT_FALSE(d.savebutton()->isEnabled());
    const std::string ident = t->records().pc.input.ident;
    // The hidden list still has one entry, so index 0 is a valid position with no case behind it;
    // picking it must leave the main window's case alone.
    d.pick(0);
    EXPECT_EQ(t->records().pc.input.ident, ident);
  });
  // the main window's activation ran again after the window closed
  EXPECT_EQ(t->activationsteps().count(), activations + 1);
}

TEST(BatchWindow, OpenListsTheCasesAndShowsTheFirstInTheMainWindow) {
  halvextest::window t;
  const std::string path = fixture("small.hvi");
  const int loads = t->pic22->drawcount();
  withdatabase(t, [&](database& d) {
    answer(d, path);
    d.openbutton()->click();
    EXPECT_EQ(d.windowTitle().toStdString(), "HALVEX: " + path);
    EXPECT_EQ(items(d.list()), (QStringList{"ST1", "ST2", "ST3"}));
    EXPECT_EQ(d.list()->currentText(), "ST1");
    EXPECT_TRUE(d.list()->isVisibleTo(&d));
    EXPECT_TRUE(d.savebutton()->isEnabled());
    korveltest::settle();
    // the main window shows ST1 with the header of the file
    EXPECT_EQ(t.box(box::iproj)->text(), "North deck");
    EXPECT_EQ(t.box(box::iident)->text(), "ST1");
    EXPECT_EQ(t->stiffprof->text(), "Built-up: L 200x90x9.0x12.0");
    // ST1's loads are the new case's: the load sketch shows them without
    // being painted again.
    EXPECT_EQ(t->pic22->drawcount(), loads);
    EXPECT_TRUE(t->pic22->showscase());
  });
  EXPECT_EQ(t->records().app.lastdir, std::string(KORVEL_BATCHFILES_DIR));
  // the window's caption is its own: the main window keeps its file
  EXPECT_EQ(t->records().app.curfile, frame::newfilename);
  EXPECT_EQ(t->records().batch.batchfile, path);
}

TEST(BatchWindow, APickShowsItsCaseAndTheMainWindowKeepsIt) {
  halvextest::window t;
  withdatabase(t, [&](database& d) {
    ASSERT_TRUE(d.openfile(QString::fromStdString(fixture("small.hvi"))));
    pickentry(d, 1);
    korveltest::settle();
    EXPECT_EQ(t.box(box::iident)->text(), "ST2");
    EXPECT_EQ(t.box(box::isigx1)->text(), "-80.0");
    EXPECT_EQ(t.box(box::iav1)->text(), "1800");
    // the recommended lt of ST2 (2794.17, worked in batch_output_test)
    EXPECT_EQ(t.box(box::ilt)->text(), "2794");
    EXPECT_EQ(t.box(box::ip1)->text(), "0.050");
    // batchsel counts from zero, so the second record, ST2, is 1.
    EXPECT_EQ(t->records().batch.batchsel, 1);
  });
  // Closed: the main window keeps ST2 and recalculates it as its own.
  EXPECT_EQ(t->records().pc.input.ident, "ST2");
  EXPECT_NEAR(t->records().pc.stind.ufs, 0.76894, 0.00005);
}

TEST(BatchWindow, ATakenRecordIsANewFileSoSaveAsksForAName) {
  halvextest::window t;
  const std::string opened = t.path("opened.hvx");
  // The main window first opens a file with a name of its own. Only then can the test tell whether
  // a later save would go to that file or ask for a new one.
  halvex::writeinput(t->records(), opened);
  const std::string before = frame::readfile(opened);
  t.answers = {opened};
  t->fileopen();
  ASSERT_EQ(t->records().app.curfile, opened);
  withdatabase(t, [&](database& d) {
    ASSERT_TRUE(d.openfile(QString::fromStdString(fixture("small.hvi"))));
    pickentry(d, 1);
    korveltest::settle();
  });
  EXPECT_EQ(t->records().app.curfile, "New File");
  EXPECT_EQ(t->windowTitle(), "HALVEX: New File");
  const std::string record = t.path("st2.hvx");
  t.answers = {record};
  t->filesave();
  // The first question was the open dialog at the start, the second is the save dialog. Saving
  // straight to the opened file would have left the count at one.
  ASSERT_EQ(t.asked.size(), 2u);
  EXPECT_EQ(t.asked[1].first, halvex::ui::filedialogkind::save);
  EXPECT_EQ(frame::readfile(opened), before);  // the opened file untouched
  EXPECT_EQ(t->records().app.curfile, record);
}

TEST(BatchWindow, TheLateralChecksWarningsAreShown) {
  halvextest::window t;
  QTemporaryDir dir;
  const QString path = dir.filePath("neg.hvi");
  {
    // The file is closed at the end of this block, which writes out its content before the batch
    // window reads it.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"P\",0,235,235,210000,0.6,0,0,0,0\r\n"
            "\"NEG\",1,0,200,90,9,12,0,0,0,0,3000,3000,20,600,600,3000,3000,0,-300,-300,-30,-30,"
            "40,0.05\r\n");
  }
  korveltest::warnings warned;
  withdatabase(t, [&](database& d) { EXPECT_TRUE(d.openfile(path)); });
  // Further warnings may follow, and only the first two, one for each plate, are compared. ASSERT
  // keeps the indexing below in range.
  ASSERT_GE(warned.count(), 2);
  EXPECT_EQ(warned.list()[0].text, " Neg root for plate: 1 , ref ch 3.3.5; Psiy ");
  EXPECT_EQ(warned.list()[1].text, " Neg root for plate: 2 , ref ch 3.3.5; Psiy ");
}

TEST(BatchWindow, CancelInTheOpenDialogDoesNothing) {
  halvextest::window t;
  const shown before(t);
  withdatabase(t, [&](database& d) {
    d.setfilechooser([](const QString&) { return QString(); });
    d.openbutton()->click();
    EXPECT_EQ(d.windowTitle(), "Database File");
    EXPECT_FALSE(d.list()->isVisibleTo(&d));
  });
  expectsame(shown(t), before);
}

TEST(BatchWindow, TheOpenDialogStartsInTheLastFolderAndCancels) {
  halvextest::window t;
  t->records().app.lastdir = KORVEL_BATCHFILES_DIR;
  withdatabase(t, [&](database& d) {
    // the real dialog: closed by the closer (Cancel)
    korveltest::modalcloser closer;
    d.openbutton()->click();
    EXPECT_EQ(d.windowTitle(), "Database File");
    // No chooser is set, so the button opens the real dialog. This second closer, made inside the
    // steps, closes it and keeps a record, while the callback in withdatabase passes over it
    // because its steps have already begun.
    ASSERT_EQ(closer.closed().size(), 1u);
    EXPECT_EQ(closer.closed()[0].classname, "QFileDialog");
  });
}

TEST(BatchWindow, BadFilesLeaveTheWindowTheCaseAndTheOutputAsTheyWere) {
  QTemporaryDir dir;
  const QString input = dir.filePath("deck.hvi");
  ASSERT_TRUE(QFile::copy(QString::fromStdString(fixture("small.hvi")), input));
  std::string over = "\"Many\",0,235,235,210000,0.6,0,0,0,0\r\n";
  for (int i = 1; i <= 102; ++i) {
    over += "\"R" + std::to_string(i) +
            "\",1,0,200,90,9,12,0,0,0,0,3000,3000,20,600,600,3000,3000,0,-100,-100,-30,-30,40,0\r\n";
  }
  const std::string overpath = dir.filePath("over.hvi").toStdString();
  {
    QFile f(QString::fromStdString(overpath));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(over.data(), static_cast<qint64>(over.size()));
  }
  const std::string missing = dir.filePath("missing.hvi").toStdString();
  const std::pair<std::string, std::string> bad[] = {
      {fixture("not_number.hvi"), ", record 2 (Text), line 3, column 65: not a number: \"abc\""},
      {fixture("ends_inside.hvi"),
       ", record 2 (Short): the file ends inside the record, after value 18 of 25"},
      {overpath, ", record 102, line 103: the file holds more than 101 records"},
  };

  halvextest::window t;
  korveltest::warnings warned;
  withdatabase(t, [&](database& d) {
    ASSERT_TRUE(d.openfile(input));
    pickentry(d, 1);
    ASSERT_TRUE(d.saveresult());
    const std::string output = halvex::resultpath(input.toStdString());
    const std::string earlier = frame::readfile(output);
    // Saving goes back to the first entry, so a pick is made again. With entry 2 current, a
    // refused file that reset the list to 0 would be noticed.
    pickentry(d, 2);
    korveltest::settle();
    const shown before(t);
    const QString title = d.windowTitle();
    const std::string lastdir = t->records().app.lastdir;
    warned.clear();

    auto unchanged = [&] {
      EXPECT_EQ(d.windowTitle(), title);
      EXPECT_EQ(items(d.list()), (QStringList{"ST1", "ST2", "ST3"}));
      EXPECT_EQ(d.list()->currentIndex(), 2);
      EXPECT_TRUE(d.savebutton()->isEnabled());
      EXPECT_EQ(t->records().batch.batchcount, 3);
      EXPECT_EQ(t->records().batch.batchfile, input.toStdString());
      EXPECT_EQ(t->records().app.lastdir, lastdir);
      korveltest::settle();
      expectsame(shown(t), before);
      EXPECT_EQ(frame::readfile(output), earlier);
    };
    for (const auto& [path, message] : bad) {
      SCOPED_TRACE(path);
      EXPECT_FALSE(d.openfile(QString::fromStdString(path)));
      EXPECT_EQ(warned.last().toStdString(), path + message);
      EXPECT_EQ(warned.list().back().icon, frame::ui::warnicon::exclamation);
      unchanged();
    }
    EXPECT_FALSE(d.openfile(QString::fromStdString(missing)));
    EXPECT_EQ(warned.last().toStdString(), "can't find file - " + missing);
    unchanged();
    // the output is still written from the batch that stayed
    EXPECT_TRUE(d.saveresult());
  });
}

TEST(BatchWindow, SaveResultWritesBesideTheInputAndShowsTheFirstCaseAgain) {
  QTemporaryDir dir;
  const QString input = dir.filePath("deck.hvi");
  ASSERT_TRUE(QFile::copy(QString::fromStdString(fixture("small.hvi")), input));
  halvextest::window t;
  korveltest::warnings warned;
  withdatabase(t, [&](database& d) {
    ASSERT_TRUE(d.openfile(input));
    pickentry(d, 2);
    d.savebutton()->click();
    EXPECT_EQ(warned.count(), 0) << warned.last().toStdString();
    // Entry 2 was current, so index 0 shows that saving itself moved the list back to the first
    // case.
    EXPECT_EQ(d.list()->currentIndex(), 0);
    korveltest::settle();
    EXPECT_EQ(t.box(box::iident)->text(), "ST1");
  });
  const std::string out = dir.filePath("deck.hvo").toStdString();
  const std::string text = frame::readfile(out);
  // rfind with position 0 looks only at the start of the text, so this means the output begins
  // with the project line. The leading line break in the next search holds ST3 to the start of a
  // line in the same way.
  EXPECT_EQ(text.rfind("Project: North deck\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\nST3 Built-up:L200x90x9.0x12.0 - - - - "), std::string::npos);
  // the batch and its file name outlive the window: opened again, it lists
  // the cases and can save
  withdatabase(t, [&](database& d) {
    EXPECT_EQ(items(d.list()), (QStringList{"ST1", "ST2", "ST3"}));
    EXPECT_TRUE(d.list()->isVisibleTo(&d));
    EXPECT_TRUE(d.savebutton()->isEnabled());
  });
}

TEST(BatchWindow, AnInputNamedLikeItsOutputIsNeverReplaced) {
  QTemporaryDir dir;
  // The output name is the input's with the ending .hvo, as deck.hvi gives deck.hvo in the test
  // before. An input already called deck.hvo would therefore be its own output, and saving would
  // overwrite the batch.
  const QString input = dir.filePath("deck.hvo");
  ASSERT_TRUE(QFile::copy(QString::fromStdString(fixture("small.hvi")), input));
  const std::string content = frame::readfile(input.toStdString());
  halvextest::window t;
  korveltest::warnings warned;
  withdatabase(t, [&](database& d) {
    ASSERT_TRUE(d.openfile(input));
    // Entry 1 is picked because a save that went through would show the first case again; staying
    // on ST2 shows that the refusal comes before that step.
    pickentry(d, 1);
    korveltest::settle();
    const shown before(t);
    EXPECT_FALSE(d.saveresult());
    EXPECT_EQ(warned.last().toStdString(),
              "can't save file - " + input.toStdString() + ": it is the batch input file itself");
    korveltest::settle();
    expectsame(shown(t), before);
  });
  EXPECT_EQ(frame::readfile(input.toStdString()), content);
}

TEST(BatchWindow, Screenshot) {
  // Runs only when the variable is set; GTEST_SKIP leaves the test at once, before a window is
  // made.
  if (!qEnvironmentVariableIsSet("KORVEL_SHOTS")) GTEST_SKIP() << "set KORVEL_SHOTS to a folder";
  halvextest::window t;
  const QDir shots(qEnvironmentVariable("KORVEL_SHOTS"));
  withdatabase(t, [&](database& d) {
    d.grab().save(shots.filePath("database.png"));
    ASSERT_TRUE(d.openfile(QString::fromStdString(fixture("small.hvi"))));
    pickentry(d, 1);
    korveltest::settle();
    d.grab().save(shots.filePath("database-open.png"));
    t->grab().save(shots.filePath("database-main.png"));
  });
}

// The batch window shows its texts whole, with the metric-compatible
// Tahoma and with its substitute: before a batch, and listing a batch
// whose first stiffener has a long identification.
class BatchWindowTexts : public korveltest::bothfonts {};
KORVEL_BOTH_FONTS(BatchWindowTexts);

TEST_P(BatchWindowTexts, Whole) {
  halvextest::window t;
  const std::string input = t.path("long.hvi");
  std::string content = frame::readfile(fixture("small.hvi"));
  // The 5 is the length of "ST1" with its two quotes, which the new text brings again. The name
  // must occur in the file: find would otherwise give npos and replace would throw. The changed
  // text goes to a path of its own, so the shared file keeps its content.
  content.replace(content.find("\"ST1\""), 5, "\"Longitudinal stiffener 12, frame 140\"");
  frame::writefileatomic(input, content);
  withdatabase(t, [&](database& d) {
    // Checked twice because the window differs: before a batch the list is hidden, and afterwards
    // it has to hold the long name.
    korveltest::expectwhole(&d, "before a batch");
    ASSERT_TRUE(d.openfile(QString::fromStdString(input)));
    korveltest::settle();
    EXPECT_EQ(d.list()->itemText(0), "Longitudinal stiffener 12, frame 140");
    korveltest::expectwhole(&d, "a batch listed");
    korveltest::shot(&d, "database-long");
  });
}

}  // namespace
