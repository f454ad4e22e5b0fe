// Property displays and the local-buckling proportion check.
#include <gtest/gtest.h>

#include "frame/core/numfmt.h"
#include "profiles/core/propdisplay.h"
#include "testprofiles.h"

namespace {

using profiles::labelset;
using profiles::labeltext;
using profiles::sectionprops;
using profiles::stiffprofile;
namespace pt = profiles::proftypes;

using profiletest::make;

struct computed {
  stiffprofile profile;
  sectionprops props;
};

computed compute(std::int16_t type, stiffprofile p) {
  computed c{p, {}};
  c.profile.proftype = type;
  profiles::calcstiffprop(profiles::profilevariant::halvex, type, c.profile, c.props);
  return c;
}

int back(const labelset& set, const char* name) {
  const auto* l = profiles::findlabel(set, name);
  return l != nullptr ? l->backcolour : -1;
}

TEST(LocalBuckling, LimitsOfTheRuleText) {
  // E 210000, fys 355: k = sqrt(591.5493) = 24.3218; 1.35 k = 32.834,
  // 3.35 k = 81.478, 0.4 k = 9.7287.
  const auto k = profiles::localbucklinglimits(210000, 355);
  ASSERT_TRUE(k);
  EXPECT_EQ(frame::fmt(k->web1, "0.00"), "32.83");
  EXPECT_EQ(frame::fmt(k->web2, "0.00"), "81.48");
  EXPECT_EQ(frame::fmt(k->flange, "0.00"), "9.73");
  // no real k: no limits at all
  EXPECT_FALSE(profiles::localbucklinglimits(210000, 0));
  EXPECT_FALSE(profiles::localbucklinglimits(210000, -235));
  EXPECT_FALSE(profiles::localbucklinglimits(-1, 235));
}

TEST(PropertyDisplays, BuiltUpAngleWithThreeOks) {
  // L 200 x 90 x 9 x 12, fys 235: k = sqrt(893.617) = 29.893; limits 40.36,
  // 100.14, 11.96. hw/tw = 188 / 9 = 20.89, b/tf = 81 / 12 = 6.75.
  // A 2772; g = 2772 x 7850 / 1e6 = 21.76; ez = 368568 / 2772 = 132.96;
  // Iy = 59957568 / 12 + 1080 x 61.039^2 + 1692 x 38.961^2 = 1.1589e7;
  // Iz = 1080 x 8100 / 12 + 40.5^2 x 1080 / (1 + 1080 / 1692) = 1.8103e6.
  const computed c = compute(pt::lbuiltup, make(200, 90, 9, 12));
  const labelset shown = profiles::showproplb({c.profile, c.props, 210000, 235});
  const labelset expected = {
      {"sta", "2772"},   {"stg", "21.8"},   {"stez", "133.0"}, {"stiy", "1.159E+7"},
      {"stiz", "1.810E+6"}, {"slh", "20.89"}, {"slb", "6.75"},   {"slh1", "40.36"},
      {"slh2", "100.14"}, {"slb1", "11.96"}, {"slhok1", "OK"},  {"slhok2", "OK"},
      {"slbok", "OK"},
  };
  EXPECT_EQ(shown, expected);  // every label on white (15)
}

TEST(PropertyDisplays, VerdictsAtAndBeyondTheirLimits) {
  struct vcase {
    const char* what;
    std::int16_t type;
    stiffprofile p;
    float e, fys;
    const char *ok1, *ok2, *okb;
  } cases[] = {
      // I 300 x 150 x 10 x 15: hw/tw = 270 / 10 = 27; E 200000, fys 500:
      // k = 20 exactly, 1.35 k = 27: a ratio equal to its limit is OK.
      {"web at its limit", pt::ibuiltup, make(300, 150, 10, 15), 200000, 500, "OK", "OK", "OK"},
      // T 300 x 250 x 10 x 12: b/tf = 120 / 12 = 10 > 9.73 (fys 355),
      // hw/tw = 288 / 10 = 28.8 < 32.83.
      {"wide flange", pt::tbuiltup, make(300, 250, 10, 12), 210000, 355, "OK", "OK", "NOK"},
      // L 1000 x 90 x 9 x 12: hw/tw = 988 / 9 = 109.8 > 81.48 > 32.83.
      {"slender web", pt::ltable, make(1000, 90, 9, 12), 210000, 355, "NOK", "NOK", "OK"},
      // T 600 x 300 x 12 x 8: hw/tw = 49.33 between the two web limits.
      {"web between", pt::ttable, make(600, 300, 12, 8), 210000, 355, "NOK", "OK", "NOK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const computed r = compute(c.type, c.p);
    const labelset shown = profiles::showprop(c.type, {r.profile, r.props, c.e, c.fys});
    for (auto [name, want] : {std::pair{"slhok1", c.ok1}, std::pair{"slhok2", c.ok2},
                              std::pair{"slbok", c.okb}}) {
      EXPECT_EQ(labeltext(shown, name), want) << name;
      EXPECT_EQ(back(shown, name), std::string(want) == "OK" ? 15 : 12) << name;
    }
  }
  // the flange limit 0.4 k is compared in single precision: b/tf = 8 with
  // k = 20 (0.4 x 20 = 8) passes
  const computed eq = compute(pt::tbuiltup, make(300, 172, 12, 10));  // (172 - 12) / 2 / 10 = 8
  EXPECT_EQ(labeltext(profiles::showproptb({eq.profile, eq.props, 200000, 500}), "slbok"), "OK");
}

TEST(PropertyDisplays, WhichLabelsEachDisplayWrites) {
  const computed hp = [] {
    stiffprofile p = make(200, 34, 10, 0);
    p.c = 28;
    p.r = 8;
    computed c{p, {}};
    c.props.a = 2560;
    c.profile.proftype = pt::hp;
    profiles::calcstiffprop(profiles::profilevariant::halvex, pt::hp, c.profile, c.props);
    return c;
  }();
  // HP 200 x 10: B = 34, tf = (2560 - 2000) / 24 = 23.33; sttf first
  const labelset h = profiles::showprophp({hp.profile, hp.props, 210000, 355});
  ASSERT_EQ(h.size(), 6u);
  EXPECT_EQ(h[0], (profiles::shownlabel{"sttf", "23.3"}));
  EXPECT_EQ(labeltext(h, "sta"), "2560");
  EXPECT_TRUE(profiles::findlabel(h, "stiz"));
  EXPECT_FALSE(profiles::findlabel(h, "slhok1"));
  // flat bar, RHS, U: A, g, ez, Iy only
  struct ncase {
    std::int16_t type;
    stiffprofile p;
    const char *a, *g, *ez, *iy;
  } noiz[] = {
      // 200 x 10: A 2000, g 15.7, ez 100, Iy = 10 x 200^3 / 12 = 6.667e6
      {pt::fbtable, make(200, 0, 10, 0), "2000", "15.7", "100.0", "6.667E+6"},
      {pt::fbbuiltup, make(200, 0, 10, 0), "2000", "15.7", "100.0", "6.667E+6"},
      // RHS 200 x 100 x 10: A = 20000 - 180 x 80 = 5600, g 43.96,
      // Iy = (100 x 8e6 - 80 x 180^3) / 12 = 2.779e7
      {pt::rhs, make(200, 100, 10, 0), "5600", "44.0", "100.0", "2.779E+7"},
      // U 200 x 100 x 10: A = 20000 - 80 x 190 = 4800, ez 115.83, Iy 1.936e7
      {pt::u, make(200, 100, 10, 0), "4800", "37.7", "115.8", "1.936E+7"},
  };
  for (const auto& c : noiz) {
    SCOPED_TRACE(c.type);
    const computed r = compute(c.type, c.p);
    const labelset expected = {{"sta", c.a}, {"stg", c.g}, {"stez", c.ez}, {"stiy", c.iy}};
    EXPECT_EQ(profiles::showprop(c.type, {r.profile, r.props, 210000, 355}), expected);
  }
  EXPECT_TRUE(profiles::showprop(10, {hp.profile, hp.props, 210000, 355}).empty());
}

TEST(PropertyDisplays, DecimalCommaAndNoInfinity) {
  frame::setnumberlocale({",", "."});
  const computed c = compute(pt::tbuiltup, make(600, 300, 12, 18));
  const labelset shown = profiles::showproptb({c.profile, c.props, 210000, 355});
  EXPECT_EQ(labeltext(shown, "slh1"), "32,83");
  EXPECT_EQ(labeltext(shown, "slh"), "48,50");
  EXPECT_EQ(labeltext(shown, "stiy"), "4,714E+8");
  frame::setnumberlocale({".", ","});

  // fys <= 0: the limits have no value and no verdict is given; the
  // properties and ratios still show
  for (float fys : {0.0f, -355.0f}) {
    SCOPED_TRACE(fys);
    const labelset z = profiles::showproptb({c.profile, c.props, 210000, fys});
    for (const char* n : {"slh1", "slh2", "slb1", "slhok1", "slhok2", "slbok"}) {
      EXPECT_EQ(labeltext(z, n), "") << n;
      EXPECT_EQ(back(z, n), 12) << n;
    }
    EXPECT_EQ(labeltext(z, "slh"), "48.50");
    EXPECT_EQ(labeltext(z, "sta"), "12384");
  }
}

TEST(PropertyDisplays, PropertiesThatCouldNotBeComputedShowBlankOnLightRed) {
  computed c = compute(pt::lbuiltup, make(200, 90, 9, 12));
  stiffprofile zero = c.profile;
  zero.tw = 0;
  EXPECT_ANY_THROW(
      profiles::calcstiffprop(profiles::profilevariant::halvex, pt::lbuiltup, zero, c.props));
  EXPECT_FALSE(c.props.valid);
  const labelset shown = profiles::showproplb({zero, c.props, 210000, 355});
  for (const char* n : {"sta", "stg", "stez", "stiy", "stiz", "slh", "slb", "slhok1", "slhok2",
                        "slbok"}) {
    EXPECT_EQ(labeltext(shown, n), "") << n;
    EXPECT_EQ(back(shown, n), 12) << n;
  }
  // the limits depend on the material only
  EXPECT_EQ(labeltext(shown, "slh1"), "32.83");
  for (const auto& l : profiles::showprophp({zero, c.props, 210000, 355})) {
    EXPECT_EQ(l.text, "") << l.name;
  }
}

}  // namespace
