// Drawing at fixed offsets from an origin that the caller passes. Sketches
// are drawn this way, so that one routine serves the picture box on screen
// and the sketch area of the printed page.
#pragma once

#include <initializer_list>
#include <utility>

#include "frame/core/surface.h"

namespace frame {

class offsetpen {
 public:
  using point = std::pair<double, double>;

  offsetpen(surface& s, double x0, double y0) : s_(s), x0_(x0), y0_(y0) {}

  surface& target() { return s_; }

  void style(linestyle l) { s_.setdrawstyle(l); }
  void line(double x1, double y1, double x2, double y2) {
    s_.line(x0_ + x1, y0_ + y1, x0_ + x2, y0_ + y2);
  }
  // A polyline: one line from each point to the next.
  void lines(std::initializer_list<point> pts) { polyline(pts.begin(), pts.end()); }
  template <class It>
  void polyline(It first, It last) {
    if (first == last) return;
    for (It prev = first++; first != last; prev = first++) {
      line(prev->first, prev->second, first->first, first->second);
    }
  }
  // A line in another style, then back to solid.
  void styledline(linestyle l, double x1, double y1, double x2, double y2) {
    style(l);
    line(x1, y1, x2, y2);
    style(linestyle::solid);
  }
  void box(double x1, double y1, double x2, double y2) {
    s_.box(x0_ + x1, y0_ + y1, x0_ + x2, y0_ + y2);
  }
  // A text with its top-left corner at the offset; the line ends after it.
  void text(double x, double y, const char* t) {
    s_.moveto(x0_ + x, y0_ + y);
    s_.print(t);
  }

 private:
  surface& s_;
  double x0_, y0_;
};

}  // namespace frame
