// The printed report of the girder calculator: one page with the title box,
// the job data, the materials and the factors, the geometry and the
// stresses with the arrangement and load sketches between their headings
// and their rows, the girder with its designation, end condition, property
// block and cross-section sketch, and the RESULTS block of the checks.
//
// The page is the fixed grid of the frame's report page set-up: 110 columns
// across, 68 lines down, left margin lm = 11, "arial" 10. The left blocks
// stand at column lm, the right blocks at lm + 48. The sketches are drawn
// in a 300 x 500 frame with y upwards laid over the page. The layout does
// not depend on the case: the girder section starts on line 38 and the
// results on line 51.5 whatever is printed above them.
//
// The report prints the case as the last recalculation left it and changes
// nothing but the page record's fields and the surface.
#pragma once

#include <string>

#include "frame/core/reportpage.h"
#include "frame/core/surface.h"
#include "wendrix/core/state.h"

namespace wendrix {

using frame::reportstamp;

// Where the report puts the sketches, in the 300 x 500 sketch scale.
struct reportsketches {
  double ag = 0;  // bottom of the arrangement and load frames
  double xs = 0;  // left of the load frame
  double ap = 0;  // bottom of the profile frame
};
reportsketches reportsketchplaces();

// Draws the whole report on `page` (the print job's page of one copy);
// begins with the report page set-up.
void printreport(state& s, frame::surface& page, const reportstamp& when);

}  // namespace wendrix
