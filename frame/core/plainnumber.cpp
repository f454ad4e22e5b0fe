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

plainerror readplain(std::string_view s, double& out) {
  if (s.empty() || plainnumberlength(s) != s.size()) return plainerror::notanumber;
  std::string_view body = s;
  if (body[0] == '+') body.remove_prefix(1);
  double v = 0;
  const auto res = std::from_chars(body.data(), body.data() + body.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // from_chars says out of range for both ends: tell them by the exponent.
    const auto e = body.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < body.size() && body[e + 1] == '-';
    if (!tiny) return plainerror::outofrange;
    v = 0.0;
  } else if (res.ec != std::errc() || res.ptr != body.data() + body.size()) {
    return plainerror::notanumber;
  }
  out = v;
  return plainerror::none;
}

}  // namespace frame
