// Buckling of the two plate fields under the combined in-plane stresses and
// their capacity for lateral pressure, with the plate result rows.
#include <bit>
#include <cstdint>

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

namespace {

// What one run computes for a plate field; written to the records only
// when both fields are done.
struct fieldresult {
  double sigex, sigey, sigj, sigcrsls, ufsls, ufuls;
  single sigetau, lambdae, sigcruls;
  // lateral check (p not 0)
  single sigjmid = 0, pd = 0;
  double uflat = 0;
  bool marked = false;     // a negative root of Psiy or Psix
  bool notpassed = false;  // no finite positive lateral usage factor
};

// The powers of the slenderness sum, remembered from the field before: the
// two plate fields of a panel are often alike (equal spacings and
// distances, the same transverse and shear stresses), and a power whose
// base and exponent are bit for bit those of the other field is that
// field's value.
class fieldpowers {
 public:
  enum term { longitudinal, transverse, shear, sum };

  double pow(term t, double base, double exponent) {
    last& l = last_[t];
    const auto b = std::bit_cast<std::uint64_t>(base);
    const auto x = std::bit_cast<std::uint64_t>(exponent);
    if (l.known && l.base == b && l.exponent == x) return l.value;
    const double v = num::pow(base, exponent);  // raises before anything is kept
    l = {true, b, x, v};
    return v;
  }

 private:
  struct last {
    bool known = false;
    std::uint64_t base = 0, exponent = 0;
    double value = 0;
  };
  last last_[4];
};

using frame::onedecimal;
using frame::threedecimals;
using frame::twodecimals;

}  // namespace

void calcplatebuckl(panelcase& pc, std::vector<std::string>& warnings) {
  const panelinput& in = pc.input;
  const stressdist& d = pc.stress;
  const bool lateral = in.p != 0;
  // The span as the distances are kept: lv equals l when it was set to it.
  const single lsingle = sgl(in.l);
  perfield<fieldresult> out{};

  instep("plate buckling", [&](const char*& step) {
    const single c0 = plateconstant(in.e);
    const double fyp = in.fyp;
    const single tauabs = sgl(std::fabs(in.tau));
    fieldpowers powers;
    for (int i = 1; i <= fields; ++i) {
      step = i == 1 ? "plate field 1" : "plate field 2";
      fieldresult& r = out[i];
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
      r.sigex = num::dbl(kx * c0 * tw2);
      r.sigey = num::dbl(sgl(static_cast<double>(ky) * c0) * tw2);
      const single ktau = sgl(5.34 + 4 * sq(num::div(w, lv)));
      r.sigetau = sgl(sgl(static_cast<double>(c0) * ktau) * tw2);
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
      r.sigj = num::sqrt(sx * sx + sy * sy - sx * sy + 3 * t2);

      // Reduced slenderness; without compression or shear the plate is not
      // loaded: zero slenderness, the critical stress is fyp.
      r.lambdae = 0;
      if (r.sigj != 0) {
        const double sum = powers.pow(fieldpowers::longitudinal, num::div(sx, r.sigex), c) +
                           powers.pow(fieldpowers::transverse, num::div(sy, r.sigey), c) +
                           powers.pow(fieldpowers::shear, sgl(num::div(tauabs, r.sigetau)), c);
        const single lam2 =
            sgl(num::div(fyp, r.sigj) * powers.pow(fieldpowers::sum, sum, num::div(1.0, c)));
        r.lambdae = sgl(num::sqrt(lam2));
      }
      const double l4 = sq(sq(r.lambdae));
      r.sigcrsls = num::div(fyp, num::sqrt(l4 + 1));
      r.sigcruls = sgl(r.lambdae >= 1 ? num::div(fyp / std::sqrt(2.0), r.lambdae)
                                      : num::div(fyp, num::sqrt(l4 + 1)));
      r.ufsls = r.sigj != 0 ? num::div(r.sigj, r.sigcrsls) : 0.0;
      r.ufuls = r.sigj != 0 ? num::div(r.sigj, r.sigcruls) : 0.0;

      if (!lateral) continue;
      step = i == 1 ? "lateral pressure, plate field 1" : "lateral pressure, plate field 2";
      const double xm = d.sigxmid[i];
      const double ym = d.sigymean[i];
      r.sigjmid = sgl(num::sqrt(xm * xm + ym * ym - xm * ym + 3 * t2));
      const double n = 1 - sq(num::div(r.sigjmid, fyp));
      const double q1 = 0.75 * sq(num::div(xm, fyp)) + 3 * sq(num::div(tauabs, fyp));
      const single q2 = sgl(3 * sq(num::div(tauabs, fyp)) + 0.75 * sq(num::div(ym, fyp)));
      double psiylat = 0, psixlat = 0;
      if (q1 < 1) {
        psiylat = num::div(n, num::sqrt(1 - q1));
      } else {
        warnings.push_back(" Neg root for plate: " + std::to_string(i) + " , ref ch 3.3.5; Psiy ");
        r.marked = true;
      }
      if (q2 < 1) {
        // q2 is single precision, 1 - q2 is formed in double
        psixlat = num::div(n, sgl(num::sqrt(1.0 - q2)));
      } else {
        warnings.push_back(" Neg root for plate: " + std::to_string(i) + " , ref ch 3.3.5; Psix ");
        r.marked = true;
      }
      // A marked field has no permissible pressure.
      if (!r.marked) {
        r.pd = sgl(sgl(4 * fyp) * tw2 * (psiylat + sq(num::div(w, lv)) * psixlat));
      }
      // Without a positive permissible pressure (a negative root, or the
      // mean stress at or above yield) the check has no usage factor: not
      // passed.
      r.notpassed = r.marked || r.pd <= 0;
      r.uflat = r.notpassed ? 0.0 : sgl(num::div(std::fabs(in.p), r.pd));
    }
  });

  // Commit. The lateral values and rows stay as they were while p is 0.
  plateresults& res = pc.plate;
  const double limit = static_cast<double>(in.ufb) * 1.1;
  std::string limittext = "  < ";
  limittext += frame::fmttext(limit, twodecimals).view();
  for (int i = 1; i <= fields; ++i) {
    const fieldresult& r = out[i];
    res.sigex[i] = r.sigex;
    res.sigey[i] = r.sigey;
    res.sigetau[i] = r.sigetau;
    res.sigj[i] = r.sigj;
    res.lambdae[i] = r.lambdae;
    res.sigcrsls[i] = r.sigcrsls;
    res.sigcruls[i] = r.sigcruls;
    res.ufbucksls[i] = r.ufsls;
    res.ufbuckuls[i] = r.ufuls;
    res.uflat[i] = r.uflat;
    res.latnotpassed[i] = r.notpassed;
    const std::string_view label = i == 1 ? "PL1: Buckling - UF = Sigj/Sigcr = "
                                          : "PL2: Buckling - UF = Sigj/Sigcr = ";
    if (in.uls == 0) {
      setrow(res.buckrow[i], label,
             frame::rowtext() << frame::shown(r.sigj, onedecimal) << "/"
                              << frame::shown(r.sigcrsls, onedecimal) << " = ",
             r.ufsls, limit, limittext, r.sigcrsls <= 0);
    } else {
      setrow(res.buckrow[i], label,
             frame::rowtext() << frame::shown(r.sigj, onedecimal) << "/"
                              << frame::shown(r.sigcruls, onedecimal) << " = ",
             r.ufuls, limit, limittext, r.sigcruls <= 0);
    }
    if (!lateral) continue;
    res.sigjmid[i] = r.sigjmid;
    res.pd[i] = r.pd;
    frame::rowtext terms;
    terms << frame::shown(std::fabs(in.p), threedecimals) << "/";
    if (r.marked) {
      terms << "-";
    } else {
      terms << frame::shown(r.pd, threedecimals);
    }
    setrow(res.latrow[i], "       Lateral   - UF = p/pd = ", terms << " = ",
           res.uflat[i], limit, limittext, r.notpassed);
  }
}

}  // namespace panelchecks
