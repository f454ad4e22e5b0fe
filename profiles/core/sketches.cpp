#include "profiles/core/sketches.h"

#include "frame/core/offsetpen.h"

#include <utility>
#include <vector>

namespace profiles {

namespace {

using frame::linestyle;
using point = frame::offsetpen::point;

// A sketch: line width 1, drawn at offsets from the caller's origin.
class sketch : public frame::offsetpen {
 public:
  // The width is set on the surface itself and this class does not set it back, so it outlives the
  // pen.
  sketch(frame::surface& s, double x0, double y0) : offsetpen(s, x0, y0) {
    s.setdrawwidth(1);
  }
  void lines(const std::vector<point>& pts) { polyline(pts.begin(), pts.end()); }
  using offsetpen::lines;

  // The y and z arrows from (ax, ay). Form B has the longer y arrow and
  // labels z straight above the axis point.
  void axes(double ax, double ay, bool formb) {
    // From (23, 40) in the short form the y arrow ends at x = 30 and the z arrow at y = 47; from
    // (85, 43) in form B the y arrow ends at x = 93. A head is two strokes, 2 units back and 2
    // aside.
    const double yl = formb ? 8 : 7;
    line(ax, ay, ax + yl, ay);
    line(ax + yl, ay, ax + yl - 2, ay - 2);
    line(ax + yl, ay, ax + yl - 2, ay + 2);
    text(formb ? ax + 8 : ax + 5, ay - 2, "y");
    line(ax, ay, ax, ay + 7);
    line(ax, ay + 7, ax + 2, ay + 5);
    line(ax, ay + 7, ax - 2, ay + 5);
    text(formb ? ax : ax - 3, ay + 14, "z");
  }
};

// What the L and T sketches do not share.
struct flangedparts {
  // Both callers fill this struct by position. Swapping two of the double members still compiles
  // but moves lines or labels, so a new order here needs the same change in drawprofilel and
  // drawprofilet.
  double platefrom;                   // the plate's left end
  std::vector<point> outline;
  double heightx;                     // the height dimension line
  double hx;                          // "H"
  double flangefrom;                  // the flange-width dimension's left end
  double bx;                          // "B"
};

void flanged(frame::surface& s, double x0, double y0, const flangedparts& f) {
  sketch k(s, x0, y0);
  k.style(linestyle::solid);
  k.line(f.platefrom, 65, 75, 65);
  k.lines(f.outline);
  k.axes(23, 40, false);
  k.styledline(linestyle::dashdotdot, 32, 40, 75, 40);
  k.line(60, 65, 60, 40);
  k.text(62, 55, "ez");
  // Only the lower end gets a tick. The upper end stops on the plate line, which holds while
  // heightx lies between platefrom and 75.
  k.line(f.heightx - 2, 25, f.heightx + 2, 25);
  k.line(f.heightx, 65, f.heightx, 25);
  k.text(f.hx, 50, "H");
  k.line(f.flangefrom, 15, f.flangefrom, 19);
  k.line(65, 15, 65, 19);
  k.line(f.flangefrom, 17, 65, 17);
  k.text(f.bx, 24, "B");
  k.text(50, 50, "tw");
  k.text(68, 33, "tf");
}

// The RHS and the U differ in the inner outline only; the girder
// calculator measures the neutral axis from the plate's middle line.
void boxsection(frame::surface& s, double x0, double y0, bool closed, profilevariant variant) {
  const bool girder = variant == profilevariant::wendrix;
  sketch k(s, x0, y0);
  // The plate is two faces at 60 and 62 around this dashed middle line. No style call follows, so
  // the later lines rely on styledline leaving the solid style behind it.
  k.styledline(linestyle::dash, 11, 61, 90, 61);
  k.line(11, 62, 90, 62);
  k.line(11, 60, 90, 60);
  k.line(35, 60, 35, 25);
  k.line(65, 60, 65, 25);
  k.line(35, 25, 65, 25);
  // A closed section gets an inner edge at 58, 2 units below the plate's lower face. In the open
  // one the inner walls run on to 60, where the plate closes the box.
  if (closed) {
    k.line(37.2, 58, 62.6, 58);
    k.line(37.2, 58, 37.2, 27);
    k.line(62.6, 58, 62.6, 27);
  } else {
    k.line(37.2, 60, 37.2, 27);
    k.line(62.6, 60, 62.6, 27);
  }
  k.line(37.2, 27, 62.6, 27);
  k.styledline(linestyle::dashdotdot, 32, 43, 85, 43);
  // The distance ends on the neutral axis at 43, so the line is 18 units long for the girder
  // calculator and 17 for the other.
  k.line(70, girder ? 61 : 60, 70, 43);
  k.text(72, 53, girder ? "zp" : "ez");
  k.axes(85, 43, true);
  k.line(18, 25, 18, 60);
  k.line(16, 25, 22, 25);
  k.text(12, 45, "H");
  k.line(35, 10, 65, 10);
  k.line(35, 8, 35, 18);
  k.line(65, 8, 65, 18);
  k.text(47, 17, "B");
  k.text(39, 40, "t");
}

}  // namespace

void drawprofilel(frame::surface& s, double x0, double y0, profilevariant) {
  flanged(s, x0, y0,
          {25, {{45, 65}, {45, 25}, {65, 25}, {65, 29}, {47, 29}, {47, 65}}, 37, 31, 45, 55});
}

void drawprofilet(frame::surface& s, double x0, double y0, profilevariant) {
  flanged(s, x0, y0,
          {11,
           {{45, 65}, {45, 29}, {27, 29}, {27, 25}, {65, 25}, {65, 29}, {47, 29}, {47, 65}},
           17,
           11,
           27,
           45});
}

void drawprofilefb(frame::surface& s, double x0, double y0, profilevariant) {
  sketch k(s, x0, y0);
  k.style(linestyle::solid);
  k.lines({{45, 65}, {45, 25}, {47, 25}, {47, 65}});
  k.line(25, 65, 75, 65);
  k.axes(23, 40, false);
  k.styledline(linestyle::dashdotdot, 32, 40, 75, 40);
  k.line(60, 65, 60, 40);
  k.text(62, 55, "ez");
  k.line(35, 25, 39, 25);
  k.line(37, 65, 37, 25);
  k.text(31, 50, "H");
  k.text(50, 50, "tw");
}

// Two drawings side by side: the bulb left of x = 55, its equivalent angle right of it. Their
// plate lines meet at 55 and one neutral axis line, 12 to 95, crosses both, so neither half can be
// shifted alone.
void drawprofilehp(frame::surface& s, double x0, double y0, profilevariant variant) {
  sketch k(s, x0, y0);
  k.style(linestyle::solid);
  // the bulb profile
  k.lines({{25, 65}, {25, 25}, {35, 25}, {36, 26}, {36, 27}, {35, 28}, {28, 31}, {27, 32}, {27, 65}});
  k.line(5, 65, 55, 65);
  k.axes(3, 40, false);
  k.styledline(linestyle::dashdotdot, 12, 40, 95, 40);
  k.line(37, 65, 37, 40);
  k.text(39, 55, "ez");
  k.line(27, 15, 27, 19);
  k.line(36, 15, 36, 19);
  k.line(27, 17, 36, 17);
  k.text(30, 24, "c");
  k.text(16, 50, "tw");
  k.lines({{36, 26}, {42, 29}, {46, 29}});
  k.text(44, 35, "r");
  // the equivalent angle the checks work with
  k.text(65, 13, "Profile for");
  k.text(65, 7, "calculations");
  k.lines({{75, 65}, {75, 25}, {85, 25}, {85, 30}, {77, 30}, {77, 65}});
  k.line(55, 65, 105, 65);
  k.line(65, 25, 69, 25);
  k.line(67, 65, 67, 25);
  k.text(61, 50, "H");
  k.line(75, 15, 75, 19);
  k.line(86, 15, 86, 19);
  k.line(75, 17, 86, 17);
  k.text(78, 24, "B");
  k.text(80, 50, "tw");
  if (variant == profilevariant::wendrix) {
    k.text(90, 33, "tf");
  } else {
    k.text(88, 31, "tf");
  }
}

void drawprofilerhs(frame::surface& s, double x0, double y0, profilevariant variant) {
  boxsection(s, x0, y0, true, variant);
}

void drawprofileu(frame::surface& s, double x0, double y0, profilevariant variant) {
  boxsection(s, x0, y0, false, variant);
}

void drawprofilei(frame::surface& s, double x0, double y0, profilevariant) {
  sketch k(s, x0, y0);
  k.style(linestyle::solid);
  // The plate line lies at y = 60 here, not 65, and doubles as the top edge of the upper flange.
  k.line(11, 60, 75, 60);
  k.line(32, 56, 60, 56);
  k.line(32, 56, 32, 60);
  k.line(60, 56, 60, 60);
  k.line(45, 56, 45, 24);
  k.line(47, 56, 47, 24);
  k.line(32, 24, 32, 20);
  k.line(60, 20, 60, 24);
  k.line(32, 24, 60, 24);
  k.line(32, 20, 60, 20);
  k.axes(23, 35, false);
  k.styledline(linestyle::dot, 32, 35, 70, 35);
  k.line(65, 60, 65, 35);
  k.text(67, 50, "ez");
  k.line(15, 20, 25, 20);
  k.line(17, 60, 17, 20);
  k.text(11, 45, "H");
  k.line(32, 10, 32, 14);
  k.line(60, 10, 60, 14);
  k.line(32, 12, 60, 12);
  k.text(45, 19, "B");
  k.text(38, 45, "tw");
  k.text(64, 27, "tf");
}

bool drawprofile(frame::surface& s, int type, double x0, double y0, profilevariant variant) {
  if (!isproftype(variant, type)) return false;
  switch (type) {
    case proftypes::ltable:
    case proftypes::lbuiltup: drawprofilel(s, x0, y0, variant); break;
    case proftypes::ttable:
    case proftypes::tbuiltup: drawprofilet(s, x0, y0, variant); break;
    case proftypes::fbtable:
    case proftypes::fbbuiltup: drawprofilefb(s, x0, y0, variant); break;
    case proftypes::hp: drawprofilehp(s, x0, y0, variant); break;
    case proftypes::rhs: drawprofilerhs(s, x0, y0, variant); break;
    case proftypes::u: drawprofileu(s, x0, y0, variant); break;
    default: drawprofilei(s, x0, y0, variant); break;
  }
  return true;
}

bool drawprofile(frame::surface& s, int type, sketchorigin& origin, profilevariant variant) {
  // Tested before the origin is touched, so a refused type leaves it as it was.
  if (!isproftype(variant, type)) return false;
  if (type >= proftypes::ltable && type <= proftypes::fbbuiltup) {
    // The moves add up: from (2, 2) a first L is drawn at (22, 17), a second call with the same
    // object at (42, 32).
    origin.x0 += originmovex;
    origin.y0 += originmovey;
  }
  return drawprofile(s, type, origin.x0, origin.y0, variant);
}

}  // namespace profiles
