#include "frame/core/matlist.h"

#include "frame/core/convnum.h"
#include "frame/core/numfmt.h"

namespace frame {

matlistfill fillmatlist(const mattable& table, int row, float fy) {
  matlistfill f;
  for (int i = 0; i <= table.last && i < mattable::maxrows; ++i) {
    f.names.push_back(table.names[static_cast<std::size_t>(i)]);
  }
  f.entry = row >= 0 && row < static_cast<int>(f.names.size()) ? row : -1;
  f.yieldtext = yieldtext(fy);
  return f;
}

std::string yieldtext(float fy) { return fmt(fy, "#000"); }

std::string pickedyieldtext(float fy) { return listnumber(fy); }

bool isuserrow(const mattable& table, int row) { return table.last >= 0 && row == table.last; }

yieldboxlook yieldboxfor(const mattable& table, int row, bool wasbold) {
  yieldboxlook l;
  l.enabled = isuserrow(table, row);
  l.bold = wasbold || l.enabled;
  return l;
}

namespace {

// The number entry into `value`; false (nothing stored) for text that is no
// number or a number beyond the entry's range, which `r` tells apart.
bool entry(std::string& text, float& value, std::int16_t decimalcomma, matread& r) {
  try {
    value = convnum(text, decimalcomma);
    return true;
  } catch (const inputoverflow& e) {
    r.nofit = true;
    r.below = e.negative();
  } catch (const inputmismatch&) {
    r.mismatch = true;
  }
  return false;
}

}  // namespace

matread readyield(std::string text, float& fy, std::int16_t decimalcomma) {
  matread r;
  if (!entry(text, fy, decimalcomma, r)) return r;
  r.shown = fmt(fy, "#00");
  r.outofrange = !(fy >= 50 && fy <= 2000);
  return r;
}

matread readmodulus(std::string text, float& e, std::int16_t decimalcomma, const char* pattern) {
  matread r;
  if (!entry(text, e, decimalcomma, r)) return r;
  r.shown = fmt(e, pattern);
  // The check is on the value as the box shows it, three digits.
  std::string back = r.shown;
  float shown = e;
  matread ignored;
  entry(back, shown, decimalcomma, ignored);
  r.outofrange = shown < 1000;
  return r;
}

}  // namespace frame
