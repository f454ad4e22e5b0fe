// The recalculation chain of the stiffened-panel check.
#include "panelchecks/core/checks.h"

#include "frame/core/numerics.h"

namespace panelchecks {

chainreport calcchain(panelcase& pc, const profiles::stiffprofile& profile,
                      const profiles::sectionprops& props, chainmode mode) {
  chainreport report;
  std::int16_t step = 1;
  try {
    if (mode == chainmode::window) {
      std::string m = checklvrange(pc.input);
      if (!m.empty()) report.warnings.push_back(std::move(m));
    }
    step = 2;
    calcstresses(pc, profile);
    step = 3;
    calceffwidth(pc, profile);
    step = 4;
    calcplatebuckl(pc, report.warnings);
    step = 5;
    const calcflags& f = pc.flags;
    if (!props.valid) {
      // The properties belong to an earlier profile: no stiffener result
      // may be computed from them for this one.
      report.stoppedat = step;
      report.fault = noprofilepropsmessage;
    } else if (mode == chainmode::batch || (!f.cyerr && !f.ctauerr && f.seerr == 0)) {
      calcstiffbuckl(pc, profile, props);
    }
  } catch (const num::fault& f) {
    report.stoppedat = step;
    report.fault = f.what();
  } catch (const profiles::profiletypeerror& e) {
    report.stoppedat = step;
    report.fault = e.what();
  }
  pc.fault.step = report.stoppedat;
  pc.fault.reason = report.fault;
  return report;
}

}  // namespace panelchecks
