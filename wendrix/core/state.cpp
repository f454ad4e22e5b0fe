/*
 * Forwards to the shared girder and profile code; after a load, followcase fills s.props before
 * recalculate reads them.
 */
#include "wendrix/core/state.h"

namespace wendrix {

void setdefaults(state& s, const pagemeasure& measure) {
  girderchecks::newcase(s.girder, s.profile);
  profiles::newfileandpage(s, measure);
}

void followcase(state& s) { profiles::followcase(s, variant, s.girder); }

girderchecks::girderreport recalculate(state& s) {
  // Noted before the check, so also when that stops on a fault.
  s.app.changes.calculate();
  return girderchecks::calcgirder(s.girder, s.profile, s.props, s.matpl, s.matst, s.results);
}

}  // namespace wendrix
