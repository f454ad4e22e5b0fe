// The material list without its window: what it holds, the yield box's
// look for the user row, and the yield and modulus boxes' reading.
#include "frame/core/matlist.h"

#include <gtest/gtest.h>

#include "frame/core/numfmt.h"

namespace {

// Three steels and the user row, as a table file would give them.
frame::mattable table() {
  frame::mattable t;
  t.names[0] = "S235JRG2";
  t.names[1] = "S355NLO";
  t.names[2] = "NV-36";
  t.names[3] = "General";
  t.last = 3;
  return t;
}

TEST(MaterialList, FillHoldsRowsZeroToLastAndTheCasesEntry) {
  const frame::mattable t = table();
  const frame::matlistfill f = frame::fillmatlist(t, 2, 355);
  EXPECT_EQ(f.names, (std::vector<std::string>{"S235JRG2", "S355NLO", "NV-36", "General"}));
  EXPECT_EQ(f.entry, 2);
  EXPECT_EQ(f.yieldtext, "355");
  struct row {
    int row;
    float fy;
    int entry;
    const char* text;
  } rows[] = {
      {3, 50, 3, "050"},        // three digits at least
      {0, 345.5f, 0, "346"},    // rounded to the whole number
      {4, 235, -1, "235"},      // past the last row: no entry
      {-1, 235, -1, "235"},
  };
  for (const row& r : rows) {
    const frame::matlistfill g = frame::fillmatlist(t, r.row, r.fy);
    EXPECT_EQ(g.entry, r.entry) << r.row;
    EXPECT_EQ(g.yieldtext, r.text) << r.row;
  }
  EXPECT_TRUE(frame::fillmatlist(frame::mattable{}, 0, 235).names.empty());
  EXPECT_EQ(frame::pickedyieldtext(345.5f), "345.5");
  EXPECT_EQ(frame::pickedyieldtext(235), "235");
}

TEST(MaterialList, TheYieldBoxIsOpenAndBoldForTheUserRowOnlyAndStaysBold) {
  const frame::mattable t = table();
  struct row {
    int row;
    bool wasbold;
    bool enabled;
    bool bold;
  } rows[] = {
      {3, false, true, true},    // the user row: typed yield stress
      {2, false, false, false},  // a table row
      {2, true, false, true},    // bold once, bold for good
      {4, false, false, false},  // past the table
  };
  for (const row& r : rows) {
    const frame::yieldboxlook l = frame::yieldboxfor(t, r.row, r.wasbold);
    EXPECT_EQ(l.enabled, r.enabled) << r.row;
    EXPECT_EQ(l.bold, r.bold) << r.row;
  }
  EXPECT_TRUE(frame::isuserrow(t, 3));
  EXPECT_FALSE(frame::isuserrow(t, 2));
  EXPECT_FALSE(frame::isuserrow(frame::mattable{}, -1));  // an empty table has no user row
}

TEST(MaterialList, ModulusInEitherPatternIsCheckedAsShown) {
  struct row {
    const char* text;
    const char* pattern;
    float stored;
    const char* shown;
    bool out;
  } rows[] = {
      {"210000", frame::moduluspattern, 210000, "2.10E+5", false},
      {"210000", frame::girdermoduluspattern, 210000, "2.10E+5", false},
      {"999.6", frame::girdermoduluspattern, 999.6f, "1.00E+3", false},  // shown 1000: passes
      {"999.4", frame::girdermoduluspattern, 999.4f, "9.99E+2", true},
      {"0", frame::moduluspattern, 0, "0.00E+0", true},
      {"0", frame::girdermoduluspattern, 0, ".00E+0", true},  // "#": no digit before the point
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " " + r.pattern);
    float e = 1;
    const frame::matread m = frame::readmodulus(r.text, e, 0, r.pattern);
    EXPECT_FALSE(m.mismatch);
    EXPECT_EQ(e, r.stored);
    EXPECT_EQ(m.shown, r.shown);
    EXPECT_EQ(m.outofrange, r.out);
  }
  float e = 210000;
  frame::setnumberlocale({",", "."});
  EXPECT_TRUE(frame::readmodulus("abc", e, -1, frame::girdermoduluspattern).mismatch);
  frame::setnumberlocale({".", ","});
  EXPECT_EQ(e, 210000);
  // A number beyond single precision is no mismatch: it does not fit.
  frame::matread m = frame::readmodulus("1e39", e, 0, frame::girdermoduluspattern);
  EXPECT_FALSE(m.mismatch);
  EXPECT_TRUE(m.nofit);
  EXPECT_FALSE(m.below);
  float fy = 235;
  m = frame::readyield("-1e400", fy, 0);
  EXPECT_TRUE(m.nofit);
  EXPECT_TRUE(m.below);
  EXPECT_EQ(e, 210000);
  EXPECT_EQ(fy, 235);
}

}  // namespace
