// Case builders shared by the panel-check tests.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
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

// The inputs the check tests vary, with the values of the worked case
// (the new case with fyp 235), and the stress distribution of them.
struct caseedit {
  float s1 = 600, s2 = 600, lv1 = 3000, lv2 = 3000;
  double sigx1 = -100;
  float sigx2 = -100;
  double sigy1 = -30;
  float sigy3 = -30;
  double t = 20;
  float fyp = 235;
  double tau = 40;
  float p = 0;
  double l = 3000;
  std::int16_t uls = 0;
  std::int16_t type = 1;
  double b = 90;
};

inline fixture distributed(const caseedit& c) {
  fixture f = newcase();
  auto& in = f.pc.input;
  in.s[1] = c.s1;
  in.s[2] = c.s2;
  in.lv[1] = c.lv1;
  in.lv[2] = c.lv2;
  in.sigx1 = c.sigx1;
  in.sigx2 = c.sigx2;
  in.sigy1 = c.sigy1;
  in.sigy3 = c.sigy3;
  in.t = c.t;
  in.fyp = c.fyp;
  in.tau = c.tau;
  in.p = c.p;
  in.l = c.l;
  in.uls = c.uls;
  f.profile.proftype = c.type;
  f.profile.b = c.b;
  panelchecks::calcstresses(f.pc, f.profile);
  return f;
}

// Names parameterised tests after their case's `name`: letters and digits
// kept, everything else '_'.
struct byname {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    std::string n = info.param.name;
    for (char& ch : n) {
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return n;
  }
};

}  // namespace casetest
