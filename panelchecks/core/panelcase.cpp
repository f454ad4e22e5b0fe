/*
 * Fills the input record, profile dimensions and tmat in place with a starting case; fields not
 * assigned here, such as fyp, ssum and the result rows, keep what they held.
 */
#include "panelchecks/core/panelcase.h"

namespace panelchecks {

void newcase(panelcase& pc, profiles::stiffprofile& profile, profiles::sectionprops& props) {
  panelinput& in = pc.input;
  in.proj = "Project";
  in.ident = "Test";
  in.platemat = 0;
  in.stiffmat = 0;
  in.uls = 0;
  in.sniped = 0;
  in.contno = 0;
  in.snipedno = 0;
  in.ltrecno = 0;
  in.sigx1 = -100;
  in.sigx2 = -100;
  in.sigy1 = -30;
  in.sigy3 = -30;
  in.tau = 40;
  // Zero pressure makes calcplatebuckl skip the lateral check and showresults omit its rows.
  in.p = 0;
  in.e = 210000;
  in.ufb = 0.6f;
  in.l = 3000;
  in.t = 20;
  in.s[1] = 600;
  in.s[2] = 600;
  in.lt = 3000;
  // Equal to l, so calcplatebuckl takes its lv == l branch for ky and sy.
  in.lv[1] = 3000;
  in.lv[2] = 3000;
  in.lg = 3000;
  in.nfields = 2;
  in.stkpc = 1.0f;
  in.stksc = 1;
  in.stmpc = 8.0f;
  in.stmsc = 8;
  in.stks = 0.8f;
  in.stms = 8.0f;
  pc.flags.cyerr = false;

  profile.proftype = profiles::proftypes::lbuiltup;
  profile.hprow = 0;
  profile.lrow = 0;
  profile.trow = 0;
  profile.fbrow = 0;
  profile.h = 200;
  profile.b = 90;
  profile.tw = 9;
  profile.tf = 12;
  profile.c = 1;
  profile.r = 1;
  profile.ri = 1;
  props.tmat = 12;
}

}  // namespace panelchecks
