// The printed report of the stiffened-panel calculator: one page with the
// title box, the job data, the material and geometry (left) and the general
// settings and stresses (right) with the plate-field and load sketches
// between their headings and rows, the stiffener with its property block and
// cross-section sketch, and the result rows of the checks.
//
// The page is the fixed grid of the frame's report page set-up: 110 columns
// across, 68 lines down, left margin m = 11, "arial" 10. Every text and line
// stands at an explicit place of that grid; a value that ends at a column is
// right-aligned to it by its printed width. The sketches are drawn in a
// 300 x 500 frame with y upwards laid over the page.
//
// The report reads the case as it stands (the results of the last
// recalculation, which follows every edit) and changes nothing but the page
// record's fields and the surface.
#pragma once

#include <string>

#include "frame/core/reportpage.h"
#include "frame/core/surface.h"
#include "halvex/core/state.h"
#include "profiles/core/reportblocks.h"

namespace halvex {

// When the report is printed: the frame's date and time stamp.
using reportstamp = frame::reportstamp;

// The stiffener's designation as the report prints it after "Stiffener:",
// two leading blanks included ("  L 200x90x9.0x12.0").
using profiles::reportdesignation;

// Draws the whole report on `page` (the print job's page of one copy);
// begins with the report page set-up. Leaves printlayout::curline at the
// line of the stiffener heading.
void printreport(state& s, frame::surface& page, const reportstamp& when);

}  // namespace halvex
