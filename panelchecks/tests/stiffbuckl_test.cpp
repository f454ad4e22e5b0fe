// Stiffener buckling: recommended factors, resistance, load side, usage
// factors and rows.
#include <gtest/gtest.h>

#include "cases.h"
#include "frame/core/numerics.h"

namespace {

using panelchecks::calcstiffbuckl;

// The worked stiffener case, its records set directly: a continuous
// stiffener with recommended factors and lt, E 210000, t 20, l = lg = 3000,
// fyp = fys = 235, L built up 200 x 9 x 12 with A 2772, Aw 1692, Af 1080,
// ez 133, Iy 1.159e7, Iz 1.810e6, smean = wmean = 600, lvmean 3000, sigxstiff
// -100, sigyeq -30, tau 40, p 0, stind.se 500, plind.se 450, eta 0.515 (SLS).
casetest::fixture worked() {
  casetest::fixture f = casetest::workedcase();
  auto& in = f.pc.input;
  in.lg = 3000;
  auto& d = f.pc.stress;
  d.sigxstiff = -100;
  d.sigyeq = -30;
  d.smean = 600;
  d.wmean = 600;
  d.lvmean = 3000;
  d.pstiff = 0;
  d.pplate = 0;
  f.pc.plate.ufbucksls[1] = 0.515;
  f.pc.plate.ufbucksls[2] = 0.515;
  f.pc.stind.se = 500;
  f.pc.plind.se = 450;
  f.props.a = 2772;
  f.props.aw = 1692;
  f.props.af = 1080;
  f.props.ez = 133;
  f.props.iy = 1.159e7;
  f.props.iz = 1.810e6f;
  return f;
}

void pressure(casetest::fixture& f, float p) {
  f.pc.input.p = p;
  f.pc.stress.pstiff = p > 0 ? p : 0.0f;
  f.pc.stress.pplate = p > 0 ? 0.0 : -static_cast<double>(p);
}

TEST(StiffenerBuckling, WorkedCase) {
  // k = 1, m = 8. Stiffener induced: Ae 12772, zp 31.04, zt 178.96,
  // I 5.631e7, i 66.40, SigE 1015.2, Ct 9.575, beta 2.959, lt = 3000
  // (no bending), SigET (see below), lambdaT <= 0.6 so Sigk = 235,
  // lambda 0.481, c = 0.0015, Sigacr 191.80. Plate induced: fymix 235,
  // Ae 11772, zp 33.67, i 68.49, SigE 1080.38, delta 9.287, lambda 0.466,
  // Sigacr 216.91. Load side: sigma_Ey,panel 33.74, tau_cr,field 134.76,
  // tau_cr,panel 73.11; tau < 73.11 and sy = 30 < 33.74, so N = 100 x 14772.
  // Stiffener induced: Siga 115.66, Sigbs = Sigbp = 0, UFss 0.603, UFsp
  // 0.492; plate induced: Siga 125.48, UFpp 0.579, UFps 0.534.
  //
  // SigET with the rule's flange term pi^2 E Iz / ((Aw/3 + Af) lt^2), not
  // the 2.6 times larger one: first term beta G (Aw + Af (tf/tw)^2)
  // (tw/hw)^2 / (Aw + 3 Af) = 2.95909 x 80769.23 x 3612 x (9/188)^2 / 4932 =
  // 401.14; second 9.869604 x 210000 x 1.810e6 / (1644 x 3000^2) = 253.54;
  // SigET = 654.69 (it was 1060.35); lambdaT = sqrt(235 / 654.69) = 0.5991,
  // still <= 0.6, so Sigk stays 235 and nothing else of the case moves.
  casetest::fixture f = worked();
  calcstiffbuckl(f.pc, f.profile, f.props);
  const auto& in = f.pc.input;
  EXPECT_EQ(in.stksc, 1);
  EXPECT_EQ(in.stkpc, 1.0f);
  EXPECT_EQ(in.stmsc, 8);
  EXPECT_EQ(in.stmpc, 8.0f);
  EXPECT_EQ(in.lt, 3000);
  const auto& s = f.pc.stind;
  EXPECT_NEAR(s.sige, 1015.24, 0.01);
  EXPECT_DOUBLE_EQ(s.sigk, 235);
  EXPECT_NEAR(s.sigacr, 191.80, 0.005);
  EXPECT_NEAR(s.siga, 115.66, 0.005);
  EXPECT_EQ(s.sigbs, 0);
  EXPECT_EQ(s.sigbp, 0);
  EXPECT_NEAR(s.ufs, 0.603, 0.0005);
  EXPECT_NEAR(s.ufp, 0.492, 0.0005);
  EXPECT_FALSE(s.notpassed);
  const auto& p = f.pc.plind;
  EXPECT_NEAR(p.sige, 1080.38, 0.005);
  EXPECT_NEAR(p.sigacr, 216.91, 0.005);
  EXPECT_EQ(p.sigacr, static_cast<double>(static_cast<float>(p.sigacr)));
  EXPECT_NEAR(p.siga, 125.48, 0.005);
  EXPECT_NEAR(p.ufp, 0.579, 0.0005);
  EXPECT_NEAR(p.ufs, 0.534, 0.0005);

  // Rows: UFss 0.603 shows 0.60 in red beside the limit 0.60 (compared
  // unrounded); the others are green.
  EXPECT_EQ(f.pc.stindrows.label, "UFs=Siga/Sigacr+Sigbs/(1-Siga/SigE)/Sigk = ");
  EXPECT_EQ(f.pc.stindrows.terms, "115.7/191.8 + 0.0/(1-115.7/1015.2)/235.0 = ");
  EXPECT_EQ(f.pc.stindrows.uftext, "0.60");
  EXPECT_EQ(f.pc.stindrows.limittext, "  < 0.60");
  EXPECT_EQ(f.pc.stindrows.colour, 4);
  EXPECT_EQ(f.pc.stindrowp.label, "UFp=-Siga/Sigk+Sigbp/(1-Siga/SigE)/Sigk = ");
  EXPECT_EQ(f.pc.stindrowp.terms, "-115.7/235.0 + 0.0/(1-115.7/1015.2)/235.0 = ");
  EXPECT_EQ(f.pc.stindrowp.uftext, "0.49");
  EXPECT_EQ(f.pc.stindrowp.colour, 2);
  EXPECT_EQ(f.pc.plindrowp.label, "UFp=Siga/Sigacr+Sigbp/(1-Siga/SigE)/Sigk = ");
  EXPECT_EQ(f.pc.plindrowp.terms, "125.5/216.9 + 0.0/(1 -125.5/1080.4)/235.0 = ");
  EXPECT_EQ(f.pc.plindrowp.uftext, "0.58");
  EXPECT_EQ(f.pc.plindrowp.limittext, "  < 0.60");
  EXPECT_EQ(f.pc.plindrowp.colour, 2);
  EXPECT_EQ(f.pc.plindrows.label, "UFs=-Siga/Sigk+Sigbs/(1-Siga/SigE)/Sigk = ");
  EXPECT_EQ(f.pc.plindrows.terms, "-125.5/235.0 + 0.0/(1-125.5/1080.4)/235.0 = ");
  EXPECT_EQ(f.pc.plindrows.uftext, "0.53");
  EXPECT_EQ(f.pc.plindrows.colour, 2);
}

TEST(StiffenerBuckling, WorkedCaseWithPressureTransverseStressAndShear) {
  // p 0.05 on the stiffener side, sigyeq -40, tau 100 (and, since the
  // direction of shear is arbitrary, tau -100 the same): k 0.6 and m 16 for
  // stiffener-induced, 1.0 / 8.0 plate-induced; lt = 3000 (1 - 0.2 x 53.64 /
  // (53.64 + 115.66)) = 2809.9. Stiffener induced: f 0.089, Ctf 0.024,
  // Cy 0.016, N 1.514e6, Siga 118.53, Sigbs 53.64, Sigbp 9.30, UFss 0.842,
  // UFsp 0.463; plate induced: f 0.266, Ctf 0.072, Cy 0.049, Siga 134.85,
  // no bending (the pressure is on the stiffener side), UFpp 0.622, UFps
  // 0.574. With the signed tau -100 the tension field would have dropped
  // out: Siga 116.28 and UFss 0.830, plate induced Siga 127.50 and UFpp
  // 0.588, all lower.
  for (double tau : {100.0, -100.0}) {
    SCOPED_TRACE(tau);
    casetest::fixture f = worked();
    pressure(f, 0.05f);
    f.pc.stress.sigyeq = -40;
    f.pc.input.tau = tau;
    calcstiffbuckl(f.pc, f.profile, f.props);
    const auto& in = f.pc.input;
    EXPECT_EQ(in.stksc, 0.6);
    EXPECT_EQ(in.stmsc, 16);
    EXPECT_EQ(in.stkpc, 1.0f);
    EXPECT_EQ(in.stmpc, 8.0f);
    EXPECT_NEAR(in.lt, 2809.9, 0.05);
    const auto& s = f.pc.stind;
    EXPECT_NEAR(s.siga, 118.53, 0.005);
    EXPECT_NEAR(s.sigbs, 53.64, 0.005);
    EXPECT_NEAR(s.sigbp, 9.30, 0.005);
    EXPECT_NEAR(s.ufs, 0.842, 0.0005);
    EXPECT_NEAR(s.ufp, 0.463, 0.0005);
    const auto& p = f.pc.plind;
    EXPECT_NEAR(p.siga, 134.85, 0.005);
    EXPECT_EQ(p.sigbp, 0);
    EXPECT_EQ(p.sigbs, 0);
    EXPECT_NEAR(p.ufp, 0.622, 0.0005);
    EXPECT_NEAR(p.ufs, 0.574, 0.0005);
  }
}

TEST(StiffenerBuckling, RecommendedFactorsByEndsOptionAndPressure) {
  struct factorcase {
    std::int16_t sniped, contno, snipedno;
    float p;
    double stksc;
    float stkpc;
    double stmsc;
    float stmpc, stks, stms;
  } cases[] = {
      {0, 0, 0, 0, 1, 1.0f, 8, 8.0f, 0.5f, 4.0f},
      {0, 0, 0, 0.05f, 0.6, 1.0f, 16, 8.0f, 0.5f, 4.0f},
      {0, 0, 0, -0.05f, 1, 0.6f, 8, 16.0f, 0.5f, 4.0f},
      // the user's continuous factors stay
      {0, 1, 0, 0.05f, 0.7, 0.9f, 10, 12.0f, 0.5f, 4.0f},
      // sniped, recommended: k 0.8, m 8; the continuous ones stay
      {1, 0, 0, 0.05f, 0.7, 0.9f, 10, 12.0f, 0.8f, 8.0f},
      {1, 0, 1, 0.05f, 0.7, 0.9f, 10, 12.0f, 0.5f, 4.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sniped << c.contno << c.snipedno << " p " << c.p);
    casetest::fixture f = worked();
    pressure(f, c.p);
    auto& in = f.pc.input;
    in.sniped = c.sniped;
    in.contno = c.contno;
    in.snipedno = c.snipedno;
    in.stksc = 0.7;
    in.stkpc = 0.9f;
    in.stmsc = 10;
    in.stmpc = 12.0f;
    in.stks = 0.5f;
    in.stms = 4.0f;
    calcstiffbuckl(f.pc, f.profile, f.props);
    EXPECT_EQ(in.stksc, c.stksc);
    EXPECT_EQ(in.stkpc, c.stkpc);
    EXPECT_EQ(in.stmsc, c.stmsc);
    EXPECT_EQ(in.stmpc, c.stmpc);
    EXPECT_EQ(in.stks, c.stks);
    EXPECT_EQ(in.stms, c.stms);
  }
}

TEST(StiffenerBuckling, TorsionalStrengthWithTheRulesImperfection) {
  // With a typed lt the flange term falls with lt^2: lt 3200 gives SigET =
  // 401.14 + 253.54 (3000/3200)^2 = 623.98 and lambdaT = sqrt(235/623.98) =
  // 0.61369 > 0.6; lt 4000 gives 401.14 + 142.62 = 543.76 and lambdaT
  // 0.65740. Above 0.6 the strength is the Perry value with mu = 0.35
  // (lambdaT - 0.6) (not 0.007 (lambdaT - 0.6)):
  //   lt 4000: mu = 0.35 x 0.05740 = 0.020090, F = 1 + 0.020090 + 0.432175
  //   = 1.452265, Sigk = 235 (F - sqrt(F^2 - 4 x 0.432175)) / (2 x 0.432175)
  //   = 235 (1.452265 - 0.616752) / 0.864350 = 227.162;
  //   lt 3200: mu = 0.004907, F = 1.381519, Sigk = 233.216.
  // The written formulas (factor 2.6, 0.007) gave lambdaT 0.490 and 0.552,
  // Sigk 235 for both.
  // Then lambda = sqrt(Sigk / 1015.24), c = 0.00345 (lambdaT >= 0.6), mu =
  // 0.00345 x 3000 x 178.96 / 66.40^2 = 0.42016:
  //   lt 4000: lambda 0.47303, Sigacr 152.033, UFss = 115.659/152.033 =
  //   0.76075;
  //   lt 3200: lambda 0.47929, Sigacr 155.8555, UFss 0.74209.
  struct ltcase {
    double lt, sigk, sigacr, ufs;
  } cases[] = {{4000, 227.162, 152.033, 0.76075}, {3200, 233.216, 155.8555, 0.74209}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lt);
    casetest::fixture f = worked();
    f.pc.input.ltrecno = 1;
    f.pc.input.lt = c.lt;
    calcstiffbuckl(f.pc, f.profile, f.props);
    EXPECT_EQ(f.pc.input.lt, c.lt);
    EXPECT_NEAR(f.pc.stind.sigk, c.sigk, 0.0005);
    EXPECT_NEAR(f.pc.stind.sigacr, c.sigacr, 0.0005);
    EXPECT_NEAR(f.pc.stind.ufs, c.ufs, 0.00001);
  }
}

TEST(StiffenerBuckling, PlateUtilisationAboveOneRemovesTheTorsionRestraint) {
  // eta 1.2 > 1: Ct = 0 and beta = 0.2 / 0.2 = 1; SigET = 401.14 / 2.95909
  // + 253.54 = 389.10, lambdaT = sqrt(235 / 389.10) = 0.77714, mu = 0.35 x
  // 0.17714 = 0.062000, F = 1.665947, Sigk = 235 (1.665947 - sqrt(2.775379 -
  // 2.415833)) / 1.207917 = 207.450.
  casetest::fixture f = worked();
  f.pc.plate.ufbucksls[2] = 1.2;
  calcstiffbuckl(f.pc, f.profile, f.props);
  EXPECT_NEAR(f.pc.stind.sigk, 207.450, 0.0005);
}

TEST(StiffenerBuckling, HollowAndChannelProfilesUseTheYieldStress) {
  // RHS and U: Sigk = fys whatever lt, and c = 0.0015 (lambdaT counts as 0).
  for (std::int16_t type : {profiles::proftypes::rhs, profiles::proftypes::u}) {
    for (double lt : {100.0, 3000.0}) {
      casetest::fixture f = worked();
      f.profile.proftype = type;
      f.profile.h = 200;
      f.profile.b = 100;
      f.profile.tw = 10;
      profiles::calcstiffprop(profiles::profilevariant::halvex, type, f.profile, f.props);
      f.pc.input.ltrecno = 1;
      f.pc.input.lt = lt;
      f.pc.input.fys = 355;
      calcstiffbuckl(f.pc, f.profile, f.props);
      EXPECT_DOUBLE_EQ(f.pc.stind.sigk, 355);
    }
  }
  // RHS 200 x 100 x 10 (A 5600, ez 100, Iy 2.77867e7) with fys 235, se 500:
  // Ae = 5600 + 10000 = 15600, zp = 5600 x 110 / 15600 = 39.4872, zt = 210 -
  // 39.4872 = 170.5128; I = 500 x 8000/12 + 27786667 + 5600 x 70.5128^2 +
  // 10000 x 39.4872^2 = 333333 + 27786667 + 27843526 + 15592372 = 71555898,
  // i^2 = 4586.917; SigE = 9.869604 x 210000 x 4586.917 / 3000^2 = 1056.325;
  // lambda = sqrt(235/1056.325) = 0.471667; mu = 0.0015 x 3000 x 170.5128 /
  // 4586.917 = 0.167282; F = 1 + 0.167282 + 0.222470 = 1.389752; Sigacr =
  // 235 (1.389752 - sqrt(1.931411 - 0.889880)) / 0.444940 = 194.996.
  casetest::fixture f = worked();
  f.profile.proftype = profiles::proftypes::rhs;
  f.profile.h = 200;
  f.profile.b = 100;
  f.profile.tw = 10;
  profiles::calcstiffprop(profiles::profilevariant::halvex, f.profile.proftype, f.profile, f.props);
  calcstiffbuckl(f.pc, f.profile, f.props);
  EXPECT_NEAR(f.pc.stind.sige, 1056.325, 0.001);
  EXPECT_NEAR(f.pc.stind.sigacr, 194.996, 0.001);
}

TEST(StiffenerBuckling, RecommendedTorsionalLengthStaysBetweenHalfAndFullSpan) {
  // No bending and no axial stress: lt = l. Bending without axial stress
  // (sigx in tension): lt = l (1 - 0.2) = 2400. A typed lt is kept.
  casetest::fixture f = worked();
  f.pc.stress.sigxstiff = 50;
  calcstiffbuckl(f.pc, f.profile, f.props);
  EXPECT_EQ(f.pc.input.lt, 3000);
  pressure(f, 0.05f);
  calcstiffbuckl(f.pc, f.profile, f.props);
  EXPECT_NEAR(f.pc.input.lt, 2400, 1e-9);
  f.pc.input.ltrecno = 1;
  f.pc.input.lt = 1234;
  calcstiffbuckl(f.pc, f.profile, f.props);
  EXPECT_EQ(f.pc.input.lt, 1234);
}

TEST(StiffenerBuckling, StockySnipedStiffener) {
  // Sniped (k 0.8, m 8), span 300, fys 355: lambda = sqrt(355 / SigE) with
  // SigE = 9.869604 x 210000 x 66.3965^2 / 240^2 = 158631: 0.0473 < 0.2, so
  // Sigacr = Sigk = 355 (lambdaT = sqrt(355/25755.5) = 0.117 <= 0.6); plate
  // induced lambda < 0.2 as well: Sigacr = fyp = 235, not fymix.
  casetest::fixture f = worked();
  f.pc.input.sniped = 1;
  f.pc.input.l = 300;
  f.pc.input.fys = 355;
  calcstiffbuckl(f.pc, f.profile, f.props);
  EXPECT_EQ(f.pc.input.stks, 0.8f);
  EXPECT_NEAR(f.pc.stind.sige, 158631, 1);
  EXPECT_DOUBLE_EQ(f.pc.stind.sigk, 355);
  EXPECT_DOUBLE_EQ(f.pc.stind.sigacr, 355);
  EXPECT_DOUBLE_EQ(f.pc.plind.sigacr, 235);
}

TEST(StiffenerBuckling, AxialStressAtTheEulerStressIsNotPassed) {
  // Span 14000, p 0.02: stiffener induced k 0.6, SigE = 1015.24 x (3000 /
  // (0.6 x 14000))^2 = 129.49 but Siga = 179.11, so 1 - Siga/SigE = -0.383:
  // the interaction has no finite value (UFss would read -2.19 in green).
  // Plate induced SigE = 1080.38 x (3000/14000)^2 = 49.61 < Siga 194.32.
  // All four rows are red and say not passed.
  casetest::fixture f = worked();
  f.pc.input.l = 14000;
  pressure(f, 0.02f);
  calcstiffbuckl(f.pc, f.profile, f.props);
  EXPECT_NEAR(f.pc.stind.sige, 129.49, 0.005);
  EXPECT_NEAR(f.pc.stind.siga, 179.11, 0.005);
  EXPECT_NEAR(f.pc.plind.sige, 49.61, 0.005);
  EXPECT_NEAR(f.pc.plind.siga, 194.32, 0.005);
  EXPECT_TRUE(f.pc.stind.notpassed);
  EXPECT_TRUE(f.pc.plind.notpassed);
  EXPECT_EQ(f.pc.stind.ufs, 0);
  EXPECT_EQ(f.pc.plind.ufp, 0);
  for (const auto* row : {&f.pc.stindrows, &f.pc.stindrowp, &f.pc.plindrowp, &f.pc.plindrows}) {
    EXPECT_EQ(row->uftext, "not passed");
    EXPECT_EQ(row->colour, 4);
  }
  EXPECT_EQ(f.pc.stindrows.terms, "179.1/50.4 + 467.2/(1-179.1/129.5)/212.3 = ");

  // The next case below the Euler stress is passed or not on its numbers.
  f.pc.input.l = 3000;
  pressure(f, 0);
  calcstiffbuckl(f.pc, f.profile, f.props);
  EXPECT_FALSE(f.pc.stind.notpassed);
  EXPECT_EQ(f.pc.stindrowp.uftext, "0.49");
}

TEST(StiffenerBuckling, FaultsLeaveTheCaseAndTheResultsAsTheyWere) {
  struct faultcase {
    const char* name;
    void (*edit)(casetest::fixture&);
    const char* step;
  } cases[] = {
      {"lt zero",
       [](casetest::fixture& f) {
         f.pc.input.ltrecno = 1;
         f.pc.input.lt = 0;
       },
       "stiffener buckling, torsional buckling"},
      {"web thickness zero", [](casetest::fixture& f) { f.profile.tw = 0; },
       "stiffener buckling, torsion factors"},
      {"profile without area",
       [](casetest::fixture& f) {
         f.props.a = 0;
         f.props.ez = 0;
       },
       "stiffener buckling, effective section, stiffener induced"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    casetest::fixture f = worked();
    calcstiffbuckl(f.pc, f.profile, f.props);
    const auto stind = f.pc.stind;
    const auto rows = f.pc.stindrows.terms;
    // a pressure would change the recommended factors and lt
    pressure(f, 0.05f);
    c.edit(f);
    const auto in = f.pc.input;
    try {
      calcstiffbuckl(f.pc, f.profile, f.props);
      ADD_FAILURE() << "no fault";
    } catch (const num::fault& e) {
      EXPECT_EQ(e.step(), c.step);
    }
    EXPECT_EQ(f.pc.input.stksc, in.stksc);
    EXPECT_EQ(f.pc.input.stmsc, in.stmsc);
    EXPECT_EQ(f.pc.input.lt, in.lt);
    EXPECT_EQ(f.pc.stind.siga, stind.siga);
    EXPECT_EQ(f.pc.stind.sige, stind.sige);
    EXPECT_EQ(f.pc.stindrows.terms, rows);
  }
}

}  // namespace
