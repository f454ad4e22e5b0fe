#include "halvex/core/inputs.h"

#include "frame/core/convnum.h"
#include "frame/core/freelist.h"
#include "frame/core/numfmt.h"
#include "profiles/core/materials.h"

namespace halvex {

namespace {

using panelchecks::panelinput;

struct check {
  bool (*ok)(const panelinput&);
  const char* enter;  // the message on Enter
  const char* leave;  // the message on leaving
};

struct boxdef {
  box id;
  const char* name;
  const char* pattern;  // nullptr: a text box
  bool single;          // the field is single precision (else double)
  double (*get)(const panelinput&);
  void (*set)(panelinput&, float);
  std::vector<check> checks;
  const char* (*next)(const panelinput&);
  sketch redraw;
  bool enterinformation = false;  // the Enter message shows the information icon
};

#define FIELD(expr) \
  [](const panelinput& in) -> double { return in.expr; }, [](panelinput& in, float v) { in.expr = v; }
#define NEXT(name) [](const panelinput&) -> const char* { return name; }

const char* kmsg = " 0.3 <= buckling length factor = 3.0 ";
bool kok(double k) { return k >= 0.3 && k <= 3.0; }
bool mok(double m) { return m >= 3 && m <= 40; }
const char* menter = " 3 <= moment factor <= 40 ";
const char* mleave = " 3 < moment factor < 40 ";

const std::vector<boxdef>& defs() {
  static const std::vector<boxdef> d = {
      {box::iproj, "iproj", nullptr, false, nullptr, nullptr, {}, NEXT("iident"), sketch::none},
      {box::iident, "iident", nullptr, false, nullptr, nullptr, {}, NEXT("iufb"), sketch::none},
      {box::iufb, "iufb", "#0.00", true, FIELD(ufb),
       {{[](const panelinput& in) { return in.ufb >= 0.2 && in.ufb <= 2.0; },
         " 0.20 <= Basic usagefactor <= 2.0 ", " 0.2 < Basic usagefactor < 2.0 "}},
       [](const panelinput& in) -> const char* { return in.uls == 0 ? "opsls" : "opuls"; },
       sketch::none, true},
      {box::ia, "ia", "#00", false, FIELD(l),
       {{[](const panelinput& in) { return in.l >= 50; }, " a >= 50 ", " a >= 50 "},
        {[](const panelinput& in) { return in.l >= in.s[1]; }, " l >= s1 ", " a >= s1 "},
        {[](const panelinput& in) { return in.l >= in.s[2]; }, " l >= s2 ", " l >= s2 "}},
       NEXT("ilg"), sketch::platefield},
      {box::ilg, "ilg", "#00", true, FIELD(lg),
       {{[](const panelinput& in) { return in.lg >= 50; }, " 50 <= S ", " 50 <= S "},
        {[](const panelinput& in) { return in.lg >= in.ssum; }, " S >= sum s ", " S >= sum s "}},
       NEXT("it"), sketch::none},
      {box::it, "it", "#0.0", false, FIELD(t),
       {{[](const panelinput& in) { return in.t >= 0.1; }, " 0.1 <= t ", " 0.1 <= t "}},
       NEXT("ib1"), sketch::none},
      {box::ib1, "ib1", "#00", true, FIELD(s[1]),
       {{[](const panelinput& in) { return in.s[1] >= 50 && in.s[1] <= in.l; }, " 50 <= s <= l ",
         " 50 <= s <= l "}},
       NEXT("ib2"), sketch::none},
      {box::ib2, "ib2", "#00", true, FIELD(s[2]),
       {{[](const panelinput& in) { return in.s[2] >= 50 && in.s[2] <= in.l; }, " 50 <= s <= l ",
         " 50 <= s <= l "}},
       NEXT("iav1"), sketch::none},
      {box::iav1, "iav1", "#00", true, FIELD(lv[1]), {}, NEXT("iav2"), sketch::none},
      {box::iav2, "iav2", "#00", true, FIELD(lv[2]), {},
       [](const panelinput& in) -> const char* { return in.ltrecno == 1 ? "ilt" : "isigx1"; },
       sketch::none},
      {box::ilt, "ilt", "#00", false, FIELD(lt),
       {{[](const panelinput& in) { return in.lt >= 50; }, " 50 <= lt ", " 50 <= lt "}},
       NEXT("isigx1"), sketch::none},
      {box::isigx1, "isigx1", "##0.0", false, FIELD(sigx1), {}, NEXT("isigx2"), sketch::loads},
      {box::isigx2, "isigx2", "##0.0", true, FIELD(sigx2), {}, NEXT("isigy1"), sketch::loads},
      {box::isigy1, "isigy1", "##0.0", false, FIELD(sigy1), {}, NEXT("isigy3"), sketch::loads},
      {box::isigy3, "isigy3", "##0.0", true, FIELD(sigy3), {}, NEXT("itau1"), sketch::loads},
      {box::itau1, "itau1", "##0.0", false, FIELD(tau), {}, NEXT("ip1"), sketch::none},
      {box::ip1, "ip1", "##0.000", true, FIELD(p), {}, NEXT("iproj"), sketch::loads},
      {box::istks, "istks", "#0.00", true, FIELD(stks),
       {{[](const panelinput& in) { return kok(in.stks); }, kmsg, kmsg}}, NEXT("istms"),
       sketch::none},
      {box::istms, "istms", "#0.0", true, FIELD(stms),
       {{[](const panelinput& in) { return mok(in.stms); }, menter, mleave}}, NEXT("ia"),
       sketch::none},
      {box::istkpc, "istkpc", "#0.00", true, FIELD(stkpc),
       {{[](const panelinput& in) { return kok(in.stkpc); }, kmsg, kmsg}}, NEXT("istmpc"),
       sketch::none},
      {box::istmpc, "istmpc", "#0.0", true, FIELD(stmpc),
       {{[](const panelinput& in) { return mok(in.stmpc); }, menter, mleave}}, NEXT("istksc"),
       sketch::none},
      {box::istksc, "istksc", "#0.00", false, FIELD(stksc),
       {{[](const panelinput& in) { return kok(in.stksc); }, kmsg, kmsg}}, NEXT("istmsc"),
       sketch::none},
      {box::istmsc, "istmsc", "#0.0", false, FIELD(stmsc),
       {{[](const panelinput& in) { return mok(in.stmsc); }, menter, mleave}}, NEXT("ia"),
       sketch::none},
  };
  return d;
}

#undef FIELD
#undef NEXT

const boxdef& def(box b) { return defs()[static_cast<std::size_t>(b)]; }

std::string shown(const boxdef& d, const panelinput& in) {
  const double v = d.get(in);
  // A field keeps the precision it is stored in, and is shown with it.
  return d.single ? frame::fmt(static_cast<float>(v), d.pattern) : frame::fmt(v, d.pattern);
}

}  // namespace

const std::array<box, boxcount>& allboxes() {
  static const std::array<box, boxcount> order = [] {
    std::array<box, boxcount> a{};
    for (int i = 0; i < boxcount; ++i) a[static_cast<std::size_t>(i)] = static_cast<box>(i);
    return a;
  }();
  return order;
}

const char* boxname(box b) { return def(b).name; }

bool findbox(std::string_view name, box& b) {
  for (const boxdef& d : defs()) {
    if (name == d.name) {
      b = d.id;
      return true;
    }
  }
  return false;
}

std::string boxtext(const state& s, box b) {
  const boxdef& d = def(b);
  if (d.pattern == nullptr) return b == box::iproj ? s.pc.input.proj : s.pc.input.ident;
  return shown(d, s.pc.input);
}

boxoutcome takebox(state& s, box b, const std::string& text, road r) {
  const boxdef& d = def(b);
  panelinput& in = s.pc.input;
  boxoutcome out;
  if (d.pattern == nullptr) {
    (b == box::iproj ? in.proj : in.ident) = frame::filesafetext(text);
    if (r == road::enter) out.next = d.next(in);
    return out;
  }
  std::string copy = text;
  float value = 0;
  try {
    value = frame::convnum(copy, s.app);
  } catch (const frame::inputmismatch&) {
    out.mismatch = true;
    return out;
  }
  d.set(in, value);
  out.rewrite = true;
  out.text = shown(d, in);
  if (b == box::ib1 || b == box::ib2) in.ssum = in.s[1] + in.s[2];
  // The plate yield stress follows the thickness band at once.
  if (b == box::it) profiles::getfyplate(s.matpl, in.platemat, in.t, in.fyp);
  for (const check& c : d.checks) {
    if (!c.ok(in)) {
      out.warning = r == road::enter ? c.enter : c.leave;
      out.information = r == road::enter && d.enterinformation;
      break;
    }
  }
  if (r == road::enter) {
    if (out.warning.empty()) out.next = d.next(in);
    return out;
  }
  if (b == box::ia) {
    for (int i = 1; i <= 2; ++i) {
      if (in.lv[i] > in.l) {
        in.lv[i] = static_cast<float>(in.l);
        out.lvcorrected[static_cast<std::size_t>(i)] = true;
      }
    }
  }
  out.redraw = d.redraw;
  out.recalc = true;
  return out;
}

inputecho showinput(const state& s) {
  const panelinput& in = s.pc.input;
  inputecho e;
  // The echo's order: project, identification, UFb, the k and m boxes,
  // the spacings and distances by field, then lt, t, l, lg, the stresses
  // and the pressure.
  static const box order[] = {box::iproj,  box::iident, box::iufb,   box::istksc, box::istkpc,
                              box::istmsc, box::istmpc, box::istks,  box::istms,  box::ib1,
                              box::iav1,   box::ib2,    box::iav2,   box::ilt,    box::it,
                              box::ia,     box::ilg,    box::isigx1, box::isigx2, box::isigy1,
                              box::isigy3, box::itau1,  box::ip1};
  static_assert(std::size(order) == boxcount);
  e.texts.reserve(boxcount);
  for (box b : order) e.texts.emplace_back(b, boxtext(s, b));
  e.opuls = in.uls != 0;
  e.ltrecno = in.ltrecno != 0;
  e.tab = in.sniped != 0 ? 1 : 0;
  e.contno = in.contno != 0;
  e.snipedno = in.snipedno != 0;
  return e;
}

const std::array<box, 4>& continuousboxes() {
  static const std::array<box, 4> b{box::istkpc, box::istmpc, box::istksc, box::istmsc};
  return b;
}

const std::array<box, 2>& snipedboxes() {
  static const std::array<box, 2> b{box::istks, box::istms};
  return b;
}

}  // namespace halvex
