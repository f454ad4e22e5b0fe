// What every program sets up at start: the number locale, the state.
#include "frame/ui/application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>

#include "frame/core/convnum.h"
#include "frame/core/numfmt.h"

namespace {

class NumberLocale : public ::testing::Test {
 protected:
  void TearDown() override { frame::ui::applynumberlocale(QLocale::c()); }
};

TEST_F(NumberLocale, AGermanLocaleGivesADecimalComma) {
  frame::ui::applynumberlocale(QLocale(QLocale::German));
  EXPECT_EQ(frame::currentnumberlocale().decimal, ",");
  EXPECT_EQ(frame::currentnumberlocale().group, ".");
  EXPECT_EQ(frame::fmt(2.5, "#0.00"), "2,50");
  frame::appstate st;
  frame::checkdecsep(st);
  EXPECT_EQ(st.decimalcomma, -1);  // "1,1" sorts before "1.1"
  std::string typed = "2.5";
  EXPECT_FLOAT_EQ(frame::convnum(typed, st), 2.5f);
  EXPECT_EQ(typed, "2,5");
}

TEST_F(NumberLocale, ThePointLocaleGivesNone) {
  frame::ui::applynumberlocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
  frame::appstate st;
  frame::checkdecsep(st);
  EXPECT_EQ(st.decimalcomma, 0);
  EXPECT_EQ(frame::fmt(2.5, "#0.00"), "2.50");
}

TEST(StartState, TheProgramFolderForTablesAndDialogs) {
  frame::appstate st;
  struct win : frame::mainwindow {
  } w;
  frame::ui::startstate(st, &w);
  EXPECT_EQ(st.mainform, &w);
  EXPECT_EQ(st.apppath, QCoreApplication::applicationDirPath().toStdString());
  EXPECT_EQ(st.lastdir, st.apppath);
  EXPECT_EQ(st.curfile, "New File");
}

TEST(Fonts, TheDesignFontsHaveStandIns) {
  // "arial" must be measured with Arial's metrics: Liberation Sans.
  EXPECT_EQ(QFontInfo(QFont("arial")).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(QFont("MS Sans Serif")).family(), "Liberation Sans");
  EXPECT_EQ(QCoreApplication::applicationName(), "korveltest");
}

}  // namespace
