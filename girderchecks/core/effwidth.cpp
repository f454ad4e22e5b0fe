// The effective plate flanges of the girder: the plate-induced width from
// the effective-width factor of plating compressed across its long side,
// the girder-induced width from the shear lag over the span.
#include "frame/core/numerics.h"
#include "girderchecks/core/checks.h"

namespace girderchecks {

using num::sgl;

namespace {

void widths(const girderinput& in, girderresults& r) {
  const double s = in.s, t = in.t, lg = in.lg;
  const double l1 = in.l1, l2 = in.l2;
  const double beta = num::div(s, t) * num::sqrt(num::div(in.fyp, in.e));
  // C whatever the sign of the transverse stress.
  const float cx = sgl(beta >= 1 ? num::div(1.8, beta) - num::div(0.8, beta * beta) : 1.0);
  const double spread = 1 + num::div(1, beta * beta);
  const double le1 = s * (cx + 0.1 * (num::div(l1, s) - 1) * spread * spread);
  const float le2 = sgl(s * (cx + 0.1 * (num::div(l2, s) - 1) * spread * spread));
  float sep = sgl((le1 + le2) / 2);
  const double w1 = num::div(lg, num::sqrt(4 + num::div(lg, l1) * num::div(lg, l1)));
  const double w2 = num::div(lg, num::sqrt(4 + num::div(lg, l2) * num::div(lg, l2)));
  double seg = (w1 + w2) / 2;
  const double lmean = (l1 + l2) / 2;
  if (seg > lmean) seg = lmean;
  if (sep > lmean) sep = sgl(lmean);

  r.beta = beta;
  r.cx = cx;
  r.sep = sep;
  r.seg = seg;
  r.lmean = lmean;
  r.sepnotpositive = !(sep > 0);
  r.segnotpositive = !(seg > 0);
}

}  // namespace

void calcgirdeffw(const girderinput& in, girderresults& r) {
  try {
    widths(in, r);
  } catch (const num::fault& f) {
    throw f.at("effective widths");
  }
}

}  // namespace girderchecks
