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
  {
    const frame::neededtables tables = wendrix::readtables(s);
    EXPECT_TRUE(tables.usable() && tables.warnings.empty()) << tables.refusal;
  }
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

namespace {

wendrix::state started() {
  wendrix::state s;
  s.app.apppath = KORVEL_DATA_DIR;
  wendrix::setdefaults(s);
  {
    const frame::neededtables tables = wendrix::readtables(s);
    EXPECT_TRUE(tables.usable() && tables.warnings.empty()) << tables.refusal;
  }
  wendrix::followcase(s);
  EXPECT_TRUE(wendrix::readprofiletables(s).empty());
  return s;
}

// The new case's first recalculation, by hand. T 600 x 300 x 12 x 18 (A
// 12384, Aw 6984, Af 5400, ez 421.814, Iy 4.71365e8, Iz 4.05e7), fyp = fys
// = 225, t 20, s 600, l1 1500, l2 1900, S 6500, St 1500, As 4500, Sigx
// -100, Sigy -30, p 0, ufb 0.6; recommended factors for p = 0: k 1, m 8.
//   Widths: beta = 30 sqrt(225/210000) = 0.981981 < 1, C = 1; (1 +
//   1/0.964286)^2 = 4.149520; le1 = 600 (1 + 0.1 x 1.5 x 4.149520) =
//   973.457, le2 = 600 (1 + 0.1 x 2.166667 x 4.149520) = 1139.438, sep
//   1056.447; w1 = 6500 / sqrt(4 + 18.777778) = 1361.939, w2 = 6500 /
//   sqrt(4 + 11.703601) = 1640.264, seg 1501.101; lmean 1700.
//   At = 12384 + 20 x 1700 = 46384. Line load: (t + As/s) = 27.5; p0.4 =
//   0.4 x 27.5 x 225 / (210000 x 582) x (6500/1700)^2 / (1 - 600/6500) x
//   100 = 0.0326154 > p0.02 = 0.02 x 27.5 x 100 / 1700 = 0.0323529.
//   Girder induced, se 1501.101: Ae 42406.03, zp 126.1043, zt 483.8957,
//   I 2.107173e9, i 222.9135, SigE 2437.61. Torsion: C = 4 x 582 / 1700
//   x (20/12)^3 x sqrt(0.4) = 4.009685, beta 2.904981; SigET = 4909.85,
//   lambdaT = 0.214071 <= 0.6: SigT = 225. lambda 0.303815, mu = 0.0015
//   x 6500 x 483.8957 / 222.9135^2 = 0.094948: Sigacr 203.876. Siga = 30
//   x 46384 / 42406.03 = 32.814; M = 0.0326154 x 1700 x 6500^2 / 8:
//   Sigbs 67.245, Sigbp 17.524. UFs = 32.814/203.876 + 67.245 / (1 -
//   0.013462) / 225 = 0.160950 + 0.302947 = 0.464; UFp = |-0.145841 +
//   0.078946| = 0.067.
//   Plate induced, se 1056.447: Ae 33512.94, zp 159.5677, I 1.927928e9,
//   i 239.8497, SigE 2822.09; fy = 225; delta = 9.75 + 0.7 x 159.5677 x
//   (1 - 33512.94/46384) = 40.7448; lambda 0.282362, mu = 159.5677 x
//   40.7448 / 239.8497^2 = 0.113018: Sigacr 200.595. Siga = 30 x 46384 /
//   33512.94 = 41.522; q = p0: Sigbp 24.236, Sigbs 68.414. UFp = 41.522 /
//   200.595 + 24.236 / (1 - 0.014713) / 225 = 0.206994 + 0.109324 =
//   0.316; UFs = |-0.184542 + 0.304063 / 0.985287| = 0.124.
TEST(WendrixState, NewCaseRows) {
  wendrix::state s = started();
  const auto report = wendrix::recalculate(s);
  ASSERT_TRUE(report.complete()) << report.fault;
  const auto& in = s.girder;
  EXPECT_DOUBLE_EQ(in.stkpc, 1);
  EXPECT_DOUBLE_EQ(in.stksc, 1);
  EXPECT_EQ(in.stmpc, 8.0f);
  EXPECT_DOUBLE_EQ(in.stmsc, 8);
  EXPECT_DOUBLE_EQ(in.stks, 1);  // continuous: the sniped factors as set
  EXPECT_EQ(in.stms, 8.0f);
  const auto& r = s.results;
  EXPECT_NEAR(r.sep, 1056.447, 0.001);
  EXPECT_NEAR(r.seg, 1501.101, 0.001);
  EXPECT_DOUBLE_EQ(r.lmean, 1700);
  EXPECT_NEAR(r.p0, 0.0326154, 5e-8);
  const char* rows[4][3] = {
      {"UFp=Siga/Sigacr+Sigbp/(1-Siga/SigE)/Sigk = ",
       "41.5/200.6 + 24.2/(1 -41.5/2822.1)/225.0 = ", "0.32"},
      {"UFs=-Siga/Sigk+Sigbs/(1-Siga/SigE)/Sigk = ",
       "-41.5/225.0 + 68.4/(1-41.5/2822.1)/225.0 = ", "0.12"},
      {"UFs=Siga/Sigacr+Sigbs/(1-Siga/SigE)/Sigk = ",
       "32.8/203.9 + 67.2/(1-32.8/2437.6)/225.0 = ", "0.46"},
      {"UFp=-Siga/Sigk+Sigbp/(1-Siga/SigE)/Sigk = ",
       "-32.8/225.0 + 17.5/(1-32.8/2437.6)/225.0 = ", "0.07"},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(r.rows[i].label, rows[i][0]);
    EXPECT_EQ(r.rows[i].terms, rows[i][1]);
    EXPECT_EQ(r.rows[i].uftext, rows[i][2]);
    EXPECT_EQ(r.rows[i].colour, 2);
    EXPECT_EQ(r.rows[i].limittext, "  < 0.60");
  }
}

TEST(WendrixState, RecalculationLooksTheYieldStressesUpFirst) {
  // A thicker plate moves the plate into the next band of S235JRG2: t 45
  // (40 < t <= 100) gives 215; a girder of row 2 (S355J2G3) with tmat 18
  // gives 345. The user rows keep what is typed.
  wendrix::state s = started();
  s.girder.t = 45;
  s.girder.stiffmat = 2;
  ASSERT_TRUE(wendrix::recalculate(s).complete());
  EXPECT_EQ(s.girder.fyp, 215.0f);
  EXPECT_EQ(s.girder.fys, 345.0f);
  s.girder.platemat = s.matpl.last;
  s.girder.fyp = 390;
  ASSERT_TRUE(wendrix::recalculate(s).complete());
  EXPECT_EQ(s.girder.fyp, 390.0f);
}

TEST(WendrixState, ZeroPlateThicknessThenAGoodOne) {
  wendrix::state s = started();
  ASSERT_TRUE(wendrix::recalculate(s).complete());
  const std::string row3 = s.results.rows[2].terms;
  s.girder.t = 0;
  const auto bad = wendrix::recalculate(s);
  EXPECT_EQ(bad.stoppedat, 1);
  EXPECT_EQ(s.results.fault.reason, "plate thickness t = 0 is not greater than 0");
  s.girder.t = 20;
  ASSERT_TRUE(wendrix::recalculate(s).complete());
  EXPECT_EQ(s.results.fault.step, 0);
  EXPECT_EQ(s.results.rows[2].terms, row3);
}

}  // namespace
