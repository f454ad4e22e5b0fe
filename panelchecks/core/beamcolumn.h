// The beam-column check of a profile with its effective plate flange, as
// the stiffener check of the panel calculator and the girder check of the
// girder calculator both make it: the effective section, the Euler stress,
// the torsional buckling strength, the column buckling strengths of the
// two failure cases, the interaction usage factors and their four result
// rows. Each calculator computes its own loads (axial and bending stresses)
// and calls these pieces, so a mend here mends both.
//
// Two failure cases:
//   - on the profile's free side (stiffener or girder induced): column
//     buckling with the torsional buckling strength as the characteristic
//     strength;
//   - on the plate side (plate induced): column buckling with a strength
//     mixed from the plate and profile yield stresses.
//
// Every division, root and narrowing store goes through num::, so a case
// whose arithmetic has no value raises num::fault; the callers name the
// step.
#pragma once

#include <cstdint>
#include <string>

#include "frame/core/numerics.h"
#include "panelchecks/core/panelcase.h"
#include "profiles/core/profile.h"

namespace panelchecks::beamcolumn {

using num::single;

// The recommended buckling-length factors k and moment factors m of a
// continuous profile, by the side the lateral pressure p acts on (positive
// on the profile side): p = 0: k 1 and 1, m 8 and 8; p > 0: the free side
// k 0.6, m 16; p < 0: the plate side k 0.6, m 16; the others k 1, m 8.
struct factors {
  double kplate = 1, kfree = 1, mplate = 8, mfree = 8;
};
factors recommendedcontinuous(double p);

// The recommended factors of sniped ends (both failure cases).
inline constexpr double snipedk = 0.8;
inline constexpr double snipedm = 8;

// The profile with an effective plate flange of width se.
struct section {
  double ae = 0;       // effective area A + t se
  double zp = 0;       // neutral axis from the plate's mid-plane
  double zt = 0;       // neutral axis to the profile's free side
  double inertia = 0;  // second moment of the effective section
  double wp = 0;       // section modulus, plate side
  double ws = 0;       // section modulus, free side
  double i = 0;        // radius of gyration
};

// `height` is the profile's height above the plate (H, or B for a U lying
// on its legs).
section effectivesection(const profiles::sectionprops& sp, double height, double t, double se);

// pi^2 E i^2 / (k span)^2.
double eulerstress(double e, double i, double k, double span);

// The column curve f (F - sqrt(F^2 - 4 lambda^2)) / (2 lambda^2) with
// F = 1 + mu + lambda^2 held in single precision.
double perry(double f, double lambda, double mu);

// The torsion restraint of the plate, beta = (3C + 0.2) / (C + 0.2), with
// C = 4 hw / spacing (t / tw)^3 sqrt(1 - eta) and C = 0 for eta > 1; hw is
// H for flat bars and H - tf otherwise; eta is the plate's usage factor.
double torsionbeta(int type, const profiles::stiffprofile& pr, double t, double spacing,
                   double eta);

struct torsion {
  single siget = 0;    // elastic torsional buckling stress
  single lambdat = 0;  // torsional slenderness; 0 for RHS and U
  double sigk = 0;     // torsional buckling strength
};

// Torsional buckling over the length lt:
//   flat bars, RHS, U: SigET = G (tw/H)^2 (beta + 2 (H/lt)^2);
//   L, T, HP, I:       SigET = beta G (tw/hw)^2 (Aw + Af (tf/tw)^2) / (Aw + 3 Af)
//                              + pi^2 E Iz / ((Aw/3 + Af) lt^2)
// with G = E / 2.6 and hw = H - tf (H - 2 tf for the I). The strength is
// fys for RHS and U and for lambdaT <= 0.6, else the column curve with
// mu = 0.35 (lambdaT - 0.6).
torsion torsionalstrength(int type, const profiles::stiffprofile& pr,
                          const profiles::sectionprops& sp, double beta, double e, double lt,
                          double fys);

// Column buckling on the free side with the torsional strength sigk:
// sniped ends: sigk below lambda 0.2, else mu = 0.65 (lambda - 0.2);
// continuous: mu = c span zt / i^2 with c = 0.0015 for lambdaT < 0.6, else
// 0.00345, for every lambda.
double freesidecolumn(bool sniped, double sigk, double lambda, single lambdat, double span,
                      const section& s);

// Column buckling on the plate side: the mixed strength, the slenderness
// and the strength.
struct platecolumn {
  double fymix = 0;   // (fyp t se + fys A) / (A + t se)
  single lambda = 0;  // sqrt(fymix / sigE)
  single sigacr = 0;
};

// Below lambda 0.2 the strength is fyp (sniped ends; continuous ends too
// when `cutoffcontinuous`); else the column curve of fymix with
// mu = 0.65 (lambda - 0.2) for sniped ends and mu = delta zp / i^2 for
// continuous ones, delta = 0.0015 span + 0.7 zp (1 - Ae / afull), afull the
// area with the full plate width.
platecolumn platesidecolumn(bool sniped, bool cutoffcontinuous, double fyp, double fys,
                            double a, double t, double se, double span, double afull,
                            const section& s, double sige);

// The two usage factors of a failure case:
//   column = Siga/Sigacr + (columnbend / columnstrength) / (1 - Siga/SigE)
//   side   = |-Siga/sidestrength + (sidebend / sidestrength) / (1 - Siga/SigE)|
// At or beyond the Euler stress (1 - Siga/SigE <= 0) they have no finite
// value: notpassed, both 0.
struct interaction {
  double column = 0, side = 0;
  bool notpassed = true;
};

// How the side usage factor holds its bending quotient sidebend /
// sidestrength before it is amplified: in full (the stiffener check, and
// the girder check's girder-induced case), or stored in single precision
// first (the girder check's plate-induced case).
enum class sidequotient { full, single };

interaction usagefactors(double siga, double sigacr, double sige, double columnbend,
                         double columnstrength, double sidebend, double sidestrength,
                         sidequotient quotient);

// What the rows of a failure case print.
struct rowvalues {
  double siga = 0;
  double sigacr = 0;  // the plate-side case prints it in single precision
  double sige = 0;
  double sigbp = 0;
  single sigbs = 0;
  double sigk = 0;    // free side: the torsional strength
  single ufp = 0;
  double ufs = 0;
  bool notpassed = false;
};

// The four rows, each against the basic usage factor ufb:
//   platecol  "UFp=Siga/Sigacr+Sigbp/(1-Siga/SigE)/Sigk = "   plate side, over fyp
//   plateside "UFs=-Siga/Sigk+Sigbs/(1-Siga/SigE)/Sigk = "    plate side, over fys
//   freecol   "UFs=Siga/Sigacr+Sigbs/(1-Siga/SigE)/Sigk = "   free side, over sigk
//   freeside  "UFp=-Siga/Sigk+Sigbp/(1-Siga/SigE)/Sigk = "    free side, over sigk
// A case that is not passed shows "not passed" in red in both its rows.
void interactionrows(const rowvalues& plate, const rowvalues& free, single fyp, single fys,
                     single ufb, ufline& platecol, ufline& plateside, ufline& freecol,
                     ufline& freeside);

// Where a calculator's chain of checks stopped: step 0 and no reason when
// it completed.
struct stop {
  std::int16_t step = 0;
  std::string reason;
};

// Runs a chain of checks: `steps(step)` moves `step` on as each step begins
// and returns its own stop (profilecheck's). A numerical fault or a profile
// type the calculator does not know stops the chain at the step reached,
// in the fault's words.
template <class Steps>
stop runchain(Steps&& steps) {
  std::int16_t step = 1;
  try {
    return steps(step);
  } catch (const num::fault& f) {
    return {step, f.what()};
  } catch (const profiles::profiletypeerror& e) {
    return {step, e.what()};
  }
}

// The check of the profile at `step`. Section properties that belong to an
// earlier profile (not valid) give no result for this one: the chain stops
// there with `noprops` and `check` does not run.
template <class Check>
stop profilecheck(const profiles::sectionprops& props, std::int16_t step, const char* noprops, Check&& check) {
  if (!props.valid) return {step, noprops};
  check();
  return {};
}

}  // namespace panelchecks::beamcolumn
