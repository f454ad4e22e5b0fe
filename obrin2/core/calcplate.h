// The buckling check of a plate with three edges simply supported and one
// unloaded edge free, under a uniform stress Sigx along its length l: the
// elastic buckling stress SigEx = (0.43 + (s/l)^2) K (t/s)^2 with
// K = pi^2 E / (12 (1 - 0.3^2)), the reduced slenderness
// lambda = sqrt(fyp / SigEx), and for each limit state the critical stress
// and the usage factor UF = -Sigx / Sigcr:
//   SLS (elastic buckling)  Sigcr = fyp / sqrt(1 + lambda^4)
//   ULS (post buckling)     the same for lambda < 1, fyp / sqrt(2) / lambda
//                           from lambda = 1 on.
// A usage factor is permissible up to 1.1 x UFb (a value equal to it passes).
#pragma once

#include <string>

#include "frame/core/platereport.h"
#include "obrin2/core/state.h"

namespace obrin2 {

// Runs the check on the case: first the yield stress of the material row
// for the thickness (the typed row keeps its value), then both limit
// states into s.res. A case that is no case (a zero or negative length,
// width, thickness, modulus or yield stress: frame::platenocasereason) is
// not computed at all; a step without a value (a result out of range)
// stops the check there, and the fields reached keep their new values.
// Either way s.status says it was not computed and why. Never raises.
// Notes in s.app.changes that the results are those of the case as stored.
void calcplate(state& s);

// The labels of the main window's output table.
enum class outlabel {
  oufpm,    // 1.1 x UFb, "##0.00"
  obu,      // "SLS ch 3.3.1/2" or "ULS ch 3.3.4"
  oslendx,  // lambda, "#0.00"
  ofex,     // SigEx, "##0.0"
  ofkdx,    // Sigcr of the chosen state, "##0.0"
  obuuf,    // UF of the chosen state, "#0.00", on its verdict: red above 1.1 x UFb
};
inline constexpr int outlabelcount = 6;
// The control name of a label ("obuuf").
const char* outlabelname(outlabel l);

inline constexpr const char* slstext = "SLS ch 3.3.1/2";
inline constexpr const char* ulstext = "ULS ch 3.3.4";

// What the output table shows for the case and its results as they stand.
// After a check that stopped: the permissible value and the limit state as
// always, the four result labels blank and marked not computed, and the
// line saying why in `why`.
frame::labelgrid<outlabelcount> resultlabels(const state& s);

// The critical stresses for a yield stress and a reduced slenderness.
double sigcrelastic(double fy, double lambda);
double sigcrpostbuckling(double fy, double lambda);

// The permissible usage factor 1.1 x UFb.
double permissible(const plateinput& in);

}  // namespace obrin2
