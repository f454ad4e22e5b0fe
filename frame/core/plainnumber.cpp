#include "frame/core/plainnumber.h"

#include <charconv>
#include <system_error>

namespace frame {

namespace {
bool isdigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::size_t plainnumberlength(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && isdigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isdigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && isdigit(s[j])) {
      while (j < s.size() && isdigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

namespace {

// For a plain number with at least one non-zero digit: the decimal exponent
// of its leading non-zero digit (the E of d.ddd x 10^E), saturated far
// beyond the range of a double; false when every digit is zero.
bool leadingexponent(std::string_view s, long long& e10) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  long long pos = 0;     // exponent of the digit at hand, before the written exponent
  bool found = false;
  std::size_t intdigits = 0;
  const std::size_t intstart = i;
  while (i < s.size() && isdigit(s[i])) ++i, ++intdigits;
  for (std::size_t k = intstart; k < intstart + intdigits; ++k) {
    if (s[k] != '0') {
      pos = static_cast<long long>(intstart + intdigits - k) - 1;
      found = true;
      break;
    }
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    long long place = -1;
    for (; i < s.size() && isdigit(s[i]); ++i, --place) {
      if (!found && s[i] != '0') {
        pos = place;
        found = true;
      }
    }
  }
  if (!found) return false;
  long long written = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    for (; i < s.size() && isdigit(s[i]); ++i) {
      if (written < 1000000000LL) written = written * 10 + (s[i] - '0');
    }
    if (negative) written = -written;
  }
  e10 = pos + written;
  return true;
}

}  // namespace

plainerror readplain(std::string_view s, double& out) {
  // Most values of the files are whole numbers of a few digits: up to 15
  // digits are exactly the double they name, as from_chars reads them (a
  // minus zero included).
  {
    std::size_t i = s.empty() || (s[0] != '-' && s[0] != '+') ? 0 : 1;
    const std::size_t first = i;
    long long whole = 0;
    while (i < s.size() && i - first < 16 && isdigit(s[i])) whole = whole * 10 + (s[i++] - '0');
    if (i == s.size() && i > first && i - first <= 15) {
      const double v = static_cast<double>(whole);
      out = s[0] == '-' ? -v : v;
      return plainerror::none;
    }
  }
  if (s.empty() || plainnumberlength(s) != s.size()) return plainerror::notanumber;
  std::string_view body = s;
  if (body[0] == '+') body.remove_prefix(1);
  double v = 0;
  const auto res = std::from_chars(body.data(), body.data() + body.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // from_chars says out of range at both ends; the value decides which:
    // a magnitude of 1 or more that does not fit is too large, a smaller one
    // lies below the smallest double and reads as zero. The sign of the
    // written exponent decides nothing ("1000e-1" is 100).
    long long e10 = 0;
    if (leadingexponent(body, e10) && e10 >= 0) return plainerror::outofrange;
    v = 0.0;
  } else if (res.ec != std::errc() || res.ptr != body.data() + body.size()) {
    return plainerror::notanumber;
  }
  out = v;
  return plainerror::none;
}

}  // namespace frame
