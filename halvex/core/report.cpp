#include "halvex/core/report.h"

#include "frame/core/calculators.h"
#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "frame/core/printjob.h"
#include "frame/core/reportpage.h"
#include "halvex/core/sketches.h"
#include "panelchecks/core/showresults.h"
#include "profiles/core/reportblocks.h"
#include "profiles/core/sketches.h"

namespace halvex {

namespace {

using frame::fmt;

using frame::printat;
using frame::printfield;
using frame::printheading;

// Each value stands in its field, from its "=" (or its label) on: a wider
// one is printed smaller (frame::printfield).

// A row of the left-hand column: label, symbol, "=", the value ending at
// m + 38 and, after one blank, the unit.
void leftrow(frame::surface& p, double m, double y, const char* label, const char* symbol,
             const std::string& value, const char* unit) {
  if (*label) printat(p, m, y, label);
  printat(p, m + 21, y, symbol);
  printat(p, m + 28, y, "=");
  printfield(p, p.currentx(), m + 38, y, value, unit, 1);
}

// A row of the general settings: label, symbol, "=", the value ending at
// m + 91.
void generalrow(frame::surface& p, double m, double y, const char* label, const char* symbol,
                const std::string& value) {
  printat(p, m + 48, y, label);
  printat(p, m + 74, y, symbol);
  printat(p, m + 81, y, "=");
  printfield(p, p.currentx(), m + 91, y, value);
}

// A row of the stresses: symbol, "=", the value ending at m + 65, the unit.
void stressrow(frame::surface& p, double m, double y, const char* symbol, const std::string& value,
               const std::string& unit) {
  printat(p, m + 48, y, symbol);
  printat(p, m + 55, y, "=");
  printfield(p, p.currentx(), m + 65, y, value, unit, 1);
}


}  // namespace

void printreport(state& s, frame::surface& p, const reportstamp& when) {
  frame::printlayout& pl = s.pl;
  const panelchecks::panelinput& in = s.pc.input;

  // 1. The page: 110 columns, 68 lines, arial 10, line width 6.
  frame::reportpagesetup(pl, p, frame::reportgrid::fixed);
  const double m = pl.leftmargin;
  const double right = frame::pageright(pl);

  // 2. The title box.
  frame::printtitleblock(p, pl, frame::calculator::halvex, frame::titleplace{});
  p.setfontsize(pl.fontsize);

  // 3. The job data.
  const frame::stampcolumns xd = frame::measurestamp(p, right, when, frame::stampstyle::gridcolumn);
  frame::printjobdata(p, pl, xd, when, in.proj, in.ident, s.app.curfile);

  // 4. Material (left) and the general settings (right).
  printheading(p, m, 12.5, "Material:");
  pl.curline = 12.5;
  printat(p, m, 13.5, "Plate/Stiffener:");
  printfield(p, p.currentx(), m + 38, 13.5,
             frame::rowname(s.matpl, in.platemat) + "/" + frame::rowname(s.matst, in.stiffmat));
  leftrow(p, m, 14.5, "Yield stress", "fyp/fys", fmt(in.fyp, "###") + "/" + fmt(in.fys, "###"),
          "MPa");
  leftrow(p, m, 15.5, "Youngs modulus", "E", fmt(in.e, "0.00E+0"), "MPa");

  printheading(p, m + 48, pl.curline, "General:");
  pl.curline += 1;
  printat(p, m + 48, pl.curline, "Buckling control");
  printat(p, m + 74, pl.curline, in.uls == 0 ? "SLS  Elastic buckling" : "ULS  Post buckling");
  pl.curline += 1;
  generalrow(p, m, pl.curline, "Basic Usage Factor:", "UFb", fmt(in.ufb, "#0.00"));
  const bool sniped = profiles::snipedends(in.sniped);
  // Recommended values the last run did not compute are printed as such.
  const panelchecks::notcomputed nc = panelchecks::recommendednotcomputed(s.pc);
  const bool factorsknown = !(sniped ? nc.sniped : nc.continuous);
  const auto factor = [factorsknown](auto v, const char* pattern) {
    return factorsknown ? fmt(v, pattern) : std::string(panelchecks::notcomputedtext);
  };
  pl.curline += 1;
  generalrow(p, m, pl.curline, "Buckl factor plate/stiff ind:", "kp/ks",
             sniped ? factor(in.stks, "##0.0")
                    : factor(in.stkpc, "##0.0") + "/" + factor(in.stksc, "##0.0"));
  pl.curline += 1;
  generalrow(p, m, pl.curline, "Mom factor plate/stiff ind:", "mp/ms",
             sniped ? factor(in.stms, "###.0")
                    : factor(in.stmpc, "###.0") + "/" + factor(in.stmsc, "###.0"));
  double y = 17.5;
  frame::printrule(p, pl, y + 0.5);

  // 5. Geometry (left) and stresses (right), below the room of the sketches.
  y = 18.5;
  printheading(p, m, y, "Geometry:");
  pl.curline = 18.5;
  y = 31;
  leftrow(p, m, y, "Stiffener span", "l", fmt(in.l, "##0"), "mm");
  leftrow(p, m, ++y, "Length of girder", "S", fmt(in.lg, "##0"), "mm");
  leftrow(p, m, ++y, "Plate thickness", "t", fmt(in.t, "##0.0"), "mm");
  leftrow(p, m, ++y, "Stiffener spacing", "s1", fmt(in.s[1], "##0"), "mm");
  leftrow(p, m, ++y, "", "s2", fmt(in.s[2], "##0"), "mm");
  if (in.lv[1] != 0 || in.lv[2] != 0) {
    leftrow(p, m, ++y, "Secondary vertical stiff.", "lv1", fmt(in.lv[1], "##0"), "mm");
    leftrow(p, m, ++y, "", "lv2", fmt(in.lv[2], "##0"), "mm");
  }
  leftrow(p, m, ++y, "Lat tors buckl length", "lt",
          nc.lt ? std::string(panelchecks::notcomputedtext) : fmt(in.lt, "##0"), "mm");

  printheading(p, m + 48, pl.curline, "Stresses:");
  pl.curline = 31;
  stressrow(p, m, pl.curline, "Sigx1", fmt(in.sigx1, "##0.0"), "MPa");
  stressrow(p, m, ++pl.curline, "Sigx2", fmt(in.sigx2, "##0.0"), "MPa");
  stressrow(p, m, ++pl.curline, "Sigy1", fmt(in.sigy1, "##0.0"), "MPa");
  stressrow(p, m, ++pl.curline, "Sigy3", fmt(in.sigy3, "##0.0"), "MPa");
  stressrow(p, m, ++pl.curline, "Tau", fmt(in.tau, "##0.0"), "MPa");
  if (in.p != 0) {
    stressrow(p, m, ++pl.curline, "p", fmt(in.p, "##0.000"),
              std::string("MPa ") + (in.p > 0 ? "(On stiff side)" : "(On plate side)"));
  }

  // 6. The columns end at the lower of their last lines.
  if (pl.curline > y) y = pl.curline;
  const double Y = y;
  frame::printrule(p, pl, Y + 1.5);
  p.line(m + 46, 12, m + 46, Y + 1.5);

  // 7. The stiffener.
  printheading(p, m, Y + 2, "Stiffener:");
  // The designation runs up to the property block's heading, smaller when
  // its dimensions are long.
  frame::printwithin(p, p.currentx(), m + 42 - p.textwidth(" "), Y + 2, reportdesignation(s.profile), false);
  pl.curline = Y + 2;
  const double ys = Y + 13.5;
  printat(p, m, Y + 3, sniped ? "Sniped stiffener" : "Continuous stiffener");
  p.setfontunderline(true);
  printat(p, m + 42, Y + 2, "Stiffener property:");
  p.setfontunderline(false);
  p.setcurrenty(pl.curline);
  // The property block from line Y + 3 down (the I profile has none).
  profiles::printprop(p, s.profile, s.props, pl.curline, m + 42, m + 47, m + 59);

  // 8. The results.
  y = ys + 1;
  frame::printrule(p, pl, y + 0.5);
  y += 1;
  panelchecks::showresults(p, y, m, 1, s.pc, right);

  // 9. The sketches, in a 300 x 500 frame with y upwards.
  p.setfontsize(pl.fontsize - 2);
  p.scalebox(0, 500, 300, -500);
  const auto sketchy = [&pl](double line) { return (pl.pagelines - line) / pl.pagelines * 500; };
  const double yf = sketchy(29.5);
  const double yp = sketchy(ys);
  const double xs = (m + 48) / pl.pagecols * 300;
  p.box(30, yf - 5, 130, yf + 70);
  p.box(xs, yf - 5, xs + 100, yf + 70);
  p.box(30, yp - 5, 130, yp + 70);
  drawplatefield(p, 30, yf, 1, in);
  drawstresses(p, xs - 5, yf, in);
  const int type = s.profile.proftype;
  profiles::drawprofile(p, type, type <= profiles::proftypes::fbbuiltup ? 30 : 32, yp);
  p.setfontsize(pl.fontsize);
}

}  // namespace halvex
