#include "halvex/core/state.h"

#include "profiles/core/materials.h"

namespace halvex {

namespace {
constexpr auto variant = profiles::profilevariant::halvex;
}  // namespace

void setdefaults(state& s, const pagemeasure& measure) {
  s.app.curfile = frame::newfilename;
  panelchecks::newcase(s.pc, s.profile, s.props);
  s.pl.fontsize = 11;
  s.pl.drawwidth = 4;
  s.pl.pagelines = 64;
  if (measure) measure(s.pl);
}

std::vector<std::string> readtables(state& s) {
  return profiles::readmatfiles(s.app, s.matpl, s.matst);
}

void followcase(state& s) {
  panelchecks::panelinput& in = s.pc.input;
  profiles::getfyplate(s.matpl, in.platemat, in.t, in.fyp);
  s.stiffprof = profiles::updateprofile(variant, s.profile, s.props, s.matst, in.stiffmat, in.fys).caption;
}

std::vector<std::string> readprofiletables(state& s) { return profiles::readproftables(s.app, s.tables); }

panelchecks::chainreport recalculate(state& s) {
  return panelchecks::calcchain(s.pc, s.profile, s.props, panelchecks::chainmode::window);
}

}  // namespace halvex
