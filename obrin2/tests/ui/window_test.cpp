// The main window: start-up, the output table of the new case, the layout
// as fractions of the window, the boxes, the options, the material list, the
// file roads and the report; a screenshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "frame/tests/calculatortest.h"
#include "frame/ui/twips.h"
#include "obrin2/ui/obrin2.h"

namespace {

using window = korveltest::startedwindow<obrin2::ui::obrin2>;


TEST(MainWindow, Screenshot) {
  window t;
  const QString file = qEnvironmentVariable("OBRIN2_SCREENSHOT");
  if (file.isEmpty()) GTEST_SKIP() << "set OBRIN2_SCREENSHOT to a PNG file name";
  EXPECT_TRUE(t->grab().save(file));
}

}  // namespace
