// Inputs that are no case at all. A zero or negative dimension, modulus or
// yield stress describes no structure: every calculator refuses to compute
// such a case, whatever its other inputs, and its result line names the
// value instead of the arithmetic it would break down in (or, worse, a
// number it would not break down in: t = -12 gives the results of t = 12
// wherever t enters squared).
//
// A calculator lists its values in its own order; the first one that is no
// case gives the reason, in the words of the window:
//   "plate thickness t = 0 is not greater than 0"   (positive)
//   "web thickness tw = -9 is negative"             (notnegative)
// The value is written in its own precision, the fewest digits that give it
// back ("-90.5", "-2147483648"), always with a decimal point.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "frame/core/numfmt.h"

namespace frame {

class nocase {
 public:
  // A value that must be greater than 0 (a length, a thickness, E, a yield
  // stress). A value without a number (NaN) is not greater than 0 either.
  template <class T>
  void positive(std::string_view what, T v) {
    if (why_.empty() && !(v > 0)) name(what, valuetext(v), "is not greater than 0");
  }
  // A value that may be 0 but not negative (a profile dimension, a radius:
  // 0 is a sharp corner).
  template <class T>
  void notnegative(std::string_view what, T v) {
    if (why_.empty() && v < 0) name(what, valuetext(v), "is negative");
  }

  // "" while every value listed so far makes a case.
  const std::string& reason() const { return why_; }
  bool found() const { return !why_.empty(); }

  static std::string valuetext(float v) { return generalform(v); }
  static std::string valuetext(double v) { return generalform(v, doubledigits); }
  template <std::integral T>
  static std::string valuetext(T v) {
    return std::to_string(v);
  }

 private:
  void name(std::string_view what, const std::string& value, std::string_view verdict);
  std::string why_;
};

}  // namespace frame
