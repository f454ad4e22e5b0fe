/*
 * Turns single case values into file text and reads 32-bit whole numbers back. The type of the
 * record member picks the writefield overload; each ends its value with CR LF, and only the
 * single-precision one heeds the fraction form.
 */
#include "frame/core/casefields.h"

#include <cmath>

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"

namespace frame {

std::string casenumber(float v, fractionform form) {
  std::string s = filenumber(v);
  if (form == fractionform::noleadingzero) {
    // "0.6" becomes ".6" and "-0.5" becomes "-.5"; a bare "0" lacks the prefix and stays whole.
    if (s.rfind("0.", 0) == 0) {
      s.erase(0, 1);
    } else if (s.rfind("-0.", 0) == 0) {
      s.erase(1, 1);
    }
  }
  return s;
}

std::int32_t readinteger32(casereader& r, const char* field) {
  return r.read(field, [&r] {
    freelistreader& in = r.reader();
    const int line = in.line();
    const int column = in.column();
    const double v = in.number();
    const double whole = num::roundeven(v);
    // Negated so that a NaN, which fails both comparisons, is refused too; 2147483647.5 rounds to
    // 2147483648 and is refused.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) {
      throw readerror(in.name(), line, column, generalform(v, doubledigits), "whole number out of range:");
    }
    return num::i32(v);
  });
}

namespace detail {

void writefield(std::string& out, const std::string& v, fractionform) {
  out += '"' + filesafetext(v) + "\"\r\n";
}
void writefield(std::string& out, std::int16_t v, fractionform) { out += filenumber(v) + "\r\n"; }
void writefield(std::string& out, std::int32_t v, fractionform) {
  out += filenumber(static_cast<int>(v)) + "\r\n";
}
void writefield(std::string& out, float v, fractionform form) {
  if (!std::isfinite(v)) throw std::invalid_argument("a value that is not a number cannot be saved");
  out += casenumber(v, form) + "\r\n";
}

}  // namespace detail

}  // namespace frame
