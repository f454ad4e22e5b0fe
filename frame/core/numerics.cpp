/*
 * Holds the wording of faults and the checked operations that are not inline. raise leaves the
 * step empty, for a caller to name through fault::at.
 */
#include "frame/core/numerics.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace num {

std::string_view describe(faultkind kind) {
  switch (kind) {
    case faultkind::divisionbyzero: return "division by zero";
    case faultkind::negativeroot: return "square root of a negative number";
    case faultkind::negativepowerbase: return "negative number under a fractional power";
    case faultkind::overflow: return "overflow";
  }
  return "numerical fault";
}

fault::fault(faultkind kind, std::string step)
    : std::runtime_error(step.empty() ? std::string(describe(kind))
                                      : std::string(describe(kind)) + " in " + step),
      kind_(kind),
      step_(std::move(step)) {}

void raise(faultkind kind) { throw fault(kind, ""); }

double pow(double base, double exponent) {
  dbl(base);
  dbl(exponent);
  // An exponent equal to its truncation is whole: (-2)^3 passes, (-8)^0.5 raises.
  if (base < 0.0 && std::trunc(exponent) != exponent) raise(faultkind::negativepowerbase);
  if (base == 0.0 && exponent < 0.0) raise(faultkind::divisionbyzero);
  return dbl(std::pow(base, exponent));
}

std::int32_t i32(double x) {
  if (!std::isfinite(x)) raise(faultkind::overflow);
  // Rounding comes before the range test: 2147483647.4 still fits, while 2147483647.5 goes to the
  // even 2147483648 and raises.
  const double r = std::nearbyint(x);
  if (r < -2147483648.0 || r > 2147483647.0) raise(faultkind::overflow);
  return static_cast<std::int32_t>(r);
}

}  // namespace num
