// The effective plate flanges of the girder against hand-worked values.
#include <gtest/gtest.h>

#include "cases.h"
#include "frame/core/numerics.h"

namespace {

using girderchecks::calcgirdeffw;

TEST(GirderEffectiveWidth, WorkedCases) {
  struct widthcase {
    const char* what;
    double s, t;
    float fyp;
    double l1;
    float l2;
    double lg;
    double beta, cx, sep, seg, lmean;  // le and w in the comments
  } cases[] = {
      // beta = 600/10 sqrt(355/210000) = 60 x 0.041115 = 2.46692;
      // C = 1.8/2.46692 - 0.8/2.46692^2 = 0.729654 - 0.131456 = 0.598198;
      // (1 + 1/beta^2)^2 = (1.164320)^2 = 1.355641;
      // le = 600 (0.598198 + 0.1 x (2000/600 - 1) x 1.355641) = 548.708;
      // w = 6000 / sqrt(4 + 9) = 1664.101; lmean 2000.
      {"equal spacings, C below 1", 600, 10, 355, 2000, 2000, 6000, 2.46692, 0.598198, 548.708,
       1664.101, 2000},
      // beta = 60 sqrt(420/210000) = 2.683282; C = 0.670820 - 0.111111
      // = 0.559709; (1 + 1/7.2)^2 = 1.297068; le1 = 600 (0.559709 + 0.1
      // x 2.333333 x 1.297068) = 517.415; le2 = 600 (0.559709 + 0.1 x 1.5
      // x 1.297068) = 452.562; sep = 484.988; w1 = 3000/sqrt(4 + 2.25)
      // = 1200.000, w2 = 3000/sqrt(4 + 4) = 1060.660, seg = 1130.330.
      {"two spacings", 600, 10, 420, 2000, 1500, 3000, 2.683282, 0.559709, 484.988, 1130.330,
       1750},
      // beta = 600/45 sqrt(335/210000) = 0.532539 < 1, so C = 1;
      // (1 + 1/0.283598)^2 = 4.526118^2 = 20.48575; le = 600 (1 + 0.1 x
      // 2.333333 x 20.48575) = 3468.006, capped at lmean 2000; w = 3000 /
      // sqrt(4 + 2.25) = 1200.
      {"stocky plate, capped", 600, 45, 335, 2000, 2000, 3000, 0.532539, 1, 2000, 1200, 2000},
      // Unequal spacings and a short span (beta, C and the spread as in
      // the first case): le1 = 600 (0.598198 + 0.1 x (0.5 - 1) x 1.355641)
      // = 318.250, le2 = 600 (0.598198 + 0.1 x 4 x 1.355641) = 684.272,
      // sep 501.261; w1 = 600 / sqrt(4 + 4) = 212.132, w2 = 600 / sqrt(4 +
      // 0.04) = 298.511, seg 255.322 (each w is below its own spacing, so
      // the girder-induced width never reaches lmean).
      {"short span", 600, 10, 355, 300, 3000, 600, 2.46692, 0.598198, 501.261, 255.322, 1650},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    girderchecks::girderinput in;
    in.s = c.s;
    in.t = c.t;
    in.fyp = c.fyp;
    in.e = 210000;
    in.l1 = c.l1;
    in.l2 = c.l2;
    in.lg = c.lg;
    girderchecks::girderresults r;
    calcgirdeffw(in, r);
    EXPECT_NEAR(r.beta, c.beta, 5e-6);
    EXPECT_NEAR(r.cx, c.cx, 5e-6);
    EXPECT_NEAR(r.sep, c.sep, 2e-3);
    EXPECT_NEAR(r.seg, c.seg, 2e-3);
    EXPECT_DOUBLE_EQ(r.lmean, c.lmean);
    EXPECT_FALSE(r.sepnotpositive);
    EXPECT_FALSE(r.segnotpositive);
  }
}

TEST(GirderEffectiveWidth, NotPositiveIsAResultNotAFlange) {
  // s 600, t 45, fyp 335: beta 0.532539, C = 1, (1 + 1/beta^2)^2 =
  // 20.48575. Spacings 300: le = 600 (1 + 0.1 x (0.5 - 1) x 20.48575)
  // = 600 x (1 - 1.024288) = -14.573 on both sides: sep -14.573.
  // w = 3000 / sqrt(4 + 100) = 294.174.
  girderchecks::girderinput in;
  in.s = 600;
  in.t = 45;
  in.fyp = 335;
  in.e = 210000;
  in.l1 = 300;
  in.l2 = 300;
  in.lg = 3000;
  girderchecks::girderresults r;
  calcgirdeffw(in, r);
  EXPECT_NEAR(r.sep, -14.573, 2e-3);
  EXPECT_TRUE(r.sepnotpositive);
  EXPECT_NEAR(r.seg, 294.174, 2e-3);
  EXPECT_FALSE(r.segnotpositive);

  // One side negative, the other wide enough: le1 -14.573, le2 = 600 (1 +
  // 0.1 x (1000/600 - 1) x 20.48575) = 1419.430, mean 702.429, capped at
  // lmean 650: positive.
  in.l2 = 1000;
  calcgirdeffw(in, r);
  EXPECT_NEAR(r.sep, 650, 1e-4);
  EXPECT_FALSE(r.sepnotpositive);
}

TEST(GirderEffectiveWidth, FaultsLeaveTheResults) {
  struct faultcase {
    const char* what;
    double s, t;
    float fyp, e;
    double l1;
  } cases[] = {
      {"t = 0", 600, 0, 355, 210000, 2000},
      {"s = 0", 0, 10, 355, 210000, 2000},
      {"E = 0", 600, 10, 355, 0, 2000},
      {"negative fyp", 600, 10, -355, 210000, 2000},
      {"fyp = 0: beta 0", 600, 10, 0, 210000, 2000},
      {"l1 = 0", 600, 10, 355, 210000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    girderchecks::girderinput in;
    in.s = c.s;
    in.t = c.t;
    in.fyp = c.fyp;
    in.e = c.e;
    in.l1 = c.l1;
    in.l2 = 2000;
    in.lg = 6000;
    girderchecks::girderresults r;
    r.sep = 123;
    r.seg = 456;
    r.lmean = 789;
    EXPECT_THROW(calcgirdeffw(in, r), num::fault);
    EXPECT_EQ(r.sep, 123.0f);
    EXPECT_EQ(r.seg, 456);
    EXPECT_EQ(r.lmean, 789);
  }
}

}  // namespace
