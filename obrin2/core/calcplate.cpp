#include "obrin2/core/calcplate.h"

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"

namespace obrin2 {

namespace {

// What an engineer can change when a step stops.
std::string hint(const std::string& step, num::faultkind kind) {
  using k = num::faultkind;
  if (step == "SigEx" && kind == k::divisionbyzero) return " (l or s is 0)";
  if (step == "the slenderness" && kind == k::divisionbyzero) return " (SigEx is 0: t or E is 0)";
  if (step == "the slenderness" && kind == k::negativeroot) {
    return " (fyp / SigEx is negative: a negative yield stress or E)";
  }
  if (kind == k::divisionbyzero) return " (Sigcr is 0: the yield stress is 0)";
  return "";
}

}  // namespace

double permissible(const plateinput& in) { return static_cast<double>(in.ufb) * 1.1; }

double sigcrelastic(double fy, double lambda) {
  return num::div(fy, num::sqrt(1 + num::dbl(lambda * lambda * lambda * lambda)));
}

double sigcrpostbuckling(double fy, double lambda) {
  return lambda < 1 ? sigcrelastic(fy, lambda) : num::div(fy / num::sqrt(2.0), lambda);
}

void calcplate(state& s) {
  plateinput& in = s.in;
  plateresults& r = s.res;
  frame::getfyk(s.matpl, in.platemat, in.t, in.fyp);
  const char* step = "the stress";
  try {
    const num::single sigma = num::sgl(-static_cast<double>(in.sigx));
    const double fy = in.fyp;

    step = "the elastic factor";
    const num::single k = num::sgl(num::dbl(num::pi2 * static_cast<double>(in.e) / 12.0 / 0.91));

    step = "SigEx";
    const double l = in.l;
    const double sw = in.s;
    const double ratio = num::div(sw, l);
    double sigex = 0;
    if (ratio <= 1) {
      const double ts = num::sgl(num::div(in.t, static_cast<float>(in.s)));
      sigex = num::dbl(ts * ts * ((ratio * ratio + 0.43) * k));
    } else {
      const double tl = num::sgl(num::div(in.t, static_cast<float>(in.l)));
      const double ls = num::div(l, sw);
      sigex = num::dbl(tl * tl * ((ls * 0.43 * ls + 1) * k));
    }
    r.sigex = sigex;

    step = "the slenderness";
    const double lambda = num::sqrt(num::div(fy, sigex));
    r.lambda = lambda;

    step = "the SLS critical stress";
    const double sls = sigcrelastic(fy, lambda);
    r.sigcrsls = sls;
    step = "the SLS usage factor";
    r.ufbucksls = num::div(sigma, sls);

    step = "the ULS critical stress";
    const double uls = sigcrpostbuckling(fy, lambda);
    r.sigcruls = uls;
    step = "the ULS usage factor";
    r.ufbuckuls = num::sgl(num::div(sigma, uls));
  } catch (const num::fault& f) {
    s.status.computed = false;
    s.status.why = " Calculation not made - " + std::string(num::describe(f.kind())) + " in " + step +
                   hint(step, f.kind()) + " ";
    return;
  }
  s.status.computed = true;
  s.status.why.clear();
}

outputlabels resultlabels(const state& s) {
  const plateinput& in = s.in;
  const plateresults& r = s.res;
  const bool sls = in.uls == 0;
  outputlabels o;
  o.oufpm = frame::fmt(permissible(in), "##0.00");
  o.obu = sls ? slstext : ulstext;
  o.computed = s.status.computed;
  if (!o.computed) {
    o.oslendx = o.ofex = o.ofkdx = o.obuuf = notcomputedtext;
    o.obuufcolour = nocolour;
    o.why = s.status.why;
    return o;
  }
  o.oslendx = frame::fmt(r.lambda, "#0.00");
  o.ofex = frame::fmt(r.sigex, "##0.0");
  if (sls) {
    o.ofkdx = frame::fmt(r.sigcrsls, "##0.0");
    o.obuuf = frame::fmt(r.ufbucksls, "#0.00");
    o.obuufcolour = r.ufbucksls > permissible(in) ? redcolour : whitecolour;
  } else {
    o.ofkdx = frame::fmt(r.sigcruls, "##0.0");
    o.obuuf = frame::fmt(r.ufbuckuls, "#0.00");
    o.obuufcolour = r.ufbuckuls > static_cast<float>(permissible(in)) ? redcolour : whitecolour;
  }
  return o;
}

}  // namespace obrin2
