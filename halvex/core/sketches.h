// The two sketches of the main window, also drawn in the printed report:
// the stiffened panel with its plate fields and the symbols of the geometry
// inputs, and the loads of the case on the same panel outline.
//
// Both draw at fixed offsets (dx, dy) from an origin (x0, y0) the caller
// gives, on a surface whose y axis points upward (the main window's
// pictures are 100 x 75 units with (0, 0) at the bottom left; the report
// page a 300 x 500 frame). In both the panel is the rectangle (35, 20) to
// (75, 45): plate field 2 below the stiffener (dy 30 to 32), plate field 1
// above it; corner 1 is the top left, corner 2 the bottom left, corner 3 the
// top right. The plate is drawn edge-on to the right of the panel, the
// stiffener side to its left. Neither clears the surface; texts take its
// current font.
#pragma once

#include "frame/core/surface.h"
#include "panelchecks/core/panelcase.h"

namespace halvex {

// The plate fields PL1 and PL2 beside the stiffener, the panel edge-on and
// the symbols s1, s2, l, lv and lt. mode 1 is print mode, in which the two
// secondary stiffeners and their distance lv are drawn only when lv1 or lv2
// is nonzero; any other mode (the screen passes 0) draws them always.
void drawplatefield(frame::surface& s, double x0, double y0, int mode,
                    const panelchecks::panelinput& in);

// The loads: the lateral pressure as a block of arrows on the side it acts
// from (none for p = 0), Sigx1/Sigx2 on the left and Sigy1/Sigy3 above the
// panel as linear diagrams scaled to their larger magnitude (compression
// away from the panel), four edge arrows in the pattern of a positive shear
// stress and the corner numbers. The line width is left as the surface
// has it.
void drawstresses(frame::surface& s, double x0, double y0, const panelchecks::panelinput& in);

}  // namespace halvex
