// Buckling of the stiffener with its effective plate flange as a
// beam-column, for stiffener-induced and plate-induced failure: the
// recommended factors, the effective sections, the Euler, torsional and
// column buckling strengths, the axial and bending stresses, the
// interaction usage factors and the four stiffener rows.
#include <algorithm>

#include "frame/core/numfmt.h"
#include "panelchecks/core/checks.h"
#include "panelchecks/core/internal.h"

namespace panelchecks {

using namespace detail;
using frame::fmt;
using num::sgl;
namespace pt = profiles::proftypes;

namespace {

// The stiffener with an effective plate flange of width se.
struct section {
  double ae = 0;     // effective area
  double afull = 0;  // area with the full mean spacing
  double zp = 0;     // neutral axis from the plate's mid-plane
  double zt = 0;     // neutral axis to the stiffener top
  double inertia = 0;
  double wp = 0;     // section modulus, plate side
  single ws = 0;     // section modulus, stiffener side
  double i = 0;      // radius of gyration
};

section effectivesection(const panelinput& in, const stressdist& d,
                         const profiles::stiffprofile& pr, const profiles::sectionprops& sp,
                         double se) {
  const double t = in.t;
  section s;
  s.ae = num::dbl(sp.a + se * t);
  s.afull = num::dbl(sp.a + d.smean * t);
  s.zp = num::div(sp.a * (sp.ez + t / 2), s.ae);
  s.zt = (pr.h + t / 2) - s.zp;
  s.inertia = num::dbl(se * t * t * t / 12 + sp.iy + sp.a * sq(sp.ez + t / 2 - s.zp) +
                       se * t * s.zp * s.zp);
  s.wp = num::div(s.inertia, s.zp);
  s.ws = sgl(num::div(s.inertia, s.zt));
  s.i = num::sqrt(num::div(s.inertia, s.ae));
  return s;
}

// The Perry strength f (F - sqrt(F^2 - 4 lambda^2)) / (2 lambda^2) with
// F = 1 + mu + lambda^2 held in single precision.
double perry(double f, double lambda, double mu) {
  const double l2 = lambda * lambda;
  const double big = sgl(1 + mu + l2);
  return num::div(f * (big - num::sqrt(big * big - 4 * l2)), 2 * l2);
}

// Critical stresses of the plate panel and field for the transverse stress
// and the tension field; computed once per run.
struct panelcritical {
  double seypanel = 0;    // transverse elastic buckling stress of the panel l x lg
  double taucrfield = 0;  // critical shear stress of the plate field
  double taucrpanel = 0;  // critical shear stress of the panel
};

panelcritical panelcriticalstresses(const panelinput& in, const stressdist& d, double cp) {
  const double t = in.t, l = in.l, lg = in.lg;
  const double tauy = in.fyp / std::sqrt(3.0);
  panelcritical pc;
  pc.seypanel = l > lg ? num::dbl(sq(1 + sq(num::div(lg, l))) * cp * sq(num::div(t, lg)))
                       : num::dbl(4 * cp * sq(num::div(t, l)));
  const double wm = d.wmean;
  const double tauefield =
      num::dbl((5.34 + 4 * sq(num::div(wm, d.lvmean))) * cp * sq(num::div(t, wm)));
  const double lt = num::sqrt(num::div(tauy, tauefield));
  pc.taucrfield = (in.uls != 0 && lt >= 1) ? num::div(tauy / std::sqrt(2.0), lt)
                                           : num::div(tauy, num::sqrt(1 + sq(sq(lt))));
  const double tauepanel =
      l > lg ? num::dbl((5.34 + 4 * sq(num::div(lg, l))) * cp * sq(num::div(t, lg)))
             : num::dbl((5.34 + 4 * sq(num::div(l, lg))) * cp * sq(num::div(t, l)));
  const double ltp = num::sqrt(num::div(tauy, tauepanel));
  pc.taucrpanel = ltp < 1 ? num::div(tauy, num::sqrt(1 + sq(sq(ltp))))
                          : num::div(tauy / std::sqrt(2.0), ltp);
  return pc;
}

struct governing {
  double sx = 0;     // longitudinal compression at the stiffener, positive
  double sy = 0;     // equivalent transverse compression, positive
  single tauabs = 0;
};

// Axial stress with the shares of the transverse stress and of the tension
// field, and the bending stresses from the pressure q on the case's side.
void stresses(const panelinput& in, const stressdist& d, const section& s, const governing& g,
              const panelcritical& crit, double lambda, double m, double q, stiffresults& r) {
  const double f = std::clamp(lambda - 0.2, 0.0, 1.0);
  // The direction of shear is arbitrary: the tension field takes |tau|, as
  // every other check does.
  const double tau = std::fabs(in.tau);
  const double ctf =
      tau > crit.taucrpanel
          ? f * (7 - 5 * sq(num::div(d.wmean, in.l))) *
                sq(num::div(tau - crit.taucrpanel, crit.taucrfield))
          : 0.0;
  const double cy = g.sy > crit.seypanel ? f * (num::div(g.sy, crit.seypanel) - 1) : 0.0;
  const single n = sgl(g.sx * s.afull + cy * g.sy * d.smean * in.t +
                       g.tauabs * ctf * d.smean * in.t);
  r.siga = num::div(n, s.ae);
  const double moment = num::dbl(q * d.smean * in.l * in.l);
  r.sigbs = sgl(num::div(num::div(moment, m), s.ws));
  r.sigbp = num::div(num::div(moment, m), s.wp);
}

// The two interaction usage factors of a failure case: on the side of the
// column strength, Siga/Sigacr + (bending/strength) / (1 - Siga/SigE), and
// on the other side |-Siga/strength + (bending/strength) / (1 - Siga/SigE)|.
// At or beyond the Euler stress (1 - Siga/SigE <= 0) they have no finite
// value: the case is not passed.
struct interaction {
  double column = 0, side = 0;
  bool notpassed = true;
};

interaction usagefactors(const stiffresults& r, double columnbend, double columnstrength,
                         double sidebend, double sidestrength) {
  const double amp = 1 - num::div(r.siga, r.sige);
  if (!(amp > 0)) return {};
  interaction u;
  u.notpassed = false;
  u.column = num::dbl(num::div(r.siga, r.sigacr) +
                      num::div(num::div(columnbend, columnstrength), amp));
  u.side = num::dbl(std::fabs(-num::div(r.siga, sidestrength) +
                              num::div(num::div(sidebend, sidestrength), amp)));
  return u;
}

std::string f1(double x) { return fmt(x, "0.0"); }
std::string f1(float x) { return fmt(x, "0.0"); }

}  // namespace

void calcstiffbuckl(panelcase& pc, const profiles::stiffprofile& pr,
                    const profiles::sectionprops& sp) {
  if (!profiles::isproftype(profiles::profilevariant::halvex, pr.proftype)) {
    throw profiles::profiletypeerror(pr.proftype);
  }
  const panelinput& in = pc.input;
  const stressdist& d = pc.stress;
  const int type = pr.proftype;
  // Everything is computed into copies; the case and the results change
  // only when the whole check completes.
  struct {
    std::int16_t sniped, contno, snipedno, ltrecno;
    double stksc, stmsc, lt;
    single stkpc, stmpc, stks, stms;
  } fac{in.sniped, in.contno, in.snipedno, in.ltrecno, in.stksc, in.stmsc,
        in.lt,     in.stkpc,  in.stmpc,    in.stks,    in.stms};  // written back at the end
  stiffresults stind = pc.stind;
  stiffresults plind = pc.plind;

  instep("stiffener buckling", [&](const char*& step) {
    // 1. Recommended factors.
    if (fac.sniped == 0) {
      if (fac.contno == 0) {
        if (in.p == 0) {
          fac.stksc = 1;
          fac.stkpc = 1.0f;
          fac.stmsc = 8;
          fac.stmpc = 8.0f;
        } else if (in.p > 0) {
          fac.stksc = 0.6;
          fac.stkpc = 1.0f;
          fac.stmsc = 16;
          fac.stmpc = 8.0f;
        } else {
          fac.stksc = 1;
          fac.stkpc = 0.6f;
          fac.stmsc = 8;
          fac.stmpc = 16.0f;
        }
      }
    } else if (fac.snipedno == 0) {
      fac.stks = 0.8f;
      fac.stms = 8.0f;
    }
    const bool sniped = fac.sniped != 0;
    const double kst = sniped ? fac.stks : fac.stksc;
    const double mst = sniped ? fac.stms : fac.stmsc;
    const double kpl = sniped ? fac.stks : fac.stkpc;
    const double mpl = sniped ? fac.stms : fac.stmpc;

    // 2., 3. Constants and governing compressive stresses.
    const double e = in.e;
    const double cp = num::pi2 * e / 12 / 0.91;
    const double gmod = e / 2.6;
    governing g;
    g.sx = sgl(d.sigxstiff <= 0 ? -d.sigxstiff : 0.0);
    g.sy = sgl(d.sigyeq <= 0 ? -d.sigyeq : 0.0);
    g.tauabs = sgl(std::fabs(in.tau));
    const double l = in.l;

    // 4., 5. Stiffener induced: effective section and Euler stress.
    step = "effective section, stiffener induced";
    const section sts = effectivesection(in, d, pr, sp, stind.se);
    step = "Euler stress, stiffener induced";
    stind.sige = num::div(num::pi2 * e * sts.i * sts.i, sq(kst * l));

    // 6. Plate utilisation and torsion factors.
    step = "torsion factors";
    const auto& ufpl = in.uls == 0 ? pc.plate.ufbucksls : pc.plate.ufbuckuls;
    const double eta = std::max(ufpl[1], ufpl[2]);
    const double hw = (type == pt::fbtable || type == pt::fbbuiltup) ? pr.h : pr.h - pr.tf;
    const double ct =
        eta > 1 ? 0.0
                : num::dbl(4 * num::div(hw, d.smean) * sq(num::div(in.t, pr.tw)) *
                           num::div(in.t, pr.tw) * num::sqrt(1 - eta));
    const double beta = num::div(3 * ct + 0.2, ct + 0.2);

    // 7. Preliminary stresses and the recommended torsional buckling length.
    step = "torsional buckling length";
    const double siga0 = num::div(g.sx * sts.afull, sts.ae);
    const single sigbs0 =
        sgl(num::div(num::div(num::dbl(d.pstiff * d.smean * l * l), mst), sts.ws));
    if (fac.ltrecno == 0) {
      if (sigbs0 == 0 && siga0 == 0) {
        fac.lt = l;
      } else {
        fac.lt = l * (1 - num::div(0.2 * sigbs0, sigbs0 + siga0));
        if (fac.lt < 0.5 * l) fac.lt = 0.5 * l;
      }
    }
    const double lt = fac.lt;

    // 8. Torsional buckling: elastic stress and strength.
    step = "torsional buckling";
    single siget;
    if (type == pt::fbtable || type == pt::fbbuiltup || type == pt::rhs || type == pt::u) {
      siget = sgl(gmod * sq(num::div(pr.tw, pr.h)) * (beta + 2 * sq(num::div(pr.h, lt))));
    } else {
      const double hweb = type == pt::ibuiltup ? pr.h - 2 * pr.tf : pr.h - pr.tf;
      const double aw = sp.aw, af = sp.af;
      const single first = sgl(num::div(beta * gmod * (aw + af * sq(num::div(pr.tf, pr.tw))) *
                                            sq(num::div(pr.tw, hweb)),
                                        aw + 3 * af));
      // The flange's lateral bending: pi^2 E Iz / ((Aw/3 + Af) lt^2).
      siget = sgl(first + num::div(num::pi2 * e * sp.iz, (aw / 3 + af) * lt * lt));
    }
    single lambdat = 0;
    if (type == pt::rhs || type == pt::u) {
      stind.sigk = in.fys;
    } else {
      lambdat = sgl(num::sqrt(num::div(in.fys, siget)));
      stind.sigk = lambdat <= 0.6f ? static_cast<double>(in.fys)
                                   : perry(in.fys, lambdat, 0.35 * (lambdat - 0.6));
    }

    // 9. Column buckling, stiffener induced.
    step = "column buckling, stiffener induced";
    const double lambdas = num::sqrt(num::div(stind.sigk, stind.sige));
    if (!sniped) {
      const double c = lambdat < 0.6f ? 0.0015 : 0.00345;
      stind.sigacr = perry(stind.sigk, lambdas, num::div(c * l * sts.zt, sts.i * sts.i));
    } else if (lambdas < 0.2) {
      stind.sigacr = stind.sigk;
    } else {
      stind.sigacr = perry(stind.sigk, lambdas, 0.65 * (lambdas - 0.2));
    }

    // 10. Load side and verdict, stiffener induced.
    step = "panel critical stresses";
    const panelcritical crit = panelcriticalstresses(in, d, cp);
    step = "stresses, stiffener induced";
    stresses(in, d, sts, g, crit, lambdas, mst, d.pstiff, stind);
    step = "usage factors, stiffener induced";
    const interaction us = usagefactors(stind, stind.sigbs, stind.sigk, stind.sigbp, stind.sigk);
    stind.notpassed = us.notpassed;
    stind.ufs = us.column;
    stind.ufp = sgl(us.side);
    // 11. Plate induced: mixed yield strength, section, Euler stress and
    // column buckling.
    step = "effective section, plate induced";
    const double se = plind.se;
    const double fyp = in.fyp, fys = in.fys;
    const double fymix = num::div(fyp * in.t * se + fys * sp.a, sp.a + in.t * se);
    const section pls = effectivesection(in, d, pr, sp, se);
    step = "Euler stress, plate induced";
    plind.sige = num::div(num::pi2 * e * pls.i * pls.i, sq(kpl * l));
    step = "column buckling, plate induced";
    const double delta = 0.0015 * l + 0.7 * pls.zp * (1 - num::div(pls.ae, pls.afull));
    const single lambdap = sgl(num::sqrt(num::div(fymix, plind.sige)));
    if (!sniped) {
      plind.sigacr = sgl(perry(fymix, lambdap, num::div(delta * pls.zp, pls.i * pls.i)));
    } else if (lambdap < 0.2f) {
      plind.sigacr = in.fyp;
    } else {
      plind.sigacr = sgl(perry(fymix, lambdap, 0.65 * (lambdap - 0.2)));
    }

    // 12. Load side and verdict, plate induced.
    step = "stresses, plate induced";
    stresses(in, d, pls, g, crit, lambdap, mpl, d.pplate, plind);
    step = "usage factors, plate induced";
    const interaction up = usagefactors(plind, plind.sigbp, fyp, plind.sigbs, fys);
    plind.notpassed = up.notpassed;
    plind.ufp = sgl(up.column);
    plind.ufs = up.side;
  });

  // Commit: the recommended factors and lt, both cases and their rows.
  panelinput& out = pc.input;
  out.stksc = fac.stksc;
  out.stkpc = fac.stkpc;
  out.stmsc = fac.stmsc;
  out.stmpc = fac.stmpc;
  out.stks = fac.stks;
  out.stms = fac.stms;
  out.lt = fac.lt;
  pc.stind = stind;
  pc.plind = plind;

  const single ufb = in.ufb;
  const std::string limittext = "  < " + fmt(ufb, "0.00");
  {
    const std::string siga = f1(stind.siga), sige = f1(stind.sige), sigk = f1(stind.sigk);
    const std::string bend = f1(stind.sigbs), bendp = f1(stind.sigbp);
    setrow(pc.stindrows, "UFs=Siga/Sigacr+Sigbs/(1-Siga/SigE)/Sigk = ",
           {siga, "/", f1(stind.sigacr), " + ", bend, "/(1-", siga, "/", sige, ")/", sigk, " = "},
           stind.ufs, ufb, limittext, stind.notpassed);
    setrow(pc.stindrowp, "UFp=-Siga/Sigk+Sigbp/(1-Siga/SigE)/Sigk = ",
           {f1(-stind.siga), "/", sigk, " + ", bendp, "/(1-", siga, "/", sige, ")/", sigk, " = "},
           stind.ufp, ufb, limittext, stind.notpassed);
  }
  {
    const std::string siga = f1(plind.siga), sige = f1(plind.sige), fys = f1(in.fys);
    setrow(pc.plindrowp, "UFp=Siga/Sigacr+Sigbp/(1-Siga/SigE)/Sigk = ",
           {siga, "/", f1(static_cast<single>(plind.sigacr)), " + ", f1(plind.sigbp), "/(1 -", siga,
            "/", sige, ")/", f1(in.fyp), " = "},
           plind.ufp, ufb, limittext, plind.notpassed);
    setrow(pc.plindrows, "UFs=-Siga/Sigk+Sigbs/(1-Siga/SigE)/Sigk = ",
           {f1(-plind.siga), "/", fys, " + ", f1(plind.sigbs), "/(1-", siga, "/", sige, ")/", fys,
            " = "},
           plind.ufs, ufb, limittext, plind.notpassed);
  }
}

}  // namespace panelchecks
