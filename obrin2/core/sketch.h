// The plate sketch of the main window and the report: a fixed schematic of
// a plate with three edges simply supported (a dashed line inside them) and
// the bottom edge free (drawn dashed, without an inner line), the uniform
// stress block Sigx with its arrows and hatching on the left, and the
// dimensions l, s and t. It shows no input value: every case draws the same.
#pragma once

#include "frame/core/surface.h"

namespace obrin2 {

// Draws at offsets from (x0, y0) in the surface's current scale, which the
// caller sets with y growing upwards (the window's picture: 100 x 75
// units); texts in the surface's font and colour, by their top-left corner.
// Leaves the line width 1 and the style solid.
void drawplate(frame::surface& s, double x0, double y0);

// Where the window's picture puts the origin: ten units up.
inline constexpr double screenx0 = 0;
inline constexpr double screeny0 = 10;

}  // namespace obrin2
