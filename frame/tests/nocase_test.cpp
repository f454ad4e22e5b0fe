// The reason a case is no case: the first value listed that is not a case,
// written in its own precision.
#include "frame/core/nocase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(NoCase, TheFirstValueThatIsNoCaseIsNamed) {
  frame::nocase n;
  n.positive("plate length l", std::int16_t{3000});
  n.positive("plate thickness t", 20.0f);
  EXPECT_FALSE(n.found());
  EXPECT_EQ(n.reason(), "");
  n.positive("plate breadth s", std::int16_t{0});
  n.positive("plate thickness t", -1.0f);  // a later one is not named
  EXPECT_TRUE(n.found());
  EXPECT_EQ(n.reason(), "plate breadth s = 0 is not greater than 0");
}

TEST(NoCase, ZeroIsADimensionButNoNegative) {
  frame::nocase zero;
  zero.notnegative("radius r", 0.0);
  EXPECT_FALSE(zero.found());
  frame::nocase negative;
  negative.notnegative("radius r", -1.0);
  EXPECT_EQ(negative.reason(), "radius r = -1 is negative");
}

// Each value in the fewest digits that give it back in its own precision:
// a single -90.3 is not written as the double it widens to
// (-90.3000030517578), and the smallest 32-bit modulus is whole.
TEST(NoCase, ValuesInTheirOwnPrecision) {
  const struct {
    const char* what;
    std::string reason;
    const char* expected;
  } cases[] = {
      {"single", [] { frame::nocase n; n.positive("t", -90.3f); return n.reason(); }(),
       "t = -90.3 is not greater than 0"},
      {"double", [] { frame::nocase n; n.notnegative("B", -90.5); return n.reason(); }(),
       "B = -90.5 is negative"},
      {"16-bit", [] { frame::nocase n; n.positive("fyp", std::int16_t{-235}); return n.reason(); }(),
       "fyp = -235 is not greater than 0"},
      {"32-bit", [] {
         frame::nocase n;
         n.positive("E", std::numeric_limits<std::int32_t>::min());
         return n.reason();
       }(),
       "E = -2147483648 is not greater than 0"},
      {"small double", [] { frame::nocase n; n.positive("S", -1e-30); return n.reason(); }(),
       "S = -1E-30 is not greater than 0"},
      {"negative zero", [] { frame::nocase n; n.positive("t", -0.0f); return n.reason(); }(),
       "t = 0 is not greater than 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.reason, c.expected);
  }
}

TEST(NoCase, AValueWithoutANumberIsNoCase) {
  frame::nocase n;
  n.positive("E", std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(n.found());
  frame::nocase d;
  d.notnegative("H", std::numeric_limits<double>::quiet_NaN());
  EXPECT_FALSE(d.found()) << "a missing dimension is the profile's own road";
}

}  // namespace
