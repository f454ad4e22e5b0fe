// The state object of the girder calculator at start-up: the new case, the
// report page, the shipped tables and the lookups that follow.
#include <gtest/gtest.h>

#include "wendrix/core/state.h"

namespace {

TEST(WendrixState, NewCaseWithPageMeasurement) {
  wendrix::state s;
  s.app.curfile = "/tmp/old.wx";
  wendrix::setdefaults(s, [](frame::printlayout& pl) {
    // What the page measurement of the frame does: the columns measured,
    // the left margin a tenth of them.
    pl.pagecols = 111;
    pl.leftmargin = 11.1;
  });
  EXPECT_EQ(s.app.curfile, "New File");
  EXPECT_EQ(s.pl.fontsize, 11.0f);
  EXPECT_EQ(s.pl.drawwidth, 4);
  EXPECT_EQ(s.pl.pagelines, 64);
  EXPECT_EQ(s.pl.pagecols, 111);
  EXPECT_DOUBLE_EQ(s.pl.leftmargin, 11.1);
  EXPECT_EQ(s.girder.proj, "Project");
  EXPECT_EQ(s.profile.proftype, profiles::proftypes::tbuiltup);
}

TEST(WendrixState, NoPrinterStillSetsTheNewCase) {
  wendrix::state s;
  wendrix::setdefaults(s);
  EXPECT_EQ(s.app.curfile, "New File");
  EXPECT_EQ(s.pl.fontsize, 11.0f);
  EXPECT_EQ(s.pl.pagelines, 64);
  EXPECT_EQ(s.girder.lg, 6500);
}

TEST(WendrixState, StartUpLookups) {
  wendrix::state s;
  s.app.apppath = KORVEL_DATA_DIR;
  wendrix::setdefaults(s);
  EXPECT_TRUE(wendrix::readtables(s).empty());
  EXPECT_TRUE(wendrix::readprofiletables(s).empty());
  wendrix::followcase(s);

  // Shipped row 0 (S235JRG2): 235 up to 16 mm, 225 up to 40 mm. The plate
  // is 20 mm thick, the girder's governing thickness is tf = 18: both 225.
  EXPECT_EQ(s.girder.fyp, 225.0f);
  EXPECT_EQ(s.girder.fys, 225.0f);
  EXPECT_EQ(s.stiffprof, "Built-up: T 600x300x12.0x18.0");

  // T 600 x 300 x 12 x 18 by hand: hw = 582, Aw = 12 * 582 = 6984,
  // Af = 300 * 18 = 5400, A = 12384; g = 12384 * 7850 / 1e6 = 97.214;
  // ez = (5400 * 591 + 12 * 582^2 / 2) / 12384
  //    = (3191400 + 2032344) / 12384 = 421.814;
  // Iy = (300 * 18^3 + 12 * 582^3) / 12 + 5400 * (591 - 421.814)^2
  //      + 6984 * (291 - 421.814)^2
  //    = 197283168 + 154569159 + 119512236 = 4.71365e8;
  // Iz = 5400 * 300^2 / 12 = 4.05e7; tmat = 18.
  EXPECT_TRUE(s.props.valid);
  EXPECT_NEAR(s.props.a, 12384, 1e-9);
  EXPECT_NEAR(s.props.aw, 6984, 1e-9);
  EXPECT_NEAR(s.props.af, 5400, 1e-3);
  EXPECT_NEAR(s.props.g, 97.214, 1e-3);
  EXPECT_NEAR(s.props.ez, 421.814, 1e-3);
  EXPECT_NEAR(s.props.iy, 4.71365e8, 1e3);
  EXPECT_NEAR(s.props.iz, 4.05e7, 1);
  EXPECT_DOUBLE_EQ(s.props.tmat, 18);
  EXPECT_EQ(s.tables.hprof.last, 40);  // 41 shipped HP rows
}

TEST(WendrixState, UserRowsKeepTheTypedYieldStresses) {
  wendrix::state s;
  s.app.apppath = KORVEL_DATA_DIR;
  wendrix::setdefaults(s);
  wendrix::readtables(s);
  s.girder.platemat = s.matpl.last;
  s.girder.stiffmat = s.matst.last;
  s.girder.fyp = 400;
  s.girder.fys = 410;
  wendrix::followcase(s);
  EXPECT_EQ(s.girder.fyp, 400.0f);
  EXPECT_EQ(s.girder.fys, 410.0f);
}

}  // namespace
