// The girder recalculation: yield lookups, effective flanges, buckling.
#include "frame/core/numerics.h"
#include "girderchecks/core/checks.h"
#include "panelchecks/core/beamcolumn.h"
#include "profiles/core/materials.h"

namespace girderchecks {

girderreport calcgirder(girderinput& in, const profiles::stiffprofile& profile,
                        const profiles::sectionprops& props, const frame::mattable& matpl,
                        const frame::mattable& matst, girderresults& r) {
  profiles::getfyplate(matpl, in.platemat, in.t, in.fyp);
  profiles::getfystiff(matst, in.stiffmat, props.tmat, in.fys);
  // The factors follow the case even when no check can be made on it.
  setrecommendedfactors(in);
  const panelchecks::beamcolumn::stop stop = panelchecks::beamcolumn::runchain([&](std::int16_t& step) {
    calcgirdeffw(in, r);
    step = 2;
    return panelchecks::beamcolumn::profilecheck(props, step, noprofilepropsmessage, [&] {
      if (!r.sepnotpositive && !r.segnotpositive) calcgirdbuckl(in, profile, props, r);
    });
  });
  girderreport report;
  report.stoppedat = stop.step;
  report.fault = stop.reason;
  r.fault.step = report.stoppedat;
  r.fault.reason = report.fault;
  return report;
}

}  // namespace girderchecks
