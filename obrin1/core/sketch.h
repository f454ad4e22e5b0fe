// The plate sketch of the main window, also drawn in the printed report:
// the plate with its four simply supported edges (a dashed line one unit
// inside the outline), the dimensions l and s, the thickness t, the corner
// numbers 1 (top left), 2 (bottom left) and 3 (top right), four shear
// arrows (always drawn) and the two in-plane stress diagrams, hatched:
// Sigx left of the plate (Sigx1 at corner 1, Sigx2 at corner 2) and Sigy
// above it (Sigy1 at corner 1, Sigy3 at corner 3). Each diagram is scaled
// so that its larger end lies 8 units from its base line, compression away
// from the plate; each end carries an arrowhead toward the plate for
// compression and away from it for tension. A diagram whose two values are
// both 0 is not drawn. The plate has fixed proportions, not those of l and
// s.
//
// Drawn at offsets from the origin (x0, y0) in the surface's current scale,
// whose y grows upwards (the screen panel is 100 x 75 units); texts in the
// surface's font by their top-left corner. Leaves line width 1, solid.
#pragma once

#include "frame/core/surface.h"
#include "obrin1/core/plate.h"

namespace obrin1 {

void drawplate(frame::surface& s, double x0, double y0, const plateinput& in);

}  // namespace obrin1
