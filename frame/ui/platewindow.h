// The main window the two plate calculators share, on the calculator shell
// (calculatorwindow.h): its skeleton, the material row, the output-label
// grid and the sketch frame. The differences between the calculators are
// the parameters of a platedesign; each calculator adds its own stress
// boxes, output labels and table rules and connects its box table.
//
//   fr1 "General Input"   pic1: project name, identification, the basic
//                         usage factor, "Buckling control:" with the SLS and
//                         ULS options (opf, opg), and fr11 "Material (MPa)"
//                         with the material list cbofyk, "SigF =" and the
//                         yield-stress box ifyk, "Youngs modulus", "E =" ie
//   fr2 "Geometry & Stresses"  pic2: the plate sketch pic22 (100 x 75
//                         units, y upwards), fr22 "Geometry (mm)" with
//                         l, s and t, fr21 for the stresses
//   fr3 the output table  the result labels of the calculator, its rules,
//                         and one red line (owhy) saying why a calculation
//                         stopped
//   test                  the decimal-separator probe, hidden at activation
//
// Activation lays the frames out as fractions of the window's outer size
// (fr1 0.40 x 0.55 at 0.01 W, fr2 0.57 x 0.55 at 0.42 W, fr3 0.98 x 0.34
// at 0.01 W, 0.56 H; the sizes as 16-bit twips in fr1w ... fr3w), and the
// panels follow: pic1 and pic2 at 0.025 fr1w, 0.06 of the frame height,
// 0.95 x 0.925 of their frame; project, identification and fr11 39/40 of
// pic1's width; in pic2's units (100 x 75, y upwards) pic22 at (0, 75)
// 59 x 50, fr22 at (60, 75) 40 x 50, fr21 at (1, 25) 99 x 24.
//
// The material row is the suite's material list (materiallist.h) on cbofyk
// and ifyk: a pick of row k (by the user, or by fillmatcombo) makes k the
// case's row; the user row (the table's last) enables ifyk in bold and
// gives it the focus, a table row looks the yield stress up for the
// thickness, shows it as plain digits and disables ifyk (a bold box stays
// bold); then the recalculation. Enter in the list moves on to ie.
//
// A result label shows its caption on white, red or the system's window
// colour (its background as designed) as the calculation gives it; a label
// of a calculation that stopped is blank on light red, and owhy says why.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/core/boxtable.h"
#include "frame/core/mattable.h"
#include "frame/core/platereport.h"
#include "frame/core/surface.h"
#include "frame/ui/calculatorwindow.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/printing.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace frame::ui {

class materiallist;
class picturebox;

// A control's place in its container as designed, in twips.
struct twipsplace {
  double left = 0, top = 0, width = 0, height = 0;
};

// A label as designed: its name, caption and place.
struct designlabel {
  const char* name = "";
  QString caption;
  twipsplace at;
};

// A rule of the output table, in fr3's twips; width in pixels.
struct tablerule {
  double x1, y1, x2, y2;
  int width = 1;
};

// What differs between the plate calculators' windows.
struct platedesign {
  twipsplace fr1, fr2, fr3, test;
  twipsplace why;       // owhy in fr3
  QString fr3caption;   // "Output (MPa)", " Output (MPa)"
  QString fr21caption;  // "Stresses (MPa)", "Stress (MPa)"
  twipsplace pic1;      // in fr1, as designed
  designlabel ufblabel;  // "Basic usage factor =" / "Basic usage factor:"
  twipsplace iufb;
  twipsplace olabel, opf, opg;  // "Buckling control:" and the two options
  twipsplace fr11, cbofyk, label3, ifyk, label4;
  designlabel elabel;  // "E =" (Label18 / Label12)
  twipsplace ie;
  twipsplace label6, ia, label7, ib, label8, it;
  // Fonts: the window's (frames, fr3 and what it holds) and that of the
  // controls inside the panels.
  fontspec windowfont{"Tahoma", 9};
  fontspec panelfont{"Tahoma", 9};
  // The sketch: its font and origin in the 100 x 75 panel.
  fontspec sketchfont{"Tahoma", 9};
  double sketchx0 = 0, sketchy0 = 0;
  // Every key typed in the material list runs the recalculation.
  bool recalconlistkey = false;
};

// The background of a stopped calculation's labels.
QColor notcomputedcolour();
// A frame's caption in blue; what the frame holds keeps the usual text
// colour (call once the frame's controls are made).
void bluecaption(QGroupBox* f);
// A label's background.
void setlabelback(QLabel* l, const QColor& c);

class platewindow : public calculatorwindow {
  Q_OBJECT
 public:
  explicit platewindow(std::unique_ptr<frame::settingsstore> recentstore = nullptr);
  ~platewindow() override;

  // An input box by its control name; null when there is none.
  inputbox* input(const std::string& name) const;
  QWidget* control(const std::string& name) const;
  QLabel* resultlabel(const std::string& name) const;

  // One output label as a calculation gives it: its caption (whole in its
  // place, frame/ui/textfit.h) on its background.
  void showlabel(const frame::outputlabel& l);

  // The material list from the table (rows 0 to last), the yield stress in
  // "#000", the case's row selected, which runs its pick.
  void fillmatcombo();
  // The pick of row k.
  void pickmaterial(int k);
  materiallist* material() const { return material_; }

  // The frame sizes of the last layout, in twips.
  std::int16_t fr1w = 0, fr1h = 0, fr2w = 0, fr2h = 0, fr3w = 0;

  QGroupBox* fr1 = nullptr;
  QGroupBox* fr2 = nullptr;
  QGroupBox* fr3 = nullptr;
  QGroupBox* fr11 = nullptr;
  QGroupBox* fr21 = nullptr;
  QGroupBox* fr22 = nullptr;
  QWidget* pic1 = nullptr;
  QWidget* pic2 = nullptr;
  picturebox* pic22 = nullptr;
  QRadioButton* opf = nullptr;
  QRadioButton* opg = nullptr;
  QComboBox* cbofyk = nullptr;
  QLabel* test = nullptr;
  QLabel* owhy = nullptr;

 public:
  // The calculator's own: check the case and write its output labels; the
  // case into the boxes and options.
  virtual void calcplate() = 0;
  virtual void showinput() = 0;

 protected:
  // What the shared pieces work on, bound by the calculator before build.
  struct platebinding {
    frame::appstate* app = nullptr;
    const frame::mattable* matpl = nullptr;
    std::int16_t* platemat = nullptr;
    std::int16_t* fyp = nullptr;
    float* t = nullptr;
    std::int16_t* uls = nullptr;
    std::function<void()> recalculate;                  // the calculation and its labels
    std::function<void(frame::surface&)> drawsketch;    // the plate sketch at its origin
  };

  // The shell's parts that the plate windows share: the layout at
  // activation (and on resize), test hidden, no recalculation at activation.
  void describeplate(calculatordescription& d);

  // What a plate calculator's constructor does, around its own parts:
  //   - the shell's description `d` (the calculator's texts) with the roads
  //     on its state object `st` (members app, pl, matpl and in with
  //     platemat, fyp, t and uls; the calculator's setdefaults, readinput,
  //     writeinput and printreport stand beside its state): the new case
  //     with the page measured on the default printer (once the first
  //     results are painted: pagemeasurement()); at start-up the
  //     material table, the yield stress, the list, the echo and the check;
  //     reading and writing the case file; after a read the sketch, the
  //     check, the echo and the list; the report with the time of printing;
  //   - the menu bar, the skeleton of `design` with the sketch `drawsketch`;
  //   - `own`: the calculator's stress boxes, output labels and rules;
  //   - the frame captions, every box of `table` on `road`, the tab order
  //     along `chain`, and the start-up.
  template <class S, class R, class Tag>
  void buildplatecalculator(calculatordescription d, S& st, const platedesign& design,
                            std::function<void(frame::surface&)> drawsketch, const std::function<void()>& own,
                            const std::vector<frame::boxdef<R, Tag>>& table,
                            std::function<void(const std::string&, frame::road)> road,
                            const std::vector<const char*>& chain) {
    describeplate(d);
    d.newcase = [this, &st] { setdefaults(st, pagemeasurement()); };
    d.loadtables = [this, &st] {
      if (!takematerialtables(frame::readneededtables(st.app, {{frame::platetablefile, &st.matpl}}))) return;
      frame::getfyk(st.matpl, st.in.platemat, st.in.t, st.in.fyp);
      fillmatcombo();
      showinput();
      calcplate();
    };
    d.readcase = [&st](const std::string& path) { readinput(st, path); };
    d.writecase = [&st](const std::string& path) { writeinput(st, path); };
    d.afteropen = [this](int) {
      redrawsketch();
      calcplate();
      showinput();
      fillmatcombo();
    };
    d.recalculate = [this] { calcplate(); };
    d.printreport = [this, &st](frame::surface& page) {
      frame::reportstamp when;
      clock(when.date, when.hour, when.minute);
      printreport(st, page, when);
    };
    describe(std::move(d), st.app);
    addfilemenu();
    addprintcommand();
    addlaunchercommand();
    addhelpmenu();
    platebinding b;
    b.app = &st.app;
    b.matpl = &st.matpl;
    b.platemat = &st.in.platemat;
    b.fyp = &st.in.fyp;
    b.t = &st.in.t;
    b.uls = &st.in.uls;
    b.recalculate = [this] { calcplate(); };
    b.drawsketch = std::move(drawsketch);
    buildplate(design, std::move(b));
    if (own) own();
    finishplate();
    connectboxes(table, std::move(road));
    chaintaborder(chain);
    startup();
  }
  // Builds the skeleton (after the menus). Then the calculator adds its
  // stress boxes to fr21, its labels to fr3 and its rules.
  void buildplate(const platedesign& design, platebinding binding);
  // Last, once the calculator's controls are made: the blue frame captions
  // and the red line under the table.
  void finishplate();
  // A number box (right-aligned) and a plain label in a container.
  inputbox* addnumberbox(QWidget* parent, const char* name, const twipsplace& at);
  QLabel* addtext(QWidget* parent, const designlabel& l);
  // Room for the whole text of a label that stands before `next` (a box or
  // another label), which does not move: the label keeps a gap of a few
  // pixels to it and grows to its text, to the right up to that gap and,
  // when `growleft`, to the left down to its container's edge with the text
  // against `next`; a text that does not fit even so is fitted narrower
  // (frame/ui/textfit.h).
  void fitlabel(QLabel* l, const QWidget* next, bool growleft = false);
  // A result label in fr3: single border, the window's colour, right-aligned
  // and centred down (so the frame's indent takes no height from the text).
  QLabel* addresultlabel(const char* name, const twipsplace& at, bool border = true);
  // The rules of the output table, drawn under its labels.
  void addtablerules(std::vector<tablerule> rules);
  // The tab order along a chain of control names.
  void chaintaborder(const std::vector<const char*>& names);
  // Connects every box of the table to its roads: Enter and leaving run
  // `road` with the box's name.
  template <class R, class Tag>
  void connectboxes(const std::vector<frame::boxdef<R, Tag>>& table,
                    std::function<void(const std::string&, frame::road)> road) {
    for (const auto& d : table) {
      inputbox* w = input(d.name);
      if (w == nullptr) continue;
      const std::string name = d.name;
      w->onenter([road, name] { road(name, frame::road::enter); });
      w->onleave([road, name] { road(name, frame::road::leave); });
    }
  }
  // What a box road shows (frame::ui::showboxresult), with the yield stress
  // shown when the box's road looked it up again (showfyp).
  template <class Tag>
  void showboxresult(const std::string& name, const frame::boxresult<Tag>& res, frame::road r,
                     bool showfyp, const std::string& fyptext,
                     const std::function<void(Tag)>& redraw = {}) {
    frame::ui::showboxresult<Tag>(
        input(name), res, r, [this](const std::string& n) { return control(n); }, [this] { recalc(); },
        redraw, [this, showfyp, &fyptext] {
          if (showfyp) input("ifyk")->setvalue(fyptext);
        });
  }
  // The output labels and owhy from a calculation's label grid.
  template <int N>
  void showlabels(const frame::labelgrid<N>& g) {
    for (const frame::outputlabel& l : g.labels) showlabel(l);
    showwhy(g.computed, g.why);
  }
  void showwhy(bool computed, const std::string& why);
  // The plate sketch drawn anew.
  void redrawsketch();
  // The limit-state options for the case.
  void showlimitstate(bool uls);
  void recalc();

 private:
  void layoutplate();
  void fitwhy();
  void buildgeneral();
  void buildgeometry();

  platedesign design_;
  platebinding b_;
  materiallist* material_ = nullptr;
  picturebox* rules_ = nullptr;
  std::vector<tablerule> rulelist_;
};

}  // namespace frame::ui
