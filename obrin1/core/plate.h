// The records of the running four-edge plate calculator, in one state
// object owned by the main window and handed to every procedure (the
// calculation, the case file, the input echo, the sketch and the report).
//
//   app    the frame's running state (program folder, current case file,
//          last dialog folder, decimal-comma flag)
//   pl     the report page
//   matpl  the plate material table
//   in     the plate case
//   res    the results of the last calculation that completed
//   calc   whether the results belong to the case as it stands
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "frame/core/printlayout.h"

namespace obrin1 {

// One plate field simply supported on all four edges. Stresses are signed,
// tension positive; lengths in mm, stresses in MPa. The fields are in the
// order of the case file.
struct plateinput {
  std::string proj;
  std::string ident;
  std::int16_t platemat = 0;  // row of matpl; its last row is the user-typed material
  std::int16_t fyp = 0;       // yield stress: looked up, or typed for the last row
  std::int32_t e = 0;         // Young's modulus
  float ufb = 0;              // basic usage factor
  std::int16_t uls = 0;       // 0: SLS (elastic buckling), otherwise ULS (post buckling)
  std::int16_t l = 0;         // plate length, the longer side
  std::int16_t s = 0;         // plate breadth
  float t = 0;                // plate thickness
  float sigx1 = 0, sigx2 = 0;  // longitudinal stress at the two ends of a short edge
  float sigy1 = 0, sigy3 = 0;  // transverse stress at the two ends of a long edge
  float tau = 0;               // shear stress
  float p = 0;                 // lateral pressure
  bool operator==(const plateinput&) const = default;
};

// What one calculation gives.
struct plateresults {
  double stvm = 0;   // largest von Mises stress of the four corners and the middle
  double buvm = 0;   // von Mises stress of the compressive design stresses
  double lavm = 0;   // von Mises stress of the signed mean stresses
  float lambda = 0;  // reduced slenderness
  double sigex = 0, sigey = 0, taue = 0;  // elastic buckling stresses
  double sigcrsls = 0, sigcruls = 0;      // critical buckling stresses
  double ufbucksls = 0, ufbuckuls = 0;    // buckling usage factors
  double stuf = 0;                        // stress-control usage factor
  double uflat = 0;                       // lateral-pressure usage factor
  float pallow = 0;                       // permissible lateral pressure
  // Under a pressure p > 0 the permissible pressure is not positive: the
  // lateral check is not passed (uflat then holds 0). Without pressure the
  // check is 0 whatever the permissible pressure.
  bool latnotpassed = false;
  bool operator==(const plateresults&) const = default;
};

// Whether res belongs to the case: false from the moment a calculation
// stopped until one completes; `why` says where it stopped.
struct calcstatus {
  bool computed = false;
  std::string why;
};

struct state {
  frame::appstate app;
  frame::printlayout pl;
  frame::mattable matpl;
  plateinput in;
  plateresults res;
  calcstatus calc;
};

// The window caption: "OBRIN1:  " and the file after start-up and a read,
// "OBRIN1: " and the file after a write.
inline constexpr const char* captionprefix = "OBRIN1:  ";
inline constexpr const char* savedcaptionprefix = "OBRIN1: ";

// The page measurement on the system printer (the window layer's).
using pagemeasure = std::function<void(frame::printlayout&)>;

// The new case: "New File", Project / Test, the first material row,
// E 210000, UFb 0.6, SLS, 3000 x 2000 x 20 mm, Sigx1 = Sigx2 = -100,
// Sigy1 = -30, Sigy3 = -20, Tau = 40, p = 0; fyp is left for the yield
// lookup. The report page: fontsize 11, line width 4, 64 lines and the
// columns as `measure` gives them (left as they are without one).
void setdefaults(state& s, const pagemeasure& measure = {});

}  // namespace obrin1
