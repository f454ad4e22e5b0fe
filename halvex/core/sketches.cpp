#include "halvex/core/sketches.h"

#include <algorithm>
#include <cmath>

#include "frame/core/numerics.h"
#include "frame/core/offsetpen.h"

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

  const double sx1 = in.sigx1;
  const double sx2 = in.sigx2;
  if (sx1 != 0 || sx2 != 0) {
    // The ratio first: 8 sigma would overflow for a stress near the
    // largest double, the ratio lies within -1 to 1.
    const double m = std::max(std::fabs(sx1), std::fabs(sx2));
    const double x1 = 20 + 8 * (sx1 / m);
    const double x2 = 20 + 8 * (sx2 / m);
    p.line(20, 45, 20, 20);
    p.line(x1, 45, x2, 20);
    for (int i = 0; i <= 10; ++i) p.line(x1 + (x2 - x1) * i / 10, 45 - 2.5 * i, 20, 45 - 2.5 * i);
    // Compression: the heads point towards the panel; tension away from it.
    if (sx1 < 0) head(p, 20, 45, 18, 47, 18, 43);
    if (sx1 > 0) head(p, 20, 45, 22, 47, 22, 43);
    if (sx2 < 0) head(p, 20, 20, 18, 22, 18, 18);
    if (sx2 > 0) head(p, 20, 20, 22, 22, 22, 18);
    p.text(13, 17, "Sigx");
  }

  const double sy1 = in.sigy1;
  const double sy3 = in.sigy3;
  if (sy1 != 0 || sy3 != 0) {
    const double m = std::max(std::fabs(sy1), std::fabs(sy3));
    const double y1 = 58 - 8 * (sy1 / m);
    // Only this end is taken to a whole number, halves to even.
    const double y3 = num::roundeven(58 - 8 * (sy3 / m));
    p.line(35, 58, 75, 58);
    p.line(35, y1, 75, y3);
    for (int i = 0; i <= 20; ++i) p.line(35 + 2 * i, y1 + (y3 - y1) * i / 20, 35 + 2 * i, 58);
    if (sy1 < 0) head(p, 35, 58, 37, 60, 33, 60);
    if (sy1 > 0) head(p, 35, 58, 37, 56, 33, 56);
    if (sy3 < 0) head(p, 75, 58, 77, 60, 73, 60);
    if (sy3 > 0) head(p, 75, 58, 77, 56, 73, 56);
    p.text(77, 65, "Sigy");
  }

  p.text(32, 19, "2");
  p.text(31, 47, "1");
  p.text(76, 47, "3");
}

}  // namespace halvex
