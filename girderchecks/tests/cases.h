// Girder cases shared by the girder-check tests.
#pragma once

#include <gtest/gtest.h>

#include "frame/core/mattable.h"
#include "girderchecks/core/checks.h"
#include "girderchecks/core/girdercase.h"
#include "profiles/core/profile.h"

namespace girdertest {

// A girder case with its profile records. The material tables are empty,
// so the yield lookups of the recalculation leave fyp and fys as set.
struct fixture {
  girderchecks::girderinput in;
  profiles::stiffprofile profile;
  profiles::sectionprops props;
  girderchecks::girderresults r;
  frame::mattable matpl, matst;

  girderchecks::girderreport run() {
    return girderchecks::calcgirder(in, profile, props, matpl, matst, r);
  }
  // The profile's section properties, as a profile dialog computes them.
  void profileprops() {
    profiles::calcstiffprop(profiles::profilevariant::wendrix, profile.proftype, profile, props);
  }
};

// The first worked example: a continuous T built-up girder 600 x 200 x 10
// x 20 (A 9800, Aw 5800, Af 4000, ez 412.449, Iy 375,787,891, Iz
// 13,333,333) under a 10 mm plate, spacings 2000 and 2000, S = St = 6000,
// s 600, As 3303, Sigx -80 and -20, Sigy -90, p 0.06, E 210000, ufb 0.6,
// fyp 355, fys 345, the user's factors k 1 and 1, m 8 and 8.
inline fixture tgirder() {
  fixture f;
  auto& in = f.in;
  in.e = 210000;
  in.ufb = 0.6f;
  in.fyp = 355;
  in.fys = 345;
  in.t = 10;
  in.s = 600;
  in.l1 = 2000;
  in.l2 = 2000;
  in.lg = 6000;
  in.lt = 6000;
  in.as = 3303;
  in.sigx1 = -80;
  in.sigx2 = -20;
  in.sigy1 = -90;
  in.p = 0.06;
  in.contno = 1;
  in.stkpc = 1;
  in.stksc = 1;
  in.stmpc = 8;
  in.stmsc = 8;
  in.stks = 1;
  in.stms = 8;
  f.profile.proftype = profiles::proftypes::tbuiltup;
  f.profile.h = 600;
  f.profile.b = 200;
  f.profile.tw = 10;
  f.profile.tf = 20;
  f.profileprops();
  return f;
}

// The second worked example: a continuous flat bar 350 x 30 (A = Aw =
// 10500, ez 175, Iy 107,187,500) under a 45 mm plate, spacings 2000 and
// 2000, S 3000, St 1500, s 600, As 1500, Sigx -50 and -50, Sigy -60,
// p -0.10 (plate side), E 210000, ufb 0.6, fyp 335, fys 345, the user's
// factors k 0.6 plate induced and 1 girder induced, m 16 and 8.
inline fixture flatbar() {
  fixture f;
  auto& in = f.in;
  in.e = 210000;
  in.ufb = 0.6f;
  in.fyp = 335;
  in.fys = 345;
  in.t = 45;
  in.s = 600;
  in.l1 = 2000;
  in.l2 = 2000;
  in.lg = 3000;
  in.lt = 1500;
  in.as = 1500;
  in.sigx1 = -50;
  in.sigx2 = -50;
  in.sigy1 = -60;
  in.p = -0.10;
  in.contno = 1;
  in.stkpc = 0.6;
  in.stksc = 1;
  in.stmpc = 16;
  in.stmsc = 8;
  in.stks = 1;
  in.stms = 8;
  f.profile.proftype = profiles::proftypes::fbbuiltup;
  f.profile.h = 350;
  f.profile.tw = 30;
  f.profileprops();
  return f;
}

// The text of a row as the results block prints it.
inline std::string rowtext(const girderchecks::ufline& row) {
  return row.label + row.terms + row.uftext + row.limittext;
}

}  // namespace girdertest
