// The property displays of the profile dialogs and the local-buckling
// proportion check of web and flange (Classification Note 30.1, 3.6).
//
// Each display returns the labels it writes (control name, text, back
// colour); the dialog only shows them. Labels:
//   sta A "##0", stg g "##0.0", stez ez "0.0", stiy Iy "0.000E+0",
//   stiz Iz "0.000E+0" (not on the flat-bar, RHS and U dialogs);
//   sttf the equivalent flange thickness "##0.0" (HP dialog, first);
//   the check: slh hw/tw and slb b/tf "0.00"; the limits, with
//   k = sqrt(E / fys), slh1 = 1.35 k, slh2 = 3.35 k, slb1 = 0.4 k "0.00";
//   the verdicts slhok1, slhok2, slbok: "OK" on white (15) when the ratio
//   is at most its limit, "NOK" on light red (12) otherwise. The flange
//   limit is rounded to single precision before the comparison.
//
// What cannot be computed is never shown as a number: properties marked
// invalid (sectionprops::valid) show blank labels on light red, and so do
// the ratios and verdicts of such a profile; a stiffener yield stress (or
// modulus) that gives no real k (fys <= 0, E < 0) leaves the limits and
// verdicts blank on light red.
#pragma once

#include <optional>

#include "profiles/core/labels.h"
#include "profiles/core/profile.h"

namespace profiles {

// What every display reads: the profile, its properties, Young's modulus
// and the stiffener yield stress of the case (single precision, MPa).
struct displayinput {
  const stiffprofile& profile;
  const sectionprops& props;
  float e = 0;
  float fys = 0;
};

// The three local-buckling limits 1.35 k, 3.35 k and 0.4 k (the last
// rounded to single precision); empty when E / fys has no real root.
struct bucklinglimits {
  double web1 = 0;  // pure compression
  double web2 = 0;  // pure bending
  float flange = 0;
};
std::optional<bucklinglimits> localbucklinglimits(float e, float fys);

// The displays of the dialogs, by dialog:
labelset showproplb(const displayinput& in);  // stifflb, with the check
labelset showproptb(const displayinput& in);  // stifftb, with the check
labelset showpropib(const displayinput& in);  // stiffib, with the check
labelset showpropl(const displayinput& in);   // stiffl, with the check
labelset showpropt(const displayinput& in);   // stifft, with the check
labelset showprophp(const displayinput& in);  // stiffhp: sttf, then with Iz
labelset showpropf(const displayinput& in);   // stifff, without Iz
labelset showpropfb(const displayinput& in);  // stifffb, without Iz
labelset showproprhs(const displayinput& in); // stiffrhs, without Iz
labelset showpropu(const displayinput& in);   // stiffusp, without Iz

// The display of the dialog of a profile type.
labelset showprop(int type, const displayinput& in);

}  // namespace profiles
