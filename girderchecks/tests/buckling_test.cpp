// The girder buckling check against hand-worked values: the two worked
// cases, the recommended factors and the special roads of the check.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cases.h"

namespace {

using girdertest::fixture;

struct rowexpect {
  const char* terms;
  const char* uf;
  int colour;
};

void expectrows(const fixture& f, const rowexpect (&rows)[4]) {
  static const char* labels[4] = {
      "UFp=Siga/Sigacr+Sigbp/(1-Siga/SigE)/Sigk = ",
      "UFs=-Siga/Sigk+Sigbs/(1-Siga/SigE)/Sigk = ",
      "UFs=Siga/Sigacr+Sigbs/(1-Siga/SigE)/Sigk = ",
      "UFp=-Siga/Sigk+Sigbp/(1-Siga/SigE)/Sigk = ",
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(f.r.rows[i].label, labels[i]);
    EXPECT_EQ(f.r.rows[i].terms, rows[i].terms);
    EXPECT_EQ(f.r.rows[i].uftext, rows[i].uf);
    EXPECT_EQ(f.r.rows[i].colour, rows[i].colour);
    EXPECT_EQ(f.r.rows[i].limittext, "  < 0.60");
  }
}

// The two worked cases in one table.
//
// T girder 600 x 200 x 10 x 20, continuous, user factors k 1, m 8 (see
// cases.h). Widths: beta 2.46692, C 0.598198, sep 548.708, seg 1664.101,
// lmean 2000 (effwidth_test). At = 9800 + 10 x 2000 = 29800.
//   Line load: Sigxm = -50; (t + As/s) = 10 + 5.505 = 15.505;
//   p0.4 = 0.4 x 15.505 x 355 / (210000 x 580) x 3^2 / (1 - 0.1) x 50
//        = 0.0090382; p0.02 = 0.02 x 15.505 x 50 / 2000 = 0.0077525;
//   p0 = 0.0090382; q = 0.06 + 0.0090382 girder induced, 0 plate induced.
//   Girder induced, se 1664.101: Ae 26441.006, zp 154.7218, zt 450.2782,
//   I 1.450744e9, i 234.2375, SigE = pi^2 x 210000 x 234.2375^2 / 6000^2
//   = 3158.85.
//   Torsion: C = 4 x 580 / 2000 x 1 x sqrt(0.4) = 0.733648, beta =
//   2.400945 / 0.933648 = 2.571573, G = 80769.23;
//   SigET = 2.571573 x 80769.23 x (10/580)^2 x (5800 + 4000 x 4) / (5800 +
//   12000) + pi^2 x 210000 x 13333333 / ((4000 + 1933.33) x 6000^2)
//   = 75.618 + 129.377 = 204.995 (with the slip's factor 2.6 on the second
//   term it was 412.0); lambdaT = sqrt(345 / 204.995) = 1.297293;
//   mu = 0.35 x 0.697293 = 0.244052 (the slip's 0.007 gave 340.7),
//   F = 1 + 0.244052 + 1.682969 = 2.927021,
//   SigT = 345 (F - sqrt(F^2 - 4 x 1.682969)) / (2 x 1.682969) = 161.145.
//   Column: lambda = sqrt(161.145 / 3158.85) = 0.225862; lambdaT >= 0.6 so
//   mu = 0.00345 x 6000 x 450.2782 / 234.2375^2 = 0.169879; Sigacr =
//   136.845. Siga = 90 x 29800 / 26441.006 = 101.433. M = 0.0690382 x
//   2000 x 6000^2 / 8: Sigbs = M / (I/zt) = 192.851, Sigbp = M / (I/zp)
//   = 66.266. UFs = 101.433/136.845 + 192.851 / (1 - 101.433/3158.85) /
//   161.145 = 0.74123 + 1.23645 = 1.978 (red); UFp = |-0.62946 + 0.42488|
//   = 0.205 (green).
//   Plate induced, se 548.708: Ae 15287.084, zp 267.6115, I 9.888187e8,
//   i 254.3291, SigE 3723.99; fy = (355 x 10 x 548.708 + 345 x 9800) /
//   15287.084 = 348.589; delta = 9 + 0.7 x 267.6115 x (1 - 15287.084 /
//   29800) = 100.2308; lambda = sqrt(348.589 / 3723.99) = 0.305952;
//   mu = 267.6115 x 100.2308 / 254.3291^2 = 0.414680; Sigacr = 241.499.
//   Siga = 90 x 29800 / 15287.084 = 175.442; q = 0: UFp = 175.442/241.499
//   = 0.726 (red, above 0.60); UFs = 175.442/345 = 0.509.
//
// Flat bar 350 x 30, continuous, user factors (see cases.h). Widths: beta
// 0.532539 (C 1), sep capped at 2000, seg 1200. At = 10500 + 45 x 2000 =
// 100500.
//   Line load: (t + As/s) = 47.5; p0.4 = 0.4 x 47.5 x 335 / (210000 x
//   350) x (1.5)^2 / (1 - 0.2) x 50 = 0.0121779; p0.02 = 0.02 x 47.5 x 50
//   / 2000 = 0.02375 governs; q = -0.10 + 0.02375 < 0 gives 0 girder
//   induced, q = 0.02375 + 0.10 = 0.12375 plate induced.
//   Girder induced, se 1200: Ae 64500, zp 32.1512, zt 340.3488, I
//   4.591922e8, i 84.3757, SigE 1639.50. Torsion: C = 4 x 350 / 2000 x
//   1.5^3 x sqrt(0.4) = 1.494176, beta = 2.763897; SigET = 80769.23 x
//   (30/350)^2 x (2.763897 + 2 x (350/1500)^2) = 1704.73; lambdaT =
//   sqrt(345 / 1704.73) = 0.449865 <= 0.6, SigT = 345. Column: lambda =
//   sqrt(345 / 1639.50) = 0.458727, mu = 0.0015 x 3000 x 340.3488 /
//   84.3757^2 = 0.215128, Sigacr 274.173. Siga = 60 x 100500 / 64500 =
//   93.488. UFs = 93.488 / 274.173 = 0.341; UFp = 93.488 / 345 = 0.271.
//   Plate induced, se 2000: Ae 100500 = At, zp 20.6343, I 4.891502e8,
//   i 69.7651, SigE 3113.51; fy = (335 x 45 x 2000 + 345 x 10500) /
//   100500 = 336.045; delta = 4.5; lambda = 0.328529, mu = 20.6343 x 4.5
//   / 69.7651^2 = 0.019078; Sigacr 329.026; Siga = 60. M = 0.12375 x 2000
//   x 3000^2 / 16: Sigbp 5.873, Sigbs 100.146. UFp = 60/329.026 + 5.873 /
//   (1 - 60/3113.51) / 335 = 0.182358 + 0.017874 = 0.200; UFs = |-60/345 +
//   (100.146/345) / 0.980729| = |-0.173913 + 0.295982| = 0.122.
//
// The T girder with sniped ends (the user's k 1, m 8 for both cases): the
// sections, SigE, SigT and the loads as above.
//   Girder induced: lambda 0.225862 >= 0.2, mu = 0.65 x 0.025862 =
//   0.016810, F = 1 + 0.016810 + 0.051014 = 1.067824, Sigacr = 161.145 x
//   (1.067824 - sqrt(1.140248 - 0.204056)) / 0.102028 = 158.343; UFs =
//   101.433/158.343 + 1.23645 = 0.64059 + 1.23645 = 1.877.
//   Plate induced: lambda 0.305952, mu = 0.65 x 0.105952 = 0.068869, F =
//   1.162476, Sigacr = 348.589 x (1.162476 - sqrt(1.351350 - 0.374428)) /
//   0.187214 = 324.138; UFp = 175.442/324.138 = 0.541.
//
// The T girder continuous with recommended factors: p 0.06 > 0 gives k 0.6
// and m 16 girder induced, k 1 and m 8 plate induced.
//   Girder induced: SigE = 3158.85 / 0.6^2 = 8774.59, lambda = sqrt(161.145
//   / 8774.59) = 0.135517, mu 0.169879 as above (no cut-off for continuous
//   ends): Sigacr = 137.428. Sigbs = 192.851 x 8/16 = 96.426, Sigbp 33.133;
//   1 - Siga/SigE = 0.988440. UFs = 101.433/137.428 + 96.426 / 0.988440 /
//   161.145 = 0.738086 + 0.605376 = 1.343; UFp = |-0.629455 + 33.133 /
//   0.988440 / 161.145| = 0.421.
//   Plate induced: unchanged from the user's k 1, m 8.
TEST(GirderBuckling, WorkedCases) {
  struct workedcase {
    const char* what;
    fixture (*build)();
    double siget, lambdat, sigt, sigacrgi, p0;
    rowexpect rows[4];
  } cases[] = {
      {"T girder",
       girdertest::tgirder,
       204.995,
       1.297293,
       161.145,
       136.845,
       0.0090382,
       {{"175.4/241.5 + 0.0/(1 -175.4/3724.0)/355.0 = ", "0.73", 4},
        {"-175.4/345.0 + 0.0/(1-175.4/3724.0)/345.0 = ", "0.51", 2},
        {"101.4/136.8 + 192.9/(1-101.4/3158.9)/161.1 = ", "1.98", 4},
        {"-101.4/161.1 + 66.3/(1-101.4/3158.9)/161.1 = ", "0.20", 2}}},
      {"flat bar, pressure on the plate side",
       girdertest::flatbar,
       1704.73,
       0.449865,
       345,
       274.173,
       0.02375,
       {{"60.0/329.0 + 5.9/(1 -60.0/3113.5)/335.0 = ", "0.20", 2},
        {"-60.0/345.0 + 100.1/(1-60.0/3113.5)/345.0 = ", "0.12", 2},
        {"93.5/274.2 + 0.0/(1-93.5/1639.5)/345.0 = ", "0.34", 2},
        {"-93.5/345.0 + 0.0/(1-93.5/1639.5)/345.0 = ", "0.27", 2}}},
      {"T girder, sniped",
       [] {
         fixture f = girdertest::tgirder();
         f.in.sniped = 1;
         f.in.snipedno = 1;
         return f;
       },
       204.995,
       1.297293,
       161.145,
       158.343,
       0.0090382,
       {{"175.4/324.1 + 0.0/(1 -175.4/3724.0)/355.0 = ", "0.54", 2},
        {"-175.4/345.0 + 0.0/(1-175.4/3724.0)/345.0 = ", "0.51", 2},
        {"101.4/158.3 + 192.9/(1-101.4/3158.9)/161.1 = ", "1.88", 4},
        {"-101.4/161.1 + 66.3/(1-101.4/3158.9)/161.1 = ", "0.20", 2}}},
      {"T girder, recommended factors for pressure on the girder side",
       [] {
         fixture f = girdertest::tgirder();
         f.in.contno = 0;
         return f;
       },
       204.995,
       1.297293,
       161.145,
       137.428,
       0.0090382,
       {{"175.4/241.5 + 0.0/(1 -175.4/3724.0)/355.0 = ", "0.73", 4},
        {"-175.4/345.0 + 0.0/(1-175.4/3724.0)/345.0 = ", "0.51", 2},
        {"101.4/137.4 + 96.4/(1-101.4/8774.6)/161.1 = ", "1.34", 4},
        {"-101.4/161.1 + 33.1/(1-101.4/8774.6)/161.1 = ", "0.42", 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture f = c.build();
    const auto report = f.run();
    ASSERT_TRUE(report.complete()) << report.fault;
    EXPECT_NEAR(f.r.siget, c.siget, 0.005);
    EXPECT_NEAR(f.r.lambdat, c.lambdat, 5e-6);
    EXPECT_NEAR(f.r.sigt, c.sigt, 0.0005);
    EXPECT_NEAR(f.r.girdind.sigacr, c.sigacrgi, 0.0005);
    EXPECT_NEAR(f.r.p0, c.p0, 5e-8);
    expectrows(f, c.rows);
  }
}

// The values on the way of the T girder that the rows round.
TEST(GirderBuckling, WorkedTGirderOnTheWay) {
  fixture f = girdertest::tgirder();
  ASSERT_TRUE(f.run().complete());
  const auto& gi = f.r.girdind;
  const auto& pl = f.r.plind;
  EXPECT_NEAR(gi.sige, 3158.85, 0.005);
  EXPECT_NEAR(gi.lambda, 0.225862, 5e-6);
  EXPECT_NEAR(gi.siga, 101.433, 0.0005);
  EXPECT_NEAR(gi.sigbs, 192.851, 0.0005);
  EXPECT_NEAR(gi.sigbp, 66.266, 0.0005);
  EXPECT_NEAR(gi.ufs, 1.97769, 5e-5);
  EXPECT_NEAR(gi.ufp, 0.20459, 5e-5);
  EXPECT_FALSE(gi.notpassed);
  EXPECT_NEAR(pl.sige, 3723.99, 0.005);
  EXPECT_NEAR(pl.lambda, 0.305952, 5e-6);
  EXPECT_NEAR(pl.sigacr, 241.499, 0.0005);
  EXPECT_NEAR(pl.siga, 175.442, 0.0005);
  EXPECT_EQ(pl.sigbp, 0);
  EXPECT_EQ(pl.sigbs, 0);
  EXPECT_NEAR(pl.ufp, 0.72647, 5e-5);
  EXPECT_NEAR(pl.ufs, 0.50853, 5e-5);
}

TEST(GirderBuckling, RecommendedFactors) {
  struct factorcase {
    const char* what;
    std::int16_t sniped;
    double p;
    double stkpc, stksc;
    float stmpc;
    double stmsc, stks;
    float stms;
  } cases[] = {
      // The continuous factors by the sign of p; the sniped ones untouched
      // (7 and 9 stand for what the user typed).
      {"p = 0", 0, 0, 1, 1, 8, 8, 7, 9},
      {"p > 0, girder side", 0, 0.01, 1, 0.6, 8, 16, 7, 9},
      {"p < 0, plate side", 0, -0.01, 0.6, 1, 16, 8, 7, 9},
      // Sniped: k 0.8, m 8; the continuous ones untouched (2, 3, 4, 5).
      {"sniped", 1, 0.01, 2, 3, 4, 5, 0.8, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture f = girdertest::tgirder();
    f.in.contno = 0;
    f.in.snipedno = 0;
    f.in.sniped = c.sniped;
    f.in.p = c.p;
    f.in.stkpc = 2;
    f.in.stksc = 3;
    f.in.stmpc = 4;
    f.in.stmsc = 5;
    f.in.stks = 7;
    f.in.stms = 9;
    ASSERT_TRUE(f.run().complete());
    EXPECT_DOUBLE_EQ(f.in.stkpc, c.stkpc);
    EXPECT_DOUBLE_EQ(f.in.stksc, c.stksc);
    EXPECT_EQ(f.in.stmpc, c.stmpc);
    EXPECT_DOUBLE_EQ(f.in.stmsc, c.stmsc);
    EXPECT_DOUBLE_EQ(f.in.stks, c.stks);
    EXPECT_EQ(f.in.stms, c.stms);
  }
  // The user's own factors stay, continuous and sniped.
  fixture f = girdertest::tgirder();
  f.in.stksc = 0.7;
  f.in.stmsc = 12;
  ASSERT_TRUE(f.run().complete());
  EXPECT_DOUBLE_EQ(f.in.stksc, 0.7);
  EXPECT_DOUBLE_EQ(f.in.stmsc, 12);
  f.in.sniped = 1;
  f.in.snipedno = 1;
  f.in.stks = 0.9;
  f.in.stms = 10;
  ASSERT_TRUE(f.run().complete());
  EXPECT_DOUBLE_EQ(f.in.stks, 0.9);
  EXPECT_EQ(f.in.stms, 10.0f);
}

TEST(GirderBuckling, BasicUsageFactorOfOneOrMoreFreesTheTorsion) {
  // ufb >= 1: C = 0, beta = 0.2 / 0.2 = 1. Flat bar: SigET = 80769.23 x
  // (30/350)^2 x (1 + 2 x (350/1500)^2) = 593.407 x 1.108889 = 658.022.
  for (float ufb : {1.0f, 1.5f}) {
    SCOPED_TRACE(ufb);
    fixture f = girdertest::flatbar();
    f.in.ufb = ufb;
    ASSERT_TRUE(f.run().complete());
    EXPECT_NEAR(f.r.siget, 658.022, 0.0005);
  }
}

TEST(GirderBuckling, TensionAlongTheGirderGivesNoAxialStress) {
  // sigy1 > 0: Siga = 0 in both cases; with no pressure on the plate side
  // the plate-induced case has only the line load, q = p0 - p = 0.0090382
  // - 0.06 < 0, so nothing at all; the girder-induced rows keep the
  // bending of the T girder: Sigbs 192.851 over SigT 161.145 = 1.19675.
  fixture f = girdertest::tgirder();
  f.in.sigy1 = 20;
  ASSERT_TRUE(f.run().complete());
  EXPECT_EQ(f.r.girdind.siga, 0);
  EXPECT_EQ(f.r.plind.siga, 0);
  EXPECT_EQ(f.r.rows[0].terms, "0.0/241.5 + 0.0/(1 -0.0/3724.0)/355.0 = ");
  EXPECT_EQ(f.r.rows[1].terms, "0.0/345.0 + 0.0/(1-0.0/3724.0)/345.0 = ");
  EXPECT_EQ(f.r.rows[2].terms, "0.0/136.8 + 192.9/(1-0.0/3158.9)/161.1 = ");
  EXPECT_EQ(f.r.rows[2].uftext, "1.20");
  EXPECT_EQ(f.r.rows[3].terms, "0.0/161.1 + 66.3/(1-0.0/3158.9)/161.1 = ");
}

TEST(GirderBuckling, TensionAcrossTheGirderGivesNoLineLoad) {
  // Sigxm = (20 - 10) / 2 > 0: p0 = 0, q = p = 0.06 girder induced.
  fixture f = girdertest::tgirder();
  f.in.sigx1 = 20;
  f.in.sigx2 = -10;
  ASSERT_TRUE(f.run().complete());
  EXPECT_EQ(f.r.p0, 0);
  // Sigbs = 192.851 x 0.06 / 0.0690382 = 167.604.
  EXPECT_NEAR(f.r.girdind.sigbs, 167.604, 0.0005);
}

TEST(GirderBuckling, ClosedSectionsUseTheYieldStressAsTorsionalStrength) {
  // RHS 600 x 200 x 10 (sharp corners) and U 400 x 200 x 12 x 10 in the T
  // girder's case; SigT = fys = 345, lambdaT 0, so c = 0.0015.
  //   RHS: A = 600 x 200 - 580 x 180 = 15600, ez 300, Iy = (200 x 600^3 -
  //   180 x 580^3) / 12 = 6.7332e8; the line load over hw' = H - tw = 590:
  //   p0 = 0.4 x 15.505 x 355 / (210000 x 590) x 10 x 50 = 0.0088850;
  //   lambda = sqrt(345 / SigE) = 0.368538, mu = 0.0015 x 6000 x zt / i^2
  //   = 0.093309, Sigacr = 311.831.
  //   U (web depth 400, legs 200 high): Ao 80000, Ai = 380 x 188 = 71440,
  //   A 8560, ez = (80000 x 100 - 71440 x 94) / 8560 = 150.0748, zt = B +
  //   t/2 - zp; hw' = B - tw = 188: p0 = 0.0278839; lambda 0.947298,
  //   Sigacr 228.881.
  struct closedcase {
    const char* what;
    std::int16_t type;
    double h, b, tw, tf;
    double p0, lambda, sigacr;
  } cases[] = {
      {"RHS", profiles::proftypes::rhs, 600, 200, 10, 10, 0.0088850, 0.368538, 311.831},
      {"U", profiles::proftypes::u, 400, 200, 12, 10, 0.0278839, 0.947298, 228.881},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture f = girdertest::tgirder();
    f.profile.proftype = c.type;
    f.profile.h = c.h;
    f.profile.b = c.b;
    f.profile.tw = c.tw;
    f.profile.tf = c.tf;
    f.profile.r = 0;
    f.profile.ri = 0;
    f.profileprops();
    ASSERT_TRUE(f.run().complete());
    EXPECT_EQ(f.r.sigt, 345);
    EXPECT_EQ(f.r.lambdat, 0);
    EXPECT_NEAR(f.r.p0, c.p0, 5e-8);
    EXPECT_NEAR(f.r.girdind.lambda, c.lambda, 5e-6);
    EXPECT_NEAR(f.r.girdind.sigacr, c.sigacr, 0.001);
  }
}

TEST(GirderBuckling, StockyGirderCutOffs) {
  // The flat bar over S = St = 1000: seg = 1000 / sqrt(4 + 0.25) = 485.071,
  // sep 2000. Girder induced lambda = 0.117857, plate induced (k 1) lambda
  // = 0.182516, both below 0.2. fys 345 (lambdaT <= 0.6).
  //   Sniped: Sigacr = SigT = 345 and Sigacr = fyp = 335 (not the mixed
  //   fy 336.045).
  //   Continuous (k 0.6 plate induced: lambda 0.109510): the girder-induced
  //   case has no cut-off, Sigacr = Phi(345, 0.0015 x 1000 x zt / i^2,
  //   0.117857) = 332.012; the plate-induced case keeps it, 335.
  struct stockycase {
    const char* what;
    std::int16_t sniped;
    double lambdagi, sigacrgi, lambdapl, sigacrpl;
  } cases[] = {
      {"sniped", 1, 0.117857, 345, 0.182516, 335},
      {"continuous", 0, 0.117857, 332.012, 0.109510, 335},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture f = girdertest::flatbar();
    f.in.lg = 1000;
    f.in.lt = 1000;
    f.in.sniped = c.sniped;
    f.in.snipedno = 1;
    f.in.stks = 1;
    f.in.stms = 8;
    ASSERT_TRUE(f.run().complete());
    EXPECT_NEAR(f.r.seg, 485.071, 0.0005);
    EXPECT_NEAR(f.r.girdind.lambda, c.lambdagi, 5e-6);
    EXPECT_NEAR(f.r.girdind.sigacr, c.sigacrgi, 0.0005);
    EXPECT_NEAR(f.r.plind.lambda, c.lambdapl, 5e-6);
    EXPECT_NEAR(f.r.plind.sigacr, c.sigacrpl, 1e-9);
  }
}

// The plate-induced UFs takes Sigbs/fys in single precision, which decides
// a verdict at its limit. The flat bar of the worked case with tension
// along the girder (Sigy 10: Siga = 0, 1 - Siga/SigE = 1) and across it
// (Sigx 10: p0 = 0), p = -0.3 on the plate side, so q = 0.3:
//   se = 2000: Ae = 10500 + 45 x 2000 = 100500, zp = 10500 x 197.5 /
//   100500 = 20.634328, zt = 372.5 - zp = 351.865672, I = 107187500 + 2000
//   x 45^3 / 12 + 10500 (197.5 - zp)^2 + 2000 x 45 x zp^2 = 489150186.567,
//   Ws = I / zt = 1390161.718;
//   M / m = 0.3 x 2000 x 3000^2 / 16 = 3.375e8, Sigbs = 3.375e8 / Ws =
//   242.7775097, stored in single precision: 242.77751159667969;
//   Sigbs / fys = 242.77751159667969 / 345 = 0.70370293216, whose single is
//   0.70370292663574219 (the single of 0.7037029).
// With ufb typed 0.7037029 (that same single) UFs equals ufb and passes,
// green; kept in double the quotient would exceed it and show red.
TEST(GirderBuckling, PlateInducedUFsTakesItsQuotientInSinglePrecision) {
  fixture f = girdertest::flatbar();
  f.in.sigy1 = 10;
  f.in.sigx1 = 10;
  f.in.sigx2 = 10;
  f.in.p = -0.3;
  f.in.ufb = 0.7037029f;
  ASSERT_EQ(static_cast<double>(f.in.ufb), 0.70370292663574219);
  ASSERT_TRUE(f.run().complete());
  EXPECT_EQ(f.r.p0, 0);
  EXPECT_EQ(f.r.plind.siga, 0);
  EXPECT_EQ(f.r.plind.sigbs, 242.77751159667969f);
  EXPECT_EQ(f.r.plind.ufs, 0.70370292663574219);
  EXPECT_EQ(f.r.rows[1].terms, "0.0/345.0 + 242.8/(1-0.0/3113.5)/345.0 = ");
  EXPECT_EQ(f.r.rows[1].uftext, "0.70");
  EXPECT_EQ(f.r.rows[1].limittext, "  < 0.70");
  EXPECT_EQ(f.r.rows[1].colour, 2);
  // The next single below: the same UFs exceeds it.
  f.in.ufb = std::nextafter(0.7037029f, 0.0f);
  ASSERT_TRUE(f.run().complete());
  EXPECT_EQ(f.r.rows[1].colour, 4);
}

TEST(GirderBuckling, UsageFactorEqualToTheLimitPasses) {
  // The plate-induced UFp is kept in single precision, as ufb is, and
  // does not depend on ufb: with ufb set to it exactly the row is green; a
  // hair less and it is red.
  fixture f = girdertest::tgirder();
  ASSERT_TRUE(f.run().complete());
  const float ufp = f.r.plind.ufp;
  f.in.ufb = ufp;
  ASSERT_TRUE(f.run().complete());
  ASSERT_EQ(f.r.plind.ufp, ufp);
  EXPECT_EQ(f.r.rows[0].colour, 2);
  f.in.ufb = std::nextafter(ufp, 0.0f);
  ASSERT_TRUE(f.run().complete());
  EXPECT_EQ(f.r.rows[0].colour, 4);
}

}  // namespace
