#include "obrin1/core/sketch.h"

#include <cmath>

#include "frame/core/numerics.h"
#include "frame/core/offsetpen.h"

namespace obrin1 {

namespace {

// The divisor of a diagram: the larger magnitude of its two end values
// (the second on a tie).
double larger(double first, double second) {
  return std::fabs(second) < std::fabs(first) ? std::fabs(first) : std::fabs(second);
}

int sign(double v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

void sigxdiagram(frame::offsetpen& pen, double sigx1, double sigx2) {
  pen.line(20, 45, 20, 25);
  const double m = larger(sigx1, sigx2);
  const double a1 = m == 0 ? 20 : 20 + 8 * sigx1 / m;
  const double a2 = m == 0 ? 20 : 20 + 8 * sigx2 / m;
  pen.line(a1, 45, a2, 25);
  for (int i = 0; i <= 10; ++i) {
    const double y = 45 - 2 * i;
    pen.line(a1 - i * (a1 - a2) / 10, y, 20, y);
  }
  // Compression points toward the plate (+x), tension away from it.
  for (const auto& [value, y] : {std::pair{sigx1, 45.0}, std::pair{sigx2, 25.0}}) {
    const int g = sign(value);
    if (g == 0) continue;
    const double bx = g < 0 ? 18 : 22;
    pen.line(20, y, bx, y + 2);
    pen.line(20, y, bx, y - 2);
  }
  pen.text(1, 37, "Sigx");
}

void sigydiagram(frame::offsetpen& pen, double sigy1, double sigy3) {
  pen.line(35, 58, 80, 58);
  const double m = larger(sigy1, sigy3);
  const double b1 = m == 0 ? 58 : 58 - 8 * sigy1 / m;
  const double b3 = m == 0 ? 58 : num::roundeven(58 - 8 * sigy3 / m);
  pen.line(35, b1, 80, b3);
  for (int i = 0; i <= 20; ++i) {
    const double x = 35 + 45.0 * i / 20;
    pen.line(x, b1 - i * (b1 - b3) / 20, x, 58);
  }
  // Compression points down toward the plate, tension up.
  for (const auto& [value, x] : {std::pair{sigy1, 35.0}, std::pair{sigy3, 80.0}}) {
    const int g = sign(value);
    if (g == 0) continue;
    const double by = g < 0 ? 60 : 56;
    pen.line(x, 58, x + 2, by);
    pen.line(x, 58, x - 2, by);
  }
  pen.text(55, 72, "Sigy");
}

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
  if (in.sigx1 != 0 || in.sigx2 != 0) sigxdiagram(pen, in.sigx1, in.sigx2);
  if (in.sigy1 != 0 || in.sigy3 != 0) sigydiagram(pen, in.sigy1, in.sigy3);
  pen.text(32, 27, "2");
  pen.text(32, 47, "1");
  pen.text(81, 47, "3");
  pen.text(56, 37, "t");
  s.setdrawwidth(1);
  s.setdrawstyle(frame::linestyle::solid);
}

}  // namespace obrin1
