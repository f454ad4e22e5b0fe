// The profile blocks of the reports on the recording surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/core/printjob.h"
#include "frame/core/recordingsurface.h"
#include "profiles/core/reportblocks.h"
#include "testprofiles.h"

namespace {

using profiles::profilevariant;
using profiles::sectionprops;
using profiles::stiffprofile;
namespace pt = profiles::proftypes;

// A report page on the fixed grid of the panel and girder calculators.
struct page {
  frame::recordingsurface s{11906, 16838};
  page() {
    frame::printlayout pl;
    frame::reportpagesetup(pl, s, frame::reportgrid::fixed);
    s.clearlog();
  }
};

struct line {
  std::string label, value, unit;
  double y = 0;
};

// The printed lines: label at x1, "=" at x2, the value ending at x3 (each
// checked), then the unit text after the value.
std::vector<line> lines(const frame::recordingsurface& s, double x1, double x2, double x3) {
  std::vector<line> out;
  const auto texts = s.texts();
  for (std::size_t i = 0; i < texts.size();) {
    line l;
    l.label = texts[i].text;
    l.y = texts[i].y1;
    EXPECT_DOUBLE_EQ(texts[i].x1, x1) << l.label;
    EXPECT_EQ(texts[i + 1].text, "=");
    EXPECT_DOUBLE_EQ(texts[i + 1].x1, x2) << l.label;
    EXPECT_DOUBLE_EQ(texts[i + 1].y1, l.y);
    l.value = texts[i + 2].text;
    EXPECT_NEAR(texts[i + 2].x2, x3, 1e-9) << l.label;  // right-aligned
    EXPECT_DOUBLE_EQ(texts[i + 2].y1, l.y);
    i += 3;
    if (i < texts.size() && texts[i].y1 == l.y) {
      l.unit = texts[i].text;
      EXPECT_NEAR(texts[i].x1, x3, 1e-9);
      ++i;
    }
    out.push_back(l);
  }
  return out;
}

using profiletest::make;

using rows = std::vector<std::vector<std::string>>;  // label, value, unit

void expectlines(const std::vector<line>& got, const rows& want, double firsty) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i][0]);
    EXPECT_EQ(got[i].label, want[i][0]);
    EXPECT_EQ(got[i].value, want[i][1]);
    EXPECT_EQ(got[i].unit, want[i][2]);
    EXPECT_DOUBLE_EQ(got[i].y, firsty + static_cast<double>(i));
  }
}

TEST(ReportBlocks, AngleOfTheNewCaseAtTheReportColumns) {
  // L 200 x 90 x 9 x 12 (A 2772, g 21.76, ez 132.96, Iy 1.1589e7, Iz
  // 1.8103e6, worked out in the section-property tests); the report passes
  // its current line and m + 42, m + 47, m + 59 with m = 11.
  stiffprofile p = make(200, 90, 9, 12, pt::lbuiltup);
  sectionprops s;
  profiles::calcstiffprop(profilevariant::halvex, p.proftype, p, s);
  page pg;
  profiles::printpropl(pg.s, p, s, 40, 53, 58, 70);
  expectlines(lines(pg.s, 53, 58, 70),
              {{"H", "200", "   mm"},
               {"B", "90.0", "   mm"},
               {"tw", "9.0", "   mm"},
               {"tf", "12.0", "   mm"},
               {"A", "2772", "   mm2"},
               {"g", "21.8", "   kg/m"},
               {"ez", "133.0", "   mm"},
               {"Iy", "1.159E+7", "   mm4"},
               {"Iz", "1.810E+6", "   mm4"}},
              41);
  // the same through the chooser, for both L types
  for (std::int16_t type : {pt::ltable, pt::lbuiltup}) {
    page again;
    p.proftype = type;
    EXPECT_EQ(profiles::printprop(again.s, p, s, 40, 53, 58, 70), 9);
    EXPECT_EQ(again.s.texts().size(), pg.s.texts().size());
  }
}

TEST(ReportBlocks, LineCountsAndOrderOfEachBlock) {
  sectionprops s;
  s.a = 5600;
  s.g = 43.96;
  s.ez = 100;
  s.iy = 2.779e7;
  s.iz = 1.5e6f;
  stiffprofile p = make(5, 90, 10, 10, 0);
  p.c = 28;
  p.r = 8;
  p.ri = 5;
  struct row {
    profilevariant variant;
    std::int16_t type;
    std::vector<std::string> labels;
  } blocks[] = {
      {profilevariant::halvex, pt::ltable, {"H", "B", "tw", "tf", "A", "g", "ez", "Iy", "Iz"}},
      {profilevariant::halvex, pt::tbuiltup, {"H", "B", "tw", "tf", "A", "g", "ez", "Iy", "Iz"}},
      {profilevariant::halvex, pt::fbtable, {"H", "tw", "A", "g", "ez", "Iy"}},
      {profilevariant::halvex, pt::fbbuiltup, {"H", "tw", "A", "g", "ez", "Iy"}},
      {profilevariant::halvex, pt::hp, {"H", "tw", "c", "r", "B", "tf", "A", "g", "ez", "Iy", "Iz"}},
      {profilevariant::halvex, pt::rhs, {"H", "B", "t", "A", "g", "ez", "Iy"}},
      {profilevariant::halvex, pt::u, {"H", "B", "t", "A", "g", "ez", "Iy"}},
      {profilevariant::wendrix, pt::lbuiltup, {"H", "B", "tw", "tf", "A", "g", "ez", "Iy", "Iz"}},
      {profilevariant::wendrix, pt::hp, {"H", "tw", "c", "r", "B", "tf", "A", "g", "ez", "Iy", "Iz"}},
      {profilevariant::wendrix, pt::rhs, {"H", "B", "tw", "Ro", "Ri", "A", "g", "ez", "Iy"}},
      {profilevariant::wendrix, pt::u, {"H", "B", "tw", "tf", "R", "A", "g", "ez", "Iy"}},
  };
  for (const auto& b : blocks) {
    SCOPED_TRACE(std::to_string(b.type) + (b.variant == profilevariant::halvex ? " panel" : " girder"));
    page pg;
    p.proftype = b.type;
    const double y = 20;
    EXPECT_EQ(profiles::printprop(pg.s, p, s, y, 53, 58, 70, b.variant),
              static_cast<int>(b.labels.size()));
    const auto got = lines(pg.s, 53, 58, 70);
    ASSERT_EQ(got.size(), b.labels.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].label, b.labels[i]);
      EXPECT_DOUBLE_EQ(got[i].y, 21 + static_cast<double>(i));
      // three blanks between value and unit, two in the girder calculator
      const std::string blanks(b.variant == profilevariant::halvex ? 3 : 2, ' ');
      ASSERT_GT(got[i].unit.size(), blanks.size());
      EXPECT_EQ(got[i].unit.substr(0, blanks.size()), blanks);
      EXPECT_NE(got[i].unit[blanks.size()], ' ');
    }
    // a height of 5 mm prints as 05
    EXPECT_EQ(got[0].value, "05");
  }
  // no block for the I profile or an unknown code
  for (std::int16_t type : {pt::ibuiltup, std::int16_t{10}, std::int16_t{-1}}) {
    page pg;
    p.proftype = type;
    EXPECT_EQ(profiles::printprop(pg.s, p, s, 20, 53, 58, 70), 0);
    EXPECT_TRUE(pg.s.ops().empty());
  }
}

TEST(ReportBlocks, PatternsOfBothCalculators) {
  // Flange width 90: "90.0" in the panel calculator's L block, "90" in its
  // T block and in the girder calculator's L block. A zero moment shows
  // ".000E+0" in the girder calculator's L, T, flat-bar and HP blocks and
  // "0.000E+0" in its RHS and U blocks and everywhere in the panel one.
  stiffprofile p = make(300, 90, 10, 12, pt::lbuiltup);
  sectionprops s;
  s.a = 4000;
  s.iy = 0;
  s.iz = 0;
  struct row {
    profilevariant variant;
    std::int16_t type;
    const char *b, *iy;
  } rows[] = {
      {profilevariant::halvex, pt::lbuiltup, "90.0", "0.000E+0"},
      {profilevariant::halvex, pt::ttable, "90", "0.000E+0"},
      {profilevariant::halvex, pt::rhs, "90", "0.000E+0"},
      {profilevariant::wendrix, pt::lbuiltup, "90", ".000E+0"},
      {profilevariant::wendrix, pt::ttable, "90", ".000E+0"},
      {profilevariant::wendrix, pt::u, "90", "0.000E+0"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.type);
    page pg;
    p.proftype = r.type;
    profiles::printprop(pg.s, p, s, 0, 53, 58, 70, r.variant);
    const auto got = lines(pg.s, 53, 58, 70);
    EXPECT_EQ(got[1].value, r.b);
    for (const auto& l : got) {
      if (l.label == "Iy" || l.label == "Iz") {
        EXPECT_EQ(l.value, r.iy);
      }
    }
  }
  // HP: the equivalent angle's B and tf, c and r with one decimal
  stiffprofile hp = make(200, 34, 10, 23.3333333, pt::hp);
  hp.c = 28;
  hp.r = 8;
  page pg;
  profiles::printprophp(pg.s, hp, s, 0, 53, 58, 70);
  const auto got = lines(pg.s, 53, 58, 70);
  EXPECT_EQ(got[2].value, "28.0");
  EXPECT_EQ(got[3].value, "8.0");
  EXPECT_EQ(got[4].value, "34.0");
  EXPECT_EQ(got[5].value, "23.3");
}

TEST(ReportBlocks, GirderValueColumnIsAWholeColumn) {
  // x3 = 70.5 rounds to the even 70, 71.5 to 72
  stiffprofile p = make(200, 0, 10, 0, pt::fbbuiltup);
  sectionprops s;
  for (auto [x3, end] : {std::pair{70.5, 70.0}, std::pair{71.5, 72.0}}) {
    page pg;
    profiles::printpropfb(pg.s, p, s, 0, 53, 58, x3, profilevariant::wendrix);
    lines(pg.s, 53, 58, end);
  }
}

TEST(ReportBlocks, PropertiesThatCouldNotBeComputed) {
  // A zero web thickness: the dimensions print as stored, every property
  // line says "invalid" (and no unit) instead of the last profile's values.
  stiffprofile p = make(200, 90, 9, 12, pt::lbuiltup);
  sectionprops s;
  profiles::calcstiffprop(profilevariant::halvex, p.proftype, p, s);
  p.tw = 0;
  EXPECT_ANY_THROW(profiles::calcstiffprop(profilevariant::halvex, p.proftype, p, s));
  page pg;
  profiles::printpropl(pg.s, p, s, 40, 53, 58, 70);
  expectlines(lines(pg.s, 53, 58, 70),
              {{"H", "200", "   mm"},
               {"B", "90.0", "   mm"},
               {"tw", "0.0", "   mm"},
               {"tf", "12.0", "   mm"},
               {"A", "invalid", ""},
               {"g", "invalid", ""},
               {"ez", "invalid", ""},
               {"Iy", "invalid", ""},
               {"Iz", "invalid", ""}},
              41);
}

}  // namespace
