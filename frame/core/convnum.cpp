/*
 * Reads typed text into a single-precision number by one of two routes. convnum first rewrites the
 * decimal marks in the caller's string, then calls readleading when decimalcomma is zero and
 * readsystem otherwise. Each route builds a plain copy with "." as decimal mark and passes it
 * through parseplain and tosingle, so both fail with the same two exceptions. checkdecsep sets the
 * flag in appstate that selects the route.
 */
#include "frame/core/convnum.h"

#include <cmath>
#include <string_view>

#include "frame/core/numfmt.h"
#include "frame/core/plainnumber.h"

namespace frame {

namespace {

// The search resumes behind the inserted text, so a replacement is never searched again. An empty
// `from` would match at every position and the loop would not end.
void replaceall(std::string& s, std::string_view from, std::string_view to) {
  if (from.empty() || from == to) return;
  std::size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::string::npos) {
    s.replace(pos, from.size(), to);
    pos += to.size();
  }
}

bool isdigit(char c) { return c >= '0' && c <= '9'; }

// One plain number as a whole; a number too large even for a double is a
// number beyond the entry's range all the same.
double parseplain(std::string_view s) {
  double v = 0;
  switch (readplain(s, v)) {
    case plainerror::none: return v;
    case plainerror::outofrange: throw inputoverflow(!s.empty() && s.front() == '-');
    case plainerror::notanumber: break;
  }
  throw inputmismatch();
}

// The range is tested before the cast, since converting a double beyond the range of a float is
// undefined: 1e39 raises inputoverflow(false), -1e39 inputoverflow(true).
num::single tosingle(double v) {
  if (!num::fitssingle(v)) throw inputoverflow(v < 0);
  return static_cast<num::single>(v);
}

// The leading number of a text on a decimal-point system.
num::single readleading(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  }
  const std::size_t end = plainnumberlength(s);
  if (end == 0) throw inputmismatch();
  return tosingle(parseplain(std::string_view(s).substr(0, end)));
}

// Needs i < s.size(), as s[i] is read unchecked. `len` is set only when the result is true.
bool isspaceutf8(std::string_view s, std::size_t i, std::size_t& len) {
  if (s[i] == ' ' || s[i] == '\t') {
    len = 1;
    return true;
  }
  // no-break space U+00A0 and narrow no-break space U+202F, the group
  // separators of many locales
  if (s.substr(i, 2) == "\xC2\xA0") {
    len = 2;
    return true;
  }
  if (s.substr(i, 3) == "\xE2\x80\xAF") {
    len = 3;
    return true;
  }
  return false;
}

// The whole text as a number in the user's settings (a comma system).
num::single readsystem(std::string_view text, const numberlocale& loc) {
  std::string_view s = text;
  std::size_t len = 0;
  while (!s.empty() && isspaceutf8(s, 0, len)) s.remove_prefix(len);
  while (!s.empty()) {
    bool trailing = false;
    // The byte length of a blank at the end is unknown, so 1, 2 and 3 are tried. Without len == k
    // the tail " 5" would match at k = 2 and lose its digit.
    for (std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
      if (s.size() >= k && isspaceutf8(s, s.size() - k, len) && len == k) {
        s.remove_suffix(k);
        trailing = true;
        break;
      }
    }
    if (!trailing) break;
  }
  const bool groupisspace = !loc.group.empty() && isspaceutf8(loc.group, 0, len);
  std::string plain;
  bool seendecimal = false;
  bool seenexponent = false;
  for (std::size_t i = 0; i < s.size();) {
    if (!seendecimal && !seenexponent && !loc.decimal.empty() && s.substr(i, loc.decimal.size()) == loc.decimal) {
      plain += '.';
      seendecimal = true;
      i += loc.decimal.size();
      continue;
    }
    // A group separator is dropped only behind a digit and before any decimal mark or exponent;
    // the size of the groups is not checked.
    if (!seendecimal && !seenexponent && !loc.group.empty() && loc.group != loc.decimal &&
        s.substr(i, loc.group.size()) == loc.group && !plain.empty() && isdigit(plain.back())) {
      i += loc.group.size();
      continue;
    }
    if (groupisspace && !seendecimal && !seenexponent && isspaceutf8(s, i, len) && !plain.empty() &&
        isdigit(plain.back())) {
      i += len;
      continue;
    }
    if (s[i] == 'e' || s[i] == 'E') seenexponent = true;
    plain += s[i];
    ++i;
  }
  return tosingle(parseplain(plain));
}

}  // namespace

num::single convnum(std::string& text, std::int16_t decimalcomma) {
  const std::size_t first = text.find_first_not_of(' ');
  text.erase(0, first == std::string::npos ? text.size() : first);
  const numberlocale& loc = currentnumberlocale();
  if (decimalcomma != 0) {
    // The flag comes from the caller and may disagree with the current locale; a "." locale then
    // gets a comma.
    const std::string sep = loc.decimal == "." ? std::string(",") : loc.decimal;
    replaceall(text, ".", sep);
    replaceall(text, ",", sep);
    numberlocale effective = loc;
    effective.decimal = sep;
    return readsystem(text, effective);
  }
  replaceall(text, ",", ".");
  return readleading(text);
}

void checkdecsep(appstate& state) {
  // "1,1" sorts before "1.1", so a comma system gives -1; convnum only tests for nonzero.
  const std::string probe = fmt(1.1, "0.0");
  const int c = probe.compare("1.1");
  state.decimalcomma = static_cast<std::int16_t>(c == 0 ? 0 : (c < 0 ? -1 : 1));
}

}  // namespace frame
