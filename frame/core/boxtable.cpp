#include "frame/core/boxtable.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "frame/core/freelist.h"
#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"

namespace frame {

std::string fieldbound(bool above, precision p, const char* quantity) {
  std::string upper, lower;
  switch (p) {
    case precision::int16:
      upper = "32767";
      lower = "-32768";
      break;
    case precision::int32:
      // Every whole number the entry can give up to the largest single
      // below 2^31 fits; the next single is 2^31 itself.
      upper = std::to_string(static_cast<std::int64_t>(std::nextafter(2147483648.0f, 0.0f)));
      lower = "-2147483648";
      break;
    default:
      upper = generalform(std::numeric_limits<float>::max());
      lower = generalform(-std::numeric_limits<float>::max());
      break;
  }
  // Built piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about
  // a literal joined to a string.
  const std::string q = quantity != nullptr ? quantity : "value";
  std::string m(" ");
  if (above) {
    m += q;
    m += " <= ";
    m += upper;
    m += " (too large for its field) ";
  } else {
    m += lower;
    m += " <= ";
    m += q;
    m += " (too small for its field) ";
  }
  return m;
}

namespace detail {

bool wholevalue(float typed, precision p, std::int32_t& out) {
  const double v = typed;
  if (!std::isfinite(v)) return false;
  const double w = num::roundeven(v);
  if (p == precision::int16) {
    if (w < -32768.0 || w > 32767.0) return false;
  } else if (w < -2147483648.0 || w > 2147483647.0) {
    return false;
  }
  out = static_cast<std::int32_t>(w);
  return true;
}

std::string wholenumberbound(float typed, precision p, const char* quantity) {
  std::int32_t w = 0;
  if (wholevalue(typed, p, w)) return "";
  return fieldbound(typed > 0, p, quantity);
}

std::string showvalue(float v, const char* pattern) { return fmt(v, pattern); }
std::string showvalue(double v, const char* pattern) { return fmt(v, pattern); }

std::string filesafe(std::string_view text) { return filesafetext(text); }

}  // namespace detail
}  // namespace frame
