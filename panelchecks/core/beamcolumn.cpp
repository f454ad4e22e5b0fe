/*
 * Computes the buckling strengths and usage factors of a profile acting together with a strip of
 * plate, and formats them as four result rows. The effective section comes first, since its radius
 * of gyration feeds the Euler stress and its axis distances feed the column strengths. The
 * torsional strength must precede the free-side column strength, which takes it as its starting
 * value; the plate side starts instead from a yield stress mixed by area. The functions keep no
 * state between calls, so results depend on the arguments alone.
 */
#include "panelchecks/core/beamcolumn.h"

#include <cmath>

#include "frame/core/numfmt.h"
#include "panelchecks/core/internal.h"

namespace panelchecks::beamcolumn {

using detail::sq;
using num::sgl;
namespace pt = profiles::proftypes;

factors recommendedcontinuous(double p) {
  factors f;
  if (p > 0) {
    f.kfree = 0.6;
    f.mfree = 16;
  } else if (p < 0) {
    f.kplate = 0.6;
    f.mplate = 16;
  }
  return f;
}

// Distances are taken from the plate's mid-plane, so the plate strip adds area but no first
// moment. With A = 2000, ez = 100, t = 10, se = 500 and height 200: ae = 7000, zp = 2000 * 105 /
// 7000 = 30 and zt = 205 - 30 = 175.
section effectivesection(const profiles::sectionprops& sp, double height, double t, double se) {
  section s;
  s.ae = num::dbl(sp.a + se * t);
  s.zp = num::div(sp.a * (sp.ez + t / 2), s.ae);
  s.zt = (height + t / 2) - s.zp;
  // Plate and profile each give their own second moment plus area times squared distance to the
  // common axis, so zp must be known before this step.
  s.inertia = num::dbl(se * t * t * t / 12 + sp.iy + sp.a * sq(sp.ez + t / 2 - s.zp) +
                       se * t * s.zp * s.zp);
  s.wp = num::div(s.inertia, s.zp);
  s.ws = num::div(s.inertia, s.zt);
  s.i = num::sqrt(num::div(s.inertia, s.ae));
  return s;
}

double eulerstress(double e, double i, double k, double span) {
  return num::div(num::pi2 * e * i * i, sq(k * span));
}

// The smaller root of the column quadratic. For mu = 0 and lambda = 1 it gives f; for mu = 0.2 and
// lambda = 1, F = 2.2 and the result is about 0.64 f. Lambda = 0 has no value here because of the
// division by 2 lambda^2.
double perry(double f, double lambda, double mu) {
  const double l2 = lambda * lambda;
  const double big = sgl(1 + mu + l2);
  return num::div(f * (big - num::sqrt(big * big - 4 * l2)), 2 * l2);
}

double torsionbeta(int type, const profiles::stiffprofile& pr, double t, double spacing,
                   double eta) {
  const double hw = (type == pt::fbtable || type == pt::fbbuiltup) ? pr.h : pr.h - pr.tf;
  // The test on eta keeps the root's argument from going negative. C = 0 gives beta = 1, C = 0.2
  // gives 2, and a very large C approaches 3.
  const double ct = eta > 1 ? 0.0
                            : num::dbl(4 * num::div(hw, spacing) * sq(num::div(t, pr.tw)) *
                                       num::div(t, pr.tw) * num::sqrt(1 - eta));
  return num::div(3 * ct + 0.2, ct + 0.2);
}

torsion torsionalstrength(int type, const profiles::stiffprofile& pr,
                          const profiles::sectionprops& sp, double beta, double e, double lt,
                          double fys) {
  const double gmod = e / 2.6;
  torsion r;
  if (type == pt::fbtable || type == pt::fbbuiltup || type == pt::rhs || type == pt::u) {
    r.siget = sgl(gmod * sq(num::div(pr.tw, pr.h)) * (beta + 2 * sq(num::div(pr.h, lt))));
  } else {
    const double hweb = type == pt::ibuiltup ? pr.h - 2 * pr.tf : pr.h - pr.tf;
    const double aw = sp.aw, af = sp.af;
    const single first = sgl(num::div(beta * gmod * (aw + af * sq(num::div(pr.tf, pr.tw))) *
                                          sq(num::div(pr.tw, hweb)),
                                      aw + 3 * af));
    // The flange's lateral bending: pi^2 E Iz / ((Aw/3 + Af) lt^2).
    r.siget = sgl(first + num::div(num::pi2 * e * sp.iz, (aw / 3 + af) * lt * lt));
  }
  // For these two types lambdat stays 0, which later selects the smaller factor 0.0015 in
  // freesidecolumn.
  if (type == pt::rhs || type == pt::u) {
    r.sigk = fys;
  } else {
    r.lambdat = sgl(num::sqrt(num::div(fys, r.siget)));
    // The two branches meet at 0.6, where mu is 0 and the curve still gives fys. At lambdaT = 1,
    // mu = 0.14 and the strength is about 0.69 fys.
    r.sigk = r.lambdat <= 0.6f ? fys : perry(fys, r.lambdat, 0.35 * (r.lambdat - 0.6));
  }
  return r;
}

double freesidecolumn(bool sniped, double sigk, double lambda, single lambdat, double span,
                      const section& s) {
  if (!sniped) {
    const double c = lambdat < 0.6f ? 0.0015 : 0.00345;
    return perry(sigk, lambda, num::div(c * span * s.zt, s.i * s.i));
  }
  // The cut-off joins the curve without a jump, as mu is 0 at lambda = 0.2. The continuous case
  // above has no cut-off: its mu comes from the span and the section, not from lambda.
  if (lambda < 0.2) return sigk;
  return perry(sigk, lambda, 0.65 * (lambda - 0.2));
}

platecolumn platesidecolumn(bool sniped, bool cutoffcontinuous, double fyp, double fys,
                            double a, double t, double se, double span, double afull,
                            const section& s, double sige) {
  platecolumn r;
  // Yield stress weighted by area: fyp = 225 over t se = 5000 and fys = 235 over A = 2000 give
  // about 227.9.
  r.fymix = num::div(fyp * t * se + fys * a, a + t * se);
  // The second part of delta is the shift of the axis caused by the reduced plate width; it
  // vanishes when ae equals afull.
  const double delta = 0.0015 * span + 0.7 * s.zp * (1 - num::div(s.ae, afull));
  r.lambda = sgl(num::sqrt(num::div(r.fymix, sige)));
  // Below the cut-off the strength is fyp itself, not the mixed fymix, so it can step at lambda =
  // 0.2.
  if ((sniped || cutoffcontinuous) && r.lambda < 0.2f) {
    r.sigacr = sgl(fyp);
  } else if (!sniped) {
    r.sigacr = sgl(perry(r.fymix, r.lambda, num::div(delta * s.zp, s.i * s.i)));
  } else {
    r.sigacr = sgl(perry(r.fymix, r.lambda, 0.65 * (r.lambda - 0.2)));
  }
  return r;
}

interaction usagefactors(double siga, double sigacr, double sige, double columnbend,
                         double columnstrength, double sidebend, double sidestrength,
                         sidequotient quotient) {
  const double amp = 1 - num::div(siga, sige);
  // Written as a negated test so that a NaN also ends as not passed. The empty result carries
  // notpassed = true by default.
  if (!(amp > 0)) return {};
  interaction u;
  u.notpassed = false;
  u.column = num::dbl(num::div(siga, sigacr) + num::div(num::div(columnbend, columnstrength), amp));
  double bend = num::div(sidebend, sidestrength);
  if (quotient == sidequotient::single) bend = sgl(bend);
  // Axial and bending stress oppose each other on this side, and the absolute value keeps
  // whichever governs. With siga = 100, sige = 400, sidestrength = 200 and sidebend = 60: amp =
  // 0.75, and |-0.5 + 0.3 / 0.75| = 0.1.
  u.side = num::dbl(std::fabs(-num::div(siga, sidestrength) + num::div(bend, amp)));
  return u;
}

namespace {
using frame::onedecimal;
using frame::twodecimals;
// The terms' numbers, formatted where their rows are built; those that
// stand in several places are formatted once (t1) and copied.
frame::rownumber f1(double x) { return frame::shown(x, onedecimal); }
// Without the float overloads a single would be widened to double before it reaches the formatter.
frame::rownumber f1(float x) { return frame::shown(x, onedecimal); }
frame::numtext t1(double x) { return frame::fmttext(x, onedecimal); }
frame::numtext t1(float x) { return frame::fmttext(x, onedecimal); }
}  // namespace

void interactionrows(const rowvalues& plate, const rowvalues& free, single fyp, single fys,
                     single ufb, ufline& platecol, ufline& plateside, ufline& freecol,
                     ufline& freeside) {
  using detail::setrow;
  using frame::rowtext;
  std::string limittext = "  < ";
  limittext += frame::fmttext(ufb, twodecimals).view();
  {
    const frame::numtext siga = t1(free.siga), sige = t1(free.sige), sigk = t1(free.sigk);
    setrow(freecol, "UFs=Siga/Sigacr+Sigbs/(1-Siga/SigE)/Sigk = ",
           rowtext() << siga << "/" << f1(free.sigacr) << " + " << f1(free.sigbs) << "/(1-" << siga
                     << "/" << sige << ")/" << sigk << " = ",
           free.ufs, ufb, limittext, free.notpassed);
    setrow(freeside, "UFp=-Siga/Sigk+Sigbp/(1-Siga/SigE)/Sigk = ",
           rowtext() << f1(-free.siga) << "/" << sigk << " + " << f1(free.sigbp) << "/(1-" << siga
                     << "/" << sige << ")/" << sigk << " = ",
           free.ufp, ufb, limittext, free.notpassed);
  }
  {
    // The plate rows print fyp and fys as their strengths; plate.sigk is not read. The column row
    // divides its bending by fyp, the side row by fys.
    const frame::numtext siga = t1(plate.siga), sige = t1(plate.sige), fystext = t1(fys);
    setrow(platecol, "UFp=Siga/Sigacr+Sigbp/(1-Siga/SigE)/Sigk = ",
           rowtext() << siga << "/" << f1(static_cast<single>(plate.sigacr)) << " + "
                     << f1(plate.sigbp) << "/(1 -" << siga << "/" << sige << ")/" << f1(fyp) << " = ",
           plate.ufp, ufb, limittext, plate.notpassed);
    setrow(plateside, "UFs=-Siga/Sigk+Sigbs/(1-Siga/SigE)/Sigk = ",
           rowtext() << f1(-plate.siga) << "/" << fystext << " + " << f1(plate.sigbs) << "/(1-"
                     << siga << "/" << sige << ")/" << fystext << " = ",
           plate.ufs, ufb, limittext, plate.notpassed);
  }
}

}  // namespace panelchecks::beamcolumn
