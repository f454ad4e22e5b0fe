// The state of the running stiffened-panel calculator: every record of the
// program in one object, owned by the main window and handed to the
// procedures (case file, input echo, sketches, report, recalculation).
//
//   app      the frame's running state (main window, program folder, current
//            case file, last dialog folder, decimal-comma flag)
//   pl       the report page
//   matpl, matst  the plate and stiffener material tables
//   tables   the rolled-profile tables (HP, L, T, flat bar)
//   profile, props  the current stiffener profile and its section properties
//   pc       the panel case: inputs, stress distribution, results, flags
//   stiffprof  the profile caption the main window shows
//   batch    the batch window's header, records and batch file
//
// Windows other than the main window (the profile and material dialogs, the
// batch window) work on the same object through the main window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "frame/core/printlayout.h"
#include "halvex/core/batch.h"
#include "panelchecks/core/checks.h"
#include "panelchecks/core/panelcase.h"
#include "profiles/core/profile.h"
#include "profiles/core/proftables.h"

namespace halvex {

struct state {
  frame::appstate app;
  frame::printlayout pl;
  frame::mattable matpl;
  frame::mattable matst;
  profiles::proftables tables;
  profiles::stiffprofile profile;
  profiles::sectionprops props;
  panelchecks::panelcase pc;
  std::string stiffprof;  // the designation of the current profile
  batchdata batch;        // the batch window's records, kept for the whole run
};

// The window caption: "HALVEX: " and the file name. After a save the
// caption has no blank after the colon.
inline constexpr const char* captionprefix = "HALVEX: ";
inline constexpr const char* savedcaptionprefix = "HALVEX:";

// The page measurement on the system printer (the window layer's).
using pagemeasure = std::function<void(frame::printlayout&)>;

// The new case: "New File", the new-case values of the panel and the
// profile, and the report page measured by `measure` (fontsize 11, line
// width 4, 64 lines; the columns as measured). Without a measurement the
// columns stay as they are; the report sets its own page grid anyway.
void setdefaults(state& s, const pagemeasure& measure = {});

// Reads the plate and stiffener material tables from the program folder;
// the messages for the user, one per table that could not be read whole.
std::vector<std::string> readtables(state& s);

// The lookups that follow a case that was loaded or started: the plate yield
// stress for the plate thickness, the section properties of the profile
// with the profile caption and the governing thickness, and the stiffener
// yield stress for that thickness. A profile without a section (a zero
// thickness, no area) keeps the previous properties marked invalid; the
// caption says so and the recalculation makes no stiffener check.
void followcase(state& s);

// Reads the rolled-profile tables (HP, L, T, flat bar) from the program
// folder; the messages for the user, one per table that could not be read
// whole (that table is left empty).
std::vector<std::string> readprofiletables(state& s);

// The recalculation: the whole chain of checks for the main window. Never
// raises for a numerical fault; the report and panelcase::fault say where
// it stopped.
panelchecks::chainreport recalculate(state& s);

}  // namespace halvex
