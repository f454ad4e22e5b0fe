// The results panel on a recording surface: texts, line positions,
// weights, colours, the flag and fault lines.
#include <gtest/gtest.h>

#include <cmath>

#include "cases.h"
#include "frame/core/recordingsurface.h"
#include "panelchecks/core/showresults.h"

namespace {

using panelchecks::showresults;

// One printed piece of text with the attributes the tests compare. The x position is left out, so
// horizontal placement needs its own checks.
struct fragment {
  std::string text;
  double y;
  bool bold, underline;
  int colour;
  bool operator==(const fragment& o) const {
    // The line position gets a tolerance because showresults reaches it by adding steps such as
    // 1.1 in floating point; the text, weight, underline and colour must match exactly.
    return text == o.text && std::fabs(y - o.y) < 1e-9 && bold == o.bold &&
           underline == o.underline && colour == o.colour;
  }
};

void PrintTo(const fragment& p, std::ostream* os) {
  *os << "\"" << p.text << "\" y " << p.y << (p.bold ? " bold" : "")
      << (p.underline ? " underline" : "") << " colour " << p.colour;
}

// Keeps the drawing order and drops operations that are not text, such as the clear, so a
// comparison of whole lists also catches extra, missing or reordered lines.
std::vector<fragment> fragments(const frame::recordingsurface& s) {
  std::vector<fragment> out;
  for (const auto& op : s.texts()) {
    out.push_back({op.text, op.y1, op.font.bold, op.font.underline, op.colour});
  }
  return out;
}

// A result row as its three fragments at line y.
void row(std::vector<fragment>& v, const panelchecks::ufline& r, double y) {
  // Label and terms form a single fragment because they are printed in one go; only the usage
  // factor between them and the limit is bold and carries the row's colour.
  v.push_back({r.label + r.terms, y, false, false, 0});
  v.push_back({r.uftext, y, true, false, r.colour});
  v.push_back({r.limittext, y, false, false, 0});
}

// A "character cell" surface as the result picture: 1 unit = 120 twips
// across, 240 twips down.
frame::recordingsurface picture() {
  frame::recordingsurface s(120 * 100, 240 * 20);
  s.scale(0, 0, 100, 20);
  return s;
}

TEST(ResultsPanel, NewCaseOnTheScreen) {
  casetest::fixture f = casetest::newcase();
  f.run();
  frame::recordingsurface s = picture();
  // y is both input and output: it gives the line of the first heading and comes back as the line
  // of the last text printed, here 10.2, not the line after it.
  double y = 0.3;
  showresults(s, y, 1, 0, f.pc);
  ASSERT_FALSE(s.ops().empty());
  EXPECT_EQ(s.ops().front().what, frame::drawop::kind::clear);

  const auto& pc = f.pc;
  std::vector<fragment> expected{{"PLATE CONTROL:", 0.3, true, true, 0}};
  // The row texts are taken from the records, so this list checks layout and order, while the
  // literal texts further down check the content.
  row(expected, pc.plate.buckrow[1], 1.4);
  row(expected, pc.plate.buckrow[2], 2.4);
  expected.push_back({"STIFFENER CONTROL:", 3.9, true, true, 0});
  expected.push_back({"Plate induced failure:", 5.0, false, true, 0});
  expected.push_back({" se = 570.7 mm", 5.0, false, false, 0});
  row(expected, pc.plindrowp, 6.0);
  row(expected, pc.plindrows, 7.0);
  expected.push_back({"Stiffener induced failure:", 8.2, false, true, 0});
  expected.push_back({" se = 600.0 mm", 8.2, false, false, 0});
  // The order of the two rows is reversed here: the plate induced block prints its p row first,
  // the stiffener induced block its s row.
  row(expected, pc.stindrows, 9.2);
  row(expected, pc.stindrowp, 10.2);
  EXPECT_EQ(fragments(s), expected);
  EXPECT_NEAR(y, 0.3 + 9.9, 1e-12);

  // the texts of the new case (see the chain test for the numbers)
  EXPECT_EQ(expected[1].text, "PL1: Buckling - UF = Sigj/Sigcr = 112.7/210.5 = ");
  EXPECT_EQ(expected[2].text, "0.54");
  EXPECT_EQ(expected[2].colour, 2);
  EXPECT_EQ(expected[3].text, "  < 0.66");
  // every line starts at x, the fragments of a line follow each other
  const auto texts = s.texts();
  // Index 0 is the heading, so 1 to 3 are the fragments of the first buckling row.
  EXPECT_DOUBLE_EQ(texts[1].x1, 1);
  EXPECT_DOUBLE_EQ(texts[2].x1, texts[1].x2);
  EXPECT_DOUBLE_EQ(texts[3].x1, texts[2].x2);
  // The last fragments must leave the surface in plain black type, or whatever the caller prints
  // next would inherit the bold or the colour.
  EXPECT_EQ(s.forecolor(), 0);
  EXPECT_FALSE(s.font().bold);
  EXPECT_FALSE(s.font().underline);
}

TEST(ResultsPanel, LateralRowsOnlyWithPressure) {
  casetest::fixture f = casetest::newcase();
  // Set before the run, since the lateral rows are filled during the calculation and showresults
  // only prints them.
  f.pc.input.p = 0.1f;
  f.run();
  frame::recordingsurface s = picture();
  double y = 0.3;
  showresults(s, y, 1, 0, f.pc);
  auto got = fragments(s);
  const auto& pc = f.pc;
  std::vector<fragment> expected{{"PLATE CONTROL:", 0.3, true, true, 0}};
  // Each field's lateral row follows its own buckling row. The two extra lines move the stiffener
  // heading from 3.9 to 5.9 and the final y by the same 2.
  row(expected, pc.plate.buckrow[1], 1.4);
  row(expected, pc.plate.latrow[1], 2.4);
  row(expected, pc.plate.buckrow[2], 3.4);
  row(expected, pc.plate.latrow[2], 4.4);
  expected.push_back({"STIFFENER CONTROL:", 5.9, true, true, 0});
  ASSERT_GE(got.size(), expected.size());
  // Only the plate part is compared here; the size assertion before it ensures that this cuts the
  // list and never pads it.
  got.resize(expected.size());
  EXPECT_EQ(got, expected);
  EXPECT_NEAR(y, 0.3 + 11.9, 1e-12);
  EXPECT_EQ(pc.plate.latrow[1].label, "       Lateral   - UF = p/pd = ");

  // Back to p = 0: the lateral rows keep their texts but are not printed.
  f.pc.input.p = 0;
  f.run();
  frame::recordingsurface t = picture();
  y = 0.3;
  showresults(t, y, 1, 0, f.pc);
  EXPECT_EQ(t.findtext(pc.plate.latrow[1].label + pc.plate.latrow[1].terms), nullptr);
  EXPECT_NEAR(y, 0.3 + 9.9, 1e-12);
}

TEST(ResultsPanel, FlagMessageInPlaceOfTheStiffenerRows) {
  struct flagcase {
    bool cyerr, ctauerr;
    std::int16_t seerr;
    const char* message;
  } cases[] = {
      {true, false, 0, " Cy negative root - stiffener calculation not made "},
      {false, true, 0, " Ctau negative root - stiffener calculation not made "},
      {false, false, -1, " Effective plate width se < 0 - stiffener calculation not made "},
      {true, true, 0, " Cy negative root - stiffener calculation not made "},  // Cy wins
  };
  for (float p : {0.0f, 0.1f}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.message);
      casetest::fixture f = casetest::newcase();
      f.pc.input.p = p;
      f.run();
      // Overwritten after a complete run, so the stiffener rows still hold valid texts and only
      // the flags can keep them off the panel.
      f.pc.flags = {c.cyerr, c.ctauerr, c.seerr};
      frame::recordingsurface s = picture();
      double y = 0.3;
      showresults(s, y, 1, 0, f.pc);
      const auto got = fragments(s);
      // The message takes the line where the plate induced heading would stand: 0.3 + 4.7 = 5.0
      // without pressure, and two lateral rows lower, 7.0, with it.
      const double at = p == 0 ? 0.3 + 4.7 : 0.3 + 6.7;
      // The extra parentheses keep the commas inside the braces from being read as separate macro
      // arguments.
      EXPECT_EQ(got.back(), (fragment{c.message, at, true, false, 4}));
      EXPECT_EQ(got[got.size() - 2].text, "STIFFENER CONTROL:");
      EXPECT_NEAR(y, at, 1e-12);
      EXPECT_EQ(s.findtext("Plate induced failure:"), nullptr);
      EXPECT_EQ(s.forecolor(), 0);
      EXPECT_FALSE(s.font().bold);
    }
  }
}

TEST(ResultsPanel, PrinterModeDrawsBelowWhatIsThere) {
  casetest::fixture f = casetest::newcase();
  f.run();
  frame::recordingsurface s(11000, 15000);
  s.scale(0, 0, 110, 68);
  s.moveto(11, 10);
  s.print("REPORT");
  s.setforecolor(9);  // headings take the surface's colour; rows leave 0
  double y = 40;
  // The fourth argument is 1 here and 0 in the screen tests; with 1 the surface is not cleared, so
  // the text printed earlier has to survive.
  showresults(s, y, 11, 1, f.pc);
  for (const auto& op : s.ops()) EXPECT_NE(op.what, frame::drawop::kind::clear);
  EXPECT_NE(s.findtext("REPORT"), nullptr);
  EXPECT_EQ(s.findtext("PLATE CONTROL:")->colour, 9);
  EXPECT_DOUBLE_EQ(s.findtext("PLATE CONTROL:")->x1, 11);
  EXPECT_DOUBLE_EQ(s.findtext("PLATE CONTROL:")->y1, 40);
  // No longer 9: the result rows printed in between have set the colour back to 0.
  EXPECT_EQ(s.findtext("STIFFENER CONTROL:")->colour, 0);
  EXPECT_NEAR(y, 49.9, 1e-12);
}

TEST(ResultsPanel, FaultLines) {
  casetest::fixture f = casetest::newcase();
  f.run();
  // A fault before the stiffener check: one red line under the plate
  // heading, nothing below.
  f.pc.fault = {3, "division by zero in effective width, plate field 1"};
  frame::recordingsurface s = picture();
  double y = 0.3;
  showresults(s, y, 1, 0, f.pc);
  const std::vector<fragment> plate{
      {"PLATE CONTROL:", 0.3, true, true, 0},
      {" Calculation not made - division by zero in effective width, plate field 1 ", 1.4, true,
       false, 4}};
  // The whole list is compared, which also proves that no stiffener heading appears, although the
  // records still hold the results of the completed run.
  EXPECT_EQ(fragments(s), plate);
  EXPECT_NEAR(y, 1.4, 1e-12);

  // In the stiffener check: the plate rows, then the red line under the
  // stiffener heading where a flag message would stand.
  f.pc.fault = {5, "division by zero in stiffener buckling, torsional buckling"};
  // A second surface keeps the texts of the first panel out of this list; the fault step alone, 5
  // instead of 3, moves the message to the stiffener part.
  frame::recordingsurface t = picture();
  y = 0.3;
  showresults(t, y, 1, 0, f.pc);
  const auto got = fragments(t);
  EXPECT_EQ(got.back(),
            (fragment{" Stiffener calculation not made - division by zero in stiffener buckling, "
                   "torsional buckling ",
                   5.0, true, false, 4}));
  // A fault in the stiffener step leaves the plate results valid, so their rows must still be
  // shown.
  EXPECT_NE(t.findtext(f.pc.plate.buckrow[2].label + f.pc.plate.buckrow[2].terms), nullptr);
  EXPECT_NEAR(y, 5.0, 1e-12);
}

}  // namespace
