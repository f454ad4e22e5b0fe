// The printed report of the free-edge plate calculator: one page with the
// title box, the job data (project, identification, file name in lower
// case, date and time), the INPUT rows, the OUTPUT rows of the chosen
// limit state and the plate sketch, which rises from the first input row
// into the free lines under the INPUT heading.
//
// The page is the plate calculators' grid (frame/core/platereport.h): the
// columns measured on the page it is printed on, 64 lines, "arial" 11. The
// report prints the results as the last check left them; after a check that
// stopped, the result rows read "not calculated" and a line says why. It
// marks nothing in colour and changes nothing but the page record.
#pragma once

#include "frame/core/platereport.h"
#include "frame/core/surface.h"
#include "obrin2/core/state.h"

namespace obrin2 {

// Lines of the page.
inline constexpr int firstinputline = 32;  // "Buckling control:"; the sketch stands on it
inline constexpr int outputheadline = 43;
inline constexpr int whyline = 54;  // why the results were not calculated

void printreport(state& s, frame::surface& page, const frame::reportstamp& when);

}  // namespace obrin2
