// The stiffened-panel rule checks and the chain that runs them.
//
// The recalculation runs, in this order:
//   1. checklvrange   the secondary-stiffener distances back into s <= lv <= l
//   2. calcstresses   stress distribution over the two plate fields
//   3. calceffwidth   plate slenderness, effective widths, the stop flags
//   4. calcplatebuckl plate buckling and lateral pressure, the plate rows
//   5. calcstiffbuckl stiffener buckling and its rows, only when no flag is set
// calcchain runs them for the main window (and, in batch mode, as the batch
// window does: without the distance limits). A flag stops the stiffener
// check in both modes: it leaves the effective widths of the last complete
// run in the records, and the check must not run on another case's widths.
// The window then writes the inputs back into its boxes (the stiffener
// check writes the recommended k, m and lt into the case) and redraws the
// results with showresults.
//
// Numerical faults: every division, root, power and narrowing store goes
// through the checked operations of num::, so a case whose arithmetic has no
// value (a zero thickness, a zero spacing, lt = 0, ...) raises num::fault at
// the step where it breaks down, naming that step. Each procedure computes
// into temporaries and writes its records only when it completes, so a
// stopped step leaves its records as its last complete run wrote them.
// calcchain catches the fault, stops there, records the step and the reason
// in panelcase::fault (the results panel then shows one red line in its
// place) and reports it to the caller; the case inputs stay as they are.
//
// The main window's recalculation, with the records of its state object:
//   const chainreport r = calcchain(pc, profile, props);
//   for (const std::string& w : r.warnings) warn(w);  // one message box each, in order
//   showinput();                                       // the window's input echo
//   double y = 0.3;
//   showresults(pic31, y, 1, 0, pc);                   // also after a fault: it shows why
// The batch window computes each record with calcchain(..., chainmode::batch)
// and writes its line from the records (flags, calcfault, notpassed).
//
// The dead ends that the rules foresee are not faults but flags
// (calcflags: negative roots of Cy and Ctau, a negative effective width) or
// rows that are not passed (a usage factor without a finite positive value).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "panelchecks/core/panelcase.h"
#include "profiles/core/profile.h"

namespace panelchecks {

// The message of each distance correction, shown as a warning.
inline constexpr const char* lv1message = " s1 <= lv1 <= l  ";
inline constexpr const char* lv2message = " s2 <= lv2 <= l  ";

// Brings at most one distance back into s(i) <= lv(i) <= l (the first of
// lv1 < s1, lv1 > l, lv2 < s2, lv2 > l that holds) and returns its message,
// or "" when all are within their limits. lv and l are compared in single
// precision, the precision lv is kept in.
std::string checklvrange(panelinput& in);

// Step 2: writes stressdist and ssum. Raises profiletypeerror for a profile
// type code that is not one of the calculator's.
void calcstresses(panelcase& pc, const profiles::stiffprofile& profile);

// Step 3: resets the flags, then computes both effective widths, or sets a
// flag and ends at the first negative root (the widths keep their values).
void calceffwidth(panelcase& pc, const profiles::stiffprofile& profile);

// Step 4: plate buckling and lateral pressure of both fields with their
// rows. Appends the warnings of the lateral check to `warnings` as they are
// raised (" Neg root for plate: 1 , ref ch 3.3.5; Psiy "), also those raised
// before a fault stops the procedure.
void calcplatebuckl(panelcase& pc, std::vector<std::string>& warnings);

// Step 5: recommended factors and lt (written into the case), both failure
// cases, their usage factors and the four stiffener rows.
void calcstiffbuckl(panelcase& pc, const profiles::stiffprofile& profile,
                    const profiles::sectionprops& props);

enum class chainmode {
  window,  // distance limits first; the stiffener check only when no flag is set
  batch,   // no distance limits; the stiffener check only when no flag is set
};

// What one run of the chain raised, for the caller to show.
struct chainreport {
  // Warnings in the order raised: the distance message, then the lateral
  // check's negative-root warnings. Each is one message box.
  std::vector<std::string> warnings;
  // 0 when the chain completed; else the step (1 to 5) that a fault stopped.
  std::int16_t stoppedat = 0;
  // The fault in words when stopped ("division by zero in effective width,
  // plate field 1"); also kept in panelcase::fault.reason.
  std::string fault;
  bool complete() const { return stoppedat == 0; }
};

// Why the inputs are no case at all, or "" when they are one: a plate
// thickness, span, girder length or stiffener spacing, a modulus E or a
// yield stress fyp or fys that is zero or negative, or a negative profile
// dimension (a zero radius is a sharp corner and stays valid). The text
// names the first such value, in that order
// ("plate thickness t = -12 is not greater than 0"). Values that are
// physically possible but out of their usual range are cases: they are
// warned about by the boxes and computed.
std::string nocasereason(const panelinput& in, const profiles::stiffprofile& profile);

// True when the last run made the stiffener check: no flag and no fault
// stopped it.
bool stiffcheckmade(const panelcase& pc);

// The values the stiffener check writes into the case (the recommended lt,
// and k and m of the chosen stiffener ends, while their recommended options
// are chosen) that the last run did not compute, because a flag or a fault
// stopped the check: what the case holds there belongs to an earlier case.
// The window's disabled boxes, the report and the batch output show them as
// notcomputedtext, the case file writes 0 (no valid lt, k or m, and the
// next run that makes the check replaces it).
struct notcomputed {
  bool lt = false;
  bool continuous = false;  // stkpc, stksc, stmpc, stmsc
  bool sniped = false;      // stks, stms
};
notcomputed recommendednotcomputed(const panelcase& pc);

inline constexpr const char* notcomputedtext = "-";

// Records that the run stopped at `step` for `reason`, in the report and
// in panelcase::fault (the results panel's red line). For the chain itself
// and for a caller that finds a run impossible (no material data).
void stopchain(panelcase& pc, chainreport& report, std::int16_t step, std::string reason);

// Why the stiffener check was not made when the section properties of the
// profile could not be computed (sectionprops::valid is false).
inline constexpr const char* noprofilepropsmessage =
    "no section properties for the stiffener profile";

// Steps 1 to 5, after the inputs were found to be a case (nocasereason;
// otherwise the chain stops before step 1, reported as stopped at step 1
// with the reason, and computes nothing). Never raises for a numerical fault or an unknown profile
// type: it reports them (see above).
chainreport calcchain(panelcase& pc, const profiles::stiffprofile& profile,
                      const profiles::sectionprops& props, chainmode mode = chainmode::window);

}  // namespace panelchecks
