// Number formats: the fixed display patterns of boxes, labels, result rows
// and reports, and the general number form of case, table and batch files.
//
// A pattern is quoted as a literal ("#0.00", "##0", "0.000E+0"). In a pattern
// "0" is a digit that is always shown and "#" a digit shown only when it is
// significant: the integer part takes as many digits as the value needs and
// at least as many as there are "0"s before the point; the fraction has
// exactly as many digits as there are placeholders after the point (a "#"
// there drops a trailing zero). "0.000E+0" gives one digit before the point,
// the letter E, the exponent's sign and its digits without leading zeros;
// "#.000E+0" shows nothing before the point for a zero value. A value that
// rounds to zero never shows a minus sign. The point prints as the user's
// decimal separator.
//
// Rounding follows the system formatter this suite was written for: the value
// is first taken to the significant digits of its type (7 for single, 15 for
// double) and then rounded half away from zero at the last shown digit, so a
// single-precision 0.35 in "#0.0" shows 0.4.
#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace frame {

// The user's number settings as the platform reports them. The window layer
// sets them once at start-up; the core only reads them.
struct numberlocale {
  std::string decimal = ".";
  std::string group = ",";
};

const numberlocale& currentnumberlocale();
void setnumberlocale(numberlocale loc);

// Significant digits a value carries into formatting and files.
inline constexpr int singledigits = 7;
inline constexpr int doubledigits = 15;

std::string fmt(double value, std::string_view pattern, const numberlocale& loc,
                int significant = doubledigits);
std::string fmt(double value, std::string_view pattern);
std::string fmt(float value, std::string_view pattern);
template <std::integral T>
std::string fmt(T value, std::string_view pattern) {
  return fmt(static_cast<double>(value), pattern);
}

// A number field without a value (an empty line of a case file leaves NaN
// in it) shows an empty text wherever it is shown: in its box, a caption,
// a designation or a report. Any other value as fmt shows it.
inline bool novalue(double v) { return std::isnan(v); }
std::string valuetext(double value, std::string_view pattern);
std::string valuetext(float value, std::string_view pattern);

namespace detail {
// The short road of the plainest patterns ("0", "0.0", "0.00", ...: one
// integer zero and only zeros after the point), the patterns of the result
// rows, made for each number of decimals F (0 to 4): fmt's text from `out`
// on, or nullptr where the other roads must give it.
template <int F>
char* plainroad(char* out, double value, int significant, const numberlocale& loc);

// A pattern taken apart.
struct patternparts {
  int intzeros = 0;      // "0"s before the point
  int intplaces = 0;     // all placeholders before the point
  int fracplaces = 0;    // placeholders after the point
  int fracoptional = 0;  // trailing "#" placeholders after the point
  bool haspoint = false;
  bool exponent = false;
  bool expplus = false;  // "E+": the sign is always shown
  int expzeros = 0;      // minimum exponent digits
  // plainroad of the pattern's decimals where it is a plain one, else nullptr
  char* (*plainroad)(char* out, double value, int significant, const numberlocale& loc) = nullptr;
};

constexpr patternparts parsepattern(std::string_view p) {
  patternparts r;
  std::size_t i = 0;
  for (; i < p.size() && (p[i] == '0' || p[i] == '#'); ++i) {
    ++r.intplaces;
    if (p[i] == '0') ++r.intzeros;
  }
  if (i < p.size() && p[i] == '.') {
    r.haspoint = true;
    ++i;
    for (; i < p.size() && (p[i] == '0' || p[i] == '#'); ++i) {
      ++r.fracplaces;
      if (p[i] == '#') ++r.fracoptional;
      else r.fracoptional = 0;
    }
  }
  if (i < p.size() && (p[i] == 'E' || p[i] == 'e')) {
    r.exponent = true;
    ++i;
    if (i < p.size() && (p[i] == '+' || p[i] == '-')) {
      r.expplus = p[i] == '+';
      ++i;
    }
    for (; i < p.size() && (p[i] == '0' || p[i] == '#'); ++i) {
      if (p[i] == '0') ++r.expzeros;
    }
  }
  if (i != p.size()) throw std::invalid_argument("unsupported number pattern: " + std::string(p));
  // (its characters are laid out as a little-endian machine holds them)
  if (std::endian::native == std::endian::little && !r.exponent && r.intplaces == 1 &&
      r.intzeros == 1 && r.fracoptional == 0) {
    switch (r.fracplaces) {
      case 0: r.plainroad = &plainroad<0>; break;
      case 1: r.plainroad = &plainroad<1>; break;
      case 2: r.plainroad = &plainroad<2>; break;
      case 3: r.plainroad = &plainroad<3>; break;
      case 4: r.plainroad = &plainroad<4>; break;
      default: break;
    }
  }
  return r;
}
}  // namespace detail

class numtext;
numtext formattext(double value, const detail::patternparts& parts, std::string_view pattern,
                   int significant);

// A pattern taken apart once, for numbers formatted over and over with it
// (the result rows of every recalculation). `pattern` must outlive it (a
// literal).
class numpattern {
 public:
  explicit constexpr numpattern(std::string_view pattern)
      : text_(pattern), parts_(detail::parsepattern(pattern)) {}

  std::string_view text() const { return text_; }
  const detail::patternparts& parts() const { return parts_; }

 private:
  std::string_view text_;
  detail::patternparts parts_;
};

// The patterns of the result rows.
inline constexpr numpattern onedecimal("0.0");
inline constexpr numpattern twodecimals("0.00");
inline constexpr numpattern threedecimals("0.000");

// The most characters putnumber writes.
inline constexpr std::size_t numroom = 64;

namespace detail {
// putnumber by every road.
char* putnumberroads(char* out, double value, const numpattern& pattern, int significant,
                     const numberlocale& loc);
}  // namespace detail

// fmt's text written straight into a text being built from many numbers
// (the terms of a result row), from `out` on, where there is room for
// numroom characters; returns the end of the text. nullptr when the text
// is longer than that (a huge value in a fixed pattern, which fmt gives
// whole); nothing is kept of what it may have written then.
inline char* putnumber(char* out, double value, const numpattern& pattern, int significant,
                       const numberlocale& loc) {
  if (pattern.parts().plainroad != nullptr) {
    if (char* e = pattern.parts().plainroad(out, value, significant, loc)) return e;
  }
  return detail::putnumberroads(out, value, pattern, significant, loc);
}

// fmt's text put at the end of `s` (a line of an output file being built),
// in the precision of the value's type.
void appendnumber(std::string& s, double value, const numpattern& pattern, int significant);
inline void appendnumber(std::string& s, double value, const numpattern& pattern) {
  appendnumber(s, value, pattern, doubledigits);
}
inline void appendnumber(std::string& s, float value, const numpattern& pattern) {
  appendnumber(s, static_cast<double>(value), pattern, singledigits);
}

// fmt's text held in place, without a string of its own where it is short.
class numtext {
 public:
  std::string_view view() const {
    return long_.empty() ? std::string_view(buf_, size_) : std::string_view(long_);
  }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }

  // Writes the text at `out`, where there is room for numroom characters,
  // and returns its end; a short text goes in one move of fixed size (which
  // may write beyond the end). nullptr for a text longer than numroom.
  char* putto(char* out) const {
    if (!long_.empty()) return nullptr;
    if (size_ <= 16) {
      std::memcpy(out, buf_, 16);
    } else {
      std::memcpy(out, buf_, size_);
    }
    return out + size_;
  }

 private:
  friend numtext formattext(double value, const detail::patternparts& parts,
                            std::string_view pattern, int significant);
  char buf_[numroom];
  std::uint8_t size_ = 0;
  std::string long_;
};

numtext fmttext(double value, std::string_view pattern, int significant);
numtext fmttext(double value, std::string_view pattern);
numtext fmttext(float value, std::string_view pattern);
numtext fmttext(double value, const numpattern& pattern, int significant);
numtext fmttext(double value, const numpattern& pattern);
numtext fmttext(float value, const numpattern& pattern);

namespace detail {
// The same text as fmt, always taking the value to its significant digits
// first (fmt takes a shorter road where it gives the same text); for tests.
std::string fmtfullroad(double value, std::string_view pattern, const numberlocale& loc,
                        int significant);
}  // namespace detail

// The shortest decimal text of a value: the fewest digits, up to
// `maxdigits` significant ones, that give the value back; plain notation
// ("0.8", "-100", "210000") unless the magnitude needs an exponent
// ("1.5E-07", "1E+20"), no thousands separators, no leading blank.
std::string generalform(double value, int maxdigits, std::string_view decimal = ".");
std::string generalform(float value, std::string_view decimal = ".");

// The file forms: always a decimal point, whatever the locale.
std::string filenumber(float value);
std::string filenumber(double value);
std::string filenumber(std::int16_t value);
std::string filenumber(int value);

// A number in its shortest form with the user's decimal separator, as the
// profile lists show the table rows ("HP200x11.5").
std::string listnumber(float value);

}  // namespace frame
