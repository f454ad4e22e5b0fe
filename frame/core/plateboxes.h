// The input boxes the two plate calculators share, on the box table, for a
// state object S with members app, matpl and in (proj, ident, ufb, fyp, e,
// l, s, t, platemat):
//   iproj  iident  text                                  -> iident, iufb
//   iufb   ufb   single "#0.00"   0.5 <= UFb <= 2.5      -> the material list
//   ifyk   fyp   16-bit "#00"     50 <= fyp <= 2000      -> ie
//   ie     e     32-bit "0.00E+0" E >= 1000 (or as shown) -> ia
//   ia     l     16-bit "#00"     l >= 50                -> ib
//   ib     s     16-bit "#00"     s >= 50                -> it
//   it     t     single "#0.0"    t >= 0.1               -> the first stress box
// A value out of range is stored and used after its warning; leaving a
// number box recalculates, the text boxes never do. The thickness box looks
// the yield stress up again for the new thickness (on Enter only when the
// value passed, on leaving always) and the yield box then shows it as plain
// digits. A whole number that does not fit its field stores nothing, brings
// the range message and the box shows the stored value again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/core/boxtable.h"
#include "frame/core/matlist.h"
#include "frame/core/mattable.h"

namespace frame {

namespace plateboxchecks {
template <class S>
bool ufbinrange(const S&, double v) {
  return static_cast<float>(v) >= 0.5f && static_cast<float>(v) <= 2.5f;
}
template <class S>
bool fypinrange(const S&, double v) {
  return v >= 50 && v <= 2000;
}
template <class S>
bool modulusinrange(const S&, double v) {
  return v >= 1000;
}
template <class S>
bool atleast50(const S&, double v) {
  return v >= 50;
}
template <class S>
bool thickenough(const S&, double v) {
  return static_cast<float>(v) >= 0.1f;
}
// The yield stress follows the thickness: on Enter after a good value, on
// leaving whatever the value.
template <class S>
void thicknesschecked(S& s, road r, bool passed) {
  if (r == road::leave || passed) getfyk(s.matpl, s.in.platemat, s.in.t, s.in.fyp);
}
}  // namespace plateboxchecks

// Where the calculators' shared boxes differ.
struct plateboxoptions {
  const char* ufbleave = nullptr;            // iufb's leaving message (nullptr: its Enter message)
  const char* list = "cbofyk";               // the material list Enter moves to from iufb
  const char* afterthickness = "isigx1";     // the box Enter moves to from it
  bool modulusasshown = false;               // ie judges E as shown (three digits), not as stored
};

// The shared boxes in the order of the Enter chain.
template <class S, class Tag = int>
std::vector<boxdef<S, Tag>> plateboxes(const plateboxoptions& o) {
  using namespace plateboxchecks;
  using def = boxdef<S, Tag>;
  std::vector<def> v;
  def proj{"iproj", +[](S& s) -> std::string& { return s.in.proj; }};
  proj.next = "iident";
  proj.recalc = false;
  v.push_back(proj);

  def ident{"iident", +[](S& s) -> std::string& { return s.in.ident; }};
  ident.next = "iufb";
  ident.recalc = false;
  v.push_back(ident);

  def ufb{"iufb", +[](S& s) -> float& { return s.in.ufb; }, "#0.00",
          {{ufbinrange<S>, " 0.5 < ufb < 2.5 ", o.ufbleave}}};
  ufb.next = o.list;
  v.push_back(ufb);

  def fyk{"ifyk", +[](S& s) -> std::int16_t& { return s.in.fyp; }, "#00",
          {{fypinrange<S>, " 50 <= fyk <= 2000 "}}};
  fyk.next = "ie";
  v.push_back(fyk);

  def e{"ie", +[](S& s) -> std::int32_t& { return s.in.e; }, moduluspattern,
        {{modulusinrange<S>, " 1000 <= E-modulus "}}};
  e.next = "ia";
  e.checkshown = o.modulusasshown;
  v.push_back(e);

  def l{"ia", +[](S& s) -> std::int16_t& { return s.in.l; }, "#00", {{atleast50<S>, " 50 <= l "}}};
  l.next = "ib";
  v.push_back(l);

  def w{"ib", +[](S& s) -> std::int16_t& { return s.in.s; }, "#00", {{atleast50<S>, " 50 <= s "}}};
  w.next = "it";
  v.push_back(w);

  def t{"it", +[](S& s) -> float& { return s.in.t; }, "#0.0", {{thickenough<S>, " 0.1 <= t "}}};
  t.next = o.afterthickness;
  t.checked = thicknesschecked<S>;
  v.push_back(t);
  return v;
}

template <class Tag = int>
struct plateboxoutcome {
  boxresult<Tag> result;
  // The yield box shows fyp again, as plain digits (fyptext).
  bool showfyp = false;
  std::string fyptext;
};

// One road of the box `name` of `table` with its current text; a name that
// is no box changes nothing.
template <class S, class Tag>
plateboxoutcome<Tag> takeplatebox(S& s, const std::vector<boxdef<S, Tag>>& table, std::string_view name,
                                  const std::string& text, road r) {
  plateboxoutcome<Tag> out;
  const boxdef<S, Tag>* d = findbox(table, name);
  if (d == nullptr) return out;
  out.result = takebox(s, s.app, *d, text, r);
  boxresult<Tag>& res = out.result;
  if (res.overflow) {
    // Nothing was stored: the box shows the stored value again.
    res.rewrite = true;
    res.text = boxtext(s, *d);
  }
  if (name == "it" && !res.overflow && res.rewrite && (r == road::leave || res.warning.empty())) {
    out.showfyp = true;
    out.fyptext = pickedyieldtext(s.in.fyp);
  }
  return out;
}

}  // namespace frame
