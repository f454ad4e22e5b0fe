/*
 * Lays out the plate calculator's window in twips and connects its boxes to the case held in st_.
 * The constructor hands the shared window builder the design, the box table and callbacks for the
 * sketch, the panels and the box events. A box event goes through boxroad(), which stores the text
 * in st_ and shows the outcome; calcplate() computes from st_ and writes the output labels, and
 * showinput() copies the case back into the boxes. Boxes are found by name, so the names used here
 * must match the box table and the echo.
 */
#include "obrin1/ui/obrin1.h"

#include <QGroupBox>
#include <QLabel>

#include "frame/core/calculators.h"
#include "frame/ui/application.h"
#include "frame/ui/paintersurface.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/printing.h"
#include "frame/ui/twips.h"
#include "frame/ui/warning.h"
#include "obrin1/core/calcplate.h"
#include "obrin1/core/casefile.h"
#include "obrin1/core/echo.h"
#include "obrin1/core/report.h"
#include "obrin1/core/sketch.h"

namespace obrin1::ui {

namespace {

using frame::ui::designlabel;
using frame::ui::twipsplace;

constexpr auto me = frame::calculator::obrin1;

// The window as designed, in twips.
frame::ui::platedesign design() {
  // Each place is left, top, width and height: fr1 runs from 90 to 90 + 4335 = 4425, which leaves
  // 255 twips before fr2 at 4680.
  frame::ui::platedesign d;
  d.fr1 = {90, 0, 4335, 4575};
  d.fr2 = {4680, 0, 5175, 3975};
  d.fr3 = {2295, 4500, 9075, 2865};
  d.test = {90, 4725, 675, 225};
  d.why = {225, 2490, 8700, 255};
  d.fr3caption = "Output (MPa)";
  d.fr21caption = "Stresses (MPa)";
  d.pic1 = {150, 225, 4575, 3975};
  d.ufblabel = {"Label25", "Basic usage factor =", {0, 1275, 1845, 255}};
  d.iufb = {1875, 1275, 780, 285};
  d.olabel = {0, 1725, 1530, 255};
  d.opf = {1575, 1725, 765, 255};
  d.opg = {2400, 1725, 765, 255};
  d.fr11 = {0, 2025, 4095, 1290};
  d.cbofyk = {120, 315, 1815, 330};
  d.label3 = {2040, 360, 600, 255};
  d.ifyk = {2655, 360, 735, 285};
  d.label4 = {135, 765, 1425, 255};
  d.elabel = {"Label18", "E =", {1845, 765, 390, 255}};
  d.ie = {2295, 765, 1095, 285};
  d.label6 = {120, 360, 375, 255};
  d.ia = {585, 360, 735, 285};
  d.label7 = {120, 720, 375, 255};
  d.ib = {585, 720, 735, 285};
  d.label8 = {120, 1080, 375, 255};
  d.it = {600, 1050, 735, 285};
  d.windowfont = {"Tahoma", 9};
  d.panelfont = {"Tahoma", 9};
  d.sketchfont = {"Tahoma", 9};
  return d;
}

}  // namespace

obrin1::obrin1(std::unique_ptr<frame::settingsstore> recentstore) : platewindow(std::move(recentstore)) {
  frame::ui::calculatordescription d(me);
  d.captionprefix = captionprefix;
  d.savedcaptionprefix = savedcaptionprefix;
  d.filefilter = "*.ob1";
  d.defaultextension = caseextension;
  d.aboutcaption = "&About OBRIN1";
  // The callbacks read st_ when they run, so the sketch shows the input as it stands at that
  // paint. The description must be complete here, because it is moved away.
  buildplatecalculator(
      std::move(d), st_, design(), [this](frame::surface& s) { drawplate(s, 0, 0, st_.in); },
      [this] {
        buildstresses();
        buildoutput();
      },
      boxes(), [this](const std::string& name, frame::road r) { boxroad(name, r); },
      {"iproj", "iident", "iufb", "opf", "opg", "cbofyk", "ifyk", "ie", "ia", "ib", "it", "isigx1", "isigx2",
       "isigy1", "isigy3", "itau", "ip"});
}

obrin1::~obrin1() = default;

// Fills fr21 with three columns of two rows, their tops at 240 and 600. The box names are the keys
// for input() and takebox(), so renaming one here cuts it off from its value.
void obrin1::buildstresses() {
  const struct {
    designlabel label;
    const char* box;
    twipsplace at;
  } rows[]{
      {{"Label9", "Sigx1 =", {120, 240, 735, 255}}, "isigx1", {840, 240, 855, 285}},
      {{"Label10", "Sigx2 =", {120, 600, 735, 255}}, "isigx2", {840, 600, 855, 285}},
      {{"Label11", "Sigy1 =", {1800, 240, 735, 255}}, "isigy1", {2520, 240, 855, 285}},
      {{"Label12", "Sigy3 =", {1800, 600, 735, 255}}, "isigy3", {2520, 600, 855, 285}},
      {{"Label13", "Tau =", {3480, 240, 615, 255}}, "itau", {4050, 240, 855, 285}},
      {{"Label16", "p =", {3525, 600, 390, 255}}, "ip", {4050, 600, 855, 285}},
  };
  for (const auto& r : rows) {
    addtext(fr21, r.label);
    addnumberbox(fr21, r.box, r.at);
  }
  addtext(fr21, {"Label17", "Note: p=0.10 MPa is about 10m water pressure", {135, 990, 4740, 255}});
}

void obrin1::buildoutput() {
  // Horizontal rules 2 pixels wide under the headings and under the rows;
  // the column rules from the headings down.
  std::vector<frame::ui::tablerule> rules{{150, 825, 8925, 825, 2}, {150, 1800, 8925, 1800, 2}};
  // With the two below, these x values bound the columns: von Mises from 2025 to 3525, slenderness
  // to 4275, the three elastic stresses to 6750, Sigcr to 7650 and the usage factors to 8925.
  // Headings and cells have to stay between their pair.
  for (double x : {2025.0, 3525.0, 4275.0, 7650.0}) rules.push_back({x, 300, x, 1800, 1});
  for (double x : {6750.0, 8925.0}) rules.push_back({x, 300, x, 1785, 1});
  addtablerules(std::move(rules));
  const designlabel headings[]{
      {"Label19", "Calculation Control", {150, 450, 1800, 255}},
      {"Label20", "von Mises", {2325, 300, 1100, 255}},
      {"Label21", "(MPa)", {2550, 525, 800, 255}},
      {"Label22", " Red", {3675, 300, 550, 255}},
      {"Label23", "slend", {3675, 525, 550, 255}},
      {"Label24", "El buckl stress (MPa)", {4575, 300, 2100, 255}},
      {"Label26", "SigEx", {4500, 525, 700, 255}},
      {"Label27", "SigEy", {5250, 525, 650, 255}},
      {"Label28", "Taue", {6000, 525, 700, 255}},
      {"Label29", "Sigcr", {6900, 300, 700, 255}},
      {"Label30", "(MPa)", {6900, 525, 700, 255}},
      {"Label31", "Usage", {7950, 300, 900, 255}},
      {"Label32", "Factor (UF)", {7800, 525, 1100, 255}},
      {"Label33", "Stress x)", {225, 900, 1700, 255}},
      {"Label34", "Lat ch 3.3.5", {225, 1500, 1700, 255}},
      // The permissible usage factors' labels stand on their boxes' lines.
      {"Label35", "Permissible Usage facotor - Stress Control:", {3900, 1890, 3900, 255}},
      // The second permissible usage factor below the first one's box (the
      // design has it 45 twips into that box), apart from it by the gap the
      // table's rows keep: 1890 + 255 + 45.
      {"Label36", "Buckling/Lateral:", {6300, 2190, 1600, 255}},
  };
  for (const designlabel& h : headings) addtext(fr3, h);
  // Their texts centred down as the boxes' are, so each lines up with its
  // box's.
  for (const char* name : {"Label35", "Label36"}) {
    // Looked up by object name, so both names must equal their entries in the headings, and this
    // loop must follow the one that creates them.
    QLabel* l = fr3->findChild<QLabel*>(name);
    // setAlignment() replaces all flags, so the horizontal part is carried over by the mask.
    l->setAlignment((l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
  }
  QLabel* note = addtext(fr3, {"Label37", "x) Max of the four corners and in   the middle of the plate",
                               {225, 1875, 3090, 465}});
  note->setWordWrap(true);
  // Caption of the middle row, between the fixed ones at 900 and 1500. It is a result label, not a
  // heading, and starts as a blank.
  addresultlabel("respbuck", {225, 1200, 1700, 255}, false)->setText(" ");
  const struct {
    const char* name;
    twipsplace at;
  } cells[]{
      {"oplstvm", {2385, 900, 900, 255}},    {"oplstuf", {7950, 900, 900, 255}},
      {"oplbuvm", {2400, 1200, 900, 255}},   {"oplbusl", {3600, 1200, 600, 255}},
      {"oplsigex", {4425, 1200, 750, 255}},  {"oplsigey", {5250, 1200, 650, 255}},
      {"opltaue", {5925, 1200, 750, 255}},   {"oplbusigcr", {6900, 1200, 700, 255}},
      {"oplbuuf", {7950, 1200, 900, 255}},   {"opllavm", {2400, 1500, 900, 255}},
      {"opllasigcr", {6900, 1500, 700, 255}}, {"opllauf", {7950, 1500, 900, 255}},
      {"oplufst", {7965, 1890, 885, 255}},   {"oplufbu", {7950, 2190, 900, 255}},
  };
  for (const auto& c : cells) addresultlabel(c.name, c.at);
  frame::ui::setlabelback(resultlabel("oplbuuf"), frame::ui::qcolor(15));
}

// The flag turns a nested call into a no-op until the labels are written. The leading :: below is
// needed because inside this class obrin1 names the class, and a plain calcplate would be this
// method.
void obrin1::calcplate() {
  if (calculating_) return;
  calculating_ = true;
  ::obrin1::calcplate(st_);
  showlabels(outputlabels(st_));
  calculating_ = false;
}

void obrin1::showinput() {
  // Only reads st_ and starts no calculation itself; the output labels are left to calcplate().
  const inputecho e = ::obrin1::showinput(st_.in);
  for (const auto& [name, text] : e.texts) input(name)->setvalue(text);
  showlimitstate(e.opuls);
}

void obrin1::boxroad(const std::string& name, frame::road r) {
  frame::ui::inputbox* w = input(name);
  // Stores into st_ first, so a redraw of the sketch started by the next line already sees the new
  // value.
  const boxoutcome o = takebox(st_, name, w->value(), r);
  showboxresult<redraw>(name, o.result, r, o.showfyp, o.fyptext, [this](redraw) { pic22->redraw(); });
}

}  // namespace obrin1::ui
