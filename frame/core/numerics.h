// Checked arithmetic for the rule checks.
//
// Engineers sign structures off on these numbers, so a check must stop at the
// step where its arithmetic has no value instead of carrying an infinity or a
// NaN into a record, a box, a report or a file. C++ floating point never
// raises, so every division, root, fractional power and narrowing store of a
// check goes through the functions below; each raises num::fault at exactly
// the step where the arithmetic breaks down:
//   - a division by zero,
//   - the square root of a negative number,
//   - a negative base under a fractional power (and zero under a negative one),
//   - an overflow: a result too large for a double, or a value stored into a
//     single-precision or 16-bit field that does not fit there.
//
// Precision: fields and intermediates named single precision are stored
// through num::sgl, so that every later step sees the rounded value.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace num {

using single = float;

enum class faultkind { divisionbyzero, negativeroot, negativepowerbase, overflow };

// What went wrong, in words an engineer reads in a result line.
std::string_view describe(faultkind kind);

class fault : public std::runtime_error {
 public:
  fault(faultkind kind, std::string step);
  faultkind kind() const { return kind_; }
  // The step of the check that stopped ("" until a caller names it).
  const std::string& step() const { return step_; }
  // A copy of this fault that names the step it stopped in.
  fault at(std::string step) const { return fault(kind_, std::move(step)); }

 private:
  faultkind kind_;
  std::string step_;
};

[[noreturn]] void raise(faultkind kind);

// The rule formulas take pi as the single-precision 3.141593 and form pi^2
// from it in double precision.
inline constexpr single pi = 3.141593f;
inline constexpr double pi2 = static_cast<double>(pi) * static_cast<double>(pi);

// The checks run for every edit and every batch record; the operations are
// inline, only the raising of a fault is not.

// True when x rounds to a finite single (what sgl stores without a fault).
inline bool fitssingle(double x) {
  // Doubles below this magnitude round to a finite single; at or above it
  // they round to infinity.
  constexpr double limit = 0x1.ffffffp+127;
  return std::fabs(x) < limit;
}

// A double result that must be finite; an infinity or NaN is an overflow.
inline double dbl(double x) {
  if (!std::isfinite(x)) [[unlikely]] raise(faultkind::overflow);
  return x;
}
// Stored in single precision: rounds to the nearest single; overflow when
// the value does not fit (or is not finite).
inline single sgl(double x) {
  if (!fitssingle(x)) [[unlikely]] raise(faultkind::overflow);
  return static_cast<single>(x);
}
// a / b; division by zero when b is 0, overflow when the quotient is not finite.
inline double div(double a, double b) {
  if (b == 0.0) [[unlikely]] raise(faultkind::divisionbyzero);
  return dbl(a / b);
}
// Square root; negative root when x < 0.
inline double sqrt(double x) {
  if (x < 0.0) [[unlikely]] raise(faultkind::negativeroot);
  return dbl(std::sqrt(dbl(x)));
}
// base ^ exponent; a negative base needs a whole exponent, zero needs a
// non-negative one; overflow when the result is not finite.
double pow(double base, double exponent);
// e ^ x; overflow when the result is not finite.
inline double exp(double x) { return dbl(std::exp(dbl(x))); }

// Nearest whole number, halves to the even neighbour (the default rounding
// mode); no range check.
inline double roundeven(double x) { return std::nearbyint(x); }
// True when x rounds into a 16-bit field (used where an out-of-range value
// must change nothing instead of stopping, e.g. a table row index).
inline bool fitsi16(double x) {
  if (!std::isfinite(x)) return false;
  const double r = std::nearbyint(x);
  return r >= -32768.0 && r <= 32767.0;
}
// Stored in a 16-bit signed field: nearest whole number, halves to even;
// overflow outside -32768..32767 (or for a value that is not finite).
inline std::int16_t i16(double x) {
  if (!fitsi16(x)) [[unlikely]] raise(faultkind::overflow);
  return static_cast<std::int16_t>(std::nearbyint(x));
}
// Stored in a 32-bit signed field, same rules.
std::int32_t i32(double x);

}  // namespace num
