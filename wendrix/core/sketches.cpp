#include "wendrix/core/sketches.h"

#include <cmath>
#include <limits>

#include "frame/core/numerics.h"
#include "frame/core/offsetpen.h"
#include "frame/core/stressdiagram.h"

namespace wendrix {

namespace {

using pen = frame::offsetpen;

const frame::stressdiagram sigxdiagram{.along = frame::stressdiagram::base::vertical, .at = 6, .from = 50,
                                       .to = 14, .tension = 1, .hatches = 10, .name = "Sigx", .namex = -2,
                                       .namey = 12};
const frame::stressdiagram sigydiagram{.along = frame::stressdiagram::base::horizontal, .at = 63, .from = 17,
                                       .to = 68, .tension = -1, .hatches = 20,
                                       .farform = frame::stressdiagram::farend::single, .name = "Sigy",
                                       .namex = 73, .namey = 68};

// Two barbs from a tip.
void head(pen& p, double tx, double ty, double ax, double ay, double bx, double by) {
  p.line(tx, ty, ax, ay);
  p.line(tx, ty, bx, by);
}

// The y of the k-th crossing stiffener from the girder's end 1 (k = 1 to 5).
double stiffenery(int k) { return 50.0 - sketchspacing * k; }

// The three girders of the plan: dashed centre lines, then the two edges of
// each girder.
void plangirders(pen& p) {
  p.style(frame::linestyle::dash);
  for (double x : {17.0, 40.0, 67.0}) p.line(x, 50, x, 14);
  p.style(frame::linestyle::solid);
}

void girderedges(pen& p) {
  for (double x : {16.0, 18.0, 39.0, 41.0, 66.0, 68.0}) p.line(x, 50, x, 14);
}

}  // namespace

void drawgeometry(frame::surface& s, double x0, double y0) {
  pen p(s, x0, y0);
  s.setdrawwidth(1);
  s.setdrawstyle(frame::linestyle::solid);
  const double top = 50;
  const double bottom = top - sketchspacing * sketchbays;  // 14

  // The span S, left of the plan.
  p.line(5, top, 9, top);
  p.line(5, bottom, 9, bottom);
  p.line(7, top, 7, bottom);
  s.moveto(x0 + 0, y0 + 35);
  s.print(" S", true);
  // The stiffener spacing s, between the third and fourth stiffener.
  p.line(12, 32, 14, 32);
  p.line(12, 26, 14, 26);
  p.line(13, 32, 13, 26);
  s.moveto(x0 + 9, y0 + 32);
  s.print("s", true);
  // The girders' supported ends, in the plan and the side view.
  p.line(16, top, 68, top);
  p.line(16, bottom, 68, bottom);
  p.line(72, top, 81, top);
  p.line(72, bottom, 81, bottom);
  // The plate of the side view, the only wide line.
  s.setdrawwidth(2);
  p.line(72, top, 72, bottom);
  s.setdrawwidth(1);
  // The girder's flange in the side view.
  p.line(80, top, 80, bottom);
  p.line(81, top, 81, bottom);
  plangirders(p);
  girderedges(p);
  // The girder spacings l1 and l2 below the plan.
  p.line(40, 7, 40, 3);
  p.line(67, 7, 67, 3);
  p.line(17, 7, 17, 3);
  p.line(17, 5, 67, 5);
  s.moveto(x0 + 28, y0 + 13);
  s.print("l1", true);
  s.moveto(x0 + 52, y0 + 13);
  s.print("l2");
  // The crossing stiffeners: in the plan between the girders, in the side
  // view cut across (web from the plate, then its flange).
  for (int k = 1; k < sketchbays; ++k) {
    const double y = stiffenery(k);
    p.line(18, y, 39, y);
    p.line(41, y, 66, y);
    p.line(72, y, 76, y);
    p.line(76, y, 76, y - 2);
  }
  // St between the lateral supports at the second and fourth stiffener.
  p.line(76, 38, 80, 38);
  p.line(85, 38, 89, 38);
  p.line(76, 26, 80, 26);
  p.line(85, 26, 89, 26);
  p.line(87, 38, 87, 26);
  s.moveto(x0 + 90, y0 + 35);
  s.print("St", true);
}

sketchloads loadsof(const girderchecks::girderinput& in) { return {in.sigx1, in.sigx2, in.sigy1, in.p}; }

std::int16_t roundedsigy(double sigy1) {
  if (std::isnan(sigy1)) return 0;
  const double r = num::roundeven(sigy1);
  if (r > 32767) return 32767;
  if (r < -32767) return -32767;
  return static_cast<std::int16_t>(r);
}

void drawstresses(frame::surface& s, double x0, double y0, const sketchloads& in) {
  pen p(s, x0, y0);
  // A Sigy without a value has no whole-number copy either.
  const double r = std::isfinite(in.sigy1) ? static_cast<double>(roundedsigy(in.sigy1))
                                           : std::numeric_limits<double>::quiet_NaN();
  s.setdrawwidth(1);
  s.setdrawstyle(frame::linestyle::solid);

  // The plan's plate edges, the side view with its plate and girder.
  p.line(16, 50, 68, 50);
  p.line(16, 14, 68, 14);
  p.line(80, 50, 89, 50);
  p.line(80, 14, 89, 14);
  s.setdrawwidth(2);
  p.line(80, 50, 80, 14);
  s.setdrawwidth(1);
  p.line(88, 50, 88, 14);
  p.line(89, 50, 89, 14);
  plangirders(p);
  girderedges(p);

  // Sigx along the girder, Sigx1 at end 1 (y 50) and Sigx2 at end 2 (y 14);
  // Sigy across the girders above the plan, its right-hand end following
  // the whole-number copy of the stress.
  frame::drawstressdiagram(p, sigxdiagram, in.sigx1, in.sigx2);
  frame::drawstressdiagram(p, sigydiagram, in.sigy1, r);

  // The lateral pressure: on the girder side right of the side view, on the
  // plate side left of it; the arrows point at the structure.
  if (in.p > 0) {
    p.line(96, 50, 96, 14);
    p.line(92, 50, 92, 14);
    for (int k = 0; k <= 10; ++k) p.line(92, 50 - 3.6 * k, 96, 50 - 3.6 * k);
    head(p, 92, 50, 94, 52, 94, 48);
    head(p, 92, 14, 94, 16, 94, 12);
    s.moveto(x0 + 92, y0 + 11);
    s.print("p");
  } else if (in.p < 0) {
    p.line(73, 50, 73, 14);
    p.line(77, 50, 77, 14);
    for (int k = 0; k <= 10; ++k) p.line(77, 50 - 3.6 * k, 73, 50 - 3.6 * k);
    head(p, 77, 50, 75, 52, 75, 48);
    head(p, 77, 14, 75, 16, 75, 12);
    s.moveto(x0 + 73, y0 + 11);
    s.print("p");
  }

  // The girder's end numbers.
  s.moveto(x0 + 39, y0 + 13);
  s.print("2", true);
  s.moveto(x0 + 39, y0 + 57);
  s.print("1", true);

  // The crossing stiffeners in the plan and cut in the side view.
  for (int k = 1; k < sketchbays; ++k) {
    const double y = stiffenery(k);
    p.line(18, y, 39, y);
    p.line(41, y, 66, y);
    p.line(80, y, 84, y);
    p.line(84, y, 84, y - 2);
  }
  s.setdrawwidth(1);
  s.setdrawstyle(frame::linestyle::solid);
}

}  // namespace wendrix
