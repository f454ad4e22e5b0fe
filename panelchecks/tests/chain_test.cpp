// The recalculation chain: the new case end to end, the distance limits,
// the flags, persistence of skipped steps and numerical faults.
#include <gtest/gtest.h>

#include "cases.h"
#include "frame/core/numerics.h"
#include "frame/core/recordingsurface.h"
#include "panelchecks/core/showresults.h"

namespace {

using panelchecks::chainmode;

TEST(Chain, NewCaseEndToEnd) {
  // The new case with the shipped tables: fyp = 225 (S235JRG2, 16 < t 20
  // <= 40), fys = 235 (tmat 12 <= 16); L 200 x 90 x 9 x 12 with A 2772,
  // Aw 1692, Af 1080, ez 132.961, Iy 11588672, Iz 1810287.
  //
  // Stresses: uniform, every field -100 / -30, psix = psiy = 1, sigxstiff
  // -100, sigyeq -30, smean = wmean = 600, lvmean 3000, no pressure.
  // Effective width: beta = 30 sqrt(225/210000) = 0.98198 < 1, Cx 1;
  // lv/s 5: syr = 225 (0.2 + 0.08 (1 + 1/0.96429)^2) = 119.691, Cy =
  // (1 - (30/119.691)^2) / (1 - 0.25 x 30/119.691) = 0.99983; Ctau =
  // sqrt(1 - 3 (40/225)^2) = 0.95141: plind.se = 600 x 0.99983 x 0.95141 =
  // 570.749; stind.se = 600 (1.1 - 0.098198) = 601.08, cut to 600.
  // Plate buckling (as the worked case, fyp 225): sigex 843.556, sigey
  // 228.098, sigetau 1159.890, sigj 112.694; lambdae^2 = (225/112.694) x
  // ((100/843.556)^1.8 + (30/228.098)^1.8 + (40/1159.890)^1.8)^(1/1.8) =
  // 0.377211, lambdae 0.614175; Sigcr = 225 / sqrt(1 + 0.377211^2) =
  // 210.521 (both limit states); UF = 112.694 / 210.521 = 0.535312.
  // Stiffener, k 1, m 8, lt 3000 (no bending): stiffener induced with se
  // 600: Ae = 2772 + 12000 = 14772, zp = 2772 x 142.961 / 14772 = 26.8270,
  // zt 183.1730, I = 400000 + 11588672 + 2772 x 116.134^2 + 12000 x
  // 26.827^2 = 58011210, i = 62.6666; SigE = 9.869604 x 210000 x 3927.10
  // / 3000^2 = 904.376. Ct = 4 x 188/600 x (20/9)^3 x sqrt(1 - 0.535312)
  // = 9.37583, beta 2.95823; SigET = 400.99 + 253.62 = 654.61, lambdaT =
  // sqrt(235/654.61) = 0.59916 <= 0.6: Sigk 235; lambda = sqrt(235 /
  // 904.376) = 0.509752, mu = 0.0015 x 3000 x 183.173 / 3927.10 = 0.209895,
  // Sigacr = 235 (F - sqrt(F^2 - 4 x 0.259847)) / 0.519694 with F =
  // 1.469742: 185.888. tau 40 < tau_cr,panel 71.536, sy 30 < 33.742: N =
  // 100 x 14772, Siga = 100, UFss = 100/185.888 = 0.537957, UFsp =
  // 100/235 = 0.425532. Plate induced with se 570.749: fymix = (225 x 20 x
  // 570.749 + 235 x 2772) / (2772 + 11414.98) = 226.954; Ae 14186.98, zp
  // 27.9332, i 63.6928, SigE 934.237, delta = 4.5 + 0.7 x 27.9332 x (1 -
  // 14186.98/14772) = 5.27438, lambda 0.492879, Sigacr 216.707; Siga =
  // 1477200 / 14186.98 = 104.1237, UFpp = 104.1237 / 216.707 = 0.480482,
  // UFps = 104.1237 / 235 = 0.443079.
  casetest::fixture f = casetest::newcase();
  EXPECT_EQ(f.pc.input.fyp, 225);
  EXPECT_EQ(f.pc.input.fys, 235);
  const auto report = f.run();
  EXPECT_TRUE(report.complete());
  EXPECT_TRUE(report.warnings.empty());
  EXPECT_EQ(f.pc.fault.step, 0);

  const auto& in = f.pc.input;
  EXPECT_EQ(in.ssum, 1200);
  EXPECT_EQ(in.lv[1], 3000);
  EXPECT_EQ(in.lv[2], 3000);
  const auto& d = f.pc.stress;
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(d.width[i], 600);
    EXPECT_EQ(d.sigxmin[i], -100);
    EXPECT_EQ(d.sigxmid[i], -100);
    EXPECT_EQ(d.psix[i], 1);
    EXPECT_EQ(d.sigymin[i], -30);
    EXPECT_EQ(d.sigymean[i], -30);
    EXPECT_EQ(d.psiy[i], 1);
  }
  EXPECT_EQ(d.sigxstiff, -100);
  EXPECT_NEAR(d.sigyeq, -30, 1e-12);
  EXPECT_EQ(d.smean, 600);
  EXPECT_EQ(d.wmean, 600);
  EXPECT_EQ(d.lvmean, 3000);
  EXPECT_EQ(d.pstiff, 0);
  EXPECT_EQ(d.pplate, 0);

  EXPECT_FALSE(f.pc.flags.cyerr);
  EXPECT_FALSE(f.pc.flags.ctauerr);
  EXPECT_EQ(f.pc.flags.seerr, 0);
  EXPECT_NEAR(f.pc.plind.se, 570.749, 0.0005);
  EXPECT_EQ(f.pc.stind.se, 600);

  const auto& r = f.pc.plate;
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(r.sigex[i], 843.556, 0.0005);
    EXPECT_NEAR(r.sigey[i], 228.098, 0.0005);
    EXPECT_NEAR(r.sigetau[i], 1159.890, 0.0005);
    EXPECT_NEAR(r.sigj[i], 112.694, 0.0005);
    EXPECT_NEAR(r.lambdae[i], 0.614175, 0.000001);
    EXPECT_NEAR(r.sigcrsls[i], 210.521, 0.0005);
    EXPECT_NEAR(r.sigcruls[i], 210.521, 0.0005);
    EXPECT_NEAR(r.ufbucksls[i], 0.535312, 0.000001);
    EXPECT_NEAR(r.ufbuckuls[i], 0.535312, 0.000001);
    EXPECT_EQ(r.uflat[i], 0);
    EXPECT_EQ(r.buckrow[i].label, "PL" + std::to_string(i) + ": Buckling - UF = Sigj/Sigcr = ");
    EXPECT_EQ(r.buckrow[i].terms, "112.7/210.5 = ");
    EXPECT_EQ(r.buckrow[i].uftext, "0.54");
    EXPECT_EQ(r.buckrow[i].limittext, "  < 0.66");
    EXPECT_EQ(r.buckrow[i].colour, 2);
  }

  EXPECT_EQ(in.stksc, 1);
  EXPECT_EQ(in.stmsc, 8);
  EXPECT_EQ(in.lt, 3000);
  const auto& s = f.pc.stind;
  EXPECT_NEAR(s.sige, 904.376, 0.0005);
  EXPECT_EQ(s.sigk, 235);
  EXPECT_NEAR(s.sigacr, 185.888, 0.0005);
  EXPECT_NEAR(s.siga, 100, 1e-9);
  EXPECT_EQ(s.sigbs, 0);
  EXPECT_EQ(s.sigbp, 0);
  EXPECT_NEAR(s.ufs, 0.537957, 0.000001);
  EXPECT_NEAR(s.ufp, 0.425532, 0.000001);
  const auto& p = f.pc.plind;
  EXPECT_NEAR(p.sige, 934.237, 0.0005);
  EXPECT_NEAR(p.sigacr, 216.707, 0.0005);
  EXPECT_NEAR(p.siga, 104.1237, 0.00005);
  EXPECT_NEAR(p.ufp, 0.480482, 0.000001);
  EXPECT_NEAR(p.ufs, 0.443079, 0.000001);

  struct rowtext {
    const panelchecks::ufline& row;
    const char* terms;
    const char* uf;
  } rows[] = {
      {f.pc.stindrows, "100.0/185.9 + 0.0/(1-100.0/904.4)/235.0 = ", "0.54"},
      {f.pc.stindrowp, "-100.0/235.0 + 0.0/(1-100.0/904.4)/235.0 = ", "0.43"},
      {f.pc.plindrowp, "104.1/216.7 + 0.0/(1 -104.1/934.2)/225.0 = ", "0.48"},
      {f.pc.plindrows, "-104.1/235.0 + 0.0/(1-104.1/934.2)/235.0 = ", "0.44"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.row.terms, row.terms);
    EXPECT_EQ(row.row.uftext, row.uf);
    EXPECT_EQ(row.row.limittext, "  < 0.60");
    EXPECT_EQ(row.row.colour, 2);
  }
}

TEST(Chain, DistanceLimitsOneCorrectionPerRunInOrder) {
  struct lvcase {
    const char* name;
    float s1, lv1, lv2;
    double l;
    // (lv1, lv2, message) after each of three runs
    struct after {
      float lv1, lv2;
      const char* message;
    } runs[3];
  } cases[] = {
      {"lv1 below s1", 600, 100, 5000, 3000,
       {{600, 5000, " s1 <= lv1 <= l  "}, {600, 3000, " s2 <= lv2 <= l  "}, {600, 3000, ""}}},
      {"lv2 above l", 600, 3000, 5000, 3000,
       {{3000, 3000, " s2 <= lv2 <= l  "}, {3000, 3000, ""}, {3000, 3000, ""}}},
      {"both above l", 600, 5000, 5000, 3000,
       {{3000, 5000, " s1 <= lv1 <= l  "}, {3000, 3000, " s2 <= lv2 <= l  "}, {3000, 3000, ""}}},
      // a spacing wider than the span: lv1 moves between s1 and l every run
      {"spacing wider than span", 3500, 3000, 3000, 3000,
       {{3500, 3000, " s1 <= lv1 <= l  "}, {3000, 3000, " s1 <= lv1 <= l  "},
        {3500, 3000, " s1 <= lv1 <= l  "}}},
      // l = 3000.1 (no single-precision number, from a file): lv1 becomes
      // l in single precision once, and is then equal to it.
      {"span with more digits than lv", 600, 5000, 3000.1f, 3000.1,
       {{3000.1f, 3000.1f, " s1 <= lv1 <= l  "}, {3000.1f, 3000.1f, ""}, {3000.1f, 3000.1f, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    casetest::fixture f = casetest::newcase();
    f.pc.input.s[1] = c.s1;
    f.pc.input.lv[1] = c.lv1;
    f.pc.input.lv[2] = c.lv2;
    f.pc.input.l = c.l;
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      const auto report = f.run();
      EXPECT_EQ(f.pc.input.lv[1], c.runs[k].lv1);
      EXPECT_EQ(f.pc.input.lv[2], c.runs[k].lv2);
      if (*c.runs[k].message) {
        ASSERT_FALSE(report.warnings.empty());
        EXPECT_EQ(report.warnings[0], c.runs[k].message);
      } else {
        EXPECT_TRUE(report.warnings.empty());
      }
    }
  }
}

TEST(Chain, WarningsInTheOrderRaised) {
  // lv1 corrected first, then the lateral check's negative roots (tau 140
  // also stops the stiffener check by its Ctau root).
  casetest::fixture f = casetest::newcase();
  f.pc.input.lv[1] = 100;
  f.pc.input.tau = 140;
  f.pc.input.p = 0.1f;
  const auto report = f.run();
  const std::vector<std::string> expected{
      " s1 <= lv1 <= l  ", " Neg root for plate: 1 , ref ch 3.3.5; Psiy ",
      " Neg root for plate: 1 , ref ch 3.3.5; Psix ", " Neg root for plate: 2 , ref ch 3.3.5; Psiy ",
      " Neg root for plate: 2 , ref ch 3.3.5; Psix "};
  EXPECT_EQ(report.warnings, expected);
  EXPECT_TRUE(report.complete());
  EXPECT_TRUE(f.pc.flags.ctauerr);
}

TEST(Chain, FlaggedCaseSkipsTheStiffenerCheckAndKeepsItsResults) {
  casetest::fixture f = casetest::newcase();
  f.run();
  const auto stind = f.pc.stind;
  const auto rows = f.pc.stindrows.terms;
  const double lt = f.pc.input.lt;
  // tau 140 >= 225/sqrt(3): Ctau has no real value. The pressure would
  // change the recommended factors and lt, were the check made.
  f.pc.input.tau = 140;
  f.pc.input.p = 0.05f;
  const auto report = f.run();
  EXPECT_TRUE(report.complete());
  EXPECT_TRUE(f.pc.flags.ctauerr);
  EXPECT_FALSE(f.pc.flags.cyerr);
  EXPECT_EQ(f.pc.stind.siga, stind.siga);
  EXPECT_EQ(f.pc.stind.ufs, stind.ufs);
  EXPECT_EQ(f.pc.stindrows.terms, rows);
  EXPECT_EQ(f.pc.input.stksc, 1);
  EXPECT_EQ(f.pc.input.lt, lt);
  // the plate steps ran: sigj = sqrt(100^2 + 30^2 - 3000 + 3 x 140^2) =
  // sqrt(66700) = 258.263
  EXPECT_NEAR(f.pc.plate.sigj[1], 258.263, 0.0005);

  // The batch skips it as well: the effective widths in the records are
  // those of the last complete run, not of this case.
  f.run(chainmode::batch);
  EXPECT_TRUE(f.pc.flags.ctauerr);
  EXPECT_EQ(f.pc.stind.siga, stind.siga);
  EXPECT_EQ(f.pc.input.stksc, 1);
  EXPECT_EQ(f.pc.input.lt, lt);
}

TEST(Chain, BatchModeAppliesNoDistanceLimits) {
  casetest::fixture f = casetest::newcase();
  f.pc.input.lv[1] = 1000;
  f.pc.input.lv[2] = 5000;
  const auto report = f.run(chainmode::batch);
  EXPECT_TRUE(report.warnings.empty());
  EXPECT_EQ(f.pc.input.lv[1], 1000);
  EXPECT_EQ(f.pc.input.lv[2], 5000);
  EXPECT_EQ(f.pc.stress.lvmean, 3000);
}

struct faultcase {
  const char* name;
  void (*edit)(casetest::fixture&);
  std::int16_t step;
  const char* fault;
};

const faultcase faultcases[] = {
    // Inputs that are no case stop the chain before its first step.
    {"zero spacings",
     [](casetest::fixture& f) {
       f.pc.input.s[1] = 0;
       f.pc.input.s[2] = 0;
     },
     1, "stiffener spacing s1 = 0 is not greater than 0"},
    {"unknown profile type", [](casetest::fixture& f) { f.profile.proftype = 12; }, 2,
     "unknown profile type 12"},
    {"zero plate thickness", [](casetest::fixture& f) { f.pc.input.t = 0; }, 1,
     "plate thickness t = 0 is not greater than 0"},
    // A zero modulus is no case either (it used to come to a division by
    // zero in the effective width).
    {"zero Young's modulus", [](casetest::fixture& f) { f.pc.input.e = 0; }, 1,
     "Young's modulus E = 0 is not greater than 0"},
    {"zero torsional length",
     [](casetest::fixture& f) {
       f.pc.input.ltrecno = 1;
       f.pc.input.lt = 0;
     },
     5, "division by zero in stiffener buckling, torsional buckling"},
    {"profile without section properties",
     [](casetest::fixture& f) {
       // a zero web thickness keeps the last properties, marked invalid
       f.profile.tw = 0;
       EXPECT_THROW(profiles::calcstiffprop(profiles::profilevariant::halvex, f.profile.proftype,
                                            f.profile, f.props),
                    num::fault);
     },
     5, panelchecks::noprofilepropsmessage},
};

void PrintTo(const faultcase& c, std::ostream* os) { *os << c.name; }

class Faults : public ::testing::TestWithParam<faultcase> {};

TEST_P(Faults, ReportedNoStaleResultShownCaseKept) {
  const faultcase& c = GetParam();
  casetest::fixture f = casetest::newcase();
  f.run();
  const auto plate = f.pc.plate;
  const auto stind = f.pc.stind;
  c.edit(f);
  f.pc.input.p = 0.05f;  // would change the recommended factors
  const auto in = f.pc.input;

  const auto report = f.run();
  EXPECT_FALSE(report.complete());
  EXPECT_EQ(report.stoppedat, c.step);
  EXPECT_EQ(report.fault, c.fault);
  EXPECT_EQ(f.pc.fault.step, c.step);
  EXPECT_EQ(f.pc.fault.reason, c.fault);
  // the case as it was
  EXPECT_EQ(f.pc.input.t, in.t);
  EXPECT_EQ(f.pc.input.stksc, in.stksc);
  EXPECT_EQ(f.pc.input.lt, in.lt);
  EXPECT_EQ(f.pc.stind.siga, stind.siga);
  if (c.step < 4) {
    EXPECT_EQ(f.pc.plate.buckrow[1].terms, plate.buckrow[1].terms);
    EXPECT_EQ(f.pc.plate.sigj[1], plate.sigj[1]);
  }

  // One red line where the stale rows would stand.
  frame::recordingsurface screen;
  double y = 0.3;
  panelchecks::showresults(screen, y, 1, 0, f.pc);
  const std::string line = c.step < 5 ? std::string(" Calculation not made - ") + c.fault + " "
                                      : std::string(" Stiffener calculation not made - ") +
                                            c.fault + " ";
  const auto* red = screen.findtext(line);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->colour, 4);
  EXPECT_TRUE(red->font.bold);
  EXPECT_FALSE(red->font.underline);
  EXPECT_EQ(screen.findtext(f.pc.stindrows.label + f.pc.stindrows.terms), nullptr);
  if (c.step < 5) {
    EXPECT_EQ(screen.findtext("STIFFENER CONTROL:"), nullptr);
    EXPECT_EQ(screen.findtext(f.pc.plate.buckrow[1].label + f.pc.plate.buckrow[1].terms), nullptr);
    EXPECT_NEAR(red->y1, 1.4, 1e-12);
  } else {
    // the plate rows are fresh; the line stands under the stiffener heading
    EXPECT_NE(screen.findtext(f.pc.plate.buckrow[1].label + f.pc.plate.buckrow[1].terms), nullptr);
    EXPECT_NEAR(red->y1, 0.3 + 6.7, 1e-12);
  }

  // The next complete run clears it.
  casetest::fixture fresh = casetest::newcase();
  f.pc.input = fresh.pc.input;
  f.profile = fresh.profile;
  f.props = fresh.props;
  EXPECT_TRUE(f.run().complete());
  EXPECT_EQ(f.pc.fault.step, 0);
  EXPECT_EQ(f.pc.fault.reason, "");
  frame::recordingsurface again;
  y = 0.3;
  panelchecks::showresults(again, y, 1, 0, f.pc);
  EXPECT_EQ(again.findtext(line), nullptr);
  EXPECT_NE(again.findtext(f.pc.stindrows.label + f.pc.stindrows.terms), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Steps, Faults, ::testing::ValuesIn(faultcases), casetest::byname());

}  // namespace

namespace {

// A plate thickness, span, girder length, spacing, modulus or yield stress
// that is zero or negative, or a negative profile dimension, is no case:
// t = -12 would otherwise give exactly the results of +12 (t enters
// squared). The chain computes nothing and the red line names the value.
struct nocasecase {
  const char* name;
  void (*edit)(casetest::fixture&);
  const char* reason;
};

const nocasecase nocasecases[] = {
    {"negative plate thickness", [](casetest::fixture& f) { f.pc.input.t = -12; },
     "plate thickness t = -12 is not greater than 0"},
    {"negative span", [](casetest::fixture& f) { f.pc.input.l = -3000; },
     "stiffener span l = -3000 is not greater than 0"},
    {"zero girder length", [](casetest::fixture& f) { f.pc.input.lg = 0; },
     "length of girder S = 0 is not greater than 0"},
    {"negative spacing 2", [](casetest::fixture& f) { f.pc.input.s[2] = -600; },
     "stiffener spacing s2 = -600 is not greater than 0"},
    {"negative web", [](casetest::fixture& f) { f.profile.tw = -9; },
     "web thickness tw = -9 is negative"},
    {"negative flange width", [](casetest::fixture& f) { f.profile.b = -90.5; },
     "profile width B = -90.5 is negative"},
    {"negative radius", [](casetest::fixture& f) { f.profile.r = -1; },
     "radius r = -1 is negative"},
    // A negative modulus with a negative yield stress would give the root of
    // a positive fyp/E, and numbers.
    {"negative modulus", [](casetest::fixture& f) {
       f.pc.input.e = -210000;
       f.pc.input.fyp = -235;
     },
     "Young's modulus E = -210000 is not greater than 0"},
    {"negative plate yield stress", [](casetest::fixture& f) { f.pc.input.fyp = -235.5f; },
     "plate yield stress fyp = -235.5 is not greater than 0"},
    {"zero stiffener yield stress", [](casetest::fixture& f) { f.pc.input.fys = 0; },
     "stiffener yield stress fys = 0 is not greater than 0"},
    // The plate dimensions come before the materials, the materials before
    // the profile.
    {"thickness before modulus", [](casetest::fixture& f) {
       f.pc.input.e = 0;
       f.pc.input.t = 0;
     },
     "plate thickness t = 0 is not greater than 0"},
    {"yield stress before profile", [](casetest::fixture& f) {
       f.profile.tw = -9;
       f.pc.input.fys = -1;
     },
     "stiffener yield stress fys = -1 is not greater than 0"},
};

class NoCase : public ::testing::TestWithParam<nocasecase> {};

TEST_P(NoCase, NothingIsComputedAndTheRedLineNamesTheValue) {
  const nocasecase& c = GetParam();
  for (chainmode mode : {chainmode::window, chainmode::batch}) {
    casetest::fixture f = casetest::newcase();
    f.run();
    const std::string pl1 = f.pc.plate.buckrow[1].uftext;
    c.edit(f);
    f.pc.input.lv[1] = 100;  // the distance limits would correct it
    const auto report = f.run(mode);
    EXPECT_EQ(report.stoppedat, 1);
    EXPECT_EQ(report.fault, c.reason);
    EXPECT_EQ(f.pc.fault.step, 1);
    EXPECT_EQ(f.pc.fault.reason, c.reason);
    EXPECT_TRUE(report.warnings.empty());
    EXPECT_EQ(f.pc.input.lv[1], 100);  // nothing ran, not even the limits
    frame::recordingsurface screen;
    double y = 0.3;
    panelchecks::showresults(screen, y, 1, 0, f.pc);
    const auto* red = screen.findtext(std::string(" Calculation not made - ") + c.reason + " ");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->colour, 4);
    EXPECT_EQ(screen.findtext("STIFFENER CONTROL:"), nullptr);
    for (const auto& op : screen.texts()) EXPECT_NE(op.text, pl1) << "no plate verdict shown";
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, NoCase, ::testing::ValuesIn(nocasecases), casetest::byname());

// Zero radii are sharp corners, and a usage factor above 1 is a possible
// (if unusual) choice: both are computed.
TEST(Chain, ZeroRadiiAndUnusualValuesAreCases) {
  casetest::fixture f = casetest::newcase();
  f.profile.r = 0;
  f.profile.ri = 0;
  f.profile.c = 0;
  f.pc.input.ufb = 1.5f;
  EXPECT_TRUE(f.run().complete());
  EXPECT_EQ(f.pc.fault.step, 0);
}

}  // namespace
