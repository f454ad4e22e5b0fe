// The launcher window.
#include "korvelstart/ui/launcher.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "frame/tests/guitest.h"
#include "frame/tests/textfit.h"
#include "frame/ui/picturebutton.h"
#include "frame/ui/twips.h"

namespace {

using korvelstart::Korvel_DnV;

// A stand-in calculator that leaves a marker file when it runs.
void writeprogram(const QString& folder, const QString& name) {
  // The marker's name must match the one LauncherIn::ran() looks for: "obrin1" leaves "obrin1.ran"
  // in the same folder.
  korveltest::writeprogram(QDir(folder).filePath(name), QDir(folder).filePath(name + ".ran"));
}

TEST(Launcher, WindowPanelsAndTexts) {
  Korvel_DnV w(QDir::tempPath().toStdString());
  EXPECT_EQ(w.windowTitle(), "KORVELSTART");
  EXPECT_EQ(w.objectName(), "Korvel_DnV");
  EXPECT_EQ(w.pr21->text(), "Korvel - Tandor");
  EXPECT_EQ(w.pr23->text(), "Stability control of Plates, Stiffeners and Girders");
  EXPECT_EQ(w.Label1->text(), "according to");
  EXPECT_EQ(w.Label2->text(), "DNV - Mobile Offshore Units, Class Note 30.1, July 1995 ");
  EXPECT_EQ(w.Command3->text(), "OBRIN1 ");
  EXPECT_EQ(w.Command4->text(), "OBRIN2 ");
  EXPECT_EQ(w.cmd_halvex->text(), "HALVEX ");
  EXPECT_EQ(w.Command1->text(), "WENDRIX ");
  EXPECT_EQ(w.Command9->text(), "Exit");
  EXPECT_TRUE(w.Command1->isDefault());
  // The panel constructor stores its colour in the palette's Window role, so the colour can be
  // read back without painting.
  EXPECT_EQ(w.pic1->palette().color(QPalette::Window), QColor(192, 255, 192));
  EXPECT_EQ(w.pic2->palette().color(QPalette::Window), QColor(128, 255, 128));
  EXPECT_EQ(w.pr21->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(w.pr21->font().bold());
  EXPECT_DOUBLE_EQ(w.pr21->font().pointSizeF(), 24);
  EXPECT_EQ(w.Command3->picture().size(), QSize(159, 82));
  // Before the window is shown isVisible() is false for its children too, so the hidden button can
  // be told from the others only after show().
  w.show();
  korveltest::settle();
  EXPECT_FALSE(w.cmd_halvex_db->isVisible());  // the batch edition is never offered
  EXPECT_TRUE(w.Command1->isVisible());
  // fixed size
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
}

TEST(Launcher, SizedAndPlacedAtLoad) {
  // The expected pixels rest on 15 twips to the pixel, which holds at 96 dots per inch; on another
  // screen the test is skipped.
  if (QGuiApplication::primaryScreen()->logicalDotsPerInchX() != 96) GTEST_SKIP();
  Korvel_DnV w(QDir::tempPath().toStdString());
  // 1024 x 729.6 pixels, so 15360 x 10944 twips; pic1 (11115 x 9090) at
  // left 15360 / 2 - 11115 / 2 = 2122.5 and top 10944 / 2 - 1.1 x 9090 / 2
  // = 472.5 twips: 141.5 and 31.5 pixels, to the even 142 and 32.
  EXPECT_EQ(w.frameGeometry().width(), 1024);
  EXPECT_EQ(w.frameGeometry().height(), 730);
  // The size is 11115 / 15 = 741 by 9090 / 15 = 606 pixels.
  EXPECT_EQ(w.pic1->geometry(), QRect(142, 32, 741, 606));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_NEAR(w.frameGeometry().left(), (screen.width() - 1024) / 2.0, 0.5);
  // the title and its first line centred across pic2: (8595 - 7380) / 2
  EXPECT_NEAR(w.pr21->x() + w.pr21->width() / 2.0, w.pic2->width() / 2.0, 1.0);
  // The tolerance of one pixel allows for whole-pixel halving: a title 492 wide in a panel of 573
  // is moved to 40, which puts its middle at 286 against 286.5.
  EXPECT_NEAR(w.pr23->x() + w.pr23->width() / 2.0, w.pic2->width() / 2.0, 1.0);
  // The place is relative to pic1, so load() moving that panel does not change it: 6030 / 15 = 402
  // and 5535 / 15 = 369.
  EXPECT_EQ(w.Command1->geometry(), QRect(402, 369, 196, 115));
  // every text fits its label
  for (QLabel* l : {w.pr21, w.pr23, w.Label1, w.Label2}) {
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << qPrintable(l->text());
  }
}

// A launcher shown on a program folder of its own.
class LauncherIn : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the window goes first, while the folder and the
  // warning recorder still exist.
  korveltest::warnings warn;
  QTemporaryDir folder;
  std::unique_ptr<Korvel_DnV> w;
  // The window must be active before the focus tests can rely on hasFocus(). A failed ASSERT here
  // leaves this helper but not the test that called it.
  void show() {
    w = std::make_unique<Korvel_DnV>(folder.path().toStdString());
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }
  bool ran(const QString& program) const { return QFile::exists(folder.filePath(program + ".ran")); }
};

TEST_F(LauncherIn, AButtonStartsItsCalculatorAndClosesTheLauncher) {
  writeprogram(folder.path(), "obrin1");
  show();
  QTest::mouseClick(w->Command3, Qt::LeftButton);
  // The calculator runs as a process of its own and writes its marker in its own time, so the test
  // polls for up to ten seconds.
  EXPECT_TRUE(korveltest::waitfor([&] { return ran("obrin1"); }, 10000));
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(warn.count(), 0);
}

TEST_F(LauncherIn, AMissingCalculatorWarnsAndTheLauncherStaysOpen) {
  show();
  const std::pair<frame::ui::picturebutton*, const char*> buttons[] = {
      {w->Command3, "obrin1"}, {w->Command4, "obrin2"}, {w->cmd_halvex, "halvex"}, {w->Command1, "wendrix"}};
  for (const auto& [b, program] : buttons) {
    // Clearing the recorder makes the count of 1 belong to this button alone.
    warn.clear();
    b->click();
    ASSERT_EQ(warn.count(), 1) << program;
    EXPECT_EQ(warn.last(), "can't find file - " + folder.filePath(program));
    EXPECT_TRUE(w->isVisible());
  }
}

// The folder stays empty, so a pressed button shows itself by a warning that ends with its
// program's name, and the launcher stays open for the next key. The warnings are not cleared in
// between, hence the counts 1, 2 and 3.
TEST_F(LauncherIn, EnterPressesWendrixUnlessAnotherButtonHasTheFocus) {
  show();
  EXPECT_TRUE(w->Command1->hasFocus());
  QTest::keyClick(w.get(), Qt::Key_Return);
  ASSERT_EQ(warn.count(), 1);
  EXPECT_TRUE(warn.last().endsWith("wendrix"));
  // no button has the focus
  w->Command1->clearFocus();
  // The key goes to the window itself, so its keyPressEvent handles it and clicks Command1.
  QTest::keyClick(w.get(), Qt::Key_Return);
  ASSERT_EQ(warn.count(), 2);
  EXPECT_TRUE(warn.last().endsWith("wendrix"));
  // the focus on OBRIN2
  w->Command4->setFocus();
  // Sent to the button, the key is turned into a click there, because button() makes it
  // auto-default; the window's own handler would have pressed WENDRIX.
  QTest::keyClick(w->Command4, Qt::Key_Return);
  ASSERT_EQ(warn.count(), 3);
  EXPECT_TRUE(warn.last().endsWith("obrin2"));
}

TEST_F(LauncherIn, ExitEndsWithoutStartingAnything) {
  // WENDRIX is the default button, so its program is the one put in place to show a wrong start.
  writeprogram(folder.path(), "wendrix");
  show();
  w->Command9->click();
  EXPECT_FALSE(w->isVisible());
  // A wrongly started program gets a moment to leave its marker; without the wait the next check
  // could pass too early.
  QTest::qWait(200);
  EXPECT_FALSE(ran("wendrix"));
  EXPECT_EQ(warn.count(), 0);
}

TEST(Launcher, Screenshot) {
  if (!qEnvironmentVariableIsSet("KORVEL_SHOTS")) GTEST_SKIP() << "set KORVEL_SHOTS to a folder";
  Korvel_DnV w(QDir::tempPath().toStdString());
  w.show();
  korveltest::settle();
  const QDir shots(qEnvironmentVariable("KORVEL_SHOTS"));
  w.grab().save(shots.filePath("launcher.png"));
  int i = 0;
  for (auto* b : {w.Command3, w.Command4, w.cmd_halvex, w.Command1}) {
    // The button pictures are enlarged three times, to 477 x 246, and numbered from 1 in the order
    // of the list above.
    b->picture().scaled(159 * 3, 82 * 3).save(shots.filePath(QString("picture%1.png").arg(++i)));
  }
}

// Every text of the window stands whole, with the metric-compatible Tahoma
// and with its substitute.
class LauncherTexts : public korveltest::bothfonts {};
KORVEL_BOTH_FONTS(LauncherTexts);

TEST_P(LauncherTexts, Whole) {
  // label() measures its texts while the window is being built, so the window is created inside
  // the test, under the font being tried.
  Korvel_DnV w(QDir::tempPath().toStdString());
  w.show();
  korveltest::settle();
  korveltest::expectwhole(&w, "start window");
  korveltest::shot(&w, "launcher");
}

}  // namespace
