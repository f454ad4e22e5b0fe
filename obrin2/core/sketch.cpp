#include "obrin2/core/sketch.h"

#include "frame/core/numerics.h"
#include "frame/core/offsetpen.h"

namespace obrin2 {

void drawplate(frame::surface& s, double x0, double y0) {
  using frame::linestyle;
  frame::offsetpen pen(s, x0, y0);
  s.setdrawstyle(linestyle::solid);
  s.setdrawwidth(1);

  // The plate: three supported edges, then the free bottom edge dashed.
  pen.lines({{30, 25}, {30, 45}, {70, 45}, {70, 25}});
  pen.style(linestyle::dash);
  pen.line(70, 25, 30, 25);
  // One unit inside the supported edges; none along the free edge.
  pen.lines({{31, 26}, {31, 44}, {69, 44}, {69, 26}});
  pen.style(linestyle::solid);

  // Dimensions l (below) and s (right).
  pen.line(30, 15, 70, 15);
  pen.line(30, 13, 30, 17);
  pen.line(70, 13, 70, 17);
  pen.line(80, 45, 84, 45);
  pen.line(82, 45, 82, 25);
  pen.line(80, 25, 84, 25);

  // The uniform stress block, its arrows pointing at the plate
  // (compression) and its hatching.
  pen.line(15, 25, 25, 25);
  pen.line(15, 25, 15, 45);
  pen.line(15, 45, 25, 45);
  pen.line(25, 45, 25, 25);
  pen.line(25, 25, 23, 27);
  pen.line(25, 25, 23, 23);
  pen.line(25, 45, 23, 47);
  pen.line(25, 45, 23, 43);
  for (int k = 1; k <= 4; ++k) {
    // at whole units of the surface's own scale
    const double y = num::roundeven(y0 + 25 + 20.0 * k / 5);
    s.line(x0 + 15, y, x0 + 25, y);
  }

  pen.text(3, 37, "Sigx");
  pen.text(50, 21, "l");
  pen.text(77, 37, "s");
  pen.text(50, 37, "t");
}

}  // namespace obrin2
