#include "frame/core/numfmt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace frame {

namespace {

numberlocale& globallocale() {
  static numberlocale loc;
  return loc;
}

using detail::patternparts;

patternparts parsepattern(std::string_view p) {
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
  return r;
}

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

// Room the direct road needs: 24 integer places, a separator of up to 16
// bytes, 4 decimals, the sign.
constexpr int directroom = 64;

// The direct road of the common fixed patterns (up to 4 decimals, a value
// whose shown digits lie three inside its significant ones, as for
// fastdigits): the value scaled to two digits beyond the last shown one is
// a whole number below 10^14, which the double product gives to within
// 0.01 of that digit; rounded to the nearest whole number it decides the
// rounding exactly as the correctly rounded digits of fastdigits do, and
// leaves the same near-halves ("50" after the last shown digit) to the full
// road. Writes the text straight into its string. False: not taken.
// F is the number of decimals, so every division is by a constant.
template <int F>
const char* directfixedof(double value, const patternparts& p, int significant,
                          const numberlocale& loc, char* const e) {
  static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr std::uint64_t unit = F == 0 ? 1 : F == 1 ? 10 : F == 2 ? 100 : F == 3 ? 1000 : 10000;
  const int room = significant - 3 - F;
  if (significant > doubledigits || room < 0 || p.intzeros > 24) return nullptr;
  const double a = std::fabs(value);
  if (!(a < powers[room])) return nullptr;
  // to the nearest whole number (a half either way: within the 0.5 allowed)
  const auto scaled = static_cast<std::uint64_t>(a * (powers[F + 2]) + 0.5);
  const std::uint64_t hundreds = scaled / 100;
  const std::uint64_t beyond = scaled - hundreds * 100;
  if (beyond == 50) return nullptr;
  const std::uint64_t shown = hundreds + (beyond > 50 ? 1 : 0);
  std::uint64_t whole = shown / unit;
  std::uint64_t frac = shown - whole * unit;
  // Built right to left, ending at e (room for directroom characters): the
  // fraction, the separator, the integer part and the sign.
  char* b = e;
  // the fraction, trailing "#" placeholders dropped where they show a zero
  int len = F;
  int drop = p.fracoptional;
  while (drop > 0 && len > 0 && frac % 10 == 0) {
    frac /= 10;
    --len;
    --drop;
  }
  if (len > 0) {
    for (int k = 0; k < len; ++k) {
      *--b = static_cast<char>('0' + frac % 10);
      frac /= 10;
    }
    const std::string& dec = loc.decimal;
    if (dec.size() > 16) return nullptr;  // not a separator any locale has
    b -= dec.size();
    std::copy(dec.begin(), dec.end(), b);
  }
  // the integer part: its digits, at least the pattern's zeros
  int intdigits = 0;
  while (whole != 0) {
    *--b = static_cast<char>('0' + whole % 10);
    whole /= 10;
    ++intdigits;
  }
  for (int k = intdigits; k < p.intzeros; ++k) *--b = '0';
  if (value < 0 && shown != 0) *--b = '-';
  return b;
}

// The text of the direct road ending at e, or nullptr when it is not taken.
const char* directfixed(double value, const patternparts& p, int significant,
                        const numberlocale& loc, char* e) {
  switch (p.fracplaces) {
    case 0: return directfixedof<0>(value, p, significant, loc, e);
    case 1: return directfixedof<1>(value, p, significant, loc, e);
    case 2: return directfixedof<2>(value, p, significant, loc, e);
    case 3: return directfixedof<3>(value, p, significant, loc, e);
    case 4: return directfixedof<4>(value, p, significant, loc, e);
    default: return nullptr;
  }
}

std::string fixedformat(double value, const patternparts& p, const numberlocale& loc,
                        int significant, bool shortroad = true) {
  if (shortroad) {
    char buf[directroom];
    if (const char* b = directfixed(value, p, significant, loc, buf + directroom)) {
      return std::string(b, static_cast<std::size_t>(buf + directroom - b));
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
  const patternparts& p = parsedpattern(pattern);
  significant = std::clamp(significant, 1, maxsignificant);
  if (!std::isfinite(value)) {
    // Never reached by a sound caller: the checks stop before a value stops
    // being a number. Show it plainly rather than as a plausible number.
    return "?";
  }
  return p.exponent ? exponentformat(value, p, loc, significant)
                    : fixedformat(value, p, loc, significant);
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

numpattern::numpattern(std::string_view pattern) : text_(pattern), parts_(parsepattern(pattern)) {}

numtext fmttext(double value, std::string_view pattern, int significant) {
  return formattext(value, parsedpattern(pattern), pattern, significant);
}

numtext fmttext(double value, const numpattern& pattern, int significant) {
  return formattext(value, pattern.parts(), pattern.text(), significant);
}

numtext formattext(double value, const patternparts& p, std::string_view pattern,
                   int significant) {
  numtext t;
  const numberlocale& loc = currentnumberlocale();
  static_assert(sizeof t.buf_ == directroom);
  if (!p.exponent && std::isfinite(value)) {
    if (const char* b = directfixed(value, p, significant, loc, t.buf_ + directroom)) {
      t.begin_ = static_cast<std::uint8_t>(b - t.buf_);
      return t;
    }
  }
  t.long_ = fmt(value, pattern, loc, significant);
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

}  // namespace

std::string generalform(double value, int maxdigits, std::string_view decimal) {
  return layoutgeneral(value < 0, shortestdigits(value, maxdigits), maxdigits, decimal);
}

std::string generalform(float value, std::string_view decimal) {
  return layoutgeneral(value < 0, shortestdigits(value, singledigits), singledigits, decimal);
}

std::string filenumber(float value) { return generalform(value, "."); }
std::string filenumber(double value) { return generalform(value, doubledigits, "."); }
std::string filenumber(std::int16_t value) { return std::to_string(value); }
std::string filenumber(int value) { return std::to_string(value); }

std::string listnumber(float value) { return generalform(value, currentnumberlocale().decimal); }

}  // namespace frame
