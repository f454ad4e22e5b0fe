// Plate slenderness, the reduction factors Cx, Cy, Ctau and the effective
// plate width of the stiffener for both failure cases.
#include "panelchecks/core/checks.h"
#include "panelchecks/core/internal.h"

namespace panelchecks {

using namespace detail;
using num::sgl;

void calceffwidth(panelcase& pc, const profiles::stiffprofile& profile) {
  calcflags& flags = pc.flags;
  flags = calcflags{};
  const panelinput& in = pc.input;
  const stressdist& d = pc.stress;
  perfield<single> sep{};
  perfield<double> ses{};
  bool stopped = false;  // a flag ended the procedure; the widths keep their values

  instep("effective width", [&](const char*& step) {
    for (int i = 1; i <= fields; ++i) {
      step = i == 1 ? "plate field 1" : "plate field 2";
      const double sy = d.sigymean[i];
      const double w = d.width[i];
      const double s = in.s[i];
      const double lv = in.lv[i];
      const double fyp = in.fyp;
      const double beta = num::div(w, in.t) * num::sqrt(num::div(fyp, in.e));
      const double cx = beta >= 1.0 ? num::div(1.8, beta) - num::div(0.8, beta * beta) : 1.0;

      double cy;
      if (sy < 0) {
        // transverse compression
        const double slender = sq(1 + num::div(1.0, beta * beta));  // (1 + 1/beta^2)^2
        const double syr =
            fyp * (cx * sgl(num::div(s, lv)) + 0.1 * (1 - num::div(s, lv)) * slender);
        const double sxr = cx * fyp;
        const single syr3 = sgl(fyp * (cx / 3 + 0.1 * (1 - 1.0 / 3) * slender));
        const double absy = std::fabs(sy);
        if (sgl(num::div(lv, s)) < 3.0) {
          // between lv/s = 1 (a) and lv/s = 3 (d)
          const single kk = sgl(3.2 * num::exp(-0.35 * beta) - 2.0);
          const double q = (1 - 0.25 * kk * kk) * sq(num::div(sy, sxr));
          if (q >= 1) {
            flags.cyerr = true;
            stopped = true;
            return;
          }
          const double a = 0.5 * kk * num::div(absy, sxr) + num::sqrt(1 - q);
          // At |sy| = 4 syr3 the value at lv/s = 3 divides by zero, and
          // beyond it both parts of the quotient turn negative and give a
          // full width to a plate loaded far past its resistance: no real
          // value, like the negative root.
          const double below = 1 - 0.25 * num::div(absy, syr3);
          if (!(below > 0)) {
            flags.cyerr = true;
            stopped = true;
            return;
          }
          double dd = (1 - sq(num::div(sy, syr3))) / below;
          if (dd > 1) dd = 1;
          cy = a + sgl((num::div(lv, s) - 1) * sgl((dd - a) / 2));
        } else {
          // The transverse resistance syr reached: the formula would turn
          // positive again past 4 syr (and divide by zero at it); it is the
          // negative root.
          if (absy >= syr) {
            flags.cyerr = true;
            stopped = true;
            return;
          }
          cy = (1 - sq(num::div(sy, syr))) / (1 - 0.25 * num::div(absy, syr));
          if (cy <= 0) {
            flags.cyerr = true;
            stopped = true;
            return;
          }
        }
      } else {
        const double r = num::div(sy, fyp);
        cy = 0.5 * (num::sqrt(4 - 3 * r * r) - r);
        if (cy > 1) cy = 1;
      }

      const single x = sgl(3 * sq(num::div(in.tau, fyp)));
      if (x >= 1) {
        flags.ctauerr = true;
        stopped = true;
        return;
      }
      // x is single precision, 1 - x is not: formed in double.
      const double ctau = num::sqrt(1.0 - x);

      sep[i] = sgl(w * cx * cy * ctau);
      ses[i] = num::dbl(w * (1.1 - 0.1 * beta));
      if (closedprofile(profile.proftype)) {
        // the plate strip under the profile counts in full
        sep[i] = sgl(sep[i] + profile.b);
        ses[i] = num::dbl(ses[i] + profile.b);
      }
      if (ses[i] > s) ses[i] = s;
    }
  });
  if (stopped) return;
  const single sepl = sgl(sep[2] / 2.0 + sep[1] / 2.0);
  const single sest = sgl(ses[1] / 2 + ses[2] / 2);
  pc.plind.se = sepl;
  pc.stind.se = sest;
  if (sepl < 0 || sest < 0) flags.seerr = -1;
}

}  // namespace panelchecks
