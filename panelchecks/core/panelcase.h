// The records of one stiffened-panel case: the inputs, the stress
// distribution over the two plate fields, the plate and stiffener results
// with their result rows, the flags that stop the stiffener check, and why
// the last recalculation was not completed.
//
// The panel is one stiffener with a plate field on each side: field 1
// (spacing s[1]) between edge 1 and the stiffener, field 2 (s[2]) between
// the stiffener and edge 2; l is the stiffener span; x runs along the
// stiffener. Lengths in mm, stresses, pressures and E in MPa. Normal
// stresses are signed, compression negative; the pressure p is positive on
// the stiffener side. Per-field arrays are indexed 1 and 2 (0 and 3 unused).
//
// Precision: every field has the type that the calculator has always kept
// it in (double, float for single precision, int16_t for 16-bit whole
// numbers), so results do not move with the storage. Where the two failure
// cases keep one quantity in different precisions (se and sigacr), the
// field is a double and the single-precision case stores a rounded value.
//
// The state object of the panel calculator owns one panelcase (the case and
// everything computed from it) beside the profile records of the profile
// library; the batch window computes its records in the same panelcase.
// Nothing here is cleared between recalculations: a step that is skipped
// or stopped leaves its records as its last complete run wrote them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/core/resultrow.h"
#include "profiles/core/profile.h"

namespace panelchecks {

template <class T>
using perfield = std::array<T, 4>;  // index 1 and 2

struct panelinput {
  std::string proj;
  std::string ident;
  std::int16_t platemat = 0;  // row of the plate material table; the last row is typed
  std::int16_t stiffmat = 0;  // row of the stiffener material table
  std::int16_t uls = 0;       // plate buckling: 1 ultimate, 0 serviceability limit state
  std::int16_t sniped = 0;    // stiffener ends: 1 sniped, 0 continuous
  std::int16_t contno = 0;    // continuous: 1 the user gives k and m, 0 recommended
  std::int16_t snipedno = 0;  // sniped: 1 the user gives k and m, 0 recommended
  std::int16_t ltrecno = 0;   // 1 the user gives lt, 0 recommended
  double sigx1 = 0;           // longitudinal stress at edge 1
  float sigx2 = 0;            // longitudinal stress at edge 2
  double sigy1 = 0;           // transverse stress at one end of the span
  float sigy3 = 0;            // transverse stress at the other end
  double tau = 0;             // shear stress
  float p = 0;                // lateral pressure, positive on the stiffener side
  float e = 0;                // Young's modulus
  float ufb = 0;              // basic usage factor
  float fyp = 0;              // plate yield stress
  float fys = 0;              // stiffener yield stress
  double l = 0;               // stiffener span
  double t = 0;               // plate thickness
  perfield<float> s{};        // stiffener spacings of fields 1 and 2
  double lt = 0;              // lateral-torsional buckling length
  perfield<float> lv{};       // largest distance of secondary (vertical) stiffeners
  float lg = 0;               // length of the supporting girder (S in the report)
  float ssum = 0;             // s[1] + s[2]
  std::int16_t nfields = 0;   // number of plate fields, always 2
  float stkpc = 0;            // continuous: buckling-length factor k, plate induced
  double stksc = 0;           // continuous: k, stiffener induced
  float stmpc = 0;            // continuous: moment factor m, plate induced
  double stmsc = 0;           // continuous: m, stiffener induced
  float stks = 0;             // sniped: k
  float stms = 0;             // sniped: m
};

struct stressdist {
  perfield<double> width{};     // loaded width of the field (s, or s - b under RHS, U, I)
  perfield<double> sigxmid{};   // longitudinal stress at the middle of the field
  perfield<float> sigymean{};   // (sigy1 + sigy3) / 2
  perfield<double> sigxmin{};   // the more compressive longitudinal edge stress
  perfield<float> sigymin{};    // the smaller of sigy1, sigy3
  perfield<double> psix{};      // longitudinal stress ratio
  perfield<double> psiy{};      // transverse stress ratio
  double sigxstiff = 0;         // longitudinal stress at the stiffener line
  double sigyeq = 0;            // equivalent transverse stress for the stiffener
  double pplate = 0;            // pressure on the plate side (magnitude)
  float pstiff = 0;             // pressure on the stiffener side
  double smean = 0;             // mean spacing
  double lvmean = 0;            // mean secondary-stiffener distance
  float wmean = 0;              // mean loaded width
};

// The usage-factor result row and its "not passed" text are the frame's.
using ufline = frame::ufline;
using frame::notpassedtext;

struct plateresults {
  perfield<double> ufbuckuls{};  // Sigj / Sigcr, ultimate limit state
  perfield<double> ufbucksls{};  // Sigj / Sigcr, serviceability limit state
  perfield<double> uflat{};      // p / pd (0 when p is 0 or the check has no value)
  // The lateral check has no finite positive usage factor (pd <= 0, or a
  // negative root of Psiy or Psix): not passed, uflat holds 0.
  perfield<bool> latnotpassed{};
  perfield<ufline> buckrow{};
  perfield<ufline> latrow{};     // kept from the last run in which p was not 0
  perfield<double> sigex{};
  perfield<double> sigey{};
  perfield<float> sigetau{};
  perfield<double> sigj{};
  perfield<float> sigjmid{};
  perfield<float> lambdae{};
  perfield<double> sigcrsls{};
  perfield<float> sigcruls{};
  perfield<float> pd{};
};

// One stiffener failure case: plate induced (plind) or stiffener induced
// (stind). In plind, se holds a single-precision value and sigacr is single
// precision; in stind se is single precision and sigacr double.
struct stiffresults {
  double se = 0;      // effective plate width
  double siga = 0;    // axial stress
  double sigacr = 0;  // critical axial stress
  double sigbp = 0;   // bending stress, plate side
  float sigbs = 0;    // bending stress, stiffener side
  double sige = 0;    // Euler stress
  double sigk = 0;    // torsional buckling strength (stind only)
  float ufp = 0;      // usage factor, plate side (UFpp of plind, UFsp of stind)
  double ufs = 0;     // usage factor, stiffener side (UFps of plind, UFss of stind)
  // The axial stress reaches the Euler stress (1 - Siga/SigE <= 0): both
  // usage factors of the case have no finite value, the case is not passed
  // and ufp, ufs hold 0.
  bool notpassed = false;
};

struct calcflags {
  bool cyerr = false;       // Cy of a plate field has no real value
  bool ctauerr = false;     // Ctau has no real value
  std::int16_t seerr = 0;   // -1: an effective width came out negative
};

// Why the last recalculation did not complete: the step that a numerical
// fault stopped (0 when the last run completed) and the reason in words.
// The results panel and the report show one red line in place of the rows
// of that step and every later one, so that no result of other inputs is
// ever shown; the next complete run clears it.
struct calcfault {
  std::int16_t step = 0;  // 0 none; 1 distance limits ... 5 stiffener check
  std::string reason;     // e.g. "division by zero in plate buckling, plate field 1"
};

struct panelcase {
  panelinput input;
  stressdist stress;
  plateresults plate;
  stiffresults plind;  // plate-induced failure
  stiffresults stind;  // stiffener-induced failure
  ufline plindrowp;    // plate-induced, plate side
  ufline plindrows;    // plate-induced, stiffener side
  ufline stindrows;    // stiffener-induced, stiffener side
  ufline stindrowp;    // stiffener-induced, plate side
  calcflags flags;
  calcfault fault;
};

// The new-case values of the panel records and of the profile: the L
// built-up 200 x 90 x 9 x 12 on two 600 mm plate fields of 20 mm, span 3000,
// Sigx -100, Sigy -30, Tau 40, no pressure. fyp and fys are left for the
// material lookups, the section properties (but tmat, 12) for calcstiffprop.
void newcase(panelcase& pc, profiles::stiffprofile& profile, profiles::sectionprops& props);

}  // namespace panelchecks
