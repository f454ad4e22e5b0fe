// The input echo: the case written into the boxes and the limit-state
// options of the main window, after start-up and after a case was read.
// The material list and the yield-stress box are the material list's
// (fillmatcombo); the boxes format their own text after an edit.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "obrin1/core/plate.h"

namespace obrin1 {

struct inputecho {
  // (box name, text) in the order the echo writes them.
  std::vector<std::pair<const char*, std::string>> texts;
  bool opuls = false;  // ULS selected (then SLS cleared), else SLS
};

// iproj and iident as they are; ie "0.00E+0"; iufb "0.00"; it "#0.0";
// ia and ib "#00"; the four normal stresses and Tau "##0.0"; ip "##0.000";
// all with the user's decimal separator.
inputecho showinput(const plateinput& in);

}  // namespace obrin1
