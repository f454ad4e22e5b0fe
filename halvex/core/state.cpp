#include "halvex/core/state.h"

#include "frame/core/numerics.h"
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
  try {
    s.stiffprof = profiles::calcstiffprop(variant, s.profile.proftype, s.profile, s.props, s.matst,
                                          in.stiffmat, in.fys);
  } catch (const num::fault&) {
    s.stiffprof = std::string(profiles::designationprefix(s.profile.proftype)) +
                  "- invalid dimensions, no section properties";
  } catch (const profiles::profiletypeerror& e) {
    s.stiffprof = e.what();
  }
}

std::string profilefault(const state& s) {
  profiles::stiffprofile profile = s.profile;
  profiles::sectionprops props = s.props;
  try {
    profiles::calcstiffprop(variant, profile.proftype, profile, props);
  } catch (const num::fault& f) {
    return f.what();
  } catch (const profiles::profiletypeerror& e) {
    return e.what();
  }
  return {};
}

panelchecks::chainreport recalculate(state& s) {
  return panelchecks::calcchain(s.pc, s.profile, s.props, panelchecks::chainmode::window,
                                profilefault(s));
}

}  // namespace halvex
