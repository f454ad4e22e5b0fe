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
// as every profile change needs it. When calcstiffprop raises (and marks
// the properties invalid), fys is not looked up again.
std::string calcstiffprop(profilevariant variant, int type, stiffprofile& profile,
                          sectionprops& props, const frame::mattable& matst, double stiffmat,
                          float& fys);

// The outcome of recomputing the current profile after an edit.
struct profileupdate {
  bool valid = false;
  // What the main window shows beside its profile menu: the designation, or
  // for a profile without properties the designation marked invalid.
  std::string caption;
  // Why the properties could not be computed, or why the profile is no
  // case ("" when it is one).
  std::string reason;
};

// The marks of a profile without section properties.
inline constexpr const char* invalidmark = " (invalid profile)";
inline constexpr const char* notablerowmark = "(no table row)";

// The profile change of every profile dialog: calcstiffprop with the
// profile's own type and, when it succeeds, the stiffener yield lookup.
// Never raises: a profile whose properties cannot be computed keeps the
// previous properties (marked invalid) and the previous fys. A profile the
// checks refuse as no case (nocaseprofile: a negative dimension) keeps its
// computed properties, and its caption is marked invalid all the same, with
// the check's reason.
profileupdate updateprofile(profilevariant variant, stiffprofile& profile, sectionprops& props,
                            const frame::mattable& matst, double stiffmat, float& fys);

// A table dialog whose selected row is not a row of its table: nothing is
// applied and the profile has no properties (marked invalid); the caption
// names the type and the missing row ("HP (no table row)").
profileupdate notablerow(const stiffprofile& profile, sectionprops& props);

}  // namespace profiles
