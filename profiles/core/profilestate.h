// The records the panel and the girder calculator both keep beside their
// own case, and what they do with them in the same way:
//
//   app      the frame's running state (main window, program folder, current
//            case file, last dialog folder, decimal-comma flag)
//   pl       the report page
//   matpl, matst  the plate and profile material tables
//   tables   the rolled-profile tables (HP, L, T, flat bar)
//   profile, props  the current profile and its section properties
//   stiffprof  the profile caption the main window shows
//
// Each calculator's state object derives from it and adds its case.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "frame/core/printlayout.h"
#include "profiles/core/materials.h"
#include "profiles/core/profile.h"
#include "profiles/core/proftables.h"

namespace profiles {

struct profilestate {
  frame::appstate app;
  frame::printlayout pl;
  frame::mattable matpl;
  frame::mattable matst;
  proftables tables;
  stiffprofile profile;
  sectionprops props;
  std::string stiffprof;  // the designation of the current profile
};

// The page measurement on the system printer (the window layer's).
using pagemeasure = std::function<void(frame::printlayout&)>;

// The new case's file name ("New File") and report page measured by
// `measure` (fontsize 11, line width 4, 64 lines; the columns as measured).
// Without a measurement the columns stay as they are.
void newfileandpage(profilestate& s, const pagemeasure& measure);

// Reads the plate and profile material tables from the program folder, as
// start-up needs them (frame::readneededtables): the warnings to show, and
// the refusal when a table cannot be used, after which the program ends.
frame::neededtables readtables(profilestate& s);

// Reads the rolled-profile tables (HP, L, T, flat bar) from the program
// folder; the messages for the user, one per table that could not be read
// whole (that table is left empty).
std::vector<std::string> readprofiletables(profilestate& s);

// The lookups that follow a case that was loaded or started: the plate yield
// stress for the plate thickness, the section properties of the profile
// with the profile caption and the governing thickness, and the profile's
// yield stress for that thickness. `in` is the calculator's case input
// (platemat, t, fyp, stiffmat, fys).
template <class Input>
void followcase(profilestate& s, profilevariant variant, Input& in) {
  getfyplate(s.matpl, in.platemat, in.t, in.fyp);
  s.stiffprof = updateprofile(variant, s.profile, s.props, s.matst, in.stiffmat, in.fys).caption;
}

}  // namespace profiles
