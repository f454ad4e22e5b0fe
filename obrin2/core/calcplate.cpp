/*
 * Computes the elastic buckling stress, slenderness, critical stresses and usage factors of the
 * plate, then turns them into label texts. calcplate() puts its results in s.res and its success
 * or the reason for stopping in s.status; resultlabels() reads both, so it has to run afterwards.
 * A full run computes both limit states, and the choice between them is made only when the labels
 * are built.
 */
#include "obrin2/core/calcplate.h"

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "frame/core/resultrow.h"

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
  // The critical stresses divide by at least 1, so a division by zero that gets this far comes
  // from a usage factor.
  if (kind == k::divisionbyzero) return " (Sigcr is 0: the yield stress is 0)";
  return "";
}

}  // namespace

double permissible(const plateinput& in) { return static_cast<double>(in.ufb) * 1.1; }

double sigcrelastic(double fy, double lambda) {
  return num::div(fy, num::sqrt(1 + num::dbl(lambda * lambda * lambda * lambda)));
}

// Both branches give fy / sqrt(2) at lambda = 1, so there is no jump. At lambda = 2 this returns
// 0.354 fy, against 0.243 fy from the elastic formula.
double sigcrpostbuckling(double fy, double lambda) {
  return lambda < 1 ? sigcrelastic(fy, lambda) : num::div(fy / num::sqrt(2.0), lambda);
}

void calcplate(state& s) {
  s.app.changes.calculate();
  plateinput& in = s.in;
  plateresults& r = s.res;
  // The lookup comes first because the check below and the slenderness both use in.fyp.
  frame::getfyk(s.matpl, in.platemat, in.t, in.fyp);
  if (const std::string nocase = frame::platenocasereason(in, "plate width s"); !nocase.empty()) {
    s.status.computed = false;
    s.status.why = frame::notmadeline(nocase);
    return;
  }
  // Names the step in progress for the message in the catch block. hint() compares these texts, so
  // a reworded step needs the same change there.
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
    // Both branches are the same formula, scaled by the shorter side. With l = 1000, s = 500, t =
    // 10 and E = 206000, k is about 186185 and the first gives 0.0004 * 0.68 * k = 50.6; fyp = 235
    // then makes lambda 2.15.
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
    s.status.why = frame::notmadeline(std::string(num::describe(f.kind())) + " in " + step + hint(step, f.kind()));
    return;
  }
  s.status.computed = true;
  s.status.why.clear();
}

const char* outlabelname(outlabel l) {
  // Indexed by the enum value, so the order must follow outlabel.
  static constexpr const char* names[outlabelcount] = {"oufpm", "obu", "oslendx", "ofex", "ofkdx", "obuuf"};
  return names[static_cast<int>(l)];
}

frame::labelgrid<outlabelcount> resultlabels(const state& s) {
  using frame::fmt;
  using frame::labelback;
  const plateinput& in = s.in;
  const plateresults& r = s.res;
  const bool sls = in.uls == 0;
  frame::labelgrid<outlabelcount> g;
  const auto set = [&g](outlabel l, std::string caption, labelback back = labelback::keep) {
    g.labels[static_cast<std::size_t>(l)] = {outlabelname(l), std::move(caption), back};
  };
  set(outlabel::oufpm, fmt(permissible(in), "##0.00"));
  set(outlabel::obu, sls ? slstext : ulstext);
  g.computed = s.status.computed;
  // Returns before r is read, since a stopped run can leave old and new results mixed in it.
  if (!g.computed) {
    g.why = s.status.why;
    for (const outlabel l : {outlabel::oslendx, outlabel::ofex, outlabel::ofkdx, outlabel::obuuf}) {
      set(l, "", labelback::notcomputed);
    }
    return g;
  }
  set(outlabel::oslendx, fmt(r.lambda, "#0.00"));
  set(outlabel::ofex, fmt(r.sigex, "##0.0"));
  if (sls) {
    // compared in double precision
    set(outlabel::ofkdx, fmt(r.sigcrsls, "##0.0"));
    set(outlabel::obuuf, fmt(r.ufbucksls, "#0.00"), frame::verdict(r.ufbucksls, permissible(in)));
  } else {
    // the single-precision UF against the limit rounded to single precision
    set(outlabel::ofkdx, fmt(r.sigcruls, "##0.0"));
    set(outlabel::obuuf, fmt(r.ufbuckuls, "#0.00"),
        frame::verdict(r.ufbuckuls, static_cast<float>(permissible(in))));
  }
  return g;
}

}  // namespace obrin2
