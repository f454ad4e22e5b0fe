// A material list of a window and its yield-stress box, without the
// window: what the list holds, which entry it shows, how the yield box
// looks, and how the yield and modulus boxes read.
//
// The list holds the names of the table's rows 0 to last, so the list index
// of a material is its row. The last row is the user-typed material: its
// yield box is enabled (and bold) and the typed yield stress stays in force;
// for every other row the box is disabled and shows the table value, which
// the yield lookup sets. A box once made bold stays bold.
//
// One list serves every calculator: the plate list of the plate
// calculators (cbofyk with ifyk), the plate and girder lists of the girder
// calculator (cbofykp with ifykp, cbofyks with ifyks) and the two lists of
// the panel calculator's material dialog; the window side is
// frame/ui/materiallist.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/core/mattable.h"

namespace frame {

// The list as it is filled (fillmatcombo): the names of rows 0 to last, the
// entry of the case's row (-1 when the row is not in the table) and the
// yield stress in "#000".
struct matlistfill {
  std::vector<std::string> names;
  int entry = -1;
  std::string yieldtext;
};
matlistfill fillmatlist(const mattable& table, int row, float fy);

// The yield stress as the yield box shows it after a fill or an echo: "#000".
std::string yieldtext(float fy);
// The yield stress as the yield box shows it after a table row was picked:
// the value in its shortest form (plain digits for a whole number).
std::string pickedyieldtext(float fy);

// True for the user-typed row of a table (its last row).
bool isuserrow(const mattable& table, int row);

// How the yield box of a list looks for the case's row: enabled for the
// user row only; bold when it is the user row or was bold before.
struct yieldboxlook {
  bool enabled = false;
  bool bold = false;
};
yieldboxlook yieldboxfor(const mattable& table, int row, bool wasbold);

// The modulus box patterns: the panel and plate calculators show E in
// "0.00E+0", the girder calculator in "#.00E+0".
inline constexpr const char* moduluspattern = "0.00E+0";
inline constexpr const char* girdermoduluspattern = "#.00E+0";

// Reading a yield or modulus box on a road.
struct matread {
  bool mismatch = false;    // no number (decimal comma in force): nothing stored
  // A number beyond the single-precision range of the entry: nothing
  // stored; the message names the bound (fieldbound in boxtable.h) at the
  // lower end when `below`, else at the upper.
  bool nofit = false;
  bool below = false;
  bool outofrange = false;  // stored; the range message is due
  std::string shown;        // the box's new text
};
// A yield stress: stored, shown in "#00", 50 to 2000 allowed.
matread readyield(std::string text, float& fy, std::int16_t decimalcomma);
// Young's modulus: stored as typed and shown in `pattern`; the shown text,
// read back, must be at least 1000 (so 999.6, shown 1.00E+3, passes).
matread readmodulus(std::string text, float& e, std::int16_t decimalcomma, const char* pattern);

}  // namespace frame
