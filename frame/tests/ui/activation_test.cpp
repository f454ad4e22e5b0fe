// When a main window's activation steps run, counted.
#include "frame/ui/activation.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QTest>

#include "frame/tests/guitest.h"
#include "frame/ui/about.h"

namespace {

using korveltest::settle;

TEST(Activation, FirstShowAndAfterTheProgramsOwnModalDialogsOnly) {
  QWidget main;
  main.resize(400, 300);
  int steps = 0;
  frame::ui::activation act(&main, [&] { ++steps; });
  EXPECT_EQ(steps, 0);  // nothing before the window is shown
  main.show();
  settle();
  EXPECT_EQ(steps, 1);
  // showing again (after a minimise, say) is no activation
  main.hide();
  main.show();
  settle();
  EXPECT_EQ(steps, 1);

  {
    korveltest::modalcloser closer;
    // one of the program's own dialogs (material, profile, batch window)
    QDialog material(&main);
    material.setWindowTitle("Material");
    act.execmodal(material);
    EXPECT_EQ(steps, 2);
    // the about box is one too
    frame::ui::showabout(&main, frame::calculator::halvex, &act);
    EXPECT_EQ(steps, 3);
    // a message box is not
    frame::ui::warn(&main, " 0.1 <= t ");
    settle();
    EXPECT_EQ(steps, 3);
    // nor a file dialog
    QFileDialog files(&main, "Open");
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.exec();
    settle();
    EXPECT_EQ(steps, 3);
    ASSERT_EQ(closer.closed().size(), 4u);
    EXPECT_EQ(closer.closed()[1].title, "About H A L V E X");
  }
  // nor a switch to another window and back
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  settle();
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(act.count(), 3);
}

TEST(Activation, StepsThatOpenADialogDoNotRecurse) {
  QWidget main;
  int steps = 0;
  frame::ui::activation* act = nullptr;
  act = new frame::ui::activation(&main, [&] {
    ++steps;
    act->activate();  // a step that activates again runs nothing more
  });
  act->activate();
  EXPECT_EQ(steps, 1);
}

}  // namespace
