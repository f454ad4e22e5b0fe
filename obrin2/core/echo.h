// The input echo: the case written back into the main window's boxes and
// options, each in its display format. The material list and the yield
// stress box are the material list's own (it shows the row and fyp).
#pragma once

#include <string>

#include "obrin2/core/state.h"

namespace obrin2 {

struct inputecho {
  std::string iproj, iident;  // as typed
  std::string ie;             // e, "0.00E+0"
  std::string iufb;           // ufb, "#0.00"
  std::string it;             // t, "#0.0"
  std::string ia, ib;         // l and s, "#00"
  std::string isigx1;         // sigx, "##0.0"
  bool opg = false;           // ULS selected (uls not 0); else SLS (opf)
};

inputecho showinput(const plateinput& in);

}  // namespace obrin2
