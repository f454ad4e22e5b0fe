// The girder's results block on a recording surface: texts, lines, weights,
// colours, on the screen picture and on the printer page.
#include <gtest/gtest.h>

#include <cmath>

#include "cases.h"
#include "frame/core/recordingsurface.h"
#include "girderchecks/core/showresults.h"

namespace {

using girderchecks::showresults;

struct fragment {
  std::string text;
  double x, y;
  bool bold, underline;
  int colour;
  bool operator==(const fragment& o) const {
    return text == o.text && std::fabs(x - o.x) < 1e-9 && std::fabs(y - o.y) < 1e-9 &&
           bold == o.bold && underline == o.underline && colour == o.colour;
  }
};

void PrintTo(const fragment& p, std::ostream* os) {
  *os << "\"" << p.text << "\" at " << p.x << ", " << p.y << (p.bold ? " bold" : "")
      << (p.underline ? " underline" : "") << " colour " << p.colour;
}

// Each text with where it starts; a line's later fragments start where the
// previous one ended (x < 0 here means "follows on").
std::vector<fragment> fragments(const frame::recordingsurface& s) {
  std::vector<fragment> out;
  double lastend = -1, lasty = -1;
  for (const auto& op : s.texts()) {
    const bool follows = std::fabs(op.y1 - lasty) < 1e-9 && std::fabs(op.x1 - lastend) < 1e-9;
    out.push_back({op.text, follows ? -1 : op.x1, op.y1, op.font.bold, op.font.underline,
                   op.colour});
    lastend = op.x2;
    lasty = op.y1;
  }
  return out;
}

// The block of the T girder worked case from line y0 at column x.
std::vector<fragment> tgirderblock(double x, double y0) {
  return {
      {"RESULTS:", x, y0, true, true, 0},
      {"Plate induced failure:", x, y0 + 1.5, false, true, 0},
      {" se = 548.7 mm", -1, y0 + 1.5, false, false, 0},
      {"UFp=Siga/Sigacr+Sigbp/(1-Siga/SigE)/Sigk = 175.4/241.5 + 0.0/(1 -175.4/3724.0)/355.0 = ",
       x, y0 + 2.7, false, false, 0},
      {"0.73", -1, y0 + 2.7, true, false, 4},
      {"  < 0.60", -1, y0 + 2.7, false, false, 0},
      {"UFs=-Siga/Sigk+Sigbs/(1-Siga/SigE)/Sigk = -175.4/345.0 + 0.0/(1-175.4/3724.0)/345.0 = ",
       x, y0 + 3.7, false, false, 0},
      {"0.51", -1, y0 + 3.7, true, false, 2},
      {"  < 0.60", -1, y0 + 3.7, false, false, 0},
      {"Girder induced failure:", x, y0 + 5.2, false, true, 0},
      {" se = 1664.1 mm", -1, y0 + 5.2, false, false, 0},
      {"UFs=Siga/Sigacr+Sigbs/(1-Siga/SigE)/Sigk = 101.4/136.8 + 192.9/(1-101.4/3158.9)/161.1 = ",
       x, y0 + 6.4, false, false, 0},
      {"1.98", -1, y0 + 6.4, true, false, 4},
      {"  < 0.60", -1, y0 + 6.4, false, false, 0},
      {"UFp=-Siga/Sigk+Sigbp/(1-Siga/SigE)/Sigk = -101.4/161.1 + 66.3/(1-101.4/3158.9)/161.1 = ",
       x, y0 + 7.4, false, false, 0},
      {"0.20", -1, y0 + 7.4, true, false, 2},
      {"  < 0.60", -1, y0 + 7.4, false, false, 0},
  };
}

TEST(GirderResultsBlock, OnTheScreenPicture) {
  girdertest::fixture f = girdertest::tgirder();
  ASSERT_TRUE(f.run().complete());
  // The result picture: character cells, 120 twips across, 240 down.
  frame::recordingsurface s(120 * 100, 240 * 20);
  s.scale(0, 0, 100, 20);
  s.print("what an earlier block left");
  double y = 0.3;
  showresults(s, y, 1, 0, f.r);
  // Mode 0 clears the picture first: one block only.
  ASSERT_GE(s.ops().size(), 2u);
  EXPECT_EQ(s.ops()[1].what, frame::drawop::kind::clear);
  EXPECT_EQ(s.findtext("what an earlier block left"), &s.ops()[0]);
  frame::recordingsurface fresh(120 * 100, 240 * 20);
  fresh.scale(0, 0, 100, 20);
  double y2 = 0.3;
  showresults(fresh, y2, 1, 0, f.r);
  EXPECT_EQ(fragments(fresh), tgirderblock(1, 0.3));
  EXPECT_NEAR(y2, 0.3 + 7.4, 1e-12);
  // Plain black behind.
  EXPECT_EQ(fresh.forecolor(), 0);
  EXPECT_FALSE(fresh.font().bold);
  EXPECT_FALSE(fresh.font().underline);
}

TEST(GirderResultsBlock, OnThePrinterPage) {
  girdertest::fixture f = girdertest::tgirder();
  ASSERT_TRUE(f.run().complete());
  // The report's page: 110 columns by 68 lines on A4 in twips.
  frame::recordingsurface s(11906, 16838);
  s.scale(0, 0, 110, 68);
  s.print("report text above");
  double y = 40;
  showresults(s, y, 12, 1, f.r);
  EXPECT_NEAR(y, 47.4, 1e-12);
  // Nothing is cleared on the printer.
  for (const auto& op : s.ops()) EXPECT_NE(op.what, frame::drawop::kind::clear);
  auto got = fragments(s);
  ASSERT_FALSE(got.empty());
  got.erase(got.begin());  // the report's own text
  EXPECT_EQ(got, tgirderblock(12, 40));
}

TEST(GirderResultsBlock, HeightIsTheSameWhateverItShows) {
  // A fault and a negative width draw one red line but leave y where the
  // full block would, so the printed report keeps its layout.
  girdertest::fixture f = girdertest::flatbar();
  f.in.l1 = f.in.l2 = 300;
  f.run();
  frame::recordingsurface s(11906, 16838);
  s.scale(0, 0, 110, 68);
  double y = 40;
  showresults(s, y, 12, 1, f.r);
  EXPECT_NEAR(y, 47.4, 1e-12);
  const auto got = fragments(s);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].y, 41.5);
  EXPECT_EQ(got[1].colour, 4);
  EXPECT_TRUE(got[1].bold);
}

}  // namespace
