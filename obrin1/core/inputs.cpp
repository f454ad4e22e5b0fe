/*
 * Builds the table of input boxes once and hands it to the frame with every box event. The shared
 * plate boxes come first, then the stresses and the pressure, and the next names of the added
 * boxes lead Enter on and finally back to iproj.
 */
#include "obrin1/core/inputs.h"

#include "frame/core/plateboxes.h"

namespace obrin1 {

namespace {

boxdef stressbox(const char* name, const char* quantity, float& (*field)(state&), const char* next,
                 redraw sketch) {
  // Only name, field and pattern are set, so a stress carries no range check here: tension and
  // compression are both valid.
  boxdef b{name, field, "##0.0"};
  b.next = next;
  b.redraw = sketch;
  b.quantity = quantity;
  return b;
}

const std::vector<boxdef>& table() {
  // Built on the first call and kept until the program ends, so references from boxes() stay
  // valid.
  static const std::vector<boxdef> t = [] {
    frame::plateboxoptions<state> o;
    // l is the longer side: the length is checked against the breadth.
    o.lchecks = {{+[](const state& s, double v) { return v >= s.in.s; }, " l >= s "}};
    std::vector<boxdef> v = frame::plateboxes<state, redraw>(o);
    v.push_back(stressbox("isigx1", "Sigx1", +[](state& s) -> float& { return s.in.sigx1; }, "isigx2",
                          redraw::sketch));
    v.push_back(stressbox("isigx2", "Sigx2", +[](state& s) -> float& { return s.in.sigx2; }, "isigy1",
                          redraw::sketch));
    v.push_back(stressbox("isigy1", "Sigy1", +[](state& s) -> float& { return s.in.sigy1; }, "isigy3",
                          redraw::sketch));
    v.push_back(stressbox("isigy3", "Sigy3", +[](state& s) -> float& { return s.in.sigy3; }, "itau",
                          redraw::sketch));
    v.push_back(stressbox("itau", "Tau", +[](state& s) -> float& { return s.in.tau; }, "ip",
                          redraw::none));
    // Zero passes and means no lateral load; -0.001 fails the check.
    boxdef p{"ip", +[](state& s) -> float& { return s.in.p; }, "##0.000",
             {{+[](const state&, double x) { return x >= 0; }, " 0 <= p "}}};
    p.next = "iproj";
    p.quantity = "p";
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
