// Case builders shared by the panel-check tests.
#pragma once

#include <string>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "panelchecks/core/checks.h"
#include "panelchecks/core/panelcase.h"
#include "profiles/core/materials.h"
#include "profiles/core/profile.h"

namespace casetest {

// A panel case with its profile records.
struct fixture {
  panelchecks::panelcase pc;
  profiles::stiffprofile profile;
  profiles::sectionprops props;

  panelchecks::chainreport run(panelchecks::chainmode mode = panelchecks::chainmode::window) {
    return panelchecks::calcchain(pc, profile, props, mode);
  }
};

// The new case as the program starts it: the new-case values, the shipped
// material tables (S235JRG2 for plate and stiffener), the plate yield
// stress for t = 20 (225), the section properties of the L 200 x 90 x 9 x 12
// and the stiffener yield stress for tmat = 12 (235).
inline fixture newcase() {
  fixture f;
  panelchecks::newcase(f.pc, f.profile, f.props);
  frame::appstate app;
  app.apppath = KORVEL_DATA_DIR;
  frame::mattable matpl, matst;
  profiles::readmatfiles(app, matpl, matst);
  profiles::getfyplate(matpl, f.pc.input.platemat, f.pc.input.t, f.pc.input.fyp);
  profiles::calcstiffprop(profiles::profilevariant::halvex, f.profile.proftype, f.profile,
                          f.props, matst, f.pc.input.stiffmat, f.pc.input.fys);
  return f;
}

// The case of the worked examples: the new case with fyp = fys = 235.
inline fixture workedcase() {
  fixture f = newcase();
  f.pc.input.fyp = 235;
  f.pc.input.fys = 235;
  return f;
}

}  // namespace casetest
