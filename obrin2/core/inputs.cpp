/*
 * Extends the shared plate boxes with the stress box and takes each entry through the combined
 * table.
 */
#include "obrin2/core/inputs.h"

namespace obrin2 {

namespace {

const std::vector<boxdef>& table() {
  // Built on the first call and kept until the program ends, so references handed out by boxes()
  // stay valid.
  static const std::vector<boxdef> t = [] {
    frame::plateboxoptions<state> o;
    o.ufbleave = " 0.5 < UFb < 2.5 ";
    std::vector<boxdef> v = frame::plateboxes<state, int>(o);
    boxdef sig{"isigx1", +[](state& s) -> float& { return s.in.sigx; }, "##0.0",
               {{+[](const state&, double x) { return x <= 0; }, " Sigx < 0  (compression stress) "}}};
    sig.next = "iproj";
    sig.quantity = "Sigx";
    v.push_back(sig);
    return v;
  }();
  return t;
}

}  // namespace

const std::vector<boxdef>& boxes() { return table(); }

boxoutcome takebox(state& s, std::string_view name, const std::string& text, frame::road r) {
  return frame::takeplatebox(s, table(), name, text, r);
}

}  // namespace obrin2
