// The recalculation chain of the stiffened-panel check.
#include "panelchecks/core/checks.h"

#include <type_traits>

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "panelchecks/core/beamcolumn.h"

namespace panelchecks {

namespace {

template <class T>
std::string valuetext(T v) {
  if constexpr (std::is_same_v<T, float>) {
    return frame::generalform(v);
  } else {
    return frame::generalform(v, frame::doubledigits);
  }
}

}  // namespace

std::string nocasereason(const panelinput& in, const profiles::stiffprofile& pr) {
  std::string why;
  const auto positive = [&why](const char* what, auto v) {
    if (why.empty() && !(v > 0)) why = std::string(what) + " = " + valuetext(v) + " is not greater than 0";
  };
  const auto notnegative = [&why](const char* what, double v) {
    if (why.empty() && v < 0) why = std::string(what) + " = " + valuetext(v) + " is negative";
  };
  positive("plate thickness t", in.t);
  positive("stiffener span l", in.l);
  positive("length of girder S", in.lg);
  positive("stiffener spacing s1", in.s[1]);
  positive("stiffener spacing s2", in.s[2]);
  notnegative("profile height H", pr.h);
  notnegative("profile width B", pr.b);
  notnegative("web thickness tw", pr.tw);
  notnegative("flange thickness tf", pr.tf);
  notnegative("HP profile dimension c", pr.c);
  notnegative("radius r", pr.r);
  notnegative("inner radius ri", pr.ri);
  return why;
}

bool stiffcheckmade(const panelcase& pc) {
  const calcflags& f = pc.flags;
  return pc.fault.step == 0 && !f.cyerr && !f.ctauerr && f.seerr == 0;
}

notcomputed recommendednotcomputed(const panelcase& pc) {
  notcomputed n;
  if (stiffcheckmade(pc)) return n;
  const panelinput& in = pc.input;
  n.lt = in.ltrecno == 0;
  n.continuous = !profiles::snipedends(in.sniped) && !profiles::ownfactors(in.contno);
  n.sniped = profiles::snipedends(in.sniped) && !profiles::ownfactors(in.snipedno);
  return n;
}

void stopchain(panelcase& pc, chainreport& report, std::int16_t step, std::string reason) {
  report.stoppedat = step;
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
      if (!f.cyerr && !f.ctauerr && f.seerr == 0) calcstiffbuckl(pc, profile, props);
    });
  });
  stopchain(pc, report, stop.step, std::move(stop.reason));
  return report;
}

}  // namespace panelchecks
