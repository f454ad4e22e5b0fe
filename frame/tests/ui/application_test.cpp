// What every program sets up at start: the number locale, the state.
#include "frame/ui/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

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
  // The windows' fonts are made on the face that stands in, by its name.
  using frame::ui::facefamily;
  EXPECT_EQ(facefamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(facefamily("arial"), "Liberation Sans");
  EXPECT_EQ(facefamily("Arial"), "Liberation Sans");
  EXPECT_EQ(facefamily("Rockwell"), "DejaVu Serif");
  EXPECT_EQ(facefamily("DejaVu Sans"), "DejaVu Sans");
  EXPECT_EQ(facefamily("No Such Face"), "No Such Face");
  EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
  EXPECT_EQ(QApplication::font().pointSizeF(), 8);
}

// fonts-wine's scalable Tahoma is registered at set-up (the tests' main
// sets up as the programs do): "Tahoma" is that face, regular and bold,
// narrower than its stand-in; taken away, Tahoma falls back to DejaVu Sans.
TEST(Fonts, TheMetricCompatibleTahoma) {
  if (!frame::ui::designfontsregistered()) GTEST_SKIP() << "no fonts-wine here";
  const auto tahoma = [](bool bold = false) {
    QFont f("Tahoma");
    f.setPointSizeF(9);
    f.setBold(bold);
    return f;
  };
  EXPECT_EQ(QFontInfo(tahoma()).family(), "Tahoma");
  EXPECT_EQ(QFontInfo(tahoma(true)).family(), "Tahoma");
  EXPECT_TRUE(QFontInfo(tahoma(true)).bold());
  // A face the system has keeps no substitutes (they would make Qt search
  // every fallback face for it).
  EXPECT_EQ(frame::ui::facefamily("Tahoma"), "Tahoma");
  EXPECT_TRUE(QFont::substitutes("Tahoma").isEmpty());
  const double width = QFontMetricsF(tahoma()).horizontalAdvance("3273.0");
  EXPECT_TRUE(frame::ui::registerdesignfonts());  // again: nothing changes
  frame::ui::removedesignfonts();
  EXPECT_FALSE(frame::ui::designfontsregistered());
  EXPECT_EQ(QFontInfo(tahoma()).family(), "DejaVu Sans");
  EXPECT_EQ(frame::ui::facefamily("Tahoma"), "DejaVu Sans");
  EXPECT_FALSE(QFont::substitutes("Tahoma").isEmpty());
  EXPECT_GT(QFontMetricsF(tahoma()).horizontalAdvance("3273.0"), 1.08 * width);
  EXPECT_TRUE(frame::ui::registerdesignfonts());
  EXPECT_EQ(QFontInfo(tahoma()).family(), "Tahoma");
  EXPECT_EQ(frame::ui::facefamily("Tahoma"), "Tahoma");
  EXPECT_TRUE(QFont::substitutes("Tahoma").isEmpty());
}

}  // namespace
