/*
 * Starts a new case, runs the lookups for a loaded one and recalculates, all on the caller's
 * single state object.
 */
#include "halvex/core/state.h"

#include "profiles/core/materials.h"

namespace halvex {

namespace {
// Tells the shared followcase which program's variant to apply.
constexpr auto variant = profiles::profilevariant::halvex;
}  // namespace

void setdefaults(state& s, const pagemeasure& measure) {
  panelchecks::newcase(s.pc, s.profile, s.props);
  profiles::newfileandpage(s, measure);
}

void followcase(state& s) { profiles::followcase(s, variant, s.pc.input); }

panelchecks::chainreport recalculate(state& s) {
  s.app.changes.calculate();
  return panelchecks::calcchain(s.pc, s.profile, s.props, panelchecks::chainmode::window);
}

}  // namespace halvex
