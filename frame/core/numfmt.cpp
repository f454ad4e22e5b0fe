#include "frame/core/numfmt.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace frame {

namespace {

numberlocale& globallocale() {
  static numberlocale loc;
  return loc;
}

using detail::parsepattern;
using detail::patternparts;

// The decimal digits of |value| taken to `significant` digits:
// value = 0.d1 d2 d3 ... * 10^(point), digits without a leading zero.
// Fixed buffers: formatting runs for every result row of every
// recalculation.
// A double never needs more than 17 significant digits.
constexpr int maxsignificant = 17;

struct decimaldigits {
  char digits[40] = {};
  int count = 0;  // 0 for zero
  int point = 0;  // position of the decimal point from the left of digits
};

// The digits and exponent of a number written by to_chars in scientific
// form ("1.2345e+02"), trailing zeros dropped.
decimaldigits fromscientific(const char* begin, const char* end) {
  decimaldigits d;
  const char* e = begin;
  while (e < end && *e != 'e') ++e;
  for (const char* c = begin; c < e; ++c) {
    if (*c >= '0' && *c <= '9' && d.count < static_cast<int>(sizeof d.digits)) d.digits[d.count++] = *c;
  }
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  int exp10 = 0;
  const char* q = e + 1;
  if (q < end && *q == '+') ++q;
  std::from_chars(q, end, exp10);
  d.point = exp10 + 1;
  return d;
}

decimaldigits todigits(double value, int significant) {
  value = std::fabs(value);
  if (value == 0.0 || !std::isfinite(value)) return decimaldigits{};
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                           significant - 1);
  return fromscientific(buf, res.ptr);
}

// Keeps `keep` digits of d (counted from the left), rounding the rest half
// away from zero; a carry may lengthen the digits and move the point.
decimaldigits roundto(decimaldigits d, int keep) {
  if (d.count == 0 || keep >= d.count) return d;
  if (keep < 0) return decimaldigits{};
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') {
      d.digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[i];
    } else {
      for (int k = d.count; k > 0; --k) d.digits[k] = d.digits[k - 1];
      d.digits[0] = '1';
      ++d.count;
      ++d.point;
    }
  }
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.point = 0;
  return d;
}

// The digit at position k of the decimal number d (the first digit left of
// the point is at point - 1); zero outside the stored digits.
char digitat(const decimaldigits& d, int k) {
  if (k < 0 || k >= d.count) return '0';
  return d.digits[k];
}

// Output text; a fixed pattern may ask for any number of digits (a value of
// 1e300 in "#0.0" has 301 before the point), so the text grows as needed.
struct outbuf {
  std::string text;
  void put(char c) { text += c; }
  void put(std::string_view s) { text.append(s); }
  std::string str() { return std::move(text); }
};

// Fraction digits with the pattern's trailing "#" placeholders dropped where
// they would show a zero.
int fractionlength(const std::string& frac, int places, const patternparts& p) {
  int len = places;
  int drop = p.fracoptional;
  while (drop > 0 && len > 0 && frac[len - 1] == '0') {
    --len;
    --drop;
  }
  return len;
}

std::string layoutfixed(double value, const decimaldigits& d, const patternparts& p,
                        const numberlocale& loc);

// The common case, without taking the value to its significant digits
// first: when every shown digit lies at least three digits inside the
// type's significant ones, that first rounding cannot move the value across
// a half of the last shown digit, so two more digits, correctly rounded,
// decide the rounding; only a "50" after the last shown digit (a half, or
// near enough to one) needs the full road. Gives the same text as the full
// road in every case it takes.
bool fastdigits(double value, const patternparts& p, int significant, decimaldigits& d) {
  static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const int room = significant - 3 - p.fracplaces;
  if (room < 0 || room > 15 || p.fracplaces > 12) return false;
  const double a = std::fabs(value);
  if (!(a < powers[room])) return false;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, p.fracplaces + 2);
  // digits without the point, the point after `intlen` of them
  char digits[64];
  int n = 0, intlen = -1;
  for (const char* c = buf; c < res.ptr; ++c) {
    if (*c == '.') intlen = n;
    else digits[n++] = *c;
  }
  if (intlen < 0) intlen = n;
  if (digits[n - 2] == '5' && digits[n - 1] == '0') return false;
  const bool up = digits[n - 2] >= '5';
  n -= 2;
  if (up) {
    int i = n - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      for (int k = n; k > 0; --k) digits[k] = digits[k - 1];
      digits[0] = '1';
      ++n;
      ++intlen;
    }
  }
  // to the digit form of the full road: no leading zeros, point position
  int first = 0;
  while (first < n && digits[first] == '0') ++first;
  d = decimaldigits{};
  if (first == n) return true;  // rounds to zero
  d.point = intlen - first;
  for (int k = first; k < n; ++k) d.digits[d.count++] = digits[k];
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  return true;
}

// The decimal digits of a whole number, 0 for 0.
int digitcount(std::uint64_t v) {
  static constexpr std::uint64_t tens[] = {1,
                                           10,
                                           100,
                                           1000,
                                           10000,
                                           100000,
                                           1000000,
                                           10000000,
                                           100000000,
                                           1000000000,
                                           10000000000,
                                           100000000000,
                                           1000000000000,
                                           10000000000000,
                                           100000000000000,
                                           1000000000000000,
                                           10000000000000000,
                                           100000000000000000,
                                           1000000000000000000,
                                           10000000000000000000u};
  // log10 from the bit length (1233 / 4096 just below log10 2), then one
  // comparison puts it right
  const int t = (std::bit_width(v | 1) * 1233) >> 12;
  return t - (v < tens[t] ? 1 : 0) + 1;
}

// The direct road of the common fixed patterns (up to 4 decimals, a value
// whose shown digits lie three inside its significant ones, as for
// fastdigits): the value scaled to two digits beyond the last shown one is
// a whole number below 10^14, which the double product gives to within
// 0.01 of that digit; rounded to the nearest whole number it decides the
// rounding exactly as the correctly rounded digits of fastdigits do, and
// leaves the same near-halves ("50" after the last shown digit) to the full
// road. Writes the text from `out` on (at most numroom characters: 24
// integer places, a separator of up to 16 bytes, 4 decimals, the sign) and
// returns its end; nullptr: not taken, nothing written. The shown digits
// are one whole number, written right to left with the separator put in on
// the way. (The plain patterns of the result rows take plainroad first.)
char* directfixed(char* out, double value, const patternparts& p, int significant,
                  const numberlocale& loc) {
  static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  // "00" to "99"
  static constexpr char pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  const int f = p.fracplaces;
  // at least three digits to spare, and no more than a double has
  const int room = significant - 3 - f;
  if (f > 4 || room < 0 || room > 12 - f || p.intzeros > 24) return nullptr;
  const double a = std::fabs(value);
  if (!(a < powers[room])) return nullptr;
  const std::string& dec = loc.decimal;
  const std::size_t declen = dec.size();
  if (declen > 16) return nullptr;  // not a separator any locale has
  // to the nearest whole number (a half either way: within the 0.5 allowed)
  const auto scaled = static_cast<std::uint64_t>(a * powers[f + 2] + 0.5);
  const std::uint64_t hundreds = scaled / 100;
  const std::uint64_t beyond = scaled - hundreds * 100;
  if (beyond == 50) return nullptr;
  std::uint64_t shown = hundreds + (beyond > 50 ? 1 : 0);
  const bool negative = value < 0 && shown != 0;
  // the fraction, trailing "#" placeholders dropped where they show a zero
  int len = f;
  for (int drop = p.fracoptional; drop > 0 && len > 0 && shown % 10 == 0; --drop) {
    shown /= 10;
    --len;
  }
  // The sign, the integer part (its digits, at least the pattern's zeros),
  // the separator and the fraction. Written right to left: every place of
  // the integer part takes the next digit of `shown`, which is 0 once its
  // digits are used up, so the pattern's leading zeros come with them.
  const int digits = digitcount(shown);
  const int intdigits = digits > len ? digits - len : 0;
  int places = intdigits > p.intzeros ? intdigits : p.intzeros;
  char* const end = out + (negative ? 1 : 0) + places + (len > 0 ? declen + len : 0);
  char* q = end;
  if (len > 0) {
    for (int k = 0; k < len; ++k) {
      const std::uint64_t rest = shown / 10;
      *--q = static_cast<char>('0' + (shown - rest * 10));
      shown = rest;
    }
    if (declen == 1) {
      *--q = dec[0];
    } else {
      q -= declen;
      std::copy(dec.begin(), dec.end(), q);
    }
  }
  for (; places >= 2; places -= 2) {
    const std::uint64_t rest = shown / 100;
    const std::size_t pair = static_cast<std::size_t>(shown - rest * 100) * 2;
    q -= 2;
    q[0] = pairs[pair];
    q[1] = pairs[pair + 1];
    shown = rest;
  }
  if (places == 1) *--q = static_cast<char>('0' + shown);
  if (negative) *out = '-';
  return end;
}

// The two characters of each number 0 to 99 ("00" to "99") in the byte
// order of memory on a little-endian machine (the tens in the low byte).
constexpr std::array<std::uint16_t, 100> digitpairs = [] {
  std::array<std::uint16_t, 100> t{};
  for (int i = 0; i < 100; ++i) {
    t[static_cast<std::size_t>(i)] =
        static_cast<std::uint16_t>(('0' + i / 10) | (('0' + i % 10) << 8));
  }
  return t;
}();

// The four decimal digits of v < 10^4, leading zeros included, as four
// characters in the byte order of memory on a little-endian machine (the
// first digit in the lowest byte).
std::uint32_t fourdigits(std::uint32_t v) {
  const std::uint32_t hi = v / 100;
  return static_cast<std::uint32_t>(digitpairs[hi]) |
         (static_cast<std::uint32_t>(digitpairs[v - hi * 100]) << 16);
}

// The same of the eight digits of v < 10^8.
std::uint64_t eightdigits(std::uint32_t v) {
  const std::uint32_t top = v / 10000;
  return fourdigits(top) | (static_cast<std::uint64_t>(fourdigits(v - top * 10000)) << 32);
}

}  // namespace

namespace detail {

// directfixed for a plain pattern of F decimals (one integer zero, only
// zeros after the point), with everything the pattern says known: the same
// arithmetic, the same texts, in few instructions: the digits are looked up
// in pairs and laid out as whole words. Takes what the result rows show: up to eight digits, a separator
// of one byte, a little-endian machine; the rest is directfixed's. Writes
// up to 8 characters beyond the text's end (within numroom).
template <int F>
char* plainroad(char* out, double value, int significant, const numberlocale& loc) {
  static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  // at least three digits to spare, and no more than a double has
  const int room = significant - 3 - F;
  if (room < 0 || room > 12 - F) return nullptr;
  const double a = std::fabs(value);
  if (!(a < powers[room]) || loc.decimal.size() != 1) return nullptr;
  // below 10^14: a whole number of the signed conversion; most are below
  // 2^32, where the divisions are cheaper
  const double x = a * powers[F + 2] + 0.5;
  const auto digitsof = [&](auto scaled) -> char* {
    using whole = decltype(scaled);
    const whole hundreds = scaled / 100;
    const whole beyond = scaled - hundreds * 100;
    if (beyond == 50) return nullptr;
    const whole shown = hundreds + (beyond > 50 ? 1 : 0);
    if (shown >= 100000000) return nullptr;
    const auto v = static_cast<std::uint32_t>(shown);
    const std::uint64_t word =
        v < 10000 ? 0x30303030u | (static_cast<std::uint64_t>(fourdigits(v)) << 32) : eightdigits(v);
    const int count = digitcount(v);
    const int digits = count > F + 1 ? count : F + 1;  // at least one before the point
    char* o = out;
    *o = '-';
    o += (value < 0 && shown != 0) ? 1 : 0;
    const std::uint64_t integer = word >> (8 * (8 - digits));
    std::memcpy(o, &integer, sizeof integer);
    o += digits - F;
    if constexpr (F > 0) {
      *o++ = loc.decimal[0];
      const std::uint64_t fraction = word >> (8 * (8 - F));
      std::memcpy(o, &fraction, sizeof fraction);
      o += F;
    }
    return o;
  };
  if (x < 4294967296.0) return digitsof(static_cast<std::uint32_t>(x));
  return digitsof(static_cast<std::uint64_t>(static_cast<std::int64_t>(x)));
}

template char* plainroad<0>(char*, double, int, const numberlocale&);
template char* plainroad<1>(char*, double, int, const numberlocale&);
template char* plainroad<2>(char*, double, int, const numberlocale&);
template char* plainroad<3>(char*, double, int, const numberlocale&);
template char* plainroad<4>(char*, double, int, const numberlocale&);

}  // namespace detail

namespace {

// The short road of a pattern, or nullptr when it is not taken.
char* directroad(char* out, double value, const patternparts& p, int significant,
                 const numberlocale& loc) {
  if (p.plainroad) {
    if (char* e = p.plainroad(out, value, significant, loc)) return e;
  }
  return p.exponent ? nullptr : directfixed(out, value, p, significant, loc);
}

std::string fixedformat(double value, const patternparts& p, const numberlocale& loc,
                        int significant, bool shortroad = true) {
  if (shortroad) {
    char buf[numroom];
    if (const char* e = directroad(buf, value, p, significant, loc)) {
      return std::string(buf, static_cast<std::size_t>(e - buf));
    }
  }
  decimaldigits d;
  if (shortroad && fastdigits(value, p, significant, d)) return layoutfixed(value, d, p, loc);
  d = todigits(value, significant);
  d = roundto(d, d.point + p.fracplaces);
  return layoutfixed(value, d, p, loc);
}

std::string layoutfixed(double value, const decimaldigits& d, const patternparts& p,
                        const numberlocale& loc) {
  outbuf out;
  if (value < 0 && d.count > 0) out.put('-');
  // integer part: its significant digits, padded to the pattern's zeros
  int first = 0;
  while (first < d.point && digitat(d, first) == '0') ++first;
  const int intdigits = d.point > first ? d.point - first : 0;
  for (int k = intdigits; k < p.intzeros; ++k) out.put('0');
  for (int k = first; k < d.point; ++k) out.put(digitat(d, k));
  std::string frac(static_cast<std::size_t>(p.fracplaces), '0');
  for (int k = 0; k < p.fracplaces; ++k) frac[static_cast<std::size_t>(k)] = digitat(d, d.point + k);
  const int len = fractionlength(frac, p.fracplaces, p);
  if (len > 0) {
    out.put(loc.decimal);
    out.put(std::string_view(frac.data(), static_cast<std::size_t>(len)));
  }
  return out.str();
}

std::string exponentformat(double value, const patternparts& p, const numberlocale& loc,
                           int significant) {
  const decimaldigits d = roundto(todigits(value, significant), 1 + p.fracplaces);
  const bool zero = d.count == 0;
  const int exp10 = zero ? 0 : d.point - 1;
  outbuf out;
  if (value < 0 && !zero) out.put('-');
  if (!zero || p.intzeros > 0) out.put(zero ? '0' : digitat(d, 0));
  std::string frac(static_cast<std::size_t>(p.fracplaces), '0');
  for (int k = 0; k < p.fracplaces; ++k) frac[static_cast<std::size_t>(k)] = digitat(d, 1 + k);
  const int len = fractionlength(frac, p.fracplaces, p);
  if (len > 0) {
    out.put(loc.decimal);
    out.put(std::string_view(frac.data(), static_cast<std::size_t>(len)));
  }
  out.put('E');
  if (exp10 < 0) out.put('-');
  else if (p.expplus) out.put('+');
  char e[8];
  const auto r = std::to_chars(e, e + sizeof e, exp10 < 0 ? -exp10 : exp10);
  const int elen = static_cast<int>(r.ptr - e);
  for (int k = elen; k < p.expzeros; ++k) out.put('0');
  out.put(std::string_view(e, static_cast<std::size_t>(elen)));
  return out.str();
}

// fmt with the pattern already taken apart.
std::string fmtparts(double value, const patternparts& p, const numberlocale& loc,
                     int significant) {
  significant = std::clamp(significant, 1, maxsignificant);
  if (!std::isfinite(value)) return "?";
  return p.exponent ? exponentformat(value, p, loc, significant)
                    : fixedformat(value, p, loc, significant);
}

char* putparts(char* out, double value, const patternparts& p, int significant,
               const numberlocale& loc) {
  if (char* e = directroad(out, value, p, significant, loc)) return e;
  const std::string t = fmtparts(value, p, loc, significant);
  if (t.size() > numroom) return nullptr;
  return std::copy(t.begin(), t.end(), out);
}

}  // namespace

const numberlocale& currentnumberlocale() { return globallocale(); }

void setnumberlocale(numberlocale loc) { globallocale() = std::move(loc); }

// The parts of a pattern, remembered: the few patterns of the program are
// parsed once each, not on every call. A slot holds one pattern's text
// and its parts; another pattern of the same slot replaces it.
const patternparts& parsedpattern(std::string_view pattern) {
  // The patterns of the result rows, known without a look-up.
  static const patternparts one = parsepattern("0.0"), two = parsepattern("0.00"),
                            three = parsepattern("0.000");
  if (pattern.size() >= 3 && pattern.size() <= 5 && pattern[0] == '0' && pattern[1] == '.') {
    bool zeros = true;
    for (std::size_t k = 2; k < pattern.size(); ++k) zeros = zeros && pattern[k] == '0';
    if (zeros) return pattern.size() == 3 ? one : pattern.size() == 4 ? two : three;
  }
  struct slot {
    char text[16] = {};
    std::size_t size = 0;
    patternparts parts;
  };
  static thread_local slot slots[32];
  if (pattern.empty() || pattern.size() > sizeof slot::text) {
    static thread_local patternparts once;
    once = parsepattern(pattern);
    return once;
  }
  const std::size_t h =
      (pattern.size() * 7 + static_cast<unsigned char>(pattern[0]) * 3 +
       static_cast<unsigned char>(pattern[pattern.size() / 2]) * 5 +
       static_cast<unsigned char>(pattern.back())) %
      std::size(slots);
  slot& sl = slots[h];
  bool same = sl.size == pattern.size();
  for (std::size_t k = 0; same && k < pattern.size(); ++k) same = sl.text[k] == pattern[k];
  if (!same) {
    sl.parts = parsepattern(pattern);  // raises for a pattern it cannot take
    std::copy(pattern.begin(), pattern.end(), sl.text);
    sl.size = pattern.size();
  }
  return sl.parts;
}

std::string fmt(double value, std::string_view pattern, const numberlocale& loc,
                int significant) {
  // A value that is no number is never reached by a sound caller: the
  // checks stop before a value stops being a number. It shows plainly ("?")
  // rather than as a plausible number.
  return fmtparts(value, parsedpattern(pattern), loc, significant);
}

namespace detail {
std::string fmtfullroad(double value, std::string_view pattern, const numberlocale& loc,
                        int significant) {
  const patternparts p = parsepattern(pattern);
  significant = std::clamp(significant, 1, maxsignificant);
  if (!std::isfinite(value)) return "?";
  return p.exponent ? exponentformat(value, p, loc, significant)
                    : fixedformat(value, p, loc, significant, false);
}
}  // namespace detail

std::string fmt(double value, std::string_view pattern) {
  return fmt(value, pattern, currentnumberlocale(), doubledigits);
}

std::string fmt(float value, std::string_view pattern) {
  return fmt(static_cast<double>(value), pattern, currentnumberlocale(), singledigits);
}

std::string valuetext(double value, std::string_view pattern) {
  return novalue(value) ? std::string() : fmt(value, pattern);
}

std::string valuetext(float value, std::string_view pattern) {
  return novalue(value) ? std::string() : fmt(value, pattern);
}

numtext fmttext(double value, std::string_view pattern, int significant) {
  return formattext(value, parsedpattern(pattern), pattern, significant);
}

numtext fmttext(double value, const numpattern& pattern, int significant) {
  return formattext(value, pattern.parts(), pattern.text(), significant);
}

namespace detail {
char* putnumberroads(char* out, double value, const numpattern& pattern, int significant,
                     const numberlocale& loc) {
  return putparts(out, value, pattern.parts(), significant, loc);
}
}  // namespace detail

void appendnumber(std::string& s, double value, const numpattern& pattern, int significant) {
  const numberlocale& loc = currentnumberlocale();
  char text[numroom];
  if (const char* e = putnumber(text, value, pattern, significant, loc)) {
    s.append(text, static_cast<std::size_t>(e - text));
  } else {
    s += fmt(value, pattern.text(), loc, significant);
  }
}

numtext formattext(double value, const patternparts& p, std::string_view pattern,
                   int significant) {
  numtext t;
  static_assert(sizeof t.buf_ == numroom);
  const numberlocale& loc = currentnumberlocale();
  if (const char* e = putparts(t.buf_, value, p, significant, loc)) {
    t.size_ = static_cast<std::uint8_t>(e - t.buf_);
  } else {
    t.long_ = fmt(value, pattern, loc, significant);
  }
  return t;
}

numtext fmttext(double value, const numpattern& pattern) {
  return fmttext(value, pattern, doubledigits);
}

numtext fmttext(float value, const numpattern& pattern) {
  return fmttext(static_cast<double>(value), pattern, singledigits);
}

numtext fmttext(double value, std::string_view pattern) {
  return fmttext(value, pattern, doubledigits);
}

numtext fmttext(float value, std::string_view pattern) {
  return fmttext(static_cast<double>(value), pattern, singledigits);
}

namespace {

// True when the decimal number d reads back as a finite double.
bool readsback(const decimaldigits& d) {
  char text[64];
  int n = 0;
  text[n++] = '0';
  text[n++] = '.';
  for (int k = 0; k < d.count; ++k) text[n++] = d.digits[k];
  text[n++] = 'e';
  const auto r = std::to_chars(text + n, text + sizeof text, d.point);
  double v = 0;
  return std::from_chars(text, r.ptr, v).ec == std::errc();
}

// Shortest round-trip digits of a value of the given type, at most maxdigits.
template <typename T>
decimaldigits shortestdigits(T value, int maxdigits) {
  if (value == 0 || !std::isfinite(value)) return decimaldigits{};
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  decimaldigits d = fromscientific(buf, res.ptr);
  if (d.count <= maxdigits) return d;
  decimaldigits r = todigits(static_cast<double>(value), maxdigits);
  // Next to the largest double, rounding to fewer digits can go beyond it
  // (1.7976931348623157E+308 in 15 digits is 1.79769313486232E+308, which
  // no reader takes back): then the digits are cut instead of rounded.
  if (r.point > std::numeric_limits<double>::max_exponent10 && !readsback(r)) {
    d.count = maxdigits;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
  }
  return r;
}

std::string layoutgeneral(bool negative, const decimaldigits& d, int maxdigits,
                          std::string_view decimal) {
  if (d.count == 0) return "0";
  const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
  std::string out = negative ? "-" : "";
  const int exp10 = d.point - 1;
  if (exp10 >= maxdigits || exp10 < -5) {
    out += digits[0];
    if (d.count > 1) {
      out += decimal;
      out += digits.substr(1);
    }
    out += 'E';
    out += exp10 < 0 ? '-' : '+';
    std::string e = std::to_string(exp10 < 0 ? -exp10 : exp10);
    if (e.size() < 2) e.insert(e.begin(), '0');
    out += e;
    return out;
  }
  if (d.point <= 0) {
    out += '0';
    out += decimal;
    out += std::string(static_cast<std::size_t>(-d.point), '0');
    out += digits;
    return out;
  }
  for (int k = 0; k < d.point; ++k) out += digitat(d, k);
  if (d.count > d.point) {
    out += decimal;
    out += digits.substr(static_cast<std::size_t>(d.point));
  }
  return out;
}

// The general form of a whole number below 10^maxdigits (most values of the
// case and batch files): its digits are its shortest text, in plain
// notation. False for any other value.
bool wholeform(double value, int maxdigits, std::string& out) {
  static constexpr double limits[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (maxdigits < 1 || maxdigits > doubledigits || !(std::fabs(value) < limits[maxdigits]) ||
      std::trunc(value) != value) {
    return false;
  }
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
  out.assign(buf, r.ptr);
  return true;
}

}  // namespace

std::string generalform(double value, int maxdigits, std::string_view decimal) {
  if (std::string whole; wholeform(value, maxdigits, whole)) return whole;
  return layoutgeneral(value < 0, shortestdigits(value, maxdigits), maxdigits, decimal);
}

std::string generalform(float value, std::string_view decimal) {
  if (std::string whole; wholeform(value, singledigits, whole)) return whole;
  return layoutgeneral(value < 0, shortestdigits(value, singledigits), singledigits, decimal);
}

std::string filenumber(float value) { return generalform(value, "."); }
std::string filenumber(double value) { return generalform(value, doubledigits, "."); }
std::string filenumber(std::int16_t value) { return std::to_string(value); }
std::string filenumber(int value) { return std::to_string(value); }

std::string listnumber(float value) { return generalform(value, currentnumberlocale().decimal); }

}  // namespace frame
