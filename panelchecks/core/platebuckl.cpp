// Buckling of the two plate fields under the combined in-plane stresses and
// their capacity for lateral pressure, with the plate result rows.
#include "frame/core/numfmt.h"
#include "panelchecks/core/checks.h"
#include "panelchecks/core/internal.h"

namespace panelchecks {

using namespace detail;
using frame::fmt;
using num::sgl;

namespace {

// Plate constant pi^2 E / (12 (1 - 0.3^2)) in single precision.
single plateconstant(single e) { return sgl(num::pi2 * e / 12 / 0.91); }

}  // namespace

void calcplatebuckl(panelcase& pc, std::vector<std::string>& warnings) {
  const panelinput& in = pc.input;
  const stressdist& d = pc.stress;
  const double limit = static_cast<double>(in.ufb) * 1.1;
  const std::string limittext = "  < " + fmt(limit, "0.00");
  const bool lateral = in.p != 0;
  // The span as the distances are kept: lv equals l when it was set to it.
  const single lsingle = sgl(in.l);
  plateresults out;

  instep("plate buckling", [&](const char*& step) {
    const single c0 = plateconstant(in.e);
    const double fyp = in.fyp;
    const single tauabs = sgl(std::fabs(in.tau));
    for (int i = 1; i <= fields; ++i) {
      step = i == 1 ? "plate field 1" : "plate field 2";
      const double w = d.width[i];
      const double lv = in.lv[i];
      const bool lvisl = in.lv[i] == lsingle;

      // Buckling coefficients.
      const double px = d.psix[i];
      const double kx = px > 0 ? num::div(8.4, px + 1.1) : 7.6 - 6.4 * px + 10 * px * px;
      const double py = d.psiy[i];
      single ky;
      if (lvisl) {
        const double r2 = sq(num::div(w, in.l));
        const double base = sq(1 + r2);
        if (py > 0) {
          ky = sgl(num::div(2.1 * base, py + 1.1));
        } else if (num::div(in.l, w) < 1.5) {
          ky = sgl(sgl((1 + py) * base * 2.1 / 1.1 - 24 * py * r2) + 10 * py * (1 + py) * r2);
        } else {
          ky = sgl(sgl((1 + py) * base * 2.1 / 1.1 - py * (2 + 16 * r2 + 8 * r2 * r2)) +
                   10 * py * (1 + py) * r2);
        }
      } else {
        ky = sgl(sq(1 + sq(num::div(w, lv))));
      }

      // Elastic buckling stresses.
      const double tw2 = sq(num::div(in.t, w));
      const double sigex = num::dbl(kx * c0 * tw2);
      const double sigey = num::dbl(sgl(static_cast<double>(ky) * c0) * tw2);
      const single ktau = sgl(5.34 + 4 * sq(num::div(w, lv)));
      const single sigetau = sgl(sgl(static_cast<double>(c0) * ktau) * tw2);
      const double c = 2 - num::div(w, lv);

      // Governing compressive stresses, positive.
      const double sx = d.sigxmin[i] <= 0 ? -d.sigxmin[i] : 0.0;
      double sy;
      if (lvisl) {
        sy = d.sigymin[i] <= 0 ? -static_cast<double>(d.sigymin[i]) : 0.0;
      } else {
        sy = d.sigymean[i] <= 0 ? -static_cast<double>(d.sigymean[i]) : 0.0;
      }
      const double t2 = static_cast<double>(tauabs) * tauabs;
      const double sigj = num::sqrt(sx * sx + sy * sy - sx * sy + 3 * t2);

      // Reduced slenderness; without compression or shear the plate is not
      // loaded: zero slenderness, the critical stress is fyp.
      single lambdae = 0;
      if (sigj != 0) {
        const double sum = num::pow(num::div(sx, sigex), c) + num::pow(num::div(sy, sigey), c) +
                           num::pow(sgl(num::div(tauabs, sigetau)), c);
        const single lam2 = sgl(num::div(fyp, sigj) * num::pow(sum, num::div(1.0, c)));
        lambdae = sgl(num::sqrt(lam2));
      }
      const double l4 = sq(sq(lambdae));
      const double sigcrsls = num::div(fyp, num::sqrt(l4 + 1));
      const single sigcruls = sgl(lambdae >= 1 ? num::div(fyp / std::sqrt(2.0), lambdae)
                                               : num::div(fyp, num::sqrt(l4 + 1)));
      const double ufsls = sigj != 0 ? num::div(sigj, sigcrsls) : 0.0;
      const double ufuls = sigj != 0 ? num::div(sigj, sigcruls) : 0.0;

      out.sigex[i] = sigex;
      out.sigey[i] = sigey;
      out.sigetau[i] = sigetau;
      out.sigj[i] = sigj;
      out.lambdae[i] = lambdae;
      out.sigcrsls[i] = sigcrsls;
      out.sigcruls[i] = sigcruls;
      out.ufbucksls[i] = ufsls;
      out.ufbuckuls[i] = ufuls;

      std::string label = "PL" + std::to_string(i) + ": Buckling - UF = Sigj/Sigcr = ";
      if (in.uls == 0) {
        out.buckrow[i] = makerow(std::move(label), fmt(sigj, "0.0") + "/" + fmt(sigcrsls, "0.0") + " = ",
                                 ufsls, limit, limittext, sigcrsls <= 0);
      } else {
        out.buckrow[i] = makerow(std::move(label), fmt(sigj, "0.0") + "/" + fmt(sigcruls, "0.0") + " = ",
                                 ufuls, limit, limittext, sigcruls <= 0);
      }

      if (!lateral) {
        out.uflat[i] = 0;
        continue;
      }
      step = i == 1 ? "lateral pressure, plate field 1" : "lateral pressure, plate field 2";
      const double xm = d.sigxmid[i];
      const double ym = d.sigymean[i];
      const single sigjmid = sgl(num::sqrt(xm * xm + ym * ym - xm * ym + 3 * t2));
      const double n = 1 - sq(num::div(sigjmid, fyp));
      const double q1 = 0.75 * sq(num::div(xm, fyp)) + 3 * sq(num::div(tauabs, fyp));
      const single q2 = sgl(3 * sq(num::div(tauabs, fyp)) + 0.75 * sq(num::div(ym, fyp)));
      const std::string field = std::to_string(i);
      bool marked = false;
      double psiylat = 0, psixlat = 0;
      if (q1 < 1) {
        psiylat = num::div(n, num::sqrt(1 - q1));
      } else {
        warnings.push_back(" Neg root for plate: " + field + " , ref ch 3.3.5; Psiy ");
        marked = true;
      }
      if (q2 < 1) {
        psixlat = num::div(n, sgl(num::sqrt(1 - q2)));
      } else {
        warnings.push_back(" Neg root for plate: " + field + " , ref ch 3.3.5; Psix ");
        marked = true;
      }
      const single pabs = std::fabs(in.p);
      single pd = 0;
      std::string pdtext = "-";  // a marked field has no permissible pressure
      if (!marked) {
        pd = sgl(sgl(4 * fyp) * tw2 * (psiylat + sq(num::div(w, lv)) * psixlat));
        pdtext = fmt(pd, "0.000");
      }
      // Without a positive permissible pressure (a negative root, or the
      // mean stress at or above yield) the check has no usage factor: not
      // passed.
      const bool notpassed = marked || pd <= 0;
      out.sigjmid[i] = sigjmid;
      out.pd[i] = pd;
      out.latnotpassed[i] = notpassed;
      out.uflat[i] = notpassed ? 0.0 : sgl(num::div(pabs, pd));
      out.latrow[i] = makerow("       Lateral   - UF = p/pd = ",
                              fmt(pabs, "0.000") + "/" + pdtext + " = ", out.uflat[i], limit,
                              limittext, notpassed);
    }
  });

  if (!lateral) {
    // The lateral check did not run: its values and rows stay as they were.
    out.sigjmid = pc.plate.sigjmid;
    out.pd = pc.plate.pd;
    out.latrow = std::move(pc.plate.latrow);
  }
  pc.plate = std::move(out);
}

}  // namespace panelchecks
