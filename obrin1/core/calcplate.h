// The checks of one plate field simply supported on all four edges:
//   1. stress control: the largest von Mises stress of the four corners and
//      the middle against the yield stress;
//   2. plate buckling: elastic buckling stresses, reduced slenderness and
//      the critical stress for the serviceability (elastic buckling) and
//      the ultimate (post buckling) limit state;
//   3. lateral pressure: the permissible pressure and its usage factor.
// Permissible usage factors: UFb for the stress control, 1.1 UFb for
// buckling and lateral pressure; a value equal to its limit passes.
//
// The calculation runs after every accepted edit. A case that is no case (a
// zero or negative length, breadth, thickness, modulus or yield stress) is
// not computed, whatever the other inputs; a formula without a value (the
// root of a negative number in the lateral check, a result beyond the
// number range) stops it. The results are then marked as not computed, so
// that no label and no report shows a number of an earlier case as the
// current one.
#pragma once

#include <array>
#include <string>

#include "frame/core/platereport.h"
#include "obrin1/core/plate.h"

namespace obrin1 {

// Looks the yield stress up again (every row but the user-typed one); a
// case that is no case (frame::platenocasereason) is not computed.
// Otherwise computes every result and, when all have a value, stores them
// in s.res and marks them computed; else leaves s.res as it was and marks
// it not computed with the reason. Never raises. True when computed.
// Notes in s.app.changes that the results are those of the case as stored.
bool calcplate(state& s);

// The same arithmetic on a case, for tests and benchmarks, without the
// no-case test: raises num::fault (naming the step) where a formula has no
// value.
plateresults computeplate(const plateinput& in);

// The output labels of the main window, in the order they are written.
enum class outlabel {
  oplufbu,
  oplufst,
  oplstvm,
  oplstuf,
  respbuck,
  oplbuvm,
  oplbusl,
  oplsigex,
  oplsigey,
  opltaue,
  oplbusigcr,
  oplbuuf,
  opllavm,
  opllasigcr,
  opllauf,
};
inline constexpr int outlabelcount = 15;
// The control name of a label ("oplbuuf").
const char* outlabelname(outlabel l);

// The label texts and backgrounds for the state as it stands: the results
// when computed; otherwise the permissible values and the limit state as
// always, every result label blank and marked not computed, and the reason
// in `why`.
frame::labelgrid<outlabelcount> outputlabels(const state& s);

// The limit-state text of the buckling row: "SLS ch 3.3.1/2" or "ULS ch 3.3.4".
const char* limitstatetext(std::int16_t uls);

}  // namespace obrin1
