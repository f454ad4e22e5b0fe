#include "frame/core/numfmt.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace frame {

namespace {

numberlocale& globallocale() {
  static numberlocale loc;
  return loc;
}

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
struct decimaldigits {
  std::string digits;  // empty for zero
  int point = 0;       // position of the decimal point from the left of digits
};

decimaldigits todigits(double value, int significant) {
  decimaldigits d;
  value = std::fabs(value);
  if (value == 0.0 || !std::isfinite(value)) return d;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                           significant - 1);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  const auto epos = s.find('e');
  int exp10 = 0;
  std::from_chars(s.data() + epos + 1 + (s[epos + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
  for (char c : s.substr(0, epos)) {
    if (c >= '0' && c <= '9') d.digits += c;
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.point = exp10 + 1;
  return d;
}

// Keeps `keep` digits of d (counted from the left), rounding the rest half
// away from zero; a carry may lengthen the digits and move the point.
decimaldigits roundto(decimaldigits d, int keep) {
  if (d.digits.empty()) return d;
  if (keep >= static_cast<int>(d.digits.size())) return d;
  if (keep < 0) return decimaldigits{};
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
  return d;
}

// The digit at position k (0 = the first digit left of the point is at
// point - 1) of the decimal number d; zero outside the stored digits.
char digitat(const decimaldigits& d, int k) {
  if (k < 0 || k >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(k)];
}

std::string applyfraction(std::string frac, const patternparts& p) {
  int drop = p.fracoptional;
  while (drop > 0 && !frac.empty() && frac.back() == '0') {
    frac.pop_back();
    --drop;
  }
  return frac;
}

std::string fixedformat(double value, const patternparts& p, const numberlocale& loc,
                        int significant) {
  decimaldigits d = todigits(value, significant);
  d = roundto(d, d.point + p.fracplaces);
  std::string intpart;
  for (int k = 0; k < d.point; ++k) intpart += digitat(d, k);
  while (!intpart.empty() && intpart.front() == '0') intpart.erase(intpart.begin());
  while (static_cast<int>(intpart.size()) < p.intzeros) intpart.insert(intpart.begin(), '0');
  std::string frac;
  for (int k = 0; k < p.fracplaces; ++k) frac += digitat(d, d.point + k);
  frac = applyfraction(frac, p);
  std::string out;
  if (value < 0 && !d.digits.empty()) out += '-';
  out += intpart;
  if (!frac.empty()) {
    out += loc.decimal;
    out += frac;
  }
  return out;
}

std::string exponentformat(double value, const patternparts& p, const numberlocale& loc,
                           int significant) {
  decimaldigits d = roundto(todigits(value, significant), 1 + p.fracplaces);
  const bool zero = d.digits.empty();
  const int exp10 = zero ? 0 : d.point - 1;
  std::string out;
  if (value < 0 && !zero) out += '-';
  if (!zero || p.intzeros > 0) out += zero ? '0' : digitat(d, 0);
  std::string frac;
  for (int k = 0; k < p.fracplaces; ++k) frac += digitat(d, 1 + k);
  frac = applyfraction(frac, p);
  if (!frac.empty()) {
    out += loc.decimal;
    out += frac;
  }
  out += 'E';
  if (exp10 < 0) out += '-';
  else if (p.expplus) out += '+';
  std::string e = std::to_string(exp10 < 0 ? -exp10 : exp10);
  while (static_cast<int>(e.size()) < p.expzeros) e.insert(e.begin(), '0');
  out += e;
  return out;
}

}  // namespace

const numberlocale& currentnumberlocale() { return globallocale(); }

void setnumberlocale(numberlocale loc) { globallocale() = std::move(loc); }

std::string fmt(double value, std::string_view pattern, const numberlocale& loc,
                int significant) {
  const patternparts p = parsepattern(pattern);
  if (!std::isfinite(value)) {
    // Never reached by a sound caller: the checks stop before a value stops
    // being a number. Show it plainly rather than as a plausible number.
    return "?";
  }
  return p.exponent ? exponentformat(value, p, loc, significant)
                    : fixedformat(value, p, loc, significant);
}

std::string fmt(double value, std::string_view pattern) {
  return fmt(value, pattern, currentnumberlocale(), doubledigits);
}

std::string fmt(float value, std::string_view pattern) {
  return fmt(static_cast<double>(value), pattern, currentnumberlocale(), singledigits);
}

namespace {

// Shortest round-trip digits of a value of the given type, at most maxdigits.
template <typename T>
decimaldigits shortestdigits(T value, int maxdigits) {
  decimaldigits d;
  if (value == 0 || !std::isfinite(value)) return d;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  const auto epos = s.find('e');
  std::string digits;
  for (char c : s.substr(0, epos)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  if (static_cast<int>(digits.size()) > maxdigits) {
    return todigits(static_cast<double>(value), maxdigits);
  }
  int exp10 = 0;
  std::from_chars(s.data() + epos + 1 + (s[epos + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  d.digits = digits;
  d.point = exp10 + 1;
  return d;
}

std::string layoutgeneral(bool negative, const decimaldigits& d, int maxdigits,
                          std::string_view decimal) {
  if (d.digits.empty()) return "0";
  std::string out = negative ? "-" : "";
  const int exp10 = d.point - 1;
  if (exp10 >= maxdigits || exp10 < -5) {
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += decimal;
      out += d.digits.substr(1);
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
    out += d.digits;
    return out;
  }
  for (int k = 0; k < d.point; ++k) out += digitat(d, k);
  if (static_cast<int>(d.digits.size()) > d.point) {
    out += decimal;
    out += d.digits.substr(static_cast<std::size_t>(d.point));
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
