// The printed report: one page with the title box, the job data, the INPUT
// rows of the case (the plate sketch stands in the lines between the
// heading and the rows), the OUTPUT table of the three checks, the
// footnote and the permissible usage factors.
//
// The page grid is the plate calculators' (frame/core/platereport.h):
// columns measured on the page in "arial" 11, 64 lines. The table has its
// columns at lm + 23, 34, 42, 53, 63, 73, 83 and 93; the rows are the
// stress control, the buckling check of the chosen limit state and, when p
// is not 0, the lateral pressure check. Values print as the last
// calculation stored them, in black: the report computes nothing but the
// permissible value 1.1 UFb. When the last calculation stopped, every data
// row prints "not calculated" instead of numbers and the reason follows
// the permissible usage factors, broken at blanks inside the page; a
// lateral check that is not passed prints "not passed" as its usage factor.
#pragma once

#include "frame/core/platereport.h"
#include "frame/core/surface.h"
#include "obrin1/core/plate.h"

namespace obrin1 {

// The line of the first INPUT row, where the sketch's origin lies.
inline constexpr int firstinputline = 33;

// Draws the whole report on `page`; sets the page up itself and changes
// nothing but the page record and the surface.
void printreport(state& s, frame::surface& page, const frame::reportstamp& when);

}  // namespace obrin1
