// Section properties, governing thickness and designation of every profile
// type, for both calculators' variants.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/core/numerics.h"
#include "profiles/core/profile.h"
#include "testprofiles.h"

namespace {

using profiles::calcstiffprop;
using profiles::profilevariant;
using profiles::sectionprops;
using profiles::stiffprofile;
namespace pt = profiles::proftypes;

using profiletest::make;

// Relative closeness to the digits a figure is given in.
void near(double actual, double expected, double relative) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << "expected " << expected;
}

TEST(SectionProperties, BuiltUpAngleOfTheNewCase) {
  // L 200 x 90 x 9 x 12: hw 188, Aw 1692, Af 1080, A 2772, g 21.76,
  // ez 132.96, ey 15.78, Iy 1.159e7, Iz 1.810e6, hw/tw 20.89, b/tf 6.75,
  // tmat 12. Exactly: ez = (90 x 12 x 194 + 9 x 188^2 / 2) / 2772 =
  // 368568 / 2772 = 132.96104; ey = 1080 x 40.5 / 2772 = 15.779221.
  for (std::int16_t type : {pt::lbuiltup, pt::ltable}) {
    stiffprofile p = make(200, 90, 9, 12);
    sectionprops s;
    const std::string name = calcstiffprop(profilevariant::halvex, type, p, s);
    EXPECT_EQ(name, type == pt::lbuiltup ? "Built-up: L 200x90x9.0x12.0" : "L 200x90x9.0x12.0");
    EXPECT_DOUBLE_EQ(s.aw, 1692);
    EXPECT_FLOAT_EQ(s.af, 1080);
    EXPECT_DOUBLE_EQ(s.a, 2772);
    near(s.g, 21.7602, 1e-9);
    near(s.ez, 132.96104, 1e-7);
    near(s.ey, 15.779221, 1e-7);
    near(s.iy, 1.159e7, 5e-4);
    near(s.iz, 1.810e6, 5e-4);
    near(s.hwtw, 20.89, 5e-4);
    EXPECT_FLOAT_EQ(s.bftf, 6.75f);
    EXPECT_EQ(s.tmat, 12);
  }
}

TEST(SectionProperties, BuiltUpTee) {
  // T 600 x 300 x 12 x 18: A 12384, g 97.21, ez 421.81, ey 0, Iy 4.714e8,
  // Iz 4.05e7 (Af B^2/12 = 5400 x 90000 / 12), hw/tw 48.5, b/tf 8.0, tmat 18.
  for (auto variant : {profilevariant::halvex, profilevariant::wendrix}) {
    stiffprofile p = make(600, 300, 12, 18);
    sectionprops s;
    EXPECT_EQ(calcstiffprop(variant, pt::tbuiltup, p, s), "Built-up: T 600x300x12.0x18.0");
    EXPECT_DOUBLE_EQ(s.a, 12384);
    near(s.g, 97.21, 1e-4);
    near(s.ez, 421.81, 1e-5);
    EXPECT_EQ(s.ey, 0);
    near(s.iy, 4.714e8, 1e-4);
    EXPECT_FLOAT_EQ(s.iz, 4.05e7f);
    EXPECT_DOUBLE_EQ(s.hwtw, 48.5);
    EXPECT_FLOAT_EQ(s.bftf, 8.0f);
    EXPECT_EQ(s.tmat, 18);
  }
  stiffprofile p = make(300, 200, 10, 15);
  sectionprops s;
  EXPECT_EQ(calcstiffprop(profilevariant::halvex, pt::ttable, p, s), "T 300x200x10.0x15.0");
}

TEST(SectionProperties, GoverningThicknessOfAnglesAndTees) {
  struct tcase {
    double tw, tf, tmat;
  } cases[] = {{14, 10, 14}, {10, 14, 14}, {12, 12, 12}};
  for (const auto& c : cases) {
    for (std::int16_t type : {pt::ltable, pt::lbuiltup, pt::ttable, pt::tbuiltup}) {
      stiffprofile p = make(200, 90, c.tw, c.tf);
      sectionprops s;
      calcstiffprop(profilevariant::halvex, type, p, s);
      EXPECT_EQ(s.tmat, c.tmat);
    }
  }
}

TEST(SectionProperties, FlatBar) {
  // 200 x 10: A 2000, g 15.7, ez 100, Iy = 10 x 200^3 / 12 = 6.667e6,
  // Iz 0 in the panel calculator and (200/12) x 10^3 = 16666.7 in the girder
  // calculator; the slenderness ratios keep the last profile's values.
  for (auto variant : {profilevariant::halvex, profilevariant::wendrix}) {
    stiffprofile p = make(200, 0, 10, 0);
    sectionprops s;
    s.hwtw = 20.89;
    s.bftf = 6.75f;
    EXPECT_EQ(calcstiffprop(variant, pt::fbbuiltup, p, s), "Fb 200x10.0");
    EXPECT_DOUBLE_EQ(s.a, 2000);
    EXPECT_DOUBLE_EQ(s.aw, 2000);
    EXPECT_EQ(s.af, 0);
    near(s.g, 15.7, 1e-12);
    EXPECT_DOUBLE_EQ(s.ez, 100);
    EXPECT_EQ(s.ey, 0);
    near(s.iy, 6.6667e6, 1e-5);
    if (variant == profilevariant::halvex) {
      EXPECT_EQ(s.iz, 0);
    } else {
      near(s.iz, 16666.67, 1e-6);
    }
    EXPECT_EQ(s.hwtw, 20.89);
    EXPECT_EQ(s.bftf, 6.75f);
    EXPECT_EQ(s.tmat, 10);
  }
  stiffprofile p = make(80, 0, 8, 0);
  sectionprops s;
  EXPECT_EQ(calcstiffprop(profilevariant::halvex, pt::fbtable, p, s), "Fb 80x8.0");
  p = make(9, 0, 5, 0);
  EXPECT_EQ(calcstiffprop(profilevariant::halvex, pt::fbbuiltup, p, s), "Fb 09x5.0");
}

TEST(SectionProperties, HollowSectionOfThePanelCalculator) {
  // RHS 200 x 100 x 10: A = 200 x 100 - 180 x 80 = 5600, g 43.96, ez 100,
  // Iy = (100 x 200^3 - 80 x 180^3) / 12 = 2.779e7; tf becomes tw; Aw, Af,
  // ey and Iz are not computed (they keep the earlier profile's).
  stiffprofile p = make(200, 100, 10, 3);
  sectionprops s;
  s.aw = 1;
  s.af = 2;
  s.ey = 3;
  s.iz = 4;
  EXPECT_EQ(calcstiffprop(profilevariant::halvex, pt::rhs, p, s), "RHS 200x100x10.0");
  EXPECT_EQ(p.tf, 10);
  EXPECT_DOUBLE_EQ(s.a, 5600);
  near(s.g, 43.96, 1e-12);
  EXPECT_DOUBLE_EQ(s.ez, 100);
  near(s.iy, 27786666.67, 1e-9);
  EXPECT_EQ(s.aw, 1);
  EXPECT_EQ(s.af, 2);
  EXPECT_EQ(s.ey, 3);
  EXPECT_EQ(s.iz, 4);
  EXPECT_EQ(s.tmat, 10);
}

TEST(SectionProperties, ChannelOfThePanelCalculator) {
  // U 200 x 100 x 10, open side on the plate: Ao = 20000 at 100, Ai = 80 x
  // 190 = 15200 at 95, A 4800, ez = (2e6 - 1.444e6) / 4800 = 115.833, Iy =
  // (100 x 200^3 - 80 x 190^3) / 12 + 20000 x 15.833^2 - 15200 x 20.833^2
  // = 20940000 + 5013889 - 6597222 = 1.936e7; tf becomes tw.
  stiffprofile p = make(200, 100, 10, 3);
  sectionprops s;
  EXPECT_EQ(calcstiffprop(profilevariant::halvex, pt::u, p, s), "U 200x100x10.0");
  EXPECT_EQ(p.tf, 10);
  EXPECT_DOUBLE_EQ(s.a, 4800);
  near(s.ez, 115.8333333, 1e-9);
  near(s.iy, 19356666.67, 1e-9);
  EXPECT_EQ(s.tmat, 10);
}

TEST(SectionProperties, BuiltUpIOfThePanelCalculator) {
  // I 300 x 150 x 10 x 15: hw 270, Aw 2700, Af 2250, A 7200, ez 150,
  // Iy = (150 x 300^3 - 140 x 270^3) / 12 = 1.0787e8, Iz = 2250 x 150^2 / 12
  // = 4.219e6, hw/tw 27, b/tf = 70/15 = 4.67, tmat the flange's 15.
  stiffprofile p = make(300, 150, 10, 15);
  sectionprops s;
  EXPECT_EQ(calcstiffprop(profilevariant::halvex, pt::ibuiltup, p, s), "I 300x150x10.0x15.0");
  EXPECT_DOUBLE_EQ(s.aw, 2700);
  EXPECT_FLOAT_EQ(s.af, 2250);
  EXPECT_DOUBLE_EQ(s.a, 7200);
  EXPECT_DOUBLE_EQ(s.ez, 150);
  EXPECT_EQ(s.ey, 0);
  near(s.iy, 107865000, 1e-12);
  EXPECT_FLOAT_EQ(s.iz, 4218750);
  EXPECT_DOUBLE_EQ(s.hwtw, 27);
  near(s.bftf, 4.6667, 1e-4);
  EXPECT_EQ(s.tmat, 15);
  // the flange's thickness even where the web is thicker
  p = make(300, 150, 20, 15);
  calcstiffprop(profilevariant::halvex, pt::ibuiltup, p, s);
  EXPECT_EQ(s.tmat, 15);
}

TEST(SectionProperties, BulbProfileAsItsEquivalentAngle) {
  // HP row 200 x 10 (c 28, r 8, table area 2560): B = 28 + 10 - 4 = 34,
  // tf = (2560 - 2000) / (34 - 10) = 23.333, hw 176.667; the recomputed A =
  // 1766.667 + 793.333 = 2560 (Af in single precision); ez = (793.333 x
  // 188.333 + 10 x 176.667^2 / 2) / 2560 = 119.323; the designation shows
  // H and tw only; tmat = tw.
  stiffprofile p = make(200, 0, 10, 0);
  p.c = 28;
  p.r = 8;
  sectionprops s;
  s.a = 2560;
  s.hwtw = 5;
  EXPECT_EQ(calcstiffprop(profilevariant::halvex, pt::hp, p, s), "HP 200x10.0");
  EXPECT_DOUBLE_EQ(p.b, 34);
  near(p.tf, 23.333333, 1e-7);
  near(s.a, 2560, 1e-7);
  near(s.ez, 119.3229, 1e-6);
  EXPECT_EQ(s.hwtw, 5);
  EXPECT_EQ(s.tmat, 10);

  // The girder calculator takes B as the row applier (or the case file)
  // left it: with B 30, tf = 560 / 20 = 28.
  p = make(200, 30, 10, 0);
  p.c = 28;
  p.r = 8;
  s.a = 2560;
  calcstiffprop(profilevariant::wendrix, pt::hp, p, s);
  EXPECT_DOUBLE_EQ(p.b, 30);
  EXPECT_DOUBLE_EQ(p.tf, 28);
}

TEST(SectionProperties, HollowSectionWithRoundedCornersOfTheGirderCalculator) {
  // RHS 200 x 100 x 10, Ro 15, Ri 5: A = 5600 - 0.858407 x 225 + 0.858407
  // x 25 = 5428.319; Iy = 27786666.67 - 0.0730088 x 15^4 + 0.0730088 x 5^4
  // - 0.858407 x 225 x 100^2 + 0.858407 x 25 x 90^2 = 27786666.67 -
  // 3696.07 + 45.63 - 1931415.75 + 173827.42 = 26025427.9; tf unchanged.
  stiffprofile p = make(200, 100, 10, 7);
  p.r = 15;
  p.ri = 5;
  sectionprops s;
  EXPECT_EQ(calcstiffprop(profilevariant::wendrix, pt::rhs, p, s), "RHS 200x100x10.0");
  EXPECT_EQ(p.tf, 7);
  near(s.a, 5428.3186, 1e-7);
  near(s.g, 42.612301, 1e-7);
  EXPECT_DOUBLE_EQ(s.ez, 100);
  near(s.iy, 26025427.85, 1e-9);
}

TEST(SectionProperties, ChannelOnItsLegsOfTheGirderCalculator) {
  // U of web depth 200 (tw 10), legs 100 (tf 8), fillets R 12: Ao = 20000
  // at 50, Ai = 184 x 90 = 16560 at 45, K = 0.4292035 x 144 = 61.80531 at
  // Kc = 90 - 0.2234 x 12 = 87.3192; A = 3501.8053; ez = (1e6 - 745200 +
  // 5396.80) / 3501.8053 = 74.30361; Iy = (200 x 100^3 - 184 x 90^3) / 12 -
  // 0.0365044 x 12^4 + 20000 x 24.30361^2 - 16560 x 29.30361^2 + 61.80531 x
  // 13.01559^2 = 5488666.67 - 756.96 + 11813313.10 - 14220101.73 + 10470.16
  // = 3091591.24; tmat the larger of tw and tf; four numbers in the
  // designation.
  stiffprofile p = make(200, 100, 10, 8);
  p.r = 12;
  sectionprops s;
  EXPECT_EQ(calcstiffprop(profilevariant::wendrix, pt::u, p, s), "U 200x100x10.0x8.0");
  EXPECT_EQ(p.tf, 8);
  near(s.a, 3501.8053, 1e-8);
  near(s.ez, 74.30361, 1e-7);
  near(s.iy, 3091591.24, 1e-8);
  EXPECT_EQ(s.tmat, 10);
}

TEST(SectionProperties, GoverningThicknessPrecisionByCalculator) {
  // The panel calculator keeps tmat in single precision, the girder
  // calculator in double.
  stiffprofile p = make(200, 0, 10.1, 0);
  sectionprops s;
  calcstiffprop(profilevariant::halvex, pt::fbbuiltup, p, s);
  EXPECT_EQ(s.tmat, static_cast<double>(10.1f));
  calcstiffprop(profilevariant::wendrix, pt::fbbuiltup, p, s);
  EXPECT_EQ(s.tmat, 10.1);
}

TEST(SectionProperties, ProfileWithoutSectionChangesNothing) {
  struct badcase {
    const char* name;
    std::int16_t type;
    stiffprofile p;
    double tablearea;
  } cases[] = {
      {"zero web thickness", pt::lbuiltup, make(200, 90, 0, 12), 0},
      {"zero flange thickness", pt::tbuiltup, make(200, 90, 9, 0), 0},
      {"flange as high as the profile", pt::lbuiltup, make(12, 90, 9, 12), 0},
      {"HP row with B equal to tw", pt::hp, [] {
         stiffprofile q = make(200, 0, 10, 0);
         q.c = 4;
         q.r = 8;
         return q;
       }(), 2560},
      {"zero channel", pt::u, make(0, 0, 0, 0), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // the previous, valid profile
    stiffprofile good = make(200, 90, 9, 12);
    sectionprops s;
    calcstiffprop(profilevariant::halvex, pt::lbuiltup, good, s);
    stiffprofile p = c.p;
    p.tf = c.type == pt::hp ? 99 : p.tf;
    s.a = c.tablearea ? c.tablearea : s.a;
    const stiffprofile pbefore = p;
    const sectionprops sbefore = s;
    EXPECT_THROW(calcstiffprop(profilevariant::halvex, c.type, p, s), num::fault);
    EXPECT_EQ(p.tf, pbefore.tf);
    EXPECT_EQ(p.b, pbefore.b);
    EXPECT_EQ(s.a, sbefore.a);
    EXPECT_EQ(s.ez, sbefore.ez);
    EXPECT_EQ(s.iy, sbefore.iy);
    EXPECT_EQ(s.hwtw, sbefore.hwtw);
    EXPECT_EQ(s.tmat, sbefore.tmat);
    // marked: these properties belong to the previous profile
    EXPECT_FALSE(s.valid);
    // a computable profile makes them valid again
    calcstiffprop(profilevariant::halvex, pt::lbuiltup, good, s);
    EXPECT_TRUE(s.valid);
  }
  stiffprofile p = make(300, 150, 10, 15);
  sectionprops s;
  EXPECT_THROW(calcstiffprop(profilevariant::halvex, 11, p, s), profiles::profiletypeerror);
  EXPECT_FALSE(s.valid);
}

TEST(SectionProperties, UnknownTypes) {
  stiffprofile p = make(300, 150, 10, 15);
  sectionprops s;
  EXPECT_THROW(calcstiffprop(profilevariant::halvex, 10, p, s), profiles::profiletypeerror);
  EXPECT_THROW(calcstiffprop(profilevariant::halvex, -1, p, s), profiles::profiletypeerror);
  // the girder calculator has no I profile
  EXPECT_THROW(calcstiffprop(profilevariant::wendrix, pt::ibuiltup, p, s),
               profiles::profiletypeerror);
  EXPECT_TRUE(profiles::isproftype(profilevariant::halvex, pt::ibuiltup));
  EXPECT_FALSE(profiles::isproftype(profilevariant::wendrix, pt::ibuiltup));
}

}  // namespace
