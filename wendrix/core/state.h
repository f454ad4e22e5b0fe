// The state of the running girder calculator: every record of the program
// in one object, owned by the main window and handed to the procedures
// (case file, input echo, sketches, report, recalculation). Beside the
// records of profiles::profilestate (the running state, report page,
// material and profile tables, the girder profile (types 0 to 8), its
// section properties and caption):
//
//   girder   the girder case
//   results  what the girder check computed from it
//
// The profile and material dialogs work on the same object through the main
// window.
#pragma once

#include "girderchecks/core/checks.h"
#include "girderchecks/core/girdercase.h"
#include "profiles/core/profilestate.h"

namespace wendrix {

// The girder calculator's profiles: no I profile, its own RHS, U, flat-bar
// and HP rules.
inline constexpr auto variant = profiles::profilevariant::wendrix;

struct state : profiles::profilestate {
  girderchecks::girderinput girder;
  girderchecks::girderresults results;
};

using profiles::pagemeasure;
using profiles::readprofiletables;  // profiles/core/profilestate.h
using profiles::readtables;

// The new case: "New File", the new-case values of the girder and its
// profile, and the report page measured by `measure` (fontsize 11, line
// width 4, 64 lines; the columns as measured, the left margin a tenth of
// them). Without a measurement the columns stay as they are; the report
// sets its own page grid anyway.
void setdefaults(state& s, const pagemeasure& measure = {});

// The lookups that follow a case that was loaded or started: the plate yield
// stress for the plate thickness, the section properties of the profile
// with the profile caption and the governing thickness, and the girder
// yield stress for that thickness. A profile without a section (a zero
// thickness, no area) keeps the previous properties marked invalid; the
// caption says so and the recalculation makes no girder check.
void followcase(state& s);

// The recalculation of every edit (the window's calcall runs it, then writes
// the inputs back into its boxes and draws the results block with
// girderchecks::showresults on its result picture, y 0.3, x 1, mode 0):
// the plate and girder yield lookups, the effective flanges and the girder
// check, which writes the recommended factors into the case. Never raises
// for a numerical fault: the report and results.fault say where it stopped.
// Notes in s.app.changes that the results are those of the case as stored.
girderchecks::girderreport recalculate(state& s);

}  // namespace wendrix
