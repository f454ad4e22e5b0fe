/*
 * Assigns one built-in case field by field into the caller's records; fields not assigned here
 * keep what they held.
 */
#include "girderchecks/core/girdercase.h"

namespace girderchecks {

void newcase(girderinput& in, profiles::stiffprofile& profile) {
  in.proj = "Project";
  in.ident = "Test";
  in.platemat = 0;
  in.stiffmat = 0;
  in.sniped = 0;
  in.contno = 0;
  in.snipedno = 0;
  in.e = 210000;
  in.ufb = 0.6f;
  in.l1 = 1500;
  in.l2 = 1900;
  in.lg = 6500;
  in.lt = 1500;
  in.s = 600;
  in.as = 4500;
  in.t = 20;
  in.stms = 8;
  // Holds while the ends are continuous; with sniped ends and snipedno 0, setrecommendedfactors
  // replaces it by 0.8.
  in.stks = 1;
  in.sigx1 = -100;
  in.sigx2 = -100;
  in.sigy1 = -30;
  in.p = 0;

  profile.proftype = profiles::proftypes::tbuiltup;
  profile.hprow = 0;
  profile.lrow = 0;
  profile.trow = 0;
  profile.fbrow = 0;
  profile.h = 600;
  profile.b = 300;
  profile.tw = 12;
  profile.tf = 18;
  profile.c = 1;
  profile.r = 1;
  profile.ri = 1;
}

}  // namespace girderchecks
