/*
 * Pins down the checked arithmetic: which inputs raise a fault and of which kind, which pass
 * through, how halves round, and that pi is held in single precision. The fault cases go through
 * kindof, which turns a thrown fault into a value to compare. The last test follows a fault that
 * is caught, given a step name and thrown again.
 */
#include "frame/core/numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using num::faultkind;

// Runs f and returns the kind of the fault it raises; an exception of another type is not caught
// here.
faultkind kindof(auto&& f) {
  try {
    f();
  } catch (const num::fault& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no fault raised";
  // Only satisfies the return type: the failure is already recorded, so a case that expects
  // overflow cannot pass by this value.
  return faultkind::overflow;
}

TEST(Numerics, FaultsAtEachStepThatHasNoValue) {
  EXPECT_EQ(kindof([] { num::div(1.0, 0.0); }), faultkind::divisionbyzero);
  EXPECT_EQ(kindof([] { num::div(0.0, 0.0); }), faultkind::divisionbyzero);
  EXPECT_EQ(kindof([] { num::div(1e300, 1e-300); }), faultkind::overflow);
  EXPECT_EQ(kindof([] { num::sqrt(-1e-12); }), faultkind::negativeroot);
  // The exponent is not whole, so the base is refused although -8 has the real cube root -2.
  EXPECT_EQ(kindof([] { num::pow(-8.0, 1.0 / 3.0); }), faultkind::negativepowerbase);
  EXPECT_EQ(kindof([] { num::pow(0.0, -1.0); }), faultkind::divisionbyzero);
  EXPECT_EQ(kindof([] { num::pow(10.0, 400.0); }), faultkind::overflow);
  EXPECT_EQ(kindof([] { num::exp(1000.0); }), faultkind::overflow);
  EXPECT_EQ(kindof([] { num::sgl(1e39); }), faultkind::overflow);
  EXPECT_EQ(kindof([] { num::sgl(std::numeric_limits<double>::quiet_NaN()); }), faultkind::overflow);
  EXPECT_EQ(kindof([] { num::dbl(std::numeric_limits<double>::infinity()); }), faultkind::overflow);
  EXPECT_EQ(kindof([] { num::i16(32767.5); }), faultkind::overflow);  // rounds to 32768
  EXPECT_EQ(kindof([] { num::i16(-32768.6); }), faultkind::overflow);
  EXPECT_EQ(kindof([] { num::i16(1e10); }), faultkind::overflow);
}

TEST(Numerics, SoundArithmeticPassesThrough) {
  EXPECT_DOUBLE_EQ(num::div(1.0, 4.0), 0.25);
  EXPECT_DOUBLE_EQ(num::sqrt(0.0), 0.0);
  EXPECT_DOUBLE_EQ(num::sqrt(2.25), 1.5);
  EXPECT_DOUBLE_EQ(num::pow(-2.0, 3.0), -8.0);  // a whole exponent takes a negative base
  EXPECT_DOUBLE_EQ(num::pow(0.0, 1.8), 0.0);
  EXPECT_DOUBLE_EQ(num::pow(4.0, 0.5), 2.0);
  EXPECT_FLOAT_EQ(num::sgl(3.4e38), 3.4e38f);
  EXPECT_EQ(num::sgl(0.1), 0.1f);  // the single nearest to 0.1
  EXPECT_NE(static_cast<double>(num::sgl(0.1)), 0.1);
}

TEST(Numerics, WholeNumbersRoundHalvesToEven) {
  struct c {
    double in;
    int out;
  };
  // 32767.4 and -32768.4 lie just outside the 16-bit range but round into it, so i16 must judge
  // the range after rounding.
  for (auto [in, out] : {c{2.5, 2}, c{3.5, 4}, c{-2.5, -2}, c{-3.5, -4}, c{0.5, 0}, c{1.5, 2},
                         c{104.5, 104}, c{105.5, 106}, c{105.8, 106}, c{32767.4, 32767},
                         c{-32768.4, -32768}}) {
    EXPECT_EQ(num::i16(in), out) << in;
    EXPECT_EQ(num::roundeven(in), out) << in;
  }
  EXPECT_TRUE(num::fitsi16(-32768.0));
  EXPECT_FALSE(num::fitsi16(40000.0));
  EXPECT_FALSE(num::fitsi16(std::numeric_limits<double>::quiet_NaN()));
}

TEST(Numerics, PiIsTheSinglePrecisionValueSquaredInDouble) {
  EXPECT_EQ(num::pi, 3.141593f);
  // 3.141593 to single precision is 3.14159297943115234375; its square in
  // double precision:
  EXPECT_DOUBLE_EQ(num::pi2, 3.14159297943115234375 * 3.14159297943115234375);
  EXPECT_NE(num::pi2, M_PI * M_PI);
}

TEST(Numerics, FaultNamesItsStep) {
  try {
    try {
      num::div(1, 0);
    } catch (const num::fault& f) {
      // Thrown inside the handler, this leaves the inner try and reaches the outer catch.
      throw f.at("calceffwidth");
    }
  } catch (const num::fault& f) {
    EXPECT_EQ(f.step(), "calceffwidth");
    EXPECT_STREQ(f.what(), "division by zero in calceffwidth");
  }
}

}  // namespace
