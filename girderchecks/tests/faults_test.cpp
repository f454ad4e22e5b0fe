// The mended faults of the girder check: each with its fixture and its
// hand-worked reason.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "cases.h"
#include "frame/core/numerics.h"
#include "frame/core/recordingsurface.h"
#include "girderchecks/core/showresults.h"

namespace {

using girdertest::fixture;

// The texts the results block draws.
std::vector<std::string> blocktexts(const girderchecks::girderresults& r) {
  frame::recordingsurface s(120 * 100, 240 * 20);
  s.scale(0, 0, 100, 20);
  double y = 0.3;
  girderchecks::showresults(s, y, 1, 0, r);
  std::vector<std::string> out;
  for (const auto& op : s.texts()) out.push_back(op.text);
  return out;
}

// A numerical fault: no rows, one red line saying why; the program goes on
// and the next computable case shows its rows again.
TEST(GirderFaults, NumericalFaultShowsWhyNotStaleRows) {
  struct faultcase {
    const char* what;
    std::function<void(fixture&)> edit;
    std::int16_t step;
    const char* reason;
  } cases[] = {
      // A zero t, E, l1, l2, St or fys is no case (NoCaseIsNamedBeforeAnyStep):
      // the faults they came to are no longer reached.
      // 1 - s/S = 0 under compression across the girder.
      {"S = s", [](fixture& f) { f.in.lg = 600; }, 2,
       "division by zero in girder buckling, line load of the crossing stiffeners"},
      {"k = 0", [](fixture& f) { f.in.stksc = 0; }, 2,
       "division by zero in girder buckling, Euler stress, girder induced"},
      {"m = 0", [](fixture& f) { f.in.stmsc = 0; }, 2,
       "division by zero in girder buckling, stresses, girder induced"},
      // A U whose legs are no higher than its web is thick: hw' = B - tw
      // = 0 under the crossing stiffeners' line load.
      {"hw' = 0",
       [](fixture& f) {
         f.profile.proftype = profiles::proftypes::u;
         f.profile.h = 400;
         f.profile.b = 12;
         f.profile.tw = 12;
         f.profile.tf = 10;
         f.profile.r = 0;
         f.profileprops();
       },
       2, "division by zero in girder buckling, line load of the crossing stiffeners"},
      // tw = 0: the profile has no section properties (they keep the last
      // profile's values, marked invalid).
      {"tw = 0",
       [](fixture& f) {
         f.profile.tw = 0;
         EXPECT_THROW(f.profileprops(), num::fault);
         EXPECT_FALSE(f.props.valid);
       },
       2, "no section properties for the girder profile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture f = girdertest::tgirder();
    ASSERT_TRUE(f.run().complete());
    const auto good = blocktexts(f.r);
    ASSERT_EQ(good.size(), 17u);  // heading, 2 titles with se, 4 rows of 3

    c.edit(f);
    const auto report = f.run();
    EXPECT_EQ(report.stoppedat, c.step);
    EXPECT_EQ(report.fault, c.reason);
    EXPECT_EQ(f.r.fault.step, c.step);
    EXPECT_EQ(f.r.fault.reason, c.reason);
    const auto bad = blocktexts(f.r);
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_EQ(bad[0], "RESULTS:");
    EXPECT_EQ(bad[1], std::string(" Calculation not made - ") + c.reason + " ");

    // Back to the worked case: its rows again, the fault cleared.
    fixture g = girdertest::tgirder();
    g.r = f.r;
    ASSERT_TRUE(g.run().complete());
    EXPECT_EQ(g.r.fault.step, 0);
    EXPECT_EQ(blocktexts(g.r), good);
  }
}

TEST(GirderFaults, TheFaultLineIsRedAndBold) {
  fixture f = girdertest::tgirder();
  f.in.t = 0;
  f.run();
  frame::recordingsurface s(120 * 100, 240 * 20);
  s.scale(0, 0, 100, 20);
  double y = 0.3;
  girderchecks::showresults(s, y, 1, 0, f.r);
  const auto texts = s.texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].colour, 4);
  EXPECT_TRUE(texts[1].font.bold);
  EXPECT_FALSE(texts[1].font.underline);
  EXPECT_DOUBLE_EQ(texts[1].y1, 1.8);
  EXPECT_DOUBLE_EQ(texts[1].x1, 1);
  EXPECT_NEAR(y, 7.7, 1e-12);  // the block's height whatever it shows
  EXPECT_EQ(s.forecolor(), 0);
  EXPECT_FALSE(s.font().bold);
}

// At or beyond the Euler stress the interaction term 1/(1 - Siga/SigE)
// turns negative: never a green verdict.
TEST(GirderFaults, AxialStressAtTheEulerStressIsNotPassed) {
  // T girder with Sigy -2000: plate induced Siga = 2000 x 29800 /
  // 15287.084 = 3898.72 > SigE 3723.99, so 1 - Siga/SigE = -0.0469 < 0 and
  // the interaction formulas have no meaning (a bending term would count
  // against the axial one). Both plate-induced rows: "not passed", red.
  // Girder induced Siga = 2000 x 29800 / 26441.006 = 2254.08 < SigE
  // 3158.85: its rows have values (red, far above 0.60).
  fixture f = girdertest::tgirder();
  f.in.sigy1 = -2000;
  ASSERT_TRUE(f.run().complete());
  EXPECT_TRUE(f.r.plind.notpassed);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(f.r.rows[i].uftext, "not passed");
    EXPECT_EQ(f.r.rows[i].colour, 4);
  }
  EXPECT_EQ(f.r.rows[0].terms, "3898.7/241.5 + 0.0/(1 -3898.7/3724.0)/355.0 = ");
  EXPECT_FALSE(f.r.girdind.notpassed);
  EXPECT_EQ(f.r.rows[2].colour, 4);
  EXPECT_NE(f.r.rows[2].uftext, "not passed");

  // Beyond both: with Sigy -3000 the girder induced Siga = 3381.12 >
  // 3158.85 as well; with the pressure's bending the girder-side UFp as
  // written, |-3381.12/161.145 + 66.266/(1 - 1.07036)/161.145|, would be
  // a number: all four rows are "not passed".
  f.in.sigy1 = -3000;
  ASSERT_TRUE(f.run().complete());
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(f.r.rows[i].uftext, "not passed");
    EXPECT_EQ(f.r.rows[i].colour, 4);
  }
}

TEST(GirderFaults, NotPositiveEffectiveWidthIsAResultLine) {
  struct widthcase {
    const char* what;
    fixture (*build)();
    std::function<void(fixture&)> edit;
    const char* line;
  } cases[] = {
      // Girder spacings 300 under stiffeners at 600, t 45, fyp 335: beta
      // 0.532539, C = 1, le = 600 (1 + 0.1 x (0.5 - 1) x 20.48575) =
      // -14.573 (effwidth_test). No check on a negative flange.
      {"spacings below the stiffener spacing", girdertest::flatbar,
       [](fixture& f) { f.in.l1 = f.in.l2 = 300; },
       " Effective plate width se = -14.6 mm is not positive (plate induced failure) - "
       "girder calculation not made "},
      // (A zero span, which gave seg = 0 here, is no case now.)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture f = c.build();
    ASSERT_TRUE(f.run().complete());
    c.edit(f);
    EXPECT_TRUE(f.run().complete());
    EXPECT_TRUE(f.r.sepnotpositive || f.r.segnotpositive);
    const auto texts = blocktexts(f.r);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], c.line);
    // The recommended factors still follow the case.
    f.in.contno = 0;
    f.in.p = 0.01;
    f.run();
    EXPECT_DOUBLE_EQ(f.in.stksc, 0.6);
    EXPECT_DOUBLE_EQ(f.in.stmsc, 16);
  }
}

// A zero or negative dimension, modulus or yield stress, or a negative
// profile dimension, is no case whatever the other inputs: nothing is
// computed and the red line names the value. t = -1 would otherwise pass
// (t enters beta as s/t and the section squared or cubed).
TEST(GirderFaults, NoCaseIsNamedBeforeAnyStep) {
  const struct {
    const char* what;
    std::function<void(fixture&)> edit;
    const char* reason;
  } cases[] = {
      {"t = -1", [](fixture& f) { f.in.t = -1; }, "plate thickness t = -1 is not greater than 0"},
      {"t = 0", [](fixture& f) { f.in.t = 0; }, "plate thickness t = 0 is not greater than 0"},
      {"E = 0", [](fixture& f) { f.in.e = 0; }, "Young's modulus E = 0 is not greater than 0"},
      {"l1 = l2 = 0", [](fixture& f) { f.in.l1 = f.in.l2 = 0; },
       "girder spacing l1 = 0 is not greater than 0"},
      {"l2 = -1500", [](fixture& f) { f.in.l2 = -1500; },
       "girder spacing l2 = -1500 is not greater than 0"},
      {"S = 0", [](fixture& f) { f.in.lg = 0; }, "girder span S = 0 is not greater than 0"},
      {"St = 0", [](fixture& f) { f.in.lt = 0; }, "lateral supports St = 0 is not greater than 0"},
      {"s = -600", [](fixture& f) { f.in.s = -600; },
       "stiffener spacing s = -600 is not greater than 0"},
      // Single precision, in its own digits.
      {"fyp = -235.3", [](fixture& f) { f.in.fyp = -235.3f; },
       "plate yield stress fyp = -235.3 is not greater than 0"},
      {"fys = 0", [](fixture& f) { f.in.fys = 0; },
       "girder yield stress fys = 0 is not greater than 0"},
      // With fyp and E both negative beta = (s/t) sqrt(fyp/E) has a value.
      {"fyp and E negative",
       [](fixture& f) {
         f.in.fyp = -355;
         f.in.e = -210000;
       },
       "Young's modulus E = -210000 is not greater than 0"},
      {"negative web", [](fixture& f) { f.profile.tw = -10; }, "web thickness tw = -10 is negative"},
      {"negative flange width", [](fixture& f) { f.profile.b = -200; },
       "profile width B = -200 is negative"},
      {"negative inner radius", [](fixture& f) { f.profile.ri = -1; },
       "inner radius ri = -1 is negative"},
      // The girder's dimensions first, then the materials, then the profile.
      {"E and t", [](fixture& f) {
         f.in.e = 0;
         f.in.t = -1;
       },
       "plate thickness t = -1 is not greater than 0"},
      {"profile and fys", [](fixture& f) {
         f.profile.h = -600;
         f.in.fys = -1;
       },
       "girder yield stress fys = -1 is not greater than 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture f = girdertest::tgirder();
    ASSERT_TRUE(f.run().complete());
    const auto rows = f.r.rows;
    c.edit(f);
    f.in.contno = 0;  // the recommended factors still follow the case
    f.in.p = 0.01;
    const auto report = f.run();
    EXPECT_EQ(report.stoppedat, 1);
    EXPECT_EQ(report.fault, c.reason);
    EXPECT_EQ(f.r.fault.step, 1);
    EXPECT_EQ(f.r.fault.reason, c.reason);
    EXPECT_EQ(blocktexts(f.r),
              (std::vector<std::string>{"RESULTS:", std::string(" Calculation not made - ") + c.reason + " "}));
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(f.r.rows[i].terms, rows[i].terms);
    EXPECT_DOUBLE_EQ(f.in.stksc, 0.6);
    EXPECT_DOUBLE_EQ(f.in.stmsc, 16);
  }
}

// Zero radii are sharp corners: an RHS girder without corner radii is a
// case.
TEST(GirderFaults, ZeroRadiiAreACase) {
  fixture f = girdertest::tgirder();
  f.profile.proftype = profiles::proftypes::rhs;
  f.profile.h = 400;
  f.profile.b = 200;
  f.profile.tw = 12;
  f.profile.tf = 12;
  f.profile.r = 0;
  f.profile.ri = 0;
  f.profileprops();
  ASSERT_TRUE(f.props.valid);
  const auto report = f.run();
  EXPECT_TRUE(report.complete()) << report.fault;
  EXPECT_EQ(blocktexts(f.r).size(), 17u);
}

TEST(GirderFaults, UnknownProfileTypeIsReported) {
  // A damaged case file may carry the panel calculator's I profile (9).
  fixture f = girdertest::tgirder();
  f.profile.proftype = profiles::proftypes::ibuiltup;
  const auto report = f.run();
  EXPECT_EQ(report.stoppedat, 2);
  EXPECT_FALSE(report.fault.empty());
  EXPECT_EQ(blocktexts(f.r).size(), 2u);
}

}  // namespace

namespace {

// An input that holds no value (NaN, as an empty case-file line leaves it)
// is named before any step can break down on it; a factor the case does not
// use (the other girder end's, or one the recommended values replace) is
// no fault.
TEST(GirderFaults, AnInputWithoutValueIsNamed) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    std::function<void(fixture&)> edit;
    const char* reason;  // "" when the case computes
  } cases[] = {
      {"t", [&](fixture& f) { f.in.t = none; }, "plate thickness t has no value"},
      {"S", [&](fixture& f) { f.in.lg = none; }, "girder span S has no value"},
      {"St", [&](fixture& f) { f.in.lt = none; }, "lateral supports St has no value"},
      {"p", [&](fixture& f) { f.in.p = none; }, "p has no value"},
      {"user k", [&](fixture& f) { f.in.stksc = none; }, "buckling length, girder induced has no value"},
      {"user m", [&](fixture& f) { f.in.stmsc = none; }, "moment factor, girder induced has no value"},
      {"recommended k",
       [&](fixture& f) {
         f.in.contno = 0;
         f.in.stkpc = f.in.stksc = f.in.stmsc = none;
       },
       ""},
      {"sniped k of a continuous girder", [&](fixture& f) { f.in.stks = none; }, ""},
      {"sniped, own k",
       [&](fixture& f) {
         f.in.sniped = 1;
         f.in.snipedno = 1;
         f.in.stks = none;
       },
       "buckling length, sniped girder has no value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture f = girdertest::tgirder();
    ASSERT_TRUE(f.run().complete());  // rows of a computable case first
    c.edit(f);
    const girderchecks::girderreport report = f.run();
    if (*c.reason == 0) {
      EXPECT_TRUE(report.complete()) << report.fault;
      continue;
    }
    EXPECT_EQ(report.stoppedat, 1);
    EXPECT_EQ(report.fault, c.reason);
    EXPECT_EQ(blocktexts(f.r),
              (std::vector<std::string>{"RESULTS:", std::string(" Calculation not made - ") + c.reason + " "}));
  }
}

// Every input of the case, one at a time, at a value a damaged file or a
// slip of the hand could bring: the recalculation never raises, and a
// complete one shows only finite numbers.
TEST(GirderFaults, NoInputBringsAnInfinityOrNaNIntoTheRows) {
  using setter = void (*)(girderchecks::girderinput&, double);
  const std::pair<const char*, setter> fields[] = {
      {"sigx1", [](auto& in, double v) { in.sigx1 = v; }},
      {"sigx2", [](auto& in, double v) { in.sigx2 = static_cast<float>(v); }},
      {"sigy1", [](auto& in, double v) { in.sigy1 = v; }},
      {"p", [](auto& in, double v) { in.p = v; }},
      {"e", [](auto& in, double v) { in.e = static_cast<float>(v); }},
      {"ufb", [](auto& in, double v) { in.ufb = static_cast<float>(v); }},
      {"fyp", [](auto& in, double v) { in.fyp = static_cast<float>(v); }},
      {"fys", [](auto& in, double v) { in.fys = static_cast<float>(v); }},
      {"l1", [](auto& in, double v) { in.l1 = v; }},
      {"l2", [](auto& in, double v) { in.l2 = static_cast<float>(v); }},
      {"lg", [](auto& in, double v) { in.lg = v; }},
      {"lt", [](auto& in, double v) { in.lt = v; }},
      {"s", [](auto& in, double v) { in.s = v; }},
      {"t", [](auto& in, double v) { in.t = v; }},
      {"as", [](auto& in, double v) { in.as = static_cast<float>(v); }},
      {"stkpc", [](auto& in, double v) { in.stkpc = v; }},
      {"stksc", [](auto& in, double v) { in.stksc = v; }},
      {"stmpc", [](auto& in, double v) { in.stmpc = static_cast<float>(v); }},
      {"stmsc", [](auto& in, double v) { in.stmsc = v; }},
  };
  const double values[] = {0, -1, -600, 1e-30, 1e30, std::numeric_limits<double>::quiet_NaN()};
  for (fixture (*build)() : {girdertest::tgirder, girdertest::flatbar}) {
    for (const auto& [name, set] : fields) {
      for (double v : values) {
        SCOPED_TRACE(std::string(name) + " = " + std::to_string(v));
        fixture f = build();
        set(f.in, v);
        girderchecks::girderreport report;
        EXPECT_NO_THROW(report = f.run());
        if (!report.complete() || f.r.sepnotpositive || f.r.segnotpositive) continue;
        for (const auto& row : f.r.rows) {
          const std::string text = row.terms + row.uftext;
          EXPECT_EQ(text.find("nan"), std::string::npos) << text;
          EXPECT_EQ(text.find("inf"), std::string::npos) << text;
          EXPECT_EQ(text.find("NaN"), std::string::npos) << text;
          EXPECT_EQ(text.find("Inf"), std::string::npos) << text;
        }
        EXPECT_TRUE(std::isfinite(f.r.girdind.ufs) && std::isfinite(f.r.plind.ufs));
      }
    }
  }
}

}  // namespace
