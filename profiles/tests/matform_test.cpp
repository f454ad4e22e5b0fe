// The material dialog's contents and box rules, without its window.
#include <gtest/gtest.h>

#include "frame/core/appstate.h"
#include "frame/core/numfmt.h"
#include "profiles/core/materials.h"
#include "profiles/core/matform.h"
#include "testprofiles.h"

namespace {

using tables = profiletest::materialtables;
const auto shipped = profiletest::shippedmaterials;

TEST(MaterialForm, ListsAndBoxesAsTheDialogOpens) {
  const tables t = shipped();
  const auto f = profiles::fillmatform(t.matpl, t.matst, 2, 17, 345.5f, 355, 210000);
  ASSERT_EQ(f.platenames.size(), 18u);
  ASSERT_EQ(f.stiffnames.size(), 18u);
  EXPECT_EQ(f.platenames[0], "S235JRG2");
  EXPECT_EQ(f.stiffnames[17], "General");
  // Both tables hold rows 0 to 17, hence 18 names each. The chosen rows come back unchanged
  // because they lie inside.
  EXPECT_EQ(f.platerow, 2);
  EXPECT_EQ(f.stiffrow, 17);
  EXPECT_EQ(f.ifyp, "346");  // "#000", rounded half away
  EXPECT_EQ(f.ifys, "355");
  EXPECT_EQ(f.ie, "2.10E+5");
  // rows outside the tables show no entry
  const auto g = profiles::fillmatform(t.matpl, t.matst, 18, -1, 80, 80, 1000);
  // Row 18 is one past the last row and -1 is below the first, so both come back as -1.
  EXPECT_EQ(g.platerow, -1);
  EXPECT_EQ(g.stiffrow, -1);
  EXPECT_EQ(g.ifyp, "080");
  EXPECT_TRUE(profiles::isuserrow(t.matst, 17));
  EXPECT_FALSE(profiles::isuserrow(t.matst, 16));
  // Row -1 must not pass as the user row in a table that was never filled.
  EXPECT_FALSE(profiles::isuserrow(frame::mattable{}, -1));
  // The picked yield keeps its decimal, where the box above rounds the same 345.5 to 346.
  EXPECT_EQ(profiles::pickedyield(345.5f), "345.5");
}

// Both ends, 50 and 2000, are allowed. A value outside is still stored and shown, only flagged:
// 2000.5 stays 2000.5, shows as 2001 and is out of range.
TEST(MaterialForm, YieldStressRange) {
  struct row {
    const char* text;
    float stored;
    const char* shown;
    bool out;
  } rows[] = {
      {"50", 50, "50", false},       {"2000", 2000, "2000", false}, {"49", 49, "49", true},
      {"2000.5", 2000.5f, "2001", true}, {"355.4", 355.4f, "355", false}, {"7", 7, "07", true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    float fy = 0;
    const auto read = profiles::readyield(r.text, fy, 0);
    EXPECT_FALSE(read.mismatch);
    EXPECT_EQ(fy, r.stored);
    EXPECT_EQ(read.shown, r.shown);
    EXPECT_EQ(read.outofrange, r.out);
  }
  float fy = 235;
  // Text that is no number counts as a mismatch and leaves the stored yield alone.
  EXPECT_TRUE(profiles::readyield("abc", fy, -1).mismatch);
  EXPECT_EQ(fy, 235);
}

TEST(MaterialForm, ModulusIsCheckedAsShown) {
  // 999.6 shows 1.00E+3 and passes, though 999.6 is stored; 999.4 shows
  // 9.99E+2 and is refused.
  struct row {
    const char* text;
    std::int16_t comma;
    float stored;
    const char* shown;
    bool out;
  } rows[] = {
      {"999.6", 0, 999.6f, "1.00E+3", false},
      {"999.4", 0, 999.4f, "9.99E+2", true},
      {"210000", 0, 210000, "2.10E+5", false},
      {"1000", 0, 1000, "1.00E+3", false},
      {"999,6", -1, 999.6f, "1,00E+3", false},
      {"999,4", -1, 999.4f, "9,99E+2", true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    // Rows typed with a comma also expect one in the shown text, so the number locale has to
    // change with the flag.
    if (r.comma != 0) frame::setnumberlocale({",", "."});
    float e = 0;
    const auto read = profiles::readmodulus(r.text, e, r.comma);
    // The locale is shared state; it goes back to the decimal point before the next row and later
    // tests.
    frame::setnumberlocale({".", ","});
    EXPECT_EQ(e, r.stored);
    EXPECT_EQ(read.shown, r.shown);
    EXPECT_EQ(read.outofrange, r.out);
  }
}

}  // namespace
