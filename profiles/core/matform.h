// The material dialog of the panel calculator, without its window: what it
// shows when it opens and how its three boxes read.
//
// The last row of each material table is the user-typed material: its
// yield-stress box is enabled (and bold) and the typed value stays in force;
// for every other row the box is disabled and shows the table value, which
// the yield lookup sets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// True for the user-typed row of a table (its last row).
bool isuserrow(const frame::mattable& table, int row);

// The text a yield box shows after a table row was picked: the looked-up
// value in its shortest form.
std::string pickedyield(float fy);

// Reading a box on a road.
struct matread {
  bool mismatch = false;    // no number (decimal comma in force): nothing stored
  bool outofrange = false;  // stored; the range message is due
  std::string shown;        // the box's new text
};
// A yield stress (fyp or fys): stored, shown in "#00", 50 to 2000 allowed.
matread readyield(std::string text, float& fy, std::int16_t decimalcomma);
// Young's modulus: stored as typed and shown in "0.00E+0"; the shown text,
// read back, must be at least 1000 (so 999.6, shown 1.00E+3, passes).
matread readmodulus(std::string text, float& e, std::int16_t decimalcomma);

}  // namespace profiles
