// The beam-column pieces that the stiffener and girder checks share,
// against hand-worked values.
#include <gtest/gtest.h>

#include "frame/core/numerics.h"
#include "panelchecks/core/beamcolumn.h"
#include "profiles/core/profile.h"
#include "profiles/tests/testprofiles.h"

namespace {

namespace bc = panelchecks::beamcolumn;
namespace pt = profiles::proftypes;

// A profile of `type` with the given dimensions.
profiles::stiffprofile profile(std::int16_t type, double h, double b, double tw, double tf) {
  return profiletest::make(h, b, tw, tf, type);
}

TEST(BeamColumn, ColumnCurve) {
  // f (F - sqrt(F^2 - 4 l^2)) / (2 l^2), F = 1 + mu + l^2:
  //   l 1.297293, mu 0.244052: F = 2.927021, sqrt(8.567452 - 6.731876) =
  //   1.354837, 345 x 1.572184 / 3.365938 = 161.145;
  //   l 0.5, mu 0: F = 1.25, sqrt(1.5625 - 1) = 0.75, f x 0.5 / 0.5 = f.
  EXPECT_NEAR(bc::perry(345, 1.297293, 0.244052), 161.145, 0.0005);
  EXPECT_NEAR(bc::perry(235, 0.5, 0), 235, 1e-4);
  // No slenderness: 0/0 has no value.
  EXPECT_THROW(bc::perry(345, 0, 0.1), num::fault);
}

TEST(BeamColumn, TorsionalStrength) {
  // T 600 x 200 x 10 x 20 (Aw 5800, Af 4000, Iz 13,333,333) over lt 6000
  // with beta 2.571573, E 210000, fys 345: SigET = 2.571573 x 80769.23 x
  // (10/580)^2 x 21800 / 17800 + pi^2 x 210000 x 13333333 / (5933.33 x
  // 6000^2) = 75.618 + 129.377 = 204.995 (no factor 2.6 on the second
  // term); lambdaT = 1.297293 > 0.6, so the column curve with mu = 0.35 x
  // (lambdaT - 0.6) = 0.244052: 161.145.
  profiles::sectionprops sp;
  sp.aw = 5800;
  sp.af = 4000;
  sp.iz = 13333333;
  const bc::torsion t =
      bc::torsionalstrength(pt::tbuiltup, profile(pt::tbuiltup, 600, 200, 10, 20), sp, 2.571573,
                            210000, 6000, 345);
  EXPECT_NEAR(t.siget, 204.995, 0.001);
  EXPECT_NEAR(t.lambdat, 1.297293, 2e-6);
  EXPECT_NEAR(t.sigk, 161.145, 0.001);

  // Flat bar 350 x 30, beta 2.763897, lt 1500: SigET = 80769.23 x
  // (30/350)^2 x (2.763897 + 2 x (350/1500)^2) = 1704.73; lambdaT =
  // sqrt(345 / 1704.73) = 0.449865 <= 0.6: fys.
  const bc::torsion fb = bc::torsionalstrength(
      pt::fbbuiltup, profile(pt::fbbuiltup, 350, 0, 30, 0), {}, 2.763897, 210000, 1500, 345);
  EXPECT_NEAR(fb.siget, 1704.73, 0.005);
  EXPECT_NEAR(fb.lambdat, 0.449865, 2e-6);
  EXPECT_DOUBLE_EQ(fb.sigk, 345);

  // RHS and U: fys itself, lambdaT 0.
  for (std::int16_t type : {pt::rhs, pt::u}) {
    const bc::torsion c =
        bc::torsionalstrength(type, profile(type, 200, 100, 10, 10), {}, 1, 210000, 1500, 355);
    EXPECT_DOUBLE_EQ(c.sigk, 355);
    EXPECT_EQ(c.lambdat, 0);
  }
}

TEST(BeamColumn, TorsionRestraint) {
  // C = 4 hw / spacing (t/tw)^3 sqrt(1 - eta), beta = (3C + 0.2)/(C + 0.2):
  //   T, hw 580, spacing 2000, t = tw, eta 0.6: C = 0.733648, beta 2.571573;
  //   flat bar (hw = H = 350), t/tw 1.5: C = 1.494176, beta 2.763897;
  //   eta above 1: C = 0, beta 1.
  const auto t = profile(pt::tbuiltup, 600, 200, 10, 20);
  EXPECT_NEAR(bc::torsionbeta(pt::tbuiltup, t, 10, 2000, 0.6), 2.571573, 2e-6);
  const auto fb = profile(pt::fbbuiltup, 350, 0, 30, 0);
  EXPECT_NEAR(bc::torsionbeta(pt::fbbuiltup, fb, 45, 2000, 0.6), 2.763897, 2e-6);
  EXPECT_DOUBLE_EQ(bc::torsionbeta(pt::tbuiltup, t, 10, 2000, 1.2), 1);
}

TEST(BeamColumn, RecommendedFactors) {
  struct factorcase {
    double p, kplate, kfree, mplate, mfree;
  } cases[] = {
      {0, 1, 1, 8, 8},
      {0.01, 1, 0.6, 8, 16},   // pressure on the profile side
      {-0.01, 0.6, 1, 16, 8},  // pressure on the plate side
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p);
    const bc::factors f = bc::recommendedcontinuous(c.p);
    EXPECT_DOUBLE_EQ(f.kplate, c.kplate);
    EXPECT_DOUBLE_EQ(f.kfree, c.kfree);
    EXPECT_DOUBLE_EQ(f.mplate, c.mplate);
    EXPECT_DOUBLE_EQ(f.mfree, c.mfree);
  }
  EXPECT_DOUBLE_EQ(bc::snipedk, 0.8);
  EXPECT_DOUBLE_EQ(bc::snipedm, 8);
}

// The side usage factor's bending quotient, in full (the stiffener check)
// or stored in single precision first (the girder check's plate-induced
// case); the column usage factor is the same either way.
//   Siga 0: side = |0 + (1/3) / 1|; 1/3 in double is 0.333333333333333315,
//   the single nearest it 0.3333333432674407958984375 (11184811 / 2^25).
//   Siga 100, SigE 400 (1 - 0.25 = 0.75), sidebend 60 over 300: the single
//   of 0.2 is 0.20000000298023224, so side = |-1/3 + 0.20000000298023224 /
//   0.75| = |-0.33333333333333333 + 0.26666667064030965| = 0.0666666626930237
//   against |-1/3 + 0.26666666666666667| = 0.0666666666666667 in full.
TEST(BeamColumn, SideQuotientInFullOrSinglePrecision) {
  const bc::interaction full = bc::usagefactors(0, 200, 400, 30, 300, 1, 3, bc::sidequotient::full);
  const bc::interaction single = bc::usagefactors(0, 200, 400, 30, 300, 1, 3, bc::sidequotient::single);
  EXPECT_EQ(full.side, 1.0 / 3.0);
  EXPECT_EQ(single.side, 0.3333333432674407958984375);
  EXPECT_EQ(full.column, single.column);
  EXPECT_DOUBLE_EQ(full.column, 0.1);

  const bc::interaction f2 = bc::usagefactors(100, 200, 400, 30, 300, 60, 300, bc::sidequotient::full);
  const bc::interaction s2 = bc::usagefactors(100, 200, 400, 30, 300, 60, 300, bc::sidequotient::single);
  EXPECT_NEAR(f2.side, 0.0666666666666667, 1e-16);
  EXPECT_NEAR(s2.side, 0.0666666626930237, 1e-16);
  EXPECT_EQ(f2.column, s2.column);
}

TEST(BeamColumn, InteractionAtTheEulerStressIsNotPassed) {
  // Siga 100, Sigacr 200, SigE 400: 1 - 0.25 = 0.75; column = 0.5 + (30 /
  // 300) / 0.75 = 0.633333; side = |-100/300 + (60/300) / 0.75| = 0.066667.
  const bc::interaction u = bc::usagefactors(100, 200, 400, 30, 300, 60, 300, bc::sidequotient::full);
  EXPECT_FALSE(u.notpassed);
  EXPECT_NEAR(u.column, 0.633333, 1e-6);
  EXPECT_NEAR(u.side, 0.066667, 1e-6);
  // At and beyond the Euler stress the amplification has no meaning.
  for (double sige : {100.0, 90.0}) {
    const bc::interaction n = bc::usagefactors(100, 200, sige, 30, 300, 60, 300, bc::sidequotient::full);
    EXPECT_TRUE(n.notpassed);
    EXPECT_EQ(n.column, 0);
    EXPECT_EQ(n.side, 0);
  }
}

}  // namespace
