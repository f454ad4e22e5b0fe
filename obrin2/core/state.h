// The state of the running free-edge plate calculator: every record of the
// program in one object, owned by the main window and handed to the
// procedures (case file, input echo, check, sketch, report).
//
//   app     the frame's running state (main window, program folder, current
//           case file, last dialog folder, decimal-comma flag)
//   pl      the report page
//   matpl   the plate material table
//   in      the plate case
//   res     the results of the last check, with whether it was completed
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "frame/core/printlayout.h"

namespace obrin2 {

// One plate with three edges simply supported and one free, under a
// uniform stress along its length. Stresses are signed: compression
// negative.
struct plateinput {
  std::string proj = "Project";  // project name
  std::string ident = "Test";    // identification of the case
  std::int16_t platemat = 0;     // row of the plate material table; the last row is typed
  std::int16_t fyp = 0;          // yield stress, MPa: looked up by t, or typed for the last row
  std::int32_t e = 210000;       // Young's modulus, MPa
  float ufb = 0.6f;              // basic usage factor
  std::int16_t uls = 0;          // 0 SLS (elastic buckling), any other value ULS (post buckling)
  std::int16_t l = 3000;         // plate length along the stress, mm
  std::int16_t s = 600;          // plate width, mm
  float t = 20;                  // thickness, mm
  float sigx = -100;             // the uniform stress along l, MPa
};

// The results of the buckling check, both limit states.
struct plateresults {
  double lambda = 0;     // reduced slenderness
  double sigex = 0;      // elastic buckling stress SigEx, MPa
  double sigcrsls = 0;   // critical buckling stress, SLS, MPa
  double sigcruls = 0;   // critical buckling stress, ULS, MPa
  double ufbucksls = 0;  // usage factor, SLS
  float ufbuckuls = 0;   // usage factor, ULS
};

// Whether the results belong to the case as it stands. A check that stopped
// at a step without a value leaves the fields it reached and says why; no
// window or report shows such results as current.
struct calcstatus {
  bool computed = false;  // false before the first check, and after one that stopped
  std::string why;        // the line that says where and why it stopped; "" when computed
};

struct state {
  frame::appstate app;
  frame::printlayout pl;
  frame::mattable matpl;
  plateinput in;
  plateresults res;
  calcstatus status;
};

// The window caption: "OBRIN2:  " and the current file.
inline constexpr const char* captionprefix = "OBRIN2:  ";
std::string caption(const state& s);

// The page measurement on the system printer (the window layer's).
using pagemeasure = std::function<void(frame::printlayout&)>;

// The new case: "New File" and the default values of every field but fyp
// (the start-up looks it up after the table is read); then the report page
// measured by `measure` (fontsize 11, line width 4, 64 lines, the columns
// as measured, the margin a tenth of them). Without a measurement the page
// keeps its columns; the report lays its grid out anew anyway.
void setdefaults(state& s, const pagemeasure& measure = {});

// The plate material table "matpl.dat" from the program folder, and the
// yield stress of the case's row for its thickness; the message for the
// user when the table could not be read whole ("" when it was).
std::string readtable(state& s);

}  // namespace obrin2
