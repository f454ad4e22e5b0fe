// The girder recalculation: yield lookups, effective flanges, buckling.
#include "frame/core/numerics.h"
#include "girderchecks/core/checks.h"
#include "profiles/core/materials.h"

namespace girderchecks {

girderreport calcgirder(girderinput& in, const profiles::stiffprofile& profile,
                        const profiles::sectionprops& props, const frame::mattable& matpl,
                        const frame::mattable& matst, girderresults& r) {
  profiles::getfyplate(matpl, in.platemat, in.t, in.fyp);
  profiles::getfystiff(matst, in.stiffmat, props.tmat, in.fys);
  // The factors follow the case even when no check can be made on it.
  setrecommendedfactors(in);
  girderreport report;
  std::int16_t step = 1;
  try {
    calcgirdeffw(in, r);
    step = 2;
    if (!props.valid) {
      // The properties belong to an earlier profile: no result may be
      // computed from them for this one.
      report.stoppedat = step;
      report.fault = noprofilepropsmessage;
    } else if (!r.sepnotpositive && !r.segnotpositive) {
      calcgirdbuckl(in, profile, props, r);
    }
  } catch (const num::fault& f) {
    report.stoppedat = step;
    report.fault = f.what();
  } catch (const profiles::profiletypeerror& e) {
    report.stoppedat = step;
    report.fault = e.what();
  }
  r.fault.step = report.stoppedat;
  r.fault.reason = report.fault;
  return report;
}

}  // namespace girderchecks
