// The plate and stiffener material tables of the panel and girder
// calculators and the yield lookups by thickness.
//
// Both tables ("matpl.dat", "matst.dat") are read from the program folder
// once at start-up; the current folder is neither used nor changed. The
// last row of each table is the user-typed material: a lookup with that row
// (or any row outside the table) leaves the yield stress as it is, so a
// typed value stays in force.
#pragma once

#include <string>
#include <vector>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "profiles/core/profile.h"

namespace profiles {

// Reads "matpl.dat" into matpl, then "matst.dat" into matst, both from the
// program folder state.apppath. Returns the messages for the user, in that
// order (none when both tables were read whole); a table that cannot be read
// is left empty, so its lookups change nothing.
std::vector<std::string> readmatfiles(const frame::appstate& state, frame::mattable& matpl,
                                      frame::mattable& matst);

// Sets the plate yield stress `fyp` from row `index` of the plate table for
// the plate thickness `t`, by the band rule; unchanged (unrounded table
// value) for the user row and any index outside the table.
void getfyplate(const frame::mattable& matpl, double index, double t, float& fyp);

// The same for the stiffener (or girder) yield stress `fys` from the
// stiffener table, by the governing profile thickness `tmat`.
void getfystiff(const frame::mattable& matst, double index, double tmat, float& fys);

// calcstiffprop followed by the stiffener yield lookup with the new tmat,
// as every profile change needs it. When calcstiffprop raises, fys is not
// looked up again.
std::string calcstiffprop(profilevariant variant, int type, stiffprofile& profile,
                          sectionprops& props, const frame::mattable& matst, double stiffmat,
                          float& fys);

}  // namespace profiles
