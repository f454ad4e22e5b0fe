#include "frame/core/boxtable.h"

#include <cmath>

#include "frame/core/freelist.h"
#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"

namespace frame::detail {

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
  const std::string q = quantity != nullptr ? quantity : "value";
  const bool sixteen = p == precision::int16;
  if (typed > 0) return " " + q + " <= " + (sixteen ? "32767" : "2147483647") + " (too large for its field) ";
  return std::string(" ") + (sixteen ? "-32768" : "-2147483648") + " <= " + q + " (too small for its field) ";
}

std::string showvalue(float v, const char* pattern) { return fmt(v, pattern); }
std::string showvalue(double v, const char* pattern) { return fmt(v, pattern); }

std::string filesafe(std::string_view text) { return filesafetext(text); }

}  // namespace frame::detail
