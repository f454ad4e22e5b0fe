#include "obrin1/core/report.h"

#include "frame/core/numerics.h"
#include "frame/core/mattable.h"
#include "frame/core/numfmt.h"
#include "frame/core/resultrow.h"
#include "obrin1/core/calcplate.h"
#include "obrin1/core/sketch.h"

namespace obrin1 {

void printreport(state& s, frame::surface& p, const frame::reportstamp& when) {
  using frame::fmt;
  const plateinput& in = s.in;
  const plateresults& r = s.res;
  const bool sls = in.uls == 0;
  const bool lateral = in.p != 0;
  const bool computed = s.calc.computed;

  frame::platereportpage g(p, s.pl);
  g.setup();
  g.titleblock(frame::calculator::obrin1);
  g.jobdata(in.proj, in.ident, s.app.curfile, when);

  // INPUT: the rows below the room of the sketch.
  g.heading(17, "INPUT:");
  g.rowcolumns(4);
  int y = firstinputline;
  g.row(y, "Buckling control:", "", sls ? "SLS" : "ULS", sls ? "Elastic buckling" : "Post buckling");
  g.row(++y, "Basic Usage Factor", "UFb", fmt(in.ufb, "0.00"));
  g.row(++y, "Material:", "", frame::rowname(s.matpl, in.platemat));
  g.row(++y, "Material yield stress", "SigF", fmt(in.fyp, "###"), "MPa");
  g.row(++y, "Youngs modulus", "E", fmt(in.e, "0.00E+0"), "MPa");
  g.row(++y, "Plate geometry", "l", fmt(in.l, "#####"), "mm");
  g.row(++y, "", "s", fmt(in.s, "#####"), "mm");
  g.row(++y, "", "t", fmt(in.t, "##0.0"), "mm");
  g.row(++y, "Plate stresses", "Sigx1", fmt(in.sigx1, "###0.0"), "MPa");
  g.row(++y, "+ = tension", "Sigx2", fmt(in.sigx2, "###0.0"), "MPa");
  g.row(++y, "", "Sigy1", fmt(in.sigy1, "###0.0"), "MPa");
  g.row(++y, "", "Sigy3", fmt(in.sigy3, "###0.0"), "MPa");
  g.row(++y, "", "Tau", fmt(in.tau, "###0.0"), "MPa");
  if (lateral) g.row(++y, "Lateral load", "p", fmt(in.p, "##0.000"), "MPa");

  // OUTPUT: the table of the three checks.
  g.heading(y + 3, "OUTPUT:");
  const int h = y + 6;
  p.setfontsize(s.pl.fontsize - 1);
  const double lm = g.lm();
  const double x0 = lm, x1 = lm + 23, x2 = lm + 34, x3 = lm + 42;
  const double x4 = num::roundeven(lm + 53), x5 = lm + 63, x6 = lm + 73, x7 = lm + 83, x8 = lm + 93;
  const int k = lateral ? 3 : 2;
  g.at(x0 + 1, h, "Calculation");
  g.endingat(x2 - 1, h, "von Mises");
  g.endingat(x3 - 2, h, " Red");
  g.endingat(x4 - 2, h, "SigEx");
  g.endingat(x5 - 2, h, "SigEy");
  g.endingat(x6 - 2, h, "TauE");
  g.endingat(x7 - 3, h, "Sigcr");
  g.at(x7 + 2, h, "Usage");
  g.rule(h, x0, x8);
  g.at(x0 + 1, h + 1, "Control");
  g.endingat(x2 - 3, h + 1, "(MPa)");
  g.endingat(x3 - 2, h + 1, "slend");
  g.centred(x3, x6, h + 1, "Elastic buckling stress (MPa)");
  g.endingat(x7 - 2, h + 1, "(MPa)");
  g.at(x7 + 2, h + 1, "factor");
  for (double x : {x0, x1, x2, x3, x6, x7, x8}) g.vertical(x, h, h + 2 + k);

  // A row of a calculation that stopped shows no numbers.
  const auto notcalculated = [&](int line) { g.centred(x3, x6, line, frame::notcalculatedtext); };
  g.at(x0 + 1, h + 2, "Stress x)");
  if (computed) {
    g.cell(x1, x2 - 3, h + 2, fmt(r.stvm, "#0.0"));
    g.cell(x7, x8 - 3, h + 2, fmt(r.stuf, "#0.00"));
  } else {
    notcalculated(h + 2);
  }
  g.rule(h + 2, x0, x8);
  g.at(x0 + 1, h + 3, limitstatetext(in.uls));
  if (computed) {
    // The three elastic buckling stresses share one column: each cell
    // begins where the one before it ends.
    g.cell(x1, x2 - 3, h + 3, fmt(r.buvm, "#0.0"));
    g.cell(x2, x3 - 2, h + 3, fmt(r.lambda, "#0.00"));
    g.cell(x3, x4 - 2, h + 3, fmt(r.sigex, "#0.0"));
    g.cell(x4 - 2, x5 - 2, h + 3, fmt(r.sigey, "#0.0"));
    g.cell(x5 - 2, x6 - 2, h + 3, fmt(r.taue, "#0.0"));
    g.cell(x6, x7 - 2, h + 3, fmt(sls ? r.sigcrsls : r.sigcruls, "#0.0"));
    g.cell(x7, x8 - 3, h + 3, fmt(sls ? r.ufbucksls : r.ufbuckuls, "#0.00"));
  } else {
    notcalculated(h + 3);
  }
  if (lateral) {
    p.setdrawwidth(s.pl.drawwidth - 2);
    g.rule(h + 3, x0, x8);
    g.at(x0 + 1, h + 4, "Lat ch 3.3.5");
    if (computed) {
      g.cell(x1, x2 - 3, h + 4, fmt(r.lavm, "#0.0"));
      g.cell(x6, x7 - 2, h + 4, fmt(r.pallow, "#0.000"));
      // "not passed" is wider than a number: smaller, and ending near the
      // column's rule, it stays inside its column.
      if (r.latnotpassed) {
        p.setfontsize(s.pl.fontsize - 3);
        g.endingat(x8 - 1, h + 4, frame::notpassedtext);
        p.setfontsize(s.pl.fontsize - 1);
      } else {
        g.cell(x7, x8 - 3, h + 4, fmt(r.uflat, "#0.00"));
      }
    } else {
      notcalculated(h + 4);
    }
  }
  g.rule(h + k + 1, x0, x8);
  p.setdrawwidth(s.pl.drawwidth);
  g.rule(h + 2 + k, x0, x8);

  // The footnote and the permissible usage factors.
  const int f = h + 2 + k;
  g.at(lm, f, "x) Max of the four corners and in the middle of the plate");
  const double xb = lm + p.textwidth("Permissible usage factor ");
  const double xc = xb + p.textwidth("- Buckling/lateral control:") + 4;
  g.at(lm, f + 1, "Permissible usage factor ");
  g.at(xb, f + 1, "- Stress control:");
  frame::printwithin(p, xc, g.right(), f + 1, fmt(in.ufb, "0.00"), false);
  g.at(xb, f + 2, "- Buckling/lateral control:");
  frame::printwithin(p, xc, g.right(), f + 2, fmt(1.1 * static_cast<double>(in.ufb), "0.00"), false);
  if (!computed) {
    // The reason may be longer than the page is wide: broken at blanks.
    p.setfontsize(s.pl.fontsize - 2);
    g.wrapped(lm, f + 3, s.calc.why);
  }

  // The sketch rises from the first input row into the lines above it.
  g.sketch(firstinputline, [&in](frame::surface& page, double x, double y) {
    drawplate(page, x, y, in);
  });
}

}  // namespace obrin1
