#include "profiles/core/reportblocks.h"

#include <string>
#include <vector>

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "frame/core/reportpage.h"

namespace profiles {

namespace {

struct blockline {
  const char* label;
  std::string value;  // formatted; "" for a field without a value
  const char* unit;
  bool invalid = false;  // a property that could not be computed
};

class block {
 public:
  block(const sectionprops& props, profilevariant variant)
      : props_(props), girder_(variant == profilevariant::wendrix) {}

  bool girder() const { return girder_; }

  // A dimension the user typed or the table gave.
  template <class T>
  block& dim(const char* label, T v, const char* pattern) {
    lines_.push_back({label, frame::valuetext(v, pattern), "mm"});
    return *this;
  }
  // A value computed with the section properties.
  template <class T>
  block& prop(const char* label, T v, const char* pattern, const char* unit) {
    lines_.push_back({label, props_.valid ? frame::valuetext(v, pattern) : std::string(), unit, !props_.valid});
    return *this;
  }
  block& area() { return prop("A", props_.a, "#00", "mm2"); }
  block& mass() { return prop("g", props_.g, "#0.0", "kg/m"); }
  block& axis() { return prop("ez", props_.ez, "#0.0", "mm"); }
  // Iy and Iz; the girder calculator shows no digit before the point of a
  // zero moment, except in its RHS and U blocks.
  block& iy(bool boxsection = false) {
    return prop("Iy", props_.iy, momentpattern(boxsection), "mm4");
  }
  block& iz() { return prop("Iz", props_.iz, momentpattern(false), "mm4"); }

  int print(frame::surface& p, double y, double x1, double x2, double x3) const {
    const double end = num::roundeven(x3);
    const std::string blanks(girder_ ? 2 : 3, ' ');
    for (const blockline& l : lines_) {
      y += 1;
      p.moveto(x1, y);
      p.print(l.label, true);
      p.setcurrentx(x2);
      p.print("=", true);
      // The value in its field from the "=" on, smaller when wider.
      const std::string s = l.invalid ? std::string(invalidvalue) : l.value;
      frame::printwithin(p, p.currentx() + p.textwidth(" "), end, y, s, true);
      if (!l.invalid) p.print(blanks + l.unit);
    }
    return static_cast<int>(lines_.size());
  }

 private:
  const char* momentpattern(bool boxsection) const {
    return girder_ && !boxsection ? "#.000E+0" : "0.000E+0";
  }
  const sectionprops& props_;
  bool girder_;
  std::vector<blockline> lines_;
};

// L and T: H, B, tw, tf, A, g, ez, Iy, Iz.
block flanged(const stiffprofile& pr, const sectionprops& s, profilevariant v,
              const char* bpattern) {
  block b(s, v);
  b.dim("H", pr.h, "#00").dim("B", pr.b, bpattern).dim("tw", pr.tw, "#0.0").dim("tf", pr.tf, "#0.0");
  b.area().mass().axis().iy().iz();
  return b;
}

block lblock(const stiffprofile& pr, const sectionprops& s, profilevariant v) {
  return flanged(pr, s, v, v == profilevariant::wendrix ? "#0" : "#0.0");
}

block tblock(const stiffprofile& pr, const sectionprops& s, profilevariant v) {
  return flanged(pr, s, v, "#0");
}

block fbblock(const stiffprofile& pr, const sectionprops& s, profilevariant v) {
  block b(s, v);
  b.dim("H", pr.h, "#00").dim("tw", pr.tw, "#0.0");
  b.area().mass().axis().iy();
  return b;
}

block hpblock(const stiffprofile& pr, const sectionprops& s, profilevariant v) {
  block b(s, v);
  b.dim("H", pr.h, "#00").dim("tw", pr.tw, "#0.0").dim("c", pr.c, "#0.0").dim("r", pr.r, "#0.0");
  // the equivalent angle's width and flange thickness
  b.dim("B", pr.b, "#0.0").prop("tf", pr.tf, "#0.0", "mm");
  b.area().mass().axis().iy().iz();
  return b;
}

// RHS (closed) and U: the panel calculator's sections have one wall
// thickness t; the girder calculator's take their radii and the U its legs.
block boxblock(const stiffprofile& pr, const sectionprops& s, profilevariant v, bool closed) {
  block b(s, v);
  b.dim("H", pr.h, "#00").dim("B", pr.b, "#0");
  if (!b.girder()) {
    b.dim("t", pr.tw, "#0.0");
  } else if (closed) {
    b.dim("tw", pr.tw, "#0.0").dim("Ro", pr.r, "#0.0").dim("Ri", pr.ri, "#0.0");
  } else {
    b.dim("tw", pr.tw, "#0.0").dim("tf", pr.tf, "#0.0").dim("R", pr.r, "#0.0");
  }
  b.area().mass().axis().iy(true);
  return b;
}

}  // namespace

void printpropl(frame::surface& p, const stiffprofile& pr, const sectionprops& s, double y,
                double x1, double x2, double x3, profilevariant v) {
  lblock(pr, s, v).print(p, y, x1, x2, x3);
}

void printpropt(frame::surface& p, const stiffprofile& pr, const sectionprops& s, double y,
                double x1, double x2, double x3, profilevariant v) {
  tblock(pr, s, v).print(p, y, x1, x2, x3);
}

void printpropfb(frame::surface& p, const stiffprofile& pr, const sectionprops& s, double y,
                 double x1, double x2, double x3, profilevariant v) {
  fbblock(pr, s, v).print(p, y, x1, x2, x3);
}

void printprophp(frame::surface& p, const stiffprofile& pr, const sectionprops& s, double y,
                 double x1, double x2, double x3, profilevariant v) {
  hpblock(pr, s, v).print(p, y, x1, x2, x3);
}

void printproprhs(frame::surface& p, const stiffprofile& pr, const sectionprops& s, double y,
                  double x1, double x2, double x3, profilevariant v) {
  boxblock(pr, s, v, true).print(p, y, x1, x2, x3);
}

void printpropu(frame::surface& p, const stiffprofile& pr, const sectionprops& s, double y,
                double x1, double x2, double x3, profilevariant v) {
  boxblock(pr, s, v, false).print(p, y, x1, x2, x3);
}

int printprop(frame::surface& p, const stiffprofile& pr, const sectionprops& s, double y,
              double x1, double x2, double x3, profilevariant v) {
  switch (pr.proftype) {
    case proftypes::ltable:
    case proftypes::lbuiltup: return lblock(pr, s, v).print(p, y, x1, x2, x3);
    case proftypes::ttable:
    case proftypes::tbuiltup: return tblock(pr, s, v).print(p, y, x1, x2, x3);
    case proftypes::fbtable:
    case proftypes::fbbuiltup: return fbblock(pr, s, v).print(p, y, x1, x2, x3);
    case proftypes::hp: return hpblock(pr, s, v).print(p, y, x1, x2, x3);
    case proftypes::rhs: return boxblock(pr, s, v, true).print(p, y, x1, x2, x3);
    case proftypes::u: return boxblock(pr, s, v, false).print(p, y, x1, x2, x3);
    default: return 0;  // the I profile has no block
  }
}

std::string reportdesignation(const profiles::stiffprofile& pr) {
  namespace pt = profiles::proftypes;
  const char* prefix = nullptr;
  switch (pr.proftype) {
    case pt::ltable:
    case pt::lbuiltup: prefix = "  L "; break;
    case pt::ttable:
    case pt::tbuiltup: prefix = "  T "; break;
    case pt::fbtable:
    case pt::fbbuiltup: prefix = "  Fb "; break;
    case pt::hp: prefix = "  HP "; break;
    case pt::rhs: prefix = "  RHS "; break;
    case pt::u: prefix = "  U "; break;
    case pt::ibuiltup: prefix = "  I "; break;
    default: return "  ";
  }
  // The report names a U by height, width and wall thickness in both
  // calculators (the girder window's caption adds tf).
  return prefix +
         profiles::designationdimensions(profiles::profilevariant::halvex, pr.proftype, pr);
}

}  // namespace profiles
