// The input boxes the two plate calculators share, as rows of their box
// tables (boxtable.h), for a state object whose `in` holds proj, ident,
// ufb, fyp, e, l, s and t and whose `matpl` is the plate material table:
//   iproj  iident  text                                  -> iident, iufb
//   iufb   ufb   single "#0.00"   0.5 <= UFb <= 2.5      -> cbofyk
//   ifyk   fyp   16-bit "#00"     50 <= fyp <= 2000      -> ie
//   ie     e     32-bit "0.00E+0" E as shown >= 1000     -> ia
//   ia     l     16-bit "#00"     l >= 50 (and what the calculator adds) -> ib
//   ib     s     16-bit "#00"     s >= 50                -> it
//   it     t     single "#0.0"    t >= 0.1               -> the first stress box
// The thickness box looks the yield stress up again for the new thickness
// (on Enter only when the value passed, on leaving always).
//
// takeplatebox runs a road of a box of such a table: a number that does
// not fit its field stores nothing and the box shows the stored value
// again (with the message naming the field's bound, " l <= 32767 (too
// large for its field) "); after the thickness box the yield-stress box
// shows fyp again as plain digits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/core/boxtable.h"
#include "frame/core/matlist.h"
#include "frame/core/mattable.h"

namespace frame {

// The Enter chain passes the material list between iufb and ie.
inline constexpr const char* platematerialbox = "cbofyk";

template <class R>
struct plateboxoptions {
  const char* ufbleave = nullptr;     // the leaving message of UFb (nullptr: the Enter message)
  std::vector<boxcheck<R>> lchecks;   // checks of l after l >= 50
  const char* afterthickness = "isigx1";
};

namespace detail {
inline bool ufbinrange(double v) { return static_cast<float>(v) >= 0.5f && static_cast<float>(v) <= 2.5f; }
inline bool fypinrange(double v) { return v >= 50 && v <= 2000; }
inline bool thickenough(double v) { return static_cast<float>(v) >= 0.1f; }
}  // namespace detail

// The shared rows, in the order of the Enter chain; Tag is what leaving a
// box redraws (none of these redraws anything).
template <class R, class Tag>
std::vector<boxdef<R, Tag>> plateboxes(const plateboxoptions<R>& o) {
  using def = boxdef<R, Tag>;
  std::vector<def> v;
  def proj{"iproj", +[](R& s) -> std::string& { return s.in.proj; }};
  proj.next = "iident";
  proj.recalc = false;
  v.push_back(proj);

  def ident{"iident", +[](R& s) -> std::string& { return s.in.ident; }};
  ident.next = "iufb";
  ident.recalc = false;
  v.push_back(ident);

  def ufb{"iufb", +[](R& s) -> float& { return s.in.ufb; }, "#0.00",
          {{+[](const R&, double x) { return detail::ufbinrange(x); }, " 0.5 < ufb < 2.5 ", o.ufbleave}}};
  ufb.next = platematerialbox;
  ufb.quantity = "ufb";
  v.push_back(ufb);

  def fyk{"ifyk", +[](R& s) -> std::int16_t& { return s.in.fyp; }, "#00",
          {{+[](const R&, double x) { return detail::fypinrange(x); }, " 50 <= fyk <= 2000 "}}};
  fyk.next = "ie";
  fyk.quantity = "fyk";
  v.push_back(fyk);

  def e{"ie", +[](R& s) -> std::int32_t& { return s.in.e; }, moduluspattern,
        {{+[](const R&, double x) { return x >= 1000; }, " 1000 <= E-modulus "}}};
  e.next = "ia";
  e.quantity = "E-modulus";
  e.checkshown = true;
  v.push_back(e);

  def l{"ia", +[](R& s) -> std::int16_t& { return s.in.l; }, "#00",
        {{+[](const R&, double x) { return x >= 50; }, " 50 <= l "}}};
  for (const boxcheck<R>& c : o.lchecks) l.checks.push_back(c);
  l.next = "ib";
  l.quantity = "l";
  v.push_back(l);

  def w{"ib", +[](R& s) -> std::int16_t& { return s.in.s; }, "#00",
        {{+[](const R&, double x) { return x >= 50; }, " 50 <= s "}}};
  w.next = "it";
  w.quantity = "s";
  v.push_back(w);

  def t{"it", +[](R& s) -> float& { return s.in.t; }, "#0.0",
        {{+[](const R&, double x) { return detail::thickenough(x); }, " 0.1 <= t "}}};
  t.next = o.afterthickness;
  t.quantity = "t";
  t.checked = +[](R& s, road r, bool passed) {
    if (r == road::leave || passed) getfyk(s.matpl, s.in.platemat, s.in.t, s.in.fyp);
  };
  v.push_back(t);
  return v;
}

template <class Tag>
struct plateboxoutcome {
  boxresult<Tag> result;
  // The yield-stress box shows fyp again, as plain digits (fyptext).
  bool showfyp = false;
  std::string fyptext;
};

// One road of the box `name` of `table` with its current text; a name that
// is no box changes nothing.
template <class R, class Tag>
plateboxoutcome<Tag> takeplatebox(R& s, const std::vector<boxdef<R, Tag>>& table, std::string_view name,
                                  const std::string& text, road r) {
  plateboxoutcome<Tag> out;
  const boxdef<R, Tag>* d = findbox(table, name);
  if (d == nullptr) return out;
  out.result = takebox(s, s.app, *d, text, r);
  boxresult<Tag>& res = out.result;
  if (res.overflow) {
    // Nothing was stored: the box shows the stored value again.
    res.rewrite = true;
    res.text = boxtext(s, *d);
    return out;
  }
  if (name == "it" && res.rewrite && (r == road::leave || res.warning.empty())) {
    out.showfyp = true;
    out.fyptext = pickedyieldtext(s.in.fyp);
  }
  return out;
}

}  // namespace frame
