#include "wendrix/core/state.h"

#include "profiles/core/materials.h"

namespace wendrix {

void setdefaults(state& s, const pagemeasure& measure) {
  s.app.curfile = frame::newfilename;
  girderchecks::newcase(s.girder, s.profile);
  s.pl.fontsize = 11;
  s.pl.drawwidth = 4;
  s.pl.pagelines = 64;
  if (measure) measure(s.pl);
}

std::vector<std::string> readtables(state& s) {
  return profiles::readmatfiles(s.app, s.matpl, s.matst);
}

void followcase(state& s) {
  girderchecks::girderinput& in = s.girder;
  profiles::getfyplate(s.matpl, in.platemat, in.t, in.fyp);
  s.stiffprof = profiles::updateprofile(variant, s.profile, s.props, s.matst, in.stiffmat, in.fys).caption;
}

std::vector<std::string> readprofiletables(state& s) { return profiles::readproftables(s.app, s.tables); }

girderchecks::girderreport recalculate(state& s) {
  return girderchecks::calcgirder(s.girder, s.profile, s.props, s.matpl, s.matst, s.results);
}

}  // namespace wendrix
