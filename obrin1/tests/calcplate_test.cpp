// The plate checks against values worked out by hand from the rules:
//   mx, my the mean stresses; psi = larger / smaller end stress (1 without
//   compression); kx = 8.4/(psi+1.1) for psi > 0, else 7.6 - 6.4 psi + 10 psi^2;
//   ky = 2.1 (1+r^2)^2/(psi+1.1) for psi > 0, else A - 24 psi r^2 +
//   10 psi (1+psi) r^2 (l/s < 1.5) or A - psi (2 + 16 r^2 + 8 r^4) +
//   10 psi (1+psi) r^2, A = (1+psi)(1+r^2)^2 2.1/1.1; ktau = 5.34 + 4 r^2;
//   D = pi^2 E / 12 / 0.91 = 189800.1 for E = 210000 (pi as 3.141593);
//   SigE = k D (t/s)^2; c = 2 - s/l;
//   lambda^2 = fy/Sigj [(sx/SigEx)^c + (sy/SigEy)^c + (tau/TauE)^c]^(1/c);
//   Sigcr SLS = fy/sqrt(1 + lambda^4), ULS = fy/sqrt(2)/lambda (lambda >= 1);
//   pd = 4 fy (t/s)^2 (PsiA + r^2 PsiB), Psi = q/sqrt(1 - 0.75 (m/fy)^2 -
//   3 (tau/fy)^2), q = 1 - (Sigje/fy)^2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/core/mattable.h"
#include "frame/core/numerics.h"
#include "obrin1/core/calcplate.h"

namespace obrin1 {
namespace {

using frame::labelback;

// A case on the user-typed material (an empty table: no lookup changes fyp).
plateinput plate(std::int16_t fyp, std::int16_t l, std::int16_t s, float t, float sigx1, float sigx2,
                 float sigy1, float sigy3, float tau, float p, std::int16_t uls = 0, float ufb = 0.6f) {
  plateinput in;
  in.proj = "Project";
  in.ident = "Test";
  in.fyp = fyp;
  in.e = 210000;
  in.ufb = ufb;
  in.uls = uls;
  in.l = l;
  in.s = s;
  in.t = t;
  in.sigx1 = sigx1;
  in.sigx2 = sigx2;
  in.sigy1 = sigy1;
  in.sigy3 = sigy3;
  in.tau = tau;
  in.p = p;
  return in;
}

struct labelcase {
  const char* name;
  plateinput in;
  // The 15 captions in the order the labels are written: oplufbu, oplufst,
  // oplstvm, oplstuf, respbuck, oplbuvm, oplbusl, oplsigex, oplsigey,
  // opltaue, oplbusigcr, oplbuuf, opllavm, opllasigcr, opllauf.
  std::vector<std::string> captions;
  // Backgrounds of oplstuf, oplbuuf, opllauf: W white, R red.
  const char* backs;
};

constexpr const char* S = "SLS ch 3.3.1/2";
constexpr const char* U = "ULS ch 3.3.4";

const std::vector<labelcase>& labelcases() {
  static const std::vector<labelcase> cases{
      // Example 1: psix = -5/-15 = 0.333, psiy = 0.667, kx = 5.86, ky = 1.86, c = 1.5;
      // lambda^2 = 12.11; SLS 29.2 and 26.0/29.2 = 0.89 > 0.66 red; ULS
      // 355/sqrt(2)/3.48 = 72.1, 0.36; PsiA 0.9965, PsiB 0.9981, pd 0.177,
      // 0.01/0.177 = 0.06.
      {"example 1 SLS", plate(355, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f),
       {"0.66", "0.60", "27.8", "0.08", S, "26.0", "3.48", "111.2", "35.3", "120.3", "29.2", "0.89", "21.8",
        "0.177", "0.06"},
       "WRW"},
      {"example 1 ULS", plate(355, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f, 1),
       {"0.66", "0.60", "27.8", "0.08", U, "26.0", "3.48", "111.2", "35.3", "120.3", "72.1", "0.36", "21.8",
        "0.177", "0.06"},
       "WWW"},
      // Example 2: psix = 32/-45 = -0.711, psiy = 10/-70 = -0.143 (l/s = 1.36
      // < 1.5), kx = 17.21, ky = 5.055, c = 1.267, lambda^2 = 3.452.
      {"example 2 SLS", plate(345, 3000, 2200, 20, -45, 32, -70, 10, 70, 0.2f),
       {"0.66", "0.60", "151.2", "0.44", S, "135.9", "1.86", "269.9", "79.3", "117.5", "96.0", "1.42",
        "124.3", "0.163", "1.23"},
       "WRR"},
      {"example 2 ULS", plate(345, 3000, 2200, 20, -45, 32, -70, 10, 70, 0.2f, 1),
       {"0.66", "0.60", "151.2", "0.44", U, "135.9", "1.86", "269.9", "79.3", "117.5", "131.3", "1.04",
        "124.3", "0.163", "1.23"},
       "WRR"},
      // A negative Tau gives the results of the positive one.
      {"example 2, Tau negative", plate(345, 3000, 2200, 20, -45, 32, -70, 10, -70, 0.2f),
       {"0.66", "0.60", "151.2", "0.44", S, "135.9", "1.86", "269.9", "79.3", "117.5", "96.0", "1.42",
        "124.3", "0.163", "1.23"},
       "WRR"},
      // Example 3: l/s = 1.65 takes the second ky formula (4.24), c = 1.393,
      // lambda^2 = 0.737: lambda < 1, both limit states 277.7 and 0.49;
      // pd = 0.9998 shows 1.000; p = 0 gives 0.00.
      {"example 3 SLS", plate(345, 2800, 1700, 40, -120, 10, -80, 20, 50, 0),
       {"0.66", "0.60", "157.2", "0.46", S, "136.7", "0.86", "861.9", "445.2", "716.1", "277.7", "0.49",
        "98.9", "1.000", "0.00"},
       "WWW"},
      {"example 3 ULS", plate(345, 2800, 1700, 40, -120, 10, -80, 20, 50, 0, 1),
       {"0.66", "0.60", "157.2", "0.46", U, "136.7", "0.86", "861.9", "445.2", "716.1", "277.7", "0.49",
        "98.9", "1.000", "0.00"},
       "WWW"},
      // Example 1 with p = -0.01: no lateral usage factor, pd still shown.
      {"negative pressure", plate(355, 2000, 1000, 10, -15, -5, -30, -20, 0, -0.01f),
       {"0.66", "0.60", "27.8", "0.08", S, "26.0", "3.48", "111.2", "35.3", "120.3", "29.2", "0.89", "21.8",
        "0.177", "0.00"},
       "WRW"},
      // No stress at all: Sigj = 0, so lambda = 0, Sigcr = fy = 355 and both
      // usage factors 0. r = 0.5, (t/s)^2 = 1.44e-4: kx = ky... psi = 1:
      // kx = 8.4/2.1 = 4, SigEx = 4 * 189800.1 * 1.44e-4 = 109.3; ky =
      // 2.1 * 1.25^2 / 2.1 = 1.5625, SigEy = 42.7; ktau = 6.34, TauE = 173.3;
      // pd = 4 * 355 * 1.44e-4 * (1 + 0.25) = 0.2556 -> 0.256.
      {"no compression and no shear", plate(355, 2000, 1000, 12, 0, 0, 0, 0, 0, 0),
       {"0.66", "0.60", "00.0", "0.00", S, "00.0", "0.00", "109.3", "42.7", "173.3", "355.0", "0.00", "0.0",
        "0.256", "0.00"},
       "WWW"},
      // Sigx1 = 0 with Sigx2 = -100: psix = 0 / -100 = 0, kx = 7.6, SigEx =
      // 7.6 * 27.331 = 207.7; stvm = 100; Sigj = 100; lambda^2 = 3.55 *
      // (100/207.7)^1.5 ^(1/1.5) = 1.709, lambda = 1.31; SLS 355/sqrt(1 +
      // 2.921) = 179.3, UF 0.56; Sigje = 50, q = 1 - (50/355)^2 = 0.98016,
      // PsiA = q/sqrt(1 - 0.75 (50/355)^2) = 0.98751, PsiB = q, pd =
      // 0.20448 * (0.98751 + 0.25 * 0.98016) = 0.252.
      {"zero and compressive edge", plate(355, 2000, 1000, 12, 0, -100, 0, 0, 0, 0),
       {"0.66", "0.60", "100.0", "0.28", S, "100.0", "1.31", "207.7", "42.7", "173.3", "179.3", "0.56",
        "50.0", "0.252", "0.00"},
       "WWW"},
      // Both Sigx in tension: psix = 1, kx = 4, no longitudinal compression:
      // Sigj = 30 (Sigy only); stvm at (50, -30) = sqrt(2500 + 900 + 1500) =
      // 70; lambda^2 = 355/30 * 30/42.705 = 8.3128, lambda = 2.88; SLS
      // 355/sqrt(1 + 69.10) = 42.4, UF 30/42.4 = 0.71 > 0.66 red.
      {"tension edges", plate(355, 2000, 1000, 12, 50, 20, -30, -30, 0, 0),
       {"0.66", "0.60", "70.0", "0.20", S, "30.0", "2.88", "109.3", "42.7", "173.3", "42.4", "0.71", "56.3",
        "0.250", "0.00"},
       "WRW"},
      // l/s = 1.5 exactly with psiy = 10/-30 = -1/3, r^2 = 4/9: A = 2/3 *
      // (13/9)^2 * 2.1/1.1 = 2.6554; second formula: A + 1/3 (2 + 64/9 +
      // 128/81) - 10/3 * 2/3 * 4/9 = 5.2316, SigEy = 5.2316 * 18.980 = 99.3.
      {"l/s exactly 1.5", plate(355, 3000, 2000, 20, -100, -100, -30, 10, 40, 0),
       {"0.66", "0.60", "126.1", "0.36", S, "112.7", "2.23", "75.9", "99.3", "135.1", "69.8", "1.61", "117.9",
        "0.190", "0.00"},
       "WRW"},
      // l = 2999: l/s < 1.5, first formula: A + 24/3 r^2 - 10/3 * 2/3 r^2 =
      // 5.2261 (r^2 = 0.44474), SigEy = 99.2.
      {"l/s just below 1.5", plate(355, 2999, 2000, 20, -100, -100, -30, 10, 40, 0),
       {"0.66", "0.60", "126.1", "0.36", S, "112.7", "2.23", "75.9", "99.2", "135.1", "69.8", "1.61", "117.9",
        "0.190", "0.00"},
       "WRW"},
      // UFb 0.5, fy 200, Sigx = -100 everywhere else 0: stuf = 100/200 = 0.5,
      // equal to its permissible value, stays white. lambda^2 = 2 * 100/109.32
      // = 1.8294, lambda = 1.35; SLS 200/sqrt(1 + 3.347) = 95.9, UF 1.04 red;
      // pd = 4 * 200 * 1.44e-4 * (PsiA + 0.25 * PsiB) with q = 0.75, PsiA =
      // 0.75/sqrt(0.8125) = 0.83205, PsiB = 0.75: 0.117.
      {"usage factor equal to its limit", plate(200, 2000, 1000, 12, -100, -100, 0, 0, 0, 0, 0, 0.5f),
       {"0.55", "0.50", "100.0", "0.50", S, "100.0", "1.35", "109.3", "42.7", "173.3", "95.9", "1.04",
        "100.0", "0.117", "0.00"},
       "WRW"},
      // A mean stress beyond yield: Sigx = -400 with fy 355. q = 1 -
      // (400/355)^2 = -0.26959, PsiA = q/sqrt(1 - 0.75 * 1.26959) = -1.2331,
      // PsiB = q; pd = 0.20448 * (-1.2331 - 0.0674) = -0.266: the plate has no
      // capacity for lateral pressure, not passed on red (p/pd would be a
      // negative usage factor). stuf = 400/355 = 1.13 red.
      {"permissible pressure negative", plate(355, 2000, 1000, 12, -400, -400, 0, 0, 0, 0.01f),
       {"0.66", "0.60", "400.0", "1.13", S, "400.0", "1.80", "109.3", "42.7", "173.3", "104.5", "3.83",
        "400.0", "-0.266", "not passed"},
       "RRR"},
      // The same without pressure: p = 0 or below gives uflat = 0, 0.00 on
      // white, whatever the permissible pressure (only a pressure can fail
      // the check; pd is still shown).
      {"permissible pressure negative, p = 0", plate(355, 2000, 1000, 12, -400, -400, 0, 0, 0, 0),
       {"0.66", "0.60", "400.0", "1.13", S, "400.0", "1.80", "109.3", "42.7", "173.3", "104.5", "3.83",
        "400.0", "-0.266", "0.00"},
       "RRW"},
      {"permissible pressure negative, p < 0", plate(355, 2000, 1000, 12, -400, -400, 0, 0, 0, -0.01f),
       {"0.66", "0.60", "400.0", "1.13", S, "400.0", "1.80", "109.3", "42.7", "173.3", "104.5", "3.83",
        "400.0", "-0.266", "0.00"},
       "RRW"},
  };
  return cases;
}

labelback back(char c) { return c == 'R' ? labelback::red : labelback::white; }

TEST(PlateLabels, TextsAndColoursOfEveryCase) {
  for (const labelcase& c : labelcases()) {
    SCOPED_TRACE(c.name);
    state s;
    s.in = c.in;
    ASSERT_TRUE(calcplate(s)) << s.calc.why;
    const auto g = outputlabels(s);
    EXPECT_TRUE(g.computed);
    ASSERT_EQ(c.captions.size(), static_cast<std::size_t>(outlabelcount));
    for (int i = 0; i < outlabelcount; ++i) {
      EXPECT_EQ(g.labels[static_cast<std::size_t>(i)].caption, c.captions[static_cast<std::size_t>(i)])
          << g.labels[static_cast<std::size_t>(i)].name;
    }
    EXPECT_EQ(g.labels[static_cast<std::size_t>(outlabel::oplstuf)].back, back(c.backs[0]));
    EXPECT_EQ(g.labels[static_cast<std::size_t>(outlabel::oplbuuf)].back, back(c.backs[1]));
    EXPECT_EQ(g.labels[static_cast<std::size_t>(outlabel::opllauf)].back, back(c.backs[2]));
    // The other labels keep the window's background.
    for (const auto& l : g.labels) {
      const std::string n = l.name;
      if (n != "oplstuf" && n != "oplbuuf" && n != "opllauf") {
        EXPECT_EQ(l.back, labelback::keep) << n;
      }
    }
  }
}

TEST(PlateLabels, NamesInWritingOrder) {
  const std::vector<std::string> names{"oplufbu",  "oplufst",    "oplstvm", "oplstuf", "respbuck",
                                       "oplbuvm",  "oplbusl",    "oplsigex", "oplsigey", "opltaue",
                                       "oplbusigcr", "oplbuuf", "opllavm",  "opllasigcr", "opllauf"};
  state s;
  s.in = plate(355, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f);
  calcplate(s);
  const auto g = outputlabels(s);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(g.labels[i].name, names[i]);
}

TEST(PlateResults, BothLimitStatesAreStored) {
  // Example 1: SLS 29.2 and 0.89, ULS 72.1 and 0.36, whichever is shown.
  state s;
  s.in = plate(355, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f);
  ASSERT_TRUE(calcplate(s));
  const plateresults sls = s.res;
  s.in.uls = 1;
  ASSERT_TRUE(calcplate(s));
  EXPECT_EQ(s.res, sls);
  EXPECT_NEAR(s.res.sigcrsls, 29.21, 0.01);
  EXPECT_NEAR(s.res.sigcruls, 72.13, 0.01);
  EXPECT_NEAR(s.res.ufbucksls, 0.8895, 0.0001);
  EXPECT_NEAR(s.res.ufbuckuls, 0.3602, 0.0001);
  EXPECT_NEAR(s.res.lambda, 3.480, 0.001);  // sqrt(12.11)
  EXPECT_NEAR(s.res.pallow, 0.17694, 0.00001);
  EXPECT_FALSE(s.res.latnotpassed);
}

TEST(PlateResults, NoBucklingLoadGivesZeroSlendernessAndYieldAsCriticalStress) {
  // Tension only: Sigj = 0; lambda 0, both Sigcr = fy = 300, both UF 0.
  state s;
  s.in = plate(300, 2000, 1000, 12, 20, 40, 10, 0, 0, 0);
  ASSERT_TRUE(calcplate(s));
  EXPECT_EQ(s.res.buvm, 0);
  EXPECT_EQ(s.res.lambda, 0);
  EXPECT_EQ(s.res.sigcrsls, 300);
  EXPECT_EQ(s.res.sigcruls, 300);
  EXPECT_EQ(s.res.ufbucksls, 0);
  EXPECT_EQ(s.res.ufbuckuls, 0);
}

struct failurecase {
  const char* name;
  plateinput in;
  const char* why;  // the reason names the kind of fault and the step
};

// Checks the labels of a calculation that stopped: the permissible values
// and the limit state as always, every result blank on light red.
void expectnotcomputed(const state& s, const std::string& why) {
  const auto g = outputlabels(s);
  EXPECT_FALSE(g.computed);
  EXPECT_EQ(g.why, why);
  for (const auto& l : g.labels) {
    const std::string n = l.name;
    if (n == "oplufbu" || n == "oplufst" || n == "respbuck") {
      EXPECT_FALSE(l.caption.empty()) << n;
      EXPECT_EQ(l.back, labelback::keep) << n;
    } else {
      EXPECT_EQ(l.caption, "") << n;
      EXPECT_EQ(l.back, labelback::notcomputed) << n;
    }
  }
}

TEST(PlateFailures, ACalculationThatStopsIsNeverShownAsCurrent) {
  const std::vector<failurecase> cases{
      // |Tau| = 210 > 355/sqrt(3) = 205.0: 3 (210/355)^2 = 1.0498 > 1.
      {"shear beyond yield/sqrt(3)", plate(355, 2000, 1000, 10, 0, 0, 0, 0, 210, 0),
       " Calculation not made - square root of a negative number in the lateral pressure check (Tau, mean "
       "stresses) "},
      // A mean stress of 2 fy/sqrt(3) = 409.9: 0.75 (410/355)^2 = 1.0004.
      {"mean stress beyond 2 fy/sqrt(3)", plate(355, 2000, 1000, 10, -410, -410, 0, 0, 0, 0),
       " Calculation not made - square root of a negative number in the lateral pressure check (Tau, mean "
       "stresses) "},
  };
  for (const failurecase& c : cases) {
    SCOPED_TRACE(c.name);
    state s;
    // First a case that computes, so that there are results to go stale.
    s.in = plate(355, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f);
    ASSERT_TRUE(calcplate(s));
    const plateresults before = s.res;
    s.in = c.in;
    EXPECT_FALSE(calcplate(s));
    EXPECT_FALSE(s.calc.computed);
    EXPECT_EQ(s.calc.why, c.why);
    EXPECT_EQ(s.res, before);  // nothing half-computed is stored
    expectnotcomputed(s, c.why);
    // A case that computes again is current again.
    s.in = plate(355, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f);
    EXPECT_TRUE(calcplate(s));
    EXPECT_EQ(s.res, before);
    EXPECT_TRUE(outputlabels(s).computed);
  }
}

// A zero or negative length, breadth, thickness, modulus or yield stress is
// no case whatever the other inputs: nothing is computed and the line names
// the value. (These used to come to a division by zero or a negative
// power; a zero thickness without compression came to none and was shown
// as passed, or, under pressure, as a lateral check not passed.)
TEST(PlateFailures, NoCaseIsNotComputedAndTheLineNamesTheValue) {
  const auto withe = [](plateinput in, std::int32_t e) {
    in.e = e;
    return in;
  };
  const std::vector<failurecase> cases{
      {"yield stress 0", plate(0, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f),
       " Calculation not made - yield stress fyp = 0 is not greater than 0 "},
      {"yield stress negative", plate(-235, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f),
       " Calculation not made - yield stress fyp = -235 is not greater than 0 "},
      {"span 0", plate(355, 0, 1000, 10, -15, -5, -30, -20, 0, 0.01f),
       " Calculation not made - plate length l = 0 is not greater than 0 "},
      {"breadth 0", plate(355, 2000, 0, 10, -15, -5, -30, -20, 0, 0.01f),
       " Calculation not made - plate breadth s = 0 is not greater than 0 "},
      {"breadth negative", plate(355, 2000, -1000, 10, -15, -5, -30, -20, 0, 0.01f),
       " Calculation not made - plate breadth s = -1000 is not greater than 0 "},
      {"thickness 0 under compression", plate(355, 2000, 1000, 0, -15, -5, -30, -20, 0, 0.01f),
       " Calculation not made - plate thickness t = 0 is not greater than 0 "},
      // No stress and no pressure: nothing would break down, and every check
      // would pass on a plate of no thickness.
      {"thickness 0, no load", plate(355, 2000, 1000, 0, 0, 0, 0, 0, 0, 0),
       " Calculation not made - plate thickness t = 0 is not greater than 0 "},
      // No in-plane stress, p = 0.1: pd = 4 fy (0/s)^2 (...) = 0.
      {"thickness 0 under pressure", plate(355, 2000, 1000, 0, 0, 0, 0, 0, 0, 0.1f),
       " Calculation not made - plate thickness t = 0 is not greater than 0 "},
      {"thickness 0 in tension under pressure", plate(355, 2000, 1000, 0, 10, 10, 0, 0, 0, 0.01f),
       " Calculation not made - plate thickness t = 0 is not greater than 0 "},
      {"thickness negative", plate(355, 2000, 1000, -10, -15, -5, -30, -20, 0, 0.01f),
       " Calculation not made - plate thickness t = -10 is not greater than 0 "},
      {"modulus 0", withe(plate(355, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f), 0),
       " Calculation not made - Young's modulus E = 0 is not greater than 0 "},
      {"modulus negative", withe(plate(355, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f), -210000),
       " Calculation not made - Young's modulus E = -210000 is not greater than 0 "},
      {"modulus at the 32-bit limit",
       withe(plate(355, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f), -2147483647 - 1),
       " Calculation not made - Young's modulus E = -2147483648 is not greater than 0 "},
      // The geometry first, then the modulus, then the yield stress.
      {"several", withe(plate(-1, 2000, 1000, 0, -15, -5, -30, -20, 0, 0.01f), 0),
       " Calculation not made - plate thickness t = 0 is not greater than 0 "},
      {"modulus before yield stress", withe(plate(-235, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f), -1),
       " Calculation not made - Young's modulus E = -1 is not greater than 0 "},
  };
  for (const failurecase& c : cases) {
    SCOPED_TRACE(c.name);
    state s;
    s.in = plate(355, 2000, 1000, 10, -15, -5, -30, -20, 0, 0.01f);
    ASSERT_TRUE(calcplate(s));
    const plateresults before = s.res;
    s.in = c.in;
    EXPECT_FALSE(calcplate(s));
    EXPECT_EQ(s.calc.why, c.why);
    EXPECT_EQ(s.res, before);
    expectnotcomputed(s, c.why);
  }
}

TEST(PlateFailures, ComputeplateNamesTheStep) {
  try {
    computeplate(plate(355, 0, 1000, 10, -15, -5, -30, -20, 0, 0));
    FAIL() << "no fault";
  } catch (const num::fault& f) {
    EXPECT_EQ(f.kind(), num::faultkind::divisionbyzero);
    EXPECT_EQ(f.step(), "the buckling coefficients (l, s)");
  }
}

TEST(PlateYield, EachCalculationLooksTheYieldStressUpForATableRow) {
  // S235JRG2 (row 0): 235 up to 16 mm, 225 up to 40 mm.
  state s;
  ASSERT_EQ(frame::readmattable(std::string(KORVEL_DATA_DIR) + "/matpl.dat", s.matpl), "");
  s.in = plate(999, 3000, 2000, 20, -100, -100, -30, -20, 40, 0);
  s.in.platemat = 0;
  ASSERT_TRUE(calcplate(s));
  EXPECT_EQ(s.in.fyp, 225);
  s.in.t = 12;
  ASSERT_TRUE(calcplate(s));
  EXPECT_EQ(s.in.fyp, 235);
  // The last row is the user's: fyp stays as typed.
  s.in.platemat = s.matpl.last;
  s.in.fyp = 300;
  ASSERT_TRUE(calcplate(s));
  EXPECT_EQ(s.in.fyp, 300);
}

TEST(PlateYield, DefaultCaseOnTheFirstMaterial) {
  // fy = 225 (row 0 at 20 mm); tau 40: corner (-100, -30) sqrt(10000 +
  // 900 - 3000 + 4800) = 112.7, corner (-100, -20) sqrt(10000 + 400 - 2000
  // + 4800) = 114.9, middle (-100, -25) 113.7: stvm 114.9, stuf 0.51.
  state s;
  ASSERT_EQ(frame::readmattable(std::string(KORVEL_DATA_DIR) + "/matpl.dat", s.matpl), "");
  setdefaults(s);
  ASSERT_TRUE(calcplate(s));
  const auto g = outputlabels(s);
  EXPECT_EQ(g.labels[static_cast<std::size_t>(outlabel::oplstvm)].caption, "114.9");
  EXPECT_EQ(g.labels[static_cast<std::size_t>(outlabel::oplstuf)].caption, "0.51");
}

}  // namespace
}  // namespace obrin1
