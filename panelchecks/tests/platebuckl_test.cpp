// Plate buckling and lateral pressure of the two plate fields.
#include <gtest/gtest.h>

#include <cmath>

#include "cases.h"
#include "frame/core/numerics.h"
#include "panelchecks/core/internal.h"

namespace {

using panelchecks::calcplatebuckl;
using panelchecks::calcstresses;

using platecase = casetest::caseedit;

casetest::fixture run(const platecase& c, std::vector<std::string>* warnings = nullptr) {
  casetest::fixture f = casetest::distributed(c);
  std::vector<std::string> w;
  calcplatebuckl(f.pc, warnings ? *warnings : w);
  return f;
}

TEST(PlateBuckling, WorkedCaseBothLimitStates) {
  // width 600, l = lv = 3000, t 20, E 210000, fyp 235, sigx -100, sigy -30,
  // tau 40, ufb 0.6: kx 4, ky 1.04^2, C 189800.1, sigex 843.56, sigey 228.10,
  // ktau 5.5, sigetau 1159.89, c 1.8, sigj 112.69, lambdae 0.628, both
  // critical stresses 218.64, usage factor 0.515; row 112.7/218.6, 0.52,
  // limit 0.66, green.
  for (std::int16_t uls : {0, 1}) {
    platecase c;
    c.uls = uls;
    const auto f = run(c);
    const auto& r = f.pc.plate;
    for (int i = 1; i <= 2; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(r.sigex[i], 843.56, 0.005);
      EXPECT_NEAR(r.sigey[i], 228.10, 0.005);
      EXPECT_NEAR(r.sigetau[i], 1159.89, 0.005);
      EXPECT_NEAR(r.sigj[i], 112.69, 0.005);
      EXPECT_NEAR(r.lambdae[i], 0.628, 0.0005);
      EXPECT_NEAR(r.sigcrsls[i], 218.64, 0.005);
      EXPECT_NEAR(r.sigcruls[i], 218.64, 0.005);
      EXPECT_NEAR(r.ufbucksls[i], 0.515, 0.0005);
      EXPECT_NEAR(r.ufbuckuls[i], 0.515, 0.0005);
      EXPECT_EQ(r.uflat[i], 0);
      const auto& row = r.buckrow[i];
      EXPECT_EQ(row.label, "PL" + std::to_string(i) + ": Buckling - UF = Sigj/Sigcr = ");
      EXPECT_EQ(row.terms, "112.7/218.6 = ");
      EXPECT_EQ(row.uftext, "0.52");
      EXPECT_EQ(row.limittext, "  < 0.66");
      EXPECT_EQ(row.colour, 2);
    }
  }
}

TEST(PlateBuckling, WorkedCaseWithLateralPressure) {
  // p = 0.1 in addition: sigjmid 112.69, q1 0.223, q2 0.099, pd 0.946,
  // uflat 0.106; the lateral row 0.100/0.946 = 0.11. A pressure on the
  // plate side (p = -0.1) gives the same, with |p|.
  for (float p : {0.1f, -0.1f}) {
    platecase c;
    c.p = p;
    const auto f = run(c);
    const auto& r = f.pc.plate;
    for (int i = 1; i <= 2; ++i) {
      EXPECT_NEAR(r.sigjmid[i], 112.69, 0.005);
      EXPECT_NEAR(r.pd[i], 0.946, 0.0005);
      EXPECT_NEAR(r.uflat[i], 0.106, 0.0005);
      EXPECT_FALSE(r.latnotpassed[i]);
      const auto& row = r.latrow[i];
      EXPECT_EQ(row.label, "       Lateral   - UF = p/pd = ");
      EXPECT_EQ(row.terms, "0.100/0.946 = ");
      EXPECT_EQ(row.uftext, "0.11");
      EXPECT_EQ(row.limittext, "  < 0.66");
      EXPECT_EQ(row.colour, 2);
    }
  }
}

struct coefcase {
  const char* name;
  platecase in;
  int field;
  double sigex, sigey, sigj, lambdae, sigcrsls, ufbucksls;
};

// The buckling coefficients of each case, seen through the elastic
// stresses sigex = kx C (t/w)^2 and sigey = ky C (t/w)^2 (C = 189800.125):
//  - psix > 0: gradient case (sigx -5 to -25 over 2000 mm), field 1 psix
//    1/3: kx = 8.4 / 1.43333 = 5.86047, sigex = 5.86047 x 189800.125 x
//    (20/1000)^2 = 444.927.
//  - psix <= 0: field 2 of the mixed case (w 2200, psix -0.71111): kx =
//    7.6 + 6.4 x 0.71111 + 10 x 0.50568 = 17.2079, sigex = 17.2079 x
//    189800.125 x (20/2200)^2 = 269.922; psiy -0.142857, l/w = 1.364 < 1.5,
//    r^2 = 0.537778: ky = (1 - 0.142857) 1.537778^2 x 2.1/1.1 + 24 x
//    0.142857 x 0.537778 - 10 x 0.142857 x 0.857143 x 0.537778 = 3.86937 +
//    1.84381 - 0.658504 = 5.05468 (single 5.054914 with the single-precision
//    partial sum), sigey = 79.2912; sigj from sx 45, sy 70: sqrt(45^2 + 70^2
//    - 45 x 70 + 3 x 40^2) = 92.6013.
//  - psiy <= 0 with l/w >= 1.5: field 1 of the mixed case (w 1000, l 3000,
//    r^2 = 1/9): ky = 0.857143 x (10/9)^2 x 2.1/1.1 + 0.142857 x (2 + 16/9
//    + 8/81) - 10 x 0.142857 x 0.857143 / 9 = 2.02020 + 0.55379 - 0.13605 =
//    2.43794, sigey = 2.43794 x 75.92005 = 185.088.
//  - psiy = -2 (sigy -30 and +60) on an 800 mm field with l = lv = 1000
//    (l/w 1.25 < 1.5, r^2 0.64): ky = -1 x 1.64^2 x 2.1/1.1 + 48 x 0.64 +
//    20 x 0.64 = -5.13473 + 30.72 + 12.8 = 38.3853, sigey = 38.3853 x
//    189800.125 x (20/800)^2 = 4553.46.
//  - lv 2000 < l: ky = (1 + 0.3^2)^2 = 1.1881 whatever psiy, sigey =
//    1.1881 x 189800.125 / 900 = 250.557; sy is the mean 25 (not the
//    smaller 30): sigj = sqrt(100^2 + 25^2 - 2500 + 3 x 1600) = 113.688;
//    ktau = 5.34 + 4 x 0.09 = 5.7, sigetau 1202.07, c = 2 - 0.3 = 1.7.
//  - shear alone (no negative normal stress): sigj = sqrt(3) x 40 =
//    69.282; lambdae^2 = (235/69.282) x (40/1159.89) = 0.116973, lambdae
//    0.342015, sigcr = 235 / sqrt(1 + 0.342015^4) = 233.409, UF 0.296827.
//  - t 8 (slender): sigex = 4 x 189800.125 x (8/600)^2 = 134.969, lambdae
//    1.56919 >= 1: SLS 235 / sqrt(1 + 1.56919^4) = 88.4235 and UF 1.27448;
//    ULS 235 / sqrt(2) / 1.56919 = 105.896 and UF 1.06420.
//  - l = 3000.1 with lv stored from it in single precision (3000.1001):
//    lv equals l in single precision, so the lv = l coefficients hold: psiy
//    = -20/-30, ky = 2.1 x 1.0816 / 1.76667 = 1.28567 (sigey 271.133), sy
//    the smaller 30: sigj 112.694, lambdae 0.602057, sigcr 220.934.
const coefcase coefcases[] = {
    {"psix positive", {1000, 1000, 3000, 3000, -5, -25}, 1, 444.9268, -1, -1, -1, -1, -1},
    {"psix negative psiy negative short",
     {1000, 2200, 3000, 3000, -80, 32, -70, 10}, 2, 269.9225, 79.29118, 92.60130, 1.719067,
     75.32534, 1.229351},
    {"psiy negative long", {1000, 2200, 3000, 3000, -80, 32, -70, 10}, 1, 383.5960, 185.0885,
     102.4695, 1.044149, 158.8477, 0.6450801},
    {"psiy minus two short field", {800, 800, 1000, 1000, -100, -100, -30, 60, 20, 235, 40, 0, 1000},
     1, -1, 4553.461, 112.6943, 0.7059231, 210.3309, 0.5357951},
    {"lv below l", {600, 600, 2000, 2000, -100, -100, -30, -20}, 1, 843.5561, 250.5573, 113.6882,
     0.5942672, 221.5880, 0.5130611},
    {"shear alone", {600, 600, 3000, 3000, 0, 0, 0, 0}, 1, 843.5561, -1, 69.28203, 0.3420151, 233.4086,
     0.2968273},
    {"slender", {600, 600, 3000, 3000, -100, -100, -30, -30, 8}, 1, 134.9690, 36.49561, 112.6943,
     1.569188, 88.42353, 1.274483},
    {"span no single number",
     {600, 600, 3000.1f, 3000.1f, -100, -100, -30, -20, 20, 235, 40, 0, 3000.1}, 1, 843.5561,
     271.1335, 112.6943, 0.6020570, 220.9339, 0.5100814},
};

class Coefficients : public ::testing::TestWithParam<coefcase> {};

void PrintTo(const coefcase& c, std::ostream* os) { *os << c.name; }

TEST_P(Coefficients, ElasticAndCriticalStresses) {
  const coefcase& c = GetParam();
  const auto f = run(c.in);
  const auto& r = f.pc.plate;
  const int i = c.field;
  auto near = [](double actual, double expected) {
    if (expected >= 0) {
      EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-6 + 1e-6);
    }
  };
  near(r.sigex[i], c.sigex);
  near(r.sigey[i], c.sigey);
  near(r.sigj[i], c.sigj);
  near(r.lambdae[i], c.lambdae);
  near(r.sigcrsls[i], c.sigcrsls);
  near(r.ufbucksls[i], c.ufbucksls);
}

INSTANTIATE_TEST_SUITE_P(Cases, Coefficients, ::testing::ValuesIn(coefcases),
                         casetest::byname());

TEST(PlateBuckling, UltimateLimitStateOfASlenderPlate) {
  // t 8 as above: ULS 105.896 / UF 1.06420, and the row shows ULS values:
  // 112.7/105.9 = 1.06 in red (> 0.66).
  platecase c;
  c.t = 8;
  c.uls = 1;
  const auto f = run(c);
  EXPECT_NEAR(f.pc.plate.sigcruls[1], 105.896, 0.0005);
  EXPECT_NEAR(f.pc.plate.ufbuckuls[1], 1.06420, 0.00001);
  EXPECT_EQ(f.pc.plate.buckrow[1].terms, "112.7/105.9 = ");
  EXPECT_EQ(f.pc.plate.buckrow[1].uftext, "1.06");
  EXPECT_EQ(f.pc.plate.buckrow[1].colour, 4);
}

TEST(PlateBuckling, UsageFactorEqualToTheLimitIsGreen) {
  using panelchecks::detail::setrow;
  panelchecks::ufline row;
  setrow(row, "", {}, 0.66, 0.66, "");
  EXPECT_EQ(row.colour, 2);
  setrow(row, "", {}, 0.6600001, 0.66, "");
  EXPECT_EQ(row.colour, 4);
  EXPECT_EQ(row.uftext, "0.66");
  setrow(row, "", {}, -0.01, 0.66, "");  // a negative usage factor is no pass
  EXPECT_EQ(row.colour, 4);
  EXPECT_EQ(row.uftext, "not passed");
}

TEST(PlateBuckling, NoCompressionNoShearGivesZeroSlendernessNotAnEarlierOne) {
  // A loaded case first (lambdae 0.628), then sigx +50, sigy +10, tau 0 in
  // the same records: sigj = 0, so the plate is not loaded; the critical
  // stress is fyp and the usage factor 0.
  casetest::fixture f = run(platecase{});
  auto& in = f.pc.input;
  in.sigx1 = 50;
  in.sigx2 = 50;
  in.sigy1 = 10;
  in.sigy3 = 10;
  in.tau = 0;
  calcstresses(f.pc, f.profile);
  std::vector<std::string> w;
  calcplatebuckl(f.pc, w);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(f.pc.plate.sigj[i], 0);
    EXPECT_EQ(f.pc.plate.lambdae[i], 0);
    EXPECT_EQ(f.pc.plate.sigcrsls[i], 235);
    EXPECT_EQ(f.pc.plate.sigcruls[i], 235);
    EXPECT_EQ(f.pc.plate.ufbucksls[i], 0);
    EXPECT_EQ(f.pc.plate.ufbuckuls[i], 0);
    EXPECT_EQ(f.pc.plate.buckrow[i].terms, "0.0/235.0 = ");
    EXPECT_EQ(f.pc.plate.buckrow[i].uftext, "0.00");
    EXPECT_EQ(f.pc.plate.buckrow[i].colour, 2);
  }
}

TEST(PlateBuckling, NegativeRootInOneFieldIsNotPassedAndWarned) {
  // sigx from -250 to 0 (fyp 235), tau 120, p 0.1. Field 1 (middle
  // -187.5): q1 = 0.75 (187.5/235)^2 + 3 (120/235)^2 = 0.47746 + 0.78225 =
  // 1.2597 >= 1: Psiy has a negative root; q2 = 0.78225 + 0.75 (30/235)^2 =
  // 0.79448 < 1. Field 2 (middle -62.5): q1 = 0.83530 < 1, its own result:
  // sigjmid = sqrt(62.5^2 + 30^2 - 62.5 x 30 + 3 x 120^2) = 214.782, n =
  // 1 - (214.782/235)^2 = 0.164667, pd = 940 x (1/30)^2 x (0.164667 /
  // sqrt(0.16470) + 0.04 x 0.164667 / sqrt(0.20552)) = 0.438966, uflat =
  // 0.1 / 0.438966 = 0.227808.
  platecase c;
  c.sigx1 = -250;
  c.sigx2 = 0;
  c.tau = 120;
  c.p = 0.1f;
  std::vector<std::string> warnings;
  const auto f = run(c, &warnings);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], " Neg root for plate: 1 , ref ch 3.3.5; Psiy ");
  const auto& r = f.pc.plate;
  EXPECT_TRUE(r.latnotpassed[1]);
  EXPECT_EQ(r.uflat[1], 0);
  EXPECT_EQ(r.latrow[1].terms, "0.100/- = ");
  EXPECT_EQ(r.latrow[1].uftext, "not passed");
  EXPECT_EQ(r.latrow[1].colour, 4);
  // the buckling result of the field stands
  EXPECT_NEAR(r.ufbucksls[1], 1.37180, 0.00001);
  EXPECT_FALSE(r.latnotpassed[2]);
  EXPECT_NEAR(r.pd[2], 0.438966, 0.000001);
  EXPECT_NEAR(r.uflat[2], 0.227808, 0.000001);
  EXPECT_EQ(r.latrow[2].terms, "0.100/0.439 = ");
  EXPECT_EQ(r.latrow[2].uftext, "0.23");
  EXPECT_EQ(r.latrow[2].colour, 2);
}

TEST(PlateBuckling, BothRootsOfBothFieldsWarnPsiyFirst) {
  // tau 140: q1 = 0.75 (100/235)^2 + 3 (140/235)^2 = 1.20054 and q2 =
  // 1.06476 + 0.75 (30/235)^2 = 1.07696, both >= 1 in both fields.
  platecase c;
  c.tau = 140;
  c.p = 0.1f;
  std::vector<std::string> warnings;
  const auto f = run(c, &warnings);
  const std::vector<std::string> expected{
      " Neg root for plate: 1 , ref ch 3.3.5; Psiy ", " Neg root for plate: 1 , ref ch 3.3.5; Psix ",
      " Neg root for plate: 2 , ref ch 3.3.5; Psiy ", " Neg root for plate: 2 , ref ch 3.3.5; Psix "};
  EXPECT_EQ(warnings, expected);
  EXPECT_EQ(f.pc.plate.latrow[2].colour, 4);
}

TEST(PlateBuckling, MeanStressAtYieldHasNoPermissiblePressure) {
  // sigx -240 over fyp 235, no sigy, no tau: sigjmid = 240, n = 1 -
  // (240/235)^2 = -0.043006; q1 = 0.75 (240/235)^2 = 0.78225, q2 = 0;
  // pd = 940 x (1/30)^2 x (-0.043006/sqrt(0.21775) + 0.04 x -0.043006) =
  // -0.098055. The usage factor 0.1 / pd = -1.02 would have shown green:
  // the check is not passed.
  platecase c;
  c.sigx1 = -240;
  c.sigx2 = -240;
  c.sigy1 = 0;
  c.sigy3 = 0;
  c.tau = 0;
  c.p = 0.1f;
  std::vector<std::string> warnings;
  const auto f = run(c, &warnings);
  EXPECT_TRUE(warnings.empty());
  const auto& r = f.pc.plate;
  EXPECT_NEAR(r.pd[1], -0.098055, 0.000001);
  EXPECT_TRUE(r.latnotpassed[1]);
  EXPECT_EQ(r.uflat[1], 0);
  EXPECT_EQ(r.latrow[1].terms, "0.100/-0.098 = ");
  EXPECT_EQ(r.latrow[1].uftext, "not passed");
  EXPECT_EQ(r.latrow[1].colour, 4);
}

TEST(PlateBuckling, LateralRowsAreKeptWhilePIsZero) {
  platecase c;
  c.p = 0.1f;
  casetest::fixture f = run(c);
  const auto row = f.pc.plate.latrow[1];
  const float pd = f.pc.plate.pd[1];
  f.pc.input.p = 0;
  f.pc.input.sigx1 = -50;
  calcstresses(f.pc, f.profile);
  std::vector<std::string> w;
  calcplatebuckl(f.pc, w);
  EXPECT_EQ(f.pc.plate.uflat[1], 0);
  EXPECT_EQ(f.pc.plate.latrow[1].terms, row.terms);
  EXPECT_EQ(f.pc.plate.latrow[1].uftext, row.uftext);
  EXPECT_EQ(f.pc.plate.pd[1], pd);
  EXPECT_NE(f.pc.plate.buckrow[1].terms, "112.7/218.6 = ");
}

TEST(PlateBuckling, FaultsStopTheStepAndKeepItsRecords) {
  casetest::fixture f = run(platecase{});
  const auto before = f.pc.plate;
  // E = 0: the plate constant and the elastic stresses are 0, and sx /
  // sigex divides by zero.
  f.pc.input.e = 0;
  std::vector<std::string> w;
  try {
    calcplatebuckl(f.pc, w);
    FAIL() << "no fault";
  } catch (const num::fault& e) {
    EXPECT_EQ(e.kind(), num::faultkind::divisionbyzero);
    EXPECT_EQ(e.step(), "plate buckling, plate field 1");
  }
  EXPECT_EQ(f.pc.plate.sigex[1], before.sigex[1]);
  EXPECT_EQ(f.pc.plate.buckrow[1].terms, before.buckrow[1].terms);
  EXPECT_EQ(f.pc.plate.buckrow[2].terms, before.buckrow[2].terms);
}

}  // namespace

namespace {

// The lateral check of a field loaded by shear alone (Sigx = Sigy = 0,
// fyp 235, t 20, w 600, lv 3000, p 0.05), worked in the precisions of the
// rule: tau as a single, Sigjmid = sqrt(3) tau and q2 = 3 (tau/fyp)^2 held
// in single precision, 1 - q2 formed in double, Psix's root and pd single:
//   n = 1 - (Sigjmid/fyp)^2, Psiy = n / sqrt(1 - q1), Psix = n / sqrt(1 - q2)
//   pd = 4 fyp (t/w)^2 (Psiy + (w/lv)^2 Psix), UF = p / pd.
TEST(PlateBuckling, OneMinusTheSingleQ2IsFormedInDouble) {
  for (double tau : {27.5, 40.0, 123.5}) {
    SCOPED_TRACE(tau);
    platecase c;
    c.sigx1 = 0;
    c.sigx2 = 0;
    c.sigy1 = 0;
    c.sigy3 = 0;
    c.tau = tau;
    c.p = 0.05f;
    const auto f = run(c);
    const double fyp = 235;
    const float tauabs = static_cast<float>(tau);
    const float sigjmid = static_cast<float>(std::sqrt(3.0 * tauabs * tauabs));
    const double n = 1 - (sigjmid / fyp) * (sigjmid / fyp);
    const double q1 = 3 * (tauabs / fyp) * (tauabs / fyp);
    const float q2 = static_cast<float>(3 * (tauabs / fyp) * (tauabs / fyp));
    const double psiy = n / std::sqrt(1 - q1);
    const double psix = n / static_cast<float>(std::sqrt(1.0 - static_cast<double>(q2)));
    const double tw2 = (20.0 / 600) * (20.0 / 600);
    const float pd = static_cast<float>(static_cast<float>(4 * fyp) * tw2 * (psiy + 0.04 * psix));
    const float uf = static_cast<float>(static_cast<double>(0.05f) / pd);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(f.pc.plate.pd[i], pd);
      EXPECT_EQ(f.pc.plate.uflat[i], uf);
    }
  }
}

}  // namespace
