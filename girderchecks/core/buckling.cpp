// Buckling of the girder with its effective plate flange as a beam-column,
// for girder-induced and plate-induced failure: the recommended factors,
// the line load of the crossing stiffeners, both failure cases, their
// usage factors and the four rows. The beam-column pieces are those of the
// stiffener check.
#include <algorithm>
#include <cmath>

#include "frame/core/numerics.h"
#include "girderchecks/core/checks.h"
#include "panelchecks/core/beamcolumn.h"

namespace girderchecks {

namespace bc = panelchecks::beamcolumn;
namespace pt = profiles::proftypes;
using num::sgl;

namespace {

// The web height the crossing stiffeners' line load is spread over.
double loadheight(int type, const profiles::stiffprofile& pr) {
  switch (type) {
    case pt::fbtable:
    case pt::fbbuiltup: return pr.h;
    case pt::rhs: return pr.h - pr.tw;
    case pt::u: return pr.b - pr.tw;
    default: return pr.h - pr.tf;
  }
}

// A zero slenderness leaves the column curve without a value (0/0).
void needslenderness(double lambda, const char*& step, const char* where) {
  if (lambda == 0) {
    step = where;
    num::raise(num::faultkind::divisionbyzero);
  }
}

// The axial stress of a failure case, Siga = |Sigy| At / Ae under
// compression along the girder, and the bending stresses of the lateral
// load q over the mean spacing, M = q lmean S^2 / m.
void loads(failurecase& c, const bc::section& s, double axial, double at, double q,
           double lmean, double span, double m) {
  c.siga = num::div(axial * at, s.ae);
  const double moment = num::dbl(q * lmean * span * span);
  c.sigbs = sgl(num::div(num::div(moment, m), s.ws));
  c.sigbp = num::div(num::div(moment, m), s.wp);
}

}  // namespace

void setrecommendedfactors(girderinput& in) {
  if (!profiles::snipedends(in.sniped)) {
    if (profiles::ownfactors(in.contno)) return;
    const bc::factors rec = bc::recommendedcontinuous(in.p);
    in.stkpc = rec.kplate;
    in.stksc = rec.kfree;
    in.stmpc = sgl(rec.mplate);
    in.stmsc = rec.mfree;
  } else if (!profiles::ownfactors(in.snipedno)) {
    in.stks = bc::snipedk;
    in.stms = sgl(bc::snipedm);
  }
}

void calcgirdbuckl(girderinput& in, const profiles::stiffprofile& pr,
                   const profiles::sectionprops& sp, girderresults& r) {
  if (!profiles::isproftype(profiles::profilevariant::wendrix, pr.proftype)) {
    throw profiles::profiletypeerror(pr.proftype);
  }
  const int type = pr.proftype;
  setrecommendedfactors(in);
  const bool sniped = profiles::snipedends(in.sniped);

  failurecase gi, pl;
  double siget = 0, sigt = 0, p0 = 0;
  float lambdat = 0;
  const char* step = "common values";
  try {
    const double e = in.e, t = in.t, span = in.lg, lmean = r.lmean;
    const double fyp = in.fyp, fys = in.fys;
    const double sigxm = (in.sigx1 + in.sigx2) / 2;
    const double at = sp.a + t * lmean;
    // The girder stands B high when it is a U lying on its legs.
    const double height = type == pt::u ? pr.b : pr.h;
    const double axial = in.sigy1 > 0 ? 0.0 : -in.sigy1;  // compression along the girder

    // The line load of the compressed crossing stiffeners, as a pressure.
    step = "line load of the crossing stiffeners";
    if (!(sigxm > 0)) {
      const double share = t + num::div(in.as, in.s);
      const double ratio = num::div(span, lmean);
      const double p04 = num::dbl(-0.4 * share * num::div(fyp, e * loadheight(type, pr)) *
                                  num::div(ratio * ratio, 1 - num::div(in.s, span)) * sigxm);
      const double p002 = num::div(-0.02 * share * sigxm, lmean);
      p0 = std::max(p04, p002);
    }

    // Girder induced.
    {
      const double k = sniped ? in.stks : in.stksc;
      const double m = sniped ? in.stms : in.stmsc;
      step = "effective section, girder induced";
      const bc::section s = bc::effectivesection(sp, height, t, r.seg);
      step = "Euler stress, girder induced";
      gi.sige = bc::eulerstress(e, s.i, k, span);
      step = "torsional buckling";
      const double beta = bc::torsionbeta(type, pr, t, lmean, in.ufb);
      const bc::torsion tor = bc::torsionalstrength(type, pr, sp, beta, e, in.lt, fys);
      siget = tor.siget;
      lambdat = tor.lambdat;
      sigt = tor.sigk;
      step = "column buckling, girder induced";
      gi.lambda = num::sqrt(num::div(sigt, gi.sige));
      needslenderness(gi.lambda, step,
                      "column buckling, girder induced: the slenderness is zero"
                      " (no yield stress or no section)");
      gi.sigacr = bc::freesidecolumn(sniped, sigt, gi.lambda, lambdat, span, s);
      step = "stresses, girder induced";
      loads(gi, s, axial, at, std::max(in.p + p0, 0.0), lmean, span, m);
      step = "usage factors, girder induced";
      const bc::interaction u =
          bc::usagefactors(gi.siga, gi.sigacr, gi.sige, gi.sigbs, sigt, gi.sigbp, sigt, bc::sidequotient::full);
      gi.notpassed = u.notpassed;
      gi.ufs = u.column;
      gi.ufp = sgl(u.side);
    }

    // Plate induced.
    {
      const double k = sniped ? in.stks : in.stkpc;
      const double m = sniped ? in.stms : in.stmpc;
      step = "effective section, plate induced";
      const bc::section s = bc::effectivesection(sp, height, t, r.sep);
      step = "Euler stress, plate induced";
      pl.sige = bc::eulerstress(e, s.i, k, span);
      step = "column buckling, plate induced";
      // Below a slenderness of 0.2 the strength is fyp for either end.
      const bc::platecolumn col =
          bc::platesidecolumn(sniped, true, fyp, fys, sp.a, t, r.sep, span, at, s, pl.sige);
      pl.lambda = col.lambda;
      needslenderness(pl.lambda, step,
                      "column buckling, plate induced: the slenderness is zero"
                      " (no yield stress or no section)");
      pl.sigacr = col.sigacr;
      step = "stresses, plate induced";
      // Pressure on the plate side adds, on the girder side relieves.
      loads(pl, s, axial, at, std::max(p0 - in.p, 0.0), lmean, span, m);
      step = "usage factors, plate induced";
      // Its UFs takes Sigbs/fys in single precision.
      const bc::interaction u =
          bc::usagefactors(pl.siga, pl.sigacr, pl.sige, pl.sigbp, fyp, pl.sigbs, fys, bc::sidequotient::single);
      pl.notpassed = u.notpassed;
      pl.ufp = sgl(u.column);
      pl.ufs = u.side;
    }
  } catch (const num::fault& f) {
    throw f.at(std::string("girder buckling, ") + step);
  }

  r.siget = siget;
  r.lambdat = lambdat;
  r.sigt = sigt;
  r.p0 = p0;
  r.girdind = gi;
  r.plind = pl;
  const auto values = [](const failurecase& c, double strength) {
    return bc::rowvalues{c.siga,  c.sigacr, c.sige, c.sigbp,    c.sigbs,
                         strength, c.ufp,   c.ufs,  c.notpassed};
  };
  bc::interactionrows(values(pl, in.fys), values(gi, sigt), in.fyp, in.fys, in.ufb, r.rows[0],
                      r.rows[1], r.rows[2], r.rows[3]);
}

}  // namespace girderchecks
