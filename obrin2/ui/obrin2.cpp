/*
 * Builds the main window of a plate buckling check on top of the shared plate window: the layout
 * figures, a stress box, the output table and the calls into the core. Text typed in a box goes
 * through boxroad into the case held in st_, calcplate works that case out and puts the results on
 * the labels, and showinput writes the case back to the boxes. Controls are found by object name,
 * so a name given where a control is made must match the later calls.
 */
#include "obrin2/ui/obrin2.h"

#include <QGroupBox>
#include <QLabel>

#include "frame/core/calculators.h"
#include "frame/ui/application.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/printing.h"
#include "frame/ui/warning.h"
#include "obrin2/core/calcplate.h"
#include "obrin2/core/casefile.h"
#include "obrin2/core/echo.h"
#include "obrin2/core/inputs.h"
#include "obrin2/core/report.h"
#include "obrin2/core/sketch.h"

namespace obrin2::ui {

namespace {

using frame::ui::designlabel;
using frame::ui::twipsplace;

constexpr auto me = frame::calculator::obrin2;

// The window as designed, in twips.
frame::ui::platedesign design() {
  frame::ui::platedesign d;
  d.fr1 = {225, 45, 4335, 4575};
  d.fr2 = {4680, 0, 5175, 3975};
  d.fr3 = {450, 4140, 8175, 2535};
  d.test = {90, 4800, 855, 315};
  d.why = {150, 1800, 7900, 255};
  d.fr3caption = " Output (MPa)";
  d.fr21caption = "Stress (MPa)";
  d.pic1 = {120, 360, 4575, 3975};
  d.ufblabel = {"Label11", "Basic usage factor:", {75, 1215, 1695, 255}};
  d.iufb = {1950, 1200, 1095, 285};
  d.olabel = {75, 1575, 1455, 255};
  d.opf = {1575, 1575, 720, 255};
  d.opg = {2325, 1575, 720, 255};
  d.fr11 = {0, 1875, 4095, 1140};
  d.cbofyk = {120, 270, 1815, 330};
  d.label3 = {2040, 240, 600, 255};
  d.ifyk = {2625, 240, 735, 285};
  d.label4 = {120, 720, 1650, 255};
  d.elabel = {"Label12", "E =", {1875, 750, 315, 255}};
  d.ie = {2250, 720, 1095, 285};
  d.label6 = {120, 360, 375, 255};
  d.ia = {600, 375, 735, 285};
  d.label7 = {120, 720, 375, 255};
  d.ib = {600, 720, 735, 285};
  d.label8 = {135, 1125, 375, 255};
  d.it = {585, 1080, 735, 285};
  d.windowfont = {"Tahoma", 9};
  d.panelfont = {"MS Sans Serif", 8.25};
  d.sketchfont = {"MS Sans Serif", 8.25};
  // The constructor hands drawplate this same origin, so the two must change together.
  d.sketchx0 = screenx0;
  d.sketchy0 = screeny0;
  // Enter in the material list also recalculates the stored case: with Sigx changed from -100 to
  // -200 in the case, the usage factor goes from 1.10 to 2.20.
  d.recalconlistkey = true;
  return d;
}

}  // namespace

obrin2::obrin2(std::unique_ptr<frame::settingsstore> recentstore) : platewindow(std::move(recentstore)) {
  frame::ui::calculatordescription d(me);
  d.captionprefix = captionprefix;
  d.savedcaptionprefix = captionprefix;
  d.filefilter = "*.ob2";
  d.defaultextension = caseextension;
  d.aboutcaption = "&About OBRIN2";
  // The sketch shows no input; every case draws the same.
  buildplatecalculator(
      std::move(d), st_, design(), [](frame::surface& s) { drawplate(s, screenx0, screeny0); },
      [this] {
        // Needs fr21, and buildoutput needs fr3, so the frames must exist before this callback
        // runs.
        addtext(fr21, {"Label9", "Sigx =", {225, 375, 735, 255}});
        addnumberbox(fr21, "isigx1", {1050, 375, 855, 285});
        buildoutput();
      },
      boxes(), [this](const std::string& name, frame::road r) { boxroad(name, r); },
      {"iproj", "iident", "iufb", "opf", "opg", "cbofyk", "ifyk", "ie", "ia", "ib", "it", "isigx1"});
}

obrin2::~obrin2() = default;

void obrin2::buildoutput() {
  // A rule 2 pixels wide under the headings, the column rules and the rule
  // under the row.
  std::vector<frame::ui::tablerule> rules{{120, 750, 7725, 750, 2}, {150, 1275, 7725, 1275, 1}};
  // Each column rule ends at y = 1275, on the rule under the row; the last, at x = 7725, closes
  // the right end.
  for (double x : {1920.0, 3750.0, 4725.0, 5775.0, 7725.0}) rules.push_back({x, 375, x, 1275, 1});
  addtablerules(std::move(rules));
  const designlabel headings[]{
      {"Label13", "Calculation control", {135, 450, 1700, 255}},
      {"Label14", " Red slenderness", {2025, 450, 1650, 255}},
      {"Label15", "SigEx", {4005, 405, 650, 255}},
      {"Label16", "Sigcr", {4950, 405, 750, 255}},
      {"Label17", "Usage Factor (UF)", {6000, 450, 1700, 255}},
      {"Label18", "Permissible usage factor:", {150, 1425, 2250, 255}},
  };
  for (const designlabel& h : headings) addtext(fr3, h);
  obu = addresultlabel("obu", {225, 900, 1455, 255}, false);
  oslendx = addresultlabel("oslendx", {2475, 900, 615, 255});
  ofex = addresultlabel("ofex", {3900, 900, 675, 255});
  ofkdx = addresultlabel("ofkdx", {4950, 900, 675, 255});
  obuuf = addresultlabel("obuuf", {6600, 900, 615, 255});
  oufpm = addresultlabel("oufpm", {2400, 1425, 615, 255});
  // Comes last because it needs both the caption made in the loop and oufpm.
  fitlabel(fr3->findChild<QLabel*>("Label18"), oufpm, true);
}

// A call that arrives while another is running returns at once and is not made up for later. The
// leading :: reaches the core function; without it the name would be this method.
void obrin2::calcplate() {
  if (calculating_) return;
  calculating_ = true;
  ::obrin2::calcplate(st_);
  // Runs after a stopped calculation too: with t = 0 the numbers go blank, while the permissible
  // factor stays.
  showlabels(resultlabels(st_));
  calculating_ = false;
}

// Leaves the material list and the yield stress box alone, and does not recalculate.
void obrin2::showinput() {
  const inputecho e = ::obrin2::showinput(st_.in);
  input("iproj")->setvalue(e.iproj);
  input("iident")->setvalue(e.iident);
  input("ie")->setvalue(e.ie);
  input("iufb")->setvalue(e.iufb);
  input("it")->setvalue(e.it);
  input("ia")->setvalue(e.ia);
  input("ib")->setvalue(e.ib);
  input("isigx1")->setvalue(e.isigx1);
  showlimitstate(e.opg);
}

void obrin2::boxroad(const std::string& name, frame::road r) {
  frame::ui::inputbox* w = input(name);
  const boxoutcome o = takebox(st_, name, w->value(), r);
  // A new thickness can change the yield stress: S235JRG2 going from 20 to 12 mm turns 225 into
  // 235, which ifyk must then show.
  showboxresult<int>(name, o.result, r, o.showfyp, o.fyptext);
}

}  // namespace obrin2::ui
