// The recalculation chain of the stiffened-panel check.
#include "panelchecks/core/checks.h"

#include "frame/core/nocase.h"
#include "frame/core/numerics.h"
#include "panelchecks/core/beamcolumn.h"

namespace panelchecks {

// Only the values listed here are tested; lv and lt are not, so a bad one shows up later in the
// chain, if at all.
std::string nocasereason(const panelinput& in, const profiles::stiffprofile& pr) {
  frame::nocase n;
  n.positive("plate thickness t", in.t);
  n.positive("stiffener span l", in.l);
  n.positive("length of girder S", in.lg);
  n.positive("stiffener spacing s1", in.s[1]);
  n.positive("stiffener spacing s2", in.s[2]);
  n.positive("Young's modulus E", in.e);
  n.positive("plate yield stress fyp", in.fyp);
  n.positive("stiffener yield stress fys", in.fys);
  profiles::nocaseprofile(n, pr);
  return n.reason();
}

// Reads what the last run left. The fault step must be tested as well: a run stopped by
// nocasereason never reaches calceffwidth, so its flags are still those of an earlier run.
bool stiffcheckmade(const panelcase& pc) {
  const calcflags& f = pc.flags;
  return pc.fault.step == 0 && !f.cyerr && !f.ctauerr && f.seerr == 0;
}

notcomputed recommendednotcomputed(const panelcase& pc) {
  notcomputed n;
  if (stiffcheckmade(pc)) return n;
  const panelinput& in = pc.input;
  n.lt = in.ltrecno == 0;
  // The chosen end type decides which pair is marked, so continuous and sniped are never both
  // true.
  n.continuous = !profiles::snipedends(in.sniped) && !profiles::ownfactors(in.contno);
  n.sniped = profiles::snipedends(in.sniped) && !profiles::ownfactors(in.snipedno);
  return n;
}

void stopchain(panelcase& pc, chainreport& report, std::int16_t step, std::string reason) {
  report.stoppedat = step;
  // The reason is moved into the report first and copied from there into the case; reading
  // `reason` after this line would give a moved-from string.
  report.fault = std::move(reason);
  pc.fault.step = report.stoppedat;
  pc.fault.reason = report.fault;
}

chainreport calcchain(panelcase& pc, const profiles::stiffprofile& profile,
                      const profiles::sectionprops& props, chainmode mode) {
  chainreport report;
  std::string nocase = nocasereason(pc.input, profile);
  if (!nocase.empty()) {
    stopchain(pc, report, 1, std::move(nocase));
    return report;
  }
  beamcolumn::stop stop = beamcolumn::runchain([&](std::int16_t& step) {
    if (mode == chainmode::window) {
      std::string m = checklvrange(pc.input);
      if (!m.empty()) report.warnings.push_back(std::move(m));
    }
    // The step number is set before its call, so that a fault thrown inside is reported under the
    // right step: a division by zero in calceffwidth stops at 3.
    step = 2;
    calcstresses(pc, profile);
    step = 3;
    calceffwidth(pc, profile);
    step = 4;
    calcplatebuckl(pc, report.warnings);
    step = 5;
    // A flag leaves the effective widths of the last complete run in the
    // records; the stiffener check must not run on them.
    const calcflags& f = pc.flags;
    return beamcolumn::profilecheck(props, step, noprofilepropsmessage, [&] {
      // stiffcheckmade cannot serve here, since pc.fault still holds the previous run's stop. A
      // set flag skips the check yet returns step 0, so the chain counts as complete.
      if (!f.cyerr && !f.ctauerr && f.seerr == 0) calcstiffbuckl(pc, profile, props);
    });
  });
  // Runs after success too: step 0 and an empty reason clear the fault an earlier run left in the
  // case.
  stopchain(pc, report, stop.step, std::move(stop.reason));
  return report;
}

}  // namespace panelchecks
