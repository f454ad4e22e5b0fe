// The girder recalculation: yield lookups, effective flanges, buckling.
#include <span>
#include <string>
#include <utility>

#include "frame/core/nocase.h"
#include "frame/core/numerics.h"
#include "girderchecks/core/checks.h"
#include "panelchecks/core/beamcolumn.h"
#include "profiles/core/materials.h"

namespace girderchecks {

// Tests only fields held as double; the float inputs, such as l2 and stmpc, are not looked at
// here.
const char* missinginput(const girderinput& in) {
  struct input {
    double v;
    const char* name;
  };
  const bool continuous = !profiles::snipedends(in.sniped);
  // Only the selector of the girder's own end counts: sniped = 1, snipedno = 0 and contno = 1
  // gives false, and no factor is examined.
  const bool own = profiles::ownfactors(continuous ? in.contno : in.snipedno);
  const input inputs[] = {
      {in.l1, "girder spacing l1"},
      {in.lg, "girder span S"},
      {in.lt, "lateral supports St"},
      {in.s, "stiffener spacing s"},
      {in.t, "plate thickness t"},
      {in.sigx1, "Sigx1"},
      {in.sigy1, "Sigy"},
      {in.p, "p"},
  };
  for (const input& i : inputs) {
    if (novalue(i.v)) return i.name;
  }
  if (!own) return nullptr;
  const input continuousfactors[] = {
      {in.stkpc, "buckling length, plate induced"},
      {in.stksc, "buckling length, girder induced"},
      {in.stmsc, "moment factor, girder induced"},
  };
  const input snipedfactors[] = {{in.stks, "buckling length, sniped girder"}};
  // The arrays differ in length, so both become spans to give the conditional one type.
  for (const input& i : continuous ? std::span<const input>(continuousfactors) : std::span<const input>(snipedfactors)) {
    if (novalue(i.v)) return i.name;
  }
  return nullptr;
}

std::string nocasereason(const girderinput& in, const profiles::stiffprofile& profile) {
  frame::nocase n;
  n.positive("girder spacing l1", in.l1);
  n.positive("girder spacing l2", in.l2);
  n.positive("girder span S", in.lg);
  n.positive("lateral supports St", in.lt);
  n.positive("stiffener spacing s", in.s);
  n.positive("plate thickness t", in.t);
  n.positive("Young's modulus E", in.e);
  n.positive("plate yield stress fyp", in.fyp);
  n.positive("girder yield stress fys", in.fys);
  profiles::nocaseprofile(n, profile);
  return n.reason();
}

// When a run stops early, r can still hold numbers of the run before, so look at r.fault before
// anything else in r.
girderreport calcgirder(girderinput& in, const profiles::stiffprofile& profile,
                        const profiles::sectionprops& props, const frame::mattable& matpl,
                        const frame::mattable& matst, girderresults& r) {
  // The lookups come first because nocasereason tests fyp and fys.
  profiles::getfyplate(matpl, in.platemat, in.t, in.fyp);
  profiles::getfystiff(matst, in.stiffmat, props.tmat, in.fys);
  // The factors follow the case even when no check can be made on it.
  setrecommendedfactors(in);
  girderreport report;
  if (const char* missing = missinginput(in)) {
    // Said before any step breaks down on it, in the window's words.
    report.stoppedat = 1;
    report.fault = std::string(missing) + " has no value";
  } else if (std::string nocase = nocasereason(in, profile); !nocase.empty()) {
    report.stoppedat = 1;
    report.fault = std::move(nocase);
  } else {
    const panelchecks::beamcolumn::stop stop = panelchecks::beamcolumn::runchain([&](std::int16_t& step) {
      calcgirdeffw(in, r);
      // Set once the widths are done, so a fault from here on is reported as step 2, not 1.
      step = 2;
      return panelchecks::beamcolumn::profilecheck(props, step, noprofilepropsmessage, [&] {
        // Skipping the check is no fault: the flags carry the outcome. With s = 600, l1 = l2 = 300
        // and beta = 0.5, C is 1 and each plate-induced width is 600 (1 - 0.05 x 25) = -150.
        if (!r.sepnotpositive && !r.segnotpositive) calcgirdbuckl(in, profile, props, r);
      });
    });
    report.stoppedat = stop.step;
    report.fault = stop.reason;
  }
  // Written on all three paths, so a complete run also overwrites the fault of an earlier one.
  r.fault.step = report.stoppedat;
  r.fault.reason = report.fault;
  return report;
}

}  // namespace girderchecks
