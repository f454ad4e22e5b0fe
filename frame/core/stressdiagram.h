// The linear stress diagram of the load sketches of the panel, the girder
// and the four-edge plate calculator: a stress at each end of a base line, drawn as a
// distance from the base scaled to the larger of the two magnitudes (that
// one `depth` units out), compression on the side away from the structure;
// the edge of the diagram between the two ends; hatch lines from the edge to
// the base at evenly spaced stations; at each end an arrowhead on the base,
// pointing towards the structure for compression and away from it for
// tension (none for a zero stress); and the diagram's name.
//
// The calculators draw the same diagram with other places and sizes, which
// the diagram's description holds, and one difference of arithmetic: the
// panel calculator takes the far end's position to a whole number (as the
// plate calculator does for Sigy), the girder calculator holds it in single
// precision.
//
// Hostile values draw nothing that is not a number: each stress is divided
// by the larger magnitude before it is scaled, so a stress near the largest
// double draws to the same scale as any other; a stress without a value
// (NaN, as an empty field of a case file leaves it) or beyond the doubles
// lies on the base and draws no arrowhead. A diagram without a nonzero
// stress at either end is not drawn at all. Every coordinate is finite.
#pragma once

#include "frame/core/offsetpen.h"

namespace frame {

struct stressdiagram {
  // The direction the base runs in: vertical (the diagram stands left or
  // right of it) or horizontal (above or below it).
  enum class base { vertical, horizontal };
  // How the far end's distance from the base is held.
  enum class farend { exact, whole, single };

  base along = base::vertical;
  double at = 0;     // the base's x (vertical) or y (horizontal)
  double from = 0;   // the near end on the base's axis (the first stress)
  double to = 0;     // the far end (the second stress)
  // +1 when a tension stress lies on the side of larger coordinates, -1 when
  // on the side of smaller ones; compression lies on the other side.
  double tension = 1;
  double depth = 8;  // the distance of the larger magnitude from the base
  int hatches = 10;  // intervals between the hatch stations
  farend farform = farend::exact;
  double barb = 2;   // the arrowhead's barbs, across and along the base
  const char* name = "";
  double namex = 0, namey = 0;  // top-left corner of the name
};

// True when the stress has a value that draws (finite and not zero).
bool drawsstress(double stress);

// Draws the diagram of the stress `first` at the near end and `second` at
// the far end with the pen (at its origin). Nothing is drawn when neither
// stress draws.
void drawstressdiagram(offsetpen& p, const stressdiagram& d, double first, double second);

}  // namespace frame
