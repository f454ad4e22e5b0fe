// The pictures of the launcher's calculator buttons, drawn by the program:
// 159 x 82 pixels on the buttons' blue.
#pragma once

#include <QPixmap>

namespace korvelstart {

inline constexpr int picturewidth = 159;
inline constexpr int pictureheight = 82;

// A grey plate with a dashed outline inside all four edges and hatched red
// stress diagrams, varying linearly, beside its left and top edges.
QPixmap obrin1picture();
// A grey plate with a dashed outline inside three edges (none along the
// free bottom edge) and a uniform hatched red stress block beside its left
// edge.
QPixmap obrin2picture();
// A stiffened panel in perspective: blue plating, two grey girders, three
// stiffeners, the middle one red.
QPixmap halvexpicture();
// The same panel with the two girders red and the stiffeners grey.
QPixmap wendrixpicture();

}  // namespace korvelstart
