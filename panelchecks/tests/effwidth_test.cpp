// Plate slenderness, reduction factors and effective widths; the flags
// that stop the stiffener check.
#include <gtest/gtest.h>

#include <cmath>

#include "cases.h"
#include "frame/core/numerics.h"

namespace {

using panelchecks::calceffwidth;
using panelchecks::calcstresses;

struct widthcase {
  const char* name;
  float s1, s2, lv1, lv2;
  double t;
  float fyp;
  double sigy1;
  float sigy3;
  double tau;
  int type;
  double b;
  double sepl, sest;  // expected se of plind and stind
  double tol;
};

// The worked cases of the rule's effective width; the expected widths are
// those figures (to the digits they are given in) or worked from them:
//  - 1000 mm fields, t 10, fyp 355, lv 2000 (lv/s 2), sy -25: beta 4.112,
//    Cx 0.390, a 0.878, d 0.965, Cy 0.921, Ctau 1: plind about 360;
//    stind = 1000 (1.1 - 0.4112) = 688.8.
//  - 600 mm fields, t 20, fyp 420, lv 3500, sy -70, tau 75: beta 1.342,
//    Cx 0.897, syr 148.8, Cy 0.8825, Ctau 0.951: plind 451.7; stind
//    600 (1.1 - 0.1342) = 579.5.
//  - field 1 1000 mm with lv 1200, field 2 2200 mm with lv 3000, t 25,
//    fyp 345, sy -30, tau 70: sep 743.7 and 810.9, plind 777.3; stind
//    (1000 (1.1 - 0.16213) + 2200 (1.1 - 0.35668)) / 2
//    = (937.87 + 1635.30) / 2 = 1286.58.
//  - the new case with fyp 235: beta 1.004, Cx 0.999, Cy 1.001 (lv/s 5,
//    no limit at 1), Ctau 0.956: plind 573.4, stind 599.8.
//  - the new case with its table yield stress 225: beta = 30 sqrt(225 /
//    210000) = 0.98198 < 1 so Cx = 1; syr = 225 (0.2 + 0.08 (1 + 1/0.96429)^2)
//    = 119.691, Cy = (1 - (30/119.691)^2) / (1 - 7.5/119.691) = 0.99983,
//    Ctau = sqrt(1 - 3 (40/225)^2) = 0.95141: plind = 600 x 0.99983 x
//    0.95141 = 570.75; stind = 600 (1.1 - 0.0982) = 601.1, cut to 600.
//  - sy = 0, tau = 0: Cy = Ctau = 1, plind = 600 x Cx = 600 (1.8/1.00357 -
//    0.8/1.00357^2) = 599.57; stind = 600 (1.1 - 0.100357) = 599.79.
//  - RHS of b 120 on 600 mm fields (fyp 235): w 480, beta = 24 x 0.0334522
//    = 0.80285, Cx 1; syr = 235 (0.2 + 0.08 (1 + 1/0.80285^2)^2) = 169.383,
//    Cy = (1 - (30/169.383)^2) / (1 - 7.5/169.383) = 1.01351, Ctau 0.95555:
//    plind = 480 x 1.01351 x 0.95555 + 120 = 584.86; stind = 480 (1.1 -
//    0.080285) + 120 = 609.5, cut to the spacing 600.
const widthcase widthcases[] = {
    {"interpolated", 1000, 1000, 2000, 2000, 10, 355, -30, -20, 0, 1, 90, 359.8, 688.8, 0.1},
    {"long fields", 600, 600, 3500, 3500, 20, 420, -70, -70, 75, 1, 90, 451.7, 579.5, 0.1},
    {"unequal fields", 1000, 2200, 1200, 3000, 25, 345, -30, -30, 70, 1, 90, 777.3, 1286.58, 0.1},
    {"new case 235", 600, 600, 3000, 3000, 20, 235, -30, -30, 40, 1, 90, 573.4, 599.8, 0.05},
    {"new case 225", 600, 600, 3000, 3000, 20, 225, -30, -30, 40, 1, 90, 570.75, 600, 0.01},
    {"no transverse or shear", 600, 600, 3000, 3000, 20, 235, 0, 0, 0, 1, 90, 599.57, 599.79, 0.01},
    {"rhs", 600, 600, 3000, 3000, 20, 235, -30, -30, 40, 7, 120, 584.86, 600, 0.01},
};

class EffectiveWidth : public ::testing::TestWithParam<widthcase> {};

void PrintTo(const widthcase& c, std::ostream* os) { *os << c.name; }

casetest::fixture setup(const widthcase& c) {
  casetest::caseedit e;
  e.s1 = c.s1;
  e.s2 = c.s2;
  e.lv1 = c.lv1;
  e.lv2 = c.lv2;
  e.t = c.t;
  e.fyp = c.fyp;
  e.sigy1 = c.sigy1;
  e.sigy3 = c.sigy3;
  e.tau = c.tau;
  e.type = static_cast<std::int16_t>(c.type);
  e.b = c.b;
  return casetest::distributed(e);
}

TEST_P(EffectiveWidth, BothFailureCases) {
  const widthcase& c = GetParam();
  casetest::fixture f = setup(c);
  f.pc.flags.cyerr = true;  // reset before anything else
  calceffwidth(f.pc, f.profile);
  EXPECT_FALSE(f.pc.flags.cyerr);
  EXPECT_FALSE(f.pc.flags.ctauerr);
  EXPECT_EQ(f.pc.flags.seerr, 0);
  EXPECT_NEAR(f.pc.plind.se, c.sepl, c.tol);
  EXPECT_NEAR(f.pc.stind.se, c.sest, c.tol);
  // plind keeps a single-precision value in its double field
  EXPECT_EQ(f.pc.plind.se, static_cast<double>(static_cast<float>(f.pc.plind.se)));
}

INSTANTIATE_TEST_SUITE_P(Worked, EffectiveWidth, ::testing::ValuesIn(widthcases),
                         casetest::byname());

struct flagcase {
  const char* name;
  widthcase in;
  bool cyerr, ctauerr;
  std::int16_t seerr;
};

// Each flag path; the widths are then those of the earlier complete run
// (600/600 new case with fyp 235: 573.4 / 599.8) unless seerr.
const flagcase flagcases[] = {
    // tau 140 >= 235 / sqrt(3) = 135.7: 3 (tau/fyp)^2 = 1.065 >= 1.
    {"ctau negative root", {"", 600, 600, 3000, 3000, 20, 235, -30, -30, 140, 1, 90, 0, 0, 0},
     false, true, 0},
    // lv/s = 2: kk = 3.2 exp(-0.35 x 1.00357) - 2 = 0.2519, q = (1 - 0.25 x
    // 0.2519^2) (300 / (0.99928 x 235))^2 = 0.984 x 1.632 = 1.61 >= 1.
    {"cy negative root between lv/s 1 and 3",
     {"", 600, 600, 1200, 1200, 20, 235, -300, -300, 40, 1, 90, 0, 0, 0}, true, false, 0},
    // lv/s = 5, |sy| = 130 above syr = 235 (0.99928 x 0.2 + 0.08 (1 +
    // 1/1.00357^2)^2) = 121.63: Cy = (1 - 1.1423) / 0.7328 < 0.
    {"cy negative root at lv/s 3 and more",
     {"", 600, 600, 3000, 3000, 20, 235, -130, -130, 40, 1, 90, 0, 0, 0}, true, false, 0},
    // beta = 13.381 > 11: stind = 600 (1.1 - 1.3381) = -142.85 < 0 (plind
    // 600 x 0.13005 x 1 x 0.95555 = 74.56 stays positive).
    {"negative effective width", {"", 600, 600, 3000, 3000, 1.5, 235, 0, 0, 40, 1, 90, 0, 0, 0},
     false, false, -1},
};

class Flags : public ::testing::TestWithParam<flagcase> {};

void PrintTo(const flagcase& c, std::ostream* os) { *os << c.name; }

TEST_P(Flags, SetAndStopAndResetOnTheNextRun) {
  const flagcase& c = GetParam();
  casetest::fixture f = setup(widthcases[3]);
  calceffwidth(f.pc, f.profile);
  const double sepl = f.pc.plind.se, sest = f.pc.stind.se;

  casetest::fixture g = setup(c.in);
  g.pc.plind.se = sepl;
  g.pc.stind.se = sest;
  calceffwidth(g.pc, g.profile);
  EXPECT_EQ(g.pc.flags.cyerr, c.cyerr);
  EXPECT_EQ(g.pc.flags.ctauerr, c.ctauerr);
  EXPECT_EQ(g.pc.flags.seerr, c.seerr);
  if (c.seerr == 0) {
    // a negative root ends the step before the widths are written
    EXPECT_EQ(g.pc.plind.se, sepl);
    EXPECT_EQ(g.pc.stind.se, sest);
  } else {
    EXPECT_NEAR(g.pc.plind.se, 74.56, 0.01);
    EXPECT_NEAR(g.pc.stind.se, -142.85, 0.01);
  }

  // The next valid case resets every flag first.
  g.pc.input = f.pc.input;
  calcstresses(g.pc, g.profile);
  calceffwidth(g.pc, g.profile);
  EXPECT_FALSE(g.pc.flags.cyerr);
  EXPECT_FALSE(g.pc.flags.ctauerr);
  EXPECT_EQ(g.pc.flags.seerr, 0);
  EXPECT_EQ(g.pc.plind.se, sepl);
}

INSTANTIATE_TEST_SUITE_P(Paths, Flags, ::testing::ValuesIn(flagcases), casetest::byname());

TEST(EffectiveWidth, CyPastFourTimesTheResistanceIsANegativeRoot) {
  // lv/s >= 3: with |sy| = 500 past 4 syr = 486.5 (syr 121.63 as above) the
  // quotient (1 - (500/121.63)^2) / (1 - 0.25 x 500/121.63) = -15.90 /
  // -0.0277 = +574 would make the plate 574 times as effective as it is
  // wide; at |sy| = 4 syr it would divide by zero. It is a negative root.
  casetest::fixture f = setup({"", 600, 600, 3000, 3000, 20, 235, -500, -500, 40, 1, 90, 0, 0, 0});
  f.pc.plind.se = 573.4;
  calceffwidth(f.pc, f.profile);
  EXPECT_TRUE(f.pc.flags.cyerr);
  EXPECT_FALSE(f.pc.flags.ctauerr);
  EXPECT_DOUBLE_EQ(f.pc.plind.se, 573.4);

  // Between lv/s 1 and 3 the value at lv/s = 3 has the same quotient: a
  // 600 x 1 mm plate (beta = 600 sqrt(235/210000) = 20.071, Cx = 0.08769,
  // sxr = 20.61, syr3 = 22.614) with sy = -100 and lv/s = 2.983: kk =
  // -1.99715, q = (1 - 0.25 kk^2) (100/20.61)^2 = 0.0670 < 1, a = -3.880,
  // but 1 - 0.25 x 100/22.614 = -0.1055: d = +175.9, limited to 1, would
  // give Cy = a + 1.983 (1 - a)/2 = 0.959 for a plate loaded 4.4 times
  // past its transverse resistance.
  casetest::fixture g = setup({"", 600, 600, 1790, 1790, 1, 235, -100, -100, 0, 1, 90, 0, 0, 0});
  calceffwidth(g.pc, g.profile);
  EXPECT_TRUE(g.pc.flags.cyerr);
}

TEST(EffectiveWidth, OnlyTheFirstFieldIsExaminedWhenItEndsTheStep) {
  // Field 1 has a negative root of Cy; field 2 (lv 0) would divide by zero
  // but is never reached.
  casetest::fixture f = setup({"", 600, 600, 1200, 0, 20, 235, -300, -300, 40, 1, 90, 0, 0, 0});
  calceffwidth(f.pc, f.profile);
  EXPECT_TRUE(f.pc.flags.cyerr);
}

TEST(EffectiveWidth, InputsOutsideTheFormulasAreFaults) {
  struct faultcase {
    const char* name;
    widthcase in;
    num::faultkind kind;
    const char* step;
  } cases[] = {
      {"zero thickness", {"", 600, 600, 3000, 3000, 0, 235, -30, -30, 40, 1, 90, 0, 0, 0},
       num::faultkind::divisionbyzero, "effective width, plate field 1"},
      {"zero distance", {"", 600, 600, 3000, 0, 20, 235, -30, -30, 40, 1, 90, 0, 0, 0},
       num::faultkind::divisionbyzero, "effective width, plate field 2"},
      // sy = 300 above 2/sqrt(3) x 235 = 271.4: 4 - 3 (300/235)^2 < 0.
      {"transverse tension", {"", 600, 600, 3000, 3000, 20, 235, 300, 300, 40, 1, 90, 0, 0, 0},
       num::faultkind::negativeroot, "effective width, plate field 1"},
      {"negative yield", {"", 600, 600, 3000, 3000, 20, -235, -30, -30, 40, 1, 90, 0, 0, 0},
       num::faultkind::negativeroot, "effective width, plate field 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    casetest::fixture f = setup(c.in);
    f.pc.plind.se = 1;
    f.pc.stind.se = 2;
    try {
      calceffwidth(f.pc, f.profile);
      ADD_FAILURE() << "no fault";
    } catch (const num::fault& e) {
      EXPECT_EQ(e.kind(), c.kind);
      EXPECT_EQ(e.step(), c.step);
    }
    EXPECT_EQ(f.pc.plind.se, 1);
    EXPECT_EQ(f.pc.stind.se, 2);
  }
}

}  // namespace

namespace {

// Ctau = sqrt(1 - x) with x = 3 (tau/fyp)^2 held in single precision; the
// difference 1 - x is a double. With t = 40 (beta = 15 sqrt(235/210000) =
// 0.50 < 1: Cx = 1) and no transverse stress (Cy = 0.5 sqrt(4) = 1) the
// width of each field is sgl(600 Ctau), and plind.se their mean.
TEST(EffectiveWidth, OneMinusTheSingleShearRatioIsFormedInDouble) {
  for (double tau : {3.0, 3.75, 13.5, 40.0, 123.5}) {
    SCOPED_TRACE(tau);
    casetest::caseedit c;
    c.t = 40;
    c.sigy1 = 0;
    c.sigy3 = 0;
    c.tau = tau;
    casetest::fixture f = casetest::distributed(c);
    calceffwidth(f.pc, f.profile);
    const float x = static_cast<float>(3 * (tau / 235.0) * (tau / 235.0));
    const float se = static_cast<float>(600 * std::sqrt(1.0 - static_cast<double>(x)));
    EXPECT_EQ(f.pc.plind.se, se);
  }
}

}  // namespace
