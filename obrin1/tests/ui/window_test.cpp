// The main window: start-up, layout, output labels and their colours,
// options, the material list, a calculation that stops.
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QRadioButton>

#include "frame/ui/picturebox.h"
#include "frame/ui/twips.h"
#include "obrin1test.h"

namespace {

TEST(MainWindow, Screenshot) {
  if (!qEnvironmentVariableIsSet("KORVEL_SHOTS")) GTEST_SKIP();
  obrin1test::window t;
  korveltest::settle();
  t->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("obrin1.png"));
  t->records().in.s = 0;
  t->calcplate();
  korveltest::settle();
  t->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("obrin1-failed.png"));
}

}  // namespace
