/*
 * Decides whether bytes are UTF-8 and otherwise re-encodes them from Windows-1252. decodetext
 * tests the whole text first, so a single malformed sequence sends all of it through
 * fromwindows1252, which has a result for every byte value.
 */
#include "frame/core/textcodec.h"

#include <cstdint>

namespace frame {

namespace {

// Windows-1252 at 0x80 to 0x9F; 0 marks the five unassigned bytes.
constexpr char32_t cp1252high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

// Three bytes are enough because the callers pass only table values and single bytes, all below
// 0x10000. 0x20AC becomes E2 82 AC.
void appendutf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

bool isutf8(std::string_view s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int more = 0;
    std::uint8_t lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (b >= 0xC2 && b <= 0xDF) {
      more = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2;
      if (b == 0xE0) lo = 0xA0;  // overlong
      if (b == 0xED) hi = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3;
      if (b == 0xF0) lo = 0x90;  // overlong
      if (b == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
      return false;
    }
    // This must come before the loop, which reads up to s[i + more].
    if (i + static_cast<std::size_t>(more) >= n) return false;  // cut short
    for (int k = 1; k <= more; ++k) {
      const auto c = static_cast<std::uint8_t>(s[i + static_cast<std::size_t>(k)]);
      if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) return false;
    }
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

std::string fromwindows1252(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 4);
  for (char ch : s) {
    const auto b = static_cast<std::uint8_t>(ch);
    if (b < 0x80) {
      out += ch;
    } else if (b < 0xA0) {
      const char32_t c = cp1252high[b - 0x80];
      appendutf8(out, c != 0 ? c : b);
    } else {
      // From 0xA0 up the byte equals its code point: 0xF8 becomes C3 B8.
      appendutf8(out, b);
    }
  }
  return out;
}

std::string decodetext(std::string bytes) {
  // Testing first keeps UTF-8 from being encoded twice: C3 B8 would otherwise turn into two
  // characters.
  if (isutf8(bytes)) return bytes;
  return fromwindows1252(bytes);
}

}  // namespace frame
