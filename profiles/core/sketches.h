// The cross-section sketches: a fixed schematic of each profile family
// with its plate, the y and z axes, the neutral axis and the symbols of its
// dimensions. Symbols, not scale drawings: only the routine (the profile
// type) selects what is drawn, never a dimension.
//
// Every point is an offset (dx 0 to 105, dy 7 to 65) from the origin
// (x0, y0) the caller passes, on a surface whose y grows upwards: the
// dialogs' pictures (100 x 75 units, origin (2, 2)) and the report's sketch
// frame (300 x 500 units) alike. The origin is input only, but on the
// girder report's road (below). A routine sets
// the line width to 1 first and leaves the line style solid; it uses the
// surface's font and colour, and neither clears the surface nor ends a page.
//
// The girder calculator's sketches differ slightly (the HP "tf" label; the
// RHS and U neutral-axis distance measured from the plate's middle line and
// labelled "zp"): pass its variant.
#pragma once

#include "frame/core/surface.h"
#include "profiles/core/profile.h"

namespace profiles {

void drawprofilel(frame::surface& s, double x0, double y0,
                  profilevariant variant = profilevariant::halvex);
void drawprofilet(frame::surface& s, double x0, double y0,
                  profilevariant variant = profilevariant::halvex);
void drawprofilefb(frame::surface& s, double x0, double y0,
                   profilevariant variant = profilevariant::halvex);
void drawprofilehp(frame::surface& s, double x0, double y0,
                   profilevariant variant = profilevariant::halvex);
void drawprofilerhs(frame::surface& s, double x0, double y0,
                    profilevariant variant = profilevariant::halvex);
void drawprofileu(frame::surface& s, double x0, double y0,
                  profilevariant variant = profilevariant::halvex);
void drawprofilei(frame::surface& s, double x0, double y0,
                  profilevariant variant = profilevariant::halvex);

// The sketch of a profile type (0 and 1 L, 2 and 3 T, 4 and 5 flat bar,
// 6 HP, 7 RHS, 8 U, 9 I); nothing for another code. False when nothing was
// drawn.
bool drawprofile(frame::surface& s, int type, double x0, double y0,
                 profilevariant variant = profilevariant::halvex);

// The origin of a sketch on the girder report's road, which the sketch
// may move and the report reads back.
struct sketchorigin {
  double x0 = 0;
  double y0 = 0;
};

// How far the L, T and flat-bar sketches move the origin on that road.
inline constexpr double originmovex = 20;
inline constexpr double originmovey = 15;

// The girder report's road: the L, T and flat-bar sketches (types 0 to 5)
// first move the origin by (originmovex, originmovey), draw there and leave
// the moved origin in `origin`; the other types draw at the origin as given
// and leave it. The same drawing as drawprofile at the final origin.
bool drawprofile(frame::surface& s, int type, sketchorigin& origin,
                 profilevariant variant = profilevariant::halvex);

}  // namespace profiles
