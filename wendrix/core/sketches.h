// The two sketches of the girder calculator, on the main window's pictures
// and in the printed report.
//
// drawgeometry is a fixed schematic with the letters of the geometry inputs:
// on the left the plan of a stiffened plate with three girders (spacings l1
// and l2, span S, stiffener spacing s), on the right the side view of one
// girder with the crossing stiffeners cut and the distance St between its
// lateral supports. It shows no value, so no edit needs to redraw it.
//
// drawstresses draws the loads of the case on the same plan and side view:
// Sigx1 and Sigx2 along the girder (left of the plan), Sigy across it
// (above the plan) and the lateral pressure beside the side view, on the
// side it acts from. Arrowheads point towards the structure for
// compression, away from it for tension. The two stress diagrams are the
// panel calculator's (frame/core/stressdiagram.h) with the girder sketch's
// places: a stress without a value (an empty line of a case file) draws no
// arrowhead, and stresses near the largest double keep the scale, so every
// coordinate is a number on screen and on paper.
//
// Both draw at fixed offsets (dx, dy) from an origin (x0, y0) on a surface
// whose y grows upwards (the window's pictures: 100 x 75 units; the report:
// a 300 x 500 frame over the page), in the surface's font and colour, and
// leave the line width 1 and the style solid behind. Neither clears the
// surface.
#pragma once

#include <cstdint>

#include "frame/core/surface.h"
#include "girderchecks/core/girdercase.h"

namespace wendrix {

// The stiffener spacing of the sketch and the number of spacings along the
// span: the span is drawn 36 units long.
inline constexpr int sketchspacing = 6;
inline constexpr int sketchbays = 6;

void drawgeometry(frame::surface& s, double x0, double y0);

// The loads the stress sketch shows (MPa; compression negative; p positive
// on the girder side).
struct sketchloads {
  double sigx1 = 0;
  double sigx2 = 0;
  double sigy1 = 0;
  double p = 0;
};

void drawstresses(frame::surface& s, double x0, double y0, const sketchloads& loads);

// The loads of a girder case.
sketchloads loadsof(const girderchecks::girderinput& in);

// The whole-number copy of Sigy that sets the right-hand end of the Sigy
// diagram: nearest whole number, halves to even, held in 16 bits. A stress
// beyond the 16-bit range is clamped to -32767 or 32767 (a NaN gives 0), so
// the sketch never overflows.
std::int16_t roundedsigy(double sigy1);

}  // namespace wendrix
