#include "wendrix/core/report.h"

#include "frame/core/calculators.h"
#include "frame/core/numfmt.h"
#include "frame/core/printjob.h"
#include "girderchecks/core/showresults.h"
#include "profiles/core/reportblocks.h"
#include "profiles/core/sketches.h"
#include "wendrix/core/inputs.h"
#include "wendrix/core/sketches.h"

namespace wendrix {

namespace {

using frame::fmt;
using frame::printat;
using frame::printheading;
using frame::printfield;

constexpr double lm = 11;           // the left margin of the fixed grid
constexpr double L = lm;            // the left blocks
constexpr double R = lm + 48;       // the right blocks
constexpr double gy = 17.5 + 11;    // the base line of the arrangement and load sketches
constexpr double girderline = 38;   // the girder section
constexpr float py = static_cast<float>(girderline + 11.5);  // the base line of the profile sketch

// Each value stands in its field, from its "=" (or its label) on: a wider
// one is printed smaller (frame::printfield).

// A row of the left blocks: description, symbol, "=", the value ending at
// L + 38 and the unit after `blanks` blanks.
void leftrow(frame::surface& p, double y, const char* label, const char* symbol, const std::string& value,
             const char* unit, int blanks) {
  if (*label) printat(p, L, y, label);
  printat(p, L + 21, y, symbol);
  printat(p, L + 28, y, "=");
  printfield(p, p.currentx(), L + 38, y, value, unit, blanks);
}

// A row of the general block: description, symbol, "=", the value ending
// at R + 43.
void generalrow(frame::surface& p, double y, const char* label, const char* symbol, const std::string& value) {
  printat(p, R, y, label);
  printat(p, R + 26, y, symbol);
  printat(p, R + 33, y, "=");
  printfield(p, p.currentx(), R + 43, y, value);
}

// A row of the stresses: symbol, "=", the value ending at R + 17, one blank
// and the unit.
void stressrow(frame::surface& p, double y, const char* symbol, const std::string& value, const std::string& unit) {
  printat(p, R, y, symbol);
  printat(p, R + 7, y, "=");
  printfield(p, p.currentx(), R + 17, y, value, unit, 1);
}


// Line n of the 68-line text grid in the 500-unit sketch scale with y up.
double sketchy(double line) { return (68 - line) / 68 * 500; }

}  // namespace

reportsketches reportsketchplaces() { return {sketchy(gy), R / 110 * 300, sketchy(py)}; }

void printreport(state& s, frame::surface& p, const reportstamp& when) {
  frame::printlayout& pl = s.pl;
  const girderchecks::girderinput& in = s.girder;

  // 1. The page: 110 columns, 68 lines, arial 10, the left margin 11.
  frame::reportpagesetup(pl, p, frame::reportgrid::fixed);
  const double right = frame::pageright(pl);

  // 2. The title box, lines 1 to 8.
  frame::printtitleblock(p, pl, frame::calculator::wendrix, frame::titleplace{});

  // 3. The job data. The date column is measured in the title's size, the
  // rest of the page is in the base size.
  frame::stampcolumns stamp = frame::measurestamp(p, right, when, frame::stampstyle::gridcolumn);
  p.setfontsize(pl.fontsize);
  stamp.value = stamp.label + p.textwidth("Date:  ");
  frame::printjobdata(p, pl, stamp, when, in.proj, in.ident, s.app.curfile);

  // 4. Material (left) and General (right).
  printheading(p, L, 12.5, "Material:");
  printheading(p, R, 12.5, "General:");
  printat(p, L, 13.5, "Plate/Girder:");
  printfield(p, p.currentx(), L + 38, 13.5,
             frame::rowname(s.matpl, in.platemat) + "/" + frame::rowname(s.matst, in.stiffmat));
  leftrow(p, 14.5, "Plate/Girder:", "Sigf", fmt(in.fyp, "###") + "/" + fmt(in.fys, "###"), "MPa", 1);
  leftrow(p, 15.5, "Youngs modulus", "E", fmt(in.e, "0.00E+0"), "MPa", 1);
  generalrow(p, 13.5, "Basic Usage Factor:", "UFb", fmt(in.ufb, "#0.00"));
  const bool sniped = profiles::snipedends(in.sniped);
  const std::string stms = fmt(in.stms, "###.0");
  const std::string stks = numbertext(in.stks, "##0.0");
  generalrow(p, 14.5, "Mom factor plate/gird ind:", "mp/mg",
             sniped ? stms + "/" + stms : fmt(in.stmpc, "###.0") + "/" + numbertext(in.stmsc, "###.0"));
  generalrow(p, 15.5, "Buckl factor plate/gird ind:", "kp/kg",
             sniped ? stks + "/" + stks : numbertext(in.stkpc, "##0.0") + "/" + numbertext(in.stksc, "##0.0"));
  frame::printrule(p, pl, 17);

  // 5. Geometry (left) and Stresses (right), their rows below the room of
  // the sketches.
  printheading(p, L, 17.5, "Geometry:");
  printheading(p, R, 17.5, "Stresses:");
  leftrow(p, 30, "Girder spacing ", "l1", numbertext(in.l1, "####0"), "mm", 2);
  leftrow(p, 31, "", "l2", fmt(in.l2, "####0"), "mm", 2);
  leftrow(p, 32, "Girder span ", "S", numbertext(in.lg, "####0"), "mm", 2);
  leftrow(p, 33, "Dist betw lat supp", "St", numbertext(in.lt, "####0"), "mm", 2);
  leftrow(p, 34, "Stiffener spacing", "s", numbertext(in.s, "####0"), "mm", 2);
  leftrow(p, 35, "Plate thickness", "t", numbertext(in.t, "###.0"), "mm", 2);
  leftrow(p, 36, "Stiffener area", "As", fmt(in.as, "####0"), "mm2", 2);
  stressrow(p, 30, "Sigx1", numbertext(in.sigx1, "##0.0"), "MPa");
  stressrow(p, 31, "Sigx2", fmt(in.sigx2, "##0.0"), "MPa");
  stressrow(p, 32, "Sigy", numbertext(in.sigy1, "##0.0"), "MPa");
  if (in.p != 0 && !novalue(in.p)) {
    stressrow(p, 33, "p", fmt(in.p, "##0.000"), std::string("MPa ") + (in.p > 0 ? "(On girder side)" : "(On plate side)"));
  }
  frame::printrule(p, pl, 37.5);
  p.line(R - 2, 12, R - 2, 37.5);

  // 6. The girder: heading and designation, its ends, its property block.
  printheading(p, L, girderline, "Girder:");
  // The designation runs up to the property block's heading, smaller when
  // its dimensions are long.
  frame::printwithin(p, p.currentx(), lm + 42 - p.textwidth(" "), girderline,
                     profiles::reportdesignation(s.profile), false);
  printat(p, L, girderline + 1, sniped ? "Sniped girder" : "Continuous girder");
  p.setfontunderline(true);
  printat(p, lm + 42, girderline, "Girder property:");
  p.setfontunderline(false);
  profiles::printprop(p, s.profile, s.props, girderline, lm + 42, lm + 47, lm + 59, variant);

  // 7. The results.
  frame::printrule(p, pl, py + 1.5);
  double y = py + 2;
  girderchecks::showresults(p, y, lm, 1, s.results, right);

  // 8. and 9. The frames and the sketches, in a 300 x 500 scale with y up.
  p.setfontsize(pl.fontsize - 2);
  p.scalebox(0, 500, 300, -500);
  const reportsketches k = reportsketchplaces();
  p.setdrawwidth(pl.drawwidth);
  p.setdrawstyle(frame::linestyle::solid);
  p.box(30, k.ag, 130, k.ag + 70);
  p.box(k.xs, k.ag, k.xs + 110, k.ag + 70);
  p.box(30, k.ap, 130, k.ap + 70);
  drawgeometry(p, 30, k.ag);
  drawstresses(p, k.xs + 5, k.ag - 5, loadsof(in));
  const int type = s.profile.proftype;
  profiles::drawprofile(p, type, type <= profiles::proftypes::fbbuiltup ? 30 : 32, k.ap, variant);
  p.setfontsize(pl.fontsize);
}

}  // namespace wendrix
