// The profile blocks of the printed reports: the dimensions and section
// properties of the current profile as a column of lines
//   label   =   value   unit
// on the report's page grid (columns across, lines down). The label starts
// at column x1, the "=" at x2, the value (in its pattern) ends at x3 (a
// whole column; the girder calculator's x3 is rounded to one, halves to
// even), then three blanks (girder calculator: two) and the unit. The k-th
// line of a block is printed on line y + k; the caller's y is not changed.
// A block starts no page and checks no page limit.
//
// Lines, in order (panel calculator):
//   printpropl   H, B, tw, tf, A, g, ez, Iy, Iz      (types 0, 1)
//   printpropt   H, B, tw, tf, A, g, ez, Iy, Iz      (types 2, 3)
//   printpropfb  H, tw, A, g, ez, Iy                 (types 4, 5)
//   printprophp  H, tw, c, r, B, tf, A, g, ez, Iy, Iz (type 6; B and tf the
//                equivalent angle's)
//   printproprhs H, B, t, A, g, ez, Iy               (type 7)
//   printpropu   H, B, t, A, g, ez, Iy               (type 8)
// and none for the I profile (type 9). The girder calculator's RHS block
// prints H, B, tw, Ro, Ri, A, g, ez, Iy and its U block H, B, tw, tf, R, A,
// g, ez, Iy; its L block shows B without a decimal, and its HP, L, T and
// flat-bar blocks Iy and Iz in "#.000E+0".
//
// Properties marked invalid (sectionprops::valid) belong to other
// dimensions: their lines print "invalid" in place of the value and unit.
// A dimension without a value (an empty line of a girder case file) prints
// an empty value before its unit, as its box shows an empty text.
#pragma once

#include <string>

#include "frame/core/surface.h"
#include "profiles/core/profile.h"

namespace profiles {

// The text printed for a property that could not be computed.
inline constexpr const char* invalidvalue = "invalid";

void printpropl(frame::surface& p, const stiffprofile& profile, const sectionprops& props,
                double y, double x1, double x2, double x3,
                profilevariant variant = profilevariant::halvex);
void printpropt(frame::surface& p, const stiffprofile& profile, const sectionprops& props,
                double y, double x1, double x2, double x3,
                profilevariant variant = profilevariant::halvex);
void printpropfb(frame::surface& p, const stiffprofile& profile, const sectionprops& props,
                 double y, double x1, double x2, double x3,
                 profilevariant variant = profilevariant::halvex);
void printprophp(frame::surface& p, const stiffprofile& profile, const sectionprops& props,
                 double y, double x1, double x2, double x3,
                 profilevariant variant = profilevariant::halvex);
void printproprhs(frame::surface& p, const stiffprofile& profile, const sectionprops& props,
                  double y, double x1, double x2, double x3,
                  profilevariant variant = profilevariant::halvex);
void printpropu(frame::surface& p, const stiffprofile& profile, const sectionprops& props,
                double y, double x1, double x2, double x3,
                profilevariant variant = profilevariant::halvex);

// The designation a report prints after its profile heading, two leading
// blanks included: "  L ", "  T ", "  Fb ", "  HP ", "  RHS ", "  U " or
// "  I " and the dimensions ("  T 600x300x12.0x18.0", "  Fb 80x8.0",
// "  U 200x100x8.0"). Both calculators print the same text for a type.
std::string reportdesignation(const stiffprofile& profile);

// The block of profile.proftype: 0 to 8 print their block; 9 (the I
// profile) and any other code print nothing. Returns the lines printed.
int printprop(frame::surface& p, const stiffprofile& profile, const sectionprops& props,
              double y, double x1, double x2, double x3,
              profilevariant variant = profilevariant::halvex);

}  // namespace profiles
