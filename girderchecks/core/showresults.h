// The girder's results block: "RESULTS:", the plate-induced failure case
// with its effective flange and rows 1 and 2, the girder-induced case with
// its flange and rows 3 and 4; or, when the last recalculation gave no rows,
// one red line saying why. On any drawing surface: the main window's result
// picture (a scale of character cells) or the printer page of the report.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "frame/core/surface.h"
#include "girderchecks/core/girdercase.h"

namespace girderchecks {

// The red line of a recalculation that a numerical fault stopped.
std::string notmademessage(const girderfault& fault);

// The red line of an effective plate flange that is not positive.
std::string notpositivemessage(const girderresults& r);

// Draws the block from line y at column x in the surface's own units and
// advances y by 7.4 (the block's height, whatever it shows). mode 0 clears
// the surface first (the screen); any other value draws onto what is there
// (the printed report). The window passes its result picture, y = 0.3,
// x = 1, mode 0. A row or red line that would run past `right` is printed
// in a smaller font: the report passes the right edge of its page.
void showresults(frame::surface& target, double& y, double x, std::int16_t mode,
                 const girderresults& r, double right = std::numeric_limits<double>::infinity());

}  // namespace girderchecks
