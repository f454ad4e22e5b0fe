#include "halvex/core/sketches.h"

#include "frame/core/offsetpen.h"
#include "frame/core/stressdiagram.h"

namespace halvex {

namespace {

using pen = frame::offsetpen;

// The panel's outline with the two faces of the stiffener; the stiffener's
// middle line in `middle` style.
void panel(pen& p, frame::linestyle middle) {
  p.box(35, 20, 75, 45);
  p.line(35, 32, 75, 32);
  p.line(35, 30, 75, 30);
  p.style(middle);
  p.line(35, 31.5, 75, 31.5);
  p.style(frame::linestyle::solid);
}

// The plate edge-on at x with the three stiffeners end-on to its left.
void edgeon(pen& p, double x) {
  p.line(x, 20, x, 45);
  for (double y : {45.0, 32.0, 20.0}) p.lines({{x, y}, {x - 3, y}, {x - 3, y - 2}});
}

// Sigx1 at corner 1 (top) and Sigx2 at corner 2 (bottom), left of the
// panel; Sigy1 at corner 1 (left) and Sigy3 at corner 3 (right) above it,
// its right end taken to a whole number, halves to even.
const frame::stressdiagram sigxdiagram{.along = frame::stressdiagram::base::vertical, .at = 20, .from = 45,
                                       .to = 20, .tension = 1, .hatches = 10, .name = "Sigx", .namex = 13,
                                       .namey = 17};
const frame::stressdiagram sigydiagram{.along = frame::stressdiagram::base::horizontal, .at = 58, .from = 35,
                                       .to = 75, .tension = -1, .hatches = 20,
                                       .farform = frame::stressdiagram::farend::whole, .name = "Sigy",
                                       .namex = 77, .namey = 65};

// Two head lines from a tip.
void head(pen& p, double tx, double ty, double ax, double ay, double bx, double by) {
  p.line(tx, ty, ax, ay);
  p.line(tx, ty, bx, by);
}

}  // namespace

void drawplatefield(frame::surface& s, double x0, double y0, int mode,
                    const panelchecks::panelinput& in) {
  pen p(s, x0, y0);
  s.setdrawwidth(1);
  s.setdrawstyle(frame::linestyle::solid);
  panel(p, frame::linestyle::solid);
  edgeon(p, 90);
  p.line(25, 20, 25, 45);
  p.line(23, 45, 27, 45);
  p.line(23, 32, 27, 32);
  p.line(23, 20, 27, 20);
  p.text(17, 29, "s2");
  p.text(17, 42, "s1");
  p.text(50, 28, "PL2");
  p.text(50, 42, "PL1");
  p.line(35, 8, 35, 12);
  p.line(75, 8, 75, 12);
  p.line(35, 10, 75, 10);
  p.text(50, 18, "l >= s");
  if (mode != 1 || in.lv[1] != 0 || in.lv[2] != 0) {
    p.line(47, 32, 47, 45);
    p.line(65, 32, 65, 45);
    p.line(47, 60, 65, 60);
    p.line(47, 58, 47, 62);
    p.line(65, 58, 65, 62);
    p.text(55, 67, "lv");
  }
  p.line(55, 30, 55, 26);
  p.line(35, 38, 35, 52);
  p.line(55, 48, 55, 52);
  p.line(35, 50, 55, 50);
  p.text(45, 58, "lt");
}

void drawstresses(frame::surface& s, double x0, double y0, const panelchecks::panelinput& in) {
  pen p(s, x0, y0);
  s.setdrawstyle(frame::linestyle::solid);
  panel(p, frame::linestyle::dash);
  edgeon(p, 92);

  // Shear: top right, bottom left, left down, right up, whatever tau is.
  p.line(50, 47, 65, 47);
  p.line(65, 47, 63, 49);
  p.line(50, 17, 65, 17);
  p.line(50, 17, 52, 15);
  p.line(33, 25, 33, 35);
  p.line(33, 25, 31, 29);
  p.line(77, 25, 77, 35);
  p.line(77, 35, 79, 33);

  if (in.p > 0) {  // on the stiffener side, arrows towards the plate
    p.line(87, 45, 87, 20);
    p.line(83, 45, 83, 20);
    for (int i = 0; i <= 10; ++i) p.line(83, 45 - 2.5 * i, 87, 45 - 2.5 * i);
    head(p, 87, 45, 85, 47, 85, 43);
    head(p, 87, 20, 85, 22, 85, 18);
    p.text(83, 17, "p");
  } else if (in.p < 0) {  // on the plate side
    p.line(95, 45, 95, 20);
    p.line(99, 45, 99, 20);
    for (int i = 0; i <= 10; ++i) p.line(99, 45 - 2.5 * i, 95, 45 - 2.5 * i);
    head(p, 95, 45, 97, 47, 97, 43);
    head(p, 95, 20, 97, 22, 97, 18);
    p.text(95, 17, "p");
  }

  frame::drawstressdiagram(p, sigxdiagram, in.sigx1, in.sigx2);
  frame::drawstressdiagram(p, sigydiagram, in.sigy1, in.sigy3);

  p.text(32, 19, "2");
  p.text(31, 47, "1");
  p.text(76, 47, "3");
}

}  // namespace halvex
