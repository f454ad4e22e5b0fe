#include "profiles/core/profile.h"

#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"

namespace profiles {

void nocaseprofile(frame::nocase& n, const stiffprofile& pr) {
  n.notnegative("profile height H", pr.h);
  n.notnegative("profile width B", pr.b);
  n.notnegative("web thickness tw", pr.tw);
  n.notnegative("flange thickness tf", pr.tf);
  n.notnegative("HP profile dimension c", pr.c);
  n.notnegative("radius r", pr.r);
  n.notnegative("inner radius ri", pr.ri);
}

namespace {

using num::sgl;

// A quotient whose denominator must be positive: a zero or negative one
// means the dimensions describe no section (zero thickness, no area), and
// the properties would be meaningless.
double over(double a, double b, const char* what) {
  if (!(b > 0)) {
    throw num::fault(num::faultkind::divisionbyzero,
                     std::string("section properties (") + what + " not positive)");
  }
  return num::dbl(a / b);
}

double sq(double x) { return x * x; }

// The girder calculator's corner constants, single-precision values:
// 4 - pi, 4 - 5 pi / 4 and 2 - 5 pi / 8 (5 pi as the single 15.707965).
constexpr double cornerarea = 0.858407f;
constexpr double cornerinertia = 0.0730088f;
constexpr double filletinertia = 0.0365044f;

double steelmass(double area) { return num::dbl(area * 7850.0 / 1000000.0); }

}  // namespace

std::string designationdimensions(profilevariant variant, int type, const stiffprofile& p) {
  static constexpr frame::numpattern whole("00"), tenths("0.0"), flange("#0.0");
  // The dimensions that the type shows, each as its pattern gives it. A
  // dimension without a value (an empty line of a case file) is an empty
  // text here as everywhere.
  std::string s;
  const auto put = [&](double v, const frame::numpattern& pattern) {
    if (!frame::novalue(v)) frame::appendnumber(s, v, pattern);
  };
  // H x tw (flat bars, HP), or H x B x tw, then tf where the type shows it
  const bool flangewidth = type != proftypes::fbtable && type != proftypes::fbbuiltup &&
                           type != proftypes::hp;
  put(p.h, whole);
  s += 'x';
  if (flangewidth) {
    put(p.b, whole);
    s += 'x';
  }
  put(p.tw, tenths);
  switch (type) {
    case proftypes::ltable:
    case proftypes::lbuiltup:
    case proftypes::ttable:
    case proftypes::tbuiltup:
      s += 'x';
      put(p.tf, flange);
      break;
    case proftypes::fbtable:
    case proftypes::fbbuiltup:
    case proftypes::hp:
    case proftypes::rhs:
      break;
    case proftypes::u:
      if (variant == profilevariant::wendrix) {
        s += 'x';
        put(p.tf, tenths);
      }
      break;
    default:  // I built up
      s += 'x';
      put(p.tf, tenths);
      break;
  }
  return s;
}

std::string designation(profilevariant variant, int type, const stiffprofile& p) {
  return designationprefix(type) + designationdimensions(variant, type, p);
}

namespace {

// L, T and HP (the bulb as its equivalent angle): web from the plate up to
// hw, flange centred at H - tf/2, flange centroid ef off the web centre line.
// For the HP bulb the area is the table's (or the case's), from which tf
// was derived: Aw + Af gives it back only up to the rounding of Af to
// single precision, and taking that sum would move the area a little on
// every recomputation (and every case file opened and saved again).
void angleortee(const stiffprofile& p, double hw, double ef, sectionprops& s,
                bool givenarea = false) {
  s.aw = num::dbl(p.tw * hw);
  s.af = sgl(p.tf * p.b);
  if (!givenarea) s.a = num::dbl(s.aw + s.af);
  s.g = steelmass(s.a);
  s.ez = over(p.b * p.tf * (p.h - p.tf / 2) + p.tw * hw * hw / 2, s.a, "area A");
  s.ey = over(p.b * p.tf * ef, s.a, "area A");
  s.iy = num::dbl((p.b * p.tf * p.tf * p.tf + p.tw * hw * hw * hw) / 12 +
                  p.b * p.tf * sq(p.h - p.tf / 2 - s.ez) + hw * p.tw * sq(hw / 2 - s.ez));
  const double af = s.af;
  s.iz = sgl(af * p.b * p.b / 12 +
             over(ef * ef * af, 1 + over(af, s.aw, "web area Aw"), "1 + Af/Aw"));
}

void flatbar(profilevariant variant, const stiffprofile& p, sectionprops& s) {
  s.aw = num::dbl(p.tw * p.h);
  s.af = 0;
  s.a = s.aw;
  s.g = steelmass(s.a);
  s.ez = p.h / 2;
  s.ey = 0;
  s.iy = num::dbl(p.tw * p.h * p.h * p.h / 12);
  s.iz = variant == profilevariant::wendrix ? sgl(p.h / 12 * p.tw * p.tw * p.tw) : 0.0f;
}

void hollow(profilevariant variant, const stiffprofile& p, sectionprops& s) {
  const double t = p.tw;
  const double h = p.h, b = p.b;
  double a = h * b - (h - 2 * t) * (b - 2 * t);
  double iy = (b * h * h * h - (b - 2 * t) * sq(h - 2 * t) * (h - 2 * t)) / 12;
  if (variant == profilevariant::wendrix) {
    // rounded corners: outer radius r, inner radius ri
    const double ro = p.r;
    const double ri = sgl(p.ri);
    a += -cornerarea * ro * ro + cornerarea * ri * ri;
    iy += -cornerinertia * sq(ro * ro) + cornerinertia * sq(ri * ri) -
          cornerarea * ro * ro * sq(h / 2) + cornerarea * ri * ri * sq((h - 2 * t) / 2);
  }
  s.a = num::dbl(a);
  s.g = steelmass(s.a);
  s.ez = h / 2;
  s.iy = num::dbl(iy);
}

void channel(profilevariant variant, const stiffprofile& p, sectionprops& s) {
  const double h = p.h, b = p.b;
  if (variant == profilevariant::halvex) {
    // open side on the plate: closed side (width B, thickness t) at height
    // H, two legs of thickness t
    const double t = p.tw;
    const double ao = b * h;
    const double ai = (b - 2 * t) * (h - t);
    s.a = num::dbl(ao - ai);
    s.g = steelmass(s.a);
    s.ez = over(ao * h / 2 - ai * (h - t) / 2, s.a, "area A");
    s.iy = num::dbl((b * h * h * h - (b - 2 * t) * sq(h - t) * (h - t)) / 12 +
                    ao * sq(h / 2 - s.ez) - ai * sq((h - t) / 2 - s.ez));
    return;
  }
  // The girder calculator's channel lies on its legs: web depth H (the
  // closed side, thickness tw, parallel to the plate), legs of width B and
  // thickness tf standing on the plate, fillets of radius r in the two inner
  // corners. Its height above the plate is B.
  const double tw = p.tw, tf = p.tf, r = p.r;
  const double ao = h * b;
  const double ai = (h - 2 * tf) * (b - tw);
  const double k = sgl(cornerarea / 2 * r * r);
  const double kc = (b - tw) - 0.2234 * r;
  s.a = num::dbl(ao - ai + k);
  s.g = steelmass(s.a);
  s.ez = over(ao * b / 2 - ai * (b - tw) / 2 + k * kc, s.a, "area A");
  s.iy = num::dbl((h * b * b * b - (h - 2 * tf) * sq(b - tw) * (b - tw)) / 12 -
                  filletinertia * sq(r * r) + ao * sq(b / 2 - s.ez) -
                  ai * sq((b - tw) / 2 - s.ez) + k * sq(kc - s.ez));
}

void ibeam(const stiffprofile& p, double hw, sectionprops& s) {
  s.aw = num::dbl(p.tw * hw);
  s.af = sgl(p.tf * p.b);
  s.a = num::dbl(s.aw + 2.0 * s.af);
  s.g = steelmass(s.a);
  s.ez = p.h / 2;
  s.ey = 0;
  const double hw3 = sq(p.h - 2 * p.tf) * (p.h - 2 * p.tf);
  s.iy = num::dbl((p.b * p.h * p.h * p.h - (p.b - p.tw) * hw3) / 12);
  const double af = s.af;
  s.iz = sgl(af * p.b * p.b / 12);
}

}  // namespace

bool isproftype(profilevariant variant, int type) {
  const int last = variant == profilevariant::halvex ? proftypes::ibuiltup : proftypes::u;
  return type >= 0 && type <= last;
}

std::vector<profilemenuentry> profilemenu(profilevariant variant) {
  namespace pt = proftypes;
  const bool panel = variant == profilevariant::halvex;
  std::vector<profilemenuentry> m = {
      {"mnustiffl", "&L-table", pt::ltable},
      {"mnustifflb", "L-built-up", pt::lbuiltup},
      {"mnustifft", "&T-table", pt::ttable},
      {"mnustifftb", "T-built-up", pt::tbuiltup},
      {"mnustifff", "&Flatbar-table", pt::fbtable},
      {"mnustifffb", "Flatbar-built-up", pt::fbbuiltup},
      {panel ? "mnustiffhp" : "mnuhp", panel ? "&HP-table" : "&HP", pt::hp},
      {"mnustiffrhs", "&RHS", pt::rhs},
      {"mnustiffusp", "&U-profile", pt::u},
  };
  if (panel) m.push_back({"mnustiffib", "I-built-up", pt::ibuiltup});
  return m;
}

profiletypeerror::profiletypeerror(int type)
    : std::runtime_error("unknown profile type " + std::to_string(type)), type_(type) {}

const char* designationprefix(int type) {
  switch (type) {
    case proftypes::ltable: return "L ";
    case proftypes::lbuiltup: return "Built-up: L ";
    case proftypes::ttable: return "T ";
    case proftypes::tbuiltup: return "Built-up: T ";
    case proftypes::fbtable:
    case proftypes::fbbuiltup: return "Fb ";
    case proftypes::hp: return "HP ";
    case proftypes::rhs: return "RHS ";
    case proftypes::u: return "U ";
    case proftypes::ibuiltup: return "I ";
    default: return "";
  }
}

namespace {

std::string computeprofile(profilevariant variant, int type, stiffprofile& profile,
                           sectionprops& props) {
  if (!isproftype(variant, type)) throw profiletypeerror(type);
  const bool halvex = variant == profilevariant::halvex;
  // Work on copies; the records change only when every step succeeded.
  stiffprofile p = profile;
  sectionprops s = props;

  // Step 1: governing thickness, derived profile fields, web height hw,
  // free flange outstand bo and flange eccentricity ef.
  double tmat = p.tw;
  double hw = 0, bo = 0, ef = 0;
  switch (type) {
    case proftypes::ltable:
    case proftypes::lbuiltup:
      tmat = p.tf < p.tw ? p.tw : p.tf;
      hw = p.h - p.tf;
      bo = p.b - p.tw;
      ef = p.b / 2 - p.tw / 2;
      break;
    case proftypes::ttable:
    case proftypes::tbuiltup:
      tmat = p.tf < p.tw ? p.tw : p.tf;
      hw = p.h - p.tf;
      bo = (p.b - p.tw) / 2;
      break;
    case proftypes::fbtable:
    case proftypes::fbbuiltup:
      hw = p.h;
      break;
    case proftypes::hp:
      // the bulb as an equivalent angle of the table area
      if (halvex) p.b = p.c + p.tw - 0.5 * p.r;
      p.tf = over(s.a - p.h * p.tw, p.b - p.tw, "B - tw of the HP profile");
      hw = p.h - p.tf;
      bo = p.b - p.tw;
      ef = p.b / 2 - p.tw / 2;
      break;
    case proftypes::rhs:
      if (halvex) p.tf = p.tw;
      break;
    case proftypes::u:
      if (halvex) {
        p.tf = p.tw;
      } else {
        tmat = p.tf < p.tw ? p.tw : p.tf;
      }
      break;
    default:  // I built up
      tmat = p.tf;
      hw = p.h - 2 * p.tf;
      bo = (p.b - p.tw) / 2;
      break;
  }
  s.tmat = halvex ? static_cast<double>(sgl(tmat)) : tmat;

  std::string name = designation(variant, type, p);

  if (type <= proftypes::tbuiltup || type == proftypes::ibuiltup) {
    s.hwtw = over(hw, p.tw, "web thickness tw");
    s.bftf = sgl(over(bo, p.tf, "flange thickness tf"));
  }

  // Step 2: the section properties of the type.
  switch (type) {
    case proftypes::fbtable:
    case proftypes::fbbuiltup: flatbar(variant, p, s); break;
    case proftypes::rhs: hollow(variant, p, s); break;
    case proftypes::u: channel(variant, p, s); break;
    case proftypes::ibuiltup: ibeam(p, hw, s); break;
    default: angleortee(p, hw, ef, s, type == proftypes::hp); break;
  }

  s.valid = true;
  profile = p;
  props = s;
  return name;
}

}  // namespace

std::string calcstiffprop(profilevariant variant, int type, stiffprofile& profile,
                          sectionprops& props) {
  try {
    return computeprofile(variant, type, profile, props);
  } catch (...) {
    props.valid = false;
    throw;
  }
}

}  // namespace profiles
