#include "wendrix/core/report.h"

#include "frame/core/calculators.h"
#include "frame/core/numerics.h"
#include "frame/core/numfmt.h"
#include "frame/core/printjob.h"
#include "profiles/core/reportblocks.h"
#include "profiles/core/sketches.h"
#include "wendrix/core/sketches.h"

namespace wendrix {

namespace {

using frame::fmt;

constexpr double lm = 11;          // the left margin of the fixed grid
constexpr double L = lm;           // the left blocks
constexpr double R = lm + 48;      // the right blocks
constexpr double gy = 17.5 + 11;   // the base of the arrangement and load sketches
constexpr double headingline = 38;  // the girder section
constexpr float py = static_cast<float>(headingline + 11.5);  // the base of the profile sketch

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
  void centred(const frame::printlayout& pl, double y, const std::string& text) {
    const double w = p.textwidth(text);
    at(pl.leftmargin + (pl.pagecols - 1.5 * pl.leftmargin - w) / 2, y, text);
  }
  void rule(const frame::printlayout& pl, double y) {
    p.line(pl.leftmargin, y, pl.pagecols - 0.5 * pl.leftmargin, y);
  }
};

// A row of the left blocks: description, symbol, "=", the value ending at
// L + 38 and the unit after `gap` blanks.
void leftrow(page& g, double y, const char* label, const char* symbol, const std::string& value,
             const char* unit, int gap) {
  if (*label) g.at(L, y, label);
  g.at(L + 21, y, symbol);
  g.at(L + 28, y, "=");
  g.endingat(L + 38, y, value);
  g.p.print(std::string(static_cast<std::size_t>(gap), ' ') + unit, true);
}

// A row of the general block: description, symbol, "=", the value ending at
// R + 43.
void generalrow(page& g, double y, const char* label, const char* symbol, const std::string& value) {
  g.at(R, y, label);
  g.at(R + 26, y, symbol);
  g.at(R + 33, y, "=");
  g.endingat(R + 43, y, value);
}

// A row of the stresses: symbol, "=", the value ending at R + 17, the unit.
void stressrow(page& g, double y, const char* symbol, const std::string& value, const std::string& unit) {
  g.at(R, y, symbol);
  g.at(R + 7, y, "=");
  g.endingat(R + 17, y, value);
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

double sketchy(const frame::printlayout& pl, double line) { return (pl.pagelines - line) / pl.pagelines * 500; }

}  // namespace

reportsketches reportsketchplaces() {
  frame::printlayout pl;
  pl.pagelines = 68;
  pl.pagecols = 110;
  return {sketchy(pl, gy), R / pl.pagecols * 300, sketchy(pl, py)};
}

void printreport(state& s, frame::surface& p, const reportstamp& when) {
  frame::printlayout& pl = s.pl;
  const girderchecks::girderinput& in = s.gc.input;
  page g{p};

  // 1. The page: 110 columns, 68 lines, arial 10; line width 6 for the box.
  frame::reportpagesetup(pl, p, frame::reportgrid::fixed);
  const double right = pl.pagecols - 0.5 * pl.leftmargin;

  // 2. The title box, lines 1 to 8.
  p.box(lm, 1, right, 8);
  const frame::calculatorinfo& me = frame::calculatordata(frame::calculator::wendrix);
  p.setfontsize(20);
  p.setfontbold(true);
  g.centred(pl, 1.5, me.spacedtitle);
  p.setfontsize(pl.fontsize + 1);
  p.setfontbold(false);
  g.centred(pl, 3.5, frame::versiontext);
  g.centred(pl, 4.5, me.description);
  g.centred(pl, 5.5, frame::ruletext);
  p.setdrawwidth(pl.drawwidth);

  // 3. The job data; the date column is measured in the title's size.
  const double xd = num::roundeven(right - p.textwidth("Date:   " + when.date));
  p.setfontsize(pl.fontsize);
  const double xv = lm + p.textwidth("Identification:") + 2;
  const double xdv = xd + p.textwidth("Date:  ");
  g.at(lm, 8.5, "Project: ");
  g.at(xv, 8.5, in.proj);
  g.at(xd, 8.5, "Date:  ");
  g.at(xdv, 8.5, when.date);
  g.at(lm, 9.5, "Identification:");
  g.at(xv, 9.5, in.ident);
  g.at(xd, 9.5, "Time:");
  g.at(xdv, 9.5, std::to_string(when.hour) + ":" + std::to_string(when.minute));
  g.at(lm, 10.5, "Filename:");
  g.at(xv, 10.5, lowercase(s.app.curfile));
  g.rule(pl, 12);

  // 4. Material (left) and General (right).
  g.heading(L, 12.5, "Material:");
  g.heading(R, 12.5, "General:");
  g.at(L, 13.5, "Plate/Girder:");
  g.endingat(L + 38, 13.5, materialname(s.matpl, in.platemat) + "/" + materialname(s.matst, in.stiffmat));
  leftrow(g, 14.5, "Plate/Girder:", "Sigf", fmt(in.fyp, "###") + "/" + fmt(in.fys, "###"), "MPa", 1);
  leftrow(g, 15.5, "Youngs modulus", "E", fmt(in.e, "0.00E+0"), "MPa", 1);
  const bool sniped = in.sniped != 0;
  generalrow(g, 13.5, "Basic Usage Factor:", "UFb", fmt(in.ufb, "#0.00"));
  generalrow(g, 14.5, "Mom factor plate/gird ind:", "mp/mg",
             sniped ? fmt(in.stms, "###.0") + "/" + fmt(in.stms, "###.0")
                    : fmt(in.stmpc, "###.0") + "/" + fmt(value(in.stmsc), "###.0"));
  generalrow(g, 15.5, "Buckl factor plate/gird ind:", "kp/kg",
             sniped ? fmt(value(in.stks), "##0.0") + "/" + fmt(value(in.stks), "##0.0")
                    : fmt(value(in.stkpc), "##0.0") + "/" + fmt(value(in.stksc), "##0.0"));
  g.rule(pl, 17);

  // 5. Geometry (left) and Stresses (right), below the room of the sketches.
  g.heading(L, 17.5, "Geometry:");
  g.heading(R, 17.5, "Stresses:");
  leftrow(g, 30, "Girder spacing ", "l1", fmt(value(in.l1), "####0"), "mm", 2);
  leftrow(g, 31, "", "l2", fmt(in.l2, "####0"), "mm", 2);
  leftrow(g, 32, "Girder span ", "S", fmt(value(in.lg), "####0"), "mm", 2);
  leftrow(g, 33, "Dist betw lat supp", "St", fmt(value(in.lt), "####0"), "mm", 2);
  leftrow(g, 34, "Stiffener spacing", "s", fmt(value(in.s), "####0"), "mm", 2);
  leftrow(g, 35, "Plate thickness", "t", fmt(value(in.t), "###.0"), "mm", 2);
  leftrow(g, 36, "Stiffener area", "As", fmt(in.as, "####0"), "mm2", 2);
  stressrow(g, 30, "Sigx1", fmt(value(in.sigx1), "##0.0"), "MPa");
  stressrow(g, 31, "Sigx2", fmt(in.sigx2, "##0.0"), "MPa");
  stressrow(g, 32, "Sigy", fmt(value(in.sigy1), "##0.0"), "MPa");
  const double pr = value(in.p);
  if (pr != 0) {
    stressrow(g, 33, "p", fmt(pr, "##0.000"), std::string("MPa ") + (pr > 0 ? "(On girder side)" : "(On plate side)"));
  }
  g.rule(pl, 37.5);
  p.line(R - 2, 12, R - 2, 37.5);

  // 6. The girder.
  g.heading(L, headingline, "Girder:");
  p.print(profiles::reportdesignation(s.profile), true);
  g.at(L, headingline + 1, sniped ? "Sniped girder" : "Continuous girder");
  p.setfontunderline(true);
  g.at(lm + 42, headingline, "Girder property:");
  p.setfontunderline(false);
  profiles::printprop(p, s.profile, s.props, headingline, lm + 42, lm + 47, lm + 59,
                      profiles::profilevariant::wendrix);

  // 7. The results.
  g.rule(pl, py + 1.5);
  double y = py + 2;
  girderchecks::showresults(p, y, lm, 1, s.gc.results);

  // 8. and 9. The sketches in their frames, in a 300 x 500 scale with y up.
  p.setfontsize(pl.fontsize - 2);
  p.scalebox(0, 500, 300, -500);
  const reportsketches k = reportsketchplaces();
  p.setdrawwidth(pl.drawwidth);
  p.box(30, k.ag, 130, k.ag + 70);
  p.box(k.xs, k.ag, k.xs + 110, k.ag + 70);
  p.box(30, k.ap, 130, k.ap + 70);
  drawgeometry(p, 30, k.ag);
  drawstresses(p, k.xs + 5, k.ag - 5, loadsof(in));
  const int type = s.profile.proftype;
  profiles::drawprofile(p, type, type <= profiles::proftypes::fbbuiltup ? 30 : 32, k.ap,
                        profiles::profilevariant::wendrix);
  p.setfontsize(pl.fontsize);
}

}  // namespace wendrix
