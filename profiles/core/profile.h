// The stiffener (or girder) profile of a case and its section properties.
//
// One current profile per program: a type code, the cross-section
// dimensions and, for rolled types, the chosen row of a profile table.
// calcstiffprop derives from it the section properties that the rule checks
// read, the governing thickness for the stiffener material lookup and the
// designation that the main window shows beside the profile menu.
//
// The stiffened-panel calculator and the girder calculator share this code.
// Where the girder calculator's profiles differ (no I profile; the RHS with
// rounded corners; the U lying on its legs with fillets; the flat bar's Iz;
// the HP width taken from the table row instead of being derived here; a
// double-precision governing thickness) the caller passes its variant.
//
// Precision: fields typed `double` are the program's full reals; `af`, `iz`,
// `bftf` are single precision. `tmat` is held as a double because the girder
// calculator keeps it so; the panel calculator stores a single-precision
// value in it. `ri` is used only by the girder calculator, which holds a
// single-precision value in it (its dialog and its case file read it so,
// and its file writes it so); the panel calculator's case file keeps it as
// a full real, digit for digit.
//
// This library depends on the frame only: the girder calculator uses it
// without the panel checks.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/core/nocase.h"

namespace profiles {

// Profile type codes (16-bit in the records and files).
namespace proftypes {
inline constexpr std::int16_t ltable = 0;
inline constexpr std::int16_t lbuiltup = 1;
inline constexpr std::int16_t ttable = 2;
inline constexpr std::int16_t tbuiltup = 3;
inline constexpr std::int16_t fbtable = 4;
inline constexpr std::int16_t fbbuiltup = 5;
inline constexpr std::int16_t hp = 6;
inline constexpr std::int16_t rhs = 7;
inline constexpr std::int16_t u = 8;
inline constexpr std::int16_t ibuiltup = 9;  // panel calculator only
}  // namespace proftypes

// Which calculator's profiles: the stiffened-panel calculator (types 0 to 9)
// or the girder calculator (types 0 to 8, with its own RHS, U, flat-bar and
// HP rules).
enum class profilevariant { halvex, wendrix };

// True for a type code the variant knows.
bool isproftype(profilevariant variant, int type);

// The commands of the calculator's profile menu, in menu order: each opens
// the profile dialog of its type. The girder calculator has no I profile
// and calls its HP entry "&HP" (mnuhp).
struct profilemenuentry {
  const char* name;
  const char* caption;
  std::int16_t type;
};
std::vector<profilemenuentry> profilemenu(profilevariant variant);

// Raised for a profile type code the variant does not know (a damaged case
// or batch file); nothing is changed.
class profiletypeerror : public std::runtime_error {
 public:
  explicit profiletypeerror(int type);
  int type() const { return type_; }

 private:
  int type_;
};

struct stiffprofile {
  std::int16_t proftype = 0;
  std::int16_t hprow = 0;  // chosen rows of the HP, L, T and flat-bar tables
  std::int16_t lrow = 0;
  std::int16_t trow = 0;
  std::int16_t fbrow = 0;
  double h = 0;   // H: height from the plate; outer height for RHS and U
  double b = 0;   // B: flange or outer width; for HP the equivalent angle's, derived
  double tw = 0;  // web thickness; for RHS and U the one wall thickness
  double tf = 0;  // flange thickness; for HP derived; RHS and U: tw (panel calculator)
  double c = 0;   // HP bulb width
  double r = 0;   // HP bulb radius; girder calculator: also the RHS/U corner radius
  double ri = 0;  // RHS inner corner radius (girder calculator)
};

// The profile's ends and the choice of its buckling-length and moment
// factors, as the case records and files hold them: `sniped` 0 continuous,
// 1 sniped; a factor option (`contno`, `snipedno`) 0 recommended, 1 the
// user's. A hand-edited file may hold other values: any value but 0 counts
// as 1, alike for the checks, the input echo, the end tab and the reports,
// so that what the window shows is what was computed.
inline bool snipedends(std::int16_t sniped) { return sniped != 0; }
inline bool ownfactors(std::int16_t option) { return option != 0; }

// The boxes of the user's own factors of the end tab, alike in both
// calculators that have one: the ranges of a buckling length factor and of
// a moment factor, the messages that say them (on Enter and on leaving) and
// the names the fields' bounds give them.
inline bool lengthfactorok(double k) { return k >= 0.3 && k <= 3.0; }
inline bool momentfactorok(double m) { return m >= 3 && m <= 40; }
inline constexpr const char* lengthfactormsg = " 0.3 <= buckling length factor = 3.0 ";
inline constexpr const char* momentfactorenter = " 3 <= moment factor <= 40 ";
inline constexpr const char* momentfactorleave = " 3 < moment factor < 40 ";
inline constexpr const char* lengthfactorname = "buckling length factor";
inline constexpr const char* momentfactorname = "moment factor";

// Section properties; each call of calcstiffprop sets the fields its type
// uses and leaves the others as the last profile that set them.
struct sectionprops {
  double g = 0;      // mass per metre, kg/m (7850 kg/m3)
  double a = 0;      // area, mm2; for HP the table area is also an input
  double aw = 0;     // web area (types 0-6, 9)
  float af = 0;      // area of one flange (types 0-6, 9; 0 for flat bars)
  double ez = 0;     // neutral axis from the plate side of the profile
  double ey = 0;     // centroid from the web centre line (types 0-6, 9)
  double iy = 0;     // second moment about the axis parallel to the plate
  float iz = 0;      // second moment for torsional buckling (types 0-6, 9)
  double hwtw = 0;   // web slenderness hw/tw (types 0-3, 9)
  float bftf = 0;    // flange slenderness b/tf, b the free outstand (types 0-3, 9)
  double tmat = 0;   // governing thickness for the stiffener material lookup
  // False when the properties of the current profile could not be computed
  // (a zero or negative denominator, no table row): the fields above then
  // still hold the last profile's values, which belong to other dimensions,
  // so no check, display or report may use them for this profile.
  bool valid = true;
};

// A negative dimension makes a profile no case (a zero radius is a sharp
// corner and a zero thickness is the section properties' own road): lists
// H, B, tw, tf, c, r and ri, in that order, in `n`.
void nocaseprofile(frame::nocase& n, const stiffprofile& profile);

// The designation prefix of a type ("Built-up: L ", "HP ", ...).
const char* designationprefix(int type);

// The dimensions part of a designation, as `type` ("200x90x9.0x12.0",
// "80x8.0"); the prefix of the text is the caller's (the window, the
// report and the batch output each put their own in front).
std::string designationdimensions(profilevariant variant, int type, const stiffprofile& profile);

// The designation of the profile's dimensions as `type` ("Built-up: L
// 200x90x9.0x12.0", "Fb 80x8.0"); the text calcstiffprop returns.
std::string designation(profilevariant variant, int type, const stiffprofile& profile);

// Computes the governing thickness, the derived profile fields (HP width and
// equivalent flange thickness; RHS and U flange thickness), the slenderness
// ratios and the section properties of `type` from `profile`, and returns
// the designation text ("Built-up: L 200x90x9.0x12.0").
//
// All or nothing: every value is computed first and the records are written
// only when all steps succeeded (props.valid then becomes true). A zero or
// negative denominator (a zero thickness, a profile without area, an HP row
// with B <= tw) raises num::fault, an unknown type profiletypeerror; both
// leave the profile and every property as they were and only mark the
// properties invalid (props.valid = false).
//
// The stiffener material lookup that follows a profile change is the
// caller's (getfystiff with the new tmat).
std::string calcstiffprop(profilevariant variant, int type, stiffprofile& profile,
                          sectionprops& props);

}  // namespace profiles
