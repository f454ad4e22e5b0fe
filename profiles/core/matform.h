// The material dialog of the panel calculator, without its window: what it
// shows when it opens and how its three boxes read. The list rules are the
// frame's material list (frame/core/matlist.h); this adds the dialog's two
// lists and its modulus box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/core/matlist.h"
#include "frame/core/mattable.h"

namespace profiles {

inline constexpr const char* fypmessage = " 50 <= fyp <= 2000 ";
inline constexpr const char* fysmessage = " 50 <= fys <= 2000 ";
inline constexpr const char* emessage = " 1000 <= E-modulus ";

// fillmatform: the lists and the boxes as the dialog opens.
struct matform {
  std::vector<std::string> platenames;  // cbofyp, rows 0 to last of matpl
  std::vector<std::string> stiffnames;  // cbofys, rows 0 to last of matst
  int platerow = -1;  // the entry shown (-1: the row is not in the table)
  int stiffrow = -1;
  std::string ifyp;   // fyp in "#000"
  std::string ifys;   // fys in "#000"
  std::string ie;     // e in "0.00E+0"
};
matform fillmatform(const frame::mattable& matpl, const frame::mattable& matst,
                    std::int16_t platemat, std::int16_t stiffmat, float fyp, float fys, float e);

using frame::isuserrow;
using frame::matread;
using frame::readyield;

// The text a yield box shows after a table row was picked.
inline std::string pickedyield(float fy) { return frame::pickedyieldtext(fy); }

// Young's modulus in the dialog: "0.00E+0", checked as shown.
matread readmodulus(std::string text, float& e, std::int16_t decimalcomma);

}  // namespace profiles
