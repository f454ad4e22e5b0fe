// The state of the running stiffened-panel calculator: every record of the
// program in one object, owned by the main window and handed to the
// procedures (case file, input echo, sketches, report, recalculation).
// Beside the records of profiles::profilestate (the running state, report
// page, material and profile tables, the stiffener profile, its section
// properties and caption):
//
//   pc       the panel case: inputs, stress distribution, results, flags
//   batch    the batch window's header, records and batch file
//
// Windows other than the main window (the profile and material dialogs, the
// batch window) work on the same object through the main window.
#pragma once

#include "halvex/core/batch.h"
#include "panelchecks/core/checks.h"
#include "panelchecks/core/panelcase.h"
#include "profiles/core/profilestate.h"

namespace halvex {

struct state : profiles::profilestate {
  panelchecks::panelcase pc;
  batchdata batch;  // the batch window's records, kept for the whole run
};

// The window caption: "HALVEX: " and the file name. After a save the
// caption has no blank after the colon.
inline constexpr const char* captionprefix = "HALVEX: ";
inline constexpr const char* savedcaptionprefix = "HALVEX:";

using profiles::pagemeasure;
using profiles::readprofiletables;  // profiles/core/profilestate.h
using profiles::readtables;

// The new case: "New File", the new-case values of the panel and the
// profile, and the report page measured by `measure` (fontsize 11, line
// width 4, 64 lines; the columns as measured). Without a measurement the
// columns stay as they are; the report sets its own page grid anyway.
void setdefaults(state& s, const pagemeasure& measure = {});

// The lookups that follow a case that was loaded or started: the plate yield
// stress for the plate thickness, the section properties of the profile
// with the profile caption and the governing thickness, and the stiffener
// yield stress for that thickness. A profile without a section (a zero
// thickness, no area) keeps the previous properties marked invalid; the
// caption says so and the recalculation makes no stiffener check.
void followcase(state& s);

// The recalculation: the whole chain of checks for the main window. Never
// raises for a numerical fault; the report and panelcase::fault say where
// it stopped. Notes in s.app.changes that the results are those of the
// case as stored.
panelchecks::chainreport recalculate(state& s);

}  // namespace halvex
