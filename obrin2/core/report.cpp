/*
 * Prints the case and its last results on one page, running no check of its own. The page object
 * is built on the surface and the state's page record, then setup, title box, job data, the INPUT
 * and OUTPUT tables and the sketch follow in that order. The limit state picks which resistance
 * and usage factor appear, and status.computed decides whether the result rows hold numbers or a
 * fixed text.
 */
#include "obrin2/core/report.h"

#include "frame/core/mattable.h"
#include "frame/core/numfmt.h"
#include "obrin2/core/calcplate.h"
#include "obrin2/core/sketch.h"

namespace obrin2 {

void printreport(state& s, frame::surface& p, const frame::reportstamp& when) {
  using frame::fmt;
  const plateinput& in = s.in;
  const plateresults& r = s.res;
  const bool sls = in.uls == 0;
  frame::platereportpage g(p, s.pl);

  g.setup();
  g.titleblock(frame::calculator::obrin2);
  g.jobdata(in.proj, in.ident, s.app.curfile, when);

  g.heading(17, "INPUT:");
  g.rowcolumns(6);
  int y = firstinputline;
  g.row(y++, "Buckling control:", "", sls ? "SLS" : "ULS", sls ? "Elastic buckling" : "Post buckling");
  g.row(y++, "Basic usage factor:", "UFb", fmt(in.ufb, "0.00"));
  g.row(y++, "Material:", "", frame::rowname(s.matpl, in.platemat));
  g.row(y++, "Material yield stress", "SigF", fmt(in.fyp, "###"), "MPa");
  g.row(y++, "Youngs modulus", "E", fmt(in.e, "0.00E+0"), "MPa");
  g.row(y++, "Plate geometry", "l", fmt(in.l, "#####"), "mm");
  g.row(y++, "", "s", fmt(in.s, "#####"), "mm");
  g.row(y++, "", "t", fmt(in.t, "##0.0"), "mm");
  // The ninth input row, so y is 40 here, three lines above the OUTPUT heading at 43.
  g.row(y, "Plate stress", "Sigx", fmt(in.sigx, "###0.0"), "MPa");

  g.heading(outputheadline, "OUTPUT:");
  if (s.status.computed) {
    g.row(46, "Elastic buckling stress", "SigEx", fmt(r.sigex, "#0.0"), "MPa");
    g.row(47, "Reduced slenderness", "lamda", fmt(r.lambda, "#0.00"));
    g.row(48, "Buckling resistance", "Sigcr", fmt(sls ? r.sigcrsls : r.sigcruls, "#0.0"), "MPa");
    // ufbucksls is a double and ufbuckuls a float: a single conditional inside fmt would widen the
    // float to double first.
    g.row(50, "Usage factor", "UF", sls ? fmt(r.ufbucksls, "#0.00") : fmt(r.ufbuckuls, "#0.00"));
  } else {
    g.row(46, "Elastic buckling stress", "SigEx", frame::notcalculatedtext);
    g.row(47, "Reduced slenderness", "lamda", frame::notcalculatedtext);
    g.row(48, "Buckling resistance", "Sigcr", frame::notcalculatedtext);
    g.row(50, "Usage factor", "UF", frame::notcalculatedtext);
  }
  g.row(52, "Permissible Usage Factor", "UFp", fmt(permissible(in), "#0.00"));
  if (!s.status.computed) g.wrapped(g.lm(), whyline, s.status.why);

  g.sketch(firstinputline, [](frame::surface& page, double x0, double y0) { drawplate(page, x0, y0); });
}

}  // namespace obrin2
