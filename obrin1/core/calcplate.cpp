#include "obrin1/core/calcplate.h"

#include <algorithm>
#include <cmath>

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "frame/core/resultrow.h"

namespace obrin1 {

using num::sgl;

namespace {

double sq(double x) { return x * x; }

// The von Mises stress of a plane stress state with shear tau.
double vonmises(double a, double b, double tau) {
  return num::sqrt(a * a + b * b - a * b + 3 * tau * tau);
}

// The edge stress ratio of two end values: 1 without compression, else
// the larger over the smaller (the most compressive) one.
double edgeratio(double smaller, double larger) {
  if (smaller >= 0) return 1;
  return num::div(larger, smaller);
}

// Every step names itself, so that a fault says where the calculation
// stopped and what input to look at.
constexpr const char* stepstress = "the stress control (fyp)";
constexpr const char* stepcoefficients = "the buckling coefficients (l, s)";
constexpr const char* stepelastic = "the elastic buckling stresses (s, t)";
constexpr const char* stepslenderness = "the reduced slenderness (t, E)";
constexpr const char* stepcritical = "the critical buckling stresses";
constexpr const char* steplateral = "the lateral pressure check (Tau, mean stresses)";

}  // namespace

const char* outlabelname(outlabel l) {
  static constexpr std::array<const char*, outlabelcount> names{
      "oplufbu",  "oplufst",  "oplstvm", "oplstuf",    "respbuck", "oplbuvm",    "oplbusl", "oplsigex",
      "oplsigey", "opltaue", "oplbusigcr", "oplbuuf", "opllavm", "opllasigcr", "opllauf"};
  return names[static_cast<std::size_t>(l)];
}

const char* limitstatetext(std::int16_t uls) { return uls == 0 ? "SLS ch 3.3.1/2" : "ULS ch 3.3.4"; }

plateresults computeplate(const plateinput& in) {
  plateresults r;
  const char* step = stepstress;
  try {
    const double fy = in.fyp;

    // Mean stresses and edge stress ratios.
    const float mx = sgl((static_cast<double>(in.sigx1) + in.sigx2) / 2);
    const float my = sgl((static_cast<double>(in.sigy1) + in.sigy3) / 2);
    const double xmin = std::min(in.sigx1, in.sigx2), xmax = std::max(in.sigx1, in.sigx2);
    const double ymin = std::min(in.sigy1, in.sigy3), ymax = std::max(in.sigy1, in.sigy3);
    const double psix = edgeratio(xmin, xmax);
    const double psiy = edgeratio(ymin, ymax);

    // Stress control: the four corners and the middle.
    const double tau = in.tau;
    r.stvm = std::max({vonmises(in.sigx1, in.sigy1, tau), vonmises(in.sigx2, in.sigy1, tau),
                       vonmises(in.sigx2, in.sigy3, tau), vonmises(in.sigx1, in.sigy3, tau),
                       vonmises(mx, my, tau)});
    r.stuf = num::div(r.stvm, fy);

    // Buckling coefficients.
    step = stepcoefficients;
    const double ratio = num::div(in.s, in.l);  // s / l
    const double r2 = ratio * ratio;
    const double kx = psix > 0 ? num::div(8.4, psix + 1.1) : 7.6 - 6.4 * psix + 10 * psix * psix;
    double ky;
    if (psiy > 0) {
      ky = num::div(2.1 * sq(1 + r2), psiy + 1.1);
    } else {
      const double a = (1 + psiy) * sq(1 + r2) * 2.1 / 1.1;
      if (num::div(in.l, in.s) < 1.5) {
        ky = a - 24 * psiy * r2 + 10 * psiy * (1 + psiy) * r2;
      } else {
        ky = a - psiy * (2 + 16 * r2 + 8 * r2 * r2) + 10 * psiy * (1 + psiy) * r2;
      }
    }
    const double ktau = 5.34 + 4 * r2;

    // Elastic buckling stresses.
    step = stepelastic;
    const double d = sgl(num::pi2 * in.e / 12 / 0.91);
    const double ts = sgl(num::div(in.t, static_cast<float>(in.s)));
    const double ts2 = ts * ts;
    r.sigex = num::dbl(kx * d * ts2);
    r.sigey = num::dbl(ky * d * ts2);
    r.taue = num::dbl(ktau * d * ts2);
    const double c = 2 - ratio;

    // Compressive design stresses and the reduced slenderness. Without
    // compression and shear the plate carries no buckling load: zero
    // slenderness, so both critical stresses are fyp and both usage
    // factors 0.
    step = stepslenderness;
    const double sx = xmin <= 0 ? -xmin : 0.0;
    const double sy = ymin <= 0 ? -ymin : 0.0;
    const double tabs = std::fabs(in.tau);
    r.buvm = vonmises(sx, sy, tabs);
    r.lambda = 0;
    if (r.buvm != 0) {
      const double sum = num::pow(num::div(sx, r.sigex), c) + num::pow(num::div(sy, r.sigey), c) +
                         num::pow(num::div(tabs, r.taue), c);
      const double lambda2 = num::div(fy, r.buvm) * num::pow(sum, num::div(1, c));
      r.lambda = sgl(num::sqrt(lambda2));
    }

    // Critical stresses and buckling usage factors, both limit states.
    step = stepcritical;
    const double lam = r.lambda;
    const double lam4 = sq(sq(lam));
    r.sigcrsls = num::div(fy, num::sqrt(1 + lam4));
    r.sigcruls = lam >= 1 ? num::div(fy / std::sqrt(2.0), lam) : num::div(fy, num::sqrt(1 + lam4));
    r.ufbucksls = r.buvm == 0 ? 0.0 : num::div(r.buvm, r.sigcrsls);
    r.ufbuckuls = r.buvm == 0 ? 0.0 : num::div(r.buvm, r.sigcruls);

    // Lateral pressure, with the signed mean stresses.
    step = steplateral;
    r.lavm = vonmises(mx, my, tabs);
    const double q = 1 - sq(num::div(r.lavm, fy));
    const double shear = 3 * sq(num::div(tabs, fy));
    const double psia = num::div(q, num::sqrt(1 - 0.75 * sq(num::div(mx, fy)) - shear));
    const double psib = num::div(q, num::sqrt(1 - 0.75 * sq(num::div(my, fy)) - shear));
    r.pallow = sgl(4 * fy * ts2 * (psia + r2 * psib));
    // Without pressure there is nothing to check: uflat is 0 whatever pd.
    // Under pressure, a permissible pressure that is not positive (the
    // in-plane stresses leave the plate no capacity for it) is not passed.
    r.latnotpassed = in.p > 0 && r.pallow <= 0;
    r.uflat = in.p > 0 && !r.latnotpassed ? num::div(in.p, r.pallow) : 0.0;
  } catch (const num::fault& f) {
    throw f.at(step);
  }
  return r;
}

bool calcplate(state& s) {
  s.app.changes.calculate();
  frame::getfyk(s.matpl, s.in.platemat, s.in.t, s.in.fyp);
  if (const std::string nocase = frame::platenocasereason(s.in, "plate breadth s"); !nocase.empty()) {
    s.calc = {false, frame::notmadeline(nocase)};
    return false;
  }
  try {
    s.res = computeplate(s.in);
    s.calc = {true, ""};
  } catch (const num::fault& f) {
    s.calc = {false, frame::notmadeline(f.what())};
  }
  return s.calc.computed;
}

frame::labelgrid<outlabelcount> outputlabels(const state& s) {
  using frame::fmt;
  using frame::labelback;
  const plateinput& in = s.in;
  const plateresults& r = s.res;
  const double ufb = in.ufb;
  const double limit = 1.1 * ufb;
  const bool sls = in.uls == 0;
  frame::labelgrid<outlabelcount> g;
  auto set = [&g](outlabel l, std::string caption, labelback back = labelback::keep) {
    g.labels[static_cast<std::size_t>(l)] = {outlabelname(l), std::move(caption), back};
  };
  set(outlabel::oplufbu, fmt(limit, "#0.00"));
  set(outlabel::oplufst, fmt(in.ufb, "#0.00"));
  set(outlabel::respbuck, limitstatetext(in.uls));
  g.computed = s.calc.computed;
  if (!g.computed) {
    g.why = s.calc.why;
    for (int i = 0; i < outlabelcount; ++i) {
      const auto l = static_cast<outlabel>(i);
      if (l != outlabel::oplufbu && l != outlabel::oplufst && l != outlabel::respbuck) {
        set(l, "", labelback::notcomputed);
      }
    }
    return g;
  }
  const double uf = sls ? r.ufbucksls : r.ufbuckuls;
  set(outlabel::oplstvm, fmt(r.stvm, "#00.0"));
  set(outlabel::oplstuf, fmt(r.stuf, "#0.00"), frame::verdict(r.stuf, ufb));
  set(outlabel::oplbuvm, fmt(r.buvm, "#00.0"));
  set(outlabel::oplbusl, fmt(r.lambda, "#0.00"));
  set(outlabel::oplsigex, fmt(r.sigex, "#0.0"));
  set(outlabel::oplsigey, fmt(r.sigey, "#0.0"));
  set(outlabel::opltaue, fmt(r.taue, "#0.0"));
  set(outlabel::oplbusigcr, fmt(sls ? r.sigcrsls : r.sigcruls, "#0.0"));
  set(outlabel::oplbuuf, fmt(uf, "#0.00"), frame::verdict(uf, limit));
  set(outlabel::opllavm, fmt(r.lavm, "#0.0"));
  set(outlabel::opllasigcr, fmt(r.pallow, "#0.000"));
  if (r.latnotpassed) {
    set(outlabel::opllauf, frame::notpassedtext, labelback::red);
  } else {
    set(outlabel::opllauf, fmt(r.uflat, "#0.00"), frame::verdict(r.uflat, limit));
  }
  return g;
}

}  // namespace obrin1
