#include "profiles/core/matform.h"

#include "frame/core/convnum.h"
#include "frame/core/numfmt.h"

namespace profiles {

namespace {

std::vector<std::string> names(const frame::mattable& t) {
  std::vector<std::string> out;
  for (int i = 0; i <= t.last && i < frame::mattable::maxrows; ++i) {
    out.push_back(t.names[static_cast<std::size_t>(i)]);
  }
  return out;
}

int entry(const frame::mattable& t, int row) { return row >= 0 && row <= t.last ? row : -1; }

}  // namespace

matform fillmatform(const frame::mattable& matpl, const frame::mattable& matst,
                    std::int16_t platemat, std::int16_t stiffmat, float fyp, float fys, float e) {
  matform f;
  f.platenames = names(matpl);
  f.stiffnames = names(matst);
  f.ifyp = frame::fmt(fyp, "#000");
  f.ifys = frame::fmt(fys, "#000");
  f.ie = frame::fmt(e, "0.00E+0");
  f.platerow = entry(matpl, platemat);
  f.stiffrow = entry(matst, stiffmat);
  return f;
}

bool isuserrow(const frame::mattable& table, int row) { return table.last >= 0 && row == table.last; }

std::string pickedyield(float fy) { return frame::listnumber(fy); }

namespace {

// The number entry into `value`; false (nothing stored) for text that is no
// number.
bool entry(std::string& text, float& value, std::int16_t decimalcomma) {
  try {
    value = frame::convnum(text, decimalcomma);
    return true;
  } catch (const frame::inputmismatch&) {
    return false;
  }
}

}  // namespace

matread readyield(std::string text, float& fy, std::int16_t decimalcomma) {
  matread r;
  r.mismatch = !entry(text, fy, decimalcomma);
  if (r.mismatch) return r;
  r.shown = frame::fmt(fy, "#00");
  r.outofrange = !(fy >= 50 && fy <= 2000);
  return r;
}

matread readmodulus(std::string text, float& e, std::int16_t decimalcomma) {
  matread r;
  r.mismatch = !entry(text, e, decimalcomma);
  if (r.mismatch) return r;
  r.shown = frame::fmt(e, "0.00E+0");
  // The check is on the value as the box shows it, three digits.
  std::string back = r.shown;
  float shown = e;
  entry(back, shown, decimalcomma);
  r.outofrange = shown < 1000;
  return r;
}

}  // namespace profiles
