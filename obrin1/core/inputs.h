// The input boxes of the main window as one table on the frame's box
// table, the boxes the plate calculators share (frame/core/plateboxes.h)
// and the stresses: what each box stores (its field's precision), shows (its
// pattern), checks (one message for Enter and leaving) and where Enter
// moves next:
//   iproj  iident  text                                 -> iident, iufb
//   iufb   ufb   single "#0.00"   0.5 <= UFb <= 2.5     -> cbofyk
//   ifyk   fyp   16-bit "#00"     50 <= fyp <= 2000     -> ie
//   ie     e     32-bit "0.00E+0" E >= 1000 (as shown)   -> ia
//   ia     l     16-bit "#00"     l >= 50, then l >= s  -> ib
//   ib     s     16-bit "#00"     s >= 50               -> it
//   it     t     single "#0.0"    t >= 0.1              -> isigx1
//   isigx1 isigx2 isigy1 isigy3 the normal stresses, single "##0.0"
//                                  -> the next; leaving redraws the sketch
//   itau   tau   single "##0.0"                         -> ip
//   ip     p     single "##0.000" p >= 0                -> iproj
// A value out of range is stored and used after its warning. Leaving a
// number box recalculates, also after a warning; the text boxes never do.
// A whole number that does not fit its field stores nothing: the box's
// range message, and the box shows the stored value again. The thickness
// box looks the yield stress up again for the new thickness (on Enter only
// when the value passed, on leaving always) and the yield-stress box then
// shows it as plain digits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/core/boxtable.h"
#include "frame/core/plateboxes.h"
#include "obrin1/core/plate.h"

namespace obrin1 {

// What leaving a box redraws.
enum class redraw { none, sketch };

using boxdef = frame::boxdef<state, redraw>;

// Every box, in the order of the Enter chain from iproj.
const std::vector<boxdef>& boxes();

using boxoutcome = frame::plateboxoutcome<redraw>;

// One road of the box `name` with its current text. For a whole number
// that does not fit, result.text is the stored value shown again. A name
// that is no box changes nothing.
boxoutcome takebox(state& s, std::string_view name, const std::string& text, frame::road r);

}  // namespace obrin1
