// The input boxes of the main window as one table on the frame's box
// table, the boxes the plate calculators share (frame/core/plateboxes.h)
// and the stress: what each box stores (its field's precision), shows (its
// pattern), checks (with its Enter and leaving messages) and where Enter
// moves next:
//   iproj  iident  text                                  -> iident, iufb
//   iufb   ufb   single "#0.00"   0.5 <= UFb <= 2.5      -> cbofyk
//   ifyk   fyp   16-bit "#00"     50 <= fyp <= 2000      -> ie
//   ie     e     32-bit "0.00E+0" the shown E >= 1000    -> ia
//   ia     l     16-bit "#00"     l >= 50                -> ib
//   ib     s     16-bit "#00"     s >= 50                -> it
//   it     t     single "#0.0"    t >= 0.1               -> isigx1
//   isigx1 sigx  single "##0.0"   Sigx <= 0              -> iproj
// A value out of range is stored and used after its warning. Leaving a
// number box recalculates, also after a warning; the text boxes never do.
// The thickness box looks the yield stress up again for the new thickness
// (on Enter only when the value passed, on leaving always) and the yield
// stress box then shows it as plain digits. No box redraws the sketch,
// which shows no input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/core/boxtable.h"
#include "frame/core/plateboxes.h"
#include "obrin2/core/state.h"

namespace obrin2 {

using boxdef = frame::boxdef<state>;

// Every box, in the order of the Enter chain from iproj.
const std::vector<boxdef>& boxes();

// The Enter chain passes the material list between iufb and ie.
inline constexpr const char* materiallist = frame::platematerialbox;

using boxoutcome = frame::plateboxoutcome<int>;

// One road of the box `name` with its current text. A whole number that
// does not fit its field stores nothing and the box shows the stored value
// again. A name that is no box changes nothing.
boxoutcome takebox(state& s, std::string_view name, const std::string& text, frame::road r);

}  // namespace obrin2
