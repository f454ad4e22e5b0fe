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

#include <cmath>
#include <concepts>
#include <cstdint>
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
};
}  // namespace detail

class numtext;
numtext formattext(double value, const detail::patternparts& parts, std::string_view pattern,
                   int significant);

// A pattern taken apart once, for numbers formatted over and over with it
// (the result rows of every recalculation). `pattern` must outlive it (a
// literal).
class numpattern {
 public:
  explicit numpattern(std::string_view pattern);

  std::string_view text() const { return text_; }
  const detail::patternparts& parts() const { return parts_; }

 private:
  std::string_view text_;
  detail::patternparts parts_;
};

// fmt's text held in place, without a string of its own where it is short:
// for texts built from many numbers (the result rows), whose pieces are
// appended where they go.
class numtext {
 public:
  std::string_view view() const {
    return long_.empty() ? std::string_view(buf_ + begin_, sizeof buf_ - begin_)
                         : std::string_view(long_);
  }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }

 private:
  friend numtext formattext(double value, const detail::patternparts& parts,
                            std::string_view pattern, int significant);
  char buf_[64];
  std::uint8_t begin_ = sizeof buf_;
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
