#include "halvex/core/state.h"

#include "profiles/core/materials.h"

namespace halvex {

namespace {
constexpr auto variant = profiles::profilevariant::halvex;
}  // namespace

void setdefaults(state& s, const pagemeasure& measure) {
  panelchecks::newcase(s.pc, s.profile, s.props);
  profiles::newfileandpage(s, measure);
}

void followcase(state& s) { profiles::followcase(s, variant, s.pc.input); }

namespace {

// A material table that could not be read gives no yield stress; unless
// one came from elsewhere (a batch header), the case has none and is no
// case, and the red line says which table is missing rather than which
// value is 0.
bool noyield(const frame::mattable& table, float fy) { return table.last < 0 && !(fy > 0); }

std::string unreadtable(const char* which, const char* file) {
  return std::string("the ") + which + " material table " + file +
         " could not be read: there is no yield stress";
}

}  // namespace

panelchecks::chainreport recalculate(state& s) {
  const panelchecks::panelinput& in = s.pc.input;
  panelchecks::chainreport r;
  if (noyield(s.matpl, in.fyp)) {
    panelchecks::stopchain(s.pc, r, 1, unreadtable("plate", frame::platetablefile));
    return r;
  }
  if (noyield(s.matst, in.fys)) {
    panelchecks::stopchain(s.pc, r, 1, unreadtable("stiffener", frame::stiffenertablefile));
    return r;
  }
  return panelchecks::calcchain(s.pc, s.profile, s.props, panelchecks::chainmode::window);
}

}  // namespace halvex
