// The report pieces on the recording surface: values at a column rounded to
// a whole column, the block headings, the title block and the two forms of
// the date and time stamp; the result row's verdicts.
#include "frame/core/reportpage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/core/printjob.h"
#include "frame/core/recordingsurface.h"
#include "frame/core/resultrow.h"

namespace {

// An A4 page in twips, on the fixed grid: 110 columns, 68 lines, margin 11.
struct page {
  frame::recordingsurface p{11906, 16838};
  frame::printlayout pl;
  explicit page(frame::reportgrid grid = frame::reportgrid::fixed) {
    if (grid == frame::reportgrid::measured) pl.pagecols = 93;
    frame::reportpagesetup(pl, p, grid);
  }
  // The first text `t` printed (kept, so the pointer stays valid).
  const frame::drawop* text(const std::string& t) {
    found = p.texts();
    for (const auto& op : found) {
      if (op.text == t) return &op;
    }
    return nullptr;
  }
  std::vector<frame::drawop> found;
};

// The red line of a calculation that stopped, one wording for all.
TEST(ReportPage, NotMadeLine) {
  EXPECT_EQ(frame::notmadeline("division by zero in SigEx"), " Calculation not made - division by zero in SigEx ");
  EXPECT_EQ(frame::notmadeline("overflow", "Stiffener calculation"), " Stiffener calculation not made - overflow ");
}

TEST(ReportPage, ValuesEndAtAWholeColumnHalvesToEven) {
  struct c {
    double edge;
    double ends;
  };
  const c cases[] = {{49, 49}, {38.5, 38}, {39.5, 40}, {41.4, 41}, {41.6, 42}, {-0.5, 0}};
  for (const c& k : cases) {
    page g;
    frame::printfield(g.p, -1000, k.edge, 14.5, "235");
    const frame::drawop* op = g.text("235");
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(op->x2, k.ends, 1e-9) << k.edge;
    EXPECT_DOUBLE_EQ(op->y1, 14.5);
  }
  // The unit follows in the same print after the blanks asked for.
  page g;
  frame::printfield(g.p, 0, 49.5, 3, "20.0", "mm", 2);
  ASSERT_NE(g.text("20.0"), nullptr);
  EXPECT_NEAR(g.text("20.0")->x2, 50, 1e-9);
  ASSERT_NE(g.text("  mm"), nullptr);
  EXPECT_NEAR(g.text("  mm")->x1, 50, 1e-9);
}

// A value in its field: at its whole column while it fits; wider, printed
// smaller so that it starts a blank's width after the "=" and still ends
// at its column; the size set back for the unit. Arial's digits are 0.556
// em wide, a blank 0.278 em; at 10 pt a column of the fixed grid (11906
// twips over 110 columns, 108.2 twips) holds 1.95 digits.
TEST(ReportPage, AValueStaysInItsField) {
  struct c {
    const char* value;
    bool smaller;
  };
  // "=" at column 28 ends at 28 + 0.584 em; the field to column 38 holds
  // about 18 digits: 9.0 columns less the blank.
  const std::string digits309 = "-" + std::string(309, '9') + ".0";
  const c cases[] = {{"-1234.5", false}, {"-123456789012345678901234.5", true}, {digits309.c_str(), true}};
  for (const c& k : cases) {
    SCOPED_TRACE(k.value);
    page g;
    frame::printat(g.p, 28, 30, "=");
    const double from = g.p.currentx();
    frame::printfield(g.p, from, 38, 30, k.value, "MPa", 1);
    const frame::drawop* v = g.text(k.value);
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->x2, 38, 1e-9);
    EXPECT_GE(v->x1, from + g.p.textwidth(" ") - 1e-9);
    EXPECT_EQ(v->font.size < 10, k.smaller);
    const frame::drawop* unit = g.text(" MPa");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->font.size, 10);
    EXPECT_NEAR(unit->x1, 38, 1e-9);
    EXPECT_EQ(g.p.font().size, 10);
  }
  // 309 digits fit only far below a point.
  page g;
  frame::printfield(g.p, 28.6, 38, 30, digits309);
  EXPECT_LT(g.text(digits309)->font.size, 1);
  // Left-aligned within a room: from its left edge, smaller when wider.
  frame::printwithin(g.p, 20, 40, 31, digits309, false);
  const std::vector<frame::drawop> texts = g.p.texts();
  const auto left = std::find_if(texts.begin(), texts.end(), [](const frame::drawop& op) { return op.y1 == 31; });
  ASSERT_NE(left, texts.end());
  EXPECT_NEAR(left->x1, 20, 1e-9);
  EXPECT_LE(left->x2, 40 + 1e-9);
}

TEST(ReportPage, HeadingRuleAndCentredText) {
  page g;
  frame::printheading(g.p, 11, 12.5, "Material:");
  const frame::drawop* h = g.text("Material:");
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->font.bold && h->font.italic && h->font.underline);
  EXPECT_FALSE(g.p.font().bold || g.p.font().italic || g.p.font().underline);
  frame::printrule(g.p, g.pl, 12);
  ASSERT_EQ(g.p.lines().size(), 1u);
  EXPECT_DOUBLE_EQ(g.p.lines()[0].x1, 11);
  EXPECT_DOUBLE_EQ(g.p.lines()[0].x2, 104.5);  // 110 - 0.5 * 11
  frame::printcentred(g.p, g.pl, 3, "X");
  const frame::drawop* x = g.text("X");
  ASSERT_NE(x, nullptr);
  // centred between 11 and 104.5
  EXPECT_NEAR((x->x1 + x->x2) / 2, (11 + 104.5) / 2, 1e-9);
}

TEST(ReportPage, TitleBlock) {
  page g;
  frame::printtitleblock(g.p, g.pl, frame::calculator::wendrix, frame::titleplace{});
  ASSERT_EQ(g.p.boxes().size(), 1u);
  const frame::drawop b = g.p.boxes()[0];
  EXPECT_DOUBLE_EQ(b.x1, 11);
  EXPECT_DOUBLE_EQ(b.y1, 1);
  EXPECT_DOUBLE_EQ(b.x2, 104.5);
  EXPECT_DOUBLE_EQ(b.y2, 8);
  EXPECT_EQ(b.width, 6);  // drawwidth + 2
  const frame::drawop* t = g.text("W E N D R I X");
  ASSERT_NE(t, nullptr);
  EXPECT_DOUBLE_EQ(t->y1, 1.5);
  EXPECT_EQ(t->font.size, 20);
  EXPECT_TRUE(t->font.bold);
  const char* lines[] = {"Version 5.4", "Buckling control of a Girder based on",
                         "DnV Classification Note No 30.1, July 1995"};
  for (int i = 0; i < 3; ++i) {
    const frame::drawop* l = g.text(lines[i]);
    ASSERT_NE(l, nullptr) << lines[i];
    EXPECT_DOUBLE_EQ(l->y1, 3.5 + i);
    EXPECT_EQ(l->font.size, 11);
    EXPECT_FALSE(l->font.bold);
  }
  EXPECT_EQ(g.p.drawwidth(), 4);
  EXPECT_EQ(g.p.font().size, 11);
}

TEST(ReportPage, DateAndTimeStamp) {
  const frame::reportstamp when{"24.12.2024", 9, 5};
  EXPECT_EQ(frame::stamptime(when), "9:5");
  EXPECT_EQ(frame::stamptime({"", 14, 30}), "14:30");

  // The grid column: "Date:   " + date ends at the right edge, rounded to a
  // whole column; the date one "Date:  " further; the time under it.
  page g;
  const double right = frame::pageright(g.pl);
  const double joined = g.p.textwidth("Date:   24.12.2024");
  const auto at = frame::measurestamp(g.p, right, when, frame::stampstyle::gridcolumn);
  EXPECT_DOUBLE_EQ(at.label, std::nearbyint(right - joined));
  EXPECT_DOUBLE_EQ(at.value, at.label + g.p.textwidth("Date:  "));
  frame::printdate(g.p, at, 8.5, when);
  frame::printtime(g.p, at, 9.5, when);
  ASSERT_NE(g.text("Date:  "), nullptr);
  EXPECT_DOUBLE_EQ(g.text("Date:  ")->x1, at.label);
  EXPECT_DOUBLE_EQ(g.text("24.12.2024")->x1, at.value);
  EXPECT_DOUBLE_EQ(g.text("Time:")->x1, at.label);
  EXPECT_DOUBLE_EQ(g.text("Time:")->y1, 9.5);
  EXPECT_DOUBLE_EQ(g.text("9:5")->x1, at.value);

  // The right edge: label and date end together at the edge, not rounded.
  page h(frame::reportgrid::measured);
  const double r2 = frame::pageright(h.pl);
  const auto at2 = frame::measurestamp(h.p, r2, when, frame::stampstyle::rightedge);
  frame::printdate(h.p, at2, 12, when);
  frame::printtime(h.p, at2, 13, when);
  ASSERT_NE(h.text("Date:   "), nullptr);
  EXPECT_NEAR(h.text("24.12.2024")->x2, r2, 1e-9);
  EXPECT_NEAR(h.text("Date:   ")->x1, r2 - h.p.textwidth("Date:   24.12.2024"), 1e-9);
  EXPECT_DOUBLE_EQ(h.text("9:5")->x1, h.text("24.12.2024")->x1);
}

// The verdict of a row: equal to the limit passes; a negative or missing
// usage factor is never a pass.
TEST(ResultRow, VerdictAndDrawing) {
  struct c {
    double uf;
    bool notpassed;
    const char* text;
    int colour;
  };
  const c cases[] = {{0.66, false, "0.66", 2}, {0.6600001, false, "0.66", 4},
                     {-0.01, false, "not passed", 4}, {0.2, true, "not passed", 4},
                     {1.2, false, "1.20", 4}};
  for (const c& k : cases) {
    frame::ufline row;
    frame::setrow(row, "UFp = ", {"1", "/", "2", " = "}, k.uf, 0.66, "  (0.66)", k.notpassed);
    EXPECT_EQ(row.label, "UFp = ");
    EXPECT_EQ(row.terms, "1/2 = ");
    EXPECT_EQ(row.uftext, k.text) << k.uf;
    EXPECT_EQ(row.colour, k.colour) << k.uf;
    EXPECT_EQ(row.limittext, "  (0.66)");
  }
  frame::ufline row;
  frame::setrow(row, "UF = ", {}, 0.5f, 0.6, "", false, frame::threedecimals);
  EXPECT_EQ(row.uftext, "0.500");

  frame::recordingsurface p(1000, 1000);
  frame::printrow(p, row);
  const auto t = p.texts();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0].text, "UF = ");
  EXPECT_FALSE(t[0].font.bold);
  EXPECT_EQ(t[1].text, "0.500");
  EXPECT_TRUE(t[1].font.bold);
  EXPECT_EQ(t[1].colour, 2);
  EXPECT_EQ(p.forecolor(), 0);
}

// The row records are written again on every recalculation, in the storage
// their strings keep: a row written anew holds only its new texts, whether
// they are as long as the old ones, shorter or longer; numbers in the terms
// read as fmt writes them, however long the whole (a huge value, a text
// longer than any row has).
TEST(ResultRow, ARowWrittenAgainHoldsOnlyItsNewTexts) {
  using frame::rowtext;
  using frame::shown;
  frame::ufline row;
  struct write {
    const char* label;
    double a, b;
    double uf;
    bool notpassed;
    const char* terms;
    const char* uftext;
  };
  const write writes[] = {
      {"UFs=Siga/Sigk = ", 115.66, 191.8, 0.603, false, "115.7/191.8 = ", "0.60"},
      {"UFs=Siga/Sigk = ", 235.04, -53.64, 0.42, false, "235.0/-53.6 = ", "0.42"},  // as long
      {"UF = ", 1.04, 2, 1.2, false, "1.0/2.0 = ", "1.20"},                          // shorter
      {"UFp=Siga/Sigacr+Sigbp = ", 12345.67, -0.04, 0.2, true, "12345.7/0.0 = ",
       "not passed"},                                                                 // longer
      {"UF = ", 0.05, 1e300, 0.5, false, nullptr, "0.50"},  // a huge value
  };
  for (const write& w : writes) {
    frame::setrow(row, w.label, rowtext() << shown(w.a, frame::onedecimal) << "/"
                                          << shown(w.b, frame::onedecimal) << " = ",
                  w.uf, 0.6, "  < 0.60", w.notpassed);
    EXPECT_EQ(row.label, w.label);
    const std::string terms = w.terms ? std::string(w.terms)
                                      : frame::fmt(w.a, "0.0") + "/" + frame::fmt(w.b, "0.0") + " = ";
    EXPECT_EQ(row.terms, terms);
    EXPECT_EQ(row.uftext, w.uftext);
    EXPECT_EQ(row.limittext, "  < 0.60");
  }
  EXPECT_EQ(row.terms.size(), 4 + 303 + 3);  // "0.1/", 10^300 with ".0", " = "

  // Terms longer than any row: many pieces and numbers, kept whole.
  rowtext many;
  std::string expected;
  for (int i = 0; i < 60; ++i) {
    const double v = 1000.0 / (i + 1) - 7;
    many << shown(v, frame::twodecimals) << " + ";
    expected += frame::fmt(v, "0.00") + " + ";
  }
  frame::setrow(row, "UF = ", many, 0.5f, 0.6, "");
  EXPECT_EQ(row.terms, expected);
}

// A row that would run past the right edge is printed in a font smaller by
// half points until it fits, then the size goes back; a row that fits is
// printed as it is. Arial widths grow with the size, so a room of 0.82 of
// the row's width at 10 pt takes 8 pt (8.5 pt would need 0.85 of it).
TEST(ResultRow, ARowPastTheRightEdgeIsPrintedSmaller) {
  frame::ufline row;
  frame::setrow(row, "UFp=Siga/Sigacr = ", {"175.4", "/", "70.5", " = "}, 0.0, 0.6, "  < 0.60", true);
  for (const double share : {0.82, 1.0, 2.0}) {
    frame::recordingsurface p(100000, 1000);
    p.setfontsize(10);
    p.moveto(500, 100);
    const double width = frame::rowwidth(p, row);
    frame::printrow(p, row, 500 + share * width);
    const auto t = p.texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "UFp=Siga/Sigacr = 175.4/70.5 = ");
    EXPECT_EQ(t[1].text, "not passed");
    EXPECT_TRUE(t[1].font.bold);
    for (const auto& op : t) EXPECT_EQ(op.font.size, share < 1 ? 8 : 10) << share;
    EXPECT_LE(t[2].x2, 500 + share * width + 1e-9);
    EXPECT_EQ(p.font().size, 10);
    EXPECT_FALSE(p.font().bold);
  }
}

TEST(ReportPage, FileNamesPrintInLowerCase) {
  EXPECT_EQ(frame::lowercasename("New File"), "new file");
  EXPECT_EQ(frame::lowercasename("/Cases/Deck A.OB1"), "/cases/deck a.ob1");
  EXPECT_EQ(frame::lowercasename("\xc3\x85sgard"), "\xc3\x85sgard");  // only A to Z change
}

}  // namespace
