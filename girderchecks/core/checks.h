// The girder rule checks and the recalculation that runs them.
//
// The recalculation runs, in this order:
//   1. getfyplate, getfystiff  the yield stresses of the plate and the girder
//                              from the material tables by thickness (the
//                              user-typed rows keep the typed values)
//   2. calcgirdeffw            the mean girder spacing and the effective plate
//                              flanges of both failure cases
//   3. calcgirdbuckl           the recommended factors (written into the
//                              case), both failure cases and the four rows
// The window then writes the inputs back into its boxes and redraws the
// results block with showresults.
//
// Numerical faults: every division, root and narrowing store goes through
// the checked operations of num::, so a case whose arithmetic has no value
// (t = 0, tw = 0, S = s with compression across the girder, k = 0, m = 0,
// a zero slenderness, ...) raises num::fault at the step where it breaks
// down, naming that step. Each check computes into temporaries and writes
// its results only when it completes. calcgirder catches the fault, records
// the step and the reason in girderresults::fault (the results block then
// shows one red line saying the calculation was not made and why, never the
// rows of an earlier case) and reports it; the program goes on.
//
// An effective plate flange that is not positive is no fault but a result:
// the buckling check is not made on it and the results block says so.
#pragma once

#include <cstdint>
#include <string>

#include "frame/core/mattable.h"
#include "girderchecks/core/girdercase.h"
#include "profiles/core/profile.h"

namespace girderchecks {

// The mean girder spacing and the effective plate flanges:
//   beta = (s / t) sqrt(fyp / E);  C = 1.8/beta - 0.8/beta^2 (beta >= 1), else 1
//   le_i = s (C + 0.1 (li/s - 1) (1 + 1/beta^2)^2)     sep = mean of le_1, le_2
//   w_i  = S / sqrt(4 + (S/li)^2)                      seg = mean of w_1, w_2
//   lmean = (l1 + l2) / 2, and neither flange wider than lmean.
// Writes lmean, beta, cx, sep, seg and the two not-positive flags; nothing
// when it raises.
void calcgirdeffw(const girderinput& in, girderresults& r);

// The recommended factors, when the case asks for them (contno = 0 for a
// continuous girder, snipedno = 0 for a sniped one; any other value is the
// user's, any sniped value but 0 a sniped girder), by the sign of p:
//   continuous  p = 0: k 1 and 1, m 8 and 8; p > 0: k girder induced 0.6,
//               m girder induced 16; p < 0: k plate induced 0.6, m plate
//               induced 16; the others 1 and 8
//   sniped      k 0.8, m 8
// The other family of factors is never touched.
void setrecommendedfactors(girderinput& in);

// The recommended factors (into the case, when asked for), both failure
// cases and the four rows. The plate-induced UFs takes Sigbs/fys in single
// precision before it is amplified (the stiffener check of the panel
// calculator does not). Needs the widths of calcgirdeffw of the same
// case. Writes the results only when it completes; raises num::fault or
// profiles::profiletypeerror otherwise.
void calcgirdbuckl(girderinput& in, const profiles::stiffprofile& profile,
                   const profiles::sectionprops& props, girderresults& r);

// The first input the check of this case needs that holds no value, named
// as the window labels its box, in the order of the box chain; nullptr when
// all have one. The girder-end factors count only for the girder's own end
// and only when the user gives them (the recommended ones are written by the
// recalculation). The profile's dimensions are the profile's own road: a
// profile without them has no section properties.
const char* missinginput(const girderinput& in);

// Why the inputs are no case at all, or "" when they are one: a girder
// spacing l1 or l2, span S, distance St between lateral supports,
// stiffener spacing s or plate thickness t, the modulus E or a yield stress
// fyp or fys that is zero or negative, or a negative profile dimension (a
// zero radius is a sharp corner and stays valid). The text names the first
// such value, in that order ("plate thickness t = -1 is not greater than
// 0").
std::string nocasereason(const girderinput& in, const profiles::stiffprofile& profile);

// What one recalculation did, for the caller.
struct girderreport {
  // 0 when complete; else the step a fault stopped (1 widths, 2 buckling).
  std::int16_t stoppedat = 0;
  std::string fault;  // the reason in words; also in girderresults::fault
  bool complete() const { return stoppedat == 0; }
};

// Why the girder check was not made when the section properties of the
// profile could not be computed.
inline constexpr const char* noprofilepropsmessage = "no section properties for the girder profile";

// Steps 1 to 3 on the case and its results. An input without a value stops
// it before step 2 with "<the input> has no value", a case that is no case
// (nocasereason) with its reason; neither computes anything but the yield
// stresses and the recommended factors. Never raises for a numerical
// fault or an unknown profile type: it reports them (see above).
girderreport calcgirder(girderinput& in, const profiles::stiffprofile& profile,
                        const profiles::sectionprops& props, const frame::mattable& matpl,
                        const frame::mattable& matst, girderresults& r);

}  // namespace girderchecks
