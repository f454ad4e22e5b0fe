#include "frame/core/stressdiagram.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/core/numerics.h"

namespace frame {

namespace {

// A stress that does not draw lies on the base.
double drawn(double stress) { return drawsstress(stress) ? stress : 0.0; }

double signof(double v) { return v < 0 ? -1.0 : (v > 0 ? 1.0 : 0.0); }

// The pen in the diagram's own terms: a distance across the base and a
// position along it.
class diagrampen {
 public:
  diagrampen(offsetpen& p, stressdiagram::base b) : p_(p), vertical_(b == stressdiagram::base::vertical) {}
  void line(double across1, double along1, double across2, double along2) {
    if (vertical_) {
      p_.line(across1, along1, across2, along2);
    } else {
      p_.line(along1, across1, along2, across2);
    }
  }

 private:
  offsetpen& p_;
  bool vertical_;
};

}  // namespace

bool drawsstress(double stress) { return std::isfinite(stress) && stress != 0; }

void drawstressdiagram(offsetpen& p, const stressdiagram& d, double first, double second) {
  if (!drawsstress(first) && !drawsstress(second)) return;
  const double s1 = drawn(first);
  const double s2 = drawn(second);
  const double m = std::max(std::fabs(s1), std::fabs(s2));  // not 0: one of them draws
  // The ratio first: the depth times a stress near the largest double would
  // overflow; the ratio lies within -1 and 1.
  const double scale = d.tension * d.depth;
  const double e1 = d.at + scale * (s1 / m);
  double e2 = d.at + scale * (s2 / m);
  if (d.farform == stressdiagram::farend::whole) e2 = num::roundeven(e2);
  if (d.farform == stressdiagram::farend::single) e2 = static_cast<double>(static_cast<float>(e2));

  diagrampen q(p, d.along);
  q.line(d.at, d.from, d.at, d.to);
  q.line(e1, d.from, e2, d.to);
  for (int i = 0; i <= d.hatches; ++i) {
    const double along = d.from + (d.to - d.from) * i / d.hatches;
    q.line(e1 + (e2 - e1) * i / d.hatches, along, d.at, along);
  }
  // Compression: the barbs on the side away from the structure, so the head
  // points at it; tension the other way.
  for (const auto& [stress, end] : {std::pair{s1, d.from}, std::pair{s2, d.to}}) {
    const double sign = signof(stress);
    if (sign == 0) continue;
    const double across = d.at + d.tension * d.barb * sign;
    q.line(d.at, end, across, end + d.barb);
    q.line(d.at, end, across, end - d.barb);
  }
  p.text(d.namex, d.namey, d.name);
}

}  // namespace frame
