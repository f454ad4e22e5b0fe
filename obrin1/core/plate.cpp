/*
 * Fills a state with the starting case and report page.
 */
#include "obrin1/core/plate.h"

namespace obrin1 {

void setdefaults(state& s, const pagemeasure& measure) {
  s.app.curfile = frame::newfilename;
  plateinput& in = s.in;
  in.proj = "Project";
  in.ident = "Test";
  in.platemat = 0;
  in.sigx1 = -100;
  in.sigx2 = -100;
  in.e = 210000;
  in.ufb = 0.6f;
  in.uls = 0;
  in.l = 3000;
  in.s = 2000;
  in.t = 20;
  in.sigy1 = -30;
  in.sigy3 = -20;
  in.tau = 40;
  in.p = 0;
  s.pl.fontsize = 11;
  s.pl.drawwidth = 4;
  if (measure) measure(s.pl);
  s.pl.pagelines = 64;
  // Must follow the measurement: the margin is a tenth of the columns, so 80 columns give 8.
  s.pl.leftmargin = 0.1 * s.pl.pagecols;
}

}  // namespace obrin1
