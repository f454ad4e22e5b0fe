// Stress distribution over the two plate fields and the distance limits.
#include <gtest/gtest.h>

#include <cmath>

#include "cases.h"
#include "frame/core/numerics.h"

namespace {

using panelchecks::calcstresses;

struct stresscase {
  const char* name;
  float s1, s2;
  double sigx1;
  float sigx2;
  double sigy1;
  float sigy3;
  float p;
  int type;
  double b;
  // expected
  double width1, width2;
  double sigxmin1, sigxmid1, psix1;
  double sigxmin2, sigxmid2, psix2;
  double sigymin, sigymean, psiy;
  double sigxstiff, sigyeq, pplate, pstiff;
  double smean, wmean;
};

// Expected values worked by hand: the longitudinal stress is linear across
// the panel, sigx1 + g * position with g = (sigx2 - sigx1) / (s1 + s2); the
// field edges and middles lie at whole millimetres.
const stresscase stresscases[] = {
    // New case: g = 0, every field at -100, sigy -30 on both ends.
    {"newcase", 600, 600, -100, -100, -30, -30, 0, 1, 90,
     600, 600, -100, -100, 1, -100, -100, 1, -30, -30, 1, -100, -30, 0, 0, 600, 600},
    // g = -20 / 2000 = -0.01: field 1 from -5 (0) over -10 (500) to -15
    // (1000), psix = -5 / -15; field 2 from -15 over -20 to -25, psix =
    // -15 / -25 = 0.6; at the stiffener (1000) -15.
    {"gradient", 1000, 1000, -5, -25, -30, -30, 0, 1, 90,
     1000, 1000, -15, -10, 1.0 / 3, -25, -20, 0.6, -30, -30, 1, -15, -30, 0, 0, 1000, 1000},
    // psiy = -20 / -30; sigyeq = (0.6 + 0.4 * 2/3) * -30 = -26.
    {"transverse ratio", 600, 600, -100, -100, -30, -20, 0, 1, 90,
     600, 600, -100, -100, 1, -100, -100, 1, -30, -25, 2.0 / 3, -100, -26, 0, 0, 600, 600},
    // g = 112 / 3200 = 0.035: field 1 -80 (0), -62.5 (500), -45 (1000),
    // psix = -45 / -80 = 9/16; field 2 -45 (1000), -6.5 (2100), +32 (3200),
    // psix = 32 / -45 = -0.711; psiy = 10 / -70 = -0.143, sigymean -30,
    // sigyeq = (0.6 + 0.4 * -0.142857) * -70 = -38.0; p = -0.2 on the plate side.
    {"mixed", 1000, 2200, -80, 32, -70, 10, -0.2f, 1, 90,
     1000, 2200, -80, -62.5, 9.0 / 16, -45, -6.5, 32.0 / -45, -70, -30, 10.0 / -70, -45,
     (0.6 + 0.4 * (10.0 / -70)) * -70, 0.2, 0, 1600, 1600},
    // r = 60 / -30 = -2 <= -1.5: no equivalent transverse stress; psiy -2.
    {"transverse tension", 600, 600, -100, -100, -30, 60, 0, 1, 90,
     600, 600, -100, -100, 1, -100, -100, 1, -30, 15, -2, -100, 0, 0, 0, 600, 600},
    // g = -100 / 1200: field 1 from 50 to 0, no compression, psix 1; field
    // 2 from 0 to -50, psix = 0 / -50 = 0; mid positions 300 (25) and 900 (-25).
    {"tension to compression", 600, 600, 50, -50, -30, -30, 0, 1, 90,
     600, 600, 0, 25, 1, -50, -25, 0, -30, -30, 1, 0, -30, 0, 0, 600, 600},
    // RHS: loaded width s - b, at least 1; the means of the spacings use s.
    {"rhs floor", 100, 600, -100, -100, -30, -30, 0.01f, 7, 120,
     1, 480, -100, -100, 1, -100, -100, 1, -30, -30, 1, -100, -30, 0, 0.01, 350, 240.5},
    // A pressure on the plate side.
    {"plate side pressure", 600, 600, -100, -100, -30, -30, -0.02f, 1, 90,
     600, 600, -100, -100, 1, -100, -100, 1, -30, -30, 1, -100, -30, 0.02, 0, 600, 600},
};

class Stresses : public ::testing::TestWithParam<stresscase> {};

void PrintTo(const stresscase& c, std::ostream* os) { *os << c.name; }

TEST_P(Stresses, FieldsRatiosAndPanelValues) {
  const stresscase& c = GetParam();
  casetest::fixture f = casetest::newcase();
  auto& in = f.pc.input;
  in.s[1] = c.s1;
  in.s[2] = c.s2;
  in.sigx1 = c.sigx1;
  in.sigx2 = c.sigx2;
  in.sigy1 = c.sigy1;
  in.sigy3 = c.sigy3;
  in.p = c.p;
  f.profile.proftype = static_cast<std::int16_t>(c.type);
  f.profile.b = c.b;
  calcstresses(f.pc, f.profile);
  const auto& d = f.pc.stress;
  const double tol = 1e-5;
  EXPECT_FLOAT_EQ(in.ssum, c.s1 + c.s2);
  EXPECT_NEAR(d.width[1], c.width1, tol);
  EXPECT_NEAR(d.width[2], c.width2, tol);
  EXPECT_NEAR(d.sigxmin[1], c.sigxmin1, tol);
  EXPECT_NEAR(d.sigxmid[1], c.sigxmid1, tol);
  EXPECT_NEAR(d.psix[1], c.psix1, 1e-6);
  EXPECT_NEAR(d.sigxmin[2], c.sigxmin2, tol);
  EXPECT_NEAR(d.sigxmid[2], c.sigxmid2, tol);
  EXPECT_NEAR(d.psix[2], c.psix2, 1e-6);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(d.sigymin[i], c.sigymin, tol);
    EXPECT_NEAR(d.sigymean[i], c.sigymean, tol);
    EXPECT_NEAR(d.psiy[i], c.psiy, 1e-6);
  }
  EXPECT_NEAR(d.sigxstiff, c.sigxstiff, tol);
  EXPECT_NEAR(d.sigyeq, c.sigyeq, 1e-5);
  EXPECT_NEAR(d.pplate, c.pplate, 1e-7);
  EXPECT_NEAR(d.pstiff, c.pstiff, 1e-7);
  EXPECT_FALSE(std::signbit(d.pplate));
  EXPECT_NEAR(d.smean, c.smean, tol);
  EXPECT_NEAR(d.wmean, c.wmean, tol);
  EXPECT_NEAR(d.lvmean, 3000, tol);
}

INSTANTIATE_TEST_SUITE_P(Worked, Stresses, ::testing::ValuesIn(stresscases),
                         casetest::byname());

TEST(Stresses, FieldPositionsAreWholeMillimetresHalvesToEven) {
  // s1 = 601: the middle 300.5 rounds to 300 and the end 300.5 + 300 =
  // 600.5 to 600, so field 1 ends and field 2 starts at 600. With g = -1
  // (sigx from 0 to -1201 over 1201 mm) the stresses are minus the
  // positions: field 1 0 / -300 / -600, field 2 -600 / -900 / -1200; the
  // stiffener line is at the exact 601.
  casetest::fixture f = casetest::newcase();
  auto& in = f.pc.input;
  in.s[1] = 601;
  in.s[2] = 600;
  in.sigx1 = 0;
  in.sigx2 = -1201;
  calcstresses(f.pc, f.profile);
  const auto& d = f.pc.stress;
  EXPECT_DOUBLE_EQ(d.sigxmid[1], -300);
  EXPECT_DOUBLE_EQ(d.sigxmin[1], -600);
  EXPECT_DOUBLE_EQ(d.psix[1], 0);
  EXPECT_DOUBLE_EQ(d.sigxmid[2], -900);
  EXPECT_DOUBLE_EQ(d.sigxmin[2], -1200);
  EXPECT_DOUBLE_EQ(d.psix[2], 0.5);
  EXPECT_DOUBLE_EQ(d.sigxstiff, -601);
}

TEST(Stresses, FaultsStopTheStepAndLeaveItsRecords) {
  casetest::fixture f = casetest::newcase();
  calcstresses(f.pc, f.profile);
  const auto before = f.pc.stress;
  const float ssum = f.pc.input.ssum;

  // Both spacings 0: the gradient divides by zero.
  f.pc.input.s[1] = 0;
  f.pc.input.s[2] = 0;
  f.pc.input.sigx2 = -50;
  try {
    calcstresses(f.pc, f.profile);
    FAIL() << "no fault";
  } catch (const num::fault& e) {
    EXPECT_EQ(e.kind(), num::faultkind::divisionbyzero);
    EXPECT_EQ(e.step(), "stress distribution, spacings");
  }
  EXPECT_EQ(f.pc.input.ssum, ssum);
  EXPECT_EQ(f.pc.stress.sigxmid[1], before.sigxmid[1]);
  EXPECT_EQ(f.pc.stress.width[1], before.width[1]);

  // A panel wider than 32767 mm: the positions overflow their 16-bit field.
  f.pc.input.s[1] = 20000;
  f.pc.input.s[2] = 20000;
  try {
    calcstresses(f.pc, f.profile);
    FAIL() << "no fault";
  } catch (const num::fault& e) {
    EXPECT_EQ(e.kind(), num::faultkind::overflow);
    EXPECT_EQ(e.step(), "stress distribution, positions across the panel");
  }
  EXPECT_EQ(f.pc.input.ssum, ssum);
  EXPECT_EQ(f.pc.stress.width[1], before.width[1]);
}

TEST(Stresses, UnknownProfileTypeIsRefused) {
  casetest::fixture f = casetest::newcase();
  f.profile.proftype = 12;
  EXPECT_THROW(calcstresses(f.pc, f.profile), profiles::profiletypeerror);
}

}  // namespace
