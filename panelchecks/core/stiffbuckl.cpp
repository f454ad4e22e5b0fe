// Buckling of the stiffener with its effective plate flange as a
// beam-column, for stiffener-induced and plate-induced failure: the
// recommended factors, the effective sections, the Euler, torsional and
// column buckling strengths, the axial and bending stresses, the
// interaction usage factors and the four stiffener rows.
#include <algorithm>

#include "frame/core/numfmt.h"
#include "panelchecks/core/beamcolumn.h"
#include "panelchecks/core/checks.h"
#include "panelchecks/core/internal.h"

namespace panelchecks {

using namespace detail;
using frame::fmt;
using num::sgl;
namespace pt = profiles::proftypes;

namespace {

// The stiffener with an effective plate flange of width se, and the area
// with the full mean spacing; the stiffener-side modulus in single precision.
struct section : beamcolumn::section {
  double afull = 0;
};

section effectivesection(const panelinput& in, const stressdist& d,
                         const profiles::stiffprofile& pr, const profiles::sectionprops& sp,
                         double se) {
  section s;
  static_cast<beamcolumn::section&>(s) = beamcolumn::effectivesection(sp, pr.h, in.t, se);
  s.afull = num::dbl(sp.a + d.smean * in.t);
  s.ws = sgl(s.ws);
  return s;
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
    if (!profiles::snipedends(fac.sniped)) {
      if (!profiles::ownfactors(fac.contno)) {
        const beamcolumn::factors rec = beamcolumn::recommendedcontinuous(in.p);
        fac.stksc = rec.kfree;
        fac.stkpc = sgl(rec.kplate);
        fac.stmsc = rec.mfree;
        fac.stmpc = sgl(rec.mplate);
      }
    } else if (!profiles::ownfactors(fac.snipedno)) {
      fac.stks = sgl(beamcolumn::snipedk);
      fac.stms = sgl(beamcolumn::snipedm);
    }
    const bool sniped = profiles::snipedends(fac.sniped);
    const double kst = sniped ? fac.stks : fac.stksc;
    const double mst = sniped ? fac.stms : fac.stmsc;
    const double kpl = sniped ? fac.stks : fac.stkpc;
    const double mpl = sniped ? fac.stms : fac.stmpc;

    // 2., 3. Constants and governing compressive stresses.
    const double e = in.e;
    const double cp = num::pi2 * e / 12 / 0.91;
    governing g;
    g.sx = sgl(d.sigxstiff <= 0 ? -d.sigxstiff : 0.0);
    g.sy = sgl(d.sigyeq <= 0 ? -d.sigyeq : 0.0);
    g.tauabs = sgl(std::fabs(in.tau));
    const double l = in.l;

    // 4., 5. Stiffener induced: effective section and Euler stress.
    step = "effective section, stiffener induced";
    const section sts = effectivesection(in, d, pr, sp, stind.se);
    step = "Euler stress, stiffener induced";
    stind.sige = beamcolumn::eulerstress(e, sts.i, kst, l);

    // 6. Plate utilisation and torsion factors.
    step = "torsion factors";
    const auto& ufpl = in.uls == 0 ? pc.plate.ufbucksls : pc.plate.ufbuckuls;
    const double eta = std::max(ufpl[1], ufpl[2]);
    const double beta = beamcolumn::torsionbeta(type, pr, in.t, d.smean, eta);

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
    const beamcolumn::torsion tor = beamcolumn::torsionalstrength(type, pr, sp, beta, e, lt, in.fys);
    stind.sigk = tor.sigk;

    // 9. Column buckling, stiffener induced.
    step = "column buckling, stiffener induced";
    const double lambdas = num::sqrt(num::div(stind.sigk, stind.sige));
    stind.sigacr = beamcolumn::freesidecolumn(sniped, stind.sigk, lambdas, tor.lambdat, l, sts);

    // 10. Load side and verdict, stiffener induced.
    step = "panel critical stresses";
    const panelcritical crit = panelcriticalstresses(in, d, cp);
    step = "stresses, stiffener induced";
    stresses(in, d, sts, g, crit, lambdas, mst, d.pstiff, stind);
    step = "usage factors, stiffener induced";
    const beamcolumn::interaction us =
        beamcolumn::usagefactors(stind.siga, stind.sigacr, stind.sige, stind.sigbs, stind.sigk, stind.sigbp,
                                 stind.sigk, beamcolumn::sidequotient::full);
    stind.notpassed = us.notpassed;
    stind.ufs = us.column;
    stind.ufp = sgl(us.side);
    // 11. Plate induced: mixed yield strength, section, Euler stress and
    // column buckling.
    step = "effective section, plate induced";
    const double se = plind.se;
    const double fyp = in.fyp, fys = in.fys;
    const section pls = effectivesection(in, d, pr, sp, se);
    step = "Euler stress, plate induced";
    plind.sige = beamcolumn::eulerstress(e, pls.i, kpl, l);
    step = "column buckling, plate induced";
    // Continuous stiffeners have no cut-off at small slenderness here.
    const beamcolumn::platecolumn col = beamcolumn::platesidecolumn(
        sniped, false, fyp, fys, sp.a, in.t, se, l, pls.afull, pls, plind.sige);
    const single lambdap = col.lambda;
    plind.sigacr = col.sigacr;

    // 12. Load side and verdict, plate induced.
    step = "stresses, plate induced";
    stresses(in, d, pls, g, crit, lambdap, mpl, d.pplate, plind);
    step = "usage factors, plate induced";
    const beamcolumn::interaction up = beamcolumn::usagefactors(
        plind.siga, plind.sigacr, plind.sige, plind.sigbp, fyp, plind.sigbs, fys, beamcolumn::sidequotient::full);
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

  const auto values = [](const stiffresults& r) {
    return beamcolumn::rowvalues{r.siga, r.sigacr, r.sige, r.sigbp, r.sigbs,
                                 r.sigk, r.ufp,    r.ufs,  r.notpassed};
  };
  beamcolumn::interactionrows(values(plind), values(stind), in.fyp, in.fys, in.ufb, pc.plindrowp,
                              pc.plindrows, pc.stindrows, pc.stindrowp);
}

}  // namespace panelchecks
