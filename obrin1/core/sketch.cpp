/*
 * Draws a plate picture of fixed strokes in local units; of the input, only the four end stresses
 * change it. Coordinates go through a pen offset by (x0, y0), while line width is set on the
 * surface itself. The plate box, x 35 to 80 and y 25 to 45, fixes where the diagrams, dimensions,
 * arrows and corner numbers belong, so they must move with it.
 */
#include "obrin1/core/sketch.h"

#include "frame/core/offsetpen.h"
#include "frame/core/stressdiagram.h"

namespace obrin1 {

namespace {

// The normal stresses' diagrams: Sigx left of the plate (compression
// pointing at it, +x), Sigy below it (compression pointing up at it).
constexpr frame::stressdiagram sigxdiagram{.along = frame::stressdiagram::base::vertical,
                                           .at = 20,
                                           .from = 45,
                                           .to = 25,
                                           .tension = 1,
                                           .hatches = 10,
                                           .name = "Sigx",
                                           .namex = 1,
                                           .namey = 37};
// Tension is -1 because it is drawn downwards, towards the plate. With at most 8 units either side
// of y = 58, the diagram stays within 50 to 66, above the shear arrow that reaches 49.
constexpr frame::stressdiagram sigydiagram{.along = frame::stressdiagram::base::horizontal,
                                           .at = 58,
                                           .from = 35,
                                           .to = 80,
                                           .tension = -1,
                                           .hatches = 20,
                                           .farform = frame::stressdiagram::farend::whole,
                                           .name = "Sigy",
                                           .namex = 55,
                                           .namey = 72};

}  // namespace

void drawplate(frame::surface& s, double x0, double y0, const plateinput& in) {
  frame::offsetpen pen(s, x0, y0);
  // The plate and, one unit inside, its simply supported edges.
  s.setdrawwidth(2);
  pen.box(35, 25, 80, 45);
  s.setdrawwidth(1);
  pen.style(frame::linestyle::dash);
  pen.box(36, 26, 79, 44);
  pen.style(frame::linestyle::solid);
  // Dimensions.
  pen.line(35, 13, 80, 13);
  pen.line(35, 11, 35, 15);
  pen.line(80, 11, 80, 15);
  pen.text(51, 19, "l (l>=s)");
  pen.line(85, 45, 89, 45);
  pen.line(87, 45, 87, 25);
  pen.line(85, 25, 89, 25);
  pen.text(90, 37, "s");
  // Shear arrows: top +x, bottom -x, left -y, right +y.
  pen.line(50, 47, 65, 47);
  pen.line(65, 47, 63, 49);
  pen.line(50, 23, 65, 23);
  pen.line(50, 23, 52, 21);
  pen.line(33, 30, 33, 40);
  pen.line(33, 30, 31, 32);
  pen.line(82, 30, 82, 40);
  pen.line(82, 40, 84, 38);
  // The two values follow the layout's from and to: y = 45 is corner 1 and y = 25 corner 2, so
  // swapping them would turn the diagram upside down.
  frame::drawstressdiagram(pen, sigxdiagram, in.sigx1, in.sigx2);
  frame::drawstressdiagram(pen, sigydiagram, in.sigy1, in.sigy3);
  pen.text(32, 27, "2");
  pen.text(32, 47, "1");
  pen.text(81, 47, "3");
  pen.text(56, 37, "t");
  s.setdrawwidth(1);
  s.setdrawstyle(frame::linestyle::solid);
}

}  // namespace obrin1
