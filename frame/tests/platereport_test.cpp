// The plate report page: a text broken at blanks to end before the right
// edge of the page.
#include "frame/core/platereport.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frame/core/recordingsurface.h"

namespace {

// A page of 40 columns (margin 4, right edge 38) in arial 11.
struct page {
  frame::recordingsurface s{11906, 16838};
  frame::printlayout pl;
  page() {
    pl.fontsize = 11;
    pl.pagecols = 40;
    pl.pagelines = 64;
    pl.leftmargin = 4;
    // Repeats pagecols and pagelines, so that one unit of the surface is one column across and one
    // line down; the tests read x and y in those units.
    s.scale(0, 0, 40, 64);
    s.setfontsize(11);
  }
};

TEST(PlateReportPage, WrappedTextEndsBeforeTheRightEdge) {
  page p;
  frame::platereportpage g(p.s, p.pl);
  const std::string text =
      " one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
      "seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three ";
  const int used = g.wrapped(4, 20, text);
  ASSERT_GT(used, 1);
  std::string joined;
  for (const auto& op : p.s.texts()) {
    EXPECT_LE(op.x2, 38 + 1e-9) << op.text;
    EXPECT_DOUBLE_EQ(op.x1, 4);
    joined += (joined.empty() ? "" : " ") + op.text;
  }
  // A break uses up the one blank it falls on, which the join puts back; the blanks at the start
  // and end of the text must survive.
  EXPECT_EQ(joined, text);
  EXPECT_EQ(static_cast<int>(p.s.texts().size()), used);
  // Lines are one unit apart: with 4 lines used, the last stands at 23.
  EXPECT_DOUBLE_EQ(p.s.texts().back().y1, 20 + used - 1);
}

TEST(PlateReportPage, ShortTextStaysOnOneLineAndALongWordStandsAlone) {
  page p;
  frame::platereportpage g(p.s, p.pl);
  EXPECT_EQ(g.wrapped(4, 10, "short"), 1);
  const std::string word(80, 'W');
  EXPECT_EQ(g.wrapped(4, 12, "a " + word + " b"), 3);
  const auto t = p.s.texts();
  // The surface keeps the text of the first call too, so t[0] is "short" and the three wrapped
  // lines follow.
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1].text, "a");
  EXPECT_EQ(t[2].text, word);
  EXPECT_EQ(t[3].text, "b");
}

}  // namespace
