// The help commands and the help viewer.
#include "frame/ui/help.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include "frame/tests/guitest.h"
#include "frame/tests/textfit.h"

namespace {

void writefile(const QString& path, const QString& html) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(html.toUtf8());
}

// A program folder with Halvex's help, and a current folder holding a
// decoy page set of the same name.
class Help : public ::testing::Test {
 protected:
  QTemporaryDir program;
  QTemporaryDir elsewhere;
  QString cwd = QDir::currentPath();

  void SetUp() override {
    writefile(program.filePath("halvex-help/index.html"),
              "<title>Halvex contents</title><a href=\"inputs.html\">Inputs</a>"
              "<a href=\"http://example.org/\">web</a>");
    writefile(program.filePath("halvex-help/inputs.html"),
              "<title>Input boxes</title><p>The plate thickness t and the span.</p><a name=\"t\"></a>");
    writefile(program.filePath("halvex-help/files.html"), "<title>Case files</title><p>One value per line.</p>");
    writefile(elsewhere.filePath("halvex-help/index.html"), "<title>Decoy</title>");
    QDir::setCurrent(elsewhere.path());
  }
  void TearDown() override {
    QDir::setCurrent(cwd);
    if (auto* v = frame::ui::openhelpviewer()) delete v;
  }
  QString programpage(const QString& name) const {
    return QFileInfo(program.filePath("halvex-help/" + name)).canonicalFilePath();
  }
  static QString shown(frame::ui::helpviewer* v) { return QFileInfo(v->currentfile()).canonicalFilePath(); }
};

TEST_F(Help, BothCommandsUseTheProgramFolderNeverTheCurrentOne) {
  korveltest::warnings w;
  auto* v = frame::ui::helpsearch(nullptr, program.path().toStdString(), frame::calculator::halvex);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(shown(v), programpage("index.html"));
  EXPECT_EQ(v->tabs()->currentIndex(), 1);  // the search page
  v = frame::ui::helpcontents(nullptr, program.path().toStdString(), frame::calculator::halvex);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(shown(v), programpage("index.html"));
  EXPECT_EQ(v->tabs()->currentIndex(), 0);
  EXPECT_EQ(v->windowTitle(), "Halvex Help");
  EXPECT_EQ(w.count(), 0);
}

TEST_F(Help, AMissingHelpFileIsNamed) {
  korveltest::warnings w;
  EXPECT_EQ(frame::ui::helpcontents(nullptr, program.path().toStdString(), frame::calculator::wendrix), nullptr);
  EXPECT_EQ(frame::ui::helpsearch(nullptr, program.path().toStdString(), frame::calculator::obrin2), nullptr);
  ASSERT_EQ(w.count(), 2);
  EXPECT_EQ(w.list()[0].text, "can't find file - " + program.filePath("wendrix-help/index.html"));
  EXPECT_EQ(w.list()[0].icon, frame::ui::warnicon::exclamation);
  EXPECT_EQ(w.list()[1].text, "can't find file - " + program.filePath("obrin2-help/index.html"));
}

TEST_F(Help, ContentsSearchAndLinks) {
  auto* v = frame::ui::helpcontents(nullptr, program.path().toStdString(), frame::calculator::halvex);
  ASSERT_NE(v, nullptr);
  // contents: the contents page, the pages it links, then the others
  auto* list = v->findChild<QListWidget*>("contentslist");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "Halvex contents");
  EXPECT_EQ(list->item(1)->text(), "Input boxes");
  EXPECT_EQ(list->item(2)->text(), "Case files");
  // search
  EXPECT_EQ(v->search("PLATE thickness"), QStringList{"Input boxes"});
  EXPECT_EQ(v->search("line"), QStringList{"Case files"});
  EXPECT_TRUE(v->search("girder").isEmpty());
  // a link inside the folder is followed, one that leaves it is not
  emit v->browser()->anchorClicked(QUrl("inputs.html"));
  EXPECT_EQ(shown(v), programpage("inputs.html"));
  emit v->browser()->anchorClicked(QUrl("http://example.org/"));
  emit v->browser()->anchorClicked(QUrl("../../etc/passwd"));
  EXPECT_EQ(shown(v), programpage("inputs.html"));
}

// Escape closes the viewer wherever its focus is: the query box, the
// contents list, the page.
TEST_F(Help, EscapeClosesTheViewer) {
  for (const char* target : {"query", "contentslist", "page", ""}) {
    SCOPED_TRACE(target);
    frame::ui::helpviewer* v = frame::ui::helpsearch(nullptr, program.path().toStdString(), frame::calculator::halvex);
    ASSERT_NE(v, nullptr);
    korveltest::settle();
    QWidget* w = *target ? v->findChild<QWidget*>(target) : v;
    ASSERT_NE(w, nullptr);
    w->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame::ui::openhelpviewer(), nullptr);
  }
  // Other keys do not close it.
  frame::ui::helpviewer* v = frame::ui::helpcontents(nullptr, program.path().toStdString(), frame::calculator::halvex);
  ASSERT_NE(v, nullptr);
  QTest::keyClick(v->querybox(), Qt::Key_A);
  QTest::keyClick(v, Qt::Key_Escape, Qt::ShiftModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame::ui::openhelpviewer(), v);
}

// Every calculator's contents list shows its page titles whole, without a
// sideways scroll: only the contents page carries the program's name.
TEST(ShippedHelp, EveryContentsListShowsItsTitlesWhole) {
  for (frame::calculator c : {frame::calculator::halvex, frame::calculator::wendrix, frame::calculator::obrin1,
                              frame::calculator::obrin2}) {
    const QString program = QString::fromUtf8(frame::calculatordata(c).title);
    SCOPED_TRACE(program.toStdString());
    korveltest::warnings w;
    auto* v = frame::ui::helpcontents(nullptr, "", c);
    ASSERT_NE(v, nullptr) << qPrintable(w.last());
    korveltest::settle();
    auto* list = v->findChild<QListWidget*>("contentslist");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().endsWith(" Help - Contents")) << qPrintable(list->item(0)->text());
    for (int i = 0; i < list->count(); ++i) {
      const QString title = list->item(i)->text();
      if (i > 0) {
        EXPECT_FALSE(title.contains(" Help - ")) << qPrintable(title);
      }
      EXPECT_LE(list->visualItemRect(list->item(i)).left() + list->fontMetrics().horizontalAdvance(title),
                list->viewport()->width())
          << qPrintable(title);
    }
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    delete v;
  }
}

TEST(ShippedHelp, HalvexPagesLieBesideThePrograms) {
  // The tests run from the program folder, where the build ships the pages.
  korveltest::warnings w;
  auto* v = frame::ui::helpcontents(nullptr, "", frame::calculator::halvex);
  ASSERT_NE(v, nullptr) << qPrintable(w.last());
  EXPECT_EQ(QFileInfo(v->currentfile()).absolutePath(),
            QDir(QCoreApplication::applicationDirPath()).filePath("halvex-help"));
  EXPECT_FALSE(v->search("halvex").isEmpty());
  if (qEnvironmentVariableIsSet("KORVEL_SHOTS")) {
    v->resize(880, 560);
    korveltest::settle();
    v->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("help.png"));
  }
  delete v;
}

// The viewer of each calculator's shipped help shows its texts whole, with
// the metric-compatible Tahoma and with its substitute: the buttons, the
// tabs, the contents list (as wide as its longest title) and the search
// tab.
class HelpTexts : public korveltest::bothfonts {};
KORVEL_BOTH_FONTS(HelpTexts);

TEST_P(HelpTexts, Whole) {
  korveltest::warnings w;
  for (auto c : {frame::calculator::halvex, frame::calculator::wendrix, frame::calculator::obrin2, frame::calculator::obrin1}) {
    auto* v = frame::ui::helpcontents(nullptr, "", c);
    ASSERT_NE(v, nullptr) << qPrintable(w.last());
    korveltest::settle();
    korveltest::expectwhole(v, frame::calculatordata(c).title + std::string(" help, contents"));
    korveltest::shot(v, QString("help-%1").arg(frame::calculatordata(c).program));
    v->search("plate");
    v->showsearch();
    korveltest::settle();
    korveltest::expectwhole(v, frame::calculatordata(c).title + std::string(" help, search"));
    delete v;
  }
}

}  // namespace
