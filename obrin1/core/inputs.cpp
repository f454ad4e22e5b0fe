#include "obrin1/core/inputs.h"

#include "frame/core/plateboxes.h"

namespace obrin1 {

namespace {

bool notshorter(const state& s, double v) { return v >= s.in.s; }
bool notnegative(const state&, double v) { return v >= 0; }

boxdef stressbox(const char* name, float& (*field)(state&), const char* next) {
  boxdef b{name, field, "##0.0"};
  b.next = next;
  b.redraw = redraw::sketch;
  return b;
}

const std::vector<boxdef>& table() {
  static const std::vector<boxdef> t = [] {
    frame::plateboxoptions o;
    o.list = materiallist;
    o.afterthickness = "isigx1";
    std::vector<boxdef> v = frame::plateboxes<state, redraw>(o);
    // The length is checked against the width too, after its own bound.
    for (boxdef& d : v) {
      if (std::string_view(d.name) == "ia") d.checks.push_back({notshorter, " l >= s "});
    }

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
  return frame::takeplatebox(s, table(), name, text, r);
}

}  // namespace obrin1
