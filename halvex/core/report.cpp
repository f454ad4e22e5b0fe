#include "halvex/core/report.h"

#include "frame/core/calculators.h"
#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "frame/core/printjob.h"
#include "halvex/core/sketches.h"
#include "panelchecks/core/showresults.h"
#include "profiles/core/reportblocks.h"
#include "profiles/core/sketches.h"

namespace halvex {

namespace {

using frame::fmt;

// Texts placed on the page grid.
struct page {
  frame::surface& p;

  void at(double x, double y, const std::string& text) {
    p.moveto(x, y);
    p.print(text, true);
  }
  // A value that ends at column c.
  void endingat(double c, double y, const std::string& text) {
    p.moveto(c - p.textwidth(text), y);
    p.print(text, true);
  }
  void heading(double x, double y, const char* text) {
    p.setfontbold(true);
    p.setfontitalic(true);
    p.setfontunderline(true);
    at(x, y, text);
    p.setfontbold(false);
    p.setfontitalic(false);
    p.setfontunderline(false);
  }
  // Centred between the left margin and the right edge less half a margin.
  void centred(const frame::printlayout& pl, double y, const std::string& text) {
    const double w = p.textwidth(text);
    at(pl.leftmargin + (pl.pagecols - 1.5 * pl.leftmargin - w) / 2, y, text);
  }
  void rule(const frame::printlayout& pl, double y) {
    p.line(pl.leftmargin, y, pl.pagecols - 0.5 * pl.leftmargin, y);
  }
};

// A row of the left-hand column: label, symbol, "=", the value ending at
// m + 38 and, after one blank, the unit.
void leftrow(page& g, double m, double y, const char* label, const char* symbol,
             const std::string& value, const char* unit) {
  if (*label) g.at(m, y, label);
  g.at(m + 21, y, symbol);
  g.at(m + 28, y, "=");
  g.endingat(m + 38, y, value);
  g.p.print(std::string(" ") + unit, true);
}

// A row of the general settings: label, symbol, "=", the value ending at
// m + 91.
void generalrow(page& g, double m, double y, const char* label, const char* symbol,
                const std::string& value) {
  g.at(m + 48, y, label);
  g.at(m + 74, y, symbol);
  g.at(m + 81, y, "=");
  g.endingat(m + 91, y, value);
}

// A row of the stresses: symbol, "=", the value ending at m + 65, the unit.
void stressrow(page& g, double m, double y, const char* symbol, const std::string& value,
               const std::string& unit) {
  g.at(m + 48, y, symbol);
  g.at(m + 55, y, "=");
  g.endingat(m + 65, y, value);
  g.p.print(" " + unit, true);
}

std::string materialname(const frame::mattable& t, int row) {
  return row >= 0 && row <= t.last ? t.names[static_cast<std::size_t>(row)] : std::string();
}

std::string lowercase(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

void printreport(state& s, frame::surface& p, const reportstamp& when) {
  frame::printlayout& pl = s.pl;
  const panelchecks::panelinput& in = s.pc.input;
  page g{p};

  // 1. The page: 110 columns, 68 lines, arial 10, line width 6.
  frame::reportpagesetup(pl, p, frame::reportgrid::fixed);
  const double m = pl.leftmargin;
  const double right = pl.pagecols - 0.5 * m;

  // 2. The title box.
  p.box(m, 1, right, 8);
  p.setfontsize(20);
  p.setfontbold(true);
  g.centred(pl, 1.5, frame::calculatordata(frame::calculator::halvex).spacedtitle);
  p.setfontsize(pl.fontsize + 1);
  p.setfontbold(false);
  g.centred(pl, 3.5, frame::versiontext);
  g.centred(pl, 4.5, frame::calculatordata(frame::calculator::halvex).description);
  g.centred(pl, 5.5, frame::ruletext);
  p.setdrawwidth(pl.drawwidth);
  p.setfontsize(pl.fontsize);

  // 3. The job data.
  const double xv = m + p.textwidth("Identification:") + 2;
  const double xd = num::roundeven(right - p.textwidth("Date:   " + when.date));
  const double xdv = xd + p.textwidth("Date:  ");
  g.at(m, 8.5, "Project: ");
  g.at(xv, 8.5, in.proj);
  g.at(xd, 8.5, "Date:  ");
  g.at(xdv, 8.5, when.date);
  g.at(m, 9.5, "Identification:");
  g.at(xv, 9.5, in.ident);
  g.at(xd, 9.5, "Time:");
  g.at(xdv, 9.5, std::to_string(when.hour) + ":" + std::to_string(when.minute));
  g.at(m, 10.5, "Filename:");
  g.at(xv, 10.5, lowercase(s.app.curfile));
  g.rule(pl, 12);

  // 4. Material (left) and the general settings (right).
  g.heading(m, 12.5, "Material:");
  pl.curline = 12.5;
  g.at(m, 13.5, "Plate/Stiffener:");
  g.endingat(m + 38, 13.5,
             materialname(s.matpl, in.platemat) + "/" + materialname(s.matst, in.stiffmat));
  leftrow(g, m, 14.5, "Yield stress", "fyp/fys", fmt(in.fyp, "###") + "/" + fmt(in.fys, "###"),
          "MPa");
  leftrow(g, m, 15.5, "Youngs modulus", "E", fmt(in.e, "0.00E+0"), "MPa");

  g.heading(m + 48, pl.curline, "General:");
  pl.curline += 1;
  g.at(m + 48, pl.curline, "Buckling control");
  g.at(m + 74, pl.curline, in.uls == 0 ? "SLS  Elastic buckling" : "ULS  Post buckling");
  pl.curline += 1;
  generalrow(g, m, pl.curline, "Basic Usage Factor:", "UFb", fmt(in.ufb, "#0.00"));
  const bool sniped = in.sniped != 0;
  pl.curline += 1;
  generalrow(g, m, pl.curline, "Buckl factor plate/stiff ind:", "kp/ks",
             sniped ? fmt(in.stks, "##0.0") : fmt(in.stkpc, "##0.0") + "/" + fmt(in.stksc, "##0.0"));
  pl.curline += 1;
  generalrow(g, m, pl.curline, "Mom factor plate/stiff ind:", "mp/ms",
             sniped ? fmt(in.stms, "###.0") : fmt(in.stmpc, "###.0") + "/" + fmt(in.stmsc, "###.0"));
  double y = 17.5;
  g.rule(pl, y + 0.5);

  // 5. Geometry (left) and stresses (right), below the room of the sketches.
  y = 18.5;
  g.heading(m, y, "Geometry:");
  pl.curline = 18.5;
  y = 31;
  leftrow(g, m, y, "Stiffener span", "l", fmt(in.l, "##0"), "mm");
  leftrow(g, m, ++y, "Length of girder", "S", fmt(in.lg, "##0"), "mm");
  leftrow(g, m, ++y, "Plate thickness", "t", fmt(in.t, "##0.0"), "mm");
  leftrow(g, m, ++y, "Stiffener spacing", "s1", fmt(in.s[1], "##0"), "mm");
  leftrow(g, m, ++y, "", "s2", fmt(in.s[2], "##0"), "mm");
  if (in.lv[1] != 0 || in.lv[2] != 0) {
    leftrow(g, m, ++y, "Secondary vertical stiff.", "lv1", fmt(in.lv[1], "##0"), "mm");
    leftrow(g, m, ++y, "", "lv2", fmt(in.lv[2], "##0"), "mm");
  }
  leftrow(g, m, ++y, "Lat tors buckl length", "lt", fmt(in.lt, "##0"), "mm");

  g.heading(m + 48, pl.curline, "Stresses:");
  pl.curline = 31;
  stressrow(g, m, pl.curline, "Sigx1", fmt(in.sigx1, "##0.0"), "MPa");
  stressrow(g, m, ++pl.curline, "Sigx2", fmt(in.sigx2, "##0.0"), "MPa");
  stressrow(g, m, ++pl.curline, "Sigy1", fmt(in.sigy1, "##0.0"), "MPa");
  stressrow(g, m, ++pl.curline, "Sigy3", fmt(in.sigy3, "##0.0"), "MPa");
  stressrow(g, m, ++pl.curline, "Tau", fmt(in.tau, "##0.0"), "MPa");
  if (in.p != 0) {
    stressrow(g, m, ++pl.curline, "p", fmt(in.p, "##0.000"),
              std::string("MPa ") + (in.p > 0 ? "(On stiff side)" : "(On plate side)"));
  }

  // 6. The columns end at the lower of their last lines.
  if (pl.curline > y) y = pl.curline;
  const double Y = y;
  g.rule(pl, Y + 1.5);
  p.line(m + 46, 12, m + 46, Y + 1.5);

  // 7. The stiffener.
  g.heading(m, Y + 2, "Stiffener:");
  p.print(reportdesignation(s.profile));
  pl.curline = Y + 2;
  const double ys = Y + 13.5;
  g.at(m, Y + 3, sniped ? "Sniped stiffener" : "Continuous stiffener");
  p.setfontunderline(true);
  g.at(m + 42, Y + 2, "Stiffener property:");
  p.setfontunderline(false);
  p.setcurrenty(pl.curline);
  // The property block from line Y + 3 down (the I profile has none).
  profiles::printprop(p, s.profile, s.props, pl.curline, m + 42, m + 47, m + 59);

  // 8. The results.
  y = ys + 1;
  g.rule(pl, y + 0.5);
  y += 1;
  panelchecks::showresults(p, y, m, 1, s.pc);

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
