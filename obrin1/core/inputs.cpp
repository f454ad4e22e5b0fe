#include "obrin1/core/inputs.h"

#include "frame/core/matlist.h"
#include "frame/core/mattable.h"

namespace obrin1 {

namespace {

bool ufbinrange(const state&, double v) {
  return static_cast<float>(v) >= 0.5f && static_cast<float>(v) <= 2.5f;
}
bool fypinrange(const state&, double v) { return v >= 50 && v <= 2000; }
bool modulusinrange(const state&, double v) { return v >= 1000; }
bool atleast50(const state&, double v) { return v >= 50; }
bool notshorter(const state& s, double v) { return v >= s.in.s; }
bool thickenough(const state&, double v) { return static_cast<float>(v) >= 0.1f; }
bool notnegative(const state&, double v) { return v >= 0; }

// The yield stress follows the thickness: on Enter after a good value, on
// leaving whatever the value.
void thicknesschecked(state& s, frame::road r, bool passed) {
  if (r == frame::road::leave || passed) frame::getfyk(s.matpl, s.in.platemat, s.in.t, s.in.fyp);
}

boxdef stressbox(const char* name, float& (*field)(state&), const char* next) {
  boxdef b{name, field, "##0.0"};
  b.next = next;
  b.redraw = redraw::sketch;
  return b;
}

const std::vector<boxdef>& table() {
  static const std::vector<boxdef> t = [] {
    std::vector<boxdef> v;
    boxdef proj{"iproj", +[](state& s) -> std::string& { return s.in.proj; }};
    proj.next = "iident";
    proj.recalc = false;
    v.push_back(proj);

    boxdef ident{"iident", +[](state& s) -> std::string& { return s.in.ident; }};
    ident.next = "iufb";
    ident.recalc = false;
    v.push_back(ident);

    boxdef ufb{"iufb", +[](state& s) -> float& { return s.in.ufb; }, "#0.00",
               {{ufbinrange, " 0.5 < ufb < 2.5 "}}};
    ufb.next = materiallist;
    v.push_back(ufb);

    boxdef fyk{"ifyk", +[](state& s) -> std::int16_t& { return s.in.fyp; }, "#00",
               {{fypinrange, " 50 <= fyk <= 2000 "}}};
    fyk.next = "ie";
    v.push_back(fyk);

    boxdef e{"ie", +[](state& s) -> std::int32_t& { return s.in.e; }, frame::moduluspattern,
             {{modulusinrange, " 1000 <= E-modulus "}}};
    e.next = "ia";
    v.push_back(e);

    boxdef l{"ia", +[](state& s) -> std::int16_t& { return s.in.l; }, "#00",
             {{atleast50, " 50 <= l "}, {notshorter, " l >= s "}}};
    l.next = "ib";
    v.push_back(l);

    boxdef w{"ib", +[](state& s) -> std::int16_t& { return s.in.s; }, "#00", {{atleast50, " 50 <= s "}}};
    w.next = "it";
    v.push_back(w);

    boxdef t{"it", +[](state& s) -> float& { return s.in.t; }, "#0.0", {{thickenough, " 0.1 <= t "}}};
    t.next = "isigx1";
    t.checked = thicknesschecked;
    v.push_back(t);

    v.push_back(stressbox("isigx1", +[](state& s) -> float& { return s.in.sigx1; }, "isigx2"));
    v.push_back(stressbox("isigx2", +[](state& s) -> float& { return s.in.sigx2; }, "isigy1"));
    v.push_back(stressbox("isigy1", +[](state& s) -> float& { return s.in.sigy1; }, "isigy3"));
    v.push_back(stressbox("isigy3", +[](state& s) -> float& { return s.in.sigy3; }, "itau"));

    boxdef tau{"itau", +[](state& s) -> float& { return s.in.tau; }, "##0.0"};
    tau.next = "ip";
    v.push_back(tau);

    boxdef p{"ip", +[](state& s) -> float& { return s.in.p; }, "##0.000", {{notnegative, " 0 <= p "}}};
    p.next = "iproj";
    v.push_back(p);
    return v;
  }();
  return t;
}

}  // namespace

const std::vector<boxdef>& boxes() { return table(); }

boxoutcome takebox(state& s, std::string_view name, const std::string& text, frame::road r) {
  boxoutcome out;
  const boxdef* d = frame::findbox(table(), name);
  if (d == nullptr) return out;
  out.result = frame::takebox(s, s.app, *d, text, r);
  frame::boxresult<redraw>& res = out.result;
  if (res.overflow) {
    // Nothing was stored: the box shows the stored value again.
    res.rewrite = true;
    res.text = frame::boxtext(s, *d);
  }
  if (name == "it" && !res.overflow && res.rewrite && (r == frame::road::leave || res.warning.empty())) {
    out.showfyp = true;
    out.fyptext = frame::pickedyieldtext(s.in.fyp);
  }
  return out;
}

}  // namespace obrin1
