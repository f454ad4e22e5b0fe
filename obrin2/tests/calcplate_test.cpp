// The buckling check of the free-edge plate: the label texts and colours of
// the output table in both limit states, for worked cases, the edges of the
// formulas and the cases whose arithmetic has no value.
//
// Every expected number is worked by hand from the rule formulas, E = 210000
// MPa, Sigx = -100 MPa, UFb = 0.6 unless the row says otherwise:
//   K = pi^2 E / 12 / 0.91 with pi = 3.141593 (single): 189800.125
//   SigEx = (0.43 + (s/l)^2) K (t/s)^2, t/s in single precision
//   lambda = sqrt(fyp / SigEx); SLS Sigcr = fyp / sqrt(1 + lambda^4);
//   ULS Sigcr = the SLS value for lambda < 1, else fyp / sqrt(2) / lambda;
//   UF = 100 / Sigcr; permissible 1.1 x 0.6 = 0.66.
#include "obrin2/core/calcplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "started.h"

namespace {

using namespace obrin2;
using obrin2test::started;

using obrin2test::labels;
constexpr auto red = frame::labelback::red;
constexpr auto white = frame::labelback::white;

struct shown {
  const char* ofkdx;
  const char* obuuf;
  frame::labelback colour;
};

struct checkcase {
  const char* name;
  std::int16_t l, s;
  float t;
  std::int16_t row;  // material row; typedrow takes fyp as given
  std::int16_t fyp;
  float sigx;
  float ufb;
  const char* oslendx;
  const char* ofex;
  const char* oufpm;
  shown sls, uls;
};

// SigEx, lambda, Sigcr and UF by hand (the working of each row):
const checkcase cases[] = {
    // t/s = 0.1; (0.09 + 0.43) x 189800.125 x 0.01 = 986.96; lambda =
    // sqrt(345 / 986.96) = 0.591 < 1, so both states give 345 /
    // sqrt(1 + 0.1222) = 325.68 and UF 0.307.
    {"S355 row at 30 mm", 1000, 300, 30, obrin2test::s355row, 0, -100, 0.6f, "0.59", "987.0", "0.66",
     {"325.7", "0.31", white}, {"325.7", "0.31", white}},
    // t/s = 1/30; 0.52 x 189800.125 / 900 = 109.662; lambda = 1.7992,
    // lambda^4 = 10.479: SLS 355 / 3.3881 = 104.777, UF 0.954 > 0.66;
    // ULS 355 / 1.41421 / 1.7992 = 139.517, UF 0.717 > 0.66.
    {"typed 355, slender", 1000, 300, 10, obrin2test::typedrow, 355, -100, 0.6f, "1.80", "109.7", "0.66",
     {"104.8", "0.95", red}, {"139.5", "0.72", red}},
    // s > l, the second form: t/l = 1/30, l/s = 0.3; (0.43 x 0.09 + 1) x
    // 189800.125 / 900 = 219.050 (the first form gives the same: (0.43 +
    // 11.111) x 189800.125 / 10000); lambda = 1.2730, lambda^4 = 2.6264:
    // SLS 355 / 1.90431 = 186.418, UF 0.536; ULS 355 / 1.41421 / 1.2730 =
    // 197.184, UF 0.507; both within 0.66.
    {"s greater than l", 300, 1000, 10, obrin2test::typedrow, 355, -100, 0.6f, "1.27", "219.1", "0.66",
     {"186.4", "0.54", white}, {"197.2", "0.51", white}},
    // The new case: t/s = 1/30; (0.04 + 0.43) x 189800.125 / 900 = 99.118;
    // fyp 225 (first row, 16 < 20 <= 40); lambda = 1.5067, lambda^4 =
    // 5.1532: SLS 225 / 2.48057 = 90.707, UF 1.1025 > 0.66 (shown 1.10);
    // ULS 225 / 1.41421 / 1.5067 = 105.597, UF 0.947.
    {"new case", 3000, 600, 20, obrin2test::s235row, 0, -100, 0.6f, "1.51", "99.1", "0.66",
     {"90.7", "1.10", red}, {"105.6", "0.95", red}},
    // s = l: 1.43 x 189800.125 / 900 = 301.571; lambda = sqrt(225 /
    // 301.571) = 0.8638 < 1: both 225 / sqrt(1.5567) = 180.338, UF 0.555.
    {"square plate", 600, 600, 20, obrin2test::s235row, 0, -100, 0.6f, "0.86", "301.6", "0.66",
     {"180.3", "0.55", white}, {"180.3", "0.55", white}},
    // No stress: UF 0 in both states.
    {"no stress", 3000, 600, 20, obrin2test::s235row, 0, 0, 0.6f, "1.51", "99.1", "0.66",
     {"90.7", "0.00", white}, {"105.6", "0.00", white}},
    // Tension 5 MPa (stored after the box's warning): -5 / 90.707 = -0.0551,
    // -5 / 105.597 = -0.0473; negative, never red.
    {"tension", 3000, 600, 20, obrin2test::s235row, 0, 5, 0.6f, "1.51", "99.1", "0.66",
     {"90.7", "-0.06", white}, {"105.6", "-0.05", white}},
    // UFb 0.49 (stored after its warning): permissible 0.539, shown 0.54;
    // the square plate's 0.555 is then above it.
    {"low UFb", 600, 600, 20, obrin2test::s235row, 0, -100, 0.49f, "0.86", "301.6", "0.54",
     {"180.3", "0.55", red}, {"180.3", "0.55", red}},
    // UFb 2.5: permissible 2.75; the new case's 1.10 passes.
    {"high UFb", 3000, 600, 20, obrin2test::s235row, 0, -100, 2.5f, "1.51", "99.1", "2.75",
     {"90.7", "1.10", white}, {"105.6", "0.95", white}},
};

class CheckTable : public ::testing::TestWithParam<checkcase> {};

TEST_P(CheckTable, LabelTextsAndColoursInBothLimitStates) {
  const checkcase& c = GetParam();
  state s = started();
  s.in.l = c.l;
  s.in.s = c.s;
  s.in.t = c.t;
  s.in.platemat = c.row;
  if (c.row == obrin2test::typedrow) s.in.fyp = c.fyp;
  s.in.sigx = c.sigx;
  s.in.ufb = c.ufb;

  for (const std::int16_t uls : {0, 1, 2}) {
    SCOPED_TRACE(uls);
    s.in.uls = uls;
    calcplate(s);
    const auto o = labels(s);
    const shown& want = uls == 0 ? c.sls : c.uls;
    EXPECT_TRUE(o.computed);
    EXPECT_EQ(o.why, "");
    EXPECT_EQ(o.obu, uls == 0 ? "SLS ch 3.3.1/2" : "ULS ch 3.3.4");
    EXPECT_EQ(o.oslendx, c.oslendx);
    EXPECT_EQ(o.ofex, c.ofex);
    EXPECT_EQ(o.oufpm, c.oufpm);
    EXPECT_EQ(o.ofkdx, want.ofkdx);
    EXPECT_EQ(o.obuuf, want.obuuf);
    EXPECT_EQ(o.back, want.colour);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckTable, ::testing::ValuesIn(cases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return n;
                         });

TEST(Check, StoresBothLimitStatesWhicheverIsShown) {
  // The new case by hand (see the table): SigEx 99.118, lambda 1.5067,
  // Sigcr 90.707 and 105.597, UF 1.1025 and 0.9470.
  state s = started();
  for (const std::int16_t uls : {0, 1}) {
    s.in.uls = uls;
    calcplate(s);
    EXPECT_EQ(s.in.fyp, 225);
    EXPECT_NEAR(s.res.sigex, 99.118, 5e-4);
    EXPECT_NEAR(s.res.lambda, 1.50666, 5e-5);
    EXPECT_NEAR(s.res.sigcrsls, 90.7065, 5e-4);
    EXPECT_NEAR(s.res.sigcruls, 105.597, 5e-4);
    EXPECT_NEAR(s.res.ufbucksls, 1.10246, 5e-5);
    EXPECT_NEAR(s.res.ufbuckuls, 0.946995f, 5e-6f);
  }
}

TEST(Check, BothFormsOfSigExAgreeForASquarePlate) {
  // s = l: 1.43 K (t/s)^2 = 1.43 x 189800.125 x (20/600)^2 = 301.571.
  state s = started();
  s.in.l = 600;
  s.in.s = 600;
  calcplate(s);
  EXPECT_NEAR(s.res.sigex, 1.43 * 189800.125 * (20.0 / 600) * (20.0 / 600), 1e-4);
}

TEST(Check, ThicknessLooksTheYieldStressUpAgain) {
  // S235JRG2: 235 up to 16 mm, 225 to 40 mm, 215 to 100 mm.
  state s = started();
  for (const auto& [t, fy] : {std::pair{16.0f, 235}, {16.5f, 225}, {40.0f, 225}, {41.0f, 215}}) {
    s.in.t = t;
    calcplate(s);
    EXPECT_EQ(s.in.fyp, fy) << t;
  }
  // The typed row keeps what was typed.
  s.in.platemat = obrin2test::typedrow;
  s.in.fyp = 300;
  calcplate(s);
  EXPECT_EQ(s.in.fyp, 300);
}

TEST(Check, PostBucklingMeetsElasticAtSlendernessOne) {
  // lambda = 1: fyp / sqrt(2) in both, and the ULS form from 1 on.
  EXPECT_DOUBLE_EQ(sigcrpostbuckling(225, 1.0), 225 / std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(sigcrelastic(225, 1.0), 225 / std::sqrt(2.0));
  // Just below 1 the elastic form; above it fyp / sqrt(2) / lambda.
  EXPECT_DOUBLE_EQ(sigcrpostbuckling(225, 0.5), 225 / std::sqrt(1.0625));
  EXPECT_DOUBLE_EQ(sigcrpostbuckling(225, 2.0), 225 / std::sqrt(2.0) / 2);
}

TEST(Check, UsageFactorEqualToPermissibleStaysWhite) {
  state s = started();
  s.in.ufb = 0.6f;
  const double p = permissible(s.in);  // 0.6f x 1.1
  s.res.ufbucksls = p;
  s.res.ufbuckuls = static_cast<float>(p);
  for (const std::int16_t uls : {0, 1}) {
    s.in.uls = uls;
    EXPECT_EQ(labels(s).obuuf, "0.66");
    EXPECT_EQ(labels(s).back, white) << uls;
  }
  s.res.ufbucksls = std::nextafter(p, 2.0);
  s.res.ufbuckuls = std::nextafter(static_cast<float>(p), 2.0f);
  for (const std::int16_t uls : {0, 1}) {
    s.in.uls = uls;
    EXPECT_EQ(labels(s).back, red) << uls;
  }
}

TEST(Check, OtherLimitStateChangesOnlyItsThreeLabels) {
  state s = started();
  calcplate(s);
  const auto a = labels(s);
  s.in.uls = 1;
  calcplate(s);
  const auto b = labels(s);
  EXPECT_EQ(a.oslendx, b.oslendx);
  EXPECT_EQ(a.ofex, b.ofex);
  EXPECT_EQ(a.oufpm, b.oufpm);
  EXPECT_NE(a.obu, b.obu);
  EXPECT_NE(a.ofkdx, b.ofkdx);
  EXPECT_NE(a.obuuf, b.obuuf);
}

TEST(Check, DecimalCommaInTheLabels) {
  obrin2test::decimalcomma comma;
  state s = started();
  const auto o = labels(s);
  EXPECT_EQ(o.oslendx, "1,51");
  EXPECT_EQ(o.ofex, "99,1");
  EXPECT_EQ(o.ofkdx, "90,7");
  EXPECT_EQ(o.obuuf, "1,10");
  EXPECT_EQ(o.oufpm, "0,66");
}

// Cases that are no case: a zero or negative length, width, thickness,
// modulus or yield stress. The labels are marked as not computed, blank on
// light red, with the line that names the value; the permissible value and
// the chosen state are still shown.
struct failcase {
  const char* name;
  std::int16_t l, s;
  float t;
  std::int32_t e;
  std::int16_t fyp;  // typed
  const char* why;
};

const failcase failures[] = {
    {"zero length", 0, 600, 20, 210000, 225,
     " Calculation not made - plate length l = 0 is not greater than 0 "},
    {"zero width", 3000, 0, 20, 210000, 225,
     " Calculation not made - plate width s = 0 is not greater than 0 "},
    {"negative width", 3000, -600, 20, 210000, 225,
     " Calculation not made - plate width s = -600 is not greater than 0 "},
    {"zero thickness", 3000, 600, 0, 210000, 225,
     " Calculation not made - plate thickness t = 0 is not greater than 0 "},
    {"negative thickness", 3000, 600, -20, 210000, 225,
     " Calculation not made - plate thickness t = -20 is not greater than 0 "},
    {"zero modulus", 3000, 600, 20, 0, 225,
     " Calculation not made - Young's modulus E = 0 is not greater than 0 "},
    {"zero yield stress", 3000, 600, 20, 210000, 0,
     " Calculation not made - yield stress fyp = 0 is not greater than 0 "},
    {"negative yield stress", 3000, 600, 20, 210000, -100,
     " Calculation not made - yield stress fyp = -100 is not greater than 0 "},
    {"negative modulus", 3000, 600, 20, -210000, 225,
     " Calculation not made - Young's modulus E = -210000 is not greater than 0 "},
    // fyp -235 with E -1: fyp/SigEx is positive, so no root of a negative
    // number stopped it, and the usage factor came out as -211868.99 on
    // white; with E = -2147483648 as -0.43.
    {"negative yield stress and modulus", 3000, 600, 20, -1, -235,
     " Calculation not made - Young's modulus E = -1 is not greater than 0 "},
    {"smallest modulus", 3000, 600, 20, -2147483647 - 1, -235,
     " Calculation not made - Young's modulus E = -2147483648 is not greater than 0 "},
    // The geometry first.
    {"thickness before modulus", 3000, 600, 0, 0, 225,
     " Calculation not made - plate thickness t = 0 is not greater than 0 "},
};

class FailTable : public ::testing::TestWithParam<failcase> {};

TEST_P(FailTable, LabelsSayNotComputedAndWhy) {
  const failcase& c = GetParam();
  state s = started();
  ASSERT_TRUE(labels(s).computed);
  s.in.platemat = obrin2test::typedrow;
  s.in.l = c.l;
  s.in.s = c.s;
  s.in.t = c.t;
  s.in.e = c.e;
  s.in.fyp = c.fyp;
  for (const std::int16_t uls : {0, 1}) {
    s.in.uls = uls;
    calcplate(s);
    const auto o = labels(s);
    EXPECT_FALSE(o.computed);
    EXPECT_FALSE(s.status.computed);
    EXPECT_EQ(o.why, c.why);
    EXPECT_EQ(o.obu, uls == 0 ? "SLS ch 3.3.1/2" : "ULS ch 3.3.4");
    EXPECT_EQ(o.oufpm, "0.66");
    for (const std::string* label : {&o.oslendx, &o.ofex, &o.ofkdx, &o.obuuf}) {
      EXPECT_EQ(*label, "");
    }
    EXPECT_EQ(o.back, frame::labelback::notcomputed);
  }
  // Mended, the next check shows results again.
  s.in.l = 3000;
  s.in.s = 600;
  s.in.t = 20;
  s.in.e = 210000;
  s.in.fyp = 225;
  s.in.uls = 0;
  calcplate(s);
  EXPECT_TRUE(labels(s).computed);
  EXPECT_EQ(labels(s).obuuf, "1.10");
}

INSTANTIATE_TEST_SUITE_P(Cases, FailTable, ::testing::ValuesIn(failures),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return n;
                         });

TEST(Check, StoppedCheckKeepsTheFieldsItReachedAndNoOthers) {
  // t = 0.01 and Sigx = -3e38 (UsageFactorBeyondSinglePrecisionStops): every
  // field up to the ULS critical stress is the new case's; the ULS usage
  // factor overflows and keeps the earlier value.
  state s = started();
  const plateresults before = s.res;
  s.in.t = 0.01f;
  s.in.sigx = -3e38f;
  calcplate(s);
  ASSERT_FALSE(s.status.computed);
  EXPECT_NE(s.res.sigex, before.sigex);
  EXPECT_NE(s.res.lambda, before.lambda);
  EXPECT_NE(s.res.sigcrsls, before.sigcrsls);
  EXPECT_NE(s.res.sigcruls, before.sigcruls);
  EXPECT_EQ(s.res.ufbuckuls, before.ufbuckuls);
}

TEST(Check, NoCaseReachesNoField) {
  // t = 0 is no case: not even SigEx (which would be 0) is stored.
  state s = started();
  const plateresults before = s.res;
  s.in.t = 0;
  calcplate(s);
  ASSERT_FALSE(s.status.computed);
  EXPECT_EQ(s.res.sigex, before.sigex);
  EXPECT_EQ(s.res.lambda, before.lambda);
  EXPECT_EQ(s.res.sigcrsls, before.sigcrsls);
  EXPECT_EQ(s.res.sigcruls, before.sigcruls);
  EXPECT_EQ(s.res.ufbucksls, before.ufbucksls);
  EXPECT_EQ(s.res.ufbuckuls, before.ufbuckuls);
}

TEST(Check, NothingShownAsCurrentBeforeTheFirstCheck) {
  state s;
  setdefaults(s);
  const auto o = labels(s);
  EXPECT_FALSE(o.computed);
  EXPECT_EQ(o.obuuf, "");
}

TEST(Check, UsageFactorBeyondSinglePrecisionStops) {
  // t = 0.01 mm: fyp 235 (up to 16 mm), SigEx = 99.118 x (0.01 / 20)^2 =
  // 2.478e-5, lambda = sqrt(235 / 2.478e-5) = 3079; ULS Sigcr = 235 /
  // 1.41421 / 3079 = 0.0540, so Sigx = -3e38 gives a ULS usage factor of
  // 5.6e39, beyond its single-precision field (the SLS one, 3e38 / 2.48e-5
  // = 1.2e43, is a double and is stored).
  state s = started();
  s.in.t = 0.01f;
  s.in.sigx = -3e38f;
  calcplate(s);
  EXPECT_FALSE(s.status.computed);
  EXPECT_EQ(s.status.why, " Calculation not made - overflow in the ULS usage factor ");
  EXPECT_GT(s.res.ufbucksls, 1e43);
}

}  // namespace
