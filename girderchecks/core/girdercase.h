// The records of one girder case: the inputs and everything the girder
// check computes from them.
//
// The girder carries plating on both sides (girder spacings l1 and l2) and
// is crossed by stiffeners at spacing s; lg is its span S, lt the distance
// St between its lateral supports. Lengths in mm, stresses, pressures and E
// in MPa, areas in mm2. Normal stresses are signed, compression negative:
// sigx1 and sigx2 act in the direction of the stiffeners (across the
// girder) at its two ends, sigy1 along the girder. The pressure p is
// positive on the girder side, negative on the plate side.
//
// Precision: every field has the type the calculator has always kept it in
// (double for full reals, float for single precision, int16_t for 16-bit
// whole numbers), so results do not move with the storage. Where the two
// failure cases keep one quantity in different precisions, the field is a
// double and the single-precision case stores a rounded value.
//
// The state object of the girder calculator owns one girderinput and one
// girderresults beside the profile records of the profile library.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "frame/core/numfmt.h"
#include "frame/core/resultrow.h"
#include "profiles/core/profile.h"

namespace girderchecks {

using ufline = frame::ufline;

// A full-real ("number") input may hold no value, as an empty line of a
// case file leaves it: it is held as NaN.
using frame::novalue;

struct girderinput {
  std::string proj;
  std::string ident;
  std::int16_t platemat = 0;  // row of the plate material table; the last row is typed
  std::int16_t stiffmat = 0;  // row of the girder material table; the last row is typed
  double sigx1 = 0;           // stress across the girder at end 1
  float sigx2 = 0;            // the same at end 2 (linear between the ends)
  double sigy1 = 0;           // stress along the girder
  double p = 0;               // lateral pressure, positive on the girder side
  float e = 0;                // Young's modulus
  float ufb = 0;              // basic usage factor
  float fyp = 0;              // plate yield stress
  float fys = 0;              // girder yield stress
  double l1 = 0;              // girder spacing on one side
  float l2 = 0;               // girder spacing on the other side
  double lg = 0;              // girder span S
  double lt = 0;              // St, distance between the girder's lateral supports
  double s = 0;               // spacing of the crossing stiffeners
  double t = 0;               // plate thickness
  float as = 0;               // area of one crossing stiffener
  double stkpc = 0;           // continuous: buckling-length factor k, plate induced
  double stksc = 0;           // continuous: k, girder induced
  double stmsc = 0;           // continuous: moment factor m, girder induced
  float stmpc = 0;            // continuous: m, plate induced
  double stks = 0;            // sniped: k (both cases)
  float stms = 0;             // sniped: m (both cases)
  std::int16_t sniped = 0;    // girder ends: 0 continuous, 1 sniped
  std::int16_t contno = 0;    // continuous: 0 recommended factors, 1 the user's
  std::int16_t snipedno = 0;  // sniped: 0 recommended factors, 1 the user's
};

// One failure case of the girder check. In plind sigacr and lambda hold
// single-precision values; sigbs and ufp are single precision in both.
struct failurecase {
  double siga = 0;    // axial stress
  double sigacr = 0;  // column buckling strength
  double sigbp = 0;   // bending stress, plate side
  float sigbs = 0;    // bending stress, girder side
  double ufs = 0;     // usage factor, girder side
  float ufp = 0;      // usage factor, plate side
  double lambda = 0;  // column slenderness
  double sige = 0;    // Euler stress
  // The axial stress reaches the Euler stress (1 - Siga/SigE <= 0): the
  // usage factors of the case have no finite value, the case is not
  // passed and ufs, ufp hold 0.
  bool notpassed = false;
};

// Why the last recalculation gave no rows: 0 when it completed; else the
// step it stopped at and the reason in words. The results block then shows
// one red line in place of the failure cases, so no result of other inputs
// is ever shown; the next complete run clears it.
struct girderfault {
  std::int16_t step = 0;  // 0 none; 1 effective widths, 2 buckling check
  std::string reason;     // e.g. "division by zero in effective widths, plate slenderness"
};

struct girderresults {
  double lmean = 0;  // mean girder spacing
  double beta = 0;   // plate slenderness
  float cx = 0;      // effective-width coefficient C
  float sep = 0;     // effective plate flange, plate induced
  double seg = 0;    // effective plate flange, girder induced
  double siget = 0;  // torsional buckling stress of the girder
  float lambdat = 0; // torsional slenderness (0 for RHS and U)
  double sigt = 0;   // torsional buckling strength
  double p0 = 0;     // line load from the crossing stiffeners, as a pressure
  failurecase girdind;  // girder-induced failure
  failurecase plind;    // plate-induced failure
  // Rows in the order of the results block: plate induced UFp and UFs,
  // girder induced UFs and UFp.
  std::array<ufline, 4> rows{};
  // An effective plate flange came out zero or negative (a girder spacing
  // below the stiffener spacing with a small plate slenderness): the
  // buckling check was not made and the results block says so.
  bool sepnotpositive = false;
  bool segnotpositive = false;
  girderfault fault;
};

// The new-case values of the girder and of its profile: the T built-up
// 600 x 300 x 12 x 18 under a 20 mm plate with girder spacings 1500 and
// 1900, span 6500, Sigx -100, Sigy -30, no pressure, recommended factors.
// fyp and fys are left for the material lookups, the section properties
// for calcstiffprop; the continuous factors for the first recalculation.
void newcase(girderinput& in, profiles::stiffprofile& profile);

}  // namespace girderchecks
